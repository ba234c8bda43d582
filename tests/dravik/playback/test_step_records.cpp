#include <gtest/gtest.h>

#include <memory>

#include "effects/Effect.h"
#include "playback/FixtureLevels.h"
#include "playback/LevelBytes.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "support/SceneKit.h"

namespace {
using Placed = QList<CSceneKit::SPlaced>;
}

// A record's bytes sit in room its step lent it until they outgrow it.
TEST(LevelBytesTest, BorrowedRoomThenHeap)
{
    char room[4] = {9, 9, 9, 9};
    CLevelBytes bytes;
    bytes.Borrow(room, 3);
    EXPECT_TRUE(bytes.isEmpty());
    bytes.fill('\0', 3);
    bytes[1] = 7;
    EXPECT_EQ(bytes.constData(), room);
    EXPECT_EQ(bytes, QByteArray("\x00\x07\x00", 3));
    EXPECT_EQ(room[3], 9) << "no byte past the room lent";

    // Past the room: the bytes move, the room keeps what it held.
    bytes.resize(5);
    EXPECT_NE(bytes.constData(), room);
    EXPECT_EQ(bytes, QByteArray("\x00\x07\x00\x00\x00", 5));
    bytes[4] = 1;
    EXPECT_EQ(room[1], 7);
    EXPECT_EQ(QByteArray(bytes), QByteArray("\x00\x07\x00\x00\x01", 5));

    // Copies own their bytes; assigning a QByteArray replaces size and bytes.
    CLevelBytes copy(bytes);
    copy[0] = 3;
    EXPECT_EQ(bytes.at(0), 0);
    EXPECT_EQ(copy.toHex(), QByteArray("0307000001"));
    copy = QByteArray("\x05", 1);
    EXPECT_EQ(copy.size(), 1);
    copy.truncate(4);
    EXPECT_EQ(copy.size(), 1);
    copy.truncate(0);
    EXPECT_TRUE(copy.isEmpty());

    // A second borrow drops the heap bytes.
    char other[2] = {0, 0};
    bytes.Borrow(other, 2);
    bytes = QByteArray("\x04\x06", 2);
    EXPECT_EQ(other[0], 4);
    EXPECT_EQ(other[1], 6);
}

// Records made in a step's block are deleted, grown and replaced by the scene's upkeep as
// records made alone are.
TEST(StepRecordsTest, PooledRecordsLiveLikeHeapRecords)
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

    // Growing past the channels the block gave keeps every level.
    CFixtureLevels* grown = frame->fixtLevels.at(1);
    grown->PutLevel(6, 4);
    EXPECT_EQ(grown->levels, QByteArray("\x00\x08\x00\x00\x00\x00\x04", 7));

    // A record added after the build, then removed and deleted by hand.
    frame->AddFixtureLevels(kit.Patch(1, 0, 30), &scene, true);
    ASSERT_EQ(frame->fixtLevels.size(), 3);
    delete frame->fixtLevels.takeLast();

    // Removing a fixture deletes its pooled records and puts raw-channel records in place.
    QList<CFixture*> removed{a};
    scene.RemoveFixtures(removed);
    for (const CStep* step : {frame, copy}) {
        ASSERT_EQ(step->fixtLevels.size(), 4);
        EXPECT_EQ(step->fixtLevels.last()->fixture, b);
    }
    EXPECT_EQ(frame->fixtLevels.first()->GetLevel(0), 50);
    EXPECT_EQ(copy->fixtLevels.at(1)->GetLevel(0), 99);
    // The scene deletes the rest with its steps.
}
