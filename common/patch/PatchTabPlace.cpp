// The working patch's placement rules: free space, capacity, ids and names, the selection
// and its moves, and loading the show's patch.

#include <QTabWidget>

#include <set>

#include "fixtures/DrawFixture.h"
#include "fixtures/DrawMatrix.h"
#include "fixtures/Fixture.h"
#include "fixtures/Matrix.h"
#include "patch/MatrixWnd.h"
#include "patch/PatchTab.h"
#include "patch/PatchWnd.h"

namespace {

// Decides where records may stand in the working patch, numbers and names them, and moves, loads
// and removes them. Ranges are inclusive at both ends, and addresses start at 0 within a universe
// of UNIV_CHANNELS. A record sits in the list of one universe, and SetAddress keeps that list in
// line with the record's own address. The selection is three parallel lists: the records, and the
// address and universe each had when its move began. MoveSelectedFixtures always works from those
// saved places, after which either RestoreSelectedAdresses puts the records back or
// UpdateSelectedAdresses makes the new places the saved ones.
bool Overlaps(const CDrawFixture* record, int first, int last)
{
    return record->nStartAddress <= last && first <= record->nEndAddress;
}

}  // namespace

// A count of 4 at address 8 tests channels 8 to 11, so a record ending at 7 or starting at 12 is
// no conflict. Only records are compared, not the end of the universe.
bool CPatchTab::IsSpaceFree(int address, int universe, int count) const
{
    if (count <= 0)
        return true;
    if (universe < 0 || universe >= lstUniverses.size())
        return false;
    for (const CDrawFixture* record : lstUniverses.at(universe)) {
        if (Overlaps(record, address, address + count - 1))
            return false;
    }
    return true;
}

// Tests the place the record has now, which is how a move sets bOverlap. Since the other selected
// records are skipped, the result does not depend on which of them has been moved first.
bool CPatchTab::IsSpaceFree(const CDrawFixture* record) const
{
    const int universe = record->nUniverse;
    if (universe < 0 || universe >= lstUniverses.size())
        return false;
    const int first = record->nStartAddress, last = first + record->GetNbChannels() - 1;
    for (CDrawFixture* other : lstUniverses.at(universe)) {
        if (other != record && !lstSelection.contains(other) && Overlaps(other, first, last))
            return false;
    }
    return true;
}

// Ignores records of the given matrix. Records outside any matrix all carry -1, so `matrixId` must
// be a real matrix id or they would all be ignored.
bool CPatchTab::IsMatrixSpaceFree(int address, int universe, int count, int matrixId) const
{
    if (count <= 0)
        return true;
    if (universe < 0 || universe >= lstUniverses.size())
        return false;
    for (const CDrawFixture* record : lstUniverses.at(universe)) {
        if (record->nMatrixId != matrixId && Overlaps(record, address, address + count - 1))
            return false;
    }
    return true;
}

// Empty cells take no channels and are passed over; a present cell in a universe that does not
// exist fails the check.
bool CPatchTab::CheckFreeMatrixAddresses(const CMatrixWnd& editor, int matrixId) const
{
    for (int i = 0; i < editor.GetCount(); ++i) {
        if (editor.IsPresent(i)
            && !IsMatrixSpaceFree(editor.GetAddress(i), editor.GetUniverse(i), editor.GetNbChannels(), matrixId))
            return false;
    }
    return true;
}

// While a move makes records overlap, the first match in list order is returned.
CDrawFixture* CPatchTab::FixtureAt(int universe, int address) const
{
    if (universe < 0 || universe >= lstUniverses.size())
        return nullptr;
    for (CDrawFixture* record : lstUniverses.at(universe)) {
        if (record->nStartAddress <= address && address <= record->nEndAddress)
            return record;
    }
    return nullptr;
}

