#include <gtest/gtest.h>

#include "effects/CurveEffect.h"
#include "support/GeneratorKit.h"

namespace {

enum { SINE = 0 };
enum { NONE = 0, LEFT, LEFT_UP, UP, RIGHT_UP, RIGHT, RIGHT_DOWN, DOWN, LEFT_DOWN };

// A curve effect over `fixtures` fixtures (on a rows x cols matrix when given), bound to a
// generator that owns it.
struct CurveFixture {
    CEffectGenerator gen;
    CCurveEffect* curve = new CCurveEffect(1000);
    std::unique_ptr<CMatrix> grid;

    explicit CurveFixture(int fixtures)
    {
        for (int i = 0; i < fixtures; i++) {
            curve->fixtures.append(reinterpret_cast<CFixture*>(static_cast<quintptr>(0x100 * (i + 1))));
            curve->fixtureSel.append(true);
        }
    }
    CurveFixture(int rows, int cols) : CurveFixture(rows * cols)
    {
        grid = MakeGrid(rows, cols);
        curve->matrix = grid.get();
    }

    // An active entry; amplitude 0 gives a flat curve at 32112 (coarse 125, fine 112).
    curveEffectParam& Add(int amplitude = 255, bool active = true)
    {
        curveEffectParam param;
        param.amplitude = amplitude;
        curve->AppendEntry(param, active, 1, static_cast<unsigned char>(curve->params.size()));
        return curve->params.last();
    }

    void Compute()
    {
        gen.SetEffect(curve);
        gen.ComputeEffect();
    }

    const CEffectFixture* Record(int fixture, int entry = 0) const { return curve->effectFixtures.at(entry).at(fixture); }
    QList<int> Coarse(int fixture, int entry = 0) const { return Bytes(Record(fixture, entry)->coarse); }
    QList<int> Fine(int fixture, int entry = 0) const { return Bytes(Record(fixture, entry)->fine); }
};

QList<int> Same(int value)
{
    QList<int> values;
    for (int s = 0; s < 200; s++)
        values.append(value);
    return values;
}

// The master table read `lead` steps ahead (behind when negative), round the period.
QList<int> Ahead(const QByteArray& master, int lead)
{
    QList<int> values;
    const int n = master.size();
    for (int s = 0; s < n; s++)
        values.append(At(master, ((s + lead) % n + n) % n));
    return values;
}

} // namespace

TEST(CurveFrames, BindingAndComputingTheEntries)
{
    CurveFixture f(3);
    f.Add();
    f.Add(255, false);
    f.Add(0, false);
    f.curve->selectedEntries = {2};
    f.gen.SetEffect(f.curve);
    ASSERT_EQ(3, f.curve->effectFixtures.size());
    EXPECT_EQ(f.curve->fixtures.at(2), f.Record(2, 1)->fixture);
    EXPECT_TRUE(f.Record(0)->coarse.isEmpty());

    // After binding every active entry and the selected ones are computed.
    f.gen.ComputeEffect();
    EXPECT_FALSE(f.curve->recomputeAll);
    EXPECT_EQ(200, f.gen.stepCount);
    EXPECT_NEAR(5.02513, f.curve->params.at(0).ratio, 0.0002) << "the closing ratio is kept";
    EXPECT_EQ(5.0f, f.curve->params.at(1).ratio);
    const QVector<unsigned int>& samples = f.curve->samples.at(0);
    ASSERT_EQ(200, f.Coarse(1).size());
    for (int s : {0, 37, 199})
        EXPECT_EQ(static_cast<int>(samples.at(s) >> 8), f.Coarse(1).at(s)) << s;
    EXPECT_TRUE(f.Record(0, 1)->coarse.isEmpty()) << "inactive and not selected";
    EXPECT_EQ(Same(125), f.Coarse(2, 2));
    EXPECT_TRUE(f.Record(0)->fine.isEmpty()) << "no fine flag, no fine table";

    // Later computations take the selected entries only; unknown ones are skipped.
    f.curve->selectedEntries = {-1, 1, 7};
    f.gen.ComputeEffect();
    EXPECT_EQ(200, f.Record(0, 1)->coarse.size());
    // The flat entry 2 left 5.0 as the last ratio: the same ratio is not adjusted again.
    EXPECT_EQ(5.0f, f.curve->params.at(1).ratio);
}

