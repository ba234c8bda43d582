// The main window's central area: the area tabs beside the fixtures window, the presets
// docked below them or floating, the stand-alone page, and the enabling of the windows as
// playing starts and stops.

#include <QAction>
#include <QSplitter>
#include <QTabBar>

#include "frame/OBTranslate.h"
#include "mainwindow/FixedPresetsWnd.h"
#include "mainwindow/FloatingPresetsWnd.h"
#include "mainwindow/Orbena.h"
#include "mainwindow/ScenesTabWidget.h"
#include "liveboard/ChannelsWnd.h"
#include "effectwindows/EffectsWnd.h"
#include "fixtureview/FixturesWnd.h"
#include "liveboard/PresetsWnd.h"
#include "scenes/ProgramsWnd.h"
#include "scenes/ScenesWnd.h"
#include "scenes/StepsWnd.h"
#include "standalone/ScrollSaWnd.h"
#include "widgets/OBSplitBar.h"
#include "widgets/TimeWidget.h"

namespace orbena {

void Orbena::CreateTabs()
{
    // The presets' tab is the one shown until the user picks the channel faders.
    show.mainWndFlags.presetsTab = true;
    pScrollSaWnd = new CScrollSaWnd(&deviceManager, this);

    pProgramsSplitter = MakeSplitter(Qt::Vertical);
    pProgramsSplitter->addWidget(pProgramsWnd);
    pProgramsSplitter->addWidget(pProgramStepsWnd);
    pProgramsSplitter->setSizes({120, 100});

    pScenesTabWidget = new CScenesTabWidget(this);
    AddScenesTab(0);
    pAddAreaPage = new QWidget;
    pScenesTabWidget->addTab(pAddAreaPage, SkinIcon(16, 30), QString());
    pScenesTabWidget->addTab(pProgramsSplitter, SkinIcon(16, 64), GetOBWord(272));
    // The show may hold more areas than the first.
    SyncAreaWindows();
    connect(pScenesTabWidget, &QTabWidget::currentChanged, this, &Orbena::OnTabSceneChanged);
    connect(pScenesTabWidget, &CScenesTabWidget::removeTab, this, &Orbena::OnTabSceneRemoved);
    pScenesTabWidget->setCurTab = [this](int index) { SetCurTab(index); };

    pPresetsTabWidget = new QTabWidget(this);
    pPresetsTabWidget->addTab(pPresetsWnd, GetOBWord(36));
    pPresetsTabWidget->addTab(pChannelsWnd, GetOBWord(34));
    connect(pPresetsTabWidget, &QTabWidget::currentChanged, this, &Orbena::OnTabPresetChanged);

    pSplitterA = MakeSplitter(Qt::Vertical);
    pSplitterA->addWidget(pScenesTabWidget);
    pSplitterB = MakeSplitter(Qt::Horizontal);
    pSplitterB->addWidget(pSplitterA);
    pSplitterB->addWidget(pFixturesWnd);
    // The area tables take what their columns need (a 1280 px screen shows every column of the
    // scenes and steps tables), the plan the rest; both share what a wider screen adds.
    pSplitterB->setSizes({830, 450});
    pSplitterC = MakeSplitter(Qt::Vertical);
    pSplitterC->addWidget(pSplitterB);

    if (iniFile.m_bFloatingPresets)
        SetFloatingConfig();
    else
        SetDefaultConfig();

    pMainTabWidget = new QTabWidget(this);
    pMainTabWidget->addTab(pSplitterC, QString());
    pMainTabWidget->addTab(pScrollSaWnd, QString());
    pMainTabWidget->tabBar()->hide();
    setCentralWidget(pMainTabWidget);

    if (show.mainWndFlags.programsMode)
        pScenesTabWidget->setCurrentIndex(pScenesTabWidget->count() - 1);
    if (!show.mainWndFlags.presetsTab)
        pPresetsTabWidget->setCurrentIndex(1);
}

void Orbena::SetDefaultConfig()
{
    if (pFloatingPresetsWnd)
        pFloatingPresetsWnd->RemovePresets();
    if (!pFixedPresetsWnd) {
        pFixedPresetsWnd = new CFixedPresetsWnd(pEffectsWnd, pPresetsTabWidget, this);
        // The bar's orientation means nothing here: it always hides or shows the effects.
        connect(pFixedPresetsWnd->pSplitBar, &COBSplitBar::obSplitPressed, this, &Orbena::OnObSplitPressed);
    }
    pSplitterC->addWidget(pFixedPresetsWnd);
    pFixedPresetsWnd->AddPresets();
    pEffectsWnd->setFixedWidth(EFFECTS_WND_WIDTH);
    pEffectsWnd->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    pEffectsWnd->setVisible(bEffectsWndShown);
    // The effects and presets below get the height they need (the presets panel's own
    // minimum), the area tabs above all the rest: a window made taller gives it to the scenes
    // and steps, not to an emptier presets area.
    pSplitterC->setStretchFactor(0, 1);
    pSplitterC->setStretchFactor(1, 0);
    pSplitterC->setSizes({QWIDGETSIZE_MAX / 4, 1});
}

void Orbena::SetFloatingConfig()
{
    if (pFixedPresetsWnd)
        pFixedPresetsWnd->RemovePresets();
    if (!pFloatingPresetsWnd)
        pFloatingPresetsWnd = new CFloatingPresetsWnd(iniFile, pPresetsTabWidget, this);
    pSplitterA->addWidget(pEffectsWnd);
    pFloatingPresetsWnd->AddPresets();
    pEffectsWnd->setMinimumWidth(0);
    pEffectsWnd->setMaximumWidth(QWIDGETSIZE_MAX);
    pEffectsWnd->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Only the docked split bar hides it: here it is always shown.
    pEffectsWnd->show();
    // The tabs and the effects share the height, whatever the splitter had before.
    pSplitterA->setStretchFactor(0, 1);
    pSplitterA->setStretchFactor(1, 1);
    const int height = std::max(pSplitterA->height(), 2);
    pSplitterA->setSizes({height / 2, height - height / 2});
}

QWidget* Orbena::FloatingPresets() const
{
    return iniFile.m_bFloatingPresets ? pFloatingPresetsWnd : nullptr;
}

void Orbena::ShowTime(int ms)
{
    shownTime = ms;
    if (pTimeWidget)
        pTimeWidget->UpdateTime(ms);
}

void Orbena::OnFloatingPresets()
{
    iniFile.m_bFloatingPresets = !iniFile.m_bFloatingPresets;
    if (iniFile.m_bFloatingPresets)
        SetFloatingConfig();
    else
        SetDefaultConfig();
    if (actFloatingPresets)
        actFloatingPresets->setChecked(iniFile.m_bFloatingPresets);
}

void Orbena::OnObSplitPressed()
{
    bEffectsWndShown = !bEffectsWndShown;
    pEffectsWnd->setVisible(bEffectsWndShown);
}

void Orbena::OnTabPresetChanged(int index)
{
    const bool programs = show.mainWndFlags.programsMode;
    if (index == 0) {
        show.mainWndFlags.presetsTab = true;
        pPresetsWnd->UpdateDmxLevels();
        show.UpdateSelection();
        if (programs)
            pPresetsWnd->UpdateActivChannels();
    } else {
        show.mainWndFlags.presetsTab = false;
        pChannelsWnd->UpdateDmxLevels();
        if (programs)
            pChannelsWnd->UpdateActivChannels();
    }
}

void Orbena::EnableWindow(bool enable, bool editing)
{
    for (QAction* action : {actNew, actOpen, actImportPatch, actImportScenes, actOpenTriggers, actSaveTriggers,
                            actResetTriggers, actSave, actSaveAs, actExport, actPrint, actPrintPreview,
                            actSavePatch, actLive, actStandAlone})
        if (action)
            action->setEnabled(enable);

    if (editing) {
        // An effect editor opens or closes: only the editing windows lock.
        pFixturesWnd->EnableWindow(enable);
        for (int area = 0; area < NbAreaTabs(); ++area)
            pScenesWnds[area]->EnablePlaying(enable);
        pProgramsWnd->EnablePlaying(enable);
        return;
    }

    // The side of the mode enters its playing state, and the side that entered it leaves
    // it (the tab, and with it the mode, may have changed while it played); the other side
    // is locked while it plays.
    bool programs = show.mainWndFlags.programsMode;
    if (!enable) {
        playingSide = programs ? PLAYING_PROGRAMS : PLAYING_AREAS;
    } else if (playingSide != PLAYING_NONE) {
        programs = playingSide == PLAYING_PROGRAMS;
        playingSide = PLAYING_NONE;
    }
    if (programs) {
        if (enable) {
            pProgramsWnd->StopPlaying();
            pProgramStepsWnd->StopPlaying();
        } else {
            pProgramsWnd->StartPlaying();
            pProgramStepsWnd->StartPlaying();
        }
    } else {
        for (int area = 0; area < NbAreaTabs(); ++area) {
            if (enable) {
                pScenesWnds[area]->StopPlaying();
                pStepsWnds[area]->StopPlaying();
            } else {
                pScenesWnds[area]->StartPlaying();
                pStepsWnds[area]->StartPlaying();
            }
        }
    }
    // A stop unlocks both sides: the mode may have changed with the tab while it played,
    // and the side locked at the start must not stay locked.
    if (enable || programs) {
        for (int area = 0; area < NbAreaTabs(); ++area) {
            pScenesWnds[area]->setEnabled(enable);
            pStepsWnds[area]->setEnabled(enable);
        }
    }
    if (enable || !programs) {
        pProgramsWnd->setEnabled(enable);
        pProgramStepsWnd->setEnabled(enable);
    }
}

} // namespace orbena
