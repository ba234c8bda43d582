#ifndef CURVEPREVIEW_H
#define CURVEPREVIEW_H

#include <functional>

class CCurveEffect;
class CFixture;
class COBChannel;

// The play position of a curve editor's preview and the levels it writes: the position
// runs in the effect's 200 frames, (200 / points) frames a step, and a level between two
// frames is their blend by the fraction of the step gone. Both programs' curve editors play
// through it; each passes a writer onto its own levels.
class CCurvePreview
{
public:
    // One channel byte of a fixture: `channel` is the coarse or the fine channel.
    using LevelWriter = std::function<void(const CFixture* fixture, const COBChannel* channel, unsigned char value)>;

    // `elapsed` ms more: every whole step passed moves the position on, from the start once
    // it runs past the frames. False, and nothing moves, without frames or step time.
    bool Tick(int elapsed, int frames, float stepTime, int points);
    // The part of the current step gone.
    float Fraction(float stepTime) const { return timeInStep / stepTime; }
    // The curve's cursor between the current frame and the next (frame 200 after the last).
    int CursorPos(float fraction) const;
    // Every active entry's level on the fixtures with a selected beam: an 8-bit channel
    // blended alone, a 16-bit one on its combined value, its two bytes written.
    void WriteLevels(const CCurveEffect& effect, float fraction, const LevelWriter& write) const;

    // One tick of the editor's preview over `frames` computed frames: the position moves on,
    // the levels go through `write` when one is given, and `cursor` takes the drawing's
    // play cursor. False, and nothing moves, without frames or step time.
    bool Play(const CCurveEffect& effect, int frames, int elapsed, const LevelWriter* write, int& cursor);

    int curFrame = 0;
    int nextFrame = 1;
    float playPos = 0.0f;
    float timeInStep = 0.0f;
};

#endif
