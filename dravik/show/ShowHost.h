#ifndef SHOWHOST_H
#define SHOWHOST_H

#include <QList>
#include <QString>

class CArtNetManager;
class CFixtureProfile;
class CMatrix;
class CPage;
class CScene;
class CTriggerButton;

// The main window's flags that the engine reads or sets. The show keeps the one instance
// (CShow::mainWndFlags); the main window reads and sets the same fields, so the engine
// works and is tested without a main window.
struct SMainWndFlags
{
    bool dmxMute = false;          // the mute action: the composition sends zeros
    bool modified = false;         // the project has unsaved changes
    bool levelsChanged = false;    // a channel became live, edited or active; the main window
                                   // refreshes its release actions on its next tick and clears it
    bool fileBusy = false;         // a project is being read or written
    bool universeWarning = false;  // a project needs more universes than configured
    bool standAloneWnd = false;    // the stand-alone programming window is open
    QString triggersFile;          // path of the triggers file; empty when none
};

// What the engine asks of the main window. The show calls it only through
// CShow::links.mainWnd, which stays null until the main window installs itself; every
// call site tests the pointer, so without a main window the calls are simply skipped.
// The main window answers its beat detector, input fan-out and menus itself: only the
// operations the show, the scenes and the effects call are here.
class IShowHost
{
public:
    virtual ~IShowHost() = default;

    // Playback feedback.
    // A scene started: refresh the page view's selection, the release actions, the
    // fixtures window, and send the scene's "on" feedback.
    virtual void StartPlaying(CPage* page, CScene* scene) = 0;
    // Nothing plays any more.
    virtual void StopPlaying() = 0;
    // A page stopped at least one scene during a tick.
    virtual void OnStopPlayingScene() = 0;
    // The edited scene moved to another step.
    virtual void UpdateCurStep(CScene* scene) = 0;
    // Scene and trigger-button feedback (MIDI out, serial text, remote).
    virtual void TriggerOutScene(CPage* page, CScene* scene, bool on) = 0;
    virtual void TriggerOutButton(CPage* page, CTriggerButton* button, bool on) = 0;
    // The page grid marked a scene's button as playing or not: the release actions and
    // the crossfade window follow.
    virtual void UpdatePlayingScene(CScene* scene, bool playing) = 0;

    // Screens.
    // Recompose the output and refresh the plan, presets and channel monitor.
    virtual void UpdateDmxLevels() = 0;
    // Channel modes of the channel controls changed.
    virtual void UpdateActivChannels() = 0;
    // The selection changed: tell the presets and pages windows.
    virtual void UpdateSelection() = 0;
    virtual void UpdateReleaseCommands(bool active) = 0;
    virtual void UpdateReleaseEffects() = 0;
    virtual void UpdateReleaseScenes(bool active) = 0;
    // The show changed as a whole: every window reloads.
    virtual void UpdateShow() = 0;
    // Records an undo point of the scene editor (same kinds merge).
    virtual void AddUndoPoint(int kind, const QString& text) = 0;

    // Projects.
    // The Art-Net manager, null until created.
    virtual CArtNetManager* GetArtNetManager() = 0;
    virtual void CreateArtNetManager() = 0;
    // Creates the default effect library for these profiles (and matrix) as effect scenes.
    virtual void CreateEffects(QList<CFixtureProfile*>& profiles, CMatrix* matrix, bool imported) = 0;
    // Sends the patch to the 3D visualiser when its link is on.
    virtual void Send3DPatch() = 0;
    virtual void ShowSplashScreen(const QString& text) = 0;
    virtual void RestoreSplashScreen() = 0;
    // Warns that the project needs more universes, clears the warning flag and closes.
    virtual void WarningUniverseNumber() = 0;
};

#endif
