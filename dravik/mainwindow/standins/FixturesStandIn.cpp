/*
 * Registers one object under two of the show's links, each with the pointer to the matching
 * interface.
 */
#include "mainwindow/standins/FixturesStandIn.h"

#include "show/Show.h"

CFixturesStandIn::CFixturesStandIn(CShow& show, QWidget* parent) : CStandInWnd(QStringLiteral("Fixtures"), parent), m_show(show)
{
    m_fixturesWndLink.Install(show.links.lifetime, show.links.fixturesWnd, static_cast<IFixturesWnd*>(this));
    m_fixturesViewLink.Install(show.links.lifetime, show.links.fixturesView, static_cast<IFixturesView*>(this));
}
