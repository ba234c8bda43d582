/*
 * Lets the engine run without real windows: each fake implements one window interface, answers
 * queries from public fields and reports operations to a CShowCallLog. CFakeShowLinks owns one log
 * and a set of fakes that all refer to it, so a test can check the order of calls across different
 * windows. Control runs from the engine through the show's links into a fake, then into the log,
 * where Names, Count and Args read it back. Many operations do no more than record, so state that
 * would follow from them in a real window has to be set by the test. Most plain getters leave no
 * entry, but GetTriggerValue, RefreshTimerView and SaveWidgetPositions do.
 */
#ifndef FAKESHOWLINKS_H
#define FAKESHOWLINKS_H

// Recording fakes of the main window and of every window the engine calls. Install them
// on a show with CFakeShowLinks; every call lands in one ordered log, named
// "Window.Operation" with its arguments, and the queries answer the fields set here.
//
//     CFakeShowLinks fake(show);
//     fake.pagesWnd.mode = IPagesWnd::MODE_MASK_EDIT;
//     show.UpdateEditScene(old, copy);
//     EXPECT_EQ(fake.log.Args("FadingWnd.UpdateScene"), ShowArgs({old, copy}));

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

#include "devices/SaShow.h"
#include "show/ShowHost.h"
#include "show/ShowWindows.h"

class CShow;

// Arguments as recorded: pointers as void*, numbers as int, texts as QString, flags as bool.
inline QVariant ShowArg(const void* p) { return QVariant::fromValue(const_cast<void*>(p)); }
// Enums and unsigned char values are converted with int() by the callers, so that expected values
// can be written as plain ints.
inline QVariant ShowArg(int v) { return QVariant(v); }
inline QVariant ShowArg(bool v) { return QVariant(v); }
// Pass a QString, not a bare string literal: a literal would convert to const void* first and be
// recorded as an address.
inline QVariant ShowArg(const QString& v) { return QVariant(v); }
// A null pointer is kept as an entry, so ShowArgs({page, nullptr}) has two elements. Pointers are
// compared by address: with multiple inheritance, a pointer to the base and one to the derived
// object can differ, so pass the same type the fake receives.
inline QVariantList ShowArgs(std::initializer_list<const void*> pointers)
{
    QVariantList list;
    for (const void* p : pointers)
        list.append(ShowArg(p));
    return list;
}

struct SShowCall
{
    QString name;
    QVariantList args;
};

// One instance is shared by all fakes of a CFakeShowLinks. It takes no lock, so the recorded calls
// and the queries must not overlap on different threads.
class CShowCallLog
{
public:
    void Add(const QString& name, const QVariantList& args = QVariantList()) { calls.append({name, args}); }
    // Lets a test drop the calls made while it was setting up. The fakes keep their own state,
    // such as the fade lists or the time line's lines.
    void Clear() { calls.clear(); }
    // The names in call order.
    QStringList Names() const;
    int Count(const QString& name) const;
    // The arguments of the last call of that name; empty when there was none.
    QVariantList Args(const QString& name) const;

    // Oldest first; Args relies on this order to find the latest call.
    QList<SShowCall> calls;
};

// A fake window of interface `Base` whose calls are recorded as "<prefix>.<operation>".
template <typename Base>
class CRecordingWnd : public Base
{
public:
    // The dot is added once here: prefix "FadingWnd" is stored as "FadingWnd.", and
    // Add("UpdateScene") then records "FadingWnd.UpdateScene". The log is held by reference and
    // must outlive the window.
    CRecordingWnd(CShowCallLog& callLog, const QString& prefix) : log(callLog), m_prefix(prefix + '.') {}

    // Public, so derived classes can also write to it directly. Such calls bypass the stored
    // prefix and have to spell the full name, so a changed prefix must be changed there too.
    CShowCallLog& log;

protected:
    void Add(const char* name, const QVariantList& args = QVariantList()) { log.Add(m_prefix + name, args); }

private:
    QString m_prefix;
};

