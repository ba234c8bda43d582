// Orbena's fixtures window: the selection it hands to the show, the group short-cuts and
// the tool-bar commands.

#include "fixtureview/FixturesWnd.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>

#include <algorithm>

#include "engine/GroupShortCut.h"
#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtures/Matrix.h"
#include "frame/EditGuard.h"
#include "fixtureview/FixturesHost.h"
#include "fixtureview/FixturesView.h"
#include "fixtureview/GroupShortCutDlg.h"
#include "fixtureview/ViewOptionsDlg.h"
#include "plan/MatrixItem.h"
#include "widgets/AssignIdsDlg.h"
#include "widgets/AssignIdsWnd.h"
#include "widgets/FixturesPosDlg.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBHelpers.h"
#include "widgets/SkinManager.h"

namespace orbena {

namespace {
// Entry of the first of four icons that stand in a row, one for each draw type from 0 to 3.
// UpdateDrawTypeIcon adds the type to it, so type 2 takes entry 165.
enum { ICON_DRAW_SHAPE = 163 };

// Runs one of the window's small dialogs modally where it last stood, and keeps its place.
int RunAtRememberedPlace(QDialog& dlg, QRect& remembered)
{
    dlg.setWindowModality(Qt::ApplicationModal);
    // A default-made QRect has its right edge one less than its left and fails this test, so a
    // dialog that has no stored place yet opens where Qt puts it.
    if (remembered.left() <= remembered.right() && remembered.top() <= remembered.bottom())
        dlg.setGeometry(remembered);
    const int result = RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()});
    // The place is kept whatever the result, so a cancelled dialog also opens again where it was
    // left.
    remembered = dlg.geometry();
    return result;
}
}

// Selection.

void CFixturesWnd::OnSelChanged()
{
    UpdateSelection();
}

void CFixturesWnd::UpdateSelection()
{
    // The calls below touch the plan and the dialogs and may signal another selection change. The
    // flag drops such a nested call, so the show's lists are not read again halfway through.
    if (m_bSelLocked)
        return;
    m_bSelLocked = true;
    ReadPlanSelection(m_show.selFixtures, m_show.selMatrices);
    const bool selected = !m_show.selFixtures.isEmpty();
    // The remove action's enabled state serves as the record of the last result, so the buttons
    // are switched only when the selection turns from empty to filled or back.
    if (selected != m_pRemoveAct->isEnabled())
        EnableButtons(selected);
    // These three work from the show's lists and not from the plan, so they must come after
    // ReadPlanSelection has filled them.
    UpdateShowSelection();
    UpdateDrawTypeIcon();
    UpdateZoom();
    m_bSelLocked = false;
}

void CFixturesWnd::AddSelectedItem(CFixtureItem* item)
{
    AddItemToSelection(item, m_show.selFixtures, m_show.selMatrices);
}

void CFixturesWnd::ResetSelection()
{
    // The lists are emptied directly instead of being read back from the plan, so this also works
    // when m_bSelLocked is set and UpdateSelection would return at once.
    m_show.selFixtures.clear();
    m_show.selMatrices.clear();
    EnableButtons(false);
    m_pView->ResetSelection(true);
    UpdateShowSelection();
}

void CFixturesWnd::UpdateShowSelection()
{
    m_show.UpdateSelection();
    ShowSelectionInDialogs(&m_show.selFixtures);
}

bool CFixturesWnd::SelectionBusy() const
{
    // Without a host there is no effect editor to ask about, and only playing blocks the commands.
    return Playing() || (m_pHost && m_pHost->IsEffectEditorOpen());
}

void CFixturesWnd::SelectActiv()
{
    if (!SelectionBusy())
        m_pView->SelectActiv();
}

void CFixturesWnd::SelectAll()
{
    if (!SelectionBusy())
        m_pView->SelectAll();
}

void CFixturesWnd::Select12()
{
    if (!SelectionBusy())
        m_pView->Select12();
}

void CFixturesWnd::InvertSelection()
{
    if (!SelectionBusy())
        m_pView->InvertSelection();
}

// Group short-cuts.

void CFixturesWnd::AddGroup()
{
    CGroupShortCutDlg dlg(m_show, this);
    if (RunAtRememberedPlace(dlg, s_rcShortCutDlg) == QDialog::Accepted)
        UpdateFxBar();
}

