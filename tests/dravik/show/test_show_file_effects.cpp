/*
 * Checks that effect scenes, and the playing copies made from them, survive being written to
 * project XML and read back. The round trips read into the show that was written, after its effect
 * scenes are deleted; the kit's fixtures stay, so fixture pointers can be compared directly.
 * Scenes are new objects after a read and are checked by value or by their place in the show's
 * list. One test reads handwritten XML instead, to cover another place for the slider trigger.
 */
#include <gtest/gtest.h>

#include "effects/PresetEffect.h"
#include "fixtures/DravikFile.h"
#include "support/EffectSceneKit.h"
#include "support/ProjectTextKit.h"

namespace {

// Every scene pointer taken before this call dangles afterwards, so callers compare with literal
// values. The result holds the same pointers as the show's own list.
QList<CEffectScene*> RoundTrip(CShow& show)
{
    CDravikFile written;
    written.Init();
    show.WriteEffects(written);
    CDravikFile in;
    EXPECT_TRUE(ReadBack(written, in));
    // qDeleteAll leaves the dead pointers in the list, so it is cleared before the read.
    qDeleteAll(show.effectScenes);
    show.effectScenes.clear();
    show.ReadEffects(in);
    return show.effectScenes;
}

}  // namespace

// Each effect scene reads back its own effect and static levels; a preset effect scene
// keeps both of its triggers apart.
TEST(ShowFileEffects, EffectScenesRoundTripWithTheirOwnLevelsAndTriggers)
{
    CEffectSceneKit kit(2);
    CEffectScene* chase = kit.AddFx(CEffectSceneKit::Chase(300));
    // The three numbers are universe, address and level, as the checks on the raw level {1, 40, 9}
    // show.
    chase->profileLevels.append(CEffectLevels{QStringLiteral("rgb.dpf"), 0, {channelLevel{-1, 2, 200}}});
    chase->speed = 70;
    CEffectScene* raw = kit.AddFx(CEffectSceneKit::Chase(100));
    raw->rawLevels.append(channelLevel{1, 40, 9});
    CEffectScene* preset = kit.AddFx(new CPresetEffect());
    preset->trigger.strShortCut = QStringLiteral("A");
    preset->sliderTrigger.strShortCut = QStringLiteral("B");

    const QList<CEffectScene*> read = RoundTrip(kit.show());
    ASSERT_EQ(read.size(), 3);
    ASSERT_TRUE(read[0]->GetEffect());
    EXPECT_EQ(read[0]->GetEffect()->type, EFFECT_TRICHRO);
    EXPECT_EQ(read[0]->speed, 70);
    ASSERT_EQ(read[0]->profileLevels.size(), 1);
    EXPECT_EQ(read[0]->profileLevels[0].profile, QStringLiteral("rgb.dpf"));
    ASSERT_EQ(read[0]->profileLevels[0].levels.size(), 1);
    EXPECT_EQ(read[0]->profileLevels[0].levels[0].address, 2);
    EXPECT_EQ(read[0]->profileLevels[0].levels[0].level, 200);
    // The first scene has only profile levels and the second only raw ones, so the empty lists
    // show that no level moved to the other kind or to the next scene.
    EXPECT_TRUE(read[0]->rawLevels.isEmpty());

    EXPECT_TRUE(read[1]->profileLevels.isEmpty());
    ASSERT_EQ(read[1]->rawLevels.size(), 1);
    EXPECT_EQ(read[1]->rawLevels[0].universe, 1);
    EXPECT_EQ(read[1]->rawLevels[0].address, 40);
    EXPECT_EQ(read[1]->rawLevels[0].level, 9);

    ASSERT_TRUE(read[2]->GetEffect());
    EXPECT_EQ(read[2]->GetEffect()->type, EFFECT_PRESET);
    EXPECT_EQ(read[2]->trigger.strShortCut, QStringLiteral("A"));
    EXPECT_EQ(read[2]->sliderTrigger.strShortCut, QStringLiteral("B"));
}

// Files that hold the slider trigger on the scene's own element still give it.
TEST(ShowFileEffects, OlderSliderTriggerOnTheSceneElementStillReads)
{
    CEffectSceneKit kit(0);
    CDravikFile in;
    ASSERT_TRUE(ReadProjectSections(in, "<OBEffScenes OBNumber=\"1\"><OBEffScene OBName=\"P\" OBShortCut=\"C\">"
                                        "<OBEffect OBEType=\"5\"/></OBEffScene></OBEffScenes>"));
    kit.show().ReadEffects(in);
    ASSERT_EQ(kit.show().effectScenes.size(), 1);
    EXPECT_EQ(kit.show().effectScenes[0]->sliderTrigger.strShortCut, QStringLiteral("C"));
}

// Each playing copy is stored with its own fixtures; with "StartScenes" on, both come back
// in the restart lists, off they are ignored.
TEST(ShowFileEffects, PlayingCopiesRestartWithTheirOwnSelections)
{
    for (bool start : {true, false}) {
        SCOPED_TRACE(start);
        CEffectSceneKit kit(3);
        CShow& show = kit.show();
        CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(300));
        QList<CEffectScene*> copies;
        for (int i : {0, 2}) {
            auto* copy = new CEffectScene(QStringLiteral("copy"));
            copy->sourceScene = fx;
            // A separate effect for each copy lets its fixtures change without touching the source
            // scene; fixtureSel needs one entry per fixture.
            CEffect* effect = CopyEffect(fx->GetEffect());
            effect->fixtures = {kit.fixtures[i]};
            effect->fixtureSel = {true};
            copy->effects.append(effect);
            copies.append(copy);
        }
        show.playingEffects = copies;
        CDravikFile written;
        written.Init();
        show.WriteEffects(written);
        // The show lets go of the copies before they are deleted, and they go before the scene
        // their sourceScene points at.
        show.playingEffects.clear();
        qDeleteAll(copies);
        qDeleteAll(show.effectScenes);
        show.effectScenes.clear();

        CDravikFile in;
        ASSERT_TRUE(ReadBack(written, in));
        // The hook has to be set before ReadEffects, which fills the restart lists.
        show.hooks.startScenes = [start] { return start; };
        show.ReadEffects(in);
        ASSERT_EQ(show.effectScenes.size(), 1);
        if (!start) {
            EXPECT_TRUE(show.restartEffects.isEmpty());
            continue;
        }
        ASSERT_EQ(show.restartEffects.size(), 2);
        // The three restart lists run in parallel: both entries name the one source scene, with a
        // null page.
        EXPECT_EQ(show.restartScenes, QList<CScene*>({show.effectScenes[0], show.effectScenes[0]}));
        EXPECT_EQ(show.restartPages, QList<CPage*>({nullptr, nullptr}));
        EXPECT_EQ(show.restartEffects[0]->fixtures, QList<CFixture*>({kit.fixtures[0]}));
        EXPECT_EQ(show.restartEffects[1]->fixtures, QList<CFixture*>({kit.fixtures[2]}));
        qDeleteAll(show.restartEffects);
        show.restartEffects.clear();
        show.restartScenes.clear();
        show.restartPages.clear();
    }
}
