#include "mainwindow/standins/TimeLineStandIn.h"

#include "show/Show.h"

CTimeLineStandIn::CTimeLineStandIn(CShow& show, QWidget* parent) : CStandInWnd(QStringLiteral("Time line"), parent), m_show(show)
{
    m_timeLineWndLink.Install(show.links.lifetime, show.links.timeLineWnd, static_cast<ITimeLineWnd*>(this));
    m_timeLineCtrlLink.Install(show.links.lifetime, show.links.timeLineCtrl, static_cast<ITimeLineCtrl*>(this));
}
