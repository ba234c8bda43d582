// Rendering of fixture level records into universe arrays: run for every record of every
// playing step on every tick, so it works on raw arrays and never allocates.

#include "playback/FixtureLevels.h"

#include <algorithm>
#include <cstdint>

#include "fixtures/FixtureProfile.h"
#include "fixtures/Fixture.h"
#include "frame/DimmerCurves.h"
#include "playback/LiveRecordRules.h"
#include "playback/Scene.h"
#include "playback/Step.h"

// A record spans a few bytes: GCC would turn its byte loops into memset and memcpy calls,
// which cost more than the loops themselves when run for every record of every tick.
#if defined(__GNUC__) && !defined(__clang__)
#define OB_INLINE_BYTE_LOOPS __attribute__((optimize("no-tree-loop-distribute-patterns")))
#else
#define OB_INLINE_BYTE_LOOPS
#endif

namespace {
const int kChannels = CUniverseTable<unsigned char>::CHANNELS;

// What blackout and beam on do to a channel type: 0, 255, the default-preset value
// (beam on only) or nothing.
enum eLiveWrite { LIVE_NONE, LIVE_ZERO, LIVE_FULL, LIVE_DEFAULT };

eLiveWrite BlackoutWrite(obChannelType type)
{
    switch (type) {
    case CHANNEL_DIMMER: case CHANNEL_IRIS: case CHANNEL_ZOOM: case CHANNEL_SHUTTER: case CHANNEL_LAMP:
    case CHANNEL_RED: case CHANNEL_GREEN: case CHANNEL_BLUE: case CHANNEL_WHITE: case CHANNEL_COLOR_DIMMER:
    case CHANNEL_HUE: case CHANNEL_SATURATION: case CHANNEL_VALUE:
        return LIVE_ZERO;
    case CHANNEL_CYAN: case CHANNEL_MAGENTA: case CHANNEL_YELLOW:
        return LIVE_FULL;    // subtractive colour: full filters are dark
    default:
        return LIVE_NONE;
    }
}

eLiveWrite BeamOnWrite(obChannelType type)
{
    switch (type) {
    case CHANNEL_RED: case CHANNEL_GREEN: case CHANNEL_BLUE: case CHANNEL_WHITE: case CHANNEL_COLOR_DIMMER:
    case CHANNEL_HUE: case CHANNEL_SATURATION: case CHANNEL_VALUE:
        return LIVE_FULL;
    case CHANNEL_DIMMER: case CHANNEL_IRIS: case CHANNEL_ZOOM: case CHANNEL_SHUTTER: case CHANNEL_LAMP:
        return LIVE_DEFAULT;
    case CHANNEL_CYAN: case CHANNEL_MAGENTA: case CHANNEL_YELLOW:
        return LIVE_ZERO;
    default:
        return LIVE_NONE;
    }
}

}

void GetDimmerLevel(unsigned char& level, int dimmer)
{
    DimmerCurves::Level(level, dimmer);
}

void GetColorDimmerLevels(unsigned char& c1, unsigned char& c2, unsigned char& c3, int dimmer)
{
    DimmerCurves::Color(c1, c2, c3, dimmer);
}

void CFixtureLevels::WriteDmxLevels(unsigned char** universes, bool live)
{
    if (!m_step)
        return;
    WriteDmxLevels(m_step->Slot(m_index), m_step->Bytes(m_index), scene, universes, live);
}

void CFixtureLevels::WriteDmxLevels(const SStepSlot& slot, const unsigned char* bytes, CScene* scene,
                                    unsigned char** universes, bool live)
{
    if (slot.fixture)
        WriteDmxLevels(slot, slot.fixture->universe, slot.fixture->address, bytes, scene, universes, live);
}

