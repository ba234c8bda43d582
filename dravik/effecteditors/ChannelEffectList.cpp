/*
 * Turns fixture channels into list entries keyed by type and occurrence, and tells whether the
 * entries cover a given channel.
 */
#include "effecteditors/ChannelEffectList.h"

#include "fixtures/OBChannel.h"
#include "widgets/SkinManager.h"

void CChannelEffectList::AddChannel(COBChannel* channel, bool selected)
{
    SEntry entry;
    entry.type = channel->type;
    entry.index = channel->occurrence;
    entry.selected = selected;
    entry.name = channel->name;
    const QPixmap picture(GetChannelIconPath(channel->type, pSkinManager ? pSkinManager->m_strChannelsPath : QString()));
    // A picture that fails to load leaves the icon null.
    if (!picture.isNull())
        entry.icon = picture.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    AddEntry(entry, false);
}

bool CChannelEffectList::Contains(obChannelType type, int index) const
{
    // An index of -1 covers all occurrences of its type.
    for (const SEntry& e : entries)
        if (e.type == type && (e.index == index || e.index == -1))
            return true;
    return false;
}