TEST(CurveFrames, FineBytesAndIntensity)
{
    CurveFixture f(2);
    f.Add().fine = true;
    f.Compute();
    const QVector<unsigned int> full = f.curve->samples.at(0);
    for (int s : {0, 50, 120})
        EXPECT_EQ(static_cast<int>(full.at(s) & 255), f.Fine(1).at(s)) << s;

    // Intensity scales the samples; values outside 0..100 count as 100.
    f.curve->intensity = 50;
    f.gen.UpdateCurveEffectIntensity();
    for (int s : {0, 50, 120})
        EXPECT_NEAR(full.at(s) / 2.0, f.curve->samples.at(0).at(s), 1.0) << s;
    f.curve->intensity = 150;
    f.gen.UpdateCurveEffectIntensity();
    EXPECT_EQ(full, f.curve->samples.at(0));
}

TEST(CurveFrames, LevelSpreadOverTheFixtures)
{
    const struct {
        int fixtures, offset2;
        QList<int> levels;   // coarse level of each fixture on the flat curve (125)
    } cases[] = {
        {4, 30, {110, 120, 130, 140}},
        {3, 30, {110, 125, 140}},
        {2, 600, {0, 255}},    // limited
        {1, 30, {125}},        // nothing to spread over
        {3, 0, {125, 125, 125}},
    };
    for (const auto& c : cases) {
        CurveFixture f(c.fixtures);
        f.Add(0).offset2 = c.offset2;
        f.Compute();
        for (int i = 0; i < c.fixtures; i++)
            EXPECT_EQ(Same(c.levels.at(i)), f.Coarse(i)) << c.fixtures << " fixtures, spread " << c.offset2;
    }
}

TEST(CurveFrames, PhasingDelaysEachFixture)
{
    // phi 25: each fixture 50 samples behind the one before; outside 0..100 the delay wraps.
    for (int phi : {25, 150, -10}) {
        CurveFixture f(3);
        curveEffectParam& param = f.Add();
        param.phi = phi;
        param.fine = true;
        f.Compute();
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(Ahead(f.gen.coarse, -i * phi * 2), f.Coarse(i)) << "phi " << phi << " fixture " << i;
            EXPECT_EQ(Ahead(f.gen.fine, -i * phi * 2), f.Fine(i)) << "phi " << phi << " fixture " << i;
        }
    }

    // With a spread the delayed levels fan out as well.
    CurveFixture f(2);
    curveEffectParam& param = f.Add();
    param.phi = 25;
    param.offset2 = 20;
    f.Compute();
    const QList<int> lagged = Ahead(f.gen.coarse, -50);
    for (int s : {0, 60, 130}) {
        EXPECT_EQ(qBound(0, At(f.gen.coarse, s) - 10, 255), f.Coarse(0).at(s)) << s;
        EXPECT_EQ(qBound(0, lagged.at(s) + 10, 255), f.Coarse(1).at(s)) << s;
    }
}

TEST(CurveFrames, DirectionsOverAMatrix)
{
    // 2 rows x 3 columns, phi 34: one sample of lead per row or column. Each row gives the
    // lead of the cells in grid order.
    const struct {
        int direction;
        QList<int> lead;
    } cases[] = {
        {LEFT, {0, 1, 2, 0, 1, 2}},
        {LEFT_UP, {0, 1, 2, 1, 2, 3}},
        {UP, {0, 0, 0, 1, 1, 1}},
        {RIGHT_UP, {0, -1, -2, 1, 0, -1}},
        {RIGHT, {2, 1, 0, 2, 1, 0}},
        {RIGHT_DOWN, {3, 2, 1, 2, 1, 0}},
        {DOWN, {1, 1, 1, 0, 0, 0}},
        {LEFT_DOWN, {0, 1, 2, -1, 0, 1}},
        // No direction: the cells in record order, phased by the delay as a percentage.
        {NONE, {0, -2, -4, -6, -8, -10}},
        {9, {0, -2, -4, -6, -8, -10}},
    };
    for (const auto& c : cases) {
        CurveFixture f(2, 3);
        curveEffectParam& param = f.Add();
        param.phi = 34;
        param.direction = c.direction;
        f.Compute();
        ASSERT_TRUE(f.curve->matrixMode);
        for (int cell = 0; cell < 6; cell++)
            EXPECT_EQ(Ahead(f.gen.coarse, c.lead.at(cell)), f.Coarse(cell)) << "direction " << c.direction << " cell " << cell;
    }

    // 4 rows x 3 columns going up with phi 50: row r is 2 r samples ahead.
    CurveFixture f(4, 3);
    curveEffectParam& param = f.Add();
    param.phi = 50;
    param.direction = UP;
    f.Compute();
    for (int r = 0; r < 4; r++)
        EXPECT_EQ(Ahead(f.gen.coarse, 2 * r), f.Coarse(3 * r + 1)) << r;
}

TEST(CurveFrames, UnknownWaveformGivesZeros)
{
    CurveFixture f(2);
    f.Add().curveType = 9;
    f.Compute();
    EXPECT_EQ(Same(0), f.Coarse(1));
}
