#include <gtest/gtest.h>

#include <vector>

#include "support/FixtureKit.h"
#include "support/SceneKit.h"
#include "show/Mask.h"

namespace {
using Levels = QList<int>;

// Universe arrays to render into, plus a scene and its patched fixtures.
class LevelRenderTest : public ::testing::Test
{
protected:
    LevelRenderTest() { out.Allocate(kit.show().GetNbUniverses(), 0); }

    // A step record of the scene with these levels; every listed channel active unless
    // `inactive` names it.
    CRecordRef Record(CFixture* fixture, const Levels& levels, const Levels& inactive = {})
    {
        CStep* step = CSceneKit::AddStep(scene, {{fixture, levels}});
        for (int i = 0; i < levels.size(); ++i)
            scene.SetActivChannel(fixture->universe, fixture->address + i, !inactive.contains(i));
        return step->fixtLevels.first();
    }
    Levels Out(int universe, int address, int count) const
    {
        Levels list;
        for (int a = address; a < address + count; ++a)
            list.append(out[universe][a]);
        return list;
    }
    Levels Snapped(int universe, int address, int count) const
    {
        Levels list;
        for (int a = address; a < address + count; ++a)
            if (scene.snapChannels[universe][a])
                list.append(a);
        return list;
    }
    // `expected` sized as `out`, both holding the same pattern of levels (a render over
    // output already there).
    void Patterned(CUniverseTable<unsigned char>& expected)
    {
        expected.Allocate(out.Count(), 0);
        for (CUniverseTable<unsigned char>* table : {&out, &expected})
            for (int u = 0; u < table->Count(); ++u)
                for (int a = 0; a < 512; ++a)
                    (*table)[u][a] = static_cast<unsigned char>((u * 31 + a * 7) % 256);
    }
    void Fill(int universe, int address, const Levels& levels)
    {
        for (int i = 0; i < levels.size(); ++i)
            out[universe][address + i] = static_cast<unsigned char>(levels.at(i));
    }

    CSceneKit kit;
    CScene scene{"A"};
    CUniverseTable<unsigned char> out;
};

// Dimmer, red, green, blue, gobo and, with `white`, white.
CFixtureProfile* RgbDimmer(ProfileBuilder& builder, bool white = false)
{
    for (obChannelType type : {CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_GOBO_WHEEL})
        builder.Add(type);
    if (white)
        builder.Add(CHANNEL_WHITE);
    return builder.Sort();
}
}

TEST(DimmerCurveTest, LevelsThroughTheCurve)
{
    struct Case { int level, dimmer, expected; };
    const Case cases[] = {
        {100, 100, 255}, {200, 25, 100}, {128, 50, 128}, {100, 75, 177}, {10, 99, 250},
        {255, 0, 0}, {1, 49, 0}, {0, 100, 0}, {0, 75, 0}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        unsigned char level = static_cast<unsigned char>(c.level);
        GetDimmerLevel(level, c.dimmer);
        EXPECT_EQ(level, c.expected) << c.level << " at " << c.dimmer;
    }
}

TEST(DimmerCurveTest, ColourDimmingKeepsTheHue)
{
    struct Case { Levels in; int dimmer; Levels expected; };
    const Case cases[] = {
        {{255, 128, 0}, 75, {255, 128, 0}},   // already at full: stays
        {{100, 50, 0}, 100, {255, 152, 0}},
        {{200, 100, 50}, 25, {100, 50, 25}},
        {{200, 100, 50}, 0, {0, 0, 0}},
        {{0, 0, 0}, 100, {0, 0, 0}},
        {{10, 20, 40}, 50, {10, 20, 40}},
    };
    for (const Case& c : cases) {
        unsigned char v[3] = {static_cast<unsigned char>(c.in[0]), static_cast<unsigned char>(c.in[1]),
                              static_cast<unsigned char>(c.in[2])};
        GetColorDimmerLevels(v[0], v[1], v[2], c.dimmer);
        EXPECT_EQ((Levels{v[0], v[1], v[2]}), c.expected) << "dimmer " << c.dimmer;
    }
}

