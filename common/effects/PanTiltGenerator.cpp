/*
 * Builds the closed pan/tilt path of an effect in two stages: control points first, then the path
 * points between them. An Init method reads nbControls, works out the figure's points and hands
 * them to SetFigure, which stores them and calls UpdateShape. That sizes the path vectors and
 * picks ComputeLines or ComputeCurves by shape type. The points and counts live in the effect, and
 * AllocateShapeMemory brings them into agreement before a path is computed. Adding or removing a
 * control point leaves a zeroed path until UpdateShape runs.
 */
#include "effects/PanTiltGenerator.h"

#include <QTime>

#include <cmath>
#include <cstdlib>

#include "effects/Effect.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double TWO_PI = 2.0 * PI;

// Drops the fraction towards zero: 54612.5 becomes 54612 and -2.5 becomes -2.
qint64 Trunc(double value)
{
    return static_cast<qint64>(value);
}

} // namespace

void CPanTiltGenerator::SetEffect(CPanTiltEffect* newEffect)
{
    effect = newEffect;
    if (!effect)
        return;
    // One empty vector is enough to rebuild the figure, since a point needs both coordinates. With
    // nbControls below 2 the figures return early and the path stays as it was.
    if (effect->ctrlX.isEmpty() || effect->ctrlY.isEmpty())
        InitShape();
    else
        UpdateShape();
}

void CPanTiltGenerator::InitShape()
{
    if (!effect)
        return;
    switch (effect->shapeType) {
    case PT_SHAPE_LINES: InitLines(); break;
    case PT_SHAPE_CIRCLE: InitCircle(); break;
    case PT_SHAPE_STAR: InitStars(); break;
    case PT_SHAPE_CROSS: InitCross(); break;
    case PT_SHAPE_FLOWER: InitFlower(); break;
    case PT_SHAPE_VORTEX: InitVortex(); break;
    case PT_SHAPE_VERT_EIGHT: InitVertEight(); break;
    case PT_SHAPE_HORZ_EIGHT: InitHorzEight(); break;
    // Unknown type values land here too; once the figure is built, the effect's type is
    // PT_SHAPE_RANDOM.
    default: InitRandom(); break;
    }
}

OBPoint CPanTiltGenerator::OnCircle(double angle, double r) const
{
    // The centre is 32767.5, so angle 0 on radius 21845 gives (54612, 32767).
    const double c = maxValue * 0.5;
    return OBPoint(Trunc(c + r * std::cos(angle)), Trunc(c + r * std::sin(angle)));
}

void CPanTiltGenerator::SetFigure(int type, const QVector<OBPoint>& points)
{
    effect->shapeType = type;
    // The count may differ from the one the figure started from: a cross of 4 corners stores 8
    // points, and a later Init call starts from 8.
    effect->nbControls = points.size();
    effect->ctrlX.resize(points.size());
    effect->ctrlY.resize(points.size());
    for (int i = 0; i < points.size(); i++) {
        effect->ctrlX[i] = static_cast<int>(points.at(i).x);
        effect->ctrlY[i] = static_cast<int>(points.at(i).y);
    }
    UpdateShape();
}

void CPanTiltGenerator::InitRandom()
{
    if (!effect || effect->nbControls < 2)
        return;
    InitRand();
    QVector<OBPoint> points;
    for (int i = 0; i < effect->nbControls; i++) {
        const int x = GetRandValue(radius);
        const int y = GetRandValue(radius);
        points.append(OBPoint(x, y));
    }
    SetFigure(PT_SHAPE_RANDOM, points);
}

void CPanTiltGenerator::InitCorners(int type, bool viaCentre)
{
    if (!effect || effect->nbControls < 2)
        return;
    const int n = effect->nbControls;
    QVector<OBPoint> points;
    for (int i = 0; i < n; i++) {
        points.append(OnCircle(i * TWO_PI / n, radius));
        // 32767 is the truncated 32767.5 that OnCircle turns around.
        if (viaCentre)
            points.append(OBPoint(32767, 32767));
    }
    SetFigure(type, points);
}

void CPanTiltGenerator::InitLines()
{
    InitCorners(PT_SHAPE_LINES, false);
}

void CPanTiltGenerator::InitCircle()
{
    InitCorners(PT_SHAPE_CIRCLE, false);
}

