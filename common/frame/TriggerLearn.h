#ifndef TRIGGERLEARN_H
#define TRIGGERLEARN_H

#include <QString>

// A trigger dialog while it learns a trigger: the main window hands it the input events
// instead of the project's triggers.
class ITriggerLearn
{
public:
    virtual ~ITriggerLearn() = default;
    virtual void DmxInEvent(int universe) = 0;
    virtual void CheckSaTriggers(unsigned char button, unsigned char remote, unsigned char contact) = 0;
    // The stand-alone bytes with the flag the DMX thread gave them (set: the device was
    // polled, so a byte that repeats the last one is a held button); a dialog that needs
    // the flag consumes the bytes it used.
    virtual void StandAloneTrigger(unsigned char& button, unsigned char& remote, unsigned char& contact, bool polled)
    {
        CheckSaTriggers(button, remote, contact);
    }
    // `type` 1 note (value 1 on, 0 off), 2 control change, 3 program change (value -1).
    virtual void MidiEvent(int type, int channel, int number, int value) = 0;
    // A program without serial input never calls it.
    virtual void RS232Event(const QString& text) {}
};

#endif
