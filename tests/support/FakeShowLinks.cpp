/*
 * Turns calls the engine makes on its windows into entries of the shared CShowCallLog, and lets
 * tests query that log by name. Most bodies just record the operation and its arguments; a few
 * also update a field, so that a later query by the engine sees the effect. The CFakeShowLinks
 * constructor points a show's links at the fakes, and its destructor clears them. Names are
 * spelled out here in full, so they must match the prefixes given to the recording base classes in
 * the header.
 */
#include "support/FakeShowLinks.h"

#include "show/Show.h"

// Gives one entry per call, repeats included, so comparing the whole list checks both the order
// and the number of calls.
QStringList CShowCallLog::Names() const
{
    QStringList names;
    for (const SShowCall& call : calls)
        names.append(call.name);
    return names;
}

// Compares the full name, so "PagesWnd.UpdateShow" and "MainWnd.UpdateShow" are counted apart.
int CShowCallLog::Count(const QString& name) const
{
    int n = 0;
    for (const SShowCall& call : calls)
        n += call.name == name ? 1 : 0;
    return n;
}

// Searches from the newest entry back. A call recorded without arguments also gives an empty list,
// so use Count to tell it from no call at all.
QVariantList CShowCallLog::Args(const QString& name) const
{
    for (int i = calls.size() - 1; i >= 0; --i)
        if (calls.at(i).name == name)
            return calls.at(i).args;
    return QVariantList();
}

// Main window.
void CFakeShowHost::UpdatePlayingScene(CScene* scene, bool playing)
{
    // ShowArgs takes pointers alone, so a call that mixes pointers with flags or numbers wraps
    // each argument in ShowArg.
    log.Add("MainWnd.UpdatePlayingScene", {ShowArg(scene), ShowArg(playing)});
}
void CFakeShowHost::StartPlaying(CPage* page, CScene* scene) { log.Add("MainWnd.StartPlaying", ShowArgs({page, scene})); }
void CFakeShowHost::StopPlaying() { log.Add("MainWnd.StopPlaying"); }
void CFakeShowHost::OnStopPlayingScene() { log.Add("MainWnd.OnStopPlayingScene"); }
void CFakeShowHost::UpdateCurStep(CScene* scene) { log.Add("MainWnd.UpdateCurStep", ShowArgs({scene})); }
void CFakeShowHost::TriggerOutScene(CPage* page, CScene* scene, bool on)
{
    log.Add("MainWnd.TriggerOutScene", {ShowArg(page), ShowArg(scene), ShowArg(on)});
}
void CFakeShowHost::TriggerOutButton(CPage* page, CTriggerButton* button, bool on)
{
    log.Add("MainWnd.TriggerOutButton", {ShowArg(page), ShowArg(button), ShowArg(on)});
}
void CFakeShowHost::UpdateDmxLevels() { log.Add("MainWnd.UpdateDmxLevels"); }
void CFakeShowHost::UpdateActivChannels() { log.Add("MainWnd.UpdateActivChannels"); }
void CFakeShowHost::UpdateSelection() { log.Add("MainWnd.UpdateSelection"); }
void CFakeShowHost::UpdateReleaseCommands(bool active) { log.Add("MainWnd.UpdateReleaseCommands", {ShowArg(active)}); }
void CFakeShowHost::UpdateReleaseEffects() { log.Add("MainWnd.UpdateReleaseEffects"); }
void CFakeShowHost::UpdateReleaseScenes(bool active) { log.Add("MainWnd.UpdateReleaseScenes", {ShowArg(active)}); }
void CFakeShowHost::UpdateShow() { log.Add("MainWnd.UpdateShow"); }
void CFakeShowHost::AddUndoPoint(int kind, const QString& text)
{
    log.Add("MainWnd.AddUndoPoint", {ShowArg(kind), ShowArg(text)});
}
void CFakeShowHost::CreateArtNetManager() { log.Add("MainWnd.CreateArtNetManager"); }
void CFakeShowHost::CreateEffects(QList<CFixtureProfile*>& profiles, CMatrix* matrix, bool imported)
{
    // Keeps the number of profiles, not the list, so the entry does not depend on what happens to
    // the caller's list later.
    log.Add("MainWnd.CreateEffects", {ShowArg(profiles.size()), ShowArg(matrix), ShowArg(imported)});
}
void CFakeShowHost::Send3DPatch() { log.Add("MainWnd.Send3DPatch"); }
void CFakeShowHost::ShowSplashScreen(const QString& text) { log.Add("MainWnd.ShowSplashScreen", {ShowArg(text)}); }
void CFakeShowHost::RestoreSplashScreen() { log.Add("MainWnd.RestoreSplashScreen"); }
void CFakeShowHost::WarningUniverseNumber() { log.Add("MainWnd.WarningUniverseNumber"); }

