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
    // `type` 1 note (value 1 on, 0 off), 2 control change, 3 program change (value -1).
    virtual void MidiEvent(int type, int channel, int number, int value) = 0;
    // A program without serial input never calls it.
    virtual void RS232Event(const QString& text) {}
};

#endif
