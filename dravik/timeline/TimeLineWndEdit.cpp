// The commands of the block and marker tool bars and the play options. Each asks the
// edition lock; most wait while playback runs.

#include "timeline/TimeLineWnd.h"

#include <QAction>
#include <QComboBox>
#include <QToolButton>

#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "show/TimeLineRules.h"
#include "show/TimeMarker.h"
#include "timeline/TimeDlg.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeLineWords.h"
#include "timeline/TimeScaleCtrl.h"
#include "widgets/HMSMsTimeEdit.h"
#include "widgets/OBMessageBox.h"

// The option comes by reference, so one method can serve different option members of the window.
void CTimeLineWnd::ToggleOption(QAction* action, bool& option)
{
    if (MainWndHost().EnableAction(EA_TIMELINE_EDIT)) {
        option = !option;
        SetModified();
    }
    // Set even after a refusal: a checkable action flips its own mark when clicked, and this puts
    // it back to the option's real value.
    action->setChecked(option);
}

void CTimeLineWnd::RemoveBlock()
{
    if (IsEditable() && MainWndHost().EnableAction(EA_TIMELINE_EDIT))
        m_pTimeLine->RemoveSelected();
}

void CTimeLineWnd::ColorBlock()
{
    if (IsEditable() && MainWndHost().EnableAction(EA_TIMELINE_EDIT))
        m_pTimeLine->ColorSelected(false);
}

void CTimeLineWnd::AddMarker()
{
    if (!MainWndHost().EnableAction(EA_TIMELINE_EDIT))
        return;
    // During running playback the marker drops straight at the play position, rounded, with no
    // dialog to hold the user up. Stopped or paused, the time is asked for instead, starting from
    // the cursor.
    if (m_bPlaying && !m_bPaused) {
        m_pTimeLine->AddMarker(TimeLineRules::RoundTime(m_iPlayTime));
        return;
    }
    int time = m_pTimeScale->GetCurTime();
    if (CTimeDlg::Ask(this, time, 0, m_pTimeScale->GetTimeMax()))
        m_pTimeLine->AddMarker(time);
}

// Common tail of the three field handlers. They have already checked that curBlock is set and have
// written the new value to it. Type 0 reports a changed start, type 1 a changed end.
void CTimeLineWnd::BlockFieldChanged(int nType)
{
    CTimeBlock* block = m_pTimeLine->curBlock;
    // The handlers write only start or length, so the line is updated before stop is read below.
    if (CTimeLine* line = m_pTimeLine->LineOf(block))
        m_pTimeLine->UpdateLineBlocks(line, true);
    // A stop of zero or less stands for a block that runs to the end of the time line. With start
    // 2000, stop 0 and a maximum of 60000 the fields show 60000 and 58000.
    const int stop = block->stop > 0 ? block->stop : m_pTimeScale->GetTimeMax();
    m_pStopEdit->setTime(stop);
    m_pBlockLenEdit->setTime(stop - block->start);
    // For types 0 and 1 AddEvent also takes the undo point, so none is taken here.
    AddEvent(nType, block);
    SetModified();
}

void CTimeLineWnd::OnBlockStartChanged(int nTime)
{
    if (!IsEditable() || !m_pTimeLine->curBlock)
        return;
    m_pTimeLine->curBlock->start = nTime;
    BlockFieldChanged(0);
}

void CTimeLineWnd::OnBlockStopChanged(int nTime)
{
    if (!IsEditable() || !m_pTimeLine->curBlock)
        return;
    // The end is kept as a length: a start of 2000 and a new stop of 5000 store 3000.
    m_pTimeLine->curBlock->length = nTime - m_pTimeLine->curBlock->start;
    BlockFieldChanged(1);
}

void CTimeLineWnd::OnBlockLenChanged(int nTime)
{
    if (!IsEditable() || !m_pTimeLine->curBlock)
        return;
    m_pTimeLine->curBlock->length = nTime;
    BlockFieldChanged(1);
}

void CTimeLineWnd::RemoveMarker()
{
    if (!IsEditable() || !MainWndHost().EnableAction(EA_TIMELINE_EDIT))
        return;
    m_pTimeScale->RemoveSelected();
    EnableMarker(false);
    UpdateMarkers();
}

void CTimeLineWnd::PauseMarker()
{
    CTimeMarker* marker = m_pTimeScale->GetCurMarker();
    if (!marker)
        return;
    // IsEditable is not asked here, unlike in RemoveMarker.
    if (MainWndHost().EnableAction(EA_TIMELINE_EDIT)) {
        marker->pause = !marker->pause;
        m_pTimeScale->update();
        SetModified();
    }
    m_pPauseMarkerBtn->setChecked(marker->pause);
}

void CTimeLineWnd::RenameMarker()
{
    CTimeMarker* marker = m_pTimeScale->GetCurMarker();
    if (!marker || !MainWndHost().EnableAction(EA_TIMELINE_EDIT))
        return;
    const QString name = OBGetText(this, GetOBWord(TimeLineWords::RENAME), GetOBWord(TimeLineWords::NAME),
                                   marker->GetDescription());
    // An empty answer leaves the old name in place.
    if (name.isEmpty())
        return;
    marker->name = name;
    // The list's rows follow the order of GetMarkers, so the marker's index is its row. The text
    // is read back through GetDescription, after the name has changed.
    m_pMarkerList->setItemText(m_pTimeScale->GetMarkers().indexOf(marker), marker->GetDescription());
    m_pTimeScale->update();
    SetModified();
}

void CTimeLineWnd::OnComboMarkerChanged(int nIndex)
{
    // OnSelMarkerChanged sets m_bBusy while it works, so a list change it causes does not select a
    // marker a second time.
    if (!m_bBusy)
        m_pTimeScale->SetSelMarker(nIndex);
}

void CTimeLineWnd::OnMarkerTimeChanged(int nTime)
{
    if (!IsEditable() || !m_pTimeScale->GetCurMarker())
        return;
    m_pTimeScale->SetSelMarkerTime(nTime);
    AddUndoPoint();
    SetModified();
}
