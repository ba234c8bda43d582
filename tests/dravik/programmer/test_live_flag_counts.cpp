#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "support/FakeShowLinks.h"
#include "support/ProgrammerKit.h"
#include "support/SceneKit.h"
#include "show/FlagTable.h"

// The composition merges the live layer only into universes whose live flags are counted:
// a count that lags behind its flags would drop a live channel from the output (or, too
// high, cost the merge for nothing). Every writer of the live layer must keep them equal.

namespace {

// The table's counts and bits against a recount of its flags (the bits read in windows of
// every start and of up to 64 flags, across the words they are kept in).
::testing::AssertionResult CountsAgree(const CFlagTable& flags)
{
    for (int u = 0; u < flags.Count(); ++u) {
        const int set = static_cast<int>(
            std::count_if(flags[u], flags[u] + CFlagTable::CHANNELS, [](unsigned char f) { return f != 0; }));
        if (set != flags.SetCount(u) || (set != 0) != flags.Any(u))
            return ::testing::AssertionFailure()
                   << "universe " << u << ": " << set << " flags set, " << flags.SetCount(u) << " counted";
        for (int a = 0; a < CFlagTable::CHANNELS; ++a) {
            for (int count : {1, 7, 64}) {
                const int n = std::min(count, CFlagTable::CHANNELS - a);
                std::uint64_t expected = 0;
                for (int i = 0; i < n; ++i)
                    expected |= std::uint64_t(flags[u][a + i] != 0) << i;
                if (flags.Bits(u, a, n) != expected)
                    return ::testing::AssertionFailure()
                           << "universe " << u << ": bits of " << n << " flags from " << a << " differ";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

constexpr int kUniverse = 2;
constexpr int kAddress = 7;
constexpr unsigned char kScene = 10;
constexpr unsigned char kLive = 99;

} // namespace

TEST(FlagTable, CountsAndGenerationFollowEveryKindOfWrite)
{
    CFlagTable table;
    table.Allocate(3);
    EXPECT_TRUE(CountsAgree(table));
    const struct {
        const char* name;
        std::function<bool(CFlagTable&)> write;
        bool wentOn;
        std::array<int, 3> counts;
        bool bitsChange;    // the generation moves exactly when a flag goes on or off
    } steps[] = {
        {"set", [](CFlagTable& t) { return t.Set(1, 5); }, true, {0, 1, 0}, true},
        {"set again", [](CFlagTable& t) { return t.Set(1, 5); }, false, {0, 1, 0}, false},
        {"set to another value", [](CFlagTable& t) { return t.Set(1, 5, 9); }, false, {0, 1, 0}, false},
        {"set the last channel", [](CFlagTable& t) { return t.Set(1, 511); }, true, {0, 2, 0}, true},
        {"clear", [](CFlagTable& t) { t.Clear(1, 5); return false; }, false, {0, 1, 0}, true},
        {"clear again", [](CFlagTable& t) { t.Clear(1, 5); return false; }, false, {0, 1, 0}, false},
        {"clear a flag never set", [](CFlagTable& t) { t.Clear(2, 0); return false; }, false, {0, 1, 0}, false},
        {"set to 0", [](CFlagTable& t) { return t.Set(1, 511, 0); }, false, {0, 0, 0}, true},
        {"fill a universe", [](CFlagTable& t) { t.Fill(2, 1); return false; }, false, {0, 0, 512}, true},
        {"clear inside a full universe", [](CFlagTable& t) { t.Clear(2, 7); return false; }, false, {0, 0, 511}, true},
        {"set it back", [](CFlagTable& t) { return t.Set(2, 7); }, true, {0, 0, 512}, true},
        {"clear a range across two words", [](CFlagTable& t) { t.ClearRange(2, 60, 10); return false; }, false,
         {0, 0, 502}, true},
        {"clear it again", [](CFlagTable& t) { t.ClearRange(2, 60, 10); return false; }, false, {0, 0, 502}, false},
        {"clear to the end", [](CFlagTable& t) { t.ClearRange(2, 500, 12); return false; }, false, {0, 0, 490}, true},
        {"clear a whole word", [](CFlagTable& t) { t.ClearRange(2, 128, 64); return false; }, false, {0, 0, 426}, true},
        {"clear where none is set", [](CFlagTable& t) { t.ClearRange(0, 0, 512); return false; }, false,
         {0, 0, 426}, false},
        {"assign a range across two words", [](CFlagTable& t) { t.AssignRange(0, 60, 8, 0b10100101); return false; },
         false, {4, 0, 426}, true},
        {"assign it again", [](CFlagTable& t) { t.AssignRange(0, 60, 8, 0b10100101); return false; }, false,
         {4, 0, 426}, false},
        {"assign others in it", [](CFlagTable& t) { t.AssignRange(0, 60, 8, 0b00000101); return false; }, false,
         {2, 0, 426}, true},
        {"assign past the range's bits", [](CFlagTable& t) { t.AssignRange(0, 0, 4, 0xFF); return false; }, false,
         {6, 0, 426}, true},
        {"assign a whole word", [](CFlagTable& t) { t.AssignRange(0, 448, 64, ~std::uint64_t(0)); return false; },
         false, {70, 0, 426}, true},
        {"fill everything", [](CFlagTable& t) { t.Fill(9); return false; }, false, {512, 512, 512}, true},
        {"clear a universe", [](CFlagTable& t) { t.Fill(0, 0); return false; }, false, {0, 512, 512}, true},
        {"clear everything", [](CFlagTable& t) { t.Fill(0); return false; }, false, {0, 0, 0}, true},
    };
    for (const auto& step : steps) {
        const std::uint64_t generation = table.Generation();
        EXPECT_EQ(step.write(table), step.wentOn) << step.name;
        EXPECT_EQ(table.Generation() != generation, step.bitsChange) << step.name;
        for (int u = 0; u < 3; ++u)
            EXPECT_EQ(table.SetCount(u), step.counts[static_cast<size_t>(u)]) << step.name << " universe " << u;
        EXPECT_TRUE(CountsAgree(table)) << step.name;
    }

    // An assigned range holds exactly its bits.
    table.Fill(1, 0);
    table.AssignRange(1, 62, 5, 0b11001);
    EXPECT_EQ(table.Bits(1, 60, 9), std::uint64_t(0b1100100));
    EXPECT_TRUE(CountsAgree(table));

    // A copy takes the flags, counts and bits of the universes both have.
    CFlagTable source;
    source.Allocate(2);
    source.Set(0, 63);
    source.Set(0, 64);
    source.Set(1, 500);
    table.Fill(1, 1);
    const std::uint64_t beforeCopy = table.Generation();
    table.CopyFrom(source);
    EXPECT_NE(table.Generation(), beforeCopy);
    EXPECT_EQ(table.SetCount(0), 2);
    EXPECT_EQ(table.SetCount(1), 1);
    EXPECT_EQ(table.SetCount(2), 0);
    EXPECT_EQ(table.Bits(0, 62, 4), std::uint64_t(0b0110));
    EXPECT_TRUE(CountsAgree(table));

    // A new size starts clear; a freed table has no universe. Neither shares a generation
    // with the table before it or with another table.
    table.Set(0, 0);
    const std::uint64_t beforeSize = table.Generation();
    table.Allocate(2);
    EXPECT_NE(table.Generation(), beforeSize);
    EXPECT_NE(table.Generation(), source.Generation());
    EXPECT_EQ(table.Count(), 2);
    EXPECT_FALSE(table.Any(0));
    EXPECT_TRUE(CountsAgree(table));
    table.Free();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_FALSE(table.IsAllocated());
}

// A universe holds a row of bytes only once a flag in it was set: clearing, filling with 0
// and copying a universe without flags make none, and a follower gets a row wherever its
// leader does.
TEST(FlagTable, RowsOnlyWhereFlagsWereSet)
{
    CFlagTable table;
    CFlagTable follower;
    table.Allocate(128);
    follower.Allocate(128);
    table.SetFollower(&follower);
    table.Clear(7, 0);
    table.Set(8, 3, 0);
    table.Fill(9, 0);
    EXPECT_EQ(CSceneKit::HeldRows(table), std::vector<int>{});
    EXPECT_EQ(table[7][0], 0);
    table.Set(100, 511);
    EXPECT_EQ(CSceneKit::HeldRows(table), std::vector<int>{100});
    EXPECT_EQ(CSceneKit::HeldRows(follower), std::vector<int>{100});
    EXPECT_EQ(follower.SetCount(100), 0);

    CFlagTable copy;
    copy.Allocate(128);
    copy.Set(5, 5);
    copy.CopyFrom(table);
    EXPECT_EQ(CSceneKit::HeldRows(copy), (std::vector<int>{5, 100}));
    EXPECT_EQ(copy[5][5], 0) << "a universe without flags in the source is cleared";
    EXPECT_EQ(copy[100][511], 1);
    EXPECT_TRUE(CountsAgree(copy));
    table.Fill(0);
    EXPECT_EQ(CSceneKit::HeldRows(table), std::vector<int>{100});
    EXPECT_TRUE(CountsAgree(table));
}

// Each way the programmer, the remote app, the channel modes and the show's life cycle
// write a live channel, from a show where that channel is live (`prepared`) or not: the
// counts stay equal to the flags, and the composed output carries the live level exactly
// while the channel is live.
TEST(LiveFlagCounts, EveryLiveWriterKeepsTheCountsTheCompositionTrusts)
{
    using Write = std::function<void(CShow&, CFixture*)>;
    const struct {
        const char* name;
        bool prepared;
        Write write;
        bool live;
    } rows[] = {
        {"fader on a raw channel", false, [](CShow& s, CFixture*) { s.UpdateCursorChannelLevel(kUniverse, kAddress, kLive); },
         true},
        {"fader on a fixture channel", false,
         [](CShow& s, CFixture* f) { s.UpdateCursorChannelLevel(f, f->profile->GetChannel(0), kLive, 0); }, true},
        {"fixture level through the sink", false,
         [](CShow&, CFixture* f) { f->SetShowChannelLevel(f->profile->GetChannel(0), kLive, true); }, true},
        {"default levels of a fixture", false,
         [](CShow& s, CFixture* f) {
             f->defaultLevels = QByteArray(2, char(kLive));
             f->defaultFlags = {true, false};
             s.SetDefaultPresetsLevels(f);
         },
         true},
        {"the remote app", false, [](CShow& s, CFixture*) { s.SetLiveChannelValue(kUniverse, kAddress, kLive, true); },
         true},
        {"a channel mode restored", false, [](CShow& s, CFixture* f) { s.RestoreChannelMode(f, 0, kLive); }, true},
        {"a live channel written again", true, [](CShow& s, CFixture*) { s.SetLiveValue(kUniverse, kAddress, kLive); },
         true},
        {"the remote app releases", true,
         [](CShow& s, CFixture*) { s.SetLiveChannelValue(kUniverse, kAddress, 0, false); }, false},
        {"the remote app releases a channel not live", false,
         [](CShow& s, CFixture*) { s.SetLiveChannelValue(kUniverse, kAddress, 0, false); }, false},
        {"a channel mode reset", true, [](CShow& s, CFixture*) { s.ResetChannelMode(kUniverse, kAddress); }, false},
        {"a fixture channel reset", true, [](CShow& s, CFixture* f) { s.ResetChannelMode(f, 0); }, false},
        {"the selected channels reset", true,
         [](CShow& s, CFixture* f) { s.ResetSelectedChannelsActivMode(f->profile->GetChannel(0)); }, false},
        {"the common channels reset", true,
         [](CShow& s, CFixture* f) { s.ResetCommonSelectedChannelsActivMode(f->profile->GetChannel(0), false); },
         false},
        {"the live channels released", true, [](CShow& s, CFixture*) { s.ReleaseLiveChannels(); }, false},
        {"a new project", true, [](CShow& s, CFixture*) { s.New(); }, false},
        {"the show released and set up again", true,
         [](CShow& s, CFixture*) {
             s.Release();
             s.Init();
         },
         false},
    };
    for (const auto& row : rows) {
        CSceneKit kit;
        CShow& show = kit.show();
        CFakeShowLinks fake(show);
        ScopedIniFile settings;
        CScopedShowSink sink(show);
        CFixture* fixture = kit.Patch(2, kUniverse, kAddress);
        kit.Select({fixture});
        show.SetLiveValue(1, 0, 5);         // another universe's live channel stays apart
        if (row.prepared)
            show.SetLiveValue(kUniverse, kAddress, kLive);

        row.write(show, fixture);

        EXPECT_TRUE(CountsAgree(show.liveFlags)) << row.name;
        EXPECT_EQ(show.liveFlags.Any(kUniverse), row.live) << row.name;
        // Composed over a scene level (the life-cycle rows cleared the patch and the layers).
        show.universeUsed[kUniverse] = 1;
        show.sceneLevels[kUniverse][kAddress] = kScene;
        show.WriteDmxLevels();
        EXPECT_EQ(show.outputLevels[kUniverse][kAddress], row.live ? kLive : kScene) << row.name;
    }
}

TEST(LiveFlagCounts, AUniverseIsMergedUntilItsLastLiveChannelGoes)
{
    CSceneKit kit;
    CShow& show = kit.show();
    CFakeShowLinks fake(show);
    show.universeUsed[kUniverse] = 1;
    show.sceneLevels[kUniverse][kAddress] = kScene;
    show.sceneLevels[kUniverse][kAddress + 1] = kScene;
    show.SetLiveValue(kUniverse, kAddress, kLive);
    show.SetLiveValue(kUniverse, kAddress + 1, kLive);
    EXPECT_EQ(show.liveFlags.SetCount(kUniverse), 2);

    show.SetLiveChannelValue(kUniverse, kAddress, 0, false);
    show.WriteDmxLevels();
    EXPECT_EQ(show.outputLevels[kUniverse][kAddress], kScene);
    EXPECT_EQ(show.outputLevels[kUniverse][kAddress + 1], kLive);
    EXPECT_TRUE(show.HasLiveChannels());

    show.ResetChannelMode(kUniverse, kAddress + 1);
    show.WriteDmxLevels();
    EXPECT_EQ(show.outputLevels[kUniverse][kAddress + 1], kScene);
    EXPECT_FALSE(show.liveFlags.Any(kUniverse));
    EXPECT_FALSE(show.HasLiveChannels());
    EXPECT_TRUE(CountsAgree(show.liveFlags));
}

// Opening a project replaces the live layer with the one it saved: the saved channels are
// counted, the ones live before the open are not.
TEST(LiveFlagCounts, OpeningAProjectCountsItsLiveChannelsOnly)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/live.xk3";
    ScopedIniFile settings;
    {
        CTestShow source;
        CFakeShowLinks links(source.show);
        source.show.universeUsed[kUniverse] = 1;
        source.show.SetLiveValue(kUniverse, kAddress, kLive);
        QString message;
        ASSERT_TRUE(source.show.Save(path, message)) << message.toStdString();
    }

    CTestShow target;
    CShow& show = target.show;
    CFakeShowLinks links(show);
    show.universeUsed[3] = 1;
    show.SetLiveValue(3, 0, 50);
    QString message;
    ASSERT_TRUE(show.Open(path, message)) << message.toStdString();

    EXPECT_TRUE(CountsAgree(show.liveFlags));
    EXPECT_EQ(show.liveFlags.SetCount(kUniverse), 1);
    EXPECT_FALSE(show.liveFlags.Any(3));
    show.universeUsed[kUniverse] = 1;
    show.universeUsed[3] = 1;
    show.WriteDmxLevels();
    EXPECT_EQ(show.outputLevels[kUniverse][kAddress], kLive);
    EXPECT_EQ(show.outputLevels[3][0], 0);
}
