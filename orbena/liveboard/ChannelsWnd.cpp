/*
 * Puts a single DMX channels page into the shared faders window and forwards show, level and
 * display-mode updates to it. The constructor makes the page, so it exists before the first
 * forwarded call.
 */
#include "liveboard/ChannelsWnd.h"

#include <QCoreApplication>

#include "engine/Show.h"
#include "liveboard/DmxChannelsWnd.h"
#include "widgets/FadersHost.h"

namespace orbena {

CChannelsWnd::CChannelsWnd(CShow& show, QWidget* parent, std::unique_ptr<IFadersHost> host)
    : CCursorsWnd(std::move(host), show.nbUniverses, parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CChannelsWndClass"));
    resize(400, 300);
    setBaseSize(400, 300);
    setMinimumHeight(260);
    setWindowTitle(QCoreApplication::translate("CChannelsWndClass", "CChannelsWnd"));
    // The host parameter was moved into the base class and is null by now, so the page has to get
    // it through Host().
    m_pDmxChannelsWnd = new CDmxChannelsWnd(show, Host(), 0, PageParent());
    SetPage(m_pDmxChannelsWnd);
}

void CChannelsWnd::UpdateShow()
{
    m_pDmxChannelsWnd->UpdateShow();
}

void CChannelsWnd::UpdateDmxLevels()
{
    m_pDmxChannelsWnd->UpdateDmxLevels();
}

void CChannelsWnd::UpdateActivChannels()
{
    m_pDmxChannelsWnd->UpdateActivChannels();
}

void CChannelsWnd::UpdateDisplayMode()
{
    m_pDmxChannelsWnd->UpdateDisplayMode();
}

void CChannelsWnd::ShowActivMode()
{
    m_pDmxChannelsWnd->ShowActivMode();
}

void CChannelsWnd::HideActivMode()
{
    m_pDmxChannelsWnd->HideActivMode();
}

} // namespace orbena
