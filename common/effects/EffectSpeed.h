#ifndef EFFECTSPEED_H
#define EFFECTSPEED_H

#include "effects/EffectGenerator.h"

// The effect editors' speed tiles: a tile of speeds 1 to N has k = N + 1, and speed s
// gives steps of (k - s) x 40 ms (the generators' step resolution).
inline int SpeedStepTime(int k, int speed)
{
    return (k - speed) * CEffectGenerator::STEP_TIME;
}

// The tile's value for a step time.
inline int StepTimeSpeed(int k, int stepTime)
{
    return k - stepTime / CEffectGenerator::STEP_TIME;
}

// A preview's play position put on `step` of `count` frames, `time` ms into it; a step
// outside the frames changes nothing.
inline void PlacePlayStep(int count, int step, int time, int& curStep, int& nextStep, int& timeInStep)
{
    if (step < 0 || step >= count)
        return;
    curStep = step;
    timeInStep = time;
    nextStep = (step + 1) % count;
}

#endif
