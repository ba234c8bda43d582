// Live channels: levels that override the composed output while the live board is open,
// set by the channel faders, the channel triggers and the phones and tablets.

#include "engine/Show.h"

#include <algorithm>

namespace orbena {

namespace {

constexpr int kChannels = 512;

} // namespace

void CShow::SetLiveChannel(int universe, int channel, unsigned char level, bool on)
{
    if (!arraysReady || universe < 0 || universe >= nbUniverses)
        return;
    unsigned char* levels = liveDmxLevels[universe];
    unsigned char* flags = liveFlags[universe];
    if (channel >= 0 && channel < kChannels) {
        levels[channel] = on ? level : 0;
        flags[channel] = on ? 1 : 0;
    } else {
        std::fill(levels, levels + kChannels, on ? level : 0);
        std::fill(flags, flags + kChannels, on ? 1 : 0);
        universeLive[size_t(universe)] = on ? 1 : 0;
    }
    if (on) {
        hasLiveChannels = true;
        return;
    }
    // The composition does not rewrite a universe without fixtures from the scene layer:
    // its output would keep the live level that was just switched off.
    if (!universeUsed[size_t(universe)])
        outDmxLevels.Fill(universe, 0);
    CheckLiveChannelsState();
}

void CShow::SetLiveColor(int universe, int channel, int count, unsigned char r, unsigned char g, unsigned char b,
                         unsigned char w, bool withW)
{
    if (!arraysReady || universe < 0 || universe >= nbUniverses || channel >= kChannels)
        return;
    const int size = withW ? 4 : 3;
    // The last group that fits ends at 511 for 3 channels and at 510 for 4.
    const int limit = withW ? 508 : 509;
    const unsigned char colour[4] = {r, g, b, w};
    unsigned char* levels = liveDmxLevels[universe];
    unsigned char* flags = liveFlags[universe];
    int start = std::max(channel, 0);
    for (int n = 0; n < count && start < limit; ++n, start += size) {
        for (int i = 0; i < size; ++i) {
            levels[start + i] = colour[i];
            flags[start + i] = 1;
        }
    }
    universeLive[size_t(universe)] = 1;
    hasLiveChannels = true;
}

void CShow::ReleaseLiveChannels()
{
    hasLiveChannels = false;
    if (!arraysReady)
        return;
    std::fill(universeLive.begin(), universeLive.end(), 0);
    liveFlags.Fill(0);
    liveDmxLevels.Fill(0);
    const int n = std::min(int(universeUsed.size()), outDmxLevels.Count());
    for (int u = 0; u < n; ++u)
        if (!universeUsed[size_t(u)])
            outDmxLevels.Fill(u, 0);
}

void CShow::CheckLiveChannelsState()
{
    hasLiveChannels = false;
    if (!arraysReady)
        return;
    for (int u = 0; u < nbUniverses && !hasLiveChannels; ++u) {
        const unsigned char* flags = liveFlags[u];
        hasLiveChannels = universeLive[size_t(u)] || std::any_of(flags, flags + kChannels, [](unsigned char f) {
                              return f != 0;
                          });
    }
}

} // namespace orbena
