/*
 * Builds scenes on a small test show and checks what CScene does to its steps, effects, channel
 * flags and files when it is edited, copied or moved to another patch. A case usually patches
 * fixtures through the kit, fills the scene with steps, calls one CScene operation and reads the
 * result back as universe, address and levels. Effects are joined to a scene in two places, its
 * effects list and the effect pointer of each step, and much of the checking is about keeping the
 * two in line. The last case runs on a far larger show to see which flag rows take memory.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "effects/Effect.h"
#include "frame/OBResources.h"
#include "frame/OBTranslate.h"
#include "support/SceneKit.h"
#include "show/Mask.h"
#include "show/Page.h"
#include "frame/ShowSkin.h"

namespace {
using Levels = QList<int>;
using Placed = QList<CSceneKit::SPlaced>;

class SceneTest : public ::testing::Test
{
protected:
    // Runs before each test body. A failed assertion here makes GoogleTest skip the body, so no
    // case goes on to compare texts without its translations.
    void SetUp() override
    {
        // Must come first, because the path given to Init below lies in the Qt resource system.
        InitOBResources();
        ASSERT_TRUE(COBTranslate::Init(":/Dravik/Resources/"));
        // The cases compare exact English wording such as "Always loop", so the language is set
        // again for each test rather than taken from whichever ran before.
        COBTranslate::SetLanguage(0);
    }

    // Steps bound to `effect` (`count` of them), each with one raw-channel record.
    void AddRun(CScene& scene, CEffect* effect, int count)
    {
        // Step i takes channel i of universe 0 at level i + 1, so a count of 3 gives levels 1, 2,
        // 3 on addresses 0, 1, 2. The effect is only bound to the steps; the caller has to put it
        // in scene.effects itself.
        for (int i = 0; i < count; ++i)
            CSceneKit::AddStep(scene, {{kit.show().GetVirtualFixture(0, i), {i + 1}}}, effect);
    }

    // GoogleTest builds a new fixture object for each test, so patches and edits made through the
    // kit do not carry over to the next case.
    CSceneKit kit;
};
}

TEST_F(SceneTest, NewSceneDefaultsAndTextForms)
{
    CScene scene("A");
    EXPECT_EQ(scene.GetName(), "A");
    EXPECT_EQ(scene.fadeInTime, 0);
    EXPECT_EQ(scene.loops, 0);
    EXPECT_EQ(scene.priority, 1);
    EXPECT_EQ(scene.speed, 50);
    EXPECT_EQ(scene.dimmer, 50);
    EXPECT_EQ(scene.phasing, 0);
    EXPECT_EQ(scene.column, -1);
    EXPECT_EQ(scene.row, -1);
    EXPECT_EQ(scene.jumpIndex, -1);
    EXPECT_EQ(scene.fadeInId, -1);
    EXPECT_EQ(scene.saIndex, -1);
    EXPECT_TRUE(scene.displayInfos && scene.defaultButPic && scene.playInCurPage && scene.noCustomPic);
    EXPECT_EQ(scene.speedTrigger.nSliderMax, 100);
    EXPECT_TRUE(scene.trigger.bCanOnOff);
    EXPECT_FALSE(scene.pauseTrigger.bCanAutoRelease);
    // The flag table counts one row per universe of the show even while no channel is active.
    EXPECT_EQ(scene.activChannels.Count(), kit.show().GetNbUniverses());
    EXPECT_EQ(CSceneKit::Active(scene, 0), Levels{});
    EXPECT_FALSE(scene.CanPlay());
    EXPECT_EQ(scene.GetStrLoop(), "Always loop");
    EXPECT_EQ(scene.GetStrJump(), "Stop");
    EXPECT_EQ(scene.GetStrFadeInType(), "Static");

    // The format has minutes, seconds and milliseconds but no hours: 62003 is 1 * 60000 + 2 * 1000
    // + 3. 3599999 is the last value it can show, and a full hour gives an empty text.
    const struct { int ms; const char* text; } times[] = {
        {0, "00m 00s 000"}, {62003, "01m 02s 003"}, {3599999, "59m 59s 999"}, {3600000, ""},
    };
    for (const auto& t : times)
        EXPECT_EQ(CScene::GetStrTime(t.ms), t.text) << t.ms;

    // Stored as 2 * 60000 + 3 * 1000 + 4 = 123004 ms, which is read back as text below.
    scene.SetFadeInTime(QTime(1, 2, 3, 4));  // the hour is not counted
    scene.SetCustomFadeOutTime(QTime(0, 0, 1, 500));
    EXPECT_EQ(scene.GetStrFadeIn(), "02m 03s 004");
    EXPECT_EQ(scene.customFadeOutTime, 1500);
    scene.dynamicFadeOut = true;
    EXPECT_EQ(scene.GetStrFadeOutType(), "Dynamic");
    scene.loops = 3;
    EXPECT_EQ(scene.GetStrLoop(), "3 Loops");

    CScene target("Target");
    // The target counts in mode 3, where its name is the text and a null target reads as "Stop".
    // Mode 7 is not a known mode and falls back to "Stop" even though a target is set.
    const struct { int mode; CScene* target; const char* text; } jumps[] = {
        {1, nullptr, "Pause"}, {2, nullptr, "Next"}, {3, nullptr, "Stop"}, {3, &target, "Target"}, {7, &target, "Stop"},
    };
    for (const auto& j : jumps) {
        scene.jumpMode = j.mode;
        scene.jumpScene = j.target;
        EXPECT_EQ(scene.GetStrJump(), j.text) << j.mode;
    }

    // Which length matters depends on loops: a scene that loops forever (0) needs a loop length,
    // while one with a single loop needs a single-pass length. That is why a loop length of 1 is
    // enough in the second row and not in the third.
    const struct { int single, loop; short loops; bool can; } plays[] = {
        {1, 0, 1, true}, {0, 1, 0, true}, {0, 1, 1, false}, {0, 0, 0, false},
    };
    for (const auto& p : plays) {
        scene.singlePassLen = p.single;
        scene.loopLen = p.loop;
        scene.loops = p.loops;
        EXPECT_EQ(scene.CanPlay(), p.can) << p.single << p.loop << p.loops;
    }
}

TEST_F(SceneTest, DisplayRowsOfAnEffectRunAndAPlainStep)
{
    CScene scene("A");
    EXPECT_EQ(scene.GetNbDisplaySteps(), 0);
    EXPECT_EQ(scene.GetDisplayStepIndex(0), -1);
    // The list shows a run of steps bound to one effect as a single row, so these eleven steps
    // make two rows: the run at indexes 0 to 9 and the plain step at index 10.
    CEffect* effect = CreateEffect(EFFECT_CURVE);
    scene.effects.append(effect);
    AddRun(scene, effect, 10);
    CStep* plain = CSceneKit::AddStep(scene, {});

    EXPECT_EQ(scene.GetNbDisplaySteps(), 2);
    // A row maps to the index of its first step, so row 1 is index 10. Rows past the end or below
    // zero give -1.
    const struct { int row, index; } rows[] = {{0, 0}, {1, 10}, {2, -1}, {-1, -1}};
    for (const auto& r : rows)
        EXPECT_EQ(scene.GetDisplayStepIndex(r.row), r.index) << r.row;
    EXPECT_EQ(scene.GetDisplayStep(1), plain);
    EXPECT_EQ(scene.GetDisplayStep(2), nullptr);
    // The way back works from inside a run too: the sixth step still belongs to row 0.
    EXPECT_EQ(scene.GetDisplayStepRow(scene.steps.at(5)), 0);
    EXPECT_EQ(scene.GetDisplayStepRow(plain), 1);
    // Built for this scene but not put in its steps list, so it has no row.
    CStep stranger(&scene, false, false);
    EXPECT_EQ(scene.GetDisplayStepRow(&stranger), -1);

    // Selecting a row takes in all ten steps of the run and makes the first of them current.
    scene.AddSelectedStep(0);
    EXPECT_EQ(scene.curStep, scene.steps.first());
    EXPECT_EQ(scene.selectedSteps.size(), 10);
    // Selection adds up: 10 steps of the run and the plain one make 11.
    scene.AddSelectedStep(1);
    EXPECT_EQ(scene.curStep, plain);
    EXPECT_EQ(scene.selectedSteps.size(), 11);
    // A row that does not exist clears the current step.
    scene.AddSelectedStep(2);
    EXPECT_EQ(scene.curStep, nullptr);
    scene.ResetSelectedSteps();
    EXPECT_TRUE(scene.selectedSteps.isEmpty());

    // Two runs of different effects next to each other are two rows.
    CEffect* second = CreateEffect(EFFECT_GRADIENT);
    scene.effects.append(second);
    AddRun(scene, second, 2);
    EXPECT_EQ(scene.GetNbDisplaySteps(), 3);
    // The new run starts after the ten steps of the first run and the plain step: 10 + 1 = 11.
    EXPECT_EQ(scene.GetDisplayStepIndex(2), 11);
}

TEST_F(SceneTest, AddingStepsAfterRowsAndEffectRuns)
{
    // Patch takes the channel count, the universe and the address, so this fixture covers
    // addresses 10 and 11 and the next one address 20.
    CFixture* a = kit.Patch(2, 0, 10);
    CFixture* b = kit.Patch(1, 0, 20);
    CScene scene("A");
    CEffect* effect = CreateEffect(EFFECT_CURVE);
    scene.effects.append(effect);
    CStep* first = CSceneKit::AddStep(scene, {{a, {1, 2}}}, effect);
    CSceneKit::AddStep(scene, {{a, {3, 4}}}, effect);
    CStep* plain = CSceneKit::AddStep(scene, {{a, {5, 6}}});

    // After the whole run; a copy of a plain step of this scene adds no record elsewhere.
    scene.AddStep(0, false, plain);
    ASSERT_EQ(scene.steps.size(), 4);
    // Row 0 covers indexes 0 and 1, so the new step lands at 2, between the run and the plain
    // step, and becomes current.
    EXPECT_EQ(scene.steps.at(2), scene.curStep);
    EXPECT_EQ(CSceneKit::Placed(scene.curStep), (Placed{{0, 10, {5, 6}}}));
    EXPECT_EQ(scene.curStep->effect, nullptr);

    // A step of another scene (or a frame of an effect) given for an invalid row: read from
    // the edit layer at position 0, and its fixtures reach every step.
    kit.Edit(0, 20, 9);
    CScene other("B");
    // Its level of 8 is there to differ from the 9 in the edit layer, so the check below tells
    // which of the two was read.
    CStep* foreign = CSceneKit::AddStep(other, {{b, {8}}}, effect);
    scene.AddStep(-1, false, foreign);
    EXPECT_EQ(scene.steps.first(), scene.curStep);
    // The foreign step contributes its fixture, not its level: address 20 has the edit layer's 9.
    // The scene's own fixture follows with zeros, since nothing was edited at 10 and 11.
    EXPECT_EQ(CSceneKit::Placed(scene.curStep), (Placed{{0, 20, {9}}, {0, 10, {0, 0}}}));
    // Steps of one scene hold the same fixtures, so the older steps gain a record for the new
    // fixture as well.
    for (CStep* step : scene.steps)
        EXPECT_NE(step->GetFixtLevels(b), nullptr);

    // Pasting a run and a plain step after row 1 (the run): the run gets one effect copy.
    QList<CStep*> clipboard = {first, scene.steps.at(2), plain};
    const int effects = scene.effects.size();
    // Row 1 is now the run at indexes 1 and 2, behind the step just put in front, so the three
    // pasted steps take indexes 3, 4 and 5.
    scene.AddSteps(1, clipboard);
    ASSERT_EQ(scene.steps.size(), 8);
    // One copy for the two pasted steps of the run, not one each; otherwise they would show as two
    // rows.
    ASSERT_EQ(scene.effects.size(), effects + 1);
    CEffect* copy = scene.effects.last();
    EXPECT_NE(copy, effect);
    EXPECT_EQ(copy->type, EFFECT_CURVE);
    EXPECT_EQ(scene.steps.at(3)->effect, copy);
    EXPECT_EQ(scene.steps.at(4)->effect, copy);
    EXPECT_EQ(scene.steps.at(5)->effect, nullptr);
    // The last pasted step becomes current.
    EXPECT_EQ(scene.curStep, scene.steps.at(5));
    // In order: the step added in front, the run, the pasted run, the pasted plain step, the first
    // copy and the original plain step.
    EXPECT_EQ(scene.GetNbDisplaySteps(), 6);
}

TEST_F(SceneTest, RemovingSelectedStepsAndEffects)
{
    CScene scene("A");
    CEffect* curve = CreateEffect(EFFECT_CURVE);
    CEffect* preset = CreateEffect(EFFECT_PRESET);
    scene.effects = {curve, preset};
    AddRun(scene, curve, 3);
    CStep* plain = CSceneKit::AddStep(scene, {});
    AddRun(scene, preset, 2);

    // The run's steps go; its effect goes with its last step. A step selected twice is
    // deleted once and the current step does not outlive its step.
    scene.AddSelectedStep(0);
    scene.AddSelectedStep(0);
    ASSERT_EQ(scene.curStep, scene.steps.first());
    // With true the steps are deleted as well. Deleting per selection entry instead of per step
    // would free the twice selected ones twice.
    scene.RemoveSelectedSteps(true);
    EXPECT_EQ(scene.curStep, nullptr);
    EXPECT_TRUE(scene.selectedSteps.isEmpty());
    // Six steps less the three of the curve run; the preset effect stays because its two steps do.
    EXPECT_EQ(scene.steps.size(), 3);
    EXPECT_EQ(scene.effects, QList<CEffect*>{preset});

    // Removing without deleting: the effect leaves the list but is the caller's now.
    scene.AddSelectedStep(1);
    // Keeps the two steps of the preset run reachable, since after a removal without deleting they
    // have to be freed here.
    QList<CStep*> cut = scene.selectedSteps;
    scene.RemoveSelectedSteps(false);
    EXPECT_EQ(scene.steps, QList<CStep*>{plain});
    EXPECT_TRUE(scene.effects.isEmpty());
    qDeleteAll(cut);
    delete preset;

    // Preset effects are unbound and deleted, the others stay.
    CEffect* kept = CreateEffect(EFFECT_GRADIENT);
    CEffect* dropped = CreateEffect(EFFECT_PRESET);
    // The plain step is still at index 0, so the steps of the dropped effect come at 1 and 2 and
    // the step of the kept one at 3.
    scene.effects = {dropped, kept};
    AddRun(scene, dropped, 2);
    AddRun(scene, kept, 1);
    scene.RemovePresetEffects();
    EXPECT_EQ(scene.effects, QList<CEffect*>{kept});
    // The step outlives its effect and becomes a plain one; a pointer left in place would refer to
    // a deleted effect.
    EXPECT_EQ(scene.steps.at(1)->effect, nullptr);
    EXPECT_EQ(scene.steps.at(3)->effect, kept);
    // An effect still used stays.
    scene.RemoveEffect(kept, true);
    EXPECT_EQ(scene.effects, QList<CEffect*>{kept});

    // Gives ClearSteps a selection and a current step to reset, as both would otherwise point at
    // deleted steps.
    scene.AddSelectedStep(0);
    scene.ClearSteps();
    EXPECT_TRUE(scene.steps.isEmpty() && scene.effects.isEmpty() && scene.selectedSteps.isEmpty());
    EXPECT_EQ(scene.curStep, nullptr);
}

TEST_F(SceneTest, CopyWithAndWithoutSettingsAndSteps)
{
    CFixture* fixture = kit.Patch(2, 1, 0);
    CPage page("P");
    CScene source("A");
    source.fadeInTime = 1000;
    source.fadeOutTime = 2000;
    source.delayInTime = 300;
    source.loops = 4;
    source.priority = 0;
    source.jumpMode = CScene::JUMP_NEXT;
    source.speed = 80;
    source.dimmer = 20;
    source.phasing = 30;
    source.blackout = true;
    source.color = COBColor(1, 2, 3, 4);
    source.playInCurPage = false;
    source.speedTrigger.nSliderMax = 255;
    source.trigger.strShortCut = "F5";
    source.column = 3;
    source.row = 2;
    source.saIndex = 4;
    source.saMemory = true;
    source.releaseList = {&source};
    source.saTrigger.nButton = 2;
    source.SetActivChannel(1, 0, true);
    CMask mask;
    // Scenes refer to masks without owning them: this one is a local, and the copies below hold
    // the same pointer.
    source.masks = {&mask};
    CEffect* effect = CreateEffect(EFFECT_CURVE);
    effect->length = 700;
    source.effects = {effect};
    CSceneKit::AddStep(source, {{fixture, {5, 6}}}, effect);
    CSceneKit::AddStep(source, {{fixture, {7, 8}}});

    // Even a copy without settings and steps takes over the fade times, loops, priority and jump
    // mode. Delay, speed, dimmer, phasing, colour, blackout and triggers go back to the defaults
    // of a new scene.
    CScene plain(source, false, false);
    EXPECT_EQ(plain.fadeInTime, 1000);
    EXPECT_EQ(plain.fadeOutTime, 2000);
    EXPECT_EQ(plain.loops, 4);
    EXPECT_EQ(plain.priority, 0);
    EXPECT_EQ(plain.jumpMode, CScene::JUMP_NEXT);
    EXPECT_EQ(plain.delayInTime, 0);
    EXPECT_EQ(plain.speed, 50);
    EXPECT_EQ(plain.dimmer, 50);
    EXPECT_EQ(plain.phasing, 0);
    EXPECT_FALSE(plain.blackout);
    EXPECT_EQ(plain.color, COBColor());
    EXPECT_TRUE(plain.playInCurPage);
    EXPECT_EQ(plain.speedTrigger.nSliderMax, 100);
    EXPECT_TRUE(plain.trigger.strShortCut.isEmpty());
    EXPECT_TRUE(plain.steps.isEmpty() && plain.effects.isEmpty());
    // Always copied: flags and masks; never: place, stand-alone data, release list.
    EXPECT_EQ(CSceneKit::Active(plain, 1), Levels{0});
    EXPECT_EQ(plain.masks, QList<CMask*>{&mask});
    EXPECT_EQ(plain.column, -1);
    EXPECT_EQ(plain.row, -1);
    EXPECT_EQ(plain.saIndex, -1);
    EXPECT_FALSE(plain.saMemory);
    EXPECT_TRUE(plain.releaseList.isEmpty());
    EXPECT_EQ(plain.saTrigger.nButton, -1);

    // A full copy gets effects of its own, so the binding of each step has to be moved from the
    // source's effect to the matching copy.
    CScene full(source, true, true);
    EXPECT_EQ(full.delayInTime, 300);
    EXPECT_EQ(full.speed, 80);
    EXPECT_EQ(full.phasing, 30);
    EXPECT_TRUE(full.blackout);
    EXPECT_EQ(full.color, COBColor(1, 2, 3, 4));
    EXPECT_FALSE(full.playInCurPage);
    EXPECT_EQ(full.speedTrigger.nSliderMax, 255);
    EXPECT_EQ(full.trigger.strShortCut, "F5");
    ASSERT_EQ(full.effects.size(), 1);
    EXPECT_NE(full.effects.first(), effect);
    EXPECT_EQ(full.effects.first()->length, 700);
    ASSERT_EQ(full.steps.size(), 2);
    // Pointing at the source's effect here would leave the copy depending on another scene's
    // lifetime.
    EXPECT_EQ(full.steps.at(0)->effect, full.effects.first());
    EXPECT_EQ(full.steps.at(1)->effect, nullptr);
    EXPECT_EQ(full.steps.at(0)->scene, &full);
    EXPECT_EQ(CSceneKit::Placed(full.steps.at(1)), (Placed{{1, 0, {7, 8}}}));
    // Records carry a scene pointer of their own, which has to follow the copy just like the one
    // in the step.
    EXPECT_EQ(full.steps.at(1)->fixtLevels.first()->scene, &full);
}

TEST_F(SceneTest, RemovedFixturesBecomeRawChannelsAndFoldBackWhenPatched)
{
    CFixture* fixture = kit.Patch(3, 0, 10);
    CFixture* other = kit.Patch(1, 0, 30);
    CScene scene("A");
    // The removed fixture stands between two records of another one, so the checks also show that
    // the order of records is kept.
    CStep* step = CSceneKit::AddStep(scene, {{other, {1}}, {fixture, {4, 5, 6}}, {other, {2}}});
    CEffect* effect = CreateEffect(EFFECT_CURVE);
    effect->fixtures = {fixture, other};
    effect->fixtureSel = {true, true};
    scene.effects = {effect};
    CStep* frame = CSceneKit::AddStep(scene, {{fixture, {7, 7, 7}}}, effect);
    const Placed before = CSceneKit::Placed(step);

    QList<CFixture*> removed = {fixture};
    EXPECT_FALSE(scene.CanRemoveFixtures(removed));
    scene.RemoveFixtures(removed);
    // The three-channel record is replaced on the spot by three raw ones, one for each address
    // from 10 to 12, with levels 4, 5 and 6.
    EXPECT_EQ(CSceneKit::Placed(step),
              (Placed{{0, 30, {1}}, {0, 10, {4}}, {0, 11, {5}}, {0, 12, {6}}, {0, 30, {2}}}));
    // A record of a raw channel is recognised by a fixture id of -1.
    EXPECT_EQ(step->fixtLevels.at(1)->fixture->id, -1);
    EXPECT_EQ(effect->fixtures, QList<CFixture*>{other});
    EXPECT_EQ(CSceneKit::Placed(frame), (Placed{{0, 10, {7}}, {0, 11, {7}}, {0, 12, {7}}}));

    // Raw channels that lie under the fixture's addresses are gathered into one record again, at
    // the place of the first, which restores the step exactly.
    scene.PatchFixturesOnFreeSpaces(removed);
    EXPECT_EQ(CSceneKit::Placed(step), before);
    EXPECT_EQ(step->fixtLevels.at(1)->fixture, fixture);
    // A frame of an effect is left as it is.
    EXPECT_EQ(CSceneKit::Placed(frame).size(), 3);

    // Removable once no plain step holds it and no bound effect lists it.
    QList<CFixture*> others = {other};
    EXPECT_FALSE(scene.CanRemoveFixtures(others));
    scene.steps.removeOne(step);
    delete step;
    EXPECT_FALSE(scene.CanRemoveFixtures(others));  // the frame's effect lists it
    effect->fixtures.clear();
    EXPECT_TRUE(scene.CanRemoveFixtures(others));
    CScene empty("E");
    // With no steps and no effects, nothing holds the fixture.
    EXPECT_TRUE(empty.CanRemoveFixtures(removed));
}

TEST_F(SceneTest, CopyStepsContentsMovesABlockWithinAUniverse)
{
    CFixture* source = kit.Patch(3, 0, 10);
    CFixture* target = kit.Patch(2, 0, 21);
    CScene scene("A");
    CEffect* effect = CreateEffect(EFFECT_CURVE);
    scene.effects = {effect};
    // The raw channel at 40 lies outside the moved block and shows what becomes of other contents.
    CStep* first = CSceneKit::AddStep(scene, {{source, {1, 2, 3}}, {kit.show().GetVirtualFixture(0, 40), {9}}}, effect);
    // The second step holds levels where the first one's move lands.
    CStep* second = CSceneKit::AddStep(scene, {{target, {8, 8}}});
    for (int a : {10, 11, 12, 21, 22, 40})
        scene.SetActivChannel(0, a, true);

    // 10..12 onto 20..22: 20 is a raw channel, 21..22 the patched target.
    scene.CopyStepsContents(0, 10, 0, 12, 0, 20, 0, 22);
    // Levels moved by hand no longer follow the effect, so the step is unbound, and the effect
    // leaves the list with its last step.
    EXPECT_EQ(first->effect, nullptr);
    EXPECT_TRUE(scene.effects.isEmpty());
    // Each channel moves by 10: level 1 goes to raw channel 20, while 2 and 3 meet the target
    // fixture and share one record there. The 9 at address 40 is dropped.
    EXPECT_EQ(CSceneKit::Placed(first), (Placed{{0, 20, {1}}, {0, 21, {2, 3}}}));
    EXPECT_EQ(first->fixtLevels.at(1)->fixture, target);
    // Its levels lay at the destination, not in the source block, so nothing is left of them.
    EXPECT_TRUE(second->fixtLevels.isEmpty());
    // The flags move with the levels, and the one at 40 goes too.
    EXPECT_EQ(CSceneKit::Active(scene, 0), (Levels{20, 21, 22}));

    // A destination shorter than the source keeps what fits.
    scene.CopyStepsContents(0, 20, 0, 22, 0, 100, 0, 101);
    // The block moves by 80: 20 lands on 100 and 21 on 101. Address 22 would need 102, past the
    // end of the destination, so its level 3 is lost.
    EXPECT_EQ(CSceneKit::Placed(first), (Placed{{0, 100, {1}}, {0, 101, {2}}}));
    EXPECT_EQ(CSceneKit::Active(scene, 0), (Levels{100, 101}));
}

TEST_F(SceneTest, ActiveChannelsFollowMasksStepsAndPatchMoves)
{
    CFixture* fixture = kit.Patch(2, 0, 10);
    CScene scene("A");
    CSceneKit::AddStep(scene, {{fixture, {0, 5}}});
    CMask mask;
    // Each entry is universe, address and level, so this one mask reaches two universes.
    mask.levels = {{0, 10, 255}, {0, 11, 255}, {1, 3, 255}};

    scene.AddMask(&mask);
    // Adding the same mask again does nothing.
    scene.AddMask(&mask);
    EXPECT_EQ(scene.masks.size(), 1);
    EXPECT_EQ(CSceneKit::Active(scene, 0), (Levels{10, 11}));
    EXPECT_EQ(CSceneKit::Active(scene, 1), Levels{3});
    // Removing the mask keeps the channel under a non-zero level.
    scene.RemoveMask(&mask);
    EXPECT_TRUE(scene.masks.isEmpty());
    // Address 10 has level 0 in the step and loses its flag with the mask; address 11 has level 5
    // and keeps it.
    EXPECT_EQ(CSceneKit::Active(scene, 0), Levels{11});
    EXPECT_EQ(CSceneKit::Active(scene, 1), Levels{});
    scene.AddMask(nullptr);
    scene.RemoveMask(nullptr);

    // The union with other flags never clears one.
    CUniverseTable<unsigned char> flags;
    flags.Allocate(kit.show().GetNbUniverses(), 0);
    flags[0][12] = 1;
    scene.CopyActivChannels(flags.Data());
    // The table passed in has no flag at 11, yet 11 stays active next to the new 12.
    EXPECT_EQ(CSceneKit::Active(scene, 0), (Levels{11, 12}));

    // Channel 1 of the fixture is address 11: its flag goes and its level of 5 becomes 0.
    scene.ResetChannelMode(fixture, 1);
    EXPECT_EQ(CSceneKit::Active(scene, 0), Levels{12});
    EXPECT_EQ(CSceneKit::Levels(scene.steps.first()->GetFixtLevels(fixture)), (Levels{0, 0}));
    scene.steps.first()->GetFixtLevels(fixture)->PutLevel(0, 4);
    // The same reset by universe and address: address 10 is channel 0 of the fixture, where a
    // level of 4 was just put.
    scene.ResetChannelMode(0, 10);
    EXPECT_EQ(CSceneKit::Levels(scene.steps.first()->GetFixtLevels(fixture)), (Levels{0, 0}));

    // Two fixtures exchange places and a third moves into the universe after them.
    scene.activChannels.Fill(0);
    for (int a : {0, 1, 20})
        scene.SetActivChannel(0, a, true);
    scene.SetActivChannel(0, 6, true);
    // The first fixture goes from 0..1 to 5..6, the second from 5..6 to 0..1, the third from 20 to
    // address 100 of universe 1. The places overlap, so the old flags must be read before new ones
    // are written; moving one fixture after the other in place would lose the second one's flags.
    QList<int> oldU = {0, 0, 0}, oldA = {0, 5, 20}, newU = {0, 0, 1}, newA = {5, 0, 100}, counts = {2, 2, 1};
    scene.UpdateActivChannels(oldU, oldA, newU, newA, counts);
    // Flags 0 and 1 became 5 and 6, and flag 6 became 1. Address 0 is clear because 5 was clear
    // before.
    EXPECT_EQ(CSceneKit::Active(scene, 0), (Levels{1, 5, 6}));
    EXPECT_EQ(CSceneKit::Active(scene, 1), Levels{100});
}

TEST_F(SceneTest, ReleaseListAndItsText)
{
    CPage page("P");
    for (const char* name : {"a", "b", "c"})
        page.scenes.append(new CScene(name));
    CScene* scene = page.scenes.at(0);
    // Scene indexes on the page, split by bars, with an empty entry, an index past the three
    // scenes, a non-number and -1 among them.
    scene->releaseListText = "2||0|7|x|-1";
    scene->BuildReleaseList(&page);
    EXPECT_TRUE(scene->releaseList.isEmpty());  // only in release-list mode

    scene->releaseMode = CScene::RELEASE_LIST;
    scene->BuildReleaseList(&page);
    // The two usable entries stay in the order of the text, not of the page, and a scene may list
    // itself.
    EXPECT_EQ(scene->releaseList, (QList<CScene*>{page.scenes.at(2), page.scenes.at(0)}));
    CScene stranger("s");
    scene->releaseList.append(&stranger);
    // A scene that is not on the page has no index and is written as -1, an entry that reading
    // skips.
    EXPECT_EQ(scene->SaveReleaseList(&page), "2|0|-1");
}

TEST_F(SceneTest, ButtonPictureAndItsDimmedCopy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("button.png");
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(qRgba(255, 255, 255, 255));
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    ASSERT_TRUE(image.save(path));
    // Entry 25 is the one colour that is not gray, so a blue tint in the dimmed picture shows that
    // this entry was used.
    const QList<QColor> skin = [] {
        QList<QColor> colors;
        for (int i = 0; i < 60; ++i)
            colors.append(i == 25 ? QColor(0, 0, 255) : QColor(Qt::gray));
        return colors;
    }();

    CScene scene("A");
    scene.butPicFile = path;
    scene.UpdateButtonPic();  // the default picture is wanted
    EXPECT_TRUE(scene.noCustomPic);

    SetShowSkinColors(&skin);
    scene.defaultButPic = false;
    scene.UpdateButtonPic();
    // The skin is a local list passed by pointer, so the pointer is taken back before the list
    // goes out of scope.
    SetShowSkinColors(nullptr);
    ASSERT_FALSE(scene.noCustomPic);
    EXPECT_EQ(scene.butPixmap.size(), QSize(8, 6));
    const QImage dimmed = scene.butPixmapDimmed.toImage();
    // The picture was white there: blue stays full while red drops, which is the tint at work.
    EXPECT_EQ(dimmed.pixelColor(3, 3).blue(), 255);
    EXPECT_LT(dimmed.pixelColor(3, 3).red(), 140);
    EXPECT_EQ(qAlpha(dimmed.pixel(0, 0)), 0);  // the picture's mask

    // A failed load after a good one must set the flag again, or the button would count as having
    // a picture it could not read.
    scene.butPicFile = dir.filePath("missing.png");
    scene.UpdateButtonPic();
    EXPECT_TRUE(scene.noCustomPic);
}

// A scene's flags take memory by the universes it drives, not by the show's universe count:
// on a show of 128 universes a scene of one fixture (and its copy) holds rows of one
// universe, its snap flags included, so that a blackout in the tick has its row already.
TEST(SceneFlagMemory, RowsOnlyForTheUniversesTheSceneDrives)
{
    CSceneKit kit(128);
    CFixture* fixture = kit.Patch(4, 77, 10);
    CScene scene("Small");
    CStep* step = CSceneKit::AddStep(scene, {{fixture, {}}});
    for (int i = 0; i < 4; ++i)
        step->fixtLevels.first()->SetLevel(i, 200);
    // The table still answers for 128 universes; what is saved is the memory of the rows behind
    // them.
    EXPECT_EQ(scene.activChannels.Count(), 128);
    EXPECT_EQ(CSceneKit::HeldRows(scene.activChannels), std::vector<int>{77});
    // No snap flag was set here, yet the row is held, in step with the row of active flags.
    EXPECT_EQ(CSceneKit::HeldRows(scene.snapChannels), std::vector<int>{77});

    CScene copy(scene, true, true);
    // Copying must not give rows to the other 127 universes.
    EXPECT_EQ(CSceneKit::HeldRows(copy.activChannels), std::vector<int>{77});
    EXPECT_EQ(CSceneKit::HeldRows(copy.snapChannels), std::vector<int>{77});
    EXPECT_EQ(CSceneKit::Active(copy, 77).size(), 4);
}