void CFixturesWnd::UpdateFxBar()
{
    bool any = false;
    // m_FxActions and m_FxKeys run in parallel: action i stands for key i. With groups on F2 and
    // F5, only entries 1 and 4 show, and the bar itself hides when no key is used.
    for (int i = 0; i < m_FxActions.size(); ++i) {
        bool used = false;
        for (const CGroupShortCut* group : qAsConst(m_show.groupShortCuts))
            used = used || group->key == m_FxKeys.at(i);
        m_FxActions.at(i)->setVisible(used);
        any = any || used;
    }
    m_pFxBar->setVisible(any);
}

void CFixturesWnd::OnFx()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // The action's data is its index in m_FxKeys. As an unsigned number a negative index becomes
    // very large, so the one comparison covers both ends of the range.
    const unsigned d = action->data().toUInt();
    if (d < unsigned(m_FxKeys.size()))
        OnKeyPressed(m_FxKeys.at(int(d)), false);
}

bool CFixturesWnd::OnKeyPressed(int key, bool /*ctrl*/)
{
    if (SelectionBusy())
        return false;
    for (CGroupShortCut* group : qAsConst(m_show.groupShortCuts)) {
        if (group->key != key)
            continue;
        // The key works as a toggle: a group that is wholly selected is deselected, while one
        // selected in part or not at all is selected. Only the first group with this key acts,
        // because the loop returns after it.
        if (m_show.AllSelected(group->fixtures, group->beams))
            m_pView->DeSelectBeams(group->fixtures, group->beams, true);
        else
            m_pView->SelectBeams(group->fixtures, group->beams);
        return true;
    }
    return false;
}

// Zoom: selected fixtures one by one, else the whole plan.

void CFixturesWnd::Zoom(bool in)
{
    if (!m_show.selFixtures.isEmpty() && !m_show.OnlyMatrixIsSelected()) {
        for (CFixtureItem* item : qAsConst(m_pView->m_FixtureItems)) {
            if (!item->m_bSelected || !item->m_pFixture)
                continue;
            float& s = item->m_pFixture->zoom;
            // The reference writes the new factor straight into the fixture. The size is then
            // taken from the item's unzoomed width and height, so the cut to whole pixels does not
            // add up over steps: a width of 33 at 1.5 gives 49, and back at 1.0 it is 33 again.
            s = ZoomStep(s, in, true);
            item->m_Rect.setSize(QSize(int(float(item->m_iWidth) * s), int(float(item->m_iHeight) * s)));
        }
        m_pView->update();
    } else {
        float& z = m_pView->m_fZoom;
        z = ZoomStep(z, in, false);
        m_pView->UpdateSceneSize();
    }
    UpdateZoom();
    SetModified();
}

void CFixturesWnd::UpdateZoom()
{
    const bool item = !m_show.selFixtures.isEmpty() && !m_show.OnlyMatrixIsSelected();
    // With several fixtures selected, the last one decides whether the two actions are enabled.
    // The choice between fixture and plan zoom uses the same test as Zoom, and the two must stay
    // alike.
    const float z = item ? m_show.selFixtures.last()->zoom : m_pView->m_fZoom;
    m_pZoomInAct->setEnabled(CanZoom(z, true, item));
    m_pZoomOutAct->setEnabled(CanZoom(z, false, item));
}

void CFixturesWnd::RotateRight()
{
    m_pView->RotateSelected(true);
}

// Lock, and the lock the index mode takes.

void CFixturesWnd::Lock()
{
    // The view's flag holds the state and the action only mirrors it, so the check mark is right
    // whether the call came from the tool bar or from elsewhere.
    m_pView->m_bLocked = !m_pView->m_bLocked;
    m_pLockAct->setChecked(m_pView->m_bLocked);
    UpdateToolBar();
    SetModified();
}

// Lock checks the action itself.
void CFixturesWnd::ShowLockTaken(bool taken)
{
    m_pLockAct->setEnabled(!taken);
}

// Fixture IDs.

void CFixturesWnd::AssignIDs()
{
    OpenAssignIds(m_show.selFixtures, &m_show.mainWndFlags.directOutput, m_show.sceneDmxLevels.Data(),
                  m_show.sceneDmxLevels.Count(), m_pHost ? m_pHost->AssignIdsRect() : QRect());
}

void CFixturesWnd::CloseAssignIdsDlg()
{
    m_show.ResetDmxLevels(true);
    // The host hands out its stored rectangle itself, so this assignment sets the place that
    // AssignIDs passes on at the next opening.
    if (m_pHost)
        m_pHost->AssignIdsRect() = m_pAssignIdsDlg->geometry();
}

// Fixture positions.

QRect* CFixturesWnd::FixturesPosPlace()
{
    return m_pHost ? &m_pHost->FixturesPosRect() : nullptr;
}

// The patch.

