// Fixture IDs: the ordering dialog and the plan's index mode.

#include <QToolButton>

#include "fixtures/Fixture.h"
#include "fixtureplan/FixturesView.h"
#include "fixtureplan/FixturesWnd.h"
#include "options/DravikIniFile.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/AssignIdsDlg.h"
#include "widgets/AssignIdsWnd.h"
#include "widgets/OBHelpers.h"

void CFixturesWnd::AssignIDs()
{
    CGroup* group = CurGroup();
    if (!group || group->selectedFixtures.isEmpty() || !EnableDialog(false))
        return;
    QRect stored;
    if (pIniFile)
        stored = static_cast<CDravikIniFile*>(pIniFile)->m_rcAssignIdsDlg;
    m_pAssignIdsDlg = new CAssignIdsDlg(this, IsValidRect(stored) ? stored : QRect());
    // The dialog lights fixtures in the scene layer, which the tick sends whole while the
    // main window's direct-output flag is up.
    m_pAssignIdsDlg->m_pDirectOutput = m_pDirectOutput;
    m_pAssignIdsDlg->m_pView->SetSceneLayer(m_show.sceneLevels.Data(), m_show.GetNbUniverses());
    m_pAssignIdsDlg->UpdateSelection(group->selectedFixtures);
    connect(m_pAssignIdsDlg, &QDialog::accepted, this, &CFixturesWnd::OnAssignIDsOk);
    connect(m_pAssignIdsDlg, &QDialog::rejected, this, &CFixturesWnd::OnAssignIDsCancel);
    connect(m_pAssignIdsDlg, &CAssignIdsDlg::resetSelection, this, &CFixturesWnd::ResetSelection);
    m_pAssignIdsDlg->show();
    m_pAssignIdsDlg->activateWindow();
    SetIndexMode(true);
}

void CFixturesWnd::CloseAssignIdsDlg()
{
    m_show.ResetDmxLevels();
    if (pIniFile)
        static_cast<CDravikIniFile*>(pIniFile)->m_rcAssignIdsDlg = m_pAssignIdsDlg->geometry();
}

void CFixturesWnd::OnAssignIDsOk()
{
    if (!m_pAssignIdsDlg)
        return;
    CloseAssignIdsDlg();
    CAssignIdsWnd* view = m_pAssignIdsDlg->m_pView;
    const int count = view->GetCount();
    view->SortIds();
    for (int i = 0; i < count; ++i) {
        CFixture* fixture = view->GetFixture(i);
        const int id = view->GetFixtId(i);
        if (!fixture || fixture->id == id)
            continue;
        const QString base = fixture->GetDisplayName();
        fixture->id = id;
        fixture->SetName(base);
    }
    SetIndexMode(false);
    OnSelChanged();
    SetModified();
    m_pAssignIdsDlg->deleteLater();
    m_pAssignIdsDlg = nullptr;
    EnableDialog(true);
}

void CFixturesWnd::OnAssignIDsCancel()
{
    if (!m_pAssignIdsDlg)
        return;
    CloseAssignIdsDlg();
    SetIndexMode(false);
    m_pAssignIdsDlg->deleteLater();
    m_pAssignIdsDlg = nullptr;
    EnableDialog(true);
}

void CFixturesWnd::SetIndexMode(bool bOn)
{
    m_pView->m_bIndexMode = bOn;
    m_pView->update();
    // A plan the user locked stays locked: only the lock taken here is given back.
    if (bOn && !m_pView->m_bLocked) {
        Lock();
        m_pLockBut->setChecked(true);
        m_pLockBut->setEnabled(false);
        m_bRestoreMoveLocked = true;
    } else if (!bOn && m_bRestoreMoveLocked) {
        Lock();
        m_pLockBut->setChecked(false);
        m_pLockBut->setEnabled(true);
        m_bRestoreMoveLocked = false;
    }
}
