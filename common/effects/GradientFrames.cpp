// Gradient frames of the effect generator: a colour gradient defined by pegs spread over
// the cells once (static), or shifted along them step by step (moving).

#include "effects/EffectGenerator.h"

#include <QtGlobal>

#include <cstring>

#include "effects/Effect.h"
#include "frame/OBOem.h"

namespace {

// The pegs of a gradient, with the segment search that the fills share.
class Pegs
{
public:
    explicit Pegs(const CGradientEffect* gradient)
        : colors(gradient->pegColors), positions(gradient->pegPositions),
          count(qMin(gradient->pegColors.size(), gradient->pegPositions.size()))
    {
    }

    bool Enough() const { return count >= 2; }

    // Colour at position x. `segment` is where the search starts; it is left on the
    // segment used, so a fill over rising positions goes on from there.
    COBColor At(double x, int& segment) const
    {
        int k = segment;
        while (k < count - 2 && x > positions.at(k + 1))
            k++;
        segment = k;
        const COBColor& a = colors.at(k);
        const COBColor& b = colors.at(k + 1);
        const double p0 = positions.at(k);
        const double p1 = positions.at(k + 1);
        // Outside its segment (before the first peg, after the last, or pegs out of order)
        // a position takes the nearer peg's colour: the blend would run past 0..255.
        if (x < p0)
            return a;
        if (x > p1)
            return b;
        const float span = static_cast<float>(p1 - p0);
        if (span == 0.0f)
            return b;   // two pegs at one place: the upper one's colour from there on
        const float t = static_cast<float>((x - p0) / static_cast<double>(span));
        return COBColor(Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.w, b.w, t));
    }

    COBColor Color(int i) const { return colors.at(i); }
    double Position(int i) const { return positions.at(i); }
    int Count() const { return count; }

private:
    static unsigned char Blend(unsigned char a, unsigned char b, float t)
    {
        if (a == b)
            return a;
        return static_cast<unsigned char>(static_cast<int>(static_cast<float>(b) * t + (1.0f - t) * static_cast<float>(a)));
    }

    const QList<COBColor>& colors;
    const QList<double>& positions;
    const int count;
};

// Position of the i-th of n places, in single precision as the stored frames were made.
double Place(int i, int n)
{
    return static_cast<double>(static_cast<float>(i) / static_cast<float>(n));
}

} // namespace

void CEffectGenerator::ComputeGradientEffect(CGradientEffect* gradient)
{
    if (!Pegs(gradient).Enough())
        return;
    using Fill = void (CEffectGenerator::*)(CGradientEffect*);
    // By direction: none, then 1 left, left-up, up, right-up, right, right-down, down, left-down.
    static const Fill staticFills[9] = {
        &CEffectGenerator::FillStaticGradientBuffer,          &CEffectGenerator::FillStaticGradientBufferLeft,
        &CEffectGenerator::FillStaticGradientBufferLeftUp,    &CEffectGenerator::FillStaticGradientBufferUp,
        &CEffectGenerator::FillStaticGradientBufferRightUp,   &CEffectGenerator::FillStaticGradientBufferRight,
        &CEffectGenerator::FillStaticGradientBufferRightDown, &CEffectGenerator::FillStaticGradientBufferDown,
        &CEffectGenerator::FillStaticGradientBufferLeftDown};
    static const Fill movingFills[9] = {
        &CEffectGenerator::FillDynamicGradientBuffer,          &CEffectGenerator::FillDynamicGradientBufferLeft,
        &CEffectGenerator::FillDynamicGradientBufferLeftUp,    &CEffectGenerator::FillDynamicGradientBufferUp,
        &CEffectGenerator::FillDynamicGradientBufferRightUp,   &CEffectGenerator::FillDynamicGradientBufferRight,
        &CEffectGenerator::FillDynamicGradientBufferRightDown, &CEffectGenerator::FillDynamicGradientBufferDown,
        &CEffectGenerator::FillDynamicGradientBufferLeftDown};
    // Dravik's gradient runs across its matrix; Orbena's effect has none, and its editor
    // sets the generator's rows and columns (direction 0 without a matrix).
    const bool directed = (gradient->matrix || IsOrbena()) && gradient->direction >= 1
                          && gradient->direction <= 8;
    const int fill = directed ? gradient->direction : 0;
    if (gradient->gradType == 0) {
        AllocateEffectMemory(1);
        (this->*staticFills[fill])(gradient);
    } else {
        (this->*movingFills[fill])(gradient);
    }
    UpdateEffectIntensity();
}

