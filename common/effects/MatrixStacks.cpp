// Matrix stacks: blocks of one colour slide along the grid one position per step and pile
// up at the far end, each new block in the next chase colour.

#include "effects/MatrixGenerator.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

// ---------------------------------------------------------------------------------------
// Stack 1: blocks of S whole lines (rows with the vertical flag, else columns).

int CMatrixGenerator::Stack1(bool sens, bool comeBack, bool vertical)
{
    const int lines = vertical ? rows : columns;
    const long long n = StackStepCount(lines, size);
    const long long forward = qMax(n, 2LL);
    if (!AllocateMemory(forward, comeBack))
        return stepCount;
    FillBackground(0, Col(0));
    RunStack(lines, size, sens, static_cast<int>(n), [this, vertical](int s, const std::vector<COBColor>& line) {
        for (int j = 0; j < static_cast<int>(line.size()); j++)
            FillLine(s, j, vertical, line[static_cast<size_t>(j)]);
    });
    return Finish(static_cast<int>(forward), comeBack);
}

// ---------------------------------------------------------------------------------------
// Stack 2: blocks of 4S pieces walking the path that the curtain sweeps: bands of Sp rows
// (columns with the vertical flag), within a band piece after piece.

int CMatrixGenerator::Stack2(bool sens, bool comeBack, bool vertical)
{
    size = 4 * size;
    const long long perBand = vertical ? rows : columns;
    const long long across = vertical ? columns : rows;
    const long long pieces = (across + space - 1) / space * perBand;
    long long n = 1;
    for (long long term = pieces; term >= 0 && n <= MAX_STEPS; term -= size)
        n += term;
    const long long forward = qMax(n, 2LL);
    if (!AllocateMemory(forward, comeBack))
        return stepCount;
    FillBackground(0, Col(0));
    std::vector<COBColor> stacked(Step(0), Step(0) + cells);
    int color = 1;
    long long rear = -size;
    long long top = pieces - 1;
    for (int s = 1; s < n; s++) {
        rear++;
        const long long front = rear + size - 1;
        std::copy(stacked.begin(), stacked.end(), Step(s));
        AddStack2(s, rear, qMin(front, pieces - 1), color, sens, vertical);
        if (front >= top) {
            top -= size;
            // Past the start of the path the top stays in the first band.
            while (top < 0)
                top += perBand;
            rear = -size;
            color = NextColor(color);
            stacked.assign(Step(s), Step(s) + cells);
        }
    }
    return Finish(static_cast<int>(forward), comeBack);
}

void CMatrixGenerator::AddStack2(int s, long long rear, long long front, int color, bool sens, bool vertical)
{
    const int perBand = vertical ? rows : columns;
    const int across = vertical ? columns : rows;
    for (long long k = qMax(rear, 0LL); k <= front; k++) {
        const int band = static_cast<int>(k / perBand);
        const int along = static_cast<int>(k % perBand);
        for (int j = band * space; j < qMin(band * space + space, across); j++) {
            int r = vertical ? along : j;
            int c = vertical ? j : along;
            // The other direction is the same animation turned half a turn.
            if (sens) {
                r = rows - 1 - r;
                c = columns - 1 - c;
            }
            *Cell(s, r, c) = Col(color);
        }
    }
}
