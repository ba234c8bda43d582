#include "show/Show.h"

#include <algorithm>

void CShow::InitDmxArrays(int universes)
{
    // The universe count is fixed for the program's life: pages, scenes and the DMX
    // output thread size their own arrays from it.
    if (initialised)
        return;
    nbUniverses = std::max(universes, 0);
    universeUsed.assign(static_cast<size_t>(nbUniverses), 0);
    for (CUniverseTable<unsigned char>* layer : {&editFlags, &maskFlags, &effectFlags, &copyFlags, &sceneLevels,
                                                 &editLevels, &maskLevels, &liveLevels, &outputLevels,
                                                 &dmxInLevels, &saDimmerMarks})
        layer->Allocate(nbUniverses, 0);
    sceneLayerKeep.Allocate(nbUniverses);
    liveFlags.Allocate(nbUniverses);
    liveActiveFlags.Allocate(nbUniverses, 1);
    virtualFixtureMap.Allocate(nbUniverses, nullptr);
    fixtureMap.Allocate(nbUniverses, nullptr);
    channelMap.Allocate(nbUniverses, nullptr);
    Init();
    initialised = true;
}

void CShow::ResetDmxLevels()
{
    for (int u = 0; u < sceneLevels.Count(); ++u)
        if (universeUsed[static_cast<size_t>(u)])
            sceneLevels.Fill(u, 0);
}
