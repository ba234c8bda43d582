#include "programmer/ShowLevelSink.h"

#include "show/Show.h"

int CShowLevelSink::GetNbUniverses() const
{
    return m_show.outputLevels.Count();
}

void CShowLevelSink::SetShowLevel(int universe, int address, unsigned char level, bool live)
{
    // The fixture checked the slot against GetNbUniverses.
    if (live)
        m_show.SetLiveValue(universe, address, level);
    else
        m_show.SetEditValue(universe, address, level);
}

const unsigned char* CShowLevelSink::GetOutputLevels(int universe) const
{
    return universe >= 0 && universe < m_show.outputLevels.Count() ? m_show.outputLevels[universe] : nullptr;
}
