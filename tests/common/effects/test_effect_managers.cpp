// The colour previews' play position with a writer of the test's own: what the program
// kind chooses on a restart, which records are written and with what colour.

#include <gtest/gtest.h>

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "effects/MatrixEffectManager.h"
#include "effects/TrichroEffectManager.h"
#include "fixtures/Fixture.h"
#include "support/FixtureKit.h"
#include "support/ProfileKit.h"

namespace {

// One call of the writer, kept in call order in `writes`. The fixture pointer is borrowed, not
// owned.
struct SWrite {
    CFixture* fixture;
    int beam;
    COBColor color;
};

// One byte per step. The cast keeps the low eight bits, so a level above 127 is stored as its bit
// pattern even where char is signed.
QByteArray Table(std::initializer_list<int> values)
{
    QByteArray table;
    for (int v : values)
        table.append(static_cast<char>(v));
    return table;
}

class EffectManagerTest : public ::testing::Test
{
protected:
    EffectManagerTest()
    {
        rgbw.Add(CHANNEL_RED);
        rgbw.Add(CHANNEL_GREEN);
        rgbw.Add(CHANNEL_BLUE);
        rgbw.Add(CHANNEL_WHITE);
        fixture = std::make_unique<CFixture>(0, 0, 1, -1, QStringLiteral("F"), rgbw.Sort(), false, false, 0);
        generator.effect = new CTrichroEffect(80);
        generator.tableKind = 1;  // the records below are colour records: Release frees them
    }
    // Members are destroyed after this body, so the fixture the records point to still exists
    // while Release frees them.
    ~EffectManagerTest() override { generator.Release(true); }

    // Adds one beam's colour table. Green and blue are zero-filled to the length of red, so white
    // must be given the same length. The step count comes from the last record added, so the
    // records of one test need equally long tables.
    void AddRecord(CFixture* f, int beam, std::initializer_list<int> red, std::initializer_list<int> white)
    {
        auto* record = new CColorEffectFixture(f, beam);
        record->outRed = Table(red);
        record->outGreen = QByteArray(record->outRed.size(), 0);
        record->outBlue = QByteArray(record->outRed.size(), 0);
        record->outWhite = Table(white);
        generator.colorFixtures.append(record);
        generator.stepCount = record->outRed.size();
        generator.cellCount = generator.colorFixtures.size();
    }
    // The lambda appends to this object's `writes`, so a test that uses several managers has to
    // clear the list between them.
    void Record(CTrichroEffectManager& manager)
    {
        manager.writer = [this](CColorEffect*, CFixture* f, int beam, const COBColor& c) {
            writes.push_back({f, beam, c});
        };
    }

    ProfileBuilder rgbw;
    std::unique_ptr<CFixture> fixture;
    CEffectGenerator generator;
    std::vector<SWrite> writes;
};

TEST_F(EffectManagerTest, RestartAfterFewerStepsByKind)
{
    AddRecord(fixture.get(), 0, {10, 20, 30, 40}, {0, 0, 0, 0});
    for (eSoftwareType kind : {SOFT_DRAVIK, SOFT_ORBENA}) {
        ScopedSoftwareType scoped(kind);
        CTrichroEffectManager manager(&generator);
        // Set again for each kind, because the previous pass left it at 2.
        generator.stepCount = 4;
        manager.stepTime = 100;
        manager.StartPlaying(true);
        // One tick of a full step time (100 of 100) leaves step 1 current and step 2 next.
        manager.OnTimer(false, 100);
        ASSERT_EQ(manager.curStep, 1);
        ASSERT_EQ(manager.nextStep, 2);
        manager.StopPlaying();
        generator.stepCount = 2;  // the recomputed frames end before the next step
        manager.StartPlaying(false);
        // With two steps left, step 1 still exists but the saved next step 2 does not. Orbena goes
        // back to 0, the other kind stays at 1, and both begin the step at time 0.
        EXPECT_EQ(manager.curStep, kind == SOFT_ORBENA ? 0 : 1) << kind;
        EXPECT_EQ(manager.GetCurStepTime(), 0) << kind;
    }
}

TEST_F(EffectManagerTest, WriterGetsTheUnmixedColourOfNamedBeams)
{
    fixture->selectedBeam.SelectAll();
    AddRecord(fixture.get(), 0, {94}, {60});
    // A record without a fixture and one with beam -1 must not reach the writer, so three records
    // give one write.
    AddRecord(nullptr, 0, {91}, {0});
    AddRecord(fixture.get(), -1, {92}, {0});
    for (bool matrix : {false, true}) {
        writes.clear();
        // One row of three columns matches the three records added above.
        generator.rows = 1;
        generator.cols = 3;
        std::unique_ptr<CTrichroEffectManager> manager(matrix ? new CMatrixEffectManager(&generator)
                                                              : new CTrichroEffectManager(&generator));
        Record(*manager);
        manager->StartPlaying(true);
        manager->OnTimer(false, 10);
        EXPECT_TRUE(writes.empty()) << "write off";
        // The first argument turns writing on; the same tick with false wrote nothing.
        manager->OnTimer(true, 10);
        ASSERT_EQ(writes.size(), 1u) << matrix;
        EXPECT_EQ(writes[0].fixture, fixture.get());
        EXPECT_EQ(writes[0].beam, 0);
        EXPECT_EQ(writes[0].color, COBColor(94, 0, 0, 60)) << "the white is not mixed in";
    }
    // A matrix writes only selected beams.
    fixture->selectedBeam.ResetSelection();
    writes.clear();
    CMatrixEffectManager matrix(&generator);
    Record(matrix);
    matrix.StartPlaying(true);
    matrix.OnTimer(true, 10);
    EXPECT_TRUE(writes.empty());
}

}  // namespace