// Below 50 a colour dims each component as the dimmer curve dims a level: the step render
// takes the curve's table for colour components there.
TEST(DimmerCurveTest, BelowHalfAColourDimsAsTheLevelCurve)
{
    for (int dimmer = 0; dimmer < 50; ++dimmer) {
        for (int v = 0; v < 256; ++v) {
            unsigned char level = static_cast<unsigned char>(v);
            unsigned char colour[3] = {level, static_cast<unsigned char>(255 - v), 7};
            GetDimmerLevel(level, dimmer);
            GetColorDimmerLevels(colour[0], colour[1], colour[2], dimmer);
            ASSERT_EQ(colour[0], level) << v << " at " << dimmer;
        }
    }
}

TEST_F(LevelRenderTest, PriorityCopiesActiveChannelsAndHighestTakesPrecedenceKeepsHigherLevels)
{
    CFixture* fixture = kit.Patch(4, 1, 10);
    CRecordRef record = Record(fixture, {100, 0, 30, 40}, {2});
    scene.steps.last()->ResizeRecord(0, 3);    // channel 3 is active but past the stored levels: 0
    record = scene.steps.last()->fixtLevels.first();

    Fill(1, 10, {200, 9, 9, 9});
    record->WriteDmxLevels(out.Data(), true);
    EXPECT_EQ(Out(1, 10, 4), (Levels{100, 0, 9, 0})) << "active channels copied exactly";

    scene.priority = 0;
    Fill(1, 10, {200, 9, 9, 9});
    record->WriteDmxLevels(out.Data(), true);
    EXPECT_EQ(Out(1, 10, 4), (Levels{200, 9, 9, 9})) << "the higher level stays";
    record->levels[0] = char(250);
    record->WriteDmxLevels(out.Data(), true);
    EXPECT_EQ(Out(1, 10, 1), (Levels{250}));
    EXPECT_EQ(Out(1, 9, 1), (Levels{0}));
    EXPECT_EQ(Out(1, 14, 1), (Levels{0}));
}

TEST_F(LevelRenderTest, SceneDimmerScalesDimmerColourAndWhiteOnlyWhenLive)
{
    ProfileBuilder builder;
    CFixture* fixture = kit.Patch(RgbDimmer(builder, true), 0, 0);
    // dimmer, red, green, blue, gobo, white
    CRecordRef record = Record(fixture, {200, 200, 100, 50, 77, 120});
    scene.dimmer = 25;

    record->WriteDmxLevels(out.Data(), false);
    EXPECT_EQ(Out(0, 0, 6), (Levels{200, 200, 100, 50, 77, 120})) << "not live: no dimmer";
    record->WriteDmxLevels(out.Data(), true);
    EXPECT_EQ(Out(0, 0, 6), (Levels{100, 100, 50, 25, 77, 60}));

    // One active colour channel brings the beam's colour through the colour dimming; only
    // the active channels are written.
    scene.SetActivChannel(0, 2, false);
    Fill(0, 0, {1, 1, 1, 1, 1, 1});
    scene.dimmer = 100;
    for (int i = 0; i < 6; ++i)
        record->PutLevel(i, static_cast<unsigned char>(Levels{100, 100, 50, 0, 5, 0}.at(i)));
    record->WriteDmxLevels(out.Data(), true);
    EXPECT_EQ(Out(0, 0, 6), (Levels{255, 255, 1, 0, 5, 0}));
    // The inactive green is the largest component: red rises in proportion to it.
    Fill(0, 0, {1, 1, 1, 1, 1, 1});
    for (int i = 0; i < 6; ++i)
        record->PutLevel(i, static_cast<unsigned char>(Levels{100, 50, 100, 0, 5, 0}.at(i)));
    record->WriteDmxLevels(out.Data(), true);
    EXPECT_EQ(Out(0, 0, 6), (Levels{255, 152, 1, 0, 5, 0}));
}

