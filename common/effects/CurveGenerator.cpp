#include "effects/CurveGenerator.h"

#include <QtGlobal>

#include <cmath>
#include <cstring>

namespace {

constexpr double TWO_PI = 6.283185307179586;

// The sine's ratio is raised in steps of this size until the period closes.
constexpr float SINE_RATIO_STEP = 0.00001f;
// Closing ratios of the sine lie 1000 / 199 (about 5.03) apart: a search that went further
// than that without closing cannot close, as when the steps drown in the float's precision
// (from a ratio of about 256 on a step no longer changes the ratio).
constexpr float SINE_RATIO_SEARCH = 5.1f;
// A phase read from a damaged file must not stall the computation: the square family runs
// through 2 * phase positions before its first sample.
constexpr qint64 MAX_PHASE_SHIFT = 100000;

// Angular step of the sine family per sample, computed in double precision as the stored
// ratios were made.
float Omega(double factor, float ratio)
{
    return static_cast<float>(factor * static_cast<double>(ratio) * TWO_PI / CCurveGenerator::SAMPLE_COUNT);
}

// Half period of the square family in samples, never below 1: a ratio of 0 (an infinite
// period) or above 800 (a period below one sample) would otherwise divide by zero.
int HalfPeriod(float ratio)
{
    const float samples = 200.0f / (ratio * 0.25f);
    if (!(samples >= 1.0f))
        return 1;   // above 800, negative or not a number
    return static_cast<int>(qMin(samples, 1.0e6f));
}

} // namespace

void CCurveGenerator::Update(int type, int amplitude, int phase, int offset, float& ratio)
{
    if (type != lastType) {
        lastType = type;
        lastRatio = 0.0f;
    }
    const bool changed = lastRatio != ratio;
    switch (type) {
    case 0: Sinus(amplitude, phase, offset, ratio, changed); break;
    case 1: Square(amplitude, phase, offset, ratio, changed); break;
    case 2: Triangle(amplitude, phase, offset, ratio, changed); break;
    case 3: Pulse(amplitude / 2, phase, offset, 100, ratio); break;
    case 4: DoubleSquare(amplitude, phase, offset, ratio, changed); break;
    case 5: Saw(amplitude, phase, offset, true, ratio, changed); break;
    case 6: Saw(amplitude, phase, offset, false, ratio, changed); break;
    default: Reset(); break;
    }
    lastRatio = ratio;
}

void CCurveGenerator::ParamToPercent(int& amplitude, int& offset) const
{
    amplitude = static_cast<int>(static_cast<float>(amplitude) * amplitudeScale);
    offset = static_cast<int>(static_cast<float>(offset) * offsetScale) - 50;
}

void CCurveGenerator::Reset()
{
    if (buffer)
        std::memset(buffer, 0, SAMPLE_COUNT * sizeof(unsigned int));
}

void CCurveGenerator::Store(int sample, int value)
{
    const float scaled = static_cast<float>(value) * intensityFactor;
    buffer[sample] = static_cast<unsigned int>(qBound(0, static_cast<int>(scaled), 65535));
}

void CCurveGenerator::Sinus(int amplitude, int phase, int offset, float& ratio, bool changed)
{
    if (!buffer)
        return;
    ParamToPercent(amplitude, offset);
    const float a = static_cast<float>(amplitude) * 0.02f * mid;
    const float ph = 0.2f * static_cast<float>(phase);
    const int base = static_cast<int>(static_cast<float>(offset) * (2.0f * mid / 100.0f) + mid);
    const auto level = [&](float angle) { return static_cast<int>(std::sin(angle) * a + static_cast<float>(base)); };

    float w = Omega(0.2, ratio);
    if (changed && std::isfinite(ratio)) {
        // Raise the ratio until the last sample meets the first, so that the period loops
        // without a jump; the adjusted ratio is the one the effect keeps.
        const int first = level(ph);
        const float limit = ratio + SINE_RATIO_SEARCH;
        float r = ratio;
        bool closed = level(199.0f * w + ph) == first;
        while (!closed) {
            const float next = r + SINE_RATIO_STEP;
            if (next == r || next > limit)
                break;
            r = next;
            closed = level(199.0f * Omega(0.2, r) + ph) == first;
        }
        // A ratio that cannot close stays as the user set it.
        if (closed)
            ratio = r;
        w = Omega(0.2, ratio);
    }
    for (int i = 0; i < SAMPLE_COUNT; i++)
        Store(i, level(static_cast<float>(i) * w + ph));
}

