// Matrix shapes and particles: rings, diamonds, turning ellipse points, headlight beams,
// bubbles and falling drops. A cell (row r, column c) is the point x = c, y = r.

#include "effects/MatrixGenerator.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double pi = 3.14159265358979323846;

float Distance(float x0, float y0, float x1, float y1)
{
    return std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
}

} // namespace

// ---------------------------------------------------------------------------------------
// Circles: rings S cells wide through all K colours, moving inward or outward.

int CMatrixGenerator::Circle(bool sens, bool hasFade, bool comeBack)
{
    // The colours repeat after number * size cells of shift, so that distance divided by step is
    // one full cycle. With 3 colours, size 4 and step 2 there are 6 steps with shifts 0 to 10;
    // shift 12 would look like step 0 again.
    const long long n = static_cast<long long>(number) * size / step;
    return DrawSteps(n, !sens, comeBack, [&](int target, int s) { AddCircle(target, s, hasFade); });
}

void CMatrixGenerator::AddCircle(int target, int s, bool hasFade)
{
    const float cx = static_cast<float>(columns - 1) / 2.0f;
    const float cy = static_cast<float>(rows - 1) / 2.0f;
    const float q = static_cast<float>(static_cast<long long>(s) * step);
    for (int r = 0; r < rows; r++) {
        COBColor* out = Cell(target, r, 0);
        for (int c = 0; c < columns; c++) {
            const float d = Distance(static_cast<float>(c), static_cast<float>(r), cx, cy);
            // The shift is added to the distance, so a given colour sits closer to the centre as s
            // grows and the rings shrink.
            out[c] = BandColor((d + q) / static_cast<float>(size), hasFade);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Rhombus: nested diamonds around the centre, drawn in the top left quarter and mirrored.

int CMatrixGenerator::Square(bool sens, bool hasFade, bool comeBack)
{
    const long long n = static_cast<long long>(number) * size / step;
    return DrawSteps(n, sens, comeBack, [&](int target, int s) { AddSquare(target, s, hasFade); });
}

void CMatrixGenerator::AddSquare(int target, int s, bool hasFade)
{
    const long long q = static_cast<long long>(s) * step;
    const int hw = columns / 2;
    const int hh = rows / 2;
    // A grid one cell wide (or high) has no half: its single column (row) is the quarter.
    const int qw = qMax(hw, 1);
    const int qh = qMax(hh, 1);
    for (int r = 0; r < qh; r++) {
        COBColor* out = Cell(target, r, 0);
        // r + c is 0 in the corner and grows toward the centre, so a rising q pushes the colours
        // outward to the corners.
        for (int c = 0; c < qw; c++)
            out[c] = BandColor(static_cast<float>(q + r + c) / static_cast<float>(size), hasFade);
        // Mirrors the left part. With 5 columns the middle one, c = 2, only reads itself here and
        // gets its colour further down.
        for (int c = qw; c < columns; c++)
            out[c] = out[columns - 1 - c];
    }
    for (int r = qh; r < rows; r++)
        std::copy(Cell(target, rows - 1 - r, 0), Cell(target, rows - 1 - r, 0) + columns, Cell(target, r, 0));
    // The middle column repeats its left neighbour, so 5 columns show the pattern 0 1 1 1 0. This
    // has to come before the middle row is filled, which copies the finished row above, middle
    // cell included.
    if (columns % 2 == 1 && hw > 0) {
        for (int r = 0; r < rows; r++)
            *Cell(target, r, hw) = *Cell(target, r, hw - 1);
    }
    if (rows % 2 == 1 && hh > 0)
        std::copy(Cell(target, hh - 1, 0), Cell(target, hh - 1, 0) + columns, Cell(target, hh, 0));
}

// ---------------------------------------------------------------------------------------
// Ellipse: K points on the circle through the corners turn about the centre; each cell
// takes the colour of the points near it. 32 steps make one turn.

int CMatrixGenerator::Ellipse(bool sens, bool hasFade, bool comeBack)
{
    // The limits change the member itself, and the colours are ensured afterwards because the
    // count may have risen: a request for 1 colour runs with 3.
    number = qBound(3, number, 10);
    EnsureColors(number);
    if (!AllocateMemory(32, comeBack))
        return stepCount;
    const float mx = static_cast<float>(columns) * 0.5f;
    const float my = static_cast<float>(rows) * 0.5f;
    std::vector<float> px(static_cast<size_t>(number));
    std::vector<float> py(static_cast<size_t>(number));
    const float angle = static_cast<float>(2.0 * pi / number);
    for (int j = 0; j < number; j++) {
        const float phi = static_cast<float>(j) * angle;
        const float x = static_cast<float>(columns) - mx;
        const float y = static_cast<float>(rows) - my;
        px[static_cast<size_t>(j)] = x * std::cos(phi) - y * std::sin(phi) + mx;
        py[static_cast<size_t>(j)] = x * std::sin(phi) + y * std::cos(phi) + my;
    }
    // Cosine and sine of a 32nd of a turn, 11.25 degrees. The points are turned on from their last
    // position, so the steps must be computed in order; sens only changes where each one is
    // stored.
    const float turnCos = 0.98078525f;
    const float turnSin = 0.19509032f;
    for (int s = 0; s < 32; s++) {
        AddEllipse(sens ? 31 - s : s, px, py, hasFade);
        for (int j = 0; j < number; j++) {
            const float x = px[static_cast<size_t>(j)] - mx;
            const float y = py[static_cast<size_t>(j)] - my;
            px[static_cast<size_t>(j)] = x * turnCos - y * turnSin + mx;
            py[static_cast<size_t>(j)] = x * turnSin + y * turnCos + my;
        }
    }
    return Finish(32, comeBack);
}

void CMatrixGenerator::AddEllipse(int target, const std::vector<float>& px, const std::vector<float>& py,
                                  bool hasFade)
{
    const float mx = static_cast<float>(columns) * 0.5f;
    const float my = static_cast<float>(rows) * 0.5f;
    // Half the diagonal, which is also the radius the points circle on, so the centre here and in
    // Ellipse must stay the same.
    const float rho = std::sqrt(mx * mx + my * my);
    std::vector<float> d(static_cast<size_t>(number));
    for (int r = 0; r < rows; r++) {
        COBColor* out = Cell(target, r, 0);
        for (int c = 0; c < columns; c++) {
            const float x = static_cast<float>(c);
            const float y = static_cast<float>(r);
            for (int j = 0; j < number; j++)
                d[static_cast<size_t>(j)] = Distance(x, y, px[static_cast<size_t>(j)], py[static_cast<size_t>(j)]);
            // Takes the last point of the first unbroken run of near points. With points 0, 1 and
            // 3 in reach the answer is 1; the run does not wrap from the last point to point 0.
            int selected = -1;
            for (int j = 0; j < number; j++) {
                if (d[static_cast<size_t>(j)] < rho) {
                    selected = j;
                    while (selected + 1 < number && d[static_cast<size_t>(selected + 1)] < rho)
                        selected++;
                    break;
                }
            }
            if (selected < 0) {
                out[c] = Col(0);
            } else if (!hasFade) {
                out[c] = Col(selected);
            } else {
                // The next colour comes in only over the last tenth of the reach, and w weakens it
                // near the centre, where the points are all about rho away. With rho 10, dc 2 and
                // de 9.5 both factors are 0.5, giving a quarter of the next colour.
                const int next = (selected + 1) % number;
                const float dc = Distance(x, y, mx, my);
                const float w = dc < 0.4f * rho ? dc / (0.4f * rho) : 1.0f;
                const float de = d[static_cast<size_t>(selected)];
                const float e = de > 0.9f * rho ? (de - 0.9f * rho) / (rho - 0.9f * rho) : 0.0f;
                out[c] = GetColorValue(w * e, Col(selected), Col(next));
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Headlight: beams turning about the centre, one per chase colour (single) or two
// opposite ones (double).

int CMatrixGenerator::Butterfly(bool vertical, bool sens, bool hasFade, bool comeBack)
{
    // Both variants turn 9 degrees a step. A double beam looks the same after half a turn, so 20
    // steps close its cycle where a single one needs 40.
    const int n = vertical ? 40 : 20;
    if (!AllocateMemory(n, comeBack))
        return stepCount;
    for (int s = 0; s < n; s++) {
        const int target = sens ? n - 1 - s : s;
        if (vertical)
            AddSingleButterfly(target, s, hasFade);
        else
            AddDoubleButterfly(target, s, hasFade);
    }
    return Finish(n, comeBack);
}

void CMatrixGenerator::AddSingleButterfly(int target, int s, bool hasFade)
{
    AddButterfly(target, s, hasFade, true);
}

void CMatrixGenerator::AddDoubleButterfly(int target, int s, bool hasFade)
{
    AddButterfly(target, s, hasFade, false);
}

void CMatrixGenerator::AddButterfly(int target, int s, bool hasFade, bool single)
{
    FillBackground(target, Col(0));
    // Colour 0 is the background, so a beam needs a second colour; the return also keeps the beam
    // count below from being zero.
    if (number < 2)
        return;
    const int longest = qMax(rows, columns);
    const float beams = static_cast<float>(single ? number - 1 : 2 * number - 2);
    // Half the opening angle of a beam. A size equal to the longer side makes the beams fill the
    // turn exactly; 3 colours, single, with size 4 on 16 cells give 4 pi / 32, or 22.5 degrees to
    // each side.
    const float alpha = static_cast<float>(size * pi) / (beams * static_cast<float>(longest));
    const float cx = static_cast<float>(columns - 1) / 2.0f;
    const float cy = static_cast<float>(rows - 1) / 2.0f;
    const bool hasCentre = rows % 2 == 1 && columns % 2 == 1;
    for (int j = 1; j < number; j++) {
        const float theta = single
            ? static_cast<float>(s * 2.0 * pi / 40.0 + (j - 1) * 2.0 * pi / (number - 1))
            : static_cast<float>(s * pi / 20.0 + (j - 1) * pi / (number - 1));
        // Angle 0 points up and grows clockwise, since vy below counts rows from the bottom.
        const float dx = std::sin(theta);
        const float dy = std::cos(theta);
        const COBColor& color = Col(j);
        for (int r = 0; r < rows; r++) {
            COBColor* out = Cell(target, r, 0);
            for (int c = 0; c < columns; c++) {
                const float vx = static_cast<float>(c) - cx;
                const float vy = static_cast<float>(rows - 1 - r) - cy;
                const float length = std::sqrt(vx * vx + vy * vy);
                // The centre cell has no direction to compare and would divide by zero. It takes
                // the colour of one beam after the other, so the last one stays.
                if (length == 0.0f) {
                    if (hasCentre)
                        out[c] = hasFade ? GetColorValue(0.5f, Col(0), color) : color;
                    continue;
                }
                // Rounding may take the cosine a hair past 1, where acos has no answer.
                const float dot = qBound(-1.0f, (dx * vx + dy * vy) / length, 1.0f);
                float beta = std::acos(dot);
                if (beta > alpha && !single)
                    beta = std::acos(-dot);
                // A later beam overwrites an earlier one where they overlap. With fade the colour
                // is full on the beam's axis and reaches the background at its edge.
                if (beta <= alpha)
                    out[c] = hasFade ? GetColorValue(beta / alpha, Col(0), color) : color;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Bubbles: up to 25 round bubbles drifting across the grid, wobbling as they go.

int CMatrixGenerator::Bubbles(bool sens, bool hasFade, bool vertical)
{
    const long long length = vertical ? rows : columns;
    const int chase = qMax(number - 1, 1);
    // A batch enters every length steps, so 25 bubbles need about 25 / chase batches; the rest is
    // time for the last ones to leave. Length 20, 6 colours, size 2 and step 1 give 100 + 20 + 10
    // = 130 steps.
    const long long n = (25 * length / chase + length + 5LL * size) / step;
    if (!AllocateMemory(n, false) || n < 1)
        return stepCount;
    InitRandom();
    std::vector<Bubble> bubbles;
    const auto direction = [this]() { return GetRandomValue(100) % 2 == 1 ? -1 : 1; };
    // The bubble's position across its path wobbles between 0 and limit - 1.
    const auto wobble = [&](int& pos, int& drift, int limit) {
        if (pos == 0) {
            drift = 1;
            pos = 1;
        } else if (pos == limit - 1) {
            drift = -1;
            pos -= 1;
        } else if (drift == limit || drift == -limit) {
            const int d = direction();
            pos += d;
            drift = 2 * d;
        } else if (drift < 1) {
            pos -= 1;
            drift -= 1;
        } else {
            pos += 1;
            drift += 1;
        }
    };
    for (int s = 0; s < n; s++) {
        if (s % (vertical ? rows : columns) == 0) {
            // One bubble per chase colour enters until there are 25. None is removed, so its
            // index, and with it the colour AddBubbles derives from that index, stays the same.
            for (int k = 0; k < number - 1 && bubbles.size() < 25; k++) {
                Bubble bubble;
                if (vertical) {
                    bubble.x = static_cast<int>(GetRandomValue(static_cast<unsigned int>(columns + 1)));
                    // Starts below the bottom edge by twice the radius plus a random extra, so the
                    // bubble drifts into view instead of popping up.
                    bubble.y = static_cast<int>(GetRandomValue(static_cast<unsigned int>(rows + 1))) + rows + 2 * size;
                } else {
                    bubble.x = static_cast<int>(GetRandomValue(static_cast<unsigned int>(columns + 1))) - (columns + 2 * size);
                    bubble.y = static_cast<int>(GetRandomValue(static_cast<unsigned int>(rows + 1)));
                }
                bubble.drift = direction();
                bubbles.push_back(bubble);
            }
        }
        for (Bubble& bubble : bubbles) {
            if (vertical) {
                wobble(bubble.x, bubble.drift, columns);
                bubble.y -= step;
            } else {
                wobble(bubble.y, bubble.drift, rows);
                bubble.x += step;
            }
        }
        // Bubbles are simulated only upward or to the right; storing the steps from the end
        // backwards turns that into downward or leftward.
        const int last = static_cast<int>(n) - 1;
        const int target = vertical ? (sens ? s : last - s) : (sens ? last - s : s);
        AddBubbles(target, bubbles, hasFade);
    }
    return stepCount;
}

void CMatrixGenerator::AddBubbles(int target, const std::vector<Bubble>& bubbles, bool hasFade)
{
    const int chase = qMax(number - 1, 1);
    const float radius = static_cast<float>(size);
    const float inner = 0.3f * radius;
    for (int r = 0; r < rows; r++) {
        COBColor* out = Cell(target, r, 0);
        for (int c = 0; c < columns; c++) {
            out[c] = Col(0);
            for (size_t b = 0; b < bubbles.size(); b++) {
                const long long dx = c - bubbles[b].x;
                const long long dy = r - bubbles[b].y;
                const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                if (d >= radius)
                    continue;
                const COBColor& color = Col(static_cast<int>(b % static_cast<size_t>(chase)) + 1);
                if (!hasFade) {
                    out[c] = color;
                } else {
                    // Full colour up to 30 percent of the radius, then a straight fade: size 10
                    // has inner 3, and d = 6.5 gives half background.
                    const float t = d < inner ? 0.0f : (d - inner) / (radius - inner);
                    out[c] = GetColorValue(t, color, Col(0));
                }
                break;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Fountain: drops enter at one edge and move one cell per step, each leaving a trail of
// S cells fading to the background.

int CMatrixGenerator::Rain(bool sens, bool vertical)
{
    // Here number becomes the drops per spawning step, one for each ten cells of the entry edge
    // and at least one: 64 columns give 6.
    number = vertical ? qMax(columns / 10, 1) : qMax(rows / 10, 1);
    const long long length = vertical ? rows : columns;
    const long long n = (static_cast<long long>(size) + 6 * length) / step;
    if (!AllocateMemory(n, false) || n < 1)
        return stepCount;
    InitRandom();
    std::vector<COBColor> trail(static_cast<size_t>(size));
    // Size 4 gives the drop colour weights of 1, 0.75, 0.5 and 0.25. AddRain finds a cell's place
    // in the trail by comparing it with these entries, so the cells must hold exactly these
    // values.
    for (int i = 0; i < size; i++)
        trail[static_cast<size_t>(i)] = GetColorValue(1.0f - static_cast<float>(i) / static_cast<float>(size), Col(1), Col(0));
    // Step 0 has no step before it for AddRain to read, so its drops are placed separately.
    AddFirstRain(sens, vertical);
    // The last rows + size steps get no new drops; in a vertical fall that is the time a drop and
    // its trail need to leave the grid.
    for (int s = 1; s < n; s++)
        AddRain(s, static_cast<long long>(s) < stepCount - static_cast<long long>(rows) - size, sens, vertical, trail);
    return stepCount;
}

int CMatrixGenerator::DropPosition(int length)
{
    // The bound given to the draw is length + 1, so a result past the last cell is folded onto it.
    return qMin(static_cast<int>(GetRandomValue(static_cast<unsigned int>(length + 1))), length - 1);
}

namespace {

// The cell at distance `along` from the drops' entry edge and `across` along that edge.
struct RainFrame {
    int rows;
    int columns;
    bool sens;
    bool vertical;

    int Along() const { return vertical ? rows : columns; }
    int Across() const { return vertical ? columns : rows; }
    int Index(int along, int across) const
    {
        // sens moves the entry edge to the far side. With 8 rows, 10 columns, vertical and sens,
        // along 0 and across 3 is 7 * 10 + 3 = cell 73.
        if (vertical)
            return (sens ? rows - 1 - along : along) * columns + across;
        return across * columns + (sens ? columns - 1 - along : along);
    }
};

} // namespace

void CMatrixGenerator::AddFirstRain(bool sens, bool vertical)
{
    const RainFrame frame{rows, columns, sens, vertical};
    FillBackground(0, Col(0));
    COBColor* out = Step(0);
    for (int k = 0; k < number; k++)
        out[frame.Index(0, DropPosition(frame.Across()))] = Col(1);
}

void CMatrixGenerator::AddRain(int s, bool spawn, bool sens, bool vertical, const std::vector<COBColor>& trail)
{
    const RainFrame frame{rows, columns, sens, vertical};
    COBColor* out = Step(s);
    const COBColor* previous = Step(s - 1);
    if (spawn) {
        for (int k = 0; k < number; k++)
            out[frame.Index(0, DropPosition(frame.Across()))] = Col(1);
    }
    // Only the entry edge is worked out anew: a cell without a new drop takes the trail entry
    // after its colour in the previous step, or the background after the last. With size 4 the
    // 0.75 colour is followed by 0.5.
    for (int e = 0; e < frame.Across(); e++) {
        const int cell = frame.Index(0, e);
        if (out[cell] == Col(1))
            continue;
        out[cell] = Col(0);
        for (int i = 0; i + 1 < size; i++) {
            if (previous[cell] == trail[static_cast<size_t>(i)]) {
                out[cell] = trail[static_cast<size_t>(i + 1)];
                break;
            }
        }
    }
    // The rest is the previous step moved one cell away from the entry edge, so trails need no
    // fading here. Reading from previous and not from out keeps one line from spreading over the
    // whole grid.
    for (int a = 1; a < frame.Along(); a++) {
        for (int e = 0; e < frame.Across(); e++)
            out[frame.Index(a, e)] = previous[frame.Index(a - 1, e)];
    }
}