TEST_F(LevelRenderTest, HighestTakesPrecedenceWithADimmerComparesTheDimmedLevels)
{
    ProfileBuilder builder;
    CFixture* fixture = kit.Patch(RgbDimmer(builder), 0, 0);
    CRecordRef record = Record(fixture, {200, 200, 100, 50, 60});
    scene.priority = 0;
    scene.dimmer = 25;
    // Already there: the dimmer at 150 beats the dimmed 100; red 90 loses to 100; the gobo
    // takes the higher of 70 and its undimmed 60.
    Fill(0, 0, {150, 90, 90, 10, 70});
    record->WriteDmxLevels(out.Data(), true);
    EXPECT_EQ(Out(0, 0, 5), (Levels{150, 100, 90, 25, 70}));
}

TEST_F(LevelRenderTest, BlackoutDarkensDimmersAndClosesSubtractiveColour)
{
    ProfileBuilder builder;
    builder.Add(CHANNEL_DIMMER);
    builder.Add(CHANNEL_CYAN);
    builder.Add(CHANNEL_MAGENTA);
    builder.Add(CHANNEL_YELLOW);
    builder.Add(CHANNEL_GOBO_WHEEL);
    builder.Add(CHANNEL_SHUTTER);
    CFixture* cmy = kit.Patch(builder.Sort(), 0, 0);
    CFixture* raw = kit.show().GetVirtualFixture(0, 100);
    CRecordRef record = Record(cmy, {200, 10, 20, 30, 40, 50}, {5});
    CRecordRef rawRecord = Record(raw, {180});
    scene.blackout = true;

    for (CRecordRef r : {record, rawRecord})
        r->WriteDmxLevels(out.Data(), false);
    EXPECT_EQ(Out(0, 0, 6), (Levels{200, 10, 20, 30, 40, 0})) << "blackout is a live option";
    EXPECT_EQ(Out(0, 100, 1), (Levels{180}));
    EXPECT_TRUE(Snapped(0, 0, 512).isEmpty());

    Fill(0, 0, {0, 0, 0, 0, 0, 99});
    for (CRecordRef r : {record, rawRecord})
        r->WriteDmxLevels(out.Data(), true);
    EXPECT_EQ(Out(0, 0, 6), (Levels{0, 255, 255, 255, 40, 0})) << "whatever the active flags";
    EXPECT_EQ(Out(0, 100, 1), (Levels{0}));
    EXPECT_EQ(Snapped(0, 0, 512), (Levels{0, 1, 2, 3, 5, 100}));

    // The next rendering clears the record's snap flags before it sets its own.
    scene.blackout = false;
    record->WriteDmxLevels(out.Data(), true);
    EXPECT_EQ(Snapped(0, 0, 6), Levels{});
}

TEST_F(LevelRenderTest, BeamOnOpensTheBeam)
{
    ProfileBuilder builder;
    COBChannel* dimmer = builder.Add(CHANNEL_DIMMER);
    ProfileBuilder::AddPreset(dimmer, PRESET_DIMMER, 0, 255)->dmxDefault = 100;   // not the default
    COBPreset* open = ProfileBuilder::AddPreset(builder.Add(CHANNEL_SHUTTER), PRESET_SHUTTER_OPEN, 20, 40);
    open->defaultPreset = true;
    open->dmxDefault = 30;
    builder.Add(CHANNEL_IRIS);
    builder.Add(CHANNEL_CYAN);
    builder.Add(CHANNEL_RED);
    builder.Add(CHANNEL_GOBO_WHEEL);
    CFixture* fixture = kit.Patch(builder.Sort(), 2, 500);
    CRecordRef record = Record(fixture, {1, 1, 1, 1, 1, 7}, {0, 1, 2, 3, 4});
    scene.beamOn = true;
    record->WriteDmxLevels(out.Data(), true);
    EXPECT_EQ(Out(2, 500, 6), (Levels{255, 30, 255, 0, 255, 7}));
    EXPECT_EQ(Snapped(2, 500, 6), (Levels{500, 501, 502, 503, 504}));
}