void CPanTiltGenerator::InitStars()
{
    if (!effect || effect->nbControls < 2)
        return;
    const int n = effect->nbControls;
    QVector<OBPoint> points;
    // An odd count can step by two corners and still visit each one once before closing: n = 5
    // gives 0, 2, 4, 1, 3.
    if (n % 2 == 1) {
        // Every second corner of the polygon: the path crosses itself into a star.
        for (int i = 0; i < n; i++)
            points.append(OnCircle(i * 2.0 * TWO_PI / n, radius));
    } else if (n == 4) {
        // Corners 0, 1, 3, 2: two sides and two diagonals. The general even rule would be back at
        // corner 0 on its fourth point.
        for (double angle : {0.0, PI / 2, 3 * PI / 2, PI})
            points.append(OnCircle(angle, radius));
    } else if (n == 8) {
        // Steps of three corners (135 degrees) reach all eight, as 3 and 8 share no factor: 0, 3,
        // 6, 1, 4, 7, 2, 5.
        for (int i = 0; i < n; i++)
            points.append(OnCircle(i * 3 * PI / 4, radius));
    } else {
        // Even counts cannot skip corners in one round: go to the next corner, then across.
        int j = 0;
        // With n = 6, j runs 0, 1, 4, 5, 8, 9, which are corners 0, 1, 4, 5, 2, 3; j may pass n
        // because the angle is periodic.
        for (int i = 0; i < n; i++) {
            points.append(OnCircle(j * TWO_PI / n, radius));
            j += i % 2 == 0 ? 1 : n / 2;
        }
    }
    SetFigure(PT_SHAPE_STAR, points);
}

void CPanTiltGenerator::InitCross()
{
    InitCorners(PT_SHAPE_CROSS, true);
}

void CPanTiltGenerator::InitFlower()
{
    InitCorners(PT_SHAPE_FLOWER, true);
}

void CPanTiltGenerator::InitVortex()
{
    if (!effect || effect->nbControls < 2)
        return;
    const int n = effect->nbControls;
    const int inner = radius / 2;
    QVector<OBPoint> points;
    for (int i = 0; i < n; i++) {
        // Each corner becomes a loop of four points: out at the corner, in to half the radius on
        // either side, and out to the same corner again. So n = 4 stores 16 control points.
        const double a = i * TWO_PI / n;
        points.append(OnCircle(a, radius));
        points.append(OnCircle(a + PI / n, inner));
        points.append(OnCircle(a - PI / n, inner));
        points.append(OnCircle(a, radius));
    }
    SetFigure(PT_SHAPE_VORTEX, points);
}

// The eights are two ellipses (radii r and r / 2) stacked or side by side, the second run
// the other way round so that the path crosses in the middle.
void CPanTiltGenerator::InitVertEight()
{
    if (!effect || effect->nbControls < 2)
        return;
    // Each ellipse gets half the points; an odd count loses one, so 5 gives 4.
    const int h = effect->nbControls / 2;
    const double r = radius;
    const double c = maxValue * 0.5;
    const double top = maxValue * 0.25;
    const double bottom = 3.0 * maxValue * 0.25;
    QVector<OBPoint> points;
    for (int i = 0; i < h; i++) {
        // The quarter turn starts this ellipse at its largest y, 21845 + 10922.5 = 32767.5, the
        // middle of the figure. The second starts at its smallest y, 43690 - 10922.5, the same
        // spot, so the two loops join there.
        const double a = i * TWO_PI / h + PI / 2;
        points.append(OBPoint(Trunc(c + r * std::cos(a)), Trunc(top + 0.5 * r * std::sin(a) + r / 4)));
    }
    for (int i = 0; i < h; i++) {
        const double a = TWO_PI - (i * TWO_PI / h + PI / 2);
        points.append(OBPoint(Trunc(c + r * std::cos(a)), Trunc(bottom + 0.5 * r * std::sin(a) - r / 4)));
    }
    SetFigure(PT_SHAPE_VERT_EIGHT, points);
}

