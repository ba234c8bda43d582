/*
 * Turns preset edits and default levels for fixtures into channel values. The two preset update
 * methods only prepare writers: they fill an SLevelRoute with one callback per destination (mask,
 * level layer, static effect levels, scene steps) and leave the choice to RouteLevelEdit. The two
 * default setters choose for themselves: the mask in mask mode, else the live layer when no scene
 * is edited, else the edit layer, with an edited effect scene also taking static levels. Preset
 * pictures are produced here too, through a cache keyed by path.
 */
#include "show/Show.h"

#include "fixtures/ChannelPixmaps.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "frame/EditGuard.h"
#include "programmer/LevelRoute.h"
#include "show/Group.h"

#include <algorithm>

namespace {
// The level of a common control in a fixture's own range of the same preset; false when
// the channel has no such preset.
bool ScaleIntoPreset(const COBChannel* channel, const COBPreset* preset, unsigned char level, unsigned char& out)
{
    for (const COBPreset* own : channel->presets) {
        if (own->IsSamePreset(preset)) {
            // Level 0 lands on dmxStart and 255 on dmxEnd. With a range of 100 to 200, level 51
            // gives 100 + 100 * 51 / 255 = 120. The product comes before the division, since level
            // / 255 alone would be 0 in integers for every level below 255.
            out = static_cast<unsigned char>(own->dmxStart + (own->dmxEnd - own->dmxStart) * level / 255);
            return true;
        }
    }
    return false;
}

// The White / Amber channel of a colour group. A CMY or HSV profile has no white in its
// groups; its White channel of the same beams stands for it.
const COBChannel* WhiteOf(const CFixtureProfile* profile, const obColorGroup& group)
{
    if (group.channels[3])
        return group.channels[3];
    const COBChannel* first = group.channels[0];
    for (int i = 0; i < profile->GetNbChannels(); ++i) {
        const COBChannel* c = profile->GetChannel(i);
        // The lsb channels are passed over, and the beams must equal those of the group's first
        // channel. A group with an empty first slot therefore matches nothing and the result is
        // null, which the caller has to accept.
        if (c->type == CHANNEL_WHITE && !c->lsb && first && c->beams == first->beams)
            return c;
    }
    return nullptr;
}
}

// Writes one level to the same channel on every selected fixture. The callbacks capture locals by
// reference; that holds because RouteLevelEdit runs them before it returns and keeps none of them.
void CShow::UpdatePresetLevels(COBChannel* channel, unsigned char level)
{
    if (!channel || !curGroup)
        return;
    // A copy of the list, so the loops below keep their footing if a write changes the selection.
    const QList<CFixture*> fixtures = curGroup->selectedFixtures;
    SLevelRoute route;
    route.channel = channel;
    route.masterColorDimmers = true;
    route.toMask = [&] {
        for (CFixture* fixture : fixtures)
            AddMaskLevel(fixture, channel, level);
    };
    route.toLayer = [&](bool live) {
        for (CFixture* fixture : fixtures)
            fixture->SetShowChannelLevel(channel, level, live);
    };
    route.toStatic = [&](CEffectScene* fx) {
        for (CFixture* fixture : fixtures)
            fx->AddStaticLevel(fixture, channel, level);
    };
    route.toStep = [&](CScene* scene, CStep* step) { step->SetChannelDmxLevel(scene, channel, level); };
    // The kind follows the channel index, so channel 0 gives 6 and channel 4 gives 10.
    route.undoKind = channel->index + 6;
    route.undoText = QStringLiteral("Preset");
    route.editor = SLevelRoute::EDITOR_PRESETS;
    RouteLevelEdit(route);
}

