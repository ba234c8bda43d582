// Orbena's output composition: merging, cross-fades, overrides, inversion, the live layer
// and the hand-over to the DMX thread.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "devices/DmxUniverseBuffer.h"
#include "effects/Effect.h"
#include "fixtures/OBPreset.h"
#include "engine/PlayScene.h"
#include "support/OrbenaFakeLinks.h"
#include "support/FixtureKit.h"
#include "support/OrbenaShowKit.h"

namespace orbena {

namespace {

// Checks how step levels become the bytes sent out. Steps are written into the scene layer, either
// directly or as a fade from a remembered set of levels, and WriteDmxLevels then builds the output
// from that layer, with live levels and pan and tilt inversion applied. The struct holds a show
// with one dimmer on the first channel of universe 0. Several tests set the show's flags and
// memories by hand and call a single stage, so the layer must be reset first wherever older levels
// could mix in. The last test runs the hand-over against a second thread.
struct Composition
{
    COrbenaTestShow t;
    CShow& show = t.show;
    CFixtureProfile* dimmer = t.AddProfile({CHANNEL_DIMMER});
    CFixture* d0 = t.AddFixture(dimmer, 0, 0);

    CScene* Scene(bool program = false, bool htp = false)
    {
        // The new scene or program goes at the end of its list, so its index is the current size.
        CScene* s = program ? show.AddProgram(show.programs.size(), QStringLiteral("P"))
                            : show.AddScene(0, show.areas[0].size(), QStringLiteral("S"));
        s->htp = htp;
        return s;
    }
    // Renders the step of each scene in order, as the tick does after clearing the layer.
    void Render(std::initializer_list<CStep*> steps)
    {
        // Without the reset the levels of an earlier Render would stay in the layer, and a
        // highest-wins merge could not go down again.
        show.ResetDmxLevels(false);
        for (CStep* step : steps)
            step->WriteDmxLevels(show.sceneDmxLevels.Data(), show.liveOpts, false);
        show.WriteDmxLevels();
    }
    unsigned char Out(int u, int c) const { return show.outDmxLevels[u][c]; }
};

} // namespace

TEST(OrbenaComposition, MergeOfScenesAndPrograms)
{
    Composition cx;
    CStep* a = AddTestStep(cx.Scene(), 0, 100, {{cx.d0, {100}}});
    CStep* b = AddTestStep(cx.Scene(), 0, 100, {{cx.d0, {180}}});
    cx.Render({a, b});
    EXPECT_EQ(cx.Out(0, 0), 180);
    // Rendered in the opposite order the result must be the same: between two scenes the higher
    // level wins, not the later one.
    cx.Render({b, a});
    EXPECT_EQ(cx.Out(0, 0), 180);

    CFixture* other = cx.t.AddFixture(cx.dimmer, 0, 1);
    // The program replaces the scene's 200 with its lower 20, but only on the channel it uses; the
    // other dimmer keeps the scene's 90.
    CStep* p = AddTestStep(cx.Scene(true), 0, 100, {{cx.d0, {20}}});
    CStep* s = AddTestStep(cx.Scene(), 0, 100, {{cx.d0, {200}}, {other, {90}}});
    cx.Render({s, p});
    EXPECT_EQ(cx.Out(0, 0), 20);   // the program's level on its activ channel
    EXPECT_EQ(cx.Out(0, 1), 90);   // nothing elsewhere
    // With htp set the program no longer replaces but competes: the higher of 200 and 20 goes out.
    CStep* h = AddTestStep(cx.Scene(true, true), 0, 100, {{cx.d0, {20}}});
    cx.Render({s, h});
    EXPECT_EQ(cx.Out(0, 0), 200);
}

TEST(OrbenaComposition, StepFades)
{
    Composition cx;
    CScene* scene = cx.Scene();
    AddTestStep(scene, 0, 1000, {{cx.d0, {0}}});
    CStep* next = AddTestStep(scene, 41, 1000, {{cx.d0, {200}}});
    CPlayScene ps(scene);
    // The memory stands for the levels the fade starts from. At zero, any value strictly between 0
    // and 200 shows that a fade is under way.
    ps.memDmxLevels.Fill(0);
    scene->curStep = next;

    // A fade of 41 ms fades; of 40 ms it is a cut.
    scene->stepTime = 0;
    cx.show.ResetDmxLevels(false);
    cx.show.PlayScene(&ps, next);
    EXPECT_LT(cx.show.sceneDmxLevels[0][0], 200);
    EXPECT_GT(cx.show.sceneDmxLevels[0][0], 0);
    next->fade = 40;
    cx.show.ResetDmxLevels(false);
    cx.show.PlayScene(&ps, next);
    EXPECT_EQ(cx.show.sceneDmxLevels[0][0], 200);

    // At speed 50 a 1000 ms fade reaches 1.0 when the step time reaches 960 ms.
    next->fade = 1000;
    // The fade is complete 40 ms before its nominal end, 1000 - 960 = 40. One millisecond earlier
    // the level must still be short of 200, which pins the boundary exactly.
    for (int stepTime : {959, 960}) {
        scene->stepTime = stepTime;
        cx.show.ResetDmxLevels(false);
        cx.show.PlayScene(&ps, next);
        EXPECT_EQ(cx.show.sceneDmxLevels[0][0] == 200, stepTime == 960) << stepTime;
    }
}

TEST(OrbenaComposition, SixteenBitFades)
{
    Composition cx;
    ProfileBuilder builder;
    builder.Add(CHANNEL_PAN, {}, true);
    builder.Add(CHANNEL_TILT, {}, true);
    CFixtureProfile* profile = builder.Sort();
    CFixture* f = cx.t.AddFixture(profile, 1, 0);

    CScene* scene = cx.Scene();
    // The target is 1 * 256 + 0 = 256 and the memory below holds 255. Halfway is 255.5, cut to
    // 255, so coarse 0 and fine 255. Fading the two bytes separately would give a fine byte near
    // 127 instead, a visible jump of the head.
    CStep* step = AddTestStep(scene, 1000, 0, {{f, {1, 0, 0, 0}}});
    CPlayScene ps(scene);
    ps.memDmxLevels.Fill(0);
    ps.memDmxLevels[1][1] = 255;   // 255: coarse 0, fine 255
    cx.show.ResetDmxLevels(false);
    cx.show.WriteFadingDmxLevels(scene, step, 0.5f, ps.memDmxLevels.Data());
    EXPECT_EQ(cx.show.sceneDmxLevels[1][0], 0);
    EXPECT_EQ(cx.show.sceneDmxLevels[1][1], 255);

    // A program whose coarse channel alone is activ writes only the coarse byte.
    CScene* program = cx.Scene(true);
    CStep* programStep = AddTestStep(program, 1000, 0, {{f, {}}});
    // The levels and the activ mark are set by hand, so that the coarse channel is marked without
    // its fine partner.
    programStep->fixtLevels[0]->levels = {2, 0, 0, 0};
    program->activChannels[1][0] = 1;
    // Universe 1 is filled with 9 as a marker: a byte that still reads 9 afterwards was not
    // written.
    cx.show.sceneDmxLevels.Fill(1, 9);
    cx.show.WriteFadingDmxLevels(program, programStep, 1.0f, ps.memDmxLevels.Data());
    EXPECT_EQ(cx.show.sceneDmxLevels[1][0], 2);
    EXPECT_EQ(cx.show.sceneDmxLevels[1][1], 9);
}

TEST(OrbenaComposition, FadeEdges)
{
    Composition cx;
    CFixture* only = cx.t.AddFixture(cx.dimmer, 0, 5);
    CScene* scene = cx.Scene();
    CStep* step = AddTestStep(scene, 1000, 0, {{cx.d0, {0}}});
    CPlayScene ps(scene);
    ps.memDmxLevels.Fill(0);
    ps.memDmxLevels[0][0] = 200;   // in both steps
    ps.memDmxLevels[0][5] = 200;   // only in the previous step (`only`)
    cx.show.ResetDmxLevels(false);
    // A quarter of the way from 200 to 0 is 150. Channel 5 is in the memory but not in the step,
    // so it drops to 0 at once instead of fading to 150 too.
    cx.show.WriteFadingDmxLevels(scene, step, 0.25f, ps.memDmxLevels.Data());
    EXPECT_EQ(cx.show.sceneDmxLevels[0][0], 150);
    EXPECT_EQ(cx.show.sceneDmxLevels[0][5], 0);
    (void)only;

    // A channel the live colour forced is copied from the target, not faded.
    CFixture* rgb = cx.t.AddFixture(cx.t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}), 2, 0);
    CStep* colorStep = AddTestStep(scene, 1000, 0, {{rgb, {0, 0, 0}}});
    cx.show.liveOpts.live = cx.show.liveOpts.liveColor = true;
    cx.show.liveOpts.color = COBColor(250, 0, 0, 0);
    // The fade is only a tenth done, so a faded red would be about 25. Reading 250 shows that the
    // forced colour takes effect immediately.
    cx.show.WriteFadingDmxLevels(scene, colorStep, 0.1f, ps.memDmxLevels.Data());
    EXPECT_EQ(cx.show.sceneDmxLevels[2][0], 250);

    // A step without levels fades every channel down from the memory.
    CStep* empty = AddTestStep(scene, 1000, 0);
    cx.show.liveOpts.liveColor = false;
    // Besides switching the live colour off, the scene's own marks of it are cleared, so the next
    // fade starts without them.
    scene->liveColorChannels.Fill(0);
    cx.show.ResetDmxLevels(false);
    // Channel 5, dropped at once by the step that has levels, now fades: half of 200 is 100.
    cx.show.WriteFadingDmxLevels(scene, empty, 0.5f, ps.memDmxLevels.Data());
    EXPECT_EQ(cx.show.sceneDmxLevels[0][5], 100);
}

