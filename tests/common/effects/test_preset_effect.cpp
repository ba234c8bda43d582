/*
 * Checks which channels and presets of a fixture a preset effect drives. The effect keeps its
 * choices in parallel lists, one group for channels and one for presets, and an entry number picks
 * the same position in the lists of a group. The first two tests go through the fixed tables that
 * relate preset types to channel types. The later ones add the matching by type, effect type and
 * index, where -1 stands for any index, and end with entry numbers outside the lists.
 */
#include <gtest/gtest.h>

#include "support/FixtureKit.h"
#include "effects/PresetEffect.h"

namespace {

// A channel of `type` holding one preset of each of `presets` (effect type 0).
struct TestChannel
{
    // The occurrence counts from 0 among channels of the same type, so 1 makes this the second
    // one. The presets span 0 to 255 and get effect type 0, which matches the entries
    // SetPresetTypes writes.
    explicit TestChannel(obChannelType type, QList<obPresetType> presets = {}, int occurrence = 0)
    {
        channel.type = type;
        channel.occurrence = occurrence;
        for (obPresetType p : presets)
            AddTestPreset(&channel, p, 0, 255)->effectType = 0;
    }
    COBPreset* preset(int i = 0) const { return channel.presets.at(i); }

    COBChannel channel;
};

// Preset entries of those types, effect type 0, any index.
void SetPresetTypes(CPresetEffect& effect, QList<int> presetTypes)
{
    // Position n of the three lists together forms one entry, so they are replaced together at the
    // same length. A test that needs other effect types or indexes overwrites those lists after
    // this call.
    effect.presetTypes = presetTypes;
    effect.presetEffectTypes = QVector<int>(presetTypes.size(), 0).toList();
    effect.presetIndexes = QVector<int>(presetTypes.size(), -1).toList();
}

} // namespace

TEST(PresetEffectTables, ChannelsWithPresetsAreBlockedByThePresetsThatDriveThem)
{
    // The expected value tells whether the channel may be driven directly. A channel without
    // presets may be. One with presets may not as soon as a preset type of the effect is listed
    // for its channel type; a single match is enough, as the strobe and dimmer pulse row shows.
    const struct {
        obChannelType channel;
        bool hasPresets;
        QList<int> effectPresets;
        bool expected;
    } cases[] = {
        {CHANNEL_DIMMER, false, {PRESET_DIMMER}, true},  // nothing to drive it through
        {CHANNEL_DIMMER, true, {PRESET_DIMMER}, false},
        {CHANNEL_DIMMER, true, {PRESET_STROBE, PRESET_DIMMER_PULSE}, false},
        {CHANNEL_DIMMER, true, {PRESET_DIMMER_B}, true},
        {CHANNEL_DIMMER, true, {}, true},
        {CHANNEL_COLOR_WHEEL_ROT, true, {PRESET_COLOR_WHEEL_ROT}, false},
        {CHANNEL_GOBO_SHAKE, true, {PRESET_GOBO_ROT}, false},
        {CHANNEL_GOBO_WHEEL, true, {PRESET_GOBO_ROT}, true},  // not in the table
        {CHANNEL_IRIS, true, {PRESET_IRIS_PULSE}, false},
        {CHANNEL_ZOOM, true, {PRESET_ZOOM_PULSE}, false},
        {CHANNEL_SHUTTER, true, {PRESET_BLACKOUT_MOVING}, false},
        {CHANNEL_SHUTTER, true, {PRESET_DIMMER}, true},
        {CHANNEL_FOCUS, true, {PRESET_FOCUS}, false},
        {CHANNEL_FROST, true, {PRESET_FROST_PULSE}, false},
        {CHANNEL_FROST, true, {PRESET_FROST}, true},
        {CHANNEL_SPEED, true, {PRESET_SPEED_TRACKING}, false},
        {CHANNEL_PRISM_INDEX, true, {PRESET_PRISM}, false},
        {CHANNEL_SMOKE, true, {PRESET_SMOKE}, false},
        {CHANNEL_PAN, true, {PRESET_DIMMER, PRESET_PAN}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel << " presets " << c.hasPresets);
        // The preset put in is a dimmer preset even on a zoom or pan channel. The answer depends
        // on whether the channel has presets, on its type and on the effect's preset types, not on
        // which preset it holds.
        TestChannel channel(c.channel, c.hasPresets ? QList<obPresetType>{PRESET_DIMMER} : QList<obPresetType>{});
        CPresetEffect effect;
        SetPresetTypes(effect, c.effectPresets);
        EXPECT_EQ(effect.CanApplyChannel(&channel.channel), c.expected);
    }
}

