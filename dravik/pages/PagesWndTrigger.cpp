// Input into the pages: the main window's fan-out hands every input event to the router,
// and the phone's scene and program messages act on the show's first page.

#include "pages/PagesWnd.h"

#include "frame/MainWndHost.h"
#include "links/SpServer.h"
#include "pages/PageWnd.h"
#include "pages/PagesInputRouter.h"
#include "show/Page.h"
#include "show/Show.h"

namespace {

enum { SP_SCENE = 8, SP_PROGRAM = 9 };

}

void CPagesWnd::Trigger(const SInputEvent& in)
{
    CPagesInputRouter(*this, m_show, in).Route();
}

void CPagesWnd::SmartPhoneEvent(int iCmd)
{
    const CSpServer* server = MainWndHost().GetSmartPhoneServer();
    if (!server)
        return;
    if (iCmd == SP_SCENE)
        SmartPhoneEvent(iCmd, server->m_rcvScene.id, server->m_rcvScene.s);
    else if (iCmd == SP_PROGRAM)
        SmartPhoneEvent(iCmd, server->m_rcvProgram.id, server->m_rcvProgram.s);
}

void CPagesWnd::SmartPhoneEvent(int iCmd, int id, bool bOn)
{
    // The app sees the first page: its "scenes" are the trigger buttons, its "programs"
    // the scenes, numbered from 1.
    CPage* page = m_show.pages.value(0);
    if (!page)
        return;
    const int n = id - 1;
    if (iCmd == SP_SCENE) {
        if (n < 0 || n >= page->triggerButtons.size())
            return;
        // Through the grid when it shows the page, so that its marks follow.
        if (pPageWnd && pPageWnd->ShowsPage(page))
            pPageWnd->TriggerButton(n, bOn);
        else
            page->TriggerButton(n, bOn);
    } else if (iCmd == SP_PROGRAM) {
        if (n < 0 || n >= page->scenes.size())
            return;
        CScene* scene = page->scenes.at(n);
        if (!bOn)
            page->ShortCut(scene, false, true, false);
        else if (page->ShortCut(scene, true, false, false) && pPageWnd)
            pPageWnd->StartPlayingScene(page, scene);
    }
}