TEST(OrbenaComposition, BlackOutAndBeamOn)
{
    Composition cx;
    CFixtureProfile* profile = cx.t.AddProfile({CHANNEL_DIMMER, CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW,
                                                CHANNEL_IRIS, CHANNEL_ZOOM, CHANNEL_RED, CHANNEL_GOBO_WHEEL});
    // The dimmer's presets: a plain one, then the default one.
    COBChannel* dimmerChannel = profile->GetChannel(0);
    // The presets are held by plain pointers, so they are deleted before the list is cleared;
    // clearing alone would leak them.
    qDeleteAll(dimmerChannel->presets);
    dimmerChannel->presets.clear();
    AddTestPreset(dimmerChannel, PRESET_DIMMER, 0, 100);
    COBPreset* preset = AddTestPreset(dimmerChannel, PRESET_DIMMER, 101, 255);
    preset->defaultPreset = true;
    // Beam on must open the dimmer to the default preset's own level, 128, and not to 255. The
    // iris, which has presets but no default among them, opens to 255.
    preset->dmxDefault = 128;
    // The iris has presets, none of them the default.
    for (COBPreset* irisPreset : profile->GetChannel(4)->presets)
        irisPreset->defaultPreset = false;
    AddTestPreset(profile->GetChannel(4), PRESET_DIMMER, 0, 255);
    cx.t.AddFixture(profile, 1, 0);
    cx.show.GetVirtualFixture(1, 100);
    // Blackout closes dimmer, iris, zoom and red to 0 but sends cyan, magenta and yellow to 255,
    // as these block light at full. Beam on does the reverse. The gobo wheel keeps the step's 77
    // in each row.
    struct Row {
        bool beamOn, blackOut;
        std::vector<int> levels;   // the eight channels of the fixture
    } rows[] = {
        {false, true, {0, 255, 255, 255, 0, 0, 0, 77}},
        {true, false, {128, 0, 0, 0, 255, 255, 255, 77}},
        {true, true, {128, 0, 0, 0, 255, 255, 255, 77}},   // beam on wins
    };
    CScene* scene = cx.Scene();
    // The long duration keeps playback in this step over the three ticks of 25 ms. The last
    // fixture in the array is still the one with eight channels, as the virtual one made after it
    // is not listed there.
    AddTestStep(scene, 0, 100000, {{cx.show.fixtArray.last(), {77, 77, 77, 77, 77, 77, 77, 77}}});
    CFixture* raw = cx.show.GetVirtualFixture(1, 100);
    // The raw channel's record is added by hand with the same 77, so a blackout or beam on that
    // reached beyond the profile's fixture would show on channel 100.
    scene->steps[0]->fixtLevels.append(new CFixtureLevels(raw, scene, false, false));
    scene->steps[0]->fixtLevels.last()->levels = {77};
    cx.show.curScene = scene;
    cx.show.liveOpts.live = true;
    ASSERT_TRUE(cx.show.StartPlaying(false, true));
    for (const Row& row : rows) {
        cx.show.liveOpts.beamOn = row.beamOn;
        cx.show.liveOpts.blackOut = row.blackOut;
        cx.show.OnTimer(25);
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(cx.show.sceneDmxLevels[1][c], row.levels[size_t(c)]) << c << " " << row.beamOn;
        EXPECT_EQ(cx.show.sceneDmxLevels[1][100], 77);   // raw channels are left alone
    }
}