TEST(PresetEffectTables, PresetsFitTheirChannelTypes)
{
    // The relation is not symmetric: gobo rotation fits the wheel, the rotation and the wheel
    // rotation channel, but wheel rotation does not fit the rotation channel. A refused neighbour
    // in the row guards against a table that is too generous.
    const struct {
        obPresetType preset;
        QList<obChannelType> fits;
        QList<obChannelType> refuses;
    } cases[] = {
        {PRESET_COLOR_WHEEL_ROT, {CHANNEL_COLOR_WHEEL, CHANNEL_COLOR_WHEEL_ROT}, {CHANNEL_GOBO_WHEEL}},
        {PRESET_DIMMER_PULSE, {CHANNEL_DIMMER}, {CHANNEL_SHUTTER}},
        {PRESET_GOBO_ROT, {CHANNEL_GOBO_WHEEL, CHANNEL_GOBO_ROT, CHANNEL_GOBO_WHEEL_ROT}, {CHANNEL_GOBO_INDEX}},
        {PRESET_GOBO_INDEX, {CHANNEL_GOBO_WHEEL, CHANNEL_GOBO_ROT, CHANNEL_GOBO_INDEX}, {CHANNEL_GOBO_SHAKE}},
        {PRESET_GOBO_SHAKE, {CHANNEL_GOBO_ROT, CHANNEL_GOBO_SHAKE}, {CHANNEL_GOBO_WHEEL_ROT}},
        {PRESET_GOBO_WHEEL_ROT, {CHANNEL_GOBO_WHEEL, CHANNEL_GOBO_WHEEL_ROT}, {CHANNEL_GOBO_ROT}},
        {PRESET_IRIS_PULSE, {CHANNEL_IRIS}, {CHANNEL_ZOOM}},
        {PRESET_ZOOM_PULSE, {CHANNEL_ZOOM}, {CHANNEL_IRIS}},
        {PRESET_STROBE, {CHANNEL_SHUTTER}, {CHANNEL_DIMMER}},
        {PRESET_FOCUS, {CHANNEL_FOCUS}, {CHANNEL_ZOOM}},
        {PRESET_FROST, {CHANNEL_FROST}, {CHANNEL_FOCUS}},
        {PRESET_SPEED_TRACKING, {CHANNEL_SPEED}, {CHANNEL_PAN}},
        {PRESET_PRISM, {CHANNEL_PRISM}, {CHANNEL_PRISM_ROT}},
        {PRESET_PRISM_ROT, {CHANNEL_PRISM, CHANNEL_PRISM_ROT}, {CHANNEL_PRISM_INDEX}},
        {PRESET_PRISM_INDEX, {CHANNEL_PRISM, CHANNEL_PRISM_INDEX}, {CHANNEL_PRISM_ROT}},
        {PRESET_SMOKE, {CHANNEL_SMOKE}, {CHANNEL_DIMMER}},
        // Types outside the table fit anywhere, the undefined one included.
        {PRESET_COLOR, {CHANNEL_DIMMER, CHANNEL_COLOR_WHEEL}, {}},
        {PRESET_UNDEF, {CHANNEL_UNDEF, CHANNEL_SHUTTER}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "preset " << c.preset);
        // Only the type is set, and the channels carry no presets: the static check compares the
        // two types without an effect or its entries.
        COBPreset preset;
        preset.type = c.preset;
        for (obChannelType type : c.fits) {
            TestChannel channel(type);
            EXPECT_TRUE(CPresetEffect::CanApplyPreset(&channel.channel, &preset)) << type;
        }
        for (obChannelType type : c.refuses) {
            TestChannel channel(type);
            EXPECT_FALSE(CPresetEffect::CanApplyPreset(&channel.channel, &preset)) << type;
        }
    }
}

