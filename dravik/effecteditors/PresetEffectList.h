#ifndef PRESETEFFECTLIST_H
#define PRESETEFFECTLIST_H

#include "effecteditors/EffectIconList.h"
#include "fixtures/OBTypes.h"

class COBChannel;
class COBPreset;

// The presets a preset effect may drive: one item per preset type, parameter value and
// channel rank.
class CPresetEffectList : public CEffectIconList
{
    Q_OBJECT

public:
    using CEffectIconList::CEffectIconList;

    void AddPreset(COBChannel* channel, COBPreset* preset, bool selected);
    void AddPresets() { AddItems(true); }
    bool Contains(obPresetType type, int value, int index) const;
};

#endif
