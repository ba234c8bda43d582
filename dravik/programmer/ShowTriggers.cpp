/*
 * Binds keys, MIDI and DMX input to presets and channels, and edits the channel trigger records.
 * An incoming event is offered first to the preset triggers, by type and bank, and then to the
 * channel triggers. Preset values go to the presets panel; channel values go through
 * SetChannelTriggerValue, which moves a visible fader or writes the channel directly. The MIDI and
 * DMX walks depend on flags computed beforehand, so those must be up to date, while keys are
 * always matched.
 */
#include "show/Show.h"

#include "fixtures/Fixture.h"
#include "fixtures/OBChannel.h"
#include "frame/ChannelTrigger.h"
#include "frame/ChannelTriggerEvents.h"

#include <algorithm>

namespace {
unsigned char ToLevel(int value)
{
    // Clamped before the cast, which would otherwise wrap: 300 becomes 255 here, not 44, and -5
    // becomes 0.
    return static_cast<unsigned char>(std::clamp(value, 0, 255));
}

using ChannelTriggerEvents::MatchesMidi;
using ChannelTriggerEvents::Toggled;

// Whether a channel trigger keeps its record once one of its parts is removed.
enum ePart { PART_MIDI_IN, PART_MIDI_OUT, PART_DMX };
// Looks at the parts other than the one being removed. A record with MIDI and DMX input survives
// the loss of its DMX part; one with DMX alone does not.
bool KeepsRecordWithout(const COBTrigger& t, ePart removed)
{
    // The key binding lives in the same record: it outlasts the inputs removed here.
    if (!t.strShortCut.isEmpty())
        return true;
    switch (removed) {
    case PART_MIDI_IN:
        return t.midiOutTrigger.IsBound() || (t.midiTrigger.IsBound() && t.bMidiFeedBack) || t.dmxTrigger.IsBound();
    case PART_MIDI_OUT:
        return t.midiTrigger.IsBound() || t.dmxTrigger.IsBound();
    case PART_DMX:
        return t.midiTrigger.IsBound() || t.midiOutTrigger.IsBound();
    }
    return false;
}
}

COBTrigger* CShow::GetChannelTrigger(int address, int universe)
{
    return ChannelTriggerEvents::Find(channelTriggers, address, universe);
}

void CShow::RemoveChannelTrigger(int address, int universe)
{
    ChannelTriggerEvents::Remove(channelTriggers, address, universe);
}

namespace {
// Removes one part of a trigger and returns what is left, or null if there was no record or
// nothing kept it alive. The pointer refers to the record in the list, so it is valid only as long
// as that record exists.
COBTrigger* RemovePart(QList<CChannelTrigger*>& records, int address, int universe, ePart part)
{
    const int i = IndexOfChannelTrigger(records, address, universe);
    if (i < 0)
        return nullptr;
    COBTrigger& trigger = records.at(i)->trigger;
    if (!KeepsRecordWithout(trigger, part)) {
        // Taken out of the list in the same step as it is deleted, so no dangling pointer stays
        // behind. The decision is made before the part is reset, while the record is still whole.
        delete records.takeAt(i);
        return nullptr;
    }
    if (part == PART_MIDI_IN)
        trigger.midiTrigger = CMidiTrigger();
    else if (part == PART_MIDI_OUT)
        trigger.midiOutTrigger = CMidiTrigger();
    else
        trigger.dmxTrigger = CDmxTrigger();
    return &trigger;
}
}

COBTrigger* CShow::RemoveMidiInChannelTrigger(int address, int universe)
{
    return RemovePart(channelTriggers, address, universe, PART_MIDI_IN);
}

COBTrigger* CShow::RemoveMidiOutChannelTrigger(int address, int universe)
{
    return RemovePart(channelTriggers, address, universe, PART_MIDI_OUT);
}

COBTrigger* CShow::RemoveDmxChannelTrigger(int address, int universe)
{
    return RemovePart(channelTriggers, address, universe, PART_DMX);
}

int CShow::GetPresetTriggerValue(int bank, int type, int index)
{
    ISelPresetsWnd* panel = links.SelPresetsWnd();
    // Without a presets panel the value reads as 0, and SetPresetTriggerValue does nothing.
    return panel ? panel->GetTriggerValue(bank, static_cast<obChannelType>(type), index) : 0;
}

void CShow::SetPresetTriggerValue(int bank, int type, int index, int value)
{
    if (ISelPresetsWnd* panel = links.SelPresetsWnd())
        panel->SetTriggerValue(bank, static_cast<obChannelType>(type), index, ToLevel(value));
}

