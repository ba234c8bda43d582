// Applying the patch dialog's working patch to the show, the plan and the other windows.

#include <QApplication>

#include <cmath>

#include "devices/DeviceManager.h"
#include "fixtures/DrawFixture.h"
#include "fixtures/DrawMatrix.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "fixtures/PatchMoves.h"
#include "plan/FixtureItem.h"
#include "fixtureplan/FixturesView.h"
#include "fixtureplan/FixturesWnd.h"
#include "plan/MatrixItem.h"
#include "frame/MainWndHost.h"
#include "options/DravikIniFile.h"
#include "patch/AddFixturesDlg.h"
#include "patch/PatchTab.h"
#include "widgets/OBHelpers.h"
#include "frame/EditGuard.h"
#include "show/Group.h"
#include "show/Show.h"
#include "show/ShowHost.h"

namespace {

// A profile's plan symbol: 20 units per beam cell.
QSize SymbolSize(const CFixtureProfile* profile)
{
    if (!profile || profile->beamPos.isEmpty())
        return QSize(20, 20);
    return QSize(int(20.0f * (profile->beamPosMaxX + 1.0f)), int(20.0f * (profile->beamPosMaxY + 1.0f)));
}

void AddOnce(QList<CFixtureProfile*>& profiles, CFixtureProfile* profile)
{
    if (!profiles.contains(profile))
        profiles.append(profile);
}

}  // namespace

void CFixturesWnd::AddFixtures()
{
    if (!EnableDialog(false))
        return;
    auto* dialog = new CAddFixturesDlg(0, this);
    m_pPatchDlg = dialog;
    m_pPatchTab = dialog->PatchTab();
    connect(dialog, &QDialog::accepted, this, &CFixturesWnd::OnPatchOk);
    connect(dialog, &QDialog::rejected, this, &CFixturesWnd::OnPatchCancel);
    dialog->LoadPatch(m_show.globalGroup->fixtures, m_show.globalGroup->matrices, m_pDirectOutput);
    dialog->ShowAt(pIniFile ? static_cast<CDravikIniFile*>(pIniFile)->m_rcPatchDlg : QRect());
}

void CFixturesWnd::ClosePatchDlg()
{
    if (pIniFile && m_pPatchDlg)
        static_cast<CDravikIniFile*>(pIniFile)->m_rcPatchDlg = m_pPatchDlg->geometry();
    if (m_pPatchDlg)
        m_pPatchDlg->deleteLater();
    m_pPatchDlg = nullptr;
    m_pPatchTab = nullptr;
    EnableDialog(true);
}

void CFixturesWnd::OnPatchCancel()
{
    m_show.newProfiles.clear();
    ClosePatchDlg();
}

