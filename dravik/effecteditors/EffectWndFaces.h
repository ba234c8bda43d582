#ifndef EFFECTWNDFACES_H
#define EFFECTWNDFACES_H

// What the effects window asks of the editors of some effect types only. An editor window
// implements the faces of its type beside CEffectWnd; the effects window finds them with a
// dynamic_cast, so it never depends on an editor's class.

// Gradient and curve editors: the effect time set in the effects window is shorter than
// one pass of the effect.
class IEffectLenWnd
{
public:
    virtual ~IEffectLenWnd() = default;
    virtual void SetEffectLen(int nLen) = 0;
};

// Curve and preset editors: the presets panel's channel modes follow the edited channels.
class IPresetsChanModeWnd
{
public:
    virtual ~IPresetsChanModeWnd() = default;
    virtual void UpdatePresetsChanMode() = 0;
};

// The pan/tilt editor's preview and point modes.
class IPanTiltEffectWnd
{
public:
    virtual ~IPanTiltEffectWnd() = default;
    virtual void Play() = 0;
    virtual void SwitchDirection() = 0;
    virtual void DefaultMode() = 0;
    virtual void StartMode() = 0;
    virtual void MoveMode() = 0;
    virtual void AddMode() = 0;
    virtual void RemoveMode() = 0;
    virtual bool IsPlaying() const = 0;
    // The effect changed while the preview did not play: its frames are out of date.
    virtual bool NeedsRecompute() const = 0;
};

// The media and video editors, whose windows also emit CEffectWnd's play(), stop() and
// updateActions(bool, bool).
class IMediaPlayerWnd
{
public:
    virtual ~IMediaPlayerWnd() = default;
    virtual void Open() = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;
};

class IMediaEffectWnd : public IMediaPlayerWnd
{
public:
    virtual void Options() = 0;
    virtual void Select() = 0;
    virtual void Record() = 0;
    virtual bool IsRecording() const = 0;
};

class IVideoEffectWnd : public IMediaPlayerWnd
{
public:
    virtual void Loop() = 0;
};

#endif