TEST(OrbenaComposition, InversionOnTheOutputOnly)
{
    Composition cx;
    ProfileBuilder builder;
    builder.Add(CHANNEL_PAN, {}, true);
    builder.Add(CHANNEL_TILT, {}, true);
    CFixtureProfile* profile = builder.Sort();
    CFixture* f = cx.t.AddFixture(profile, 0, 10);
    f->invertPan = f->invertTilt = true;
    // The fixture's flags were set after it was added, so the show's list of inverted fixtures and
    // its quick flag have to be filled in here too.
    cx.show.invPanTiltFixtures.append(f);
    cx.show.hasInvPanTilt = true;
    CStep* step = AddTestStep(cx.Scene(), 0, 100, {{f, {0x12, 0x34, 0x56, 0x78}}});
    cx.Render({step});
    // Inverting both bytes inverts the 16-bit value: 0x1234 becomes 0xEDCB, which is 65535 -
    // 0x1234.
    EXPECT_EQ(cx.Out(0, 10), 255 - 0x12);
    EXPECT_EQ(cx.Out(0, 11), 255 - 0x34);
    EXPECT_EQ(cx.Out(0, 12), 255 - 0x56);
    EXPECT_EQ(cx.Out(0, 13), 255 - 0x78);
    // The scene layer and the step keep the plain levels. Inverting them in place would flip the
    // value back and forth from one composition to the next.
    EXPECT_EQ(cx.show.sceneDmxLevels[0][10], 0x12);
    EXPECT_EQ(step->fixtLevels[0]->levels[0], 0x12);
}

