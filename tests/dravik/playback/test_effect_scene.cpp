/*
 * Builds colour, curve, preset and video effects into scene steps, then plays effect scenes and
 * checks which steps, levels and fixtures result. In the build tests the selection is bound to an
 * effect first, the show's generator turns it into frames, and the frames become steps bound to an
 * effect the scene holds. Effect scenes take the same route when started, then add their static
 * levels on top of the built steps. The group's selection is shared state throughout: it has to be
 * set before a build or a start, because it decides which fixtures receive records.
 */
#include <gtest/gtest.h>

#include "effects/CurveEffect.h"
#include "effects/EffectGenerator.h"
#include "effects/PresetEffect.h"
#include "support/EffectSceneKit.h"
#include "support/FixtureKit.h"

namespace {

// Builds `effect`, bound to the selection, into `scene` at `insertAt`; the generator keeps
// the effect (and its frames) until the next build.
void Build(CShow& show, CEffect* effect, CScene* scene, int insertAt = 0)
{
    // The binding has to come first: the build works on the fixtures the effect already holds and
    // is given no selection of its own.
    show.UpdateSelectedEffectFixtures(effect);
    show.BuildEffectAndAddToScene(effect, scene, insertAt);
}

// Fade and wait of each step in playing order, so that one comparison checks both the number of
// steps and their timing.
QList<QPair<int, int>> Times(const CScene& scene)
{
    QList<QPair<int, int>> times;
    for (const CStep* step : scene.steps)
        times.append({step->fadeTime, step->waitTime});
    return times;
}

}  // namespace

TEST(EffectBuild, ChaseStepsFadeOrWaitByTheFadeFlagAndCarryTheFrames)
{
    for (bool fades : {true, false}) {
        SCOPED_TRACE(fades ? "fade" : "wait");
        // A new kit for each pass, so the second build starts with no effect or frames left in the
        // generator by the first.
        CEffectSceneKit kit(4);
        kit.SelectRange(1, 4);
        CScene scene(QStringLiteral("S"));
        Build(kit.show(), CEffectSceneKit::Chase(500, fades), &scene);
        const CEffectGenerator& gen = kit.show().effectGenerator;
        // With a single step the first and last frames checked below would be the same one, and a
        // shift between frames and steps would go unnoticed.
        ASSERT_GT(gen.stepCount, 1);
        ASSERT_EQ(scene.steps.size(), gen.stepCount);
        ASSERT_EQ(scene.effects.size(), 1);
        for (const CStep* step : scene.steps) {
            EXPECT_EQ(step->fadeTime, fades ? 500 : 0);
            EXPECT_EQ(step->waitTime, fades ? 0 : 500);
            EXPECT_EQ(step->effect, scene.effects.first());
            ASSERT_EQ(step->fixtLevels.size(), 4);
        }
        // Every cell's frame k is in step k's record of its fixture.
        for (int k : {0, gen.stepCount - 1}) {
            // The frame tables hold plain chars, so each value goes through uchar before it is
            // compared: where char is signed, level 200 would otherwise read as -56. The list
            // follows the record's channel order: red, green, blue.
            for (const CColorEffectFixture* cell : gen.colorFixtures) {
                const CRecordRef record = scene.steps.at(k)->GetFixtLevels(cell->fixture);
                ASSERT_TRUE(record);
                EXPECT_EQ(CSceneKit::Levels(record),
                          QList<int>({int(uchar(cell->outRed.at(k))), int(uchar(cell->outGreen.at(k))),
                                      int(uchar(cell->outBlue.at(k)))}));
            }
        }
        EXPECT_NE(scene.effects.first(), gen.effect) << "the steps are bound to a copy";
    }
}

