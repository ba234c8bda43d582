#include "fixtures/OBChannel.h"
#include "show/Mask.h"
#include "show/Show.h"

int CShow::GetMaskCount() const
{
    return masks.size();
}

QList<QPair<int, int>> CShow::GetMaskAddresses(int index) const
{
    QList<QPair<int, int>> addresses;
    if (index < 0 || index >= masks.size())
        return addresses;
    for (const channelLevel& level : masks.at(index)->levels)
        addresses.append(qMakePair(level.universe, level.address));
    return addresses;
}

int CShow::GetPatchedChannelType(int universe, int address) const
{
    // Masks come from project files: a level may name a universe or an address that the
    // address table does not have.
    if (universe < 0 || universe >= channelMap.Count() || address < 0
        || address >= CUniverseTable<COBChannel*>::CHANNELS)
        return -1;
    const COBChannel* channel = channelMap[universe][address];
    return channel ? int(channel->type) : -1;
}
