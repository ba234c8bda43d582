/*
 * Gives the levels monitor direct access to the show's own arrays and switches, without keeping a
 * copy. The array queries answer null while arraysReady is false or when the universe is out of
 * range, so a caller must check the pointer even for a universe below UniverseCount.
 */
#include "mainwindow/OrbenaLevelsSource.h"

#include "engine/Show.h"

namespace orbena {

int COrbenaLevelsSource::UniverseCount() const
{
    return m_show.nbUniverses;
}

const unsigned char* COrbenaLevelsSource::OutputLevels(int universe) const
{
    if (!m_show.arraysReady || universe < 0 || universe >= m_show.outDmxLevels.Count())
        return nullptr;
    return m_show.outDmxLevels[universe];
}

const unsigned char* COrbenaLevelsSource::EnableFlags(int universe) const
{
    if (!m_show.arraysReady || universe < 0 || universe >= m_show.liveEnabled.Count())
        return nullptr;
    return m_show.liveEnabled[universe];
}

void COrbenaLevelsSource::ToggleEnabled(int universe, int channel)
{
    // The same cases make a toggle do nothing; channels count from 0, so 511 is the last.
    if (!m_show.arraysReady || universe < 0 || universe >= m_show.liveEnabled.Count() || channel < 0 ||
        channel >= 512)
        return;
    unsigned char& enabled = m_show.liveEnabled[universe][channel];
    // Whatever non-zero value a flag holds, it turns to 0.
    enabled = enabled ? 0 : 1;
    m_show.WriteDmxLevels();
}

const QList<CChannelTrigger*>& COrbenaLevelsSource::ChannelTriggers() const
{
    return m_show.channelTriggers;
}

bool COrbenaLevelsSource::LiveChannels() const
{
    return m_show.liveChannelsOn;
}

void COrbenaLevelsSource::SetLiveChannels(bool on)
{
    m_show.liveChannelsOn = on;
}

} // namespace orbena
