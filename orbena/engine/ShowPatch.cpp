// The patch: fixtures and matrices added and removed without changing what scenes output,
// the look-ups by address and id, and the plan positions saved with the project.

#include "engine/Show.h"

#include <algorithm>

#include "engine/GroupShortCut.h"
#include "engine/Scene.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "frame/ShowPatchQueryBase.h"

namespace orbena {

// The fixture belongs to the show until RemoveFixtures deletes it. One with an inverted axis also
// goes on the list WriteInvPanTilt walks, and hasInvPanTilt must follow that list because
// WriteDmxLevels tests the flag first.
CFixture* CShow::AddFixture(int address, int universe, int id, int matrixId, const QString& name,
                            CFixtureProfile* profile, bool invertPan, bool invertTilt, IPlanItem* item)
{
    auto* fixture = new CFixture(address, universe, id, matrixId, name, profile, invertPan, invertTilt, item);
    fixtArray.append(fixture);
    if (invertPan || invertTilt) {
        invPanTiltFixtures.append(fixture);
        hasInvPanTilt = true;
    }
    return fixture;
}

CMatrix* CShow::AddMatrix(CFixtureProfile* profile, int id, int width, int height, IPlanItem* item)
{
    auto* matrix = new CMatrix(profile, id, width, height, item);
    matrices.append(matrix);
    return matrix;
}

// Deletes only a matrix found in the list, so a pointer that is not there is left alone.
void CShow::RemoveMatrix(CMatrix* matrix)
{
    if (matrices.removeOne(matrix))
        delete matrix;
}

// Scenes, programs and group shortcuts drop the fixtures first, and only then are these deleted.
// The caller's list holds dangling pointers afterwards, and it must not be fixtArray itself, which
// shrinks while the list is walked.
void CShow::RemoveFixtures(QList<CFixture*>& fixtures, bool bMatrices)
{
    if (fixtures.isEmpty())
        return;
    for (const QList<CScene*>& area : areas)
        for (CScene* scene : area)
            scene->RemoveFixtures(fixtures);
    for (CScene* program : programs)
        program->RemoveFixtures(fixtures);
    for (CGroupShortCut* group : groupShortCuts) {
        for (CFixture* f : fixtures) {
            const int i = group->fixtures.indexOf(f);
            if (i < 0)
                continue;
            // beams runs parallel to fixtures but may be shorter. Removing the same index from
            // both keeps the later beams with their own fixtures.
            group->fixtures.removeAt(i);
            if (i < group->beams.size())
                group->beams.removeAt(i);
        }
    }
    for (CFixture* f : fixtures) {
        if (f->invertPan || f->invertTilt) {
            invPanTiltFixtures.removeAll(f);
            hasInvPanTilt = !invPanTiltFixtures.isEmpty();
        }
        if (bMatrices && f->matrixId >= 0) {
            for (CMatrix* matrix : matrices) {
                if (matrix && matrix->id == f->matrixId && matrix->fixtures.contains(f)) {
                    matrix->RemoveFixture(f);
                    // The emptied matrix is only noted here: it is not deleted and stays in
                    // matrices.
                    if (matrix->fixtures.isEmpty())
                        emptyMatrices.append(matrix);
                    break;
                }
            }
        }
        fixtArray.removeAll(f);
        delete f;
    }
}

void CShow::PatchFixturesOnFreeSpaces(QList<CFixture*>& fixtures)
{
    if (fixtures.isEmpty())
        return;
    for (const QList<CScene*>& area : areas)
        for (CScene* scene : area)
            scene->PatchFixturesOnFreeSpaces(fixtures);
    for (CScene* program : programs)
        program->PatchFixturesOnFreeSpaces(fixtures);
}

// A fixture without a profile takes one channel. One at address 10 with 4 channels takes 10 to 13,
// so 14 is free. The address is not checked against the size of a universe.
bool CShow::IsAddrFree(int universe, int address) const
{
    for (const CFixture* f : fixtArray) {
        const int n = f->profile ? f->profile->GetNbChannels() : 1;
        if (f->universe == universe && address >= f->address && address < f->address + n)
            return false;
    }
    return true;
}

namespace {

// Returns the lowest id from 1 up that no item has, so gaps are filled: 1, 2 and 4 give 3, and an
// empty list gives 1. Null entries are skipped.
template <typename List>
int FreeId(const List& list)
{
    for (int id = 1;; ++id)
        if (std::none_of(list.begin(), list.end(), [id](const auto* item) { return item && item->id == id; }))
            return id;
}

} // namespace

int CShow::GetFreeFixtId() const
{
    return FreeId(fixtArray);
}

int CShow::GetFreeMatrixId() const
{
    return FreeId(matrices);
}

CFixture* CShow::GetFixtureFromAddr(int universe, int address) const
{
    return HasSlot(universe, address) ? addrFixtures[universe][address] : nullptr;
}

CFixture* CShow::GetFixtureFromID(int id) const
{
    for (CFixture* f : fixtArray)
        if (f->id == id)
            return f;
    return nullptr;
}

CMatrix* CShow::GetMatrixFromID(int id) const
{
    for (CMatrix* m : matrices)
        if (m && m->id == id)
            return m;
    return nullptr;
}

// Returns one past the last channel taken: address 10 with 4 channels gives 14. A universe without
// fixtures gives 0.
int CShow::GetMaxChannel(int universe) const
{
    int highest = 0;
    for (const CFixture* f : fixtArray)
        if (f->universe == universe)
            highest = std::max(highest, f->address + (f->profile ? f->profile->GetNbChannels() : 1));
    return highest;
}

// Counts up to the highest used universe, gaps included, and never less than 4: with universes 0
// and 5 used it returns 6. The search stops at 3 because a hit there gives 4 anyway.
int CShow::GetNbUniversesUsed() const
{
    for (int u = std::min(nbUniverses, int(universeUsed.size())) - 1; u >= 3; --u)
        if (universeUsed[size_t(u)])
            return u + 1;
    return 4;
}

// Returns one more than the highest universe index in the patch, so an empty patch gives 1. It
// reads the fixtures themselves, not universeUsed.
int CShow::GetMaxUniverseUsed() const
{
    int highest = 0;
    for (const CFixture* f : fixtArray)
        highest = std::max(highest, int(f->universe));
    return highest + 1;
}

void CShow::UpdateAddresses(QList<int>& oldU, QList<int>& oldA, QList<int>& newU, QList<int>& newA,
                            QList<int>& counts)
{
    if (oldU.isEmpty())
        return;
    for (CScene* program : programs)
        program->UpdateActivChannels(oldU, oldA, newU, newA, counts);
}

QString CShow::GetFreeProfilePath() const
{
    return CShowPatchQueryBase::FreeProfilePath(profiles);
}

// A cell is 20 units for each beam position: a beamPosMaxX of 3 gives (1 + 3) * 20 = 80 wide.
QSize CShow::GetMatrixCell(const CFixtureProfile* profile)
{
    if (!profile || profile->beamPos.isEmpty())
        return QSize(20, 20);
    return QSize(static_cast<int>((1.0f + profile->beamPosMaxX) * 20.0f),
                 static_cast<int>((1.0f + profile->beamPosMaxY) * 20.0f));
}

// With bGrid, a matrix fixture's position becomes its column and row (x 160 in cells 80 wide gives
// 2) and loose fixtures keep theirs. Without it, plan positions are saved for fixtures and
// matrices alike. A matrixId that finds no matrix counts as loose.
void CShow::SaveFixturesPos(bool bGrid)
{
    for (CFixture* f : fixtArray) {
        CMatrix* matrix = f->matrixId >= 0 ? GetMatrixFromID(f->matrixId) : nullptr;
        if (!matrix) {
            if (!bGrid)
                f->position = f->GetPos();
            continue;
        }
        QPoint pos = matrix->GetFixturePos(f);
        if (bGrid) {
            const QSize cell = GetMatrixCell(f->profile);
            pos = QPoint(cell.width() > 0 ? pos.x() / cell.width() : 0, cell.height() > 0 ? pos.y() / cell.height() : 0);
        }
        f->position = pos;
    }
    if (!bGrid)
        for (CMatrix* matrix : matrices)
            matrix->position = matrix->GetPos();
}

void CShow::GetFixtViewParams()
{
    // The matrices place their fixtures themselves, with or without a view.
    SaveFixturesPos(false);
    if (!links.fixturesView)
        return;
    const SFixtViewParams view = links.fixturesView->GetViewParams();
    viewSceneRect = view.sceneRect;
    viewMoveLocked = view.moveLocked;
    viewDrawGrid = view.drawGrid;
    viewMagnetGrid = view.magnetGrid;
    viewDrawImageBack = view.drawImageBack;
    viewColorBack = view.colorBack;
    viewImageBack = view.imageBack;
    viewImageMode = view.imageMode;
    // Kept as a whole percentage, cut off rather than rounded: a zoom of 1.5 becomes 150.
    viewZoom = static_cast<int>(view.zoom * 100.0f);
}

} // namespace orbena
