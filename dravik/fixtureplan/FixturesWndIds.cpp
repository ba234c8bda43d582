// Fixture IDs and names: the ordering dialog, the lock its index mode takes and the fixture options.

#include <QToolButton>

#include "fixtures/Fixture.h"
#include "fixtureplan/FixtureOptionsDlg.h"
#include "fixtureplan/FixturesView.h"
#include "fixtureplan/FixturesWnd.h"
#include "options/DravikIniFile.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/AssignIdsDlg.h"
#include "widgets/OBHelpers.h"
#include "widgets/OBMessageBox.h"

// Opens the ID dialog and the fixture options for the current group's selection and takes their
// results back. AssignIDs passes on the selection, the scene levels and the remembered place, and
// CloseAssignIdsDlg later clears the levels and stores the place again. FixtOptions waits for its
// dialog, then writes the accepted values to the fixtures.
void CFixturesWnd::AssignIDs()
{
    CGroup* group = CurGroup();
    if (!group)
        return;
    const QRect stored = pIniFile ? static_cast<CDravikIniFile*>(pIniFile)->m_rcAssignIdsDlg : QRect();
    OpenAssignIds(group->selectedFixtures, m_pDirectOutput, m_show.sceneLevels.Data(), m_show.GetNbUniverses(),
                  stored);
}

void CFixturesWnd::CloseAssignIdsDlg()
{
    m_show.ResetDmxLevels();
    // Reads the dialog's geometry, so m_pAssignIdsDlg must still exist when this runs.
    if (pIniFile)
        static_cast<CDravikIniFile*>(pIniFile)->m_rcAssignIdsDlg = m_pAssignIdsDlg->geometry();
}

// While the lock is taken the button looks pressed and cannot be clicked, so the user cannot
// release it from the tool bar.
void CFixturesWnd::ShowLockTaken(bool taken)
{
    m_pLockBut->setChecked(taken);
    m_pLockBut->setEnabled(!taken);
}

void CFixturesWnd::FixtOptions()
{
    CGroup* group = CurGroup();
    if (!group || group->selectedFixtures.isEmpty())
        return;
    // A copy, so the values go to the fixtures that were selected when the dialog opened.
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
    // An ID belongs to one fixture, so it is applied only when a single one is selected.
    if (single) {
        // A taken ID is not refused: the two fixtures exchange their IDs.
        const int id = dlg.GetId();
        for (CFixture* other : m_show.globalGroup->fixtures) {
            if (other != last && other->id == id) {
                const QString base = other->GetDisplayName();
                // If the selected fixture has ID 5 and is given 8, the fixture holding 8 gets 5
                // here, before last->id is overwritten below.
                other->id = last->id;
                other->SetName(base);
                break;
            }
        }
        last->id = id;
    }
    for (CFixture* fixture : selected) {
        // For fixtures in a matrix, only the ID change above applies; name, colour and picture
        // stay as they are.
        if (fixture->matrixId >= 0)
            continue;
        fixture->SetName(dlg.GetName());
        fixture->nameColor = dlg.GetColorName();
        fixture->showName = dlg.DisplayName();
        fixture->defaultPicture = dlg.DefaultPicture();
        // Going back to the default picture leaves the stored path alone.
        if (!fixture->defaultPicture) {
            fixture->picturePath = dlg.GetPicture();
            fixture->UpdatePicture();
        }
    }
    m_pView->update();
}
