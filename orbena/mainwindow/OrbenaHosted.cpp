// The windows Orbena's main window hosts beside its own surface: the stand-alone tab and the
// DMX levels monitor (the options dialog: OrbenaOptions.cpp).

#include <QAction>
#include <QDebug>
#include <QTabWidget>

#include "frame/OBTranslate.h"
#include "liveboard/LiveToolBarWnd.h"
#include "liveboard/LiveWnd.h"
#include "mainwindow/Orbena.h"
#include "mainwindow/OrbenaFadersHost.h"
#include "mainwindow/OrbenaLevelsSource.h"
#include "options/OptionsDlg.h"
#include "standalone/ScrollSaWnd.h"
#include "standalone/StandAloneWnd.h"
#include "widgets/DMXLevelsDlg.h"

namespace orbena {

// Static, so the guard is shared by the whole class; it is true only while StandAlone is
// switching.
bool Orbena::bSwitchingStandAlone = false;

namespace {
enum { ICON_STAND_ALONE = 138, ICON_EDIT = 129, WORD_STAND_ALONE = 190, WORD_EDIT = 67 };

void SetTextAndTip(QAction* action, const QString& text)
{
    action->setText(text);
    action->setToolTip(text);
}
}

// Toggles between the editing tab and the stand-alone tab, going by standAloneWnd. The request is
// dropped while the live board is up or a switch is already under way.
void Orbena::StandAlone()
{
    if (show.mainWndFlags.liveBoard || bSwitchingStandAlone) {
        qDebug() << "Working !!!";
        return;
    }
    // A second request arriving during the switch would still find the old flag, since both
    // helpers change standAloneWnd last.
    bSwitchingStandAlone = true;
    if (show.mainWndFlags.standAloneWnd)
        HideStandAlone();
    else
        ShowStandAlone();
    bSwitchingStandAlone = false;
}

void Orbena::ShowStandAlone()
{
    SaveDevicesConfig();
    for (QAction* action : {actNew, actOpen, actImportPatch, actImportScenes})
        if (action)
            action->setEnabled(false);
    if (actStandAlone) {
        // The action shows where the next click leads, not the present tab: here back to editing.
        actStandAlone->setIcon(SkinIcon(32, ICON_EDIT));
        SetTextAndTip(actStandAlone, GetOBWord(WORD_EDIT));
    }
    if (pScrollSaWnd) {
        pScrollSaWnd->Wnd()->Init();
        pScrollSaWnd->Wnd()->UpdateTimeline();
    }
    if (pMainTabWidget)
        pMainTabWidget->setCurrentIndex(1);
    show.mainWndFlags.standAloneWnd = true;
}

void Orbena::HideStandAlone()
{
    // Stand-alone mode is switched only if it is on, and before the tab changes and the flag
    // falls.
    if (pScrollSaWnd && CScrollSaWnd::SaMode())
        pScrollSaWnd->Wnd()->SwitchSaMode();
    for (QAction* action : {actNew, actOpen, actImportPatch, actImportScenes})
        if (action)
            action->setEnabled(true);
    if (actStandAlone) {
        actStandAlone->setIcon(SkinIcon(32, ICON_STAND_ALONE));
        SetTextAndTip(actStandAlone, GetOBWord(WORD_STAND_ALONE));
    }
    if (pMainTabWidget)
        pMainTabWidget->setCurrentIndex(0);
    show.mainWndFlags.standAloneWnd = false;
}

CDMXLevelsDlg* Orbena::MakeDmxLevelsDlg(QWidget* parent)
{
    // Both adapters are handed over to the dialog, but they refer to this window's show and to the
    // window itself. With no parent given the main window becomes the parent, so Qt deletes the
    // dialog with it.
    auto* dlg = new CDMXLevelsDlg(std::make_shared<COrbenaLevelsSource>(show), std::make_unique<COrbenaFadersHost>(*this),
                                  iniFile.m_iNbDmxRows, parent ? parent : this);
    connect(dlg, &CDMXLevelsDlg::closed, this, &Orbena::CloseDmxLevelsWnd);
    return dlg;
}

void Orbena::DmxLevels()
{
    // Flag and button are not reset here: the closed signal brings CloseDmxLevelsWnd, which does
    // both.
    if (bDmxLevelsShown && pDMXLevelsDlg) {
        pDMXLevelsDlg->Close();
        return;
    }
    // Made at the first opening and reused afterwards.
    if (!pDMXLevelsDlg)
        pDMXLevelsDlg = MakeDmxLevelsDlg(this);
    const QRect& saved = pDMXLevelsDlg->m_rectGeometry;
    // A default QRect has left 0 and right -1, so it fails this test and the dialog keeps its own
    // place. A left of 100 with a width of 400 gives right 499 and passes.
    if (saved.left() <= saved.right() && saved.top() <= saved.bottom())
        pDMXLevelsDlg->setGeometry(saved);
    pDMXLevelsDlg->show();
    pDMXLevelsDlg->Update(true);
    if (actDmxLevels)
        actDmxLevels->setChecked(true);
    bDmxLevelsShown = true;
}

void Orbena::CloseDmxLevelsWnd()
{
    // The monitor keeps its geometry itself (closeEvent).
    bDmxLevelsShown = false;
    if (actDmxLevels)
        actDmxLevels->setChecked(false);
    // The board's monitor button follows: back to its "off" picture.
    if (show.mainWndFlags.liveBoard && pLiveWnd && pLiveWnd->ToolBar())
        pLiveWnd->ToolBar()->Update();
}

void Orbena::OnUsbDeviceError()
{
    ShowOptions(COptionsDlg::PAGE_DEVICE);
}

} // namespace orbena
