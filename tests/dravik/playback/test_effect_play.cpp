/*
 * Checks how the show plays effect scenes: each start makes a copy of the scene for the selected
 * fixtures, and the copies share out the fixtures between them. A start is only a request until
 * the next tick, so the tests select fixtures, ask the show to start or stop, run a tick and then
 * look at the copies. The selection also decides which part of a copy a stop, an update or a step
 * query concerns. Copies are followed through the show's list, the effects page that plays them
 * and the DMX levels they produce.
 */
#include <gtest/gtest.h>

#include "effects/PresetEffect.h"
#include "support/EffectSceneKit.h"
#include "support/FakeShowLinks.h"

namespace {

// The kit holds the show and six fixtures, numbered from 1 in the tests. Each test gets a new kit,
// so no copy or selection is carried over.
class EffectPlayTest : public ::testing::Test
{
protected:
    CShow& show() { return kit.show(); }
    // Starts a copy of `fx` on fixtures first..last and runs the tick that plays it.
    bool Start(CEffectScene* fx, int first, int last)
    {
        // The selection has to be made before the start, since the copy plays on the fixtures
        // selected then. The result is that of the request, taken before the tick.
        kit.SelectRange(first, last);
        const bool started = show().StartPlaying(fx, -1, -1);
        kit.Tick();
        return started;
    }
    QList<CFixture*> Fixtures(int first, int last) const
    {
        // Turns the numbers from 1 into list positions: Fixtures(3, 6) is mid(2, 4), the third to
        // the sixth.
        return kit.fixtures.mid(first - 1, last - first + 1);
    }

    CEffectSceneKit kit{6};
};

}  // namespace

// Scene a starts on 1-4, b takes 3-4 from it by starting on 3-6, and c then takes 1-2. That leaves
// a with nothing, so its copy is removed while b and c play on.
TEST_F(EffectPlayTest, ANewerCopyTakesOverSharedFixturesAndAnEmptiedCopyGoes)
{
    CEffectScene* a = kit.AddFx(CEffectSceneKit::Chase(500));
    CEffectScene* b = kit.AddFx(CEffectSceneKit::Chase(300));
    CEffectScene* c = kit.AddFx(CEffectSceneKit::Chase(200));

    kit.SelectRange(1, 4);
    ASSERT_TRUE(show().StartPlaying(a, -1, -1));
    EXPECT_FALSE(show().IsPlaying(a)) << "the copy starts at the next tick";
    EXPECT_TRUE(show().playingEffects.isEmpty());
    kit.Tick();
    ASSERT_EQ(kit.Copies(a).size(), 1);
    EXPECT_TRUE(show().IsPlaying(a));
    EXPECT_TRUE(show().effectsPage->HasPlayingScene(kit.Copies(a).first()));

    ASSERT_TRUE(Start(b, 3, 6));
    CEffectScene* first = kit.Copies(a).value(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->playingFixtures, Fixtures(1, 2));
    // A fixture that is taken over has to leave the steps as well, so each step holds levels for
    // two fixtures where it had four.
    for (const CStep* step : first->steps)
        EXPECT_EQ(step->fixtLevels.size(), 2);
    EXPECT_EQ(kit.Copies(b).value(0)->playingFixtures, Fixtures(3, 6));

    ASSERT_TRUE(Start(c, 1, 2));
    EXPECT_TRUE(kit.Copies(a).isEmpty()) << "left without fixtures";
    EXPECT_FALSE(show().IsPlaying(a));
    EXPECT_EQ(show().effectsPage->playingScenes.size(), 2);
    EXPECT_EQ(show().playingScenes.size(), 2);
}

