/*
 * Connects the ruler, the block editor, the two headers and the edit fields. User requests are
 * passed down to the ruler or the block editor, and what those report is written back into
 * buttons, ranges and time fields. The block bar and the marker bar take turns: a current block
 * shows the first, its absence the second. Some handlers return early during playback, and adding
 * or removing a line ends with an undo point taken from the new state.
 */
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

void CTimeLineWnd::SetEditMode(bool edit)
{
    m_bEditMode = edit;
    m_pPlayStopBtn->setEnabled(!edit);
    m_pRecordBtn->setEnabled(!edit);
    m_pTimeLine->SetEditMode(edit);
}

void CTimeLineWnd::OnCopy()
{
    m_pTimeLine->OnCopy();
}

void CTimeLineWnd::OnPaste()
{
    m_pTimeLine->OnPaste();
}

void CTimeLineWnd::DelBlocks()
{
    // The main window has asked the edition lock; a block playing now keeps its place.
    if (IsEditable())
        m_pTimeLine->RemoveSelected();
}

void CTimeLineWnd::DelMarkers()
{
    RemoveMarker();
}

bool CTimeLineWnd::Contains(CScene* scene) const
{
    return m_pTimeLine->Contains(scene);
}

void CTimeLineWnd::UpdateSceneName(CScene* scene)
{
    m_pTimeLine->UpdateSceneName(scene);
}

void CTimeLineWnd::RefreshBlocks()
{
    m_pTimeLine->UpdateBackground();
    m_pEventWnd->table()->Refresh(false);
    // The dialog need not exist, so its table is refreshed only when the pointer is set; the
    // docked table is always there.
    if (m_pEventDlg)
        m_pEventDlg->events()->table()->Refresh(false);
}

