// The time line's transport: play, stop, pause and record, the tick that moves the play
// position, and MIDI time code out. Everything here runs for the tab shown.

#include "timeline/TimeLineWnd.h"

#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "links/MidiOutManager.h"
#include "options/DravikIniFile.h"
#include "show/Show.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeLineHost.h"
#include "timeline/TimeLineSkin.h"
#include "timeline/TimeLineWords.h"
#include "timeline/TimeScaleCtrl.h"
#include "widgets/HMSMsTimeEdit.h"

namespace {

// The play position as the cursor-time field shows it during playback.
int FieldTime(int ms)
{
    // Integer division rounds down to a multiple of 40: 1234 becomes 1200.
    return ms / 40 * 40;
}

void ShowTime(CHMSMsTimeEdit* edit, int ms)
{
    // Blocked so that a time written by the transport is not taken for one typed by the user.
    const QSignalBlocker block(edit);
    edit->setTime(ms);
}

} // namespace

// Null when the window has no settings, so callers test the result before using it.
CDravikIniFile* CTimeLineWnd::Settings()
{
    return static_cast<CDravikIniFile*>(pIniFile);
}

// Without settings (a window tested alone) the triggers are blank ones of our own.
COBTrigger& CTimeLineWnd::PlayTrigger()
{
    // Static because a reference to it is returned and has to outlive the call.
    static COBTrigger blank;
    return Settings() ? Settings()->m_trigTimeLinePlay : blank;
}

COBTrigger& CTimeLineWnd::StopTrigger()
{
    static COBTrigger blank;
    return Settings() ? Settings()->m_trigTimeLineStop : blank;
}

COBTrigger& CTimeLineWnd::GoTrigger()
{
    static COBTrigger blank;
    return Settings() ? Settings()->m_trigTimeLineGo : blank;
}

COBTrigger& CTimeLineWnd::PrevTrigger()
{
    static COBTrigger blank;
    return Settings() ? Settings()->m_trigTimeLinePrevious : blank;
}

COBTrigger& CTimeLineWnd::NextTrigger()
{
    static COBTrigger blank;
    return Settings() ? Settings()->m_trigTimeLineNext : blank;
}

bool CTimeLineWnd::MtcIn()
{
    return Settings() && Settings()->m_bMtcIn;
}

// The meaning of ms depends on bMtc: time passed since the last tick when false, an absolute
// position when true.
void CTimeLineWnd::OnTimer(int ms, bool bMtc)
{
    if (!m_bPlaying || m_bPaused)
        return;
    if (!bMtc) {
        m_iPlayTime += ms;
        // At 59950 with an end of 59960, a tick of 20 gives 59970. That is past the end, so
        // playback either stops or starts again from 0.
        if (m_iPlayTime >= m_iEndTime) {
            if (!m_bLoop) {
                m_pTimeScale->SetCurTime(0, false);
                ShowTime(m_pCurTimeEdit, 0);
                Stop();
                return;
            }
            // The time past the end is dropped; the blocks left behind stop as the next
            // play time leaves them.
            m_iPlayTime = 0;
            m_pTimeLine->Restart(false);
        }
    } else if (ms < m_iEndTime) {
        // Time code never loops nor stops playback: a position past the end is ignored.
        m_iPlayTime = ms;
    }
    m_pTimeScale->SetPlayTime(m_iPlayTime);
    m_pTimeLine->OnPlayTime(m_iPlayTime, false);
    ShowTime(m_pCurTimeEdit, FieldTime(m_iPlayTime));
}

void CTimeLineWnd::OnTimeCode(int ms)
{
    OnTimer(ms, true);
}

// The fields open only if something is selected as well, so enabling without a current block or
// marker leaves them closed.
void CTimeLineWnd::EnableEditing(bool enable)
{
    EnableBlock(enable && m_pTimeLine->curBlock);
    EnableMarker(enable && m_pTimeScale->GetCurMarker());
    m_pTimeScale->EnableMarkers(enable);
    m_pTimeLine->setEnabled(enable);
}

