// The fixtures window's groups: tabs, the group shown on the plan and its saved state.

#include "fixtureplan/FixturesWnd.h"

#include <QScrollBar>
#include <QToolButton>

#include "fixtureplan/FixtViewScrollArea.h"
#include "fixtureplan/FixturesView.h"
#include "fixtureplan/GroupOptionsDlg.h"
#include "plan/MatrixItem.h"
#include "fixtureplan/SubGroupDlg.h"
#include "fixtureplan/SubGroupWnd.h"
#include "fixtures/Fixture.h"
#include "fixtures/Matrix.h"
#include "frame/MainWndHost.h"
#include "options/DravikIniFile.h"
#include "show/Group.h"
#include "show/Show.h"
#include "show/ShowGroupSwap.h"
#include "widgets/HTabsWnd.h"
#include "widgets/OBHelpers.h"
#include "widgets/OBMessageBox.h"
#include "widgets/OBTabsWnd.h"

namespace {
// Keeps the tabs, the show's current group and the plan in step. A change of group first saves the
// view state of the group being left, then changes curGroup, then reloads the plan through
// UpdateGroupSelection and UpdateGroup. Adding, removing and swapping groups start with the same
// save, because saving after curGroup or its index has changed would store the view under the
// wrong group. The plan's items are short-lived: UpdateFixtures makes new ones from the values
// stored for the current slot.
QStringList GroupNames(const CShow& show)
{
    QStringList names;
    for (const CGroup* group : show.groups)
        names << group->name;
    return names;
}

// Without settings the mode is 0, so UpdateGroup refreshes neither the docked panel (1) nor the
// floating one (2).
int SubGroupsMode()
{
    return pIniFile ? static_cast<CDravikIniFile*>(pIniFile)->m_iSubGroupsMode : 0;
}
}

void CFixturesWnd::UpdateShow()
{
    m_pTabs->m_pTabs->Update(GroupNames(m_show));
    // With no current group the index is -1, and the clamp marks tab 0 instead.
    m_pTabs->m_pTabs->m_iCurTab = std::max(CurGroupIndex(), 0);
    m_pTabs->m_pTabs->update();
    m_pLockBut->setChecked(m_pView->m_bLocked);
    UpdateGroupSelection(true);
}

void CFixturesWnd::SetCurGroup(int n)
{
    // An index outside the list changes nothing, not even the saved state of the current group.
    if (n < 0 || n >= m_show.groups.size())
        return;
    SaveCurGroupState();
    m_show.curGroup = m_show.groups.at(n);
    UpdateGroupSelection(true);
    SetCurGroupPage();
}

void CFixturesWnd::OnTabChanged(int iTab)
{
    SetCurGroup(iTab);
}

// For a change that does not start at the tab bar: unlike OnTabChanged, it has to move the current
// tab itself. Choosing the group already shown returns early and spares a rebuild of the plan.
void CFixturesWnd::SelectGroup(int n)
{
    if (n == CurGroupIndex())
        return;
    SetCurGroup(n);
    if (n >= 0 && n < m_pTabs->m_pTabs->m_listNames.size())
        m_pTabs->m_pTabs->m_iCurTab = n;
    m_pTabs->m_pTabs->update();
}

void CFixturesWnd::SetCurGroupPage()
{
    CGroup* group = CurGroup();
    IPagesWnd* pages = m_show.links.pagesWnd;
    if (!group || !pages || group->page < 0 || group->page >= m_show.pages.size())
        return;
    // Pages count from 0, but their tabs start one further on: a group with page 2 opens tab 3. In
    // any mode but the normal one the pages window is left as it is.
    if (pages->GetMode() == IPagesWnd::MODE_NORMAL)
        pages->SetCurTab(group->page + 1);
}

void CFixturesWnd::OnTabAdded()
{
    AddGroup();
}

// Extends only the show, as the tab bar has its new tab by the time this runs. Passing false below
// leaves each fixture's selected beam alone instead of restoring a saved one.
void CFixturesWnd::AddGroup()
{
    SaveCurGroupState();
    m_show.AddGroup(QStringLiteral("New"));
    UpdateGroupSelection(false);
    SetModified();
}

void CFixturesWnd::OnAddToNewGroup()
{
    // A refused group lock adds no tab: then no group either.
    const int before = m_pTabs->m_pTabs->m_listNames.size();
    m_pTabs->m_pTabs->AddTab(QStringLiteral("New"), -1);
    if (m_pTabs->m_pTabs->m_listNames.size() > before)
        AddGroup();
}