// Only start addresses are compared, so a record that begins before `start` and covers it goes
// unnoticed: `start` has to be a free channel. When the arguments are refused, `limit` is left
// untouched, so callers set it beforehand.
int CPatchTab::GetNbFixtMax(int start, int universe, int step, int& limit) const
{
    if (step < 1 || universe < 0 || universe >= lstUniverses.size())
        return 0;
    const int from = universe * UNIV_CHANNELS + start;
    // The nearest record at or after the start. The lists are in no address order, so each one is
    // read to its end.
    int found = -1;
    for (const CDrawFixture* record : lstUniverses.at(universe)) {
        const int position = universe * UNIV_CHANNELS + record->nStartAddress;
        if (position >= from && (found < 0 || position < found))
            found = position;
    }
    // Later universes matter only while no record has been found; the first one holding a record
    // ends the search.
    for (int u = universe + 1; found < 0 && u < lstUniverses.size(); ++u) {
        for (const CDrawFixture* record : lstUniverses.at(u)) {
            const int position = u * UNIV_CHANNELS + record->nStartAddress;
            if (found < 0 || position < found)
                found = position;
        }
    }
    limit = found >= 0 ? found : nNbUniverses * UNIV_CHANNELS;
    const int lu = limit / UNIV_CHANNELS, la = limit % UNIV_CHANNELS;
    // The obstacle is in the starting universe, so a single stretch of channels counts.
    if (lu == universe)
        return (la - start) / step;
    // A fixture cannot straddle two universes, so each stretch is divided on its own: the rest of
    // the first universe, the whole ones between, and the part before the limit. From address 500
    // with 5 channels and a record at address 20 of the next universe, that is 12 / 5 + 0 + 20 / 5
    // = 6.
    return (UNIV_CHANNELS - start) / step + (lu - universe - 1) * (UNIV_CHANNELS / step) + la / step;
}

// Finds the lowest unused id from 1 up. The lists are not sorted by id, so the sweep repeats until
// one passes without a match: ids 2 and 1 in that order move the candidate to 2, then to 3, and
// the third sweep confirms 3.
void CPatchTab::SetFreeId(CDrawFixture* record)
{
    int id = 1;
    for (bool stepped = true; stepped;) {
        stepped = false;
        for (const QList<CDrawFixture*>& universe : lstUniverses) {
            for (const CDrawFixture* other : universe) {
                if (other->nId == id) {
                    ++id;
                    stepped = true;
                }
            }
        }
    }
    record->nId = id;
}

void CPatchTab::SetFreeId(CDrawMatrix* matrix)
{
    int id = 1;
    for (bool stepped = true; stepped;) {
        stepped = false;
        for (const CDrawMatrix* other : lstMatrices) {
            if (other->nId == id) {
                ++id;
                stepped = true;
            }
        }
    }
    matrix->nId = id;
}

// Finds the start of the lowest run of free ids long enough for every cell of the grid, holes
// included. With 2 and 5 taken and 3 cells, block 1 to 3 hits 2, block 3 to 5 hits 5, and the
// answer is 6.
int CPatchTab::GetFirstFixtID(const CDrawMatrix* matrix) const
{
    std::set<int> taken;
    for (const QList<CDrawFixture*>& universe : lstUniverses) {
        for (const CDrawFixture* record : universe) {
            if (record->nMatrixId != matrix->nId)
                taken.insert(record->nId);
        }
    }
    const int size = std::max(matrix->nWidth * matrix->nHeight, 1);
    int first = 1;
    // Jump past the highest id taken inside the candidate block until a block is clear.
    for (auto hit = taken.lower_bound(first); hit != taken.end() && *hit < first + size;
         hit = taken.lower_bound(first)) {
        auto last = taken.lower_bound(first + size);
        // The loop condition has found an id inside the block, so there is always an element
        // before `last`.
        first = *std::prev(last) + 1;
    }
    return first;
}

void CPatchTab::SetFixtName(CDrawFixture* record, const QString& base)
{
    // An id of -1 means none was given yet. The number is formatted apart from the base, so a
    // percent sign in the base stays as it is: base Spot with id 7 gives Spot.7.
    if (record->nId == -1)
        SetFreeId(record);
    record->strName = base + QStringLiteral(".%1").arg(record->nId);
}

void CPatchTab::ClearSelection()
{
    // The three lists share their indexes and must be cleared, extended and shortened together.
    lstSelection.clear();
    lstSavedAddresses.clear();
    lstSavedUniverses.clear();
}

