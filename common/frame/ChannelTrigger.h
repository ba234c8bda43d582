#ifndef CHANNELTRIGGER_H
#define CHANNELTRIGGER_H

#include <QList>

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

// Position of the first record of the channel in `records`, -1 when there is none. Both
// programs find a channel's trigger this way: the first record wins.
inline int IndexOfChannelTrigger(const QList<CChannelTrigger*>& records, int address, int universe)
{
    for (int i = 0; i < records.size(); ++i)
        if (records.at(i)->address == address && records.at(i)->universe == universe)
            return i;
    return -1;
}

// The copies the channel faders make of a binding's parts for the k-th further channel a
// trigger dialog lists (k from 0). MIDI: the note, controller or program number rises with
// the list (`followValues`), or the MIDI channel does (`followChannels`); a value that would
// pass 127 or a channel that would pass 15 keeps the source's.
void CopyMidiTrigger(const CMidiTrigger& source, CMidiTrigger& copy, int k, bool followValues, bool followChannels);
// DMX input: with `followChannels` the input channel rises with the list, keeping the
// source's where it would pass 511.
void CopyDmxTrigger(const CDmxTrigger& source, CDmxTrigger& copy, int k, bool followChannels);

#endif