void CPanTiltGenerator::InitHorzEight()
{
    if (!effect || effect->nbControls < 2)
        return;
    const int h = effect->nbControls / 2;
    const double r = radius;
    const double c = maxValue * 0.5;
    const double left = maxValue * 0.25;
    const double right = 3.0 * maxValue * 0.25;
    QVector<OBPoint> points;
    for (int i = 0; i < h; i++) {
        // Angle 0 is the rightmost point of the left ellipse, x = 21845 + 10922.5 = 32767.5. The
        // right ellipse starts at PI, its leftmost point, with the same x.
        const double a = i * TWO_PI / h;
        points.append(OBPoint(Trunc(left + 0.5 * r * std::cos(a) + r / 4), Trunc(c + r * std::sin(a))));
    }
    for (int i = 0; i < h; i++) {
        const double a = PI - i * TWO_PI / h;
        points.append(OBPoint(Trunc(right + 0.5 * r * std::cos(a) - r / 4), Trunc(c + r * std::sin(a))));
    }
    SetFigure(PT_SHAPE_HORZ_EIGHT, points);
}

void CPanTiltGenerator::UpdateShape()
{
    if (!effect)
        return;
    // Must come first: both Compute methods do nothing unless the vectors match the counts.
    AllocateShapeMemory();
    switch (effect->shapeType) {
    case PT_SHAPE_CIRCLE:
    case PT_SHAPE_FLOWER:
    case PT_SHAPE_VORTEX:
    case PT_SHAPE_VERT_EIGHT:
    case PT_SHAPE_HORZ_EIGHT:
        ComputeCurves();
        break;
    default:
        ComputeLines();
        break;
    }
}

int CPanTiltGenerator::AddCtrlPoint(int x, int y)
{
    if (!effect)
        return -1;
    QVector<int>& ctrlX = effect->ctrlX;
    QVector<int>& ctrlY = effect->ctrlY;
    const int stored = qMin(ctrlX.size(), ctrlY.size());
    int nearest = 0;
    // Distances are squared in units of 512, so two points within 0 to 65535 are at most 2 * 127 *
    // 127 = 32258 apart and beat this start value. On a tie the lower index wins.
    qint64 best = 65535;
    for (int k = 0; k < stored; k++) {
        const qint64 dx = std::llabs(static_cast<qint64>(ctrlX.at(k)) - x) / 512;
        const qint64 dy = std::llabs(static_cast<qint64>(ctrlY.at(k)) - y) / 512;
        const qint64 d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            nearest = k;
        }
    }
    // With no points stored, nearest + 1 would lie past the end, so the first point goes to index
    // 0.
    const int index = qMin(nearest + 1, stored);
    ctrlX.resize(stored);
    ctrlY.resize(stored);
    ctrlX.insert(index, x);
    ctrlY.insert(index, y);
    effect->nbControls = stored + 1;
    AllocateShapeMemory();
    return index;
}

int CPanTiltGenerator::RemoveCtrlPoint(int index)
{
    // The result is 0 whether or not a point was removed.
    if (!effect || index < 0 || index >= qMin(effect->ctrlX.size(), effect->ctrlY.size()))
        return 0;
    effect->ctrlX.remove(index);
    effect->ctrlY.remove(index);
    effect->nbControls--;
    AllocateShapeMemory();
    return 0;
}

void CPanTiltGenerator::AllocateShapeMemory()
{
    if (!effect)
        return;
    // The shorter vector decides: 5 x values and 4 y values leave 4 points, and the fifth x is
    // dropped.
    const int stored = qMin(effect->ctrlX.size(), effect->ctrlY.size());
    effect->nbControls = stored;
    effect->ctrlX.resize(stored);
    effect->ctrlY.resize(stored);
    effect->pointCount = stored * qMax(0, effect->nbPtsPerCtrl);
    effect->shapePan.fill(0, effect->pointCount);
    effect->shapeTilt.fill(0, effect->pointCount);
}

// pointCount keeps its value, so after a non-empty path ShapeReady fails until AllocateShapeMemory
// runs again.
void CPanTiltGenerator::ReleasePts()
{
    if (!effect)
        return;
    effect->shapePan.clear();
    effect->shapeTilt.clear();
}

// nbControls is kept, so InitShape can still build a standard figure of that many points.
void CPanTiltGenerator::ReleaseCtrls()
{
    if (!effect)
        return;
    effect->ctrlX.clear();
    effect->ctrlY.clear();
}

void CPanTiltGenerator::InitRand()
{
    // The seed is the millisecond part of the time, 0 to 999, so there are at most 1000 different
    // seeds.
    std::srand(static_cast<unsigned>(QTime::currentTime().msec()));
}

