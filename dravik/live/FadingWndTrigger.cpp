// The crossfade's bindings: play, stop and the crossfader, each input kind by its rules.

#include "live/FadingWnd.h"

#include <algorithm>

#include "frame/InputEvent.h"
#include "frame/OBTrigger.h"
#include "live/FadingButtonsWnd.h"
#include "show/FadingButton.h"
#include "options/DravikIniFile.h"
#include "show/Show.h"
#include "widgets/HWideSlider.h"

// The play, stop and cursor bindings are tested one after another, so a single input that matches
// several of them acts on each in that order. The fading buttons get the same input afterwards.
void CFadingWnd::Trigger(const SInputEvent& in)
{
    COBTrigger& play = m_ini.m_trigFadePlay;
    COBTrigger& stop = m_ini.m_trigFadeStop;
    COBTrigger& cursor = m_ini.m_trigFadeCursor;
    // An outside fader: a running crossfade pauses and follows it; an idle one starts at
    // its point and runs on.
    const auto followFader = [this](int percent) {
        // The press comes first because OnSliderMoved ignores a slider that is not held.
        // PausePlaying toggles, so it is called only when not paused yet; on an idle crossfade it
        // changes nothing, which is why one started by the fader runs on after the release.
        OnSliderPressed();
        if (!m_paused)
            PausePlaying();
        m_slider->SetValue(percent, true);
        OnSliderReleased();
    };
    const auto playOrPause = [this] {
        if (m_fading)
            PausePlaying();
        else
            Play();
    };

    switch (in.type) {
    case TRIGGER_KEY_PRESS:
        if (in.KeyMatches(play))
            playOrPause();
        if (in.KeyMatches(stop))
            Stop();
        if (in.KeyMatches(cursor)) {
            // The key toggles the crossfader between its stored value and 0.
            const int stored = std::max(m_slider->GetMin(), std::min(cursor.nSliderValue, m_slider->GetMax()));
            // With a stored value of 70, a slider at 30 goes to 70 and the next press takes it to
            // 0. There is no pause here, so a running crossfade goes on from the new point unless
            // the user had paused it.
            OnSliderPressed();
            m_slider->SetValue(m_slider->GetValue() == stored ? 0 : stored, true);
            OnSliderReleased();
        }
        break;
    case TRIGGER_KEY_RELEASE:
        break;
    case TRIGGER_MIDI: {
        bool on = false;
        if (in.MidiAddressed(play) &&
            GetMidiTriggerState(&play.midiTrigger, in.midiValue, on)) {
            // A note works like a key: each on toggles and the off is ignored. Other MIDI kinds
            // are read as a state: on starts or resumes, off pauses, and repeating the same state
            // changes nothing.
            if (play.midiTrigger.eType == MIDI_CMD_NOTE) {
                if (on)
                    playOrPause();
            } else if (on) {
                if (!m_fading)
                    Play();
                else if (m_paused)
                    PausePlaying();
            } else if (m_fading && !m_paused) {
                PausePlaying();
            }
        }
        // Reset so that the play binding's result cannot be taken for the stop binding's.
        on = false;
        if (in.MidiAddressed(stop) &&
            GetMidiTriggerState2(&stop.midiTrigger, in.midiValue, on) && on)
            Stop();
        int percent = 0;
        if (in.MidiAddressed(cursor) &&
            GetMidiTriggerPercent(&cursor.midiTrigger, in.midiValue, m_slider->GetValue(), cursor.nSliderValue, percent))
            followFader(percent);
        break;
    }
    case TRIGGER_RS232:
        if (in.SerialMatches(play))
            playOrPause();
        if (in.SerialMatches(stop))
            Stop();
        break;
    case TRIGGER_DMX: {
        unsigned char** levels = m_show.dmxInLevels.Data();
        bool on = false;
        if (GetDmxTriggerState(&play.dmxTrigger, in.universe, levels, on)) {
            // The level is a state: an idle crossfade starts on on and ignores off.
            if (!m_fading) {
                if (on)
                    Play();
            } else if (on == m_paused) {
                // On resumes a paused crossfade, off pauses a running one.
                PausePlaying();
            }
        }
        on = false;
        if (GetDmxTriggerState2(&stop.dmxTrigger, in.universe, levels, on) && on && m_fading)
            Stop();
        int percent = 0;
        if (GetDmxTriggerPercent(&cursor.dmxTrigger, in.universe, levels, percent))
            followFader(percent);
        break;
    }
    case TRIGGER_SA:
        // Only the press counts; a release would otherwise toggle play a second time.
        if (in.release)
            break;
        if (in.SaMatches(play))
            playOrPause();
        if (in.SaMatches(stop))
            Stop();
        break;
    }
    TriggerButtons(in);
}

// Recalls the fading button bound to the input. For keys, MIDI, DMX and SA the first match in list
// order ends the search; RS232 goes through the whole list.
void CFadingWnd::TriggerButtons(const SInputEvent& in)
{
    // A recall changes the selection, so each button is judged as the list stands then.
    const QList<CFadingButton*> buttons = m_show.fadingButtons;
    const auto selected = [this](const CFadingButton* button) { return m_buttonsWnd->IsSelected(button); };
    unsigned char** levels = m_show.dmxInLevels.Data();
    for (int i = 0; i < buttons.size(); ++i) {
        COBTrigger& t = buttons.at(i)->trigger;
        bool on = false;
        switch (in.type) {
        case TRIGGER_KEY_PRESS:
            if (in.KeyMatches(t)) {
                // A key recalls the button even when it is already selected, unlike MIDI and DMX
                // below.
                OnFadingButtonSel(i, false);
                return;
            }
            break;
        case TRIGGER_MIDI:
            if (in.MidiAddressed(t) &&
                GetMidiTriggerState(&t.midiTrigger, in.midiValue, on) && on) {
                // A selected button is not recalled again but still ends the search, so a later
                // button with the same binding stays untouched.
                if (!selected(buttons.at(i)))
                    OnFadingButtonSel(i, false);
                return;
            }
            break;
        case TRIGGER_RS232:
            // Every unselected match in turn: the last one's selection stands.
            if (in.SerialMatches(t) && !selected(buttons.at(i)))
                OnFadingButtonSel(i, false);
            break;
        case TRIGGER_DMX:
            if (GetDmxTriggerState(&t.dmxTrigger, in.universe, levels, on) && on) {
                // As with MIDI, a level that stays on does not recall the selected button over and
                // over.
                if (!selected(buttons.at(i)))
                    OnFadingButtonSel(i, false);
                return;
            }
            break;
        case TRIGGER_SA:
            if (!in.release && in.SaMatches(t)) {
                OnFadingButtonSel(i, false);
                return;
            }
            break;
        default:
            // The input's type is the same for every button, so there is no point in looking at
            // the rest.
            return;
        }
    }
}