// The scene upkeep of a window that holds scenes.
template <typename Base>
class CFakeSceneHolder : public CRecordingWnd<Base>
{
public:
    using CRecordingWnd<Base>::CRecordingWnd;
    using CRecordingWnd<Base>::Add;
    // The base depends on a template parameter, so a plain call to Add would not be looked up
    // there; the using-declaration above makes it visible.
    void UpdateScene(CScene* old, CScene* replacement) override { Add("UpdateScene", ShowArgs({old, replacement})); }
    void UpdateScenePage(CScene* scene, CPage* page) override { Add("UpdateScenePage", ShowArgs({scene, page})); }
    // Records the request alone. CFakeFadingWnd inherits this, so a removed scene stays in its
    // fade lists until the test takes it out.
    void RemoveScene(CScene* scene) override { Add("RemoveScene", ShowArgs({scene})); }
};

// Fake of the main window. It holds no playing or selection state, so StartPlaying and StopPlaying
// can be seen in the log alone.
class CFakeShowHost : public IShowHost
{
public:
    explicit CFakeShowHost(CShowCallLog& callLog) : log(callLog) {}
    void StartPlaying(CPage* page, CScene* scene) override;
    void StopPlaying() override;
    void OnStopPlayingScene() override;
    void UpdateCurStep(CScene* scene) override;
    void TriggerOutScene(CPage* page, CScene* scene, bool on) override;
    void TriggerOutButton(CPage* page, CTriggerButton* button, bool on) override;
    void UpdatePlayingScene(CScene* scene, bool playing) override;
    void UpdateDmxLevels() override;
    void UpdateActivChannels() override;
    void UpdateSelection() override;
    void UpdateReleaseCommands(bool active) override;
    void UpdateReleaseEffects() override;
    void UpdateReleaseScenes(bool active) override;
    void UpdateShow() override;
    void AddUndoPoint(int kind, const QString& text) override;
    // Returns the field without a log entry. CreateArtNetManager does not fill it, so it stays
    // null until the test sets it, even after the engine has asked for a manager.
    CArtNetManager* GetArtNetManager() override { return artNetManager; }
    void CreateArtNetManager() override;
    void CreateEffects(QList<CFixtureProfile*>& profiles, CMatrix* matrix, bool imported) override;
    void Send3DPatch() override;
    void ShowSplashScreen(const QString& text) override;
    void RestoreSplashScreen() override;
    void WarningUniverseNumber() override;

    CShowCallLog& log;
    CArtNetManager* artNetManager = nullptr;
};

class CFakePagesWnd : public IPagesWnd
{
public:
    explicit CFakePagesWnd(CShowCallLog& callLog) : log(callLog) {}
    int GetMode() const override { return mode; }
    void UpdateShow() override;
    void SetCurTab(int n) override;

    CShowCallLog& log;
    // Set by the test to put the engine in another mode; SetCurTab does not affect it.
    int mode = MODE_NORMAL;
};

class CFakePageWnd : public IPageWnd
{
public:
    explicit CFakePageWnd(CShowCallLog& callLog) : log(callLog) {}
    void StartPlayingScene(CPage* page, CScene* scene) override;
    void StopPlayingScene(CPage* page, CScene* scene) override;
    void Update() override;
    void UpdateSelection(bool redraw) override;

    CShowCallLog& log;
};

// Keeps two scene lists besides the log, so that code which drops a scene and then asks InFadeList
// gets a consistent answer.
class CFakeFadingWnd : public CFakeSceneHolder<IFadingWnd>
{
public:
    explicit CFakeFadingWnd(CShowCallLog& callLog) : CFakeSceneHolder(callLog, "FadingWnd") {}
    void StopFading(CScene* scene) override;
    void UpdateFadingTime(CScene* scene) override;
    void SetEditMode(bool edit) override;
    // Looks for the pointer itself in the list chosen by fadeIn; a scene in the other list does
    // not count.
    bool InFadeList(CScene* scene, bool fadeIn) const override { return (fadeIn ? fadeInList : fadeOutList).contains(scene); }
    // Appends to the list it names.
    void DropScene(CPage* page, CScene* scene, bool fadeIn) override;

    // The scenes are not owned. A test may fill the lists directly to start from a running fade,
    // which leaves no log entry.
    QList<CScene*> fadeInList;
    QList<CScene*> fadeOutList;
};

class CFakeLiveCommandsWnd : public ILiveCommandsWnd
{
public:
    explicit CFakeLiveCommandsWnd(CShowCallLog& callLog) : log(callLog) {}
    QString SaveWidgetPositions() override;
    void ReleaseLiveCommands() override;

