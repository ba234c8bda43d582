#include <gtest/gtest.h>

#include <QStringList>

#include <climits>
#include <utility>

#include "effects/Effect.h"
#include "frame/SATrigger.h"
#include "support/SceneKit.h"

namespace {

using SStepTimes = std::pair<int, int>;  // fade, wait

// A step of these times, bound to `effect` when given.
CStep* AddTimedStep(CScene& scene, SStepTimes times, CEffect* effect = nullptr)
{
    CStep* step = CSceneKit::AddStep(scene, {}, effect);
    step->fadeTime = times.first;
    step->waitTime = times.second;
    return step;
}

// An effect of `length` ms owned by the scene, with `frames` steps of `frame` ms after the
// steps already there.
CEffect* AddRun(CScene& scene, int length, int frames, SStepTimes frame, eEffect type = EFFECT_GRADIENT)
{
    auto* effect = new CEffect(type);
    effect->length = length;
    scene.effects.append(effect);
    for (int i = 0; i < frames; ++i)
        AddTimedStep(scene, frame, effect);
    return effect;
}

// Plays a started scene in 25 ms ticks as the page playback does at speed 50, until `until`
// ms: the step index at each mid-point of 100 ms (50, 150, ...) and the first tick at which
// step `watched` is current.
struct SPlayed
{
    QList<int> seen;
    int reached = -1;
};
SPlayed Play(CScene& scene, int until, int watched)
{
    SPlayed played;
    for (int t = 25; t <= until; t += 25) {
        scene.sceneTime += 25;
        scene.UpdateStepTime();
        if (scene.displayTime >= scene.loopLen)
            scene.Restart();
        else if (scene.timeInStep >= scene.curStep->fadeTime + scene.curStep->waitTime)
            scene.UpdateCurStep();
        if (t % 100 == 50)
            played.seen.append(scene.curStepIndex);
        if (played.reached < 0 && scene.curStepIndex == watched)
            played.reached = t;
    }
    return played;
}

class SceneTimingTest : public ::testing::Test
{
protected:
    CSceneKit kit;
    CScene scene{"A"};

