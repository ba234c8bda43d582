#include "engine/ShowLevelSink.h"

#include "engine/Show.h"

namespace orbena {

int CShowLevelSink::GetNbUniverses() const
{
    return m_show.arraysReady ? m_show.nbUniverses : 0;
}

void CShowLevelSink::SetShowLevel(int universe, int address, unsigned char level, bool)
{
    if (m_show.HasSlot(universe, address))
        m_show.sceneDmxLevels[universe][address] = level;
}

const unsigned char* CShowLevelSink::GetOutputLevels(int universe) const
{
    return m_show.HasSlot(universe, 0) ? m_show.outDmxLevels[universe] : nullptr;
}

} // namespace orbena
