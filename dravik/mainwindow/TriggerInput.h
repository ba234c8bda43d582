#ifndef TRIGGERINPUT_H
#define TRIGGERINPUT_H

#include <QString>

#include <functional>

#include "frame/TriggerLearn.h"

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
