/*
 * Turns a channel's preset into an icon entry keyed by preset type, effect type and channel
 * occurrence, and tells whether a given key is among the entries.
 */
#include "effecteditors/PresetEffectList.h"

#include "fixtures/ChannelPixmaps.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"

void CPresetEffectList::AddPreset(COBChannel* channel, COBPreset* preset, bool selected)
{
    SEntry entry;
    entry.type = preset->type;
    entry.index = channel->occurrence;
    entry.value = preset->effectType;
    entry.selected = selected;
    entry.name = preset->name;
    entry.icon = CChannelPixmaps::DrawPreset(preset, 48,
                                             [](const QString& path) { return CChannelPixmaps::LoadPictureOrUndef(path); });
    AddEntry(entry, true);
}

bool CPresetEffectList::Contains(obPresetType type, int value, int index) const
{
    // An entry with index -1 matches whatever rank is asked for: with equal type and value, it
    // answers true for index 0 as for index 3.
    for (const SEntry& e : entries)
        if (e.type == type && e.value == value && (e.index == index || e.index == -1))
            return true;
    return false;
}
