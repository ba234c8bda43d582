#ifndef MAINWNDHOST_H
#define MAINWNDHOST_H

#include <QAudioDeviceInfo>
#include <QList>
#include <QString>

class C3DManager;
class CArtNetManager;
class CDeviceManager;
class CDmxThread;
class CRS232Manager;
class CSpServer;
class QObject;
class CBeatDetector;
class CMidiInManager;
class CMidiOutManager;
class COBTrigger;
class QWidget;

// The classes of actions the user lock can guard. Class 0 is never locked; each of 1 to 12
// has its own lock flag in the settings and is unlocked on its own by the password.
enum eEnableAction {
    EA_NONE = 0,
    EA_SHUTDOWN = 1,            // closing the program
    EA_BUTTONS_EDIT = 2,        // editing buttons of the pages, renaming a page
    EA_BUTTONS_ADD_REMOVE = 3,  // adding and removing buttons, masks and pages
    EA_BUTTONS_MOVE = 4,        // moving buttons and fixtures by drag and drop
    EA_GROUPS_EDIT = 5,         // the group options of the fixtures window
    EA_GROUPS_ADD_REMOVE = 6,   // adding and removing fixture groups
    EA_PRESETS_CONFIG = 7,      // arranging the presets panel
    EA_CHANNELS_CONFIG = 8,     // arranging the live commands
    EA_TIMELINE_ACCESS = 9,     // showing the time-line window
    EA_TIMELINE_PLAY = 10,      // playing the time line
    EA_TIMELINE_EDIT = 11,      // editing the time line
    EA_FADE_ACCESS = 12         // showing the fade window, adding scenes to it
};

// What shared code asks of the program's main window. Every call has a harmless default,
// so settings, widgets and their tests work without a main window: MainWndHost() hands out
// a do-nothing host while none is set. Each program's main window derives from it and sets
// pMainWndHost when it is built (and clears it when destroyed).
class IMainWndHost
{
public:
    virtual ~IMainWndHost() = default;
    // The project file open now (empty for an untitled project). False when there is no
    // project to tell of: the caller then keeps what it had.
    virtual bool GetCurrentFile(QString& file) const { return false; }
    // Trigger learn: true when the press that asked was taken over for editing `trigger`
    // (the learn modifier is held, or a trigger dialog is already open); the control then
    // does not operate. False leaves the press to the control.
    virtual bool SetTrigger(COBTrigger& trigger) { return false; }
    // Runs the trigger editor modally on `trigger` over `parent`; true when the user
    // accepted, the binding then being changed in place. Without an editor nothing changes.
    virtual bool EditTrigger(COBTrigger& trigger, QWidget* parent) { return false; }
    // The user lock: true when an action of class `eAction` may go on (the main window
    // asks for the password when that class is locked). Without a main window nothing is
    // locked.
    virtual bool EnableAction(eEnableAction eAction) { return true; }
    // Whether a scene made now takes the live levels: asks the user when there are any.
    // Without a main window: no.
    virtual bool AddLiveLevels() { return false; }
    // Sets every text of the main window and its windows again in the current language.
    virtual void UpdateLanguage() {}
    // The 2D plan's refresh period changed (`period` x 40 ms, the settings' value).
    virtual void UpdateFrameRate(int period) {}
    // The interfaces opened at start-up and the thread that drives them; null without a
    // main window, and then the device page lists nothing.
    virtual CDeviceManager* GetDeviceManager() { return nullptr; }
    virtual CDmxThread* GetDmxThread() { return nullptr; }
    // After an interface's ports changed: the settings keep every interface's ports, the
    // recording follows the new inputs, and the project counts as changed.
    virtual void SaveDevicesConfig() {}
    virtual void UpdateRecordingState() {}
    virtual void SetModified() {}
    // The show's merging of DMX input into its output: on, or off with the merged levels
    // dropped.
    virtual void SetMergeInOut() {}
    virtual void ResetMergeInOut() {}
    // Zeroes the show's 512 input levels of `universe`, so a new input starts from nothing.
    virtual void ClearDmxInput(int universe) {}

    // The main window's MIDI ports and beat detector; null while it has none.
    virtual CMidiInManager* GetMidiIn() { return nullptr; }
    virtual CMidiOutManager* GetMidiOut() { return nullptr; }
    virtual CBeatDetector* GetBeatDetector() { return nullptr; }
    // The sound devices the system offers for `mode`, in its order, and the one in use.
    virtual QList<QAudioDeviceInfo> GetAudioDevices(QAudio::Mode mode) const { return {}; }
    virtual QAudioDeviceInfo GetAudioDevice(QAudio::Mode mode) const { return {}; }
    // Takes a device into use and keeps its name for the settings.
    virtual void SetAudioInputDevice(const QAudioDeviceInfo& device) {}
    virtual void SetAudioOutputDevice(const QAudioDeviceInfo& device) {}
    // Applies the tempo settings to the beat detector and the tempo window.
    virtual void UpdateBPM() {}
    // Sends the feedback of a binding for an on/off state.
    virtual void TriggerOut(COBTrigger& trigger, bool on) {}
    // Sends the feedback of a binding for `value` within `low` to `high`.
    virtual void TriggerOut(COBTrigger& trigger, int value, int low, int high) {}
    // A binding was changed in place: the triggers file counts as changed.
    virtual void SetTriggersModified() {}
    // The time line's play button and its time-code output (Dravik only).
    virtual void UpdatePlayStopIcon() {}
    virtual void StopMTCOut() {}
    virtual void StartMTCOut() {}

    // ---- Network services (Dravik) ----
    // The Art-Net manager, null until the link first started.
    virtual CArtNetManager* GetArtNetManager() { return nullptr; }
    // Creates the Art-Net manager when needed, binds it (again when its interface changed)
    // and, with `bDetect`, polls for nodes or takes the project's stored nodes.
    virtual void StartArtNetServer(bool bDetect) {}
    // Raises or hides error indicator `nType` (2: Art-Net).
    virtual void Error(int nType, bool bError) {}
    // The object whose signal artNodeDetected() follows every change of the Art-Net node
    // list (after the main window's own handling); null without a main window.
    virtual QObject* GetArtNetNotifier() { return nullptr; }
    // The 3D-visualiser link and the phone/tablet server: null while absent; running means
    // started by the user (the socket may still be unbound).
    virtual C3DManager* Get3DManager() { return nullptr; }
    virtual bool Is3DServerRunning() const { return false; }
    virtual void Start3DServer() {}
    virtual void Stop3DServer() {}
    virtual CSpServer* GetSmartPhoneServer() { return nullptr; }
    virtual bool IsSmartPhoneServerRunning() const { return false; }
    virtual void StartSmartPhoneServer() {}
    virtual void StopSmartPhoneServer() {}
    // When the phone/tablet server starts by itself (Orbena's "SPSStart": 0 by hand, 1 at
    // program start, 2 when the live board opens); a program without the setting keeps 0.
    virtual int GetSmartPhoneServerStart() const { return 0; }
    virtual void SetSmartPhoneServerStart(int mode) {}
    // The machine's serial ports; null without a main window.
    virtual CRS232Manager* GetRS232Manager() { return nullptr; }
};

// The main window, or null before it exists.
extern IMainWndHost* pMainWndHost;

// The main window, or a host whose every call does nothing while none is set.
IMainWndHost& MainWndHost();

// The main window as a widget, or null: controls that borrowed the keyboard focus for a
// drag hand it back here.
extern QWidget* pMainWnd;

#endif
