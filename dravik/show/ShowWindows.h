#ifndef SHOWWINDOWS_H
#define SHOWWINDOWS_H

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include "fixtures/OBTypes.h"
#include "frame/BPMWndFace.h"
#include "frame/DmxLevelsFace.h"
#include "frame/OBColor.h"
#include "frame/WindowLink.h"

class CEffect;
class CPage;
class IEffectColorPicker;
class CScene;
class CTimeMarker;
class IShowHost;

// The windows that the engine calls, one interface per window class (CPagesWnd implements
// IPagesWnd, and so on), each with just the operations the engine uses. The windows
// install themselves in CShow::links when they are created and take themselves out when
// they go; the engine tests each pointer before a call (SShowLinks below), so it runs
// without windows and tests install recording fakes (tests/support/FakeShowLinks.h).
// Code that needs another operation of a window adds it here and to its fake.
//
// Time never comes from these windows: the engine takes the tick's elapsed milliseconds
// or the injectable clock (OBClock.h).

// The pages window (scene, trigger-button and effect tabs).
class IPagesWnd
{
public:
    // What the window shows; the playback talks to the page view only in normal mode and
    // the composition takes the mask layer in mask mode.
    enum eMode { MODE_NORMAL = 0, MODE_SCENE_EDIT = 1, MODE_EFFECT_EDIT = 3, MODE_MASK_EDIT = 4 };

    virtual ~IPagesWnd() = default;
    virtual int GetMode() const = 0;
    // Rebuilds the tabs (the effects tab, then one per page).
    virtual void UpdateShow() = 0;
    // Shows tab n: 0 the effects tab, n the page n - 1.
    virtual void SetCurTab(int n) = 0;
};

// The page view inside the pages window.
class IPageWnd
{
public:
    virtual ~IPageWnd() = default;
    // Marks the scene's button as playing (or not) when its page is the one shown.
    virtual void StartPlayingScene(CPage* page, CScene* scene) = 0;
    virtual void StopPlayingScene(CPage* page, CScene* scene) = 0;
    // Reloads the buttons of the page shown.
    virtual void Update() = 0;
    // Marks the selected button again after a scene started; `redraw` repaints.
    virtual void UpdateSelection(bool redraw) = 0;
    // Repaints the buttons with their play and fade states.
    virtual void UpdateBackground() {}
    // The scene (or effect scene) of the grid's current button, null when none; whether
    // the grid shows the effects tab rather than a page.
    virtual CScene* GetCurScene() const { return nullptr; }
    virtual bool IsEffectMode() const { return false; }
};

// A window that shows scenes by pointer. The show tells it when a scene is replaced by
// the editor's copy, moved to another page or removed, so that it never keeps one that is
// about to be deleted.
class ISceneHolder
{
public:
    virtual ~ISceneHolder() = default;
    virtual void UpdateScene(CScene* old, CScene* replacement) = 0;
    virtual void UpdateScenePage(CScene* scene, CPage* page) = 0;
    virtual void RemoveScene(CScene* scene) = 0;
};

// The crossfade window: its fade lists and fading buttons hold scenes.
class IFadingWnd : public ISceneHolder
{
public:
    // Clears the scene's custom-fade flag and stops the window's fade when it fades it.
    virtual void StopFading(CScene* scene) = 0;
    // Moves the slider along the scene's running fade.
    virtual void UpdateFadingTime(CScene* scene) = 0;
    // DMX edit mode of the main window: the window keeps its hands off the output.
    virtual void SetEditMode(bool edit) = 0;
    // Its fade-in (`fadeIn`) or fade-out list: whether it holds the scene, and adding a
    // scene of a page to it (the scene is marked as listed).
    virtual bool InFadeList(CScene* scene, bool fadeIn) const = 0;
    virtual void DropScene(CPage* page, CScene* scene, bool fadeIn) = 0;
};

// The live commands window.
class ILiveCommandsWnd
{
public:
    virtual ~ILiveCommandsWnd() = default;
    // The order of its panels as "|"-separated indexes.
    virtual QString SaveWidgetPositions() = 0;
    // Puts every live command back to neutral (the show's and the controls').
    virtual void ReleaseLiveCommands() = 0;
};

// The time-line window.
class ITimeLineWnd
{
public:
    virtual ~ITimeLineWnd() = default;
    // Stores the tab shown into the show's data: its lines, blocks and markers, cursor,
    // zoom (while the ruler is on screen), length and options.
    virtual void GetCurTabParams() = 0;
    // Moves the play position to a time (ms), or to a marker and sends its feedback.
    virtual void Go(int time) = 0;
    virtual void Go(CTimeMarker* marker) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;
    // The markers of the current time line; a trigger button's marker index is a
    // position in this list.
    virtual QList<CTimeMarker*> GetMarkers() const = 0;
    // true releases the move lock of blocks and markers; false sets both again whenever the
    // user lock guards time-line editing (even when the password was given in this run: the
    // next lock button press then passes without asking).
    virtual void CheckMoveLock(bool unlock) = 0;
    // DMX edit mode of the main window: no playing while a scene is edited.
    virtual void SetEditMode(bool edit) = 0;
};

