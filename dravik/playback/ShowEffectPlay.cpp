// Effect scenes in play: an effect scene never plays itself. Starting it makes a playing
// copy rebuilt for the selection of that moment, queued on the effects page's stop list and
// started by the next tick; a newer copy takes over the fixtures it shares with older ones.
#include <algorithm>

#include "effects/Effect.h"
#include "effects/PresetEffect.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBMode.h"
#include "fixtures/OBPreset.h"
#include "fixtures/OBTypes.h"
#include "playback/EffectScene.h"
#include "playback/FixtureLevels.h"
#include "playback/PlayScene.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/Show.h"

namespace {

// No current group and an empty group both count as no selection, so a true result also guarantees
// that curGroup can be dereferenced.
bool HasSelection(const CShow& show)
{
    return show.curGroup && !show.curGroup->selectedFixtures.isEmpty();
}

// The effect scenes of the page's playing list, in playing order.
QList<CEffectScene*> PlayingCopies(const CPage* page, const CEffectScene* source)
{
    QList<CEffectScene*> copies;
    // Without a page the result is an empty list, so callers can loop over it without a check of
    // their own.
    if (!page)
        return copies;
    // The result is a separate list, so callers can stop copies while looping over it even though
    // stopping may change the page's playing list.
    for (const CPlayScene* play : page->playingScenes) {
        if (play->scene && play->scene->IsEffect()) {
            auto* copy = static_cast<CEffectScene*>(play->scene);
            // A null source matches every effect copy, including those whose sourceScene was
            // cleared because their scene is going away.
            if (!source || copy->sourceScene == source)
                copies.append(copy);
        }
    }
    return copies;
}

// The preset effect's level of every channel the predicate accepts, into `step`.
template <typename Accept>
void ApplyPreset(CPresetEffect* preset, CEffectScene* fxScene, CStep* step, Accept accept)
{
    if (!preset || !step)
        return;
    int p = 0;
    int d = 0;
    unsigned char channelLevel = 0;
    // The value slides between the effect's limits in percent or in DMX steps, with integer
    // rounding down. In percent, limits 20 and 80 at value 50 give p = 20 + 60 * 50 / 100 = 50 and
    // a channel level of 50 * 255 / 100 = 127. In DMX, limits 100 and 200 at value 25 give 125.
    if (preset->percent) {
        p = preset->percentMin + (preset->percentMax - preset->percentMin) * preset->value / 100;
        channelLevel = static_cast<unsigned char>(std::clamp(p * 255 / 100, 0, 255));
    } else {
        d = preset->dmxMin + (preset->dmxMax - preset->dmxMin) * preset->value / 100;
        channelLevel = static_cast<unsigned char>(std::clamp(d, 0, 255));
    }
    for (int f = 0; f < preset->fixtures.size(); ++f) {
        CFixture* fixture = preset->fixtures.at(f);
        // The fixtureSel list runs parallel to fixtures; value() returns false past its end, so a
        // fixture without an entry is skipped.
        if (!preset->fixtureSel.value(f) || !fixture || !fixture->profile || !accept(fixture))
            continue;
        // Only fixtures that already have a record in the step get levels; none is added here.
        CRecordRef record = step->GetFixtLevels(fixture);
        const COBMode* mode = fixture->profile->GetCurrentMode();
        if (!record || !mode)
            continue;
        // Whole channels get the same level across their full range, while the ranges handled
        // below need a level of their own that stays inside the range.
        for (int t = 0; t < preset->channelTypes.size(); ++t)
            for (const COBChannel* channel : mode->channels)
                if (preset->CanApply(channel, t))
                    fixture->SetStepChannelLevel(fxScene, record.get(), channel, channelLevel);
        for (int t = 0; t < preset->presetTypes.size(); ++t) {
            for (const COBChannel* channel : mode->channels) {
                for (const COBPreset* range : channel->presets) {
                    if (!preset->CanApply(range, channel, t))
                        continue;
                    const int start = range->dmxStart;
                    const int end = range->dmxEnd;
                    // Percent mode places p inside the range: 128 to 191 at p = 50 gives 128 + 63
                    // * 50 / 100 = 159. DMX mode holds d to the range, so 200 becomes 191; taking
                    // min and max first keeps the clamp valid for a range stored from high to low.
                    const int level = preset->percent ? start + (end - start) * p / 100
                                                      : std::clamp(d, std::min(start, end), std::max(start, end));
                    fixture->SetStepChannelLevel(fxScene, record.get(), channel,
                                                 static_cast<unsigned char>(std::clamp(level, 0, 255)));
                    // The first range that fits decides the channel's level for this preset type;
                    // later ranges of the same channel would overwrite it.
                    break;
                }
            }
        }
    }
}

}  // namespace

