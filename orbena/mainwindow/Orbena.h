#ifndef ORBENA_H
#define ORBENA_H

#include <QAudioDeviceInfo>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

#include "devices/DeviceHost.h"
#include "devices/DeviceManager.h"
#include "engine/SceneRecorder.h"
#include "engine/Show.h"
#include "engine/ShowHost.h"
#include "engine/ShowLevelSink.h"
#include "frame/MainWndHost.h"
#include "frame/TickClock.h"
#include "frame/WindowLink.h"
#include "links/BeatDetector.h"
#include "links/DownloadManager.h"
#include "links/MidiInManager.h"
#include "liveboard/LiveBoardHost.h"
#include "mainwindow/OrbenaFixturesHost.h"
#include "mainwindow/OrbenaIniFile.h"
#include "mainwindow/OrbenaScenesHost.h"
#include "mainwindow/OrbenaSetup.h"
#include "triggers/TriggerDlgRun.h"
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

class CArtNetManager;
class CDmxThread;
class CScrollSaWnd;
class CTimeWidget;
class IBPMWnd;
class CDMXLevelsDlg;
class COptionsDlg;
class CPatchPrint;
class CSoftwareUpdate;
class QPrinter;
class QAction;
class QCloseEvent;
class QKeyEvent;
class QMenu;
class QSplitter;
class QTabWidget;
class QTimer;
class QToolBar;
struct SChannelTriggerLists;   // the channel faders' trigger lists (widgets/FadersHost.h)

