#ifndef CHANNELTRIGGER_H
#define CHANNELTRIGGER_H

#include "frame/OBTrigger.h"

// The key, MIDI or DMX-input binding of one DMX channel (a fader of the channel faders), in
// both programs.
class CChannelTrigger
{
public:
    // An empty binding whose target is the channel.
    CChannelTrigger(int channelAddress, int channelUniverse) : address(channelAddress), universe(channelUniverse)
    {
        trigger.nChannel = channelAddress;
        trigger.bChannelTrigger = 1;
    }

    int address;                // from 0
    int universe;
    COBTrigger trigger;
};

#endif