// Connects the hooks to this show's methods. The lambdas keep the bare show pointer, so the hooks
// may only be called while the show exists.
void CShow::InstallEffectHooks()
{
    hooks.removePlayingEffectFixtures = [this](CEffectScene* copy) { RemovePlayingEffectFixtures(copy); };
    hooks.playEffect = [this](CEffectScene* copy) { PlayEffect(copy); };
    hooks.removePlayingEffects = [this](CEffectScene* copy) { RemovePlayingEffects(copy); };
    // Starts without toggling: if a copy of the scene already plays or is being built, the call
    // changes nothing and returns false.
    hooks.startEffectScene = [this](CEffectScene* fx) { return ShortCut(fx, true, false); };
    hooks.updateStaticEffectLevels = [this] { UpdateStaticEffectLevels(); };
    hooks.stopEffectScene = [this](CEffectScene* fx) {
        StopPlaying(fx, true);
        // The scene is deleted right after this: no copy may reach it any more. Copies that
        // never started go at once; the stopping ones go at the next tick without it.
        if (effectsPage) {
            // Going backwards keeps the remaining indexes valid while entries are removed.
            for (int i = effectsPage->stopScenes.size() - 1; i >= 0; --i) {
                CScene* scene = effectsPage->stopScenes.at(i);
                auto* copy = scene && scene->IsEffect() ? static_cast<CEffectScene*>(scene) : nullptr;
                // Only copies still waiting for their first tick are deleted here. A copy that
                // PlayEffect has started is also referenced by the playing lists and must leave
                // through them.
                if (!copy || copy->sourceScene != fx || !copy->startPending)
                    continue;
                effectsPage->stopScenes.removeAt(i);
                // The removeFlags list is matched to stopScenes by index, so both lose the same
                // entry or later flags would apply to the wrong scenes.
                if (i < effectsPage->removeFlags.size())
                    effectsPage->removeFlags.removeAt(i);
                delete copy;
            }
        }
        // Clearing the link takes these copies out of every lookup by source scene, and
        // UpdatePlayingEffect then refuses to rebuild them.
        for (CEffectScene* copy : qAsConst(playingEffects))
            if (copy->sourceScene == fx)
                copy->sourceScene = nullptr;
    };
}

bool CShow::StartPlayingEffect(int index)
{
    if (index < 0 || index >= effectScenes.size())
        return false;
    return StartPlaying(effectScenes.at(index), -1, -1);
}