    CShowCallLog& log;
    QString positions;
};

class CFakeTimeLineWnd : public ITimeLineWnd
{
public:
    explicit CFakeTimeLineWnd(CShowCallLog& callLog) : log(callLog) {}
    void GetCurTabParams() override;
    void Go(int time) override;
    void Go(CTimeMarker* marker) override;
    void Stop() override;
    bool IsPlaying() const override { return playing; }
    bool IsPaused() const override { return paused; }
    QList<CTimeMarker*> GetMarkers() const override { return markers; }
    void CheckMoveLock(bool unlock) override;
    void SetEditMode(bool edit) override;

    CShowCallLog& log;
    // Go and Stop do not touch these flags. To simulate a running time line, the test sets
    // `playing` itself.
    bool playing = false;
    bool paused = false;
    QList<CTimeMarker*> markers;
};

// Mixes two ways of recording: scene upkeep comes from the base with the prefix, the other
// operations write their full names. The list of lines is the one state it keeps, and AddLine is
// the one operation that changes it.
class CFakeTimeLineCtrl : public CFakeSceneHolder<ITimeLineCtrl>
{
public:
    explicit CFakeTimeLineCtrl(CShowCallLog& callLog) : CFakeSceneHolder(callLog, "TimeLineCtrl") {}
    void SetVolume(int volume) override;
    void AddRecordedScene(CPage* page, CScene* scene, bool on) override;
    int GetNbLines() const override { return lines.size(); }
    // A line number out of range gives an empty name instead of failing.
    QString GetLineName(int line) const override { return lines.value(line).first; }
    // An unknown line answers 0, which is also the kind AddLine gives a new line, so check
    // GetNbLines first to tell them apart.
    int GetLineType(int line) const override { return lines.value(line).second; }
    // Inserts a scene line "New".
    void AddLine(int index) override;
    void DropScene(CPage* page, CScene* scene, int line, int time) override;

    QList<QPair<QString, int>> lines;   // name and kind of each line
};

class CFakeFixturesWnd : public IFixturesWnd
{
public:
    explicit CFakeFixturesWnd(CShowCallLog& callLog) : log(callLog) {}
    bool RefreshTimerView() override;
    void SaveCurGroupState() override;
    void UpdateShow() override;
    void UpdateFrameRate() override;
    void StartPlaying() override;
    void StopPlaying() override;
    void SelectEffectFixtures(CEffect* effect) override;

    CShowCallLog& log;
    // What RefreshTimerView returns to the engine.
    bool refreshTimerView = false;
};

class CFakeFixturesView : public IFixturesView
{
public:
    explicit CFakeFixturesView(CShowCallLog& callLog) : log(callLog) {}
    void CheckSceneSize() override;
    bool IsVisible() const override { return visible; }
    void Repaint() override;
    void RefreshLive() override;
    bool GetSceneMoveLock() const override { return sceneMoveLock; }
    void SetSceneMoveLock(bool locked) override;

    CShowCallLog& log;
    // Visible by default, so code that skips hidden views runs unless the test turns this off.
    bool visible = true;
    bool sceneMoveLock = false;
};

// The effect modes of a window.
template <typename Base>
class CFakeEffectModes : public CRecordingWnd<Base>
{
public:
    using CRecordingWnd<Base>::CRecordingWnd;
    using CRecordingWnd<Base>::Add;
    // Shared by the presets panel and the channels window. The prefix shows which of the two was
    // switched, so a test can check that both followed.
    void SetChannelEffectMode(obChannelType type) override { Add("SetChannelEffectMode", {ShowArg(int(type))}); }
    // Keeps no current mode: whether a restore matches an earlier mode change has to be read from
    // the order of the log.
    void RestoreEffectMode() override { Add("RestoreEffectMode"); }
    void SetDimmerEffectMode() override { Add("SetDimmerEffectMode"); }
    void SetTrichroEffectMode() override { Add("SetTrichroEffectMode"); }
    void SetColorDimmerEffectMode() override { Add("SetColorDimmerEffectMode"); }
    void SetChannelIndexEffectMode(int index) override { Add("SetChannelIndexEffectMode", {ShowArg(index)}); }
    void SetPanTiltEffectMode() override { Add("SetPanTiltEffectMode"); }
};

