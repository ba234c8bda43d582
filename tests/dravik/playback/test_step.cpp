/*
 * Checks how a step fills and changes its records, each holding the levels of one fixture. The
 * constructors take levels from the edit layer, an effect's selected fixtures, another step or the
 * DMX input. The setters then change the records or read them afresh. Setup patches fixtures at a
 * universe and address, edits channels and selects fixtures, and the results are compared as
 * universe, address and levels. Order matters in the setup, because reads see only what has been
 * edited by then.
 */
#include <gtest/gtest.h>

#include "effects/Effect.h"
#include "support/FixtureKit.h"
#include "frame/IniFile.h"
#include "support/SceneKit.h"
#include "playback/EffectScene.h"
#include "show/Group.h"

namespace {
using Levels = QList<int>;
using Placed = QList<CSceneKit::SPlaced>;

// The first channel of a fixture's profile.
const COBChannel* Channel(const CFixture* fixture, int index)
{
    // The index counts from 0 within the profile, so a three-channel fixture has 0 to 2.
    return fixture->profile->GetChannel(index);
}
}

TEST(StepTest, NewStepReadsEditedFixturesThenRawChannels)
{
    CSceneKit kit;
    CFixture* a = kit.Patch(3, 0, 10);
    kit.Patch(2, 0, 20);            // not edited: no record
    kit.Edit(0, 11, 50);
    kit.Edit(0, 100, 7);            // no fixture there
    kit.Edit(1, 5, 8);
    CScene scene("A");

    CStep step(&scene, true, false);
    EXPECT_EQ(step.fadeTime, 0);
    EXPECT_EQ(step.waitTime, 1000);
    // One edited channel brings in the whole fixture: address 11 is the second channel of the one
    // at 10, hence 0, 50, 0. Addresses without a fixture get one-channel records on virtual
    // fixtures.
    EXPECT_EQ(CSceneKit::Placed(&step), (Placed{{0, 10, {0, 50, 0}}, {0, 100, {7}}, {1, 5, {8}}}));
    EXPECT_EQ(step.fixtLevels.at(1)->fixture, kit.show().GetVirtualFixture(0, 100));

    // Selection only: the selected fixtures, even without edited channels; none selected, none read.
    CStep none(&scene, true, true);
    EXPECT_TRUE(none.fixtLevels.isEmpty());
    kit.Select({a});
    CStep selected(&scene, true, true);
    // The raw channels 100 and 1/5 are still edited but drop out, since no selected fixture covers
    // them.
    EXPECT_EQ(CSceneKit::Placed(&selected), (Placed{{0, 10, {0, 50, 0}}}));
    // With the first flag off nothing is read, although a fixture is selected.
    CStep empty(&scene, false, true);
    EXPECT_TRUE(empty.fixtLevels.isEmpty());
}

TEST(StepTest, EffectFramesAndCopies)
{
    CSceneKit kit;
    CFixture* a = kit.Patch(2, 0, 0);
    CFixture* b = kit.Patch(2, 0, 2);
    kit.Edit(0, 0, 40);
    std::unique_ptr<CEffect> effect(CreateEffect(EFFECT_CURVE));
    effect->fixtures = {a, b};
    // Parallel to the fixtures list: `a` is taken and `b` is left out of the frame.
    effect->fixtureSel = {true, false};

    CScene scene("A");
    CStep frame(&scene, 40, 80, effect.get());
    EXPECT_EQ(frame.effect, effect.get());
    EXPECT_EQ(CSceneKit::Placed(&frame), (Placed{{0, 0, {40, 0}}}));

    CEffectScene effectScene("E");
    CStep effectFrame(&effectScene, 40, 80, effect.get());
    // For an effect scene the record starts at zero; the edited 40 on address 0 isn't read.
    EXPECT_EQ(CSceneKit::Placed(&effectFrame), (Placed{{0, 0, {0, 0}}}));

    CScene other("B");
    // Times and levels are copied, while the effect is the one passed in, here none. The records
    // are new objects tied to the target scene, so changing the copy leaves the source alone.
    CStep copy(&other, &frame, nullptr);
    EXPECT_EQ(copy.fadeTime, 40);
    EXPECT_EQ(copy.waitTime, 80);
    EXPECT_EQ(copy.effect, nullptr);
    EXPECT_EQ(CSceneKit::Placed(&copy), CSceneKit::Placed(&frame));
    EXPECT_EQ(copy.fixtLevels.first()->scene, &other);
    EXPECT_NE(copy.fixtLevels.first(), frame.fixtLevels.first());

    frame.SetFadeTime(QTime(0, 1, 2, 3));
    frame.SetWaitTime(QTime(0, 0, 0, 250));
    // 1 minute, 2 seconds and 3 milliseconds: 60000 + 2000 + 3.
    EXPECT_EQ(frame.fadeTime, 62003);
    EXPECT_EQ(frame.waitTime, 250);
}

