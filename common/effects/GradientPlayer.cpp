/*
 * Blends two neighbouring frames of the generator's colour tables into one colour per beam.
 * Restart or SetCurStep places the play position, and each Play call advances it and passes the
 * result to the writer. The frames must have been computed before, since without any Play writes
 * nothing.
 */
#include "effects/GradientPlayer.h"

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "effects/EffectSpeed.h"

namespace {

unsigned char Mix(const QByteArray& table, int current, int next, float ratio)
{
    if (current >= table.size() || next >= table.size())
        return 0;
    const auto a = static_cast<unsigned char>(table.at(current));
    const auto b = static_cast<unsigned char>(table.at(next));
    // Equal values skip the blend, whose truncation could otherwise lose a level.
    if (a == b)
        return a;
    // From 100 to 200 at ratio 0.25 this gives 50 + 75 = 125.
    return static_cast<unsigned char>(float(b) * ratio + (1.0f - ratio) * float(a));
}

} // namespace

int CGradientPlayer::StepDuration(int step) const
{
    auto* gradient = dynamic_cast<CGradientEffect*>(generator->effect);
    return gradient ? gradient->segmentTimes.value(step, 0) : 0;
}

void CGradientPlayer::Restart(int timeStep)
{
    curStep = 0;
    nextStep = 1;
    timeInStep = 0;
    stepTime = StepDuration(timeStep);
}

void CGradientPlayer::SetCurStep(int step, int time)
{
    PlacePlayStep(generator->stepCount, step, time, curStep, nextStep, timeInStep);
}

void CGradientPlayer::Play(bool dynamic, int elapsed, const Writer& write)
{
    const int count = generator->stepCount;
    if (count < 1)
        return;
    if (!dynamic) {
        WriteFrame(0, 0, 0.0f, write);
        return;
    }
    timeInStep += elapsed;
    if (timeInStep >= stepTime) {
        timeInStep = 0;
        curStep = (curStep + 1) % count;
        nextStep = (curStep + 1) % count;
        // The duration belongs to the frame being faded to: without a direction, segment time s is
        // the span from peg s - 1 to peg s.
        stepTime = StepDuration(nextStep);
    }
    // Close pegs and short lengths give steps of 0 ms, which play their frame as it is.
    const float ratio = stepTime > 0 ? float(timeInStep) / float(stepTime) : 0.0f;
    // The modulo keeps both steps inside the frames: after Restart nextStep is 1 even when there
    // is a single frame.
    WriteFrame(curStep % count, nextStep % count, ratio, write);
}

void CGradientPlayer::WriteFrame(int current, int next, float ratio, const Writer& write) const
{
    for (const CColorEffectFixture* record : generator->colorFixtures) {
        if (!record || !record->fixture || record->beam < 0)
            continue;
        write(record, COBColor(Mix(record->outRed, current, next, ratio), Mix(record->outGreen, current, next, ratio),
                               Mix(record->outBlue, current, next, ratio),
                               Mix(record->outWhite, current, next, ratio)));
    }
}
