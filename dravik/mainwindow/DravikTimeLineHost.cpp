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
