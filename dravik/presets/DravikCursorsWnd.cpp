/*
 * Puts a DMX channel page for one show into the shared faders window, which receives the host and
 * universe count.
 */
#include "presets/DravikCursorsWnd.h"

#include "presets/DmxChannelsWnd.h"
#include "show/Show.h"
#include "widgets/FadersHost.h"

CDravikCursorsWnd::CDravikCursorsWnd(CShow& show, std::unique_ptr<IFadersHost> host, QWidget* parent)
    : CCursorsWnd(std::move(host), show.GetNbUniverses(), parent)
{
    m_pDmxChannelsWnd = new CDmxChannelsWnd(show, Host(), 0, PageParent());
    SetPage(m_pDmxChannelsWnd);
}
