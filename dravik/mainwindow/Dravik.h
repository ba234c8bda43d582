#ifndef DRAVIK_H
#define DRAVIK_H

#include <QAudioDeviceInfo>
#include <QList>
#include <QMainWindow>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <memory>

#include "devices/DeviceHost.h"
#include "devices/DeviceManager.h"
#include "effects/Effect.h"
#include "frame/MainWndHost.h"
#include "frame/TickClock.h"
#include "frame/WindowLink.h"
#include "links/3DManager.h"
#include "links/BeatDetector.h"
#include "links/DownloadManager.h"
#include "links/MidiInManager.h"
#include "links/MidiOutManager.h"
#include "links/RS232Manager.h"
#include "links/SpServer.h"
#include "mainwindow/DravikSetup.h"
#include "mainwindow/InputTargets.h"
#include "options/ServiceBind.h"
#include "options/DravikIniFile.h"
#include "show/Show.h"
#include "show/ShowHost.h"
#include "show/ShowWindows.h"
#include "widgets/AudioSetup.h"
#include "widgets/BeatControls.h"
#include "widgets/DeviceInputQueue.h"
#include "widgets/ErrorIndicators.h"
#include "widgets/MainWndActions.h"
#include "widgets/MainWndGlobals.h"
#include "widgets/NetLinks.h"
#include "widgets/NetLinksHost.h"
#include "widgets/OBSplashScreen.h"
#include "widgets/ProjectFiles.h"
#include "widgets/SkinManager.h"
#include "wizard/WizardStart.h"

class C3DManager;
class COBChannel;
class CArtNetManager;
class CSpServer;
class CDmxThread;
class COBSplashScreen;
class CPagesWnd;
class CFixturesWnd;
class CPresetsWnd;
class CDravikCursorsWnd;
struct SChannelTriggerLists;
class CLiveCommandsWnd;
class CFadingWnd;
class CTimeLineWnd;
class COptionsDlg;
class CSoundMenuWnd;
class CSceneRecorder;
class CMiniSoundLevelCtrl;
class CBeatViewerCtrl;
class CBeatFrequencyCtrl;
class QAction;
class QMenu;
class CToolsWnd;
class CToolWnd;
class COBSplitBar;
class CSoftwareUpdate;
class QSplitter;
class QTimer;
class QToolBar;
class QPrinter;