TEST_F(EffectPlayTest, AFadeOutStopFadesTheSelectedFixturesOnlyAndLeavesTheEditLayerAlone)
{
    // The 1000 is the fade-out time, which makes a stop leave a fading copy. The last tick of 1100
    // outlasts it.
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(500), 1000);
    ASSERT_TRUE(Start(fx, 1, 4));
    CEffectScene* copy = kit.Copies(fx).value(0);
    ASSERT_TRUE(copy);
    kit.Tick(200);

    kit.SelectNone();
    EXPECT_FALSE(show().StopPlaying(fx, false)) << "no selection";
    EXPECT_EQ(kit.Copies(fx).size(), 1);

    show().editScene = fx;  // the scene editor shows the effect scene
    // Marks in the edit layer on channels of fixtures 1 and 2, the very ones that fade. They would
    // be overwritten if the stop or the fade wrote there.
    show().editLevels[0][0] = 9;
    show().editLevels[0][4] = 8;
    kit.SelectRange(1, 2);
    // Six channels are fixtures 1 and 2 with three each. QByteArray copies the bytes, so this
    // keeps the output as it was before the stop while the levels go on changing.
    const QByteArray output(reinterpret_cast<const char*>(show().sceneLevels[0]), 6);
    ASSERT_NE(output, QByteArray(6, 0));
    ASSERT_TRUE(show().StopPlaying(fx, false));
    kit.Tick();
    const QList<CEffectScene*> copies = kit.Copies(fx);
    ASSERT_EQ(copies.size(), 2);
    // The stop has split the copy: the old one keeps 3-4, and a second one with 1-2 exists just to
    // fade out.
    CPlayScene* fading = show().effectsPage->GetPlayingScene(copies.at(1));
    ASSERT_TRUE(fading);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(fading->GetMemLevels()[0]), 6), output)
        << "the fade starts from the output at the moment of the stop";
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(copies.at(0), copy);
    EXPECT_EQ(copy->playingFixtures, Fixtures(3, 4));
    EXPECT_EQ(copies.at(1)->playingFixtures, Fixtures(1, 2));
    EXPECT_TRUE(show().effectsPage->stopScenes.contains(copies.at(1))) << "the fade copy fades out";
    EXPECT_EQ(show().editLevels[0][0], 9);
    EXPECT_EQ(show().editLevels[0][4], 8);
    show().editScene = nullptr;

    kit.Tick(1100);
    EXPECT_EQ(kit.Copies(fx), QList<CEffectScene*>{copy}) << "3-4 play on";
    EXPECT_EQ(copy->playingFixtures, Fixtures(3, 4));
}

TEST_F(EffectPlayTest, AnImmediateStopTakesTheSelectionAndANowStopEverything)
{
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(500));
    ASSERT_TRUE(Start(fx, 1, 4));
    // This scene was added without a fade-out time, so its stopped fixtures simply leave the copy
    // and no second, fading copy appears.
    kit.SelectRange(1, 2);
    ASSERT_TRUE(show().StopPlaying(fx, false));
    kit.Tick();
    ASSERT_EQ(kit.Copies(fx).size(), 1);
    EXPECT_EQ(kit.Copies(fx).first()->playingFixtures, Fixtures(3, 4));

    // Fixtures 1-2 are still selected but no longer play. The true has to reach 3-4 regardless of
    // the selection, or nothing would be stopped.
    EXPECT_TRUE(show().StopPlaying(fx, true));
    kit.Tick();
    EXPECT_TRUE(kit.Copies(fx).isEmpty());
    EXPECT_TRUE(show().effectsPage->playingScenes.isEmpty());
}

TEST_F(EffectPlayTest, RebuildingKeepsStepAndTimeAndTheCurrentStepNeedsEverySelectedFixture)
{
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(500, false));
    ASSERT_TRUE(Start(fx, 1, 4));
    kit.Tick(1300);
    CEffectScene* copy = kit.Copies(fx).value(0);
    ASSERT_TRUE(copy);
    const int step = copy->curStepIndex;
    const int time = copy->timeInStep;
    // A copy still in its first step would make the comparisons below pass even if the rebuild
    // started over at 0.
    ASSERT_GT(step, 0);

    kit.SelectRange(1, 2);
    EXPECT_EQ(show().GetPlayingEffectCurStep(fx), step);
    kit.SelectRange(4, 5);
    EXPECT_EQ(show().GetPlayingEffectCurStep(fx), -1) << "no copy plays fixture 5";
    kit.SelectNone();
    EXPECT_EQ(show().GetPlayingEffectCurStep(fx), step);

    // The edited effect: slower steps; the copy is rebuilt in place at the same position.
    static_cast<CTrichroEffect*>(fx->GetEffect())->fade = 700;
    show().UpdatePlayingEffects(fx, false, step, time);
    // Fetched again because the rebuild may replace the object; `copy` is not used from here on.
    // The player must point to the same rebuilt scene, as the last check shows.
    CEffectScene* rebuilt = kit.Copies(fx).value(0);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->sourceScene, fx);
    EXPECT_EQ(rebuilt->curStepIndex, step);
    EXPECT_EQ(rebuilt->timeInStep, time);
    EXPECT_EQ(rebuilt->steps.first()->waitTime, 700);
    EXPECT_EQ(rebuilt->playingFixtures, Fixtures(1, 4));
    EXPECT_EQ(show().effectsPage->GetPlayingScene(rebuilt)->scene, rebuilt);
}

