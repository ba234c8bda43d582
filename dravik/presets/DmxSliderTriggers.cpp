// The fader's trigger button: the channel's binding is edited in the trigger dialog, and
// its parts are copied onto (or taken off) the further channels the dialog lists.

#include "presets/DmxSliderCtrl.h"

#include "frame/ChannelTrigger.h"
#include "frame/MainWndHost.h"
#include "frame/OBTrigger.h"
#include "show/Show.h"
#include "widgets/ChannelTriggerEdit.h"

// A null result from the dialog leaves the triggers, the marks and the modified flag untouched.
void CDmxSliderCtrl::OnTriggerPressed()
{
    SChannelTriggerLists lists;
    if (COBTrigger* trigger = EditChannelTrigger(m_show, m_pHost, this, m_sAddress, m_iUniverse, lists))
        ApplyTriggerLists(trigger, lists);
}

void CDmxSliderCtrl::ApplyTriggerLists(COBTrigger* trigger, SChannelTriggerLists& lists)
{
    // The bindings are read once, before any part is copied or the record removed, so all three
    // steps below work from the same state.
    const bool midiIn = trigger->midiTrigger.IsBound();
    const bool dmxIn = trigger->dmxTrigger.IsBound();
    // An input with feedback counts as an output too: with only the input bound and feedback on,
    // midiIn and midiOut are both true.
    const bool midiOut = trigger->midiOutTrigger.IsBound() || (midiIn && trigger->bMidiFeedBack);
    // A MIDI output alone does not keep the record; it goes once the copies have read it.
    const bool keep = trigger->HasTrigger();

    ApplyMidiInTriggers(trigger, lists.midiIn, midiIn, midiOut, dmxIn, lists.midiInFollowValues,
                        lists.midiInFollowChannels);
    ApplyMidiOutTriggers(trigger, lists.midiOut, midiIn, midiOut, dmxIn, lists.midiOutFollowValues,
                         lists.midiOutFollowChannels);
    ApplyDmxTriggers(trigger, lists.dmxIn, midiIn, midiOut, dmxIn, lists.dmxFollowChannels);

    if (!keep)
        m_show.RemoveChannelTrigger(m_sAddress, m_iUniverse);
    // The record is looked up again because the one edited may just have been removed, and the
    // fader must not keep a pointer to it.
    SetTriggerMode(m_show.GetChannelTrigger(m_sAddress, m_iUniverse));
    m_show.UpdateChannelTriggers();
    MainWndHost().SetTriggersModified();
}

// Builds the callback that each copy step uses to mark other faders. The marks are captured by
// value, so they do not depend on this call's arguments, and the last callback argument picks the
// copied or the removed pair. A listed channel that is off the page has no fader, so there is
// nothing to mark.
std::function<void(int, COBTrigger*, bool)> CDmxSliderCtrl::Marker(SMarks removed, SMarks copied) const
{
    return [this, removed, copied](int address, COBTrigger* record, bool set) {
        const SMarks& marks = set ? copied : removed;
        if (CDmxSliderCtrl* fader = PageFader(address))
            fader->SetTriggerMode(record, marks.midi, marks.dmx);
    };
}

// Hands the MIDI input part to the shared copy routine, with midiIn telling whether there is a
// binding to copy. Once the input is taken off, a fader keeps its MIDI mark if midiOut is set;
// once it is copied, the mark is on in any case. The DMX mark follows dmxIn both ways.
void CDmxSliderCtrl::ApplyMidiInTriggers(COBTrigger* trigger, QList<int>& list, bool midiIn, bool midiOut, bool dmxIn,
                                         bool followValues, bool followChannels)
{
    ApplyChannelTriggerPart(
        m_show, m_iUniverse, m_sAddress, list, midiIn,
        [this](int address) { return m_show.RemoveMidiInChannelTrigger(address, m_iUniverse); },
        [&](COBTrigger& copy, int k) {
            CopyMidiTrigger(trigger->midiTrigger, copy.midiTrigger, k, followValues, followChannels);
            // The feedback setting travels with the input, not with the output part.
            copy.bMidiFeedBack = trigger->bMidiFeedBack;
        },
        Marker({midiOut, dmxIn}, {true, dmxIn}));
}

// Mirrors the input step for the output part: taking it off leaves the MIDI mark on only while
// midiIn is set. Feedback alone makes midiOut true here as well.
void CDmxSliderCtrl::ApplyMidiOutTriggers(COBTrigger* trigger, QList<int>& list, bool midiIn, bool midiOut,
                                          bool dmxIn, bool followValues, bool followChannels)
{
    ApplyChannelTriggerPart(
        m_show, m_iUniverse, m_sAddress, list, midiOut,
        [this](int address) { return m_show.RemoveMidiOutChannelTrigger(address, m_iUniverse); },
        [&](COBTrigger& copy, int k) {
            CopyMidiTrigger(trigger->midiOutTrigger, copy.midiOutTrigger, k, followValues, followChannels);
        },
        Marker({midiIn, dmxIn}, {true, dmxIn}));
}

void CDmxSliderCtrl::ApplyDmxTriggers(COBTrigger* trigger, QList<int>& list, bool midiIn, bool midiOut, bool dmxIn,
                                      bool followChannels)
{
    // This step changes only the DMX binding, so the MIDI mark is the same in both pairs and just
    // the DMX mark differs. With a MIDI input bound, removal marks MIDI alone and copying marks
    // both.
    const bool midi = midiIn || midiOut;
    ApplyChannelTriggerPart(
        m_show, m_iUniverse, m_sAddress, list, dmxIn,
        [this](int address) { return m_show.RemoveDmxChannelTrigger(address, m_iUniverse); },
        [&](COBTrigger& copy, int k) { CopyDmxTrigger(trigger->dmxTrigger, copy.dmxTrigger, k, followChannels); },
        Marker({midi, false}, {midi, true}));
}
