#ifndef ORBENA_H
#define ORBENA_H

#include <QAudioDeviceInfo>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

#include "devices/DeviceHost.h"
#include "devices/DeviceManager.h"
#include "engine/SceneRecorder.h"
#include "engine/Show.h"
#include "engine/ShowHost.h"
#include "engine/ShowLevelSink.h"
#include "frame/MainWndHost.h"
#include "frame/WindowLink.h"
#include "links/BeatDetector.h"
#include "links/DownloadManager.h"
#include "links/MidiInManager.h"
#include "mainwindow/OrbenaIniFile.h"
#include "mainwindow/OrbenaScenesHost.h"
#include "mainwindow/OrbenaSetup.h"
#include "widgets/BeatControls.h"
#include "widgets/ErrorIndicators.h"
#include "widgets/OBSplashScreen.h"
#include "widgets/SkinManager.h"

class CArtNetManager;
class CDmxThread;
class IBPMWnd;
class QAction;
class QCloseEvent;
class QTimer;

namespace orbena {

class CChannelsWnd;
class CDMXLevelsDlg;
class CEffectWnd;
class CEffectsWnd;
class CFixturesWnd;
class CLiveWnd;
class CPresetsWnd;
class CProgramsWnd;
class CScenesWnd;
class CStepsWnd;

// Orbena's main window: it owns the show, the settings, the skins, the interfaces and the
// MIDI input, brings them up in a fixed order after the start wizard, runs the 25 ms tick
// and shuts everything down in order when it closes. One per process, reached through
// pMainWnd. The operations of later issues are declared here with empty bodies
// (OrbenaLater.cpp) and move to their own source files as they are built.
class Orbena : public QMainWindow, public IShowHost, public IDeviceHost, public IMainWndHost
{
    Q_OBJECT

public:
    enum { TIMER_MS = 25, NB_AREA_LIMIT = 5 };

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
    static QString StrippedName(const QString& file);
    // The save question; true when the close (or the new project) may go on.
    virtual bool MaybeSave();

    // ---- IShowHost ----
    void StartPlaying(bool program, int time) override;
    void StopPlaying() override;
    void UpdateCurStep() override;
    void UpdateShow() override;
    void UpdateDmxLevels() override;
    void UpdateSelection() override;
    void UpdateActivChannels() override;
    // Also the device subsystem's (IDeviceHost), both of them.
    void ShowSplashScreen(const QString& text) override;
    void RestoreSplashScreen() override;
    CArtNetManager* GetArtNetManager() override { return pArtNetManager; }
    void CreateArtNetManager() override;
    void Send3DPatch() override;
    void WarningUniverseNumber() override { WarnUniverseNumber(); }
    void ShowRecordingTime(int ms) override;
    void RecordingStopped() override;

    // ---- IDeviceHost ----
    void Error(int nType, bool bError) override;
    void CheckDmxTriggers(int universe) override;
    void CheckSaTriggers(bool polledInput, const unsigned char* triggers) override;

    // ---- IMainWndHost ----
    bool GetCurrentFile(QString& file) const override;
    CDeviceManager* GetDeviceManager() override { return &deviceManager; }
    CDmxThread* GetDmxThread() override { return pDmxThread; }
    void SaveDevicesConfig() override;
    void UpdateRecordingState() override;
    void UpdateLanguage() override;
    void SetModified() override { show.mainWndFlags.modified = true; }
    CMidiInManager* GetMidiIn() override { return &midiIn; }
    CBeatDetector* GetBeatDetector() override { return &beatDetector; }
    void Stop3DServer() override;
    void StartSmartPhoneServer() override;
    void StopSmartPhoneServer() override;

    // Operations of the later issues, empty until they land.
    virtual void CreateActions();
    virtual void CreateMenus();
    virtual void CreateToolBar();
    virtual void CreateWindows();
    virtual void CreateTabs();
    virtual void UpdateTheme();
    virtual void InitErrors();
    virtual void InitBPM();
    virtual void InitAudio();
    virtual void InitMidi();
    // Opens the live board in place of the main window.
    virtual void Live();

public slots:
    void OnWizardOk();
    void OnWizardClose();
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
    void StartArtNetServer(bool bDetect);
    void ConnectArtNetServer(bool bDetect);
    void OnArtNetServerError();
    void OnArtNodeDetected();
    QString SelectNetworkInterface(QWidget* parent) override;
    // The queued input of the DMX thread, run by the next tick (the input routing's).
    virtual void CheckDmxTriggers();
    virtual void CheckSaTriggers(unsigned char& button, unsigned char& remote, unsigned char& contact);
    // The 3D link's share of the tick (the network services').
    virtual void Send3DUniverses();
    // What the playing states ask of the layout, the area tabs and the tool bar, as
    // stand-ins until those land (their issue replaces this group): the editing windows
    // locked or unlocked; one area's windows and tab made or dropped, and the tabs' colour
    // icons from `first` on; the programs tab is current; the floating presets window (null
    // while docked); the tool bar's clock.
    virtual void EnableWindow(bool enable, bool all);
    virtual void AddScenesTab(int index);
    virtual void RemoveScenesTab(int index, bool keepWindows, bool renumber);
    virtual void UpdateTabsIcons(int first);
    virtual bool IsProgramsTabCurrent() const;
    virtual QWidget* FloatingPresets() const { return nullptr; }
    virtual void ShowTime(int ms) { shownTime = ms; }
    int shownTime = 0;
    // The error indicators' clicks of the other services.
    virtual void OnUsbDeviceError();
    virtual void On3DServerError();
    virtual void OnSmartPhoneServerError();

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
    QAudioDeviceInfo audioInDevice;
    QAudioDeviceInfo audioOutDevice;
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
    // The tick's clock (OBClock), in microseconds; -1 until Init has run.
    qint64 tickClock = -1;

    // Owned here, installed into the DMX thread and the fixtures by Init.
    std::unique_ptr<CSceneRecorder> pSceneRecorder;
    CShowLevelSink levelSink{show};

    CSplashHolder splashHolder{this};
    COBSplashScreen* const& pSplashScreen = splashHolder.Screen();
    bool bUntitled = true;
    // The triggers file changed since it was read or written.
    bool bTriggersModified = false;
    int sequenceNumber = 1;

    // The windows (stand-ins until their issues land); Qt children of the window.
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

    // The tick's, the beat's and the Art-Net link's state.
    // Input the DMX thread queued for the next tick, and the stand-alone bytes it reported.
    bool bDmxInPending = false;
    bool bSaPending = false;
    unsigned char saBytes[3] = {};
    // The 3D link is on: the tick sends the universes.
    bool b3DLink = false;
    // The Art-Net socket was (re)bound and no node detection came since.
    bool bArtNetConnecting = false;
    // An open interface has a port taking DMX input: the scenes windows offer recording.
    bool bDmxInAvailable = false;
    // The tool bar's BPM switch (made by CreateActions).
    QAction* actBPM = nullptr;
    // Asks for a service's network interface; empty: the interface dialog.
    std::function<QString(QWidget*)> m_networkChooser;

private:
    // The live board's BPM tool while the board and the tool are shown, else null; the beat
    // controls' other display follows it.
    IBPMWnd* LiveBPMTool() const;
    void FollowLiveBoard();

    // Makes the scenes and steps windows of the areas the show has, drops the others.
    void SyncAreaWindows();
    // Hides the wizard and deletes it once the handler that emitted its signal returned.
    void DeleteWizard();

    CWindowLink<IShowHost> m_showLink;
};

} // namespace orbena

#endif
