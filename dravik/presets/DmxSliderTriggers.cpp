// The fader's trigger button: the channel's binding is edited in the trigger dialog, and
// its parts are copied onto (or taken off) the further channels the dialog lists.

#include "presets/DmxSliderCtrl.h"

#include "frame/ChannelTrigger.h"
#include "frame/MainWndHost.h"
#include "frame/OBTrigger.h"
#include "show/Show.h"
#include "widgets/FadersHost.h"

namespace {

// The binding of a listed channel, its record made when it has none.
COBTrigger* TakeTrigger(CShow& show, int address, int universe)
{
    if (COBTrigger* trigger = show.GetChannelTrigger(address, universe))
        return trigger;
    return &show.AddChannelTrigger(address, universe)->trigger;
}

} // namespace

void CDmxSliderCtrl::OnTriggerPressed()
{
    if (!m_pHost)
        return;
    COBTrigger* trigger = m_show.GetChannelTrigger(m_sAddress, m_iUniverse);
    const bool created = !trigger;
    if (created)
        trigger = &m_show.AddChannelTrigger(m_sAddress, m_iUniverse)->trigger;
    SChannelTriggerLists lists;
    if (!m_pHost->EditChannelTrigger(*trigger, this, lists)) {
        if (created)
            m_show.RemoveChannelTrigger(m_sAddress, m_iUniverse);
        return;
    }
    ApplyTriggerLists(trigger, lists);
}

void CDmxSliderCtrl::ApplyTriggerLists(COBTrigger* trigger, SChannelTriggerLists& lists)
{
    const bool midiIn = trigger->midiTrigger.IsBound();
    const bool dmxIn = trigger->dmxTrigger.IsBound();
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
    SetTriggerMode(m_show.GetChannelTrigger(m_sAddress, m_iUniverse));
    m_show.UpdateChannelTriggers();
    MainWndHost().SetTriggersModified();
}

void CDmxSliderCtrl::ApplyToList(QList<int>& list, bool set, const std::function<COBTrigger*(int)>& remove,
                                 const std::function<void(COBTrigger&, int)>& copy, SMarks removed, SMarks copied)
{
    list.removeAll(m_sAddress);
    for (int k = 0; k < list.size(); ++k) {
        const int address = list.at(k);
        CDmxSliderCtrl* fader = PageFader(address);
        if (!set) {
            COBTrigger* left = remove(address);
            if (fader)
                fader->SetTriggerMode(left, removed.midi, removed.dmx);
            continue;
        }
        COBTrigger* trigger = TakeTrigger(m_show, address, m_iUniverse);
        copy(*trigger, k);
        if (fader)
            fader->SetTriggerMode(trigger, copied.midi, copied.dmx);
    }
}

void CDmxSliderCtrl::ApplyMidiInTriggers(COBTrigger* trigger, QList<int>& list, bool midiIn, bool midiOut, bool dmxIn,
                                         bool followValues, bool followChannels)
{
    ApplyToList(
        list, midiIn, [this](int address) { return m_show.RemoveMidiInChannelTrigger(address, m_iUniverse); },
        [&](COBTrigger& copy, int k) {
            CopyMidiTrigger(trigger->midiTrigger, copy.midiTrigger, k, followValues, followChannels);
            copy.bMidiFeedBack = trigger->bMidiFeedBack;
        },
        {midiOut, dmxIn}, {true, dmxIn});
}

void CDmxSliderCtrl::ApplyMidiOutTriggers(COBTrigger* trigger, QList<int>& list, bool midiIn, bool midiOut,
                                          bool dmxIn, bool followValues, bool followChannels)
{
    ApplyToList(
        list, midiOut, [this](int address) { return m_show.RemoveMidiOutChannelTrigger(address, m_iUniverse); },
        [&](COBTrigger& copy, int k) {
            CopyMidiTrigger(trigger->midiOutTrigger, copy.midiOutTrigger, k, followValues, followChannels);
        },
        {midiIn, dmxIn}, {true, dmxIn});
}

void CDmxSliderCtrl::ApplyDmxTriggers(COBTrigger* trigger, QList<int>& list, bool midiIn, bool midiOut, bool dmxIn,
                                      bool followChannels)
{
    const bool midi = midiIn || midiOut;
    ApplyToList(
        list, dmxIn, [this](int address) { return m_show.RemoveDmxChannelTrigger(address, m_iUniverse); },
        [&](COBTrigger& copy, int k) {
            CopyDmxTrigger(trigger->dmxTrigger, copy.dmxTrigger, k, followChannels);
        },
        {midi, false}, {midi, true});
}