// Spreads the level of a common control over the matching channels of all selected fixtures,
// whatever their profiles. Fixture, channel and final level are worked out once into a list, and
// the mask, layer and static writers then replay that same list.
void CShow::UpdateCommonPresetLevels(COBChannel* channel, COBPreset* preset, unsigned char level, bool sameBeam,
                                     bool fine)
{
    if (!channel || !curGroup)
        return;
    // Each selected fixture's channels of the same function, with the level each takes.
    struct STarget {
        CFixture* fixture;
        const COBChannel* channel;
        unsigned char level;
    };
    QList<STarget> targets;
    for (CFixture* fixture : qAsConst(curGroup->selectedFixtures)) {
        const CFixtureProfile* profile = fixture->profile;
        if (!profile)
            continue;
        // A profile that reports no beams is compared as if it had one.
        const int beams = std::max(profile->GetNbBeams(), 1);
        for (const COBChannel* c : profile->otherChannels) {
            if (!c->IsCommonChannel(channel, sameBeam, beams))
                continue;
            // A fine edit goes to the fine partner of the matching channel; a channel without one
            // is left out. The level is not scaled here, even when a preset is given.
            if (fine) {
                if (const COBChannel* fineChannel = c->GetFineChannel())
                    targets.append({fixture, fineChannel, level});
            } else if (!preset) {
                targets.append({fixture, c, level});
            } else {
                // The preset may cover another range in this fixture's profile, so the level is
                // scaled per channel. A channel without the preset gets no target and keeps its
                // level.
                unsigned char scaled = 0;
                if (ScaleIntoPreset(c, preset, level, scaled))
                    targets.append({fixture, c, scaled});
            }
        }
    }

    SLevelRoute route;
    route.channel = channel;
    route.masterColorDimmers = true;
    route.toMask = [&] {
        for (const STarget& t : qAsConst(targets))
            AddMaskLevel(t.fixture, t.channel, t.level);
    };
    route.toLayer = [&](bool live) {
        for (const STarget& t : qAsConst(targets))
            t.fixture->SetShowChannelLevel(t.channel, t.level, live);
    };
    route.toStatic = [&](CEffectScene* fx) {
        for (const STarget& t : qAsConst(targets))
            fx->AddStaticLevel(t.fixture, t.channel, t.level);
    };
    route.toStep = [&](CScene* scene, CStep* step) {
        // The step gets the original channel, preset and unscaled level instead of the target
        // list, so it does its own matching.
        step->SetCommonChannelDmxLevel(scene, channel, preset, level, sameBeam, fine);
    };
    route.undoKind = channel->index + 6;
    route.undoText = QStringLiteral("Common Preset");
    route.editor = SLevelRoute::EDITOR_PRESETS;
    RouteLevelEdit(route);
}

void CShow::SetDefaultPresetsLevels(CFixture* fixture)
{
    // The stored defaults are indexed by channel, so they are used only when their count equals
    // the profile's channel count.
    if (!fixture || !fixture->profile || fixture->defaultLevels.size() != fixture->profile->GetNbChannels())
        return;
    CEditGuard guard(busy);
    if (!guard.IsHeld())
        return;
    const int universe = fixture->universe;
    const bool mask = links.IsMaskMode();
    const bool live = editScene == nullptr;
    // CanEditLevels is false when no scene is edited, so it must stand before the tests that
    // dereference editScene. It also refuses a non-effect scene that is playing on the current
    // page: the edit layer is then still written, but not the steps.
    const bool toSteps = !mask && CanEditLevels() && !editScene->IsEffect() && !effectWndShown;
    const QList<CStep*> steps = toSteps ? editScene->selectedSteps : QList<CStep*>();
    // An edited effect scene keeps the levels as static levels of the fixture's profile.
    auto* fx = !mask && CanEditLevels() && editScene->IsEffect() ? static_cast<CEffectScene*>(editScene) : nullptr;
    for (int i = 0; i < fixture->defaultLevels.size(); ++i) {
        if (!fixture->defaultFlags.value(i))
            continue;
        const auto level = static_cast<unsigned char>(fixture->defaultLevels.at(i));
        // Channel offsets count from the fixture's address: a fixture at 100 has its channel 3 at
        // 103.
        const int address = fixture->address + i;
        if (!IsShowChannel(universe, address))
            continue;
        // Mask mode takes the level alone; layers, steps and static levels stay untouched.
        if (mask) {
            AddMaskLevel(universe, address, level);
            continue;
        }
        if (live)
            SetLiveValue(universe, address, level);
        else
            SetEditValue(universe, address, level);
        for (CStep* step : steps)
            step->SetCursorDmxLevel(editScene, fixture, i, level);
        if (fx)
            fx->AddStaticLevel(fixture->profile, i, level);
    }
}

