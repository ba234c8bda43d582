// The main window's input entry points (MIDI, time code, serial text, text messages), the
// learn diversion into the trigger dialog, the editing of bindings with the conflict rules
// of their settings group, and Add Trigger.

#include <QApplication>
#include <QDialog>
#include <QCheckBox>
#include <QFileInfo>

#include "frame/OBTranslate.h"
#include "frame/TimeTrigger.h"
#include "mainwindow/Dravik.h"
#include "mainwindow/DravikKeys.h"
#include "show/Page.h"
#include "timeline/TimeLineWnd.h"
#include "widgets/FadersHost.h"
#include "widgets/MainWndSetup.h"
#include "triggers/TriggerDlg.h"
#include "triggers/TriggerInputTab.h"
#include "triggers/TriggerMidiGroup.h"
#include "triggers/TriggerOutputTab.h"
#include "widgets/OBMessageBox.h"

// ---- Wiring ----

void Dravik::InitMidi()
{
    ConnectMidiInput(midiIn, this);
    connect(&midiIn, &CMidiInManager::midiTimeCode, this, &Dravik::OnMidiTimeCode);
    // The frame rate goes in before the output is started, so that it is in force from the
    // beginning.
    midiOut.SetMTCFrameRate(iniFile.m_iMtcRate);
    StartMTCOut();
}

void Dravik::UpdatePlayStopIcon()
{
    if (pTimeLineWnd)
        pTimeLineWnd->UpdatePlayStopIcon();
}

void Dravik::StopMTCOut()
{
    if (pTimeLineWnd)
        pTimeLineWnd->StopMTCOut();
}

// Starting goes through inputTargets and stopping through pTimeLineWnd; where the pointer is null,
// the call does nothing.
void Dravik::StartMTCOut()
{
    if (inputTargets.timeLine)
        inputTargets.timeLine->StartMTCOut();
}

void Dravik::InitRS232()
{
    // All four line settings go back to the manager, which stores them again at close.
    rs232Manager.SetParams(iniFile.m_iBaudRate, iniFile.m_iDataBits, iniFile.m_iParity, iniFile.m_iStopBits);
    // Connected before Enumerate and Refresh, so that text arriving from then on finds its
    // receiver.
    connect(&rs232Manager, &CRS232Manager::message, this, &Dravik::OnRS232Message);
    rs232Manager.Enumerate();
    rs232Manager.Refresh();
}

// ---- Entry points ----

void Dravik::OnNoteOn(unsigned char channel, unsigned char note, unsigned char)
{
    // While a trigger dialog runs, the press is learnt there and starts nothing in the show. The
    // velocity is not passed on: a note counts as 1 here and as 0 in OnNoteOff.
    if (pTriggerDlg)
        pTriggerDlg->MidiEvent(MIDI_CMD_NOTE, channel, note, 1);
    else
        Trigger(SInputEvent::Midi(MIDI_CMD_NOTE, channel, note, 1));
}

void Dravik::OnNoteOff(unsigned char channel, unsigned char note, unsigned char)
{
    if (pTriggerDlg)
        pTriggerDlg->MidiEvent(MIDI_CMD_NOTE, channel, note, 0);
    else
        Trigger(SInputEvent::Midi(MIDI_CMD_NOTE, channel, note, 0));
}

void Dravik::OnControlChange(unsigned char channel, unsigned char ctl, unsigned char val)
{
    // Unlike a note, a controller passes its own value on.
    if (pTriggerDlg)
        pTriggerDlg->MidiEvent(MIDI_CMD_CONTROL, channel, ctl, val);
    else
        Trigger(SInputEvent::Midi(MIDI_CMD_CONTROL, channel, ctl, val));
}

void Dravik::OnProgramChange(unsigned char channel, unsigned char ucProgram)
{
    // A program change carries no value, so -1 takes its place.
    if (pTriggerDlg)
        pTriggerDlg->MidiEvent(MIDI_CMD_PROGRAM, channel, ucProgram, -1);
    else
        Trigger(SInputEvent::Midi(MIDI_CMD_PROGRAM, channel, ucProgram, -1));
}

// The parts are summed to milliseconds: 1 h 2 min 3 s 40 ms gives 3600000 + 120000 + 3000 + 40 =
// 3723040. A whole day is 86400000, well within an int.
void Dravik::OnMidiTimeCode(int nHour, int nMin, int nSec, int nMSec)
{
    // Time code is never learnt: it only drives the time line, and only when asked to.
    if (iniFile.m_bMtcIn && inputTargets.timeLine)
        inputTargets.timeLine->OnTimeCode(nHour * 3600000 + nMin * 60000 + nSec * 1000 + nMSec);
}

