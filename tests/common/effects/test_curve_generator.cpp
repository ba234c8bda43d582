#include <gtest/gtest.h>

#include <QVector>

#include <algorithm>
#include <cmath>

#include "effects/CurveGenerator.h"

namespace {

enum { SINE, SQUARE, TRIANGLE, PULSE, DOUBLE_SQUARE, SAW_UP, SAW_DOWN };

// A generator writing into its own 200 samples, pre-filled with a marker so that unwritten
// samples show.
struct Wave {
    CCurveGenerator gen;
    QVector<unsigned int> samples = QVector<unsigned int>(CCurveGenerator::SAMPLE_COUNT, 7);

    Wave() { gen.buffer = samples.data(); }

    float Run(int type, float ratio, int amplitude = 255, int phase = 0, int offset = 127)
    {
        gen.Update(type, amplitude, phase, offset, ratio);
        return ratio;
    }
    int At(int i) const { return static_cast<int>(samples.at(i)); }
};

} // namespace

TEST(CurveGenerator, SineClosesItsPeriodByRaisingTheRatio)
{
    Wave w;
    const float ratio = w.Run(SINE, 5.0f);
    EXPECT_NEAR(5.02513, ratio, 0.0002);
    EXPECT_EQ(32112, w.At(0));
    EXPECT_EQ(32112, w.At(199));
    EXPECT_EQ(0u, *std::min_element(w.samples.begin(), w.samples.end())) << "the trough is limited";
    EXPECT_NEAR(64878, static_cast<int>(*std::max_element(w.samples.begin(), w.samples.end())), 2);
    EXPECT_EQ(ratio, w.gen.lastRatio);

    // The same type and ratio again is not adjusted: a ratio set as the last one stays.
    w.gen.lastRatio = 5.0f;
    EXPECT_EQ(5.0f, w.Run(SINE, 5.0f));
    // Another type forgets the last ratio.
    EXPECT_EQ(8.0f, w.Run(SQUARE, 5.0f));
}

TEST(CurveGenerator, SquareFamilyKeepsWholePeriods)
{
    Wave w;
    EXPECT_EQ(8.0f, w.Run(SQUARE, 5.0f)) << "half period 160 becomes 100";
    // Offset 127 is -1 % without the sine's middle: the low level is limited to 0.
    for (int i : {0, 99})
        EXPECT_EQ(0, w.At(i)) << i;
    for (int i : {100, 199})
        EXPECT_EQ(65535 - 655, w.At(i)) << i;

    // Full offset (+50 %) lifts the low level to 32767; ratio 16 gives half periods of 50.
    // Amplitude 128 is 25 %: a peak of 32767 over the low level.
    Wave t;
    EXPECT_EQ(16.0f, t.Run(TRIANGLE, 16.0f, 128, 0, 255));
    EXPECT_EQ(32767, t.At(0));
    EXPECT_NEAR(32767 + 49 * 32767 / 50, t.At(49), 1);
    EXPECT_EQ(t.At(49), t.At(50)) << "the turn repeats the top";
    EXPECT_LT(t.At(75), t.At(50));
    EXPECT_NEAR(t.At(0), t.At(100), 1) << "back down after a full period";

    Wave d;
    d.Run(DOUBLE_SQUARE, 16.0f, 255, 0, 255);
    const int quarters[] = {d.At(0), d.At(25), d.At(50), d.At(75), d.At(100)};
    EXPECT_EQ(32767, quarters[0]);
    EXPECT_EQ(32767 + 65535 / 2, quarters[1]);
    EXPECT_EQ(65535, quarters[2]) << "limited";
    EXPECT_EQ(32767 + 65535 / 2, quarters[3]);
    EXPECT_EQ(32767, quarters[4]);

    Wave up, down;
    up.Run(SAW_UP, 16.0f, 128, 0, 127);     // 25 % amplitude, low 0 (limited from -655)
    down.Run(SAW_DOWN, 16.0f, 128, 0, 255); // 25 % amplitude above +50 %
    EXPECT_EQ(0, up.At(0));
    EXPECT_GT(up.At(49), up.At(48));
    EXPECT_EQ(up.At(0), up.At(50)) << "restarts every half period";
    EXPECT_EQ(32767 + 32767, down.At(0));
    EXPECT_LT(down.At(49), down.At(48));
    EXPECT_EQ(down.At(0), down.At(50));
}

