#include "mainwindow/standins/LiveCommandsStandIn.h"

#include "show/Show.h"

CLiveCommandsStandIn::CLiveCommandsStandIn(CShow& show, QWidget* parent) : CStandInWnd(QStringLiteral("Live commands"), parent), m_show(show)
{
    m_liveCommandsWndLink.Install(show.links.lifetime, show.links.liveCommandsWnd, static_cast<ILiveCommandsWnd*>(this));
}

QString CLiveCommandsStandIn::SaveWidgetPositions()
{
    return m_show.liveCommandsLayout;
}

void CLiveCommandsStandIn::ReleaseLiveCommands()
{
    m_show.ReleaseLiveCommands();
}
