/*
 * Brings the main window up and takes it down again. The constructor prepares the settings, skin,
 * keys, global pointers and MIDI, and ends by launching the start wizard; OnWizardOk then runs
 * Init, which builds the output thread and the windows, loads the project, restores the layout and
 * starts the tick last. The destructor deals with the timer and thread before it drops the links,
 * hooks and global pointers. UpdateShow passes a refresh on to the windows that exist.
 */
#include "mainwindow/Dravik.h"
#include "widgets/ProjectName.h"
#include "widgets/MainWndLife.h"
#include "widgets/MainWndTick.h"
#include "links/ArtNetManager.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include "devices/DmxThread.h"
#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "fixtureplan/FixturesWnd.h"
#include "fixtures/FixtureLevelSink.h"
#include "links/3DManager.h"
#include "live/LiveCommandsWnd.h"
#include "links/SpServer.h"
#include "frame/IniFile.h"
#include "frame/OBClock.h"
#include "frame/OBKeyMap.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "frame/ShowQuery.h"
#include "show/ShowPatchQuery.h"
#include "mainwindow/DravikKeys.h"
#include "widgets/ImportDlgAdapter.h"
#include "mainwindow/SoundMenuWnd.h"
#include "mainwindow/ToolWnd.h"
#include "mainwindow/ToolsWnd.h"
#include "wizard/WizardStart.h"
#include "live/FadingWnd.h"
#include "presets/DravikCursorsWnd.h"
#include "pages/PagesWnd.h"
#include "presets/PresetsWnd.h"
#include "timeline/TimeLineWnd.h"
#include "playback/SceneRecorder.h"
#include "show/Page.h"
#include "frame/ShowSkin.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBHelpers.h"
#include "widgets/OBSplashScreen.h"
#include "widgets/VTabsWnd.h"

namespace {

// A MIDI library error, shown as it comes.
void ShowMidiError(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    RunOBBox(box, {OB_BOX_WARNING, title, text});
}

}

// Bases are built before members, so bSaHeld, iniFile and beatDetector do not exist yet when the
// bases receive them: a base may keep a reference but must not read through it in its constructor.
Dravik::Dravik(const QString& strFile, QWidget* parent, const SDravikSetup& setup)
    : QMainWindow(CSkinManager::StartLoadingFor(parent, _OEM_SKIN_)),
      CDeviceInputQueue(bSaHeld),
      CAudioDevicesHost(iniFile, beatDetector),
      midiIn(nullptr, setup.midiBackend),
      midiOut(nullptr, setup.midiBackend)
{
    ApplyMainWndSetup(setup, iniFile, iniFile.m_strEffectsFile, netLinks, beatDetector);
    m_triggerSink = setup.triggerSink;
    m_triggerDlgFactory = setup.triggerDlgFactory;
    if (!setup.serialFolder.isEmpty())
        rs232Manager.SetDeviceFolder(setup.serialFolder);
    m_networkChooser = setup.networkChooser;
    m_urlOpener = setup.urlOpener;
    netLinks.choose = [this] { return SelectNetworkInterface(this); };
    audioDevices = setup.audioDevices;
    m_printDialog = setup.printDialog;
    m_saveFileName = setup.saveFileName;

    SetUpMainWndFrame(this);
    setMinimumWidth(1000);
    // What a normal (not maximised) window starts at when no geometry is stored.
    resize(1000, 700);

    COBTranslate::Init(QStringLiteral(":/Dravik/Resources/"));

    skinManager.LoadSkin(_OEM_SKIN_);
    // New channels, scenes and buttons take the skin's colours and custom-channel icons.
    SetShowSkinColors(&skinManager.m_listColors);
    SetShowSkinPixmaps(&skinManager.m_listIcons16);

    InitKeyMap();
    InitLinkKeyMap();
    InitErrors();

    // Set before the hooks, the settings and the MIDI links, so that code they reach already finds
    // the show through the global pointers.
    pShow = &show;
    m_globals.Publish({this, this, &show, &show, &iniFile, &skinManager, &deviceManager, this},
                      std::make_unique<CShowPatchQuery>(show));
    m_showLink.Install(show.links.lifetime, show.links.mainWnd, static_cast<IShowHost*>(this));
    InstallShowHooks();

    strCurFile = strFile;

    iniFile.Read();
    ApplyMainWndNetworkSettings(iniFile, deviceManager);

    // Both error signals are connected before InitMidi, otherwise a failure while the ports open
    // would go unseen.
    connect(&midiIn, &CMidiManagerBase::error, this,
            [this](const QString& title, const QString& text) { ShowMidiError(this, title, text); });
    connect(&midiOut, &CMidiManagerBase::error, this,
            [this](const QString& title, const QString& text) { ShowMidiError(this, title, text); });
    midiIn.InitMidi();
    midiOut.InitMidi();

    UpdateTheme();

    // Comes last because the wizard needs the settings read above. This constructor leaves
    // pDmxThread, pTimer and pSceneRecorder null; Init fills them.
    StartMainWndWizard(this, setup.wizardFactory, iniFile.m_bWizardStart, iniFile.m_bWizardDevices, pWizard);
}

