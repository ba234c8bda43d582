#ifndef PAGESHOST_H
#define PAGESHOST_H

#include "frame/MainWndHost.h"

class CPage;
class CScene;
class IEditSceneWnd;
class QWidget;

// What the pages window asks of the main window and of the windows beside it. The main
// window hands one in when it builds the pages window (mainwindow/DravikPagesHost.h);
// tests hand in recording ones.
class IPagesHost
{
public:
    virtual ~IPagesHost() = default;

    // The user lock of `eAction`'s class.
    virtual bool EnableAction(eEnableAction eAction) = 0;
    // DMX edit mode: an editor edits a scene. The pages window enters it when an editor
    // opens on a scene and leaves it when the grid comes back.
    virtual bool IsEditMode() const = 0;
    virtual void SetEditMode(bool bEdit, bool bRelease) = 0;
    // The channel controls leave the modes of the effect that was edited.
    virtual void RestoreEffectMode() = 0;
    // Writes the project when the settings ask for it (back from an editor).
    virtual void AutoSave() = 0;

    // The crossfade window runs a crossfade now.
    virtual bool IsCrossfadeRunning() const = 0;
    // The time line plays now, and whether it holds a block of the scene.
    virtual bool IsTimeLinePlaying() const = 0;
    virtual bool TimeLineContains(CScene* scene) const = 0;
    // The crossfade window and the time line show the scene's new name.
    virtual void UpdateSceneName(CScene* scene) = 0;
    // The time line redraws its blocks and refills its event list (a scene was edited).
    virtual void RefreshTimeLine() = 0;
    // Runs the options dialog of a page, or of the "Effects" tab for null, modally over
    // `parent`; true when it ended with OK (the page or the show then holds the changes).
    virtual bool RunOptionsDlg(CPage* page, QWidget* parent) = 0;

    // The scene editors' DMX On/Off: edit levels reach the output or not.
    virtual void EnableEditDmx() = 0;
    // The presets and faders windows take input or not (off while an editor plays its
    // scene, whose levels they would otherwise change under it).
    virtual void EnableLevelWnds(bool bEnable) = 0;
    // The faders window is hidden: a new step then takes the selected fixtures rather
    // than the fixtures being edited.
    virtual bool IsFadersWndHidden() const = 0;
    // Some DMX input can be recorded (Art-Net input, or an interface port set as input).
    virtual bool IsDmxInAvailable() const = 0;
    // DMX recording into the show's recorded scene: the DMX thread samples the input.
    // Without a main window nothing records.
    virtual void StartRecording() {}
    virtual void StopRecording() {}
    virtual bool IsRecording() const { return false; }
    virtual int GetRecordingTime() const { return 0; }
    // The scene editor whose record dialog is open (null when it closes): a recording
    // that ends by itself at its limit tells it.
    virtual void SetEditSceneWnd(IEditSceneWnd*) {}
    // The panes beside the pages window make room for the editor it now shows, so that all
    // of the editor shows without a scroll; null: the grid is back, and the panes take the
    // sizes they had before (unless the user moved them meanwhile).
    virtual void MakeRoomForEditor(QWidget*) {}

    // The main window's live setters (feedback and release actions follow there).
    virtual void SetLivePause(CScene* scene, bool bOn) = 0;
    virtual void SetLiveBlackOut(CScene* scene, bool bOn) = 0;
    virtual void SetLiveBeamOn(CScene* scene, bool bOn) = 0;
    virtual void SetLiveSpeed(CScene* scene, int value) = 0;
    virtual void SetLiveDimmer(CScene* scene, int value) = 0;
    virtual void SetLivePhasing(CScene* scene, int value) = 0;
};

#endif