TEST_F(LevelRenderTest, LiveColourOnActiveColourChannels)
{
    struct Case { obChannelType first, second, third; bool white; int priority; Levels before, expected; };
    const Case cases[] = {
        // Red, green, white written; blue inactive.
        {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, true, 1, {5, 5, 5, 5}, {200, 100, 5, 40}},
        // Subtractive: 255 - the colour; no white.
        {CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW, false, 1, {5, 5, 5}, {55, 155, 5}},
        // Hue 20 degrees (14), saturation 150 x 255 / 200 (191); value inactive.
        {CHANNEL_HUE, CHANNEL_SATURATION, CHANNEL_VALUE, false, 1, {5, 5, 5}, {14, 191, 5}},
        // Highest takes precedence: green 100 is below the 150 already there.
        {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, false, 0, {0, 150, 0}, {200, 150, 0}},
    };
    for (const Case& c : cases) {
        CSceneKit local;
        CScene liveScene("L");
        ProfileBuilder builder;
        builder.Add(c.first);
        builder.Add(c.second);
        builder.Add(c.third);
        if (c.white)
            builder.Add(CHANNEL_WHITE);
        CFixture* fixture = local.Patch(builder.Sort(), 0, 0);
        CStep* step = CSceneKit::AddStep(liveScene, {{fixture, {0, 0, 0, 0}}});
        for (int a : {0, 1, 3})
            liveScene.SetActivChannel(0, a, true);
        liveScene.priority = c.priority;
        liveScene.liveColor = true;
        liveScene.color = COBColor(200, 100, 50, 40);
        CUniverseTable<unsigned char> universes;
        universes.Allocate(local.show().GetNbUniverses(), 0);
        for (int i = 0; i < c.before.size(); ++i)
            universes[0][i] = static_cast<unsigned char>(c.before.at(i));
        step->fixtLevels.first()->WriteDmxLevels(universes.Data(), true);
        Levels got;
        for (int i = 0; i < c.expected.size(); ++i)
            got.append(universes[0][i]);
        EXPECT_EQ(got, c.expected) << "first channel type " << c.first << ", priority " << c.priority;
        EXPECT_EQ(liveScene.snapChannels[0][0], 1);
        EXPECT_EQ(liveScene.snapChannels[0][2], 0);
    }
}

TEST_F(LevelRenderTest, ChannelsOutsideTheUniverseAreNeverWritten)
{
    CFixture* edge = kit.Patch(4, 3, 510);   // channels 2 and 3 would be past 511
    CRecordRef record = Record(edge, {1, 2});
    record->PutLevel(3, 4);
    record->WriteDmxLevels(out.Data(), true);
    EXPECT_EQ(Out(3, 510, 2), (Levels{1, 2}));

    CFixture* outside = new CFixture(0, 9);    // a universe the show does not have
    CLoneRecord stray(outside, &scene, false, false, false);
    stray->PutLevel(0, 50);
    stray->WriteDmxLevels(out.Data(), true);
    stray->WriteDmxLevels(nullptr, true);
    delete outside;
}

