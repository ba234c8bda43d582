// The live board's input dispatch: every key, MIDI message and DMX-input universe the
// board hears goes through Trigger, which tries it on every binding in a fixed order and
// lets each one that matches act; nothing ends the round early, so one event may start
// scenes of several areas and set a tool as well.

#include <QKeyEvent>

#include "engine/Show.h"
#include "frame/InputEvent.h"
#include "liveboard/BPMWnd.h"
#include "liveboard/DimmerWnd.h"
#include "liveboard/LiveBoardHost.h"
#include "liveboard/LiveButtonsWnd.h"
#include "liveboard/LiveToolBarWnd.h"
#include "liveboard/LiveWnd.h"
#include "liveboard/SpeedWnd.h"
#include "liveboard/WideSlider.h"
#include "mainwindow/OrbenaIniFile.h"
#include "widgets/HSlider.h"

namespace orbena {

namespace {

// A button's three ways: a press starts, a release stops, both toggle. A press "per on/off"
// also stops when the binding is an on/off one.
void Press(CLiveButtonsWnd* panel, int index)
{
    panel->ShortCut(index, true, false, true);
}
void Release(CLiveButtonsWnd* panel, int index)
{
    panel->ShortCut(index, false, true, true);
}
void PressPerOnOff(CLiveButtonsWnd* panel, int index, const COBTrigger& t)
{
    // With bOnOff set, both the press and the release flag go out, which the panel takes as a
    // toggle; otherwise this equals Press.
    panel->ShortCut(index, true, t.bOnOff != 0, true);
}

// The input levels of the event's universe for the evaluation functions, null when the
// show holds no such universe (the functions then report nothing).
unsigned char** InputLevels(const SInputEvent& in)
{
    // The whole table is handed on and the universe number goes separately, so the number has to
    // be checked here, before a function uses it as an index.
    return pShow && in.universe >= 0 && in.universe < pShow->inDmxLevels.Count() ? pShow->inDmxLevels.Data()
                                                                                  : nullptr;
}

} // namespace

// Any negative area means the programs. An area beyond the panels gives null, which callers have
// to test.
CLiveButtonsWnd* CLiveWnd::Panel(int area) const
{
    return area < 0 ? m_pProgramsPanel : m_panels.value(area, nullptr);
}

void CLiveWnd::ShortCut(int area, int index, bool press, bool release, bool trigger)
{
    if (CLiveButtonsWnd* panel = Panel(area))
        panel->ShortCut(index, press, release, trigger);
}

// The check of pShow covers the helpers too: TriggerCommands, TriggerBpm and InputLevels' callers
// run below it, and the first two use the show without asking again.
void CLiveWnd::Trigger(const SInputEvent& in)
{
    if (!pShow)
        return;
    // Steps 1 and 2: the scenes area by area, then the programs.
    const auto buttons = [&](CLiveButtonsWnd* panel, const QList<CScene*>& list) {
        for (int i = 0; panel && i < list.size(); ++i) {
            CScene* scene = list.at(i);
            if (!scene->IsLivePlayable())
                continue;
            COBTrigger& t = scene->trigger;
            bool on = false;
            switch (in.type) {
            case TRIGGER_KEY_PRESS:
                // A momentary binding only starts here and is stopped by the key's release. Any
                // other leaves the release unused, so a second press has to do the stopping,
                // through bOnOff.
                if (in.KeyMatches(t)) {
                    if (t.bAutoRelease)
                        Press(panel, i);
                    else
                        PressPerOnOff(panel, i, t);
                }
                break;
            case TRIGGER_KEY_RELEASE:
                if (in.KeyMatches(t) && t.bAutoRelease)
                    Release(panel, i);
                break;
            case TRIGGER_MIDI:
                if (in.MidiAddressed(t))
                    StartMidiScene(scene, i, in.midiCmd, in.midiValue);
                break;
            case TRIGGER_DMX:
                // The return value says whether the binding has anything to report; `on` counts
                // only when it is true.
                if (in.DmxState(t, pShow->inDmxLevels, on)) {
                    if (on)
                        Press(panel, i);
                    else
                        Release(panel, i);
                }
                break;
            case TRIGGER_SA:
                if (!in.SaMatches(t))
                    break;
                // Momentary play needs a contact, as StandAloneTrigger reports an opening only for
                // contacts. A button or remote code has no release event, so it takes the on/off
                // way even when bAutoRelease is set; otherwise nothing would stop the scene.
                if (!in.release) {
                    if (t.bAutoRelease && in.contactEvent)
                        Press(panel, i);
                    else
                        PressPerOnOff(panel, i, t);
                } else if (t.bAutoRelease) {
                    Release(panel, i);
                }
                break;
            default:
                break;
            }
        }
    };
    // Bounded by the areas in use and by those the show really holds, whichever is fewer.
    for (int area = 0; area < AreasUsed() && area < pShow->areas.size(); ++area)
        buttons(Panel(area), pShow->areas.at(area));
    buttons(m_pProgramsPanel, pShow->programs);

    // Steps 3 to 6: the tools, each only while it is shown.
    const COrbenaIniFile& settings = LiveSettings();
    // A hidden tool ignores its bindings. The faders are shown separately, so TriggerFaders makes
    // that test for each of them.
    if (settings.m_bLiveBar)
        TriggerCommands(in);
    if (settings.m_bLiveBpm)
        TriggerBpm(in);
    TriggerFaders(in);
}

// The caller has already matched the address; here the kind of message and its value decide
// between start, stop and toggle. The panel comes from the scene itself, so index must be its
// place in that same area or in the programs.
void CLiveWnd::StartMidiScene(CScene* scene, int index, eMidiCmdType type, int value)
{
    CLiveButtonsWnd* panel = Panel(scene->program ? -1 : scene->area);
    if (!panel)
        return;
    const COBTrigger& t = scene->trigger;
    const CMidiTrigger& midi = t.midiTrigger;
    // Either flag makes the binding momentary, the general one or the one kept for notes.
    const bool autoRelease = t.bAutoRelease || midi.bNoteAutoRelease;
    switch (type) {
    case MIDI_CMD_NOTE:
        // A note with value 0 counts as a note off, as MIDI allows. It stops a momentary scene and
        // is ignored for the others, which would otherwise end as soon as the key is let go.
        if (value > 0) {
            if (autoRelease)
                Press(panel, index);
            else
                PressPerOnOff(panel, index, t);
        } else if (autoRelease) {
            Release(panel, index);
        }
        break;
    case MIDI_CMD_CONTROL:
        // Both limits belong to the range. With 64 to 127, a value of 64 starts the scene and 63
        // stops it. Each control message does one or the other, so bOnOff plays no part.
        if (value >= midi.ucMin && value <= midi.ucMax)
            Press(panel, index);
        else
            Release(panel, index);
        break;
    case MIDI_CMD_PROGRAM:
        // A program change has no "off" message, so the binding must be an on/off one for a repeat
        // to stop the scene.
        PressPerOnOff(panel, index, t);
        break;
    default:
        break;
    }
}

void CLiveWnd::TriggerCommands(const SInputEvent& in)
{
    COrbenaIniFile& settings = LiveSettings();
    // The three on/off commands with the show's state they set.
    struct SSwitch {
        COBTrigger& t;
        // A reference into the show, so each test and each flip reads the state as it is at that
        // moment, even after an earlier row has acted on the same event.
        const bool& state;
        void (CLiveToolBarWnd::*set)(bool);
    };
    const SSwitch switches[] = {
        {settings.m_trigLive[COrbenaIniFile::LIVE_BLACKOUT], pShow->liveOpts.blackOut, &CLiveToolBarWnd::SetBlackOut},
        {settings.m_trigLive[COrbenaIniFile::LIVE_FULL_WHITE], pShow->liveOpts.beamOn, &CLiveToolBarWnd::SetBeamOn},
        {settings.m_trigLive[COrbenaIniFile::LIVE_PAUSE], pShow->paused, &CLiveToolBarWnd::SetPause},
    };
    COBTrigger& next = settings.m_trigLive[COrbenaIniFile::LIVE_NEXT];
    CLiveToolBarWnd* bar = m_pToolBar;
    bool on = false;
    switch (in.type) {
    case TRIGGER_KEY_PRESS:
        for (const SSwitch& s : switches)
            if (in.KeyMatches(s.t))
                (bar->*s.set)(!s.state);
        if (in.KeyMatches(next))
            bar->Next();
        break;
    case TRIGGER_KEY_RELEASE:
        // A momentary key flips the state a second time when let go: from off, the press switches
        // on and the release switches off. Pressed while on, it switches off for as long as it is
        // held.
        for (const SSwitch& s : switches)
            if (s.t.bAutoRelease && in.KeyMatches(s.t))
                (bar->*s.set)(!s.state);
        break;
    case TRIGGER_MIDI:
        for (const SSwitch& s : switches) {
            if (!in.MidiAddressed(s.t) || !GetMidiTriggerState(&s.t.midiTrigger, in.midiValue, on))
                continue;
            // Notes flip the current state, while the other kinds carry the wanted state and act
            // only when it differs. A controller that keeps sending values on the same side of its
            // range therefore sets nothing again.
            if (s.t.midiTrigger.eType == MIDI_CMD_NOTE) {
                // A note off counts only for a momentary binding.
                if (on || s.t.bAutoRelease || s.t.midiTrigger.bNoteAutoRelease)
                    (bar->*s.set)(!s.state);
            } else if (on != s.state) {
                (bar->*s.set)(on);
            }
        }
        // Next is a single action with no state to compare, so only the "on" side fires it and the
        // "off" side is dropped.
        if (in.MidiAddressed(next) && GetMidiTriggerState2(&next.midiTrigger, in.midiValue, on) && on)
            bar->Next();
        break;
    case TRIGGER_DMX:
        // The wanted state is compared first, since a universe may be evaluated again while its
        // levels stay the same.
        for (const SSwitch& s : switches)
            if (in.DmxState(s.t, pShow->inDmxLevels, on) && on != s.state)
                (bar->*s.set)(on);
        if (in.DmxState(next, pShow->inDmxLevels, on, true) && on)
            bar->Next();
        break;
    default:
        break;
    }
}

void CLiveWnd::TriggerBpm(const SInputEvent& in)
{
    COrbenaIniFile& settings = LiveSettings();
    // Read by meaning: on/off, the four-tap beat, the single beat, the manual BPM level.
    COBTrigger& onOff = settings.m_bpmTriggers[0];
    COBTrigger& manualBeat = settings.m_bpmTriggers[1];
    COBTrigger& tap = settings.m_bpmTriggers[2];
    COBTrigger& level = settings.m_bpmTriggers[3];
    CBPMWnd* bpm = m_pBpmWnd;
    // Its current value is needed as well as its setter: the key toggle and the MIDI percent both
    // start from where the slider stands.
    CHSlider* slider = bpm->ManualSlider();
    const int lower = settings.m_iBpmLow;
    const int upper = settings.m_iBpmHigh;
    bool on = false;
    int value = 0;
    switch (in.type) {
    case TRIGGER_KEY_PRESS:
        if (in.KeyMatches(onOff))
            bpm->OnBPMOnOff();
        if (in.KeyMatches(manualBeat))
            bpm->OnManualBeat();
        if (in.KeyMatches(tap))
            bpm->OnPressBeat();
        // The key switches between the stored level and the lower limit. With a level of 120 and a
        // limit of 60, the first press gives 120 and the next 60.
        if (in.KeyMatches(level))
            slider->SetValue(slider->m_nValue == level.nSliderValue ? lower : level.nSliderValue, true);
        break;
    case TRIGGER_MIDI:
        if (in.MidiAddressed(onOff) && GetMidiTriggerState(&onOff.midiTrigger, in.midiValue, on)) {
            // OnBPMOnOff can only toggle, so the wanted state must differ from m_bBpmOn before it
            // is called, or the call would switch the wrong way. A note has no wanted state: its
            // "on" toggles and its "off" does nothing.
            if (onOff.midiTrigger.eType == MIDI_CMD_NOTE ? on : on != settings.m_bBpmOn)
                bpm->OnBPMOnOff();
        }
        if (in.MidiAddressed(manualBeat) && GetMidiTriggerState2(&manualBeat.midiTrigger, in.midiValue, on) && on)
            bpm->OnManualBeat();
        if (in.MidiAddressed(tap) && GetMidiTriggerState2(&tap.midiTrigger, in.midiValue, on) && on)
            bpm->OnPressBeat();
        // The percent is spread over the BPM range, multiplying before the integer division to
        // keep the fraction. With 60 to 180, 50 percent gives 60 + 120 * 50 / 100 = 120.
        if (in.MidiAddressed(level)
            && GetMidiTriggerPercent(&level.midiTrigger, in.midiValue, slider->m_nValue, level.nSliderValue, value))
            slider->SetValue(lower + (upper - lower) * value / 100, true);
        break;
    case TRIGGER_DMX:
        if (in.DmxState(onOff, pShow->inDmxLevels, on) && on != settings.m_bBpmOn)
            bpm->OnBPMOnOff();
        if (in.DmxState(manualBeat, pShow->inDmxLevels, on, true) && on)
            bpm->OnManualBeat();
        if (in.DmxState(tap, pShow->inDmxLevels, on, true) && on)
            bpm->OnPressBeat();
        // Here the value is a DMX level, so the divisor is 255: with 60 to 180, level 255 gives
        // 180 and level 128 gives 120.
        if (GetDmxTriggerValue(&level.dmxTrigger, in.universe, InputLevels(in), value))
            slider->SetValue(lower + (upper - lower) * value / 255, true);
        break;
    default:
        break;
    }
}

// Both faders run through the same code and differ only in their table row. An event may move both
// if both bindings match.
void CLiveWnd::TriggerFaders(const SInputEvent& in)
{
    COrbenaIniFile& settings = LiveSettings();
    // The dimmer, then the speed: the "+" and "-" keys step whichever changed last, the
    // arrows always their own fader.
    struct SFader {
        bool shown;
        COBTrigger& t;
        CWideSlider* slider;
        // The sign gives the direction; the increase and decrease methods get a positive amount.
        std::function<void(int)> step;
        bool dimmer;
        int upKey, downKey;
    };
    const SFader faders[] = {
        {settings.m_bLiveDimmer, settings.m_trigLive[COrbenaIniFile::LIVE_DIMMER], m_pDimmerWnd->GetSlider(),
         [this](int step) { step > 0 ? m_pDimmerWnd->IncreaseDimmer(step) : m_pDimmerWnd->DecreaseDimmer(-step); },
         true, Qt::Key_Up, Qt::Key_Down},
        {settings.m_bLiveSpeed, settings.m_trigLive[COrbenaIniFile::LIVE_SPEED], m_pSpeedWnd->GetSlider(),
         [this](int step) { step > 0 ? m_pSpeedWnd->IncreaseSpeed(step) : m_pSpeedWnd->DecreaseSpeed(-step); },
         false, Qt::Key_Right, Qt::Key_Left},
    };
    for (const SFader& f : faders) {
        if (!f.shown)
            continue;
        // Read here: a dimmer step just taken leaves the speed alone.
        const bool plusMinus = f.dimmer == g_bCursorArea;
        int percent = 0;
        switch (in.type) {
        case TRIGGER_KEY_PRESS:
            // The key switches between the stored value and 0: with 70 stored, a fader at 70 drops
            // to 0 and one at any other value goes to 70.
            if (in.KeyMatches(f.t))
                f.slider->SetValue(f.slider->GetValue() == f.t.nSliderValue ? 0 : f.t.nSliderValue, true);
            break;
        case TRIGGER_KEY_RELEASE:
            // These steps act on the release, and keyReleaseEvent drops repeats, so holding a key
            // moves the fader just once. Plus and minus step by 1, the arrows by 10.
            if (in.key == Qt::Key_Minus && plusMinus)
                f.step(-1);
            else if (in.key == Qt::Key_Plus && plusMinus)
                f.step(1);
            else if (in.key == f.upKey)
                f.step(10);
            else if (in.key == f.downKey)
                f.step(-10);
            break;
        case TRIGGER_MIDI:
            if (in.MidiAddressed(f.t)
                && GetMidiTriggerPercent(&f.t.midiTrigger, in.midiValue, f.slider->GetValue(), f.t.nSliderValue,
                                         percent))
                f.slider->SetValue(percent, true);
            break;
        case TRIGGER_DMX:
            if (GetDmxTriggerPercent(&f.t.dmxTrigger, in.universe, InputLevels(in), percent))
                f.slider->SetValue(percent, true);
            break;
        default:
            break;
        }
    }
}

void CLiveWnd::MidiEvent(int type, int channel, int number, int value)
{
    Trigger(SInputEvent::Midi(eMidiCmdType(type), channel, number, value));
}

// Only the universe number travels in the event. The bindings read the levels from
// pShow->inDmxLevels, so new levels must be stored there before this call.
void CLiveWnd::CheckDmxTriggers(int universe)
{
    Trigger(SInputEvent::Dmx(universe));
}

void CLiveWnd::keyPressEvent(QKeyEvent* event)
{
    // A held key repeats its press: the bindings want the first one. The dialog's own
    // keys (Return, Escape) never reach the base class.
    event->accept();
    if (event->isAutoRepeat())
        return;
    // Escape goes straight to Close and never reaches the bindings, so a scene bound to it cannot
    // be started by key.
    if (event->key() == Qt::Key_Escape) {
        Close(false);
        return;
    }
    Trigger(SInputEvent::Key(event->key(), event->text()));
}

void CLiveWnd::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    // Qt marks the releases of a held key as repeats too. Without this test a momentary scene
    // would stop at the first repeat, and the ignored repeat presses would not start it again.
    if (event->isAutoRepeat())
        return;
    Trigger(SInputEvent::Key(event->key(), event->text(), true));
}

} // namespace orbena
