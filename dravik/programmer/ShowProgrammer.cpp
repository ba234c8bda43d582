/*
 * Manages the show's lists of pan/tilt positions, triggers and copied steps, which hold owning
 * pointers except for the preset triggers, kept by value. The MIDI and DMX flags summarise which
 * inputs are bound and must be refreshed after bindings change.
 */
#include "show/Show.h"

#include "frame/ChannelTrigger.h"
#include "frame/ChannelTriggerEvents.h"
#include "effects/Effect.h"
#include "playback/Step.h"
#include "programmer/PanTiltPos.h"

void CShow::ReleasePanTiltPos()
{
    qDeleteAll(panTiltPos);
    panTiltPos.clear();
}

CChannelTrigger* CShow::AddChannelTrigger(int address, int universe)
{
    CChannelTrigger* record = new CChannelTrigger(address, universe);
    channelTriggers.append(record);
    return record;
}

void CShow::UpdateChannelTriggers()
{
    ChannelTriggerEvents::BoundInputs(channelTriggers, channelMidiTriggers, channelDmxTriggers);
}

void CShow::ReleaseChannelsTriggers()
{
    channelMidiTriggers = false;
    channelDmxTriggers = false;
    qDeleteAll(channelTriggers);
    channelTriggers.clear();
}

void CShow::AllocatePresetTrigger(int type, int index, bool second)
{
    if (type < 0 || type >= OB_CHANNEL_TYPE_SLOTS)
        return;
    // Grows the list until index is valid: index 2 on an empty list appends three blank triggers.
    // Existing entries stay as they are.
    QList<COBTrigger>& list = presetTriggers[second ? 1 : 0][type];
    while (list.size() <= index)
        list.append(COBTrigger());
}

void CShow::UpdatePresetTriggers()
{
    // Recomputed from nothing, so a removed binding also clears its flag. MidiEvent and
    // CheckDmxTriggers skip the preset walk while their flag is false.
    presetMidiTriggers = false;
    presetDmxTriggers = false;
    // List 0 of each bank (no channel type) is never matched.
    for (const auto& bank : presetTriggers) {
        for (int type = 1; type < OB_CHANNEL_TYPE_SLOTS; ++type) {
            for (const COBTrigger& trigger : bank[type]) {
                presetMidiTriggers = presetMidiTriggers || trigger.midiTrigger.IsBound();
                presetDmxTriggers = presetDmxTriggers || trigger.dmxTrigger.IsBound();
            }
        }
    }
}

void CShow::ResetCopyChannels()
{
    copyFlags.Fill(0);
}

void CShow::ReleaseCopySteps()
{
    qDeleteAll(copiedSteps);
    copiedSteps.clear();
    qDeleteAll(copiedEffects);
    copiedEffects.clear();
    ResetCopyChannels();
}
