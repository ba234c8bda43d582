#ifndef SCRIPTEDFADERSHOST_H
#define SCRIPTEDFADERSHOST_H

#include <QList>

#include <functional>

#include "frame/OBTrigger.h"
#include "widgets/FadersHost.h"

// The trigger dialog of a fader as a script: records the binding it opened on, lets the
// test edit it and fill the channel lists, and ends with OK or Cancel.
class CScriptedFadersHost : public IFadersHost
{
public:
    bool EditChannelTrigger(COBTrigger& trigger, QWidget*, SChannelTriggerLists& out) override
    {
        opened.append(&trigger);
        openedChannels.append(trigger.nChannel);
        if (edit)
            edit(trigger);
        if (accept)
            out = lists;
        return accept;
    }
    void OnOptions() override { ++options; }

    std::function<void(COBTrigger&)> edit;
    SChannelTriggerLists lists;
    bool accept = true;
    QList<COBTrigger*> opened;
    // The channel of each binding opened, read while it was there: a record made for the
    // dialog goes again at a cancel.
    QList<int> openedChannels;
    int options = 0;
};

#endif
