// The time line's answer to keys, MIDI, serial text, DMX input and stand-alone buttons: the
// five transport triggers of the settings, then the first marker whose trigger matches.

#include "timeline/TimeLineWnd.h"

#include "frame/MainWndHost.h"
#include "frame/InputEvent.h"
#include "show/Show.h"
#include "show/TimeMarker.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeLineHost.h"
#include "timeline/TimeScaleCtrl.h"
#include "timeline/TriggerSummary.h"
#include "widgets/HMSMsTimeEdit.h"

namespace {

// How an input matches a trigger, and the state it carries. `strict` takes the second state
// rule (the transport commands other than play/pause: exact bounds).
enum eMatch { MATCH_NO, MATCH_ON, MATCH_OFF };

eMatch Match(COBTrigger& trigger, const SInputEvent& in, bool strict, CShow& show)
{
    bool on = true;
    switch (in.type) {
    case TRIGGER_KEY_PRESS:
        return in.KeyMatches(trigger) ? MATCH_ON : MATCH_NO;
    case TRIGGER_MIDI:
        if (!in.MidiAddressed(trigger))
            return MATCH_NO;
        if (!(strict ? GetMidiTriggerState2(&trigger.midiTrigger, in.midiValue, on)
                     : GetMidiTriggerState(&trigger.midiTrigger, in.midiValue, on)))
            return MATCH_NO;
        return on ? MATCH_ON : MATCH_OFF;
    case TRIGGER_RS232:
        return in.SerialMatches(trigger) ? MATCH_ON : MATCH_NO;
    case TRIGGER_DMX:
        if (!in.DmxState(trigger, show.dmxInLevels, on, strict))
            return MATCH_NO;
        return on ? MATCH_ON : MATCH_OFF;
    case TRIGGER_SA:
        return in.SaMatches(trigger) ? MATCH_ON : MATCH_NO;
    default:
        return MATCH_NO;
    }
}

} // namespace

void CTimeLineWnd::Trigger(const SInputEvent& in)
{
    if (in.type == TRIGGER_KEY_RELEASE || (in.type == TRIGGER_SA && in.release))
        return;
    if (in.type == TRIGGER_KEY_PRESS && in.key == Qt::Key_Return) {
        AddMarkerByKey();
        return;
    }

    const eMatch play = Match(PlayTrigger(), in, false, m_show);
    if (play != MATCH_NO) {
        // A controller or a DMX level holds playback while on and pauses it while off;
        // every other input toggles.
        const bool level = in.type == TRIGGER_DMX || (in.type == TRIGGER_MIDI && in.midiCmd == MIDI_CMD_CONTROL);
        if (!level) {
            if (play == MATCH_ON)
                m_bPlaying ? PausePlaying() : Play();
        } else if (!m_bPlaying) {
            if (play == MATCH_ON)
                Play();
        } else if ((play == MATCH_ON) == m_bPaused) {
            PausePlaying();
        }
    }
    if (Match(StopTrigger(), in, true, m_show) == MATCH_ON)
        Stop();
    if (Match(GoTrigger(), in, true, m_show) == MATCH_ON)
        GoMarker();
    if (Match(PrevTrigger(), in, true, m_show) == MATCH_ON)
        PrevMarker();
    if (Match(NextTrigger(), in, true, m_show) == MATCH_ON)
        NextMarker();

    const QList<CTimeMarker*> markers = m_pTimeScale->GetMarkers();
    for (int i = 0; i < markers.size(); ++i) {
        if (Match(markers.at(i)->trigger, in, false, m_show) == MATCH_ON) {
            m_pTimeScale->SetSelMarker(i);
            break;
        }
    }
}

void CTimeLineWnd::AddMarkerByKey()
{
    if (m_host->IsEditMode() || !MainWndHost().EnableAction(EA_TIMELINE_EDIT))
        return;
    if (m_bPlaying && !m_bPaused) {
        m_pTimeLine->AddMarker(m_iPlayTime / 40 * 40);
        return;
    }
    m_pTimeLine->AddMarker();
}

void CTimeLineWnd::TriggerMarker()
{
    CTimeMarker* marker = m_pTimeScale->GetCurMarker();
    if (!marker || !MainWndHost().EnableAction(EA_TIMELINE_EDIT))
        return;
    if (MainWndHost().EditTrigger(marker->trigger, this)) {
        m_pTriggerSummary->Update(&marker->trigger);
        SetModified();
    }
}
