/*
 * Builds input events by kind and tests them against a trigger binding. The builders set the type
 * and that kind's fields, leaving the rest at their defaults. Fires then switches on the type, so
 * a binding is tested only on the part that this kind of event can match.
 */
#include "frame/InputEvent.h"

SInputEvent SInputEvent::Key(int key, const QString& keyName, bool released)
{
    SInputEvent in;
    in.type = released ? TRIGGER_KEY_RELEASE : TRIGGER_KEY_PRESS;
    in.key = key;
    in.keyName = keyName;
    return in;
}

SInputEvent SInputEvent::Midi(eMidiCmdType cmd, int channel, int number, int value)
{
    SInputEvent in;
    in.type = TRIGGER_MIDI;
    in.midiCmd = cmd;
    in.midiChannel = channel;
    in.midiNumber = number;
    in.midiValue = value;
    return in;
}

SInputEvent SInputEvent::Serial(const QString& text)
{
    SInputEvent in;
    in.type = TRIGGER_RS232;
    in.serial = text;
    return in;
}

SInputEvent SInputEvent::Dmx(int universe)
{
    SInputEvent in;
    in.type = TRIGGER_DMX;
    in.universe = universe;
    return in;
}

SInputEvent SInputEvent::Sa(unsigned char button, unsigned char remote, unsigned char contact, bool contactEvent,
                            bool released)
{
    SInputEvent in;
    in.type = TRIGGER_SA;
    in.button = button;
    in.remote = remote;
    in.contact = contact;
    in.contactEvent = contactEvent;
    in.release = released;
    return in;
}

bool SInputEvent::KeyMatches(const COBTrigger& t) const
{
    return t.IsShortCut(key, keyName);
}

bool SInputEvent::MidiAddressed(const COBTrigger& t) const
{
    const CMidiTrigger& midi = t.midiTrigger;
    // The incoming value is not compared here; Fires hands it to GetMidiTriggerState once the
    // address fits.
    return midi.eType >= MIDI_CMD_NOTE && midi.eType == midiCmd && midi.ucChannel == midiChannel
           && midi.ucValue == midiNumber;
}

bool SInputEvent::SerialMatches(const COBTrigger& t) const
{
    // Without the empty test, a binding with no text would match an event whose text is empty.
    return !t.strRS232Trigger.isEmpty() && t.strRS232Trigger == serial;
}

bool SInputEvent::SaMatches(const COBTrigger& t) const
{
    // 0 means unset, so an event with remote 0 does not match a binding with remote 0. One equal
    // number is enough.
    return (t.ucSaButton != 0 && t.ucSaButton == button) || (t.ucSaRemote != 0 && t.ucSaRemote == remote)
           || (t.ucSaContact != 0 && t.ucSaContact == contact);
}

bool SInputEvent::DmxState(COBTrigger& t, CUniverseTable<unsigned char>& dmxIn, bool& on, bool strict) const
{
    // Tested before the table is used, because universe defaults to -1.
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
    // The address is tested first, so GetMidiTriggerState runs only for this binding's own
    // message.
    case TRIGGER_MIDI: return MidiAddressed(t) && GetMidiTriggerState(&t.midiTrigger, midiValue, on) && on;
    case TRIGGER_RS232: return SerialMatches(t);
    case TRIGGER_DMX: return DmxState(t, dmxIn, on) && on;
    case TRIGGER_SA: return !release && SaMatches(t);
    // Key releases end here, so they never fire a binding.
    default: return false;
    }
}