TEST(EffectBuild, StaticGradientCurvePresetAndVideoBuildTheirOwnSteps)
{
    CEffectSceneKit kit(2);
    // Only the gradient uses this selection as it stands; the curve and preset blocks replace it
    // with their own dimmer, and the video block selects again.
    kit.SelectRange(1, 2);
    {
        CScene scene(QStringLiteral("gradient"));
        auto* gradient = new CGradientEffect(3000);
        Build(kit.show(), gradient, &scene);
        // A gradient that does not move needs one step: no fade, and the whole 3000 ms as its
        // wait.
        EXPECT_EQ(Times(scene), (QList<QPair<int, int>>{{0, 3000}}));
    }
    {
        CFixture* dimmer = kit.Patch(1, 1, 0);
        kit.show().curGroup->selectedFixtures = {dimmer};
        CScene scene(QStringLiteral("curve"));
        auto* curve = new CCurveEffect(2000);
        curve->precision = 4;
        curveEffectParam param;
        curve->AppendEntry(param, true, CHANNEL_DIMMER, 0);
        Build(kit.show(), curve, &scene);
        // The 50 steps of 40 ms add up to the curve's full 2000 ms, so thinning the samples leaves
        // its duration unchanged.
        ASSERT_EQ(scene.steps.size(), 50) << "a 40 ms step every fourth of 200 samples of 10 ms";
        for (const CStep* step : scene.steps)
            EXPECT_EQ(step->fadeTime, 40);
        EXPECT_EQ(scene.steps.first()->fixtLevels.size(), 1);
    }
    {
        CFixture* dimmer = kit.Patch(1, 1, 10);
        kit.show().curGroup->selectedFixtures = {dimmer};
        CScene scene(QStringLiteral("preset"));
        auto* preset = new CPresetEffect();
        preset->value = 50;
        preset->channelTypes = {CHANNEL_DIMMER};
        preset->channelIndexes = {-1};
        Build(kit.show(), preset, &scene);
        EXPECT_EQ(Times(scene), (QList<QPair<int, int>>{{0, 10000}}));
        // The exact result is 127.5, and the fraction is dropped rather than rounded up to 128.
        EXPECT_EQ(CSceneKit::Levels(scene.steps.first()->GetFixtLevels(dimmer)), QList<int>{127})
            << "percent 0..100 at 50: 50 x 255 / 100";
    }
    {
        CScene scene(QStringLiteral("video"));
        // Two steps are already there and the build is asked to insert at index 2, behind them.
        // Any other effect would be expected to leave them in place, so a final count of 1 shows
        // that the insert position does not protect them.
        CSceneKit::AddStep(scene, {});
        CSceneKit::AddStep(scene, {});
        kit.SelectRange(1, 2);
        auto* video = new CMatrixVideoEffect();
        video->videoLength = 7000;
        // A video plays on a matrix's cells: its cells are given here, no matrix needed.
        for (CFixture* fixture : kit.fixtures) {
            // One entry goes into each list per fixture, so that the same index means the same
            // cell in all five.
            video->fixtures.append(fixture);
            video->fixtureSel.append(true);
            video->beamFixtures.append(fixture);
            video->beamIndexes.append(0);
            video->beamSel.append(true);
        }
        // Called directly instead of through Build, since the cells were filled in by hand and
        // need no binding to the selection.
        kit.show().BuildEffectAndAddToScene(video, &scene, 2);
        ASSERT_EQ(scene.steps.size(), 1) << "a video replaces every step";
        EXPECT_EQ(scene.steps.first()->waitTime, 7000);
    }
}