namespace orbena {

class CChannelsWnd;
class CEffectWnd;
class CEffectsWnd;
class CFixedPresetsWnd;
class CFixturesWnd;
class CFloatingPresetsWnd;
class CLiveWnd;
class CPresetsWnd;
class CProgramsWnd;
class CScenesTabWidget;
class CScenesWnd;
class CStepsWnd;

// Orbena's main window: it owns the show, the settings, the skins, the interfaces and the
// MIDI input, brings them up in a fixed order after the start wizard, runs the 25 ms tick
// and shuts everything down in order when it closes. One per process, reached through
// pMainWnd.
class Orbena : public QMainWindow,
               public CMainWndActions,
               public IShowHost,
               public CDeviceInputQueue,
               public CAudioDevicesHost,
               public INetLinksHost
{
    Q_OBJECT

public:
    enum { TIMER_MS = 25, NB_AREA_LIMIT = 5 };
    // The docked effects window's width.
    enum { EFFECTS_WND_WIDTH = 690 };

    explicit Orbena(const QString& project, QWidget* parent = nullptr, const SOrbenaSetup& setup = SOrbenaSetup());
    ~Orbena() override;

    // The initialisation after the start wizard; `interfacesOpened`: the wizard opened at
    // least one interface.
    void Init(bool interfacesOpened);
    // Tells the user to restart for the raised universe count, then closes the window; the
    // result of the close.
    bool WarnUniverseNumber();
    // The quit lock: true when the program may close. The prompt goes over `parent`, or
    // over the main window when none is given.
    bool EnableQuit(QWidget* parent = nullptr);

    // Project files (OrbenaFiles.cpp). A file command started while another one runs (the
    // flags' fileBusy) does nothing.
    bool LoadFile(const QString& file);
    void SetCurrentFile(const QString& file);
    // After a project was read, made new or imported: the windows that drew only their
    // background meanwhile draw the project.
    void FileWorkEnded();
    static QString StrippedName(const QString& file) { return StrippedProjectName(file); }
    // The save question over `parent` (the main window when null); true when the close (or
    // the new project) may go on: nothing was changed, Discard, or everything was written.
    virtual bool MaybeSave(QWidget* parent = nullptr);

    // ---- IShowHost ----
    void StartPlaying(bool program, int time) override;
    void StopPlaying() override;
    void UpdateCurStep() override;
    void UpdateShow() override;
    void UpdateDmxLevels() override;
    void UpdateSelection() override;
    void UpdateActivChannels() override;
    // Also the device subsystem's (IDeviceHost), both of them.
    void ShowSplashScreen(const QString& text) override { splashHolder.Show(text); }
    void RestoreSplashScreen() override { splashHolder.Restore(); }
    CArtNetManager* GetArtNetManager() override { return pArtNetManager; }
    // The options' Art-Net page lists a node the moment the manager has it (artNodeDetected).
    QObject* GetArtNetNotifier() override { return this; }
    void CreateArtNetManager() override;
    void Send3DPatch() override;
    void WarningUniverseNumber() override { WarnUniverseNumber(); }
    void ShowRecordingTime(int ms) override;
    void RecordingStopped() override;

    // ---- IDeviceHost ----
    void Error(int nType, bool bError) override;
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
    CDeviceManager* GetDeviceManager() override { return &deviceManager; }
    CDmxThread* GetDmxThread() override { return pDmxThread; }
    void SaveDevicesConfig() override;
    void UpdateRecordingState() override;
    void UpdateLanguage() override;
    void SetModified() override { show.mainWndFlags.modified = true; }
    // The trigger editors' changes: the save question and Save triggers follow.
    void SetTriggersModified() override { bTriggersModified = true; }
    CMidiInManager* GetMidiIn() override { return &midiIn; }
    CBeatDetector* GetBeatDetector() override { return &beatDetector; }
    void Stop3DServer() override;
    void StartSmartPhoneServer() override;
    void StopSmartPhoneServer() override;

    // Building the window, its theme, its error indicators and its beat controls.
    virtual void CreateActions();
    virtual void CreateMenus();
    virtual void CreateToolBar();
    virtual void CreateWindows();
    virtual void CreateTabs();
    virtual void UpdateTheme();
    // The application's style sheet, set once the windows stand in their places: while one
    // is set, every widget moved into another restyles all it holds.
    void UpdateStyleSheet();
    virtual void InitErrors();
    virtual void InitBPM();
    virtual void InitAudio();
    virtual void InitMidi();
    // Opens the live board in place of the main window.
    virtual void Live();

public slots:
    void OnWizardOk();
    void OnWizardClose() { CloseMainWndWizard(this, pWizard); }
    void OnTimer();

public:
    // ---- The tick, the beat, the playing states and the Art-Net link (OrbenaTick.cpp,
    // OrbenaBeat.cpp, OrbenaPlaying.cpp, OrbenaArtNet.cpp) ----
    // One beat: what each playing scene's beat mode asks, and the live board's on/off scenes.
    void OnNewBeat();
    void UpdateBPM();
    void UpdateManualBPMFrequency(bool bSlider);
    // The tool bar's BPM switch. The beat controls take their own controls' changes and
    // the detector's level.
    void OnBPM();
    // DMX input recording through the output thread.
    void StartRecording();
    void StopRecording();
    // Art-Net: created once, bound through the shared bind-or-ask pattern, handed to the
    // output thread with output allowed while "DmxMode" is not 0 and input never allowed.
    void HandArtNetToThread();
    void StartArtNetServer(bool bDetect) override
    {
        CreateArtNetManager();
        ConnectArtNetServer(bDetect);
    }
    void ConnectArtNetServer(bool bDetect);
    void OnArtNetServerError();
    void OnArtNodeDetected();
    QString SelectNetworkInterface(QWidget* parent) override;
    // The queued input of the DMX thread, run by the next tick (the input routing's).
    virtual void CheckDmxTriggers();
    virtual void CheckSaTriggers(unsigned char& button, unsigned char& remote, unsigned char& contact);
    // The 3D link's share of the tick (the network services').
    virtual void Send3DUniverses();
    // The error indicators' clicks of the other services.
    virtual void OnUsbDeviceError();
    virtual void On3DServerError();
    virtual void OnSmartPhoneServerError();

public:
    // ---- The input routing and the editing of bindings (OrbenaInput.cpp) ----
    // Every event goes to an open learning dialog alone, else to the live board when it is
    // shown and to the show's triggers.
    bool EditTrigger(COBTrigger& trigger, QWidget* parent) override;
    bool SetTrigger(COBTrigger& trigger) override;
    // The shortcuts dialog over the window: every binding, each editable.
    void OnShortCuts();
    // The open scene properties dialog (set by the windows that run it) and the open
    // trigger dialog (set by EditTrigger); null: none.
    ITriggerLearn* pSceneKeyDlg = nullptr;
    ITriggerLearn* pTriggerDlg = nullptr;
    // The stand-alone flag the thread gave with the bytes (CDeviceInputQueue keeps them).
    bool bSaPolled = false;
    // Makes the trigger dialog; empty: Orbena's own.
    TriggerDlgFactory m_triggerDlgFactory;

public slots:
    void OnNoteOn(unsigned char channel, unsigned char note, unsigned char velocity);
    void OnNoteOff(unsigned char channel, unsigned char note, unsigned char velocity);
    void OnPolyKeyPress(unsigned char channel, unsigned char note, unsigned char value);
    void OnControlChange(unsigned char channel, unsigned char controller, unsigned char value);
    void OnProgramChange(unsigned char channel, unsigned char program);
    void OnChannelKeyPress(unsigned char channel, unsigned char value);
    void OnPitchWheel(unsigned char channel, int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

signals:
    // After every Art-Net node detection.
    void artNodeDetected();

protected:
    void closeEvent(QCloseEvent* event) override;

public:
    // The life cycle's members, in the order they are built.
    bool bInitDone = false;
    // The live board closed the program after its own password check.
    bool bQuitAllowed = false;
    QString strCurFile;
    CShow show;
    COrbenaIniFile iniFile;
    CSkinManager skinManager;
    CDeviceManager deviceManager;
    CMidiInManager midiIn;
    CBeatDetector beatDetector;
    CDownloadManager downloadManager;
    // The tool bar's error indicators and beat controls: built by InitErrors and InitBPM,
    // placed by CreateToolBar, driven by the tick.
    CErrorIndicators errorIndicators{iniFile, skinManager};
    CBeatControls beatControls{iniFile, beatDetector};
    CArtNetManager* pArtNetManager = nullptr;
    CDmxThread* pDmxThread = nullptr;
    IStartWizard* pWizard = nullptr;
    QTimer* pTimer = nullptr;
    // Started by Init.
    CTickClock tickClock;

    // Owned here, installed into the DMX thread and the fixtures by Init.
    std::unique_ptr<CSceneRecorder> pSceneRecorder;
    CShowLevelSink levelSink{show};

    CSplashHolder splashHolder{this};
    COBSplashScreen* const& pSplashScreen = splashHolder.Screen();
    bool bUntitled = true;
    // The triggers file changed since it was read or written.
    bool bTriggersModified = false;
    int sequenceNumber = 1;

    // The windows; Qt children of the window.
    CScenesWnd* pScenesWnds[MAX_AREAS] = {};
    CStepsWnd* pStepsWnds[MAX_AREAS] = {};
    CProgramsWnd* pProgramsWnd = nullptr;
    CStepsWnd* pProgramStepsWnd = nullptr;
    CPresetsWnd* pPresetsWnd = nullptr;
    CChannelsWnd* pChannelsWnd = nullptr;
    CFixturesWnd* pFixturesWnd = nullptr;
    CEffectsWnd* pEffectsWnd = nullptr;
    CDMXLevelsDlg* pDMXLevelsDlg = nullptr;
    CLiveWnd* pLiveWnd = nullptr;
    // The effect editor shown now; null: none.
    CEffectWnd* pEffectWnd = nullptr;

    // The scenes windows' side of the main window: their drag record, the open learn
    // dialog, recording and the neighbouring windows.
    COrbenaScenesHost scenesHost{*this};
    // The fixtures window's side of the main window (OrbenaFixturesHost.cpp).
    COrbenaFixturesHost fixturesHost{*this};

    // ---- The working surface: actions, menus, tool bar, tabs and presets docks
    // (OrbenaActions.cpp, OrbenaMenus.cpp, OrbenaLayout.cpp, OrbenaLanguage.cpp,
    // OrbenaWindows.cpp) ----
    // Enables or disables the file commands and the windows as playing starts or stops
    // (`editing` false) or an effect editor opens or closes (`editing` true).
    virtual void EnableWindow(bool enable, bool editing);
    // The side EnableWindow put into its playing state, which its stop takes out again.
    enum ePlayingSide { PLAYING_NONE, PLAYING_AREAS, PLAYING_PROGRAMS };
    ePlayingSide playingSide = PLAYING_NONE;
    // The presets beside the effects window below the tabs, or in their own window.
    void SetDefaultConfig();
    void SetFloatingConfig();
    // The windows and the tab of area `index`.
    virtual void AddScenesTab(int index);
    // Removes the windows (unless `keepWindows`) and the tab of area `index`, tells the
    // following tabs their new areas when `renumber`, and brings the add-area tab back.
    virtual void RemoveScenesTab(int index, bool keepWindows, bool renumber);
    // The area colour squares of the tabs from area `first` on, and the programs tab's.
    virtual void UpdateTabsIcons(int first);
    // The number of area tabs.
    int NbAreaTabs() const;
    // The programs tab (the last one) is the current tab.
    virtual bool IsProgramsTabCurrent() const;
    // The floating presets window while it holds the presets; null while they are docked.
    virtual QWidget* FloatingPresets() const;
    // The tool bar's clock shows `ms`.
    virtual void ShowTime(int ms);
    // "Zone A" ... in the current language.
    static QString AreaTabText(int area);
    static QSplitter* MakeSplitter(Qt::Orientation orientation);
    // The icon of the skin's `size`-pixel list at `index`.
    QIcon SkinIcon(int size, int index) const;
    // The ten manual actions; empty under a branding that ships none of them.
    QList<QAction*> ManualActions() const;

    QAction* actLive = nullptr;
    QAction* act3D = nullptr;
    QAction* actSmartPhoneServer = nullptr;
    QAction* actFloatingPresets = nullptr;
    QAction* actManuals[10] = {};
    // The branding's own manual (null under the other brandings).
    QAction* actBrandingManual = nullptr;
    // The tool bar's clock, and the time it shows.
    CTimeWidget* pTimeWidget = nullptr;
    int shownTime = 0;
    CScrollSaWnd* pScrollSaWnd = nullptr;
    // Page 0 the editing surface (splitter C), page 1 the stand-alone window.
    QTabWidget* pMainTabWidget = nullptr;
    CScenesTabWidget* pScenesTabWidget = nullptr;
    QTabWidget* pPresetsTabWidget = nullptr;
    QSplitter* pProgramsSplitter = nullptr;
    QSplitter* pSplitterA = nullptr;
    QSplitter* pSplitterB = nullptr;
    QSplitter* pSplitterC = nullptr;
    // One per area tab, as the scenes and steps windows: index = area, null past the last.
    QSplitter* pAreaSplitters[MAX_AREAS] = {};
    // The add-area tab's page while more areas may be made; null at the limit.
    QWidget* pAddAreaPage = nullptr;
    // Made on first use, kept until the end.
    CFixedPresetsWnd* pFixedPresetsWnd = nullptr;
    CFloatingPresetsWnd* pFloatingPresetsWnd = nullptr;
    // The split bar shows or hides the effects window.
    bool bEffectsWndShown = true;

    // ---- The area tabs (OrbenaAreas.cpp) ----
    // Makes area `index` in the show, its tab, and selects it.
    void AddNewArea(int index);
    // Makes tab `index`'s area (or the programs) the one the other windows work on.
    void UpdateCurTab(int index);
    // Selects tab `index` (a drag over the tabs), never the add-area tab.
    void SetCurTab(int index);
    // Cuts a scene of more than 4096 steps into a chain of scenes of 4096 steps at most,
    // inserted after it; false, nothing changed, for a shorter scene.
    bool SplitScene(CScene* scene);
    enum { MAX_SCENE_STEPS = 4096 };

public slots:
    void OnFloatingPresets();
    void OnObSplitPressed();
    void OnTabPresetChanged(int index);
    void OnTabSceneChanged(int index);
    // The close button of tab `index`: the area goes, its scenes with it or elsewhere.
    void OnTabSceneRemoved(int index);

public:
    // ---- The commands the actions trigger ----
    virtual void OnOptions();
    virtual void DmxLevels();
    virtual void StandAlone();
    virtual void On3D();
    virtual void ShowIP();
    virtual void OnSmartPhoneServer();
    virtual void StartTasmo();

    // ---- The options dialog (OrbenaOptions.cpp) ----
    // Runs the options dialog on `page` (COptionsDlg's indexes); OK applies every page.
    virtual void ShowOptions(int page);
    // The presets and the channel faders follow a changed "DisplayPercent".
    virtual void UpdateDisplayMode();
    // The fixtures window takes the new 2D refresh period from the settings.
    void UpdateFrameRate(int period) override;
    // The options dialog while it runs, else null.
    COptionsDlg* pOptionsDlg = nullptr;
    // Where the dialog was last, for the run; empty until it was shown.
    static QRect optionsGeometry;

    // ---- The hosted windows: the stand-alone tab and the DMX levels monitor (OrbenaHosted.cpp) ----
    // The two halves of StandAlone: the stand-alone window on tab 1, the editing surface back.
    virtual void ShowStandAlone();
    virtual void HideStandAlone();
    // The monitor has closed (its closed() signal): the action follows.
    void CloseDmxLevelsWnd();
    // A monitor over the show with the settings' rows, above `parent`, reporting its close.
    CDMXLevelsDlg* MakeDmxLevelsDlg(QWidget* parent);
    // A stand-alone toggle is running: a second press waits for it.
    static bool bSwitchingStandAlone;

    // The tick's, the beat's and the Art-Net link's state.
    // The 3D link is on: the tick sends the universes.
    bool b3DLink = false;
    // The Art-Net socket was (re)bound and no node detection came since.
    bool bArtNetConnecting = false;
    // An open interface has a port taking DMX input: the scenes windows offer recording.
    bool bDmxInAvailable = false;
    // Asks for a service's network interface; empty: the interface dialog.
    std::function<QString(QWidget*)> m_networkChooser;

    // ---- The channel faders' host (OrbenaFadersHost) ----
    // The trigger dialog on a channel's binding, registered as the open trigger dialog while
    // it runs; true on OK, `lists` then holding its further channels and their options.
    bool EditChannelTrigger(COBTrigger& trigger, QWidget* parent, SChannelTriggerLists& lists);

    // ---- The live board (OrbenaLive.cpp) ----
    // The board has closed: the main window shows itself again.
    void CloseLiveWnd();
    // The DMX levels monitor is shown; the monitor's own issue takes the flag over.
    bool bDmxLevelsShown = false;
    // What the board asks of the main window, and the board itself (pLiveWnd), both made
    // at the first opening and kept to the end.
    std::unique_ptr<ILiveBoardHost> liveBoardHost;
    struct SLiveWndDeleter {
        void operator()(CLiveWnd* board) const;
    };
    std::unique_ptr<CLiveWnd, SLiveWndDeleter> liveBoard;
    // ---- Project and triggers-file commands (OrbenaProject.cpp, OrbenaTriggersFile.cpp) ----
    // Refused, without a message, while another file command runs, and (as each says) while
    // the live board or the stand-alone window is shown.
    // Saves under the current name (".xk2" in place of another suffix), or asks for one.
    void Save(QWidget* parent);
    // Asks for a name and saves the whole project there; `exportCopy`: a copy, the current
    // project keeps its name, title and place in the recent list, and stays modified.
    void SaveAs(QWidget* parent, bool exportCopy);
    // The common save; false, with the reason shown, when a write failed (nothing marked).
    bool SaveFile(const QString& file, bool exportCopy, QWidget* parent);
    // `file` becomes the newest of the recent shows; the menu follows when the list changed.
    void AddLastShow(const QString& file) { CProjectFiles::AddLastShow(*this, file); }
    // Adds the patch (`patchOnly`) or the scenes and programs of another project.
    void ImportFile(const QString& file, bool patchOnly);
    bool LoadTriggers(const QString& file);
    // Writes the changed triggers, asking for a name when they have no file.
    void SaveTriggers(QWidget* parent);
    Orbena* FindMainWindow(const QString& file) { return CProjectFiles::FindMainWindow<Orbena>(file); }
    // The start folders of Open, Import patch, Import scenes and Open triggers, each
    // following the file last chosen there.
    static QString openFolder, importPatchFolder, importScenesFolder, triggersFolder;
    CProjectFiles projectFiles = CProjectFiles::Of(*this, QStringLiteral("xk2"));

public slots:
    void New();
    void Open();
    void OpenLastShow();
    void Save();
    void SaveAs();
    void Export();
    void ImportPatch();
    void ImportScenes();
    void OpenTriggers();
    void SaveTriggers();
    void ResetTriggers();
    // A project path from a second start of the program. No sender exists: the program
    // entry makes no single-instance application, so nothing connects it.
    void handleMessage(const QString& file);

public:
    // ---- Patch printing, manuals, software update, about box, audio devices (OrbenaPrint.cpp,
    // OrbenaManuals.cpp, OrbenaUpdate.cpp, OrbenaAudio.cpp) ----
    // The shared patch commands over the show's patch and the current project's name.
    std::unique_ptr<CPatchPrint> MakePatchPrint();
    // The file name of manual `nEntry` (0 to 9; any other: the first) in the language.
    QString GetManual(int nEntry);
    // Opens the manual, or its English one (also the start wizard's help).
    void StartManual(int nEntry) override;
    void UpdateSoftware() override;
    // Hands a file to the desktop (the set-up's opener in tests).
    bool OpenUrl(const QUrl& url);
    // The sound devices are CAudioDevicesHost's (widgets/AudioSetup.h); the live board
    // follows a changed output while it is shown.
    void SetAudioOutputDevice(const QAudioDeviceInfo& device) override;
    // The set-up's stand-ins for the desktop, the print and save dialogs.
    std::function<bool(const QUrl&)> urlOpener;
    std::function<bool(QPrinter&, QWidget*)> printDialog;
    std::function<QString(QWidget*, const QString&, const QString&, const QString&)> saveFileName;
    // The folder the manuals lie below; empty: the program's own.
    QString programFolder;
    // Made on the first update; a Qt child of the window.
    CSoftwareUpdate* softwareUpdate = nullptr;
    // The about box's last geometry; empty until it was shown.
    static QRect aboutGeometry;

public slots:
    void Print();
    void PrintPreview();
    void PrintPatch(QPrinter* printer);
    void SavePatch();
    void OnManual1() { StartManual(0); }
    void OnManual2() { StartManual(1); }
    void OnManual3() { StartManual(2); }
    void OnManual4() { StartManual(3); }
    void OnManual5() { StartManual(4); }
    void OnManual6() { StartManual(5); }
    void OnManual7() { StartManual(6); }
    void OnManual8() { StartManual(7); }
    void OnManual9() { StartManual(8); }
    void OnManual10() { StartManual(9); }
    // The two customer brandings' own manuals: Brontel's under VESPIN_OEM_TYPE, Quessa's
    // under FENDRO_OEM_TYPE (frame/OBOem.h).
    void OnBrontelManual();
    void OnQuessaManual();
    void CancelDownload();
    void InstallDownloaded();
    void About();

public:
    // ---- The network services: the phone/tablet server, the 3D visualiser link, the local
    // addresses and the remote program, run by the shared CNetLinks (OrbenaPhone.cpp,
    // Orbena3D.cpp, OrbenaIp.cpp, OrbenaRemote.cpp) ----
    C3DManager* Get3DManager() override { return p3DManager; }
    bool Is3DServerRunning() const override { return b3DLink; }
    void Start3DServer() override;
    CSpServer* GetSmartPhoneServer() override { return pSmartPhoneServer; }
    bool IsSmartPhoneServerRunning() const override { return bSmartPhoneServer; }
    void Connect3DServer();
    void Send3DIp();
    void Close3D();
    void ConnectSmartPhoneServer();
    void OnSmartPhoneMessageInit(const QString& strIp);
    void OnSmartPhoneMessageState(int nType, const QString& strIp);
    // A command a phone sent, with its data in the server's received fields.
    void OnSmartPhoneMessageReceived(int nType);
    // The scene, program, colour and command messages (8 to 11) while the live board is
    // shown: the board's phone dispatch.
    virtual void LiveBoardPhoneEvent(int nType);
    QString GetIp() const;
    // INetLinksHost: what the links take from Orbena's show.
    QByteArray Patch3D() override;
    int Universes3D() const override;
    const unsigned char* UsedUniverse3D(int u) const override;
    void FillPhoneLists(CSpServer& server, bool whole) override;
    void FillPhoneCommands(CSpServer& server) override;
    void SendPhoneUniverses(CSpServer& server, const QString& ip) override;
    bool PhoneIdCounts(int& scenes, int& programs) const override;
    void OnPhoneMessage(int type) override { OnSmartPhoneMessageReceived(type); }

    bool bSmartPhoneServer = false;
    // A phone's command is being applied: what it changes is not echoed to the phones.
    bool bInSmartPhoneMessage = false;
    CNetLinks netLinks{*this, iniFile, errorIndicators, b3DLink, bSmartPhoneServer, this};
    C3DManager*& p3DManager = netLinks.manager3D;
    CSpServer*& pSmartPhoneServer = netLinks.server;
    // The links' ports (the settings hold their addresses).
    C3DLinkOptions& link3DOptions = netLinks.link3DOptions;
    CSpServerOptions& phoneServerOptions = netLinks.phoneServerOptions;

    // ---- When the phone/tablet server starts ("SPSStart"), as the network options page
    // shows and applies it ----
    int GetSmartPhoneServerStart() const override { return iniFile.m_iSpsStart; }
    void SetSmartPhoneServerStart(int mode) override { iniFile.m_iSpsStart = mode; }

private:
    // The links with the tool bar's actions, which are built after the window.
    CNetLinks& Links();

    // The live board's BPM tool while the board and the tool are shown, else null; the beat
    // controls' other display follows it.
    IBPMWnd* LiveBPMTool() const;
    void FollowLiveBoard();

    // Makes the scenes and steps windows of the areas the show has, drops the others.
    void SyncAreaWindows();
    // Hides the wizard and deletes it once the handler that emitted its signal returned.
    void DeleteWizard() { DeleteWizardLater(pWizard); }

    CWindowLink<IShowHost> m_showLink;
    // The process-wide pointers to this window and what it owns.
    CMainWndGlobals m_globals;
};

} // namespace orbena

#endif
