#ifndef ORBENA_SHOWHOST_H
#define ORBENA_SHOWHOST_H

#include <QString>

class CArtNetManager;

namespace orbena {

// The main window's flags that the engine reads or sets. The show keeps the one instance
// (CShow::mainWndFlags); the main window reads and sets the same fields, so the engine runs
// and is tested without a main window.
struct SMainWndFlags
{
    bool liveBoard = false;        // the live board is open
    bool programsMode = false;     // the programs tab is the current tab
    int curArea = 0;               // the area tab shown
    bool recordingScenes = false;  // a scenes window records: its time display takes the edit time
    bool modified = false;         // the project has unsaved changes
    bool universeWarning = false;  // a project needs more universes than configured
    QString triggersFile;          // path of the triggers file; empty when none
    bool fileBusy = false;         // a file is being read or written
    bool standAloneWnd = false;    // the stand-alone window is open
    bool presetsTab = false;       // the presets tab is the current tab
    bool updating = false;         // the windows are being refilled from the show
    bool directOutput = false;     // levels go straight to the output
};

// What the engine asks of Orbena's main window. The show calls it only through
// CShow::links.mainWnd, null until the main window installs itself; every call site tests
// the pointer, so without a main window the calls are skipped.
class IShowHost
{
public:
    virtual ~IShowHost() = default;

    // Playback: something started (`program`: from the programs page) at `time` ms; the
    // editing windows lock.
    virtual void StartPlaying(bool program, int time) = 0;
    // Nothing plays any more: the editing windows unlock.
    virtual void StopPlaying() = 0;
    // The playing scene moved to another step: the steps table follows when it should.
    virtual void UpdateCurStep() = 0;

    // The show changed as a whole: every window reloads.
    virtual void UpdateShow() = 0;
    // Refresh the level views (fixture view, presets panel or faders).
    virtual void UpdateDmxLevels() = 0;
    // The selection changed: the presets, effects and offset-steps windows follow.
    virtual void UpdateSelection() = 0;
    // The activ channels of the current program changed.
    virtual void UpdateActivChannels() = 0;

    virtual void ShowSplashScreen(const QString& text) = 0;
    virtual void RestoreSplashScreen() = 0;
    // The Art-Net manager, null until created.
    virtual CArtNetManager* GetArtNetManager() = 0;
    virtual void CreateArtNetManager() = 0;
    // Sends the patch to the 3D visualiser when its link is on.
    virtual void Send3DPatch() = 0;
    // Warns that the project needs more universes, clears the warning flag.
    virtual void WarningUniverseNumber() = 0;
    // The DMX recording's time on the tool bar's time display, in ms, and its end (the
    // recording display stops).
    virtual void ShowRecordingTime(int ms) = 0;
    virtual void RecordingStopped() = 0;
};

} // namespace orbena

#endif