TEST(EffectBuild, ApplyReplacesARunFromItsFirstStepOrFollowsIt)
{
    CEffectSceneKit kit(2);
    kit.SelectRange(1, 2);
    CShow& show = kit.show();
    // Indexes of the steps bound to the given effect, compared by pointer. An effect that is no
    // longer used gives an empty list.
    auto runOf = [](const CScene& scene, const CEffect* effect) {
        QList<int> indexes;
        for (int i = 0; i < scene.steps.size(); ++i)
            if (scene.steps.at(i)->effect == effect)
                indexes.append(i);
        return indexes;
    };
    for (bool replace : {true, false}) {
        SCOPED_TRACE(replace ? "replace" : "insert");
        CScene scene(QStringLiteral("S"));
        CSceneKit::AddStep(scene, {});
        // The scene becomes one empty step, the chase's run, then another empty step. The outer
        // two show whether the change spills over the edges of the run, and they are the 2
        // subtracted to get its length.
        Build(show, CEffectSceneKit::Chase(500), &scene, 1);
        CSceneKit::AddStep(scene, {});
        const int run = scene.steps.size() - 2;
        CEffect* old = scene.effects.first();
        // The current step stands on the first step of the run, and the gradient's expected place
        // is counted from there.
        scene.curStep = scene.steps.at(1);

        auto* gradient = new CGradientEffect(2000);
        show.UpdateSelectedEffectFixtures(gradient);
        // ApplyEffect is given no effect, so the generator must hold the new one before the call.
        show.effectGenerator.SetEffect(gradient);
        show.ApplyEffect(&scene, replace, -1, 0, 0);
        ASSERT_FALSE(scene.effects.isEmpty());
        CEffect* added = scene.effects.last();
        // The gradient is a single step. For a run of 10 steps at indexes 1 to 10, replacing puts
        // it at 1 and leaves 3 steps; inserting puts it at 11 and leaves 13.
        EXPECT_EQ(runOf(scene, added), QList<int>{replace ? 1 : 1 + run});
        // Only the pointer value is compared and `old` is not dereferenced, so the check does not
        // depend on the replaced effect still existing.
        EXPECT_EQ(scene.effects.contains(old), !replace);
        EXPECT_EQ(scene.steps.size(), replace ? 3 : run + 3);
        EXPECT_EQ(show.effectGenerator.effect, nullptr) << "the generator is released";
    }
}

TEST(EffectScene, StaticLevelsArePerProfileAndModeAndRawLevelsOncePerChannel)
{
    CEffectSceneKit kit(2);
    CEffectScene fx(QStringLiteral("fx"));
    CFixture* a = kit.fixtures.at(0);
    CFixture* b = kit.fixtures.at(1);
    // Both fixtures have the same profile, so a level set through one is found through the other.
    // Setting channel 1 again below overwrites 80 with 90 instead of adding a second entry.
    fx.AddStaticLevel(a, kit.rgb->GetChannel(1), 80);
    EXPECT_TRUE(fx.staticLevelsChanged);
    EXPECT_EQ(fx.GetEffectLevels(a->profile), fx.GetEffectLevels(b->profile)) << "one record for both";
    EXPECT_TRUE(fx.IsActivChannel(b->profile, 1));
    fx.AddStaticLevel(b->profile, 1, 90);
    ASSERT_EQ(fx.profileLevels.size(), 1);
    ASSERT_EQ(fx.profileLevels.first().levels.size(), 1);
    EXPECT_EQ(fx.profileLevels.first().levels.first().level, 90);
    fx.RemoveStaticLevel(a->profile, 1);
    EXPECT_FALSE(fx.IsActivChannel(a->profile, 1));

    // Raw levels are keyed by two numbers instead of a profile. The second call has the same key,
    // so 6 replaces 5, and one removal then empties the list.
    fx.AddStaticLevel(1, 20, 5);
    fx.AddStaticLevel(1, 20, 6);
    ASSERT_EQ(fx.rawLevels.size(), 1);
    EXPECT_EQ(fx.rawLevels.first().level, 6);
    fx.RemoveStaticLevel(1, 20);
    EXPECT_TRUE(fx.rawLevels.isEmpty());

    // The -1 stands for no channel and is not registered, which is why the list read back has
    // three entries and not four.
    fx.AddColorPlayChan(3, 1, 2, 3, -1);
    ASSERT_EQ(fx.playChannels.size(), 4) << "universe 3 of an empty list makes four entries";
    EXPECT_EQ(fx.playChannels.at(3), QList<int>({1, 2, 3}));

    // Copies keep the static levels; the play lists only when asked.
    fx.AddStaticLevel(a->profile, 0, 7);
    CEffectScene withPlay(fx, true, true, true);
    CEffectScene without(fx, false, false, true);
    EXPECT_EQ(withPlay.playChannels, fx.playChannels);
    EXPECT_TRUE(without.playChannels.isEmpty());
    // Channel 1 was removed earlier, so the 7 just set on channel 0 is the first entry of the only
    // profile record.
    ASSERT_EQ(without.profileLevels.size(), 1);
    EXPECT_EQ(without.profileLevels.first().levels.first().level, 7);
}

