#ifndef GRADIENTPLAYER_H
#define GRADIENTPLAYER_H

#include <functional>

#include "frame/OBColor.h"

class CColorEffectFixture;
class CEffectGenerator;

// Plays the frames the generator computed for an edited gradient: a static gradient is
// frame 0 on every tick, a dynamic one runs through its frames, each with its own
// duration. It reads only the generator and hands each beam's colour to its writer, so
// that both programs' gradient editors play alike.
class CGradientPlayer
{
public:
    using Writer = std::function<void(const CColorEffectFixture* record, const COBColor& color)>;

    explicit CGradientPlayer(CEffectGenerator* generator) : generator(generator) {}

    // From step 0, with the duration of `timeStep` for the first fade (Dravik's editor
    // passes 0, Orbena's 1).
    void Restart(int timeStep);
    // Ignored for a step outside the frames; the step time stays.
    void SetCurStep(int step, int time);
    // One tick of `elapsed` ms: a dynamic gradient moves on by one step at most (the rest
    // of the time is dropped); every record with a fixture and a beam is written.
    void Play(bool dynamic, int elapsed, const Writer& write);

    int curStep = 0;
    int nextStep = 1;
    int stepTime = 40;      // ms
    int timeInStep = 0;     // ms
    CEffectGenerator* generator;

private:
    // The effect's duration of `step`, 0 when it has none.
    int StepDuration(int step) const;
    void WriteFrame(int current, int next, float ratio, const Writer& write) const;
};

#endif
