// Orbena's step records: the merge rules, the live dimmer and colour, reading back.

#include <gtest/gtest.h>

#include "frame/IniFile.h"
#include "frame/OBColorConv.h"
#include "support/OrbenaShowKit.h"
#include "support/ShowKit.h"

namespace orbena {

namespace {

// A show with one scene of one step over an RGB fixture at channel 0 and a dimmer at 10.
struct LevelsFixture
{
    COrbenaTestShow t;
    CFixtureProfile* rgb = t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE});
    CFixtureProfile* dimmed = t.AddProfile({CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE});
    CFixture* color = t.AddFixture(rgb, 0, 0);
    CFixture* dimmer = t.AddFixture(dimmed, 0, 10);

    unsigned char** Layer() { return t.show.sceneDmxLevels.Data(); }
    unsigned char At(int c) { return t.show.sceneDmxLevels[0][c]; }
    void Fill(int c, std::initializer_list<int> values)
    {
        for (int v : values)
            t.show.sceneDmxLevels[0][c++] = static_cast<unsigned char>(v);
    }
};

liveOptions Live(int dimmer, bool liveColor = false, COBColor color = COBColor())
{
    liveOptions opt;
    opt.live = true;
    opt.dimmer = dimmer;
    opt.liveColor = liveColor;
    opt.color = color;
    return opt;
}

} // namespace

TEST(OrbenaFixtureLevels, MergeRules)
{
    struct Row {
        bool program, htp;
        int level, before;   // the record's level and the layer's level on an activ channel
        int expected;
        int untouched;       // a channel that is not activ keeps its 77
    } rows[] = {
        {false, false, 100, 50, 100, 77}, {false, false, 30, 50, 50, 77},
        {true, false, 0, 50, 0, 77},      {true, false, 30, 50, 30, 77},
        {true, true, 30, 50, 50, 77},     {true, true, 90, 50, 90, 77},
    };
    for (const Row& row : rows) {
        LevelsFixture fx;
        CScene scene(QStringLiteral("S"), row.program ? -1 : 0, row.program);
        scene.htp = row.htp;
        CFixtureLevels record(fx.color, &scene, false, false);
        record.levels = {static_cast<unsigned char>(row.level), 200};
        scene.activChannels.Fill(0);
        scene.activChannels[0][0] = 1;
        fx.Fill(0, {row.before, 77});
        record.WriteDmxLevels(fx.Layer(), liveOptions(), false);
        EXPECT_EQ(fx.At(0), row.expected) << row.program << row.htp << " " << row.level;
        EXPECT_EQ(fx.At(1), row.program ? row.untouched : 200);
    }
}

TEST(OrbenaFixtureLevels, LiveDimmer)
{
    struct Row {
        int r, g, b, dimmer;
        int er, eg, eb;
    } rows[] = {
        {200, 100, 0, 25, 100, 50, 0}, {200, 100, 0, 75, 227, 138, 0}, {200, 100, 0, 100, 255, 177, 0},
        {255, 10, 0, 100, 255, 10, 0}, {0, 0, 0, 100, 0, 0, 0},        {200, 100, 0, 50, 200, 100, 0},
    };
    for (const Row& row : rows) {
        LevelsFixture fx;
        CScene scene(QStringLiteral("S"), 0, false);
        CFixtureLevels record(fx.color, &scene, false, false);
        record.levels = {static_cast<unsigned char>(row.r), static_cast<unsigned char>(row.g),
                         static_cast<unsigned char>(row.b)};
        record.WriteDmxLevels(fx.Layer(), Live(row.dimmer), true);
        EXPECT_EQ(fx.At(0), row.er) << row.dimmer;
        EXPECT_EQ(fx.At(1), row.eg) << row.dimmer;
        EXPECT_EQ(fx.At(2), row.eb) << row.dimmer;
    }

    // A closed live board leaves the dimmer out.
    LevelsFixture fx;
    CScene scene(QStringLiteral("S"), 0, false);
    CFixtureLevels record(fx.color, &scene, false, false);
    record.levels = {200, 100, 0};
    liveOptions closed = Live(25);
    closed.live = false;
    record.WriteDmxLevels(fx.Layer(), closed, true);
    EXPECT_EQ(fx.At(0), 200);

    // A channel beaten by an earlier, higher scene is not dimmed.
    fx.Fill(0, {250, 0, 0});
    record.WriteDmxLevels(fx.Layer(), Live(25), false);
    EXPECT_EQ(fx.At(0), 250);
    EXPECT_EQ(fx.At(1), 50);

    // With a dimmer channel only the dimmer is scaled.
    CFixtureLevels withDimmer(fx.dimmer, &scene, false, false);
    withDimmer.levels = {200, 200, 100, 0};
    withDimmer.WriteDmxLevels(fx.Layer(), Live(25), true);
    EXPECT_EQ(fx.At(10), 100);
    EXPECT_EQ(fx.At(11), 200);
    EXPECT_EQ(fx.At(12), 100);
}

