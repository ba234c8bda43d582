#ifndef CHANNELTRIGGEREDIT_H
#define CHANNELTRIGGEREDIT_H

#include <QList>

#include "frame/ChannelTrigger.h"
#include "widgets/FadersHost.h"

// The trigger button of a channel fader, over either program's show: `Show` answers
// GetChannelTrigger(address, universe), AddChannelTrigger(address, universe) and
// RemoveChannelTrigger(address, universe) on its channel trigger records.

// The binding of a channel, its record made when it has none.
template <typename Show>
COBTrigger* TakeChannelTrigger(Show& show, int address, int universe)
{
    if (COBTrigger* trigger = show.GetChannelTrigger(address, universe))
        return trigger;
    return &show.AddChannelTrigger(address, universe)->trigger;
}

// Runs the host's trigger dialog on a channel's binding, the record made for the dialog
// when the channel has none and dropped again when the dialog is cancelled. The binding on
// OK, `lists` then holding the dialog's channel lists; null on cancel or without a host.
template <typename Show>
COBTrigger* EditChannelTrigger(Show& show, IFadersHost* host, QWidget* fader, int address, int universe,
                               SChannelTriggerLists& lists)
{
    if (!host)
        return nullptr;
    COBTrigger* trigger = show.GetChannelTrigger(address, universe);
    const bool created = !trigger;
    if (created)
        trigger = &show.AddChannelTrigger(address, universe)->trigger;
    if (host->EditChannelTrigger(*trigger, fader, lists))
        return trigger;
    if (created)
        show.RemoveChannelTrigger(address, universe);
    return nullptr;
}

// One part of a binding over the further channels a trigger dialog listed, the fader's own
// channel `self` taken off the list: with `set` the k-th listed channel takes the part
// (`copy(record, k)` on its record, made when it has none), otherwise the part is taken off
// (`remove(address)`, answering what is left of the record, or null). `mark(address, record,
// set)` then shows the result on the channel's fader.
template <typename Show, typename Remove, typename Copy, typename Mark>
void ApplyChannelTriggerPart(Show& show, int universe, int self, QList<int>& list, bool set, Remove remove, Copy copy,
                             Mark mark)
{
    list.removeAll(self);
    for (int k = 0; k < list.size(); ++k) {
        const int address = list.at(k);
        if (!set) {
            COBTrigger* left = remove(address);
            mark(address, left, false);
            continue;
        }
        COBTrigger* record = TakeChannelTrigger(show, address, universe);
        copy(*record, k);
        mark(address, record, true);
    }
}

#endif
