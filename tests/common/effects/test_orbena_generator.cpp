// Orbena's effect generator: targets from the effects window, the effect owned once bound,
// white only for targets that have it, and the phase-only distributions.

#include <gtest/gtest.h>

#include "effects/CurveEffect.h"
#include "support/GeneratorKit.h"
#include "support/ProfileKit.h"

namespace {

// Shared set-up for the tests below. Member order matters: orbena is constructed before gen and
// destroyed after it, so the generator lives entirely inside that software type.
struct SOrbenaGenerator
{
    ScopedSoftwareType orbena{SOFT_ORBENA};
    CEffectGenerator gen;

    // A colour effect over `count` targets with `steps` steps of raw `raw`.
    void BindColor(int count, int steps, const COBColor& raw, bool white, int intensity = 100, int saturation = 0)
    {
        // The target count has to be in place before binding, because SetEffect declines an effect
        // made for a different number of targets.
        SetTargets(gen, count);
        auto* effect = new CGradientEffect(count, 1000);
        effect->intensity = intensity;
        effect->saturation = saturation;
        // A failed ASSERT leaves this helper but not the calling test, which then goes on with
        // nothing bound.
        ASSERT_TRUE(gen.SetEffect(effect, 1, white));
        // ComputeEffect is skipped on purpose: the frames are allocated and filled by hand, so a
        // later UpdateEffectIntensity works on a known raw colour instead of a gradient.
        gen.AllocateEffectMemory(steps);
        FillRawColor(gen, raw);
        for (CColorEffectFixture* f : gen.colorFixtures)
            f->outWhite.fill(static_cast<char>(7));   // shows whether the white was written
    }
    // Reads the output tables, that is the colour after intensity, saturation and white were
    // applied, not the raw frames.
    COBColor Out(int target, int step = 0) const
    {
        const CColorEffectFixture* f = gen.colorFixtures.at(target);
        return COBColor(At(f->outRed, step), At(f->outGreen, step), At(f->outBlue, step), At(f->outWhite, step));
    }

    // A curve of one entry over `count` targets (the first `rows` x `cols` on a matrix).
    CCurveEffect* BindCurve(int count, int phi, bool matrix = false, int direction = 0)
    {
        SetTargets(gen, count);
        auto* curve = new CCurveEffect(count, false, 10000);
        curveEffectParam param;
        param.phi = phi;
        param.direction = direction;
        param.offset2 = 90;  // Dravik's level spread: Orbena has none
        curve->AppendEntry(param, true, CHANNEL_DIMMER, 0);
        curve->matrixMode = matrix;
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(gen.SetEffect(curve, 0, false));
        return curve;
    }
    // The unshifted curve, against which the tests compare each target's phase-shifted copy from
    // Target().
    int Master(int step) const { return At(gen.coarse, step); }
    int Target(int k, int step) const { return At(gen.channelFixtures.at(k)->coarse, step); }

    // A pan/tilt figure of 8 points whose point i is pan i * 257 and tilt (7 - i) * 257.
    CPanTiltEffect* BindFigure(int start, bool reversed, bool fine, int points = 8)
    {
        SetTargets(gen, 2);
        auto* figure = new CPanTiltEffect(2, fine);
        EXPECT_TRUE(gen.SetEffect(figure, 2, false));
        // The figure is replaced after binding, as binding gives the effect a standard figure that
        // would overwrite these points.
        figure->start = start;
        figure->sens = reversed;
        figure->pointCount = points;
        figure->shapePan.clear();
        figure->shapeTilt.clear();
        for (int i = 0; i < points; i++) {
            // Multiplying by 257 puts the same number in the high and low byte (3 * 257 = 0x0303),
            // so coarse and fine tables both read back as the point's index. With the default 8
            // points the tilt stays within 0..7.
            figure->shapePan.append(i * 257);
            figure->shapeTilt.append((7 - i) * 257);
        }
        return figure;
    }
};

} // namespace