Dravik::~Dravik()
{
    // Goes first, while everything the tick and the output thread work with is still alive.
    EndMainWnd(pTimer, pDmxThread, show.dmxOutput, pArtNetManager, pWizard);
    // GetSmartPhoneServer and Get3DManager hand these pointers out, so each is cleared as soon as
    // its object is deleted.
    delete netLinks.server;
    netLinks.server = nullptr;
    delete netLinks.manager3D;
    netLinks.manager3D = nullptr;
    RestoreSplashScreen();
    SetFixtureLevelSink(nullptr);
    // The windows (Qt children) outlive these members; their links let go of the show's
    // slots by themselves, but the process-wide pointers must not outlive what they name.
    show.hooks.startScenes = nullptr;
    // The startScenes hook reads iniFile, which is declared after show and therefore destroyed
    // before it; a hook left in place could read a dead object.
    show.hooks.startScene = nullptr;
    show.hooks.importDlg = nullptr;
    SetShowSkinColors(nullptr);
    SetShowSkinPixmaps(nullptr);
    // Cleared only if it still names this window's show, so a pointer set elsewhere since then
    // survives.
    if (pShow == &show)
        pShow = nullptr;
    m_globals.Withdraw();
}

void Dravik::InstallShowHooks()
{
    // Reads the setting at each call, so a changed option counts without installing the hook
    // again.
    show.hooks.startScenes = [this]() { return iniFile.m_bStartScenes; };
    show.hooks.startScene = [](CPage* page, CScene* scene) {
        return page && scene && page->ShortCut(scene, true, false, false);
    };
    show.hooks.importDlg = [this](const QString& title, bool withCheckBox) {
        return CImportDlgAdapter::Make(title, withCheckBox, this);
    };
}

void Dravik::OnWizardOk()
{
    ShowSplashScreen(QStringLiteral("Loading..."));
    iniFile.m_bStayOnTop = false;
    // The wizard's answer has to be read before DeleteWizard; without a wizard it counts as no
    // interface opened.
    Init(pWizard ? pWizard->DevicesOpened() : false);
    RestoreSplashScreen();
    RestoreMainWndGeometry(this, iniFile.m_rcGeometry);
    showMaximized();
    DeleteWizard();
    // Left to the end because the warning also closes the window, which must not happen halfway
    // through the start.
    if (show.mainWndFlags.universeWarning)
        WarnUniverseNumber();
}

