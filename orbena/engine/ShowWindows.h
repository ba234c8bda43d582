#ifndef ORBENA_SHOWWINDOWS_H
#define ORBENA_SHOWWINDOWS_H

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include "frame/WindowLink.h"

namespace orbena {

class CScene;
class IShowHost;

// The windows of Orbena that the engine calls, one small interface per window class with
// only the calls the engine makes. The windows install themselves in CShow::links when
// they are built (CWindowLink, frame/WindowLink.h) and leave when they go; the engine tests
// each pointer before a call, so it runs without windows and tests install recording fakes
// (tests/support/OrbenaFakeLinks.h).

// The scenes table of one area.
class IScenesWnd
{
public:
    virtual ~IScenesWnd() = default;
    // Shows the show's current scene as the current row.
    virtual void UpdateCurScene() = 0;
    // The time of the DMX recording it started, in ms.
    virtual void ShowRecordingTime(int ms) = 0;
};

// The programs table.
class IProgramsWnd
{
public:
    virtual ~IProgramsWnd() = default;
    virtual void UpdateCurProgram() = 0;
};

// The steps table of an area or of the programs.
class IStepsWnd
{
public:
    virtual ~IStepsWnd() = default;
    // Marks its scene's current step as the current row.
    virtual void UpdateCurStep() = 0;
};

// The live board's buttons of one area, or of the programs.
class ILiveButtonsWnd
{
public:
    virtual ~ILiveButtonsWnd() = default;
    // The scene's button shows it stopped.
    virtual void StopPlaying(CScene* scene) = 0;
    // `to` now plays in place of `from`.
    virtual void Jump(CScene* from, CScene* to) = 0;
};

// The channel faders of the channels window.
class IDmxChannelsWnd
{
public:
    virtual ~IDmxChannelsWnd() = default;
    // Refreshes the faders from the show.
    virtual void UpdateShow() = 0;
    // Moves the fader of (universe, address) to `level` as the operator would, when the
    // faders show that channel; false, nothing moved, when they do not.
    virtual bool SetFaderValue(int universe, int address, unsigned char level) = 0;
    // Shows the MIDI and DMX input marks on the fader of (universe, address), when the
    // faders show that channel; false when they do not.
    virtual bool SetTriggerMarks(int universe, int address, bool midi, bool dmx) = 0;
};

// The fixtures window.
class IFixturesWnd
{
public:
    virtual ~IFixturesWnd() = default;
    // Editing locked while something plays, and unlocked again.
    virtual void StartPlaying() = 0;
    virtual void StopPlaying() = 0;
    // True while the view repaints from its own timer (a scene or an effect plays).
    virtual bool RefreshTimerView() = 0;
    // Repaints the 2D view when it is shown.
    virtual void UpdateDmxLevels() = 0;
    // The show is about to free its fixtures and matrices: the plan lets go of its items
    // while they can still be unlinked from them.
    virtual void ReleasePlan() {}
};

// What the 2D fixture view shows, saved with the project.
struct SFixtViewParams
{
    QRect sceneRect;
    bool moveLocked = false;
    bool drawGrid = false;
    bool magnetGrid = false;
    bool drawImageBack = false;
    QColor colorBack = Qt::white;
    QString imageBack;
    int imageMode = 0;
    float zoom = 1.0f;   // 1.0 = 100 %
};

// The 2D view inside the fixtures window.
class IFixturesView
{
public:
    virtual ~IFixturesView() = default;
    virtual SFixtViewParams GetViewParams() const = 0;
    // Grows the view's scene to hold every fixture.
    virtual void CheckSceneSize() = 0;
};

enum { MAX_AREAS = 5 };

// Everything outside the show that the engine calls; each pointer null until its window
// exists. The helpers answer for a missing window.
struct SShowLinks
{
    CLinkLifetime lifetime;

    IShowHost* mainWnd = nullptr;
    IScenesWnd* scenesWnds[MAX_AREAS] = {};
    IStepsWnd* stepsWnds[MAX_AREAS] = {};
    IProgramsWnd* programsWnd = nullptr;
    IStepsWnd* programStepsWnd = nullptr;
    ILiveButtonsWnd* liveButtonsWnds[MAX_AREAS] = {};
    ILiveButtonsWnd* liveProgramsWnd = nullptr;
    IDmxChannelsWnd* dmxChannelsWnd = nullptr;
    IFixturesWnd* fixturesWnd = nullptr;
    IFixturesView* fixturesView = nullptr;

    // The slots no window has filled ("mainWnd", "scenesWnds[2]", ...), in declaration order.
    QStringList Missing() const;

    // The windows of an area, or of the programs for area -1; null for any other area.
    IScenesWnd* ScenesWnd(int area) const { return InArea(area) ? scenesWnds[area] : nullptr; }
    IStepsWnd* StepsWnd(int area) const
    {
        return area < 0 ? programStepsWnd : InArea(area) ? stepsWnds[area] : nullptr;
    }
    ILiveButtonsWnd* LiveButtonsWnd(int area) const
    {
        return area < 0 ? liveProgramsWnd : InArea(area) ? liveButtonsWnds[area] : nullptr;
    }
    // Without a fixtures window nobody repaints on a timer.
    bool RefreshTimerView() const { return fixturesWnd && fixturesWnd->RefreshTimerView(); }

private:
    static bool InArea(int area) { return area >= 0 && area < MAX_AREAS; }
};

} // namespace orbena

#endif