TEST_F(LevelRenderTest, PhasingRunsTheRecordsBehindOneAnother)
{
    CFixture* a = kit.Patch(1, 0, 0);
    CFixture* b = kit.Patch(1, 0, 1);
    CFixture* c = kit.Patch(1, 0, 2);
    for (int k = 0; k < 4; ++k)     // step k holds 10(k+1) on every fixture
        CSceneKit::AddStep(scene, {{a, {10 * (k + 1)}}, {b, {10 * (k + 1)}}, {c, {10 * (k + 1)}}});
    for (int addr = 0; addr < 3; ++addr)
        scene.SetActivChannel(0, addr, true);

    struct Case { int phasing, step; bool live; Levels expected; };
    const Case cases[] = {
        {50, 1, true, {20, 40, 20}},    // shift 2: steps 1, 3 (1 - 2 + 4), 1
        {25, 0, true, {10, 40, 30}},    // shift 1: steps 0, 3, 2
        {50, 1, false, {20, 20, 20}},   // not live: no phasing
        {0, 2, true, {30, 30, 30}},
    };
    for (const Case& t : cases) {
        scene.phasing = t.phasing;
        scene.steps.at(t.step)->WriteDmxLevels(out.Data(), t.live);
        EXPECT_EQ(Out(0, 0, 3), t.expected) << "phasing " << t.phasing << " from step " << t.step;
    }

    // A step with fewer records skips the positions it lacks.
    scene.phasing = 50;
    scene.steps.at(3)->RemoveRecord(2);
    scene.steps.at(3)->RemoveRecord(1);
    out.Fill(0);
    scene.steps.at(1)->WriteDmxLevels(out.Data(), true);
    EXPECT_EQ(Out(0, 0, 3), (Levels{20, 0, 20}));
}

TEST_F(LevelRenderTest, MasksOverwriteTheStepAndStandAloneRenderingIgnoresLiveOptions)
{
    CFixture* fixture = kit.Patch(2, 1, 0);
    Record(fixture, {100, 100});
    CMask mask("M");
    mask.levels = {{1, 1, 7}, {1, 300, 8}, {5, 0, 9}, {1, 600, 1}, {-1, 0, 1}};
    scene.masks.append(&mask);
    scene.priority = 0;
    scene.blackout = true;
    CStep* step = scene.steps.first();

    step->WriteSaDmxLevels(out.Data());
    EXPECT_EQ(Out(1, 0, 2), (Levels{100, 7})) << "the mask wins, no blackout";
    EXPECT_EQ(Out(1, 300, 1), (Levels{8})) << "masks need no active flag";

    step->WriteDmxLevels(out.Data(), true);
    EXPECT_EQ(Out(1, 0, 2), (Levels{0, 7}));

    // A video step writes nothing.
    out.Fill(3);
    step->WriteVideoLevels(out.Data(), nullptr, true);
    EXPECT_EQ(Out(1, 0, 2), (Levels{3, 3}));
}