    void ThreePlainSteps()
    {
        for (SStepTimes t : {SStepTimes{1000, 2000}, SStepTimes{500, 500}, SStepTimes{0, 1000}})
            AddTimedStep(scene, t);
        scene.UpdateLen();
    }
    // The exported steps by index in the scene.
    QList<int> Export()
    {
        scene.InitStandAlone();
        QList<int> list;
        for (int i = 0; i < scene.saCount; ++i)
            list.append(scene.steps.indexOf(scene.GetSaStep(i)));
        return list;
    }
};

TEST_F(SceneTimingTest, LengthsOfPlainStepsAndRuns)
{
    ThreePlainSteps();
    EXPECT_EQ(scene.singlePassLen, 4000);
    EXPECT_EQ(scene.loopLen, 5000);
    EXPECT_EQ(scene.GetFullLen(), -1);  // always loops
    scene.loops = 3;
    scene.fadeInTime = 300;
    EXPECT_EQ(scene.GetFullLen(), 14300);
    // Thousands of loops of a long scene saturate instead of wrapping negative.
    scene.loops = 32000;
    scene.steps.first()->waitTime = 100000;
    scene.UpdateLen();
    EXPECT_EQ(scene.GetFullLen(), INT_MAX);

    struct Case {
        const char* what;
        int first;                  // plain first step's wait, -1 for a run first
        eEffect type;
        int single, loop;
        int plain;                  // single pass once the effect has no length
    };
    for (const Case& c : {Case{"run inside", 500, EFFECT_GRADIENT, 500 + 1000 + 700, 500 + 1000 + 700 + 200,
                               500 + 4 * 100 + 700},
                          Case{"run first", -1, EFFECT_GRADIENT, 1000 + 700, 1000 + 700, 50 + 3 * 100 + 700},
                          Case{"video first", -1, EFFECT_MATRIX_VIDEO, 1000, 1000 + 50, 50}}) {
        CScene s("S");
        if (c.first >= 0)
            AddTimedStep(s, {200, c.first});
        CEffect* effect = AddRun(s, 1000, 4, {50, 50}, c.type);
        AddTimedStep(s, {300, 400});
        s.UpdateLen();
        EXPECT_EQ(s.singlePassLen, c.single) << c.what;
        EXPECT_EQ(s.loopLen, c.loop) << c.what;
        // A run of an effect without length is a list of plain steps.
        effect->length = 0;
        s.UpdateLen();
        EXPECT_EQ(s.singlePassLen, c.plain) << c.what;
    }
    // A run of the first step alone (a picture, a still gradient) lasts its effect's length,
    // alone or before other steps.
    CScene still("Still");
    AddRun(still, 800, 1, {0, 800});
    still.UpdateLen();
    EXPECT_EQ(still.singlePassLen, 800);
    EXPECT_EQ(still.loopLen, 800);
    ASSERT_TRUE(still.StartPlaying(-1, -1, false, false));
    EXPECT_EQ(Play(still, 2000, 0).seen, QVector<int>(20, 0).toList()) << "the one frame holds over its loops";
    AddTimedStep(still, {300, 400});
    still.UpdateLen();
    EXPECT_EQ(still.singlePassLen, 800 + 700);
    EXPECT_EQ(still.loopLen, 800 + 700);

    CScene empty("E");
    empty.UpdateLen();
    EXPECT_EQ(empty.loopLen, 0);
    EXPECT_FALSE(empty.StartPlaying(-1, -1, false, false));
}

TEST_F(SceneTimingTest, TextsOfTheLength)
{
    struct Case {
        int single, loop;
        short loops;
        int fadeIn;
        const char* text;
        QTime sa;
    };
    const int h1m2s3ms4 = 3600000 + 120000 + 3000 + 4;
    const int d1h1m1s1 = 86400000 + 3600000 + 60000 + 1000;
    for (const Case& c : {Case{h1m2s3ms4, 0, 1, 0, "01h 02m 03s 004", QTime(1, 2, 3, 4)},
                          Case{d1h1m1s1, 0, 1, 0, "01d 01h 01m 01s", QTime()},
                          Case{5250, 6000, 0, 0, "00m 05s 250", QTime(0, 0, 5, 250)},
                          // (loops - 1) passes of the loop length and one single pass.
                          Case{5250, 6000, 3, 100, "00m 17s 250", QTime(0, 0, 17, 350)},
                          Case{1000, 1000, 32000, 0, "08h 53m 20s 000", QTime(8, 53, 20)}}) {
        scene.singlePassLen = c.single;
        scene.loopLen = c.loop;
        scene.loops = c.loops;
        scene.fadeInTime = c.fadeIn;
        EXPECT_EQ(scene.GetStrLen(), c.text) << c.text;
        EXPECT_EQ(scene.GetSaLen(), c.sa) << c.text;
    }
    scene.fadeInTime = 61500;
    EXPECT_EQ(scene.GetStrFadeSA(), "01:01:500");
}

TEST_F(SceneTimingTest, PositioningAndStarting)
{
    ThreePlainSteps();
    scene.pause = true;
    ASSERT_TRUE(scene.StartPlaying(-1, -1, false, true));
    // The first step shows at once: the scene fade-in leads into it, not its own fade.
    EXPECT_EQ(scene.curStep, scene.steps[0]);
    EXPECT_EQ(scene.sceneTime, 1000);
    EXPECT_EQ(scene.timeInStep, 1000);
    EXPECT_EQ(scene.curStepStart, 0);
    EXPECT_EQ(scene.curStepEnd, 3000);
    EXPECT_EQ(scene.fadeOutElapsed, -1);
    EXPECT_FALSE(scene.pause);
    EXPECT_TRUE(scene.followJump);
    EXPECT_TRUE(scene.ignoreLoops);

    struct Case {
        int index, time;
        int sceneTime, origin, timeInStep, start, end;
    };
    // Step 1 fades 3000..3500 and waits until 4000.
    for (const Case& c : {Case{1, 200, 3200, 3200, 200, 3000, 4000}, Case{1, 0, 3500, 3500, 500, 3000, 4000},
                          Case{1, 1000, 3500, 3500, 500, 3000, 4000}, Case{2, -1, 4000, 4000, 0, 4000, 5000},
                          Case{7, 0, 1000, 0, 1000, 0, 3000}}) {
        scene.InitCurStep(c.index, c.time);
        EXPECT_EQ(scene.sceneTime, c.sceneTime) << c.index << "/" << c.time;
        EXPECT_EQ(scene.timeOrigin, c.origin) << c.index << "/" << c.time;
        EXPECT_EQ(scene.timeInStep, c.timeInStep) << c.index << "/" << c.time;
        EXPECT_EQ(scene.curStepStart, c.start) << c.index << "/" << c.time;
        EXPECT_EQ(scene.curStepEnd, c.end) << c.index << "/" << c.time;
    }
    scene.JumpToNextStep();  // from the first step
    EXPECT_EQ(scene.curStepIndex, 1);
    scene.InitCurStep(2, 0);
    scene.JumpToNextStep();  // wraps
    EXPECT_EQ(scene.curStepIndex, 0);
}

TEST_F(SceneTimingTest, CursorMovesOnlyPastAStepEnd)
{
    ThreePlainSteps();
    scene.StartPlaying(-1, -1, false, false);
    scene.sceneTime = 3000;  // exactly the end of the first step
    scene.UpdateCurStep();
    EXPECT_EQ(scene.curStepIndex, 0);
    scene.sceneTime = 3001;
    scene.UpdateCurStep();
    EXPECT_EQ(scene.curStepIndex, 1);
    EXPECT_EQ(scene.timeInStep, 1);
    // Several short steps at once, never past the last.
    scene.Restart();
    scene.sceneTime = 9000;
    scene.UpdateCurStep();
    EXPECT_EQ(scene.curStep, scene.steps[2]);
    EXPECT_EQ(scene.curStepStart, 4000);
    EXPECT_EQ(scene.timeInStep, 5000);

    // The time line: its elapsed time after the origin, modulo the loop length.
    scene.InitCurStep(1, 100);  // origin 3100
    scene.UpdatePlayingTime(2000);
    EXPECT_EQ(scene.sceneTime, 100);
    EXPECT_EQ(scene.curStepIndex, 0);
    scene.UpdatePlayingTime(5935);
    EXPECT_EQ(scene.sceneTime, 4035);
    EXPECT_EQ(scene.displayTime, 4000);
    EXPECT_EQ(scene.curStepIndex, 2);
}

TEST_F(SceneTimingTest, BeatModesAndFadeHold)
{
    ThreePlainSteps();
    scene.StartPlaying(1, 100, false, false);  // 100 ms into a 500 ms fade
    struct Case {
        int beatMode;
        bool inFade, afterFade;
    };
    for (const Case& c : {Case{0, true, true}, Case{1, false, false}, Case{2, true, false}, Case{3, true, true}}) {
        scene.beatMode = c.beatMode;
        scene.timeInStep = 100;
        EXPECT_EQ(scene.IsBeatModePlaying(), c.inFade) << c.beatMode;
        scene.timeInStep = 500;
        EXPECT_EQ(scene.IsBeatModePlaying(), c.afterFade) << c.beatMode;
    }

    scene.timeInStep = 499;
    EXPECT_FALSE(scene.FadeHold());
    scene.timeInStep = 500;
    ASSERT_TRUE(scene.FadeHold());
    // The next step's fade starts now; the index still names the step that was current.
    EXPECT_EQ(scene.curStep, scene.steps[2]);
    EXPECT_EQ(scene.curStepIndex, 1);
    EXPECT_EQ(scene.sceneTime, 4000);
    EXPECT_EQ(scene.timeInStep, 0);
    EXPECT_EQ(scene.curStepEnd, 5000);
    // Moving on from there goes by the step, not by the kept index.
    scene.timeInStep = 0;
    scene.FadeHold();
    EXPECT_EQ(scene.curStep, scene.steps[0]);
    EXPECT_EQ(scene.sceneTime, 0);
}

TEST_F(SceneTimingTest, FadesAndTheirEnd)
{
    ThreePlainSteps();
    scene.fadeInTime = 800;
    scene.fadeOutTime = 600;
    scene.delayOutTime = 300;
    scene.customFadeOutTime = 0;
    scene.StartPlaying(-1, -1, false, false);
    EXPECT_TRUE(scene.fadingIn);
    EXPECT_EQ(scene.fadeInDuration, 800);
    EXPECT_EQ(scene.delayInElapsed, 0);
    EXPECT_TRUE(scene.IsFadingOutFinished());  // no fade-out started

    scene.sceneTime = 1700;
    scene.StartFadingOut(false);
    EXPECT_TRUE(scene.ending);
    EXPECT_EQ(scene.timeOrigin, 1700);
    EXPECT_EQ(scene.fadeInElapsed, 800);
    EXPECT_EQ(scene.delayOutElapsed, 300);
    EXPECT_FALSE(scene.IsFadingOutFinished());
    scene.fadeOutElapsed = 600;
    EXPECT_TRUE(scene.IsFadingOutFinished());

    // A custom fade-out waits for its delay; without a custom time it then ends at once.
    scene.StartFadingOut(true);
    EXPECT_TRUE(scene.fadingOut);
    EXPECT_TRUE(scene.ignoreLoops);
    EXPECT_FALSE(scene.IsFadingOutFinished());
    scene.delayOutElapsed = 300;
    EXPECT_TRUE(scene.IsFadingOutFinished());
    scene.StopPlaying();
    EXPECT_FALSE(scene.fadingIn || scene.fadingOut);

    scene.customFadeInTime = 0;
    scene.delayInTime = 0;
    scene.StartFadingIn(true);
    EXPECT_FALSE(scene.fadingIn);
    EXPECT_FALSE(scene.ending);
}

TEST_F(SceneTimingTest, EffectRunCyclesForItsLengthAndExportsUnrolled)
{
    AddTimedStep(scene, {0, 500});
    AddRun(scene, 1000, 4, {0, 100});
    AddTimedStep(scene, {0, 500});
    scene.UpdateLen();
    ASSERT_EQ(scene.loopLen, 2000);
    scene.StartPlaying(-1, -1, false, false);

    // The frames repeat in order; the next step begins exactly 1000 ms after the run did.
    const SPlayed played = Play(scene, 2000, 5);
    const QList<int> expected = {0, 0, 0, 0, 0, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 5, 5, 5, 5, 5};
    EXPECT_EQ(played.seen, expected);
    EXPECT_EQ(played.reached, 500 + 1000);

    // The stand-alone interface gets the frames unrolled: 10 frames for the 1000 ms.
    EXPECT_EQ(Export(), (QList<int>{0, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 5}));
    EXPECT_TRUE(scene.saHasRuns);
}

TEST_F(SceneTimingTest, ExportOfRunsEdgeCases)
{
    // A run alone: exactly 10 steps for 4 frames of 100 ms in 1000 ms.
    CEffect* effect = AddRun(scene, 1000, 4, {0, 100});
    EXPECT_EQ(Export(), (QList<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1}));
    // A length ending before the last frame: the export goes on after the whole run.
    effect->length = 150;
    AddTimedStep(scene, {0, 300});
    EXPECT_EQ(Export(), (QList<int>{0, 1, 4}));
    // Without runs the steps go out as they are.
    effect->length = 0;
    EXPECT_EQ(Export(), (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(scene.saHasRuns);
}

TEST_F(SceneTimingTest, ZeroDurationFramesEnd)
{
    AddTimedStep(scene, {0, 200});
    AddRun(scene, 300, 3, {0, 0});
    AddTimedStep(scene, {0, 200});
    scene.UpdateLen();
    ASSERT_EQ(scene.loopLen, 700);
    scene.StartPlaying(-1, -1, false, false);

    // The frames hold until the effect's length has passed, then the scene goes on.
    const SPlayed played = Play(scene, 600, 4);
    EXPECT_EQ(played.seen, (QList<int>{0, 0, 1, 1, 1, 4}));
    EXPECT_EQ(played.reached, 200 + 300);
    // The export takes each frame once.
    EXPECT_EQ(Export(), (QList<int>{0, 1, 2, 3, 4}));
}

TEST_F(SceneTimingTest, StandAloneAndLiveTriggers)
{
    AddTimedStep(scene, {0, 100});
    CSATrigger& t = scene.saTrigger;
    t.bStart = true;
    t.dateStart = QDate(2024, 5, 1);
    t.timeStart = QTime(20, 0);
    t.dateStop = QDate(2024, 5, 1);
    t.timeStop = QTime(22, 0);
    EXPECT_FALSE(scene.HasSaTrigger());  // not marked for the memory
    scene.saMemory = true;
    EXPECT_TRUE(scene.HasSaTrigger());
    t.bStop = true;
    EXPECT_TRUE(scene.HasSaTrigger());
    t.timeStop = QTime(20, 0);  // ends when it starts
    EXPECT_FALSE(scene.HasSaTrigger());
    t.dateStop = QDate(2024, 5, 2);
    EXPECT_TRUE(scene.HasSaTrigger());
    t.usStopLSValue = 400;  // light sensor
    EXPECT_FALSE(scene.HasSaTrigger());

    EXPECT_FALSE(scene.HasLiveTrigger());
    scene.phasingTrigger.dmxTrigger.nMode = 1;
    EXPECT_TRUE(scene.HasLiveTrigger());
    scene.phasingTrigger.dmxTrigger.nMode = 0;
    scene.trigger.strShortCut = "A";  // the scene's own trigger is no live option
    EXPECT_FALSE(scene.HasLiveTrigger());
    scene.pauseTrigger.ucSaButton = 2;
    EXPECT_TRUE(scene.HasLiveTrigger());
}

}  // namespace
