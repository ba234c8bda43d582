#ifndef CHANNELPROBE_H
#define CHANNELPROBE_H

#include <vector>

#include "playback/FixtureLevels.h"

// A record that notes which of its channels a setter wrote, in order.
class CChannelProbe : public CFixtureLevels
{
public:
    CChannelProbe(CStep* step, int index) : CFixtureLevels(step, index) {}

    void SetLevel(int channel, unsigned char level) override
    {
        written.push_back(channel);
        CFixtureLevels::SetLevel(channel, level);
    }

    std::vector<int> written;
};

#endif