void CPatchTab::Select(CDrawFixture* record, bool toggle, bool wholeMatrix, bool clearIfNew)
{
    if (!record) {
        ClearSelection();
        return;
    }
    auto add = [this](CDrawFixture* r) {
        lstSelection.append(r);
        lstSavedAddresses.append(r->nStartAddress);
        lstSavedUniverses.append(r->nUniverse);
    };
    const int index = lstSelection.indexOf(record);
    // Picking a record that is already selected keeps the whole selection, so that several records
    // can be moved by any one of them.
    if (index < 0 && !toggle && clearIfNew)
        ClearSelection();
    // Adds the matrix's records of the current universe only. This branch comes before the toggle,
    // so with `wholeMatrix` a matrix record is never deselected.
    if (record->nMatrixId >= 0 && wholeMatrix) {
        if (nCurUniverse < 0 || nCurUniverse >= lstUniverses.size())
            return;
        for (CDrawFixture* other : lstUniverses.at(nCurUniverse)) {
            if (other->nMatrixId == record->nMatrixId && !lstSelection.contains(other))
                add(other);
        }
    } else if (toggle && index >= 0) {
        lstSelection.removeAt(index);
        lstSavedAddresses.removeAt(index);
        lstSavedUniverses.removeAt(index);
    } else if (!lstSelection.contains(record)) {
        add(record);
    }
}

void CPatchTab::SetAddress(CDrawFixture* record, int address, int universe)
{
    record->SetAddress(address, universe);
    // Nothing to move between lists when the record is already in the right one or the universe
    // does not exist.
    if (universe < 0 || universe >= lstUniverses.size() || lstUniverses.at(universe).contains(record))
        return;
    for (QList<CDrawFixture*>& list : lstUniverses) {
        // removeOne succeeds only for the list that holds the record; a record in none of them
        // gets its address but is not added to the patch.
        if (list.removeOne(record)) {
            lstUniverses[universe].append(record);
            return;
        }
    }
}

void CPatchTab::MoveSelectedFixtures(int universe, int delta)
{
    if (lstSelection.isEmpty())
        return;
    // The selection moves as one block and never leaves the universe.
    for (int i = 0; i < lstSelection.size(); ++i) {
        const int saved = lstSavedAddresses.at(i);
        const int n = lstSelection.at(i)->GetNbChannels();
        // Each record can only shorten the step. A record saved at 10 turns -15 into -10; one of 8
        // channels saved at 500 turns +10 into +4 and so ends on channel 511.
        if (delta < 0 && saved + delta < 0)
            delta = -saved;
        else if (delta >= 0 && saved + n + delta >= UNIV_CHANNELS)
            delta = UNIV_CHANNELS - (saved + n);
    }
    for (int i = 0; i < lstSelection.size(); ++i) {
        CDrawFixture* record = lstSelection.at(i);
        // Starting from the saved address, repeated calls during one move do not add up: `delta`
        // is the whole distance since the move began.
        SetAddress(record, lstSavedAddresses.at(i) + delta, universe);
        record->bOverlap = !IsSpaceFree(record);
    }
}

void CPatchTab::RestoreSelectedAdresses(int universe)
{
    // Goes backwards because entries are removed on the way. Records that return to a universe
    // other than the given one leave the selection.
    for (int i = lstSelection.size() - 1; i >= 0; --i) {
        CDrawFixture* record = lstSelection.at(i);
        record->bOverlap = false;
        SetAddress(record, lstSavedAddresses.at(i), lstSavedUniverses.at(i));
        if (lstSavedUniverses.at(i) != universe) {
            lstSelection.removeAt(i);
            lstSavedAddresses.removeAt(i);
            lstSavedUniverses.removeAt(i);
        }
    }
}

void CPatchTab::UpdateSelectedAdresses()
{
    for (int i = 0; i < lstSelection.size(); ++i) {
        CDrawFixture* record = lstSelection.at(i);
        record->bOverlap = false;
        // The present place becomes the starting point of the next move, and a later restore comes
        // back to here.
        lstSavedAddresses[i] = record->nStartAddress;
        lstSavedUniverses[i] = record->nUniverse;
    }
    UpdateCtrls(false);
}

