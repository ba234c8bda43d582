#include "frame/InputEvent.h"

SInputEvent SInputEvent::From(eTriggerType type, int key, const QString& keyName, int universe,
                                  eMidiCmdType midiCmd, int midiChannel, int midiNumber, int midiValue,
                                  const QString& serial, unsigned char button, unsigned char remote,
                                  unsigned char contact, bool contactEvent, bool release)
{
    SInputEvent in;
    in.type = type;
    in.key = key;
    in.keyName = keyName;
    in.universe = universe;
    in.midiCmd = midiCmd;
    in.midiChannel = midiChannel;
    in.midiNumber = midiNumber;
    in.midiValue = midiValue;
    in.serial = serial;
    in.button = button;
    in.remote = remote;
    in.contact = contact;
    in.contactEvent = contactEvent;
    in.release = release;
    return in;
}

bool SInputEvent::KeyMatches(const COBTrigger& t) const
{
    return t.IsShortCut(key, keyName);
}

bool SInputEvent::MidiAddressed(const COBTrigger& t) const
{
    const CMidiTrigger& midi = t.midiTrigger;
    return midi.eType >= MIDI_CMD_NOTE && midi.eType == midiCmd && midi.ucChannel == midiChannel
           && midi.ucValue == midiNumber;
}

bool SInputEvent::SerialMatches(const COBTrigger& t) const
{
    return !t.strRS232Trigger.isEmpty() && t.strRS232Trigger == serial;
}

bool SInputEvent::SaMatches(const COBTrigger& t) const
{
    return (t.ucSaButton != 0 && t.ucSaButton == button) || (t.ucSaRemote != 0 && t.ucSaRemote == remote)
           || (t.ucSaContact != 0 && t.ucSaContact == contact);
}

bool SInputEvent::DmxState(COBTrigger& t, CUniverseTable<unsigned char>& dmxIn, bool& on, bool strict) const
{
    if (type != TRIGGER_DMX || universe < 0 || universe >= dmxIn.Count())
        return false;
    unsigned char** levels = dmxIn.Data();
    return strict ? GetDmxTriggerState2(&t.dmxTrigger, universe, levels, on)
                  : GetDmxTriggerState(&t.dmxTrigger, universe, levels, on);
}

bool SInputEvent::Fires(COBTrigger& t, CUniverseTable<unsigned char>& dmxIn) const
{
    bool on = false;
    switch (type) {
    case TRIGGER_KEY_PRESS: return KeyMatches(t);
    case TRIGGER_MIDI: return MidiAddressed(t) && GetMidiTriggerState(&t.midiTrigger, midiValue, on) && on;
    case TRIGGER_RS232: return SerialMatches(t);
    case TRIGGER_DMX: return DmxState(t, dmxIn, on) && on;
    case TRIGGER_SA: return !release && SaMatches(t);
    default: return false;
    }
}
