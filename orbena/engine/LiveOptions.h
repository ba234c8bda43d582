#ifndef ORBENA_LIVEOPTIONS_H
#define ORBENA_LIVEOPTIONS_H

#include "frame/OBColor.h"

namespace orbena {

// How the live board shapes what the steps render. The show keeps one; the stand-alone
// writers render with a default-constructed (neutral) one.
struct liveOptions
{
    int speed = 50;         // 0..100, 50 plays at normal speed
    int dimmer = 50;        // 0..100, 50 leaves the levels as they are
    bool live = false;      // the live board is open: dimmer and live colour apply
    bool beamOn = false;
    bool blackOut = false;
    bool liveColor = false;
    COBColor color;         // the live colour
};

} // namespace orbena

#endif
