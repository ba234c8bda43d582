/*
 * Exercises the show's own bookkeeping without any windows: trigger records and the summary flags
 * derived from them, pan/tilt memories, and the copy flags. Trigger bindings are plain fields, so
 * the summary flags follow a changed binding only after the matching Update call. Each test builds
 * a fresh show.
 */
#include <gtest/gtest.h>

#include "support/ShowKit.h"
#include "frame/ChannelTrigger.h"
#include "programmer/PanTiltPos.h"

TEST(ShowTriggers, ChannelTriggerRecordsAndTheirFlags)
{
    CTestShow t;
    CShow& show = t.show;
    // The address comes first and the universe second, the reverse of the [universe][address]
    // order of the level arrays.
    CChannelTrigger* record = show.AddChannelTrigger(17, 2);
    EXPECT_EQ(show.channelTriggers, QList<CChannelTrigger*>{record});
    EXPECT_EQ(record->address, 17);
    EXPECT_EQ(record->universe, 2);
    EXPECT_EQ(record->trigger.nChannel, 17);
    EXPECT_EQ(record->trigger.bChannelTrigger, 1);
    EXPECT_FALSE(record->trigger.HasTrigger());

    show.UpdateChannelTriggers();
    EXPECT_FALSE(show.channelMidiTriggers);
    EXPECT_FALSE(show.channelDmxTriggers);
    // The DMX and the MIDI binding sit on different records, so the flags must be gathered over
    // the whole list.
    show.AddChannelTrigger(18, 2)->trigger.dmxTrigger.nMode = 1;
    record->trigger.midiTrigger.eType = MIDI_CMD_CONTROL;
    show.UpdateChannelTriggers();
    EXPECT_TRUE(show.channelMidiTriggers);
    EXPECT_TRUE(show.channelDmxTriggers);

    show.ReleaseChannelsTriggers();
    EXPECT_TRUE(show.channelTriggers.isEmpty());
    EXPECT_FALSE(show.channelMidiTriggers);
    EXPECT_FALSE(show.channelDmxTriggers);
}

TEST(ShowTriggers, PresetTriggerBanks)
{
    CTestShow t;
    CShow& show = t.show;
    // The list grows to reach the index: index 2 gives 3 entries. A later request for index 0 must
    // not shrink it. The last argument picks bank 1 when true.
    show.AllocatePresetTrigger(CHANNEL_GOBO_WHEEL, 2, false);
    show.AllocatePresetTrigger(CHANNEL_GOBO_WHEEL, 0, false);   // already there: unchanged
    show.AllocatePresetTrigger(CHANNEL_RED, 0, true);
    show.AllocatePresetTrigger(OB_CHANNEL_TYPE_SLOTS, 0, true); // no such list
    EXPECT_EQ(show.presetTriggers[0][CHANNEL_GOBO_WHEEL].size(), 3);
    EXPECT_EQ(show.presetTriggers[1][CHANNEL_GOBO_WHEEL].size(), 0);
    EXPECT_EQ(show.presetTriggers[1][CHANNEL_RED].size(), 1);

    // List 0 is never matched, so it sets no flag.
    show.AllocatePresetTrigger(0, 0, false);
    show.presetTriggers[0][0][0].midiTrigger.eType = MIDI_CMD_NOTE;
    show.UpdatePresetTriggers();
    EXPECT_FALSE(show.presetMidiTriggers);
    EXPECT_FALSE(show.presetDmxTriggers);

    show.presetTriggers[1][CHANNEL_RED][0].dmxTrigger.nMode = 2;
    show.UpdatePresetTriggers();
    EXPECT_FALSE(show.presetMidiTriggers);
    EXPECT_TRUE(show.presetDmxTriggers);
    // Bound in the last of the three entries, so the update has to walk past the unbound ones.
    show.presetTriggers[0][CHANNEL_GOBO_WHEEL][2].midiTrigger.eType = MIDI_CMD_PROGRAM;
    show.UpdatePresetTriggers();
    EXPECT_TRUE(show.presetMidiTriggers);
}

TEST(ShowPanTilt, MemoriesDropAFixtureWithItsIdAndPosition)
{
    CTestShow t;
    CShow& show = t.show;
    CFixtureProfile* profile = AddTestProfile(show, 2);
    CFixture* a = AddTestFixture(show, profile, 0, 0);
    CFixture* b = AddTestFixture(show, profile, 0, 2);
    auto* memory = new CPanTiltPos();
    // The three lists run in parallel by index, so a removal must take the same place out of each.
    // The null entry with id 9 stands for a fixture that is not resolved.
    memory->fixtures = {a, b, nullptr};
    memory->fixtureIds = {a->id, b->id, 9};
    memory->positions = {QPoint(1, 1), QPoint(2, 2), QPoint(3, 3)};
    show.panTiltPos.append(memory);

    memory->RemoveFixture(a);
    EXPECT_EQ(memory->fixtures, (QList<CFixture*>{b, nullptr}));
    EXPECT_EQ(memory->fixtureIds, (QList<int>{b->id, 9}));
    EXPECT_EQ(memory->positions, (QList<QPoint>{QPoint(2, 2), QPoint(3, 3)}));
    memory->RemoveFixture(nullptr);     // unresolved entries stay
    EXPECT_EQ(memory->fixtures.size(), 2);

    show.ReleasePanTiltPos();
    EXPECT_TRUE(show.panTiltPos.isEmpty());
}

TEST(ShowLayers, CopyFlagsClearInEveryUniverse)
{
    CTestShow t(2);
    CShow& show = t.show;
    show.copyFlags.Fill(1);
    show.editFlags.Fill(1);
    show.ResetCopyChannels();
    EXPECT_EQ(show.copyFlags[0][0], 0);
    EXPECT_EQ(show.copyFlags[1][511], 0);   // used or not
    // The edit layer was filled too and must come through untouched.
    EXPECT_EQ(show.editFlags[1][511], 1);
}