// A step renders most records inline and hands the others to the record's full writer: the
// two must agree on every kind of record (partly active, shorter than its fixture, cut at
// channel 511, of more than 64 channels, raw, outside the show), on either priority and
// over output already there, and a render clears the snap flags a live option left.
TEST_F(LevelRenderTest, TheStepRenderAgreesWithTheRecordWriter)
{
    CFixture* partly = kit.Patch(6, 0, 10);
    CFixture* shortRecord = kit.Patch(8, 0, 60);      // crosses a word of flags at 64
    CFixture* edge = kit.Patch(5, 1, 509);
    CFixture* wide = kit.Patch(70, 2, 100);
    CFixture* thirteen = kit.Patch(13, 1, 100);       // a word of eight and one overlapping it
    CFixture* raw = kit.Patch(1, 0, 200);
    raw->profile = nullptr;
    auto* outside = new CFixture(0, 9);
    CStep* step = CSceneKit::AddStep(scene, {{partly, {10, 200, 30, 40, 250, 60}},
                                             {shortRecord, {90, 91, 92}},
                                             {edge, {1, 2, 3, 4, 5}},
                                             {raw, {77}},
                                             {thirteen, {9, 250, 8, 7, 240, 6, 5, 230, 4, 3, 220, 2, 1}},
                                             {outside, {5}}});
    CRecordRef wideRecord = step->AddRecord(wide);
    for (int i = 0; i < 70; ++i) {
        wideRecord->PutLevel(i, static_cast<unsigned char>(3 * i));
        scene.SetActivChannel(2, 100 + i, i % 3 != 0);
    }
    for (int i : {0, 1, 3, 4})
        scene.SetActivChannel(0, 10 + i, true);
    for (int i = 0; i < 8; ++i)
        scene.SetActivChannel(0, 60 + i, true);
    for (int i = 0; i < 3; ++i)
        scene.SetActivChannel(1, 509 + i, true);
    scene.SetActivChannel(0, 200, true);
    for (int i = 0; i < 13; ++i)
        scene.SetActivChannel(1, 100 + i, i % 3 != 1 || i == 10);

    for (int priority : {0, 1}) {
        scene.priority = priority;
        CUniverseTable<unsigned char> expected;
        Patterned(expected);
        // A blackout render leaves snap flags; the plain render after it must clear them.
        scene.blackout = true;
        step->WriteDmxLevels(out.Data(), true);
        EXPECT_TRUE(scene.snapChannels.Any(0));
        scene.blackout = false;
        for (int u = 0; u < out.Count(); ++u)
            std::copy_n(expected[u], 512, out[u]);

        step->WriteDmxLevels(out.Data(), true);
        for (int u = 0; u < out.Count(); ++u)
            EXPECT_FALSE(scene.snapChannels.Any(u)) << "snap flags left in universe " << u;
        for (int i = 0; i < step->RecordCount(); ++i)
            CFixtureLevels(step, i).WriteDmxLevels(expected.Data(), true);
        for (int u = 0; u < out.Count(); ++u)
            for (int a = 0; a < 512; ++a)
                ASSERT_EQ(out[u][a], expected[u][a]) << "priority " << priority << " at " << u << "/" << a;
    }
    delete step;
    scene.steps.clear();
    delete outside;
}

// A step keeps its fixtures' places packed for the tick: a fixture moved, a record added to
// one of two steps sharing their records, or a place beyond what the packing holds must
// render where the fixture is now.
TEST_F(LevelRenderTest, TheStepRendersWhereItsFixturesAreNow)
{
    CFixture* fixture = kit.Patch(4, 0, 10);
    CStep* step = CSceneKit::AddStep(scene, {{fixture, {11, 12, 13, 14}}});
    for (int u = 0; u < 4; ++u)
        for (int a = 0; a < 512; ++a)
            scene.SetActivChannel(u, a, true);
    auto render = [&](CStep* s) {
        out.Fill(0);
        s->WriteDmxLevels(out.Data(), true);
    };
    render(step);
    EXPECT_EQ(Out(0, 10, 4), (Levels{11, 12, 13, 14}));

    struct Case { int universe, address, written; };
    const Case cases[] = {
        {0, 20, 4},
        {2, 300, 4},
        {1, -2, 2},                 // only what lies inside the universe: 13, 14 at 0
        {0, 40000, 0},              // places too large to pack: read through the fixture
        {40000, 0, 0},
    };
    for (const Case& c : cases) {
        fixture->universe = c.universe;
        fixture->address = c.address;
        render(step);
        int written = 0;
        for (int u = 0; u < 4; ++u)
            for (int a = 0; a < 512; ++a)
                written += out[u][a] != 0;
        EXPECT_EQ(written, c.written) << c.universe << "/" << c.address;
        if (c.written == 4) {
            EXPECT_EQ(Out(c.universe, c.address, 4), (Levels{11, 12, 13, 14})) << c.universe << "/" << c.address;
        } else if (c.written == 2) {
            EXPECT_EQ(Out(c.universe, 0, 2), (Levels{13, 14}));
        }
    }

    // A copy shares the records until one of the two changes them.
    fixture->universe = 0;
    fixture->address = 10;
    CStep copy(&scene, step, nullptr);
    CFixture* other = kit.Patch(2, 3, 0);
    copy.AddRecord(other, QByteArray("\x05\x06", 2));
    render(step);
    EXPECT_EQ(Out(3, 0, 2), (Levels{0, 0}));
    render(&copy);
    EXPECT_EQ(Out(3, 0, 2), (Levels{5, 6}));
    EXPECT_EQ(Out(0, 10, 4), (Levels{11, 12, 13, 14}));
    copy.RemoveRecord(0);
    render(&copy);
    EXPECT_EQ(Out(0, 10, 4), (Levels{0, 0, 0, 0}));
    EXPECT_EQ(Out(3, 0, 2), (Levels{5, 6}));
}

