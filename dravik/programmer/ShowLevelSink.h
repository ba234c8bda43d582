#ifndef SHOWLEVELSINK_H
#define SHOWLEVELSINK_H

#include "fixtures/FixtureLevelSink.h"

class CShow;

// Dravik's layers as the fixtures see them: a fixture's show writers land in the live layer
// or the edit layer, and the plan draws from the composed output. The main window installs
// its show's sink once the layers exist.
struct SShowLevelLayers
{
    static int Universes(const CShow& show);
    static void SetLevel(CShow& show, int universe, int address, unsigned char level, bool live);
    static const unsigned char* Output(const CShow& show, int universe);
};

using CShowLevelSink = TShowLevelSink<CShow, SShowLevelLayers>;

#endif