void Dravik::Init(bool bDevicesOpened)
{
    // First: the output thread sizes its buffers from the show's universe count.
    show.InitDmxArrays(iniFile.m_iNbUniverses);

    // Made before the thread, which receives it as a bare pointer; the unique_ptr keeps ownership,
    // so the recorder must outlast the thread.
    pSceneRecorder = std::make_unique<CSceneRecorder>(show);
    pSceneRecorder->SetStoppedHandler([this]() {
        // Looked up when recording stops, since the editor may have closed by then.
        if (pEditSceneWnd)
            pEditSceneWnd->StopRecording();
    });
    pDmxThread = MakeMainWndThread(SOFT_DRAVIK, show.GetNbUniverses(), this, deviceManager, show.dmxInLevels.Data(),
                                   pSceneRecorder.get(), show.dmxOutput);
    // Queued, so the slot runs in the window's thread and not in the one that emits.
    connect(pDmxThread, &CDmxThread::mergeInOut, this, &Dravik::OnUniverseMerged, Qt::QueuedConnection);
    SetFixtureLevelSink(&show.levelSink);

    CreateActions();
    CreateToolBarAndMenus();
    CreateWindows();

    if (iniFile.m_bSoundOn)
        SetSoundOn();
    else
        SetSoundOff();

    // The re-probe of a lost interface reports from the output thread.
    if (bDevicesOpened)
        connect(&deviceManager, &CDeviceManager::error, this, &Dravik::Error, Qt::QueuedConnection);

    if (pPagesWnd)
        pPagesWnd->InitTimer();
    pDmxThread->SetArtNetOptions(show.GetNbUniverses(), true, true);
    UpdateRecordingState();

    if (bDevicesOpened) {
        deviceManager.UpdateDevicesConfig(true);
        pDmxThread->EnableDmx();
    }

    // Needs the windows created above, and must precede the page choice below, which depends on
    // the number of pages loaded.
    CProjectFiles::LoadAtStart(*this);

    // Stored pages count from 1: with three pages, 1 to 3 are restored, while 0 or 4 leaves the
    // current tab alone.
    if (pPagesWnd && iniFile.m_iCurPage > 0 && iniFile.m_iCurPage <= show.pages.size())
        pPagesWnd->SetCurTab(iniFile.m_iCurPage);

    const int tool = iniFile.m_iCurToolWnd;
    if (tool <= 0)
        ShowToolWnd(0, true, true);
    else if ((tool == 3 && iniFile.m_bLock[12 - 1]) || (tool == 4 && iniFile.m_bLock[9 - 1])) {
        // A locked tool window stays hidden; no password is asked at start.
    } else {
        if (pToolsWnd && tool < pToolsWnd->pTabsWnd->m_listTexts.size())
            pToolsWnd->pTabsWnd->m_iCurTab = tool;
        ShowToolWnd(tool, true, true);
    }
    // A valid stored rectangle marks a tool window that stood on its own; it is shown undocked
    // first and then placed.
    for (int i = 0; i < NB_TOOL_WNDS; ++i)
        if (IsValidRect(iniFile.m_rcToolWnd[i])) {
            ShowToolWnd(i, true, false);
            if (pToolWnds[i])
                pToolWnds[i]->setGeometry(iniFile.m_rcToolWnd[i]);
        }

    InitBPM();
    InitMidi();
    InitAudio();
    InitRS232();

    // Started last, as the tick relies on the windows, thread and links set up above; at 25 ms it
    // runs about 40 times a second.
    pTimer = StartMainWndTick(this, [this] { OnTimer(); }, TIMER_MS, pDmxThread, tickClock);
    bInitDone = true;
}

bool Dravik::WarnUniverseNumber()
{
    return WarnRestartAndClose(this, show.mainWndFlags.universeWarning);
}

void Dravik::UpdateShow()
{
    // Each window is tested because a refresh may come before it exists.
    if (pPagesWnd)
        pPagesWnd->UpdateShow();
    if (show.links.dmxChannelsWnd)
        show.links.dmxChannelsWnd->UpdateShow();
    if (pLiveCommandsWnd)
        pLiveCommandsWnd->UpdateShow();
    if (pFadingWnd)
        pFadingWnd->UpdateShow();
    if (pTimeLineWnd)
        pTimeLineWnd->UpdateShow();
    if (show.links.fixturesWnd)
        show.links.fixturesWnd->UpdateShow();
    show.mainWndFlags.levelsChanged = true;
    UpdateReleaseCommands(false);
    // Mode 0 leaves Art-Net alone; any other value creates the manager, binds it and looks for
    // nodes.
    if (iniFile.m_iDmxMode != 0)
        StartArtNetServer(true);
}

void Dravik::changeEvent(QEvent* event)
{
    // The state change also arrives on maximising and restoring, hence the isMinimized test.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && pSoundMenuWnd)
        pSoundMenuWnd->hide();
    QMainWindow::changeEvent(event);
}

void Dravik::Minimize()
{
    showMinimized();
}

void Dravik::Maximize()
{
    // Works as a toggle: a second call returns the window to its normal size.
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}
