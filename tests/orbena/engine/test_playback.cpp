// Orbena's playback, tick by tick: 25 ms ticks fed as elapsed milliseconds.

#include <gtest/gtest.h>

#include "engine/PlayScene.h"
#include "support/OrbenaFakeLinks.h"
#include "support/OrbenaShowKit.h"

namespace orbena {

namespace {

// Plays scenes and programs by calling the show's timer with fixed 25 ms ticks, so results do not
// depend on real time. The helpers build single-channel scenes and programs, start them and read
// the level from universe 0 of the scene layer. Starting only registers a scene: its output
// appears with the next tick, and stops and takeovers wait for a tick too. That is why the tests
// tick between an action and its check. Expected fade levels come from a separate function that
// repeats the interpolation.
struct Playback
{
    COrbenaTestShow t;
    CShow& show = t.show;
    CFixtureProfile* dimmer = t.AddProfile({CHANNEL_DIMMER});
    CFixture* d0 = t.AddFixture(dimmer, 0, 0);
    CFixture* d1 = t.AddFixture(dimmer, 0, 1);

    Playback() { show.nbSaAreas = 5; }

    // A scene of area `area` whose steps set d0 to the levels given.
    CScene* Scene(int area, const QList<QPair<int, int>>& times, const QList<int>& levels, int loops = 1)
    {
        // Areas are addressed by index, so the missing ones up to this index are created first.
        while (show.areas.size() <= area)
            show.CreateArea();
        CScene* scene = show.AddScene(area, show.areas[area].size(), QStringLiteral("S%1").arg(show.areas[area].size()));
        // Each pair is fade, then wait, in milliseconds. A step without a level gets 0, because
        // QList::value returns a default value past the end of the list.
        for (int i = 0; i < times.size(); ++i)
            AddTestStep(scene, times[i].first, times[i].second, {{d0, {levels.value(i)}}});
        scene->loops = short(loops);
        return scene;
    }
    CScene* Program(CFixture* f, int level, bool release = false)
    {
        CScene* program = show.AddProgram(show.programs.size(), QStringLiteral("P%1").arg(show.programs.size()));
        // The long wait keeps the program from reaching the end of its pass during a test.
        AddTestStep(program, 0, 100000, {{f, {level}}});
        program->releaseProg = release;
        return program;
    }
    bool Start(CScene* scene, bool live = true)
    {
        // StartPlaying receives no scene, only whether it is a program, so the current scene must
        // be set before the call.
        show.curScene = scene;
        show.liveOpts.live = live;
        return show.StartPlaying(scene->program, live);
    }
    void Tick(int n = 1)
    {
        // Sends n separate ticks rather than one long one, because stops, jumps and restarts take
        // effect from one tick to the next.
        for (int i = 0; i < n; ++i)
            show.OnTimer(25);
    }
    int Level(int c = 0) const { return show.sceneDmxLevels[0][c]; }
};

int Faded(int target, int from, int spent, int fade)
{
    // Clamped at 1, so time beyond the fade stays on the target. The cast drops the fraction: from
    // 50 to 200 at 65 of 500 ms, f is 0.13 and 26 + 43.5 gives 69.
    const float f = std::min(1.0f, float(spent) / float(fade));
    return static_cast<int>(float(target) * f + (1.0f - f) * float(from));
}

} // namespace

TEST(OrbenaPlayback, PassOfTwoSteps)
{
    Playback pb;
    CScene* scene = pb.Scene(0, {{0, 1000}, {500, 1000}}, {50, 200});
    ASSERT_TRUE(pb.Start(scene));
    pb.Tick();
    EXPECT_EQ(pb.Level(), 50);   // step 0 at once
    // 41 ticks make 1025 ms. Step 0 lasts 0 + 1000, so 25 ms already belong to step 1.
    pb.Tick(40);                  // clock 1025
    EXPECT_EQ(scene->clock, 1025);
    EXPECT_EQ(scene->curStep, scene->steps[1]);
    EXPECT_EQ(scene->stepTime, 25);
    pb.Tick();
    // The output is 65 ms into the fade: the 25 ms already spent in the step plus 40.
    EXPECT_EQ(pb.Level(), Faded(200, 50, 65, 500));
    int ticks = 42;
    // The limit of 1000 ticks makes a pass that does not end fail the test instead of hanging it.
    while (scene->loopCount == 0 && ticks < 1000) {
        pb.Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 101);   // the shown time reaches 2500 ms at 2520
    EXPECT_TRUE(pb.show.IsPlaying(scene));   // the stop waits for the next tick
    pb.Tick();
    EXPECT_FALSE(pb.show.IsPlaying(scene));
    EXPECT_FALSE(pb.show.playing);
    EXPECT_FALSE(pb.show.locked);
}

TEST(OrbenaPlayback, LoopsAndRestarts)
{
    Playback pb;
    // A loop count of 0 repeats without end, which is why the scene is still playing after its
    // pass.
    CScene* endless = pb.Scene(0, {{0, 1000}, {500, 1000}}, {50, 200}, 0);
    ASSERT_TRUE(pb.Start(endless));
    pb.Tick(101);   // the pass ends when the shown time reaches 2500
    EXPECT_EQ(endless->curStep, endless->steps[0]);
    EXPECT_EQ(endless->clock, 0);
    pb.Tick();
    EXPECT_EQ(pb.Level(), 50);   // a cut back to step 0
    EXPECT_TRUE(pb.show.IsPlaying(endless));

    Playback two;
    CScene* twice = two.Scene(0, {{0, 1000}, {500, 1000}}, {50, 200}, 2);
    CScene* next = two.Scene(0, {{0, 1000}}, {9});
    // With this jump mode the following scene of the same area takes over after the last loop,
    // here the second.
    twice->jumpMode = 2;
    ASSERT_TRUE(two.Start(twice));
    two.Tick(101);
    EXPECT_EQ(twice->loopCount, 1);
    two.Tick(100);
    EXPECT_TRUE(two.show.IsPlaying(twice));
    EXPECT_FALSE(two.show.IsPlaying(next));
    two.Tick();   // 2500 ms into the second pass: the next scene takes over
    EXPECT_TRUE(two.show.IsPlaying(next));
}

TEST(OrbenaPlayback, SpeedScalesTheClock)
{
    struct Row {
        int speed, advance;
    } rows[] = {{100, 385}, {0, 1}, {50, 25}, {75, 205}};
    for (const Row& row : rows) {
        Playback pb;
        CScene* scene = pb.Scene(0, {{0, 100000}}, {10});
        ASSERT_TRUE(pb.Start(scene));
        pb.show.liveOpts.speed = row.speed;
        pb.Tick();
        EXPECT_EQ(scene->clock, row.advance) << row.speed;
    }
}

TEST(OrbenaPlayback, SceneFadeIn)
{
    Playback pb;
    CScene* scene = pb.Scene(0, {{0, 1000}, {0, 1000}}, {200, 0});
    scene->fade = 1000;
    ASSERT_TRUE(pb.Start(scene));
    for (int tick = 0; tick < 38; ++tick) {
        pb.Tick();
        // The scene's own fade starts from the empty layer. The first tick shows 40 of 1000 ms,
        // which is level 8, and the last one in this loop 965.
        EXPECT_EQ(pb.Level(), Faded(200, 0, 40 + 25 * tick, 1000)) << tick;
        EXPECT_EQ(scene->clock, 0);
    }
    // These ticks show 990 and then 1015 ms, which clamps to the full level. The fade time itself
    // is 40 x 25 = 1000.
    pb.Tick(2);
    EXPECT_EQ(pb.Level(), 200);
    EXPECT_EQ(scene->fadeTime, 1000);
    pb.Tick();
    EXPECT_EQ(scene->clock, 25);   // the steps run once the fade-in is over
}

TEST(OrbenaPlayback, OneScenePerArea)
{
    Playback pb;
    CScene* a = pb.Scene(0, {{0, 100000}}, {120});
    CScene* b = pb.Scene(0, {{0, 100000}}, {0});
    // Without a fade, B would cut straight to 0 and its starting level would not show. After 40 of
    // 1000 ms, 120 has dropped to 115.
    b->fade = 1000;
    ASSERT_TRUE(pb.Start(a));
    pb.Tick();
    ASSERT_TRUE(pb.Start(b));
    // B starts from the layer that still holds A.
    EXPECT_EQ(pb.show.playingScenes.last()->memDmxLevels[0][0], 120);
    pb.Tick();
    EXPECT_FALSE(pb.show.IsPlaying(a));
    EXPECT_EQ(pb.Level(), Faded(0, 120, 40, 1000));
}

TEST(OrbenaPlayback, ReleaseProgramsSharingAChannel)
{
    Playback pb;
    CScene* sharing = pb.Program(pb.d0, 10);
    CScene* apart = pb.Program(pb.d1, 20);
    // The release flag stops programs that share a channel with this one. The program on channel 1
    // shares none and plays on.
    CScene* releasing = pb.Program(pb.d0, 30, true);
    ASSERT_TRUE(pb.Start(sharing));
    ASSERT_TRUE(pb.Start(apart));
    ASSERT_TRUE(pb.Start(releasing));
    pb.Tick();
    EXPECT_FALSE(pb.show.IsPlaying(sharing));
    EXPECT_TRUE(pb.show.IsPlaying(apart));
    EXPECT_TRUE(pb.show.IsPlaying(releasing));
    EXPECT_EQ(pb.Level(0), 30);
    EXPECT_EQ(pb.Level(1), 20);
}

TEST(OrbenaPlayback, NextSceneLive)
{
    Playback pb;
    COrbenaFakeLinks fake(pb.show);
    CScene* a = pb.Scene(0, {{0, 100000}}, {1});
    CScene* b = pb.Scene(0, {{0, 100000}}, {2});
    CScene* c = pb.Scene(0, {{0, 100000}}, {3});
    b->live = false;
    ASSERT_TRUE(pb.Start(a));
    // The scene that is not live is skipped, so A leads to C. The current scene changes at once,
    // but playback changes over on the next tick. Both directions wrap round at the ends of the
    // area.
    pb.show.NextScene(a, false, true);
    EXPECT_EQ(pb.show.curScene, c);
    pb.Tick();
    EXPECT_FALSE(pb.show.IsPlaying(a));
    EXPECT_TRUE(pb.show.IsPlaying(c));
    EXPECT_EQ(fake.log.Args(QStringLiteral("LiveButtonsWnd0.Jump")), ShowArgs({a, c}));
    pb.show.NextScene(c, false, true);
    EXPECT_EQ(pb.show.curScene, a);
    pb.show.PreviousScene(a, false, true);
    EXPECT_EQ(pb.show.curScene, c);

    Playback single;
    CScene* only = single.Scene(0, {{0, 100000}}, {1});
    ASSERT_TRUE(single.Start(only));
    // With no other scene in the area to go to, the call ends playback.
    single.show.NextScene(only, false, true);
    single.Tick();
    EXPECT_FALSE(single.show.playing);
}

TEST(OrbenaPlayback, EditPlaybackStops)
{
    Playback pb;
    COrbenaFakeLinks fake(pb.show);
    CScene* a = pb.Scene(0, {{0, 1000}, {0, 1000}}, {1, 2});
    ASSERT_TRUE(pb.Start(a, false));
    EXPECT_EQ(fake.log.Args(QStringLiteral("MainWnd.StartPlaying")), (QVariantList{false, 0}));
    // At 1025 ms the second step has been entered once, so the steps window is told once. The
    // displayed time is 1000, behind the clock.
    pb.Tick(41);
    EXPECT_EQ(fake.log.Count(QStringLiteral("StepsWnd0.UpdateCurStep")), 1);
    EXPECT_EQ(pb.show.displayedTime, 1000);
    pb.show.StopPlaying(nullptr, false);   // play pressed while playing
    EXPECT_TRUE(pb.show.playing);
    pb.Tick();
    EXPECT_FALSE(pb.show.playing);
    EXPECT_EQ(fake.log.Count(QStringLiteral("MainWnd.StopPlaying")), 1);

    ASSERT_TRUE(pb.Start(a, true));
    pb.show.StopPlaying(nullptr, true);
    pb.Tick();
    EXPECT_FALSE(pb.show.playing);
    // The count is still 1: stopping a live run does not notify the main window.
    EXPECT_EQ(fake.log.Count(QStringLiteral("MainWnd.StopPlaying")), 1);
}

TEST(OrbenaPlayback, BeatModes)
{
    Playback pb;
    CScene* steps = pb.Scene(0, {{0, 1000}, {0, 1000}, {500, 1000}}, {1, 2, 3});
    // In this mode steps move on only through JumpToNextStep, which goes from the last step back
    // to the first.
    steps->beatMode = 1;
    ASSERT_TRUE(pb.Start(steps));
    pb.Tick(3);
    EXPECT_EQ(steps->clock, 0);   // the clock stands still
    steps->JumpToNextStep();
    pb.Tick();
    EXPECT_EQ(pb.Level(), 2);
    steps->JumpToNextStep();
    pb.Tick();
    EXPECT_EQ(pb.Level(), 3);   // at once, without its fade
    steps->JumpToNextStep();
    EXPECT_EQ(steps->curStep, steps->steps[0]);

    CScene* hold = pb.Scene(1, {{0, 1000}, {500, 1000}}, {1, 2});
    hold->beatMode = 2;
    // Set by hand, as this scene is not started. FadeHold refuses at 100 of the 500 ms fade. At
    // 500 it accepts and moves on, wrapping to step 0.
    hold->curStep = hold->steps[1];
    hold->stepTime = 100;
    EXPECT_FALSE(hold->FadeHold());
    hold->stepTime = 500;
    EXPECT_TRUE(hold->FadeHold());
    EXPECT_EQ(hold->curStep, hold->steps[0]);

    CScene* loops = pb.Scene(2, {{0, 100}}, {7}, 0);
    // In this mode the end of a pass sets hold, which freezes the clock. Playing on takes both
    // steps below: clearing hold and restarting.
    loops->beatMode = 3;
    ASSERT_TRUE(pb.Start(loops));
    for (int tick = 0; tick < 10 && !loops->hold; ++tick)
        pb.Tick();
    EXPECT_TRUE(loops->hold);
    const int clock = loops->clock;
    pb.Tick(3);
    EXPECT_EQ(loops->clock, clock);
    EXPECT_EQ(pb.show.sceneDmxLevels[0][0], 7);   // its last step stays
    loops->hold = false;   // the beat
    loops->Restart();
    pb.Tick();
    EXPECT_EQ(loops->clock, 25);
}

TEST(OrbenaPlayback, JumpKeepsProgramsInTheTick)
{
    Playback pb;
    CScene* a = pb.Scene(0, {{0, 40}}, {40});
    // Built by hand because the helper drives d0. On d1 its output can be told from A's.
    CScene* a2 = pb.show.AddScene(0, 1, QStringLiteral("A2"));
    AddTestStep(a2, 0, 100000, {{pb.d1, {90}}});
    a->jumpMode = 3;
    a->jumpScene = a2;
    // Started after A, so the jump changes the set of playing scenes before this program has had
    // its turn in the tick.
    CScene* p = pb.Program(pb.t.AddFixture(pb.dimmer, 0, 2), 66);
    ASSERT_TRUE(pb.Start(a));
    ASSERT_TRUE(pb.Start(p));
    pb.Tick();
    pb.Tick();   // A ends its pass and jumps within this tick
    EXPECT_TRUE(pb.show.IsPlaying(a2));
    EXPECT_EQ(pb.Level(2), 66);   // the program still rendered
    EXPECT_EQ(pb.Level(1), 90);   // and A2 already
}

TEST(OrbenaPlayback, MergeScene)
{
    Playback pb;
    CScene* scene = pb.Scene(0, {{0, 1000}}, {80});
    // A scene can be merged into itself. Its 1000 ms step is cut to the 200 asked for, so the
    // source must be read before the steps are replaced.
    scene->MergeScene(scene, 200);
    ASSERT_EQ(scene->steps.size(), 1);
    EXPECT_EQ(scene->steps[0]->fade, 0);
    EXPECT_EQ(scene->steps[0]->wait, 200);
    EXPECT_EQ(scene->steps[0]->GetFixtLevels(pb.d0)->GetLevel(0), 80);

    // Two scenes changing apart: a step per change.
    CScene* other = pb.Scene(0, {{0, 80}, {0, 80}}, {10, 20}, 0);
    CScene* base = pb.show.AddScene(0, 0, QStringLiteral("Base"));
    AddTestStep(base, 0, 1000, {{pb.d1, {5}}});
    base->MergeScene(other, 240);
    // Six frames: the first output, other's second step, then its first again.
    ASSERT_EQ(base->steps.size(), 3);
    EXPECT_EQ(base->steps[0]->GetFixtLevels(pb.d1)->GetLevel(0), 5);
    EXPECT_NE(base->steps[0]->GetFixtLevels(pb.d0), nullptr);
    int total = 0;
    for (const CStep* step : base->steps)
        total += step->wait;
    EXPECT_EQ(total, 240);

    CScene* empty = pb.Scene(1, {}, {});
    const int before = base->steps.size();
    base->MergeScene(empty, 200);
    // An empty scene changes nothing in either direction, whether it is the source or the target.
    empty->MergeScene(base, 200);
    EXPECT_EQ(base->steps.size(), before);
    EXPECT_TRUE(empty->steps.isEmpty());
}

} // namespace orbena