TEST(EffectScene, StaticLevelsGoIntoEveryStepAndRegisterTheirChannels)
{
    CEffectSceneKit kit(2);
    kit.SelectRange(1, 2);
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(500));
    // A chase on the colours and a static blue: the chase writes every colour channel, and
    // the static level then holds blue in every step.
    fx->AddStaticLevel(kit.rgb, 2, 33);
    // The start builds the steps into the scene from the current selection; until then the scene
    // has only its effect and static levels.
    ASSERT_TRUE(fx->StartPlaying(-1, -1, false, false));
    ASSERT_GT(fx->steps.size(), 1);
    for (const CStep* step : fx->steps)
        for (const CRecordRef record : step->fixtLevels)
            EXPECT_EQ(CSceneKit::Levels(record).value(2), 33);
    // The list keeps duplicates: channel 2 stands in it once for each source that drives it.
    EXPECT_EQ(fx->playChannels.value(0).count(2), 2) << "the chase's and the static level's registration";
}

TEST(EffectScene, ANewerEffectTakesTheSharedFixtureAndReportsTheOlderEmpty)
{
    CEffectSceneKit kit(2);
    kit.SelectRange(1, 1);
    CEffectScene* older = kit.AddFx(CEffectSceneKit::Chase(500));
    ASSERT_TRUE(older->StartPlaying(-1, -1, false, false));
    ASSERT_EQ(older->playingFixtures, QList<CFixture*>{kit.fixtures.at(0)});
    CEffectScene* newer = kit.AddFx(CEffectSceneKit::Chase(300));
    ASSERT_TRUE(newer->StartPlaying(-1, -1, false, false));

    // Nothing to take: no answer either way.
    EXPECT_FALSE(older->RemoveEffectFixtures(newer, true));
    EXPECT_EQ(older->steps.first()->fixtLevels.size(), 1);

    // This has to run before the removal: the same RemoveEffectFixtures call made without it left
    // the older effect's fixture alone.
    newer->UpdateDeletedFixtures(kit.show().curGroup);
    EXPECT_FALSE(older->RemoveEffectFixtures(newer, false)) << "not asked to report";
    EXPECT_TRUE(older->playingFixtures.isEmpty());
    for (const CStep* step : older->steps)
        EXPECT_TRUE(step->fixtLevels.isEmpty());
    // The fixture was already gone after the previous call, so the answer reports that the older
    // effect is empty, not that this call took something.
    EXPECT_TRUE(older->RemoveEffectFixtures(newer, true)) << "left empty: the caller stops it";
    EXPECT_EQ(newer->steps.first()->fixtLevels.size(), 1);

    // A fixture whose channels the two do not share stays in both.
    CEffectScene* third = kit.AddFx(CEffectSceneKit::Chase(300));
    kit.SelectRange(2, 2);
    ASSERT_TRUE(third->StartPlaying(-1, -1, false, false));
    // The third effect was built on the second fixture alone, so its steps have no channel of the
    // first. Naming the first fixture as one to take is therefore not enough to remove it from the
    // newer effect.
    third->deletedFixtures = {kit.fixtures.at(0)};
    EXPECT_FALSE(newer->RemoveEffectFixtures(third, true));
    EXPECT_EQ(newer->steps.first()->fixtLevels.size(), 1);
}

