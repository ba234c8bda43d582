/*
 * Runs the plan window's commands against hooks that the concrete window implements for its
 * selection, storage and refresh. The draw-type commands change the selected items, settle
 * m_bDrawLive and then redraw, and that flag also gates the timed refresh. The patch, ID and
 * positions dialogs are shown without blocking; they first claim the window through
 * EnableDialog(false), and their signals lead back to an end handler. Selections are gathered from
 * the plan's items into a fixture list and a matrix list.
 */
#include "widgets/PlanWndCommands.h"

#include <QWidget>

#include "fixtures/Fixture.h"
#include "fixtures/Matrix.h"
#include "fixtures/OBTypes.h"
#include "patch/AddFixturesDlg.h"
#include "plan/MatrixItem.h"
#include "plan/PlanRefresh.h"
#include "plan/PlanView.h"
#include "widgets/AssignIdsDlg.h"
#include "widgets/AssignIdsWnd.h"
#include "widgets/FixturesPosDlg.h"
#include "widgets/OBHelpers.h"

#include <algorithm>

namespace {
// The bounds and the step of a fixture's own zoom and of the plan's.
struct SZoomRange {
    float bottom, top, step;
};
const SZoomRange kItemZoom = {0.5f, 5.0f, 0.5f};
const SZoomRange kPlanZoom = {0.2f, 2.0f, 0.2f};
} // namespace

float CPlanWndCommands::ZoomStep(float zoom, bool in, bool item)
{
    const SZoomRange& r = item ? kItemZoom : kPlanZoom;
    // Clamped to the bound: the plan at 1.9 goes to 2.0, not 2.1.
    return in ? std::min(zoom + r.step, r.top) : std::max(zoom - r.step, r.bottom);
}

bool CPlanWndCommands::CanZoom(float zoom, bool in, bool item)
{
    const SZoomRange& r = item ? kItemZoom : kPlanZoom;
    // Repeated float steps may stop a hair short of a bound; within 0.001 it counts as reached, so
    // no further step without visible effect is offered.
    const float eps = 0.001f;
    return in ? zoom < r.top - eps : zoom > r.bottom + eps;
}

void CPlanWndCommands::ZoomIn()
{
    Zoom(true);
}

void CPlanWndCommands::ZoomOut()
{
    Zoom(false);
}

void CPlanWndCommands::DrawType()
{
    const int t = CurrentDrawType(true);
    // A negative type means nothing is selected, so nothing is changed or marked modified.
    if (t < 0)
        return;
    const int next = NextDrawType(t);
    SetDrawTypes(next);
    // The flag must be settled before UpdateView, which reads it to decide whether the show's
    // levels are written first.
    if (next == FIXT_DRAW_LIVE)
        m_bDrawLive = true;
    else
        UpdateDrawLive();
    UpdateDrawTypeIcon();
    UpdateView();
    SetModified();
}

void CPlanWndCommands::DrawFull()
{
    const int t = CurrentDrawType(false);
    if (t < 0)
        return;
    // Any type other than live full goes to live full, so two presses from a plain type end at
    // live; both need live drawing.
    SetDrawTypes(t == FIXT_DRAW_LIVE_FULL ? FIXT_DRAW_LIVE : FIXT_DRAW_LIVE_FULL);
    m_bDrawLive = true;
    UpdateDrawTypeIcon();
    UpdateView();
    SetModified();
}

void CPlanWndCommands::OnTimer(int elapsed)
{
    // While the plan is not live or the view needs no refresh, the elapsed time is not passed on
    // to the period count.
    if (!m_bDrawLive || !RefreshTimerView())
        return;
    if (PlanRefreshDue(m_nRenderTime, elapsed, m_iRefreshPeriod))
        PlanView()->RefreshLive();
}

void CPlanWndCommands::UpdateView()
{
    if (m_bDrawLive)
        WriteShowLevels();
    PlanView()->update();
}

void CPlanWndCommands::UpdateDmxLevels()
{
    if (m_bDrawLive)
        PlanView()->RefreshLive();
}

bool CPlanWndCommands::OpenPatchDlg(const QList<CFixture*>& fixtures, const QList<CMatrix*>& matrices,
                                    bool* directOutput, const QRect& stored)
{
    // Claims the window for this dialog. The claim is not given back here; the dialog ends through
    // OnPatchOk or OnPatchCancel.
    if (!EnableDialog(false))
        return false;
    QWidget* window = m_pWindow;
    auto* dialog = new CAddFixturesDlg(0, window);
    // The window is the connection's context, but the lambda holds a bare this, so this object
    // must still exist when the dialog finishes.
    QObject::connect(dialog, &QDialog::accepted, window, [this] { OnPatchOk(); });
    QObject::connect(dialog, &QDialog::rejected, window, [this] { OnPatchCancel(); });
    m_pPatchDlg = dialog;
    m_pPatchTab = dialog->PatchTab();
    dialog->LoadPatch(fixtures, matrices, directOutput);
    dialog->ShowAt(stored);
    return true;
}

