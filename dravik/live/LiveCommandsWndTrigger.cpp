// The live commands' bindings: every input event the main window fans out, tried on
// blackout, full white, pause, next, the two masters and the custom channels in that
// order (one event may drive several of them).

#include "frame/InputEvent.h"
#include "frame/OBTrigger.h"
#include "live/CustomChannelWnd.h"
#include "live/DimmerWnd.h"
#include "live/LiveCommandsWnd.h"
#include "live/SpeedWnd.h"
#include "options/DravikIniFile.h"
#include "show/CustomChannel.h"
#include "show/Show.h"
#include "widgets/VWideSlider.h"

namespace {

// The input levels of the event's universe, null for a universe the table does not hold.
unsigned char** InputLevels(const SInputEvent& in, CUniverseTable<unsigned char>& dmxIn)
{
    // The array of all universes is returned, not the row of this one, because the DMX helpers
    // take the universe number and the array together. The range test turns a negative or too
    // large universe into null, and callers then skip their DMX step.
    return in.universe >= 0 && in.universe < dmxIn.Count() ? dmxIn.Data() : nullptr;
}

// Where the slider stands within its range, 0..100.
int SliderPercent(const CVWideSlider* slider)
{
    const int span = slider->GetMax() - slider->GetMin();
    // Integer division rounds down: a range of 50..150 at 75 gives 25 * 100 / 100 = 25, and 0..255
    // at 128 gives 12800 / 255 = 50. An empty range gives 0 instead of a division by zero.
    return span > 0 ? (slider->GetValue() - slider->GetMin()) * 100 / span : 0;
}

} // namespace

// Handles the fixed commands first. Cases that end in break (key press, MIDI, DMX) go on to
// TriggerCustomChannels at the bottom; cases that return (key release, serial, stand-alone) never
// reach the custom channels.
void CLiveCommandsWnd::Trigger(const SInputEvent& in)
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
    // The state is held by reference, so each test below reads the show's flag as it is at that
    // moment, including a change made by the setter of an earlier row.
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
    CUniverseTable<unsigned char>& dmxIn = m_show.dmxInLevels;

    switch (in.type) {
    case TRIGGER_KEY_PRESS:
        for (const SSwitch& s : switches)
            if (in.KeyMatches(s.binding)) {
                // A momentary binding is forced on here and forced off by the key release case.
                // Any other binding acts as a press of the button itself.
                if (s.binding.bAutoRelease)
                    (this->*s.set)(true);
                else
                    (this->*s.click)();
            }
        if (in.KeyMatches(next))
            Next();
        // A key carries no value of its own, so the slider goes to the value stored in the
        // binding.
        for (const SMaster& m : masters)
            if (in.KeyMatches(m.binding))
                m.slider->SetMinMaxValue(m.binding.nSliderValue, true);
        break;
    case TRIGGER_KEY_RELEASE:
        // Only momentary bindings react to a release; without that test, letting go of a key would
        // switch off a command that its press had just toggled on.
        for (const SSwitch& s : switches)
            if (s.binding.bAutoRelease && in.KeyMatches(s.binding))
                (this->*s.set)(false);
        return;
    case TRIGGER_MIDI:
        for (const SSwitch& s : switches) {
            CMidiTrigger& midi = s.binding.midiTrigger;
            bool on = false;
            if (!in.MidiAddressed(s.binding) || !GetMidiTriggerState(&midi, in.midiValue, on))
                continue;
            // A note flips the current state whatever "on" says. With a momentary binding a
            // command that is off goes on at the note on and off again at the note off. Other MIDI
            // kinds carry a state, and the comparison keeps repeated values with the same state
            // from calling the setter again.
            if (midi.eType == MIDI_CMD_NOTE) {
                // A note off counts only for a momentary binding.
                if (in.midiValue == 1 || s.binding.bAutoRelease || midi.bNoteAutoRelease)
                    (this->*s.set)(!s.state);
            } else if (on != s.state) {
                (this->*s.set)(on);
            }
        }
        if (in.MidiAddressed(next)) {
            bool on = false;
            // Next is a single step with no state to hold, so an event that resolves to off must
            // not advance the show.
            if (GetMidiTriggerState2(&next.midiTrigger, in.midiValue, on) && on)
                Next();
        }
        // The slider's value can be passed as the current percentage because a master's range is
        // 0..100. The custom channels, whose ranges differ, need SliderPercent for this.
        for (const SMaster& m : masters) {
            int percent = 0;
            if (in.MidiAddressed(m.binding) &&
                GetMidiTriggerPercent(&m.binding.midiTrigger, in.midiValue, m.slider->GetValue(), m.binding.nSliderValue,
                                      percent))
                (this->*m.set)(percent);
        }
        break;
    case TRIGGER_RS232:
        // Serial text has no release: it always toggles.
        for (const SSwitch& s : switches)
            if (in.SerialMatches(s.binding))
                (this->*s.set)(!s.state);
        if (in.SerialMatches(next))
            Next();
        return;
    case TRIGGER_DMX:
        for (const SSwitch& s : switches) {
            bool on = false;
            // A DMX event reports a level, not a change, so the setter runs only when the derived
            // state differs from the show's.
            if (in.DmxState(s.binding, dmxIn, on) && on != s.state)
                (this->*s.set)(on);
        }
        {
            bool on = false;
            if (in.DmxState(next, dmxIn, on, true) && on)
                Next();
        }
        // For a universe outside the table the masters are left as they are.
        if (unsigned char** levels = InputLevels(in, dmxIn)) {
            for (const SMaster& m : masters) {
                int percent = 0;
                if (GetDmxTriggerPercent(&m.binding.dmxTrigger, in.universe, levels, percent))
                    (this->*m.set)(percent);
            }
        }
        break;
    case TRIGGER_SA:
        // The release is dealt with first and returns, so that it cannot fall through to the press
        // handling and to Next.
        if (in.release) {
            for (const SSwitch& s : switches)
                if (s.binding.bAutoRelease && in.SaMatches(s.binding))
                    (this->*s.set)(false);
            return;
        }
        for (const SSwitch& s : switches)
            if (in.SaMatches(s.binding)) {
                // Only a contact event sets a momentary command directly. Other stand-alone
                // presses go through the button's handler, even when the binding is momentary.
                if (s.binding.bAutoRelease && in.contactEvent)
                    (this->*s.set)(true);
                else
                    (this->*s.click)();
            }
        if (in.SaMatches(next))
            Next();
        return;
    }
    TriggerCustomChannels(in);
}