class CFakeSelPresetsWnd : public CFakeEffectModes<ISelPresetsWnd>
{
public:
    explicit CFakeSelPresetsWnd(CShowCallLog& callLog) : CFakeEffectModes(callLog, "SelPresetsWnd") {}
    void UpdateTriggers() override;
    int GetTriggerValue(int bank, obChannelType type, int index) override;
    void SetTriggerValue(int bank, obChannelType type, int index, unsigned char value) override;
    void UpdateDmxLevelsFromCursors() override;

    // Not recorded, and null unless the test supplies a picker.
    IEffectColorPicker* GetFirstColorPicker() override { return firstColorPicker; }
    void ResetPaintTool() override { log.Add("SelPresetsWnd.ResetPaintTool"); }

    int triggerValue = 0;       // what GetTriggerValue answers
    IEffectColorPicker* firstColorPicker = nullptr;
};

class CFakePresetsWnd : public IPresetsWnd
{
public:
    explicit CFakePresetsWnd(CShowCallLog& callLog) : log(callLog) {}
    void Release() override;
    bool IsVisible() const override { return visible; }
    // Null in a fake built on its own; CFakeShowLinks connects it to its selPresetsWnd.
    ISelPresetsWnd* GetSelPresetsWnd() override { return selPresetsWnd; }
    IEffectColorPicker* GetEffectColorPicker() override { return effectColorPicker; }
    // Records without changing effectColorPicker, as does ReleaseEffectColorPicker. The test sets
    // or clears the field to say whether a picker is shown.
    void DisplayEffectColorPicker() override;
    void ReleaseEffectColorPicker() override;

    CShowCallLog& log;
    bool visible = true;
    ISelPresetsWnd* selPresetsWnd = nullptr;
    IEffectColorPicker* effectColorPicker = nullptr;  // shown while set
};

// Describes a window of faders by three numbers the test can set; by default it shows 64 faders of
// universe 0 from address 0. SetFaderValue stores nothing, so the values are read from the log.
class CFakeDmxChannelsWnd : public CFakeEffectModes<IDmxChannelsWnd>
{
public:
    explicit CFakeDmxChannelsWnd(CShowCallLog& callLog) : CFakeEffectModes(callLog, "DmxChannelsWnd") {}
    void UpdateShow() override;
    bool IsVisible() const override { return visible; }
    void UpdateDmxLevelsFromPresets() override;
    int GetUniverse() const override { return universe; }
    int GetFirstAddress() const override { return firstAddress; }
    int GetNbFaders() const override { return nbFaders; }
    void SetFaderValue(int fader, int value) override;

    bool visible = true;
    int universe = 0;
    int firstAddress = 0;
    int nbFaders = 64;
};

class CFakeMasksWnd : public IMasksWnd
{
public:
    explicit CFakeMasksWnd(CShowCallLog& callLog) : log(callLog) {}
    void UpdateCurMaskChannels() override;

    CShowCallLog& log;
};

class CFakeEffectsWnd : public IEffectsWnd
{
public:
    explicit CFakeEffectsWnd(CShowCallLog& callLog) : log(callLog) {}
    void UpdateEditChannels(bool update) override;
    void SetEffectColorPicker(IEffectColorPicker* picker, const COBColor& color, bool force) override;

    CShowCallLog& log;
    IEffectColorPicker* picker = nullptr;  // the last one handed to the editor
};

