// The add-fixtures dialog opened from the fixtures window, and its working patch applied to
// the show, the plan and the windows that depend on the patch.

#include "fixtureview/FixturesWnd.h"

#include <QSet>

#include <QApplication>

#include <algorithm>
#include <cmath>

#include "devices/DeviceManager.h"
#include "engine/Show.h"
#include "fixtures/DrawFixture.h"
#include "fixtures/DrawMatrix.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "fixtures/PatchMoves.h"
#include "fixtureview/FixturesHost.h"
#include "fixtureview/FixturesView.h"
#include "frame/EditGuard.h"
#include "frame/MainWndHost.h"
#include "patch/AddFixturesDlg.h"
#include "patch/PatchTab.h"
#include "plan/FixtureItem.h"
#include "plan/MatrixItem.h"

namespace orbena {

namespace {

// Places the new single fixtures row by row in the block reserved for them: each row
// begins at the lowest bottom edge of the row before, not counting that row's last item.
class CBlockCursor
{
public:
    CBlockCursor(QPoint origin, int columns) : m_origin(origin), m_at(origin), m_columns(columns) {}

    void Place(CFixtureItem* item)
    {
        item->m_Rect.moveTopLeft(m_at);
        if (++m_inRow < m_columns) {
            const QRect placed = item->GetRect();
            m_rowBottom = std::max(m_rowBottom, placed.bottom());
            m_at.rx() = placed.right() + 1;
            return;
        }
        m_inRow = 0;
        m_at = QPoint(m_origin.x(), m_rowBottom);
        m_rowBottom = 20;
    }

private:
    QPoint m_origin;
    QPoint m_at;
    int m_columns;
    int m_inRow = 0;
    int m_rowBottom = 20;
};

bool IsNewSingle(const CDrawFixture* record)
{
    return record && record->bNew && record->nMatrixId < 0;
}

bool HasManyBeams(const CFixtureProfile* profile)
{
    return profile && profile->beamPos.size() > 8;
}

} // namespace

void CFixturesWnd::AddFixtures()
{
    if (!EnableDialog(false))
        return;
    auto* dialog = new CAddFixturesDlg(0, this);
    m_pPatchDlg = dialog;
    m_pPatchTab = dialog->PatchTab();
    connect(dialog, &QDialog::accepted, this, &CFixturesWnd::OnPatchOk);
    connect(dialog, &QDialog::rejected, this, &CFixturesWnd::OnPatchCancel);
    dialog->LoadPatch(m_show.fixtArray, m_show.matrices, &m_show.mainWndFlags.directOutput);
    const QRect* stored = m_pHost ? m_pHost->PatchDlgRect() : nullptr;
    dialog->ShowAt(stored ? *stored : QRect());
}

void CFixturesWnd::ClosePatchDlg()
{
    if (!m_pPatchDlg)
        return;
    if (QRect* stored = m_pHost ? m_pHost->PatchDlgRect() : nullptr)
        *stored = m_pPatchDlg->geometry();
    m_pPatchDlg->deleteLater();
    m_pPatchDlg = nullptr;
    m_pPatchTab = nullptr;
    EnableDialog(true);
}

void CFixturesWnd::OnPatchCancel()
{
    if (!m_pPatchDlg)
        return;
    ResetSelection();
    // The profiles edited in the dialog stay in the library as they are; nothing re-reads them.
    m_show.updatedProfiles.clear();
    ClosePatchDlg();
}

void CFixturesWnd::OnPatchOk()
{
    if (!m_pPatchTab)
        return;
    CPatchTab& tab = *m_pPatchTab;
    ResetSelection();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Only paint and timer events: a queued click must not change the plan meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    for (CFixtureProfile* profile : qAsConst(m_show.updatedProfiles))
        profile->InitChannels();
    m_show.updatedProfiles.clear();

    // Removals: the plan items go first, while their fixtures still exist.
    for (CMatrix* matrix : qAsConst(tab.lstRemovedMatrices))
        m_pView->DropMatrixItem(matrix);
    QList<CFixture*> removed;
    bool cellsDropped = false;
    for (CFixture* f : qAsConst(tab.lstRemovedFixtures)) {
        removed.append(f);
        if (f->matrixId < 0) {
            m_pView->DropFixtureItem(f);
            continue;
        }
        CMatrix* matrix = m_show.GetMatrixFromID(f->matrixId);
        const int k = matrix ? matrix->fixtures.indexOf(f) : -1;
        if (k >= 0 && k < matrix->cells.size()) {
            *matrix->cells[k] = QRect(QPoint(0, 0), QPoint(-1, -1));
            cellsDropped = true;
        }
    }
    // The patch tab may still list a removed fixture's record; its fixture is freed below.
    const QSet<const CFixture*> gone(removed.cbegin(), removed.cend());
    m_show.RemoveFixtures(removed, true);
    for (CMatrix* matrix : QList<CMatrix*>(m_show.emptyMatrices))
        if (tab.lstRemovedMatrices.contains(matrix))
            m_show.RemoveMatrix(matrix);
    m_show.emptyMatrices.clear();
    if (cellsDropped) {
        // From the last to the first, so that the cells stay parallel to the fixtures.
        for (CMatrix* matrix : qAsConst(m_show.matrices))
            for (int k = matrix->cells.size() - 1; k >= 0; --k)
                if (!matrix->cells.at(k)->isValid())
                    delete matrix->cells.takeAt(k);
    }

    // The block of the new single fixtures: q = trunc(sqrt(n)), rows = n / q.
    int n = 0;
    QSize cell(0, 0);
    for (const QList<CDrawFixture*>& universe : qAsConst(tab.lstUniverses))
        for (const CDrawFixture* record : universe)
            if (IsNewSingle(record)) {
                ++n;
                cell = cell.expandedTo(CShow::GetMatrixCell(record->pProfile));
            }
    const int q = static_cast<int>(std::sqrt(static_cast<double>(n)));
    const int rows = q > 0 ? n / q : 0;
    const int columns = std::max(q, rows);
    CBlockCursor block(m_pView->GetIniPos(cell.width() * columns, cell.height() * rows), columns);

    CPatchMoves moves;
    QList<CFixture*> placed;
    for (const QList<CDrawFixture*>& universe : qAsConst(tab.lstUniverses)) {
        for (CDrawFixture* d : universe) {
            if (!d)
                continue;
            if (!d->bNew) {
                CFixture* f = d->pFixture;
                if (!f || gone.contains(f))
                    continue;
                if (moves.Take(*f, *d, m_show.invPanTiltFixtures, m_show.hasInvPanTilt))
                    placed << f;
                if (d->pProfile != f->profile) {
                    f->profile = d->pProfile;
                    if (d->nMatrixId < 0)
                        if (auto* item = static_cast<CFixtureItem*>(f->item))
                            item->UpdateProfile(d->pProfile, f->angle);
                }
                continue;
            }
            if (d->nMatrixId >= 0)
                continue;
            CFixtureProfile* profile = d->pProfile;
            if (HasManyBeams(profile)) {
                // A matrix of one cell, so that matrix effects reach each of its beams.
                auto* item = new CMatrixItem(profile);
                CMatrix* matrix = m_show.AddMatrix(profile, m_show.GetFreeMatrixId(), 1, 1, item);
                CFixture* f = m_show.AddFixture(d->nStartAddress, d->nUniverse, d->nId, matrix->id, d->strName,
                                                profile, d->bInvertPan, d->bInvertTilt, item);
                matrix->AddFixture(f, QRect(QPoint(0, 0), CShow::GetMatrixCell(profile)));
                placed << f;
                matrix->SortFixtArray();
                item->InitMatrix(matrix);
                item->m_Rect.moveTopLeft(m_pView->GetIniPos(item->m_Rect.width(), item->m_Rect.height()));
                m_pView->AddMatrixItem(item);
                continue;
            }
            CFixture* f = m_show.AddFixture(d->nStartAddress, d->nUniverse, d->nId, -1, d->strName, profile,
                                            d->bInvertPan, d->bInvertTilt, nullptr);
            // Made from the fixture, so that its symbol shows the fixture's ID.
            auto* item = new CFixtureItem(f);
            f->SetItem(item);
            block.Place(item);
            placed << f;
            m_pView->AddFixtureItem(item);
        }
    }

    for (CDrawMatrix* m : qAsConst(tab.lstMatrices)) {
        if (!m || m->lstFixtures.isEmpty())
            continue;
        CMatrix* matrix = m->pMatrix;
        CMatrixItem* item = nullptr;
        if (!m->bNew) {
            if (!matrix || !m->bModified)
                continue;
            item = static_cast<CMatrixItem*>(matrix->item);
            matrix->profile = m->pProfile;
            if (item)
                item->UpdateProfile(m->pProfile);
            matrix->width = m->nWidth;
            matrix->height = m->nHeight;
            matrix->InitBeamInfos();
            matrix->ClearFixtures();
        } else {
            item = new CMatrixItem(m->pProfile);
            matrix = m_show.AddMatrix(m->pProfile, m->nId, m->nWidth, m->nHeight, item);
        }
        for (int k = 0; k < m->lstFixtures.size(); ++k) {
            CDrawFixture* d = m->lstFixtures.at(k);
            if (!d)
                continue;
            CFixture* f = m->bNew ? nullptr : d->pFixture;
            if (f && gone.contains(f))
                continue;
            if (!f || d->bNew) {
                f = m_show.AddFixture(d->nStartAddress, d->nUniverse, d->nId, matrix->id, d->strName, d->pProfile,
                                      d->bInvertPan, d->bInvertTilt, item);
                placed << f;
            }
            matrix->AddFixture(f, m->lstCells.value(k));
        }
        matrix->SortFixtArray();
        if (item)
            item->InitMatrix(matrix);
        if (m->bNew) {
            item->m_Rect.moveTopLeft(m_pView->GetIniPos(item->m_Rect.width(), item->m_Rect.height()));
            m_pView->AddMatrixItem(item);
        }
    }

    // What the stored scenes and programs hold follows the new addresses.
    m_show.UpdateAddresses(moves.oldUniverses, moves.oldAddresses, moves.newUniverses, moves.newAddresses,
                           moves.counts);
    m_show.PatchFixturesOnFreeSpaces(placed);
    m_pView->CheckSceneSize();
    m_show.UpdateShow(true);
    UpdateDrawLive();
    m_pView->update();
    if (m_pHost) {
        // The level windows rebuild without writing levels meanwhile.
        CEditGuard guard(m_show.locked);
        m_pHost->UpdatePresetsWnd();
        m_pHost->UpdateDmxChannelsWnd();
    }
    if (pMainWndHost && pMainWndHost->GetDeviceManager())
        pMainWndHost->GetDeviceManager()->ResetNbSaChannels();
    if (m_pHost) {
        m_pHost->ReloadCurrentSelection();
        m_pHost->Send3DPatch();
    }
    QApplication::restoreOverrideCursor();
    SetModified();
    ClosePatchDlg();
}

} // namespace orbena
