#include "mainwindow/standins/FadingStandIn.h"

#include "show/Show.h"

CFadingStandIn::CFadingStandIn(CShow& show, QWidget* parent) : CStandInWnd(QStringLiteral("Crossfade"), parent), m_show(show)
{
    m_fadingWndLink.Install(show.links.lifetime, show.links.fadingWnd, static_cast<IFadingWnd*>(this));
}
