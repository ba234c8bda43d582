/*
 * Decides which channels and presets of a fixture an effect drives, and loads and saves that
 * choice. The choice sits in parallel lists: type and index for channels; type, effect type and
 * index for presets. Contains asks whether some entry matches, while CanApply tests one given
 * entry and adds the compatibility rules of the two tables below. Code that pairs the lists stops
 * at the shortest, so an entry must be appended to all lists of its group.
 */
#include "effects/PresetEffect.h"

#include "effects/EffectRecord.h"
#include "fixtures/EffectsFile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "fixtures/OBTypes.h"

#include <algorithm>
#include <iterator>

namespace {

// A line of a type table; type 0 (undefined) pads the lists and matches nothing.
struct TypeRule {
    // The shutter rules already fill all five value slots; a longer list needs both arrays and the
    // parameter of Has enlarged together.
    int keys[5];
    int values[5];
};

// Channel types and the preset types that drive them through their presets: such a
// preset in the effect keeps the channel from being driven as a whole.
const TypeRule blockingPresets[] = {
    {{CHANNEL_COLOR_WHEEL_ROT}, {PRESET_COLOR_WHEEL_ROT}},
    {{CHANNEL_DIMMER}, {PRESET_DIMMER, PRESET_DIMMER_PULSE}},
    {{CHANNEL_GOBO_ROT, CHANNEL_GOBO_INDEX, CHANNEL_GOBO_SHAKE, CHANNEL_GOBO_WHEEL_ROT},
     {PRESET_GOBO_ROT, PRESET_GOBO_INDEX, PRESET_GOBO_SHAKE, PRESET_GOBO_WHEEL_ROT}},
    {{CHANNEL_IRIS}, {PRESET_IRIS, PRESET_IRIS_PULSE}},
    {{CHANNEL_ZOOM}, {PRESET_ZOOM, PRESET_ZOOM_PULSE}},
    {{CHANNEL_SHUTTER},
     {PRESET_SHUTTER_OPEN, PRESET_SHUTTER_CLOSED, PRESET_STROBE, PRESET_FLASH, PRESET_BLACKOUT_MOVING}},
    {{CHANNEL_FOCUS}, {PRESET_FOCUS}},
    {{CHANNEL_FROST}, {PRESET_FROST_PULSE}},
    {{CHANNEL_SPEED}, {PRESET_SPEED, PRESET_SPEED_TRACKING}},
    {{CHANNEL_PRISM, CHANNEL_PRISM_ROT, CHANNEL_PRISM_INDEX}, {PRESET_PRISM, PRESET_PRISM_ROT, PRESET_PRISM_INDEX}},
    {{CHANNEL_SMOKE}, {PRESET_SMOKE}},
};

// Preset types and the channel types they may be applied on.
const TypeRule presetChannels[] = {
    {{PRESET_COLOR_WHEEL_ROT}, {CHANNEL_COLOR_WHEEL, CHANNEL_COLOR_WHEEL_ROT}},
    {{PRESET_DIMMER, PRESET_DIMMER_PULSE}, {CHANNEL_DIMMER}},
    {{PRESET_GOBO_ROT}, {CHANNEL_GOBO_WHEEL, CHANNEL_GOBO_ROT, CHANNEL_GOBO_WHEEL_ROT}},
    {{PRESET_GOBO_INDEX}, {CHANNEL_GOBO_WHEEL, CHANNEL_GOBO_ROT, CHANNEL_GOBO_INDEX}},
    {{PRESET_GOBO_SHAKE}, {CHANNEL_GOBO_WHEEL, CHANNEL_GOBO_ROT, CHANNEL_GOBO_SHAKE}},
    {{PRESET_GOBO_WHEEL_ROT}, {CHANNEL_GOBO_WHEEL, CHANNEL_GOBO_WHEEL_ROT}},
    {{PRESET_IRIS, PRESET_IRIS_PULSE}, {CHANNEL_IRIS}},
    {{PRESET_ZOOM, PRESET_ZOOM_PULSE}, {CHANNEL_ZOOM}},
    {{PRESET_SHUTTER_OPEN, PRESET_SHUTTER_CLOSED, PRESET_STROBE, PRESET_FLASH, PRESET_BLACKOUT_MOVING},
     {CHANNEL_SHUTTER}},
    {{PRESET_FOCUS}, {CHANNEL_FOCUS}},
    {{PRESET_FROST, PRESET_FROST_PULSE}, {CHANNEL_FROST}},
    {{PRESET_SPEED, PRESET_SPEED_TRACKING}, {CHANNEL_SPEED}},
    {{PRESET_PRISM}, {CHANNEL_PRISM}},
    {{PRESET_PRISM_ROT}, {CHANNEL_PRISM, CHANNEL_PRISM_ROT}},
    {{PRESET_PRISM_INDEX}, {CHANNEL_PRISM, CHANNEL_PRISM_INDEX}},
    {{PRESET_SMOKE}, {CHANNEL_SMOKE}},
};

// Value 0 is refused first, since it would otherwise be found in the padding of a short list.
bool Has(const int (&list)[5], int value)
{
    return value != 0 && std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// The rule whose keys hold `key`; null when the table has none.
template <size_t N> const TypeRule* FindRule(const TypeRule (&table)[N], int key)
{
    // The first matching row wins, so a key has to stand in one row only; a second row with it
    // would not be reached.
    for (const TypeRule& rule : table) {
        if (Has(rule.keys, key))
            return &rule;
    }
    return nullptr;
}

// An entry of -1 fits each occurrence, while an entry of 2 fits occurrence 2 alone.
bool IndexMatches(int entryIndex, int index) { return entryIndex == -1 || entryIndex == index; }

} // namespace

CPresetEffect::CPresetEffect() : CEffect(EFFECT_PRESET) {}

// Members are copied by name, so a field added to the class must be added here as well, or copies
// will not carry its value.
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

// The first entry gives the name, and a channel goes before a preset when the effect holds both.
QString CPresetEffect::GetDefaultName() const
{
    // Numbers outside the tables name "Undef".
    if (!channelTypes.isEmpty())
        return GetChannelName(obChannelType(qBound(0, channelTypes.first(), int(NB_CHANNEL_TYPES))));
    if (!presetTypes.isEmpty())
        return GetPresetName(obPresetType(qBound(0, presetTypes.first(), int(NB_PRESET_TYPES))));
    return QStringLiteral("Preset");
}

// Matches on type and occurrence only; whether a preset blocks the channel is left to CanApply.
bool CPresetEffect::Contains(const COBChannel* channel) const
{
    const int count = qMin(channelTypes.size(), channelIndexes.size());
    for (int i = 0; i < count; ++i) {
        if (channelTypes.at(i) == channel->type && IndexMatches(channelIndexes.at(i), channel->occurrence))
            return true;
    }
    return false;
}

bool CPresetEffect::Contains(const COBPreset* preset, int index) const
{
    return Contains(preset->type, preset->effectType, index);
}

// The effect type must be equal here, with no wildcard, unlike in CanApply, where a preset whose
// effect type is -1 accepts an entry with another one.
bool CPresetEffect::Contains(int presetType, int presetEffectType, int index) const
{
    const int count = qMin(presetTypes.size(), qMin(presetEffectTypes.size(), presetIndexes.size()));
    for (int i = 0; i < count; ++i) {
        if (presetTypes.at(i) == presetType && presetEffectTypes.at(i) == presetEffectType
            && IndexMatches(presetIndexes.at(i), index))
            return true;
    }
    return false;
}

// Checks the one entry first and then the whole effect, because CanApplyChannel looks at all its
// presets. An entry number outside the lists gives false.
bool CPresetEffect::CanApply(const COBChannel* channel, int entry) const
{
    if (entry < 0 || entry >= qMin(channelTypes.size(), channelIndexes.size()))
        return false;
    return channelTypes.at(entry) == channel->type && IndexMatches(channelIndexes.at(entry), channel->occurrence)
           && CanApplyChannel(channel);
}

// The entry's index is compared with the occurrence of the channel, since the preset is judged on
// the channel it would act on. The last test then rejects channel types that do not suit the
// preset.
bool CPresetEffect::CanApply(const COBPreset* preset, const COBChannel* channel, int entry) const
{
    if (entry < 0 || entry >= qMin(presetTypes.size(), qMin(presetEffectTypes.size(), presetIndexes.size())))
        return false;
    return presetTypes.at(entry) == preset->type
           && (preset->effectType == -1 || presetEffectTypes.at(entry) == preset->effectType)
           && IndexMatches(presetIndexes.at(entry), channel->occurrence) && CanApplyPreset(channel, preset);
}

bool CPresetEffect::CanApplyChannel(const COBChannel* channel) const
{
    // A channel without presets cannot be driven through one, so nothing in the effect can block
    // it.
    if (channel->presets.isEmpty())
        return true;
    const TypeRule* rule = FindRule(blockingPresets, channel->type);
    if (!rule)
        return true;
    // Only the type counts, not the index: a dimmer preset entered for occurrence 1 also keeps a
    // dimmer channel of occurrence 0, if it has presets, from being driven as a whole.
    for (int presetType : presetTypes) {
        if (Has(rule->values, presetType))
            return false;
    }
    return true;
}

// A preset type without a rule is accepted on each channel type. With a rule the channel must be
// listed: gobo rotation may go on a gobo wheel channel but not on a gobo index channel.
bool CPresetEffect::CanApplyPreset(const COBChannel* channel, const COBPreset* preset)
{
    const TypeRule* rule = FindRule(presetChannels, preset->type);
    return !rule || Has(rule->values, channel->type);
}

void CPresetEffect::ReadEffect(CEffectsFile& file)
{
    // The base part is read first, as WriteEffect writes it first.
    CEffect::ReadEffect(file);
    file.GetParam(QStringLiteral("OBEPrValue"), value);
    file.GetParam(QStringLiteral("OBEPercentMin"), percentMin);
    file.GetParam(QStringLiteral("OBEPercentMax"), percentMax);
    file.GetParam(QStringLiteral("OBEDmxMin"), dmxMin);
    file.GetParam(QStringLiteral("OBEDmxMax"), dmxMax);
    file.GetParam(QStringLiteral("OBEPercent"), percent);
    file.GetParam(QStringLiteral("OBECursor"), cursor);
    // Without the cursor the value from the file is dropped in favour of 50, so this has to follow
    // both reads.
    if (!cursor)
        value = 50;
    // Both lists are read even when the first is missing.
    ReadEffectList(file, QStringLiteral("OBEChannels"), QStringLiteral("OBEChannel"), [&] {
        // Declared inside the callback so that each element starts afresh and takes over nothing
        // from the one before; the index starts at -1, which fits each occurrence.
        int channelType = 0;
        int index = -1;
        // An element without a type is left out before the first append, which keeps the two lists
        // equally long.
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
        // Both types must be present before anything is appended; otherwise the three lists would
        // drift apart and later entries would pair wrong values.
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
    // The parameter names must stay equal to those in ReadEffect, or saved values are not found on
    // loading.
    file.AddParam(QStringLiteral("OBEPrValue"), value);
    file.AddParam(QStringLiteral("OBEPercentMin"), percentMin);
    file.AddParam(QStringLiteral("OBEPercentMax"), percentMax);
    file.AddParam(QStringLiteral("OBEDmxMin"), dmxMin);
    file.AddParam(QStringLiteral("OBEDmxMax"), dmxMax);
    file.AddParam(QStringLiteral("OBEPercent"), percent);
    file.AddParam(QStringLiteral("OBECursor"), cursor);
    // Only complete pairs are written; the surplus of a longer list is not saved.
    const int channels = qMin(channelTypes.size(), channelIndexes.size());
    WriteEffectList(file, QStringLiteral("OBEChannels"), QStringLiteral("OBEChannel"), channels, [&](int i) {
        // Channels and presets use the same parameter names for type and index, and the enclosing
        // list tells them apart.
        file.AddParam(QStringLiteral("OBEType1"), channelTypes.at(i));
        file.AddParam(QStringLiteral("OBEIndex"), channelIndexes.at(i));
    });
    const int presets = qMin(presetTypes.size(), qMin(presetEffectTypes.size(), presetIndexes.size()));
    WriteEffectList(file, QStringLiteral("OBEPresets"), QStringLiteral("OBEPreset"), presets, [&](int i) {
        file.AddParam(QStringLiteral("OBEType1"), presetTypes.at(i));
        // The second type is needed in each element, because ReadEffect drops a preset that lacks
        // it.
        file.AddParam(QStringLiteral("OBEType2"), presetEffectTypes.at(i));
        file.AddParam(QStringLiteral("OBEIndex"), presetIndexes.at(i));
    });
}