int CPanTiltGenerator::GetRandValue(int range) const
{
    // Float arithmetic avoids the int overflow of range * rand(). With range 21845, a rand() of 0
    // gives the lowest value, 32767 - 21845 = 10922.
    const float spread = 2.0f * static_cast<float>(range) * static_cast<float>(std::rand()) * (1.0f / 2147483648.0f);
    return static_cast<int>(spread) + (maxValue / 2 - range);
}

int CPanTiltGenerator::GetIndex(int index) const
{
    const int n = effect ? effect->pointCount : 0;
    if (n <= 0)
        return 0;
    // The remainder of a negative index is negative in C++: -1 in a path of 40 gives -1, then 39.
    const int r = index % n;
    return r < 0 ? r + n : r;
}

bool CPanTiltGenerator::ShapeReady() const
{
    // Ctrl, SetPoint and Segment divide and index without checks of their own, so the Compute
    // methods test this first.
    return effect && effect->nbControls >= 1 && effect->nbPtsPerCtrl >= 1
        && effect->ctrlX.size() == effect->nbControls && effect->ctrlY.size() == effect->nbControls
        && effect->pointCount == effect->nbControls * effect->nbPtsPerCtrl
        && effect->shapePan.size() == effect->pointCount && effect->shapeTilt.size() == effect->pointCount;
}

OBPoint CPanTiltGenerator::Ctrl(int k) const
{
    const int n = effect->nbControls;
    // Adding n before the second remainder handles negative k: with n = 3, k = -2 gives point 1.
    const int i = ((k % n) + n) % n;
    return OBPoint(effect->ctrlX.at(i), effect->ctrlY.at(i));
}

void CPanTiltGenerator::SetPoint(int index, const OBPoint& p)
{
    const int i = GetIndex(index);
    // Arcs can bulge outside the square; those points are pushed onto its edge.
    effect->shapePan[i] = static_cast<int>(qBound<qint64>(0, p.x, maxValue));
    effect->shapeTilt[i] = static_cast<int>(qBound<qint64>(0, p.y, maxValue));
}

void CPanTiltGenerator::Segment(const OBPoint& b, const OBPoint& c, int first)
{
    const int m = effect->nbPtsPerCtrl;
    // The end point c is left out because the next segment starts with it. Multiplying before
    // dividing keeps precision: from 0 to 100 in 40 steps, j = 20 gives 50, where dividing first
    // would give 40.
    for (int j = 0; j < m; j++)
        SetPoint(first + j, OBPoint(b.x + j * (c.x - b.x) / m, b.y + j * (c.y - b.y) / m));
}

void CPanTiltGenerator::ComputeLines()
{
    if (!ShapeReady())
        return;
    const int m = effect->nbPtsPerCtrl;
    // The last segment ends at Ctrl(nbControls), which wraps to point 0 and closes the path.
    for (int k = 0; k < effect->nbControls; k++)
        Segment(Ctrl(k), Ctrl(k + 1), k * m);
}

