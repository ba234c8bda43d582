// The curve preview's arithmetic with a writer of the test's own: the play position, the
// 8-bit and 16-bit blends and which fixtures are written.

#include <gtest/gtest.h>

#include <map>

#include "effects/CurveEffect.h"
#include "effects/CurvePreview.h"
#include "effects/EffectFixture.h"
#include "fixtures/Fixture.h"
#include "fixtures/OBChannel.h"
#include "support/FixtureKit.h"

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray table;
    for (int v : values)
        table.append(static_cast<char>(v));
    return table;
}

class CurvePreviewTest : public ::testing::Test
{
protected:
    CurvePreviewTest()
    {
        builder.Add(CHANNEL_PAN, {}, true);  // channels 0 and 1
        builder.Add(CHANNEL_DIMMER);         // channel 2
        fixture = std::make_unique<CFixture>(0, 0, 1, -1, QStringLiteral("F"), builder.Sort(), false, false, 0);
        fixture->selectedBeam.SelectAll();
        Entry(CHANNEL_PAN, Bytes({0x10, 0x20}), Bytes({0x00, 0x80}));
        Entry(CHANNEL_DIMMER, Bytes({0, 100}), QByteArray());
    }
    ~CurvePreviewTest() override { effect.ReleaseEffectFixtures(); }

    void Entry(obChannelType type, const QByteArray& coarse, const QByteArray& fine)
    {
        effect.AppendEntry(curveEffectParam(), true, type, 0);
        auto* record = new CEffectFixture(fixture.get());
        record->coarse = coarse;
        record->fine = fine;
        effect.effectFixtures.append(QList<CEffectFixture*>{record});
    }
    // Channel index -> the last value written.
    std::map<int, int> Write(float fraction)
    {
        std::map<int, int> written;
        preview.WriteLevels(effect, fraction, [&](const CFixture* f, const COBChannel* channel, unsigned char v) {
            EXPECT_EQ(f, fixture.get());
            written[channel->index] = v;
        });
        return written;
    }

    ProfileBuilder builder;
    std::unique_ptr<CFixture> fixture;
    CCurveEffect effect;
    CCurvePreview preview;
};

TEST_F(CurvePreviewTest, BlendsEightAndSixteenBits)
{
    preview.curFrame = 0;
    preview.nextFrame = 1;
    // Pan 0x1000 -> 0x2080 at a quarter: 0x1000 + 0x1080 / 4 = 0x1420.
    std::map<int, int> w = Write(0.25f);
    EXPECT_EQ(w[0], 0x14);
    EXPECT_EQ(w[1], 0x20);
    EXPECT_EQ(w[2], 25);
    // Equal frames: both bytes as they stand.
    preview.nextFrame = 0;
    w = Write(0.5f);
    EXPECT_EQ(w[0], 0x10);
    EXPECT_EQ(w[1], 0x00);
    EXPECT_EQ(w[2], 0);
    // Without a selected beam nothing is written.
    fixture->selectedBeam.ResetSelection();
    EXPECT_TRUE(Write(0.5f).empty());
    // An inactive entry is skipped.
    fixture->selectedBeam.SelectAll();
    effect.activeChannels[0] = false;
    w = Write(0.0f);
    EXPECT_EQ(w.count(0), 0u);
    EXPECT_EQ(w.count(2), 1u);
}

TEST_F(CurvePreviewTest, PositionMovesByPointsPerStep)
{
    EXPECT_FALSE(preview.Tick(10, 0, 40.0f, 25));
    EXPECT_FALSE(preview.Tick(10, 200, 0.0f, 25));
    EXPECT_TRUE(preview.Tick(30, 200, 40.0f, 25));
    EXPECT_EQ(preview.curFrame, 0);
    EXPECT_FLOAT_EQ(preview.Fraction(40.0f), 0.75f);
    EXPECT_TRUE(preview.Tick(90, 200, 40.0f, 25));  // 120 ms: three steps of 8 frames
    EXPECT_EQ(preview.curFrame, 24);
    EXPECT_EQ(preview.nextFrame, 48);
    EXPECT_FLOAT_EQ(preview.timeInStep, 0.0f);
    EXPECT_EQ(preview.CursorPos(0.5f), 36);
    preview.playPos = 195.0f;
    EXPECT_TRUE(preview.Tick(40, 200, 40.0f, 25));
    EXPECT_EQ(preview.curFrame, 0) << "past the frames: from the start";
    EXPECT_FLOAT_EQ(preview.playPos, 0.0f);
    preview.nextFrame = 0;
    EXPECT_EQ(preview.CursorPos(0.5f), 100) << "towards frame 200 after the last";
}

}  // namespace
