/*
 * Registers one placeholder as both the pages window and the page window in the show's links.
 */
#include "mainwindow/standins/PagesStandIn.h"

#include "show/Show.h"

CPagesStandIn::CPagesStandIn(CShow& show, QWidget* parent) : CStandInWnd(QStringLiteral("Pages"), parent), m_show(show)
{
    m_pagesWndLink.Install(show.links.lifetime, show.links.pagesWnd, static_cast<IPagesWnd*>(this));
    m_pageWndLink.Install(show.links.lifetime, show.links.pageWnd, static_cast<IPageWnd*>(this));
}
