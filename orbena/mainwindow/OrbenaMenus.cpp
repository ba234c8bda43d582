// The menu bar and the tool bar of the main window, with the tool bar's clock, beat
// controls and error indicators.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "frame/OBOem.h"
#include "mainwindow/Orbena.h"
#include "widgets/BeatFrequencyCtrl.h"
#include "widgets/BeatViewerCtrl.h"
#include "widgets/MiniSoundLevelCtrl.h"
#include "widgets/TimeWidget.h"

namespace orbena {

namespace {

// An empty tool-bar widget that keeps its neighbours apart.
QWidget* Gap(QWidget* parent, int width, int height)
{
    auto* gap = new QWidget(parent);
    gap->setFixedSize(width, height);
    return gap;
}

// An empty tool-bar widget that takes the free width.
QWidget* Spacer(QWidget* parent, int height)
{
    auto* spacer = new QWidget(parent);
    spacer->setFixedHeight(height);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return spacer;
}

// Adds the actions that exist.
void AddActions(QWidget* menu, std::initializer_list<QAction*> actions)
{
    for (QAction* action : actions)
        if (action)
            menu->addAction(action);
}

} // namespace

void Orbena::CreateMenus()
{
    pMenuFile = menuBar()->addMenu(tr("&File"));
    AddActions(pMenuFile, {actNew, actOpen});
    pMenuFile->addSeparator();
    // The settings keep the newest project last; the menu shows it first.
    AddActions(pMenuFile, {actLastShows[4], actLastShows[3], actLastShows[2], actLastShows[1], actLastShows[0]});
    pMenuFile->addSeparator();
    AddActions(pMenuFile, {actImportPatch, actImportScenes, actOpenTriggers, actSaveTriggers, actResetTriggers,
                           actSave, actSaveAs, actExport});
    pMenuFile->addSeparator();
    AddActions(pMenuFile, {actPrint, actPrintPreview, actSavePatch});
    pMenuFile->addSeparator();
    AddActions(pMenuFile, {actExit});

    pMenuTools = menuBar()->addMenu(tr("&Tools"));
    AddActions(pMenuTools, {actOptions});
    pMenuTools->addSeparator();
    AddActions(pMenuTools, {actDmxLevels, actBPM, actLive, actStandAlone, act3D});
    pMenuTools->addSeparator();
    AddActions(pMenuTools, {actShowIP, actSmartPhoneServer, actTasmo});
    pMenuTools->addSeparator();
    AddActions(pMenuTools, {actFloatingPresets});

    pMenuHelp = menuBar()->addMenu(tr("&Help"));
    AddActions(pMenuHelp, {actAbout, actShortCuts});
    pMenuHelp->addSeparator();
    AddActions(pMenuHelp, {actBrandingManual});
    for (QAction* manual : ManualActions())
        pMenuHelp->addAction(manual);
}

void Orbena::CreateToolBar()
{
    pToolBar = addToolBar(QStringLiteral("Toolbar"));
    pToolBar->setObjectName(QStringLiteral("Toolbar"));
    pToolBar->setFloatable(false);
    pToolBar->setMovable(false);
    pToolBar->setIconSize(QSize(32, 32));
    pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    AddActions(pToolBar, {actNew, actOpen, actSave});
    pToolBar->addSeparator();
    AddActions(pToolBar, {actDmxLevels, actLive, actStandAlone, act3D});
    pToolBar->addSeparator();

    pTimeWidget = new CTimeWidget(0, pToolBar);
    pTimeWidget->setMinimumSize(160, 40);
    pToolBar->addWidget(pTimeWidget);
    pToolBar->addSeparator();
    pToolBar->addWidget(Spacer(pToolBar, 16));

    // The beat controls show only while the beat is on (InitBPM and the BPM command).
    beatControls.AddToToolBar(pToolBar);
    for (QAction* action : {beatControls.actSoundLevel, beatControls.actBeatViewer, beatControls.actBeatFrequency})
        action->setVisible(false);

    pToolBar->addWidget(Spacer(pToolBar, 16));
    pToolBar->addWidget(Spacer(pToolBar, 32));
    for (QAction* error : errorIndicators.actions)
        AddActions(pToolBar, {error});
    if (!_OEM_TOOLBAR_.isEmpty()) {
        auto* picture = new QLabel(pToolBar);
        picture->setPixmap(QPixmap(_OEM_TOOLBAR_));
        pToolBar->addWidget(picture);
    }
    pToolBar->addWidget(Gap(pToolBar, 10, 32));
}

} // namespace orbena
