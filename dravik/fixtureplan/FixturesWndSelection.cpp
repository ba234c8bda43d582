// The fixtures window's selection road to the show, and the plan's live refresh.

#include "fixtureplan/FixturesWnd.h"

#include "fixtureplan/FixturesView.h"
#include "fixtureplan/SubGroupDlg.h"
#include "fixtureplan/SubGroupWnd.h"
#include "fixtures/Fixture.h"
#include "options/DravikIniFile.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/HTabsWnd.h"
#include "widgets/OBTabsWnd.h"

// Carries a selection made on the plan into the current group's lists, then to the show, the
// dialogs and the sub-group panel. The lock turns a nested announcement into a no-op, so the lists
// are not rebuilt while they are being read.
void CFixturesWnd::OnSelChanged()
{
    // Rebuilding the lists may make the plan announce again.
    if (m_bSelLocked)
        return;
    CGroup* group = CurGroup();
    if (!group)
        return;
    m_bSelLocked = true;
    ReadPlanSelection(group->selectedFixtures, group->selectedMatrices);
    UpdateShowSelection();
    UpdateButtons();
    m_bSelLocked = false;
    SetModified();
}

void CFixturesWnd::AddSelectedItem(CFixtureItem* pItem)
{
    if (CGroup* group = CurGroup())
        AddItemToSelection(pItem, group->selectedFixtures, group->selectedMatrices);
}

// The step shared by all selection changes here: the group's lists must already be final, since
// the show and the panels are refreshed from them. Without a current group the dialogs get a null
// list.
void CFixturesWnd::UpdateShowSelection()
{
    m_show.UpdateSelection();
    CGroup* group = CurGroup();
    ShowSelectionInDialogs(group ? &group->selectedFixtures : nullptr);
    // Mode 1 is the docked panel and 2 the floating one. With any other value, or without
    // settings, neither is refreshed.
    const int mode = pIniFile ? static_cast<CDravikIniFile*>(pIniFile)->m_iSubGroupsMode : 0;
    if (mode == 1)
        m_pSubGroupWnd->UpdateSelection();
    else if (mode == 2 && m_pSubGroupDlg)
        m_pSubGroupDlg->UpdateSelection();
}

void CFixturesWnd::SelectFixtures(QList<CFixture*>& list)
{
    if (CGroup* group = CurGroup()) {
        // The old selection is emptied first, so what the plan selects next does not add to it.
        group->selectedFixtures.clear();
        group->selectedMatrices.clear();
    }
    m_pView->SelectFixtures(list);
    UpdateShowSelection();
}

void CFixturesWnd::ResetSelection()
{
    if (CGroup* group = CurGroup()) {
        group->selectedFixtures.clear();
        group->selectedMatrices.clear();
    }
    EnableButtons(false);
    m_pView->ResetSelection(true);
    UpdateShowSelection();
}

void CFixturesWnd::SelectActiv()
{
    m_pView->SelectActiv();
}

void CFixturesWnd::SelectAll()
{
    m_pView->SelectAll();
}

void CFixturesWnd::Select12()
{
    m_pView->Select12();
}

void CFixturesWnd::InvertSelection()
{
    m_pView->InvertSelection();
}

// Tries the current group first. If the plan finds nothing to select there and a later group is
// current, it switches to the first group and tries once more; at index 0 or below there is
// nowhere else to look.
void CFixturesWnd::SelectEffectFixtures(CEffect* pEffect)
{
    if (!pEffect)
        return;
    if (m_pView->SelectEffectFixtures(pEffect) || CurGroupIndex() <= 0)
        return;
    // The state of the group being left is saved while it is still current. The tab index is then
    // set by hand, and UpdateGroup must follow the change of curGroup so that the second attempt
    // works on the new group's plan.
    SaveCurGroupState();
    if (!m_pTabs->m_pTabs->m_listNames.isEmpty())
        m_pTabs->m_pTabs->m_iCurTab = 0;
    m_pTabs->m_pTabs->update();
    m_show.curGroup = m_show.groups.first();
    UpdateGroup();
    m_pView->SelectEffectFixtures(pEffect);
}

void CFixturesWnd::UpdateFrameRate()
{
    const int value = pIniFile ? pIniFile->m_i2DViewRender : 1;
    // A setting of 1, also used without settings, gives a period of 40, and 3 gives 120: a higher
    // value means a slower refresh.
    m_iRefreshPeriod = value * 40;
}

// Tells whether the plan can change by itself: during playback, while a scene is edited, or with
// live channels.
bool CFixturesWnd::RefreshTimerView()
{
    return m_show.playing || m_show.editScene || m_show.HasLiveChannels();
}


void CFixturesWnd::StartPlaying()
{
    m_pView->update();
}

void CFixturesWnd::StopPlaying()
{
    m_pView->update();
}
