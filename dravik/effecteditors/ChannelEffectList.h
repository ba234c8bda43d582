#ifndef CHANNELEFFECTLIST_H
#define CHANNELEFFECTLIST_H

#include "effecteditors/EffectIconList.h"
#include "fixtures/OBTypes.h"

class COBChannel;

// The channel types a preset effect may drive, one item per type and rank.
class CChannelEffectList : public CEffectIconList
{
    Q_OBJECT

public:
    using CEffectIconList::CEffectIconList;

    void AddChannel(COBChannel* channel, bool selected);
    void AddChannels() { AddItems(false); }
    bool Contains(obChannelType type, int index) const;
};

#endif
