#ifndef PRESETEFFECT_H
#define PRESETEFFECT_H

#include "effects/Effect.h"

class COBChannel;
class COBPreset;

// Sets chosen channels and presets of the effect's fixtures to one value of a range.
class CPresetEffect : public CEffect
{
public:
    CPresetEffect();
    explicit CPresetEffect(const CPresetEffect* source);

    QString GetDefaultName() const override;
    void ReadEffect(CEffectsFile& file) override;
    void WriteEffect(CEffectsFile& file) override;

    // Whether a channel entry names the channel: its type, and index -1 or the channel's
    // rank among its type.
    bool Contains(const COBChannel* channel) const;
    // Whether a preset entry names the preset (type and effect type) on the channel of
    // rank `index`.
    bool Contains(const COBPreset* preset, int index) const;
    bool Contains(int presetType, int presetEffectType, int index) const;
    // Whether channel entry `entry` drives the channel as a whole.
    bool CanApply(const COBChannel* channel, int entry) const;
    // Whether preset entry `entry` drives that preset of the channel; a preset without an
    // effect type (-1) matches any.
    bool CanApply(const COBPreset* preset, const COBChannel* channel, int entry) const;
    // False when the channel has presets and the effect holds a preset type that drives
    // this kind of channel through them.
    bool CanApplyChannel(const COBChannel* channel) const;
    // Whether the preset's type may be applied on the channel's type.
    static bool CanApplyPreset(const COBChannel* channel, const COBPreset* preset);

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