CCurveGenerator::SquareShape CCurveGenerator::BeginSquare(int amplitude, int offset, float& ratio, bool changed) const
{
    ParamToPercent(amplitude, offset);
    SquareShape shape;
    shape.high = static_cast<int>(static_cast<float>(amplitude) / 100.0f * 131070.0f);
    shape.half = HalfPeriod(ratio);
    shape.low = static_cast<int>(static_cast<float>(offset) * (2.0f * mid / 100.0f));
    if (changed) {
        // Ends: every ratio in (400, 800] gives a half period of 1, and so does a ratio
        // the step no longer raises.
        while (SAMPLE_COUNT % (2 * shape.half) != 0) {
            ratio += 1.0f;
            shape.half = HalfPeriod(ratio);
        }
    }
    return shape;
}

template <class ValueAt>
void CCurveGenerator::Run(int phase, ValueAt valueAt)
{
    // Positions before the shift are run through (the waveforms keep state) but not
    // stored; a negative shift leaves the first samples as they were.
    const qint64 shift = qBound<qint64>(-SAMPLE_COUNT, 2 * static_cast<qint64>(phase), MAX_PHASE_SHIFT);
    for (qint64 i = 0; i < SAMPLE_COUNT + shift; i++) {
        const int value = valueAt(static_cast<int>(i));
        if (i >= shift)
            Store(static_cast<int>(i - shift), value);
    }
}

void CCurveGenerator::Square(int amplitude, int phase, int offset, float& ratio, bool changed)
{
    if (!buffer)
        return;
    const SquareShape shape = BeginSquare(amplitude, offset, ratio, changed);
    int level = 0;
    int toggle = shape.half;
    Run(phase, [&](int i) {
        if (i == toggle) {
            level = level == 0 ? shape.high : 0;
            toggle += shape.half;
        }
        return shape.low + level;
    });
}

void CCurveGenerator::Triangle(int amplitude, int phase, int offset, float& ratio, bool changed)
{
    if (!buffer)
        return;
    const SquareShape shape = BeginSquare(amplitude, offset, ratio, changed);
    float slope = static_cast<float>(shape.high) / static_cast<float>(shape.half);
    int start = 0;
    int base = shape.low;
    int previous = shape.low;
    int toggle = shape.half;
    Run(phase, [&](int i) {
        if (i == toggle) {
            base = previous;
            start = i;
            slope = -slope;
            toggle += shape.half;
        }
        previous = static_cast<int>(static_cast<float>(i - start) * slope + static_cast<float>(base));
        return previous;
    });
}

void CCurveGenerator::DoubleSquare(int amplitude, int phase, int offset, float& ratio, bool changed)
{
    if (!buffer)
        return;
    const SquareShape shape = BeginSquare(amplitude, offset, ratio, changed);
    int level = 0;
    int halfMark = shape.half / 2;
    int toggle = shape.half;
    bool high = true;
    Run(phase, [&](int i) {
        if (i == halfMark) {
            level = shape.high / 2;
            halfMark += shape.half;
        } else if (i == toggle) {
            level = high ? shape.high : 0;
            high = !high;
            toggle += shape.half;
        }
        return shape.low + level;
    });
}

void CCurveGenerator::Saw(int amplitude, int phase, int offset, bool rising, float& ratio, bool changed)
{
    if (!buffer)
        return;
    const SquareShape shape = BeginSquare(amplitude, offset, ratio, changed);
    const float high = static_cast<float>(shape.high);
    const float slope = (rising ? high : -high) / static_cast<float>(shape.half);
    const float top = static_cast<float>(shape.low) + (rising ? 0.0f : high);
    int start = 0;
    int restart = shape.half;
    Run(phase, [&](int i) {
        if (i == restart) {
            start = i;
            restart += shape.half;
        }
        return static_cast<int>(static_cast<float>(i - start) * slope + top);
    });
}

void CCurveGenerator::Pulse(int amplitude, int phase, int offset, int halfPeriod, float& ratio)
{
    if (!buffer)
        return;
    ParamToPercent(amplitude, offset);
    const float k = static_cast<float>(amplitude) * 0.001f * mid;
    const float w = Omega(0.4, ratio);
    const float ph = 0.2f * static_cast<float>(phase);
    const float base = static_cast<float>(static_cast<int>(static_cast<float>(offset) * (2.0f * mid / 100.0f) + mid));
    halfPeriod = qMax(1, halfPeriod);
    // The envelope swells from 0 to its top over one half period and falls back over the next.
    float envelope = 0.0f;
    float change = 0.5f;
    for (int i = 0; i < SAMPLE_COUNT; i++) {
        Store(i, static_cast<int>(k * envelope * std::sin(static_cast<float>(i) * w + ph) + base));
        envelope += change;
        if ((i + 1) % halfPeriod == 0)
            change = -change;
    }
}