void CFixturesWnd::OnAddToGroup(int iGroup)
{
    // Index 0, the global group, is refused as a target along with indexes outside the list.
    if (iGroup <= 0 || iGroup >= m_show.groups.size())
        return;
    SaveCurGroupState();
    m_show.AddSelectedToGroup(iGroup);
    if (iGroup < m_pTabs->m_pTabs->m_listNames.size())
        m_pTabs->m_pTabs->m_iCurTab = iGroup;
    m_pTabs->m_pTabs->update();
    UpdateGroupSelection(false);
    SetModified();
}

void CFixturesWnd::OnTabClosed(int iTab)
{
    RemoveGroup(iTab, m_pTabs->m_pTabs->m_iCurTab);
}

void CFixturesWnd::RemoveGroup(int n, int nCurrent)
{
    // The global group cannot be removed. As n is at least 1, the list holds two or more groups
    // here, so first() below still finds one after the removal.
    if (n <= 0 || n >= m_show.groups.size())
        return;
    SaveCurGroupState();
    m_show.RemoveGroup(n);
    // The tab index is looked up in the shortened list. If the last of three groups is removed and
    // nCurrent is still 2, value(2) finds nothing and the first group becomes current.
    m_show.curGroup = m_show.groups.value(nCurrent, m_show.groups.first());
    UpdateGroupSelection(true);
    SetCurGroupPage();
    SetModified();
}

void CFixturesWnd::OnTabDropped(int iTab1, int iTab2)
{
    SaveCurGroupState();
    // Tab numbers are used directly as group indexes, so the groups have to follow each move of a
    // tab.
    SwapShowGroups(m_show, iTab1, iTab2);
    SetModified();
}

void CFixturesWnd::OnTabDoubleClicked(int iTab)
{
    if (iTab >= 0 && iTab < m_show.groups.size())
        ShowGroupOptions(m_show.groups.at(iTab));
}

void CFixturesWnd::Options()
{
    if (CurGroup())
        ShowGroupOptions(CurGroup());
}

void CFixturesWnd::ShowGroupOptions(CGroup* pGroup)
{
    if (!MainWndHost().EnableAction(EA_GROUPS_EDIT))
        return;
    const bool global = pGroup == m_show.globalGroup;
    // A user group's dialog offers no scene size: it belongs to the global group.
    QRect scene(QPoint(0, 0), QPoint(-1, -1)), minimum = scene;
    if (global) {
        scene = m_pView->m_SceneRect;
        minimum = m_pView->GetMinViewRect();
    } else {
        // Copies the crop as it now stands on the plan, so the dialog does not work with the one
        // from the last save.
        pGroup->cropRect = m_pView->m_CropRect;
    }
    LockOnTopWnds();
    CGroupOptionsDlg dlg(pGroup, scene, minimum, this);
    // The remembered place is invalid until the dialog has been shown once in this run; the dialog
    // then chooses its own.
    if (m_rcGroupOptions.isValid())
        dlg.setGeometry(m_rcGroupOptions);
    dlg.setWindowModality(Qt::ApplicationModal);
    const int result = dlg.exec();
    // Read before the result is tested, so the place is remembered after a cancel too.
    m_rcGroupOptions = dlg.geometry();
    RestoreOnTopWnds();
    if (result != QDialog::Accepted)
        return;
    CHTabsWnd* tabs = m_pTabs->m_pTabs;
    // The new name goes to the current tab, so pGroup is expected to be the current group.
    tabs->SetTabName(tabs->m_iCurTab, pGroup->name);
    tabs->UpdateTabRects();
    m_pView->UpdateGroup(pGroup, global);
    SetModified();
}

void CFixturesWnd::UpdateGroupSelection(bool bRestoreBeams)
{
    CGroup* group = CurGroup();
    if (!group)
        return;
    if (bRestoreBeams) {
        // The two lists run in parallel, one saved beam per fixture. Stopping at the shorter one
        // lets a fixture without a saved entry keep its beam.
        for (int i = 0; i < group->fixtures.size() && i < group->beamSelections.size(); ++i)
            group->fixtures.at(i)->selectedBeam = *group->beamSelections.at(i);
    }
    // Has to come first: it recreates the plan items that the selection calls after it work on.
    UpdateGroup();
    UpdateShowSelection();
    UpdateButtons();
    m_pView->UpdateSelection();
}

