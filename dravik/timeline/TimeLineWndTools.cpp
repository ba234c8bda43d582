#include "timeline/TimeLineWnd.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QToolButton>

#include "frame/MainWndHost.h"
#include "show/SceneTimeBlock.h"
#include "show/Show.h"
#include "show/TimeLineRules.h"
#include "show/TimeMarker.h"
#include "timeline/TimeEventDlg.h"
#include "timeline/TimeEventTable.h"
#include "timeline/TimeEventWnd.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeLineHeader.h"
#include "timeline/TimeScaleCtrl.h"
#include "timeline/TimeScaleHeader.h"
#include "timeline/TriggerSummary.h"
#include "widgets/CustomToolBar.h"
#include "widgets/HMSMsTimeEdit.h"

QList<CTimeMarker*> CTimeLineWnd::GetMarkers() const
{
    return m_pTimeScale->GetMarkers();
}

void CTimeLineWnd::CheckMoveLock(bool unlock)
{
    Q_UNUSED(unlock);
}

void CTimeLineWnd::SetEditMode(bool edit)
{
    m_bEditMode = edit;
    m_pPlayStopBtn->setEnabled(!edit);
    m_pRecordBtn->setEnabled(!edit);
}

void CTimeLineWnd::DelMarkers()
{
    if (MainWndHost().EnableAction(EA_TIMELINE_EDIT))
        m_pTimeScale->RemoveSelected();
}

bool CTimeLineWnd::Contains(CScene* scene) const
{
    for (const CTimeLine* line : qAsConst(m_pTimeLine->lines)) {
        if (line->IsMedia())
            continue;
        for (const CTimeBlock* block : line->blocks)
            if (static_cast<const CSceneTimeBlock*>(block)->scene == scene)
                return true;
    }
    return false;
}

void CTimeLineWnd::UpdateSceneName(CScene* scene)
{
    Q_UNUSED(scene);
}

void CTimeLineWnd::RefreshBlocks()
{
    m_pTimeLine->UpdateBackground();
    m_pEventWnd->table()->Refresh(false);
    if (m_pEventDlg)
        m_pEventDlg->events()->table()->Refresh(false);
}

void CTimeLineWnd::EnableBlock(bool enable)
{
    m_pRemoveBlockBtn->setEnabled(enable);
    const bool fields = enable && !m_pTimeLine->IsBlockLocked();
    for (CHMSMsTimeEdit* edit : {m_pStartEdit, m_pStopEdit, m_pBlockLenEdit})
        edit->setEnabled(fields);
    CTimeBlock* block = m_pTimeLine->curBlock;
    if (!enable || !block) {
        m_pBlockBar->hide();
        m_pMarkerBar->show();
        return;
    }
    m_pMarkerBar->hide();
    m_pBlockBar->show();
    const CTimeLine* line = m_pTimeLine->LineOf(block);
    m_pColorBlockBtn->setEnabled(line && !line->IsMedia());
    const int tabLength = m_pTimeScale->GetTimeMax();
    const int stop = block->stop > 0 ? block->stop : tabLength;
    m_pStartEdit->setRange(m_pTimeLine->GetBlockStartTimeMin(), tabLength);
    m_pStopEdit->setRange(m_pTimeLine->GetBlockStopTimeMin(), m_pTimeLine->GetBlockStopTimeMax());
    m_pBlockLenEdit->setRange(TimeLineRules::GetBlockLenMin(), m_pTimeLine->GetBlockLenMax());
    m_pStartEdit->setTime(block->start);
    m_pStopEdit->setTime(stop);
    m_pBlockLenEdit->setTime(stop - block->start);
}

