// Colour-chase patterns over a strip of cells. Each pattern computes forward step s and
// writes it at s or, for the other direction, at N - 1 - s; the come-back part mirrors the
// forward steps in time.

#include "effects/TrichroGenerator.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

int CTrichroGenerator::ComputeEffect(eTrichroEffect type, int cellCount, int numberOfColors,
                                     int sizeOfBand, int fade, int advance, bool sens, bool hasFade,
                                     bool comeBack, bool cont, const QList<COBColor>& colours)
{
    if (type < TRICHRO_RAINBOW || type > TRICHRO_LEFT_RIGHT)
        return 0;
    if (cellCount < 1) {
        ReleaseMemory();
        return 0;
    }
    TakeParameters(cellCount, numberOfColors, sizeOfBand, fade, advance, colours);
    switch (type) {
    case TRICHRO_RAINBOW: return Rainbow(sens, hasFade, comeBack);
    case TRICHRO_WAVE: return Wave(sens, hasFade, comeBack, cont);
    case TRICHRO_HALF_WAVE: return HalfWave();
    case TRICHRO_RANDOM: return Random();
    case TRICHRO_WAGONS: return Wagons();
    case TRICHRO_CHECKERBOARD: return Checkerboard(sens, cont);
    case TRICHRO_MULTI: return Multi(sens, comeBack);
    case TRICHRO_DIVISIONS: return Divisions(comeBack);
    case TRICHRO_FADE: return Fading(comeBack);
    case TRICHRO_STACK: return Stack(sens, comeBack);
    case TRICHRO_IN_OUT: return InOut(sens, comeBack);
    case TRICHRO_LEFT_RIGHT: return LeftRight(sens, comeBack);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// Rainbow: bands of S cells in colours 0 to K - 1 moving P cells per step.

int CTrichroGenerator::Rainbow(bool sens, bool hasFade, bool comeBack)
{
    const long long n = static_cast<long long>(number) * size / step;
    const long long forward = qMax(n, 2LL);
    if (!AllocateMemory(forward, comeBack))
        return stepCount;
    // Cell c of step s shows position s x P + c of the bands: a long chase paints each
    // position thousands of times, so each is worked out once when that is less work.
    std::vector<COBColor> pattern;
    const long long positions = n > 0 ? (n - 1) * step + cells : 0;
    if (positions > 0 && positions <= n * cells) {
        pattern.resize(static_cast<size_t>(positions));
        for (long long p = 0; p < positions; p++)
            pattern[static_cast<size_t>(p)] = RainbowColor(p, hasFade);
    }
    for (int s = 0; s < n; s++)
        AddRainbow(sens ? s : static_cast<int>(n) - 1 - s, s, hasFade, pattern);
    return Finish(static_cast<int>(forward), comeBack);
}

COBColor CTrichroGenerator::RainbowColor(long long position, bool hasFade) const
{
    const float x = static_cast<float>(position) / static_cast<float>(size);
    const int k = static_cast<int>(x);
    const int i = k % number;
    return hasFade ? GetColorValue(x - static_cast<float>(k), Col((i + 1) % number), Col(i)) : Col(i);
}

void CTrichroGenerator::AddRainbow(int target, int s, bool hasFade, const std::vector<COBColor>& pattern)
{
    COBColor* out = Step(target);
    const long long phase = static_cast<long long>(s) * step;
    if (!pattern.empty()) {
        std::copy(pattern.begin() + phase, pattern.begin() + phase + cells, out);
        return;
    }
    for (int c = 0; c < cells; c++)
        out[c] = RainbowColor(phase + c, hasFade);
}

// ---------------------------------------------------------------------------------------
// Wave: a band of S cells crossing the strip; with `cont` it wraps round.

int CTrichroGenerator::Wave(bool sens, bool hasFade, bool comeBack, bool cont)
{
    if (hasFade)
        size = qMax(size, 2);
    const long long n = (cont ? static_cast<long long>(cells) : static_cast<long long>(cells) + size) / step;
    const long long forward = qMax(n, 2LL);
    if (!AllocateMemory(forward, comeBack))
        return stepCount;
    int color = 1;
    for (int s = 0; s < n; s++) {
        const int target = sens ? static_cast<int>(n) - 1 - s : s;
        if (cont)
            AddWave2(target, s, color, hasFade);
        else
            AddWave(target, s, color, hasFade);
        if (number >= 3 && (s + 1) % size == 0)
            color = NextColor(color);
    }
    return Finish(static_cast<int>(forward), comeBack);
}

void CTrichroGenerator::AddWave(int target, int s, int color, bool hasFade)
{
    FillBackground(target, Col(0));
    COBColor* out = Step(target);
    const int p = s * step;
    const int f = fadeSize;
    const float fade = static_cast<float>(f);
    // A fade over 0 cells has no ramp to draw (and would divide by 0).
    const bool ramp = hasFade && f > 0;
    for (int c = qMax(0, p - size); c < qMin(cells, p); c++) {
        if (ramp && c <= p - size + f)
            out[c] = GetColorValue(static_cast<float>(p - size + f - c) / fade, Col(0), Col(color));
        else if (ramp && c >= p - f)
            out[c] = GetColorValue(static_cast<float>(f - p + c) / fade, Col(0), Col(color));
        else
            out[c] = Col(color);
    }
}

void CTrichroGenerator::AddWave2(int target, int s, int color, bool hasFade)
{
    FillBackground(target, Col(0));
    COBColor* out = Step(target);
    const int p = s * step;
    const int f = fadeSize;
    const float fade = static_cast<float>(f);
    const bool ramp = hasFade && f > 0;
    for (int x = p; x < p + size; x++) {
        int c = x % cells;
        if (c < 0)
            c += cells;
        if (ramp && x <= p + f)
            out[c] = GetColorValue(static_cast<float>(f + p - x) / fade, Col(0), Col(color));
        else if (ramp && x >= p + size - f)
            out[c] = GetColorValue(static_cast<float>(f - (size + p) + x) / fade, Col(0), Col(color));
        else
            out[c] = Col(color);
    }
}

// ---------------------------------------------------------------------------------------
// Half wave: a gradient growing from the centre to both ends, then shrinking back.

int CTrichroGenerator::HalfWave()
{
    size = qMax(size / 2, 1);
    const int half = cells / 2 + (cells % 2);
    const long long forward = qMax(static_cast<long long>(qMax(cells - 1, 1) / step), 2LL);
    if (!AllocateMemory(forward, false))
        return stepCount;
    int s = 0;
    do {
        AddHalfWave(s, half);
        s++;
    } while (static_cast<long long>(s) * step < half && s < stepCount);
    currentStep = s;
    FillComeBack();
    return stepCount;
}

void CTrichroGenerator::AddHalfWave(int s, int half)
{
    FillBackground(s, Col(0));
    COBColor* out = Step(s);
    const int middle = cells / 2;
    const int end = (s + 1) * step < half ? s * step : half - 1;
    int a = 1;
    int b = qMax(2 % number, 1);
    for (int j = 0; j <= end; j++) {
        const int x = middle + j;
        if (x >= cells)
            break;
        const int run = j % size;
        if (j > 0 && run == 0) {
            a = NextColor(a);
            b = NextColor(a);
        }
        out[x] = GetColorValue(static_cast<float>(run) / static_cast<float>(size), Col(b), Col(a));
        // An odd strip's first step is its centre alone, drawn upward only.
        if (cells % 2 == 0 || s > 0)
            out[cells - 1 - x] = out[x];
    }
}

// ---------------------------------------------------------------------------------------
// Random: S cells drawn at random each step, forty steps.

int CTrichroGenerator::Random()
{
    if (!AllocateMemory(40, false))
        return stepCount;
    InitRandom();
    int color = 1;
    for (int s = 0; s < 40; s++)
        AddRandom(s, color);
    return stepCount;
}

void CTrichroGenerator::AddRandom(int s, int& color)
{
    FillBackground(s, Col(0));
    COBColor* out = Step(s);
    std::vector<bool> taken(static_cast<size_t>(cells), false);
    // More draws than cells would only recolour taken cells: every cell is lit by then.
    for (int n = 0; n < qMin(size, cells); n++) {
        int r = static_cast<int>(GetRandomValue(static_cast<unsigned int>(cells)));
        for (int tries = 0; taken[static_cast<size_t>(r)] && tries < cells; tries++)
            r = (r + 1) % cells;
        out[r] = Col(color);
        taken[static_cast<size_t>(r)] = true;
        color = NextColor(color);
    }
}

// ---------------------------------------------------------------------------------------
// Wagons: periods of 2S cells whose halves close toward the middle and open again.

int CTrichroGenerator::Wagons()
{
    if (!AllocateMemory(size, true))
        return stepCount;
    for (int s = 0; s < size; s++)
        AddWagons(s);
    return Finish(size, true);
}

void CTrichroGenerator::AddWagons(int s)
{
    FillBackground(s, Col(0));
    COBColor* out = Step(s);
    int color = 1;
    for (long long q = 0; q < cells; q += 2LL * size) {
        for (long long c = q + s; c < qMin(q + s + size, static_cast<long long>(cells)); c++)
            out[c] = Col(color);
        if (q + size < cells) {
            for (long long k = 0; k < size && q + size + k < cells; k++)
                out[q + size + k] = out[q + size - 1 - k];
        }
        color = NextColor(color);
    }
}

// ---------------------------------------------------------------------------------------
// Checkerboard: blocks of S cells in two colours; static four states, or a wipe between
// them.

int CTrichroGenerator::Checkerboard(bool sens, bool cont)
{
    if (cont) {
        if (!AllocateMemory(4, false))
            return stepCount;
        for (int s = 0; s < 4; s++)
            AddStaticCheckerboard(s);
        return stepCount;
    }
    const long long n = 4LL * size / step;
    if (!AllocateMemory(n, false) || n < 1)
        return stepCount;
    for (int s = 0; s < n; s++)
        AddDynamicCheckerboard(sens ? s : static_cast<int>(n) - 1 - s, s, static_cast<int>(n));
    return stepCount;
}

void CTrichroGenerator::AddStaticCheckerboard(int s)
{
    static const int even[4] = {0, 2, 2, 0};
    static const int odd[4] = {1, 1, 3, 3};
    COBColor* out = Step(s);
    for (int c = 0; c < cells; c++)
        out[c] = (c % (2 * size) < size) ? Col(even[s]) : Col(odd[s]);
}

void CTrichroGenerator::AddDynamicCheckerboard(int target, int s, int count)
{
    if (s < count / 4)
        AddEvenCheckerboard(target, s, 0, 1, 2);
    else if (s < count / 2)
        AddOddCheckerboard(target, s, 2, 1, 3);
    else if (s < 3 * count / 4)
        AddEvenCheckerboard(target, s, 2, 3, 0);
    else
        AddOddCheckerboard(target, s, 0, 3, 1);
}

void CTrichroGenerator::AddEvenCheckerboard(int target, int s, int a, int b, int c)
{
    COBColor* out = Step(target);
    const long long offset = static_cast<long long>(step) * s;
    for (int i = 0; i < cells; i++) {
        const bool evenBlock = i % (2 * size) < size;
        const bool covered = (offset + i) % (2 * size) < size;
        out[i] = !evenBlock ? Col(b) : (covered ? Col(a) : Col(c));
    }
}

void CTrichroGenerator::AddOddCheckerboard(int target, int s, int a, int b, int c)
{
    COBColor* out = Step(target);
    const long long offset = static_cast<long long>(step) * s;
    for (int i = 0; i < cells; i++) {
        const bool evenBlock = i % (2 * size) < size;
        const bool covered = (offset + i) % (2 * size) < size;
        out[i] = evenBlock ? Col(a) : (covered ? Col(b) : Col(c));
    }
}

// ---------------------------------------------------------------------------------------
// Multi: about S evenly spaced points stepping along, the next colour on every pass.

int CTrichroGenerator::Multi(bool sens, bool comeBack)
{
    size = qMax(size, 2);
    const long long n = static_cast<long long>(cells / size) * (number - 1);
    return DrawSteps(n, sens, comeBack, [this](int target, int s) { AddMulti(target, s); });
}

void CTrichroGenerator::AddMulti(int target, int s)
{
    FillBackground(target, Col(0));
    COBColor* out = Step(target);
    const int gap = qMax(cells / size, 1);
    const int k = s / gap;
    const int r = s % gap;
    for (int c = r; c < cells; c += gap)
        out[c] = Col((k + 1) % number);
}

// ---------------------------------------------------------------------------------------
// Divisions: runs of all K colours, halving in width every step.

int CTrichroGenerator::Divisions(bool comeBack)
{
    const std::vector<int> widths = HalvingWidths(cells);
    return DrawSteps(static_cast<long long>(widths.size()), false, comeBack,
                     [&](int s, int) { AddDivisions(s, widths[static_cast<size_t>(s)]); });
}

void CTrichroGenerator::AddDivisions(int s, int width)
{
    COBColor* out = Step(s);
    for (int c = 0; c < cells; c++)
        out[c] = Col((c / width) % number);
}

// ---------------------------------------------------------------------------------------
// Fade: mirrored pairs from the centre cross-fading through the colours.

int CTrichroGenerator::Fading(bool comeBack)
{
    fadeSize = qMax(fadeSize, 1);
    const long long n = static_cast<long long>(fadeSize) * number;
    return DrawSteps(n, false, comeBack, [this](int s, int) { AddFading(s); });
}

void CTrichroGenerator::AddFading(int s)
{
    COBColor* out = Step(s);
    const int base = static_cast<int>((static_cast<long long>(s) * fadeSize) % number);
    const float t = static_cast<float>(s % fadeSize) / static_cast<float>(fadeSize);
    const int upperStart = cells / 2;
    const int lowerStart = cells % 2 == 0 ? cells / 2 - 1 : cells / 2;
    const int pairs = cells % 2 == 0 ? cells / 2 : cells / 2 + 1;
    for (int n = 0; n < pairs; n++) {
        const int u = n % size == 0 ? 0 : 1;
        const int i = (u + base) % number;
        const int j = (i + 1) % number;
        const COBColor color = GetColorValue(t, Col(i), Col(j));
        out[upperStart + n] = color;
        out[lowerStart - n] = color;
    }
}

// ---------------------------------------------------------------------------------------
// Stack: blocks of S cells slide along the strip and pile up at the far end.

int CTrichroGenerator::Stack(bool sens, bool comeBack)
{
    const long long n = StackStepCount(cells, size);
    const long long forward = qMax(n, 2LL);
    if (!AllocateMemory(forward, comeBack))
        return stepCount;
    FillBackground(0, Col(0));
    RunStack(cells, size, sens, static_cast<int>(n), [this](int s, const std::vector<COBColor>& line) {
        std::copy(line.begin(), line.end(), Step(s));
    });
    return Finish(static_cast<int>(forward), comeBack);
}

// ---------------------------------------------------------------------------------------
// In - Out: a band of S cells from both ends toward the centre, or back out.

int CTrichroGenerator::InOut(bool sens, bool comeBack)
{
    const long long n = static_cast<long long>(number - 1) * cells / 2;
    return DrawSteps(n, !sens, comeBack, [this](int target, int s) { AddInOut(target, s); });
}

void CTrichroGenerator::AddInOut(int target, int s)
{
    FillBackground(target, Col(0));
    COBColor* out = Step(target);
    // A single cell has no half: it is its own half, and its mirror is itself.
    const int half = qMax(cells / 2, 1);
    const int q = s % half;
    const COBColor& color = Col((s / half + 1) % number);
    for (int x = q; x < q + size && x < half; x++) {
        out[x] = color;
        const int mirror = cells - 1 - x;
        if (mirror >= half && mirror < cells)
            out[mirror] = color;
    }
}

// ---------------------------------------------------------------------------------------
// Left - Right: a band of S cells drawn at the left and right ends in turn, moving inward.

int CTrichroGenerator::LeftRight(bool sens, bool comeBack)
{
    const long long n = static_cast<long long>(number - 1) * cells / size;
    return DrawSteps(n, !sens, comeBack, [this](int target, int s) { AddLeftRight(target, s); });
}

void CTrichroGenerator::AddLeftRight(int target, int s)
{
    FillBackground(target, Col(0));
    COBColor* out = Step(target);
    const int r = s % cells;
    const int offset = static_cast<int>((static_cast<long long>(s / 2) * size) % cells);
    const COBColor& color = Col(static_cast<int>((static_cast<long long>(s) * size / cells + 1) % number));
    for (int k = 0; k < size; k++) {
        const int c = r % 2 == 1 ? cells - offset - 1 - k : offset + k;
        if (c >= 0 && c < cells)
            out[c] = color;
    }
}
