// Jumps of the play position: to a time, to a marker, to the previous or next marker, by
// selecting a marker, and by dragging the ruler's cursor.

#include "timeline/TimeLineWnd.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "frame/MainWndHost.h"
#include "show/TimeMarker.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeScaleCtrl.h"
#include "widgets/CustomToolBar.h"
#include "widgets/HMSMsTimeEdit.h"

// During playback the position moves at once and a pause is lifted. When stopped, the cursor is
// moved and playback started.
void CTimeLineWnd::Go(int time)
{
    if (!MainWndHost().EnableAction(EA_TIMELINE_PLAY))
        return;
    if (m_bPlaying) {
        m_iPlayTime = time;
        m_pTimeLine->OnPlayTime(time, true);
        // PausePlaying is a toggle, so it may be called only while paused if it is to resume.
        if (m_bPaused)
            PausePlaying();
        return;
    }
    // Comes before Play, which reads its start time from the cursor when m_bPlayFrom is on.
    m_pTimeScale->SetCurTime(time, true);
    Play();
}

void CTimeLineWnd::Go(CTimeMarker* marker)
{
    // A page button may still hold a marker of a tab no longer shown: only the ruler's own
    // markers are followed, and a pointer not among them is never read.
    const int index = m_pTimeScale->GetMarkers().indexOf(marker);
    // An index of -1 also covers a null marker.
    if (index < 0 || !MainWndHost().EnableAction(EA_TIMELINE_PLAY))
        return;
    // Playback must be running before the marker is selected, since OnSelMarkerChanged moves the
    // play position only while m_bPlaying is set.
    if (m_bPlaying) {
        if (m_bPaused)
            PausePlayingMarker();
    } else {
        Play();
    }
    // Tells OnSelMarkerChanged to run on through a marker that would otherwise pause playback.
    m_bGoMarker = true;
    m_pTimeScale->SetSelMarker(index);
    m_bGoMarker = false;
    MainWndHost().TriggerOut(GoTrigger(), true);
}

void CTimeLineWnd::GoMarker()
{
    // When SetTrigger answers true the press is used up there and no jump follows.
    if (MainWndHost().SetTrigger(GoTrigger()))
        return;
    if (CTimeMarker* marker = m_pTimeScale->GetNextMarker())
        Go(marker);
}

void CTimeLineWnd::PrevMarker()
{
    StepMarker(false);
}

void CTimeLineWnd::NextMarker()
{
    StepMarker(true);
}

void CTimeLineWnd::StepMarker(bool next)
{
    COBTrigger& trigger = next ? NextTrigger() : PrevTrigger();
    if (MainWndHost().SetTrigger(trigger))
        return;
    if (next)
        m_pTimeScale->NextMarker();
    else
        m_pTimeScale->PrevMarker();
    const CTimeMarker* marker = m_pTimeScale->GetCurMarker();
    // The pause state follows the marker reached: a plain one resumes, a pausing one halts. Both
    // tests read m_bPaused afresh, so a pause already switched by the selection is not toggled
    // back.
    if (m_bPlaying && marker) {
        if (m_bPaused && !marker->pause) {
            PausePlayingMarker();
        } else if (!m_bPaused && marker->pause) {
            PausePlayingMarker();
            // PausePlayingMarker has pushed m_iPlayTime 80 ms on; the cursor is still drawn
            // exactly on the marker.
            m_pTimeScale->SetCurTime(marker->time, false);
            m_pTimeLine->UpdateBackground();
        }
    }
    MainWndHost().TriggerOut(trigger, true);
}

void CTimeLineWnd::OnSelMarkerChanged(bool bSelected, bool bMouse)
{
    // Holds off OnComboMarkerChanged while the tool bars and the marker list are brought up to
    // date.
    m_bBusy = true;
    if (bSelected) {
        m_pTimeLine->ResetSelection();
        m_pBlockBar->hide();
        m_pMarkerBar->show();
    } else if (m_pTimeLine->curBlock) {
        m_pMarkerBar->hide();
        m_pBlockBar->show();
    }
    CTimeMarker* marker = m_pTimeScale->GetCurMarker();
    if (!m_bPlaying) {
        if (bSelected)
            EnableBlock(false);
        EnableMarker(bSelected);
    } else if (marker && !MtcIn()) {
        {
            const QSignalBlocker block(m_pMarkerList);
            m_pMarkerList->setCurrentIndex(m_pTimeScale->GetMarkers().indexOf(marker));
        }
        m_pMarkerTimeEdit->setTime(marker->time);
        // A click on a marker during playback only selects it.
        if (!bMouse) {
            // A pausing marker at 5000 is entered at 5080, outside the window in which it would
            // pause again. A plain one is entered at 5000.
            m_iPlayTime = marker->time + (marker->pause ? 80 : 0);
            m_pTimeScale->SetCurTime(m_iPlayTime, false);
            {
                const QSignalBlocker block(m_pCurTimeEdit);
                m_pCurTimeEdit->setTime(m_iPlayTime);
            }
            // The blocks are brought to the new time while still paused; only then does a plain
            // marker resume playback.
            if (m_bPaused) {
                m_pTimeLine->OnPlayTime(m_iPlayTime, true);
                if (!marker->pause)
                    PausePlayingMarker();
            } else if (marker->pause && !m_bGoMarker) {
                PausePlayingMarker();
                m_pTimeLine->OnPlayTime(m_iPlayTime, true);
            } else {
                // The jump itself never fires a pause marker.
                SetPause(true);
                m_pTimeLine->OnPlayTime(m_iPlayTime, true);
                SetPause(false);
            }
        }
    }
    m_pTimeLine->UpdateBackground();
    m_bBusy = false;
}

void CTimeLineWnd::OnCurPosLock()
{
    if (!m_bPlaying)
        return;
    // Kept for OnCurPosUnlock, so that a drag begun during a pause does not end by resuming.
    // SetPause changes only the flag: buttons, event list and triggers do not notice the drag.
    m_bPausedBeforeDrag = m_bPaused;
    SetPause(true);
}

void CTimeLineWnd::OnCurPosChanged()
{
    if (!m_bPlaying) {
        m_pCurTimeEdit->setTime(m_pTimeScale->GetCurTime());
        m_pTimeLine->OnCurPosChanged(m_pTimeScale->GetCurTime());
        SetModified();
    } else if (MtcIn()) {
        // Time code holds the position: the cursor goes back to it.
        m_pTimeScale->SetCurTime(m_iPlayTime, false);
    } else if (m_bPaused) {
        m_iPlayTime = m_pTimeScale->GetCurTime();
        m_pTimeLine->OnPlayTime(m_iPlayTime, true);
        const QSignalBlocker block(m_pCurTimeEdit);
        // Rounded down to a step of 40 ms, so 1234 shows as 1200. Signals are blocked so the field
        // does not report this as an entry by the user.
        m_pCurTimeEdit->setTime(m_iPlayTime / 40 * 40);
    }
}

void CTimeLineWnd::OnCurPosUnlock()
{
    if (m_bPlaying && !m_bPausedBeforeDrag)
        SetPause(false);
}
