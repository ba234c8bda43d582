// Rendering of fixture level records into universe arrays: run for every record of every
// playing step on every tick, so it works on raw arrays and never allocates.

#include "playback/FixtureLevels.h"

#include <algorithm>
#include <cstdint>

#include "fixtures/FixtureProfile.h"
#include "frame/OBColorConv.h"
#include "fixtures/Fixture.h"
#include "playback/DimmerCurves.h"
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

inline void DimLevel(unsigned char& level, int dimmer) { DimmerCurves::Level(level, dimmer); }
inline void DimColor(unsigned char& c1, unsigned char& c2, unsigned char& c3, int dimmer)
{
    DimmerCurves::Color(c1, c2, c3, dimmer);
}
}

void GetDimmerLevel(unsigned char& level, int dimmer)
{
    DimLevel(level, dimmer);
}

void GetColorDimmerLevels(unsigned char& c1, unsigned char& c2, unsigned char& c3, int dimmer)
{
    DimColor(c1, c2, c3, dimmer);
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
    // The address of a profile channel when it lies in the rendered range, else -1.
    auto place = [&](const COBChannel* channel) {
        const int a = channel ? address + channel->index : -1;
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
        for (const COBChannel* channel : qAsConst(profile->dimmers)) {
            const int a = place(channel);
            if (a < 0 || !active(a))
                continue;
            unsigned char v = level(a);
            DimLevel(v, dimmer);
            put(a, v);
            handled[a] = true;
        }
        if (profile->HasColorMixing()) {
            for (const obColorGroup& group : qAsConst(profile->colorBeams)) {
                int at[3];
                bool any = false;
                for (int c = 0; c < 3; ++c) {
                    at[c] = place(group.channels[c]);
                    any = any || (at[c] >= 0 && active(at[c]));
                }
                if (any) {
                    unsigned char v[3];
                    for (int c = 0; c < 3; ++c)
                        v[c] = at[c] >= 0 ? level(at[c]) : 0;
                    DimColor(v[0], v[1], v[2], dimmer);
                    for (int c = 0; c < 3; ++c) {
                        if (at[c] >= 0 && active(at[c])) {
                            put(at[c], v[c]);
                            handled[at[c]] = true;
                        }
                    }
                }
                const int white = place(group.channels[3]);
                if (white >= 0 && active(white)) {
                    unsigned char v = level(white);
                    DimLevel(v, dimmer);
                    put(white, v);
                    handled[white] = true;
                }
            }
        }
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
        unsigned char color[4] = {scene->color.r, scene->color.g, scene->color.b, scene->color.w};
        int components = 3;
        if (profile->colorType == COLOR_CMY) {
            for (int c = 0; c < 3; ++c)
                color[c] = static_cast<unsigned char>(255 - color[c]);
        } else if (profile->colorType == COLOR_HSV) {
            RGBtoHSV(color[0], color[1], color[2]);
        } else if (profile->hasWhite) {
            components = 4;
        }
        for (const obColorGroup& group : qAsConst(profile->colorBeams)) {
            for (int c = 0; c < components; ++c) {
                const int a = place(group.channels[c]);
                if (a < 0 || !active(a) || (htp && color[c] < before[a]))
                    continue;
                out[a] = color[c];
                snaps.Set(universe, a);
            }
        }
    }
}