void CTimeLineWnd::EnableMarker(bool enable)
{
    m_pRemoveMarkerBtn->setEnabled(enable);
    m_pMarkerTimeEdit->setEnabled(enable && !m_pTimeScale->IsMarkerLocked());
    CTimeMarker* marker = m_pTimeScale->GetCurMarker();
    const bool current = enable && marker;
    m_pPauseMarkerBtn->setEnabled(current);
    m_pTriggerMarkerBtn->setEnabled(current);
    m_pRenameMarkerBtn->setEnabled(current);
    const QSignalBlocker block(m_pMarkerList);
    if (current) {
        m_pMarkerList->setCurrentIndex(m_pTimeScale->GetMarkers().indexOf(marker));
        m_pMarkerTimeEdit->setTime(marker->time);
        m_pTriggerSummary->Update(&marker->trigger);
        m_pPauseMarkerBtn->setChecked(marker->pause);
    } else {
        m_pMarkerList->setCurrentIndex(-1);
        m_pMarkerTimeEdit->setTime(0);
        m_pTriggerSummary->Update(nullptr);
        m_pPauseMarkerBtn->setChecked(false);
    }
}

void CTimeLineWnd::EnableBlockTimeEdit(bool enable)
{
    m_pLengthEdit->setEnabled(enable);
    const bool fields = enable && m_pTimeLine->curBlock;
    for (CHMSMsTimeEdit* edit : {m_pStartEdit, m_pStopEdit, m_pBlockLenEdit})
        edit->setEnabled(fields);
}

void CTimeLineWnd::EnableMarkerTimeEdit(bool enable)
{
    m_pMarkerTimeEdit->setEnabled(enable && m_pTimeScale->GetCurMarker());
}

void CTimeLineWnd::OnZoomChanged(int value)
{
    m_pTimeScale->SetZoom(100 - value);
}

void CTimeLineWnd::OnTimeChanged()
{
    m_pScaleHeader->SetZoom(100 - m_pTimeScale->GetZoomPercent());
}

void CTimeLineWnd::OnMarkerChanged(bool bUpdateTime)
{
    Q_UNUSED(bUpdateTime);
    m_pTimeLine->OnMarkerChanged();
    if (CTimeMarker* marker = m_pTimeScale->GetCurMarker())
        m_pMarkerTimeEdit->setTime(marker->time);
}

void CTimeLineWnd::OnSelBlockChanged(bool bSelected)
{
    if (bSelected && m_pTimeScale->GetCurMarker()) {
        m_pTimeScale->ResetMarkerSelection();
        EnableMarker(false);
    }
    EnableBlock(bSelected);
}

void CTimeLineWnd::OnTimeBlockChanged()
{
    EnableBlock(m_pTimeLine->curBlock != nullptr);
}

void CTimeLineWnd::OnHeaderChanged()
{
    m_pLineHeader->UpdateRects();
}

void CTimeLineWnd::OnAddLine(int iLine)
{
    if (!MainWndHost().EnableAction(EA_TIMELINE_EDIT))
        return;
    m_pTimeLine->AddLine(iLine);
    m_pLineHeader->UpdateRects();
    AddUndoPoint();
}

void CTimeLineWnd::OnRemoveLine(int iLine)
{
    if (!MainWndHost().EnableAction(EA_TIMELINE_EDIT))
        return;
    // The rows of the line's blocks go before the blocks do.
    if (m_pTimeLine->lines.size() > 1 && iLine >= 0 && iLine < m_pTimeLine->lines.size())
        for (CTimeBlock* block : qAsConst(m_pTimeLine->lines.at(iLine)->blocks))
            ShownEvents()->table()->RemoveBlock(block);
    if (m_pTimeLine->RemoveLine(iLine)) {
        m_pLineHeader->UpdateRects();
        EnableBlock(false);
        AddUndoPoint();
    }
}

void CTimeLineWnd::UpdateMarkers()
{
    m_bBusy = true;
    {
        const QSignalBlocker block(m_pMarkerList);
        m_pMarkerList->clear();
        const QList<CTimeMarker*>& markers = m_pTimeScale->GetMarkers();
        for (const CTimeMarker* marker : markers)
            m_pMarkerList->addItem(marker->GetDescription());
        m_pMarkerList->setCurrentIndex(markers.indexOf(m_pTimeScale->GetCurMarker()));
    }
    m_bBusy = false;
}
