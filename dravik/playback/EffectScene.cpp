/*
 * Builds a scene's steps from its first effect for the selected fixtures, and keeps the static
 * levels and play channels that go with them. StartPlaying resolves the selection of the show's
 * current group, rebuilds the steps through the show's generator and hands over to the base scene;
 * UpdatePlaying rebuilds for the fixtures the effect already has. Static levels come in two forms:
 * raw ones by universe and address, and profile ones by profile path, mode and channel index. The
 * play channels list the addresses the scene drives in each universe, and when a newer scene takes
 * fixtures over, the lists of both scenes decide which records leave this one's steps.
 */
#include "playback/EffectScene.h"

#include <QSet>

#include <algorithm>
#include <vector>

#include "effects/EffectGenerator.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "playback/FixtureLevels.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/Show.h"

namespace {

int ModeOf(const CFixtureProfile* profile) { return profile ? profile->currentMode : 0; }

}  // namespace

CEffectScene::CEffectScene(const QString& sceneName) : CScene(sceneName)
{
    sliderTrigger.InitSlider(0, 100);
}

// Static levels are copied whatever the flags say. The playing fixtures, their beams and the play
// channels come along only with copyPlay, and the slider trigger only with copySettings; without
// it the slider starts with the range 0 to 100.
CEffectScene::CEffectScene(const CEffectScene& source, bool copyPlay, bool copySettings, bool copySteps)
    : CScene(source, copySettings, copySteps), rawLevels(source.rawLevels)
{
    for (const CEffectLevels& levels : source.profileLevels) {
        CEffectLevels copy = levels;
        for (channelLevel& level : copy.levels)
            level.universe = -1;
        // A profile level belongs to no universe; -1 is also what AddStaticLevel stores for one.
        profileLevels.append(copy);
    }
    if (copyPlay) {
        playingFixtures.append(source.playingFixtures);
        playingBeams.append(source.playingBeams);
        playChannels.append(source.playChannels);
    }
    if (copySettings)
        sliderTrigger.Copy(source.sliderTrigger);
    else
        sliderTrigger.InitSlider(0, 100);
}

// Plays the steps as they are, with neither the selection nor the rebuild that StartPlaying does
// first.
bool CEffectScene::StartPlayingScene(int step, int time, bool customFade, bool ignoreLoops)
{
    return CScene::StartPlaying(step, time, customFade, ignoreLoops);
}

bool CEffectScene::StartPlaying(int step, int time, bool customFade, bool ignoreLoops)
{
    if (!PrepareSelection())
        return false;
    // PrepareSelection has refused an empty list, so there is a first effect here.
    Rebuild(effects.first());
    return CScene::StartPlaying(step, time, customFade, ignoreLoops);
}

// Returns false when there is nothing to play on. playingFixtures and playingBeams then keep their
// old contents, though the effect's matrix and fixtures may already have been changed.
bool CEffectScene::PrepareSelection()
{
    if (effects.isEmpty() || !pShow || !pShow->curGroup || pShow->curGroup->selectedFixtures.isEmpty())
        return false;
    CGroup* group = pShow->curGroup;
    CEffect* effect = effects.first();
    // Only a single selected matrix counts: with none or with two this is null. A matrix effect is
    // then refused, while another effect gives up its matrix and plays on the fixtures alone.
    CMatrix* matrix = group->selectedMatrices.size() == 1 ? group->selectedMatrices.first() : nullptr;
    if (effect->IsMatrixEffect()) {
        if (!matrix)
            return false;
        static_cast<CMatrixColorEffect*>(effect)->SetMatrix(matrix);
    } else if (matrix) {
        effect->matrix = matrix;
    } else {
        effect->ReleaseMatrix();
    }
    pShow->UpdateSelectedEffectFixtures(effect);
    if (pShow->effectBeamCount == 0)
        return false;

    // Filled side by side, in the order of the group's selection: playingBeams[i] is the beam of
    // playingFixtures[i]. RemoveEffectFixtures relies on this when it removes from both.
    playingFixtures.clear();
    playingBeams.clear();
    // A set: a selection of a thousand pixels would otherwise cost a million compares at
    // the press.
    const QSet<CFixture*> taking(effect->fixtures.cbegin(), effect->fixtures.cend());
    for (CFixture* fixture : qAsConst(group->selectedFixtures)) {
        if (!taking.contains(fixture))
            continue;
        playingFixtures.append(fixture);
        playingBeams.append(fixture->selectedBeam);
    }
    return true;
}