void Dravik::OnRS232Message(const QString& str)
{
    if (pTriggerDlg)
        pTriggerDlg->RS232Event(str);
    else
        Trigger(SInputEvent::Serial(str));
}

void Dravik::handleMessage(const QString& message)
{
    // Messages that come before start-up is done or during DMX edit mode are dropped, not kept for
    // later.
    if (!bInitDone || bEditMode)
        return;
    // A leading minus marks a key command: "-F5" looks up "F5" in linkKeyMap. A name missing there
    // gives key 0 but is still passed on as text.
    if (message.startsWith(QLatin1Char('-'))) {
        const QString name = message.mid(1);
        KeyPressEvent(linkKeyMap.value(name, 0), name, false);
        return;
    }
    // Other text counts as a file path; one that does not exist is ignored without a message.
    if (!message.isEmpty() && QFileInfo(message).exists())
        CProjectFiles::OpenAsked(*this, message, true);
}

// ---- Editing bindings ----

bool Dravik::EditTriggerKey() const
{
    return QApplication::keyboardModifiers().testFlag(Qt::AltModifier);
}

bool Dravik::EditTrigger(COBTrigger& trigger, QWidget* parent)
{
    LockOnTopWnds();
    ITriggerDlg* dlg = m_triggerDlgFactory ? m_triggerDlgFactory(trigger, parent)
                                           : new CTriggerDlg(&trigger, parent);
    // The run is given pTriggerDlg, the pointer by which the input handlers divert MIDI and serial
    // text to this dialog.
    const bool accepted = RunTriggerDlg(*dlg, pTriggerDlg);
    if (accepted) {
        // The dialog holds the edited time trigger, so it is copied before the delete below.
        if (trigger.pTimeTrigger)
            trigger.pTimeTrigger->Copy(dlg->EditedTimeTrigger());
        // Checked once the edit is in place: a binding that clashes is taken out of this trigger
        // again with a warning, yet the method still returns true.
        CheckValidTrigger(&trigger);
        show.mainWndFlags.modified = true;
    }
    RestoreOnTopWnds();
    delete dlg;
    return accepted;
}

bool Dravik::EditChannelTrigger(COBTrigger& trigger, QWidget* parent, SChannelTriggerLists& lists)
{
    LockOnTopWnds();
    ITriggerDlg* dlg = m_triggerDlgFactory ? m_triggerDlgFactory(trigger, parent)
                                           : new CTriggerDlg(&trigger, parent);
    const bool accepted = RunTriggerDlg(*dlg, pTriggerDlg);
    // The lists live in the dialog's tabs: read before the dialog goes.
    auto* real = dynamic_cast<CTriggerDlg*>(dlg);
    // A dialog from the factory may be of another class; the cast then gives null and the lists
    // stay as the caller filled them, although the answer is still true.
    if (accepted && real) {
        // A check box that does not exist counts as not ticked.
        const auto checked = [](const QCheckBox* box) { return box && box->isChecked(); };
        if (CTriggerInputTab* input = real->pInputTab) {
            input->GetMidiChannels(lists.midiIn);
            input->GetDmxChannels(lists.dmxIn);
            if (input->pMidi) {
                lists.midiInFollowValues = checked(input->pMidi->pCheckFollowingValues);
                lists.midiInFollowChannels = checked(input->pMidi->pCheckFollowingChannels);
            }
            lists.dmxFollowChannels = checked(input->pCheckDmxFollowingChannels);
        }
        if (CTriggerOutputTab* output = real->pOutputTab) {
            output->GetMidiChannels(lists.midiOut);
            if (output->pMidi) {
                lists.midiOutFollowValues = checked(output->pMidi->pCheckFollowingValues);
                lists.midiOutFollowChannels = checked(output->pMidi->pCheckFollowingChannels);
            }
        }
    }
    if (accepted)
        show.mainWndFlags.modified = true;
    RestoreOnTopWnds();
    delete dlg;
    return accepted;
}

// True means the press was used for learning; false means Alt was not held and nothing was done.
// Whether the user accepted is told by bTriggerModified.
bool Dravik::SetTrigger(COBTrigger& trigger)
{
    // A learn is running: the press that asked belongs to it.
    if (bLocked)
        return true;
    if (!EditTriggerKey())
        return false;
    bTriggerModified = false;
    // Set before the dialog runs, since presses handled during its run can lead back into this
    // method.
    bLocked = true;
    LockOnTopWnds();
    ITriggerDlg* dlg = m_triggerDlgFactory ? m_triggerDlgFactory(trigger, this) : new CTriggerDlg(&trigger, this);
    if (RunTriggerDlg(*dlg, pTriggerDlg)) {
        if (trigger.pTimeTrigger)
            trigger.pTimeTrigger->Copy(dlg->EditedTimeTrigger());
        bTriggerModified = true;
        show.mainWndFlags.modified = true;
    }
    RestoreOnTopWnds();
    bLocked = false;
    delete dlg;
    return true;
}

