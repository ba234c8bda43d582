#ifndef TRIGGERINPUT_H
#define TRIGGERINPUT_H

#include <QString>

#include <functional>

#include "triggers/TriggerDlgRun.h"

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

// Watches the events the tick hands over (before they are evaluated); empty: no watcher.
using TriggerInputSink = std::function<void(const STriggerInput&)>;

#endif
