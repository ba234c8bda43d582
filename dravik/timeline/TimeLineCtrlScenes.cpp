// The block editor's upkeep of the scenes its blocks play, and the media lines' switches.

#include "timeline/TimeLineCtrl.h"

#include "show/Show.h"

// Lays out again only the lines that hold the scene, after their titles are renewed, and updates
// the blocks once at the end instead of once per line.
void CTimeLineCtrl::ReLayScene(CScene* scene)
{
    for (CTimeLine* line : qAsConst(lines)) {
        if (line->IsMedia())
            continue;
        bool held = false;
        for (CTimeBlock* block : qAsConst(line->blocks)) {
            auto* sceneBlock = static_cast<CSceneTimeBlock*>(block);
            if (sceneBlock->scene == scene) {
                sceneBlock->UpdateTitle();
                held = true;
            }
        }
        if (held)
            UpdateLineBlocks(line, false);
    }
    UpdateBlocks(nullptr);
}

void CTimeLineCtrl::UpdateScene(CScene* old, CScene* replacement)
{
    if (!old)
        return;
    // The pointers are swapped first because ReLayScene searches for the replacement. With a null
    // replacement it still finds these blocks, as it then matches all blocks without a scene.
    ForEachBlockOf(old, [=](CSceneTimeBlock* block) {
        block->scene = replacement;
        block->UpdateTitle();
    });
    // The copy may last longer or shorter than the scene it replaces.
    ReLayScene(replacement);
}

void CTimeLineCtrl::UpdateScenePage(CScene* scene, CPage* page)
{
    // ForEachBlockOf tells whether any block matched; only then is the cached background, which
    // holds the titles, painted again.
    if (scene && ForEachBlockOf(scene, [=](CSceneTimeBlock* block) {
            block->page = page;
            block->UpdateTitle();
        }))
        UpdateBackground();
}

void CTimeLineCtrl::RemoveScene(CScene* scene)
{
    // Scene and page are cleared together. Afterwards the blocks can no longer be found by their
    // scene, so all scene lines are laid out again below.
    const bool any = scene && ForEachBlockOf(scene, [](CSceneTimeBlock* block) {
        block->scene = nullptr;
        block->page = nullptr;
        block->UpdateTitle();
    });
    if (!any)
        return;
    // An empty block keeps its place but no longer has a scene's length.
    for (CTimeLine* line : qAsConst(lines))
        if (!line->IsMedia())
            UpdateLineBlocks(line, false);
    UpdateBlocks(nullptr);
    SetModified();
}

void CTimeLineCtrl::UpdateSceneName(CScene* scene)
{
    if (scene && ForEachBlockOf(scene, [](CSceneTimeBlock* block) { block->UpdateTitle(); }))
        UpdateBackground();
}

bool CTimeLineCtrl::Contains(CScene* scene) const
{
    if (!scene)
        return false;
    for (const CTimeLine* line : lines) {
        if (line->IsMedia())
            continue;
        for (const CTimeBlock* block : line->blocks)
            if (static_cast<const CSceneTimeBlock*>(block)->scene == scene)
                return true;
    }
    return false;
}

void CTimeLineCtrl::SetEditMode(bool edit)
{
    // Leaving edit mode lays out the edited scene's blocks again, so editScene must still be set
    // when this is called.
    if (!edit && m_show.editScene)
        ReLayScene(m_show.editScene);
}

void CTimeLineCtrl::SetVolume(int volume)
{
    // Media is not played by this program: there is no volume to follow.
    Q_UNUSED(volume);
}

void CTimeLineCtrl::SetMusicSound(bool on)
{
    if (!musicLine)
        return;
    // Unlike the wave switch, the sound state is not part of the painted background, so no repaint
    // follows.
    musicLine->sound = on;
    SetModified();
}

void CTimeLineCtrl::SetVideoSound(bool on)
{
    if (!videoLine)
        return;
    videoLine->sound = on;
    SetModified();
}

void CTimeLineCtrl::SetMusicWave(bool on)
{
    if (!musicLine)
        return;
    musicLine->wave = on;
    // The wave is drawn into the cached background, so a plain update() would not show the change.
    UpdateBackground();
    SetModified();
}

void CTimeLineCtrl::SetVideoWave(bool on)
{
    if (!videoLine)
        return;
    videoLine->wave = on;
    UpdateBackground();
    SetModified();
}

void CTimeLineCtrl::SetVideoVisible(bool bVisible, bool bInitPos)
{
    if (!videoLine)
        return;
    CTimeShowData& timeShow = m_show.timeShow;
    // The stored position is reset only when the video is being shown, never when it is hidden.
    if (bVisible && bInitPos) {
        timeShow.maximized = false;
        timeShow.videoRect = QRect();
    }
    timeShow.visible = bVisible;
    SetModified();
}

void CTimeLineCtrl::OnVideoClosed()
{
    if (!videoLine)
        return;
    // Closing the video clears the same flag as SetVideoVisible but does not mark the show as
    // modified; headerChanged reports the new state.
    m_show.timeShow.visible = false;
    emit headerChanged();
}

void CTimeLineCtrl::OnSoundChanged()
{
    emit headerChanged();
}
