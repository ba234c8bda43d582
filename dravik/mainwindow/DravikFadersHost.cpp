/*
 * Passes the faders window's channel-trigger dialog and options requests on to the main window.
 */
#include "mainwindow/DravikFadersHost.h"

#include "mainwindow/Dravik.h"

bool CDravikFadersHost::EditChannelTrigger(COBTrigger& trigger, QWidget* parent, SChannelTriggerLists& lists)
{
    return m_wnd.EditChannelTrigger(trigger, parent, lists);
}

void CDravikFadersHost::OnOptions()
{
    m_wnd.OnOptions();
}
