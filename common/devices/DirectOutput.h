#ifndef DIRECTOUTPUT_H
#define DIRECTOUTPUT_H

#include "frame/UniverseTable.h"

class CDmxUniverseBuffer;

// The direct output of a fixture-ID or matrix dialog, which plays into the scene layer:
// `layer` becomes the output universes as it stands and goes to the DMX thread through the
// same whole-frame hand-over as the composition (`buffer` null: nowhere).
void WriteDirectOutput(const CUniverseTable<unsigned char>& layer, CUniverseTable<unsigned char>& out,
                       CDmxUniverseBuffer* buffer);

#endif