void CFixturesWnd::DelFixtures()
{
    if (m_pPatchDlg || RefreshTimerView() || (m_show.selFixtures.isEmpty() && m_show.selMatrices.isEmpty()))
        return;
    // Only paint and timer events meanwhile: a click now must not change the selection
    // between the making of the removal list and the dropping of the items.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QList<CFixture*> removed;
    // A fixture with a matrixId of 0 or more belongs to a matrix and is skipped here. It goes only
    // together with its matrix in the loop below, which also keeps it from being listed twice.
    for (CFixture* f : qAsConst(m_show.selFixtures))
        if (f->matrixId < 0) {
            removed.append(f);
            // The item goes with its fixture: nothing else would free it.
            m_pView->DropFixtureItem(f);
        }
    // The loop works on a copy, so its indexes stay valid even if RemoveMatrix changes the show's
    // selection list. Each matrix gives up its fixtures and its plan item before it is removed,
    // since both steps still need it.
    const QList<CMatrix*> matrices = m_show.selMatrices;
    for (int m = matrices.size() - 1; m >= 0; --m) {
        CMatrix* matrix = matrices.at(m);
        removed.append(matrix->fixtures);
        m_pView->DropMatrixItem(matrix);
        m_show.RemoveMatrix(matrix);
    }
    m_show.RemoveFixtures(removed, false);
    // The selection lists can still point to what was just removed, so they are emptied before
    // UpdateShow and the window updates run.
    ResetSelection();
    m_show.UpdateShow(false);
    m_pView->update();
    if (m_pHost) {
        // The level windows rebuild without writing levels meanwhile.
        CEditGuard guard(m_show.locked);
        m_pHost->UpdatePresetsWnd();
        m_pHost->UpdateDmxChannelsWnd();
    }
    if (m_pHost)
        m_pHost->Send3DPatch();
    // Qt keeps override cursors on a stack, so each set needs its own restore. A return added
    // between the two would leave the wait cursor on.
    QApplication::restoreOverrideCursor();
    SetModified();
}

void CFixturesWnd::DefaultLevels()
{
    m_show.SetDefaultDmxLevels(false, true, true, false);
}

// Draw types.

int CFixturesWnd::CurrentDrawType(bool matrix) const
{
    if (m_show.selFixtures.isEmpty())
        return -1;
    // The last selected fixture speaks for the whole selection. If its matrix is asked for but its
    // ID finds none, the fixture's own type is returned.
    const CFixture* last = m_show.selFixtures.last();
    if (matrix && last->matrixId >= 0)
        if (const CMatrix* m = m_show.GetMatrixFromID(last->matrixId))
            return m->drawType;
    return last->drawType;
}

void CFixturesWnd::SetDrawTypes(int type)
{
    const eFixtDrawType t = DrawTypeOf(type);
    for (CFixture* f : qAsConst(m_show.selFixtures))
        f->drawType = t;
    for (CMatrix* m : qAsConst(m_show.selMatrices))
        m->drawType = t;
}

void CFixturesWnd::UpdateDrawTypeIcon()
{
    const int t = CurrentDrawType(true);
    if (t < 0 || !pSkinManager)
        return;
    // A type above 3 has no icon of its own and shows the first one: type 5 gives entry 163.
    const int k = t <= 3 ? t : 0;
    m_pDrawTypeAct->setIcon(QIcon(pSkinManager->m_listIcons32.value(ICON_DRAW_SHAPE + k)));
}

// View options.

void CFixturesWnd::Options()
{
    CViewOptionsDlg dlg(m_pView, this);
    if (RunAtRememberedPlace(dlg, s_rcOptionsDlg) != QDialog::Accepted)
        return;
    CFixturesView& view = *m_pView;
    view.m_bGrid = dlg.m_pGrid->isChecked();
    view.m_bMagnetic = dlg.m_pMagnetic->isChecked();
    view.m_BackColor = dlg.m_Color;
    view.m_bPicture = dlg.m_pImage->isChecked();
    view.m_PicturePath = dlg.m_pPath->text();
    // A combo box with nothing chosen has index -1, which the clamp turns into mode 0 before the
    // cast.
    view.m_ePictureMode = static_cast<eDisplayMode>(std::clamp(dlg.m_pPictureMode->currentIndex(), 0, 2));
    // LoadImageBack takes no arguments, so the path and the mode have to be in the view before it
    // runs.
    if (view.m_bPicture)
        view.LoadImageBack();
    view.SetSceneSize(dlg.m_pWidth->value(), dlg.m_pHeight->value());
    SetModified();
}

} // namespace orbena
