#ifndef ORBENA_SHOWLEVELSINK_H
#define ORBENA_SHOWLEVELSINK_H

#include "fixtures/FixtureLevelSink.h"

namespace orbena {
class CShow;
}

// Orbena's layers as the fixtures see them: their level edits land in the scene layer (Orbena
// has no separate live layer for the fixtures: `live` is not used) and the painter reads the
// composed output. The running program installs the sink once the layers exist
// (SetFixtureLevelSink).
template <> int TShowLevelLayers<orbena::CShow>::Universes(const orbena::CShow& show);
template <>
void TShowLevelLayers<orbena::CShow>::SetLevel(orbena::CShow& show, int universe, int address, unsigned char level,
                                               bool live);
template <> const unsigned char* TShowLevelLayers<orbena::CShow>::Output(const orbena::CShow& show, int universe);

namespace orbena {

using SShowLevelLayers = TShowLevelLayers<CShow>;
using CShowLevelSink = TShowLevelSink<CShow>;

} // namespace orbena

#endif
