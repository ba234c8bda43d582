/*
 * Checks how a fixture's stored levels are set, read from the show and tied to the scene's
 * active-channel flags. The tests patch fixtures into a CSceneKit, wrap them in a CLoneRecord
 * bound to a CScene, then compare the record's levels and the scene's active addresses. The three
 * flags of CLoneRecord decide whether it reads on construction, whether only selected beams count,
 * and whether the source is the DMX input instead of the edit layer. Edits, input levels and
 * settings must therefore be in place before a reading record is built. Level lists are indexed by
 * channel within the fixture, active lists hold universe addresses.
 */
#include <gtest/gtest.h>

#include "support/FixtureKit.h"
#include "frame/IniFile.h"
#include "support/SceneKit.h"

namespace {
using Levels = QList<int>;
}

TEST(FixtureLevelsTest, SetLevelGrowsAndMarksTheChannelAndItsFineChannel)
{
    CSceneKit kit;
    ProfileBuilder builder;
    builder.Add(CHANNEL_DIMMER);
    builder.Add(CHANNEL_PAN, {}, true);   // channels 1 and 2: a 16-bit pair
    CFixture* fixture = kit.Patch(builder.Sort(), 1, 20);
    CScene scene("A");
    CLoneRecord record(fixture, &scene, false, false, false);
    // Cut to one stored level so that the later SetLevel calls have to grow the record.
    record.step().ResizeRecord(0, 1);

    kit.show().mainWndFlags.levelsChanged = false;
    record->SetLevel(0, 0);  // a level of 0 marks the channel all the same
    EXPECT_EQ(CSceneKit::Active(scene, 1), Levels{20});
    EXPECT_TRUE(kit.show().mainWndFlags.levelsChanged);

    record->SetLevel(1, 77);
    EXPECT_EQ(CSceneKit::Levels(record.get()), (Levels{0, 77}));
    // Address 22 is the pan's fine byte: it becomes active with its coarse channel although the
    // record holds only two levels so far.
    EXPECT_EQ(CSceneKit::Active(scene, 1), (Levels{20, 21, 22}));
    EXPECT_EQ(record->GetLevel(2), 0);  // past the end reads 0
    // Index 4 lies past the three profile channels; the record still grows to five levels, and the
    // gap at 2 and 3 is filled with 0.
    record->SetLevel(4, 5);
    EXPECT_EQ(CSceneKit::Levels(record.get()), (Levels{0, 77, 0, 0, 5}));
}

TEST(FixtureLevelsTest, ReadingFromTheEditLayer)
{
    CSceneKit kit;
    ProfileBuilder builder;
    builder.Add(CHANNEL_DIMMER);
    builder.Add(CHANNEL_DIMMER, {1});   // bound to beam 1, which is not selected
    builder.Add(CHANNEL_DIMMER);
    builder.SetBeams({{0, 0}, {1, 0}});
    CFixture* fixture = kit.Patch(builder.Sort(), 0, 10);
    fixture->selectedBeam.SetBeams({true, false});
    kit.Edit(0, 10, 30);
    kit.Edit(0, 11, 40);
    kit.Edit(0, 12, 0);         // edited at 0: read but not activated
    // The fixture covers addresses 10 to 12, so a read running one too far would show a fourth
    // level of 99.
    kit.show().editLevels[0][13] = 99;  // beyond the fixture

    CScene all("all");
    CLoneRecord read(fixture, &all, true, false, false);
    EXPECT_EQ(CSceneKit::Levels(read.get()), (Levels{30, 40, 0}));
    EXPECT_EQ(CSceneKit::Active(all, 0), (Levels{10, 11}));
    // The return value reports newly activated channels, and 10 and 11 were already activated by
    // the constructor's read.
    EXPECT_FALSE(read->ReadDmxLevels(false, false));  // nothing new became active

    CScene selected("selected");
    CLoneRecord partial(fixture, &selected, true, true, false);
    // Channel 1 belongs to the unselected beam 1, so its edited 40 is skipped and its address 11
    // stays inactive.
    EXPECT_EQ(CSceneKit::Levels(partial.get()), (Levels{30, 0, 0}));
    EXPECT_EQ(CSceneKit::Active(selected, 0), Levels{10});

    // Unedited channels read 0.
    kit.show().editFlags[0][10] = 0;
    // Only the flag was cleared, the edit level of 30 is still there: the flag decides whether a
    // level counts.
    read->ReadDmxLevels(false, false);
    EXPECT_EQ(CSceneKit::Levels(read.get()), (Levels{0, 40, 0}));
}

