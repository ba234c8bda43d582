// The stand-alone programming window: made at its first opening, read again at every one.

#include <QAction>

#include "mainwindow/Dravik.h"
#include "standalone/StandAloneDlg.h"
#include "standalone/StandAloneWnd.h"

void Dravik::StandAlone()
{
    auto* dlg = dynamic_cast<CStandAloneDlg*>(pStandAloneDlg);
    if (dlg && dlg->isVisible()) {
        dlg->Close();
        return;
    }
    // The window reads the ports from the interfaces' settings and the areas from the pages.
    SaveDevicesConfig();
    show.UpdateStandAloneData();
    if (!dlg) {
        dlg = new CStandAloneDlg(&deviceManager, this);
        dlg->Wnd()->UpdateLanguage();
        connect(dlg, &CStandAloneDlg::closed, this, &Dravik::CloseStandAloneWnd);
        pStandAloneDlg = dlg;
    }
    dlg->Wnd()->Init();
    dlg->show();
    show.mainWndFlags.standAloneWnd = true;
    if (actStandAlone)
        actStandAlone->setChecked(true);
}
