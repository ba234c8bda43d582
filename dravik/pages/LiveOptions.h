#ifndef LIVEOPTIONS_H
#define LIVEOPTIONS_H

class CScene;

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
};

#endif
