/*
 * Connects the fixtures' level template to the show: writes go to the live or the edit value, and
 * a universe outside the output gives null instead of levels.
 */
#include "programmer/ShowLevelSink.h"

#include "show/Show.h"

template <> int SShowLevelLayers::Universes(const CShow& show)
{
    return show.outputLevels.Count();
}

template <> void SShowLevelLayers::SetLevel(CShow& show, int universe, int address, unsigned char level, bool live)
{
    if (live)
        show.SetLiveValue(universe, address, level);
    else
        show.SetEditValue(universe, address, level);
}

template <> const unsigned char* SShowLevelLayers::Output(const CShow& show, int universe)
{
    return universe >= 0 && universe < show.outputLevels.Count() ? show.outputLevels[universe] : nullptr;
}
