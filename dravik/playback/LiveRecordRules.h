#ifndef LIVERECORDRULES_H
#define LIVERECORDRULES_H

#include "fixtures/FixtureProfile.h"
#include "frame/OBColor.h"
#include "frame/OBColorConv.h"
#include "frame/DimmerCurves.h"

// How a scene's dimmer and live colour act on one record, written once for both writers
// that apply them: the record writer, which reads the profile's own lists, and the step
// render, which reads them from a per-profile plan.
//
// `channels` gives the profile's dimmer channels and colour groups by channel index (-1
// for a missing channel): Dimmers(), Dimmer(d), Groups(), Group(g, c) with components 0 to
// 2 and the white at 3. The writer gives where a channel index lies in what it renders
// (`at`, -1 outside it), whether that place is active (`on`), its stored level (`level`),
// and how it writes (`put`: by priority against what the universe held before the record).
// The rules run inside the writers' record loops, where their callables must stay in
// registers: always inline.
#if defined(__GNUC__)
#define OB_RULES_INLINE inline __attribute__((always_inline))
#else
#define OB_RULES_INLINE inline
#endif

namespace LiveRecordRules {

// The dimmer: the dimmer channels and each group's white through the curve (`dimLevel`),
// each group's three components together, in the profile's order. Every channel written
// is handed to `put` once per list it is in.
template <typename Channels, typename At, typename On, typename Level, typename DimLevel, typename Put>
OB_RULES_INLINE void Dim(const Channels& channels, int dimmer, At at, On on, Level level, DimLevel dimLevel, Put put)
{
    for (int d = 0; d < channels.Dimmers(); ++d) {
        const int k = at(channels.Dimmer(d));
        if (k >= 0 && on(k))
            put(k, dimLevel(level(k)));
    }
    for (int g = 0; g < channels.Groups(); ++g) {
        int place[3];
        bool any = false;
        for (int c = 0; c < 3; ++c) {
            place[c] = at(channels.Group(g, c));
            any = any || (place[c] >= 0 && on(place[c]));
        }
        if (any) {
            // A component outside the record still counts for the colour, as 0.
            unsigned char v[3];
            for (int c = 0; c < 3; ++c)
                v[c] = place[c] >= 0 ? level(place[c]) : 0;
            DimmerCurves::Color(v[0], v[1], v[2], dimmer);
            for (int c = 0; c < 3; ++c) {
                if (place[c] >= 0 && on(place[c]))
                    put(place[c], v[c]);
            }
        }
        const int white = at(channels.Group(g, 3));
        if (white >= 0 && on(white))
            put(white, dimLevel(level(white)));
    }
}

// The live colour as `profile` takes it, in `color`; returns how many components a colour
// group takes (3, or 4 with white).
inline int ColorFor(const CFixtureProfile* profile, const COBColor& live, unsigned char color[4])
{
    color[0] = live.r;
    color[1] = live.g;
    color[2] = live.b;
    color[3] = live.w;
    if (profile->colorType == COLOR_CMY) {
        for (int c = 0; c < 3; ++c)
            color[c] = static_cast<unsigned char>(255 - color[c]);
    } else if (profile->colorType == COLOR_HSV) {
        RGBtoHSV(color[0], color[1], color[2]);
    } else if (profile->hasWhite) {
        return 4;
    }
    return 3;
}

// The live colour over the active colour channels of every group (`write` decides by
// priority and marks the channel snapped).
template <typename Channels, typename At, typename On, typename Write>
OB_RULES_INLINE void Color(const Channels& channels, const unsigned char color[4], int components, At at, On on,
                  Write write)
{
    for (int g = 0; g < channels.Groups(); ++g) {
        for (int c = 0; c < components; ++c) {
            const int k = at(channels.Group(g, c));
            if (k >= 0 && on(k))
                write(k, color[c]);
        }
    }
}

// A profile's own lists as `channels`.
class CProfileChannels
{
public:
    explicit CProfileChannels(const CFixtureProfile* profile) : m_profile(profile) {}
    int Dimmers() const { return m_profile->dimmers.size(); }
    int Dimmer(int d) const { return Index(m_profile->dimmers.at(d)); }
    int Groups() const { return m_profile->colorBeams.size(); }
    int Group(int g, int c) const { return Index(m_profile->colorBeams.at(g).channels[c]); }

private:
    static int Index(const COBChannel* channel) { return channel ? channel->index : -1; }
    const CFixtureProfile* m_profile;
};

}

#endif