void CTimeLineWnd::EnableBlock(bool enable)
{
    // Removal follows `enable` alone, while the three time fields also need an unlocked block.
    m_pRemoveBlockBtn->setEnabled(enable);
    const bool fields = enable && !m_pTimeLine->IsBlockLocked();
    for (CHMSMsTimeEdit* edit : {m_pStartEdit, m_pStopEdit, m_pBlockLenEdit})
        edit->setEnabled(fields);
    CTimeBlock* block = m_pTimeLine->curBlock;
    // On this path the fields keep their last ranges and values, since the bar that holds them is
    // hidden.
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
    // A stop of 0 or less means the block runs to the end of the tab. With start 60000, stop 0 and
    // a tab of 900000, the fields show stop 900000 and length 840000.
    const int stop = block->stop > 0 ? block->stop : tabLength;
    // Ranges come before values, so each value is set against this block's limits and not those of
    // the block shown before.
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
    // Held to the end of the method, so that neither index change below is reported as a choice
    // made by the user.
    const QSignalBlocker block(m_pMarkerList);
    if (current) {
        // The row is the marker's index in the ruler's list, so the combo box must hold the
        // markers in that same order; UpdateMarkers() refills it that way.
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
    // The tab length stays editable without a block, but the block fields need a current one.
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
    // The slider runs against the ruler's percentage: slider 30 becomes 70, and slider 100 gives
    // the narrowest thumb, the closest view.
    m_pTimeScale->SetZoom(100 - value);
}

void CTimeLineWnd::OnTimeChanged()
{
    m_pScaleHeader->SetZoom(100 - m_pTimeScale->GetZoomPercent());
}

void CTimeLineWnd::SetZoom(int value)
{
    m_pTimeScale->SetZoom(value);
    m_pScaleHeader->SetZoom(100 - value);
}

void CTimeLineWnd::PrevPage()
{
    // Nine tenths of the visible span, so two neighbouring pages overlap by about a tenth.
    m_pTimeScale->PrevPage(0.9f);
}

void CTimeLineWnd::NextPage()
{
    m_pTimeScale->NextPage(0.9f);
}

void CTimeLineWnd::OnTimeLineLenChanged(int nTime)
{
    if (m_bPlaying)
        return;
    m_pTimeScale->SetTimeMax(qMin<int>(nTime, CTimeScaleCtrl::MAX_LENGTH));
    // Read back because SetTimeMax() clamps the length. It also puts the cursor at 0, which is why
    // the current time field is refilled too.
    const int length = m_pTimeScale->GetTimeMax();
    m_pCurTimeEdit->setRange(0, length);
    m_pCurTimeEdit->setTime(m_pTimeScale->GetCurTime());
    m_pMarkerTimeEdit->setRange(0, length);
    SetModified();
}

void CTimeLineWnd::OnTimeLineTimeChanged(int nTime)
{
    if (m_bPlaying)
        return;
    // Passing false keeps posChanged() from being emitted for a move that came in from outside the
    // ruler.
    m_pTimeScale->SetCurTime(nTime, false);
    m_pTimeLine->update();
}

void CTimeLineWnd::OnMarkerChanged(bool bUpdateTime)
{
    // Running playback ignores marker changes; a paused one accepts them unless MtcIn() holds.
    if ((m_bPlaying && !m_bPaused) || (m_bPaused && MtcIn()))
        return;
    CTimeMarker* marker = m_pTimeScale->GetCurMarker();
    if (bUpdateTime && marker) {
        const int index = m_pTimeScale->GetMarkers().indexOf(marker);
        // The combo box is filled separately from the ruler's list, so the index is checked
        // against both.
        if (index >= 0 && index < m_pMarkerList->count())
            m_pMarkerList->setItemText(index, marker->GetDescription());
        m_pMarkerTimeEdit->setTime(marker->time);
    }
    m_pTimeLine->OnMarkerChanged();
}

void CTimeLineWnd::OnSelBlockChanged(bool bSelected)
{
    // During playback the block fields stay off (a paste by key still selects blocks).
    if (!IsEditable())
        return;
    // Marker and block are not both current: the ruler's selection is dropped and the marker
    // fields are emptied before the block bar comes up.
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
    // The permission is asked here and not in AddLine(), so a direct caller of AddLine() must have
    // asked already.
    if (MainWndHost().EnableAction(EA_TIMELINE_EDIT))
        AddLine(iLine);
}

void CTimeLineWnd::AddLine(int iLine)
{
    m_pTimeLine->AddLine(iLine);
    m_pLineHeader->UpdateRects();
    // Last, because the snapshot copies the lines as they stand and has to contain the new one.
    AddUndoPoint();
}

void CTimeLineWnd::OnRemoveLine(int iLine)
{
    if (MainWndHost().EnableAction(EA_TIMELINE_EDIT))
        RemoveLine(iLine);
}

void CTimeLineWnd::RemoveLine(int iLine)
{
    // A line whose block plays now stays until playback stops or pauses.
    if (!IsEditable())
        return;
    // The editor's removal drops the rows of the line's blocks before they go.
    if (m_pTimeLine->RemoveLine(iLine)) {
        m_pLineHeader->UpdateRects();
        // The current block may have gone with the line. A refused removal skips all this and
        // leaves no undo point.
        EnableBlock(false);
        AddUndoPoint();
    }
}

void CTimeLineWnd::OnMusicSoundChanged()
{
    if (m_pTimeLine->musicLine)
        m_pTimeLine->SetMusicSound(!m_pTimeLine->musicLine->sound);
}

void CTimeLineWnd::OnMusicWaveChanged()
{
    if (m_pTimeLine->musicLine)
        m_pTimeLine->SetMusicWave(!m_pTimeLine->musicLine->wave);
}

void CTimeLineWnd::OnVideoSoundChanged()
{
    if (m_pTimeLine->videoLine)
        m_pTimeLine->SetVideoSound(!m_pTimeLine->videoLine->sound);
}

void CTimeLineWnd::OnVideoWaveChanged()
{
    if (m_pTimeLine->videoLine)
        m_pTimeLine->SetVideoWave(!m_pTimeLine->videoLine->wave);
}

void CTimeLineWnd::OnVideoVisibleChanged(bool bInitPos)
{
    // The flag comes from the show's settings, whereas sound and wave are read from the line
    // itself.
    if (m_pTimeLine->videoLine)
        m_pTimeLine->SetVideoVisible(!m_show.timeShow.visible, bInitPos);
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
        // Without a current marker indexOf() gives -1, which leaves the combo box with no
        // selection.
        m_pMarkerList->setCurrentIndex(markers.indexOf(m_pTimeScale->GetCurMarker()));
    }
    m_bBusy = false;
}
