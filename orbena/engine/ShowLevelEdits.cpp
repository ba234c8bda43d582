// The level edits of the panels, faders, triggers and phones: the scene layer at once, and
// a record in every selected step of the current scene or program. Every recording edit
// goes through RouteLevelEdit, which holds the re-entrancy flag for the whole edit.

#include "engine/Show.h"

#include "engine/LevelEdit.h"
#include "engine/Scene.h"
#include "engine/Step.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "frame/EditGuard.h"

namespace orbena {

namespace {

const QList<obColorGroup>& ColorGroups(const CFixtureProfile* profile, bool master)
{
    return master ? profile->masterColors : profile->colorBeams;
}

const QList<obPanTiltGroup>& PanTiltGroups(const CFixtureProfile* profile, bool master)
{
    return master ? profile->masterPanTilts : profile->panTiltBeams;
}

// Visits (channel, fine, level, fine level) of a colour component of every group.
template <typename Visit> void ForColorComponent(const CFixture* fixture, int component, bool master, Visit visit)
{
    // Components 0 to 3 index the group's channel array, so any other value visits nothing. A
    // group lacking that component is skipped, and the fine channel is null unless the profile has
    // 16-bit colour.
    const CFixtureProfile* profile = fixture->profile;
    if (!profile || component < 0 || component > 3)
        return;
    for (const obColorGroup& group : ColorGroups(profile, master))
        if (COBChannel* channel = group.channels[component])
            visit(channel, profile->color16Bit ? group.fines[component] : nullptr);
}

// The same for pan (component 0) or tilt (any other value) of every pan/tilt group.
template <typename Visit> void ForPanTiltComponent(const CFixture* fixture, int component, bool master, Visit visit)
{
    const CFixtureProfile* profile = fixture->profile;
    if (!profile)
        return;
    for (const obPanTiltGroup& group : PanTiltGroups(profile, master)) {
        const QList<COBChannel*>& channels = component == 0 ? group.pans : group.tilts;
        const QList<COBChannel*>& fines = component == 0 ? group.finePans : group.fineTilts;
        // Coarse and fine channels are paired by position; value(i) gives null when the fine list
        // is shorter, and the visitor then sets the coarse level alone.
        for (int i = 0; i < channels.size(); ++i)
            if (channels.at(i))
                visit(channels.at(i), profile->panTilt16Bit ? fines.value(i) : nullptr);
    }
}

// The edit of one component's channel (and its fine channel) of every group of the
// selection: `forComponent(fixture, visit)` visits them per fixture.
template <typename ForComponent>
SLevelEdit ComponentEdit(CShow* show, unsigned char level, unsigned char fine, ForComponent forComponent)
{
    // The closures copy the levels and forComponent because they outlive this call. forComponent
    // itself may refer to its creator's variables, so the edit has to run before that caller
    // returns, as it does when passed straight to RouteLevelEdit.
    SLevelEdit edit;
    edit.toLayer = [=] {
        for (CFixture* fixture : show->selFixtures)
            forComponent(fixture, [&](COBChannel* channel, COBChannel* fineChannel) {
                fixture->SetShowChannelLevel(channel, level);
                if (fineChannel)
                    fixture->SetShowChannelLevel(fineChannel, fine);
            });
    };
    // Called once per selected step, it writes the same channels as toLayer, so the record matches
    // what the layer shows.
    edit.toStep = [=](CStep* step) {
        for (CFixture* fixture : show->selFixtures)
            forComponent(fixture, [&](COBChannel* channel, COBChannel* fineChannel) {
                step->SetChannelDmxLevel(show->curScene, fixture, channel, level);
                if (fineChannel)
                    step->SetChannelDmxLevel(show->curScene, fixture, fineChannel, fine);
            });
    };
    return edit;
}

// A level scaled into a dimmer's range preset; the whole range leaves it as it is.
unsigned char ScaleToDimmerRange(unsigned char level, const COBPreset* range)
{
    // With no range there is nothing to scale into.
    if (!range || (range->dmxStart == 0 && range->dmxEnd == 255))
        return level;
    // Level 0 lands on dmxStart and 255 on dmxEnd. For a range of 100 to 200, level 128 gives 100
    // * 128 / 255 = 50 in whole numbers, plus 100, so 150.
    return static_cast<unsigned char>((int(range->dmxEnd) - int(range->dmxStart)) * level / 255 + range->dmxStart);
}

} // namespace

// Runs an edit in a fixed order: layer, selected steps, modified flag, refresh. Some toStep
// functions pass no level and count on the layer being written first. Returns false only when the
// guard was not obtained; true does not mean that a step was recorded.
bool CShow::RouteLevelEdit(const SLevelEdit& edit)
{
    // An edit that arrives while another holds the flag is dropped whole, before its layer or
    // steps are touched. The guard lives to the end of the function, so it also covers the
    // refresh.
    CEditGuard guard(locked);
    if (!guard.IsHeld())
        return false;
    if (edit.toLayer)
        edit.toLayer();
    // Stays false when recording is off or no step is selected.
    bool recorded = false;
    if (CanRecord() && edit.toStep) {
        // The selection of steps may change from a window the refresh reaches: walk a copy.
        const QList<CStep*> steps = curScene->selSteps;
        for (CStep* step : steps) {
            edit.toStep(step);
            recorded = true;
        }
    }
    // With modifiedAlways a change to the layer alone marks the project as changed; without it, at
    // least one step must have been recorded.
    if (edit.modifiedAlways || recorded)
        mainWndFlags.modified = true;
    if (edit.refresh)
        UpdateFixtViewLevels();
    return true;
}

void CShow::UpdateColorChannelLevels(int component, unsigned char level, unsigned char fine, bool master)
{
    // While effectColor is set, edits of the non-master colours are ignored entirely; master
    // colours still go through.
    if (effectColor && !master)
        return;
    // Capturing by reference is enough here, since RouteLevelEdit runs the edit before this
    // function returns.
    SLevelEdit edit = ComponentEdit(this, level, fine, [&](CFixture* fixture, const auto& visit) {
        ForColorComponent(fixture, component, master, visit);
    });
    RouteLevelEdit(edit);
}

void CShow::UpdateColorPresetLevels(unsigned char r, unsigned char rFine, unsigned char g, unsigned char gFine,
                                    unsigned char b, unsigned char bFine, unsigned char w, unsigned char wFine,
                                    bool master)
{
    if (effectColor && !master)
        return;
    SLevelEdit edit;
    // Sets the four colour components and their fine levels in one edit, so they share one pass
    // through the steps and one refresh.
    edit.toLayer = [&] {
        for (CFixture* fixture : selFixtures)
            fixture->SetShowColorLevels(r, rFine, g, gFine, b, bFine, w, wFine, master);
    };
    edit.toStep = [&](CStep* step) { step->SetColorDmxLevels(curScene, r, rFine, g, gFine, b, bFine, w, wFine, master); };
    RouteLevelEdit(edit);
}

// Component 0 is pan and any other value is tilt, as ForPanTiltComponent reads it.
void CShow::UpdatePanTiltChannelLevels(int component, unsigned char level, unsigned char fine, bool master)
{
    if (effectPanTilt && !master)
        return;
    SLevelEdit edit = ComponentEdit(this, level, fine, [&](CFixture* fixture, const auto& visit) {
        ForPanTiltComponent(fixture, component, master, visit);
    });
    // Leaves out the UpdateFixtViewLevels call at the end of the edit.
    edit.refresh = false;
    RouteLevelEdit(edit);
}

void CShow::UpdatePanTiltPresetLevels(unsigned char pan, unsigned char tilt, unsigned char panFine,
                                      unsigned char tiltFine, bool master)
{
    if (effectPanTilt && !master)
        return;
    SLevelEdit edit;
    edit.refresh = false;
    edit.toLayer = [&] {
        for (CFixture* fixture : selFixtures)
            fixture->SetShowPanTiltLevels(pan, tilt, panFine, tiltFine, master);
    };
    edit.toStep = [&](CStep* step) { step->SetPanTiltDmxLevels(curScene, pan, tilt, panFine, tiltFine, master); };
    RouteLevelEdit(edit);
}

// Writes the scene layer only: no step is recorded, the project is not marked as modified and no
// view is refreshed. It does not test effectPanTilt, unlike the pan/tilt edits above, which step
// aside while that flag is set.
void CShow::UpdatePanTiltEffectLevels(unsigned char pan, unsigned char tilt, unsigned char panFine,
                                      unsigned char tiltFine)
{
    // Takes the same flag as RouteLevelEdit, so these levels are dropped while an edit is in
    // progress.
    CEditGuard guard(locked);
    if (!guard.IsHeld())
        return;
    for (CFixture* fixture : selFixtures)
        fixture->SetShowPanTiltLevels(pan, tilt, panFine, tiltFine, false);
}

void CShow::UpdatePresetLevels(COBChannel* channel, unsigned char level)
{
    if (!channel)
        return;
    // A master dimmer channel stays editable while effectDimmer is set, whereas a colour dimmer
    // channel is blocked by effectColorDimmer whether it is master or not.
    if ((effectDimmer && channel->IsDimmerChannel() && !channel->master)
        || (effectColorDimmer && channel->IsColorDimmerChannel()))
        return;
    // The channel is the selection's profile's; every selected fixture takes its own channel
    // at the same place of its mode.
    const auto channelOf = [channel](const CFixture* fixture) -> COBChannel* {
        const CFixtureProfile* profile = fixture->profile;
        // The selection may mix profiles of different sizes: channel index 9 has no counterpart in
        // a fixture of 6 channels, which is then skipped.
        if (!profile || channel->index < 0 || channel->index >= profile->GetNbChannels())
            return nullptr;
        return profile->GetChannel(channel->index);
    };
    SLevelEdit edit;
    edit.toLayer = [&] {
        for (CFixture* fixture : selFixtures)
            if (COBChannel* own = channelOf(fixture))
                fixture->SetShowChannelLevel(own, level);
    };
    edit.toStep = [&](CStep* step) {
        for (CFixture* fixture : selFixtures)
            if (COBChannel* own = channelOf(fixture))
                step->SetChannelDmxLevel(curScene, fixture, own, level);
    };
    RouteLevelEdit(edit);
}

// Sets every dimmer of the selected fixtures, each scaled into its own range, so one fader
// position can give different DMX values. The steps receive the unscaled level through
// SetCommonDimmerDmxLevels.
void CShow::UpdateCommonDimmerLevels(unsigned char level, bool master)
{
    if (effectDimmer && !master)
        return;
    SLevelEdit edit;
    edit.toLayer = [&] {
        for (CFixture* fixture : selFixtures) {
            const CFixtureProfile* profile = fixture->profile;
            if (!profile)
                continue;
            const QList<COBChannel*>& dimmers = master ? profile->masterDimmers : profile->dimmers;
            const QList<COBPreset*>& ranges = master ? profile->masterDimmerPresets : profile->dimmerPresets;
            // Ranges are matched to dimmers by position; a dimmer without an entry gets null and
            // keeps the plain level.
            for (int i = 0; i < dimmers.size(); ++i)
                fixture->SetShowChannelLevel(dimmers.at(i), ScaleToDimmerRange(level, ranges.value(i)));
        }
    };
    edit.toStep = [&](CStep* step) { step->SetCommonDimmerDmxLevels(curScene, level, master); };
    RouteLevelEdit(edit);
}

void CShow::UpdateChannelLevel(int universe, int channel, unsigned char level)
{
    // With the live board open the level goes to the live channel instead, and neither the scene
    // layer nor a step changes.
    if (mainWndFlags.liveBoard) {
        SetLiveChannel(universe, channel, level, true);
        return;
    }
    // The layer is indexed directly below, so the slot must exist.
    if (!HasSlot(universe, channel))
        return;
    SLevelEdit edit;
    edit.refresh = false;   // the fader's window recomposes
    edit.modifiedAlways = false;
    edit.toLayer = [&] {
        sceneDmxLevels[universe][channel] = level;
        // Marks the universe so that ResetDmxLevels(false) clears it later.
        universeUsed[size_t(universe)] = 1;
    };
    // The step is given a fixture but no level, so it relies on toLayer having stored the level
    // first. The virtual fixture stands for this single address and is created on first use.
    edit.toStep = [&](CStep* step) { step->ReadFixtureDmxLevels(curScene, GetVirtualFixture(universe, channel)); };
    RouteLevelEdit(edit);
}

void CShow::UpdateFixtChannelLevel(CFixture* fixture, COBChannel* channel, unsigned char level)
{
    if (!fixture || !channel)
        return;
    // The channel's index counts from the fixture's start address: a fixture at 100 has its
    // channel 3 at 103.
    const int address = fixture->address + channel->index;
    // A fixture patched across channel 511 has no slot there; SetLiveChannel would take a
    // channel past 511 for the whole universe.
    if (address < 0 || address >= 512)
        return;
    if (mainWndFlags.liveBoard) {
        SetLiveChannel(fixture->universe, address, level, true);
        return;
    }
    // Master channels are exempt from the effect flags. The live board branch comes earlier, so it
    // is not held back by them either.
    if (!channel->master
        && ((effectColor && channel->IsColorChannel()) || (effectDimmer && channel->IsDimmerChannel())
            || (effectColorDimmer && channel->IsColorDimmerChannel())
            || (effectPanTilt && channel->IsPanTiltChannel())))
        return;
    if (!HasSlot(fixture->universe, address))
        return;
    SLevelEdit edit;
    edit.modifiedAlways = false;
    edit.toLayer = [&] { sceneDmxLevels[fixture->universe][address] = level; };
    // As in UpdateChannelLevel, the step gets no level and depends on the layer written just
    // before.
    edit.toStep = [&](CStep* step) { step->ReadFixtureDmxLevels(curScene, fixture); };
    RouteLevelEdit(edit);
}

} // namespace orbena
