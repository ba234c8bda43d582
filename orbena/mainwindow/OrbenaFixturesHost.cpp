/*
 * Answers the fixtures window from the main window's present state: child windows are looked up at
 * each call, and an absent one is skipped. The dialog rectangles are handed out by address, so a
 * caller's change lands in iniFile at once.
 */
#include "mainwindow/OrbenaFixturesHost.h"

#include "liveboard/ChannelsWnd.h"
#include "mainwindow/Orbena.h"
#include "liveboard/PresetsWnd.h"
#include "scenes/ProgramsWnd.h"
#include "scenes/ScenesWnd.h"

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

QRect* COrbenaFixturesHost::PatchDlgRect()
{
    return &m_wnd.iniFile.m_rcPatchDlg;
}

void COrbenaFixturesHost::ReloadCurrentSelection()
{
    if (m_wnd.IsProgramsTabCurrent()) {
        if (m_wnd.pProgramsWnd)
            m_wnd.pProgramsWnd->OnSelChanged();
        return;
    }
    // The range is tested before the array is indexed: an area of -1 or MAX_AREAS reloads nothing.
    const int area = m_wnd.show.mainWndFlags.curArea;
    if (area >= 0 && area < MAX_AREAS && m_wnd.pScenesWnds[area])
        m_wnd.pScenesWnds[area]->OnSelChanged();
}

} // namespace orbena
