// Matrix stripes and fields: colour bands, lines, squares and sweeps over the grid. A
// line is a row with the vertical flag set and a column with it clear.

#include "effects/MatrixGenerator.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace {

// Rounds up, for a of 0 or more and b above 0: 10 by 4 gives 13 / 4 = 3.
long long CeilDiv(long long a, long long b)
{
    return (a + b - 1) / b;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Rainbow: bands of S cells in colours 0 to K - 1 along the rows (or down the columns).

int CMatrixGenerator::Rainbow(bool sens, bool hasFade, bool comeBack, bool vertical)
{
    // The shift grows by step cells each time, so the steps cover one turn of the bands: 3 colours
    // of 4 cells with a step of 2 make 6 steps. A remainder is dropped.
    const long long n = static_cast<long long>(number) * size / step;
    return DrawSteps(n, !sens, comeBack, [&](int target, int s) { AddRainbow(target, s, hasFade, vertical); });
}

// The band position comes from the cell's running number, not its place in the row, so a band cut
// off at the end of one row goes on in the next.
void CMatrixGenerator::AddRainbow(int target, int s, bool hasFade, bool vertical)
{
    COBColor* out = Step(target);
    const long long p = static_cast<long long>(s) * step;
    for (int i = 0; i < cells; i++) {
        const float x = static_cast<float>(p + i) / static_cast<float>(size);
        out[vertical ? GetVerticalPos(i) : i] = BandColor(x, hasFade);
    }
}

// ---------------------------------------------------------------------------------------
// Wave: bands of S lines, the end of each melting into the next colour over F lines.

int CMatrixGenerator::Wave(bool sens, bool hasFade, bool comeBack, bool vertical)
{
    const long long n = static_cast<long long>(number) * size / step;
    // A band of one line has nothing to melt (and half of it is 0 lines).
    const bool fade = hasFade && size / 2 > 0;
    return DrawSteps(n, !sens, comeBack, [&](int target, int s) { AddWave(target, s, fade, vertical); });
}

void CMatrixGenerator::AddWave(int target, int s, bool fade, bool vertical)
{
    const long long p = static_cast<long long>(s) * step;
    // The fade size is measured against half the band, rounded down: a band of 10 with a fade size
    // of 2 gives 1 - 2 / 5 = 0.6, so the last 0.4 of the band melts. Wave clears fade when that
    // half is 0, which keeps this from dividing by zero.
    const float threshold = fade ? 1.0f - static_cast<float>(fadeSize) / static_cast<float>(size / 2) : 1.0f;
    const int lines = vertical ? rows : columns;
    for (int j = 0; j < lines; j++) {
        const float x = static_cast<float>(p + j) / static_cast<float>(size);
        // The whole part of x is the band, the rest the place within it: p = 7, j = 4 and size 4
        // give 2.75, band 2 at 0.75.
        const int k = static_cast<int>(x);
        const int m = k % number;
        const int next = (m + 1) % number;
        const float f = x - static_cast<float>(k);
        // A threshold of 1 (no fade size) melts nothing; f never reaches it.
        const bool melt = fade && threshold < 1.0f && f >= threshold;
        const COBColor color = melt ? GetColorValue((f - threshold) / (1.0f - threshold), Col(next), Col(m)) : Col(m);
        FillLine(target, j, vertical, color);
    }
}

// ---------------------------------------------------------------------------------------
// Lines: lines S thick in the chase colours, Sp background lines between them.

int CMatrixGenerator::Lines(bool sens, bool hasFade, bool comeBack, bool vertical)
{
    // Colour 0 is the background, so one turn holds number - 1 lines, each with its gap.
    const long long n = static_cast<long long>(number - 1) * (static_cast<long long>(size) + space) / step;
    // A fade over 1 line (or over none) leaves the line as it is.
    const bool fade = hasFade && size != 1 && fadeSize > 1;
    return DrawSteps(n, !sens, comeBack, [&](int target, int s) { AddLines(target, s, fade, vertical); });
}

void CMatrixGenerator::AddLines(int target, int s, bool fade, bool vertical)
{
    const long long period = static_cast<long long>(size) + space;
    const long long p = static_cast<long long>(s) * step;
    const float half = static_cast<float>(size) * 0.5f;
    const float f = static_cast<float>(fadeSize);
    const int chase = qMax(number - 1, 1);
    const int lines = vertical ? rows : columns;
    for (int j = 0; j < lines; j++) {
        const long long u = p + j;
        const int k = static_cast<int>(u / period);
        const int q = static_cast<int>(u % period);
        COBColor color = Col(0);
        if (q < size) {
            const COBColor& line = Col(k % chase + 1);
            color = line;
            // With size 8 and fade size 3, q = 0 to 3 give the ratios 0, 1/3, 2/3 and 1, q = 4
            // keeps the full colour, and q = 5 to 7 give 1, 2/3 and 1/3.
            if (fade && static_cast<float>(q) < half) {
                if (q <= fadeSize)
                    color = GetColorValue(static_cast<float>(q) / f, line, Col(0));
            } else if (fade && q >= size - fadeSize) {
                color = GetColorValue(static_cast<float>(size - q) / f, line, Col(0));
            }
        }
        FillLine(target, j, vertical, color);
    }
}

// ---------------------------------------------------------------------------------------
// Grid: squares of S cells separated by Sp background lines, moving diagonally.

int CMatrixGenerator::Grid(bool sens, bool comeBack)
{
    const long long n = (static_cast<long long>(size) + space) / step + (comeBack ? 1 : 0);
    // Size and space change together so that the period stays the same while AddGrid's test
    // against space still lights S lines. Size 3 and space 2 become 4 and 1: of the remainders 0
    // to 4, only 2, 3 and 4 are above 1. AddGrid expects the members in this form, and they are
    // not set back here.
    size = size + 1;
    space = space - 1;
    return DrawSteps(n, !sens, comeBack, [this](int target, int s) { AddGrid(target, s); });
}

void CMatrixGenerator::AddGrid(int target, int s)
{
    const long long period = static_cast<long long>(size) + space;
    const long long q = static_cast<long long>(s) * step;
    // Whether a column is lit does not depend on the row, so it is worked out once per step. Rows
    // and columns share the shift q, which makes the squares move diagonally.
    std::vector<bool> onColumn(static_cast<size_t>(columns));
    for (int c = 0; c < columns; c++)
        onColumn[static_cast<size_t>(c)] = (q + c) % period > space;
    for (int r = 0; r < rows; r++) {
        const bool onRow = (q + r) % period > space;
        COBColor* out = Cell(target, r, 0);
        for (int c = 0; c < columns; c++)
            out[c] = onRow && onColumn[static_cast<size_t>(c)] ? Col(1) : Col(0);
    }
}

// ---------------------------------------------------------------------------------------
// Divisions: squares through all K colours, halving in side every step.

int CMatrixGenerator::Divisions(bool comeBack)
{
    const std::vector<int> widths = HalvingWidths(qMax(rows, columns));
    return DrawSteps(static_cast<long long>(widths.size()), false, comeBack,
                     [&](int s, int) { AddDivisions(s, widths[static_cast<size_t>(s)]); });
}

// One square to the right or down adds 1 to the sum, so neighbours take consecutive colours. With
// width 4 and 3 colours, row 5, column 9 gives (2 + 1) % 3 = 0. The width must be at least 1.
void CMatrixGenerator::AddDivisions(int s, int width)
{
    for (int r = 0; r < rows; r++) {
        COBColor* out = Cell(s, r, 0);
        for (int c = 0; c < columns; c++)
            out[c] = Col((c / width + r / width) % number);
    }
}

// ---------------------------------------------------------------------------------------
// Checkerboard: squares of S cells; four static states, or a wipe through them.

int CMatrixGenerator::Checkerboard(bool hasFade, bool sens, bool vertical)
{
    // The fade flag blends nothing here: it picks the four static states, for which vertical has
    // no effect.
    return hasFade ? StaticCheckerboard(sens) : DynamicCheckerboard(sens, vertical);
}

int CMatrixGenerator::StaticCheckerboard(bool sens)
{
    if (!AllocateMemory(4, false))
        return stepCount;
    for (int s = 0; s < 4; s++)
        AddStaticCheckerboard(sens ? s : 3 - s, s);
    return stepCount;
}

void CMatrixGenerator::AddStaticCheckerboard(int target, int s)
{
    // Read together, the tables give the pairs 0/1, 2/1, 2/3 and 0/3. From each state to the next,
    // and from the last to the first, only one kind of square changes colour.
    static const int even[4] = {0, 2, 2, 0};
    static const int odd[4] = {1, 1, 3, 3};
    const int period = 2 * size;
    for (int r = 0; r < rows; r++) {
        COBColor* out = Cell(target, r, 0);
        const bool rowEven = r % period < size;
        for (int c = 0; c < columns; c++)
            out[c] = (rowEven == (c % period < size)) ? Col(even[s]) : Col(odd[s]);
    }
}

int CMatrixGenerator::DynamicCheckerboard(bool sens, bool vertical)
{
    // The wipe travels the length of four squares, one for each change of state. A step above 4 *
    // size leaves n at 0 and ends the method here.
    const long long n = 4LL * size / step;
    if (!AllocateMemory(n, false) || n < 1)
        return stepCount;
    for (int s = 0; s < n; s++)
        AddDynamicCheckerboard(sens ? s : static_cast<int>(n) - 1 - s, s, static_cast<int>(n), vertical);
    return stepCount;
}

// Each quarter of the steps recolours one kind of square while the other holds still. With size 4
// and step 1 the quarters start at 0, 4, 8 and 12. s is not reset between them, because the two
// kinds of square need offsets half a period apart.
void CMatrixGenerator::AddDynamicCheckerboard(int target, int s, int count, bool vertical)
{
    if (s < count / 4)
        AddEvenCheckerboard(target, s, vertical, 0, 1, 2);
    else if (s < count / 2)
        AddOddCheckerboard(target, s, vertical, 2, 1, 3);
    else if (s < 3 * count / 4)
        AddEvenCheckerboard(target, s, vertical, 2, 3, 0);
    else
        AddOddCheckerboard(target, s, vertical, 0, 3, 1);
}

namespace {

struct BoardSquare {
    bool even;      // an even square of the board
    bool covered;   // reached by the moving wipe
};

// The offset shifts only the axis of the wipe; even ignores it. At offset 0 covered equals even,
// at offset size it is the opposite, and at 2 * size it equals even again.
BoardSquare SquareAt(int r, int c, long long offset, int size, bool vertical)
{
    const long long period = 2LL * size;
    const long long moving = vertical ? r : c;
    const long long other = vertical ? c : r;
    const bool u = (moving + offset) % period < size;
    const bool v = other % period < size;
    return {(r % period < size) == (c % period < size), u == v};
}

} // namespace

// Odd squares hold b. Even squares begin in a and pass to c as covered turns false: with size 4,
// step 1, s = 1 and no vertical flag, columns 0 to 2 of row 0 still show a and column 3 shows c.
void CMatrixGenerator::AddEvenCheckerboard(int target, int s, bool vertical, int a, int b, int c)
{
    const long long offset = static_cast<long long>(step) * s;
    for (int r = 0; r < rows; r++) {
        COBColor* out = Cell(target, r, 0);
        for (int x = 0; x < columns; x++) {
            const BoardSquare sq = SquareAt(r, x, offset, size, vertical);
            out[x] = !sq.even ? Col(b) : (sq.covered ? Col(a) : Col(c));
        }
    }
}

// Even squares hold a, and odd squares pass from b to c. With size 4 and step 1 this first runs at
// offset 4, where covered is true on just the odd squares.
void CMatrixGenerator::AddOddCheckerboard(int target, int s, bool vertical, int a, int b, int c)
{
    const long long offset = static_cast<long long>(step) * s;
    for (int r = 0; r < rows; r++) {
        COBColor* out = Cell(target, r, 0);
        for (int x = 0; x < columns; x++) {
            const BoardSquare sq = SquareAt(r, x, offset, size, vertical);
            out[x] = sq.even ? Col(a) : (sq.covered ? Col(b) : Col(c));
        }
    }
}

// ---------------------------------------------------------------------------------------
// Border lines: K nested frames S cells apart moving from the border to the centre.

int CMatrixGenerator::BorderLines(bool sens, bool comeBack)
{
    const int longest = qMax(rows, columns);
    // Long enough for frame 0, the last to enter, to reach the centre. A longest side of 8 with 2
    // frames and size 3 gives 10 steps; at s = 9 frame 0 has t = 9 - 6 = 3, the innermost line.
    const long long n = longest / 2 + static_cast<long long>(number) * size + 1 - (longest % 2 == 0 ? 1 : 0);
    return DrawSteps(n, !sens, comeBack, [this](int target, int s) { AddBorderLines(target, s); });
}

void CMatrixGenerator::AddBorderLines(int target, int s)
{
    FillBackground(target, Col(0));
    for (int i = 0; i < number; i++) {
        // t is the frame's distance from the border, negative until it enters. Frames with a
        // higher i run ahead.
        const long long t = static_cast<long long>(size) * i + s - static_cast<long long>(number) * size;
        if (t < 0)
            continue;
        // Columns and rows are tested apart, so on an oblong grid the shorter side runs out of
        // lines first. Rows are painted last and give the frame's corners colour 2.
        if (t <= (columns - 1) / 2) {
            FillLine(target, static_cast<int>(t), false, Col(1));
            FillLine(target, columns - 1 - static_cast<int>(t), false, Col(1));
        }
        if (t <= (rows - 1) / 2) {
            FillLine(target, static_cast<int>(t), true, Col(2));
            FillLine(target, rows - 1 - static_cast<int>(t), true, Col(2));
        }
    }
}

// ---------------------------------------------------------------------------------------
// Tubes: random bars of S + 1 whole rows (columns with the vertical flag), forty steps.

int CMatrixGenerator::Tubes(bool vertical)
{
    if (!AllocateMemory(40, false))
        return stepCount;
    InitRandom();
    // Passed by reference through the steps, so each one takes up the chase where the one before
    // stopped.
    int color = 1;
    for (int s = 0; s < 40; s++)
        AddTubes(s, vertical, color);
    return stepCount;
}

void CMatrixGenerator::AddTubes(int s, bool vertical, int& color)
{
    FillBackground(s, Col(0));
    // Here the flag picks columns, the reverse of its meaning in FillLine, hence the negation in
    // the call below.
    const int lines = vertical ? columns : rows;
    const int bars = qMax(lines / (2 * size), 1);
    for (int n = 0; n < bars; n++) {
        const int first = static_cast<int>(GetRandomValue(static_cast<unsigned int>(lines - 1)));
        const int last = static_cast<int>(qMin(static_cast<long long>(first) + size, static_cast<long long>(lines - 1)));
        for (int j = first; j <= last; j++)
            FillLine(s, j, !vertical, Col(color));
        color = NextColor(color);
    }
}

// ---------------------------------------------------------------------------------------
// Curtain: pieces of bands of Sp lines, painted one after the other in graded runs of S.

int CMatrixGenerator::Curtain(bool sens, bool comeBack, bool vertical)
{
    // A piece is one cell along a band and up to space lines across it. With the vertical flag, 10
    // columns, space 4 and 8 rows make 3 bands of 8, so 24 pieces.
    const long long pieces = vertical ? CeilDiv(columns, space) * rows : CeilDiv(rows, space) * columns;
    // The extra step is step 0, which stays plain background.
    const long long n = CeilDiv(pieces, step) + 1;
    const long long forward = qMax(n, 2LL);
    if (!AllocateMemory(forward, comeBack))
        return stepCount;
    FillBackground(0, Col(0));
    for (int s = 1; s < n; s++)
        AddCurtain(s, static_cast<int>(pieces), static_cast<int>(n), sens, vertical);
    return Finish(static_cast<int>(forward), comeBack);
}

void CMatrixGenerator::AddCurtain(int s, int pieces, int count, bool sens, bool vertical)
{
    FillBackground(s, Col(0));
    // The piece at end is painted too. A step of 1 therefore starts with piece 0 alone, while a
    // step of 3 ends at piece 3 and starts with four.
    long long end = step <= 1 ? s - 1 : static_cast<long long>(step) * s;
    if (step > 1 && s == count - 1)
        end = pieces - 1;
    end = qMin(end, static_cast<long long>(pieces - 1));
    // Pieces per band and the lines across a band.
    const int perBand = vertical ? rows : columns;
    const int across = vertical ? columns : rows;
    int a = 0;
    int b = 0;
    // Each step paints again from piece 0, because the colours are reached by counting runs. b is
    // the colour after a, so a run grades towards the colour that the next one opens with.
    for (int k = 0; k <= end; k++) {
        if (k % size == 0) {
            a = NextColor(a);
            b = NextColor(a);
        }
        const COBColor color = GetColorValue(static_cast<float>(k % size) / static_cast<float>(size), Col(b), Col(a));
        const int band = k / perBand;
        const int i = k % perBand;
        // Only the direction within a band is turned; the bands still fill in ascending order.
        const int along = sens ? perBand - 1 - i : i;
        for (int j = band * space; j < qMin(band * space + space, across); j++) {
            if (vertical)
                *Cell(s, along, j) = color;
            else
                *Cell(s, j, along) = color;
        }
    }
}
