#include <gtest/gtest.h>

#include "support/GeneratorKit.h"

namespace {

// A pan/tilt effect over `beams` beams whose path of `points` points is a ramp: point i
// pans at coarse 100 + i (fine i) and tilts at coarse 200 - i (fine 2 i).
struct PanTiltFixture {
    CEffectGenerator gen;
    CPanTiltEffect* effect = new CPanTiltEffect();

    PanTiltFixture(int beams, int points)
    {
        AddBeams(effect, beams);
        effect->nbControls = 4;
        effect->nbPtsPerCtrl = points / 4;
        gen.SetEffect(effect);   // gives the effect its standard figure
        for (int i = 0; i < effect->pointCount; i++) {
            effect->shapePan[i] = (100 + i) * 256 + i;
            effect->shapeTilt[i] = (200 - i) * 256 + 2 * i;
        }
    }

    void Compute()
    {
        gen.SetEffect(effect);
        // Binding again recomputes the figure: the ramp is laid over it once more.
        for (int i = 0; i < effect->pointCount; i++) {
            effect->shapePan[i] = (100 + i) * 256 + i;
            effect->shapeTilt[i] = (200 - i) * 256 + 2 * i;
        }
        gen.ComputeEffect();
    }

    // The path points a beam's pan reads, step by step, from its coarse and fine bytes.
    QList<int> Points(int beam) const
    {
        const CPanTiltEffectFixture* f = gen.panTiltFixtures.at(beam);
        QList<int> points;
        for (int s = 0; s < gen.stepCount; s++)
            points.append(At(f->panFine, s));
        return points;
    }
    QList<int> Pans(int beam) const { return Bytes(gen.panTiltFixtures.at(beam)->pan); }
    QList<int> Tilts(int beam) const { return Bytes(gen.panTiltFixtures.at(beam)->tilt); }
};

// Path indexes from `first` on, forward or backward round a path of n points.
QList<int> Path(int first, int n, int step)
{
    QList<int> points;
    for (int s = 0; s < n; s++)
        points.append(((first + s * step) % n + n) % n);
    return points;
}

QList<int> Plus(QList<int> values, int shift)
{
    for (int& v : values)
        v = qBound(0, v + shift, 255);
    return values;
}

} // namespace

TEST(PanTiltFrames, ThePathFromItsStartInEitherDirection)
{
    const struct {
        int start;
        bool reverse;
        QList<int> points;
    } cases[] = {
        {0, false, Path(0, 8, 1)},
        {3, false, Path(3, 8, 1)},
        {0, true, Path(0, 8, -1)},   // 0, 7, 6 ...
        {2, true, Path(2, 8, -1)},
        // Starts from a file outside the path go round it.
        {-3, false, Path(5, 8, 1)},
        {11, false, Path(3, 8, 1)},
        {-3, true, Path(5, 8, -1)},
    };
    for (const auto& c : cases) {
        PanTiltFixture f(1, 8);
        f.effect->start = c.start;
        f.effect->sens = c.reverse;
        f.Compute();
        ASSERT_EQ(8, f.gen.stepCount);
        EXPECT_EQ(c.points, f.Points(0)) << "start " << c.start << (c.reverse ? " reversed" : "");
        EXPECT_EQ(100 + c.points.at(1), At(f.gen.pan, 1));
        EXPECT_EQ(200 - c.points.at(1), At(f.gen.tilt, 1));
        EXPECT_EQ(2 * c.points.at(1), At(f.gen.tiltFine, 1));
    }
}

