// The fader's trigger button: the channel's binding is edited in the trigger dialog, and its
// MIDI and DMX input parts are copied onto (or taken off) the further channels the dialog
// lists.

#include "liveboard/DmxSliderCtrl.h"

#include "engine/Show.h"
#include "frame/ChannelTrigger.h"
#include "frame/MainWndHost.h"
#include "frame/OBTrigger.h"
#include "widgets/ChannelTriggerEdit.h"

namespace orbena {

void CDmxSliderCtrl::OnTriggerPressed()
{
    SChannelTriggerLists lists;
    COBTrigger* trigger = EditChannelTrigger(m_show, m_pHost, this, m_sChannel, m_iUniverse, lists);
    if (!trigger)
        return;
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

// Every listed fader shows the marks of the edited binding, whether its part was copied or
// taken off.
void CDmxSliderCtrl::ApplyMidiTriggers(COBTrigger* trigger, QList<int>& channels, bool hasMidi, bool hasDmx,
                                       bool followingValues, bool followingChannels)
{
    ApplyChannelTriggerPart(
        m_show, m_iUniverse, m_sChannel, channels, hasMidi && trigger,
        [this](int channel) {
            m_show.RemoveMidiChannelTrigger(channel, m_iUniverse);
            return nullptr;
        },
        [&](COBTrigger& copy, int k) {
            CopyMidiTrigger(trigger->midiTrigger, copy.midiTrigger, k, followingValues, followingChannels);
        },
        [&](int channel, COBTrigger*, bool) { MarkPageFader(channel, hasMidi, hasDmx); });
}

void CDmxSliderCtrl::ApplyDmxTriggers(COBTrigger* trigger, QList<int>& channels, bool hasMidi, bool hasDmx,
                                      bool followingChannels)
{
    ApplyChannelTriggerPart(
        m_show, m_iUniverse, m_sChannel, channels, hasDmx && trigger,
        [this](int channel) {
            m_show.RemoveDmxChannelTrigger(channel, m_iUniverse);
            return nullptr;
        },
        [&](COBTrigger& copy, int k) { CopyDmxTrigger(trigger->dmxTrigger, copy.dmxTrigger, k, followingChannels); },
        [&](int channel, COBTrigger*, bool) { MarkPageFader(channel, hasMidi, hasDmx); });
}

void CDmxSliderCtrl::MarkPageFader(int channel, bool midi, bool dmx) const
{
    if (CDmxSliderCtrl* fader = PageFader(channel))
        fader->SetTriggerMarks(midi, dmx);
}

} // namespace orbena