// Dravik's main window: it owns the show, the settings, the skins, the interfaces and the
// MIDI links, brings them up in a fixed order after the start wizard, runs the 25 ms tick
// and shuts everything down in order when it closes. One per process, reached through
// pMainWnd. The operations of the window issues are declared here and live in their own
// source files.
class Dravik : public QMainWindow,
               public CMainWndActions,
               public IShowHost,
               public CDeviceInputQueue,
               public CAudioDevicesHost,
               public INetLinksHost
{
    Q_OBJECT

public:
    enum { NB_TOOL_WNDS = 5, NB_ERRORS = CErrorIndicators::COUNT, TIMER_MS = 25 };

    explicit Dravik(const QString& strFile, QWidget* parent = nullptr,
                    const SDravikSetup& setup = SDravikSetup());
    ~Dravik() override;

    // The initialisation after the start wizard; `bDevicesOpened`: the wizard opened at
    // least one interface.
    void Init(bool bDevicesOpened);
    // Warns that the project needs more universes, then closes the window; the result of
    // the close.
    bool WarnUniverseNumber();
    void SaveDevicesConfig() override;
    // The device manager's StoreDevicesConfig.
    static void StoreDevicesConfig(const QList<COBDevice*>& devices, QList<DeviceConfig>& configs);

    // Project files (DravikFiles.cpp, DravikProject.cpp, DravikTriggersFile.cpp). A file
    // command started while another one runs (the show's fileBusy) does nothing.
    bool LoadFile(const QString& file);
    void SetCurrentFile(const QString& file);
    static QString StrippedName(const QString& file) { return StrippedProjectName(file); }
    // Writes the project when the settings ask for it and it changed; the pages window
    // calls it on leaving an editor.
    void AutoSave();
    // Writes the changed triggers, then the project when it changed; unless `bExport` the
    // file becomes the current one. False, with the reason shown, when a write failed:
    // the flags, the name, the title and the last shows then stay as they were.
    bool SaveFile(const QString& file, bool bExport);
    void ImportTimeLine(const QString& file, bool bKeep);
    Dravik* FindMainWindow(const QString& file) { return CProjectFiles::FindMainWindow<Dravik>(file); }
    void AddLastShow(const QString& file) { CProjectFiles::AddLastShow(*this, file); }
    bool LoadTriggers(const QString& file);
    // Add Scene with the modifiers held (Ctrl: an empty scene opened in its editor; Shift
    // with live levels: the default name and the live levels without asking).
    void AddSceneWith(Qt::KeyboardModifiers modifiers);

    // ---- IShowHost ----
    void StartPlaying(CPage* page, CScene* scene) override;
    void StopPlaying() override;
    void OnStopPlayingScene() override;
    void UpdateCurStep(CScene* scene) override;
    void TriggerOutScene(CPage* page, CScene* scene, bool on) override;
    void TriggerOutButton(CPage* page, CTriggerButton* button, bool on) override;
    void UpdateDmxLevels() override;
    void UpdateActivChannels() override;
    void UpdateSelection() override;
    void UpdateReleaseCommands(bool active) override;
    void UpdateReleaseEffects() override;
    void UpdateReleaseScenes(bool active) override;
    void UpdateShow() override;
    void AddUndoPoint(int kind, const QString& text) override;
    CArtNetManager* GetArtNetManager() override { return pArtNetManager; }
    void CreateArtNetManager() override;
    void CreateEffects(QList<CFixtureProfile*>& profiles, CMatrix* matrix, bool imported) override;
    void Send3DPatch() override;
    // Also the device subsystem's (IDeviceHost), both of them.
    void ShowSplashScreen(const QString& strMessage) override { splashHolder.Show(strMessage); }
    void RestoreSplashScreen() override { splashHolder.Restore(); }
    void WarningUniverseNumber() override { WarnUniverseNumber(); }

    // ---- IDeviceHost ----
    QString SelectNetworkInterface(QWidget* parent) override;
    void UpdateSoftware() override;
    void StartManual(int number) override;
    // The input the DMX thread hands over: CDeviceInputQueue's, for the tick.
    using CDeviceInputQueue::CheckDmxTriggers;
    using CDeviceInputQueue::CheckSaTriggers;

    // ---- IMainWndHost ----
    // The project's path; empty while it is untitled.
    bool GetCurrentFile(QString& file) const override
    {
        file = bUntitled ? QString() : strCurFile;
        return true;
    }
    bool SetTrigger(COBTrigger& trigger) override;
    CDeviceManager* GetDeviceManager() override { return &deviceManager; }
    CDmxThread* GetDmxThread() override { return pDmxThread; }
    // A change the option pages made to what the project stores: the save question follows.
    void SetModified() override { show.mainWndFlags.modified = true; }
    void SetTriggersModified() override { bTriggersModified = true; }
    void SetMergeInOut() override { show.dmxMerge = true; }
    void ResetMergeInOut() override;
    void ClearDmxInput(int universe) override
    {
        if (universe >= 0 && universe < show.dmxInLevels.Count())
            show.dmxInLevels.Fill(universe, 0);
    }
    CMidiInManager* GetMidiIn() override { return &midiIn; }
    CMidiOutManager* GetMidiOut() override { return &midiOut; }
    CBeatDetector* GetBeatDetector() override { return &beatDetector; }
    // The time line's play button and time-code output, for the MIDI options page.
    void UpdatePlayStopIcon() override;
    void StopMTCOut() override;
    void StartMTCOut() override;
    // The sound devices: CAudioDevicesHost's (widgets/AudioSetup.h).
    // The network services for the Art-Net and Network option pages.
    QObject* GetArtNetNotifier() override { return this; }
    C3DManager* Get3DManager() override { return netLinks.manager3D; }
    bool Is3DServerRunning() const override { return b3DLink; }
    void Start3DServer() override;
    CSpServer* GetSmartPhoneServer() override { return netLinks.server; }
    bool IsSmartPhoneServerRunning() const override { return bSmartPhoneServer; }
    void StartSmartPhoneServer() override;
    CRS232Manager* GetRS232Manager() override { return &rs232Manager; }

    // ---- Building the window, its locks and its inputs ----
    void CreateActions();
    void CreateToolBarAndMenus();
    void CreateWindows();
    void ShowToolWnd(int index, bool bShow, bool bDocked);
    bool MaybeSave();
    // The user lock (options/UserLock.h): true when an action of class `eAction` may go on.
    bool EnableAction(int eAction) { return EnableAction(eEnableAction(eAction)); }
    bool EnableAction(eEnableAction eAction) override;
    void InitErrors();
    void UpdateTheme();
    void InitBPM();
    void InitMidi();
    void InitAudio();
    void InitRS232();
    void SetSoundOn();
    void SetSoundOff();
    void UpdateRecordingState() override;
    void Stop3DServer() override;
    void StopSmartPhoneServer() override;
    void StartArtNetServer(bool bDetect) override
    {
        CreateArtNetManager();
        ConnectArtNetServer(bDetect);
    }
    // Binds the Art-Net manager (asking for an address when the stored one fails) and
    // switches Art-Net output on; `bDetect`: look for nodes afterwards.
    void ConnectArtNetServer(bool bDetect);
    // Gives the DMX thread the Art-Net manager and the settings' Art-Net options.
    void HandArtNetToThread();
    // The interface dialog; the chosen address, or empty when there is none or on Cancel.
    static QString AskNetworkInterface(QWidget* parent);

    // ---- Main tick ----
    // The tick's evaluation of the queued DMX-input universes and stand-alone report.
    void CheckDmxTriggers();
    void CheckSaTriggers(unsigned char& ucButton, unsigned char& ucRemote, unsigned char& ucContact);
    void UpdatePlayingScene(CScene* scene, bool bPlaying) override;
    // One beat of the tempo (manual tempo, tap or audio detection).
    void OnNewBeat();
    // Hands an input event of the tick (DMX input, a device report) to the trigger
    // evaluation, past the watcher the test set-up may install.
    void TickTrigger(const SInputEvent& input);

    // ---- Input fan-out, bindings and keyboard (DravikTrigger.cpp, DravikInput.cpp,
    // DravikKeys.cpp) ----
    // One input event: to the windows in SInputTargets order, then to the show's channel
    // and preset triggers (key presses, MIDI, DMX input) and the global bindings.
    void Trigger(const SInputEvent& in);
    bool EditTrigger(COBTrigger& trigger, QWidget* parent) override;
    // The same on a channel fader's binding, handing back the dialog's channel lists.
    bool EditChannelTrigger(COBTrigger& trigger, QWidget* parent, SChannelTriggerLists& lists);
    // The learn modifier (Alt) is held.
    bool EditTriggerKey() const;
    bool EditTriggerModified() const { return bTriggerModified; }
    // False when `pTrigger` shares an input with `pOther`; that input is then taken from
    // `pTrigger`.
    bool CheckValidTrigger(COBTrigger* pTrigger, COBTrigger* pOther);
    // Against the other bindings of its settings group; a conflict is shown.
    void CheckValidTrigger(COBTrigger* pTrigger);
    void KeyPressEvent(int nKey, const QString& strKey, bool bCtrl);
    void KeyReleaseEvent(int nKey, const QString& strKey, bool bCtrl);
    // Tool window `index` is the tools host's current one or shown on its own.
    bool IsToolWndShown(int index) const;
    // The commands the bindings and keys run (their own issues fill them; DravikCommands.cpp).
    virtual void ReleaseScenes();
    // The release of the scenes without the learn step (the time line's stop).
    void ReleaseScenesNow();
    virtual void ReleaseEffects();
    virtual void ReleaseLive();
    virtual void ReleaseCommands();
    virtual void ReleaseAll();
    virtual void OnDmxMute();
    virtual void OnBPM();
    virtual void UpdateManualBPMFrequency(bool bApply);
    virtual void AddScene();
    virtual void DmxLevels();

    // ---- Feedback, live options, release, DMX edit mode (DravikFeedback.cpp,
    // DravikLiveOptions.cpp, DravikRelease.cpp, DravikEditMode.cpp) ----
    enum { NB_CHANNEL_EFFECTS = 10 };
    // MIDI and serial feedback of a binding; the value form sends control changes only.
    void TriggerOut(COBTrigger& trigger, bool on) override;
    void TriggerOut(COBTrigger& trigger, int value, int low, int high);
    void TriggerOutLiveCommands();
    void TriggerOutLiveColor();
    void SetLivePause(CScene* pScene, bool bOn);
    void SetLiveBlackOut(CScene* pScene, bool bOn);
    void SetLiveBeamOn(CScene* pScene, bool bOn);
    void SetLiveSpeed(CScene* pScene, int nValue);
    void SetLiveDimmer(CScene* pScene, int nValue);
    void SetLivePhasing(CScene* pScene, int nValue);
    // The pages window enters or leaves DMX edit mode; `bRelease` drops the edit channels.
    void SetEditMode(bool bEdit, bool bRelease);
    void EnableEditDmx();
    void ResetUndoType();
    void RestoreEffectMode();
    // Sets the default-effect flag of the channel's type (dimmer, shutter, focus, iris,
    // prism, prism rotation, prism index, zoom, gobo rotation, gobo index) and `bAny`.
    static void EnableChannelEffect(const COBChannel* pChannel, bool* bFlags, bool& bAny);
    // Asks whether the live levels go into a new scene; false without live levels.
    bool AddLiveLevels() override;
    void CloseDmxLevelsWnd();
    void CloseStandAloneWnd();
    // Phone feedback applies: the server runs and no phone message is being applied.
    bool PhoneFeedback() const;
    // The scene and program messages to the phones (a test watches them here).
    virtual void SendPhoneScene(int id, bool on);
    virtual void SendPhoneProgram(int id, bool on);
    // Releases the live commands and disables their action (Release Commands and All).
    void ReleaseLiveCommandsOnly();

    // ---- Default effects (DravikEffects.cpp, DravikEffectMakers.cpp) ----
    // Each maker appends one effect scene named `name` at the grid cell (col, row) of a
    // grid of `perRow` buttons per row (then the next cell), holding one new effect whose
    // default-effect number is `id`. Fade arguments count steps of 40 ms.
    void CreatePresetEffect(int id, obChannelType channel, obPresetType preset, int type2, bool bCursor,
                            const QString& name, int& col, int& row, int perRow);
    void CreateChannelEffect(int id, obChannelType channel, const QString& name, int& col, int& row, int perRow);
    void CreateGradientEffect(int id, QList<COBColor>& colours, const QString& name, int& col, int& row,
                              int perRow);
    void CreateTrichroEffect(int id, eTrichroEffect type, QList<COBColor>& colours, int size, int number,
                             int fadeSteps, const QString& name, int& col, int& row, int perRow);
    void CreateMatrixEffect(CMatrix* matrix, int id, eMatrixEffect type, QList<COBColor>& colours, int size,
                            int number, int fadeSteps, bool bVertical, const QString& name, int& col, int& row,
                            int perRow);
    void CreateTextEffect(CMatrix* matrix, int id, int fadeSteps, const QString& text, const COBColor& textColour,
                          const COBColor& backColour, const QString& name, int& col, int& row, int perRow);
    void CreateGifEffect(CMatrix* matrix, int id, int fadeSteps, const QString& file, const QString& name,
                         int& col, int& row, int perRow);
    void CreatePanTiltEffect(int id, eShapeType shape, int nbControls, int phase, const QString& name, int& col,
                             int& row, int perRow);

    // The windows' parts of the input handling; null slots take nothing.
    SInputTargets inputTargets;
    // SetTrigger is running its dialog.
    bool bLocked = false;

    // ---- State (members in construction order) ----
    // The tool bar's error indicators.
    CErrorIndicators errorIndicators{iniFile, skinManager};
    int iCurToolWnd = -1;
    bool bInitDone = false;
    bool bEditMode = false;
    bool bDmxInAvailable = false;
    bool bDmxLevelsWnd = false;
    bool bDirectOutput = false;
    bool b3DLink = false;
    bool bSmartPhoneServer = false;
    bool bTimeLineRecord = false;
    bool bInSmartPhoneMessage = false;

    QString strCurFile;
    // The engine's flags (dmxMute, modified, levelsChanged, fileBusy, universeWarning,
    // standAloneWnd, triggersFile) are the show's mainWndFlags: read them there.
    CShow show;
    CDravikIniFile iniFile;
    CSkinManager skinManager;
    CDeviceManager deviceManager;
    CMidiInManager midiIn;
    CMidiOutManager midiOut;
    CRS232Manager rs232Manager;
    CBeatDetector beatDetector;
    // The beat's tool-bar controls and tempo.
    CBeatControls beatControls{iniFile, beatDetector};
    CDownloadManager downloadManager;
    CSoftwareUpdate* m_pSoftwareUpdate = nullptr;  // made on the first update

    CArtNetManager* pArtNetManager = nullptr;
    // The 3D link and the phone server.
    CNetLinks netLinks{*this, iniFile, errorIndicators, b3DLink, bSmartPhoneServer, this};
    CDmxThread* pDmxThread = nullptr;
    // The progress splash over the window while a project is read or written.
    CSplashHolder splashHolder{this};
    CPagesWnd* pPagesWnd = nullptr;
    // The main window's windows.
    CFixturesWnd* pFixturesWnd = nullptr;
    CPresetsWnd* pPresetsWnd = nullptr;
    CDravikCursorsWnd* pDmxChannelsWnd = nullptr;
    CLiveCommandsWnd* pLiveCommandsWnd = nullptr;
    CFadingWnd* pFadingWnd = nullptr;
    CTimeLineWnd* pTimeLineWnd = nullptr;
    // The windows opened on demand, null while closed.
    IDmxLevelsWnd* pDmxLevelsDlg = nullptr;
    IStandAloneWnd* pStandAloneDlg = nullptr;
    IStartWizard* pWizard = nullptr;
    QTimer* pTimer = nullptr;

    bool bUntitled = true;
    bool bTriggersModified = false;
    bool bTriggerModified = false;
    bool bArtNetConnecting = false;
    // The last stand-alone report came from polling (CDeviceInputQueue keeps the report).
    bool bSaHeld = false;
    // Started by Init.
    CTickClock tickClock;
    // Error blink: milliseconds towards the next switch and the phase (true: "on" icons).
    // The last button, remote and contact numbers of the stand-alone devices.
    unsigned char ucMemButton = 0;
    unsigned char ucMemRemote = 0;
    unsigned char ucMemContact = 0;
    // The trigger dialog while it learns (null otherwise); not owned.
    ITriggerLearn* pTriggerDlg = nullptr;

    // Numbers untitled projects; only grows.
    int sequenceNumber = 1;
    // The project and triggers-file commands Orbena runs alike (widgets/ProjectFiles.h).
    CProjectFiles projectFiles = CProjectFiles::Of(*this, QStringLiteral("xk3"));

signals:
    void artNodeDetected();

public slots:
    void OnWizardOk();
    void OnWizardClose() { CloseMainWndWizard(this, pWizard); }
    void Minimize();
    void Maximize();
    void OnTimer();
    void OnUniverseMerged(int universe);
    void OnArtNodeDetected();
    // The Art-Net error indicator was clicked: bind again on the retry address.
    void OnArtNetServerError();
    void Error(int nType, bool bError) override;

    // Input entry points (DravikInput.cpp).
    void OnNoteOn(unsigned char channel, unsigned char note, unsigned char vel);
    void OnNoteOff(unsigned char channel, unsigned char note, unsigned char vel);
    void OnControlChange(unsigned char channel, unsigned char ctl, unsigned char val);
    void OnProgramChange(unsigned char channel, unsigned char ucProgram);
    void OnMidiTimeCode(int nHour, int nMin, int nSec, int nMSec);
    void OnPolyKeyPress(unsigned char, unsigned char, unsigned char) {}
    void OnChannelKeyPress(unsigned char, unsigned char) {}
    void OnPitchWheel(unsigned char, int) {}
    void OnRS232Message(const QString& str);
    // A key name ("-F5") or a project file to open. Nothing connects it: whatever hands
    // messages over must take them only from the same user's local socket.
    void handleMessage(const QString& message);
    void AddTrigger();
    // ---- Actions, menus and tool bar; language, theme and error indicators ----
public:
    void UpdateLanguage() override;
    void UpdateFrameRate(int period) override;
    // Opens the options dialog on page `nPage` (0 general, 1 the interfaces).
    void ShowOptions(int nPage);
    // The manual entries of the Help menu, in order.
    QList<QAction*> ManualActions() const;
    // The file name of manual `nEntry` (0 to 9) in the current language.
    static QString GetManual(int nEntry);
    // Picture `index` of the 16, 24 or 32 pixel sheet; a null picture outside the sheet.
    QIcon SkinIcon(int size, int index) const;
    // Gives the raised error indicators the pictures of the blink phase (the tick).
    void BlinkErrors();
    // Release All is enabled while any of the four other release actions is.
    void UpdateReleaseAll();

    // The tools host (its tabs are the docked tool windows); null before the windows.
    CToolsWnd* pToolsWnd = nullptr;
    COptionsDlg* pOptionsDlg = nullptr;
    CSoundMenuWnd* pSoundMenuWnd = nullptr;
    QAction* actLiveBoard = nullptr;
    QAction* actDmxMute = nullptr;
    QAction* actAddScene = nullptr;
    QAction* actAddTrigger = nullptr;
    QAction* actReleaseScenes = nullptr;
    QAction* actReleaseEffects = nullptr;
    QAction* actReleaseLive = nullptr;
    QAction* actReleaseCommands = nullptr;
    QAction* actReleaseAll = nullptr;
    QAction* actSound = nullptr;
    QAction* actManual1 = nullptr;
    QAction* actManual2 = nullptr;
    QAction* actManual3 = nullptr;
    QAction* actManual4 = nullptr;
    QAction* actManual5 = nullptr;
    QAction* actManual6 = nullptr;
    QAction* actManual7 = nullptr;
    QAction* actManual8 = nullptr;
    QAction* actManual9 = nullptr;
    QAction* actManual10 = nullptr;

public slots:
    void OnOptions();
    void OnUsbDeviceError();
    void About();
    void OnShortCuts();
    // The commands of the other main-window issues that the actions reach.
    void New();
    void Open();
    void ImportPatch();
    void ImportScenes();
    void OpenTriggers();
    void SaveTriggers();
    void ResetTriggers();
    void Save();
    void SaveAs();
    void Export();
    void Print();
    void PrintPreview();
    void SavePatch();
    void LiveBoard();
    void StandAlone();
    void On3D();
    void ShowIP();
    void OnSmartPhoneServer();
    void StartTasmo();
    // The software update: its download's end (cancelled, or finished either way).
    void CancelDownload();
    void InstallSoftware();
    // Hands `url` to the desktop (or the setup's opener); true when it was taken.
    bool OpenUrl(const QUrl& url);
    void OnSound();
    void OpenLastShow();
    void OnManual1();
    void OnManual2();
    void OnManual3();
    void OnManual4();
    void OnManual5();
    void OnManual6();
    void OnManual7();
    void OnManual8();
    void OnManual9();
    void OnManual10();
    // ---- Window layout ----
    void OnTabChanged(int iTab);
    void OnTabDetached(int iTab);
    void OnTabAttached();
    void OnTabEmpty();
    void OnObSplitPressed(bool bVertical);
    void OnSplitterMoved(int pos, int index);
public:
    void SetHorzSplitConfig();
    void SetVertSplitConfig();
private:
    // A configuration's three splitters, styled and in place but still empty; then the
    // panes moved in. The first build makes the panes in the splitters between the two.
    void MakeHorzSplitters();
    void FillHorzSplitters();
    void MakeVertSplitters();
    void FillVertSplitters();
public:
    void SetHorzSplitSizes();
    void SetVertSplitSizes();
    void MemHorzSplitSizes();
    void MemVertSplitSizes();
    void UpdateLiveBoard();
    // Tool window `index`'s place in its scroll area.
    static Qt::Alignment ToolAlignment(int index);
    static Qt::ScrollBarPolicy ToolScrollPolicy(int index);
    QWidget* ToolWindow(int index) const;

    COBSplitBar* pSplitBar = nullptr;
    QSplitter* pHorzSplitter = nullptr;
    QSplitter* pLeftSplitter = nullptr;
    QSplitter* pRightSplitter = nullptr;
    QSplitter* pVertSplitter = nullptr;
    QSplitter* pTopSplitter = nullptr;
    QSplitter* pBottomSplitter = nullptr;
    QByteArray splitBarState;
    CToolWnd* pToolWnds[NB_TOOL_WNDS] = {};

    // ---- Audio, beat and DMX recording (DravikAudio.cpp, DravikBeat.cpp,
    // DravikRecording.cpp) ----
public:
    void UpdateBPM() override;
    // The BPM window has closed: its controls go back to the tool bar.
    void CloseBPMWnd();
    // The beat controls live in the BPM window (it is set shown and exists).
    bool IsBPMWndShown() const { return beatControls.IsDisplayShown(); }
    // The manual beat period (ms) of `bpm` beats per minute; `bpm` must be positive.
    static int ManualBeatPeriod(int bpm) { return CBeatControls::ManualBeatPeriod(bpm); }
    void StartRecording();
    void StopRecording();
    // The scene editor while it is open (its record dialog); not owned.
    IEditSceneWnd* pEditSceneWnd = nullptr;
    // Turns the DMX thread's recording samples into steps of the recorded scene.
    std::unique_ptr<CSceneRecorder> pSceneRecorder;

public slots:
    void RefreshSoundLevel(double level);
    void OnVolume();
    void OnVolumeChanged(int value);
    void OnThresholdChanged(qreal level);
    void OnBeatFrequencyChanged(int value);
    void OnBPMWnd();
    void On3DServerError();
    void OnSmartPhoneServerError();

    // ---- Patch printing and text export (DravikPrint.cpp) ----
public slots:
    // The patch onto `printer`, page after page (also the preview's painting).
    void PrintPatch(QPrinter* printer);
public:
    // The first page's and the text file's heading, and the fixtures listed (the global
    // group's, in its order).
    QString PatchTitle() const;
    QList<CFixture*> PatchFixtures() const;

    // ---- 3D link and phone/tablet server (Dravik3D.cpp, DravikPhone.cpp, DravikIp.cpp) ----
public:
    // The mode number the 3D program and the link's address message carry.
    enum { MODE_3D = CNetLinks::MODE_3D };
    // Ports of the two links; their addresses and peers are settings. Taken at each bind.
    // The connect procedures (bind, else the user's interface choice), which also raise
    // and clear the links' error indicators.
    void Connect3DServer();
    void ConnectSmartPhoneServer();
    // The composed levels of every used universe to the visualiser (the tick, while on).
    void Send3DUniverses();
    // The local addresses, "Undefined..." when there is none.
    QString GetIp() const;

public slots:
    void Send3DIp();
    void Close3D();
    void OnSmartPhoneMessageInit(QString strIp);
    void OnSmartPhoneMessageState(int nType, QString strIp);
    void OnSmartPhoneMessageReceived(int nType);
    void OnSmartPhoneConnexionClose() {}

private:
    // The shared ConnectService with the window's chooser and error indicators.
    EServiceBind ConnectService(const std::function<bool(const QString&)>& bind, bool bound, QString& address,
                                bool& reconnect, int errorKind);
    // ---- INetLinksHost (Dravik3D.cpp, DravikPhone.cpp) ----
    QByteArray Patch3D() override;
    int Universes3D() const override;
    const unsigned char* UsedUniverse3D(int u) const override;
    // The server's "scn" and "prg" from the show's first page; without `whole` only the
    // playing scenes, without names.
    void FillPhoneLists(CSpServer& server, bool whole) override;
    void FillPhoneCommands(CSpServer& server) override;
    // The live channels of each universe to `strIp`, one message per universe holding any.
    void SendPhoneUniverses(CSpServer& server, const QString& strIp) override;
    bool PhoneIdCounts(int& scenes, int& programs) const override;
    void OnPhoneMessage(int type) override { OnSmartPhoneMessageReceived(type); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // The patch or scenes import from another project (`import` does the show's part).
    void ImportFromProject(QString& dir, const QString& progress, bool (CShow::*import)(const QString&));
    // The wizard goes once the handler that emitted its signal has returned.
    void DeleteWizard() { DeleteWizardLater(pWizard); }
    // The restart hooks the show's document upkeep calls after a read.
    void InstallShowHooks();
    // Before New or Open replaces the show: the time line stops, the live release waits for
    // the next show and the trigger file is forgotten.
    void LeaveCurrentShow();

    CWindowLink<IShowHost> m_showLink;
    // The process-wide pointers to this window and what it owns.
    CMainWndGlobals m_globals;
    TriggerInputSink m_triggerSink;
    TriggerDlgFactory m_triggerDlgFactory;
    std::function<QString(QWidget*)> m_networkChooser;
    std::function<bool(const QUrl&)> m_urlOpener;
    std::function<bool(QPrinter&, QWidget*)> m_printDialog;
    std::function<QString(QWidget*, const QString&, const QString&, const QString&)> m_saveFileName;

public:
    // ---- Room for the editors in the pages window (DravikEditorRoom.cpp) ----
    // The splitters around the pages window give it the editor's minimum size, as far as the
    // window allows; GiveBackEditorRoom puts back the sizes they had, where the user did not
    // move them since.
    void MakeRoomForEditor(QWidget* editor);
    void GiveBackEditorRoom();

private:
    struct SEditorRoom {
        QSplitter* splitter;
        QList<int> before;
        QList<int> given;
    };
    QList<SEditorRoom> m_editorRoom;
};

#endif
