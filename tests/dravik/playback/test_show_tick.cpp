#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "support/FakeShowLinks.h"
#include "support/FixtureKit.h"
#include "support/SceneKit.h"
#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "show/Mask.h"
#include "show/Page.h"

namespace {
using Levels = QList<int>;

// One step of a test scene: its times and the levels of the scene's fixture.
struct SStepDef
{
    int fade;
    int wait;
    Levels levels;
};

// A show with a page "Live", a four-channel dimmer fixture at universe 0, address 0 and
// the recording fakes of the windows. Ticks go through CShow::OnTimer and the results are
// read from the scene layer.
class ShowTickTest : public ::testing::Test
{
protected:
    ShowTickTest()
    {
        page = show().AddPage(QStringLiteral("Live"));
        dimmers = kit.Patch(4, 0, 0);
        std::fill(show().universeUsed.begin(), show().universeUsed.end(), 1);
    }

    CShow& show() { return kit.show(); }

    // A scene of the page whose steps hold levels of `fixture` (the dimmers when null), each
    // level's channel active; lengths computed.
    CScene* AddScene(std::initializer_list<SStepDef> steps, CFixture* fixture = nullptr, CPage* on = nullptr)
    {
        CPage* target = on ? on : page;
        CScene* scene = target->AddScene(QStringLiteral("S%1").arg(target->scenes.size()), false);
        for (const SStepDef& def : steps) {
            CStep* step = CSceneKit::AddStep(*scene, {{fixture ? fixture : dimmers, def.levels}});
            step->fadeTime = def.fade;
            step->waitTime = def.wait;
            for (int i = 0; i < def.levels.size(); ++i)
                step->fixtLevels.first()->UpdateActivChannels(i);
        }
        scene->UpdateLen();
        return scene;
    }
    bool Start(CScene* scene, CPage* on = nullptr)
    {
        return (on ? on : page)->StartPlaying(scene, -1, -1, false, false, false);
    }
    void Tick(int elapsed = 25) { show().OnTimer(elapsed); }
    // Stops the scenes without fade-out or jump; gone after one tick.
    void StopNow(std::initializer_list<CScene*> scenes)
    {
        for (CScene* scene : scenes)
            page->StopPlaying(scene, false, false, false, false, true);
        Tick();
    }
    void Ticks(int count, int elapsed = 25)
    {
        for (int i = 0; i < count; ++i)
            Tick(elapsed);
    }
    int Level(int address, int universe = 0) { return show().sceneLevels[universe][address]; }
    Levels Layer(int address, int count)
    {
        Levels list;
        for (int a = address; a < address + count; ++a)
            list.append(Level(a));
        return list;
    }

    CSceneKit kit;
    CFakeShowLinks fake{kit.show()};
    CPage* page = nullptr;
    CFixture* dimmers = nullptr;
};
}

