#ifndef CURSORSWND_H
#define CURSORSWND_H

#include <QWidget>

#include <memory>

class CDmxChannelsWnd;
class CGetNbChannelsCtrl;
class COBScrollArea;
class CSelUniverseCtrl;
class CShow;
class IFadersHost;

// The faders window: a page of DMX channel faders in a scroll area, with the universe and
// channel-page pickers on its right.
class CCursorsWnd : public QWidget
{
    Q_OBJECT

public:
    CCursorsWnd(CShow& show, std::unique_ptr<IFadersHost> host, QWidget* parent);
    ~CCursorsWnd() override;

    void UpdateLanguage();
    void SetScrollPos(int pos);
    int GetScrollPos() const;

    CDmxChannelsWnd* Page() const { return m_pDmxChannelsWnd; }
    CSelUniverseCtrl* UniverseCtrl() const { return m_pSelUniverseCtrl; }
    CGetNbChannelsCtrl* PageCtrl() const { return m_pGetNbChannelsCtrl; }
    COBScrollArea* ScrollArea() const { return m_pScrollArea; }

public slots:
    // How to keep the scroll bars shown where the desktop hides them.
    void OnScrollHelp();
    void OnUniverseButtonPressed();
    void OnUniverseChanged(int nIndex);
    void OnChannelsPageChanged(int iFirstChan, int nChan);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<IFadersHost> m_host;
    COBScrollArea* m_pScrollArea;
    CDmxChannelsWnd* m_pDmxChannelsWnd;
    CSelUniverseCtrl* m_pSelUniverseCtrl;
    CGetNbChannelsCtrl* m_pGetNbChannelsCtrl;
};

#endif