// Pages window and page view.
void CFakePagesWnd::UpdateShow() { log.Add("PagesWnd.UpdateShow"); }
void CFakePagesWnd::SetCurTab(int n) { log.Add("PagesWnd.SetCurTab", {ShowArg(n)}); }
void CFakePageWnd::StartPlayingScene(CPage* page, CScene* scene) { log.Add("PageWnd.StartPlayingScene", ShowArgs({page, scene})); }
void CFakePageWnd::StopPlayingScene(CPage* page, CScene* scene) { log.Add("PageWnd.StopPlayingScene", ShowArgs({page, scene})); }
void CFakePageWnd::Update() { log.Add("PageWnd.Update"); }
void CFakePageWnd::UpdateSelection(bool redraw) { log.Add("PageWnd.UpdateSelection", {ShowArg(redraw)}); }

// Crossfade and live commands.
void CFakeFadingWnd::StopFading(CScene* scene) { log.Add("FadingWnd.StopFading", ShowArgs({scene})); }
void CFakeFadingWnd::UpdateFadingTime(CScene* scene) { log.Add("FadingWnd.UpdateFadingTime", ShowArgs({scene})); }
void CFakeFadingWnd::SetEditMode(bool edit) { log.Add("FadingWnd.SetEditMode", {ShowArg(edit)}); }
// Besides the log entry, the scene joins the list that InFadeList searches, so the engine finds it
// there afterwards. Dropping a scene twice lists it twice, and StopFading and RemoveScene take
// nothing out: a test that needs the scene gone must edit the list itself.
void CFakeFadingWnd::DropScene(CPage* page, CScene* scene, bool fadeIn)
{
    log.Add("FadingWnd.DropScene", {ShowArg(page), ShowArg(scene), ShowArg(fadeIn)});
    (fadeIn ? fadeInList : fadeOutList).append(scene);
}
// Hands back whatever text the test put in `positions`, empty by default.
QString CFakeLiveCommandsWnd::SaveWidgetPositions()
{
    log.Add("LiveCommandsWnd.SaveWidgetPositions");
    return positions;
}

// Time line.
void CFakeTimeLineWnd::GetCurTabParams() { log.Add("TimeLineWnd.GetCurTabParams"); }
// Both Go overloads record the same name. The argument tells them apart: an int for a time, a
// void* for a marker.
void CFakeTimeLineWnd::Go(int time) { log.Add("TimeLineWnd.Go", {ShowArg(time)}); }
void CFakeTimeLineWnd::Go(CTimeMarker* marker) { log.Add("TimeLineWnd.Go", ShowArgs({marker})); }
void CFakeTimeLineWnd::Stop() { log.Add("TimeLineWnd.Stop"); }
void CFakeTimeLineWnd::CheckMoveLock(bool unlock) { log.Add("TimeLineWnd.CheckMoveLock", {ShowArg(unlock)}); }
void CFakeTimeLineWnd::SetEditMode(bool edit) { log.Add("TimeLineWnd.SetEditMode", {ShowArg(edit)}); }
void CFakeLiveCommandsWnd::ReleaseLiveCommands() { log.Add("LiveCommandsWnd.ReleaseLiveCommands"); }
void CFakeFixturesWnd::StartPlaying() { log.Add("FixturesWnd.StartPlaying"); }
void CFakeFixturesWnd::StopPlaying() { log.Add("FixturesWnd.StopPlaying"); }
void CFakeFixturesWnd::SelectEffectFixtures(CEffect* effect)
{
    // The cast picks the pointer overload of ShowArg explicitly, as a pointer could also convert
    // to bool. The address is recorded and the effect itself is not read.
    log.Add("FixturesWnd.SelectEffectFixtures", {ShowArg(static_cast<const void*>(effect))});
}
void CFakeTimeLineCtrl::SetVolume(int volume) { log.Add("TimeLineCtrl.SetVolume", {ShowArg(volume)}); }
void CFakeTimeLineCtrl::AddRecordedScene(CPage* page, CScene* scene, bool on)
{
    log.Add("TimeLineCtrl.AddRecordedScene", {ShowArg(static_cast<const void*>(page)), ShowArg(static_cast<const void*>(scene)), ShowArg(on)});
}

void CFakeTimeLineCtrl::AddLine(int index)
{
    log.Add("TimeLineCtrl.AddLine", {ShowArg(index)});
    lines.insert(index, qMakePair(QStringLiteral("New"), 0));
}
// Records the drop but keeps no scene and adds no line, even if `line` is past the end.
void CFakeTimeLineCtrl::DropScene(CPage* page, CScene* scene, int line, int time)
{
    log.Add("TimeLineCtrl.DropScene", {ShowArg(page), ShowArg(scene), ShowArg(line), ShowArg(time)});
}

