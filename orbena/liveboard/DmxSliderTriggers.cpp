// The fader's trigger button: the channel's binding is edited in the trigger dialog, and its
// MIDI and DMX input parts are copied onto (or taken off) the further channels the dialog
// lists.

#include "liveboard/DmxSliderCtrl.h"

#include "engine/Show.h"
#include "frame/ChannelTrigger.h"
#include "frame/MainWndHost.h"
#include "frame/OBTrigger.h"
#include "widgets/FadersHost.h"

namespace orbena {

namespace {

// The binding of a listed channel, its record made when it has none.
COBTrigger* TakeTrigger(CShow& show, int channel, int universe)
{
    if (COBTrigger* trigger = show.GetChannelTrigger(channel, universe))
        return trigger;
    return &show.AddChannelTrigger(channel, universe)->trigger;
}

} // namespace

void CDmxSliderCtrl::OnTriggerPressed()
{
    if (!m_pHost)
        return;
    COBTrigger* trigger = m_show.GetChannelTrigger(m_sChannel, m_iUniverse);
    const bool created = !trigger;
    if (created)
        trigger = &m_show.AddChannelTrigger(m_sChannel, m_iUniverse)->trigger;
    SChannelTriggerLists lists;
    if (!m_pHost->EditChannelTrigger(*trigger, this, lists)) {
        if (created)
            m_show.RemoveChannelTrigger(m_sChannel, m_iUniverse);
        return;
    }
    bool hasMidi = trigger->midiTrigger.IsBound();
    bool hasDmx = trigger->dmxTrigger.IsBound();
    if (!trigger->HasTrigger()) {
        // Binding nothing: the record goes, and with both flags off the copies below take
        // the listed channels' parts off without reading it again.
        m_show.RemoveChannelTrigger(m_sChannel, m_iUniverse);
        trigger = nullptr;
        hasMidi = hasDmx = false;
    }
    ApplyMidiTriggers(trigger, lists.midiIn, hasMidi, hasDmx, lists.midiInFollowValues, lists.midiInFollowChannels);
    ApplyDmxTriggers(trigger, lists.dmxIn, hasMidi, hasDmx, lists.dmxFollowChannels);
    SetTriggerMarks(hasMidi, hasDmx);
    m_show.UpdateChannelTriggers();
    MainWndHost().SetTriggersModified();
}

void CDmxSliderCtrl::ApplyMidiTriggers(COBTrigger* trigger, QList<int>& channels, bool hasMidi, bool hasDmx,
                                       bool followingValues, bool followingChannels)
{
    channels.removeAll(m_sChannel);
    for (int k = 0; k < channels.size(); ++k) {
        const int channel = channels.at(k);
        if (!hasMidi || !trigger) {
            m_show.RemoveMidiChannelTrigger(channel, m_iUniverse);
        } else {
            COBTrigger* copy = TakeTrigger(m_show, channel, m_iUniverse);
            CopyMidiTrigger(trigger->midiTrigger, copy->midiTrigger, k, followingValues, followingChannels);
        }
        if (CDmxSliderCtrl* fader = PageFader(channel))
            fader->SetTriggerMarks(hasMidi, hasDmx);
    }
}

void CDmxSliderCtrl::ApplyDmxTriggers(COBTrigger* trigger, QList<int>& channels, bool hasMidi, bool hasDmx,
                                      bool followingChannels)
{
    channels.removeAll(m_sChannel);
    for (int k = 0; k < channels.size(); ++k) {
        const int channel = channels.at(k);
        if (!hasDmx || !trigger) {
            m_show.RemoveDmxChannelTrigger(channel, m_iUniverse);
        } else {
            COBTrigger* copy = TakeTrigger(m_show, channel, m_iUniverse);
            CopyDmxTrigger(trigger->dmxTrigger, copy->dmxTrigger, k, followingChannels);
        }
        if (CDmxSliderCtrl* fader = PageFader(channel))
            fader->SetTriggerMarks(hasMidi, hasDmx);
    }
}

} // namespace orbena
