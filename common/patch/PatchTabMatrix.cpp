// Matrices in the working patch: new ones, a selection turned into one, and edits.

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>

#include <cmath>

#include "fixtures/DrawFixture.h"
#include "fixtures/DrawMatrix.h"
#include "fixtures/FixtureProfile.h"
#include "frame/ShowPatchQuery.h"
#include "patch/MatrixWnd.h"
#include "patch/PatchTab.h"

// Sets up a matrix editor, runs it, and turns the accepted grid into records of the working patch.
// OnMatrix starts from an empty grid at the chosen address, while EditMatrix starts from the
// selection, either loose records to be replaced by a new matrix or a matrix to be changed in
// place. All three paths describe the starting grid in SMatrixEditorParams and open the editor
// through the factory; without a factory there is no editor and the callers stop. The methods here
// write to the working patch only after Exec returns true, so a cancelled editor costs nothing.
// New records go both into their universe's list and into their matrix, and the two must stay in
// step.
std::unique_ptr<IMatrixEditor> CPatchTab::OpenMatrixEditor(const SMatrixEditorParams& params)
{
    if (!m_matrixEditorFactory)
        return nullptr;
    // The caller's parameters are const, so the settings common to every editor are filled into a
    // copy. Without a show query the direct layer fields keep what the caller passed.
    SMatrixEditorParams full = params;
    if (pShowPatchQuery) {
        full.directLayer = pShowPatchQuery->GetDirectLayer();
        full.directLayerCount = pShowPatchQuery->GetDirectLayerCount();
    }
    full.directOutput = m_pDirectOutput;
    return m_matrixEditorFactory(this, full);
}

void CPatchTab::OnMatrix()
{
    QString base;
    if (!UpdateBeforePatch(base))
        return;
    const int n = ChannelCount();
    const int u = m_pUniverseCombo->currentIndex();
    const int a = FirstChannel();
    int limit = 0;
    // FirstChannel below 0 means there is no usable address; the count then stays 0 and the method
    // leaves before opening an editor.
    const int count = a >= 0 ? GetNbFixtMax(a, u, n, limit) : 0;
    // A profile without channels would divide by zero in the matrix model.
    if (n <= 0 || count == 0)
        return;
    m_pTabWidget->setCurrentIndex(u);
    // The proposed grid is the largest square that fits, at most 10 by 10. Room for 50 fixtures
    // gives a root of 7.07, hence 7 by 7; room for 512 gives 22, cut to 10.
    const int side = std::min(static_cast<int>(std::sqrt(static_cast<double>(count))), 10);
    SMatrixEditorParams params;
    params.profile = pProfile;
    params.universe = u;
    params.address = a;
    params.width = side;
    params.height = side;
    params.limit = limit;
    params.count = count;
    params.isNew = true;
    std::unique_ptr<IMatrixEditor> editor = OpenMatrixEditor(params);
    if (editor && editor->Exec())
        AddNewMatrix(*editor, pProfile, base);
}

void CPatchTab::AddNewMatrix(IMatrixEditor& editor, CFixtureProfile* profile, const QString& base)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CMatrixWnd& cells = editor.Matrix();
    auto* matrix = new CDrawMatrix(profile, cells.GetColumns(), cells.GetRows());
    // The matrix needs its id before any record is made: each record carries it as nMatrixId, and
    // GetFirstFixtID uses it to tell the matrix's own records from the others.
    SetFreeId(matrix);
    // Ids run in DMX order from the first block of free ids big enough for the grid.
    const int before = GetFirstFixtID(matrix) - 1;
    for (int i = 0; i < cells.GetCount(); ++i) {
        const int universe = cells.GetUniverse(i);
        // Holes in the grid and cells outside the existing universes get no record, so a matrix
        // may hold fewer fixtures than columns times rows.
        if (!cells.IsPresent(i) || universe < 0 || universe >= lstUniverses.size())
            continue;
        auto* record = new CDrawFixture(profile, cells.GetAddress(i), universe, matrix->nId);
        // With a free block starting at 5, `before` is 4 and the cell numbered 1 gets id 5. The id
        // is set ahead of the name because SetFixtName puts it in the name and would pick another
        // one if it were still -1.
        record->nId = before + cells.GetFixtId(i);
        SetFixtName(record, base);
        lstUniverses[universe].append(record);
        matrix->AddFixture(record, cells.GetItemRect(i));
    }
    lstMatrices.append(matrix);
    Update1stChan(false);
    m_pNbFixtSpin->setValue(m_pNbFixtSpin->minimum());
    UpdateGrids();
    QApplication::restoreOverrideCursor();
}

void CPatchTab::EditMatrix()
{
    if (lstSelection.isEmpty())
        return;
    // The record selected last decides which way to go: a negative nMatrixId marks a record
    // outside any matrix.
    CDrawFixture* last = lstSelection.last();
    if (last->nMatrixId < 0)
        EditSelectionAsMatrix(last);
    else if (CDrawMatrix* matrix = FindMatrix(last->nMatrixId))
        EditExistingMatrix(matrix);
}

