#ifndef TRIGGERINPUT_H
#define TRIGGERINPUT_H

#include <functional>

// One input event the tick hands to the trigger evaluation: kind 4 is a DMX-input
// universe, kind 5 a stand-alone device report (button, remote, contact numbers).
struct STriggerInput
{
    int kind = 0;
    int universe = -1;
    unsigned char button = 0;
    unsigned char remote = 0;
    unsigned char contact = 0;
    bool contactFlag = false;
    bool release = false;
};

// Where the input events go until the trigger evaluation of the project lands; empty:
// nowhere.
using TriggerInputSink = std::function<void(const STriggerInput&)>;

// The trigger dialog while it learns a trigger: it takes the input events instead of the
// project's triggers.
class ITriggerLearn
{
public:
    virtual ~ITriggerLearn() = default;
    virtual void DmxInEvent(int universe) = 0;
    virtual void CheckSaTriggers(unsigned char button, unsigned char remote, unsigned char contact) = 0;
};

#endif