// The main window's on-demand windows (not links: a test hands them to the main window).
class CFakeBPMWnd : public CRecordingWnd<IBPMWnd>
{
public:
    // Given the log of a CFakeShowLinks, its calls fall in the same order as those of the linked
    // windows.
    explicit CFakeBPMWnd(CShowCallLog& callLog) : CRecordingWnd(callLog, "BPMWnd") {}
    void Update() override { Add("Update"); }
    void OnBPMOnOff() override { Add("OnBPMOnOff"); }
    void OnManualBeat() override { Add("OnManualBeat"); }
    void OnPressBeat() override { Add("OnPressBeat"); }
    // A slider over low..high.
    int GetFrequency() const override { return frequency; }
    // The log keeps the value asked for and the field the limited one. With the default range, 250
    // is logged as 250 but GetFrequency answers 200, and -5 becomes 0. `low` must not be above
    // `high`.
    void SetFrequency(int value) override
    {
        Add("SetFrequency", {ShowArg(value)});
        frequency = qBound(low, value, high);
    }
    // The log tells whether a valid rectangle was given, not which one. An invalid rectangle, such
    // as a default QRect, leaves the former geometry in place.
    void Show(const QRect& r) override
    {
        Add("Show", {ShowArg(r.isValid())});
        geometry = r.isValid() ? r : geometry;
    }
    QRect Geometry() const override { return geometry; }
    void DrawBeat() override { Add("DrawBeat"); }
    // Stored as whole hundredths, cut off rather than rounded: 0.5 gives 50, but 0.29 gives 28,
    // because the product falls just below 29.
    void RefreshLevel(double level) override { Add("RefreshLevel", {ShowArg(int(level * 100))}); }
    void RefreshFrequency(int bpm) override { Add("RefreshFrequency", {ShowArg(bpm)}); }
    // Shares its name with the overload above; the number of arguments, two here and one there,
    // tells them apart in the log.
    void RefreshFrequency(int periodMs, int beats) override { Add("RefreshFrequency", {ShowArg(periodMs), ShowArg(beats)}); }
    QRect geometry;
    int frequency = 0;
    int low = 0;
    int high = 200;
};

// A pure recorder: no call changes what it answers, and Close leaves the object usable.
class CFakeDmxLevelsWnd : public CRecordingWnd<IDmxLevelsWnd>
{
public:
    explicit CFakeDmxLevelsWnd(CShowCallLog& callLog) : CRecordingWnd(callLog, "DmxLevelsWnd") {}
    void Update(bool changed) override { Add("Update", {ShowArg(changed)}); }
    void UpdateMergeInOutLevels(int universe) override { Add("UpdateMergeInOutLevels", {ShowArg(universe)}); }
    void ResetMergeInOut() override { Add("ResetMergeInOut"); }
    void Close() override { Add("Close"); }
};

class CFakeStandAloneWnd : public CRecordingWnd<IStandAloneWnd>
{
public:
    explicit CFakeStandAloneWnd(CShowCallLog& callLog) : CRecordingWnd(callLog, "StandAloneWnd") {}
    void Close() override { Add("Close"); }
    bool SaMode() const override { return saMode; }
    // Flips the flag before recording. The entry does not carry the new state, so read saMode, or
    // use the count: after an odd number of switches it differs from where it began.
    void SwitchSaMode() override
    {
        saMode = !saMode;
        Add("SwitchSaMode");
    }
    bool saMode = false;
};

// Every fake, installed on a show for the object's lifetime (the show's links are cleared
// again on destruction). The presets window starts with its selection panel.
class CFakeShowLinks
{
public:
    explicit CFakeShowLinks(CShow& show);
    ~CFakeShowLinks();
    CFakeShowLinks(const CFakeShowLinks&) = delete;
    CFakeShowLinks& operator=(const CFakeShowLinks&) = delete;

    // A reference, used again by the destructor.
    CShow& show;
    // Declared before the fakes because members are built in this order and destroyed in reverse:
    // the log is there before the first fake refers to it and goes after the last one.
    CShowCallLog log;
    CFakeShowHost mainWnd{log};
    CFakePagesWnd pagesWnd{log};
    CFakePageWnd pageWnd{log};
    CFakeFadingWnd fadingWnd{log};
    CFakeLiveCommandsWnd liveCommandsWnd{log};
    CFakeTimeLineWnd timeLineWnd{log};
    CFakeTimeLineCtrl timeLineCtrl{log};
    CFakeFixturesWnd fixturesWnd{log};
    CFakeFixturesView fixturesView{log};
    // Shares the log like the others, but is handed out through presetsWnd instead of a link.
    CFakeSelPresetsWnd selPresetsWnd{log};
    CFakePresetsWnd presetsWnd{log};
    CFakeDmxChannelsWnd dmxChannelsWnd{log};
    CFakeMasksWnd masksWnd{log};
    CFakeEffectsWnd effectsWnd{log};
    // The template is used directly, as scene upkeep is all this interface asks for; the prefix
    // alone separates it from pageWndScenes in the log.
    CFakeSceneHolder<ISceneHolder> liveOptWnd{log, "LiveOptWnd"};
    CFakeSceneHolder<ISceneHolder> pageWndScenes{log, "PageWndScenes"};
};

#endif