void CEffectGenerator::FillStaticGradientBuffer(CGradientEffect* gradient)
{
    const Pegs pegs(gradient);
    if (!pegs.Enough() || stepCount < 1)
        return;
    const RawColorTables tables = GetRawColorTables();
    int segment = 0;
    for (int i = 0; i < cellCount; i++)
        SetRawColor(tables, i, 0, pegs.At(Place(i, cellCount), segment));
}

void CEffectGenerator::FillStaticGradientBufferLeft(CGradientEffect* gradient)
{
    FillStaticLines(gradient, true, true);
}

void CEffectGenerator::FillStaticGradientBufferRight(CGradientEffect* gradient)
{
    FillStaticLines(gradient, true, false);
}

void CEffectGenerator::FillStaticGradientBufferUp(CGradientEffect* gradient)
{
    FillStaticLines(gradient, false, true);
}

void CEffectGenerator::FillStaticGradientBufferDown(CGradientEffect* gradient)
{
    FillStaticLines(gradient, false, false);
}

void CEffectGenerator::FillStaticGradientBufferLeftUp(CGradientEffect* gradient)
{
    FillStaticDiagonal(gradient, true, true);
}

void CEffectGenerator::FillStaticGradientBufferRightDown(CGradientEffect* gradient)
{
    FillStaticDiagonal(gradient, false, false);
}

void CEffectGenerator::FillStaticGradientBufferRightUp(CGradientEffect* gradient)
{
    FillStaticDiagonal(gradient, true, false);
}

void CEffectGenerator::FillStaticGradientBufferLeftDown(CGradientEffect* gradient)
{
    FillStaticDiagonal(gradient, false, true);
}

// One colour per column (or row), from the first peg at the side the gradient starts
// from: the right column for Left, the bottom row for Up.
void CEffectGenerator::FillStaticLines(CGradientEffect* gradient, bool byColumn, bool reversed)
{
    const Pegs pegs(gradient);
    if (!pegs.Enough() || stepCount < 1)
        return;
    const RawColorTables tables = GetRawColorTables();
    const int lines = byColumn ? cols : rows;
    const int across = byColumn ? rows : cols;
    int segment = 0;
    for (int j = 0; j < lines; j++) {
        const int line = reversed ? lines - 1 - j : j;
        const COBColor color = pegs.At(Place(j, lines), segment);
        for (int m = 0; m < across; m++)
            SetRawColor(tables, byColumn ? cols * m + line : cols * line + m, 0, color);
    }
}

// Positions along r + c; flipping counts rows from the bottom or columns from the right,
// so that the first peg sits in the corner the gradient starts from.
void CEffectGenerator::FillStaticDiagonal(CGradientEffect* gradient, bool flipRows, bool flipCols)
{
    const Pegs pegs(gradient);
    if (!pegs.Enough() || stepCount < 1)
        return;
    const RawColorTables tables = GetRawColorTables();
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < cols; c++) {
            const int dr = flipRows ? rows - 1 - r : r;
            const int dc = flipCols ? cols - 1 - c : c;
            int segment = 0;
            SetRawColor(tables, cols * r + c, 0, pegs.At(Place(dr + dc, rows + cols), segment));
        }
    }
}

void CEffectGenerator::FillDynamicGradientBuffer(CGradientEffect* gradient)
{
    const Pegs pegs(gradient);
    if (!pegs.Enough())
        return;
    const int count = pegs.Count();
    AllocateEffectMemory(count);

    int total = 0;
    for (int s = 0; s < count; s++) {
        int time = STEP_TIME;
        if (s > 0) {
            const int span = static_cast<int>((pegs.Position(s) - pegs.Position(s - 1)) * gradient->length);
            time = span / STEP_TIME * STEP_TIME;
            total += time;
        }
        SetStepTime(gradient, s, time);
    }

    // The playback fades from peg to peg, so every cell simply holds the peg colours.
    QByteArray red(count, 0), green(count, 0), blue(count, 0), white(count, 0);
    for (int s = 0; s < count; s++) {
        const COBColor& color = pegs.Color(s);
        red[s] = static_cast<char>(color.r);
        green[s] = static_cast<char>(color.g);
        blue[s] = static_cast<char>(color.b);
        white[s] = static_cast<char>(color.w);
    }
    const RawColorTables tables = GetRawColorTables();
    for (int i = 0; i < tables.red.size(); i++) {
        std::memcpy(tables.red[i], red.constData(), static_cast<size_t>(count));
        std::memcpy(tables.green[i], green.constData(), static_cast<size_t>(count));
        std::memcpy(tables.blue[i], blue.constData(), static_cast<size_t>(count));
        std::memcpy(tables.white[i], white.constData(), static_cast<size_t>(count));
    }
    AddTime(gradient, total, count);
}