void CPlanWndCommands::OpenAssignIds(const QList<CFixture*>& selected, bool* directOutput, unsigned char** levels,
                                     int universes, const QRect& stored)
{
    // The selection is tested first: the other way round, an empty selection would leave the
    // window claimed with no dialog to release it.
    if (selected.isEmpty() || !EnableDialog(false))
        return;
    QWidget* window = m_pWindow;
    m_pAssignIdsDlg = new CAssignIdsDlg(window, IsValidRect(stored) ? stored : QRect());
    // The dialog lights the fixture being numbered in the scene layer, which the tick sends
    // whole while the main window's direct-output flag is up.
    m_pAssignIdsDlg->m_pDirectOutput = directOutput;
    m_pAssignIdsDlg->m_pView->SetSceneLayer(levels, universes);
    m_pAssignIdsDlg->UpdateSelection(selected);
    QObject::connect(m_pAssignIdsDlg, &QDialog::accepted, window, [this] { OnAssignIDsOk(); });
    QObject::connect(m_pAssignIdsDlg, &QDialog::rejected, window, [this] { OnAssignIDsCancel(); });
    QObject::connect(m_pAssignIdsDlg, &CAssignIdsDlg::resetSelection, window, [this] { ResetSelection(); });
    m_pAssignIdsDlg->show();
    m_pAssignIdsDlg->activateWindow();
    SetIndexMode(true);
}

void CPlanWndCommands::EndAssignIds(bool accepted)
{
    // Makes a second end call harmless, since the pointer is cleared below.
    if (!m_pAssignIdsDlg)
        return;
    CloseAssignIdsDlg();
    if (accepted)
        m_pAssignIdsDlg->ApplyIds();
    SetIndexMode(false);
    if (accepted) {
        // The selection list is ordered by fixture ID, so new IDs call for reading it again.
        OnSelChanged();
        SetModified();
    }
    // This runs inside the dialog's own accepted or rejected signal, so deleting it at once would
    // pull it away under its caller.
    m_pAssignIdsDlg->deleteLater();
    m_pAssignIdsDlg = nullptr;
    EnableDialog(true);
}

void CPlanWndCommands::OnAssignIDsOk()
{
    EndAssignIds(true);
}

void CPlanWndCommands::OnAssignIDsCancel()
{
    EndAssignIds(false);
}

void CPlanWndCommands::OnFixturesPos()
{
    if (!EnableDialog(false))
        return;
    m_pPosDlg = new CFixturesPosDlg(PlanView(), m_pWindow);
    QObject::connect(m_pPosDlg, &QDialog::accepted, m_pWindow, [this] { OnEndFixturesPos(); });
    // OK and cancel end alike, because the handler only keeps the place and frees the dialog.
    QObject::connect(m_pPosDlg, &QDialog::rejected, m_pWindow, [this] { OnEndFixturesPos(); });
    if (const QRect* stored = FixturesPosPlace(); stored && IsValidRect(*stored))
        m_pPosDlg->setGeometry(*stored);
    m_pPosDlg->show();
    m_pPosDlg->activateWindow();
}

void CPlanWndCommands::OnEndFixturesPos()
{
    if (!m_pPosDlg)
        return;
    // The geometry is read while the dialog still exists, and skipped when the window keeps no
    // place for it.
    if (QRect* stored = FixturesPosPlace())
        *stored = m_pPosDlg->geometry();
    m_pPosDlg->deleteLater();
    m_pPosDlg = nullptr;
    EnableDialog(true);
}

void CPlanWndCommands::SetIndexMode(bool on)
{
    CPlanView* view = PlanView();
    view->m_bIndexMode = on;
    view->update();
    // Lock is called both to take and to give back the lock, so it must run just once each way. If
    // the user had already locked the plan, m_bIndexLocked stays false and switching off leaves
    // that lock alone.
    if (on && !view->m_bLocked) {
        Lock();
        ShowLockTaken(true);
        m_bIndexLocked = true;
    } else if (!on && m_bIndexLocked) {
        Lock();
        ShowLockTaken(false);
        m_bIndexLocked = false;
    }
}

void CPlanWndCommands::AddItemToSelection(CFixtureItem* item, QList<CFixture*>& fixtures, QList<CMatrix*>& matrices)
{
    if (!item)
        return;
    if (item->m_bMatrix) {
        CMatrix* matrix = static_cast<CMatrixItem*>(item)->m_pMatrix;
        if (!matrix)
            return;
        for (CFixture* f : qAsConst(matrix->fixtures))
            if (f->selectedBeam.IsSelected())
                fixtures.append(f);
        // The matrix is listed even when none of its fixtures has a selected beam.
        matrices.append(matrix);
        return;
    }
    CFixture* fixture = item->m_pFixture;
    if (!fixture)
        return;
    // The binary search needs the list to be in ID order already. A new ID 4 among 1, 4 and 7 goes
    // after the existing 4, so equal IDs keep the order they were added in.
    const auto at = std::upper_bound(fixtures.begin(), fixtures.end(), fixture->id,
                                     [](int id, const CFixture* f) { return id < f->id; });
    fixtures.insert(at, fixture);
}

void CPlanWndCommands::ReadPlanSelection(QList<CFixture*>& fixtures, QList<CMatrix*>& matrices)
{
    fixtures.clear();
    matrices.clear();
    const CPlanView* view = PlanView();
    for (CFixtureItem* item : view->m_FixtureItems)
        if (item->m_bSelected)
            AddItemToSelection(item, fixtures, matrices);
    // Matrices come second because their fixtures are appended in cell order; a single fixture
    // inserted after them would search a list that is no longer sorted.
    for (CMatrixItem* item : view->m_MatrixItems)
        if (item->m_bSelected)
            AddItemToSelection(item, fixtures, matrices);
}

void CPlanWndCommands::ShowSelectionInDialogs(const QList<CFixture*>* selected)
{
    // A null list leaves the ID dialog as it is, while the positions dialog is still told to
    // update.
    if (m_pAssignIdsDlg && selected)
        m_pAssignIdsDlg->UpdateSelection(*selected);
    if (m_pPosDlg)
        m_pPosDlg->UpdateSelection();
}