void CPatchTab::EditSelectionAsMatrix(CDrawFixture* last)
{
    CFixtureProfile* profile = last->pProfile;
    int first = last->nStartAddress, highest = last->nStartAddress;
    // One matrix has one profile, so a selection with mixed profiles is refused without a message.
    // The same pass finds the lowest and highest start addresses.
    for (const CDrawFixture* record : lstSelection) {
        if (record->pProfile != profile)
            return;
        first = std::min(first, record->nStartAddress);
        highest = std::max(highest, record->nStartAddress);
    }
    const int n = profile ? profile->GetNbChannels() : 0;
    if (n <= 0)
        return;
    const int k = lstSelection.size();
    int limit = 0;
    const int count = GetNbFixtMax(highest + n - 1, nCurUniverse, n, limit);
    int width = k, height = 1;
    // Looks for the most nearly square grid that holds exactly k records, going down from the root
    // of k. 12 records give 3 by 4; 7 have no divisor from 2 up to the root and stay a single row
    // of 7.
    for (int d = static_cast<int>(std::sqrt(static_cast<double>(k))); d >= 2; --d) {
        if (k % d == 0) {
            width = d;
            height = k / d;
            break;
        }
    }
    SMatrixEditorParams params;
    params.profile = profile;
    params.universe = nCurUniverse;
    params.address = first;
    params.width = width;
    params.height = height;
    params.limit = limit;
    params.count = count + k;
    params.isNew = false;
    std::unique_ptr<IMatrixEditor> editor = OpenMatrixEditor(params);
    if (!editor)
        return;
    editor->ResetItemRects(k);
    editor->Matrix().UpdateItemsOrder();
    if (!editor->Exec())
        return;
    // The old records must go first, so that their ids are free again when AddNewMatrix looks for
    // a block. Remove deletes `last` too, which is why the profile was taken from it beforehand.
    Remove();
    AddNewMatrix(*editor, profile, profile->GetName());
}

void CPatchTab::EditExistingMatrix(CDrawMatrix* matrix)
{
    CFixtureProfile* profile = matrix->pProfile;
    const int n = profile ? profile->GetNbChannels() : 0;
    if (n <= 0)
        return;
    // These pairs hold the address first and the universe second.
    const QPair<int, int> first = matrix->GetFirstAddress();
    const QPair<int, int> last = matrix->GetLastAddress();
    int limit = 0;
    const int count = GetNbFixtMax(last.first + n - 1, last.second, n, limit);
    SMatrixEditorParams params;
    params.profile = profile;
    params.universe = first.second;
    params.address = first.first;
    params.width = matrix->nWidth;
    params.height = matrix->nHeight;
    params.limit = limit;
    params.count = count + matrix->lstFixtures.size();
    params.isNew = false;
    std::unique_ptr<IMatrixEditor> editor = OpenMatrixEditor(params);
    if (!editor)
        return;
    CMatrixWnd& cells = editor->Matrix();
    editor->ResetItemRects(0);
    const int size = matrix->nWidth * matrix->nHeight;
    for (int i = 0; i < matrix->lstFixtures.size(); ++i) {
        const QRect& cell = matrix->lstCells.at(i);
        // A fixture loaded without a cell has an empty rectangle; skipping it also avoids dividing
        // by zero below.
        if (cell.width() <= 0 || cell.height() <= 0)
            continue;
        // Turns the cell's pixel position into a row-by-row index. In a matrix 4 wide with cells
        // of 20 by 20, a cell at left 40, top 20 gives 4 * 20 / 20 + 40 / 20 = 6, that is row 1,
        // column 2. This relies on the cells lying on a regular grid.
        const int index = matrix->nWidth * cell.top() / cell.height() + cell.left() / cell.width();
        CDrawFixture* record = matrix->lstFixtures.at(i);
        if (index >= 0 && index < size)
            cells.SetItemData(index, record->nStartAddress, record->nUniverse, cell, record);
    }
    cells.UpdateItemsOrder();
    if (!editor->Exec())
        return;
    // Checked before anything is changed, so a refusal leaves the matrix as it was. The matrix's
    // own records are no obstacle, since they are the ones being moved.
    if (!CheckFreeMatrixAddresses(cells, matrix->nId)) {
        ShowNoSpaceBox();
        return;
    }
    // The selection may hold records that RemoveMissingFixtures is about to delete.
    ClearSelection();
    matrix->nWidth = cells.GetColumns();
    matrix->nHeight = cells.GetRows();
    matrix->bModified = true;
    // The new width and height must already be set, as they give the size of the id block. The
    // matrix's own ids count as free, so it can be numbered over them again.
    const int before = GetFirstFixtID(matrix) - 1;
    QList<CDrawFixture*> kept;
    for (int i = 0; i < cells.GetCount(); ++i) {
        const int universe = cells.GetUniverse(i);
        if (!cells.IsPresent(i) || universe < 0 || universe >= lstUniverses.size())
            continue;
        CDrawFixture* record = cells.GetFixture(i);
        const int index = matrix->GetFixtIndex(record);
        // A record that already belongs to the matrix is moved and keeps its identity; any other
        // cell gets a new record. `index` serves both lstFixtures and lstCells, which run in
        // parallel.
        if (record && index >= 0) {
            SetAddress(record, cells.GetAddress(i), universe);
            matrix->lstCells[index] = cells.GetItemRect(i);
        } else {
            record = new CDrawFixture(profile, cells.GetAddress(i), universe, matrix->nId);
            lstUniverses[universe].append(record);
            matrix->AddFixture(record, cells.GetItemRect(i));
        }
        record->nId = before + cells.GetFixtId(i);
        // Every record is renamed from the profile and its new id, which replaces a name given
        // earlier.
        SetFixtName(record, profile->GetName());
        kept.append(record);
    }
    // The clipboard may point at records about to be deleted.
    lstClipboard.clear();
    matrix->RemoveMissingFixtures(kept, lstUniverses, lstRemovedFixtures);
    UpdateGrids();
}
