#ifndef ORBENA_CHANNELTRIGGER_H
#define ORBENA_CHANNELTRIGGER_H

#include "frame/OBTrigger.h"

namespace orbena {

// A key, MIDI or DMX input binding that sets one channel.
struct CChannelTrigger
{
    int address = 0;    // 0..511
    int universe = 0;
    COBTrigger trigger;
};

} // namespace orbena

#endif