// Leaves the scene with `kept` as its effect and no steps, ready for frames built elsewhere. The
// effect is off the list while the steps are cleared and goes back afterwards; null puts nothing
// back. The playing fixtures stay, since the selection was prepared before this call.
void CEffectScene::ClearForBuild(CEffect* kept)
{
    effects.removeOne(kept);
    ClearSteps();
    if (kept)
        effects.append(kept);
    curStepIndex = 0;
    activChannels.Fill(0);
    playChannels.clear();
}

// Works from the effect's own fixtures and ignores the group's present selection, so a playing
// scene can follow an edited effect. Returns false without rebuilding when the effect has no
// fixtures, or is a matrix effect without a matrix.
bool CEffectScene::UpdatePlaying(int step, int time)
{
    CEffect* effect = GetEffect();
    if (!effect || !pShow)
        return false;
    // PrepareSelection is not run here, so the show's beam count is set from the effect before the
    // build.
    pShow->effectBeamCount = effect->fixtures.size();
    if ((effect->IsMatrixEffect() && !effect->matrix) || effect->fixtures.isEmpty())
        return false;
    Rebuild(effect);
    return CScene::StartPlaying(step, time, false, false);
}

void CEffectScene::Rebuild(CEffect* effect)
{
    // The effect leaves the list before the steps go: the show's generator takes it and the
    // build binds the steps to a copy of it.
    effects.removeOne(effect);
    ClearSteps();
    curStepIndex = 0;
    activChannels.Fill(0);
    pShow->BuildEffectAndAddToScene(effect, this, 0);
    // The generator belongs to the show and serves other builds too, so it lets go of this effect
    // as soon as the steps exist.
    pShow->effectGenerator.Release(true);
    UpdateLen();
}

// The lists run in parallel: entry i moves counts[i] channels from an old place to a new one. With
// old universe 0 address 10, new universe 1 address 100 and a count of 3, the play channels 10, 11
// and 12 of universe 0 become 100, 101 and 102 of universe 1. Entries with a missing or negative
// universe are skipped.
void CEffectScene::UpdateActivChannels(QList<int>& oldUniverses, QList<int>& oldAddresses,
                                       QList<int>& newUniverses, QList<int>& newAddresses, QList<int>& counts)
{
    for (int i = 0; i < newAddresses.size(); ++i) {
        const int oldU = oldUniverses.value(i, -1);
        const int newU = newUniverses.value(i, -1);
        if (oldU < 0 || oldU >= playChannels.size() || newU < 0)
            continue;
        for (int j = 0; j < counts.value(i); ++j) {
            // An address that is not a play channel adds nothing at the new place. One occurrence
            // is taken per move, so overlapping ranges work: 10, 11, 12 shifted by one ends as 11,
            // 12, 13. The outer list is indexed anew each time because AddPlayChan may grow it.
            if (playChannels[oldU].removeOne(oldAddresses.value(i) + j))
                AddPlayChan(newU, newAddresses.at(i) + j);
        }
    }
    CScene::UpdateActivChannels(oldUniverses, oldAddresses, newUniverses, newAddresses, counts);
}

// Raw static levels.

int CEffectScene::GetChannelLevel(int universe, int address) const
{
    // Gives the entry's position in rawLevels, not its level; -1 when the address has none.
    for (int i = 0; i < rawLevels.size(); ++i)
        if (rawLevels.at(i).universe == universe && rawLevels.at(i).address == address)
            return i;
    return -1;
}

void CEffectScene::AddStaticLevel(int universe, int address, unsigned char level)
{
    // An existing entry is overwritten, so an address has at most one entry from here and removing
    // one is enough to clear it.
    const int i = GetChannelLevel(universe, address);
    if (i >= 0) {
        rawLevels[i].level = level;
    } else {
        channelLevel entry;
        entry.universe = universe;
        entry.address = address;
        entry.level = level;
        rawLevels.append(entry);
    }
    staticLevelsChanged = true;
}

void CEffectScene::RemoveStaticLevel(int universe, int address)
{
    const int i = GetChannelLevel(universe, address);
    if (i >= 0)
        rawLevels.removeAt(i);
}

// Profile static levels.

CEffectLevels* CEffectScene::GetEffectLevels(const CFixtureProfile* profile)
{
    // The cast of `this` selects the const overload, which does the search; without it the method
    // would call itself. Casting the result back is allowed because this object is not const here.
    return const_cast<CEffectLevels*>(static_cast<const CEffectScene*>(this)->GetEffectLevels(profile));
}