TEST(EffectScene, AStartWithoutSelectionIsFalseAndLeavesTheSteps)
{
    CEffectSceneKit kit(2);
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(500));
    // A step added by hand, to show that a refused start gives up before it clears or rebuilds the
    // existing steps.
    CSceneKit::AddStep(*fx, {});
    kit.SelectNone();
    EXPECT_FALSE(fx->StartPlaying(-1, -1, false, false));
    EXPECT_EQ(fx->steps.size(), 1);
    EXPECT_EQ(fx->effects.size(), 1);

    // A matrix effect needs exactly one selected matrix.
    CEffectScene* onMatrix = kit.AddFx(new CMatrixAnimEffect(100));
    // Fixtures are selected but no matrix is, so this start fails for want of a matrix and not for
    // an empty selection.
    kit.SelectRange(1, 2);
    EXPECT_FALSE(onMatrix->StartPlaying(-1, -1, false, false));
    CEffectScene empty(QStringLiteral("empty"));
    EXPECT_FALSE(empty.StartPlaying(-1, -1, false, false));
    EXPECT_FALSE(empty.CanPlay());
}

TEST(EffectScene, EditsOfTheEditedEffectSceneBecomeItsStaticLevels)
{
    CEffectSceneKit kit(2);
    CShow& show = kit.show();
    CScopedShowSink sink(show);
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(500));
    show.editScene = fx;
    kit.SelectRange(2, 2);
    show.UpdateCursorChannelLevel(1, 7, 44);
    // One edit names only a channel and the next a fixture and a channel, yet both end in the same
    // profile record. The first edit names no profile and becomes a raw level.
    show.UpdatePresetLevels(kit.rgb->GetChannel(2), 66);
    show.UpdateCursorChannelLevel(kit.fixtures.at(1), kit.rgb->GetChannel(0), 11, 0);
    ASSERT_EQ(fx->rawLevels.size(), 1);
    EXPECT_EQ(fx->rawLevels.first().level, 44);
    const CEffectLevels* levels = fx->GetEffectLevels(kit.rgb);
    ASSERT_TRUE(levels);
    // GetChannelLevel gives an index into the levels, negative when the channel has none. The
    // fallback to -1 makes a missing level fail the comparison instead of indexing out of range.
    EXPECT_EQ(fx->GetChannelLevel(levels, 2) >= 0 ? levels->levels.at(fx->GetChannelLevel(levels, 2)).level : -1, 66);
    EXPECT_EQ(fx->GetChannelLevel(levels, 0) >= 0 ? levels->levels.at(fx->GetChannelLevel(levels, 0)).level : -1, 11);
    show.editScene = nullptr;
}

TEST(EffectScene, SliderTriggersMatchTheirBindingAndThePageRule)
{
    CSceneKit kit;
    CEffectScene fx(QStringLiteral("fx"));
    EXPECT_FALSE(fx.IsSliderShortCut(0, QString(), true)) << "no key bound";
    fx.sliderTrigger.strShortCut = QStringLiteral("F5");
    fx.sliderTrigger.nKey = 0;
    EXPECT_TRUE(fx.IsSliderShortCut(123, QStringLiteral("F5"), false)) << "key code 0 compares the names";
    // Once a key code is set it alone decides: the name still matches here, but 41 is not 42.
    fx.sliderTrigger.nKey = 42;
    EXPECT_FALSE(fx.IsSliderShortCut(41, QStringLiteral("F5"), true));
    // The last argument tells whether the scene's page is the current one, and it counts only
    // while this flag is false; the F5 match above passed without it. The flag stays false from
    // here on, so the later positive checks pass true.
    fx.playInCurPage = false;
    EXPECT_FALSE(fx.IsSliderShortCut(42, QString(), false)) << "only on the current page";
    EXPECT_TRUE(fx.IsSliderShortCut(42, QString(), true));

    fx.sliderTrigger.midiTrigger.eType = MIDI_CMD_CONTROL;
    fx.sliderTrigger.midiTrigger.ucChannel = 2;
    fx.sliderTrigger.midiTrigger.ucValue = 7;
    EXPECT_TRUE(fx.IsSliderMidiTrigger(MIDI_CMD_CONTROL, 2, 7, true));
    EXPECT_FALSE(fx.IsSliderMidiTrigger(MIDI_CMD_NOTE, 2, 7, true));

    fx.sliderTrigger.ucSaRemote = 3;
    // One matching byte is enough: only ucSaRemote is set, and only the second argument carries
    // its 3.
    EXPECT_TRUE(fx.IsSliderSaTrigger(0, 3, 0, true));
    EXPECT_FALSE(fx.IsSliderSaTrigger(0, 0, 0, true)) << "an unset byte never matches";
}