TEST(CurveGenerator, PhaseShiftsTheSquareFamily)
{
    Wave plain, shifted, negative;
    plain.Run(SQUARE, 8.0f);
    shifted.Run(SQUARE, 8.0f, 255, 10);
    for (int i = 0; i < 180; i++)
        ASSERT_EQ(plain.At(i + 20), shifted.At(i)) << i;

    // A negative phase leaves the first samples as they were.
    negative.Run(SQUARE, 8.0f, 255, -5);
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(7, negative.At(i)) << i;
    EXPECT_EQ(plain.At(0), negative.At(10));
    Wave far;
    far.Run(SQUARE, 8.0f, 255, -1000);
    EXPECT_TRUE(std::all_of(far.samples.begin(), far.samples.end(), [](unsigned v) { return v == 7; }));
}

TEST(CurveGenerator, PulseSwellsAndFades)
{
    Wave w;
    const float ratio = w.Run(PULSE, 5.3f);
    EXPECT_EQ(5.3f, ratio) << "the pulse keeps its ratio";
    const int base = 32112;
    EXPECT_EQ(base, w.At(0)) << "the envelope starts at 0";
    int swing = 0;
    for (int i = 0; i < 200; i++)
        swing = std::max(swing, std::abs(w.At(i) - base));
    // Amplitude 255 / 2 is 24 %: k = 786.42, the envelope tops at 50.
    EXPECT_GT(swing, 25000);
    EXPECT_LE(swing, 786.42 * 50 + 1);
    EXPECT_LT(std::abs(w.At(199) - base), 786.42 * 0.5 + 1) << "and ends near 0";
}

TEST(CurveGenerator, IntensityAndUnknownTypes)
{
    Wave full, half;
    full.Run(SQUARE, 8.0f);
    half.gen.intensityFactor = 0.5f;
    half.Run(SQUARE, 8.0f);
    EXPECT_EQ(full.At(150) / 2, half.At(150));

    for (int type : {-1, 7, 100}) {
        Wave w;
        w.Run(type, 5.0f);
        EXPECT_TRUE(std::all_of(w.samples.begin(), w.samples.end(), [](unsigned v) { return v == 0; })) << type;
    }
}

// Ratios a file may hold: none hangs or divides by zero, and every sample stays 16 bits.
TEST(CurveGenerator, AnyRatioEnds)
{
    const struct {
        float ratio;
        float square;   // the square family's ratio after the call (0 is the reset last ratio: unchanged)
    } cases[] = {{0.0f, 0.0f}, {300.0f, 300.0f}, {1000.0f, 1000.0f}, {-3.0f, -3.0f}, {2.0e7f, 2.0e7f}};
    for (const auto& c : cases) {
        for (int type = SINE; type <= SAW_DOWN; type++) {
            Wave w;
            const float ratio = w.Run(type, c.ratio);
            if (type == SQUARE || type == TRIANGLE || type == DOUBLE_SQUARE || type == SAW_UP || type == SAW_DOWN) {
                EXPECT_EQ(c.square, ratio) << c.ratio << " type " << type;
            }
            for (unsigned v : w.samples)
                ASSERT_LE(v, 65535u) << c.ratio << " type " << type;
        }
    }
    // Ratio 0 after another ratio: an infinite half period, raised to whole periods.
    Wave zero;
    zero.gen.lastType = SQUARE;
    zero.gen.lastRatio = 5.0f;
    EXPECT_EQ(8.0f, zero.Run(SQUARE, 0.0f));
    // From about 256 on a step of 0.00001 no longer moves the sine's ratio: it stays.
    Wave w;
    EXPECT_EQ(300.0f, w.Run(SINE, 300.0f));
}
