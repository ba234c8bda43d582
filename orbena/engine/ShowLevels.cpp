// The per-universe layers and the maps from addresses to fixtures and channels.

#include "engine/Show.h"

#include <algorithm>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"

namespace orbena {

// Sizes every per-universe layer to the same count, taking a negative count as zero. Levels and
// maps start empty, while liveEnabled starts at 1.
void CShow::InitDmxArrays(int n)
{
    nbUniverses = std::max(n, 0);
    universeUsed.assign(size_t(nbUniverses), 0);
    universeLive.assign(size_t(nbUniverses), 0);
    liveFlags.Allocate(nbUniverses, 0);
    liveEnabled.Allocate(nbUniverses, 1);
    sceneDmxLevels.Allocate(nbUniverses, 0);
    liveDmxLevels.Allocate(nbUniverses, 0);
    outDmxLevels.Allocate(nbUniverses, 0);
    nextDmxLevels.Allocate(nbUniverses, 0);
    inDmxLevels.Allocate(nbUniverses, 0);
    saDimmerChannels.Allocate(nbUniverses, 0);
    virtualFixtures.Allocate(nbUniverses, nullptr);
    addrFixtures.Allocate(nbUniverses, nullptr);
    addrChannels.Allocate(nbUniverses, nullptr);
    // Set last, because TShowLevelLayers reports zero universes until this is true.
    arraysReady = true;
}

// With `all`, clears the scene layer and the output of every universe; otherwise only the scene
// layer of universes marked as used, leaving the output as it is.
void CShow::ResetDmxLevels(bool all)
{
    if (all) {
        sceneDmxLevels.Fill(0);
        outDmxLevels.Fill(0);
        return;
    }
    const int n = std::min(int(universeUsed.size()), sceneDmxLevels.Count());
    for (int u = 0; u < n; ++u)
        if (universeUsed[size_t(u)])
            sceneDmxLevels.Fill(u, 0);
}

// Creates the fixture for an address on first request and returns the same one afterwards; null
// when the slot does not exist.
CFixture* CShow::GetVirtualFixture(int universe, int address)
{
    if (!HasSlot(universe, address))
        return nullptr;
    // A reference to the map's entry, so the assignment below fills the map itself.
    CFixture*& slot = virtualFixtures[universe][address];
    if (!slot) {
        slot = new CFixture(address, universe);
        virtualFixtArray.append(slot);
        universeUsed[size_t(universe)] = 1;
    }
    return slot;
}

// Rebuilds both maps from nothing. Where two fixtures overlap, the later one in fixtArray takes
// the slot.
void CShow::UpdateFixtureChannels()
{
    addrFixtures.Fill(nullptr);
    addrChannels.Fill(nullptr);
    for (CFixture* f : fixtArray) {
        const CFixtureProfile* profile = f->profile;
        const int u = f->universe;
        if (!profile || u < 0 || u >= addrFixtures.Count())
            continue;
        // A fixture that crosses channel 511 maps only the channels that exist.
        const int n = profile->GetNbChannels();
        // A fixture at 510 with 6 channels maps only channels 0 and 1; one at -2 starts with its
        // channel 2 in slot 0.
        for (int i = std::max(0, -f->address); i < n && f->address + i < 512; ++i) {
            addrFixtures[u][f->address + i] = f;
            addrChannels[u][f->address + i] = profile->GetChannel(i);
        }
    }
}

void CShow::InitSaAreas()
{
    const int n = std::clamp(NbAreasInUse(), 1, int(MAX_AREAS));
    for (int a = n; a < MAX_AREAS; ++a)
        saAreaEnds[a] = 0;
    // A single negative end makes all the ends be laid out evenly: four areas get 1023 / 4 = 255
    // each, so 255, 510 and 765.
    if (std::any_of(saAreaEnds, saAreaEnds + n, [](int end) { return end < 0; }))
        for (int k = 1; k < n; ++k)
            saAreaEnds[k - 1] = k * (1023 / n);
    // The last area in use ends at 1023 even when the other ends were kept.
    saAreaEnds[n - 1] = 1023;
}

void CShow::InitSaDimmerChannels()
{
    saDimmerChannels.Fill(0);
    for (const CFixture* f : fixtArray) {
        const CFixtureProfile* profile = f->profile;
        const int u = f->universe;
        if (!profile || !profile->GetCurrentMode() || u < 0 || u >= saDimmerChannels.Count())
            continue;
        const int n = profile->GetNbChannels();
        // Marks the channels of the wanted types, skipping lsb ones, and tells whether it found
        // any within the universe.
        const auto mark = [&](bool wanted(obChannelType), unsigned char value) {
            bool any = false;
            for (int i = std::max(0, -f->address); i < n && f->address + i < 512; ++i) {
                const COBChannel* c = profile->GetChannel(i);
                if (!c->lsb && wanted(c->type)) {
                    saDimmerChannels[u][f->address + i] = value;
                    any = true;
                }
            }
            return any;
        };
        // Colour channels get the value 2 only when the fixture has no dimmer channel to mark with
        // 1.
        if (!mark([](obChannelType t) { return t == CHANNEL_DIMMER; }, 1)) {
            mark([](obChannelType t) {
                return t == CHANNEL_RED || t == CHANNEL_GREEN || t == CHANNEL_BLUE || t == CHANNEL_WHITE ||
                       t == CHANNEL_COLOR_DIMMER;
            }, 2);
        }
    }
}

} // namespace orbena
