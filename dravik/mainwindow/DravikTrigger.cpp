// The input fan-out: every input event goes to the windows that hold bindings, then to the
// show's channel and preset triggers, then to the main window's own bindings (the release
// commands, DMX mute and the four tempo bindings).

#include "mainwindow/Dravik.h"

namespace {

// Indexes into iniFile.m_bpmTriggers; reordering them would attach the stored bindings to other
// tempo commands.
enum { BPM_ON_OFF, BPM_TAP, BPM_BEAT, BPM_FREQUENCY };

// Tells whether the event is the one bound, leaving its value to the GetMidiTrigger helpers. The
// lower bound on eType keeps a binding whose type lies below the note command from matching by
// equality alone.
bool MatchesMidi(const COBTrigger& trigger, eMidiCmdType cmd, int channel, int number)
{
    const CMidiTrigger& midi = trigger.midiTrigger;
    return midi.eType >= MIDI_CMD_NOTE && midi.eType == cmd && midi.ucChannel == channel && midi.ucValue == number;
}

// One equal number out of the three is enough. Zero means "not bound": with a binding of button 3
// and an event of remote 5 alone, the two zero contacts would otherwise count as a match.
bool MatchesSa(const COBTrigger& trigger, unsigned char button, unsigned char remote, unsigned char contact)
{
    return (trigger.ucSaButton != 0 && trigger.ucSaButton == button)
           || (trigger.ucSaRemote != 0 && trigger.ucSaRemote == remote)
           || (trigger.ucSaContact != 0 && trigger.ucSaContact == contact);
}

// Where `value` lies in low..high, as 0..100; a range without width counts as its start.
int PercentIn(int value, int low, int high)
{
    // Multiplying before the integer division keeps the fraction: 90 in 60..180 gives 30 * 100 /
    // 120 = 25. A reversed range works too, as both differences change sign: 90 in 180..60 gives
    // 75.
    return high == low ? 0 : (value - low) * 100 / (high - low);
}

}