void CTimeLineWnd::Play()
{
    if (m_bPlaying || !MainWndHost().EnableAction(EA_TIMELINE_PLAY))
        return;
    m_iPlayTime = m_bPlayFrom ? m_pTimeScale->GetCurTime() : 0;
    // The end lies 40 ms before the chosen length, so a length of 60000 ends at 59960. A length of
    // 40 or less does not play. The test comes before any button is disabled, so leaving here
    // needs no undoing.
    m_iEndTime = (m_bPlayLen ? m_pTimeLine->GetAllBlocksMaxTime() : m_pTimeScale->GetTimeMax()) - 40;
    if (m_iEndTime <= 0)
        return;

    // The casts give the list one common element type, which pointers to different widget classes
    // do not have by themselves.
    for (QWidget* widget : {static_cast<QWidget*>(m_pOpenBtn), static_cast<QWidget*>(m_pImportBtn),
                            static_cast<QWidget*>(m_pRecordBtn), static_cast<QWidget*>(m_pUndoBtn),
                            static_cast<QWidget*>(m_pRedoBtn), static_cast<QWidget*>(m_pLengthEdit),
                            static_cast<QWidget*>(m_pCurTimeEdit)})
        widget->setEnabled(false);
    m_pPauseBtn->setEnabled(true);
    EnableBlock(false);
    EnableMarker(false);
    ShowEventsPlaying(true);
    m_pTimeScale->EnableMarkers(false);
    m_pTimeLine->StartPlaying(m_iPlayTime);

    // Set once the blocks have been started, as OnTimer ignores ticks until then, and before the
    // icon is updated, which reads it.
    m_bPlaying = true;
    UpdatePlayStopIcon();
    SetModified();
    MainWndHost().TriggerOut(PlayTrigger(), true);
}

void CTimeLineWnd::Stop()
{
    if (!m_bPlaying)
        return;
    // Keeps OnComboMarkerChanged from selecting a marker while the fields are being opened again.
    m_bBusy = true;
    m_pOpenBtn->setEnabled(true);
    m_pImportBtn->setEnabled(true);
    m_pRecordBtn->setEnabled(!m_bEditMode);
    m_pPauseBtn->setEnabled(false);
    // Cleared before the icon and tool tip are updated, as both are chosen by it.
    m_bPlaying = false;
    UpdateUndoButtons();
    m_pLengthEdit->setEnabled(true);
    m_pCurTimeEdit->setEnabled(true);
    EnableBlock(m_pTimeLine->curBlock != nullptr);
    EnableMarker(m_pTimeScale->GetCurMarker() != nullptr);
    UpdatePlayStopIcon();
    ShowEventsPlaying(false);
    m_pTimeScale->EnableMarkers(true);
    m_pTimeLine->StopPlaying();
    // Recording never outlasts playback: the host and the blocks' control are both told.
    if (m_host->IsRecording()) {
        m_host->SetRecording(false);
        m_pTimeLine->Record(false);
    }
    // With m_bKeepPlaying on, the scenes are left as playback set them.
    if (!m_bKeepPlaying)
        m_host->ReleaseScenes();
    // Reset by hand, because Pause does nothing but restore its button once m_bPlaying is false.
    if (m_bPaused) {
        m_bPaused = false;
        m_pPauseBtn->setChecked(false);
    }
    m_bBusy = false;
    SetModified();
    m_host->UpdateOnOffTriggers();
    MainWndHost().TriggerOut(StopTrigger(), true);
    MainWndHost().TriggerOut(PlayTrigger(), false);
}

// Moves the flag alone, for the short silent pauses of a cursor drag or a marker jump. A pause the
// user should see goes through Pause.
void CTimeLineWnd::SetPause(bool pause)
{
    if (pause != m_bPaused)
        m_bPaused = pause;
}