TEST(SpeedTimeTest, ElapsedTimeScaledBySpeed)
{
    struct Case { int elapsed, speed, expected; };
    const Case cases[] = {
        {25, 50, 25}, {25, 100, 385}, {25, 75, 205}, {25, 51, 32}, {25, 49, 24}, {25, 0, 1}, {25, 25, 13},
        {40, 50, 40}, {40, 0, 2}, {40, 100, 400}, {0, 100, 360}, {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSpeedTime(c.elapsed, c.speed), c.expected) << c.elapsed << " ms at speed " << c.speed;
}

TEST(FadeRatioTest, HeldWithinZeroAndOneAndZeroDurationsAreOver)
{
    struct Case { int time, duration; float expected; };
    const Case cases[] = {
        {40, 1000, 0.04f}, {500, 1000, 0.5f}, {1000, 1000, 1.0f}, {1040, 1000, 1.0f},
        {40, 0, 1.0f}, {0, 0, 1.0f}, {40, -5, 1.0f}, {-80, 1000, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GetFadeRatio(c.time, c.duration), c.expected) << c.time << " of " << c.duration;
}

TEST_F(ShowTickTest, SceneTimeAdvancesByTheSpeedScaledTick)
{
    struct Case { int speed, advance; };
    for (const Case& c : {Case{100, 385}, Case{50, 25}, Case{49, 24}, Case{0, 1}}) {
        CScene* scene = AddScene({{0, 100000, {200}}});
        scene->speed = c.speed;
        ASSERT_TRUE(Start(scene));
        const int before = scene->sceneTime;
        Tick(25);
        EXPECT_EQ(scene->sceneTime - before, c.advance) << "speed " << c.speed;
        StopNow({scene});
    }
}

TEST_F(ShowTickTest, PlainFadeInReachesItsTargetOneTickAheadAndEndsAtItsDuration)
{
    show().sceneLevels[0][0] = 100;     // what the previous tick left: the fade starts there
    CScene* scene = AddScene({{0, 100000, {200}}});
    scene->fadeInTime = 1000;
    ASSERT_TRUE(Start(scene));
    const int startTime = scene->sceneTime;

    // 40 ms ticks: the tick at elapsed count c writes ratio (c + 40) / 1000.
    Levels seen;
    for (int count = 0; count < 1000; count += 40) {
        ASSERT_TRUE(scene->fadingIn) << "at " << count;
        Tick(40);
        seen.append(Level(0));
    }
    EXPECT_EQ(seen.first(), 104);                  // 200 x 0.04 + 100 x 0.96
    EXPECT_EQ(seen.at(seen.size() - 2), 196);      // count 920: ratio 0.96
    EXPECT_EQ(seen.last(), 200);                   // count 960: ratio 1
    EXPECT_FALSE(scene->fadingIn);                 // the count reached 1000 on that tick
    EXPECT_EQ(scene->sceneTime, startTime);        // a plain fade-in holds the scene's time
    for (int i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen.at(i), seen.at(i - 1));

    Tick(40);
    EXPECT_EQ(Level(0), 200);
    EXPECT_EQ(scene->sceneTime, startTime + 40);
}

TEST_F(ShowTickTest, StepFadesAboveFortyMillisecondsCrossFadeAndShorterOnesSnap)
{
    // Two steps; the first one's fade runs when the loop comes round, from the second
    // step's levels (0), with the 40 ms look-ahead: 200 x 40 / fade on the first tick.
    struct Case { int fade, firstTick; };
    for (const Case& c : {Case{40, 200}, Case{41, 195}, Case{1000, 8}}) {
        CScene* scene = AddScene({{c.fade, 100, {200}}, {0, 100, {0}}});
        ASSERT_TRUE(Start(scene));
        int guard = 0;
        do {
            Tick();
        } while (scene->sceneTime != 0 && ++guard < 100);     // Restart: the loop came round
        ASSERT_LT(guard, 100);
        Tick();
        EXPECT_EQ(Level(0), c.firstTick) << "fade " << c.fade;
        StopNow({scene});
    }
}

TEST_F(ShowTickTest, SixteenBitPanFadesAsOneValue)
{
    ProfileBuilder builder;
    builder.Add(CHANNEL_PAN, {}, true);
    builder.Add(CHANNEL_TILT, {}, true);
    CFixture* head = kit.Patch(builder.Sort(), 1, 10);
    CScene* scene = AddScene({{0, 100, {0x00, 0xFF, 0x12, 0x34}}, {1000, 1000, {0x01, 0x00, 0x56, 0x78}}}, head);
    ASSERT_TRUE(Start(scene));

    auto value = [&](int coarse) { return Level(10 + coarse, 1) * 256 + Level(11 + coarse, 1); };
    QList<int> pans, tilts;
    for (int i = 0; i < 50; ++i) {
        Tick();
        pans.append(value(0));
        tilts.append(value(2));
    }
    EXPECT_EQ(pans.first(), 0x00FF);
    EXPECT_EQ(pans.last(), 0x0100);
    EXPECT_EQ(tilts.last(), 0x5678);
    int intermediate = 0;
    for (int i = 1; i < pans.size(); ++i) {
        // Byte by byte the fine byte would fall through 0x7F on the way.
        EXPECT_TRUE(pans.at(i) == 0x00FF || pans.at(i) == 0x0100) << i << ": " << pans.at(i);
        EXPECT_GE(tilts.at(i), tilts.at(i - 1)) << i;
        if (tilts.at(i) != 0x1234 && tilts.at(i) != 0x5678)
            ++intermediate;
    }
    EXPECT_GT(intermediate, 20);
}

TEST_F(ShowTickTest, LoopsEndTheSceneAfterTheLastPassWithItsFadeOut)
{
    struct Case { int fadeOut, fadeOutStartTick, stopListTick; };
    // One step of 1000 ms on 40 ms ticks: a pass lasts 25 ticks.
    for (const Case& c : {Case{0, -1, 50}, Case{500, 50, 63}}) {
        CScene* scene = AddScene({{0, 1000, {200}}});
        scene->loops = 2;
        scene->fadeOutTime = c.fadeOut;
        ASSERT_TRUE(Start(scene));
        int fadeOutStart = -1, listed = -1;
        for (int tick = 1; tick <= 80 && listed < 0; ++tick) {
            Tick(40);
            if (fadeOutStart < 0 && scene->fadingOut)
                fadeOutStart = tick;
            if (page->stopScenes.contains(scene) && scene->IsFadingOutFinished())
                listed = tick;
        }
        EXPECT_EQ(fadeOutStart, c.fadeOutStartTick) << "fade-out " << c.fadeOut;
        EXPECT_EQ(scene->loopCounter, 2);
        EXPECT_EQ(listed, c.stopListTick) << "fade-out " << c.fadeOut;
        EXPECT_EQ(Level(0), c.fadeOut ? 0 : 200) << "the ending tick still writes the scene";
        Tick(40);
        EXPECT_FALSE(page->HasPlayingScene(scene));
        EXPECT_FALSE(show().playing);
        EXPECT_EQ(Level(0), 0);
    }
}

TEST_F(ShowTickTest, PlainFadeOutFadesFromTheLevelsAtItsStartToWhatLiesUnder)
{
    CScene* under = AddScene({{0, 100000, {60}}});
    CScene* scene = AddScene({{0, 100000, {200}}});
    scene->fadeOutTime = 400;
    ASSERT_TRUE(Start(under));
    ASSERT_TRUE(Start(scene));
    Tick(40);
    EXPECT_EQ(Level(0), 200);
    ASSERT_TRUE(page->StopPlaying(scene, false, false, false, true, true));
    Levels seen;
    for (int i = 0; i < 10; ++i) {
        Tick(40);
        seen.append(Level(0));
    }
    // (c + 40) / 400 of the way from 200 down to 60, in single precision: 0.6 of the way
    // is 115.99999, truncated.
    EXPECT_EQ(seen, Levels({186, 172, 158, 144, 130, 115, 102, 88, 74, 60}));
    EXPECT_TRUE(page->HasPlayingScene(scene));
    Tick(40);
    EXPECT_FALSE(page->HasPlayingScene(scene));
    EXPECT_EQ(Level(0), 60);
}

TEST_F(ShowTickTest, LaterStartedSceneWinsWithOverwriteAndTheHigherLevelWithHighestTakesPrecedence)
{
    // The second scene fades in over 1000 ms from nothing: on its first tick it writes
    // 4 % of its level.
    struct Case { int priority, first, second, secondFade, expected; };
    const Case cases[] = {
        {1, 100, 50, 0, 50}, {1, 50, 100, 0, 100}, {0, 100, 50, 0, 100}, {0, 50, 100, 0, 100},
        {1, 150, 200, 1000, 8}, {0, 150, 200, 1000, 150},
    };
    for (const Case& c : cases) {
        CScene* a = AddScene({{0, 100000, {c.first}}});
        CScene* b = AddScene({{0, 100000, {c.second}}});
        a->priority = b->priority = c.priority;
        b->fadeInTime = c.secondFade;
        show().sceneLevels.Fill(0);
        ASSERT_TRUE(Start(a));
        ASSERT_TRUE(Start(b));
        Tick();
        EXPECT_EQ(Level(0), c.expected) << "priority " << c.priority << ": " << c.first << " then " << c.second;
        StopNow({a, b});
    }
}

TEST_F(ShowTickTest, PausedScenesKeepWritingAndKeepTheirTimeAndFadeRatio)
{
    CScene* fading = AddScene({{0, 100000, {200}}});
    fading->fadeInTime = 1000;
    CScene* stepping = AddScene({{0, 100, {80}}, {0, 100, {90}}}, kit.Patch(1, 0, 100));
    ASSERT_TRUE(Start(fading));
    ASSERT_TRUE(Start(stepping));
    Ticks(10, 40);
    EXPECT_EQ(Level(0), 80);        // count 360: (360 + 40) / 1000 of 200
    fading->pause = stepping->pause = true;
    const int fadeElapsed = fading->fadeInElapsed;
    const int time = stepping->sceneTime;
    Tick(40);
    const Levels paused = {Level(0), Level(100)};
    EXPECT_EQ(paused.first(), 88);  // count 400, held
    for (int i = 0; i < 20; ++i) {
        Tick(40);
        ASSERT_EQ(Levels({Level(0), Level(100)}), paused) << i;
    }
    EXPECT_NE(paused.last(), 0);
    EXPECT_EQ(fading->fadeInElapsed, fadeElapsed);
    EXPECT_EQ(stepping->sceneTime, time);
    fading->pause = false;
    Tick(40);
    EXPECT_EQ(Level(0), 88);
    Tick(40);
    EXPECT_EQ(Level(0), 96);
}

TEST_F(ShowTickTest, SceneStoppedDuringATickStillRendersItAndAJumpStartsTheNextInTheSameTick)
{
    CFixture* other = kit.Patch(1, 0, 50);
    CScene* first = AddScene({{0, 200, {120}}});
    CScene* second = AddScene({{0, 100000, {70}}}, other);
    first->loops = 1;
    first->jumpMode = CScene::JUMP_SCENE;
    first->jumpScene = second;
    ASSERT_TRUE(Start(first));
    Ticks(4, 40);
    ASSERT_FALSE(page->HasPlayingScene(second));
    Tick(40);   // the pass ends: the jump stops `first` and starts `second`
    EXPECT_EQ(Level(0), 120);
    EXPECT_EQ(Level(50), 70) << "the started scene plays in the tick that started it";
    EXPECT_TRUE(page->stopScenes.contains(first));
    EXPECT_EQ(show().playingScenes.size(), 2);
    Tick(40);
    EXPECT_EQ(Level(0), 0);
    EXPECT_EQ(Level(50), 70);
    EXPECT_EQ(show().playingScenes.size(), 1);
    EXPECT_EQ(fake.log.Count("MainWnd.OnStopPlayingScene"), 1);
}

TEST_F(ShowTickTest, CustomFadeRunsItsDelayThenRisesFromTheSceneLayer)
{
    CScene* under = AddScene({{0, 100000, {100}}});
    CScene* scene = AddScene({{0, 100000, {200}}});
    scene->delayInTime = 80;
    scene->customFadeInTime = 400;
    ASSERT_TRUE(Start(under));
    ASSERT_TRUE(page->StartPlaying(scene, -1, -1, true, false, false));
    Levels seen;
    for (int i = 0; i < 12; ++i) {
        Tick(40);
        seen.append(Level(0));
    }
    // Two ticks of delay write nothing of the scene, then (c + 40) / 400 from 100 to 200.
    EXPECT_EQ(seen, Levels({100, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200}));
    EXPECT_FALSE(scene->fadingIn);
    EXPECT_EQ(fake.log.Count("FadingWnd.UpdateFadingTime"), 12);
    EXPECT_EQ(fake.log.Args("FadingWnd.StopFading"), ShowArgs({scene}));
}

TEST_F(ShowTickTest, ZeroCustomFadeTimesAreOverAtOnce)
{
    CScene* scene = AddScene({{0, 100000, {200}}});
    scene->delayInTime = 80;
    scene->delayOutTime = 80;
    ASSERT_TRUE(page->StartPlaying(scene, -1, -1, true, false, false));
    Ticks(2, 40);
    EXPECT_EQ(Level(0), 0);
    Tick(40);
    EXPECT_EQ(Level(0), 200);
    EXPECT_FALSE(scene->fadingIn);

    ASSERT_TRUE(page->StopPlaying(scene, false, true, false, false, true));
    Ticks(2, 40);
    EXPECT_EQ(Level(0), 200) << "the scene plays on during its fade-out delay";
    Tick(40);
    EXPECT_FALSE(page->HasPlayingScene(scene)) << "a fade-out of 0 ms is over with its delay";
    EXPECT_EQ(Level(0), 0);
}

TEST_F(ShowTickTest, DynamicFadesKeepTheStepsRunning)
{
    struct Case { bool dynamic; int stepAfterFade; };
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        CScene* scene = AddScene({{0, 200, {100}}, {0, 200, {40}}});
        scene->customFadeInTime = 400;
        scene->dynamicFadeIn = c.dynamic;
        ASSERT_TRUE(page->StartPlaying(scene, -1, -1, true, false, false));
        Ticks(7, 40);
        // Ratio 0.7 from nothing: of the first step's 100 while the time stands still, of
        // the second step's 40 once the steps run on.
        EXPECT_EQ(scene->curStepIndex, c.stepAfterFade) << (c.dynamic ? "dynamic" : "static");
        EXPECT_EQ(Level(0), c.dynamic ? 28 : 70) << (c.dynamic ? "dynamic" : "static");
        StopNow({scene});
    }
}

TEST_F(ShowTickTest, BeatModesHoldTheTime)
{
    struct Case { int beatMode; int sceneTime; bool paused; };
    // Steps (fade 100, wait 300) x 2 from time 100 on 25 ticks of 40 ms: the loop of 800 ms
    // comes round at 820 (displayed 800).
    const Case cases[] = {
        {0, 280, false},     // restarted at tick 18, then 7 ticks
        {1, 100, false},     // the first step stays
        {2, 100, false},     // time runs only inside a step fade: none is running at the start
        {3, 820, true},      // paused at the end of the first pass
    };
    for (const Case& c : cases) {
        CScene* scene = AddScene({{100, 300, {100}}, {100, 300, {50}}});
        scene->beatMode = c.beatMode;
        ASSERT_TRUE(Start(scene));
        Ticks(25, 40);
        EXPECT_EQ(scene->sceneTime, c.sceneTime) << "beat mode " << c.beatMode;
        EXPECT_EQ(scene->pause, c.paused) << "beat mode " << c.beatMode;
        StopNow({scene});
    }
}

TEST_F(ShowTickTest, EditedSceneLoopsEndlesslyAndRendersOnlyWithTheDmxToggle)
{
    ScopedIniFile ini;
    CScene* scene = AddScene({{0, 100, {150}}, {0, 100, {60}}});
    scene->loops = 1;
    scene->fadeInTime = 1000;
    show().editScene = scene;
    show().editLevels[0][0] = 33;
    ASSERT_TRUE(Start(scene));
    Tick(40);
    EXPECT_EQ(Level(0), 150) << "no scene fade for the edited scene";
    Ticks(30, 40);
    EXPECT_TRUE(page->HasPlayingScene(scene));
    EXPECT_TRUE(page->stopScenes.isEmpty());
    EXPECT_GE(fake.log.Count("MainWnd.UpdateCurStep"), 10);

    ini.ini.m_bEnableDmx = false;
    const int time = scene->sceneTime;
    Tick(40);
    EXPECT_EQ(Level(0), 0);
    EXPECT_EQ(scene->sceneTime, time + 40);
    show().editScene = nullptr;
}

TEST_F(ShowTickTest, DeferredStopsRemoveTheSceneAndTheShowStopsWhenNothingPlays)
{
    CScene* kept = AddScene({{0, 100000, {10}}});
    CScene* removed = AddScene({{0, 100000, {20}}});
    removed->fadeOutTime = 1000;
    ASSERT_TRUE(Start(kept));
    ASSERT_TRUE(Start(removed));
    Tick();
    ASSERT_TRUE(page->StopPlaying(removed, true, false, true, true, true));
    Tick();
    EXPECT_FALSE(page->scenes.contains(removed)) << "a removal does not wait for the fade-out";
    EXPECT_TRUE(page->playing);

    ASSERT_TRUE(page->StopPlaying(kept, false, false, false, false, true));
    EXPECT_TRUE(page->stopPending);
    Tick();
    EXPECT_FALSE(page->stopPending);
    EXPECT_FALSE(page->playing);
    EXPECT_FALSE(show().playing);
    EXPECT_TRUE(show().playingScenes.isEmpty());
    EXPECT_EQ(fake.log.Count("MainWnd.StopPlaying"), 1);
    EXPECT_EQ(fake.log.Count("MainWnd.OnStopPlayingScene"), 2);

    show().sceneLevels[0][0] = 77;
    Tick();
    EXPECT_EQ(Level(0), 77) << "a show that does not play leaves the scene layer alone";
}

TEST_F(ShowTickTest, StartPendingEffectCopyIsStartedByTheNextTick)
{
    auto* copy = new CEffectScene(QStringLiteral("copy"));
    copy->startPending = true;
    copy->fadeOutPending = true;
    CPage* effects = show().effectsPage;
    effects->AddStopScene(copy, false, false);
    QStringList calls;
    show().hooks.removePlayingEffectFixtures = [&](CEffectScene* s) { calls << "fixtures" << s->name; };
    show().hooks.playEffect = [&](CEffectScene* s) {
        calls << "play" << s->name;
        EXPECT_FALSE(effects->stopScenes.contains(s)) << "taken off the list before it starts";
    };
    show().editLevels[0][5] = 42;   // an open scene editor's value: the fade leaves it alone
    show().playing = true;
    Tick();
    EXPECT_EQ(calls, QStringList({"fixtures", "copy", "play", "copy"}));
    EXPECT_FALSE(copy->fadeOutPending);
    EXPECT_EQ(Level(5), 0) << "a fade copy fades from its own saved levels, not the edit layer";
    EXPECT_EQ(show().editLevels[0][5], 42);
    EXPECT_TRUE(effects->stopScenes.isEmpty()) << "a copy that does not play has nothing to stop";
    delete copy;
}

TEST_F(ShowTickTest, NewDimmerReachesAStepFadeInProgress)
{
    CScene* scene = AddScene({{0, 100, {200}}, {1000, 1000, {0}}});
    ASSERT_TRUE(Start(scene));
    Ticks(6, 25);   // into the second step's fade
    ASSERT_EQ(scene->curStepIndex, 1);
    CPlayScene* play = page->GetPlayingScene(scene);
    scene->dimmer = 25;
    page->UpdateDimmer(scene);
    EXPECT_EQ(play->memLevels[0][0], 100) << "the first step at half its level";

    scene->dimmer = 50;
    Ticks(60, 25);     // past the fade
    play->memLevels[0][0] = 1;
    page->UpdateDimmer(scene);
    EXPECT_EQ(play->memLevels[0][0], 1);
}

TEST_F(ShowTickTest, EndOfSceneFollowsItsJumpMode)
{
    CScene* first = AddScene({{0, 200, {10}}});
    CScene* empty = page->AddScene(QStringLiteral("empty"), false);   // cannot play
    Q_UNUSED(empty);
    CScene* last = AddScene({{0, 200, {30}}});
    for (CScene* scene : {first, last}) {
        scene->loops = 1;
        scene->jumpMode = CScene::JUMP_NEXT;
    }
    ASSERT_TRUE(Start(last));
    Ticks(6, 40);
    EXPECT_TRUE(page->HasPlayingScene(first)) << "the next scene that can play, wrapping";
    EXPECT_FALSE(page->HasPlayingScene(last));

    // Alone on its page it falls back to itself and keeps playing.
    CPage* alone = show().AddPage(QStringLiteral("Alone"));
    CScene* solo = AddScene({{0, 200, {50}}}, kit.Patch(1, 0, 300), alone);
    solo->loops = 1;
    solo->jumpMode = CScene::JUMP_NEXT;
    ASSERT_TRUE(Start(solo, alone));
    Ticks(12, 40);
    EXPECT_TRUE(alone->HasPlayingScene(solo));
    EXPECT_EQ(Level(300), 50);

    // A jump target that names nothing ends the scene.
    CPage* other = show().AddPage(QStringLiteral("Other"));
    CScene* lost = AddScene({{0, 200, {70}}}, kit.Patch(1, 0, 400), other);
    lost->loops = 1;
    lost->jumpMode = CScene::JUMP_SCENE;
    ASSERT_TRUE(Start(lost, other));
    Ticks(7, 40);
    EXPECT_FALSE(other->HasPlayingScene(lost));
}

TEST_F(ShowTickTest, SceneWithoutCurrentStepIsStopped)
{
    CScene* scene = AddScene({{0, 100000, {90}}});
    ASSERT_TRUE(Start(scene));
    scene->curStep = nullptr;
    Tick();
    EXPECT_EQ(Level(0), 0);
    EXPECT_TRUE(page->stopScenes.contains(scene));
    Tick();
    EXPECT_FALSE(page->HasPlayingScene(scene));
}

namespace {
// The fading writers on hand-set arrays: the page buffer holds the target, `from` the
// start and `to` what the writer writes into.
class FadingWriterTest : public ::testing::Test
{
protected:
    FadingWriterTest()
    {
        page = kit.show().AddPage(QStringLiteral("W"));
        from.Allocate(kit.show().GetNbUniverses(), 0);
        to.Allocate(kit.show().GetNbUniverses(), 0);
    }
    // Sets (page, from, to, active, snap) of one channel.
    void Channel(int u, int a, int target, int start, int before, bool active, bool snap)
    {
        page->pageLevels[u][a] = static_cast<unsigned char>(target);
        from[u][a] = static_cast<unsigned char>(start);
        to[u][a] = static_cast<unsigned char>(before);
        scene.activChannels.Set(u, a, active ? 1 : 0);
        scene.snapChannels.Set(u, a, snap ? 1 : 0);
    }
    void Write(CStep* step, float ratio) { page->WriteFadingDmxLevels(&scene, step, ratio, from.Data(), to.Data()); }

    CSceneKit kit;
    CPage* page = nullptr;
    CScene scene{"W"};
    CUniverseTable<unsigned char> from, to;
};
}

TEST_F(FadingWriterTest, BlendRuleOfOneChannel)
{
    CStep* step = CSceneKit::AddStep(scene, {{kit.Patch(1, 0, 0), {0}}});
    struct Case { int priority, target, start, before; bool active, snap; float ratio; int expected; };
    const Case cases[] = {
        {1, 200, 100, 7, true, false, 0.5f, 150},
        {1, 200, 100, 7, true, false, 0.0f, 100},
        {1, 200, 100, 7, true, false, 1.0f, 200},
        {1, 0, 255, 7, true, false, 0.25f, 191},     // truncated toward zero
        {1, 200, 200, 7, true, false, 0.3f, 200},    // no fade where nothing changes
        {1, 200, 100, 7, false, false, 0.5f, 7},     // not driven by the scene
        {0, 200, 100, 180, true, false, 0.5f, 180},  // the higher level stays
        {0, 200, 100, 120, true, false, 0.5f, 150},
        {0, 30, 100, 180, false, true, 0.5f, 30},    // a snap channel jumps, whatever else holds
        {1, 30, 100, 180, true, true, 0.5f, 30},
    };
    for (const Case& c : cases) {
        scene.priority = c.priority;
        Channel(0, 0, c.target, c.start, c.before, c.active, c.snap);
        Write(step, c.ratio);
        EXPECT_EQ(to[0][0], c.expected) << "priority " << c.priority << ", " << c.start << " -> " << c.target
                                        << " at " << c.ratio;
    }
}

TEST_F(FadingWriterTest, SixteenBitPairBlendsAsOneValue)
{
    ProfileBuilder builder;
    builder.Add(CHANNEL_PAN, {}, true);
    CStep* step = CSceneKit::AddStep(scene, {{kit.Patch(builder.Sort(), 1, 20), {0, 0}}});
    struct Case { int priority, target, start, before; bool active, snap; int expected; };
    const Case cases[] = {
        {1, 0x0100, 0x00FF, 0x0000, true, false, 0x00FF},   // 255.5, not 0x007F byte by byte
        {1, 0x5678, 0x1234, 0x0000, true, false, 0x3456},
        {1, 0x1234, 0x1234, 0x0000, true, false, 0x1234},
        {1, 0x5678, 0x1234, 0x0A0B, false, false, 0x0A0B},
        {0, 0x5678, 0x1234, 0x4099, true, false, 0x4099},   // each byte keeps the larger
        {0, 0x0102, 0x1234, 0xFFFF, false, true, 0x0102},   // snap on the coarse byte: both copied
    };
    for (const Case& c : cases) {
        scene.priority = c.priority;
        Channel(1, 20, c.target >> 8, c.start >> 8, c.before >> 8, c.active, c.snap);
        Channel(1, 21, c.target & 0xFF, c.start & 0xFF, c.before & 0xFF, c.active, false);
        Write(step, 0.5f);
        EXPECT_EQ(to[1][20] * 256 + to[1][21], c.expected) << std::hex << c.start << " -> " << c.target;
    }
}

TEST_F(FadingWriterTest, EmptyStepFadesToNothingAndMasksFadeToTheirLevels)
{
    auto* step = new CStep(&scene, false, false);
    scene.steps.append(step);
    CMask mask(QStringLiteral("M"));
    mask.levels.append({0, 30, 100});
    mask.levels.append({0, 31, 100});
    scene.masks.append(&mask);
    Channel(0, 1, 0, 200, 9, true, false);      // 3/4 of the way down: 50
    Channel(0, 2, 0, 0, 9, true, false);        // nothing to fade from: left alone
    Channel(0, 3, 0, 200, 9, false, false);     // not the scene's
    Channel(0, 4, 77, 200, 9, false, true);     // snap: the page buffer's level
    Channel(0, 30, 0, 50, 9, false, false);     // a mask needs no active flag
    Channel(0, 31, 12, 50, 9, false, true);
    Write(step, 0.75f);
    EXPECT_EQ(Levels({to[0][1], to[0][2], to[0][3], to[0][4]}), Levels({50, 9, 9, 77}));
    EXPECT_EQ(Levels({to[0][30], to[0][31]}), Levels({87, 12}));
    scene.masks.clear();
}

TEST_F(FadingWriterTest, NothingIsWrittenPastTheEndOfAUniverse)
{
    // The rows of a table follow one another: a channel written past 511 of universe u
    // lands on the first channels of u + 1.
    CFixture* edge = kit.Patch(4, 0, 510);                  // channels 512 and 513 are cut
    ProfileBuilder head;
    head.Add(CHANNEL_PAN, {}, true);
    CFixture* pan = kit.Patch(head.Sort(), 2, 511);         // its fine byte would be 512
    CFixture* raw = kit.show().GetVirtualFixture(1, 5);
    CFixture past(512, 0);                                  // virtual, one past the end
    CFixture nowhere(0, 9);                                 // a universe the show lacks
    CStep* step = CSceneKit::AddStep(
        scene, {{edge, {0, 0, 0, 0}}, {pan, {0, 0}}, {raw, {0}}, {&past, {0}}, {&nowhere, {0}}});
    for (int u = 0; u < 4; ++u)
        for (int a = 0; a < 2; ++a)
            Channel(u, a, 200, 100, 7, true, false);
    Channel(0, 510, 200, 100, 7, true, false);
    Channel(0, 511, 200, 100, 7, true, false);
    Channel(1, 5, 200, 100, 7, true, false);
    Channel(2, 511, 2, 0, 7, true, false);
    Channel(3, 0, 0, 255, 7, true, false);
    Write(step, 0.75f);
    EXPECT_EQ(Levels({to[0][510], to[0][511], to[1][5]}), Levels({175, 175, 175}));
    EXPECT_EQ(to[2][511], 1) << "the coarse byte fades alone";
    for (int u = 1; u < 4; ++u)
        EXPECT_EQ(Levels({to[u][0], to[u][1]}), Levels({7, 7})) << "universe " << u;
}

TEST_F(FadingWriterTest, EveryFixtureFadesByTheCurrentModeOfItsProfile)
{
    // Pairs are set so that one value fades to 0x00FF and byte by byte to 0x007F.
    auto pair = [this](int u, int a, int f) {
        Channel(u, a, 1, 0, 0, true, false);
        Channel(u, f, 0, 255, 0, true, false);
    };
    auto faded = [this](int u, int a, int f) { return to[u][a] * 256 + to[u][f]; };

    // Two dimmers, or (second mode) a 16-bit pan.
    ProfileBuilder modes;
    modes.Add(CHANNEL_DIMMER);
    modes.Add(CHANNEL_DIMMER);
    auto* second = new COBMode;
    modes.profile->modes.append(second);
    AddTestChannel(second, CHANNEL_PAN, {}, true);
    // A fine byte ahead of its coarse channel.
    ProfileBuilder reversed;
    COBChannel* fine = reversed.Add(CHANNEL_TILT);
    COBChannel* coarse = reversed.Add(CHANNEL_TILT);
    fine->lsb = true;
    fine->partnerIndex = 1;
    coarse->msb = true;
    coarse->partnerIndex = 0;
    // A mode too long to plan, its pair at the end.
    ProfileBuilder large;
    for (int i = 0; i < 70; ++i)
        large.Add(CHANNEL_DIMMER);
    large.Add(CHANNEL_PAN, {}, true);
    ProfileBuilder single;
    single.Add(CHANNEL_DIMMER);
    ProfileBuilder head;
    head.Add(CHANNEL_PAN, {}, true);
    // Two dimmers the profile editor turns into a 16-bit pair halfway.
    ProfileBuilder edited;
    COBChannel* upper = edited.Add(CHANNEL_DIMMER);
    COBChannel* lower = edited.Add(CHANNEL_DIMMER);

    CFixture* switched = kit.Patch(modes.Sort(), 0, 20);
    CFixture* back = kit.Patch(reversed.Sort(), 0, 40);
    CFixture* dimmer = kit.Patch(single.Sort(), 0, 60);
    CFixture* longOne = kit.Patch(large.Sort(), 1, 100);
    CFixture* moving = kit.Patch(head.Sort(), 0, 80);
    CFixture* switchedToo = kit.Patch(modes.profile.get(), 0, 90);  // after four other modes
    CFixture* backToo = kit.Patch(reversed.profile.get(), 0, 44);
    CFixture* editedOne = kit.Patch(edited.Sort(), 0, 50);
    CStep* step = CSceneKit::AddStep(scene, {{switched, {0, 0}}, {back, {0, 0}}, {dimmer, {0}}, {longOne, {0}},
                                             {moving, {0, 0}}, {switchedToo, {0, 0}}, {backToo, {0, 0}}});
    for (int mode : {1, 0, 1}) {
        modes.profile->currentMode = mode;
        modes.Sort();
        pair(0, 20, 21);
        pair(0, 90, 91);
        pair(0, 41, 40);
        pair(0, 45, 44);
        pair(1, 170, 171);
        pair(0, 80, 81);
        Channel(0, 60, 200, 100, 7, true, false);
        Channel(1, 100, 200, 100, 7, true, false);
        Write(step, 0.5f);
        const int split = mode == 1 ? 0x00FF : 0x007F;
        EXPECT_EQ(Levels({faded(0, 20, 21), faded(0, 90, 91)}), Levels({split, split})) << "mode " << mode;
        EXPECT_EQ(Levels({faded(0, 41, 40), faded(0, 45, 44), faded(1, 170, 171), faded(0, 80, 81)}),
                  Levels({0x00FF, 0x00FF, 0x00FF, 0x00FF}));
        EXPECT_EQ(Levels({to[0][60], to[1][100]}), Levels({150, 150}));
    }

    CStep* alone = CSceneKit::AddStep(scene, {{editedOne, {0, 0}}});
    for (bool paired : {false, true}) {
        if (paired) {
            upper->msb = true;
            upper->partnerIndex = 1;
            lower->partnerIndex = 0;
            edited.Sort();
        }
        pair(0, 50, 51);
        Write(alone, 0.5f);
        EXPECT_EQ(faded(0, 50, 51), paired ? 0x00FF : 0x007F);
    }
}

// A step fade reads the levels it starts from packed by the step's record offsets
// (CPlayScene::PackedStart): whatever changed since they were packed, it fades as it does
// from the rows themselves.
TEST_F(FadingWriterTest, PackedStartLevelsFadeAsTheRowsDo)
{
    CFixture* dimmers = kit.Patch(4, 0, 0);
    CFixture* wide = kit.Patch(6, 1, 10);
    CFixture* late = kit.Patch(4, 0, 40);
    CStep* first = CSceneKit::AddStep(scene, {{dimmers, {10, 20, 30, 40}}, {wide, {1, 2, 3, 4, 5, 6}}});
    CStep* second = CSceneKit::AddStep(scene, {{wide, {200, 150, 100, 50, 0, 250}}, {dimmers, {9, 9, 9, 9}}});
    for (int u = 0; u < 2; ++u)
        for (int a = 0; a < 64; ++a)
            scene.activChannels.Set(u, a, 1);
    CPlayScene play(page, &scene);
    for (int u = 0; u < play.memLevels.Count(); ++u)
        for (int a = 0; a < 512; ++a)
            play.memLevels[u][a] = static_cast<unsigned char>(a * 7 + u);
    CUniverseTable<unsigned char> packed;
    CUniverseTable<unsigned char> rows;
    const auto fadesAlike = [&](CStep* step) {
        for (CUniverseTable<unsigned char>* table : {&packed, &rows})
            table->Allocate(kit.show().GetNbUniverses(), 0);
        page->WriteStepFadingDmxLevels(&scene, step, 0.4f, play.FadeStart(), packed.Data(), play.PackedStart(*step));
        page->WriteStepFadingDmxLevels(&scene, step, 0.4f, play.FadeStart(), rows.Data());
        for (int u = 0; u < packed.Count(); ++u)
            if (!std::equal(packed[u], packed[u] + 512, rows[u]))
                return false;
        return true;
    };
    struct Change
    {
        const char* name;
        std::function<CStep*()> apply;     // the step to fade to next
    };
    const Change changes[] = {
        {"nothing", [&] { return first; }},
        {"a memorised level written", [&] {
             play.memLevels[0][2] = 222;
             return first;
         }},
        {"the levels memorised again", [&] {
             play.MemDmxLevels(to.Data());
             return first;
         }},
        {"a fixture moved", [&] {
             dimmers->address = 20;
             return first;
         }},
        {"a fixture to another universe", [&] {
             wide->universe = 0;
             return first;
         }},
        {"a record added", [&] {
             first->AddRecord(late)->PutLevel(0, 99);
             return first;
         }},
        {"another step", [&] { return second; }},
        {"back to the first", [&] { return first; }},
    };
    for (int u = 0; u < 2; ++u)
        for (int a = 0; a < 512; ++a)
            to[u][a] = static_cast<unsigned char>(255 - a);
    for (const Change& change : changes) {
        CStep* step = change.apply();
        EXPECT_TRUE(fadesAlike(step)) << change.name;
    }
}

TEST_F(FadingWriterTest, FadesFollowTheFixturesPlaceAndProfileNow)
{
    ProfileBuilder dimmers;
    dimmers.Add(CHANNEL_DIMMER);
    dimmers.Add(CHANNEL_DIMMER);
    ProfileBuilder head;
    head.Add(CHANNEL_PAN, {}, true);
    CFixture* fixture = kit.Patch(dimmers.Sort(), 0, 20);
    CStep* step = CSceneKit::AddStep(scene, {{fixture, {0, 0}}});
    // One value fades to 0x00FF, byte by byte to 0x007F.
    auto fade = [this, step](int u, int a) {
        for (int k = 0; k < 4; ++k)
            for (int c = 0; c < 512; ++c)
                Channel(k, c, 0, 0, 0, false, false);
        Channel(u, a, 1, 0, 0, true, false);
        Channel(u, a + 1, 0, 255, 9, true, false);
        Write(step, 0.5f);
        return to[u][a] * 256 + to[u][a + 1];
    };
    EXPECT_EQ(fade(0, 20), 0x007F);
    fixture->profile = head.Sort();
    EXPECT_EQ(fade(0, 20), 0x00FF) << "the new profile's 16-bit pair";
    fixture->universe = 2;
    fixture->address = 100;
    EXPECT_EQ(fade(2, 100), 0x00FF) << "at the fixture's new place";
    fixture->address = 40000;
    EXPECT_EQ(fade(2, 100), 0x0009) << "nothing where the fixture was";
    fixture->profile = nullptr;     // a virtual fixture: one channel
    fixture->address = 7;
    EXPECT_EQ(fade(2, 7), 0x0009) << "the one channel fades, the next is not the fixture's";
}

TEST_F(FadingWriterTest, WholeRecordsFadeChannelByChannelWhicheverRowsAreTheOutput)
{
    // Records of 4 to 64 channels, some cut at the end of their universe, and a head whose
    // 16-bit pairs lie among plain channels: every channel fades by the rule of one channel
    // (each pair as one value), also when the start or the target row is the output.
    struct SFixtureDef { int channels, universe, address; };
    const SFixtureDef plains[] = {{4, 0, 0}, {5, 0, 10}, {7, 0, 20}, {8, 0, 30}, {9, 0, 40}, {16, 0, 60},
                                  {64, 1, 0}, {8, 1, 70}, {6, 1, 507}};
    ProfileBuilder head;    // dimmer, pan and its fine byte, red, green, blue, tilt and its fine byte, white
    head.Add(CHANNEL_DIMMER);
    head.Add(CHANNEL_PAN, {}, true);
    head.Add(CHANNEL_RED);
    head.Add(CHANNEL_GREEN);
    head.Add(CHANNEL_BLUE);
    head.Add(CHANNEL_TILT, {}, true);
    head.Add(CHANNEL_WHITE);
    head.Sort();
    const int headFine[] = {-1, 2, -2, -1, -1, -1, 7, -2, -1};     // -1 plain, -2 a fine byte
    struct SPlaced { CFixture* fixture; int universe, address, channels; const int* fine; };
    QList<SPlaced> placed;
    auto* step = new CStep(&scene, false, false);
    scene.steps.append(step);
    for (const SFixtureDef& def : plains)
        placed.append({kit.Patch(def.channels, def.universe, def.address), def.universe, def.address,
                       def.channels, nullptr});
    for (int address : {100, 505})      // at 505 the tilt's fine byte and the white are cut
        placed.append({kit.Patch(head.profile.get(), 2, address), 2, address, 9, headFine});
    for (const SPlaced& p : placed)
        step->AddRecord(p.fixture);

    enum { SEPARATE, FROM_IS_OUTPUT, TARGET_IS_OUTPUT };
    unsigned seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int rows : {SEPARATE, FROM_IS_OUTPUT, TARGET_IS_OUTPUT}) {
        for (int priority : {0, 1}) {
            for (float ratio : {0.0f, 0.1f, 0.37f, 0.5f, 0.999f, 1.0f}) {
                scene.priority = priority;
                const bool htp = priority == 0;
                // A third of the channels have nothing to fade (their target is their start).
                for (int u = 0; u < 3; ++u) {
                    for (int a = 0; a < 512; ++a) {
                        const int t = int(next() % 256);
                        Channel(u, a, t, next() % 3 == 0 ? t : int(next() % 256), int(next() % 256),
                                next() % 5 != 0, false);
                    }
                }
                CUniverseTable<unsigned char>& target = page->pageLevels;
                unsigned char** out = rows == TARGET_IS_OUTPUT ? target.Data() : to.Data();
                unsigned char** start = rows == FROM_IS_OUTPUT ? out : from.Data();
                auto level = [](unsigned char** table, int u, int a) { return int(table[u][a]); };
                // Expected, from the rows as they are before the write.
                QList<Levels> expected;
                for (const SPlaced& p : placed) {
                    Levels levels;
                    const int end = std::min(p.address + p.channels, 512);
                    for (int a = p.address; a < end; ++a)
                        levels.append(level(out, p.universe, a));
                    auto put = [&](int a, int v) {
                        int& l = levels[a - p.address];
                        l = htp ? std::max(l, v) : v;
                    };
                    for (int i = 0; i < end - p.address; ++i) {
                        const int a = p.address + i;
                        const int fine = p.fine ? p.fine[i] : -1;
                        if (fine == -2 || !scene.activChannels[p.universe][a])
                            continue;
                        const bool pair = fine >= 0 && p.address + fine < 512;
                        const int f = p.address + fine;
                        const int t = pair ? level(target.Data(), p.universe, a) * 256 + level(target.Data(), p.universe, f)
                                           : level(target.Data(), p.universe, a);
                        const int s = pair ? level(start, p.universe, a) * 256 + level(start, p.universe, f)
                                           : level(start, p.universe, a);
                        const int v = t == s ? t : static_cast<int>(float(t) * ratio + (1.0f - ratio) * float(s));
                        if (pair) {
                            put(a, v / 256);
                            put(f, v % 256);
                        } else {
                            put(a, v);
                        }
                    }
                    expected.append(levels);
                }
                page->WriteFadingDmxLevels(&scene, step, ratio, start, out);
                for (int k = 0; k < placed.size(); ++k) {
                    const SPlaced& p = placed.at(k);
                    Levels levels;
                    for (int a = p.address; a < std::min(p.address + p.channels, 512); ++a)
                        levels.append(level(out, p.universe, a));
                    EXPECT_EQ(levels, expected.at(k)) << "rows " << rows << ", priority " << priority << ", ratio "
                                                      << ratio << ", fixture at " << p.universe << "/" << p.address;
                }
            }
        }
    }
}

