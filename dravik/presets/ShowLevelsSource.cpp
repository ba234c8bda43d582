/*
 * Serves the levels monitor straight from the show's tables, handing out pointers to universe rows
 * rather than copies. ForEachMark chooses what to mark: the mask flags in mask mode, otherwise the
 * scenes playing on each page and then the edited scene, each through SceneMarks. CopyMergedInput
 * alone goes past the show and asks the DMX thread.
 */
#include "presets/ShowLevelsSource.h"

#include "devices/DmxThread.h"
#include "frame/MainWndHost.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/Mask.h"
#include "show/Page.h"
#include "show/Show.h"

int CShowLevelsSource::UniverseCount() const
{
    return m_show.GetNbUniverses();
}

const unsigned char* CShowLevelsSource::OutputLevels(int universe) const
{
    if (universe < 0 || universe >= m_show.outputLevels.Count())
        return nullptr;
    return m_show.outputLevels[universe];
}

const unsigned char* CShowLevelsSource::EnableFlags(int universe) const
{
    if (universe < 0 || universe >= m_show.liveActiveFlags.Count())
        return nullptr;
    return m_show.liveActiveFlags[universe];
}

void CShowLevelsSource::ToggleEnabled(int universe, int channel)
{
    if (universe < 0 || universe >= m_show.liveActiveFlags.Count() || channel < 0 || channel >= 512)
        return;
    // A reference into the show's own row, so the flip changes the live flags directly: 0 becomes
    // 1 and any other value becomes 0.
    unsigned char& enabled = m_show.liveActiveFlags[universe][channel];
    enabled = enabled ? 0 : 1;
    m_show.mainWndFlags.levelsChanged = true;
}

const QList<CChannelTrigger*>& CShowLevelsSource::ChannelTriggers() const
{
    return m_show.channelTriggers;
}

void CShowLevelsSource::SceneMarks(const CScene* scene, int universe, int cells,
                                   const std::function<void(int, eMark)>& mark) const
{
    if (!scene) {
        const unsigned char* live = m_show.liveFlags[universe];
        for (int i = 0; i < cells; ++i)
            if (live[i])
                mark(i, MARK_LIVE);
        return;
    }
    for (int i = 0; i < cells; ++i)
        if (scene->IsActivChannel(universe, i))
            mark(i, MARK_ACTIVE);
    // Masks come after the active channels, so a channel that is both is reported twice,
    // MARK_ACTIVE first.
    for (const CMask* mask : qAsConst(scene->masks))
        for (const channelLevel& level : mask->levels)
            if (level.universe == universe && level.address >= 0 && level.address < cells)
                mark(level.address, MARK_MASK);
}

void CShowLevelsSource::ForEachMark(int universe, int cells, const std::function<void(int, eMark)>& mark) const
{
    if (m_show.links.IsMaskMode()) {
        const unsigned char* masks = m_show.maskFlags[universe];
        for (int i = 0; i < cells; ++i)
            if (masks[i])
                mark(i, MARK_MASK);
        return;
    }
    for (const CPage* page : qAsConst(m_show.pages))
        for (const CPlayScene* play : page->playingScenes)
            SceneMarks(play->scene, universe, cells, mark);
    // The scene is null when none is edited, and SceneMarks then reports the live channels
    // instead. A channel shared with a playing scene is reported again.
    SceneMarks(m_show.editScene, universe, cells, mark);
}

bool CShowLevelsSource::CopyMergedInput(int universe, unsigned char* levels, int count)
{
    CDmxThread* thread = MainWndHost().GetDmxThread();
    // Without a thread the result is false and the caller's buffer stays untouched.
    return thread && thread->CopySentUniverse(universe, levels, count);
}
