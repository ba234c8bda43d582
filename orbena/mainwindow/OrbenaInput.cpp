// Where every input event that is not a click goes: key presses, MIDI messages, DMX-input
// universes and the buttons of stand-alone interfaces reach an open learning dialog alone,
// else the live board when it is shown and the show's own triggers. And the editing of one
// binding in the trigger dialog, by its button or by an Alt press on a control, and the
// shortcuts dialog that lists them all.

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>

#include "frame/OBTrigger.h"
#include "mainwindow/Orbena.h"
#include "mainwindow/OrbenaShortCutsDlg.h"
#include "fixtureview/FixturesWnd.h"
#include "liveboard/LiveWnd.h"
#include "liveboard/PresetsWnd.h"
#include "scenes/StepsWnd.h"
#include "scenes/TriggerDlg.h"
#include "triggers/TriggerDmxGroup.h"
#include "triggers/TriggerMidiGroup.h"
#include "widgets/FadersHost.h"
#include "widgets/MainWndSetup.h"
#include "widgets/OBBoxHook.h"

namespace orbena {

// ---- Keys ----

void Orbena::keyPressEvent(QKeyEvent* event)
{
    // The live board takes its own keys; a held key repeats its press and the bindings
    // want the first one only.
    const SMainWndFlags& flags = show.mainWndFlags;
    if (flags.liveBoard || flags.standAloneWnd || event->isAutoRepeat())
        return;
    const int key = event->key();
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    // Every receiver gets the press: none of them consumes it.
    if (pFixturesWnd)
        pFixturesWnd->OnKeyPressed(key, ctrl);
    CStepsWnd* steps = flags.programsMode ? pProgramStepsWnd
                       : flags.curArea >= 0 && flags.curArea < MAX_AREAS ? pStepsWnds[flags.curArea]
                                                                         : nullptr;
    if (steps)
        steps->OnKeyPressed(key, ctrl);
    if (flags.presetsTab && pPresetsWnd)
        pPresetsWnd->OnKeyPressed(key, ctrl);
    show.KeyPressEvent(key, event->text());
}

// ---- MIDI ----

void Orbena::InitMidi()
{
    ConnectMidiInput(midiIn, this);
}

namespace {

// One routed message: a learning dialog takes it alone, else the live board (when shown)
// and then the show.
void RouteMidi(Orbena& w, int type, int channel, int number, int value)
{
    if (w.pSceneKeyDlg) {
        w.pSceneKeyDlg->MidiEvent(type, channel, number, value);
        return;
    }
    if (w.pTriggerDlg) {
        w.pTriggerDlg->MidiEvent(type, channel, number, value);
        return;
    }
    if (w.show.mainWndFlags.liveBoard && w.pLiveWnd)
        w.pLiveWnd->MidiEvent(type, channel, number, value);
    w.show.MidiEvent(type, channel, number, value);
}

} // namespace

// The velocity of notes is not used: a note is on or off.
void Orbena::OnNoteOn(unsigned char channel, unsigned char note, unsigned char)
{
    RouteMidi(*this, MIDI_CMD_NOTE, channel, note, 1);
}

void Orbena::OnNoteOff(unsigned char channel, unsigned char note, unsigned char)
{
    RouteMidi(*this, MIDI_CMD_NOTE, channel, note, 0);
}

void Orbena::OnControlChange(unsigned char channel, unsigned char controller, unsigned char value)
{
    RouteMidi(*this, MIDI_CMD_CONTROL, channel, controller, value);
}

void Orbena::OnProgramChange(unsigned char channel, unsigned char program)
{
    RouteMidi(*this, MIDI_CMD_PROGRAM, channel, program, -1);
}

// No binding takes these.
void Orbena::OnPolyKeyPress(unsigned char, unsigned char, unsigned char) {}
void Orbena::OnChannelKeyPress(unsigned char, unsigned char) {}
void Orbena::OnPitchWheel(unsigned char, int) {}

// ---- The tick's share of the input the DMX thread handed over (CDeviceInputQueue) ----

void Orbena::CheckDmxTriggers()
{
    for (int universe : TakeDmxInput()) {
        if (pSceneKeyDlg) {
            pSceneKeyDlg->DmxInEvent(universe);
        } else if (pTriggerDlg) {
            pTriggerDlg->DmxInEvent(universe);
        } else {
            if (show.mainWndFlags.liveBoard && pLiveWnd)
                pLiveWnd->CheckDmxTriggers(universe);
            show.CheckDmxTriggers(universe);
        }
    }
}

void Orbena::CheckSaTriggers(unsigned char& button, unsigned char& remote, unsigned char& contact)
{
    bSaPending = false;
    // The show has no stand-alone bindings of its own: only the scene dialog (learning) or
    // the live board takes the buttons, with its own rule for held ones.
    if (pSceneKeyDlg)
        pSceneKeyDlg->StandAloneTrigger(button, remote, contact, bSaPolled);
    else if (show.mainWndFlags.liveBoard && pLiveWnd)
        pLiveWnd->StandAloneTrigger(button, remote, contact, bSaPolled);
    // Used or not, a report is taken once.
    button = remote = contact = 0;
}

// ---- Editing bindings ----

bool Orbena::EditTrigger(COBTrigger& trigger, QWidget* parent)
{
    ITriggerDlg* dlg = m_triggerDlgFactory ? m_triggerDlgFactory(trigger, parent) : new CTriggerDlg(&trigger, parent);
    const bool accepted = RunTriggerDlg(*dlg, pTriggerDlg, true);
    delete dlg;
    return accepted;
}

bool Orbena::EditChannelTrigger(COBTrigger& trigger, QWidget* parent, SChannelTriggerLists& lists)
{
    ITriggerDlg* dlg = m_triggerDlgFactory ? m_triggerDlgFactory(trigger, parent) : new CTriggerDlg(&trigger, parent);
    const bool accepted = RunTriggerDlg(*dlg, pTriggerDlg, true);
    // The further channels to bind alike live in the dialog's groups: read before it goes.
    auto* real = dynamic_cast<CTriggerDlg*>(dlg);
    if (accepted && real) {
        const auto checked = [](const QCheckBox* box) { return box && box->isChecked(); };
        real->GetMidiChannels(lists.midiIn);
        real->GetDmxChannels(lists.dmxIn);
        if (real->pMidi) {
            lists.midiInFollowValues = checked(real->pMidi->pCheckFollowingValues);
            lists.midiInFollowChannels = checked(real->pMidi->pCheckFollowingChannels);
        }
        if (real->pDmx)
            lists.dmxFollowChannels = checked(real->pDmx->pCheckDmxFollowingChannels);
    }
    if (accepted)
        show.mainWndFlags.modified = true;
    delete dlg;
    return accepted;
}

bool Orbena::SetTrigger(COBTrigger& trigger)
{
    // A learn is running: the press that asked belongs to it.
    if (pTriggerDlg)
        return true;
    if (!QApplication::keyboardModifiers().testFlag(Qt::AltModifier))
        return false;
    // The press was the learn's, whatever the dialog answered.
    EditTrigger(trigger, this);
    return true;
}

void Orbena::OnShortCuts()
{
    CShortCutsDlg dlg(this, iniFile, show, this);
    dlg.setWindowModality(Qt::ApplicationModal);
    dlg.show();
    dlg.activateWindow();
    RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()});
}

} // namespace orbena
