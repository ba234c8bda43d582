// The patch dialog's accepted result carried into the show and the plan, the same for every
// program: the fixtures window of each calls it between its own first and last steps.

#include "patch/PatchApply.h"

#include <QSet>

#include <algorithm>
#include <cmath>

#include "fixtures/DrawFixture.h"
#include "fixtures/DrawMatrix.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "patch/PatchTab.h"
#include "plan/FixtureItem.h"
#include "plan/MatrixItem.h"
#include "plan/PlanView.h"

namespace {

// A profile's plan symbol, and a fixture's cell in a matrix: 20 units per beam cell.
QSize SymbolSize(const CFixtureProfile* profile)
{
    if (!profile || profile->beamPos.isEmpty())
        return QSize(20, 20);
    return QSize(int(20.0f * (profile->beamPosMaxX + 1.0f)), int(20.0f * (profile->beamPosMaxY + 1.0f)));
}

bool IsNewSingle(const CDrawFixture* record)
{
    return record && record->bNew && record->nMatrixId < 0;
}

void AddOnce(QList<CFixtureProfile*>& profiles, CFixtureProfile* profile)
{
    if (!profiles.contains(profile))
        profiles.append(profile);
}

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

// The block of the new single fixtures: q = trunc(sqrt(n)) and n / q items a row, as many rows.
CBlockCursor NewSinglesBlock(const CPatchTab& tab, const CPlanView& view)
{
    int n = 0;
    QSize symbol(0, 0);
    for (const QList<CDrawFixture*>& universe : tab.lstUniverses)
        for (const CDrawFixture* record : universe)
            if (IsNewSingle(record)) {
                ++n;
                symbol = symbol.expandedTo(SymbolSize(record->pProfile));
            }
    const int q = static_cast<int>(std::sqrt(static_cast<double>(n)));
    const int perRow = q > 0 ? n / q : 0;
    return CBlockCursor(view.GetIniPos(perRow * symbol.width(), perRow * symbol.height()), perRow);
}

CFixtureItem* FixtureItemOf(const CPlanView& view, const CFixture* fixture)
{
    for (CFixtureItem* item : view.m_FixtureItems)
        if (item->m_pFixture == fixture)
            return item;
    return nullptr;
}

CMatrixItem* MatrixItemOf(const CPlanView& view, const CMatrix* matrix)
{
    for (CMatrixItem* item : view.m_MatrixItems)
        if (item->m_pMatrix == matrix)
            return item;
    return nullptr;
}

class CPatchApplier
{
public:
    CPatchApplier(CPatchTab& tab, CPatchedShow& show, CPlanView& view) : m_tab(tab), m_show(show), m_view(view) {}

    SPatchApplied Run()
    {
        for (CFixtureProfile* profile : qAsConst(m_show.changedProfiles))
            profile->InitChannels();
        m_show.changedProfiles.clear();
        Remove();
        CBlockCursor block = NewSinglesBlock(m_tab, m_view);
        for (const QList<CDrawFixture*>& universe : qAsConst(m_tab.lstUniverses))
            for (CDrawFixture* record : universe)
                if (record)
                    ApplyRecord(*record, block);
        for (CDrawMatrix* record : qAsConst(m_tab.lstMatrices))
            if (record && !record->lstFixtures.isEmpty())
                ApplyMatrix(*record);
        m_show.UpdateAddresses(m_moves);
        m_show.PatchFixturesOnFreeSpaces(m_changed);
        m_view.CheckSceneSize();
        return m_applied;
    }

private:
    // The plan items go first, while their fixtures still exist.
    void Remove()
    {
        for (CMatrix* matrix : qAsConst(m_tab.lstRemovedMatrices))
            m_view.DropMatrixItem(matrix);
        QList<CFixture*> removed = m_tab.lstRemovedFixtures;
        bool cellsDropped = false;
        for (CFixture* f : qAsConst(removed)) {
            if (f->matrixId < 0) {
                m_view.DropFixtureItem(f);
                continue;
            }
            CMatrix* matrix = MatrixOfId(f->matrixId);
            const int k = matrix ? matrix->fixtures.indexOf(f) : -1;
            if (k >= 0 && k < matrix->cells.size()) {
                *matrix->cells[k] = QRect(QPoint(0, 0), QPoint(-1, -1));
                cellsDropped = true;
            }
        }
        // The patch tab may still list a removed fixture's record; its fixture is freed below.
        m_gone = QSet<const CFixture*>(removed.cbegin(), removed.cend());
        m_show.RemoveFixtures(removed);
        // Through the show, so that whatever else holds the matrix lets go of it too.
        for (CMatrix* matrix : QList<CMatrix*>(m_show.emptiedMatrices))
            if (m_tab.lstRemovedMatrices.contains(matrix))
                m_show.RemoveMatrix(matrix);
        m_show.emptiedMatrices.clear();
        if (!cellsDropped)
            return;
        // From the last to the first, so that the cells stay parallel to the fixtures.
        for (CMatrix* matrix : qAsConst(m_show.matrices))
            for (int k = matrix->cells.size() - 1; k >= 0; --k)
                if (!matrix->cells.at(k)->isValid())
                    delete matrix->cells.takeAt(k);
    }

    CMatrix* MatrixOfId(int id) const
    {
        for (CMatrix* matrix : qAsConst(m_show.matrices))
            if (matrix && matrix->id == id)
                return matrix;
        return nullptr;
    }

