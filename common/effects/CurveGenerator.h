#ifndef CURVEGENERATOR_H
#define CURVEGENERATOR_H

// One period of a curve channel's waveform: 200 samples of 16 bits, written into the
// sample array of the entry being computed.
class CCurveGenerator
{
public:
    enum { SAMPLE_COUNT = 200 };

    CCurveGenerator() = default;

    // Computes the samples of waveform `type` (0 sine, 1 square, 2 triangle, 3 pulse,
    // 4 double square, 5 rising saw, 6 falling saw; any other type gives zeros) into
    // `buffer`. The sine and the square family raise `ratio` until the period closes on
    // itself, when the type or the ratio changed since the last call.
    void Update(int type, int amplitude, int phase, int offset, float& ratio);

    void Sinus(int amplitude, int phase, int offset, float& ratio, bool changed);
    void Square(int amplitude, int phase, int offset, float& ratio, bool changed);
    void Triangle(int amplitude, int phase, int offset, float& ratio, bool changed);
    void DoubleSquare(int amplitude, int phase, int offset, float& ratio, bool changed);
    void Pulse(int amplitude, int phase, int offset, int halfPeriod, float& ratio);
    void Saw(int amplitude, int phase, int offset, bool rising, float& ratio, bool changed);

    // Amplitude 0..255 to 0..50, offset 0..255 to -50..50.
    void ParamToPercent(int& amplitude, int& offset) const;
    void Reset();

    int lastType = 0;
    float lastRatio = 0.0f;
    float mid = 32767.5f;
    float amplitudeScale = 0.19607843f;   // 50 / 255
    float offsetScale = 0.39215687f;      // 100 / 255
    float intensityFactor = 1.0f;         // set by the effect generator per computation
    unsigned int* buffer = nullptr;       // SAMPLE_COUNT samples, not owned

private:
    // The square family's set-up: the peak, the half period in samples and the base level.
    struct SquareShape {
        int high;
        int half;
        int low;
    };
    SquareShape BeginSquare(int amplitude, int offset, float& ratio, bool changed) const;
    // Runs `valueAt(position)` over the positions of one period shifted by the phase and
    // stores each value at its sample.
    template <class ValueAt>
    void Run(int phase, ValueAt valueAt);
    void Store(int sample, int value);
};

#endif