// With now set, every copy of the scene is stopped whatever the selection, and the result is true
// even if none was playing. Otherwise the selection decides: the first copy that plays at least
// one selected fixture is stopped or faded, and one call handles one copy at most.
bool CShow::StopPlaying(CEffectScene* fx, bool now)
{
    if (!fx || !effectsPage)
        return false;
    if (now) {
        CancelEffectBuilds(fx, true);
        for (CEffectScene* copy : PlayingCopies(effectsPage, fx))
            effectsPage->StopPlaying(copy, true, false, true, true, true);
        return true;
    }
    if (!HasSelection(*this))
        return false;
    // A start whose frames are still being built is cancelled: nothing of it has played.
    const bool cancelled = CancelEffectBuilds(fx, false);
    const QList<CFixture*>& selected = curGroup->selectedFixtures;
    for (CEffectScene* copy : PlayingCopies(effectsPage, fx)) {
        const bool plays = std::any_of(selected.cbegin(), selected.cend(),
                                       [copy](CFixture* f) { return copy->playingFixtures.contains(f); });
        if (!plays)
            continue;
        // Without a fade time the copy itself is stopped for the group's fixtures. With one, a
        // separate fade copy takes over the selected fixtures.
        if (fx->fadeOutTime < 1) {
            copy->UpdateDeletedFixtures(curGroup);
            return effectsPage->StopPlaying(copy, false, false, true, true, true);
        }
        return StartEffectFading(copy, false);
    }
    return cancelled;
}

bool CShow::StopPlayingEffect(int index)
{
    if (index < 0 || index >= effectScenes.size())
        return false;
    return StopPlaying(effectScenes.at(index), false);
}

// Starts the scene if it is idle and stops it if it is running, each only when its flag allows;
// both flags together make a toggle. The result is true only for a successful start, so a stop
// also returns false.
bool CShow::ShortCut(CEffectScene* fx, bool start, bool stop)
{
    if (!fx)
        return false;
    // A start whose frames are still being built counts as running. Without this check, a second
    // trigger during the build would start the scene twice.
    const auto& building = effectStarts.Pending();
    const bool pending = std::any_of(building.cbegin(), building.cend(),
                                     [fx](const CEffectStarts::SPending& start) { return start.copy->sourceScene == fx; });
    if (pending || !PlayingCopies(effectsPage, fx).isEmpty()) {
        if (stop)
            StopPlaying(fx, false);
        return false;
    }
    return start && StartPlaying(fx, -1, -1);
}

// Maps a MIDI message to the start and stop flags of ShortCut. As there, a true result means that
// a scene was started, not that the message was used.
bool CShow::StartMidiEffect(CEffectScene* fx, eMidiCmdType type, int value)
{
    if (!fx)
        return false;
    const COBTrigger& trigger = fx->trigger;
    const CMidiTrigger& midi = trigger.midiTrigger;
    const bool noteRelease = trigger.bAutoRelease || midi.bNoteAutoRelease;
    switch (type) {
    case MIDI_CMD_CONTROL:
        // The controller works as a switch with a window: with limits 64 and 127, value 100 starts
        // the scene, 110 leaves it running and 10 stops it.
        if (value >= midi.ucMin && value <= midi.ucMax)
            return ShortCut(fx, true, false);
        return ShortCut(fx, false, true);
    case MIDI_CMD_PROGRAM:
        return ShortCut(fx, true, trigger.bOnOff);
    case MIDI_CMD_NOTE:
        // A value above 0 is a key press and 0 is a release. In release mode the press only starts
        // and the release stops; otherwise the press toggles if bOnOff is set and the release is
        // ignored.
        if (value > 0)
            return ShortCut(fx, true, !noteRelease && trigger.bOnOff);
        return noteRelease && ShortCut(fx, false, true);
    default:
        return false;
    }
}

// Turns a prepared copy into a playing one. The same play object goes on the page's list and on
// the show's list, and RemovePlayingEffect has to take it off both before deleting it.
void CShow::PlayEffect(CEffectScene* copy)
{
    if (!copy || !effectsPage)
        return;
    // From here the copy counts as started, so the stopEffectScene hook no longer deletes it
    // directly from the stop list.
    copy->startPending = false;
    playingEffects.append(copy);
    auto* play = new CPlayScene(effectsPage, copy);
    effectsPage->playingScenes.append(play);
    playingScenes.append(play);
    effectsPage->playing = true;
    StartPlaying(effectsPage, copy->sourceScene);
    CEffect* effect = copy->GetEffect();
    if (effect && effect->type == EFFECT_MATRIX_VIDEO) {
        auto* video = static_cast<CMatrixVideoEffect*>(effect);
        // The unique connection keeps one finished signal from calling StopVideoEffect several
        // times if the same video effect is played again.
        QObject::connect(video, &CMatrixVideoEffect::finished, effectsPage, &CPage::StopVideoEffect,
                         Qt::UniqueConnection);
        effectsPage->StartVideo(video, copy->speed);
    }
}

