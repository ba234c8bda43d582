/*
 * Copies a binding field by field to a further channel's trigger, then raises one number by the
 * place in the list.
 */
#include "frame/ChannelTrigger.h"

void CopyMidiTrigger(const CMidiTrigger& source, CMidiTrigger& copy, int k, bool followValues, bool followChannels)
{
    copy.ucChannel = source.ucChannel;
    copy.ucValue = source.ucValue;
    copy.ucMin = source.ucMin;
    copy.ucMax = source.ucMax;
    copy.bNoteAutoRelease = source.bNoteAutoRelease;
    copy.eType = source.eType;
    copy.strText = source.strText;
    if (followValues) {
        // The step is k + 1: value 126 gives 127 for k = 0, while k = 1 would pass 127 and keeps
        // 126.
        if (source.ucValue + k < 127)
            copy.ucValue = static_cast<unsigned char>(source.ucValue + k + 1);
    } else if (followChannels) {
        if (source.ucChannel + k < 15)
            copy.ucChannel = static_cast<unsigned char>(source.ucChannel + k + 1);
    }
    if (copy.ucValue != source.ucValue)
        copy.UpdateText();
}

void CopyDmxTrigger(const CDmxTrigger& source, CDmxTrigger& copy, int k, bool followChannels)
{
    copy.nUniverse = source.nUniverse;
    copy.nDmxChannel = source.nDmxChannel;
    copy.ucLevel = source.ucLevel;
    copy.ucMin = source.ucMin;
    copy.ucMax = source.ucMax;
    copy.nMode = source.nMode;
    copy.strText = source.strText;
    // Channels count from 0: 510 gives 511 for k = 0 and stays 510 for k = 1.
    if (followChannels && source.nDmxChannel + k < 511) {
        copy.nDmxChannel = source.nDmxChannel + k + 1;
        copy.UpdateText();
    }
}
