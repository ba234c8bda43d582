// The live commands' bindings: every input event the main window fans out, tried on
// blackout, full white, pause, next and the two masters in that order (one event may
// drive several of them).

#include "frame/OBTrigger.h"
#include "live/DimmerWnd.h"
#include "live/LiveCommandsWnd.h"
#include "live/SpeedWnd.h"
#include "live/TriggerMatch.h"
#include "options/DravikIniFile.h"
#include "show/Show.h"
#include "widgets/VWideSlider.h"

namespace {
using TriggerMatch::Midi;
using TriggerMatch::Serial;
using TriggerMatch::StandAlone;
} // namespace

void CLiveCommandsWnd::Trigger(eTriggerType eType, int nKey, const QString& strKey, int iUniverse,
                               eMidiCmdType eMidiCmd, int nMidiChannel, int nMidiNumber, int nMidiValue,
                               const QString& strRS232, unsigned char ucButton, unsigned char ucRemote,
                               unsigned char ucContact, bool bContact, bool bRelease)
{
    CDravikIniFile& ini = m_host->Settings();
    // The three on/off commands: their binding, the show's state, the setter and the
    // button's own press (which learns the binding while Alt is held).
    struct SSwitch {
        COBTrigger& binding;
        const bool& state;
        void (CLiveCommandsWnd::*set)(bool);
        void (CLiveCommandsWnd::*click)();
    };
    const SSwitch switches[] = {
        {ini.m_trigCmdBlackout, m_show.blackout, &CLiveCommandsWnd::SetBlackOut, &CLiveCommandsWnd::OnBlackOut},
        {ini.m_trigCmdFullWhite, m_show.beamOn, &CLiveCommandsWnd::SetBeamOn, &CLiveCommandsWnd::OnBeamOn},
        {ini.m_trigCmdPause, m_show.pause, &CLiveCommandsWnd::SetPause, &CLiveCommandsWnd::OnPause},
    };
    COBTrigger& next = ini.m_trigCmdNext;
    struct SMaster {
        COBTrigger& binding;
        CVWideSlider* slider;
        void (CLiveCommandsWnd::*set)(int);
    };
    const SMaster masters[] = {
        {ini.m_trigCmdSpeed, m_pSpeedWnd->GetSlider(), &CLiveCommandsWnd::SetSpeed},
        {ini.m_trigCmdDimmer, m_pDimmerWnd->GetSlider(), &CLiveCommandsWnd::SetDimmer},
    };
    unsigned char** inputLevels = m_show.dmxInLevels.Data();

    switch (eType) {
    case TRIGGER_KEY_PRESS:
        for (const SSwitch& s : switches)
            if (s.binding.IsShortCut(nKey, strKey)) {
                if (s.binding.bAutoRelease)
                    (this->*s.set)(true);
                else
                    (this->*s.click)();
            }
        if (next.IsShortCut(nKey, strKey))
            Next();
        for (const SMaster& m : masters)
            if (m.binding.IsShortCut(nKey, strKey))
                m.slider->SetMinMaxValue(m.binding.nSliderValue, true);
        break;
    case TRIGGER_KEY_RELEASE:
        for (const SSwitch& s : switches)
            if (s.binding.bAutoRelease && s.binding.IsShortCut(nKey, strKey))
                (this->*s.set)(false);
        break;
    case TRIGGER_MIDI:
        for (const SSwitch& s : switches) {
            CMidiTrigger& midi = s.binding.midiTrigger;
            bool on = false;
            if (!Midi(s.binding, eMidiCmd, nMidiChannel, nMidiNumber) || !GetMidiTriggerState(&midi, nMidiValue, on))
                continue;
            if (midi.eType == MIDI_CMD_NOTE) {
                // A note off counts only for a momentary binding.
                if (nMidiValue == 1 || s.binding.bAutoRelease || midi.bNoteAutoRelease)
                    (this->*s.set)(!s.state);
            } else if (on != s.state) {
                (this->*s.set)(on);
            }
        }
        if (Midi(next, eMidiCmd, nMidiChannel, nMidiNumber)) {
            bool on = false;
            if (GetMidiTriggerState2(&next.midiTrigger, nMidiValue, on) && on)
                Next();
        }
        for (const SMaster& m : masters) {
            int percent = 0;
            if (Midi(m.binding, eMidiCmd, nMidiChannel, nMidiNumber) &&
                GetMidiTriggerPercent(&m.binding.midiTrigger, nMidiValue, m.slider->GetValue(), m.binding.nSliderValue,
                                      percent))
                (this->*m.set)(percent);
        }
        break;
    case TRIGGER_RS232:
        // Serial text has no release: it always toggles.
        for (const SSwitch& s : switches)
            if (Serial(s.binding, strRS232))
                (this->*s.set)(!s.state);
        if (Serial(next, strRS232))
            Next();
        break;
    case TRIGGER_DMX:
        for (const SSwitch& s : switches) {
            bool on = false;
            if (GetDmxTriggerState(&s.binding.dmxTrigger, iUniverse, inputLevels, on) && on != s.state)
                (this->*s.set)(on);
        }
        {
            bool on = false;
            if (GetDmxTriggerState2(&next.dmxTrigger, iUniverse, inputLevels, on) && on)
                Next();
        }
        for (const SMaster& m : masters) {
            int percent = 0;
            if (GetDmxTriggerPercent(&m.binding.dmxTrigger, iUniverse, inputLevels, percent))
                (this->*m.set)(percent);
        }
        break;
    case TRIGGER_SA:
        if (bRelease) {
            for (const SSwitch& s : switches)
                if (s.binding.bAutoRelease && StandAlone(s.binding, ucButton, ucRemote, ucContact))
                    (this->*s.set)(false);
            break;
        }
        for (const SSwitch& s : switches)
            if (StandAlone(s.binding, ucButton, ucRemote, ucContact)) {
                if (s.binding.bAutoRelease && bContact)
                    (this->*s.set)(true);
                else
                    (this->*s.click)();
            }
        if (StandAlone(next, ucButton, ucRemote, ucContact))
            Next();
        break;
    }
}