// Applies one event to every custom channel whose binding fits. MIDI and DMX leave a number in
// "result" and set "applies"; the slider is then moved in one place at the end of the loop body.
void CLiveCommandsWnd::TriggerCustomChannels(const SInputEvent& in)
{
    CUniverseTable<unsigned char>& dmxIn = m_show.dmxInLevels;
    // Channel i of the show belongs to panel i of the window, so both lists must keep the same
    // order. The shorter length keeps at() in range if they differ in size.
    const int n = std::min(m_show.customChannels.size(), m_listCustom.size());
    for (int i = 0; i < n; i++) {
        CCustomChannel* channel = m_show.customChannels.at(i);
        COBTrigger& binding = channel->trigger;
        CVWideSlider* slider = m_listCustom.at(i)->GetSlider();
        // A plain channel over the whole DMX range takes the level itself.
        const bool levels = channel->kind == CC_DMX && slider->GetMin() == 0 && slider->GetMax() == 255;
        int result = 0;
        bool applies = false;
        switch (in.type) {
        // The slider is moved at once and "applies" stays false, so the common step below is
        // skipped.
        case TRIGGER_KEY_PRESS:
            if (in.KeyMatches(binding))
                slider->SetMinMaxValue(binding.nSliderValue, true);
            break;
        case TRIGGER_MIDI:
            // The current position is passed in the same unit as the wanted result: the raw value
            // for a level channel, a percentage for the others.
            if (in.MidiAddressed(binding))
                applies = levels ? GetMidiTriggerValue(&binding.midiTrigger, in.midiValue, slider->GetValue(),
                                                       binding.nSliderValue, result)
                                 : GetMidiTriggerPercent(&binding.midiTrigger, in.midiValue, SliderPercent(slider),
                                                         binding.nSliderValue, result);
            break;
        case TRIGGER_DMX:
            if (unsigned char** input = InputLevels(in, dmxIn))
                applies = levels ? GetDmxTriggerValue(&binding.dmxTrigger, in.universe, input, result)
                                 : GetDmxTriggerPercent(&binding.dmxTrigger, in.universe, input, result);
            break;
        default:
            break;
        }
        if (!applies)
            continue;
        // The test must match the choice of helper above, since "result" is a level in one case
        // and a percentage in the other.
        if (levels)
            slider->SetValue(result, true);
        else
            slider->SetPercent(result, true);
    }
}
