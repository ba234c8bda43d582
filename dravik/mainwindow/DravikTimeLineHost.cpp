/*
 * Lets the time line read and act on the main window without knowing its class: calls are
 * forwarded to the window or to its current page grid, and the recording flag itself lives in the
 * window. The pages window and its grid are tested at every use, so until both exist the scene and
 * page getters return null and the two grid refreshes do nothing.
 */
#include "mainwindow/DravikTimeLineHost.h"

#include "mainwindow/Dravik.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"

CScene* CDravikTimeLineHost::GetCurScene() const
{
    return m_wnd.pPagesWnd && m_wnd.pPagesWnd->pPageWnd ? m_wnd.pPagesWnd->pPageWnd->GetCurScene() : nullptr;
}

CPage* CDravikTimeLineHost::GetCurPage() const
{
    return m_wnd.pPagesWnd && m_wnd.pPagesWnd->pPageWnd ? m_wnd.pPagesWnd->pPageWnd->pPage : nullptr;
}

bool CDravikTimeLineHost::IsEditMode() const
{
    return m_wnd.bEditMode;
}

bool CDravikTimeLineHost::ImportTimeLine(const QString& path, bool append)
{
    m_wnd.ImportTimeLine(path, append);
    return true;
}

void CDravikTimeLineHost::SetRecording(bool on)
{
    m_wnd.bTimeLineRecord = on;
}

bool CDravikTimeLineHost::IsRecording() const
{
    return m_wnd.bTimeLineRecord;
}

void CDravikTimeLineHost::ReleaseScenes()
{
    m_wnd.ReleaseScenesNow();
}

void CDravikTimeLineHost::UpdateOnOffTriggers()
{
    if (m_wnd.pPagesWnd && m_wnd.pPagesWnd->pPageWnd)
        m_wnd.pPagesWnd->pPageWnd->UpdateOnOffTriggers(nullptr);
}

void CDravikTimeLineHost::UpdatePageBackground()
{
    if (m_wnd.pPagesWnd && m_wnd.pPagesWnd->pPageWnd)
        m_wnd.pPagesWnd->pPageWnd->UpdateBackground();
}
