/*
 * Passes the channel faders' trigger editing and options requests straight to the main window,
 * keeping nothing itself.
 */
#include "mainwindow/OrbenaFadersHost.h"

#include "mainwindow/Orbena.h"

namespace orbena {

bool COrbenaFadersHost::EditChannelTrigger(COBTrigger& trigger, QWidget* parent, SChannelTriggerLists& lists)
{
    return m_wnd.EditChannelTrigger(trigger, parent, lists);
}

void COrbenaFadersHost::OnOptions()
{
    m_wnd.OnOptions();
}

} // namespace orbena
