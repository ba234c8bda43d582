#ifndef SHOWLEVELSINK_H
#define SHOWLEVELSINK_H

#include "fixtures/FixtureLevelSink.h"

class CShow;

// Dravik's layers as the fixtures see them: a fixture's show writers land in the live layer
// or the edit layer, and the plan draws from the composed output. The main window installs
// its show's sink once the layers exist.
using SShowLevelLayers = TShowLevelLayers<CShow>;
using CShowLevelSink = TShowLevelSink<CShow>;

template <> int SShowLevelLayers::Universes(const CShow& show);
template <> void SShowLevelLayers::SetLevel(CShow& show, int universe, int address, unsigned char level, bool live);
template <> const unsigned char* SShowLevelLayers::Output(const CShow& show, int universe);

#endif
