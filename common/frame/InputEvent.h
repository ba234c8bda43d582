#ifndef INPUTEVENT_H
#define INPUTEVENT_H

#include <QString>

#include "frame/OBTrigger.h"
#include "frame/UniverseTable.h"

// One input event as the main window fans it out to the windows' bindings: the values that
// do not belong to its kind hold their empty values. Every window matches its bindings
// against it with the same rules, so a binding means the same thing wherever it is held.
struct SInputEvent
{
    // One event of each kind, the values of the other kinds left empty.
    static SInputEvent Key(int key, const QString& keyName, bool released = false);
    static SInputEvent Midi(eMidiCmdType cmd, int channel, int number, int value);
    static SInputEvent Serial(const QString& text);
    static SInputEvent Dmx(int universe);
    // A stand-alone device report: its button, remote and contact numbers; `contactEvent`
    // for a contact's report, `released` for the release of what was pressed.
    static SInputEvent Sa(unsigned char button, unsigned char remote, unsigned char contact, bool contactEvent,
                          bool released);

    // The event against one binding's parts.
    bool KeyMatches(const COBTrigger& t) const;
    bool MidiAddressed(const COBTrigger& t) const;
    bool SerialMatches(const COBTrigger& t) const;
    bool SaMatches(const COBTrigger& t) const;
    // The DMX state the binding reports for this event, when it reports one (it consumes
    // the change). `strict` takes the second rule (exact bounds). Universes the input table
    // does not hold never match.
    bool DmxState(COBTrigger& t, CUniverseTable<unsigned char>& dmxIn, bool& on, bool strict = false) const;
    // The binding fires ("on") for this event: its key pressed, its MIDI message on, its
    // exact serial text, its DMX input on, or one of its device numbers pressed (a contact
    // release never fires).
    bool Fires(COBTrigger& t, CUniverseTable<unsigned char>& dmxIn) const;

    eTriggerType type = TRIGGER_KEY_PRESS;
    int key = -1;
    QString keyName;
    int universe = -1;
    eMidiCmdType midiCmd = MIDI_CMD_NONE;
    int midiChannel = -1;
    int midiNumber = -1;
    int midiValue = -1;     // 1 note on, 0 note off, a controller value, -1 program change
    QString serial;
    unsigned char button = 0;
    unsigned char remote = 0;
    unsigned char contact = 0;
    bool contactEvent = false;
    bool release = false;
};

#endif