// Fades out the selected fixtures through a second copy that continues from the playing one's
// position. Returns false, with nothing queued, if that copy can't start.
bool CShow::StartEffectFading(CEffectScene* copy, bool remove)
{
    if (!copy || !effectsPage)
        return false;
    // A copy already on the stop list gets no second fade; it is stopped through the page instead.
    if (effectsPage->stopScenes.contains(copy))
        return effectsPage->StopPlaying(copy, remove, false, true, true, true);
    const int stepIndex = copy->curStepIndex;
    const int time = copy->timeInStep;
    auto* fade = new CEffectScene(*copy, true, true, true);
    fade->sourceScene = copy->sourceScene;
    // The fade must leave unselected fixtures alone, so they are listed as deleted. If the copy
    // plays fixtures 1 to 4 and 3 and 4 are selected, 1 and 2 go on the list; without a group all
    // four do. The list has to be filled before the fixture removal and the start below.
    for (CFixture* fixture : qAsConst(copy->playingFixtures))
        if (!curGroup || !curGroup->selectedFixtures.contains(fixture))
            fade->deletedFixtures.append(fixture);
    fade->RemoveEffectFixtures(fade, false);
    // Starting at the playing copy's step and time lets the fade carry on from the current look
    // instead of from the first step.
    if (!fade->StartPlayingScene(stepIndex, time, false, false)) {
        delete fade;
        return false;
    }
    fade->UpdateDeletedFixtures(curGroup);
    // Both flags are set before the copy is queued, so whoever reads the stop list finds it marked
    // as a pending fade.
    fade->startPending = true;
    fade->fadeOutPending = true;
    effectsPage->AddStopScene(fade, remove, true);
    playing = true;
    // The fade's own picture of the output it fades from; the edit layer, which an open
    // scene editor shows, stays as it is.
    fade->fadeLevels.Allocate(sceneLevels.Count(), 0);
    for (int u = 0; u < sceneLevels.Count(); ++u)
        std::copy_n(sceneLevels[u], CUniverseTable<unsigned char>::CHANNELS, fade->fadeLevels[u]);
    return true;
}

// Returns true when the older copy should be removed altogether; the caller then deletes it.
// Copies on the stop list are left as they are and keep their fixtures until they finish.
bool CShow::RemoveEffectFixtures(CEffectScene* older, CEffectScene* newer)
{
    if (!older || (effectsPage && effectsPage->stopScenes.contains(older)))
        return false;
    return older->RemoveEffectFixtures(newer, true);
}

void CShow::RemovePlayingEffectFixtures(CEffectScene* copy)
{
    if (!copy)
        return;
    // Each older copy loses in one pass over its records what the newer one takes.
    for (int i = playingEffects.size() - 1; i >= 0; --i) {
        // Handling an older copy can shorten the list, so the index is pulled back to the last
        // entry before it is used.
        i = std::min(i, int(playingEffects.size()) - 1);
        if (i < 0)
            break;
        CEffectScene* older = playingEffects.at(i);
        if (older != copy && RemoveEffectFixtures(older, copy))
            RemovePlayingEffect(i, older);
    }
    // The new copy is checked against itself last, after the older ones have given up their
    // fixtures. It can be deleted here too, so callers must not rely on the pointer afterwards.
    // Its index is looked up again because the check may have changed the list.
    const int own = playingEffects.indexOf(copy);
    if (own >= 0 && RemoveEffectFixtures(copy, copy))
        RemovePlayingEffect(playingEffects.indexOf(copy), copy);
}