void CTimeLineWnd::Pause()
{
    if (!m_bPlaying || !MainWndHost().EnableAction(EA_TIMELINE_PLAY)) {
        // A refused press puts the button back.
        m_pPauseBtn->setChecked(m_bPaused);
        return;
    }
    SetPause(!m_bPaused);
    ShowEventsPaused(m_bPaused);
    m_bBusy = true;
    m_pOpenBtn->setEnabled(m_bPaused);
    // A pause opens the blocks and markers for editing although playback is still on; resuming
    // closes them.
    EnableEditing(m_bPaused);
    m_bBusy = false;
    SetModified();
    // The play output goes off during a pause and on again afterwards.
    MainWndHost().TriggerOut(PlayTrigger(), !m_bPaused);
}

void CTimeLineWnd::PausePlaying()
{
    Pause();
    // Callers other than the button have not flipped its mark, so it is set here.
    m_pPauseBtn->setChecked(m_bPaused);
}

// This toggles, so callers test m_bPaused first. The 80 ms are added on resuming as well as on
// pausing: a position of 5000 becomes 5080 either way.
void CTimeLineWnd::PausePlayingMarker()
{
    PausePlaying();
    // Past the window around the marker in which it pauses.
    m_iPlayTime += 80;
}

void CTimeLineWnd::PlayStop()
{
    // The trigger offered is the one for what the press would do now: stop while playing, play
    // otherwise.
    if (MainWndHost().SetTrigger(m_bPlaying ? StopTrigger() : PlayTrigger()))
        return;
    if (m_bPlaying)
        Stop();
    else
        Play();
}

void CTimeLineWnd::Record()
{
    if (!MainWndHost().EnableAction(EA_TIMELINE_EDIT))
        return;
    m_pTimeLine->Record(!m_bPlaying);
    PlayStop();
    // Read after PlayStop, so the host is not set to recording when the start was refused.
    m_host->SetRecording(m_bPlaying);
}

void CTimeLineWnd::UpdatePlayStopIcon()
{
    if (m_bPlaying)
        m_iPlayIcon = TimeLineSkin::I_STOP;
    else
        m_iPlayIcon = MtcIn() ? TimeLineSkin::I_PLAY_MTC : TimeLineSkin::I_PLAY;
    m_pPlayStopBtn->setIcon(TimeLineSkin::Icon24(m_iPlayIcon));
    m_pPlayStopBtn->setToolTip(GetOBWord(m_bPlaying ? TimeLineWords::STOP : TimeLineWords::PLAY));
}

void CTimeLineWnd::StartMTCOut()
{
    // Made once and then reused; starting it again simply applies the current rate. The precise
    // type is needed because Qt's default timers may be off by about five percent.
    if (!m_pMTCTimer) {
        m_pMTCTimer = new QTimer(this);
        m_pMTCTimer->setTimerType(Qt::PreciseTimer);
        connect(m_pMTCTimer, &QTimer::timeout, this, &CTimeLineWnd::OnMTCTimer);
    }
    // One frame of 24, 25 or 30 per second.
    const int rate = Settings() ? Settings()->m_iMtcRate : 1;
    // Whole milliseconds: 1000/24 is cut to 41, 1000/25 is exactly 40, 1000/30 is cut to 33.
    // Without settings the rate is 25.
    m_pMTCTimer->start(rate == 0 ? 41 : rate == 1 ? 40 : 33);
}

void CTimeLineWnd::StopMTCOut()
{
    if (m_pMTCTimer)
        m_pMTCTimer->stop();
}

void CTimeLineWnd::OnMTCTimer()
{
    // The timer may keep ticking while nothing plays; a position goes out only during running
    // playback with output switched on.
    if (!m_bPlaying || m_bPaused || !Settings() || !Settings()->m_bMtcOut)
        return;
    if (CMidiOutManager* midiOut = MainWndHost().GetMidiOut())
        midiOut->MidiTimeCode(m_iPlayTime);
}

int CTimeLineWnd::MTCInterval() const
{
    // Zero means that no time code timer is running.
    return m_pMTCTimer && m_pMTCTimer->isActive() ? m_pMTCTimer->interval() : 0;
}
