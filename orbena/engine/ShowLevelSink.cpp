#include "engine/ShowLevelSink.h"

#include "engine/Show.h"

namespace orbena {

int SShowLevelLayers::Universes(const CShow& show)
{
    return show.arraysReady ? show.nbUniverses : 0;
}

void SShowLevelLayers::SetLevel(CShow& show, int universe, int address, unsigned char level, bool)
{
    if (show.HasSlot(universe, address))
        show.sceneDmxLevels[universe][address] = level;
}

const unsigned char* SShowLevelLayers::Output(const CShow& show, int universe)
{
    return show.HasSlot(universe, 0) ? show.outDmxLevels[universe] : nullptr;
}

} // namespace orbena