void CPanTiltGenerator::ComputeCurves()
{
    if (!ShapeReady())
        return;
    const int n = effect->nbControls;
    const int m = effect->nbPtsPerCtrl;
    const int count = effect->pointCount;
    // The closing loop recognises unwritten points by their zeros.
    effect->shapePan.fill(0);
    effect->shapeTilt.fill(0);

    // Two points do not determine a circle through three, so this case has its own rule.
    if (n == 2) {
        // The circle with both points as a diameter, from the first point on.
        const OBPoint p0 = Ctrl(0);
        const OBPoint mid = ComputeMiddle(p0, Ctrl(1));
        const double r = GetDistPts(mid, p0);
        const double a0 = ComputeAngle(mid, p0, r);
        for (int i = 0; i < 2 * m; i++) {
            const double a = i * TWO_PI / (2 * m) + a0;
            SetPoint(i, OBPoint(Trunc(mid.x + r * std::cos(a)), Trunc(mid.y + r * std::sin(a))));
        }
    } else {
        // At k = 0, p is -1: the arc from the last control point to the first, whose negative
        // indexes SetPoint wraps to the end of the path.
        for (int k = 0; k < n; k++) {
            // The arc from control point p to k, bent by the circles through its neighbours.
            const int p = k - 1;
            const OBPoint b = Ctrl(p);
            const OBPoint c = Ctrl(k);
            OBPoint unused;
            double t1 = AnalyseTrigoPoints(Ctrl(p - 1), b, c, unused);
            double t2 = AnalyseTrigoPoints(b, c, Ctrl(k + 1), unused);
            // A zero radius means three points in line; the bend at the other end then serves for
            // both. If both are zero, rho is 0 and the segment is drawn straight.
            if (t2 == 0)
                t2 = t1;
            if (t1 == 0)
                t1 = t2;
            // The mean size takes the sign of t1: 3000 and 5000 give 4000, -3000 and -5000 give
            // -4000.
            double rho = (std::llabs(Trunc(t1)) + std::llabs(Trunc(t2))) / 2.0;
            if (t1 < 0)
                rho = -rho;
            // Turning one way into the segment and the other way out of it: an S of two
            // half arcs, the second the first mirrored through the middle.
            const bool inflection = (t1 < 0) != (t2 < 0);
            OBPoint end = c;
            double steps = m;
            if (inflection) {
                // Chord and radius are halved together, so each half arc turns through the same
                // angle a full arc would have.
                end = ComputeMiddle(b, c);
                rho /= 2;
                steps = m / 2.0;
            }
            OBPoint centre;
            // No arc fits when rho is 0 or the chord is at least as long as the diameter.
            if (!AnalyseTrigoRay(b, end, rho, centre)) {
                Segment(b, c, p * m);
                continue;
            }
            const double r = std::llabs(Trunc(rho));
            const double a0 = ComputeAngle(centre, b, r);
            const double a1 = ComputeAngle(centre, end, r);
            double span = a1 - a0;
            // A positive rho runs with growing angles, a negative one with falling angles. From
            // 6.0 to 0.5 with rho > 0, the span -5.5 becomes about 0.78.
            if (rho > 0 && span < 0)
                span += TWO_PI;
            if (rho < 0 && span > 0)
                span -= TWO_PI;
            for (int j = 0; j < steps; j++) {
                const double a = j * span / steps + a0;
                const OBPoint q(Trunc(centre.x + r * std::cos(a)), Trunc(centre.y + r * std::sin(a)));
                SetPoint(p * m + j, q);
                // The mirrored half is written backwards from c. With m = 4, j = 0 and 1 fill
                // offsets 0, 1 and 4, 3; offset 2 is left for the averaging below.
                if (inflection)
                    SetPoint((p + 1) * m - j, OBPoint(2 * end.x - q.x, 2 * end.y - q.y));
            }
        }
    }

    // Points no arc reached are still at (0, 0): they take the mean of their neighbours.
    QVector<int>& pan = effect->shapePan;
    QVector<int>& tilt = effect->shapeTilt;
    for (int i = 0; i < count; i++) {
        if (pan.at(i) != 0 || tilt.at(i) != 0)
            continue;
        // The path is closed, so the first and last points are neighbours.
        const int prev = i == 0 ? count - 1 : i - 1;
        const int next = i == count - 1 ? 0 : i + 1;
        pan[i] = (pan.at(prev) + pan.at(next)) / 2;
        tilt[i] = (tilt.at(prev) + tilt.at(next)) / 2;
    }
}

OBPoint CPanTiltGenerator::ComputeMiddle(const OBPoint& p1, const OBPoint& p2)
{
    return OBPoint(Trunc(p2.x + (p1.x - p2.x) * 0.5), Trunc(p2.y + (p1.y - p2.y) * 0.5));
}

double CPanTiltGenerator::GetDistPts(const OBPoint& p1, const OBPoint& p2)
{
    const double dx = static_cast<double>(p2.x - p1.x);
    const double dy = static_cast<double>(p2.y - p1.y);
    return std::sqrt(dx * dx + dy * dy);
}

double CPanTiltGenerator::ComputeAngle(const OBPoint& c, const OBPoint& p, double r)
{
    if (r == 0)
        return 0;
    // Whole-number coordinates can push the ratio slightly past 1, where acos would return NaN.
    const double alpha = std::acos(qBound(-1.0, (p.x - c.x) / r, 1.0));
    // acos covers only 0 to pi; points with y below the centre take the mirrored angle. Straight
    // below, pi / 2 becomes 3 pi / 2.
    return p.y >= c.y ? alpha : TWO_PI - alpha;
}