TEST(OrbenaFixtureLevels, LiveWhite)
{
    LevelsFixture fx;
    CFixture* rgbw = fx.t.AddFixture(fx.t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE}), 1, 0);
    CScene scene(QStringLiteral("S"), 0, false);
    CFixtureLevels record(rgbw, &scene, false, false);
    record.levels = {0, 0, 0, 0};
    record.WriteDmxLevels(fx.Layer(), Live(100), true);
    EXPECT_EQ(fx.t.show.sceneDmxLevels[1][3], 0);   // white 0 stays 0
    record.levels = {0, 0, 0, 100};
    record.WriteDmxLevels(fx.Layer(), Live(75), true);
    EXPECT_EQ(fx.t.show.sceneDmxLevels[1][3], 177);   // 100 + (155 x 0.5)

    // The live colour of an RGBW fixture writes the live white too.
    record.WriteDmxLevels(fx.Layer(), Live(50, true, COBColor(1, 2, 3, 4)), true);
    EXPECT_EQ(fx.t.show.sceneDmxLevels[1][3], 4);
    EXPECT_EQ(scene.liveColorChannels[1][3], 1);
}

TEST(OrbenaFixtureLevels, LiveColorByKind)
{
    LevelsFixture fx;
    CFixture* cmy = fx.t.AddFixture(fx.t.AddProfile({CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW}), 1, 0);
    CFixture* hsv = fx.t.AddFixture(fx.t.AddProfile({CHANNEL_HUE, CHANNEL_SATURATION, CHANNEL_VALUE}), 1, 10);
    CScene scene(QStringLiteral("S"), 0, false);
    const COBColor red(255, 0, 0, 0);
    unsigned char h = 255, s = 0, v = 0;
    RGBtoHSV(h, s, v);
    struct Row {
        CFixture* fixture;
        int e1, e2, e3;
    } rows[] = {{cmy, 0, 255, 255}, {hsv, h, s, v}, {fx.color, 255, 0, 0}};
    for (const Row& row : rows) {
        CFixtureLevels record(row.fixture, &scene, false, false);
        record.levels = {9, 9, 9};
        const int u = row.fixture->universe, a = row.fixture->address;
        record.WriteDmxLevels(fx.Layer(), Live(50, true, red), true);
        EXPECT_EQ(fx.t.show.sceneDmxLevels[u][a], row.e1);
        EXPECT_EQ(fx.t.show.sceneDmxLevels[u][a + 1], row.e2);
        EXPECT_EQ(fx.t.show.sceneDmxLevels[u][a + 2], row.e3);
        EXPECT_EQ(scene.liveColorChannels[u][a + 1], 1);
        // With the live colour off the stored colour renders and the marks are cleared.
        record.WriteDmxLevels(fx.Layer(), Live(50), true);
        EXPECT_EQ(fx.t.show.sceneDmxLevels[u][a + 1], 9);
        EXPECT_EQ(scene.liveColorChannels[u][a + 1], 0);
    }

    // A program forces only its activ channels.
    CScene program(QStringLiteral("P"), -1, true);
    CFixtureLevels record(fx.color, &program, false, false);
    record.SetLevel(0, 7);
    record.WriteDmxLevels(fx.Layer(), Live(50, true, COBColor(1, 2, 3, 0)), true);
    EXPECT_EQ(fx.At(0), 1);
    EXPECT_EQ(fx.At(1), 0);
    EXPECT_EQ(program.liveColorChannels[0][1], 0);
}

