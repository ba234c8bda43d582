#ifndef ORBENA_ORBENAFADERSHOST_H
#define ORBENA_ORBENAFADERSHOST_H

#include "widgets/FadersHost.h"

namespace orbena {

class Orbena;

// The main window as the channel faders see it: the channel-trigger dialog and the options.
class COrbenaFadersHost : public IFadersHost
{
public:
    explicit COrbenaFadersHost(Orbena& wnd) : m_wnd(wnd) {}

    bool EditChannelTrigger(COBTrigger& trigger, QWidget* parent, SChannelTriggerLists& lists) override;
    void OnOptions() override;

private:
    Orbena& m_wnd;
};

} // namespace orbena

#endif