// Matches the profile's path together with its current mode, so each mode has levels of its own:
// those set in mode 0 are not found once the profile is switched to mode 1, and are found again
// after switching back. The pointer leads into profileLevels and may dangle after that list
// changes.
const CEffectLevels* CEffectScene::GetEffectLevels(const CFixtureProfile* profile) const
{
    if (!profile)
        return nullptr;
    for (const CEffectLevels& levels : profileLevels)
        if (levels.profile == profile->path && levels.mode == ModeOf(profile))
            return &levels;
    return nullptr;
}

// Gives a position in the list, or -1. Null is accepted, so callers can pass on the result of
// GetEffectLevels unchecked. For profile levels the `address` field holds the channel index in the
// profile, not an address in a universe.
int CEffectScene::GetChannelLevel(const CEffectLevels* levels, int channel)
{
    if (!levels)
        return -1;
    for (int i = 0; i < levels->levels.size(); ++i)
        if (levels->levels.at(i).address == channel)
            return i;
    return -1;
}

void CEffectScene::AddStaticLevel(const CFixtureProfile* profile, int channel, unsigned char level)
{
    if (!profile)
        return;
    CEffectLevels* levels = GetEffectLevels(profile);
    if (!levels) {
        CEffectLevels created;
        created.profile = profile->path;
        created.mode = ModeOf(profile);
        profileLevels.append(created);
        // Taken from the list after the append, because the entry to fill is the list's copy and
        // not the local `created`.
        levels = &profileLevels.last();
    }
    const int i = GetChannelLevel(levels, channel);
    if (i >= 0) {
        levels->levels[i].level = level;
    } else {
        channelLevel entry;
        entry.universe = -1;
        entry.address = channel;
        entry.level = level;
        levels->levels.append(entry);
    }
    staticLevelsChanged = true;
}

// The fixture only decides whether the channel is selected. The level is stored for its profile
// and mode, so it is shared by other fixtures of that profile in the same mode.
void CEffectScene::AddStaticLevel(CFixture* fixture, const COBChannel* channel, unsigned char level)
{
    if (fixture && channel && fixture->profile && fixture->IsSelectedChannel(channel))
        AddStaticLevel(fixture->profile, channel->index, level);
}

void CEffectScene::RemoveStaticLevel(const CFixtureProfile* profile, int channel)
{
    CEffectLevels* levels = GetEffectLevels(profile);
    // With no levels for the profile this gives -1, so the null pointer is not followed below.
    const int i = GetChannelLevel(levels, channel);
    if (i >= 0)
        levels->levels.removeAt(i);
}

// Tells whether the profile, in its current mode, has a static level for the channel, even a level
// of 0.
bool CEffectScene::IsActivChannel(const CFixtureProfile* profile, int channel) const
{
    return GetChannelLevel(GetEffectLevels(profile), channel) >= 0;
}

// Static colour and pan/tilt levels.

void CEffectScene::AddStaticColorLevel(CFixture* fixture, int beam, unsigned char r, unsigned char rFine,
                                       unsigned char g, unsigned char gFine, unsigned char b, unsigned char bFine,
                                       unsigned char w, unsigned char wFine, bool master)
{
    const CFixtureProfile* profile = fixture ? fixture->profile : nullptr;
    if (!profile || beam < 0)
        return;
    const QList<obColorGroup>& groups = master ? profile->masterColors : profile->colorBeams;
    if (beam >= groups.size())
        return;
    const obColorGroup& group = groups.at(beam);
    const unsigned char coarse[4] = {r, g, b, w};
    const unsigned char fine[4] = {rFine, gFine, bFine, wFine};
    // Without a white channel in the profile the two white levels are ignored.
    const int components = profile->hasWhite ? 4 : 3;
    for (int c = 0; c < components; ++c) {
        // Each component is checked by itself, so with only red selected green and blue get no
        // level. The fine channel has no check of its own and follows its coarse one.
        if (group.channels[c] && fixture->IsSelectedChannel(group.channels[c])) {
            AddStaticLevel(profile, group.channels[c]->index, coarse[c]);
            if (profile->color16Bit && group.fines[c])
                AddStaticLevel(profile, group.fines[c]->index, fine[c]);
        }
    }
}

