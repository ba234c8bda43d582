#ifndef DRAVIKFADERSHOST_H
#define DRAVIKFADERSHOST_H

#include "widgets/FadersHost.h"

class Dravik;

// The main window as the faders window sees it: the channel-trigger dialog and the
// options.
class CDravikFadersHost : public IFadersHost
{
public:
    explicit CDravikFadersHost(Dravik& wnd) : m_wnd(wnd) {}

    bool EditChannelTrigger(COBTrigger& trigger, QWidget* parent, SChannelTriggerLists& lists) override;
    void OnOptions() override;

private:
    Dravik& m_wnd;
};

#endif