TEST(OrbenaComposition, LiveOverride)
{
    Composition cx;
    cx.show.sceneDmxLevels[0][3] = 10;
    cx.show.liveDmxLevels[0][3] = 99;
    cx.show.liveFlags[0][3] = 1;
    // The live 99 replaces the scene's 10 only when all four switches are on; each later row turns
    // off a different one.
    struct Row {
        bool board, has, on, enabled;
        int expected;
    } rows[] = {
        {true, true, true, true, 99}, {false, true, true, true, 10}, {true, false, true, true, 10},
        {true, true, false, true, 10}, {true, true, true, false, 10},
    };
    for (const Row& row : rows) {
        cx.show.mainWndFlags.liveBoard = row.board;
        cx.show.hasLiveChannels = row.has;
        cx.show.liveChannelsOn = row.on;
        cx.show.liveEnabled[0][3] = row.enabled;
        cx.show.WriteDmxLevels();
        EXPECT_EQ(cx.Out(0, 3), row.expected);
    }
    // A live universe copies all its live levels.
    cx.show.liveEnabled[0][3] = 1;
    // Channel 400 has no live flag of its own, so its 5 can only arrive because the whole universe
    // is live. It is lower than the scene's 50, which shows a copy and not a highest-wins merge.
    cx.show.universeLive[0] = 1;
    cx.show.liveDmxLevels[0][400] = 5;
    cx.show.sceneDmxLevels[0][400] = 50;
    cx.show.mainWndFlags.liveBoard = cx.show.hasLiveChannels = cx.show.liveChannelsOn = true;
    cx.show.WriteDmxLevels();
    EXPECT_EQ(cx.Out(0, 400), 5);
}

