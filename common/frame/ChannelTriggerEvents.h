#ifndef CHANNELTRIGGEREVENTS_H
#define CHANNELTRIGGEREVENTS_H

#include <QList>
#include <QString>

#include "frame/ChannelTrigger.h"

// What both programs do with their channel triggers (the key, MIDI and DMX-input bindings of
// single DMX channels): find and drop a channel's record, and turn a key, a MIDI message or
// a DMX input into channel values. The program says which channels it has (`has(universe,
// address)`), the level a channel has now (`level(universe, address)`) and sets a triggered
// value (`set(universe, address, value)`).
//
// Setting a value may reach windows that edit the records: every walk runs over a copy of
// the list, so that nothing it holds is invalidated meanwhile.
namespace ChannelTriggerEvents {

// The binding of the channel's first record, null when it has none.
inline COBTrigger* Find(const QList<CChannelTrigger*>& records, int address, int universe)
{
    const int i = IndexOfChannelTrigger(records, address, universe);
    return i >= 0 ? &records.at(i)->trigger : nullptr;
}

// Deletes the channel's first record.
inline void Remove(QList<CChannelTrigger*>& records, int address, int universe)
{
    const int i = IndexOfChannelTrigger(records, address, universe);
    if (i >= 0)
        delete records.takeAt(i);
}

// Whether any record has a MIDI binding, and any a DMX-input binding.
inline void BoundInputs(const QList<CChannelTrigger*>& records, bool& midi, bool& dmx)
{
    midi = false;
    dmx = false;
    for (const CChannelTrigger* record : records) {
        midi = midi || record->trigger.midiTrigger.IsBound();
        dmx = dmx || record->trigger.dmxTrigger.IsBound();
        if (midi && dmx)
            break;
    }
}

// A key toggles its channel or control between the trigger value and 0.
inline int Toggled(const COBTrigger& trigger, int current)
{
    return current != trigger.nSliderValue ? trigger.nSliderValue : 0;
}

inline bool MatchesMidi(const CMidiTrigger& midi, int command, int channel, int number)
{
    return midi.eType == command && midi.ucChannel == channel && midi.ucValue == number;
}

// Each record bound to the key toggles its channel.
template <typename Has, typename Level, typename Set>
void Key(const QList<CChannelTrigger*>& records, int key, const QString& text, Has has, Level level, Set set)
{
    const QList<CChannelTrigger*> copy = records;
    for (const CChannelTrigger* record : copy) {
        if (!record->trigger.IsShortCut(key, text) || !has(record->universe, record->address))
            continue;
        set(record->universe, record->address, Toggled(record->trigger, level(record->universe, record->address)));
    }
}

// Each record bound to the MIDI message takes the value the message gives it.
template <typename Has, typename Level, typename Set>
void Midi(const QList<CChannelTrigger*>& records, int command, int channel, int number, int value, Has has,
          Level level, Set set)
{
    const QList<CChannelTrigger*> copy = records;
    for (CChannelTrigger* record : copy) {
        COBTrigger& trigger = record->trigger;
        if (!MatchesMidi(trigger.midiTrigger, command, channel, number) || !has(record->universe, record->address))
            continue;
        const int current = level(record->universe, record->address);
        int out = current;
        if (GetMidiTriggerValue(&trigger.midiTrigger, value, current, trigger.nSliderValue, out))
            set(record->universe, record->address, out);
    }
}

// Each record bound to an input of `universe` takes the value the input levels give it.
template <typename Set>
void Dmx(const QList<CChannelTrigger*>& records, int universe, unsigned char** inputs, Set set)
{
    const QList<CChannelTrigger*> copy = records;
    for (CChannelTrigger* record : copy) {
        int out = 0;
        if (GetDmxTriggerValue(&record->trigger.dmxTrigger, universe, inputs, out))
            set(record->universe, record->address, out);
    }
}

// The channel faders rebuild from the show with `busy` set: edits they would trigger
// meanwhile must not run.
template <typename Faders>
void RebuildFaders(Faders* faders, bool& busy)
{
    if (!faders)
        return;
    const bool wasBusy = busy;
    busy = true;
    faders->UpdateShow();
    busy = wasBusy;
}

} // namespace ChannelTriggerEvents

#endif
