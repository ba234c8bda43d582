// The options dialog as Orbena's main window runs it, and what its pages ask of the window.

#include <QDialog>

#include "fixtureview/FixturesWnd.h"
#include "liveboard/ChannelsWnd.h"
#include "liveboard/PresetsWnd.h"
#include "mainwindow/Orbena.h"
#include "mainwindow/OrbenaLiveHost.h"
#include "mainwindow/OrbenaOptionsTable.h"
#include "options/OptionsDlg.h"
#include "standalone/ScrollSaWnd.h"
#include "standalone/StandAloneWnd.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBHelpers.h"

namespace orbena {

QRect Orbena::optionsGeometry;

void Orbena::OnOptions()
{
    ShowOptions(COptionsDlg::PAGE_GENERAL);
}

void Orbena::ShowOptions(int page)
{
    // The board stands in for the main window while it is shown.
    if (show.mainWndFlags.liveBoard || pOptionsDlg)
        return;
    // The interfaces leave stand-alone mode before their settings can change.
    if (show.mainWndFlags.standAloneWnd && pScrollSaWnd && CScrollSaWnd::SaMode())
        pScrollSaWnd->Wnd()->SwitchSaMode();
    {
        COptionsDlg dlg(page, OrbenaOptionPages(*this), this);
        pOptionsDlg = &dlg;
        if (IsValidRect(optionsGeometry))
            dlg.setGeometry(optionsGeometry);
        dlg.setWindowModality(Qt::ApplicationModal);
        dlg.show();
        if (RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()}) == QDialog::Accepted)
            dlg.ApplyAll();
        optionsGeometry = dlg.geometry();
        pOptionsDlg = nullptr;
    }
    fixturesHost.ReloadCurrentSelection();
}

void Orbena::UpdateDisplayMode()
{
    // The level windows read "DisplayPercent" through the live board's host, which the
    // board's first opening makes otherwise: without it they would read the defaults.
    if (!liveBoardHost)
        liveBoardHost = std::make_unique<COrbenaLiveHost>(*this);
    if (pPresetsWnd)
        pPresetsWnd->UpdateDisplayMode();
    if (pChannelsWnd)
        pChannelsWnd->UpdateDisplayMode();
}

void Orbena::UpdateFrameRate(int)
{
    // The plan reads the period from the settings itself.
    if (pFixturesWnd)
        pFixturesWnd->UpdateFrameRate();
}

} // namespace orbena
