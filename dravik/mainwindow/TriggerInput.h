#ifndef TRIGGERINPUT_H
#define TRIGGERINPUT_H

#include <QString>

#include <functional>

class COBTrigger;
class CTimeTrigger;
class QDialog;
class QWidget;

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

// The trigger dialog while it learns a trigger: it takes the input events instead of the
// project's triggers.
class ITriggerLearn
{
public:
    virtual ~ITriggerLearn() = default;
    virtual void DmxInEvent(int universe) = 0;
    virtual void CheckSaTriggers(unsigned char button, unsigned char remote, unsigned char contact) = 0;
    // `type` 1 note (value 1 on, 0 off), 2 control change, 3 program change (value -1).
    virtual void MidiEvent(int type, int channel, int number, int value) = 0;
    virtual void RS232Event(const QString& text) = 0;
};

// The trigger dialog as the main window runs it: modal, learning while it runs.
class ITriggerDlg : public ITriggerLearn
{
public:
    virtual QDialog* Dialog() = 0;
    // The schedule as edited in the dialog; copied into the binding's own after OK.
    virtual const CTimeTrigger& EditedTimeTrigger() const = 0;
};

// Makes the trigger dialog for `trigger` over `parent`; the caller deletes it.
using TriggerDlgFactory = std::function<ITriggerDlg*(COBTrigger& trigger, QWidget* parent)>;

#endif