TEST_F(EffectPlayTest, PresetCopiesAreRecomputedForTheSelection)
{
    CFixture* dimmer = kit.Patch(1, 1, 0);
    auto* preset = new CPresetEffect();
    // The value is a percentage of 255: 50 gives 127.5, cut to 127, and 100 gives 255.
    preset->value = 50;
    preset->channelTypes = {CHANNEL_DIMMER};
    preset->channelIndexes = {-1};
    CEffectScene* fx = kit.AddFx(preset);
    show().curGroup->selectedFixtures = {dimmer};
    ASSERT_TRUE(show().StartPlaying(fx, -1, -1));
    kit.Tick();
    CEffectScene* copy = kit.Copies(fx).value(0);
    ASSERT_TRUE(copy);
    EXPECT_EQ(CSceneKit::Levels(copy->steps.first()->GetFixtLevels(dimmer)), QList<int>{127});

    // Changed in the copy's own effect, not in the source scene's, so the recomputed level shows
    // that the update reads the copy.
    static_cast<CPresetEffect*>(copy->GetEffect())->value = 100;
    show().UpdatePlayingPresetEffects(fx, false);
    EXPECT_EQ(CSceneKit::Levels(copy->steps.first()->GetFixtLevels(dimmer)), QList<int>{127})
        << "with a selection only a selection-only update recomputes";
    show().UpdatePlayingPresetEffects(fx, true);
    EXPECT_EQ(CSceneKit::Levels(copy->steps.first()->GetFixtLevels(dimmer)), QList<int>{255});
}

TEST_F(EffectPlayTest, TheShowsHooksStartStopAndRefreshEffectScenes)
{
    CFakeShowLinks fake(show());
    EXPECT_FALSE(show().hooks.Missing().contains(QStringLiteral("playEffect")));
    EXPECT_FALSE(show().hooks.Missing().contains(QStringLiteral("stopEffectScene")));

    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(500));
    kit.SelectRange(1, 2);
    ASSERT_TRUE(show().hooks.startEffectScene(fx));
    kit.Tick();
    EXPECT_TRUE(show().IsPlaying(fx));
    EXPECT_EQ(fake.log.Args("MainWnd.StartPlaying"), ShowArgs({show().effectsPage, fx}));
    EXPECT_FALSE(show().hooks.startEffectScene(fx)) << "a playing copy: the shortcut only stops";

    // Removing the scene stops its copies; none reads the deleted scene afterwards.
    kit.SelectRange(3, 4);
    // No tick follows before the removal, so at that moment the scene has both a playing copy and
    // a waiting start. Removing it has to drop both, or the next tick would start a copy of a
    // deleted scene.
    ASSERT_TRUE(show().StartPlaying(fx, -1, -1));   // still pending when the scene goes
    ASSERT_TRUE(show().RemoveEffectScene(show().effectScenes.indexOf(fx)));
    kit.Tick();
    EXPECT_TRUE(show().playingEffects.isEmpty());
    EXPECT_TRUE(show().effectsPage->playingScenes.isEmpty());
    EXPECT_TRUE(show().effectsPage->stopScenes.isEmpty());

    // The edited effect scene's static levels reach the edit layer.
    CEffectScene* edited = kit.AddFx(CEffectSceneKit::Chase(500));
    edited->AddStaticLevel(1, 7, 44);
    // This level is given for a fixture type, so it goes to the selected fixtures: fixture 2
    // begins at channel 3, and 3 + 2 is channel 5. The level above names universe 1 and channel 7
    // itself and does not depend on the selection.
    edited->AddStaticLevel(kit.rgb, 2, 66);
    kit.SelectRange(2, 2);
    CScopedShowSink sink(show());
    show().editScene = edited;
    show().UpdateDmxLevels(true);
    EXPECT_EQ(show().editLevels[1][7], 44);
    EXPECT_EQ(show().editFlags[1][7], 1);
    EXPECT_EQ(show().editLevels[0][5], 66) << "fixture 2's blue";
    EXPECT_EQ(show().editLevels[0][2], 0) << "fixture 1 is not selected";
    show().editScene = nullptr;
}