TEST(FixtureLevelsTest, ReadingFromTheInputStopsAtTheRecordingRange)
{
    CSceneKit kit;
    CScopedIniFile settings;
    // The last recorded address is inclusive: 11 is still read, while 12 and 13 carry input but
    // read 0.
    settings.ini.m_iRecordLast[2] = 11;
    CFixture* fixture = kit.Patch(4, 2, 10);
    for (int a = 10; a < 14; ++a)
        kit.show().dmxInLevels[2][a] = static_cast<unsigned char>(a);
    // Inside the range but at 0, so address 10 is read without becoming active.
    kit.show().dmxInLevels[2][10] = 0;
    CScene scene("A");
    CLoneRecord record(fixture, &scene, true, false, true);
    EXPECT_EQ(CSceneKit::Levels(record.get()), (Levels{0, 11, 0, 0}));
    EXPECT_EQ(CSceneKit::Active(scene, 2), Levels{11});
}

TEST(FixtureLevelsTest, ColourSettersConvertByColourKind)
{
    struct Row {
        QList<obChannelType> channels;
        bool fine;
        // Matters only for CMY and HSV channels: the first RGBW row passes true and still expects
        // its values untouched.
        bool convert;
        Levels expected;
    } rows[] = {
        // RGBW without conversion: the values as given.
        {{CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE}, false, true, {200, 100, 0, 50}},
        // 16-bit: fine bytes after each coarse channel, white's too.
        {{CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE}, true, false, {200, 1, 100, 2, 0, 3, 50, 4}},
        // CMY: 255 minus each component when converting, as given otherwise.
        {{CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW}, false, true, {55, 155, 255}},
        {{CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW}, false, false, {200, 100, 0}},
        // HSV: hue 30 degrees -> 21, saturation 255, value 200.
        {{CHANNEL_HUE, CHANNEL_SATURATION, CHANNEL_VALUE}, false, true, {21, 255, 200}},
    };
    for (const Row& row : rows) {
        CSceneKit kit;
        ProfileBuilder builder;
        for (obChannelType type : row.channels)
            builder.Add(type, {}, row.fine);
        CFixture* fixture = kit.Patch(builder.Sort(), 0, 0);
        CScene scene("A");
        CLoneRecord record(fixture, &scene, false, false, false);
        // After the beam come coarse and fine pairs for red, green, blue and white. Fine bytes are
        // dropped when the channels are 8-bit, and white when the profile has none.
        record->SetColorLevels(0, 200, 1, 100, 2, 0, 3, 50, 4, row.convert);
        EXPECT_EQ(CSceneKit::Levels(record.get()), row.expected) << row.channels.first() << row.fine;
        // Every channel written is activated, including those set to 0 such as blue in the RGBW
        // rows.
        EXPECT_EQ(CSceneKit::Active(scene, 0).size(), row.expected.size());
        // Beams the profile lacks, the master lists of a profile without master colour.
        record->ResetDmxLevels();
        record->SetColorLevels(1, 9, 9, 9, 9, 9, 9, 9, 9, false);
        record->SetMasterColorLevels(0, 9, 9, 9, 9, 9, 9, 9, 9, false);
        EXPECT_EQ(CSceneKit::Levels(record.get()), QVector<int>(row.expected.size(), 0).toList());
    }
}