void CPatchTab::SetCurrentUniverse(int universe)
{
    if (universe == nCurUniverse || universe < 0 || universe >= nNbUniverses)
        return;
    // setCurrentIndex emits its change signal before it returns; the flag lets the slots tell this
    // switch from an ordinary change of tab.
    bSwitchingUniverse = true;
    CPatchWnd* from = Grid(nCurUniverse);
    CPatchWnd* to = Grid(universe);
    m_pTabWidget->setCurrentIndex(universe);
    // The move goes on in the new grid: it takes over the press point, the mode and the mouse.
    if (from && to && from->IsCaptured()) {
        // The press point and mode are read before the old grid gives up its capture.
        to->TakeOverMove(from->GetPressPoint(), from->GetMouseMode());
        from->EndCapture();
    }
    for (CDrawFixture* record : lstSelection) {
        // Only the universe changes. The saved lists are left alone, so a restore still takes the
        // records back to where the move began.
        SetAddress(record, record->nStartAddress, universe);
        record->bOverlap = !IsSpaceFree(record);
    }
    bSwitchingUniverse = false;
}

void CPatchTab::InsertFixture(CFixture* fixture)
{
    if (fixture->universe < 0 || fixture->universe >= lstUniverses.size())
        return;
    // The -1 marks a record that belongs to no matrix.
    auto* record = new CDrawFixture(fixture->profile, fixture->address, fixture->universe, -1);
    record->SetFixture(fixture);
    lstUniverses[fixture->universe].append(record);
}

void CPatchTab::InsertMatrix(CMatrix* matrix)
{
    auto* drawMatrix = new CDrawMatrix(matrix);
    for (int i = 0; i < matrix->fixtures.size(); ++i) {
        CFixture* fixture = matrix->fixtures.at(i);
        // A fixture in a universe that does not exist is left out, but the matrix itself is still
        // added.
        if (fixture->universe < 0 || fixture->universe >= lstUniverses.size())
            continue;
        auto* record = new CDrawFixture(fixture->profile, fixture->address, fixture->universe, fixture->matrixId);
        record->SetFixture(fixture);
        lstUniverses[fixture->universe].append(record);
        // `i` counts the show's fixtures, including those left out, so each one keeps its own
        // cell. A fixture beyond the end of the cell list gets an empty rectangle.
        drawMatrix->AddFixture(record, i < matrix->cells.size() ? *matrix->cells.at(i) : QRect());
    }
    lstMatrices.append(drawMatrix);
}

CDrawMatrix* CPatchTab::FindMatrix(int id) const
{
    for (CDrawMatrix* matrix : lstMatrices) {
        if (matrix->nId == id)
            return matrix;
    }
    return nullptr;
}

void CPatchTab::Remove()
{
    if (nCurUniverse >= 0 && nCurUniverse < lstUniverses.size()) {
        QList<CDrawFixture*>& list = lstUniverses[nCurUniverse];
        // Goes backwards so that removing an entry does not shift those still to be visited.
        for (int i = list.size() - 1; i >= 0; --i) {
            CDrawFixture* record = list.at(i);
            if (!lstSelection.contains(record))
                continue;
            // The matrix must let go of the record before it is deleted. A matrix that loses its
            // last record goes too.
            if (CDrawMatrix* matrix = record->nMatrixId >= 0 ? FindMatrix(record->nMatrixId) : nullptr) {
                matrix->RemoveFixture(record);
                if (matrix->lstFixtures.isEmpty()) {
                    // A matrix that came from the show is noted in lstRemovedMatrices, as the
                    // show's own object is not touched here. The same holds for fixtures below.
                    if (!matrix->bNew)
                        lstRemovedMatrices.append(matrix->pMatrix);
                    lstMatrices.removeOne(matrix);
                    delete matrix;
                }
            }
            if (!record->bNew)
                lstRemovedFixtures.append(record->pFixture);
            list.removeAt(i);
            delete record;
        }
    }
    // Both lists may still point at deleted records. Selected records of other universes stay in
    // the patch but are deselected as well.
    ClearSelection();
    lstClipboard.clear();
    UpdateGrids();
    UpdateCtrls(true);
}
