// Fixture IDs and names: the ordering dialog, the plan's index mode and the fixture options.

#include <QToolButton>

#include "fixtures/Fixture.h"
#include "fixtureplan/FixtureOptionsDlg.h"
#include "fixtureplan/FixturesView.h"
#include "fixtureplan/FixturesWnd.h"
#include "options/DravikIniFile.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/AssignIdsDlg.h"
#include "widgets/AssignIdsWnd.h"
#include "widgets/OBHelpers.h"
#include "widgets/OBMessageBox.h"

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
    EndAssignIds(true);
}

void CFixturesWnd::OnAssignIDsCancel()
{
    EndAssignIds(false);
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

void CFixturesWnd::FixtOptions()
{
    CGroup* group = CurGroup();
    if (!group || group->selectedFixtures.isEmpty())
        return;
    const QList<CFixture*> selected = group->selectedFixtures;
    CFixture* last = selected.last();
    const bool single = selected.size() == 1;
    LockOnTopWnds();
    CFixtureOptionsDlg dlg(last, single, this);
    if (IsValidRect(m_rcFixtOptions))
        dlg.setGeometry(m_rcFixtOptions);
    dlg.setWindowModality(Qt::ApplicationModal);
    dlg.show();
    dlg.activateWindow();
    const int result = dlg.exec();
    m_rcFixtOptions = dlg.geometry();
    RestoreOnTopWnds();
    if (result != QDialog::Accepted)
        return;
    if (single) {
        // A taken ID is not refused: the two fixtures exchange their IDs.
        const int id = dlg.GetId();
        for (CFixture* other : m_show.globalGroup->fixtures) {
            if (other != last && other->id == id) {
                const QString base = other->GetDisplayName();
                other->id = last->id;
                other->SetName(base);
                break;
            }
        }
        last->id = id;
    }
    for (CFixture* fixture : selected) {
        if (fixture->matrixId >= 0)
            continue;
        fixture->SetName(dlg.GetName());
        fixture->nameColor = dlg.GetColorName();
        fixture->showName = dlg.DisplayName();
        fixture->defaultPicture = dlg.DefaultPicture();
        if (!fixture->defaultPicture) {
            fixture->picturePath = dlg.GetPicture();
            fixture->UpdatePicture();
        }
    }
    m_pView->update();
}
