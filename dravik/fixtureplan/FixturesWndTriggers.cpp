// The fixture plan's share of the input fan-out: a bound group becomes current, then a
// bound sub-group of the current group is selected or released as a click on its button
// would.

#include "fixtureplan/FixturesWnd.h"

#include "fixtureplan/FixturesView.h"
#include "fixtureplan/SubGroupDlg.h"
#include "fixtureplan/SubGroupView.h"
#include "fixtureplan/SubGroupWnd.h"
#include "frame/MainWndHost.h"
#include "frame/InputEvent.h"
#include "options/DravikIniFile.h"
#include "show/Group.h"
#include "show/Show.h"

void CFixturesWnd::Trigger(const SInputEvent& in)
{
    for (int i = 0; i < m_show.groups.size(); ++i) {
        if (in.Fires(m_show.groups.at(i)->trigger, m_show.dmxInLevels)) {
            SelectGroup(i);
            break;
        }
    }
    // The group just made current is searched too: one event may switch the group and
    // pick one of its sub-groups.
    CGroup* group = CurGroup();
    if (!group)
        return;
    for (int i = 0; i < group->subGroups.size(); ++i) {
        if (in.Fires(group->subGroups.at(i)->trigger, m_show.dmxInLevels)) {
            SelectSubGroup(i);
            break;
        }
    }
}

CSubGroupView* CFixturesWnd::SubGroupViewInUse() const
{
    if (m_pSubGroupDlg && pIniFile && static_cast<CDravikIniFile*>(pIniFile)->m_iSubGroupsMode == 2)
        return m_pSubGroupDlg->m_pView;
    return m_pSubGroupWnd ? m_pSubGroupWnd->m_pView : nullptr;
}

void CFixturesWnd::SelectSubGroup(int iSubGroup)
{
    CGroup* group = CurGroup();
    if (!group || iSubGroup < 0 || iSubGroup >= group->subGroups.size())
        return;
    CSubGroup* sub = group->subGroups.at(iSubGroup);
    // Alt held or a trigger dialog open: the main window edits the binding instead.
    if (MainWndHost().SetTrigger(sub->trigger))
        return;
    if (CSubGroupView::ReleaseMode()) {
        CSubGroupView* view = SubGroupViewInUse();
        // A hidden panel follows neither the group nor the plan: bring it up to date, or
        // a binding could select its sub-group but never release it.
        if (view && pIniFile && static_cast<CDravikIniFile*>(pIniFile)->m_iSubGroupsMode == 0) {
            view->UpdateGroup();
            view->UpdateSelection();
        }
        if (view && view->m_ShownSelected.value(iSubGroup)) {
            m_pView->DeSelectBeams(sub->fixtures, sub->beams, true);
            return;
        }
        const int containing = view ? view->m_Containing.value(iSubGroup, -1) : -1;
        if (containing >= 0 && containing < group->subGroups.size()) {
            CSubGroup* larger = group->subGroups.at(containing);
            m_pView->DeSelectBeams(larger->fixtures, larger->beams, false);
        }
        m_pView->SelectBeams(sub->fixtures, sub->beams);
        return;
    }
    if (group->AllSelected(sub->fixtures, sub->beams))
        m_pView->DeSelectBeams(sub->fixtures, sub->beams, true);
    else
        m_pView->SelectBeams(sub->fixtures, sub->beams);
}
