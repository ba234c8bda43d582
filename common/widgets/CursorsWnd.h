#ifndef CURSORSWND_H
#define CURSORSWND_H

#include <QWidget>

#include <memory>

class CGetNbChannelsCtrl;
class COBScrollArea;
class CSelUniverseCtrl;
class IFadersHost;

// The page of channel faders the faders window scrolls: each program builds its own over
// its show.
class IFaderPage
{
public:
    virtual ~IFaderPage() = default;
    virtual QWidget* PageWidget() = 0;
    // A page of `count` faders from address `first`; the caller rebuilds it after.
    virtual void SetChannelsPage(int first, int count) = 0;
    // Shows universe `universe` on the page.
    virtual void UpdateChannels(int universe) = 0;
    virtual int GetUniverse() const = 0;
    virtual void UpdateLanguage() = 0;
    // After a scroll or resize: the faders come into view show their values.
    virtual void SyncView() = 0;
};

// The faders window: a page of DMX channel faders in a scroll area, with the universe and
// channel-page pickers on its right. A program's own window installs its page.
class CCursorsWnd : public QWidget
{
    Q_OBJECT

public:
    CCursorsWnd(std::unique_ptr<IFadersHost> host, int nbUniverses, QWidget* parent);
    ~CCursorsWnd() override;

    void UpdateLanguage();
    void SetScrollPos(int pos);
    int GetScrollPos() const;

    IFaderPage* FaderPage() const { return m_pPage; }
    IFadersHost* Host() const { return m_host.get(); }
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
    // The page the window scrolls, made by the program's window once it is built, in
    // PageParent() (a widget moved there later is polished again); the scroll area owns it.
    QWidget* PageParent() const;
    void SetPage(IFaderPage* page);
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<IFadersHost> m_host;
    COBScrollArea* m_pScrollArea;
    IFaderPage* m_pPage = nullptr;
    CSelUniverseCtrl* m_pSelUniverseCtrl;
    CGetNbChannelsCtrl* m_pGetNbChannelsCtrl;
};

#endif