TEST(OrbenaFixtureLevels, ReadBackInAProgram)
{
    LevelsFixture fx;
    CScene program(QStringLiteral("P"), -1, true);
    // Red and green selected on the fixture's one beam; blue not: its channel lists a beam
    // that is not selected.
    fx.rgb->GetChannel(2)->beams = {1};
    fx.color->selectedBeam = CSelectedBeam(1);
    fx.color->selectedBeam.SelectAll();
    program.activChannels[0][1] = 1;   // green already activ
    fx.Fill(0, {40, 0, 60});
    fx.t.show.sceneDmxLevels[0][1] = 0;

    CFixtureLevels record(fx.color, &program, false, false);
    EXPECT_TRUE(record.ReadDmxLevels(false));
    EXPECT_EQ(record.levels, (std::vector<unsigned char>{40, 0, 0}));
    EXPECT_TRUE(program.IsActiv(0, 0));
    EXPECT_TRUE(program.IsActiv(0, 1));   // kept what it read
    EXPECT_FALSE(program.IsActiv(0, 2));  // neither selected nor activ: stored as 0

    // From the input, up to the settings' last recorded channel.
    CScopedIniFile ini;
    ini.ini.m_iRecordLast[0] = 11;
    for (int c = 10; c < 14; ++c)
        fx.t.show.inDmxLevels[0][c] = static_cast<unsigned char>(c);
    CScene scene(QStringLiteral("S"), 0, false);
    CFixtureLevels input(fx.dimmer, &scene, true, true);
    EXPECT_EQ(input.levels, (std::vector<unsigned char>{10, 11, 0, 0}));
}

TEST(OrbenaFixtureLevels, SettersThroughTheProfileGroups)
{
    LevelsFixture fx;
    CFixture* cmy = fx.t.AddFixture(fx.t.AddProfile({CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW}), 1, 0);
    CScene program(QStringLiteral("P"), -1, true);
    CFixtureLevels record(cmy, &program, false, false);
    record.SetColorLevels(0, 255, 0, 0, 0, 0, 0, 0, 0, true, false);
    EXPECT_EQ(record.levels, (std::vector<unsigned char>{0, 255, 255}));
    EXPECT_TRUE(program.IsActiv(1, 2));
    record.SetColorLevels(5, 1, 1, 1, 1, 1, 1, 1, 1, false, false);   // no such group
    EXPECT_EQ(record.levels, (std::vector<unsigned char>{0, 255, 255}));
}

TEST(OrbenaFixtureLevels, FixtureAcrossChannel511)
{
    LevelsFixture fx;
    CFixture* edge = fx.t.AddFixture(fx.rgb, 3, 510);
    CFixture* outside = fx.t.AddFixture(fx.rgb, 6, 0);   // beyond the show's universes
    CScene program(QStringLiteral("P"), -1, true);
    CFixtureLevels record(edge, &program, false, false);
    record.SetLevel(2, 99);   // kept in the record only
    record.SetLevel(0, 10);
    record.SetLevel(1, 20);
    EXPECT_EQ(record.levels.size(), 3u);
    record.WriteDmxLevels(fx.Layer(), Live(75, true, COBColor(1, 2, 3, 0)), true);
    EXPECT_EQ(fx.t.show.sceneDmxLevels[3][511], 2);
    EXPECT_FALSE(record.ReadDmxLevels(false));
    CFixtureLevels far(outside, &program, true, false);
    far.SetLevel(0, 5);
    far.WriteDmxLevels(fx.Layer(), Live(75), true);
    EXPECT_FALSE(far.ReadDmxLevels(true));
}

} // namespace orbena
