#ifndef PATTERNGENERATOR_H
#define PATTERNGENERATOR_H

#include <QList>

#include <functional>
#include <memory>
#include <vector>

#include "frame/OBColor.h"

// The step table that the colour-chase and matrix pattern generators fill: per step one
// colour per cell. Both generators size it, fill it step by step and mirror it for the
// come-back the same way; this class holds that shared part.
class CPatternGenerator
{
public:
    enum { MAX_STEPS = 4096 };

    CPatternGenerator();
    ~CPatternGenerator();
    CPatternGenerator(const CPatternGenerator&) = delete;
    CPatternGenerator& operator=(const CPatternGenerator&) = delete;

    // The colours of step `s`, one per cell; null outside the table.
    const COBColor* Step(int s) const
    {
        if (s < 0 || s >= stepCount || cells < 1)
            return nullptr;
        return table.data() + static_cast<size_t>(s) * static_cast<size_t>(cells);
    }
    COBColor* Step(int s)
    {
        return const_cast<COBColor*>(static_cast<const CPatternGenerator*>(this)->Step(s));
    }

    bool stepsExceeded = false;   // the last request was over MAX_STEPS steps
    int currentStep = 0;          // where the come-back fill starts
    int stepCount = 0;
    int cells = 0;
    int number = 0;               // K: colours the pattern uses
    int size = 0;                 // S
    int fadeSize = 0;             // F
    int step = 0;                 // P: cells the pattern advances per step
    QList<COBColor> colors;       // own copy; col[0] is the background

protected:
    // Takes the parameters of one computation and brings those a file or a caller outside
    // the editor's ranges may hold (0 sizes and steps, fewer colours than the number) into
    // ranges the patterns can divide and index by.
    void TakeParameters(int cellCount, int numberOfColors, int sizeOfBand, int fade, int advance,
                        const QList<COBColor>& colours);
    // Makes sure that colours 0 to count - 1 exist, taking palette colours for those the
    // list lacks.
    void EnsureColors(int count);
    // A table of `count` zeroed steps, twice that with `comeBack`. Over MAX_STEPS steps the
    // table is one dark step, stepsExceeded is set and the result is false: the pattern
    // then fills nothing. The count is 64-bit so that products of large inputs cannot wrap.
    bool AllocateMemory(long long count, bool comeBack);
    void ReleaseMemory();
    void FillBackground(int s, const COBColor& color);
    // Steps from currentStep to the end become the steps before them in reverse order, so
    // the table plays forward and then back.
    void FillComeBack();
    // Seeds the random source from the millisecond of the time of day.
    void InitRandom();
    // A uniform value from 0 to n - 1 (0 when n is 0).
    unsigned int GetRandomValue(unsigned int n);
    // The chase colour after colour i: colours 1 to K - 1 in turn, 0 (the background) skipped.
    int NextColor(int i) const;
    const COBColor& Col(int i) const { return palette[static_cast<size_t>(i)]; }
    // a * t + b * (1 - t) per component, truncated.
    static COBColor GetColorValue(float t, const COBColor& a, const COBColor& b)
    {
        return COBColor(Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.w, b.w, t));
    }
    // The widths of a division pattern: `first`, then halved (rounded up) down to 1.
    static std::vector<int> HalvingWidths(int first)
    {
        std::vector<int> widths{first};
        while (widths.back() > 1)
            widths.push_back((widths.back() + 1) / 2);
        return widths;
    }
    // Ends a pattern: the come-back part from `forward` on when asked; the step count.
    int Finish(int forward, bool comeBack);
    // A pattern of `count` steps drawn one at a time: a table of at least two steps (twice
    // that with `comeBack`), `add(target, s)` for s from 0 to count - 1, step s going into
    // `target` (s, or count - 1 - s with `reversed`), then the come-back. Over MAX_STEPS
    // nothing is drawn. Returns the step count.
    template <typename Add>
    int DrawSteps(long long count, bool reversed, bool comeBack, Add&& add)
    {
        const long long forward = qMax(count, 2LL);
        if (!AllocateMemory(forward, comeBack))
            return stepCount;
        for (int s = 0; s < count; s++)
            add(reversed ? static_cast<int>(count) - 1 - s : s, s);
        return Finish(static_cast<int>(forward), comeBack);
    }

    // Steps of a stack of `lines` lines with blocks of `block` lines: 1 + L + (L - B) + ...
    static long long StackStepCount(long long lines, long long block);
    // Runs a stack over `lines` lines, blocks of `block` lines entering at line 0 (or at
    // the last line with `reversed`) and piling up at the far end, for steps 1 to count - 1.
    // `paint(s, line)` receives the colour of every line at step s.
    void RunStack(int lines, int block, bool reversed, int count,
                  const std::function<void(int, const std::vector<COBColor>&)>& paint);

private:
    static unsigned char Mix(unsigned char x, unsigned char y, float t)
    {
        const int v = static_cast<int>(static_cast<float>(x) * t + static_cast<float>(y) * (1.0f - t));
        // t outside 0..1 (rounding at a band edge) must not wrap the byte.
        return static_cast<unsigned char>(v < 0 ? 0 : (v > 255 ? 255 : v));
    }

    std::vector<COBColor> table;     // stepCount * cells colours, step after step
    std::vector<COBColor> palette;   // `colors` for the fills
    // The random source lives in the source file: the random-number header is large and only
    // the random patterns use it.
    struct SRandom;
    std::unique_ptr<SRandom> random;
};

#endif