TEST(OrbenaComposition, UnusedUniverseKeepsItsOutput)
{
    Composition cx;
    // No fixture uses universe 3 yet, so composing must leave the 44 in place although the scene
    // layer holds another value.
    cx.show.outDmxLevels[3][7] = 44;
    cx.show.sceneDmxLevels[3][7] = 1;
    cx.show.WriteDmxLevels();
    EXPECT_EQ(cx.Out(3, 7), 44);
    // A virtual fixture on channel 0 is enough to make the universe used. It is then written
    // whole, so channel 7 goes to 0 as well.
    cx.show.GetVirtualFixture(3, 0);
    cx.show.ResetDmxLevels(false);
    cx.show.WriteDmxLevels();
    EXPECT_EQ(cx.Out(3, 7), 0);
}

TEST(OrbenaComposition, BeamColorPreview)
{
    Composition cx;
    ProfileBuilder builder;
    builder.Add(CHANNEL_RED);
    builder.Add(CHANNEL_GREEN);
    builder.Add(CHANNEL_BLUE);
    builder.Add(CHANNEL_WHITE);
    COBChannel* dim = builder.Add(CHANNEL_DIMMER);
    COBPreset* range = ProfileBuilder::AddPreset(dim, PRESET_DIMMER, 60, 200);
    builder.Add(CHANNEL_COLOR_DIMMER);
    CFixtureProfile* profile = builder.Sort();
    CFixture* f = cx.t.AddFixture(profile, 0, 20);
    f->selectedBeam = CSelectedBeam(1);
    CColorEffect effect(EFFECT_TRICHRO);
    // Selector -1 writes each colour to its own channel. -2 writes one level to the dimmer, scaled
    // over its preset range 60 to 200: 130 gives 70 * 255 / 140 = 127, and 250 is capped at 255.
    // -3 writes an unscaled level to the colour dimmer: 30, 60 and 90 give their mean, 60.
    struct Row {
        int selector, r, g, b, w;
        int channel, expected;
    } rows[] = {
        {-1, 10, 20, 30, 40, 0, 10}, {-1, 10, 20, 30, 40, 3, 40},
        {-2, 30, 30, 30, 0, 4, 0},     // below the range's start: the start's level
        {-2, 250, 250, 250, 0, 4, 255}, {-2, 130, 130, 130, 0, 4, (130 - 60) * 255 / 140},
        {-3, 30, 60, 90, 0, 5, 60},
    };
    for (const Row& row : rows) {
        // Cleared for each row, so a level written by an earlier row cannot satisfy a later one.
        cx.show.sceneDmxLevels.Fill(0, 0);
        effect.channel = row.selector;
        cx.show.WriteBeamColor(&effect, f, 0, row.r, row.g, row.b, row.w);
        EXPECT_EQ(cx.show.sceneDmxLevels[0][20 + row.channel], row.expected) << row.selector;
    }
    // A range of zero width would make the scaling divide by zero. The dimmer then goes to full,
    // even for a colour as dark as 1.
    range->dmxEnd = range->dmxStart;
    effect.channel = -2;
    cx.show.WriteBeamColor(&effect, f, 0, 1, 1, 1, 0);
    EXPECT_EQ(cx.show.sceneDmxLevels[0][24], 255);
}

TEST(OrbenaComposition, DimmerChangeDuringAFade)
{
    Composition cx;
    CScene* scene = cx.Scene();
    AddTestStep(scene, 0, 1000, {{cx.d0, {200}}});
    CStep* second = AddTestStep(scene, 1000, 1000, {{cx.d0, {0}}});
    // Allocated because playingScenes holds pointers; the test hands it over and does not delete
    // it.
    auto* ps = new CPlayScene(scene);
    cx.show.playingScenes.append(ps);
    ps->memDmxLevels.Fill(0);
    scene->curStep = second;
    // 100 ms into a 1000 ms fade, so the memory of the previous step is still in use and must
    // follow the dimmer. It is rebuilt from that step: a dimmer of 25 halves its 200 to 100.
    scene->stepTime = 100;
    cx.show.liveOpts.live = true;
    cx.show.liveOpts.dimmer = 25;
    cx.show.ResetDmxLevels(false);
    cx.show.UpdateDimmer();
    EXPECT_EQ(ps->memDmxLevels[0][0], 100);   // the previous step, dimmed
    // With the fade over the memory no longer feeds the output, so the zeros put there must
    // survive the second call.
    scene->stepTime = 1000;   // not fading: left alone
    ps->memDmxLevels.Fill(0);
    cx.show.UpdateDimmer();
    EXPECT_EQ(ps->memDmxLevels[0][0], 0);
}