void CEffectScene::AddStaticColorLevels(CFixture* fixture, unsigned char r, unsigned char rFine, unsigned char g,
                                        unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w,
                                        unsigned char wFine, bool master)
{
    const CFixtureProfile* profile = fixture ? fixture->profile : nullptr;
    if (!profile)
        return;
    const QList<obColorGroup>& groups = master ? profile->masterColors : profile->colorBeams;
    const unsigned char coarse[4] = {r, g, b, w};
    const unsigned char fine[4] = {rFine, gFine, bFine, wFine};
    const int components = profile->hasWhite ? 4 : 3;
    for (const obColorGroup& group : groups) {
        // Here the first channel's selection decides for the whole group: if it is selected, the
        // other components are set whether or not they are selected themselves.
        if (!group.channels[0] || !fixture->IsSelectedChannel(group.channels[0]))
            continue;
        for (int c = 0; c < components; ++c) {
            if (!group.channels[c])
                continue;
            AddStaticLevel(profile, group.channels[c]->index, coarse[c]);
            if (profile->color16Bit && group.fines[c])
                AddStaticLevel(profile, group.fines[c]->index, fine[c]);
        }
    }
}

void CEffectScene::AddStaticPanTiltLevel(CFixture* fixture, int beam, unsigned char pan, unsigned char tilt,
                                         unsigned char panFine, unsigned char tiltFine, bool master)
{
    const CFixtureProfile* profile = fixture ? fixture->profile : nullptr;
    if (!profile || beam < 0)
        return;
    const QList<obPanTiltGroup>& groups = master ? profile->masterPanTilts : profile->panTiltBeams;
    if (beam >= groups.size())
        return;
    const obPanTiltGroup& group = groups.at(beam);
    // The three lists run in parallel, and value() gives null where the fine or range list is
    // shorter. The coarse level is mapped into the channel's range, while the fine level is stored
    // as it came.
    auto set = [&](const QList<COBChannel*>& channels, const QList<COBChannel*>& fines,
                   const QList<COBPreset*>& ranges, unsigned char coarse, unsigned char fineLevel) {
        for (int i = 0; i < channels.size(); ++i) {
            const COBChannel* channel = channels.at(i);
            if (!channel || !fixture->IsSelectedChannel(channel))
                continue;
            AddStaticLevel(profile, channel->index, CFixture::MapToRange(coarse, ranges.value(i, nullptr)));
            if (profile->panTilt16Bit && fines.value(i, nullptr))
                AddStaticLevel(profile, fines.at(i)->index, fineLevel);
        }
    };
    set(group.pans, group.finePans, group.panPresets, pan, panFine);
    set(group.tilts, group.fineTilts, group.tiltPresets, tilt, tiltFine);
}

void CEffectScene::AddStaticPanTiltLevels(CFixture* fixture, unsigned char pan, unsigned char tilt,
                                          unsigned char panFine, unsigned char tiltFine, bool master)
{
    if (!fixture || !fixture->profile)
        return;
    // Has to count the same list that AddStaticPanTiltLevel picks for `master`, otherwise beams
    // would be left out or asked for in vain.
    const int count = master ? fixture->profile->masterPanTilts.size() : fixture->profile->panTiltBeams.size();
    for (int beam = 0; beam < count; ++beam)
        AddStaticPanTiltLevel(fixture, beam, pan, tilt, panFine, tiltFine, master);
}

// Play channels.

void CEffectScene::AddPlayChan(int universe, int address)
{
    // A negative universe is ignored. The outer list grows until the universe has an index:
    // universe 2 on an empty list appends three lists, 0 to 2. An address added twice is kept
    // twice.
    if (universe < 0)
        return;
    while (playChannels.size() <= universe)
        playChannels.append(QList<int>());
    playChannels[universe].append(address);
}

void CEffectScene::AddColorPlayChan(int universe, int c1, int c2, int c3, int white)
{
    AddPlayChan(universe, c1);
    AddPlayChan(universe, c2);
    AddPlayChan(universe, c3);
    // A negative white address means there is none; the three colour addresses are added without
    // such a test.
    if (white >= 0)
        AddPlayChan(universe, white);
}

void CEffectScene::AddPanPlayChan(int universe, int coarse, int fine)
{
    AddPlayChan(universe, coarse);
    if (fine >= 0)
        AddPlayChan(universe, fine);
}

void CEffectScene::AddTiltPlayChan(int universe, int coarse, int fine)
{
    AddPanPlayChan(universe, coarse, fine);
}

bool CEffectScene::IsPlayChan(int universe, int address) const
{
    return universe >= 0 && universe < playChannels.size() && playChannels.at(universe).contains(address);
}

// Taking fixtures over.

void CEffectScene::UpdateDeletedFixtures(const CGroup* group)
{
    // Stores the selection as it is at this moment on the newer scene; RemoveEffectFixtures of an
    // older scene then reads it as the list of fixtures that may be taken. A null group empties
    // it.
    deletedFixtures = group ? group->selectedFixtures : QList<CFixture*>();
}

