/*
 * Registers the placeholder in the show's DMX channels link as soon as it is built.
 */
#include "mainwindow/standins/CursorsStandIn.h"

#include "show/Show.h"

CCursorsStandIn::CCursorsStandIn(CShow& show, QWidget* parent) : CStandInWnd(QStringLiteral("DMX channels"), parent), m_show(show)
{
    m_dmxChannelsWndLink.Install(show.links.lifetime, show.links.dmxChannelsWnd, static_cast<IDmxChannelsWnd*>(this));
}