// Compares one kind of binding after another and stops at the first clash, clearing that kind in
// pTrigger only; pOther keeps its binding. Inputs are compared with inputs and outputs with
// outputs, so the same note may serve as both.
bool Dravik::CheckValidTrigger(COBTrigger* pTrigger, COBTrigger* pOther)
{
    if (pTrigger == pOther)
        return true;
    const COBTrigger defaults;
    if (!pTrigger->strShortCut.isEmpty() && pTrigger->strShortCut == pOther->strShortCut) {
        // The key code goes together with the text, or the key would stay bound without its name.
        pTrigger->nKey = -1;
        pTrigger->strShortCut.clear();
        return false;
    }
    // A type below MIDI_CMD_NOTE means no binding, so two unset triggers do not clash.
    auto sameMidi = [](const CMidiTrigger& a, const CMidiTrigger& b) {
        return a.eType >= MIDI_CMD_NOTE && a.eType == b.eType && a.ucChannel == b.ucChannel && a.ucValue == b.ucValue;
    };
    if (sameMidi(pTrigger->midiTrigger, pOther->midiTrigger)) {
        pTrigger->midiTrigger = defaults.midiTrigger;
        return false;
    }
    if (sameMidi(pTrigger->midiOutTrigger, pOther->midiOutTrigger)) {
        pTrigger->midiOutTrigger = defaults.midiOutTrigger;
        return false;
    }
    if (!pTrigger->strRS232Trigger.isEmpty() && pTrigger->strRS232Trigger == pOther->strRS232Trigger) {
        pTrigger->strRS232Trigger.clear();
        return false;
    }
    if (!pTrigger->strRS232OutTrigger.isEmpty() && pTrigger->strRS232OutTrigger == pOther->strRS232OutTrigger) {
        pTrigger->strRS232OutTrigger.clear();
        return false;
    }
    const CDmxTrigger& dmx = pTrigger->dmxTrigger;
    // Universe and channel must both match: channel 5 of two different universes is no clash.
    if (dmx.nMode >= 1 && dmx.nUniverse == pOther->dmxTrigger.nUniverse
        && dmx.nDmxChannel == pOther->dmxTrigger.nDmxChannel) {
        pTrigger->dmxTrigger = defaults.dmxTrigger;
        return false;
    }
    // Zero means not bound. One match clears all three: if button 3 is taken, a remote binding of
    // 7 in the same trigger goes too.
    if ((pTrigger->ucSaButton != 0 && pTrigger->ucSaButton == pOther->ucSaButton)
        || (pTrigger->ucSaRemote != 0 && pTrigger->ucSaRemote == pOther->ucSaRemote)
        || (pTrigger->ucSaContact != 0 && pTrigger->ucSaContact == pOther->ucSaContact)) {
        pTrigger->ucSaButton = 0;
        pTrigger->ucSaRemote = 0;
        pTrigger->ucSaContact = 0;
        return false;
    }
    return true;
}

// Only the first group holding the trigger is searched, so equal bindings in different groups may
// stand side by side, and a trigger in no group passes unchecked.
void Dravik::CheckValidTrigger(COBTrigger* pTrigger)
{
    for (const QList<COBTrigger*>& group : iniFile.m_aTriggerLists) {
        if (!group.contains(pTrigger))
            continue;
        // The group contains the trigger itself, which the pair check lets pass by comparing the
        // pointers.
        for (COBTrigger* other : group) {
            if (!CheckValidTrigger(pTrigger, other)) {
                OBWarning(this, GetOBWord(71), QStringLiteral("Trigger not available"));
                return;
            }
        }
        return;
    }
}

void Dravik::AddTrigger()
{
    // A button is added only in the normal pages mode and when the action is allowed; otherwise
    // the call is ignored silently.
    if (show.links.PagesMode() != IPagesWnd::MODE_NORMAL || !EnableAction(EA_BUTTONS_ADD_REMOVE))
        return;
    if (inputTargets.pages && inputTargets.pages->IsEffectMode())
        return;
    show.AddTriggerButton();
    // The new button must be in the show before the pages lay out their rectangles again.
    if (inputTargets.pages)
        inputTargets.pages->UpdateRects();
    show.mainWndFlags.modified = true;
}