// Removes every reference to the copy before deleting it. The play object and the queue entries
// are found by pointer but the copy is deleted by index, so both arguments must mean the same
// copy. An index outside the list clears the references and deletes no copy.
void CShow::RemovePlayingEffect(int index, CEffectScene* copy)
{
    if (effectsPage) {
        if (CPlayScene* play = effectsPage->GetPlayingScene(copy)) {
            effectsPage->playingScenes.removeOne(play);
            playingScenes.removeOne(play);
            delete play;
        }
        // A copy deleted here must not stay queued for the next tick.
        for (int i = effectsPage->stopScenes.size() - 1; i >= 0; --i) {
            if (effectsPage->stopScenes.at(i) != copy)
                continue;
            effectsPage->stopScenes.removeAt(i);
            if (i < effectsPage->removeFlags.size())
                effectsPage->removeFlags.removeAt(i);
        }
        // The page counts as playing only while it has playing scenes, so removing the last one
        // clears the flag.
        if (effectsPage->playingScenes.isEmpty())
            effectsPage->playing = false;
    }
    if (index >= 0 && index < playingEffects.size())
        delete playingEffects.takeAt(index);
}

// Removes the given scene if it is itself a playing copy, and every playing copy that uses the
// same effect object. Unlike StopPlaying, it drops them at once without going through the page's
// stop.
void CShow::RemovePlayingEffects(CEffectScene* fx)
{
    if (!fx)
        return;
    CancelEffectBuilds(fx, true);
    // The effect is read before the loop because fx may be one of the copies deleted in it. After
    // that the pointer is only compared, not followed.
    const CEffect* effect = fx->GetEffect();
    for (int i = playingEffects.size() - 1; i >= 0; --i) {
        CEffectScene* copy = playingEffects.at(i);
        if (copy == fx || (effect && copy->GetEffect() == effect))
            RemovePlayingEffect(i, copy);
    }
}

void CShow::ReleasePlayingEffects()
{
    CancelEffectBuilds(nullptr, true);
    for (CEffectScene* copy : PlayingCopies(effectsPage, nullptr))
        effectsPage->StopPlaying(copy, true, false, false, false, true);
}

// A restart makes a new copy for the current selection and does nothing without one. Otherwise
// each playing copy is rebuilt for the fixtures it already has, whatever is selected now.
void CShow::UpdatePlayingEffects(CEffectScene* fx, bool restart, int step, int time)
{
    if (!fx)
        return;
    if (restart) {
        if (HasSelection(*this))
            StartPlaying(fx, step, time);
        return;
    }
    // The rebuilt copy takes the same slot in the list, so this index loop stays valid while
    // entries are replaced.
    for (int i = 0; i < playingEffects.size(); ++i)
        if (playingEffects.at(i)->sourceScene == fx)
            UpdatePlayingEffect(i, step, time);
}

// Replaces a playing copy with one rebuilt from its source scene's present effect. On any failure
// the old copy stays in place and keeps playing.
bool CShow::UpdatePlayingEffect(int index, int step, int time)
{
    if (index < 0 || index >= playingEffects.size() || !effectsPage)
        return false;
    CEffectScene* copy = playingEffects.at(index);
    CPlayScene* play = effectsPage->GetPlayingScene(copy);
    // A copy whose source scene was deleted has no settings left to rebuild from.
    if (!play || !copy->sourceScene)
        return false;
    CEffect* effect = CopyEffect(copy->sourceScene->GetEffect());
    if (!effect)
        return false;
    // The source effect brings the new settings and the playing copy brings the fixtures; without
    // this step the rebuild would lose the selection made at the start.
    effect->CopyFixtures(copy->GetEffect());
    auto* rebuilt = new CEffectScene(*copy, true, true, false);
    rebuilt->sourceScene = copy->sourceScene;
    rebuilt->deletedFixtures = copy->deletedFixtures;
    rebuilt->effects.append(effect);
    if (!rebuilt->UpdatePlaying(step, time)) {
        delete rebuilt;
        return false;
    }
    // The playing list, the play object and the stop queue all point to the old copy. Each must be
    // switched to the new one before the old one is deleted.
    playingEffects[index] = rebuilt;
    play->scene = rebuilt;
    play->MemDmxLevels();
    const int queued = effectsPage->stopScenes.indexOf(copy);
    if (queued >= 0)
        effectsPage->stopScenes[queued] = rebuilt;
    delete copy;
    return true;
}