void CEffectGenerator::FillDynamicGradientBufferLeft(CGradientEffect* gradient)
{
    FillDynamicLines(gradient, true, false);
}

void CEffectGenerator::FillDynamicGradientBufferRight(CGradientEffect* gradient)
{
    FillDynamicLines(gradient, true, true);
}

void CEffectGenerator::FillDynamicGradientBufferUp(CGradientEffect* gradient)
{
    FillDynamicLines(gradient, false, false);
}

void CEffectGenerator::FillDynamicGradientBufferDown(CGradientEffect* gradient)
{
    FillDynamicLines(gradient, false, true);
}

void CEffectGenerator::FillDynamicGradientBufferLeftUp(CGradientEffect* gradient)
{
    FillDynamicDiagonal(gradient, true, false);
}

void CEffectGenerator::FillDynamicGradientBufferRightDown(CGradientEffect* gradient)
{
    FillDynamicDiagonal(gradient, false, false);
}

void CEffectGenerator::FillDynamicGradientBufferRightUp(CGradientEffect* gradient)
{
    FillDynamicDiagonal(gradient, true, true);
}

void CEffectGenerator::FillDynamicGradientBufferLeftDown(CGradientEffect* gradient)
{
    FillDynamicDiagonal(gradient, false, true);
}

int CEffectGenerator::BeginMovingGradient(CGradientEffect* gradient, int n, QVector<COBColor>& line)
{
    const Pegs pegs(gradient);
    if (!pegs.Enough() || n < 1)
        return -1;
    const int stepTime = gradient->length / n / STEP_TIME * STEP_TIME;
    AllocateEffectMemory(n);
    line.resize(n);
    int segment = 0;
    for (int i = 0; i < n; i++)
        line[i] = pegs.At(Place(i, n), segment);
    return stepTime;
}

// The line of colours shifts by one column (row) per step: toward larger indexes when
// `forward` (Right, Down), toward smaller ones otherwise (Left, Up).
void CEffectGenerator::FillDynamicLines(CGradientEffect* gradient, bool byColumn, bool forward)
{
    const int n = byColumn ? cols : rows;
    QVector<COBColor> line;
    const int stepTime = BeginMovingGradient(gradient, n, line);
    if (stepTime < 0)
        return;
    const int across = byColumn ? rows : cols;
    const RawColorTables tables = GetRawColorTables();
    for (int s = 0; s < n; s++) {
        SetStepTime(gradient, s, stepTime);
        const int offset = forward ? s : n - 1 - s;
        for (int i = 0; i < n; i++) {
            const int target = (i + offset) % n;
            for (int m = 0; m < across; m++)
                SetRawColor(tables, byColumn ? cols * m + target : cols * target + m, s, line.at(i));
        }
    }
    AddTime(gradient, stepTime * n, n);
}

// The line runs along r + c; `forward` raises the offset with the step (LeftUp, RightUp),
// `mirrored` counts columns from the right (RightUp, LeftDown).
void CEffectGenerator::FillDynamicDiagonal(CGradientEffect* gradient, bool forward, bool mirrored)
{
    const int n = qMax(rows, cols);
    QVector<COBColor> line;
    const int stepTime = BeginMovingGradient(gradient, n, line);
    if (stepTime < 0)
        return;
    const RawColorTables tables = GetRawColorTables();
    const float span = static_cast<float>(rows + cols);
    for (int s = 0; s < n; s++) {
        SetStepTime(gradient, s, stepTime);
        const float offset = static_cast<float>(forward ? s : n - 1 - s);
        for (int r = 0; r < rows; r++) {
            for (int c = 0; c < cols; c++) {
                const int i = static_cast<int>(offset + static_cast<float>((r + c) * n) / span) % n;
                SetRawColor(tables, cols * r + (mirrored ? cols - 1 - c : c), s, line.at(i));
            }
        }
    }
    AddTime(gradient, stepTime * n, n);
}

void CEffectGenerator::AddTime(CGradientEffect* gradient, int total, int count)
{
    if (count < 1)
        return;
    int missing = gradient->length - total;
    int i = 0;
    while (missing > 0) {
        if (i < gradient->segmentTimes.size())
            gradient->segmentTimes[i] += STEP_TIME;
        missing -= STEP_TIME;
        i = (i + 1) % count;
    }
}

void CEffectGenerator::SetStepTime(CGradientEffect* gradient, int step, int time)
{
    if (step < gradient->segmentTimes.size())
        gradient->segmentTimes[step] = time;
    else
        gradient->segmentTimes.append(time);
}
