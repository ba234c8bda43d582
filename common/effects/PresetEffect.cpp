#include "PresetEffect.h"

#include "EffectRecord.h"
#include "EffectsFile.h"
#include "OBTypes.h"

CPresetEffect::CPresetEffect() : CEffect(EFFECT_PRESET) {}

CPresetEffect::CPresetEffect(const CPresetEffect* source)
    : CEffect(source),
      value(source->value),
      percentMin(source->percentMin),
      percentMax(source->percentMax),
      dmxMin(source->dmxMin),
      dmxMax(source->dmxMax),
      percent(source->percent),
      cursor(source->cursor),
      channelTypes(source->channelTypes),
      channelIndexes(source->channelIndexes),
      presetTypes(source->presetTypes),
      presetEffectTypes(source->presetEffectTypes),
      presetIndexes(source->presetIndexes)
{
}

QString CPresetEffect::GetDefaultName() const
{
    // Numbers outside the tables name "Undef".
    if (!channelTypes.isEmpty())
        return GetChannelName(obChannelType(qBound(0, channelTypes.first(), int(NB_CHANNEL_TYPES))));
    if (!presetTypes.isEmpty())
        return GetPresetName(obPresetType(qBound(0, presetTypes.first(), int(NB_PRESET_TYPES))));
    return QStringLiteral("Preset");
}

void CPresetEffect::ReadEffect(CEffectsFile& file)
{
    CEffect::ReadEffect(file);
    file.GetParam(QStringLiteral("OBEPrValue"), value);
    file.GetParam(QStringLiteral("OBEPercentMin"), percentMin);
    file.GetParam(QStringLiteral("OBEPercentMax"), percentMax);
    file.GetParam(QStringLiteral("OBEDmxMin"), dmxMin);
    file.GetParam(QStringLiteral("OBEDmxMax"), dmxMax);
    file.GetParam(QStringLiteral("OBEPercent"), percent);
    file.GetParam(QStringLiteral("OBECursor"), cursor);
    if (!cursor)
        value = 50;
    // Both lists are read even when the first is missing.
    ReadEffectList(file, QStringLiteral("OBEChannels"), QStringLiteral("OBEChannel"), [&] {
        int channelType = 0;
        int index = -1;
        if (!file.GetParam(QStringLiteral("OBEType1"), channelType))
            return;
        file.GetParam(QStringLiteral("OBEIndex"), index);
        channelTypes.append(channelType);
        channelIndexes.append(index);
    });
    ReadEffectList(file, QStringLiteral("OBEPresets"), QStringLiteral("OBEPreset"), [&] {
        int presetType = 0;
        int effectType = 0;
        int index = -1;
        if (!file.GetParam(QStringLiteral("OBEType1"), presetType)
            || !file.GetParam(QStringLiteral("OBEType2"), effectType))
            return;
        file.GetParam(QStringLiteral("OBEIndex"), index);
        presetTypes.append(presetType);
        presetEffectTypes.append(effectType);
        presetIndexes.append(index);
    });
}

void CPresetEffect::WriteEffect(CEffectsFile& file)
{
    CEffect::WriteEffect(file);
    file.AddParam(QStringLiteral("OBEPrValue"), value);
    file.AddParam(QStringLiteral("OBEPercentMin"), percentMin);
    file.AddParam(QStringLiteral("OBEPercentMax"), percentMax);
    file.AddParam(QStringLiteral("OBEDmxMin"), dmxMin);
    file.AddParam(QStringLiteral("OBEDmxMax"), dmxMax);
    file.AddParam(QStringLiteral("OBEPercent"), percent);
    file.AddParam(QStringLiteral("OBECursor"), cursor);
    const int channels = qMin(channelTypes.size(), channelIndexes.size());
    WriteEffectList(file, QStringLiteral("OBEChannels"), QStringLiteral("OBEChannel"), channels, [&](int i) {
        file.AddParam(QStringLiteral("OBEType1"), channelTypes.at(i));
        file.AddParam(QStringLiteral("OBEIndex"), channelIndexes.at(i));
    });
    const int presets = qMin(presetTypes.size(), qMin(presetEffectTypes.size(), presetIndexes.size()));
    WriteEffectList(file, QStringLiteral("OBEPresets"), QStringLiteral("OBEPreset"), presets, [&](int i) {
        file.AddParam(QStringLiteral("OBEType1"), presetTypes.at(i));
        file.AddParam(QStringLiteral("OBEType2"), presetEffectTypes.at(i));
        file.AddParam(QStringLiteral("OBEIndex"), presetIndexes.at(i));
    });
}