// Sends the selected channels of the selected fixtures to a home position: colours open, pan and
// tilt near the middle, other channels at their default preset. Layers are written first, and the
// selected steps read their levels afterwards.
void CShow::SetDefaultDmxLevels()
{
    if (!curGroup || curGroup->selectedFixtures.isEmpty())
        return;
    const bool mask = links.IsMaskMode();
    const bool live = editScene == nullptr;
    auto* fx = !mask && CanEditLevels() && editScene->IsEffect() ? static_cast<CEffectScene*>(editScene) : nullptr;
    for (CFixture* fixture : qAsConst(curGroup->selectedFixtures)) {
        const CFixtureProfile* profile = fixture->profile;
        if (!profile)
            continue;
        // Writes one channel to the destination in force. It accepts null, so callers can pass
        // empty group slots and a missing white without testing them.
        const auto put = [&](const COBChannel* channel, unsigned char level) {
            if (!channel)
                return;
            const int address = fixture->address + channel->index;
            if (!IsShowChannel(fixture->universe, address))
                return;
            if (mask)
                AddMaskLevel(fixture->universe, address, level);
            else if (live)
                SetLiveValue(fixture->universe, address, level);
            else
                SetEditValue(fixture->universe, address, level);
            if (fx)
                fx->AddStaticLevel(profile, channel->index, level);
        };

        if (profile->HasColorBeams()) {
            // CMY mixes by subtraction, so its open white is 0 on all three channels, where the
            // other colour types need 255.
            const unsigned char full = profile->colorType == COLOR_CMY ? 0 : 255;
            for (const obColorGroup& group : profile->colorBeams) {
                // The group's first channel decides for the whole group, its white included.
                if (!fixture->IsSelectedChannel(group.channels[0]))
                    continue;
                for (int c = 0; c < 3; ++c)
                    put(group.channels[c], full);
                // Outside mask mode white goes to 255 even for CMY; in mask mode it follows the
                // colour channels, so a CMY profile gets 0.
                put(WhiteOf(profile, group), mask ? full : 255);
            }
        }
        if (profile->HasPanTiltBeams()) {
            for (const obPanTiltGroup& group : profile->panTiltBeams) {
                // The first pan decides for the group's tilts as well, and a group without pans is
                // skipped.
                if (group.pans.isEmpty() || !fixture->IsSelectedChannel(group.pans.first()))
                    continue;
                for (const QList<COBChannel*>* list : {&group.pans, &group.tilts})
                    for (const COBChannel* c : *list)
                        put(c, 127);
                // With the fine channels also at 127, the 16-bit position is 127 * 256 + 127 =
                // 32639 of 65535, just under the middle.
                if (profile->panTilt16Bit)
                    for (const QList<COBChannel*>* list : {&group.finePans, &group.fineTilts})
                        for (const COBChannel* c : *list)
                            put(c, 127);
            }
        }
        for (const COBChannel* c : profile->otherChannels) {
            if (!fixture->IsSelectedChannel(c))
                continue;
            // A channel without a default preset keeps its present level.
            if (const COBPreset* preset = c->GetDefaultPreset())
                put(c, preset->dmxDefault);
        }
    }

    if (!mask && CanEditLevels() && !editScene->IsEffect()) {
        const QList<CStep*> steps = editScene->selectedSteps;
        if (!steps.isEmpty()) {
            // This has to follow the writes above, because the steps take their levels from what
            // is set by now.
            for (CStep* step : steps)
                step->ReadDmxLevels(editScene, true);
            UpdateDmxLevels(true);
            if (links.mainWnd)
                links.mainWnd->UpdateActivChannels();
        } else {
            UpdateDmxLevels(false);
        }
    } else {
        UpdateDmxLevels(false);
        if (links.mainWnd)
            links.mainWnd->UpdateActivChannels();
    }
    mainWndFlags.modified = true;
}

QPixmap CShow::GetPresetPixmap(COBPreset* preset, int size)
{
    if (!preset)
        return CChannelPixmaps::GetUndefPixmap();
    // A picture from its file, cached by path; a missing file is not cached, so it shows
    // once it exists.
    const auto cached = [this](const QString& path) {
        const auto found = pictureCache.constFind(path);
        if (found != pictureCache.constEnd())
            return found.value();
        const QPixmap picture = CChannelPixmaps::LoadPicture(path);
        if (picture.isNull())
            return CChannelPixmaps::GetUndefPixmap();
        pictureCache.insert(path, picture);
        return picture;
    };
    // DrawPreset receives the cache lookup as a callback, so a picture file is loaded only if the
    // drawing asks for it and the cache lacks it.
    return CChannelPixmaps::DrawPreset(preset, size, cached);
}
