#ifndef ORBENA_SHOWLEVELSINK_H
#define ORBENA_SHOWLEVELSINK_H

#include "fixtures/FixtureLevelSink.h"

namespace orbena {

class CShow;

// Orbena's layers as the fixtures see them: their level edits land in the scene layer (Orbena
// has no separate live layer for the fixtures: `live` is not used) and the painter reads the
// composed output. The running program installs the sink once the layers exist
// (SetFixtureLevelSink).
struct SShowLevelLayers
{
    static int Universes(const CShow& show);
    static void SetLevel(CShow& show, int universe, int address, unsigned char level, bool live);
    static const unsigned char* Output(const CShow& show, int universe);
};

using CShowLevelSink = TShowLevelSink<CShow, SShowLevelLayers>;

} // namespace orbena

#endif
