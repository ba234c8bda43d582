/*
 * Holds the table on which patterns are drawn, one row of cell colours per step, with helpers for
 * backgrounds, random values and stacks. A pattern takes its parameters, allocates the table,
 * draws the forward steps through Step, and ends with Finish, which mirrors them when asked. Row
 * length follows from the cell count, so that order has to be kept.
 */
#include "effects/PatternGenerator.h"

#include <QTime>
#include <QtGlobal>

#include <algorithm>
#include <random>

#include "effects/Effect.h"

void CPatternGenerator::TakeParameters(int cellCount, int numberOfColors, int sizeOfBand, int fade,
                                       int advance, const QList<COBColor>& colours)
{
    // The cell count changes while the old table still stands, so Step must not be used again
    // until AllocateMemory has run.
    cells = qMax(cellCount, 0);
    colors = colours;
    // A number beyond the list takes palette colours, as an effect read from a file does;
    // it is bounded so that a wild value cannot grow the list without end.
    number = qBound(1, numberOfColors, qMax(static_cast<int>(colors.size()), int(NB_DEFAULT_COLORS)));
    size = qMax(sizeOfBand, 1);
    fadeSize = qMax(fade, 0);
    step = qMax(advance, 1);
    // Some patterns draw with fixed entries up to 3 (the checkerboards, the border lines).
    EnsureColors(qMax(number, 4));
}

void CPatternGenerator::EnsureColors(int count)
{
    for (int i = colors.size(); i < count; i++)
        colors.append(defaultClrArray[i % NB_DEFAULT_COLORS]);
    // Col reads the palette and not the list, so the copy must be renewed whenever the list grows.
    palette.assign(colors.begin(), colors.end());
}

bool CPatternGenerator::AllocateMemory(long long count, bool comeBack)
{
    ReleaseMemory();
    stepsExceeded = false;
    // The limit applies to the doubled count: 3000 steps pass alone, but with the come-back they
    // make 6000 and exceed 4096.
    long long n = comeBack ? 2 * count : count;
    if (n > MAX_STEPS) {
        n = 1;
        stepsExceeded = true;
    }
    // A count below 1 is no failure: the table stays empty and Step returns null.
    if (n < 1)
        return true;
    stepCount = static_cast<int>(n);
    table.assign(static_cast<size_t>(stepCount) * static_cast<size_t>(cells), COBColor());
    return !stepsExceeded;
}

void CPatternGenerator::ReleaseMemory()
{
    table.clear();
    table.shrink_to_fit();
    stepCount = 0;
    currentStep = 0;
}

void CPatternGenerator::FillBackground(int s, const COBColor& color)
{
    COBColor* cell = Step(s);
    if (cell)
        std::fill(cell, cell + cells, color);
}

void CPatternGenerator::FillComeBack()
{
    // With 8 steps and currentStep 4, step 4 copies step 3 and step 7 copies step 0, so the
    // turning step shows twice in a row.
    for (int i = qMax(currentStep, 0); i < stepCount; i++) {
        const COBColor* source = Step(stepCount - 1 - i);
        if (source)
            std::copy(source, source + cells, Step(i));
    }
}

struct CPatternGenerator::SRandom
{
    std::mt19937 engine;
};

CPatternGenerator::CPatternGenerator() : random(std::make_unique<SRandom>()) {}

CPatternGenerator::~CPatternGenerator() = default;

void CPatternGenerator::InitRandom()
{
    random->engine.seed(static_cast<std::mt19937::result_type>(QTime::currentTime().msec()));
}

unsigned int CPatternGenerator::GetRandomValue(unsigned int n)
{
    if (n == 0)
        return 0;
    return std::uniform_int_distribution<unsigned int>(0, n - 1)(random->engine);
}

int CPatternGenerator::NextColor(int i) const
{
    const int next = (i + 1) % qMax(number, 1);
    // With four colours the order is 1, 2, 3, 1. With one colour the answer is still 1, which
    // exists because TakeParameters provides at least four entries.
    return next == 0 ? 1 : next;
}

int CPatternGenerator::Finish(int forward, bool comeBack)
{
    currentStep = forward;
    if (comeBack)
        FillComeBack();
    return stepCount;
}

long long CPatternGenerator::StackStepCount(long long lines, long long block)
{
    long long n = lines;
    long long count = lines + 1;
    // Ten lines in blocks of 3 give 11 + 7 + 4 + 1 = 23. Counting stops once the limit is passed,
    // since AllocateMemory refuses such a table anyway.
    while (n > block && count <= MAX_STEPS) {
        n -= block;
        count += n;
    }
    return count;
}

void CPatternGenerator::RunStack(int lines, int block, bool reversed, int count,
                                 const std::function<void(int, const std::vector<COBColor>&)>& paint)
{
    if (lines < 1)
        return;
    std::vector<COBColor> stacked(static_cast<size_t>(lines), Col(0));
    std::vector<COBColor> line(static_cast<size_t>(lines));
    int color = 1;
    // The moving block's leading line is head, and top is the line where it comes to rest. With 4
    // lines and blocks of 2, the first block lands at step 4 and the second at step 6, which
    // matches the 7 steps StackStepCount gives, step 0 included.
    int top = reversed ? 0 : lines - 1;
    int head = reversed ? lines : -1;
    for (int s = 1; s < count; s++) {
        int first;
        int last;
        if (!reversed) {
            head = qMin(lines - 1, head + 1);
            first = qMax(head - block + 1, 0);
            last = head;
            // Rebuilding the line from the pile and the background wipes the block's previous
            // place.
            for (int i = 0; i < lines; i++)
                line[static_cast<size_t>(i)] = i > top ? stacked[static_cast<size_t>(i)] : Col(0);
        } else {
            head = qMax(head - 1, 0);
            first = head;
            last = qMin(lines - 1, head + block - 1);
            for (int i = 0; i < lines; i++)
                line[static_cast<size_t>(i)] = i < top ? stacked[static_cast<size_t>(i)] : Col(0);
        }
        for (int i = first; i <= last; i++)
            line[static_cast<size_t>(i)] = Col(color);
        paint(s, line);
        if (head == top) {
            if (!reversed) {
                top = qMax(head - block, 0);
                head = -1;
            } else {
                top = qMin(head + block, lines - 1);
                head = lines;
            }
            color = NextColor(color);
            // Saved after the block was drawn, so the pile now includes it.
            stacked = line;
        }
    }
}