// The presets panel and the faders answer a triggered value with work of their own; the
// walks below index the preset lists afresh at every step and run over a copy of the
// channel records, so that nothing they hold is invalidated meanwhile.
void CShow::KeyPressEvent(int key, const QString& text)
{
    // Starts at 1 because list 0 belongs to no channel type.
    for (int type = 1; type < OB_CHANNEL_TYPE_SLOTS; ++type) {
        for (int bank = 0; bank < NB_PRESET_TRIGGER_BANKS; ++bank) {
            for (int i = 0; i < presetTriggers[bank][type].size(); ++i) {
                const COBTrigger& trigger = presetTriggers[bank][type].at(i);
                if (!trigger.IsShortCut(key, text))
                    continue;
                // The new value depends on the one the panel shows now. The trigger reference must
                // not be used after the next call, which may change the lists.
                const int value = Toggled(trigger, GetPresetTriggerValue(bank, type, i));
                SetPresetTriggerValue(bank, type, i, value);
            }
        }
    }
    // The callbacks filter addresses outside the show, read the present output level and write the
    // new one.
    ChannelTriggerEvents::Key(
        channelTriggers, key, text, [this](int u, int a) { return IsShowChannel(u, a); },
        [this](int u, int a) { return int(outputLevels[u][a]); },
        [this](int u, int a, int level) { SetChannelTriggerValue(u, a, level); });
}

void CShow::MidiEvent(eMidiCmdType command, int channel, int number, int value)
{
    // Skips the whole walk when no preset has a MIDI input bound.
    if (presetMidiTriggers) {
        for (int type = 1; type < OB_CHANNEL_TYPE_SLOTS; ++type) {
            for (int bank = 0; bank < NB_PRESET_TRIGGER_BANKS; ++bank) {
                for (int i = 0; i < presetTriggers[bank][type].size(); ++i) {
                    COBTrigger& trigger = presetTriggers[bank][type][i];
                    if (!MatchesMidi(trigger.midiTrigger, command, channel, number))
                        continue;
                    int out = 0;
                    // The value is passed on only when the trigger yields one; otherwise out is
                    // meaningless and the preset stays as it is.
                    if (GetMidiTriggerValue(&trigger.midiTrigger, value, 0, trigger.nSliderValue, out))
                        SetPresetTriggerValue(bank, type, i, out);
                }
            }
        }
    }
    if (channelMidiTriggers)
        ChannelTriggerEvents::Midi(
            channelTriggers, command, channel, number, value, [this](int u, int a) { return IsShowChannel(u, a); },
            [this](int u, int a) { return int(outputLevels[u][a]); },
            [this](int u, int a, int level) { SetChannelTriggerValue(u, a, level); });
}

void CShow::CheckDmxTriggers(int universe)
{
    // The universe indexes the input table, so a number outside it is dropped before any trigger
    // looks at it.
    if (universe < 0 || universe >= dmxInLevels.Count())
        return;
    unsigned char** inputs = dmxInLevels.Data();
    if (presetDmxTriggers) {
        for (int type = 1; type < OB_CHANNEL_TYPE_SLOTS; ++type) {
            for (int bank = 0; bank < NB_PRESET_TRIGGER_BANKS; ++bank) {
                for (int i = 0; i < presetTriggers[bank][type].size(); ++i) {
                    int out = 0;
                    if (GetDmxTriggerValue(&presetTriggers[bank][type][i].dmxTrigger, universe, inputs, out))
                        SetPresetTriggerValue(bank, type, i, out);
                }
            }
        }
    }
    if (channelDmxTriggers)
        ChannelTriggerEvents::Dmx(channelTriggers, universe, inputs,
                                  [this](int u, int a, int level) { SetChannelTriggerValue(u, a, level); });
}

// Applies a triggered level to one channel. If the faders window shows this universe, the fader is
// moved and nothing is written directly; otherwise the level goes to the fixture's channel, or to
// the bare address where no fixture is patched.
void CShow::SetChannelTriggerValue(int universe, int address, int level)
{
    if (!IsShowChannel(universe, address))
        return;
    const unsigned char value = ToLevel(level);
    // The faders page that shows the universe moves its fader as the operator would; a
    // channel it does not show stays as it is.
    if (IDmxChannelsWnd* faders = links.dmxChannelsWnd) {
        if (faders->GetUniverse() == universe) {
            // With first address 20 and 10 faders, address 25 is fader 5, while address 35 gives
            // 15 and is ignored.
            const int fader = address - faders->GetFirstAddress();
            if (fader >= 0 && fader < faders->GetNbFaders())
                faders->SetFaderValue(fader, value);
            return;
        }
    }
    CFixture* fixture = fixtureMap[universe][address];
    COBChannel* channel = channelMap[universe][address];
    if (fixture && channel) {
        // The trigger supplies only the main level, so the fine level is read from the present
        // output and passed along unchanged. It stays 0 if there is no fine channel or its address
        // is outside the show.
        unsigned char fine = 0;
        if (const COBChannel* fineChannel = channel->GetFineChannel()) {
            const int fineAddress = fixture->address + fineChannel->index;
            if (IsShowChannel(universe, fineAddress))
                fine = outputLevels[universe][fineAddress];
        }
        UpdateCursorChannelLevel(fixture, channel, value, fine);
    } else {
        UpdateCursorChannelLevel(universe, address, value);
    }
}