    void ApplyRecord(CDrawFixture& record, CBlockCursor& block)
    {
        if (!record.bNew) {
            ApplyKept(record);
            return;
        }
        // New records of a matrix are left to the matrix records.
        if (record.nMatrixId >= 0)
            return;
        CFixtureProfile* profile = record.pProfile;
        if (profile && profile->beamPos.size() > 8)
            AddBeamsMatrix(record);
        else
            AddSingle(record, block);
        AddOnce(m_applied.profiles, profile);
    }

    void ApplyKept(const CDrawFixture& record)
    {
        CFixture* f = record.pFixture;
        if (!f || m_gone.contains(f))
            return;
        if (m_moves.Take(*f, record, m_show.invertedFixtures, m_show.anyInverted))
            m_changed << f;
        if (record.pProfile == f->profile)
            return;
        f->profile = record.pProfile;
        m_applied.planChanged = true;
        if (f->matrixId < 0)
            if (CFixtureItem* item = FixtureItemOf(m_view, f))
                item->UpdateProfile(record.pProfile, f->angle);
    }

    void Made(CFixture* f)
    {
        m_applied.added << f;
        m_changed << f;
    }

    // Many beams: a matrix of one cell, so that matrix effects reach each beam.
    void AddBeamsMatrix(const CDrawFixture& record)
    {
        CFixtureProfile* profile = record.pProfile;
        auto* item = new CMatrixItem(profile);
        CMatrix* matrix = m_show.AddMatrix(profile, m_show.GetFreeMatrixId(), 1, 1, item);
        if (profile->HasColorMixing())
            m_applied.effectsMatrix = matrix;
        CFixture* f = m_show.AddFixture(record.nStartAddress, record.nUniverse, record.nId, matrix->id,
                                        record.strName, profile, record.bInvertPan, record.bInvertTilt, item);
        matrix->AddFixture(f, QRect(QPoint(0, 0), SymbolSize(profile)));
        Made(f);
        matrix->SortFixtArray();
        item->InitMatrix(matrix);
        item->m_Rect.moveTopLeft(m_view.GetIniPos(item->m_Rect.width(), item->m_Rect.height()));
        matrix->SetItem(item);
        f->SetItem(item);
        m_view.AddMatrixItem(item);
    }

    void AddSingle(const CDrawFixture& record, CBlockCursor& block)
    {
        CFixtureProfile* profile = record.pProfile;
        // Placed before the show makes the fixture, which takes its first place from the item.
        auto* item = new CFixtureItem(profile, false);
        block.Place(item);
        CFixture* f = m_show.AddFixture(record.nStartAddress, record.nUniverse, record.nId, -1, record.strName,
                                        profile, record.bInvertPan, record.bInvertTilt, item);
        // The symbol shows the fixture's ID once there is a fixture.
        const QPoint at = item->m_Rect.topLeft();
        item->Init(profile ? profile->shape : SHAPE_RECT, f->id, f->angle, profile, false);
        item->m_Rect.moveTopLeft(at);
        item->SetFixture(f);
        f->SetItem(item);
        Made(f);
        m_view.AddFixtureItem(item);
    }

    void ApplyMatrix(const CDrawMatrix& record)
    {
        CMatrix* matrix = record.pMatrix;
        CMatrixItem* item = nullptr;
        if (!record.bNew) {
            if (!matrix || !record.bModified)
                return;
            item = MatrixItemOf(m_view, matrix);
            matrix->profile = record.pProfile;
            if (item)
                item->UpdateProfile(record.pProfile);
            matrix->width = record.nWidth;
            matrix->height = record.nHeight;
            matrix->InitBeamInfos();
            matrix->ClearFixtures();
            m_applied.planChanged = true;
        } else {
            item = new CMatrixItem(record.pProfile);
            matrix = m_show.AddMatrix(record.pProfile, record.nId, record.nWidth, record.nHeight, item);
            if (record.pProfile && record.pProfile->HasColorMixing())
                m_applied.effectsMatrix = matrix;
        }
        for (int k = 0; k < record.lstFixtures.size(); ++k) {
            const CDrawFixture* cell = record.lstFixtures.at(k);
            if (!cell)
                continue;
            CFixture* f = record.bNew ? nullptr : cell->pFixture;
            if (f && m_gone.contains(f))
                continue;
            if (!f || cell->bNew) {
                f = m_show.AddFixture(cell->nStartAddress, cell->nUniverse, cell->nId, matrix->id, cell->strName,
                                      cell->pProfile, cell->bInvertPan, cell->bInvertTilt, item);
                m_changed << f;
                if (record.bNew)
                    m_applied.added << f;
                AddOnce(m_applied.profiles, cell->pProfile);
            }
            matrix->AddFixture(f, record.lstCells.value(k));
        }
        matrix->SortFixtArray();
        if (item) {
            item->InitMatrix(matrix);
            matrix->SetItem(item);
            for (CFixture* f : qAsConst(matrix->fixtures))
                f->SetItem(item);
        }
        if (record.bNew) {
            item->m_Rect.moveTopLeft(m_view.GetIniPos(item->m_Rect.width(), item->m_Rect.height()));
            m_view.AddMatrixItem(item);
        }
    }

    CPatchTab& m_tab;
    CPatchedShow& m_show;
    CPlanView& m_view;
    CPatchMoves m_moves;
    QList<CFixture*> m_changed;  // moved or made: placed in the stored levels
    QSet<const CFixture*> m_gone;
    SPatchApplied m_applied;
};

}  // namespace

SPatchApplied ApplyPatchTab(CPatchTab& tab, CPatchedShow& show, CPlanView& view)
{
    return CPatchApplier(tab, show, view).Run();
}
