#ifndef DMXLEVELSDLG_H
#define DMXLEVELSDLG_H

#include <QDialog>
#include <QRect>

#include <memory>

#include "frame/DmxLevelsFace.h"

class CCaptionWnd;
class CDMXLevelsWnd;
class CSelUniverseCtrl;
class IDmxLevelsSource;
class IFadersHost;
class QAction;
class QLabel;
class QSpinBox;
class QToolBar;

// The DMX levels monitor: the grid of one universe's output levels with its rows box,
// universe picker and legend. The main window refreshes it every tick while it is shown.
// Orbena's has larger tool bar pieces and the "Live Channels" switch.
class CDMXLevelsDlg : public QDialog, public IDmxLevelsWnd
{
    Q_OBJECT

public:
    // `host` (may be null) opens the options from the universe picker's caption.
    CDMXLevelsDlg(std::shared_ptr<IDmxLevelsSource> source, std::unique_ptr<IFadersHost> host, int rows,
                  QWidget* parent);
    ~CDMXLevelsDlg() override;

    // IDmxLevelsWnd
    void Update(bool changed) override;
    void UpdateMergeInOutLevels(int universe) override;
    void ResetMergeInOut() override;
    void Close() override { close(); }
    void UpdateLanguage() override;

    CDMXLevelsWnd* Grid() const { return m_pDMXLevelsWnd; }
    QSpinBox* RowsBox() const { return m_pNbRows; }
    CSelUniverseCtrl* UniverseCtrl() const { return m_pSelUniverseCtrl; }
    QToolBar* ToolBar() const { return m_pToolBar; }
    CCaptionWnd* Legend() const { return m_pCaptionWnd; }
    // Orbena's "Live Channels" switch; null in Dravik.
    QAction* LiveChannelsAction() const { return m_pLiveChannels; }

    // Where the dialog was when it last closed; invalid before.
    QRect m_rectGeometry;

signals:
    void closed();

public slots:
    void OnChannelsOnOff();
    void OnNbRowsChanged(int value);
    void OnUniverseButtonPressed();
    void OnUniverseChanged(int nIndex);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QToolBar* CreateToolBar(int rows);
    void UpdateLiveChannelsIcon();

    std::shared_ptr<IDmxLevelsSource> m_source;
    std::unique_ptr<IFadersHost> m_pHost;
    QAction* m_pLiveChannels = nullptr;
    QToolBar* m_pToolBar;
    QLabel* m_pNbRowsLabel = nullptr;
    QSpinBox* m_pNbRows = nullptr;
    CDMXLevelsWnd* m_pDMXLevelsWnd;
    CSelUniverseCtrl* m_pSelUniverseCtrl;
    CCaptionWnd* m_pCaptionWnd;
};

#endif