TEST(OrbenaGenerator, IntensitySaturationAndWhite)
{
    struct Row {
        int intensity, saturation;
        bool white;
        unsigned char whiteMode;
        COBColor raw, expected;  // expected white 7: the output white was not written
    };
    // Worked values: intensity 50 halves and truncates, so white 201 becomes 100. Saturation 50
    // raises each colour by half: 100 gives 150, 50 gives 75, and 200 would give 300 but stops at
    // 255. In white mode 1 the raw white 201 is ignored and the value is derived from red, green
    // and blue.
    const Row rows[] = {
        {50, 0, true, 0, {200, 100, 50, 201}, {100, 50, 25, 100}},
        {100, 50, true, 0, {200, 100, 50, 0}, {255, 150, 75, 0}},
        {100, 0, true, 0, {200, 100, 50, 33}, {200, 100, 50, 33}},   // a plain copy
        {50, 0, false, 0, {200, 100, 50, 201}, {100, 50, 25, 7}},
        {100, 0, false, 1, {200, 100, 50, 201}, {200, 100, 50, 7}},
        {100, 0, true, 1, {200, 100, 50, 201}, {200, 100, 50, GetWhiteValue(200, 100, 50, WCHAN_LINEAR)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.intensity << "/" << row.saturation << " white " << row.white
                                        << " mode " << int(row.whiteMode));
        SOrbenaGenerator t;
        // Has to be in force before UpdateEffectIntensity, which reads the mode at that moment.
        ScopedWhiteMode mode(row.whiteMode);
        t.BindColor(2, 3, row.raw, row.white, row.intensity, row.saturation);
        t.gen.UpdateEffectIntensity();
        for (int s = 0; s < 3; s++)
            EXPECT_EQ(t.Out(1, s), row.expected) << s;
    }
}

TEST(OrbenaGenerator, WhiteModeIsReadOnEveryUpdate)
{
    SOrbenaGenerator t;
    t.BindColor(1, 1, COBColor(200, 100, 50, 201), true);
    {
        // The inner block ends the manual scope before the automatic one opens. The raw frames
        // stay the same throughout, so a changed white can come only from the mode.
        ScopedWhiteMode manual(0);
        t.gen.UpdateEffectIntensity();
        EXPECT_EQ(t.Out(0).w, 201);
    }
    ScopedWhiteMode automatic(1);
    t.gen.UpdateEffectIntensity();
    EXPECT_EQ(t.gen.wMode, WCHAN_LINEAR);
    EXPECT_EQ(t.Out(0).w, GetWhiteValue(200, 100, 50, WCHAN_LINEAR));
}

TEST(OrbenaGenerator, BindingTakesOnlyAnEffectForTheTargets)
{
    SOrbenaGenerator t;
    SetTargets(t.gen, 5);
    // The test holds a bare pointer here; the generator takes ownership when SetEffect returns
    // true.
    auto* bound = new CTrichroEffect(5, 120);
    ASSERT_TRUE(t.gen.SetEffect(bound, 1, true));
    ASSERT_EQ(t.gen.colorFixtures.size(), 5);
    EXPECT_EQ(t.gen.colorFixtures.at(3)->beam, 1);
    // Binding builds the records but computes no frames, so the step count stays 0 until
    // ComputeEffect.
    EXPECT_EQ(t.gen.stepCount, 0);

    // Made for 6 targets while the window selected 5: declined, still the caller's.
    auto* other = new CTrichroEffect(6, 120);
    EXPECT_FALSE(t.gen.SetEffect(other, 1, true));
    EXPECT_FALSE(t.gen.SetEffect(nullptr, 1, true));
    // A declined effect or a null one leaves the earlier binding and its records untouched.
    EXPECT_EQ(t.gen.effect, bound);
    EXPECT_EQ(t.gen.colorFixtures.size(), 5);
    // Correct only because the effect was declined; had SetEffect accepted it, the generator would
    // own it and this would free it twice.
    delete other;

    // The same effect again rebuilds its records without freeing it.
    EXPECT_TRUE(t.gen.SetEffect(bound, 1, true));
    EXPECT_EQ(t.gen.effect, bound);
    t.gen.ComputeEffect();
    EXPECT_GT(t.gen.stepCount, 0);
    EXPECT_EQ(bound->length, 0);  // computing never writes Orbena's length

    // Another kind: the previous records go with the previous effect.
    SetTargets(t.gen, 2);
    // Accepting this effect ends the life of the previous one, so bound must not be used from here
    // on.
    ASSERT_TRUE(t.gen.SetEffect(new CPanTiltEffect(2, false), 2, false));
    EXPECT_TRUE(t.gen.colorFixtures.isEmpty());
    EXPECT_EQ(t.gen.panTiltFixtures.size(), 2);

    t.gen.Release();
    EXPECT_EQ(t.gen.effect, nullptr);
    EXPECT_TRUE(t.gen.panTiltFixtures.isEmpty());
    t.gen.Release();  // nothing bound: nothing happens
}

TEST(OrbenaGenerator, PatternWithoutFramesKeepsTheFrames)
{
    SOrbenaGenerator t;
    SetTargets(t.gen, 6);
    auto* chase = new CTrichroEffect(6, 120);
    ASSERT_TRUE(t.gen.SetEffect(chase, 1, true));
    t.gen.ComputeEffect();
    const int steps = t.gen.stepCount;
    ASSERT_GT(steps, 0);
    // A copy by value, so later writes to the generator's table do not reach it and the comparison
    // below is meaningful.
    const QByteArray red = t.gen.colorFixtures.at(2)->outRed;
    chase->trichroType = 99;  // no pattern: no frame
    t.gen.ComputeEffect();
    EXPECT_EQ(t.gen.stepCount, steps);
    EXPECT_EQ(t.gen.colorFixtures.at(2)->outRed, red);
    EXPECT_EQ(chase->length, 0);
}

TEST(OrbenaGenerator, CurvesPhaseTheTargets)
{
    SOrbenaGenerator t;
    CCurveEffect* curve = t.BindCurve(4, 25);
    t.gen.ComputeEffect();
    ASSERT_EQ(t.gen.stepCount, 200);
    // Guards the two checks that follow: if the curve had equal values at steps 50 and 150, a
    // delay in the wrong direction would pass unnoticed.
    ASSERT_NE(t.Master(150), t.Master(50));
    EXPECT_EQ(t.Target(1, 0), t.Master(150));
    EXPECT_EQ(t.Target(3, 0), t.Master(50));
    // Phase 25 of 200 steps delays each target by 50 more than the one before. Target 1 at step 0
    // reads step -50, which is 150. The added 200 is needed because % keeps the sign of a negative
    // number in C++.
    for (int s = 0; s < 200; s++)
        for (int k = 0; k < 4; k++)
            ASSERT_EQ(t.Target(k, s), t.Master(((s - k * 50) % 200 + 200) % 200)) << k << " " << s;
    // The curve's own records take the targets' frames.
    ASSERT_EQ(curve->effectFixtures.size(), 1);
    // The outer list has one element per curve entry, the inner one a record per target.
    ASSERT_EQ(curve->effectFixtures.at(0).size(), 4);
    EXPECT_EQ(curve->effectFixtures.at(0).at(3)->coarse, t.gen.channelFixtures.at(3)->coarse);
    EXPECT_EQ(curve->effectFixtures.at(0).at(3)->beam, 1);
}

TEST(OrbenaGenerator, CurvesRunAcrossTheMatrix)
{
    SOrbenaGenerator t;
    t.gen.rows = 3;
    t.gen.cols = 4;
    t.BindCurve(12, 50, true, 3);
    t.gen.ComputeEffect();
    ASSERT_EQ(t.gen.stepCount, 200);
    // Targets are numbered row by row, so row r, column c is r * 4 + c. The four targets of a row
    // share one phase, and each row runs two steps ahead of the row before: at step 199, row 1
    // reads step 201 % 200 = 1 and row 2 reads step 3.
    for (int s = 0; s < 200; s++) {
        for (int c = 0; c < 4; c++) {
            ASSERT_EQ(t.Target(0 * 4 + c, s), t.Master(s)) << s;
            ASSERT_EQ(t.Target(1 * 4 + c, s), t.Master((s + 2) % 200)) << s;
            ASSERT_EQ(t.Target(2 * 4 + c, s), t.Master((s + 4) % 200)) << s;
        }
    }
}

TEST(OrbenaGenerator, PanTiltFigureOrder)
{
    struct Row {
        int start;
        bool reversed;
        QList<int> points;
    };
    // All four rows begin at point 2: 10 wraps to 10 - 8 and -6 to -6 + 8. Reversed, the path
    // counts down through 0 and goes on at 7.
    const Row rows[] = {
        {2, false, {2, 3, 4, 5, 6, 7, 0, 1}},
        {2, true, {2, 1, 0, 7, 6, 5, 4, 3}},
        {10, false, {2, 3, 4, 5, 6, 7, 0, 1}},   // a start past the end wraps
        {-6, true, {2, 1, 0, 7, 6, 5, 4, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.start << (row.reversed ? " reversed" : ""));
        SOrbenaGenerator t;
        t.BindFigure(row.start, row.reversed, true);
        t.gen.ComputeEffect();
        ASSERT_EQ(t.gen.stepCount, 8);
        for (CPanTiltEffectFixture* f : t.gen.panTiltFixtures) {
            EXPECT_EQ(Bytes(f->pan), row.points);
            EXPECT_EQ(Bytes(f->panFine), row.points);
            ASSERT_EQ(f->tilt.size(), 8);
            // Tilt was laid out as 7 minus the point index, so starting at point 2 it must read 5.
            // This shows that pan and tilt are taken from the same point.
            EXPECT_EQ(At(f->tilt, 0), 7 - row.points.at(0));
        }
    }
}

TEST(OrbenaGenerator, PanTiltFinesAndPhase)
{
    SOrbenaGenerator t;
    CPanTiltEffect* figure = t.BindFigure(0, false, false);
    figure->phase = 25;
    t.gen.ComputeEffect();
    // Target 1 is the one to look at, since target 0 has no delay. At step 0 it reads point 0 - 2,
    // which wraps to 6.
    CPanTiltEffectFixture* second = t.gen.panTiltFixtures.at(1);
    // Target 1 runs 2 steps (25 % of 8) behind target 0.
    EXPECT_EQ(Bytes(second->pan), (QList<int>{6, 7, 0, 1, 2, 3, 4, 5}));
    // Without 16-bit pan/tilt the fine tables are not written.
    second->panFine.fill(char(9));
    // The marker 9 lies outside the figure's values 0..7, so any write by the next computation
    // would show.
    second->tiltFine.fill(char(9));
    t.gen.ComputeEffect();
    EXPECT_EQ(Bytes(second->panFine), QVector<int>(8, 9).toList());
    EXPECT_EQ(Bytes(second->tiltFine), QVector<int>(8, 9).toList());

    // A figure without points computes nothing.
    SOrbenaGenerator empty;
    empty.BindFigure(3, false, true, 0);
    empty.gen.ComputeEffect();
    EXPECT_EQ(empty.gen.stepCount, 0);
    EXPECT_TRUE(empty.gen.panTiltFixtures.at(0)->pan.isEmpty());
}

TEST(OrbenaGenerator, Gradients)
{
    // Manual white for all the blocks below, so the expected colours carry the pegs' own white of
    // 0.
    ScopedWhiteMode manual(0);
    {
        SCOPED_TRACE("static, default pegs");
        SOrbenaGenerator t;
        SetTargets(t.gen, 4);
        ASSERT_TRUE(t.gen.SetEffect(new CGradientEffect(4, 1000), 1, true));
        t.gen.ComputeEffect();
        ASSERT_EQ(t.gen.stepCount, 1);
        QList<int> reds;
        for (int k = 0; k < 4; k++)
            reds << t.Out(k).r;
        // The position is the target index divided by the count, not by the count minus one: 255 *
        // 3 / 4 is 191 after truncation, so the last target stays short of full red.
        EXPECT_EQ(reds, (QList<int>{0, 63, 127, 191}));
    }
    {
        SCOPED_TRACE("up on 2 rows, without a matrix object");
        SOrbenaGenerator t;
        SetTargets(t.gen, 4);
        auto* gradient = new CGradientEffect(4, 1000);
        gradient->direction = FDIR_UP;
        ASSERT_TRUE(t.gen.SetEffect(gradient, 1, true));
        // Rows and columns are read when computing, so setting them after binding is early enough.
        t.gen.rows = 2;
        t.gen.cols = 2;
        t.gen.ComputeEffect();
        EXPECT_EQ(t.Out(2), COBColor(0, 0, 0, 0));
        EXPECT_EQ(t.Out(3), COBColor(0, 0, 0, 0));
        // Targets 2 and 3, the second row, are the gradient's start at black; the first row lies
        // halfway, 255 / 2 truncated to 127.
        EXPECT_EQ(t.Out(0).r, 127);
        // No rows or columns: the directional fill writes nothing.
        t.gen.rows = 0;
        t.gen.colorFixtures.at(0)->rawRed.fill(char(5));
        t.gen.ComputeEffect();
        // The marker was put in the raw table, yet it is read from the output: the fill is
        // skipped, but the raw frame is still carried over, replacing the earlier 127.
        EXPECT_EQ(t.Out(0).r, 5);
    }
    {
        SCOPED_TRACE("moving, no direction");
        SOrbenaGenerator t;
        SetTargets(t.gen, 3);
        auto* gradient = new CGradientEffect(3, 1000);
        gradient->gradType = 1;
        gradient->pegColors = {COBColor(255, 0, 0, 0), COBColor(0, 255, 0, 0), COBColor(0, 0, 255, 0)};
        gradient->pegPositions = {0.0, 0.5, 1.0};
        ASSERT_TRUE(t.gen.SetEffect(gradient, 1, true));
        t.gen.ComputeEffect();
        ASSERT_EQ(t.gen.stepCount, 3);
        // Without a direction all the targets show the same colour, and the three pegs give one
        // step each.
        for (int k = 0; k < 3; k++) {
            EXPECT_EQ(t.Out(k, 0), COBColor(255, 0, 0, 0));
            EXPECT_EQ(t.Out(k, 1), COBColor(0, 255, 0, 0));
            EXPECT_EQ(t.Out(k, 2), COBColor(0, 0, 255, 0));
        }
        // 40 ms, then 480 ms for each half; the 40 ms short of the length go to step 0.
        EXPECT_EQ(gradient->segmentTimes, (QList<int>{80, 480, 480}));
        EXPECT_EQ(gradient->length, 1000);
    }
}