// Every frame of a colour effect holds what the fixtures' step setters write for that
// frame, whatever the profile's colour kind, fine channels, beams or the channel the effect
// drives.
TEST(EffectBuild, ColourFramesHoldWhatTheSettersWrite)
{
    // `kind` is given both to the effect and to the reference setter, so that the two write to the
    // same channels.
    struct Row {
        const char* name;
        QList<obChannelType> channels;
        bool fine;
        int beams;
        int kind;
    } rows[] = {
        {"rgb", {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, false, 1, -1},
        {"rgbw 16-bit", {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE}, true, 1, -1},
        {"cmy", {CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW}, false, 1, -1},
        {"hsv", {CHANNEL_HUE, CHANNEL_SATURATION, CHANNEL_VALUE}, false, 1, -1},
        {"two beams", {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, false, 2, -1},
        {"dimmer from the colour", {CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, false, 1, -2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CEffectSceneKit kit(0);
        ProfileBuilder builder;
        for (int beam = 0; beam < row.beams; ++beam) {
            for (obChannelType type : row.channels) {
                // Channels are tied to a beam only when there are several. Two beams with red,
                // green and blue give a profile of six channels, three per beam.
                COBChannel* channel = builder.Add(type, row.beams > 1 ? QList<int>{beam} : QList<int>{}, row.fine);
                if (type == CHANNEL_DIMMER)
                    ProfileBuilder::AddPreset(channel, PRESET_DIMMER, 0, 255);
            }
        }
        if (row.beams > 1)
            builder.SetBeams({{0, 0}, {1, 0}});
        CFixtureProfile* profile = builder.Sort();
        QList<CFixture*> fixtures;
        for (int i = 0; i < 3; ++i) {
            fixtures.append(kit.Patch(profile, 0, 40 * i));
            // Every beam is selected because each one becomes a cell of its own: three fixtures
            // with two beams must give six colour cells.
            fixtures.last()->selectedBeam.SelectAll();
        }
        kit.show().curGroup->selectedFixtures = fixtures;

        CTrichroEffect* chase = CEffectSceneKit::Chase(40);
        chase->channel = row.kind;
        CScene scene(QStringLiteral("S"));
        Build(kit.show(), chase, &scene);
        const CEffectGenerator& gen = kit.show().effectGenerator;
        ASSERT_GT(gen.stepCount, 2);
        ASSERT_EQ(gen.colorFixtures.size(), 3 * row.beams);
        ASSERT_EQ(scene.steps.size(), gen.stepCount);

        // Reads 0 beyond the end of a table, so a colour whose table is empty or shorter than the
        // step count counts as level 0.
        auto at = [](const QByteArray& table, int k) { return uchar(k < table.size() ? table.at(k) : 0); };
        CScene reference(QStringLiteral("R"));
        for (int k = 0; k < gen.stepCount; ++k) {
            for (CFixture* fixture : fixtures) {
                // A new record for each fixture and frame, so no level from an earlier frame can
                // hide one that was not written. All cells of the fixture write into it before the
                // comparison, since its beams share one record.
                CLoneRecord expected(fixture, &reference, false, false, false);
                for (const CColorEffectFixture* cell : gen.colorFixtures)
                    if (cell->fixture == fixture)
                        fixture->SetStepColorLevel(row.kind, nullptr, expected.get(), cell->beam,
                                                   at(cell->outRed, k), 0, at(cell->outGreen, k), 0,
                                                   at(cell->outBlue, k), 0, at(cell->outWhite, k), 0, true);
                const CRecordRef built = scene.steps.at(k)->GetFixtLevels(fixture);
                ASSERT_TRUE(built);
                ASSERT_EQ(CSceneKit::Levels(built), CSceneKit::Levels(expected.get())) << "frame " << k;
            }
        }
    }
}