void CFixturesWnd::UpdateGroup()
{
    CGroup* group = CurGroup();
    if (!group)
        return;
    m_pView->UpdateGroup(group, group == m_show.globalGroup);
    // A scroll bar cuts values outside its range, so the view is set up for the group before the
    // stored offsets are applied.
    SetScrollPos(group->scrollX, group->scrollY);
    UpdateFixtures();
    UpdateDrawLive();
    UpdateToolBar();
    if (SubGroupsMode() == 1)
        m_pSubGroupWnd->UpdateGroup();
    else if (SubGroupsMode() == 2 && m_pSubGroupDlg)
        m_pSubGroupDlg->UpdateGroup();
}

void CFixturesWnd::UpdateFixtures()
{
    CGroup* group = CurGroup();
    // Done before the test for a group, so the plan is emptied when there is none.
    m_pView->Clear();
    if (!group)
        return;
    const int slot = CurrentSlot();
    for (CFixture* fixture : group->fixtures) {
        // A fixture in a matrix gets no item of its own; the loop over the matrices below gives it
        // the matrix's item.
        if (fixture->matrixId >= 0)
            continue;
        auto* item = new CFixtureItem(fixture, false);
        item->m_iDrawType = fixture->GetGroupDrawType(slot);
        item->m_fZoom = fixture->GetGroupZoom(slot);
        const QPoint pos = fixture->GetGroupPos(slot);
        // The size is cut to whole pixels: a width of 33 at zoom 1.5 gives int(49.5), so 49.
        item->m_Rect = QRect(pos.x(), pos.y(), int(float(item->m_iWidth) * item->m_fZoom),
                             int(float(item->m_iHeight) * item->m_fZoom));
        fixture->SetItem(item);
        m_pView->AddFixtureItem(item);
    }
    for (CMatrix* matrix : group->matrices) {
        auto* item = new CMatrixItem(matrix);
        item->m_iDrawType = matrix->GetGroupDrawType(slot);
        item->m_fZoom = 1.0f;
        item->m_Rect.moveTopLeft(matrix->GetGroupPos(slot));
        item->InitMatrix(matrix);
        matrix->SetItem(item);
        // The fixtures share their matrix's item, so going from a fixture to its item works for
        // them as well.
        for (CFixture* f : matrix->fixtures)
            f->SetItem(item);
        m_pView->AddMatrixItem(item);
    }
    m_pView->UpdateSelection();
}

void CFixturesWnd::WriteShowLevels()
{
    m_show.WriteDmxLevels();
}

// Starts from false and checks the types stored for the current slot, so a flag raised for another
// group does not linger. Fixtures in a matrix are passed over, since the matrix's own type decides
// how they are drawn.
void CFixturesWnd::UpdateDrawLive()
{
    m_bDrawLive = false;
    CGroup* group = CurGroup();
    if (!group)
        return;
    const int slot = CurrentSlot();
    auto live = [](eFixtDrawType t) { return t == FIXT_DRAW_LIVE || t == FIXT_DRAW_LIVE_FULL; };
    for (const CFixture* f : group->fixtures)
        if (f->matrixId < 0 && live(f->GetGroupDrawType(slot)))
            m_bDrawLive = true;
    for (const CMatrix* m : group->matrices)
        if (live(m->GetGroupDrawType(slot)))
            m_bDrawLive = true;
}

void CFixturesWnd::SaveCurGroupState()
{
    CGroup* group = CurGroup();
    if (!group)
        return;
    group->SaveState(CurGroupIndex(), GetScrollX(), GetScrollY(), m_pView->m_CropRect);
    // A user group leaves the stored scene size untouched; only the global group writes it back.
    if (group == m_show.globalGroup)
        group->sceneRect = m_pView->m_SceneRect;
}

int CFixturesWnd::GetScrollX() const
{
    return m_pScrollArea->horizontalScrollBar() ? m_pScrollArea->horizontalScrollBar()->value() : 0;
}

int CFixturesWnd::GetScrollY() const
{
    return m_pScrollArea->verticalScrollBar() ? m_pScrollArea->verticalScrollBar()->value() : 0;
}

void CFixturesWnd::SetScrollPos(int x, int y)
{
    if (m_pScrollArea->horizontalScrollBar())
        m_pScrollArea->horizontalScrollBar()->setValue(x);
    if (m_pScrollArea->verticalScrollBar())
        m_pScrollArea->verticalScrollBar()->setValue(y);
}
