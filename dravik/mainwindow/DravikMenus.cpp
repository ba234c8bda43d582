// The menu bar and the tool bar of the main window, with the tool bar's sound, beat and
// error widgets.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include "frame/OBOem.h"
#include "mainwindow/Dravik.h"
#include "mainwindow/DravikManuals.h"
#include "mainwindow/SoundMenuWnd.h"
#include "widgets/BeatFrequencyCtrl.h"
#include "widgets/BeatViewerCtrl.h"
#include "widgets/MiniSoundLevelCtrl.h"
#include "widgets/OBSlider.h"

namespace {

// An empty tool-bar widget that keeps its neighbours apart.
QWidget* Gap(QWidget* parent, int width, int height)
{
    // The fixed size keeps the tool bar's layout from stretching or squeezing the gap.
    auto* gap = new QWidget(parent);
    gap->setFixedSize(width, height);
    return gap;
}

}

// Places actions that must already exist: the menus and the tool bar share the same QAction
// objects, so a change made once shows in both. The new icon OnDmxMute sets on actDmxMute, for
// example, appears in the Tools menu and on the tool bar.
void Dravik::CreateToolBarAndMenus()
{
    const bool large = skinManager.m_iSkin == 2;

    pToolBar = addToolBar(QStringLiteral("Toolbar"));
    // QMainWindow::saveState() and restoreState() recognise a tool bar by its object name, so
    // changing it makes a stored layout miss this bar.
    pToolBar->setObjectName(QStringLiteral("Toolbar"));
    pToolBar->setFloatable(false);
    pToolBar->setMovable(false);
    pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    pToolBar->setStyleSheet(skinManager.m_listStyles.value(3));
    pToolBar->setIconSize(large ? QSize(24, 24) : QSize(16, 16));

    pMenuFile = menuBar()->addMenu(QStringLiteral("File"));
    pMenuFile->addAction(actNew);
    pMenuFile->addAction(actOpen);
    pMenuFile->addSeparator();
    // The settings keep the newest project last; the menu shows it first.
    for (int i = 4; i >= 0; --i)
        pMenuFile->addAction(actLastShows[i]);
    pMenuFile->addSeparator();
    for (QAction* action : {actImportPatch, actImportScenes, actOpenTriggers, actSaveTriggers,
                            actResetTriggers, actSave, actSaveAs, actExport})
        pMenuFile->addAction(action);
    pMenuFile->addSeparator();
    pMenuFile->addAction(actPrint);
    pMenuFile->addAction(actPrintPreview);
    pMenuFile->addAction(actSavePatch);
    pMenuFile->addSeparator();
    pMenuFile->addAction(actExit);

    pMenuTools = menuBar()->addMenu(QStringLiteral("Tools"));
    pMenuTools->addAction(actOptions);
    pMenuTools->addSeparator();
    for (QAction* action : {actDmxLevels, actLiveBoard, actStandAlone, netLinks.act3D, actBPM, actDmxMute})
        pMenuTools->addAction(action);
    pMenuTools->addSeparator();
    pMenuTools->addAction(actShowIP);
    pMenuTools->addAction(netLinks.actServer);
    pMenuTools->addAction(actTasmo);

    pMenuHelp = menuBar()->addMenu(QStringLiteral("Help"));
    pMenuHelp->addAction(actAbout);
    pMenuHelp->addAction(actShortCuts);
    pMenuHelp->addSeparator();
    // Two brandings ship fewer manuals of their own.
    int manuals = 10;
    if (_OEM_TYPE_ == VESPIN_OEM_TYPE)
        manuals = NB_VESPIN_MANUALS;
    else if (_OEM_TYPE_ == FENDRO_OEM_TYPE)
        manuals = NB_FENDRO_MANUALS;
    const QList<QAction*> manualActions = ManualActions();
    // Entries 0 to manuals - 1 go into the menu and the others are hidden. With NB_FENDRO_MANUALS
    // at 3, entries 0, 1 and 2 are added; Dravik::StartManual refuses the others by the same
    // count, so menu and start agree.
    for (int i = 0; i < manualActions.size(); ++i) {
        if (i < manuals)
            pMenuHelp->addAction(manualActions.at(i));
        else
            manualActions.at(i)->setVisible(false);
    }

    pToolBar->addAction(actNew);
    pToolBar->addAction(actOpen);
    pToolBar->addAction(actSave);
    pToolBar->addSeparator();
    pToolBar->addAction(actAddScene);
    pToolBar->addAction(actAddTrigger);
    pToolBar->addSeparator();
    for (QAction* action : {actReleaseScenes, actReleaseEffects, actReleaseLive, actReleaseCommands, actReleaseAll})
        pToolBar->addAction(action);
    pToolBar->addSeparator();
    for (QAction* action : {actDmxLevels, netLinks.act3D, actDmxMute, actSound})
        pToolBar->addAction(action);

    pSoundMenuWnd = new CSoundMenuWnd(this);
    pSoundMenuWnd->hide();
    // pressed fires as the button goes down, without waiting for the release as clicked would.
    connect(pSoundMenuWnd->pButton, &QPushButton::pressed, this, &Dravik::OnVolume);
    // valueChanged also fires when code sets the slider to a new value, so OnVolumeChanged runs
    // then too unless the slider's signals are blocked.
    connect(pSoundMenuWnd->pSlider, &QSlider::valueChanged, this, &Dravik::OnVolumeChanged);

    pToolBar->addSeparator();
    // The loop further down hides four beat actions through their pointers. Only actWindow is set
    // in this function, so the other three must exist by the time this call returns.
    beatControls.AddToToolBar(pToolBar);

    // The BPM function's metronome: 16-pixel picture 15 is the fixture plan's lock.
    beatControls.actWindow = new QAction(SkinIcon(16, 64), QString(), this);
    connect(beatControls.actWindow, &QAction::triggered, this, &Dravik::OnBPMWnd);
    pToolBar->addAction(beatControls.actWindow);
    // The beat controls show only while the beat is on and its own window closed.
    for (QAction* action : {beatControls.actSoundLevel, beatControls.actBeatViewer, beatControls.actBeatFrequency, beatControls.actWindow})
        action->setVisible(false);

    // Pushes the error indicators to the right end.
    auto* spacer = new QWidget(pToolBar);
    // An empty widget has no size hint of its own, so the height is set by hand while the
    // Expanding policy takes all the spare width.
    spacer->setFixedHeight(16);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pToolBar->addWidget(spacer);
    // Tool-bar items stand in the order they are added: indicators added before the spacer would
    // stay on the left with the buttons.
    for (QAction* error : errorIndicators.actions)
        pToolBar->addAction(error);
    // Keeps the last indicator 10 pixels off the window's edge.
    pToolBar->addWidget(Gap(pToolBar, 10, 16));
}