OB_INLINE_BYTE_LOOPS void CFixtureLevels::WriteDmxLevels(const SStepSlot& slot, int universe, int address,
                                                         const unsigned char* bytes, CScene* scene,
                                                         unsigned char** universes, bool live)
{
    const CFixtureProfile* profile = slot.profile;
    const int nbChannels = slot.nbChannels;
    if (!universes || !slot.fixture || !scene)
        return;
    if (universe < 0 || universe >= scene->activChannels.Count() || universe >= scene->snapChannels.Count() ||
        !universes[universe])
        return;
    // Only the channels inside the universe: [lo, hi) by address.
    const int lo = std::max(address, 0);
    const int hi = std::min(address + nbChannels, int(kChannels));
    if (lo >= hi)
        return;

    unsigned char* out = universes[universe];
    // The record's active flags as one word where they fit (a row of 64 bytes to read,
    // not one of 512).
    const bool flagWord = hi - lo <= 64;
    const std::uint64_t flagBits = flagWord ? scene->activChannels.Bits(universe, lo, hi - lo) : 0;
    const unsigned char* activeRow = scene->activChannels[universe];
    auto active = [&](int a) { return flagWord ? ((flagBits >> (a - lo)) & 1) != 0 : activeRow[a] != 0; };
    CFlagTable& snaps = scene->snapChannels;
    // The level of address a: straight from the record when it covers [lo, hi) (the bounds
    // checked once here, not per channel), else from a copy padded with zeros.
    const unsigned char* stored = bytes;
    const int storedCount = slot.size;
    unsigned char padded[kChannels];
    const bool covered = storedCount >= hi - address;
    if (!covered) {
        for (int a = lo; a < hi; ++a)
            padded[a] = a - address < storedCount ? stored[a - address] : 0;
    }
    const unsigned char* base = covered ? stored : padded;
    const int offset = covered ? address : 0;
    auto level = [base, offset](int a) -> unsigned char { return base[a - offset]; };
    // The address of a profile channel (by its index, -1 for none) when it lies in the
    // rendered range, else -1.
    auto at = [&](int index) {
        const int a = index < 0 ? -1 : address + index;
        return a >= lo && a < hi ? a : -1;
    };

    const int dimmer = live ? scene->dimmer : 50;
    const bool htp = scene->priority == 0;
    snaps.ClearRange(universe, lo, hi - lo);

    // Highest takes precedence compares against what the universe held before this record.
    unsigned char before[kChannels];
    bool handled[kChannels];
    if (htp) {
        for (int a = lo; a < hi; ++a)
            before[a] = out[a];
    }
    auto put = [&](int a, unsigned char v) {
        if (!htp || v >= before[a])
            out[a] = v;
    };

    const bool dimmed = dimmer != 50 && profile;
    if (dimmed) {
        for (int a = lo; a < hi; ++a)
            handled[a] = false;
        if (!htp) {
            for (int a = lo; a < hi; ++a)
                if (active(a))
                    out[a] = level(a);
        }
        LiveRecordRules::Dim(
            LiveRecordRules::CProfileChannels(profile), dimmer, at, active, level,
            [dimmer](unsigned char v) {
                DimmerCurves::Level(v, dimmer);
                return v;
            },
            [&](int a, unsigned char v) {
                put(a, v);
                handled[a] = true;
            });
        if (htp) {
            for (int a = lo; a < hi; ++a)
                if (active(a) && !handled[a])
                    out[a] = std::max(out[a], level(a));
        }
    } else if (htp) {
        for (int a = lo; a < hi; ++a)
            if (active(a))
                out[a] = std::max(out[a], level(a));
    } else {
        for (int a = lo; a < hi; ++a)
            if (active(a))
                out[a] = level(a);
    }

    if (!live)
        return;

    if (scene->blackout || (scene->beamOn && profile)) {
        if (!profile) {
            // A raw channel: blackout darkens it whatever it drives.
            for (int a = lo; a < hi; ++a) {
                out[a] = 0;
                snaps.Set(universe, a);
            }
            return;
        }
        const int modeEnd = std::min(hi, address + profile->GetNbChannels());
        for (int a = lo; a < modeEnd; ++a) {
            const COBChannel* channel = profile->GetChannel(a - address);
            const eLiveWrite write = scene->blackout ? BlackoutWrite(channel->type) : BeamOnWrite(channel->type);
            if (write == LIVE_NONE)
                continue;
            if (write == LIVE_DEFAULT) {
                const COBPreset* preset = channel->GetDefaultPreset();
                out[a] = preset ? preset->dmxDefault : 255;
            } else {
                out[a] = write == LIVE_ZERO ? 0 : 255;
            }
            snaps.Set(universe, a);
        }
        return;
    }

    if (scene->liveColor && profile && profile->HasColorMixing()) {
        unsigned char color[4];
        const int components = LiveRecordRules::ColorFor(profile, scene->color, color);
        LiveRecordRules::Color(LiveRecordRules::CProfileChannels(profile), color, components, at, active,
                               [&](int a, unsigned char v) {
                                   if (htp && v < before[a])
                                       return;
                                   out[a] = v;
                                   snaps.Set(universe, a);
                               });
    }
}
