#ifndef PRESETEFFECT_H
#define PRESETEFFECT_H

#include "Effect.h"

// Sets chosen channels and presets of the effect's fixtures to one value of a range.
class CPresetEffect : public CEffect
{
public:
    CPresetEffect();
    explicit CPresetEffect(const CPresetEffect* source);

    QString GetDefaultName() const override;
    void ReadEffect(CEffectsFile& file) override;
    void WriteEffect(CEffectsFile& file) override;

    int value = 0;          // cursor position, 0 to 100
    int percentMin = 0;
    int percentMax = 100;
    int dmxMin = 0;
    int dmxMax = 255;
    bool percent = true;    // the percent range applies, else the DMX range
    bool cursor = true;     // without the cursor the value is 50
    // Channel entries: type and index within the type (-1 any).
    QList<int> channelTypes;
    QList<int> channelIndexes;
    // Preset entries: preset type, preset effect type and channel index (-1 any).
    QList<int> presetTypes;
    QList<int> presetEffectTypes;
    QList<int> presetIndexes;
};

#endif
