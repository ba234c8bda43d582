#ifndef CHANNELPROBE_H
#define CHANNELPROBE_H

#include <vector>

#include "playback/FixtureLevels.h"

// A record that notes which of its channels a setter wrote, in order, and the levels; with
// `write` false it writes nothing. `other`: the setter asked for a colour group or a pan/tilt
// channel as well.
class CChannelProbe : public CFixtureLevels
{
public:
    CChannelProbe(CStep* step, int index, bool write = true) : CFixtureLevels(step, index), m_write(write) {}

    void SetLevel(int channel, unsigned char level) override
    {
        written.push_back(channel);
        writtenLevels.push_back(level);
        if (m_write)
            CFixtureLevels::SetLevel(channel, level);
    }
    void SetColorLevels(int, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char,
                        unsigned char, unsigned char, unsigned char, bool, bool) override
    {
        other = true;
    }
    void SetPanLevel(int, int, unsigned char, unsigned char, bool) override { other = true; }
    void SetTiltLevel(int, int, unsigned char, unsigned char, bool) override { other = true; }

    std::vector<int> written;
    std::vector<unsigned char> writtenLevels;
    bool other = false;

private:
    bool m_write;
};

#endif
