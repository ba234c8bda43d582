// The selection summary the level panels build their controls from, the default-levels
// command and the selection helpers of the fixtures window.

#include "engine/Show.h"

#include "engine/Scene.h"
#include "engine/Step.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "fixtures/SelectedBeam.h"
#include "frame/EditGuard.h"

namespace orbena {

namespace {

// The first preset of the channel marked as a default whose type the filter accepts.
template <typename Accept> const COBPreset* DefaultPreset(const COBChannel* channel, Accept accept)
{
    // The list order decides between several accepted defaults, and null entries are skipped.
    for (const COBPreset* preset : channel->presets)
        if (preset && preset->defaultPreset && accept(preset->type))
            return preset;
    return nullptr;
}

// Each selected ordinary channel takes the default of its preset that the filter accepts.
template <typename Accept> void SetOtherDefaults(CFixture* fixture, Accept accept)
{
    // A null channel, or one without an accepted default, is passed over and keeps its level.
    for (const COBChannel* channel : fixture->profile->otherChannels)
        if (const COBPreset* preset = channel ? DefaultPreset(channel, accept) : nullptr)
            fixture->SetShowChannelLevel(channel, preset->dmxDefault);
}

} // namespace

// Folds the selected fixtures into one summary: the first fixture sets the starting values and
// each later one narrows or widens them. A family flag survives only if every fixture has the
// family, while white and the 16-bit flags turn on as soon as one fixture of a shared family has
// them. The summary stays cleared when nothing is selected or the first fixture has no profile.
void CShow::UpdateSelection()
{
    ClearSelectionSummary();
    if (!selFixtures.isEmpty() && selFixtures.first()->profile) {
        CFixture* f0 = selFixtures.first();
        const CFixtureProfile* p0 = f0->profile;
        selFixture = f0;
        selProfile = f0->profile;
        selTrichro = p0->HasColorBeams();
        selMasterTrichro = p0->HasMasterColors();
        selPanTilt = p0->HasPanTiltBeams();
        selMasterPanTilt = p0->HasMasterPanTilts();
        selOther = p0->HasOtherChannels();
        if (p0->HasColorMixing()) {
            selW = p0->hasWhite;
            selTrichro16 = p0->color16Bit;
            selTrichroKind = p0->colorType;
        }
        if (p0->HasPanTilt())
            selPanTilt16 = p0->panTilt16Bit;
        // These three are folded on the side, because which answer counts is known only once
        // selOther is final after the loop.
        bool allDimmers = p0->HasDimmers();
        bool allMasterDimmers = p0->HasMasterDimmers();
        bool allColorDimmers = p0->HasColorDimmers();
        for (int i = 1; i < selFixtures.size(); ++i) {
            const CFixtureProfile* p = selFixtures.at(i)->profile;
            if (!p) {
                // A fixture without profile has none of the families.
                selTrichro = selMasterTrichro = selPanTilt = selMasterPanTilt = selOther = false;
                allDimmers = allMasterDimmers = allColorDimmers = false;
                continue;
            }
            // Worked out before the two flags below are narrowed, as it needs their values from
            // the fixtures so far. Only a fixture sharing a colour family still in play may change
            // the kind, white and 16-bit values.
            const bool colorKept = (selTrichro && p->HasColorBeams()) || (selMasterTrichro && p->HasMasterColors());
            selTrichro = selTrichro && p->HasColorBeams();
            selMasterTrichro = selMasterTrichro && p->HasMasterColors();
            if (colorKept) {
                // Differing kinds give 0 for mixed: an RGB fixture followed by an HSV one ends at
                // 0, and a third RGB one leaves it there, since its kind differs from 0.
                if (p->colorType != selTrichroKind)
                    selTrichroKind = 0;
                selW = selW || p->hasWhite;
                selTrichro16 = selTrichro16 || p->color16Bit;
            }
            const bool panTiltKept = (selPanTilt && p->HasPanTiltBeams()) || (selMasterPanTilt && p->HasMasterPanTilts());
            selPanTilt = selPanTilt && p->HasPanTiltBeams();
            selMasterPanTilt = selMasterPanTilt && p->HasMasterPanTilts();
            if (panTiltKept)
                selPanTilt16 = selPanTilt16 || p->panTilt16Bit;
            // Ordinary channels can be shared only between fixtures of the same profile name and
            // mode, so the same profile in another mode already ends it.
            if (p->GetName() != p0->GetName() || p->currentMode != p0->currentMode)
                selOther = false;
            allDimmers = allDimmers && p->HasDimmers();
            allMasterDimmers = allMasterDimmers && p->HasMasterDimmers();
            allColorDimmers = allColorDimmers && p->HasColorDimmers();
        }
        // Values taken from the first fixture must not outlive their family. With a white RGB
        // fixture and a plain dimmer selected, no colour family is left, so kind and white go back
        // to none.
        if (!selTrichro && !selMasterTrichro) {
            selTrichroKind = 0;
            selW = false;
        }
        if (!selPanTilt && !selMasterPanTilt)
            selPanTilt16 = false;
        // One profile and mode: its own flags; otherwise what every fixture has.
        selDimmer = selOther ? p0->HasDimmers() : allDimmers;
        selMasterDimmer = selOther ? p0->HasMasterDimmers() : allMasterDimmers;
        selColorDimmer = selOther ? p0->HasColorDimmers() : allColorDimmers;
    }
    if (mainWndFlags.programsMode)
        UpdateActivMode();
    // The guard lives until the method returns, so it covers the window's update below.
    CEditGuard guard(locked);
    if (links.mainWnd)
        links.mainWnd->UpdateSelection();
}

// Tells whether a stored group is part of the current selection. Entry i of beams belongs to entry
// i of fixtures, and further selected fixtures do not matter. An empty group counts as selected as
// long as something is selected.
bool CShow::AllSelected(const QList<CFixture*>& fixtures, const QList<CSelectedBeam>& beams) const
{
    if (selFixtures.isEmpty())
        return false;
    for (int i = 0; i < fixtures.size(); ++i) {
        const CFixture* fixture = fixtures.at(i);
        if (!selFixtures.contains(fixtures.at(i)))
            return false;
        // A fixture without stored beams needs only to be selected.
        if (i >= beams.size())
            continue;
        const QList<bool>& own = fixture->selectedBeam.Beams();
        const QList<bool>& stored = beams.at(i).Beams();
        // Only the beams both lists have are compared: with 4 own and 3 stored beams, the fourth
        // is ignored.
        for (int b = 0; b < qMin(own.size(), stored.size()); ++b)
            if (own.at(b) != stored.at(b))
                return false;
    }
    return true;
}

bool CShow::HasWChannel() const
{
    // Searches all fixtures of the show, not just the selected ones.
    for (const CFixture* fixture : fixtArray)
        if (fixture->profile && fixture->profile->hasWhite)
            return true;
    return false;
}

bool CShow::OnlyMatrixIsSelected() const
{
    if (selMatrices.isEmpty())
        return false;
    // A negative matrixId marks a fixture outside any matrix, and one such fixture is enough to
    // answer false.
    for (const CFixture* fixture : selFixtures)
        if (fixture->matrixId < 0)
            return false;
    return true;
}

// Sets the levels of every selected fixture first, then has the selected steps of the current
// scene read them if recording is possible. Without a selection it returns before anything
// changes, the modified mark included.
void CShow::SetDefaultDmxLevels(bool programsMode, bool fullColor, bool centrePanTilt, bool masterDimmer)
{
    if (selFixtures.isEmpty())
        return;
    for (CFixture* fixture : selFixtures) {
        const CFixtureProfile* profile = fixture->profile;
        if (!profile)
            continue;
        if (programsMode) {
            // In programs mode only shutter-open and dimmer defaults are applied; colour beams,
            // pan/tilt and the other flags are left alone.
            SetOtherDefaults(fixture, [](obPresetType type) {
                return type == PRESET_SHUTTER_OPEN || type == PRESET_DIMMER;
            });
            continue;
        }
        // Full colour applies to RGB and HSV only; any other colour kind gets 0 on its three
        // channels even when fullColor is set.
        const bool colorOn = fullColor && (profile->colorType == COLOR_RGB || profile->colorType == COLOR_HSV);
        for (const obColorGroup& group : profile->colorBeams) {
            // The first channel stands for the whole group: if it is missing or not selected, the
            // group is left as it is.
            if (!group.channels[0] || !fixture->IsSelectedChannel(group.channels[0]))
                continue;
            for (int c = 0; c < 3; ++c)
                if (group.channels[c])
                    fixture->SetShowChannelLevel(group.channels[c], colorOn ? 255 : 0);
            if (profile->hasWhite && group.channels[3])
                fixture->SetShowChannelLevel(group.channels[3], 255);
        }
        // Coarse and fine channels get the same value, so a centred 16-bit position is 127 * 256 +
        // 127 = 32639 of 65535, about the middle.
        const unsigned char position = centrePanTilt ? 127 : 0;
        for (const obPanTiltGroup& group : profile->panTiltBeams) {
            // value(0) gives null for an empty list, so a group without a pan channel is skipped
            // here too.
            const COBChannel* pan = group.pans.value(0);
            if (!pan || !fixture->IsSelectedChannel(pan))
                continue;
            for (const QList<COBChannel*>* channels : {&group.pans, &group.tilts})
                for (const COBChannel* channel : *channels)
                    if (channel)
                        fixture->SetShowChannelLevel(channel, position);
            if (profile->panTilt16Bit)
                for (const QList<COBChannel*>* fines : {&group.finePans, &group.fineTilts})
                    for (const COBChannel* fine : *fines)
                        if (fine)
                            fixture->SetShowChannelLevel(fine, position);
        }
        if (masterDimmer && profile->HasMasterDimmers()) {
            // The preset list runs parallel to the master dimmers; value(i) gives null when it is
            // shorter, and that dimmer is then left unchanged.
            for (int i = 0; i < profile->masterDimmers.size(); ++i)
                if (const COBPreset* range = profile->masterDimmerPresets.value(i))
                    fixture->SetShowChannelLevel(profile->masterDimmers.at(i), range->dmxDefault);
            // Dimmer defaults are left out in this branch, where the master dimmers have been set;
            // the other branch accepts every type.
            SetOtherDefaults(fixture, [](obPresetType type) { return type != PRESET_DIMMER; });
        } else {
            SetOtherDefaults(fixture, [](obPresetType) { return true; });
        }
    }
    // CanRecord() has to come first, because the second test already dereferences curScene.
    if (CanRecord() && !curScene->selSteps.isEmpty()) {
        for (CStep* step : curScene->selSteps)
            step->ReadDmxLevels(curScene);
        UpdateDmxLevels(true);
        if (links.mainWnd)
            links.mainWnd->UpdateActivChannels();
    } else {
        UpdateDmxLevels(false);
    }
    mainWndFlags.modified = true;
}

} // namespace orbena
