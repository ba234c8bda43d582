#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "effects/Effect.h"
#include "playback/FixtureLevels.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "support/SceneKit.h"

namespace {
using Placed = QList<CSceneKit::SPlaced>;

using Contents = QList<QPair<CFixture*, QByteArray>>;

// Every record of a step with its bytes, in order.
Contents Records(const CStep* step)
{
    Contents contents;
    for (const CRecordRef record : step->fixtLevels)
        contents.append({record->fixture, record->levels.toByteArray()});
    return contents;
}
}

// A step's records share one block: adding, removing, growing and cutting a record keep
// every other record's bytes; a copy shares its source's fixture list until either changes.
TEST(StepRecordsTest, OneBlockPerStepAndCopiesIndependent)
{
    CSceneKit kit;
    CFixture* a = kit.Patch(3, 0, 10);
    CFixture* b = kit.Patch(2, 0, 20);
    CFixture* c = kit.Patch(1, 0, 30);
    CScene scene("A");
    CStep* step = CSceneKit::AddStep(scene, {{a, {1, 2, 3}}, {b, {4, 5}}});
    auto* copy = new CStep(&scene, step, nullptr);
    scene.steps.append(copy);
    const Contents start{{a, QByteArray("\x01\x02\x03", 3)}, {b, QByteArray("\x04\x05", 2)}};
    ASSERT_EQ(Records(copy), start);

    struct Row {
        const char* change;
        std::function<void(CStep*)> apply;
        Contents expected;
    } rows[] = {
        {"insert at 1", [&](CStep* s) { s->AddRecord(c, QByteArray("\x09", 1), 1); },
         {{a, QByteArray("\x01\x02\x03", 3)}, {c, QByteArray("\x09", 1)}, {b, QByteArray("\x04\x05", 2)}}},
        {"add zeros at the end", [&](CStep* s) { s->AddRecord(c); },
         {{a, QByteArray("\x01\x02\x03", 3)}, {b, QByteArray("\x04\x05", 2)}, {c, QByteArray("\x00", 1)}}},
        {"remove the first", [](CStep* s) { s->RemoveRecord(0); }, {{b, QByteArray("\x04\x05", 2)}}},
        {"grow the first", [](CStep* s) { s->fixtLevels.first()->PutLevel(4, 7); },
         {{a, QByteArray("\x01\x02\x03\x00\x07", 5)}, {b, QByteArray("\x04\x05", 2)}}},
        {"cut the first", [](CStep* s) { s->ResizeRecord(0, 1); },
         {{a, QByteArray("\x01", 1)}, {b, QByteArray("\x04\x05", 2)}}},
        {"keep the second", [](CStep* s) { s->KeepRecords({false, true}); }, {{b, QByteArray("\x04\x05", 2)}}},
        {"set a level", [](CStep* s) { s->fixtLevels.last()->PutLevel(0, 99); },
         {{a, QByteArray("\x01\x02\x03", 3)}, {b, QByteArray("\x63\x05", 2)}}},
    };
    for (Row& row : rows) {
        CStep changed(&scene, copy, nullptr);
        row.apply(&changed);
        EXPECT_EQ(Records(&changed), row.expected) << row.change;
        EXPECT_EQ(Records(copy), start) << row.change << ": the source changed";
        EXPECT_EQ(Records(step), start) << row.change;
    }

    // Swapping takes the other step's records whole.
    CStep other(&scene, false, false);
    other.AddRecord(c, QByteArray("\x08", 1));
    other.SwapRecords(*copy);
    EXPECT_EQ(Records(copy), (Contents{{c, QByteArray("\x08", 1)}}));
    EXPECT_EQ(Records(&other), start);
    EXPECT_EQ(copy->GetFixtLevels(a), nullptr);
    EXPECT_EQ(copy->GetFixtLevels(c), copy->fixtLevels.first());
}

// Records of an effect's frames are grown and replaced by the scene's upkeep as any other.
TEST(StepRecordsTest, FrameRecordsLiveLikeAnyRecords)
{
    CSceneKit kit;
    CFixture* a = kit.Patch(3, 0, 10);
    CFixture* b = kit.Patch(2, 0, 20);
    kit.Edit(0, 10, 50);
    kit.Edit(0, 21, 8);
    std::unique_ptr<CEffect> effect(CreateEffect(EFFECT_CURVE));
    effect->fixtures = {a, b};
    effect->fixtureSel = {true, true};

    CScene scene("A");
    auto* frame = new CStep(&scene, 40, 0, effect.get());
    scene.steps.append(frame);
    ASSERT_EQ(CSceneKit::Placed(frame), (Placed{{0, 10, {50, 0, 0}}, {0, 20, {0, 8}}}));

    // A copy is independent of its source.
    auto* copy = new CStep(&scene, frame, effect.get());
    scene.steps.append(copy);
    copy->fixtLevels.first()->PutLevel(1, 99);
    EXPECT_EQ(frame->fixtLevels.first()->GetLevel(1), 0);

    // Growing past the channels the frame gave keeps every level.
    CRecordRef grown = frame->fixtLevels.at(1);
    grown->PutLevel(6, 4);
    EXPECT_EQ(grown->levels, QByteArray("\x00\x08\x00\x00\x00\x00\x04", 7));
    EXPECT_EQ(frame->fixtLevels.at(1)->levels, QByteArray("\x00\x08\x00\x00\x00\x00\x04", 7));

    // A record added after the build, then removed.
    frame->AddFixtureLevels(kit.Patch(1, 0, 30), &scene, true);
    ASSERT_EQ(frame->fixtLevels.size(), 3);
    frame->RemoveRecord(2);

    // Removing a fixture puts raw-channel records in place of its record.
    QList<CFixture*> removed{a};
    scene.RemoveFixtures(removed);
    for (const CStep* step : {frame, copy}) {
        ASSERT_EQ(step->fixtLevels.size(), 4);
        EXPECT_EQ(step->fixtLevels.last()->fixture, b);
    }
    EXPECT_EQ(frame->fixtLevels.first()->GetLevel(0), 50);
    EXPECT_EQ(copy->fixtLevels.at(1)->GetLevel(0), 99);
}
