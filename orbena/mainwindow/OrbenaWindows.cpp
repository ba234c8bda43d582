// The tool windows of the main window and the windows of each area tab; each installs its
// slot of the show's links.

#include <QPainter>
#include <QSplitter>

#include "frame/OBTranslate.h"
#include "liveboard/ChannelsWnd.h"
#include "mainwindow/Orbena.h"
#include "mainwindow/OrbenaFadersHost.h"
#include "mainwindow/OrbenaLiveHost.h"
#include "mainwindow/ScenesTabWidget.h"
#include "widgets/DMXLevelsDlg.h"
#include "effectwindows/EffectsWnd.h"
#include "mainwindow/OrbenaEffectsHost.h"
#include "fixtureview/FixturesWnd.h"
#include "liveboard/PresetsWnd.h"
#include "scenes/ProgramsWnd.h"
#include "scenes/ScenesWnd.h"
#include "scenes/StepsWnd.h"
#include "standalone/SaPictures.h"

namespace orbena {

namespace {

// The colour square of an area tab: 12 x 12 at (2, 2), outlined in black.
QIcon AreaIcon(const QColor& color)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(color);
    painter.drawRect(2, 2, 11, 11);
    return QIcon(pixmap);
}

} // namespace

QSplitter* Orbena::MakeSplitter(Qt::Orientation orientation)
{
    auto* splitter = new QSplitter(orientation);
    splitter->setHandleWidth(4);
    return splitter;
}

void Orbena::CreateWindows()
{
    // First: the presets and channel faders read the live board's settings (the percent
    // display among them) through its host as they build.
    if (!liveBoardHost)
        liveBoardHost = std::make_unique<COrbenaLiveHost>(*this);
    pFixturesWnd = new CFixturesWnd(show, &fixturesHost, this);
    pProgramsWnd = new CProgramsWnd(show, this);
    pProgramStepsWnd = new CStepsWnd(show, -1, this);
    pEffectsWnd = new CEffectsWnd(show, std::make_unique<COrbenaEffectsHost>(*this), this);
    pPresetsWnd = new CPresetsWnd(this);
    pChannelsWnd = new CChannelsWnd(show, this, std::make_unique<COrbenaFadersHost>(*this));
    // The live board and the DMX levels monitor are made at their first opening (Live, DmxLevels).
}

int Orbena::NbAreaTabs() const
{
    int tabs = 0;
    while (tabs < MAX_AREAS && pScenesWnds[tabs])
        ++tabs;
    return tabs;
}

void Orbena::AddScenesTab(int index)
{
    const int tabs = NbAreaTabs();
    if (index < 0 || index > tabs || tabs >= MAX_AREAS)
        return;
    // The areas after it move one place on (from the last, so each finds its slot of
    // the show's links free).
    for (int area = tabs; area > index; --area) {
        pScenesWnds[area] = pScenesWnds[area - 1];
        pStepsWnds[area] = pStepsWnds[area - 1];
        pAreaSplitters[area] = pAreaSplitters[area - 1];
        pScenesWnds[area]->SetArea(area);
        pStepsWnds[area]->SetArea(area);
    }
    auto* scenes = new CScenesWnd(show, index, this);
    pScenesWnds[index] = scenes;
    auto* steps = new CStepsWnd(show, index, this);
    pStepsWnds[index] = steps;

    QSplitter* splitter = MakeSplitter(Qt::Vertical);
    splitter->addWidget(scenes);
    splitter->addWidget(steps);
    // The scenes over their steps as 120 to 100 would show five or six scenes at 1280 x 800:
    // the scenes take about three quarters (ten rows there), and keep that share when it grows.
    splitter->setSizes({240, 84});
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    pAreaSplitters[index] = splitter;
    pScenesTabWidget->InsertTab(index, splitter, AreaTabText(index));
    for (int area = index + 1; area <= tabs; ++area)
        pScenesTabWidget->setTabText(area, AreaTabText(area));

    // At the limit the add-area tab goes with its page.
    if (show.areas.size() >= show.nbSaAreas && pAddAreaPage) {
        delete pAddAreaPage;
        pAddAreaPage = nullptr;
    }
    scenes->UpdateLanguage();
    steps->UpdateLanguage();
}

void Orbena::RemoveScenesTab(int index, bool keepWindows, bool renumber)
{
    const int tabs = NbAreaTabs();
    if (index < 0 || index >= tabs)
        return;
    if (!keepWindows) {
        // The tab goes with its splitter, the windows with it; the areas after it move
        // one place back.
        delete pAreaSplitters[index];
        for (int area = index; area + 1 < tabs; ++area) {
            pScenesWnds[area] = pScenesWnds[area + 1];
            pStepsWnds[area] = pStepsWnds[area + 1];
            pAreaSplitters[area] = pAreaSplitters[area + 1];
        }
        pScenesWnds[tabs - 1] = nullptr;
        pStepsWnds[tabs - 1] = nullptr;
        pAreaSplitters[tabs - 1] = nullptr;
    }
    if (renumber) {
        for (int area = index; area < NbAreaTabs(); ++area) {
            pScenesWnds[area]->SetArea(area);
            pStepsWnds[area]->SetArea(area);
            pScenesTabWidget->setTabText(area, AreaTabText(area));
        }
    }
    if (show.areas.size() < show.nbSaAreas && !pAddAreaPage) {
        pAddAreaPage = new QWidget;
        pScenesTabWidget->insertTab(pScenesTabWidget->count() - 1, pAddAreaPage, SkinIcon(16, 30), QString());
    }
}

void Orbena::UpdateTabsIcons(int first)
{
    const int areas = show.NbAreasInUse();
    for (int area = first; area < areas && area < pScenesTabWidget->count(); ++area)
        pScenesTabWidget->setTabIcon(area, AreaIcon(SaAreaColor(area)));
    // Behind the add-area tab: the programs tab, while the add-area tab exists.
    if (areas + 1 < pScenesTabWidget->count())
        pScenesTabWidget->setTabIcon(areas + 1, AreaIcon(QColor(200, 255, 200)));
}

bool Orbena::IsProgramsTabCurrent() const
{
    return pScenesTabWidget && pScenesTabWidget->currentIndex() == pScenesTabWidget->count() - 1;
}

void Orbena::SyncAreaWindows()
{
    // Before CreateTabs (the show's first New) there is nowhere to put them.
    if (!pScenesTabWidget)
        return;
    const bool updating = show.mainWndFlags.updating;
    show.mainWndFlags.updating = true;
    const int areas = show.NbAreasInUse();
    while (NbAreaTabs() > areas)
        RemoveScenesTab(NbAreaTabs() - 1, false, false);
    while (NbAreaTabs() < areas)
        AddScenesTab(NbAreaTabs());
    UpdateTabsIcons(0);
    show.mainWndFlags.updating = updating;
}

} // namespace orbena