TEST(StepTest, RecordingTakesPatchedFixturesAndNonZeroRawChannels)
{
    CSceneKit kit;
    kit.Patch(3, 1, 10);
    unsigned char* input = kit.show().dmxInLevels[1];
    input[10] = 1;
    input[12] = 3;
    input[300] = 0;                 // unpatched and 0: nothing
    input[400] = 6;
    input[511] = 9;                 // the range's last channel is recorded too
    CScene scene("A");

    CStep step(&scene, 100, 200, 1);
    EXPECT_EQ(step.fadeTime, 100);
    EXPECT_EQ(step.waitTime, 200);
    EXPECT_EQ(CSceneKit::Placed(&step), (Placed{{1, 10, {1, 0, 3}}, {1, 400, {6}}, {1, 511, {9}}}));
    // Channel 11 is stored as 0 within its fixture's record but isn't made active; recording
    // activates only channels with a level.
    EXPECT_EQ(CSceneKit::Active(scene, 1), (Levels{10, 12, 400, 511}));

    // The settings' range: from 11, the fixture under the cursor is still recorded whole.
    CIniFile ini(QStringLiteral("scenekit-test.ini"));
    ini.m_iRecordFirst[1] = 11;
    ini.m_iRecordLast[1] = 400;
    CIniFile* old = pIniFile;
    // The global points to a local object only while the step is built. Nothing in between may
    // return early, or the pointer would outlive `ini`.
    pIniFile = &ini;
    CStep ranged(&scene, 0, 0, 1);
    pIniFile = old;
    // Both limits are inclusive: 400 is kept and 511 falls out. Channel 10 lies below the first
    // limit but comes along with its fixture.
    EXPECT_EQ(CSceneKit::Placed(&ranged), (Placed{{1, 10, {1, 0, 3}}, {1, 400, {6}}}));

    CStep outside(&scene, 0, 0, 4);
    EXPECT_TRUE(outside.fixtLevels.isEmpty());
}

TEST(StepTest, SettersWithoutRecordReadTheEditLayerButTheCursorWritesItsValue)
{
    CSceneKit kit;
    CFixture* fixture = kit.Patch(3, 0, 10);
    // SetChannelDmxLevel is given no fixture, so the selection has to supply it.
    kit.Select({fixture});
    CScene scene("A");
    CStep* first = CSceneKit::AddStep(scene, {});
    CStep* second = CSceneKit::AddStep(scene, {});
    kit.Edit(0, 10, 40);  // the programmer has already changed the edit layer

    // The step has no record yet, so one is created from the edit layer and gets its 40; the 99
    // passed in isn't written.
    first->SetChannelDmxLevel(&scene, Channel(fixture, 0), 99);
    EXPECT_EQ(CSceneKit::Placed(first), (Placed{{0, 10, {40, 0, 0}}}));
    // A channel became active: every step of the scene gets a record of the fixture.
    EXPECT_EQ(CSceneKit::Placed(second), (Placed{{0, 10, {0, 0, 0}}}));

    // Now that a record exists the value itself is stored, and the other channels stay as they
    // were.
    first->SetChannelDmxLevel(&scene, Channel(fixture, 1), 99);
    EXPECT_EQ(CSceneKit::Levels(first->GetFixtLevels(fixture)), (Levels{40, 99, 0}));
    first->SetCursorDmxLevel(&scene, fixture, Channel(fixture, 2), 12);
    EXPECT_EQ(CSceneKit::Levels(first->GetFixtLevels(fixture)), (Levels{40, 99, 12}));

    CStep* third = CSceneKit::AddStep(scene, {});
    // The overload with a channel index starts a missing record at zero and writes the value: 77
    // arrives, the edited 40 doesn't.
    third->SetCursorDmxLevel(&scene, fixture, 2, 77);
    EXPECT_EQ(CSceneKit::Placed(third), (Placed{{0, 10, {0, 0, 77}}}));
    third->SetCursorDmxLevel(&scene, fixture, 3, 1);     // no such channel
    third->SetCursorDmxLevel(&scene, nullptr, 0, 1);
    EXPECT_EQ(CSceneKit::Placed(third), (Placed{{0, 10, {0, 0, 77}}}));

    CStep* fourth = CSceneKit::AddStep(scene, {});
    // The overload with a channel object reads the edit layer for a missing record instead, so the
    // result is 40 and not 5.
    fourth->SetCursorDmxLevel(&scene, fixture, Channel(fixture, 0), 5);
    EXPECT_EQ(CSceneKit::Placed(fourth), (Placed{{0, 10, {40, 0, 0}}}));
}

