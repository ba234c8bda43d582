// Removing the selection from a user group, or from the whole show.

#include <QApplication>
#include <QMessageBox>

#include "fixtures/Fixture.h"
#include "fixtures/Matrix.h"
#include "plan/FixtureItem.h"
#include "fixtureplan/FixturesView.h"
#include "fixtureplan/FixturesWnd.h"
#include "plan/MatrixItem.h"
#include "frame/OBTranslate.h"
#include "frame/EditGuard.h"
#include "show/Group.h"
#include "show/Show.h"
#include "show/ShowHost.h"
#include "widgets/OBMessageBox.h"

namespace {

enum { WORD_WARNING = 71, WORD_REMOVE_QUESTION = 382, WORD_PLAYING = 425, WORD_STOP_FIRST = 426 };

// A busy wait with only the paint and timer events let through: a click queued now must
// not change the selection between the making of the removal list and the dropping of
// the plan's items, or an item of a deleted fixture would stay on the plan.
void BeginLongWork()
{
    // Qt stacks override cursors, so each call needs one restoreOverrideCursor; both callers do it
    // near their end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

void CFixturesWnd::ShowPlayingWarning()
{
    OBWarning(this, GetOBWord(WORD_WARNING),
              GetOBWord(WORD_PLAYING) + QLatin1Char('\n') + GetOBWord(WORD_STOP_FIRST));
}

void CFixturesWnd::DropFixtureItem(CFixture* fixture)
{
    m_pView->DropFixtureItem(fixture);
}

void CFixturesWnd::DropMatrixItem(CMatrix* matrix)
{
    m_pView->DropMatrixItem(matrix);
}

// Does nothing while the patch dialog is open, as that dialog works on the same fixtures. In a
// user group only the membership ends; in the global group the fixtures leave the show, and the 3D
// patch is sent again only if that removal went through.
void CFixturesWnd::DelFixtures()
{
    CGroup* group = CurGroup();
    if (m_pPatchDlg || !group || group->selectedFixtures.isEmpty())
        return;
    if (OBQuestion(this, GetOBWord(WORD_WARNING), GetOBWord(WORD_REMOVE_QUESTION)) != QMessageBox::Yes)
        return;
    if (group != m_show.globalGroup) {
        RemoveFixturesFromGroup();
        return;
    }
    if (RemoveFixturesFromShow() && m_show.links.mainWnd)
        m_show.links.mainWnd->Send3DPatch();
}

void CFixturesWnd::RemoveFixturesFromGroup()
{
    CGroup* group = CurGroup();
    BeginLongWork();
    // A copy, so that the removals below cannot shift the list being walked.
    const QList<CFixture*> fixtures = group->selectedFixtures;
    for (int i = fixtures.size() - 1; i >= 0; --i) {
        CFixture* fixture = fixtures.at(i);
        // A fixture with a matrixId of 0 or more belongs to a matrix and leaves together with it
        // in the second loop.
        if (fixture->matrixId >= 0)
            continue;
        DropFixtureItem(fixture);
        group->RemoveFixture(fixture, false, false);
    }
    const QList<CMatrix*> matrices = group->selectedMatrices;
    for (int m = matrices.size() - 1; m >= 0; --m) {
        CMatrix* matrix = matrices.at(m);
        // Walked from the end, so an entry taken out would not move those still to come. The
        // matrix itself goes last, as its fixture list is needed until then.
        for (int i = matrix->fixtures.size() - 1; i >= 0; --i)
            group->RemoveFixture(matrix->fixtures.at(i), false, false);
        DropMatrixItem(matrix);
        group->RemoveMatrix(matrix, false);
    }
    EnableButtons(false);
    m_pView->ResetSelection(true);
    UpdateShowSelection();
    QApplication::restoreOverrideCursor();
    SetModified();
}

// Returns false, with nothing changed, when the show refuses the removal. On true the show, the
// plan and the linked windows have been updated.
bool CFixturesWnd::RemoveFixturesFromShow()
{
    CGroup* group = CurGroup();
    QList<CFixture*> removed;
    // Only loose fixtures are taken here, because the matrices add all of theirs below. With 2
    // loose fixtures and one matrix of 4 selected the list holds 6, and none twice even if the
    // matrix's fixtures are in the selection too.
    for (CFixture* fixture : group->selectedFixtures)
        if (fixture->matrixId < 0)
            removed.append(fixture);
    const QList<CMatrix*> matrices = group->selectedMatrices;
    for (int m = matrices.size() - 1; m >= 0; --m)
        removed.append(matrices.at(m)->fixtures);
    // Asked before the wait cursor and before the first change, so a refusal needs no undoing.
    if (!m_show.CanRemoveFixtures(removed)) {
        ShowPlayingWarning();
        return false;
    }
    BeginLongWork();
    // The plan's items go before the fixtures they show. A loose fixture has its own item to drop,
    // while fixtures of a matrix are covered by the matrix item in the next loop.
    for (CFixture* fixture : removed)
        if (fixture->matrixId < 0)
            DropFixtureItem(fixture);
    for (int m = matrices.size() - 1; m >= 0; --m) {
        DropMatrixItem(matrices.at(m));
        m_show.RemoveMatrix(matrices.at(m));
    }
    m_show.RemoveFixtures(removed, false);
    // The group's selection lists are emptied before UpdateShow and the panels run, so these do
    // not meet fixtures that have just been removed.
    ResetSelection();
    m_show.UpdateShow(false, false);
    UpdateView();
    {
        // The panels rebuild from the show without writing levels meanwhile.
        CEditGuard guard(m_show.busy);
        if (m_show.links.presetsWnd)
            m_show.links.presetsWnd->Release();
        if (m_show.links.dmxChannelsWnd)
            m_show.links.dmxChannelsWnd->UpdateShow();
    }
    QApplication::restoreOverrideCursor();
    SetModified();
    return true;
}