// The render passes over the flags of records whose channels were all active when it last
// looked: any flag changed since, or a scene of other flags rendering the same records (a
// copy of the step shares its layout), is read anew.
TEST_F(LevelRenderTest, ActiveFlagsChangedBetweenRendersAreReadAnew)
{
    CFixture* fixture = kit.Patch(4, 0, 10);
    Record(fixture, {11, 12, 13, 14});
    CStep* step = scene.steps.first();
    auto render = [&](CStep* s, bool live) {
        out.Fill(0);
        s->WriteDmxLevels(out.Data(), live);
        return Out(0, 10, 4);
    };
    for (bool live : {false, true}) {
        scene.liveColor = live;     // the live plans' writer, or the plain one
        EXPECT_EQ(render(step, live), (Levels{11, 12, 13, 14}));
        scene.SetActivChannel(0, 12, false);
        EXPECT_EQ(render(step, live), (Levels{11, 12, 0, 14}));
        scene.SetActivChannel(0, 12, true);
        EXPECT_EQ(render(step, live), (Levels{11, 12, 13, 14}));
    }
    scene.liveColor = false;

    CScene other{"B"};
    CStep copy(&other, step, nullptr);
    ASSERT_TRUE(copy.SharesLayout(*step));
    other.SetActivChannel(0, 10, true);
    other.SetActivChannel(0, 13, true);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(render(&copy, true), (Levels{11, 0, 0, 14})) << pass;
        EXPECT_EQ(render(step, true), (Levels{11, 12, 13, 14})) << pass;
    }

    // Sized again, the scene's flags start clear.
    scene.activChannels.Allocate(kit.show().GetNbUniverses());
    EXPECT_EQ(render(step, true), (Levels{0, 0, 0, 0}));
}

