/*
 * Decides whether an effect can act on a fixture or a matrix, and whether it already plays on the
 * current selection. The first question is passed by effect type to a test that looks at the
 * fixture's profile and, for several types, at its selected beams. The second compares the
 * fixtures and beams of playing or pending copies with the selection, and uses the first to ignore
 * fixtures the effect cannot reach. The edit channel mode and the permission to edit DMX build on
 * these answers.
 */
#include "show/Show.h"

#include "effects/CurveEffect.h"
#include "effects/Effect.h"
#include "effects/PresetEffect.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "fixtures/OBChannel.h"
#include "playback/EffectScene.h"
#include "programmer/EffectTargets.h"
#include "show/Group.h"

#include <algorithm>

namespace {
// The beams a playing copy drives, per fixture, read from its effect's active beam cells
// (a cell's index names the beam flag, as when the cells are selected on the plan).
QList<QPair<CFixture*, CSelectedBeam>> PlayedBeams(const CEffectScene* copy)
{
    QList<QPair<CFixture*, CSelectedBeam>> played;
    const CEffect* effect = copy->GetEffect();
    if (!effect)
        return played;
    for (CFixture* fixture : effect->fixtures) {
        if (!fixture)
            continue;
        // Has as many beams as the fixture's own selection, so that the two can be compared as a
        // whole when coverage is tested.
        CSelectedBeam beams(fixture->selectedBeam.Count());
        for (int k = 0; k < effect->beamFixtures.size(); ++k) {
            // The three cell lists run in parallel. A missing index reads as -1 and a missing
            // active flag as false, so a cell that the shorter lists do not hold is ignored.
            const int beam = effect->beamIndexes.value(k, -1);
            if (effect->beamFixtures.at(k) == fixture && effect->beamSel.value(k) && beam >= 0
                && beam < beams.Count())
                beams.SetBeam(beam, true);
        }
        played.append(qMakePair(fixture, beams));
    }
    return played;
}
}

bool CShow::CanApplyEffect(CEffect* effect, CFixture* fixture) const
{
    if (!effect || !fixture || !fixture->profile)
        return false;
    switch (effect->type) {
    case EFFECT_GRADIENT:
    case EFFECT_TRICHRO:
        // If the object is not of the class its type announces, the cast gives null and the called
        // test refuses it.
        return CanApplyColorEffect(dynamic_cast<CColorEffect*>(effect), fixture);
    case EFFECT_CURVE:
        return CanApplyCurveEffect(dynamic_cast<CCurveEffect*>(effect), fixture);
    case EFFECT_PANTILT:
        return CanApplyPanTiltEffect(dynamic_cast<CPanTiltEffect*>(effect), fixture);
    case EFFECT_PRESET:
        return CanApplyPresetEffect(dynamic_cast<CPresetEffect*>(effect), fixture);
    case EFFECT_MATRIX_ANIM:
    case EFFECT_MATRIX_GIF:
    case EFFECT_MATRIX_MEDIA:
    case EFFECT_MATRIX_TEXT:
    case EFFECT_MATRIX_VIDEO:
        // A matrix effect draws on matrix cells only.
        return fixture->matrixId >= 0 && CanApplyColorEffect(dynamic_cast<CColorEffect*>(effect), fixture);
    default:
        return false;
    }
}

bool CShow::CanApplyEffect(CEffect* effect, CMatrix* matrix) const
{
    if (!effect || !matrix)
        return false;
    // One selected fixture that can take the effect is enough for the whole matrix; a matrix
    // without fixtures is refused.
    return std::any_of(matrix->fixtures.cbegin(), matrix->fixtures.cend(), [&](CFixture* fixture) {
        return fixture->selectedBeam.IsSelected() && CanApplyEffect(effect, fixture);
    });
}

bool CShow::CanApplyColorEffect(CColorEffect* effect, CFixture* fixture) const
{
    if (!effect || !fixture || !fixture->profile)
        return false;
    const CFixtureProfile* profile = fixture->profile;
    // A selector past the other channels still tests them all: the selection decides, the
    // generator skips the missing channel.
    const QList<COBChannel*> entries = EffectTargets::ColorEntries(profile, effect->channel);
    if (entries.isEmpty())
        return false;
    // With a single beam the selection is not consulted: having a channel to drive is enough. With
    // more beams, at least one driven channel must be selected.
    if (profile->GetNbBeams() <= 1)
        return true;
    return std::any_of(entries.cbegin(), entries.cend(),
                       [fixture](const COBChannel* channel) { return channel && fixture->IsSelectedChannel(channel); });
}

bool CShow::CanApplyCurveEffect(CCurveEffect* effect, CFixture* fixture) const
{
    if (!effect || !fixture || !fixture->profile)
        return false;
    CFixtureProfile* profile = fixture->profile;
    const int count = profile->GetNbChannels();
    // With no reference profile yet, the profile tested first becomes the reference and is kept in
    // the effect, although this method is const. Later calls measure other profiles against it, so
    // the order in which fixtures are tested matters.
    if (effect->matrixSelection) {
        if (!effect->refProfile || effect->refProfile == profile) {
            effect->refProfile = profile;
            return true;
        }
        // A different profile passes as soon as one of its channel types is also found in the
        // reference.
        for (int i = 0; i < count; ++i)
            if (effect->refProfile->HasChannel(profile->GetChannel(i)->type, 0))
                return true;
        return false;
    }
    // Types and active flags belong together by place, and the shorter list ends the walk. One
    // active type found in the profile is enough; with no active type the effect is refused.
    for (int e = 0; e < effect->activeChannels.size() && e < effect->channelTypes.size(); ++e) {
        if (!effect->activeChannels.at(e))
            continue;
        for (int i = 0; i < count; ++i)
            if (profile->GetChannel(i)->type == effect->channelTypes.at(e))
                return true;
    }
    return false;
}

