/*
 * Gives the live commands window access to the main window's settings, modes, release commands and
 * links by forwarding each call to m_wnd. State is read at the time of the call, so no copy can go
 * stale.
 */
#include "mainwindow/DravikLiveCommandsHost.h"

#include "mainwindow/Dravik.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"

CDravikIniFile& CDravikLiveCommandsHost::Settings()
{
    return m_wnd.iniFile;
}

bool CDravikLiveCommandsHost::IsEditMode() const
{
    return m_wnd.bEditMode;
}

bool CDravikLiveCommandsHost::IsEffectMode() const
{
    // Without a pages window the answer is false, not an error.
    return m_wnd.pPagesWnd && m_wnd.pPagesWnd->IsEffectMode();
}

void CDravikLiveCommandsHost::TriggerOutLiveCommands()
{
    m_wnd.TriggerOutLiveCommands();
}

void CDravikLiveCommandsHost::TriggerOutLiveColor()
{
    m_wnd.TriggerOutLiveColor();
}

void CDravikLiveCommandsHost::ReleaseScenes()
{
    m_wnd.ReleaseScenes();
}

void CDravikLiveCommandsHost::ReleaseEffects()
{
    m_wnd.ReleaseEffects();
}

void CDravikLiveCommandsHost::ReleaseLive()
{
    m_wnd.ReleaseLive();
}

void CDravikLiveCommandsHost::ReleaseCommands()
{
    m_wnd.ReleaseCommands();
}

void CDravikLiveCommandsHost::ReleaseAll()
{
    m_wnd.ReleaseAll();
}

const CSpServer* CDravikLiveCommandsHost::SmartPhoneServer() const
{
    return m_wnd.netLinks.server;
}

ILiveOptWnd* CDravikLiveCommandsHost::LiveOptWnd() const
{
    // Either the pages window or its grid may be absent; the result is then null, which callers
    // must expect.
    const CPageWnd* grid = m_wnd.pPagesWnd ? m_wnd.pPagesWnd->pPageWnd : nullptr;
    return grid ? grid->pLiveOptWnd : nullptr;
}
