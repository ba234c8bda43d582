/*
 * Ties scene blocks to running scenes in both directions: OnPlayTime switches scenes as the time
 * enters and leaves their blocks, and AddRecordedScene turns scenes switched by hand into blocks.
 * While OnPlayTime works, m_processing makes AddRecordedScene return at once, so played scenes are
 * not recorded again. Each block's playing flag remembers the last switch, so a scene is switched
 * at the block's edges and not on every call.
 */
#include "timeline/TimeLineCtrl.h"

#include "show/Page.h"
#include "show/SceneTimeBlock.h"
#include "show/Show.h"
#include "show/TimeMarker.h"
#include "timeline/TimeScaleCtrl.h"

void CTimeLineCtrl::StartPlaying(int time)
{
    Q_UNUSED(time);
    // With the flags cleared, a block already under the time starts at the next OnPlayTime.
    Restart(true);
    setEnabled(false);
}

void CTimeLineCtrl::StopPlaying()
{
    setEnabled(true);
}

void CTimeLineCtrl::Restart(bool all)
{
    if (!all)
        return;
    ForEachSceneBlock([](CSceneTimeBlock* block) { block->playing = false; });
}

// Keeps a scene running across overlapping blocks: with blocks at 0 to 1000 and 800 to 2000, the
// end of the first must not stop the scene.
bool CTimeLineCtrl::CoveredByOther(const CSceneTimeBlock* block, int t) const
{
    for (const CTimeLine* line : lines) {
        if (line->IsMedia())
            continue;
        for (const CTimeBlock* other : line->blocks)
            if (other != block && static_cast<const CSceneTimeBlock*>(other)->scene == block->scene
                && other->InRange(t, -1))
                return true;
    }
    return false;
}

void CTimeLineCtrl::OnPlayTime(int t, bool bNoPause)
{
    if (!bNoPause) {
        for (const CTimeMarker* marker : ruler->GetMarkers()) {
            // The margin catches times that miss the marker: one at 1000 pauses from 961 to 1039.
            // The return leaves the blocks untouched for this call.
            if (marker->pause && t >= marker->time - 39 && t <= marker->time + 39) {
                if (pauseAtMarker)
                    pauseAtMarker();
                return;
            }
        }
    }
    m_processing = true;
    const int tabLength = ruler->GetTimeMax();
    ForEachSceneBlock([&](CSceneTimeBlock* block) {
        if (!block->scene || !block->page)
            return;
        if (block->playing && block->OutRange(t)) {
            if (!CoveredByOther(block, t))
                block->page->ShortCut(block->scene, false, true, true);
            // Cleared even when another block covers the time; that block then stops the scene at
            // its own end.
            block->playing = false;
        } else if (!block->playing && block->InRange(t, tabLength)) {
            if (block->page->ShortCut(block->scene, true, false, true)) {
                if (IPageWnd* pageWnd = m_show.links.NormalPageWnd())
                    pageWnd->StartPlayingScene(block->page, block->scene);
            }
            // Set even when ShortCut returns false, so the start is not tried again on every call.
            block->playing = true;
        }
    });
    update();
    m_processing = false;
}

void CTimeLineCtrl::Record(bool on)
{
    if (on)
        OnPlayTime(ruler->GetCurTime(), true);
}

void CTimeLineCtrl::AddRecordedScene(CPage* page, CScene* scene, bool on)
{
    if (m_processing || !scene)
        return;
    const int t = ruler->GetCurTime();
    const int tabLength = ruler->GetTimeMax();
    bool exact = false;
    ForEachSceneBlock([&](CSceneTimeBlock* block) {
        // A block that already starts at this time, or for a stop also ends at it, leaves nothing
        // to record.
        if (block->scene == scene && (block->start == t || (!on && block->stop == t)))
            exact = true;
    });
    if (exact)
        return;

    if (on) {
        CTimeLine* target = nullptr;
        CTimeLine* firstFree = nullptr;
        for (CTimeLine* line : qAsConst(lines)) {
            if (line->IsMedia())
                continue;
            bool free = false;
            CTimeBlock* last = line->IsSpaceFreeAfter(t, free);
            if (!free)
                continue;
            if (!firstFree)
                firstFree = line;
            // A free line whose returned block plays the same scene wins over the first free line;
            // with no free line a new one is added.
            if (last && static_cast<CSceneTimeBlock*>(last)->scene == scene) {
                target = line;
                break;
            }
        }
        if (!target)
            target = firstFree;
        if (!target) {
            if (addLineAtEnd)
                addLineAtEnd(lines.size());
            else
                AddLine(lines.size());
            // Both ways of adding must have appended the line by now, as the last one is taken.
            target = lines.last();
        }
        auto* block = new CSceneTimeBlock;
        block->start = t;
        block->page = page;
        block->scene = scene;
        block->UpdateTitle();
        target->blocks.append(block);
        UpdateLineBlocks(target, true);
        emit eventPoint(0, block);
        SetModified();
        return;
    }

    for (int l = lines.size() - 1; l >= 0; --l) {
        CTimeLine* line = lines.at(l);
        if (line->IsMedia())
            continue;
        for (CTimeBlock* block : qAsConst(line->blocks)) {
            if (static_cast<CSceneTimeBlock*>(block)->scene == scene && block->InRange(t, tabLength)) {
                // Cuts the block at the current time: start 2000 and time 5000 give length 3000.
                // Only the first match, searched from the last line up, is cut.
                block->length = t - block->start;
                UpdateLineBlocks(line, true);
                emit eventPoint(1, block);
                SetModified();
                return;
            }
        }
    }
}