// Fixture plan.
bool CFakeFixturesWnd::RefreshTimerView()
{
    log.Add("FixturesWnd.RefreshTimerView");
    // The answer is the field's value, whatever was called before.
    return refreshTimerView;
}
void CFakeFixturesWnd::SaveCurGroupState() { log.Add("FixturesWnd.SaveCurGroupState"); }
void CFakeFixturesWnd::UpdateShow() { log.Add("FixturesWnd.UpdateShow"); }
void CFakeFixturesWnd::UpdateFrameRate() { log.Add("FixturesWnd.UpdateFrameRate"); }
void CFakeFixturesView::CheckSceneSize() { log.Add("FixturesView.CheckSceneSize"); }
void CFakeFixturesView::Repaint() { log.Add("FixturesView.Repaint"); }
void CFakeFixturesView::RefreshLive() { log.Add("FixturesView.RefreshLive"); }
void CFakeFixturesView::SetSceneMoveLock(bool locked)
{
    log.Add("FixturesView.SetSceneMoveLock", {ShowArg(locked)});
    // Stored so that GetSceneMoveLock returns the new state to the engine.
    sceneMoveLock = locked;
}

// Presets and faders.
void CFakeSelPresetsWnd::UpdateTriggers() { log.Add("SelPresetsWnd.UpdateTriggers"); }
// Answers the same triggerValue for any bank, type and index; the log shows which one was asked
// for.
int CFakeSelPresetsWnd::GetTriggerValue(int bank, obChannelType type, int index)
{
    log.Add("SelPresetsWnd.GetTriggerValue", {ShowArg(bank), ShowArg(int(type)), ShowArg(index)});
    return triggerValue;
}
// Does not change triggerValue, so a value set here is not read back by GetTriggerValue. The type
// and the value are converted to int to fit the argument kinds of the log.
void CFakeSelPresetsWnd::SetTriggerValue(int bank, obChannelType type, int index, unsigned char value)
{
    log.Add("SelPresetsWnd.SetTriggerValue", {ShowArg(bank), ShowArg(int(type)), ShowArg(index), ShowArg(int(value))});
}
void CFakeSelPresetsWnd::UpdateDmxLevelsFromCursors() { log.Add("SelPresetsWnd.UpdateDmxLevelsFromCursors"); }
void CFakePresetsWnd::Release() { log.Add("PresetsWnd.Release"); }
void CFakePresetsWnd::DisplayEffectColorPicker() { log.Add("PresetsWnd.DisplayEffectColorPicker"); }
void CFakePresetsWnd::ReleaseEffectColorPicker() { log.Add("PresetsWnd.ReleaseEffectColorPicker"); }
void CFakeDmxChannelsWnd::UpdateShow() { log.Add("DmxChannelsWnd.UpdateShow"); }
void CFakeDmxChannelsWnd::UpdateDmxLevelsFromPresets() { log.Add("DmxChannelsWnd.UpdateDmxLevelsFromPresets"); }
void CFakeDmxChannelsWnd::SetFaderValue(int fader, int value) { log.Add("DmxChannelsWnd.SetFaderValue", {ShowArg(fader), ShowArg(value)}); }

// Editors.
void CFakeMasksWnd::UpdateCurMaskChannels() { log.Add("MasksWnd.UpdateCurMaskChannels"); }
void CFakeEffectsWnd::UpdateEditChannels(bool update) { log.Add("EffectsWnd.UpdateEditChannels", {ShowArg(update)}); }
// The colour is left out of the log, so a test cannot check it through Args. The picker is also
// kept in the field, and a null one overwrites the former.
void CFakeEffectsWnd::SetEffectColorPicker(IEffectColorPicker* colorPicker, const COBColor&, bool force)
{
    log.Add("EffectsWnd.SetEffectColorPicker", {ShowArg(static_cast<const void*>(colorPicker)), ShowArg(force)});
    picker = colorPicker;
}

// Every fake is already built when this body runs, so the show gets pointers to finished objects.
// They are members of this object, which is why it cannot be copied and why the show must not use
// its links after it is gone.
CFakeShowLinks::CFakeShowLinks(CShow& target) : show(target)
{
    // The selection panel has no link of its own here; the engine reaches it through
    // GetSelPresetsWnd of the presets window.
    presetsWnd.selPresetsWnd = &selPresetsWnd;
    SShowLinks& l = show.links;
    l.mainWnd = &mainWnd;
    l.pagesWnd = &pagesWnd;
    l.pageWnd = &pageWnd;
    l.fadingWnd = &fadingWnd;
    l.liveCommandsWnd = &liveCommandsWnd;
    l.timeLineWnd = &timeLineWnd;
    l.timeLineCtrl = &timeLineCtrl;
    l.fixturesWnd = &fixturesWnd;
    l.fixturesView = &fixturesView;
    l.presetsWnd = &presetsWnd;
    l.dmxChannelsWnd = &dmxChannelsWnd;
    l.masksWnd = &masksWnd;
    l.effectsWnd = &effectsWnd;
    l.liveOptWnd = &liveOptWnd;
    // Separate from pageWnd: the page window's scene upkeep is logged under "PageWndScenes", its
    // other calls under "PageWnd".
    l.pageWndScenes = &pageWndScenes;
}

CFakeShowLinks::~CFakeShowLinks()
{
    // Replaces the whole set with a default one rather than restoring links that were there
    // before. This body runs before the fakes are destroyed, so the show is not left pointing at
    // dead windows. The show must therefore outlive this object.
    show.links = SShowLinks();
}
