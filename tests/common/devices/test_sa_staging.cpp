/*
 * Checks the step that turns the show, its patched fixtures and a configuration into the flat
 * tables of a stand-alone work area. Patch puts fixtures into the fake show, the staging functions
 * read them from there, and the tests inspect the tables. Scenes reach staging through the model's
 * lists, so PartitionSaScenes has to run between adding them and staging. Many tables are first
 * filled with an odd value, to show what a call really writes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "devices/DeviceManager.h"
#include "devices/SaModel.h"
#include "devices/SaStaging.h"
#include "devices/SaWorkArea.h"
#include "fixtures/Fixture.h"
#include "support/FakeSaShow.h"
#include "support/ProfileKit.h"

namespace {

// A staging area and a show of patched fixtures behind the seam.
class SaStagingTest : public ::testing::Test
{
protected:
    void TearDown() override { g_bAreaDevices = false; }

    // A profile of the given channels (a `true` second makes it a pair with its fine byte).
    CFixtureProfile* Profile(const QList<QPair<obChannelType, bool>>& channels)
    {
        m_profiles.push_back(std::make_unique<CFixtureProfile>());
        CFixtureProfile* profile = m_profiles.back().get();
        for (const auto& c : channels)
            AddTestChannel(profile->modes[0], c.first, {}, c.second);
        profile->Update();
        return profile;
    }
    CFixture* Patch(CFixtureProfile* profile, int universe, int address)
    {
        // Addresses count from 0, fixture numbers from 1. The show gets only a raw pointer, in
        // patch order, and that order decides which fixture wins where two overlap.
        m_fixtures.push_back(std::make_unique<CFixture>(address, universe, int(m_fixtures.size()) + 1, -1,
                                                        QStringLiteral("F"), profile, false, false, nullptr));
        show.fixtures.append(m_fixtures.back().get());
        return m_fixtures.back().get();
    }

    std::unique_ptr<SSaWorkArea> area = std::make_unique<SSaWorkArea>();
    SSaWorkArea& sa = *area;
    CFakeSaShow show;

private:
    std::vector<std::unique_ptr<CFixtureProfile>> m_profiles;
    std::vector<std::unique_ptr<CFixture>> m_fixtures;
};

QList<int> Bytes(const unsigned char* p, int from, int count)
{
    QList<int> out;
    for (int i = from; i < from + count; ++i)
        out << p[i];
    return out;
}

} // namespace

TEST_F(SaStagingTest, ChannelRolesByPatchedType)
{
    show.universes = 2;
    CFixtureProfile* rgbw = Profile({{CHANNEL_RED, false}, {CHANNEL_GREEN, false}, {CHANNEL_BLUE, false},
                                     {CHANNEL_WHITE, false}});
    CFixtureProfile* dimmer = Profile({{CHANNEL_DIMMER, true}, {CHANNEL_CYAN, false}});
    Patch(rgbw, 0, 10);
    Patch(rgbw, 1, 40);              // another universe: not in slot 0
    Patch(dimmer, 0, 12);            // later fixtures overwrite: 12 dimmer, 13 its fine byte, 14 cyan
    std::fill(std::begin(sa.channelTable1), std::end(sa.channelTable1), 9);
    UpdateSaChannels(sa, 0, 0, false);
    // The list starts at channel 9. Channel 10 is red (2) and 11 green (3); then the second
    // fixture replaces blue and white with its dimmer (1) and fine byte (8) and adds cyan (5) at
    // 14. Channels 9 and 15 are unpatched, so their filler becomes 0.
    EXPECT_EQ(Bytes(sa.channelTable1, 9, 7), QList<int>({0, 2, 3, 1, 8, 5, 0}));
    EXPECT_EQ(sa.channelTable1[40], 0);

    // Marks: the dimmer and RGBW marks set bit 7 and fill the dimmer table.
    show.marks[0][0] = 1;
    show.marks[0][9] = 2;
    UpdateSaChannels(sa, 0, 1, true);
    EXPECT_EQ(sa.channelTable2[0], 0x80);
    EXPECT_EQ(sa.channelTable2[9], 0x80);
    EXPECT_EQ(sa.channelTable2[10], 2);
    UpdateSaDimmer(sa, 0);
    // One bit per channel, lowest first: channel 0 is bit 0 of byte 0, and channel 9 is bit 1 of
    // byte 1, hence 0x02. The marks 1 and 2 have the same effect.
    EXPECT_EQ(sa.dimmerTable[0], 0x01);
    EXPECT_EQ(sa.dimmerTable[1], 0x02);
}

// A universe out of the show (a stale setting) stages nothing and reads nothing.
TEST_F(SaStagingTest, UniversesOutsideTheShowStageNothing)
{
    show.universes = 2;
    Patch(Profile({{CHANNEL_PAN, true}}), 0, 0);
    // Valid universes are 0 and 1, so 2 is the first past the end. The fixture in universe 0 would
    // show up if a bad number fell back to 0.
    for (int universe : {-1, 2, 9}) {
        std::fill(std::begin(sa.channelTable1), std::end(sa.channelTable1), 9);
        std::fill(std::begin(sa.dimmerTable), std::end(sa.dimmerTable), 9);
        std::fill(std::begin(sa.msbTable1), std::end(sa.msbTable1), 9);
        std::fill(std::begin(sa.lsbTable1), std::end(sa.lsbTable1), 9);
        UpdateSaChannels(sa, universe, 0, true);
        UpdateSaDimmer(sa, universe);
        UpdateSa16Bit(sa, true, universe, 0);
        UpdateSa16Bit(sa, false, universe, 0);
        EXPECT_EQ(*std::max_element(std::begin(sa.channelTable1), std::end(sa.channelTable1)), 0) << universe;
        EXPECT_EQ(*std::max_element(std::begin(sa.dimmerTable), std::end(sa.dimmerTable)), 0) << universe;
        EXPECT_EQ(*std::max_element(std::begin(sa.msbTable1), std::end(sa.msbTable1)), 0) << universe;
        EXPECT_EQ(*std::max_element(std::begin(sa.lsbTable1), std::end(sa.lsbTable1)), 0) << universe;
        EXPECT_EQ(*std::max_element(std::begin(sa.table16Bit), std::end(sa.table16Bit)), 0) << universe;
    }
}

TEST_F(SaStagingTest, SixteenBitPairs)
{
    show.universes = 2;
    Patch(Profile({{CHANNEL_PAN, true}}), 1, 100);
    UpdateSa16Bit(sa, false, 1, 0);
    // The tables hold channel numbers from 1, so address 100 gives 101 and its fine byte 102, and
    // 0 is left for an unused entry.
    EXPECT_EQ(sa.table16Bit[0], 101);
    EXPECT_EQ(sa.table16Bit[1], 102);
    UpdateSa16Bit(sa, true, 1, 1);
    EXPECT_EQ(sa.msbTable2[0], 101);
    EXPECT_EQ(sa.lsbTable2[0], 102);

    // 200 pairs: the pair form takes the first 128, the split form all of them.
    CFixtureProfile* pair = Profile({{CHANNEL_TILT, true}});
    // Together with the first fixture this makes 200 pairs. Pair 127, at address 354, fills
    // entries 254 and 255, the last of the pair form; pair 199, at address 498, ends on channel
    // 500.
    for (int i = 1; i < 200; ++i)
        Patch(pair, 1, 100 + 2 * i);
    UpdateSa16Bit(sa, false, 1, 0);
    EXPECT_EQ(sa.table16Bit[254], 100 + 2 * 127 + 1);
    EXPECT_EQ(sa.table16Bit[255], 100 + 2 * 127 + 2);
    UpdateSa16Bit(sa, true, 1, 0);
    EXPECT_EQ(sa.msbTable1[199], 100 + 2 * 199 + 1);
    EXPECT_EQ(sa.lsbTable1[199], 100 + 2 * 199 + 2);
    EXPECT_EQ(sa.msbTable1[200], 0);
}

TEST_F(SaStagingTest, AreasGiveChannelRangesToTheAreasInMemory)
{
    struct Case
    {
        bool areaMode;
        QList<int> scenesPerArea;
        QList<int> first, last;
    };
    // Ranges are packed, so an area without a scene in memory leaves no gap. In the second row
    // area 2 moves into the second slot, starts at 100, right after area 0, and runs to 1023,
    // because the last area in memory takes all remaining channels whatever its own end.
    const Case cases[] = {
        {false, {1, 1}, {0, 0, 0, 0, 0}, {1023, 0, 0, 0, 0}},
        {true, {1, 0, 1, 0, 0}, {0, 100, 0, 0, 0}, {99, 1023, 0, 0, 0}},
        {true, {1, 1, 1, 1, 0}, {0, 100, 300, 500, 0}, {99, 299, 499, 1023, 0}},
        {true, {0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CFakeSaShow local;
        local.areaMode = c.areaMode;
        const int ends[] = {99, 299, 499, 799, 1023};
        for (int a = 0; a < c.scenesPerArea.size(); ++a) {
            local.ends[a] = ends[a];
            local.Add(a, QStringLiteral("S%1").arg(a), 1, c.scenesPerArea[a] > 0);
        }
        PartitionSaScenes();
        std::fill(std::begin(sa.areaFileFirst), std::end(sa.areaFileFirst), 7);
        GetSaAreas(sa);
        EXPECT_EQ(QList<int>(std::begin(sa.areaFirst), std::end(sa.areaFirst)), c.first) << c.scenesPerArea.size();
        EXPECT_EQ(QList<int>(std::begin(sa.areaLast), std::end(sa.areaLast)), c.last) << c.scenesPerArea.size();
        EXPECT_EQ(sa.areaFileFirst[0], 0);
    }
}

TEST_F(SaStagingTest, ConfigurationFieldsAndSlaveNumbers)
{
    show.Add(0, "A");
    show.Add(0, "B");
    PartitionSaScenes();
    CSaConfig config;
    config.nChannelsA = 300;
    config.nChannelsB = 100;
    config.nIoMode = 2;
    config.iUniverseB = 1;
    std::fill(std::begin(config.ucOptions), std::end(config.ucOptions), 1);
    config.nSlave = 1;
    int counter = 1;
    // The two limits passed in cut channels from 300 to 256 and scenes from 2 to 1, while 100 is
    // low enough to stay. The counter hands out slave numbers and moves on after each slave: 1,
    // then 2. The third call has nSlave 0, so it gets number 0 and leaves the counter at 3.
    UpdateSaConfig(sa, config, true, 256, 1, counter);
    EXPECT_EQ(sa.channels1, 256);
    EXPECT_EQ(sa.channels2, 100);
    EXPECT_EQ(sa.nbScenes, 1);
    EXPECT_TRUE(sa.merge);
    EXPECT_TRUE(sa.displayOff && sa.option3 && sa.option4 && sa.option5 && sa.summerTime);
    EXPECT_EQ(sa.slaveNumber, 1);
    UpdateSaConfig(sa, config, false, 512, 254, counter);
    EXPECT_EQ(sa.slaveNumber, 2);
    EXPECT_EQ(sa.nbScenes, 2);
    // A limited interface keeps only no release and summer time.
    EXPECT_FALSE(sa.merge || sa.displayOff || sa.option3 || sa.option4);
    EXPECT_TRUE(sa.option5 && sa.summerTime);
    config.nSlave = 0;
    config.nIoMode = 0;
    UpdateSaConfig(sa, config, true, 512, 254, counter);
    EXPECT_EQ(sa.slaveNumber, 0);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(sa.channels2, 0);
}

TEST_F(SaStagingTest, ModeOrder)
{
    const unsigned char noAreas[6] = {2, 3, 5, 4, 0, 1};
    std::fill(std::begin(sa.modeOrder), std::end(sa.modeOrder), 77);
    g_bAreaDevices = false;
    // Without area devices mode 5 is dropped and the modes after it close up, so only five entries
    // are written and the sixth keeps 77.
    GetSaModes(sa, noAreas);
    EXPECT_EQ(Bytes(sa.modeOrder, 0, 6), QList<int>({2, 3, 4, 0, 1, 77}));
    g_bAreaDevices = true;
    GetSaModes(sa, noAreas);
    EXPECT_EQ(Bytes(sa.modeOrder, 0, 6), QList<int>({2, 3, 5, 4, 0, 1}));

    // Neither scenes nor pages: area A starts on its first memory scene.
    const unsigned char noScenes[6] = {2, 3, 4, 255, 255, 255};
    show.Add(0, "off", 1, false);
    CFakeSaScene* first = show.Add(0, "first");
    PartitionSaScenes();
    // Besides the order, this call sets the start scene of area A and its number among the memory
    // scenes, counted from 1; off is outside memory and does not count.
    GetSaModes(sa, noScenes);
    EXPECT_EQ(show.starts[0], first);
    EXPECT_EQ(sa.defaultScenes[0], 1);

    CFakeSaShow empty;
    PartitionSaScenes();
    // With no scene in memory the old 5 has to be replaced by 0, which stands for no default
    // scene.
    sa.defaultScenes[0] = 5;
    GetSaModes(sa, noScenes);
    EXPECT_EQ(empty.starts[0], nullptr);
    EXPECT_EQ(sa.defaultScenes[0], 0);
}
