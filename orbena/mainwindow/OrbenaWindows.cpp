// The windows the engine calls, as stand-ins until their own issues build them: made once
// the start wizard has finished, each installing its slot of the show's links.

#include <QGridLayout>

#include "mainwindow/Orbena.h"
#include "mainwindow/standins/ChannelsWnd.h"
#include "mainwindow/standins/DMXLevelsDlg.h"
#include "mainwindow/standins/EffectsWnd.h"
#include "mainwindow/standins/FixturesWnd.h"
#include "mainwindow/standins/LiveWnd.h"
#include "mainwindow/standins/PresetsWnd.h"
#include "mainwindow/standins/ProgramsWnd.h"
#include "scenes/ScenesWnd.h"
#include "scenes/StepsWnd.h"

namespace orbena {

void Orbena::CreateWindows()
{
    QWidget* central = centralWidget();
    if (!central) {
        central = new QWidget(this);
        setCentralWidget(central);
    }
    pProgramsWnd = new CProgramsWnd(show, central);
    pProgramStepsWnd = new CStepsWnd(show, -1, central);
    pPresetsWnd = new CPresetsWnd(central);
    pChannelsWnd = new CChannelsWnd(show, central);
    pFixturesWnd = new CFixturesWnd(show, central);
    pEffectsWnd = new CEffectsWnd(central);
    pDMXLevelsDlg = new CDMXLevelsDlg(this);
    // The live board is a window of its own, shown in place of the main window.
    pLiveWnd = new CLiveWnd(nullptr);
    pLiveWnd->setParent(this, Qt::Window);

    // The places the layout gives them: the area's tables left, the fixtures and the
    // effects right, presets and channels below.
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(pProgramsWnd, 0, 0);
    grid->addWidget(pProgramStepsWnd, 1, 0);
    grid->addWidget(pFixturesWnd, 0, 1);
    grid->addWidget(pEffectsWnd, 1, 1);
    grid->addWidget(pPresetsWnd, 2, 0);
    grid->addWidget(pChannelsWnd, 2, 1);
}

void Orbena::CreateTabs()
{
    SyncAreaWindows();
}

void Orbena::SyncAreaWindows()
{
    // Before CreateWindows (the show's first New) there is nowhere to put them.
    QWidget* central = centralWidget();
    if (!central || !pProgramsWnd)
        return;
    const int areas = std::min<int>(show.areas.size(), MAX_AREAS);
    for (int area = 0; area < MAX_AREAS; ++area) {
        const bool wanted = area < areas;
        if (wanted && !pScenesWnds[area]) {
            pScenesWnds[area] = new CScenesWnd(show, area, central);
            pStepsWnds[area] = new CStepsWnd(show, area, central);
            // The current area's tables share the programs' places until the tabs land.
            pScenesWnds[area]->hide();
            pStepsWnds[area]->hide();
        } else if (!wanted && pScenesWnds[area]) {
            delete pScenesWnds[area];
            delete pStepsWnds[area];
            pScenesWnds[area] = nullptr;
            pStepsWnds[area] = nullptr;
        }
    }
}

} // namespace orbena