TEST(StepTest, CommonChannelsStopAtTheFirstOtherFunction)
{
    CSceneKit kit;
    CScene scene("A");
    ProfileBuilder reference;
    COBChannel* shutter = reference.Add(CHANNEL_SHUTTER);
    COBPreset* strobe = ProfileBuilder::AddPreset(shutter, PRESET_STROBE, 0, 255);
    reference.Sort();

    // Every entry the same function: each is set and nothing is re-read.
    ProfileBuilder same;
    ProfileBuilder::AddPreset(same.Add(CHANNEL_SHUTTER), PRESET_STROBE, 100, 200);
    CFixture* a = kit.Patch(same.Sort(), 0, 0);
    // A gobo wheel between two shutters: the walk stops at the wheel and re-reads the record.
    ProfileBuilder mixed;
    ProfileBuilder::AddPreset(mixed.Add(CHANNEL_SHUTTER), PRESET_STROBE, 100, 200);
    mixed.Add(CHANNEL_GOBO_WHEEL);
    ProfileBuilder::AddPreset(mixed.Add(CHANNEL_SHUTTER), PRESET_STROBE, 0, 100);
    CFixture* b = kit.Patch(mixed.Sort(), 0, 10);
    // A 16-bit shutter: `fine` sets the fine byte.
    ProfileBuilder fine;
    fine.Add(CHANNEL_SHUTTER, {}, true);
    CFixture* c = kit.Patch(fine.Sort(), 0, 20);
    kit.Select({a, b, c});
    kit.Edit(0, 11, 9);
    kit.Edit(0, 12, 7);
    CStep* step = CSceneKit::AddStep(scene, {{a, {0}}, {b, {0, 0, 0}}, {c, {0, 0}}});

    // The value is scaled from the reference preset 0 to 255 into each fixture's own: 255 becomes
    // 200 in the range 100 to 200. In `b` the re-read also replaces what was set on the first
    // shutter, giving the edited 0, 9, 7.
    step->SetCommonChannelDmxLevel(&scene, shutter, strobe, 255, true, false);
    EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(a)), Levels{200});
    EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(b)), (Levels{0, 9, 7}));
    EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(c)), (Levels{0, 0}));  // no strobe preset

    step->SetCommonChannelDmxLevel(&scene, shutter, nullptr, 51, true, true);
    EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(a)), Levels{200});  // no fine channel
    EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(c)), (Levels{0, 51}));

    // Without a preset there is no scaling, so 51 is stored as it is, even though it lies below
    // the strobe range of `a`.
    step->SetCommonChannelDmxLevel(&scene, shutter, nullptr, 51, true, false);
    EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(a)), Levels{51});
}

TEST(StepTest, ColourAndPanTiltSettersGoThroughTheSelectedFixtures)
{
    CSceneKit kit;
    ProfileBuilder rgb;
    for (obChannelType t : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
        rgb.Add(t);
    CFixture* colour = kit.Patch(rgb.Sort(), 0, 0);
    ProfileBuilder head;
    ProfileBuilder::AddPreset(head.Add(CHANNEL_PAN), PRESET_PAN, 10, 200);
    head.Add(CHANNEL_TILT);
    CFixture* moving = kit.Patch(head.Sort(), 0, 10);
    CFixture* dimmer = kit.Patch(1, 0, 20);
    kit.Select({colour, moving, dimmer});
    CScene scene("A");
    CStep* step = CSceneKit::AddStep(scene, {{colour, {0, 0, 0}}, {moving, {0, 0}}, {dimmer, {0}}});

    step->SetColorDmxLevels(&scene, 1, 0, 2, 0, 3, 0, 4, 0, false);
    step->SetPanTiltDmxLevels(&scene, 255, 40, 0, 0, false);
    // Pan 255 ends at 200, the top of its preset, while tilt has no preset and keeps 40. The
    // dimmer is selected but has no matching channel, so it stays 0.
    EXPECT_EQ(CSceneKit::Placed(step), (Placed{{0, 0, {1, 2, 3}}, {0, 10, {200, 40}}, {0, 20, {0}}}));

    step->SetColorDmxLevel(&scene, colour, 0, 7, 0, 8, 0, 9, 0, 0, 0, false);
    step->SetPanTiltDmxLevel(&scene, 0, 0, 50, 0, 0, false);
    step->SetPanTiltDmxLevel(&scene, moving, 0, 51, 0, 0, false);
    // Pan 0 maps to 10, the bottom of its preset, and the later call leaves tilt at 51.
    EXPECT_EQ(CSceneKit::Placed(step), (Placed{{0, 0, {7, 8, 9}}, {0, 10, {10, 51}}, {0, 20, {0}}}));
    step->SetPanTiltDmxLevel(&scene, moving, 0, 255, 52, 0, 0, false);
    step->SetColorDmxLevel(&scene, colour, 0, 1, 0, 1, 0, 1, 0, 0, 0, true);  // no master colour
    step->SetColorDmxLevel(&scene, dimmer, 0, 1, 0, 1, 0, 1, 0, 0, 0, false);
    EXPECT_EQ(CSceneKit::Placed(step), (Placed{{0, 0, {7, 8, 9}}, {0, 10, {200, 52}}, {0, 20, {0}}}));

    // Sets the levels to zero but keeps the records, so the update below has something to fill.
    step->ResetDmxLevels();
    EXPECT_EQ(CSceneKit::Placed(step), (Placed{{0, 0, {0, 0, 0}}, {0, 10, {0, 0}}, {0, 20, {0}}}));
    kit.show().sceneLevels[0][1] = 5;
    // Takes the levels from the show's scene output, where address 1 is the second channel of
    // `colour`.
    step->UpdateDmxLevels();
    EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(colour)), (Levels{0, 5, 0}));
}

