/*
 * Copies universes from a layer to the output table and the DMX buffer, committing once after the
 * last.
 */
#include "devices/DirectOutput.h"

#include <algorithm>

#include "devices/DmxUniverseBuffer.h"

void WriteDirectOutput(const CUniverseTable<unsigned char>& layer, CUniverseTable<unsigned char>& out,
                       CDmxUniverseBuffer* buffer)
{
    // Output universes beyond the layer's count keep their levels.
    const int universes = std::min(layer.Count(), out.Count());
    for (int u = 0; u < universes; ++u) {
        std::copy_n(layer[u], CDmxUniverseBuffer::UniverseSize, out[u]);
        if (buffer)
            buffer->WriteUniverse(u, out[u]);
    }
    if (buffer)
        buffer->CommitFrame();
}