bool CPanTiltGenerator::ComputeYaxb(const OBPoint& p1, const OBPoint& p2, double& a, double& b)
{
    // On false, a and b are left unset here; the slope would divide by zero.
    if (p1.x == p2.x)
        return false;
    a = static_cast<double>(p2.y - p1.y) / static_cast<double>(p2.x - p1.x);
    b = p1.y - p1.x * a;
    return true;
}

bool CPanTiltGenerator::ComputePerpendiculaire(const OBPoint& p1, const OBPoint& p2, double& a, double& b)
{
    if (p1.y == p2.y)
        return false;
    // This slope times that of the line p1-p2 is -1. For (0, 0) and (4, 2), a = -2, and the middle
    // (2, 1) gives b = 5.
    a = static_cast<double>(p2.x - p1.x) / static_cast<double>(p1.y - p2.y);
    const OBPoint mid = ComputeMiddle(p1, p2);
    b = mid.y - mid.x * a;
    return true;
}

double CPanTiltGenerator::AnalyseTrigoPoints(const OBPoint& a, const OBPoint& b, const OBPoint& c, OBPoint& centre)
{
    // Positive when the turn from a over b to c goes towards growing angles, zero for points in
    // line or repeated. (0, 0), (10, 0), (10, 10) gives 100.
    const qint64 cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (a == b || cross == 0)
        return 0;
    struct Line {
        bool exists;
        double a, b;
    } lines[3];
    lines[0].exists = ComputePerpendiculaire(a, b, lines[0].a, lines[0].b);
    lines[1].exists = ComputePerpendiculaire(b, c, lines[1].a, lines[1].b);
    lines[2].exists = ComputePerpendiculaire(a, c, lines[2].a, lines[2].b);
    bool found = false;
    // A side with equal y values has no bisector of the form y = a x + b. A real triangle has at
    // most one such side, so trying the three pairs still finds a crossing; the last usable pair
    // sets the centre.
    for (const auto& pair : {std::pair<int, int>(0, 1), std::pair<int, int>(0, 2), std::pair<int, int>(1, 2)}) {
        const Line& li = lines[pair.first];
        const Line& lj = lines[pair.second];
        if (!li.exists || !lj.exists || li.a == lj.a)
            continue;
        centre.x = Trunc((lj.b - li.b) / (li.a - lj.a));
        centre.y = Trunc(centre.x * li.a + li.b);
        found = true;
    }
    if (!found)
        return 0;
    const double r = GetDistPts(centre, a);
    return cross > 0 ? r : -r;
}

bool CPanTiltGenerator::AnalyseTrigoRay(const OBPoint& p1, const OBPoint& p2, double rho, OBPoint& centre)
{
    if (rho == 0)
        return false;
    const OBPoint mid = ComputeMiddle(p1, p2);
    const double d = GetDistPts(p1, p2);
    // Pythagoras on radius and half chord gives the distance from the chord's middle to the
    // centre: rho = 5 and d = 8 give h = 3.
    const double h2 = rho * rho - d * d / 4;
    if (h2 <= 0)
        return false;
    const double h = std::sqrt(h2);
    if (p1.y == p2.y) {
        // Equal y values make the bisector vertical, so the centre moves in y alone. The side
        // chosen makes the arc shorter than a half turn in the direction of rho.
        const bool below = (rho > 0 && p1.x > p2.x) || (rho < 0 && p1.x < p2.x);
        centre = OBPoint(mid.x, Trunc(below ? mid.y - h : mid.y + h));
        return true;
    }
    double a = 0;
    double b = 0;
    // The result needs no check, as equal y values were handled above.
    ComputePerpendiculaire(p1, p2, a, b);
    // The x part of a move of length h along the bisector; the two sign tests then choose the
    // side. From (0, 0) to (0, 8), rho = 5 gives centre (-3, 4) and rho = -5 gives (3, 4).
    double dx = std::fabs(std::cos(std::atan(a)) * h);
    if (p1.x * a + b > p1.y)
        dx = -dx;
    if (rho < 0)
        dx = -dx;
    centre.x = Trunc(mid.x + dx);
    centre.y = Trunc(centre.x * a + b);
    return true;
}