// The time-line control inside the time-line window: its blocks hold scenes.
class ITimeLineCtrl : public ISceneHolder
{
public:
    virtual void SetVolume(int volume) = 0;
    // While the time line records: a scene started or stopped on a page.
    virtual void AddRecordedScene(CPage* page, CScene* scene, bool on) = 0;
    // The lines of the time line shown: their count, names and kinds (0 a line of scenes).
    virtual int GetNbLines() const = 0;
    virtual QString GetLineName(int line) const = 0;
    virtual int GetLineType(int line) const = 0;
    // Adds an empty line of scenes at `index`.
    virtual void AddLine(int index) = 0;
    // Puts a block of the scene on line `line`; `time` -1: where the control puts a block
    // that comes without a time.
    virtual void DropScene(CPage* page, CScene* scene, int line, int time) = 0;
};

// The fixtures window.
class IFixturesWnd
{
public:
    virtual ~IFixturesWnd() = default;
    // True while the plan repaints from its own timer (the show plays or is busy).
    virtual bool RefreshTimerView() = 0;
    // Stores the plan's scroll position and crop rectangle into the current group.
    virtual void SaveCurGroupState() = 0;
    virtual void UpdateShow() = 0;
    // Takes the plan's refresh period again from the settings ("2DViewRender" x 40 ms).
    virtual void UpdateFrameRate() = 0;
    // Something started or everything stopped: the plan marks the fixtures that play.
    virtual void StartPlaying() = 0;
    virtual void StopPlaying() = 0;
    // Selects on the plan, in the current group, the fixtures the effect plays.
    virtual void SelectEffectFixtures(CEffect* effect) = 0;
};

// The fixture plan view inside the fixtures window.
class IFixturesView
{
public:
    virtual ~IFixturesView() = default;
    // Grows the plan's scene rectangle to hold every item, at least 600 x 400.
    virtual void CheckSceneSize() = 0;
    virtual bool IsVisible() const = 0;
    virtual void Repaint() = 0;
    // Repaints only the items whose live colours changed since they were drawn.
    virtual void RefreshLive() = 0;
    // The lock that keeps items from being moved on the plan (stored with the project).
    virtual bool GetSceneMoveLock() const = 0;
    virtual void SetSceneMoveLock(bool locked) = 0;
};

// The channel modes of the presets panel and of the faders page while an effect is
// edited: the controls of the channels the effect drives show as effect-driven, until
// RestoreEffectMode puts them back.
class IChannelEffectModes
{
public:
    virtual ~IChannelEffectModes() = default;
    virtual void SetChannelEffectMode(obChannelType type) = 0;
    virtual void RestoreEffectMode() = 0;
    virtual void SetDimmerEffectMode() = 0;
    virtual void SetTrichroEffectMode() = 0;
    virtual void SetColorDimmerEffectMode() = 0;
    virtual void SetChannelIndexEffectMode(int index) = 0;
    virtual void SetPanTiltEffectMode() = 0;
};

// The preset panel of the current selection inside the presets window. Banks: 0 the
// first preset-trigger bank, 1 the second; `index` is the control's position among the
// controls of that channel type.
class ISelPresetsWnd : public IChannelEffectModes
{
public:
    // Refreshes the trigger marks after the preset triggers changed.
    virtual void UpdateTriggers() = 0;
    virtual int GetTriggerValue(int bank, obChannelType type, int index) = 0;
    // Applies a triggered value as if the operator had moved the control.
    virtual void SetTriggerValue(int bank, obChannelType type, int index, unsigned char value) = 0;
    virtual void UpdateDmxLevelsFromCursors() = 0;
    // The panel's first colour control, which an effect editor takes as its colour picker
    // when the presets window does not show its own; null when the panel has none.
    virtual IEffectColorPicker* GetFirstColorPicker() = 0;
    // A paint tool of the plan found nothing: the colour control switches it off.
    virtual void ResetPaintTool() = 0;
};

// The presets window.
class IPresetsWnd
{
public:
    virtual ~IPresetsWnd() = default;
    // Drops every preset control and selection; called before a show is replaced.
    virtual void Release() = 0;
    virtual bool IsVisible() const = 0;
    // The panel of the current selection, null when there is none.
    virtual ISelPresetsWnd* GetSelPresetsWnd() = 0;
    // The window's own colour picker for the effect editors while the window shows it
    // (a colour effect is edited with no colour channels selected); null otherwise.
    virtual IEffectColorPicker* GetEffectColorPicker() = 0;
    // Shows the window's own colour picker for the open effect editor (a colour effect
    // on fixtures without colour mixing) and binds it to the editor; takes it away again.
    virtual void DisplayEffectColorPicker() = 0;
    virtual void ReleaseEffectColorPicker() = 0;
};

