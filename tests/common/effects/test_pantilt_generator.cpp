/*
 * Checks the pan/tilt generator on small hand-worked paths. A test fills an effect with a shape
 * type, a number of control points and the points per control, then binds it to the generator,
 * which writes control points and path back into the same effect. The checks read those tables:
 * the start and middle of arcs, side points, standard figures, control points put in and taken
 * out, counts that disagree with the lists, and holes. The static circle helpers are tested alone
 * at the end.
 */
#include <gtest/gtest.h>

#include <QVector>

#include <cmath>
#include <memory>

#include "effects/Effect.h"
#include "effects/PanTiltGenerator.h"

// Readable points in failure messages.
static void PrintTo(const OBPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

namespace {

constexpr double PI = 3.14159265358979323846;
// With R this puts the standard figures between 10922.5 and 54612.5 on both axes.
constexpr double C = 32767.5;   // centre of the standard figures
constexpr double R = 21845;     // their radius

// A pan/tilt effect (owned here) and a generator working on it.
struct Figure {
    // Declared before the generator, so it is destroyed after it: the generator holds a plain
    // pointer to this effect, which has to outlive it.
    std::unique_ptr<CPanTiltEffect> effect = std::make_unique<CPanTiltEffect>();
    CPanTiltGenerator gen;

    // Stores the settings only. No path exists until Bind hands the effect over.
    Figure(int type, int controls, int perControl)
    {
        effect->shapeType = type;
        effect->nbControls = controls;
        effect->nbPtsPerCtrl = perControl;
    }
    // Binds with the given control points (none: the standard figure).
    void Bind(const QVector<OBPoint>& points = {})
    {
        for (const OBPoint& p : points) {
            effect->ctrlX.append(static_cast<int>(p.x));
            effect->ctrlY.append(static_cast<int>(p.y));
        }
        // Comes last because the generator takes the control points from the lists at this moment.
        // Lists still empty here make it build the standard figure of the shape type.
        gen.SetEffect(effect.get());
    }
    OBPoint Point(int i) const { return OBPoint(effect->shapePan.at(i), effect->shapeTilt.at(i)); }
    OBPoint Ctrl(int k) const { return OBPoint(effect->ctrlX.at(k), effect->ctrlY.at(k)); }
    double Distance(int i, double cx, double cy) const
    {
        return std::hypot(effect->shapePan.at(i) - cx, effect->shapeTilt.at(i) - cy);
    }
    // The longest step between neighbouring points of the closed path.
    double LongestStep() const
    {
        // The modulo joins the last point to the first, so a gap at the seam counts too. An empty
        // path skips the loop, and with it the modulo by 0, and gives 0.
        double longest = 0;
        const int n = effect->pointCount;
        for (int i = 0; i < n; i++)
            longest = std::max(longest, CPanTiltGenerator::GetDistPts(Point(i), Point((i + 1) % n)));
        return longest;
    }
};

// The casts cut the fraction off: angle 0 gives 54612.5 and 32767.5, hence (54612, 32767). The
// exact comparisons of control points below rely on this cut.
OBPoint OnCircle(double angle, double r = R)
{
    return OBPoint(static_cast<qint64>(C + r * std::cos(angle)), static_cast<qint64>(C + r * std::sin(angle)));
}

} // namespace

TEST(PanTiltGenerator, CircleThroughTwoPoints)
{
    // The two points lie at opposite ends of a diameter: centre (32767, 40000), radius (49150 -
    // 16384) / 2 = 16383. With 10 path points per control point, the second arc starts at index
    // 10.
    Figure f(PT_SHAPE_CIRCLE, 2, 10);
    f.Bind({{16384, 40000}, {49150, 40000}});
    ASSERT_EQ(20, f.effect->pointCount);
    EXPECT_NEAR(16384, f.Point(0).x, 1) << "starts at the first control point";
    EXPECT_NEAR(40000, f.Point(0).y, 1);
    EXPECT_NEAR(49150, f.Point(10).x, 1) << "half way round at the second";
    for (int i = 0; i < 20; i++)
        EXPECT_NEAR(16383, f.Distance(i, 32767, 40000), 2) << i;
}

TEST(PanTiltGenerator, PointsOnACircleFollowItAsArcsOrSquareAsLines)
{
    // Four control points with 8 path points each give 32, and the arc of control point k starts
    // at index 8 * k. That is why point 8 is compared with control point 1.
    Figure circle(PT_SHAPE_CIRCLE, 4, 8);
    circle.Bind();
    ASSERT_EQ(32, circle.effect->pointCount);
    EXPECT_EQ(OnCircle(0), circle.Ctrl(0));
    EXPECT_EQ(OnCircle(PI / 2), circle.Ctrl(1));
    for (int i = 0; i < 32; i++)
        EXPECT_NEAR(R, circle.Distance(i, C, C), 20) << i;
    EXPECT_NEAR(circle.Ctrl(0).x, circle.Point(0).x, 2);
    EXPECT_NEAR(circle.Ctrl(0).y, circle.Point(0).y, 2);
    EXPECT_NEAR(circle.Ctrl(1).x, circle.Point(8).x, 2);
    EXPECT_NEAR(circle.Ctrl(1).y, circle.Point(8).y, 2);

    // The same points as lines: a square, the sides' middles at r / sqrt 2 from the centre.
    circle.effect->shapeType = PT_SHAPE_LINES;
    // Changing the type alone leaves the old path in the tables. This call recomputes it from the
    // control points already there, without building a new standard figure.
    circle.gen.UpdateShape();
    // Point 4 is halfway along the first side of 8 points. Its distance is 21845 / 1.41421, about
    // 15447, while on the arc it was near 21845.
    EXPECT_NEAR(R / std::sqrt(2.0), circle.Distance(4, C, C), 2);
    // The last side closes the figure from control point 3 back to 0 and fills the indexes 24 to
    // 31. At j = 0 it stands on control point 3; j = 7 stops an eighth before control point 0,
    // which is already point 0 of the path.
    for (int j = 0; j < 8; j++) {
        const OBPoint b = circle.Ctrl(3);
        const OBPoint c = circle.Ctrl(0);
        EXPECT_EQ(OBPoint(b.x + j * (c.x - b.x) / 8, b.y + j * (c.y - b.y) / 8), circle.Point(24 + j)) << j;
    }
}

TEST(PanTiltGenerator, StandardFigures)
{
    // The corners show the order of travel. A star of 5 goes on by 4 PI / 5, which is every second
    // corner, and a star of 8 by 3 PI / 4, every third. Cross and flower put the centre between
    // the corners and so double the count, while a vortex takes four control points per arm: 3
    // arms give 12.
    const struct {
        int type, controls;
        QVector<OBPoint> points;   // the first control points
        int count;                 // control points after the initialisation
    } cases[] = {
        {PT_SHAPE_LINES, 3, {OnCircle(0), OnCircle(2 * PI / 3), OnCircle(4 * PI / 3)}, 3},
        {PT_SHAPE_STAR, 5, {OnCircle(0), OnCircle(4 * PI / 5), OnCircle(8 * PI / 5)}, 5},
        {PT_SHAPE_STAR, 4, {OnCircle(0), OnCircle(PI / 2), OnCircle(3 * PI / 2), OnCircle(PI)}, 4},
        {PT_SHAPE_STAR, 8, {OnCircle(0), OnCircle(3 * PI / 4), OnCircle(6 * PI / 4)}, 8},
        // Even counts but 4 and 8: to the next corner, then across.
        {PT_SHAPE_STAR, 6, {OnCircle(0), OnCircle(PI / 3), OnCircle(4 * PI / 3), OnCircle(5 * PI / 3), OnCircle(8 * PI / 3)}, 6},
        {PT_SHAPE_CROSS, 3, {OnCircle(0), {32767, 32767}, OnCircle(2 * PI / 3), {32767, 32767}}, 6},
        {PT_SHAPE_FLOWER, 4, {OnCircle(0), {32767, 32767}, OnCircle(PI / 2)}, 8},
        {PT_SHAPE_VORTEX, 3, {OnCircle(0), OnCircle(PI / 3, 10922), OnCircle(-PI / 3, 10922), OnCircle(0)}, 12},
        // Eights: two ellipses, an odd count rounded down to even.
        {PT_SHAPE_VERT_EIGHT, 5, {{32767, 16383 + 10922 + 5461}, {32767, 16383 - 10922 + 5461},
                                   {32767, 49151 - 10922 - 5461}, {32767, 49151 + 10922 - 5461}}, 4},
        {PT_SHAPE_HORZ_EIGHT, 4, {{16383 + 10922 + 5461, 32767}, {16383 - 10922 + 5461, 32767},
                                   {49151 - 10922 - 5461, 32767}, {49151 + 10922 - 5461, 32767}}, 4},
    };
    for (const auto& c : cases) {
        Figure f(c.type, c.controls, 16);
        f.Bind();
        // Asserted, not just expected: the loop below indexes the control points and could run
        // past a list that came out too short. The vertical eight asks for 5 and must end with 4,
        // hence 64 path points.
        ASSERT_EQ(c.count, f.effect->nbControls) << "type " << c.type;
        EXPECT_EQ(c.count * 16, f.effect->pointCount);
        // Runs over the listed points only, which may be just the beginning of the figure. The
        // vortex lists 4 of its 12.
        for (int k = 0; k < c.points.size(); k++) {
            EXPECT_NEAR(c.points.at(k).x, f.Ctrl(k).x, 1) << "type " << c.type << " point " << k;
            EXPECT_NEAR(c.points.at(k).y, f.Ctrl(k).y, 1) << "type " << c.type << " point " << k;
        }
        // A closed path without jumps or holes, inside the pan/tilt range.
        for (int i = 0; i < f.effect->pointCount; i++) {
            EXPECT_NE(OBPoint(0, 0), f.Point(i)) << "type " << c.type << " point " << i;
        }
        // A straight line across the whole circle is 43690 long, so 16 steps of 2731. The limit
        // leaves room above that, yet catches a path that leaps to a distant point.
        EXPECT_LT(f.LongestStep(), 5000) << "type " << c.type;
    }

    // Random points lie within the radius around the centre.
    Figure random(PT_SHAPE_RANDOM, 6, 4);
    // The positions differ from run to run, so bounds stand in for exact values: x from 10922 up,
    // y below 54612.
    random.Bind();
    EXPECT_EQ(PT_SHAPE_RANDOM, random.effect->shapeType);
    for (int k = 0; k < 6; k++) {
        EXPECT_GE(random.Ctrl(k).x, 32767 - 21845);
        EXPECT_LT(random.Ctrl(k).y, 32767 + 21845);
    }
}

TEST(PanTiltGenerator, FiguresNeedAnEffectAndTwoPoints)
{
    // No effect is bound here. InitCircle has to return without touching one, and AddCtrlPoint
    // reports -1 instead of an index.
    CPanTiltGenerator gen;
    gen.InitCircle();
    EXPECT_EQ(-1, gen.AddCtrlPoint(100, 100));

    Figure f(PT_SHAPE_LINES, 1, 4);
    f.Bind();
    EXPECT_TRUE(f.effect->ctrlX.isEmpty()) << "one point makes no figure";
    // The refusal has to come before the shape type is written, otherwise the effect would be left
    // as a star without points.
    f.gen.InitStars();
    EXPECT_EQ(PT_SHAPE_LINES, f.effect->shapeType);
}

TEST(PanTiltGenerator, AddingAndRemovingControlPoints)
{
    Figure f(PT_SHAPE_LINES, 4, 5);
    f.Bind();
    const OBPoint near1 = f.Ctrl(1);
    // The return value is the index of the new point. Lying 600 off control point 1 on both axes,
    // it goes in right behind it, at 2, and the path grows to 5 * 5 = 25 points.
    EXPECT_EQ(2, f.gen.AddCtrlPoint(static_cast<int>(near1.x) + 600, static_cast<int>(near1.y) - 600));
    EXPECT_EQ(5, f.effect->nbControls);
    EXPECT_EQ(25, f.effect->pointCount);
    EXPECT_EQ(25, f.effect->shapePan.size());
    EXPECT_EQ(static_cast<int>(near1.x) + 600, f.effect->ctrlX.at(2));
    EXPECT_EQ(near1, f.Ctrl(1));
    // Near the last point: appended at the end.
    const OBPoint last = f.Ctrl(4);
    EXPECT_EQ(5, f.gen.AddCtrlPoint(static_cast<int>(last.x), static_cast<int>(last.y)));

    // The call before made it six points, so five remain. Those in front of the removed one keep
    // their index, and the next one moves down to 2.
    EXPECT_EQ(0, f.gen.RemoveCtrlPoint(2));
    EXPECT_EQ(5, f.effect->nbControls);
    EXPECT_EQ(near1, f.Ctrl(1));
    EXPECT_NE(static_cast<int>(near1.x) + 600, f.effect->ctrlX.at(2));
    // Makes the copy below hold the path of the five remaining points, against which the two
    // ignored removals are compared.
    f.gen.UpdateShape();
    const QVector<int> shape = f.effect->shapePan;
    f.gen.RemoveCtrlPoint(9);   // out of range: nothing, the path stays
    f.gen.RemoveCtrlPoint(-1);
    EXPECT_EQ(5, f.effect->nbControls);
    EXPECT_EQ(shape, f.effect->shapePan);
}

// What a damaged file may hold: counts that do not match the stored points.
TEST(PanTiltGenerator, StoredPointsDecideTheCount)
{
    // One claim lies below and one above what is stored. The shorter coordinate list decides, so
    // the fourth x is dropped: 3 control points and 3 * 6 = 18 path points in both cases.
    for (int claimed : {2, 7}) {
        for (int type : {PT_SHAPE_LINES, PT_SHAPE_CIRCLE}) {
            Figure f(type, claimed, 6);
            f.effect->ctrlX = {10000, 50000, 50000, 10000};
            f.effect->ctrlY = {10000, 10000, 50000};   // one short
            f.gen.SetEffect(f.effect.get());
            EXPECT_EQ(3, f.effect->nbControls);
            EXPECT_EQ(3, f.effect->ctrlX.size());
            EXPECT_EQ(18, f.effect->pointCount);
            EXPECT_EQ(18, f.effect->shapeTilt.size());
        }
    }
    // 4 * -3 would be a negative size. It has to end as an empty path.
    Figure negative(PT_SHAPE_CIRCLE, 4, -3);
    negative.Bind();
    EXPECT_EQ(0, negative.effect->pointCount);
    EXPECT_TRUE(negative.effect->shapePan.isEmpty());
}

TEST(PanTiltGenerator, HolesTakeTheMeanOfTheirNeighbours)
{
    // The circle on (0, 0) and (20000, 0) starts at (0, 0) itself: it is taken for a
    // hole, as any point no arc reached.
    Figure f(PT_SHAPE_CIRCLE, 2, 4);
    // Centre (10000, 0), radius 10000, 8 path points. Point 1 would be at about (2929, -7071) and
    // is limited to (2929, 0), point 7 is at about (2929, 7071), so point 0 becomes about (2929,
    // 3535). Its neighbours are found across the seam.
    f.Bind({{0, 0}, {20000, 0}});
    const OBPoint prev = f.Point(7);
    const OBPoint next = f.Point(1);
    EXPECT_EQ(OBPoint((prev.x + next.x) / 2, (prev.y + next.y) / 2), f.Point(0));
    EXPECT_NE(OBPoint(0, 0), f.Point(0));
    EXPECT_EQ(0, f.Point(2).y) << "points below 0 are limited, not holes";
}

TEST(PanTiltGenerator, Geometry)
{
    OBPoint centre;
    // Three points of the circle of radius 5000 around (30000, 30000).
    const OBPoint a(35000, 30000), b(30000, 35000), c(25000, 30000);
    // The result is the radius, its sign the turn: a, b, c lie at 0, 90 and 180 degrees, a rising
    // angle, hence plus. The centre comes back through the last argument. A result of 0 means no
    // circle, as for equal points or points on one line, an upright one included.
    EXPECT_NEAR(5000, CPanTiltGenerator::AnalyseTrigoPoints(a, b, c, centre), 1);
    EXPECT_NEAR(30000, centre.x, 1);
    EXPECT_NEAR(30000, centre.y, 1);
    EXPECT_NEAR(-5000, CPanTiltGenerator::AnalyseTrigoPoints(c, b, a, centre), 1) << "the other turn";
    EXPECT_EQ(0, CPanTiltGenerator::AnalyseTrigoPoints(a, a, c, centre));
    EXPECT_EQ(0, CPanTiltGenerator::AnalyseTrigoPoints(OBPoint(1, 1), OBPoint(3, 3), OBPoint(9, 9), centre));
    EXPECT_EQ(0, CPanTiltGenerator::AnalyseTrigoPoints(OBPoint(5, 1), OBPoint(5, 3), OBPoint(5, 9), centre));

    // The centre of the circle through two points, on the side the radius's sign gives.
    ASSERT_TRUE(CPanTiltGenerator::AnalyseTrigoRay(a, b, 5000, centre));
    EXPECT_NEAR(30000, centre.x, 1);
    EXPECT_NEAR(30000, centre.y, 1);
    ASSERT_TRUE(CPanTiltGenerator::AnalyseTrigoRay(a, b, -5000, centre));
    EXPECT_NEAR(35000, centre.x, 1);
    EXPECT_NEAR(35000, centre.y, 1);
    // The points are 10000 apart, so 5000 is the smallest radius that reaches both. The extra 0.5
    // moves the centre sqrt(5000.5² - 5000²), about 71, off their line, which is why y is not
    // compared.
    ASSERT_TRUE(CPanTiltGenerator::AnalyseTrigoRay(a, c, 5000.5, centre));
    EXPECT_NEAR(30000, centre.x, 1);
    EXPECT_FALSE(CPanTiltGenerator::AnalyseTrigoRay(a, c, 4000, centre)) << "too small to reach both";
    EXPECT_FALSE(CPanTiltGenerator::AnalyseTrigoRay(a, b, 0, centre));

    EXPECT_NEAR(PI / 2, CPanTiltGenerator::ComputeAngle(OBPoint(30000, 30000), b, 5000), 1e-9);
    // Straight below the centre gives 3 PI / 2 and not -PI / 2: the angle is counted on through
    // the full turn. A radius of 0 gives 0 instead of a division.
    EXPECT_NEAR(3 * PI / 2, CPanTiltGenerator::ComputeAngle(OBPoint(30000, 30000), OBPoint(30000, 25000), 5000), 1e-9);
    EXPECT_EQ(0, CPanTiltGenerator::ComputeAngle(a, b, 0));
}
