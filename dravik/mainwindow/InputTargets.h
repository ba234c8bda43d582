#ifndef INPUTTARGETS_H
#define INPUTTARGETS_H

#include <QString>

#include "frame/InputEvent.h"

// What the main window's input handling needs of the windows it owns. A window that holds
// bindings or answers keyboard commands implements its part and sets its slot of the main
// window's SInputTargets when it is built (and clears it when it goes); an empty slot is a
// window that takes nothing.

// A window that reacts to input events: one event record, the values that do not apply to
// its kind holding their empty values (-1, empty text, 0, false).
class ITriggerTarget
{
public:
    virtual ~ITriggerTarget() = default;
    virtual void Trigger(const SInputEvent& in) = 0;
};

// The pages window's part of the keyboard and of Add Trigger.
class IPagesInput
{
public:
    virtual ~IPagesInput() = default;
    // A key for the editor shown now: the scene editor's steps view (edit mode 1) or the
    // effect-scene editor (edit mode 2).
    virtual void EditorKeyPress(int nKey) = 0;
    // The page grid shows the effect scenes rather than a page.
    virtual bool IsEffectMode() const = 0;
    // The page grid lays its buttons out again.
    virtual void UpdateRects() = 0;
    // Opens the last scene of the show's current page, or the last effect scene, in its
    // editor (Add Scene with Ctrl). Not pure, so a pages window built before it still builds.
    virtual void EditLastScene(bool /*bEffectScene*/) {}
};

// The time line's part: its block clipboard, the removal of its selections and time code.
class ITimeLineInput
{
public:
    virtual ~ITimeLineInput() = default;
    virtual void OnCopy() = 0;
    virtual void OnPaste() = 0;
    virtual void DelBlocks() = 0;
    virtual void DelMarkers() = 0;
    // The event dialog's event while that dialog is open, else the event list's.
    virtual void DelEvent() = 0;
    // MIDI time code moves the time line to `ms`.
    virtual void OnTimeCode(int ms) = 0;
    virtual void StartMTCOut() = 0;
};

// The crossfade window's removals.
class IFadingInput
{
public:
    virtual ~IFadingInput() = default;
    virtual void DelIn() = 0;
    virtual void DelOut() = 0;
};

// The fixture plan's removal of its selected fixtures.
class IFixturesInput
{
public:
    virtual ~IFixturesInput() = default;
    virtual void DelFixtures() = 0;
};

struct SInputTargets
{
    enum { FIXTURES, PAGES, LIVE_COMMANDS, FADING, TIME_LINE, NB_TARGETS };
    // The fan-out, in this order.
    ITriggerTarget* trigger[NB_TARGETS] = {};
    IPagesInput* pages = nullptr;
    ITimeLineInput* timeLine = nullptr;
    IFadingInput* fading = nullptr;
    IFixturesInput* fixtures = nullptr;
};

#endif
