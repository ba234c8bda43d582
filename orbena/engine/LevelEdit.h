#ifndef ORBENA_LEVELEDIT_H
#define ORBENA_LEVELEDIT_H

#include <functional>

namespace orbena {

class CStep;

// One level edit as CShow::RouteLevelEdit carries it: what it writes into the scene layer
// and what it records into each selected step of the current scene or program. The show
// holds its re-entrancy flag for the whole edit, so a panel that answers the change with
// another edit is dropped.
struct SLevelEdit
{
    // The scene layer, at once (the composition and the fixture view show it next).
    std::function<void()> toLayer;
    // One selected step of the current scene; not called while an effect is edited.
    std::function<void(CStep* step)> toStep;
    // Recompose the output and repaint the fixture view afterwards (pan/tilt edits leave it
    // to their panels, single raw channels to their faders).
    bool refresh = true;
    // The panels' edits always mark the project; a single channel only once a step took it.
    bool modifiedAlways = true;
};

} // namespace orbena

#endif