// Lays the lists out as one table of 512 flags per universe, so that a test is a single look-up
// instead of a list search. Address 5 of universe 1 is flag 517. Addresses outside 0 to 511 are
// left out.
std::vector<unsigned char> CEffectScene::PlayChanFlags() const
{
    std::vector<unsigned char> flags(size_t(playChannels.size()) * 512, 0);
    for (int u = 0; u < playChannels.size(); ++u)
        for (int address : playChannels.at(u))
            if (address >= 0 && address < 512)
                flags[size_t(u) * 512 + size_t(address)] = 1;
    return flags;
}

// Called on the older scene. True means that stopWhenEmpty was asked for and the first step has no
// records left, so the caller can stop this scene.
bool CEffectScene::RemoveEffectFixtures(CEffectScene* newer, bool stopWhenEmpty)
{
    if (steps.isEmpty() || !newer || newer->deletedFixtures.isEmpty())
        return false;
    // Which fixtures go depends only on the two scenes' play channels, not on the step; one
    // pass over each step's records then removes them.
    const std::vector<unsigned char> mine = PlayChanFlags();
    const std::vector<unsigned char> theirs = newer == this ? mine : newer->PlayChanFlags();
    // Only universes that both tables cover are compared, so one index fits either table.
    const int universes = std::min(playChannels.size(), newer->playChannels.size());
    QSet<const CFixture*> taken;
    for (const CFixture* fixture : qAsConst(newer->deletedFixtures)) {
        if (!fixture || fixture->universe < 0 || fixture->universe >= universes)
            continue;
        const int count = fixture->profile ? fixture->profile->GetNbChannels() : 1;
        for (int j = 0; j < count; ++j) {
            const int address = fixture->address + j;
            if (address < 0 || address >= 512)
                continue;
            const size_t at = size_t(fixture->universe) * 512 + size_t(address);
            // One address driven by both scenes is enough for the whole fixture to go. Example:
            // with a fixture at address 10 with four channels and both scenes driving only 12, the
            // loop passes 10 and 11 and takes the fixture at 12.
            if (mine[at] && theirs[at]) {
                taken.insert(fixture);
                break;
            }
        }
    }
    if (taken.isEmpty())
        return stopWhenEmpty && steps.first()->fixtLevels.isEmpty();
    for (int s = 0; s < steps.size(); ++s) {
        CStep* step = steps.at(s);
        std::vector<bool> kept(size_t(step->RecordCount()), true);
        for (int r = 0; r < step->RecordCount(); ++r) {
            const SStepSlot& record = step->Slot(r);
            if (!taken.contains(record.fixture))
                continue;
            kept[size_t(r)] = false;
            // The playing lists hold for the whole scene, so they are edited during the first step
            // and not again for each later one.
            if (s == 0) {
                const int i = playingFixtures.indexOf(record.fixture);
                if (i >= 0) {
                    playingFixtures.removeAt(i);
                    if (i < playingBeams.size())
                        playingBeams.removeAt(i);
                }
            }
        }
        step->KeepRecords(kept);
        // Returns before the later steps are filtered; they still hold the taken fixtures'
        // records.
        if (s == 0 && stopWhenEmpty && step->fixtLevels.isEmpty())
            return true;
    }
    return false;
}

// A match counts when the scene's page is the current one, or on another page if playInCurPage is
// set. The two tests below follow the same rule.
bool CEffectScene::IsSliderShortCut(int key, const QString& text, bool onCurrentPage) const
{
    if (!sliderTrigger.IsShortCut(key, text))
        return false;
    return playInCurPage || onCurrentPage;
}

bool CEffectScene::IsSliderMidiTrigger(eMidiCmdType type, int first, int second, bool onCurrentPage) const
{
    const CMidiTrigger& midi = sliderTrigger.midiTrigger;
    if (midi.eType != type || midi.ucChannel != first || midi.ucValue != second)
        return false;
    return playInCurPage || onCurrentPage;
}

bool CEffectScene::IsSliderSaTrigger(unsigned char b1, unsigned char b2, unsigned char b3, bool onCurrentPage) const
{
    const COBTrigger& t = sliderTrigger;
    // A stored value of 0 means nothing is assigned, so an incoming 0 does not match it. One of
    // the three matching is enough.
    const bool match = (t.ucSaButton && t.ucSaButton == b1) || (t.ucSaRemote && t.ucSaRemote == b2)
                       || (t.ucSaContact && t.ucSaContact == b3);
    return match && (playInCurPage || onCurrentPage);
}