TEST(StepTest, ReadingRefreshesRecordsAndAddsMissingOnes)
{
    CSceneKit kit;
    CFixture* a = kit.Patch(2, 0, 0);
    CFixture* b = kit.Patch(2, 0, 2);
    CFixture* quiet = kit.Patch(2, 0, 4);
    kit.Select({a});
    CScene scene("A");
    CStep* step = CSceneKit::AddStep(scene, {{a, {5, 5}}});
    CStep* other = CSceneKit::AddStep(scene, {});
    kit.Edit(0, 0, 1);
    kit.Edit(0, 3, 2);

    // Limited to the selection: `a` loses its old 5, 5 to the edited values, and `b` isn't added
    // although address 3 is edited.
    step->ReadDmxLevels(&scene, true);
    EXPECT_EQ(CSceneKit::Placed(step), (Placed{{0, 0, {1, 0}}}));
    // The whole group: b has an edited channel and is added; quiet has none.
    step->ReadDmxLevels(&scene, false);
    EXPECT_EQ(CSceneKit::Placed(step), (Placed{{0, 0, {1, 0}}, {0, 2, {0, 2}}}));
    // A fixture added to one step gets a record in the scene's other step too.
    EXPECT_EQ(other->GetFixtLevels(b) != nullptr, true);
    EXPECT_EQ(other->GetFixtLevels(quiet), nullptr);

    kit.Edit(0, 5, 3);
    // Reading a single fixture creates its record if there is none; address 5 is its second
    // channel.
    other->ReadFixtureDmxLevels(&scene, quiet);
    EXPECT_EQ(CSceneKit::Levels(other->GetFixtLevels(quiet)), (Levels{0, 3}));
}

TEST(StepTest, FixturesOutsideTheUniversesGetNoRecord)
{
    CSceneKit kit(2);
    // Three channels from 510 would need address 512, one past the last. The other two are in
    // universes outside 0 and 1.
    CFixture* across = kit.Patch(3, 0, 510);
    CFixture* beyond = kit.Patch(1, 2, 0);
    CFixture* negative = kit.Patch(1, -1, 0);
    // Address 510 has a level in both the edit layer and the input, so each way of reading finds
    // something there. It may be recorded as a raw channel, but not as this fixture.
    kit.Edit(0, 510, 9);
    kit.show().dmxInLevels[0][510] = 9;
    kit.Select({across, beyond, negative});
    CScene scene("A");
    CSceneKit::AddStep(scene, {});

    CStep read(&scene, true, false);
    CStep selected(&scene, true, true);
    CStep recorded(&scene, 0, 0, 0);
    for (CStep* step : {&read, &selected, &recorded})
        for (const CRecordRef levels : step->fixtLevels)
            EXPECT_NE(levels->fixture, across);
    for (CFixture* fixture : {across, beyond, negative}) {
        CStep* step = scene.steps.first();
        // Adding, setting at the cursor and the scene's own check are tried in turn; none may
        // create a record.
        step->AddFixtureLevels(fixture, &scene, true);
        step->SetCursorDmxLevel(&scene, fixture, 0, 1);
        scene.CheckActivFixture(fixture);
        EXPECT_EQ(step->GetFixtLevels(fixture), nullptr);
        EXPECT_FALSE(CStep::IsInShow(fixture));
    }
    // The limit case that fits: two channels from 510 end exactly at 511.
    EXPECT_TRUE(CStep::IsInShow(kit.Patch(2, 1, 510)));
}
