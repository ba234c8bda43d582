#include "mainwindow/OrbenaScenesHost.h"

#include "mainwindow/Orbena.h"
#include "mainwindow/standins/ProgramsWnd.h"
#include "mainwindow/standins/StepsWnd.h"
#include "scenes/ScenesWnd.h"

namespace orbena {

COrbenaScenesHost::COrbenaScenesHost(Orbena& wnd) : m_wnd(wnd)
{
    pScenesHost = this;
}

COrbenaScenesHost::~COrbenaScenesHost()
{
    if (pScenesHost == this)
        pScenesHost = nullptr;
}

void COrbenaScenesHost::StartRecording()
{
    m_wnd.StartRecording();
}

void COrbenaScenesHost::StopRecording()
{
    m_wnd.StopRecording();
}

bool COrbenaScenesHost::HasDmxInput() const
{
    return m_wnd.bDmxInAvailable;
}

bool COrbenaScenesHost::HasInterfaces() const
{
    return !m_wnd.deviceManager.GetDevices().isEmpty();
}

void COrbenaScenesHost::ShowSteps(int area)
{
    if (area >= 0 && area < MAX_AREAS && m_wnd.pStepsWnds[area])
        m_wnd.pStepsWnds[area]->UpdateShow();
}

bool COrbenaScenesHost::RemoveAreaScene(int area, int index)
{
    if (area < 0 || area >= MAX_AREAS || !m_wnd.pScenesWnds[area])
        return false;
    return m_wnd.pScenesWnds[area]->RemoveScene(index, false);
}

bool COrbenaScenesHost::RemoveProgram(int index)
{
    if (!m_wnd.show.RemoveProgram(index, false))
        return false;
    if (m_wnd.pProgramsWnd)
        m_wnd.pProgramsWnd->UpdateShow(true);
    m_wnd.show.mainWndFlags.modified = true;
    return true;
}

} // namespace orbena