TEST(FixtureLevelsTest, PanAndTiltMappedThroughTheirRangesFineUnchanged)
{
    for (bool fine16 : {false, true}) {
        CSceneKit kit;
        ProfileBuilder builder;
        ProfileBuilder::AddPreset(builder.Add(CHANNEL_PAN, {}, fine16), PRESET_PAN, 10, 200);
        builder.Add(CHANNEL_TILT, {}, fine16);
        CFixture* fixture = kit.Patch(builder.Sort(), 0, 0);
        CScene scene("A");
        CLoneRecord record(fixture, &scene, false, false, false);
        record->SetPanLevel(0, 0, 128, 5, false);
        record->SetTiltLevel(0, 0, 64, 6, false);
        // 10 + 128 * 190 / 255 = 105; the tilt channel has no range record.
        EXPECT_EQ(CSceneKit::Levels(record.get()), fine16 ? (Levels{105, 5, 64, 6}) : (Levels{105, 64})) << fine16;
        // The top of the input range must land exactly on the top of the preset: 10 + 255 * 190 /
        // 255 = 200.
        record->SetPanLevel(0, 0, 255, 0, false);
        EXPECT_EQ(record->GetLevel(0), 200);
        // Indexes, beams and master lists the profile lacks change nothing.
        record->SetPanLevel(0, 1, 1, 1, false);
        record->SetTiltLevel(1, 0, 1, 1, false);
        // The last argument selects the master lists. Had this reached the pan channel, a level of
        // 1 would map to 10 and replace the 200.
        record->SetPanLevel(0, 0, 1, 1, true);
        EXPECT_EQ(record->GetLevel(0), 200);
    }
}

TEST(FixtureLevelsTest, RawChannelRecordHasOneChannelAndNoProfileSetters)
{
    CSceneKit kit;
    CFixture* raw = kit.show().GetVirtualFixture(1, 7);
    kit.Edit(1, 7, 33);
    CScene scene("A");
    // A raw channel has no beams to select, yet asking for selected beams only still reads its
    // edited 33.
    CLoneRecord record(raw, &scene, true, true, false);
    EXPECT_EQ(record->nbChannels, 1);
    EXPECT_EQ(CSceneKit::Levels(record.get()), Levels{33});
    record->SetColorLevels(0, 1, 1, 1, 1, 1, 1, 1, 1, false);
    record->SetPanLevel(0, 0, 1, 1, false);
    EXPECT_EQ(CSceneKit::Levels(record.get()), Levels{33});

    CStep other(nullptr, false, false);
    CRecordRef copy = other.AddRecord(*record.get());
    EXPECT_EQ(copy->fixture, raw);
    // The copy takes the scene of the step it is added to, here null, and not scene A of the
    // source record.
    EXPECT_EQ(copy->scene, nullptr);
    EXPECT_EQ(CSceneKit::Levels(copy), Levels{33});
}

TEST(FixtureLevelsTest, PositionsOutsideTheUniversesAreNeverTouched)
{
    // Two universes, 0 and 1, so the fixture patched in universe 2 is just past the end.
    CSceneKit kit(2);
    CFixture* across = kit.Patch(4, 1, 510);        // channels 510..513
    CFixture* beyond = kit.Patch(2, 2, 0);          // a universe the show lacks
    CFixture* negative = kit.Patch(2, -1, 0);
    for (int a = 508; a < 512; ++a)
        kit.Edit(1, a, 9);
    kit.show().dmxInLevels[1][511] = 8;
    CScene scene("A");

    CLoneRecord record(across, &scene, true, false, false);
    EXPECT_EQ(CSceneKit::Levels(record.get()), (Levels{9, 9, 0, 0}));
    EXPECT_EQ(CSceneKit::Active(scene, 1), (Levels{510, 511}));
    record->SetLevel(3, 7);  // kept in the record, no flag past 511
    EXPECT_EQ(record->GetLevel(3), 7);
    record->ReadDmxLevels(false, true);
    // Only addresses 510 and 511 are read again, giving 0 and 8; the 7 stored for channel 3 lies
    // past the universe and is kept.
    EXPECT_EQ(CSceneKit::Levels(record.get()), (Levels{0, 8, 0, 7}));
    kit.show().sceneLevels[1][510] = 4;
    record->UpdateDmxLevels();
    // The update takes the scene levels for the two addresses in range: 510 gives 4, and 511 holds
    // 0 and replaces the 8. Channel 3 again keeps its 7.
    EXPECT_EQ(CSceneKit::Levels(record.get()), (Levels{4, 0, 0, 7}));

    for (CFixture* fixture : {beyond, negative}) {
        CLoneRecord outside(fixture, &scene, true, false, true);
        // A level can be stored without a universe behind it, and the update that follows must
        // leave the 5 alone.
        outside->SetLevel(0, 5);
        outside->UpdateDmxLevels();
        EXPECT_EQ(CSceneKit::Levels(outside.get()), (Levels{5, 0}));
    }
    // Neither fixture may set flags in a universe that exists, for example by a negative universe
    // being taken as 0.
    EXPECT_EQ(CSceneKit::Active(scene, 0), Levels{});
}
