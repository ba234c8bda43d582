// The pan/tilt preview tick over a generator's tables: the interpolation of 8-bit and
// 16-bit beams, the beam's preset, the wrap from the last step to the first, and the two
// rules of the play mark.

#include <gtest/gtest.h>

#include <QMap>

#include <memory>

#include "effects/PanTiltPreview.h"
#include "fixtures/Fixture.h"
#include "support/FixtureKit.h"
#include "support/GeneratorKit.h"

namespace {

QByteArray Table(std::initializer_list<int> bytes)
{
    QByteArray table;
    for (int b : bytes)
        table.append(static_cast<char>(b));
    return table;
}

struct PanTiltPreview : ::testing::Test {
    // The records were handed in without an effect, which the generator frees them with.
    ~PanTiltPreview() override { qDeleteAll(generator.panTiltFixtures); }

    // A moving head at address 10 of universe 0: pan, tilt, with fine bytes when 16-bit;
    // `panRange` gives its pan channel a "Pan" preset.
    CFixture* Head(bool b16, bool panRange = false)
    {
        auto builder = std::make_unique<ProfileBuilder>();
        COBChannel* pan = builder->Add(CHANNEL_PAN, {}, b16);
        if (panRange)
            ProfileBuilder::AddPreset(pan, PRESET_PAN, 64, 191);
        builder->Add(CHANNEL_TILT, {}, b16);
        CFixtureProfile* profile = builder->Sort();
        builders.push_back(std::move(builder));
        fixtures.push_back(std::make_unique<CFixture>(10, 0, 1, -1, "Head", profile, false, false, 0));
        return fixtures.back().get();
    }
    CPanTiltEffectFixture* Record(CFixture* fixture, QByteArray pan, QByteArray tilt, QByteArray panFine = {},
                                  QByteArray tiltFine = {})
    {
        auto* entry = new CPanTiltEffectFixture(fixture, 0);
        entry->pan = pan;
        entry->tilt = tilt;
        entry->panFine = panFine;
        entry->tiltFine = tiltFine;
        generator.panTiltFixtures.append(entry);
        generator.stepCount = pan.size();
        return entry;
    }
    bool Tick(int elapsedMs, ePanTiltPlayMark rule = PLAY_MARK_GENERATOR)
    {
        return TickPanTiltPreview(generator, pos, 100, elapsedMs, &writer, rule, mark);
    }

    std::vector<std::unique_ptr<ProfileBuilder>> builders;
    std::vector<std::unique_ptr<CFixture>> fixtures;
    CEffectGenerator generator;
    SPanTiltPreviewPos pos;
    QMap<int, int> written;  // address -> level, universe 0
    PanTiltLevelWriter writer = [this](int universe, int address, unsigned char level) {
        EXPECT_EQ(universe, 0);
        written[address] = level;
    };
    QPoint mark;
};

} // namespace

TEST_F(PanTiltPreview, EightBitBeamsInterpolateTheCoarseByteIntoTheirPreset)
{
    Record(Head(false), Table({0, 200}), Table({50, 50}));
    Record(Head(false, true), Table({0, 200}), Table({0, 0}));
    fixtures.back()->address = 20;
    Tick(50);
    EXPECT_EQ(written.value(10), 100);
    EXPECT_EQ(written.value(11), 50);
    EXPECT_EQ(written.value(20), 64 + 100 * 127 / 255);  // scaled into 64..191
    EXPECT_EQ(pos.timeInStep, 50);
}

TEST_F(PanTiltPreview, SixteenBitBeamsWriteCoarseAndFine)
{
    CFixture* head = Head(true);
    ASSERT_TRUE(head->profile->panTilt16Bit);
    Record(head, Table({0, 1}), Table({2, 2}), Table({0, 0}), Table({10, 10}));
    Tick(50);
    EXPECT_EQ(written.value(10), 0);    // pan 128: coarse 0 ...
    EXPECT_EQ(written.value(11), 128);  // ... fine 128
    EXPECT_EQ(written.value(12), 2);
    EXPECT_EQ(written.value(13), 10);
}

TEST_F(PanTiltPreview, StepsAdvanceDroppingTheRemainderAndWrapToTheFirst)
{
    Record(Head(false), Table({0, 100, 200}), Table({0, 0, 0}));
    pos.curStep = 1;
    pos.nextStep = 2;
    Tick(130);  // a step change: the 30 ms past it are dropped
    EXPECT_EQ(pos.curStep, 2);
    EXPECT_EQ(pos.nextStep, 0);
    EXPECT_EQ(pos.timeInStep, 0);
    EXPECT_EQ(written.value(10), 200);
    Tick(50);  // halfway from the last point back to the first
    EXPECT_EQ(written.value(10), 100);

    // No steps: nothing plays and the position stays.
    generator.stepCount = 0;
    EXPECT_FALSE(Tick(50));
    EXPECT_EQ(pos.timeInStep, 50);
}

TEST_F(PanTiltPreview, ThePlayMarkFollowsTheGeneratorOrTheFirstRecord)
{
    // Record 0 has no fixture and is skipped; record 1 plays.
    Record(nullptr, Table({0, 0}), Table({0, 0}));
    Record(Head(false), Table({40, 40}), Table({60, 60}));
    generator.pan = Table({100, 100});
    generator.tilt = Table({120, 120});
    ASSERT_TRUE(Tick(10, PLAY_MARK_GENERATOR));
    EXPECT_EQ(mark, QPoint(100 << 8, 120 << 8));
    EXPECT_EQ(written.value(10), 40);

    mark = QPoint(-1, -1);
    ASSERT_TRUE(Tick(10, PLAY_MARK_FIRST_RECORD));
    EXPECT_EQ(mark, QPoint(0, 0));  // none computed for the skipped record

    // A first record that plays gives its own values.
    generator.panTiltFixtures.swapItemsAt(0, 1);
    ASSERT_TRUE(Tick(10, PLAY_MARK_FIRST_RECORD));
    EXPECT_EQ(mark, QPoint(40 << 8, 60 << 8));

    // Without the generator's own tables the first rule leaves the mark alone.
    generator.pan.clear();
    EXPECT_FALSE(Tick(10, PLAY_MARK_GENERATOR));
}