bool CShow::CanApplyPresetEffect(CPresetEffect* effect, CFixture* fixture) const
{
    if (!effect || !fixture || !fixture->profile)
        return false;
    // Pan, tilt and the colour components are never preset-effect targets: only the other
    // channels are offered.
    const QList<COBChannel*>& channels = fixture->profile->otherChannels;
    // Entries that name channel types are tried before those that name presets, and a single match
    // of either kind accepts the fixture.
    for (int entry = 0; entry < effect->channelTypes.size(); ++entry)
        for (const COBChannel* channel : channels)
            if (effect->CanApply(channel, entry))
                return true;
    for (int entry = 0; entry < effect->presetTypes.size(); ++entry)
        for (const COBChannel* channel : channels)
            for (const COBPreset* preset : channel->presets)
                if (effect->CanApply(preset, channel, entry))
                    return true;
    return false;
}

bool CShow::CanApplyPanTiltEffect(CPanTiltEffect* effect, CFixture* fixture) const
{
    if (!effect || !fixture || !fixture->profile)
        return false;
    const CFixtureProfile* profile = fixture->profile;
    if (!profile->HasPanTiltBeams())
        return false;
    if (profile->GetNbBeams() <= 1)
        return true;
    // The first pan channel speaks for its group, so a group without pan channels cannot make a
    // fixture with several beams eligible.
    return std::any_of(profile->panTiltBeams.cbegin(), profile->panTiltBeams.cend(),
                       [fixture](const obPanTiltGroup& group) {
                           return !group.pans.isEmpty() && fixture->IsSelectedChannel(group.pans.first());
                       });
}

bool CShow::IsSelectionEffectPlaying(CEffectScene* scene) const
{
    if (GetSelectionPlayingEffect(scene))
        return true;
    // A copy whose frames are still being built plays for the buttons: a second press
    // cancels it as it would stop it.
    const auto& pending = effectStarts.Pending();
    return std::any_of(pending.cbegin(), pending.cend(), [this, scene](const CEffectStarts::SPending& start) {
        return start.copy->sourceScene == scene && CoversSelection(start.copy, scene);
    });
}

bool CShow::CoversSelection(const CEffectScene* copy, CEffectScene* scene) const
{
    if (!scene || !scene->GetEffect() || !curGroup || curGroup->selectedFixtures.isEmpty())
        return false;
    CEffect* effect = scene->GetEffect();
    const QList<QPair<CFixture*, CSelectedBeam>> played = PlayedBeams(copy);
    bool covered = false;
    bool free = true;
    // Say A and B are selected and the copy plays A with the same beams. If the effect could also
    // run on B, `free` turns false and the selection is not covered; if B has nothing for the
    // effect to drive, B is ignored and the result is true. At least one fixture must match, so a
    // selection made only of ignored fixtures is not covered.
    for (CFixture* fixture : curGroup->selectedFixtures) {
        const auto same = std::find_if(played.cbegin(), played.cend(), [fixture](const auto& entry) {
            return entry.first == fixture && entry.second == fixture->selectedBeam;
        });
        if (same != played.cend())
            covered = true;
        else if (CanApplyEffect(effect, fixture))
            free = false;
    }
    return covered && free;
}

CEffectScene* CShow::GetSelectionPlayingEffect(CEffectScene* scene) const
{
    // The first copy in playing order that covers the selection wins. Copies still being built are
    // not in this list, which is why the caller looks at them separately.
    for (CEffectScene* copy : playingEffects)
        if (copy->sourceScene == scene && CoversSelection(copy, scene))
            return copy;
    return nullptr;
}

int CShow::GetEditChanMode() const
{
    if (links.IsMaskMode())
        return 0;
    if (!editScene)
        return 3;
    if (editScene->IsEffect()) {
        if (!curEffect || curEffect->type == EFFECT_CURVE || curEffect->type == EFFECT_PRESET)
            return 0;
        if (curGroup) {
            // One selected fixture that cannot take the effect gives 1 for the whole selection;
            // without a current group the result stays 0.
            for (CFixture* fixture : curGroup->selectedFixtures)
                if (!CanApplyEffect(curEffect, fixture))
                    return 1;
        }
        return 0;
    }
    return CanEditLevels() ? 0 : 1;
}

bool CShow::EnableEditDmx() const
{
    if (!editScene)
        return false;
    if (!playing)
        return true;
    if (!editScene->CanPlay())
        return false;
    if (editScene->IsEffect()) {
        if (IsSelectionPlaying(editScene))
            return false;
        // While the effect plays somewhere, editing is allowed only if one of its copies covers
        // the selection, and a copy still being built counts too.
        if (IsPlaying(editScene))
            return IsSelectionEffectPlaying(static_cast<CEffectScene*>(editScene));
        return true;
    }
    if (IsPlaying(editScene))
        return true;
    return !IsSameChannelsPlaying(editScene);
}