// Under a scene dimmer or live colour a step renders its records through per-profile plans
// and the dimmer curve as a table: it must agree with the record writer (levels and snap
// flags) for every dimmer on either side of 50, live colour with and without a dimmer,
// either priority, RGB, CMY and HSV colour, partly active records, colour groups cut at channel 511 or
// before channel 0, a fixture before channel 0 whose lists all lie inside, several profiles
// in turn (more than the plans keep at once), a profile with more dimmers than a plan
// holds, raw channels, records shorter than their fixture and a record made with another
// profile than its fixture has now.
TEST_F(LevelRenderTest, TheStepRenderAgreesWithTheRecordWriterUnderDimmerAndLiveColour)
{
    ProfileBuilder withWhite, plainRgb, rgbOnly, cmy, hsv;
    RgbDimmer(withWhite, true);
    RgbDimmer(plainRgb);
    for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
        rgbOnly.Add(type);
    for (obChannelType type : {CHANNEL_DIMMER, CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW})
        cmy.Add(type);
    for (obChannelType type : {CHANNEL_HUE, CHANNEL_SATURATION, CHANNEL_VALUE, CHANNEL_DIMMER})
        hsv.Add(type);
    CFixture* full = kit.Patch(withWhite.Sort(), 0, 10);
    CFixture* partly = kit.Patch(withWhite.profile.get(), 0, 30);
    CFixture* second = kit.Patch(plainRgb.Sort(), 0, 40);
    CFixture* colours = kit.Patch(rgbOnly.Sort(), 0, 50);
    CFixture* subtractive = kit.Patch(cmy.Sort(), 0, 60);
    CFixture* dimmers = kit.Patch(2, 0, 70);
    CFixture* many = kit.Patch(40, 2, 100);            // more dimmers than a plan holds
    CFixture* edge = kit.Patch(withWhite.profile.get(), 1, 508);    // gobo and white past 511
    CFixture* before = kit.Patch(withWhite.profile.get(), 3, 0);    // moved to -2 below
    CFixture* gobo = kit.Patch(plainRgb.profile.get(), 3, 20);      // moved to -1: only the gobo is cut
    CFixture* shortOne = kit.Patch(withWhite.profile.get(), 3, 200);
    CFixture* raw = kit.Patch(1, 0, 90);
    raw->profile = nullptr;
    CFixture* replaced = kit.Patch(withWhite.profile.get(), 2, 300);     // given another profile below
    CFixture* hue = kit.Patch(hsv.Sort(), 2, 320);
    const Levels six = {200, 255, 100, 0, 77, 120};
    CStep* step = CSceneKit::AddStep(scene, {{full, six},
                                             {partly, {90, 10, 20, 30, 40, 50}},
                                             {second, {0, 0, 0, 0, 9}},
                                             {colours, {255, 0, 128}},
                                             {subtractive, {100, 200, 30, 255}},
                                             {dimmers, {1, 254}},
                                             {edge, six},
                                             {before, six},
                                             {gobo, {30, 60, 90, 120, 150}},
                                             {shortOne, {200, 100}},
                                             {raw, {66}},
                                             {replaced, six},
                                             {hue, {10, 20, 30, 40}},
                                             {full, {5, 6, 7, 8, 9, 10}}});
    CRecordRef manyRecord = step->AddRecord(many);
    for (int i = 0; i < 40; ++i)
        manyRecord->PutLevel(i, static_cast<unsigned char>(6 * i + 3));
    before->address = -2;
    gobo->address = -1;
    replaced->profile = rgbOnly.profile.get();     // the record keeps the profile it was made with
    for (int u = 0; u < 4; ++u)
        for (int a = 0; a < 512; ++a)
            scene.SetActivChannel(u, a, true);
    for (int i : {1, 3, 5})
        scene.SetActivChannel(0, 30 + i, false);

    scene.color = COBColor(255, 128, 0, 40);
    struct Live { int dimmer; bool color; };
    const Live options[] = {{0, false}, {1, false}, {30, false}, {49, false}, {51, false}, {75, false},
                            {100, false}, {50, true}, {30, true}, {75, true}};
    for (const Live& option : options) {
        for (int priority : {0, 1}) {
            const int dimmer = option.dimmer;
            scene.dimmer = dimmer;
            scene.liveColor = option.color;
            scene.priority = priority;
            CUniverseTable<unsigned char> expected;
            Patterned(expected);
            step->WriteDmxLevels(out.Data(), true);
            std::vector<Levels> snapped;
            for (int u = 0; u < out.Count(); ++u)
                snapped.push_back(Snapped(u, 0, 512));
            for (int i = 0; i < step->RecordCount(); ++i)
                CFixtureLevels(step, i).WriteDmxLevels(expected.Data(), true);
            for (int u = 0; u < out.Count(); ++u) {
                for (int a = 0; a < 512; ++a)
                    ASSERT_EQ(out[u][a], expected[u][a]) << "dimmer " << dimmer << (option.color ? ", live colour" : "")
                                                         << ", priority " << priority << " at " << u << "/" << a;
                EXPECT_EQ(snapped[size_t(u)], Snapped(u, 0, 512)) << "snap flags of universe " << u;
            }
        }
    }
    delete step;
    scene.steps.clear();
}
