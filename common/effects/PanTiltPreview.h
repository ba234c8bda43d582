#ifndef PANTILTPREVIEW_H
#define PANTILTPREVIEW_H

#include <QPoint>

#include <functional>

class CEffectGenerator;

// Where the pan/tilt preview stands in the generator's frames.
struct SPanTiltPreviewPos {
    int curStep = 0;
    int nextStep = 1;
    int timeInStep = 0;  // ms
};

// What the preview's play mark follows: the generator's own pan and tilt tables (Dravik's
// editor), or the values this tick gave the generator's first beam record, 0 where none
// were computed (Orbena's).
enum ePanTiltPlayMark { PLAY_MARK_GENERATOR = 0, PLAY_MARK_FIRST_RECORD = 1 };

// Writes one level of the preview: (universe, address of the channel, level); the writer
// keeps its own bounds.
using PanTiltLevelWriter = std::function<void(int universe, int address, unsigned char level)>;

// One tick of the pan/tilt preview: advances `pos` by `elapsedMs` (a step change drops
// the remainder), interpolates every beam record between the current and next step
// (16-bit when the profile is, the coarse byte scaled into the beam's preset, the fine one
// not) and writes it through `writer` when one is given. Returns true with `mark` (16-bit
// pan, tilt) when the play mark moves.
bool TickPanTiltPreview(const CEffectGenerator& generator, SPanTiltPreviewPos& pos, int stepDuration, int elapsedMs,
                        const PanTiltLevelWriter* writer, ePanTiltPlayMark markRule, QPoint& mark);

#endif