// Passes changed options to the running copies without rebuilding them, so they keep their step
// and time. One call carries either the dimmer or the other options, not both.
void CShow::UpdatePlayingEffectsLiveOpts(CEffectScene* fx, bool dimmerOnly)
{
    if (!fx)
        return;
    for (CEffectScene* copy : qAsConst(playingEffects)) {
        if (copy->sourceScene != fx)
            continue;
        if (dimmerOnly) {
            copy->dimmer = fx->dimmer;
            // Setting the copy's field isn't enough for the dimmer; the page has to be told as
            // well.
            if (effectsPage)
                effectsPage->UpdateDimmer(copy);
        } else {
            copy->speed = fx->speed;
            copy->phasing = fx->phasing;
            copy->pause = fx->pause;
            copy->blackout = fx->blackout;
            copy->beamOn = fx->beamOn;
        }
    }
}

int CShow::GetPlayingEffectCurStep(CEffectScene* fx) const
{
    const QList<CEffectScene*> copies = PlayingCopies(effectsPage, fx);
    // The null check matters because PlayingCopies takes a null source to mean all effects and
    // would report the step of an unrelated scene.
    if (!fx || copies.isEmpty())
        return -1;
    if (!curGroup || curGroup->selectedFixtures.isEmpty())
        return copies.first()->curStepIndex;
    const QList<CFixture*>& selected = curGroup->selectedFixtures;
    // A copy must play every selected fixture to count. If the selection is spread over two
    // copies, no single step describes it and the result is -1. StopPlaying is looser and accepts
    // one shared fixture.
    for (const CEffectScene* copy : copies)
        if (std::all_of(selected.cbegin(), selected.cend(),
                        [copy](CFixture* f) { return copy->playingFixtures.contains(f); }))
            return copy->curStepIndex;
    return -1;
}

// Writes the scene's fixed levels into every step, so that they hold whichever step is playing.
// Profile levels go to the effect's selected fixtures, raw levels to single channels.
void CShow::AddStaticEffectLevels(CEffectScene* fxScene, CEffect* effect)
{
    if (!fxScene || !effect || (fxScene->rawLevels.isEmpty() && fxScene->profileLevels.isEmpty()))
        return;
    for (int s = 0; s < fxScene->steps.size(); ++s) {
        CStep* step = fxScene->steps.at(s);
        for (int f = 0; f < effect->fixtures.size(); ++f) {
            CFixture* fixture = effect->fixtures.at(f);
            if (!effect->fixtureSel.value(f) || !fixture || !fixture->profile)
                continue;
            const CEffectLevels* levels = fxScene->GetEffectLevels(fixture->profile);
            // Fixtures without levels for their profile, or without a record in this step, are
            // skipped. Raw channels below differ: they get a record if there is none.
            CRecordRef record = levels ? step->GetFixtLevels(fixture) : nullptr;
            if (!record)
                continue;
            const CFixtureProfile* profile = fixture->profile;
            for (const channelLevel& level : levels->levels) {
                const int index = level.address;
                if (index < 0 || index >= profile->GetNbChannels())
                    continue;
                const int type = profile->GetChannel(index)->type;
                const bool colorType = (type >= CHANNEL_RED && type <= CHANNEL_WHITE)
                                       || (type >= CHANNEL_HUE && type <= CHANNEL_VALUE);
                // Colour levels are written only to profiles with colour mixing, and pan and tilt
                // levels only to profiles that have both movements available through HasPanTilt.
                if (colorType && !profile->HasColorMixing())
                    continue;
                if ((type == CHANNEL_PAN || type == CHANNEL_TILT) && !profile->HasPanTilt())
                    continue;
                fixture->SetStepPresetLevels(record.get(), index, level.level);
                // The played channels belong to the scene and not to a step, so they are
                // registered during the first step only. A fixture at address 100 with index 4
                // registers channel 104.
                if (s == 0)
                    fxScene->AddPlayChan(fixture->universe, fixture->address + index);
            }
        }
        // Raw channels play in the steps as the records of their virtual fixtures, as a
        // plain scene holds them.
        for (const channelLevel& level : qAsConst(fxScene->rawLevels)) {
            CFixture* raw = GetVirtualFixture(level.universe, level.address);
            if (!raw)
                continue;
            CRecordRef record = step->GetFixtLevels(raw);
            if (!record)
                record = step->AddRecord(raw);
            // The record of a virtual fixture stands for one channel, so the level goes to index 0
            // and the address is already given by the fixture.
            record->SetLevel(0, level.level);
            if (s == 0)
                fxScene->AddPlayChan(level.universe, level.address);
        }
    }
}

