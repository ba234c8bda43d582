#ifndef TRIGGERMATCH_H
#define TRIGGERMATCH_H

#include <QString>

#include "frame/OBTrigger.h"

// Whether an input event is the one a binding names, as the live windows compare them.
namespace TriggerMatch {

// Kind, channel and number; a binding without a MIDI kind matches nothing.
inline bool Midi(const COBTrigger& t, eMidiCmdType kind, int channel, int number)
{
    return t.midiTrigger.eType >= MIDI_CMD_NOTE && t.midiTrigger.eType == kind && t.midiTrigger.ucChannel == channel &&
           t.midiTrigger.ucValue == number;
}

inline bool Serial(const COBTrigger& t, const QString& text)
{
    return !t.strRS232Trigger.isEmpty() && t.strRS232Trigger == text;
}

// One of the device's bytes that the binding sets (button, remote, contact) is the event's.
inline bool StandAlone(const COBTrigger& t, unsigned char button, unsigned char remote, unsigned char contact)
{
    return (t.ucSaButton != 0 && t.ucSaButton == button) || (t.ucSaRemote != 0 && t.ucSaRemote == remote) ||
           (t.ucSaContact != 0 && t.ucSaContact == contact);
}

} // namespace TriggerMatch

#endif
