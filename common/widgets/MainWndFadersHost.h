#ifndef MAINWNDFADERSHOST_H
#define MAINWNDFADERSHOST_H

#include "widgets/FadersHost.h"

// The main window as the channel faders see it, the same in every program: the trigger
// dialog on a channel's binding and the options, reached through the window's members of
// these names.
template <class W>
class CMainWndFadersHost : public IFadersHost
{
public:
    explicit CMainWndFadersHost(W& wnd) : m_wnd(wnd) {}

    bool EditChannelTrigger(COBTrigger& trigger, QWidget* parent, SChannelTriggerLists& lists) override
    {
        return m_wnd.EditChannelTrigger(trigger, parent, lists);
    }
    void OnOptions() override { m_wnd.OnOptions(); }

private:
    W& m_wnd;
};

#endif