// Shows the fixed levels of the effect scene being edited. Raw levels are set whatever is
// selected, while profile levels need a group and reach only its selected fixtures.
void CShow::UpdateStaticEffectLevels()
{
    if (!editScene || !editScene->IsEffect())
        return;
    auto* fx = static_cast<CEffectScene*>(editScene);
    for (const channelLevel& level : qAsConst(fx->rawLevels))
        SetEditValue(level.universe, level.address, level.level);
    if (fx->profileLevels.isEmpty() || !curGroup)
        return;
    for (CFixture* fixture : qAsConst(curGroup->selectedFixtures)) {
        const CEffectLevels* levels = fixture && fixture->profile ? fx->GetEffectLevels(fixture->profile) : nullptr;
        if (!levels)
            continue;
        for (const channelLevel& level : levels->levels)
            if (level.address >= 0 && level.address < fixture->profile->GetNbChannels())
                fixture->SetShowChannelLevel(fixture->profile->GetChannel(level.address), level.level, false);
    }
}

void CShow::ApplyPresetEffectLevels(CPresetEffect* preset, CScene* scene, CStep* step)
{
    // A scene that is not an effect scene is passed on as null; the levels are still written to
    // the step.
    CEffectScene* fxScene = scene && scene->IsEffect() ? static_cast<CEffectScene*>(scene) : nullptr;
    ApplyPreset(preset, fxScene, step, [](CFixture*) { return true; });
}

// Writes the current preset levels into copies that are already playing. With a selection and
// selectionOnly set, only selected fixtures that the copy plays are changed. With a selection but
// no selectionOnly nothing is changed, and without a selection the flag makes no difference and
// all the preset's fixtures are updated.
void CShow::UpdatePlayingPresetEffects(CEffectScene* fx, bool selectionOnly)
{
    if (!fx)
        return;
    const bool selection = HasSelection(*this);
    for (CEffectScene* copy : qAsConst(playingEffects)) {
        if (copy->sourceScene != fx || copy->steps.isEmpty())
            continue;
        auto* preset = dynamic_cast<CPresetEffect*>(copy->GetEffect());
        if (!preset)
            continue;
        if (selection && !selectionOnly)
            continue;
        // The levels are computed from the copy's own preset effect, not from the source scene,
        // and go into the first step only.
        ApplyPreset(preset, nullptr, copy->steps.first(), [&](CFixture* fixture) {
            return !selection
                   || (curGroup->selectedFixtures.contains(fixture) && copy->playingFixtures.contains(fixture));
        });
    }
}
