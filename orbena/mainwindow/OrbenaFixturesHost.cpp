#include "mainwindow/OrbenaFixturesHost.h"

#include "liveboard/ChannelsWnd.h"
#include "mainwindow/Orbena.h"
#include "liveboard/PresetsWnd.h"

namespace orbena {

bool COrbenaFixturesHost::IsEffectEditorOpen() const
{
    return m_wnd.pEffectWnd != nullptr;
}

void COrbenaFixturesHost::UpdatePresetsWnd()
{
    if (m_wnd.pPresetsWnd)
        m_wnd.pPresetsWnd->UpdateShow();
}

void COrbenaFixturesHost::UpdateDmxChannelsWnd()
{
    if (m_wnd.pChannelsWnd)
        m_wnd.pChannelsWnd->UpdateShow();
}

void COrbenaFixturesHost::Send3DPatch()
{
    m_wnd.Send3DPatch();
}

QRect& COrbenaFixturesHost::AssignIdsRect()
{
    return m_wnd.iniFile.m_rcAssignIdsDlg;
}

QRect& COrbenaFixturesHost::FixturesPosRect()
{
    return m_wnd.iniFile.m_rcFixturesPosDlg;
}

} // namespace orbena