// The faders page of the faders window.
class IDmxChannelsWnd : public IChannelEffectModes
{
public:
    // Rebuilds the faders (and their channel-trigger marks) from the show.
    virtual void UpdateShow() = 0;
    virtual bool IsVisible() const = 0;
    virtual void UpdateDmxLevelsFromPresets() = 0;
    // The universe shown, its first shown address and the number of faders of a page.
    virtual int GetUniverse() const = 0;
    virtual int GetFirstAddress() const = 0;
    virtual int GetNbFaders() const = 0;
    // Moves fader `fader` of the page shown and applies the level as a manual move;
    // nothing for a disabled fader or one already at the level.
    virtual void SetFaderValue(int fader, int value) = 0;
};

// The masks tab of the scene editor.
class IMasksWnd
{
public:
    virtual ~IMasksWnd() = default;
    // Refreshes the current mask's channel column and marks the levels changed (the edit
    // that calls it has marked the show modified).
    virtual void UpdateCurMaskChannels() = 0;
};

// The effects window of the effect editors.
class IEffectsWnd
{
public:
    virtual ~IEffectsWnd() = default;
    // Switches the edit flags for the kind of the edited effect and refreshes the levels.
    virtual void UpdateEditChannels(bool update) = 0;
    // The open editor follows `picker` (null: none); with `force` the picker shows `color`.
    virtual void SetEffectColorPicker(IEffectColorPicker* picker, const COBColor& color, bool force) = 0;
};

// The main window's own on-demand windows. They exist only while open, so they are not
// slots of SShowLinks: the main window holds them (null while closed) and calls these.


// The scene editor's side of DMX recording.
class IEditSceneWnd
{
public:
    virtual ~IEditSceneWnd() = default;
    // Recording has ended: the record dialog stops.
    virtual void StopRecording() = 0;
};

// Everything outside the show that the engine calls. Each pointer is null until its
// window exists; test it before a call. The helpers answer what a missing window means.
struct SShowLinks
{
    // Windows install themselves with a CWindowLink (frame/WindowLink.h) over this lifetime.
    CLinkLifetime lifetime;

    IShowHost* mainWnd = nullptr;
    IPagesWnd* pagesWnd = nullptr;
    IPageWnd* pageWnd = nullptr;
    IFadingWnd* fadingWnd = nullptr;
    ILiveCommandsWnd* liveCommandsWnd = nullptr;
    ITimeLineWnd* timeLineWnd = nullptr;
    ITimeLineCtrl* timeLineCtrl = nullptr;
    IFixturesWnd* fixturesWnd = nullptr;
    IFixturesView* fixturesView = nullptr;
    IPresetsWnd* presetsWnd = nullptr;
    IDmxChannelsWnd* dmxChannelsWnd = nullptr;
    IMasksWnd* masksWnd = nullptr;
    IEffectsWnd* effectsWnd = nullptr;
    // The page grid's live options window, made at its first use.
    ISceneHolder* liveOptWnd = nullptr;
    // The page grid, for the scene its open offset dialog copies.
    ISceneHolder* pageWndScenes = nullptr;

    // The names of the slots no window has filled ("mainWnd", "pagesWnd", ...), in
    // declaration order: the main window checks that it filled every slot it owns.
    QStringList Missing() const;

    // The pages window's mode; normal without a pages window.
    int PagesMode() const { return pagesWnd ? pagesWnd->GetMode() : IPagesWnd::MODE_NORMAL; }
    bool IsMaskMode() const { return PagesMode() == IPagesWnd::MODE_MASK_EDIT; }
    // The page view, only while the pages window is in its normal mode (the playback
    // marks buttons only then).
    IPageWnd* NormalPageWnd() const
    {
        return PagesMode() == IPagesWnd::MODE_NORMAL ? pageWnd : nullptr;
    }
    // The windows holding scenes that exist: the crossfade window, the time-line control,
    // the live options window and the page grid.
    QList<ISceneHolder*> SceneHolders() const
    {
        QList<ISceneHolder*> holders;
        if (fadingWnd)
            holders.append(fadingWnd);
        if (timeLineCtrl)
            holders.append(timeLineCtrl);
        if (liveOptWnd)
            holders.append(liveOptWnd);
        if (pageWndScenes)
            holders.append(pageWndScenes);
        return holders;
    }
    // The presets panel of the selection, null without presets window or panel.
    ISelPresetsWnd* SelPresetsWnd() const
    {
        return presetsWnd ? presetsWnd->GetSelPresetsWnd() : nullptr;
    }
};

#endif