TEST(PresetEffectMatching, ContainsByTypeAndIndex)
{
    ProfileBuilder builder;
    COBChannel* firstPan = builder.Add(CHANNEL_PAN);
    COBChannel* secondPan = builder.Add(CHANNEL_PAN);
    COBChannel* dimmer = builder.Add(CHANNEL_DIMMER);
    COBPreset* strobe = builder.AddPreset(dimmer, PRESET_STROBE, 10, 20);
    // Differs from the 0 of the other entry below, so a match that ignored the effect type would
    // show.
    strobe->effectType = 2;
    builder.Sort();

    CPresetEffect effect;
    EXPECT_FALSE(effect.Contains(firstPan));
    effect.channelTypes = {CHANNEL_PAN};
    // Paired with the type at the same position. With -1 both pan channels match; with 1, further
    // down, only the second does.
    effect.channelIndexes = {-1};
    EXPECT_TRUE(effect.Contains(firstPan));
    EXPECT_TRUE(effect.Contains(secondPan));
    EXPECT_FALSE(effect.Contains(dimmer));
    effect.channelIndexes = {1};
    EXPECT_FALSE(effect.Contains(firstPan));
    EXPECT_TRUE(effect.Contains(secondPan));

    // Two entries: strobe with effect type 2 at index 1, and dimmer with effect type 0 at any
    // index. The preset overload reads type and effect type from the strobe itself, so only the
    // index is passed along.
    effect.presetTypes = {PRESET_STROBE, PRESET_DIMMER};
    effect.presetEffectTypes = {2, 0};
    effect.presetIndexes = {1, -1};
    EXPECT_TRUE(effect.Contains(strobe, 1));
    EXPECT_FALSE(effect.Contains(strobe, 0));
    // The arguments are preset type, effect type and index. Index 7 matches because this entry
    // holds -1.
    EXPECT_TRUE(effect.Contains(PRESET_DIMMER, 0, 7));
    EXPECT_FALSE(effect.Contains(PRESET_DIMMER, 1, 7));  // the effect type counts here
    EXPECT_FALSE(effect.Contains(PRESET_STROBE, 0, 1));
}

TEST(PresetEffectMatching, CanApplyAChannelEntry)
{
    // Both channels are the second dimmer and differ only in having a preset, so a different
    // answer for the same entry comes from that preset alone.
    TestChannel dimmer(CHANNEL_DIMMER, {}, 1);
    TestChannel dimmerWithPreset(CHANNEL_DIMMER, {PRESET_DIMMER}, 1);
    CPresetEffect effect;
    effect.channelTypes = {CHANNEL_DIMMER, CHANNEL_DIMMER, CHANNEL_ZOOM};
    effect.channelIndexes = {0, -1, -1};

    EXPECT_FALSE(effect.CanApply(&dimmer.channel, 0));  // index 0, the channel is the second
    EXPECT_TRUE(effect.CanApply(&dimmer.channel, 1));
    EXPECT_FALSE(effect.CanApply(&dimmer.channel, 2));
    EXPECT_TRUE(effect.CanApply(&dimmerWithPreset.channel, 1));
    // The entry asked for is still the same channel entry. What changes is that the effect now
    // lists a preset type for dimmers, which takes the channel with a preset away from direct
    // driving and leaves the bare one.
    effect.presetTypes = {PRESET_DIMMER};
    EXPECT_FALSE(effect.CanApply(&dimmerWithPreset.channel, 1));  // driven through its preset instead
    EXPECT_TRUE(effect.CanApply(&dimmer.channel, 1));

    // An entry the lists do not hold drives nothing.
    for (int entry : {-1, 3})
        EXPECT_FALSE(effect.CanApply(&dimmer.channel, entry)) << entry;
}

TEST(PresetEffectMatching, CanApplyAPresetEntry)
{
    TestChannel shutter(CHANNEL_SHUTTER, {PRESET_STROBE}, 1);
    TestChannel dimmer(CHANNEL_DIMMER, {PRESET_STROBE}, 1);
    COBPreset* strobe = shutter.preset();
    CPresetEffect effect;
    // Fills the three lists first; the next two lines replace effect types and indexes. The
    // entries become strobe 0 at any index, strobe 3 at index 1 and dimmer 0 at index 0.
    SetPresetTypes(effect, {PRESET_STROBE, PRESET_STROBE, PRESET_DIMMER});
    effect.presetEffectTypes = {0, 3, 0};
    effect.presetIndexes = {-1, 1, 0};

    EXPECT_TRUE(effect.CanApply(strobe, &shutter.channel, 0));
    EXPECT_FALSE(effect.CanApply(strobe, &shutter.channel, 1));  // effect type 3 against 0
    EXPECT_FALSE(effect.CanApply(strobe, &shutter.channel, 2));  // preset type
    // Type, effect type and index all match entry 0, so the refusal can only come from the table
    // of presets and channel types.
    EXPECT_FALSE(effect.CanApply(dimmer.preset(), &dimmer.channel, 0));  // a strobe has no place on a dimmer

    // A preset without an effect type matches whatever the entry holds.
    strobe->effectType = -1;
    // Entry 1 asks for effect type 3 and was refused above with 0. The preset's -1 lifts that
    // condition, while type and index still have to match.
    EXPECT_TRUE(effect.CanApply(strobe, &shutter.channel, 1));
    effect.presetIndexes = {0, 0, 0};
    EXPECT_FALSE(effect.CanApply(strobe, &shutter.channel, 1));  // the shutter is the second

    // The lists hold entries 0 to 2. The numbers just outside on both sides must give false and
    // not read past the lists.
    for (int entry : {-1, 3})
        EXPECT_FALSE(effect.CanApply(strobe, &shutter.channel, entry)) << entry;
}
