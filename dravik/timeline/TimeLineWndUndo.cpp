// Undo and redo over the tab shown: snapshots after each change, at most MAX_UNDO of them.

#include "timeline/TimeLineWnd.h"

#include <QToolButton>

#include "frame/MainWndHost.h"
#include "show/Show.h"
#include "show/TimeLine.h"
#include "show/TimeMarker.h"
#include "timeline/TimeEvents.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeLineHeader.h"
#include "timeline/TimeScaleCtrl.h"
#include "timeline/UndoPoint.h"

void CTimeLineWnd::AddUndoPoint()
{
    while (m_undoList.size() - 1 > m_iUndoIndex)
        delete m_undoList.takeLast();
    m_undoList.append(new CUndoPoint(m_pTimeScale->GetMarkers(), m_pTimeLine->lines));
    if (m_undoList.size() > MAX_UNDO)
        delete m_undoList.takeFirst();
    m_iUndoIndex = m_undoList.size() - 1;
    UpdateUndoButtons();
}

void CTimeLineWnd::UpdateUndoButtons()
{
    const bool stopped = !m_bPlaying;
    m_pUndoBtn->setEnabled(stopped && m_iUndoIndex > 0 && m_iUndoIndex < m_undoList.size());
    m_pRedoBtn->setEnabled(stopped && m_iUndoIndex < m_undoList.size() - 1);
}

void CTimeLineWnd::Undo()
{
    if (!MainWndHost().EnableAction(EA_TIMELINE_EDIT))
        return;
    if (m_iUndoIndex >= 1 && m_iUndoIndex < m_undoList.size()) {
        --m_iUndoIndex;
        DoUndo();
    }
}

void CTimeLineWnd::Redo()
{
    if (!MainWndHost().EnableAction(EA_TIMELINE_EDIT))
        return;
    if (m_iUndoIndex < m_undoList.size() - 1) {
        ++m_iUndoIndex;
        DoUndo();
    }
}

void CTimeLineWnd::DoUndo()
{
    const CUndoPoint* point = m_undoList.at(m_iUndoIndex);
    QList<CTimeMarker*> markers;
    for (const CTimeMarker* marker : point->markers)
        markers.append(new CTimeMarker(marker));
    // The page buttons follow the markers by place while both lists still live, so no
    // address of a freed marker can stand for a new one. Buttons of places the snapshot
    // does not have keep their place and lose the pointer.
    const QList<CTimeMarker*> old = m_pTimeScale->GetMarkers();
    for (int j = 0; j < old.size(); ++j) {
        if (j < markers.size())
            m_show.UpdateMarker(old.at(j), markers.at(j));
        else
            m_show.UpdateMarker(nullptr, m_shownTab, j);
    }
    QList<CTimeLine*> lines;
    for (const CTimeLine* line : point->lines)
        lines.append(line->IsMedia() ? new CMediaTimeLine(static_cast<const CMediaTimeLine*>(line))
                                     : new CTimeLine(line));
    // The rows point at the blocks about to go.
    ClearRecords();
    m_pTimeScale->SetMarkers(markers);
    m_pTimeLine->SetLines(lines);
    m_pTimeScale->UpdateShow();
    m_pLineHeader->UpdateRects();
    EnableBlock(false);
    EnableMarker(false);
    UpdateMarkers();
    UpdateRecords(point);
    UpdateUndoButtons();
}

void CTimeLineWnd::UpdateRecords(const CUndoPoint* point)
{
    ClearRecords();
    point->UpdateRecords(m_pTimeLine->lines);
    RefreshEvents();
}

void CTimeLineWnd::ReleaseUndo()
{
    qDeleteAll(m_undoList);
    m_undoList.clear();
    m_iUndoIndex = -1;
    ClearRecords();
}