TEST(PanTiltFrames, OffsetsFanTheBeamsOut)
{
    const struct {
        int beams, offsetX, offsetY, offsetRef;
        QList<int> panShift, tiltShift;   // per beam
    } cases[] = {
        {3, 10, 0, 0, {-10, 0, 10}, {0, 0, 0}},
        {4, 10, 0, 0, {-15, -5, 5, 15}, {0, 0, 0, 0}},
        {4, 0, -6, 0, {0, 0, 0, 0}, {9, 3, -3, -9}},
        {3, 10, 4, 1, {10, -10, 0}, {4, -4, 0}},     // beam 1 starts the fan
        {3, 10, 0, -2, {10, -10, 0}, {0, 0, 0}},     // a reference below 0 counts round
        {2, 300, 0, 0, {-150, 150}, {0, 0}},         // limited to 0..255
    };
    for (const auto& c : cases) {
        PanTiltFixture f(c.beams, 8);
        f.effect->offsetX = c.offsetX;
        f.effect->offsetY = c.offsetY;
        f.effect->offsetRef = c.offsetRef;
        f.Compute();
        for (int b = 0; b < c.beams; b++) {
            EXPECT_EQ(Plus(Bytes(f.gen.pan), c.panShift.at(b)), f.Pans(b)) << c.beams << " beams, beam " << b;
            EXPECT_EQ(Plus(Bytes(f.gen.tilt), c.tiltShift.at(b)), f.Tilts(b)) << c.beams << " beams, beam " << b;
            EXPECT_EQ(Path(0, 8, 1), f.Points(b)) << "fine bytes follow the figure";
        }
    }
}

TEST(PanTiltFrames, PhaseDelaysEachBeam)
{
    // Phase 25 over 40 steps: each beam 10 steps behind the one before. Outside 0..100
    // (from a file) the delay wraps round the path.
    for (int phase : {25, 150, -10}) {
        PanTiltFixture f(3, 40);
        f.effect->phase = phase;
        f.Compute();
        ASSERT_EQ(40, f.gen.stepCount);
        const int delay = phase * 40 / 100;
        for (int b = 0; b < 3; b++) {
            EXPECT_EQ(Path(-b * delay, 40, 1), f.Points(b)) << "phase " << phase << " beam " << b;
            EXPECT_EQ(2 * f.Points(b).at(7), At(f.gen.panTiltFixtures.at(b)->tiltFine, 7)) << "phase " << phase;
        }
    }

    // With offsets the delay runs along the offset order.
    PanTiltFixture f(2, 40);
    f.effect->phase = 25;
    f.effect->offsetX = 20;
    f.effect->offsetRef = 1;
    f.Compute();
    EXPECT_EQ(Path(0, 40, 1), f.Points(1));
    EXPECT_EQ(Path(-10, 40, 1), f.Points(0));
    EXPECT_EQ(100 - 10, f.Pans(1).at(0));
    EXPECT_EQ(100 + 30 + 10, f.Pans(0).at(0));
}

TEST(PanTiltFrames, AnEmptyFigureGivesNoSteps)
{
    PanTiltFixture f(2, 8);
    f.effect->nbPtsPerCtrl = 0;
    f.gen.panTiltGenerator.UpdateShape();
    f.gen.SetEffect(f.effect);
    f.gen.ComputeEffect();
    EXPECT_EQ(0, f.effect->pointCount);
    EXPECT_EQ(0, f.gen.stepCount);
    EXPECT_TRUE(f.gen.pan.isEmpty());
}

TEST(PanTiltFrames, BindingHandsTheFigureToItsGenerator)
{
    CEffectGenerator gen;
    auto* first = new CPanTiltEffect();
    AddBeams(first, 2);
    gen.SetEffect(first);
    EXPECT_EQ(first, gen.panTiltGenerator.effect);
    EXPECT_EQ(8, first->pointCount) << "the standard figure of 4 points";
    gen.ComputeEffect();
    EXPECT_EQ(8, gen.stepCount);
    EXPECT_EQ(first->shapePan.at(0) >> 8, At(gen.panTiltFixtures.at(1)->pan, 0));

    // Another effect deletes the first: the figure generator lets go of it.
    gen.SetEffect(MakeGradient(2));
    EXPECT_EQ(nullptr, gen.panTiltGenerator.effect);
}
