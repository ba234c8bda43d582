#ifndef BPMWNDFACE_H
#define BPMWNDFACE_H

#include <QRect>

// The BPM window as the main window's beat controls reach it: the other display of the
// tempo and the level (Dravik's BPM window, Orbena's live-board BPM tool).
class IBPMWnd
{
public:
    virtual ~IBPMWnd() = default;
    // Refreshes every control from the settings.
    virtual void Update() = 0;
    virtual void OnBPMOnOff() = 0;
    // Tap tempo.
    virtual void OnManualBeat() = 0;
    virtual void OnPressBeat() = 0;
    // The manual frequency slider. Setting it clamps to the slider's range, is ignored
    // while the user drags the knob, and reports the move as the user's would.
    virtual int GetFrequency() const = 0;
    virtual void SetFrequency(int value) = 0;
    // Moves the slider to a tempo set elsewhere (clamped, not while dragged), unreported.
    virtual void ShowFrequency(int value) { SetFrequency(value); }
    // Shows and raises the window, on `geometry` when it is valid.
    virtual void Show(const QRect& geometry) = 0;
    virtual QRect Geometry() const = 0;
    // Its beat indicator flashes; its level meter shows `level` (0..1).
    virtual void DrawBeat() = 0;
    virtual void RefreshLevel(double level) = 0;
    // Its tempo display: `bpm`, or `beats` counted in `periodMs`.
    virtual void RefreshFrequency(int bpm) = 0;
    virtual void RefreshFrequency(int periodMs, int beats) = 0;
    // Its title and source names in the language now chosen.
    virtual void UpdateLanguage() {}
};

#endif