// Bindings are tested independently, so one event can fire several commands when they share a key
// or number.
void Dravik::Trigger(const SInputEvent& in)
{
    // While a project is read or written the show's pages and scenes are being replaced;
    // the splash screen's message still lets queued MIDI, serial and network input through.
    if (show.mainWndFlags.fileBusy)
        return;
    // None of the windows can keep the event from the next.
    for (ITriggerTarget* target : inputTargets.trigger)
        if (target)
            target->Trigger(in);

    using Command = void (Dravik::*)();
    // The release bindings in their settings order, DMX Mute last.
    const std::pair<COBTrigger*, Command> releases[] = {
        {&iniFile.m_trigReleaseScenes, &Dravik::ReleaseScenes},
        {&iniFile.m_trigReleaseEffects, &Dravik::ReleaseEffects},
        {&iniFile.m_trigReleaseLive, &Dravik::ReleaseLive},
        {&iniFile.m_trigReleaseCommands, &Dravik::ReleaseCommands},
        {&iniFile.m_trigReleaseAll, &Dravik::ReleaseAll},
        {&iniFile.m_trigDmxMute, &Dravik::OnDmxMute},
    };
    // Counts the entries before DMX Mute. The MIDI and DMX cases loop over these alone, because
    // there the mute follows a state while a release only needs an "on". A new release command
    // belongs before the mute, with this count raised; the other cases walk the whole table.
    const int nbReleases = 5;
    COBTrigger& mute = iniFile.m_trigDmxMute;
    COBTrigger* bpm = iniFile.m_bpmTriggers;
    const int low = iniFile.m_iBpmLow;
    const int high = iniFile.m_iBpmHigh;

    switch (in.type) {
    case TRIGGER_KEY_PRESS:
        show.KeyPressEvent(in.key, in.keyName);
        for (const auto& release : releases)
            if (release.first->IsShortCut(in.key, in.keyName))
                (this->*release.second)();
        // With a beat display the four tempo bindings act through it. Without one, only on/off and
        // the frequency are handled here, the latter just while the BPM is on; tap and beat then
        // have no effect in this function.
        if (beatControls.display) {
            if (bpm[BPM_ON_OFF].IsShortCut(in.key, in.keyName))
                beatControls.display->OnBPMOnOff();
            if (bpm[BPM_TAP].IsShortCut(in.key, in.keyName))
                beatControls.display->OnManualBeat();
            if (bpm[BPM_BEAT].IsShortCut(in.key, in.keyName))
                beatControls.display->OnPressBeat();
            if (bpm[BPM_FREQUENCY].IsShortCut(in.key, in.keyName)) {
                const int value = bpm[BPM_FREQUENCY].nSliderValue;
                // The key alternates between its bound value and the low end: with 120 bound and
                // low at 60, a tempo of 90 goes to 120, then 60, then 120 again.
                beatControls.display->SetFrequency(beatControls.display->GetFrequency() == value ? low : value);
            }
        } else {
            if (bpm[BPM_ON_OFF].IsShortCut(in.key, in.keyName))
                OnBPM();
            if (iniFile.m_bBpmOn && bpm[BPM_FREQUENCY].IsShortCut(in.key, in.keyName)) {
                const int value = bpm[BPM_FREQUENCY].nSliderValue;
                iniFile.m_iManualBpm = iniFile.m_iManualBpm == value ? low : value;
                UpdateManualBPMFrequency(true);
            }
        }
        break;

    case TRIGGER_KEY_RELEASE:
        // The mute a held key switched on goes off with the key.
        if (mute.IsShortCut(in.key, in.keyName) && mute.bAutoRelease)
            OnDmxMute();
        break;

    case TRIGGER_MIDI: {
        show.MidiEvent(in.midiCmd, in.midiChannel, in.midiNumber, in.midiValue);
        // Shared by the tests below and meaningful only after a helper has returned true, which is
        // why the helper call stands before `on` in the conditions.
        bool on = false;
        for (int i = 0; i < nbReleases; ++i) {
            COBTrigger* trigger = releases[i].first;
            if (MatchesMidi(*trigger, in.midiCmd, in.midiChannel, in.midiNumber)
                && GetMidiTriggerState2(&trigger->midiTrigger, in.midiValue, on) && on)
                (this->*releases[i].second)();
        }
        if (MatchesMidi(mute, in.midiCmd, in.midiChannel, in.midiNumber)
            && GetMidiTriggerState(&mute.midiTrigger, in.midiValue, on)) {
            // A controller sends many values while it moves, so its state is compared with the
            // current mute and only a difference acts. A note has no such comparison: its "on"
            // acts, and its "off" acts only if one of the two auto-release flags is set.
            if (in.midiCmd == MIDI_CMD_CONTROL) {
                if (on != show.mainWndFlags.dmxMute)
                    OnDmxMute();
            } else if (on || mute.bAutoRelease || mute.midiTrigger.bNoteAutoRelease) {
                OnDmxMute();
            }
        }
        auto matches = [&](int i) { return MatchesMidi(bpm[i], in.midiCmd, in.midiChannel, in.midiNumber); };
        // A note switches on its "on"; a control change follows the state it gives.
        auto switchOnOff = [&]() {
            return matches(BPM_ON_OFF) && GetMidiTriggerState(&bpm[BPM_ON_OFF].midiTrigger, in.midiValue, on)
                   && (in.midiCmd == MIDI_CMD_NOTE ? on : on != iniFile.m_bBpmOn);
        };
        // The helper gets the current tempo as a percentage of low..high together with the
        // binding's slider value, and `percent` may be used only when this returns true.
        auto newPercent = [&](int current, int& percent) {
            return matches(BPM_FREQUENCY)
                   && GetMidiTriggerPercent(&bpm[BPM_FREQUENCY].midiTrigger, in.midiValue,
                                            PercentIn(current, low, high), bpm[BPM_FREQUENCY].nSliderValue,
                                            percent);
        };
        int percent = 0;
        if (beatControls.display) {
            if (switchOnOff())
                beatControls.display->OnBPMOnOff();
            if (matches(BPM_TAP) && GetMidiTriggerState2(&bpm[BPM_TAP].midiTrigger, in.midiValue, on) && on)
                beatControls.display->OnManualBeat();
            if (matches(BPM_BEAT) && GetMidiTriggerState2(&bpm[BPM_BEAT].midiTrigger, in.midiValue, on) && on)
                beatControls.display->OnPressBeat();
            // Turns the percentage back into a tempo: 50 in 60..180 gives 60 + 120 * 50 / 100 =
            // 120.
            if (newPercent(beatControls.display->GetFrequency(), percent))
                beatControls.display->SetFrequency(low + (high - low) * percent / 100);
        } else {
            if (switchOnOff())
                OnBPM();
            if (iniFile.m_bBpmOn && newPercent(iniFile.m_iManualBpm, percent)) {
                // The settings may hold low above high, and qBound needs its limits in ascending
                // order, hence qMin and qMax. In 60..180 a percentage of 110 would give 192 and is
                // held at 180.
                iniFile.m_iManualBpm = qBound(qMin(low, high), low + (high - low) * percent / 100, qMax(low, high));
                UpdateManualBPMFrequency(true);
            }
        }
        break;
    }

    case TRIGGER_RS232:
        // The received text must equal the bound text exactly. The empty test keeps unbound
        // commands from answering an event without text.
        for (const auto& release : releases)
            if (!release.first->strRS232Trigger.isEmpty() && release.first->strRS232Trigger == in.serial)
                (this->*release.second)();
        {
            auto matches = [&](int i) {
                return !bpm[i].strRS232Trigger.isEmpty() && bpm[i].strRS232Trigger == in.serial;
            };
            if (beatControls.display) {
                if (matches(BPM_ON_OFF))
                    beatControls.display->OnBPMOnOff();
                if (matches(BPM_TAP))
                    beatControls.display->OnManualBeat();
                if (matches(BPM_BEAT))
                    beatControls.display->OnPressBeat();
            } else if (matches(BPM_ON_OFF)) {
                OnBPM();
            }
        }
        break;

    case TRIGGER_DMX: {
        // The universe indexes the input levels below, so a number outside the table ends the case
        // before the show or a binding reads it. The windows have already had the event by then.
        if (in.universe < 0 || in.universe >= show.dmxInLevels.Count())
            break;
        show.CheckDmxTriggers(in.universe);
        unsigned char** levels = show.dmxInLevels.Data();
        bool on = false;
        for (int i = 0; i < nbReleases; ++i) {
            COBTrigger* trigger = releases[i].first;
            if (GetDmxTriggerState2(&trigger->dmxTrigger, in.universe, levels, on) && on)
                (this->*releases[i].second)();
        }
        // The event names a universe, not the channel that changed, so a level that stays up can
        // be evaluated again. Comparing with the current mute makes only a change of state act.
        if (GetDmxTriggerState(&mute.dmxTrigger, in.universe, levels, on) && on != show.mainWndFlags.dmxMute)
            OnDmxMute();
        int value = 0;
        if (beatControls.display) {
            if (GetDmxTriggerState(&bpm[BPM_ON_OFF].dmxTrigger, in.universe, levels, on) && on != iniFile.m_bBpmOn)
                beatControls.display->OnBPMOnOff();
            if (GetDmxTriggerState2(&bpm[BPM_TAP].dmxTrigger, in.universe, levels, on) && on)
                beatControls.display->OnManualBeat();
            if (GetDmxTriggerState2(&bpm[BPM_BEAT].dmxTrigger, in.universe, levels, on) && on)
                beatControls.display->OnPressBeat();
            // Spreads the level 0..255 over the tempo range: 128 in 60..180 gives 60 + 120 * 128 /
            // 255 = 120 in integers.
            if (GetDmxTriggerValue(&bpm[BPM_FREQUENCY].dmxTrigger, in.universe, levels, value))
                beatControls.display->SetFrequency(low + (high - low) * value / 255);
        } else {
            if (GetDmxTriggerState(&bpm[BPM_ON_OFF].dmxTrigger, in.universe, levels, on)) {
                // Switching the BPM off ends the case, so a frequency fader in the same universe
                // is not applied to a tempo that has just stopped. After switching on, the flag is
                // read again below and the fader can set the tempo within the same event.
                if (!on && iniFile.m_bBpmOn) {
                    OnBPM();
                    break;
                }
                if (on && !iniFile.m_bBpmOn)
                    OnBPM();
            }
            if (iniFile.m_bBpmOn && GetDmxTriggerValue(&bpm[BPM_FREQUENCY].dmxTrigger, in.universe, levels, value)) {
                iniFile.m_iManualBpm = low + (high - low) * value / 255;
                UpdateManualBPMFrequency(true);
            }
        }
        break;
    }

    case TRIGGER_SA:
        // CheckSaTriggers() sends a release with the numbers remembered from the closing, since
        // the contact now reads 0 and MatchesSa() ignores zeros. Leaving here keeps the opening
        // from firing the release and tempo commands a second time.
        if (in.release) {
            // A contact opening only ends the mute its closing started.
            if (MatchesSa(mute, in.button, in.remote, in.contact) && mute.bAutoRelease)
                OnDmxMute();
            break;
        }
        for (const auto& release : releases)
            if (MatchesSa(*release.first, in.button, in.remote, in.contact))
                (this->*release.second)();
        if (beatControls.display) {
            if (MatchesSa(bpm[BPM_ON_OFF], in.button, in.remote, in.contact))
                beatControls.display->OnBPMOnOff();
            if (MatchesSa(bpm[BPM_TAP], in.button, in.remote, in.contact))
                beatControls.display->OnManualBeat();
            if (MatchesSa(bpm[BPM_BEAT], in.button, in.remote, in.contact))
                beatControls.display->OnPressBeat();
        } else if (MatchesSa(bpm[BPM_ON_OFF], in.button, in.remote, in.contact)) {
            OnBPM();
        }
        break;
    }
}