void CFixturesWnd::OnPatchOk()
{
    if (!m_pPatchTab)
        return;
    CPatchTab& tab = *m_pPatchTab;
    SelectGroup(0);
    CGroup* global = m_show.globalGroup;

    QList<CFixture*> removed = tab.lstRemovedFixtures;
    if (!removed.isEmpty()) {
        if (!m_show.CanRemoveFixtures(removed)) {
            ShowPlayingWarning();
            m_show.newProfiles.clear();
            ClosePatchDlg();
            return;
        }
        if (m_show.links.presetsWnd)
            m_show.links.presetsWnd->Release();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Only paint and timer events: a queued click must not change the plan meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    SaveCurGroupState();
    for (CFixtureProfile* profile : m_show.newProfiles)
        profile->InitChannels();
    m_show.newProfiles.clear();

    // Removals.
    for (CMatrix* matrix : tab.lstRemovedMatrices)
        DropMatrixItem(matrix);
    bool emptied = false;
    for (CFixture* fixture : removed) {
        if (fixture->matrixId < 0) {
            DropFixtureItem(fixture);
            continue;
        }
        for (CMatrix* matrix : global->matrices) {
            const int k = matrix->id == fixture->matrixId ? matrix->fixtures.indexOf(fixture) : -1;
            if (k >= 0 && k < matrix->cells.size()) {
                *matrix->cells[k] = QRect(0, 0, -1, -1);
                emptied = true;
            }
        }
    }
    m_show.RemoveFixtures(removed, true);
    for (CMatrix* matrix : QList<CMatrix*>(global->emptiedMatrices)) {
        // Through the show, so that user groups and effects let go of it too.
        if (tab.lstRemovedMatrices.contains(matrix))
            m_show.RemoveMatrix(matrix);
    }
    global->emptiedMatrices.clear();
    if (emptied) {
        for (CMatrix* matrix : global->matrices)
            for (int k = matrix->cells.size() - 1; k >= 0; --k)
                if (!matrix->cells.at(k)->isValid())
                    delete matrix->cells.takeAt(k);
    }

    // The block of new free fixtures, row by row.
    int n = 0;
    QSize symbol(0, 0);
    for (const QList<CDrawFixture*>& universe : tab.lstUniverses)
        for (const CDrawFixture* record : universe)
            if (record && record->bNew && record->nMatrixId < 0) {
                ++n;
                symbol = symbol.expandedTo(SymbolSize(record->pProfile));
            }
    const int side = static_cast<int>(std::sqrt(static_cast<double>(n)));
    const int perRow = side > 0 ? n / side : 0;
    const QPoint corner = m_pView->GetIniPos(perRow * symbol.width(), perRow * symbol.height());
    int x = corner.x(), y = corner.y(), column = 0, rowBottom = 20;

    CPatchMoves moves;
    QList<CFixture*> added, changed;
    QList<CFixtureProfile*> profiles;
    CMatrix* effectsMatrix = nullptr;
    bool planChanged = false;
    for (const QList<CDrawFixture*>& universe : tab.lstUniverses) {
        for (CDrawFixture* record : universe) {
            if (!record)
                continue;
            if (!record->bNew) {
                CFixture* f = record->pFixture;
                if (!f)
                    continue;
                if (moves.Take(*f, *record, m_show.invertingFixtures, m_show.inverting))
                    changed << f;
                if (record->pProfile != f->profile) {
                    f->profile = record->pProfile;
                    planChanged = true;
                    if (f->matrixId < 0)
                        for (CFixtureItem* item : m_pView->m_FixtureItems)
                            if (item->m_pFixture == f)
                                item->UpdateProfile(record->pProfile, f->angle);
                }
                continue;
            }
            if (record->nMatrixId >= 0)
                continue;
            CFixtureProfile* profile = record->pProfile;
            if (profile && profile->beamPos.size() > 8) {
                // Many beams: a matrix of one cell, so that matrix effects reach each beam.
                auto* item = new CMatrixItem(profile);
                CMatrix* matrix = m_show.AddMatrix(profile, m_show.GetFreeMatrixId(), 1, 1, item);
                if (profile->HasColorMixing())
                    effectsMatrix = matrix;
                const QSize size = SymbolSize(profile);
                CFixture* f = m_show.AddFixture(record->nStartAddress, record->nUniverse, record->nId, matrix->id,
                                                record->strName, profile, record->bInvertPan, record->bInvertTilt,
                                                item);
                matrix->AddFixture(f, QRect(0, 0, size.width(), size.height()));
                added << f;
                changed << f;
                AddOnce(profiles, profile);
                matrix->SortFixtArray();
                item->InitMatrix(matrix);
                item->m_Rect.moveTopLeft(m_pView->GetIniPos(item->m_Rect.width(), item->m_Rect.height()));
                matrix->SetItem(item);
                f->SetItem(item);
                m_pView->AddMatrixItem(item);
                continue;
            }
            auto* item = new CFixtureItem(profile, false);
            item->m_Rect.moveTopLeft(QPoint(x, y));
            if (++column == perRow) {
                column = 0;
                y = rowBottom;
                rowBottom = 20;
                x = corner.x();
            } else {
                rowBottom = std::max(rowBottom, item->GetRect().bottom());
                x += item->m_Rect.width();
            }
            CFixture* f = m_show.AddFixture(record->nStartAddress, record->nUniverse, record->nId, -1, record->strName,
                                            profile, record->bInvertPan, record->bInvertTilt, item);
            // The symbol shows the fixture's ID once there is a fixture.
            const QPoint at = item->m_Rect.topLeft();
            item->Init(profile ? profile->shape : SHAPE_RECT, f->id, f->angle, profile, false);
            item->m_Rect.moveTopLeft(at);
            item->m_pFixture = f;
            item->m_Painter.fixture = f;
            f->SetItem(item);
            added << f;
            changed << f;
            AddOnce(profiles, profile);
            m_pView->AddFixtureItem(item);
        }
    }

    for (CDrawMatrix* record : tab.lstMatrices) {
        if (!record || record->lstFixtures.isEmpty())
            continue;
        CMatrix* matrix = record->pMatrix;
        CMatrixItem* item = nullptr;
        if (!record->bNew && matrix) {
            if (!record->bModified)
                continue;
            for (CMatrixItem* i : m_pView->m_MatrixItems)
                if (i->m_pMatrix == matrix)
                    item = i;
            matrix->profile = record->pProfile;
            if (item)
                item->UpdateProfile(record->pProfile);
            matrix->width = record->nWidth;
            matrix->height = record->nHeight;
            matrix->InitBeamInfos();
            matrix->ClearFixtures();
            planChanged = true;
        } else {
            item = new CMatrixItem(record->pProfile);
            matrix = m_show.AddMatrix(record->pProfile, record->nId, record->nWidth, record->nHeight, item);
            if (record->pProfile && record->pProfile->HasColorMixing())
                effectsMatrix = matrix;
        }
        for (int i = 0; i < record->lstFixtures.size(); ++i) {
            CDrawFixture* cell = record->lstFixtures.at(i);
            if (!cell)
                continue;
            CFixture* f = cell->pFixture;
            if (record->bNew || cell->bNew || !f) {
                f = m_show.AddFixture(cell->nStartAddress, cell->nUniverse, cell->nId, matrix->id, cell->strName,
                                      cell->pProfile, cell->bInvertPan, cell->bInvertTilt, item);
                changed << f;
                if (record->bNew)
                    added << f;
                AddOnce(profiles, cell->pProfile);
            }
            matrix->AddFixture(f, record->lstCells.value(i));
        }
        matrix->SortFixtArray();
        if (item) {
            item->InitMatrix(matrix);
            matrix->SetItem(item);
            for (CFixture* f : matrix->fixtures)
                f->SetItem(item);
        }
        if (record->bNew && item) {
            item->m_Rect.moveTopLeft(m_pView->GetIniPos(item->m_Rect.width(), item->m_Rect.height()));
            m_pView->AddMatrixItem(item);
        }
    }

    // Follow-up: what depends on addresses, then the derived data and the other windows.
    m_show.UpdateAddresses(moves.oldUniverses, moves.oldAddresses, moves.newUniverses, moves.newAddresses,
                           moves.counts);
    m_show.PatchFixturesOnFreeSpaces(changed);
    m_pView->CheckSceneSize();
    m_show.UpdateShow(true, false);
    UpdateDrawLive();
    UpdateView();
    {
        CEditGuard guard(m_show.busy);
        if (planChanged && m_show.links.presetsWnd)
            m_show.links.presetsWnd->Release();
        if (m_show.links.dmxChannelsWnd)
            m_show.links.dmxChannelsWnd->UpdateShow();
    }
    if (pMainWndHost && pMainWndHost->GetDeviceManager())
        pMainWndHost->GetDeviceManager()->ResetNbSaChannels();
    QApplication::restoreOverrideCursor();

    if (added.isEmpty())
        OnSelChanged();
    else
        SelectFixtures(added);
    if (m_show.links.mainWnd) {
        m_show.links.mainWnd->CreateEffects(profiles, effectsMatrix, !added.isEmpty());
        m_show.links.mainWnd->Send3DPatch();
    }
    SetModified();
    ClosePatchDlg();
}