TEST(OrbenaComposition, StandAloneColourPreview)
{
    Composition cx;
    COrbenaFakeLinks fake(cx.show);
    cx.show.liveOpts.color = COBColor(1, 2, 3, 4);
    cx.show.SetSaColorMode(true);
    EXPECT_TRUE(cx.show.liveOpts.live);
    EXPECT_TRUE(cx.show.liveOpts.liveColor);
    cx.show.SetSaColor(COBColor(9, 9, 9, 9));
    // The count runs over the whole test: one update so far for entering the mode and setting a
    // colour.
    EXPECT_EQ(fake.log.Count(QStringLiteral("MainWnd.UpdateDmxLevels")), 1);
    cx.show.locked = true;
    // While the show is locked the colour is stored but no update is asked for, so the count stays
    // at 1.
    cx.show.SetSaColor(COBColor(7, 7, 7, 7));
    EXPECT_EQ(cx.show.liveOpts.color.r, 7);
    EXPECT_EQ(fake.log.Count(QStringLiteral("MainWnd.UpdateDmxLevels")), 1);
    cx.show.locked = false;
    // Leaving the mode brings back the live options from before it: both switches off and the
    // colour whose red was 1, not the 7 set last.
    cx.show.SetSaColorMode(false);
    EXPECT_FALSE(cx.show.liveOpts.live);
    EXPECT_FALSE(cx.show.liveOpts.liveColor);
    EXPECT_EQ(cx.show.liveOpts.color.r, 1);
}

TEST(OrbenaComposition, HandOverCommitsWholeTicks)
{
    Composition cx;
    constexpr int Universes = 4;
    // Composing skips unused universes, so 1 to 3 each get a virtual fixture; universe 0 already
    // has the dimmer. Without them their bytes would stay behind and look like torn frames.
    for (int u = 1; u < Universes; ++u)
        cx.show.GetVirtualFixture(u, 0);
    CDmxUniverseBuffer buffer(Universes);
    cx.show.dmxOutput = &buffer;
    cx.show.WriteDmxLevels();
    ASSERT_TRUE(buffer.ReadFrame());
    EXPECT_FALSE(buffer.ReadFrame());   // one frame per composition

    constexpr int Ticks = 2000;
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done) {
            // No new frame since the last read, so the reader tries again and checks each frame
            // only once.
            if (!buffer.ReadFrame())
                continue;
            // Each tick fills the four universes with a single value, so any byte that differs
            // from the first one belongs to another tick. The step of 51 samples channels 0 to
            // 510, eleven in each universe.
            const unsigned char first = buffer.GetReadUniverse(0)[0];
            for (int u = 0; u < Universes; ++u)
                for (int c = 0; c < 512; c += 51)
                    if (buffer.GetReadUniverse(u)[c] != first)
                        ++torn;
        }
    });
    for (int tick = 1; tick <= Ticks; ++tick) {
        // The value wraps after 255, but two ticks in a row still differ by one step, so a mix of
        // neighbouring frames remains visible.
        cx.show.sceneDmxLevels.Fill(static_cast<unsigned char>(tick));
        cx.show.WriteDmxLevels();
    }
    // The reader is stopped and joined before the count is read, so no late increment is missed
    // and the buffer is no longer in use when it goes out of scope.
    done = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
    // The buffer was declared after the show and is destroyed first, so the show must let go of
    // its pointer before that.
    cx.show.dmxOutput = nullptr;
}

} // namespace orbena