// Records whose every channel is active still fade by the general rules where those differ:
// a snap channel jumps, a fixture whose profile now has more channels than its record fades
// the channels past the record by their own flags, and a universe without a start row is
// left alone.
TEST_F(FadingWriterTest, WhollyActiveRecordsKeepSnapsTheirLengthAndMissingRows)
{
    CFixture* snapped = kit.Patch(4, 0, 0);
    CFixture* grown = kit.Patch(2, 2, 10);
    CFixture* elsewhere = kit.Patch(4, 1, 0);
    CStep* step = CSceneKit::AddStep(scene, {{snapped, {0, 0, 0, 0}}, {grown, {0, 0}}, {elsewhere, {0, 0, 0, 0}}});
    grown->profile = AddTestProfile(kit.show(), 4);     // its record keeps two levels
    for (int u = 0; u < 3; ++u)
        for (int a = 0; a < 16; ++a)
            Channel(u, a, 200, 100, 7, true, false);
    Channel(2, 13, 200, 100, 7, false, false);
    std::vector<unsigned char*> starts(from.Data(), from.Data() + from.Count());
    for (int priority : {0, 1}) {
        scene.priority = priority;
        // A snap flag, every row there; then no snap flag and universe 1 without a start row.
        for (bool snap : {true, false}) {
            for (int a = 0; a < 16; ++a)
                to[0][a] = to[1][a] = to[2][a] = 7;
            Channel(0, 2, 30, 100, 7, true, snap);
            starts[1] = snap ? from[1] : nullptr;
            page->WriteFadingDmxLevels(&scene, step, 0.5f, starts.data(), to.Data());
            const std::string context = "priority " + std::to_string(priority) + (snap ? ", snap" : ", no row");
            EXPECT_EQ(Levels({to[0][0], to[0][1], to[0][2], to[0][3]}), Levels({150, 150, snap ? 30 : 65, 150}))
                << context;
            EXPECT_EQ(Levels({to[2][10], to[2][11], to[2][12], to[2][13]}), Levels({150, 150, 150, 7})) << context;
            EXPECT_EQ(Levels({to[1][0], to[1][3]}), snap ? Levels({150, 150}) : Levels({7, 7})) << context;
        }
    }
}
