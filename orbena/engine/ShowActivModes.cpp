// The activ channels of the current program as the level panels see them for the
// selection, and the panels' switches. The step levels never change here: a channel made
// not activ keeps its recorded levels, which the program outputs again once it is activ.

#include "engine/Show.h"

#include "engine/Scene.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"

namespace orbena {

namespace {

// Reads and switches the activ marks of the current program's channels for the selected fixtures.
// UpdateActivMode folds what FixtureActivModes finds for each fixture into one state per panel
// control, while the Set and Reset methods write the marks and zero the scene output of channels
// switched off. The guards against a missing scene or an effect being edited sit in those outer
// methods; SetActivChannel and ClearActivChannel rely on them. The offsets here lay out the array
// of modes, with room for four colour components and for a pan and tilt pair.
enum {
    MODE_RED = 0,
    MODE_MASTER_RED = 4,
    MODE_PAN = 8,
    MODE_MASTER_PAN = 10,
    MODE_DIMMER = 12,
    MODE_MASTER_DIMMER = 13
};

} // namespace

// A program without steps qualifies only while an effect is being edited.
bool CShow::CanMarkActiv() const
{
    return curScene && !locked && curScene->program && (effectEditing || !curScene->steps.isEmpty());
}

// Slots of a control group the fixture lacks stay at -1, apart from ACTIV_NONE for a channel that
// is there but not activ. Only the first selected beam of each kind is looked at. Reads curScene
// unchecked, so the caller must have one.
void CShow::FixtureActivModes(const CFixture* fixture, int modes[NB_ACTIV_MODES]) const
{
    for (int m = 0; m < NB_ACTIV_MODES; ++m)
        modes[m] = -1;
    const CFixtureProfile* profile = fixture->profile;
    if (!profile)
        return;
    // A null channel counts as not activ: a colour group without a fourth component gives
    // ACTIV_NONE in that slot, not -1.
    const auto state = [&](const COBChannel* channel) {
        return channel && curScene->IsActiv(fixture->universe, fixture->address + channel->index) ? int(ACTIV_ALL)
                                                                                                 : int(ACTIV_NONE);
    };
    for (int master = 0; master < 2; ++master) {
        const QList<obColorGroup>& colors = master ? profile->masterColors : profile->colorBeams;
        const int first = fixture->GetFirstSelectedTrichroChannel(master);
        if (first < colors.size())
            for (int c = 0; c < 4; ++c)
                modes[(master ? MODE_MASTER_RED : MODE_RED) + c] = state(colors.at(first).channels[c]);
        const QList<obPanTiltGroup>& panTilts = master ? profile->masterPanTilts : profile->panTiltBeams;
        const int beam = fixture->GetFirstSelectedPanTiltChannel(master);
        if (beam < panTilts.size()) {
            // value(0) gives null for a group without pan or tilt, where at(0) would read outside
            // the list.
            modes[(master ? MODE_MASTER_PAN : MODE_PAN)] = state(panTilts.at(beam).pans.value(0));
            modes[(master ? MODE_MASTER_PAN : MODE_PAN) + 1] = state(panTilts.at(beam).tilts.value(0));
        }
        const QList<COBChannel*>& dimmers = master ? profile->masterDimmers : profile->dimmers;
        const int dimmer = fixture->GetFirstSelectedDimmerChannel(master);
        if (dimmer < dimmers.size())
            modes[master ? MODE_MASTER_DIMMER : MODE_DIMMER] = state(dimmers.at(dimmer));
    }
}

// The first fixture sets a control's state and a later one that differs turns it to ACTIV_MIXED,
// which then stays: all, none, all ends as mixed. Controls that are not shown read ACTIV_NONE.
// Without a scene or a selection the former modes are kept.
void CShow::UpdateActivMode()
{
    if (!curScene || selFixtures.isEmpty())
        return;
    for (int& mode : activModes)
        mode = ACTIV_NONE;
    // The controls the panels show for the selection.
    bool shown[NB_ACTIV_MODES] = {};
    const CFixtureProfile* firstProfile = selFixtures.first()->profile;
    // The first selected fixture decides for the whole selection whether the white component is
    // shown.
    const bool white = firstProfile && firstProfile->hasWhite;
    for (int c = 0; c < 4; ++c) {
        shown[MODE_RED + c] = selTrichro && (c < 3 || white);
        shown[MODE_MASTER_RED + c] = selMasterTrichro;
    }
    shown[MODE_PAN] = shown[MODE_PAN + 1] = selPanTilt;
    shown[MODE_MASTER_PAN] = shown[MODE_MASTER_PAN + 1] = selMasterPanTilt;
    shown[MODE_DIMMER] = selDimmer;
    shown[MODE_MASTER_DIMMER] = selMasterDimmer;

    int modes[NB_ACTIV_MODES];
    for (int i = 0; i < selFixtures.size(); ++i) {
        FixtureActivModes(selFixtures.at(i), modes);
        for (int m = 0; m < NB_ACTIV_MODES; ++m) {
            if (!shown[m])
                continue;
            // A fixture without the control counts as not activ, so next to an activ one it makes
            // the control mixed.
            const int state = modes[m] < 0 ? int(ACTIV_NONE) : modes[m];
            if (i == 0)
                activModes[m] = state;
            else if (state != activModes[m])
                activModes[m] = ACTIV_MIXED;
        }
    }
}

// Takes a channel with its fine partner so that both bytes of a 16-bit value switch together.
// Either may be null.
void CShow::SetActivChannel(CFixture* fixture, const COBChannel* channel, const COBChannel* fine, bool on)
{
    for (const COBChannel* c : {channel, fine}) {
        if (!c)
            continue;
        const int u = fixture->universe;
        const int a = fixture->address + c->index;
        if (!curScene->HasChannel(u, a))
            continue;
        if (on) {
            curScene->activChannels[u][a] = 1;
        } else {
            curScene->activChannels[u][a] = 0;
            // Changing the mark alters no level by itself, so the output is zeroed here. Switching
            // on writes no level.
            if (HasSlot(u, a))
                sceneDmxLevels[u][a] = 0;
        }
    }
}

// Component 3 is white and passes over fixtures that have none.
void CShow::SetSelectedColorActivMode(int component, bool on, bool master)
{
    if (!curScene || effectEditing || component < 0 || component > 3)
        return;
    for (CFixture* fixture : selFixtures) {
        const CFixtureProfile* profile = fixture->profile;
        if (!profile || (component == 3 && !profile->hasWhite))
            continue;
        for (const obColorGroup& group : master ? profile->masterColors : profile->colorBeams) {
            const COBChannel* channel = group.channels[component];
            // Tested per beam: unselected beams of a selected fixture keep their marks. The fine
            // channel follows only in a 16-bit colour profile.
            if (channel && fixture->IsSelectedChannel(channel))
                SetActivChannel(fixture, channel, profile->color16Bit ? group.fines[component] : nullptr, on);
        }
    }
    UpdateFixtViewLevels();
}

// Component 0 means pan and any other value tilt.
void CShow::SetSelectedPanTiltActivMode(int component, bool on, bool master)
{
    if (!curScene || effectEditing)
        return;
    for (CFixture* fixture : selFixtures) {
        const CFixtureProfile* profile = fixture->profile;
        if (!profile)
            continue;
        for (const obPanTiltGroup& group : master ? profile->masterPanTilts : profile->panTiltBeams) {
            const QList<COBChannel*>& channels = component == 0 ? group.pans : group.tilts;
            const QList<COBChannel*>& fines = component == 0 ? group.finePans : group.fineTilts;
            for (int i = 0; i < channels.size(); ++i) {
                const COBChannel* channel = channels.at(i);
                // Fine channels pair with coarse ones by position, and value(i) gives null where
                // the fine list is shorter.
                if (channel && fixture->IsSelectedChannel(channel))
                    SetActivChannel(fixture, channel, profile->panTilt16Bit ? fines.value(i) : nullptr, on);
            }
        }
    }
    UpdateFixtViewLevels();
}

// The two tables are tested apart, so a channel missing from one is still cleared in the other.
void CShow::ClearActivChannel(int universe, int channel)
{
    if (curScene->HasChannel(universe, channel))
        curScene->activChannels[universe][channel] = 0;
    if (HasSlot(universe, channel))
        sceneDmxLevels[universe][channel] = 0;
}

// A bare address names no fixture, so a fine partner is not looked up and keeps its mark.
void CShow::ResetChannelActivMode(int universe, int channel)
{
    if (!curScene || effectEditing)
        return;
    ClearActivChannel(universe, channel);
    UpdateFixtViewLevels();
}

// The index counts from the fixture's address. With selectedOnly the view refresh is left to
// ResetSelectedChannelsActivMode, which does it once after its loop.
void CShow::ResetChannelActivMode(CFixture* fixture, int index, bool selectedOnly)
{
    if (!curScene || effectEditing || !fixture)
        return;
    const CFixtureProfile* profile = fixture->profile;
    if (!profile) {
        // Without a profile there is no channel to test against the selection, so the address is
        // cleared whatever selectedOnly says.
        ClearActivChannel(fixture->universe, fixture->address + index);
    } else {
        if (index < 0 || index >= profile->GetNbChannels())
            return;
        const COBChannel* channel = profile->GetChannel(index);
        if (selectedOnly && !fixture->IsSelectedChannel(channel))
            return;
        ClearActivChannel(fixture->universe, fixture->address + index);
        // The fine channel need not follow the coarse one directly, so its own index is used.
        if (const COBChannel* fine = channel->GetFineChannel())
            ClearActivChannel(fixture->universe, fixture->address + fine->index);
    }
    if (!selectedOnly)
        UpdateFixtViewLevels();
}

// Fixtures with fewer channels than the index are passed over by the range test in the call.
void CShow::ResetSelectedChannelsActivMode(int index)
{
    if (!curScene || effectEditing)
        return;
    for (CFixture* fixture : selFixtures)
        ResetChannelActivMode(fixture, index, true);
    UpdateFixtViewLevels();
}

} // namespace orbena
