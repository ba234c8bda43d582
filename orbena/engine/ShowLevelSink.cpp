/*
 * Specialises the level sink for the show: no universes are reported until the arrays exist, and
 * without a slot a write is dropped and a read gives null.
 */
#include "engine/ShowLevelSink.h"

#include "engine/Show.h"

using orbena::CShow;

template <> int TShowLevelLayers<CShow>::Universes(const CShow& show)
{
    return show.arraysReady ? show.nbUniverses : 0;
}

template <> void TShowLevelLayers<CShow>::SetLevel(CShow& show, int universe, int address, unsigned char level, bool)
{
    if (show.HasSlot(universe, address))
        show.sceneDmxLevels[universe][address] = level;
}

template <> const unsigned char* TShowLevelLayers<CShow>::Output(const CShow& show, int universe)
{
    return show.HasSlot(universe, 0) ? show.outDmxLevels[universe] : nullptr;
}
