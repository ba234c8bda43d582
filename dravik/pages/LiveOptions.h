#ifndef LIVEOPTIONS_H
#define LIVEOPTIONS_H

class CScene;
class QPoint;

// The live options window of the page grid (a playing scene's pause, blackout, full
// white, speed, dimmer and phasing) as the pages reach it. Its own window implements it;
// while it is visible, the pages window's live setters go through it so that it shows
// what the input changed.
class ILiveOptWnd
{
public:
    virtual ~ILiveOptWnd() = default;
    virtual bool IsVisible() const = 0;
    // Shows the scene; nothing for null or for the scene already shown.
    virtual void SetScene(CScene* scene) = 0;
    // Moves a slider to `value` and applies it as the user's move would.
    virtual void SetSpeedValue(int value) = 0;
    virtual void SetDimmerValue(int value) = 0;
    virtual void SetPhasingValue(int value) = 0;
    // The switch buttons' handlers: each toggles the shown scene's state.
    virtual void OnPause() = 0;
    virtual void OnBlackOut() = 0;
    virtual void OnBeamOn() = 0;
    // The input bindings of the settings act on the scene shown (null before the first
    // SetScene): its switches are set to a state, and its levels are what the sliders show.
    virtual CScene* GetScene() const = 0;
    virtual void SetPause(bool bOn) = 0;
    virtual void SetBlackOut(bool bOn) = 0;
    virtual void SetBeamOn(bool bOn) = 0;
    // The grid's corner square opens it with its top-left corner at `screenPos`, its own
    // width and the height kept in the settings; it shows and activates itself.
    virtual void ShowAt(const QPoint& screenPos) {}
    // A press on the grid closes it unless the settings keep it on top.
    virtual bool StaysOnTop() const { return false; }
    virtual void Close() {}
    // Shows the shown scene's live options again (they were changed behind the window).
    virtual void Refresh() {}
    // The show let go of every scene: the window forgets its scene and closes.
    virtual void ReleaseScene() {}
    virtual void UpdateLanguage() {}
};

#endif
