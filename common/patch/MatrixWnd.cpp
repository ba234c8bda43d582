/*
 * Lays out a grid of fixture cells and hands out DMX positions to them, using parallel lists that
 * share one cell index. The constructor works out the usable channel range of a universe and then
 * builds the grid; StartPosition, GetNextAddr and FitsLimit supply the sequence of positions for a
 * build. A null rectangle marks an absent cell, so adding and removing rewrite rectangles while
 * the lists keep their length. Code that changes positions or the set of present cells has to be
 * followed by UpdateItemsOrder, which marks the play order stale and redraws; SortItems then
 * rebuilds that order from the fixture ids.
 */
#include "patch/MatrixWnd.h"

#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <cmath>

#include "fixtures/OBProfile.h"
#include "frame/ShowPatchQuery.h"
#include "widgets/OBBoxHook.h"

namespace {

// Levels outside 0 to 4 act as the nearest end, so the table index stays valid: -1 gives 3 pixels
// and 9 gives 43.
int ZoomPitch(int level)
{
    static const int pitches[] = {3, 6, 11, 21, 43};
    return pitches[std::clamp(level, 0, 4)];
}

// Rounds toward zero as the fixture ids and square indices are defined.
int PatchExtent(float largest)
{
    // The added 1 counts the place at position 0: a largest position of 0 gives 20 units and one
    // of 3 gives 80. SetItemData divides by this extent, so it must not be zero.
    return static_cast<int>(std::floor((largest + 1.0f) * CMatrixWnd::PATCH_UNIT));
}

}  // namespace

// The pitches are set before the body runs because Init already places squares with them. A null
// profile counts as zero channels, which builds a grid whose cells are all absent.
CMatrixWnd::CMatrixWnd(COBProfile* profile, int startUniverse, int firstAddress, int limit, int columns,
                       int rows, bool refreshOrder, QWidget* parent)
    : QWidget(parent)
    , m_pProfile(profile)
    , m_nNbUniverses(pShowPatchQuery ? pShowPatchQuery->GetNbUniverses() : 0)
    , m_nChannels(profile ? std::max(profile->GetNbChannels(), 0) : 0)
    , m_nStartUniverse(startUniverse)
    , m_nFirstAddress(firstAddress)
    , m_nLimit(limit)
    , m_nPitchX(ZoomPitch(DEFAULT_ZOOM))
    , m_nPitchY(ZoomPitch(DEFAULT_ZOOM))
{
    if (profile) {
        m_nPatchWidth = PatchExtent(profile->beamPosMaxX);
        m_nPatchHeight = PatchExtent(profile->beamPosMaxY);
    }
    // The channel range must exist before Init builds the cells. With the last address still at
    // its default of -1, no fixture would fit a universe and the numbering would skip to the next
    // one each time.
    SetFirstUnivAddress(0);
    Init(false, false, columns, rows, refreshOrder);
}

void CMatrixWnd::SetFirstUnivAddress(int first)
{
    m_nFirstUnivAddress = first;
    // A profile without channels (an unreadable file, an invalid mode) places nothing.
    m_nFixtPerUniverse = m_nChannels > 0 ? std::max((CHANNELS - first) / m_nChannels, 0) : 0;
    // The range ends with the last whole fixture, not with the universe: 3 channels from address 0
    // give 512 / 3 = 170 fixtures and a last address of 509. Without channels the range is empty,
    // ending at first - 1.
    m_nLastUnivAddress = first + m_nFixtPerUniverse * m_nChannels - 1;
}

// Only the end of the range moves: 10 fixtures of 3 channels from address 0 end at 29. The cells
// keep their positions until they are renumbered or rebuilt.
void CMatrixWnd::SetFixtPerUniverse(int count)
{
    m_nFixtPerUniverse = std::max(count, 1);
    m_nLastUnivAddress = m_nFirstUnivAddress + m_nFixtPerUniverse * m_nChannels - 1;
}

// The result can lie one universe further on. With 3 channels and a range of 0 to 509, a first
// address of 100 starts at 100, but 508 would need channel 510, so numbering starts at 512, which
// is address 0 of the next universe.
int CMatrixWnd::StartPosition() const
{
    const int c = m_nChannels, f = m_nFirstUnivAddress, l = m_nLastUnivAddress;
    if (m_nFirstAddress <= f && f + c - 1 <= l)
        return f;
    if (m_nFirstAddress + c - 1 > l)
        return CHANNELS + f;
    return m_nFirstAddress;
}

int CMatrixWnd::GetNextAddr(int position) const
{
    // The test looks at the last channel of the following fixture. With 3 channels and a last
    // address of 509, address 504 is followed by 507 (504 + 5 = 509), while 507 would reach 512
    // and so moves to the first usable address of the next universe.
    const int address = position % CHANNELS;
    if (address + 2 * m_nChannels - 1 <= m_nLastUnivAddress)
        return position + m_nChannels;
    return (position / CHANNELS + 1) * CHANNELS + m_nFirstUnivAddress;
}

bool CMatrixWnd::FitsLimit(int position) const
{
    // The position must be absolute here, whereas StartPosition counts from the start universe;
    // callers add the base first.
    return m_nChannels > 0 && position <= m_nLimit && InShow(position / CHANNELS);
}

QRect CMatrixWnd::SquareAt(int column, int row) const
{
    return QRect(MARGIN + column * m_nPitchX, MARGIN + row * m_nPitchY, m_nPitchX, m_nPitchY);
}

// Valid for present cells only, since a null rectangle has no grid square to divide out. With a
// pitch of 21, a left edge of 62 gives (62 - 20) / 21 = 2.
int CMatrixWnd::GetItemCol(int index) const
{
    return (m_lstRects.at(index).left() - MARGIN) / m_nPitchX;
}

int CMatrixWnd::GetItemRow(int index) const
{
    return (m_lstRects.at(index).top() - MARGIN) / m_nPitchY;
}

void CMatrixWnd::Init(bool resize, bool keep, int columns, int rows, bool refreshOrder)
{
    // The old size is taken before it is overwritten because ResizeCells needs the old column
    // count to find a cell in the old lists.
    const int oldColumns = m_nColumns, oldRows = m_nRows;
    if (columns >= 1 && rows >= 1) {
        m_nColumns = columns;
        m_nRows = rows;
    }
    m_nCount = m_nColumns * m_nRows;
    if (resize)
        ResizeCells(keep, oldColumns, oldRows);
    else
        FreshBuild();
    if (refreshOrder)
        UpdateItemsOrder();
}

void CMatrixWnd::Resize(int columns, int rows, bool keep)
{
    if (m_bPlaying)
        return;
    Init(true, keep, columns, rows, true);
}

// Only the rectangles go; addresses and universes stay. The play order is not marked stale here,
// so the caller follows with UpdateItemsOrder.
void CMatrixWnd::ResetItems(int first)
{
    for (int i = std::max(first, 0); i < m_nCount; ++i)
        m_lstRects[i] = QRect();
}

void CMatrixWnd::FreshBuild()
{
    UpdateSize();
    m_lstSelection.clear();
    m_lstRects.clear();
    m_lstAddresses.clear();
    m_lstUniverses.clear();
    m_lstFixtures.clear();
    // The position advances only when a cell takes it, so after the first one that does not fit,
    // the rest of the grid is absent too. With 3 channels from address 0, cells 0 to 169 fill the
    // start universe and cell 170 gets address 0 of the next.
    int p = StartPosition();
    const int base = m_nStartUniverse * CHANNELS;
    for (int row = 0; row < m_nRows; ++row) {
        for (int column = 0; column < m_nColumns; ++column) {
            m_lstFixtures.append(nullptr);
            if (FitsLimit(base + p)) {
                m_lstRects.append(SquareAt(column, row));
                m_lstAddresses.append(p % CHANNELS);
                m_lstUniverses.append(m_nStartUniverse + p / CHANNELS);
                p = GetNextAddr(p);
            } else {
                m_lstRects.append(QRect());
                m_lstAddresses.append(-1);
                m_lstUniverses.append(m_nStartUniverse);
            }
        }
    }
}

void CMatrixWnd::ResizeCells(bool keep, int oldColumns, int oldRows)
{
    // The old lists are copied because the members are cleared and refilled in the new row length,
    // while lookups still go by the old one.
    const QList<QRect> oldRects = m_lstRects;
    const QList<int> oldAddresses = m_lstAddresses;
    const QList<int> oldUniverses = m_lstUniverses;
    UpdateSize();
    m_lstSelection.clear();
    m_lstRects.clear();
    m_lstAddresses.clear();
    m_lstUniverses.clear();
    // The fixture references stay at their indices: the patch tab finds the fixtures of
    // an edited matrix there after OK, whatever the grid became.
    while (m_lstFixtures.size() < m_nCount)
        m_lstFixtures.append(nullptr);

    int p = StartPosition();
    const int base = m_nStartUniverse * CHANNELS;
    for (int row = 0; row < m_nRows; ++row) {
        for (int column = 0; column < m_nColumns; ++column) {
            const QRect square = SquareAt(column, row);
            const bool inOld = column < oldColumns && row < oldRows;
            // The same square has another index once the row length changes: column 1 of row 2 is
            // index 9 in a grid 4 wide and 13 in one 6 wide.
            const int oldIndex = row * oldColumns + column;
            // Presence follows the square and not the index, because cells can have been dragged:
            // a square inside the old grid stays filled if any old cell stood there. Squares
            // outside the old grid start out filled.
            const bool present = !inOld || oldRects.contains(square);
            int address = inOld ? oldAddresses.value(oldIndex, -1) : -1;
            int universe = inOld ? oldUniverses.value(oldIndex, m_nStartUniverse) : m_nStartUniverse;
            if (present && !keep) {
                if (FitsLimit(base + p)) {
                    address = p % CHANNELS;
                    universe = m_nStartUniverse + p / CHANNELS;
                    p = GetNextAddr(p);
                } else {
                    // A cell past the limit turns absent but still records the position it had, or
                    // -1 if it is new.
                    m_lstRects.append(QRect());
                    m_lstAddresses.append(address);
                    m_lstUniverses.append(universe);
                    continue;
                }
            }
            if (present && keep && !inOld)
                address = -1;
            m_lstRects.append(present ? square : QRect());
            m_lstAddresses.append(address);
            m_lstUniverses.append(universe);
        }
    }
    if (!keep)
        return;
    // New cells get their positions in a second pass because GetFreeAddress looks at all m_nCount
    // cells, so the lists must be complete. Cells still waiting hold -1 and block no candidate;
    // each one filled blocks its position for the next.
    for (int i = 0; i < m_nCount; ++i) {
        if (!IsPresent(i) || m_lstAddresses.at(i) != -1)
            continue;
        int address, universe;
        if (GetFreeAddress(address, universe)) {
            m_lstAddresses[i] = address;
            m_lstUniverses[i] = universe;
        } else {
            m_lstRects[i] = QRect();
        }
    }
}

// Converts patch units to pixels, multiplying first so that the integer division loses nothing on
// whole squares: with a width of 20 and a pitch of 21, a left of 40 becomes 40 * 21 / 20 + 20 =
// 62. Nothing is redrawn or marked stale here, so a caller can fill many cells and refresh once.
void CMatrixWnd::SetItemData(int index, int address, int universe, const QRect& patchRect, CDrawFixture* record)
{
    if (index < 0 || index >= m_nCount)
        return;
    m_lstAddresses[index] = address;
    m_lstUniverses[index] = universe;
    m_lstFixtures[index] = record;
    m_lstRects[index] = QRect(patchRect.left() * m_nPitchX / m_nPatchWidth + MARGIN,
                              patchRect.top() * m_nPitchY / m_nPatchHeight + MARGIN, m_nPitchX, m_nPitchY);
}

// The inverse of the conversion in SetItemData: a left edge of 62 gives 42 * 20 / 21 = 40. Ask
// only for present cells, as a null rectangle converts to a negative place with a full size.
QRect CMatrixWnd::GetItemRect(int index) const
{
    const QRect& square = m_lstRects.at(index);
    return QRect((square.left() - MARGIN) * m_nPatchWidth / m_nPitchX,
                 (square.top() - MARGIN) * m_nPatchHeight / m_nPitchY, m_nPatchWidth, m_nPatchHeight);
}

int CMatrixWnd::GetFixtId(int index) const
{
    if (m_nChannels <= 0)
        return 0;
    const int position = m_lstUniverses.at(index) * CHANNELS + m_lstAddresses.at(index);
    // Ids count from 1 at the first address. With 3 channels from universe 0, address 0, address 6
    // is id 3 and address 0 of universe 1 is 512 / 3 + 1 = 171. Ids grow with the position but can
    // have gaps when a universe is not filled.
    return (position - (m_nStartUniverse * CHANNELS + m_nFirstAddress)) / m_nChannels + 1;
}

bool CMatrixWnd::GetFreeAddress(int& address, int& universe) const
{
    if (m_nChannels <= 0)
        return false;
    const int start = StartPosition();
    int u = m_nStartUniverse + start / CHANNELS;
    int a = start % CHANNELS;
    bool held = true;
    while (held) {
        held = false;
        // One pass can step past several cells, but a cell earlier in the list may hold the new
        // candidate, so passes repeat until one finds no holder. Absent cells do not count, so
        // their remembered positions can be given away.
        for (int i = 0; i < m_nCount; ++i) {
            if (IsPresent(i) && m_lstUniverses.at(i) == u && m_lstAddresses.at(i) == a) {
                held = true;
                a += m_nChannels;
                if (a + m_nChannels - 1 > m_nLastUnivAddress) {
                    a = m_nFirstUnivAddress;
                    ++u;
                }
            }
        }
        // Every candidate past the limit fails, so the scans end there at the latest.
        if (a > CHANNELS - 1 || u * CHANNELS + a > m_nLimit || !InShow(u))
            return false;
    }
    address = a;
    universe = u;
    return true;
}

int CMatrixWnd::GetNbFixtMax() const
{
    const int c = m_nChannels, f = m_nFirstUnivAddress, l = m_nLastUnivAddress;
    if (c <= 0 || !InShow(m_nStartUniverse))
        return 0;
    int count = 0;
    // Numbering from the first usable address gives the start universe its full count. From a
    // later address it is what fits up to the last one: 100 to 509 with 3 channels gives 410 / 3 =
    // 136.
    if (f >= m_nFirstAddress && f + c - 1 <= l)
        count = m_nFixtPerUniverse;
    else if (m_nFirstAddress + c - 1 <= l)
        count = (l - m_nFirstAddress + 1) / c;
    for (int p = (m_nStartUniverse + 1) * CHANNELS + f; p + c <= m_nLimit && InShow(p / CHANNELS);
         p = GetNextAddr(p))
        ++count;
    return count;
}

int CMatrixWnd::FindItem(int universe, int address) const
{
    for (int i = 0; i < m_nCount; ++i) {
        if (m_lstUniverses.at(i) == universe && m_lstAddresses.at(i) == address)
            return i;
    }
    return -1;
}

// Squares and fixture references stay with their cells; only the positions change hands.
void CMatrixWnd::SwitchItems(int a, int b)
{
    m_lstAddresses.swapItemsAt(a, b);
    m_lstUniverses.swapItemsAt(a, b);
}

// Works in two stages: the cells first get a gapless run of positions, then those same positions
// are dealt out again in the order of the pattern. The selection is taken by value because it is
// filled and sorted here without touching the caller's list.
void CMatrixWnd::SetItemsOrder(int order, int startUniverse, QList<int> selection)
{
    if (m_nChannels <= 0)
        return;
    const int c = m_nChannels, f = m_nFirstUnivAddress, l = m_nLastUnivAddress;
    if (selection.isEmpty()) {
        int p = StartPosition();
        for (int i = 0; i < m_nCount; ++i) {
            if (!IsPresent(i))
                continue;
            const int universe = m_nStartUniverse + p / CHANNELS;
            // A cell that numbering would push out of the show keeps its place.
            if (InShow(universe)) {
                m_lstAddresses[i] = p % CHANNELS;
                m_lstUniverses[i] = universe;
            }
            p = GetNextAddr(p);
            selection.append(i);
        }
    } else {
        // Compaction: the selected cells close up from the target, swapping with whatever
        // cell holds the place they move to so that no two cells ever share a position.
        int tu = startUniverse, ta = f;
        // A negative start universe means closing up from the lowest position the selection
        // already holds. Otherwise the run starts at the first usable address of the given
        // universe.
        if (startUniverse < 0) {
            tu = m_lstUniverses.at(selection.first());
            ta = m_lstAddresses.at(selection.first());
            for (int cell : selection) {
                const int u = m_lstUniverses.at(cell), a = m_lstAddresses.at(cell);
                if (u < tu || (u == tu && a < ta)) {
                    tu = u;
                    ta = a;
                }
            }
        }
        for (int cell : selection) {
            if (m_lstUniverses.at(cell) != tu || m_lstAddresses.at(cell) != ta) {
                // Absent cells count as holders as well, so their remembered positions move along.
                // Selected cells at 0, 9 and 15 with 3 channels close up to 0, 3 and 6, and the
                // cells that held 3 and 6 receive 9 and 15.
                const int holder = FindItem(tu, ta);
                if (holder >= 0) {
                    SwitchItems(cell, holder);
                } else if (tu * CHANNELS + ta < m_nLimit && InShow(tu)) {
                    m_lstUniverses[cell] = tu;
                    m_lstAddresses[cell] = ta;
                }
            }
            ta += c;
            if (ta + c - 1 > l) {
                ta = f;
                ++tu;
            }
        }
    }

    // The pool is taken before the cells are sorted, and only its assignment changes, so the set
    // of positions in use stays the same. For three cells in a row holding 0, 3 and 6, MATRIX_H3
    // gives 0 to the rightmost.
    QList<QPair<int, int>> pool;
    for (int cell : selection)
        pool.append(qMakePair(m_lstUniverses.at(cell), m_lstAddresses.at(cell)));
    std::sort(pool.begin(), pool.end());
    OrderByPattern(order, selection);
    for (int k = 0; k < selection.size(); ++k) {
        m_lstUniverses[selection.at(k)] = pool.at(k).first;
        m_lstAddresses[selection.at(k)] = pool.at(k).second;
    }
}

void CMatrixWnd::OrderByPattern(int order, QList<int>& cells) const
{
    // Per pattern: columns instead of rows; lines last to first; the first line's cells
    // backwards (right to left, bottom to top); lines alternating.
    struct SPattern { bool vertical, outerDescending, reversed, serpentine; };
    // Rows follow the order of eMatrixOrder, so both must change together. H and V entries of the
    // same number start in the same corner, which is why their flags differ: MATRIX_H2 and
    // MATRIX_V2 both start at the bottom left.
    static const SPattern patterns[MATRIX_ORDER_COUNT] = {
        {false, false, false, false}, {false, true, false, false}, {false, false, true, false},
        {false, true, true, false},   {false, false, false, true}, {false, true, false, true},
        {false, false, true, true},   {false, true, true, true},   {true, false, false, false},
        {true, false, true, false},   {true, true, false, false},  {true, true, true, false},
        {true, false, false, true},   {true, false, true, true},   {true, true, false, true},
        {true, true, true, true},
    };
    if (order < 0 || order >= MATRIX_ORDER_COUNT)
        order = MATRIX_H1;
    const SPattern& pattern = patterns[order];
    const bool vertical = pattern.vertical, outerDescending = pattern.outerDescending;
    const bool reversed = pattern.reversed, serpentine = pattern.serpentine;

    auto outer = [&](int cell) { return vertical ? m_lstRects.at(cell).left() : m_lstRects.at(cell).top(); };
    auto inner = [&](int cell) { return vertical ? m_lstRects.at(cell).top() : m_lstRects.at(cell).left(); };
    auto line = [&](int cell) { return vertical ? GetItemCol(cell) : GetItemRow(cell); };

    // The serpentine reference: the first cell on the first line of the order; lines of
    // its grid parity run the named way, the others back.
    int parity = 0;
    if (serpentine && !cells.isEmpty()) {
        int reference = cells.first();
        for (int cell : cells) {
            if (outerDescending ? outer(cell) > outer(reference) : outer(cell) < outer(reference))
                reference = cell;
        }
        // Parity comes from the grid line, not from a count of occupied lines: with cells in rows
        // 0, 1 and 3 only, rows 1 and 3 both run back.
        parity = line(reference) % 2;
    }
    auto precedes = [&](int a, int b) {
        if (outer(a) != outer(b))
            return outerDescending ? outer(a) > outer(b) : outer(a) < outer(b);
        bool back = reversed;
        if (serpentine && line(a) % 2 != parity)
            back = !back;
        return back ? inner(a) > inner(b) : inner(a) < inner(b);
    };
    // Cells on the same square compare equal and keep their incoming order. In a full grid 3 wide
    // and 2 high, MATRIX_H5 gives 0, 1, 2, 5, 4, 3.
    std::stable_sort(cells.begin(), cells.end(), precedes);
}

void CMatrixWnd::SetSelectedOrder(int order, int startUniverse)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An empty selection makes SetItemsOrder renumber all present cells.
    SetItemsOrder(order, startUniverse, m_lstSelection);
    UpdateItemsOrder();
    QApplication::restoreOverrideCursor();
}

void CMatrixWnd::UpdateItemsOrder()
{
    m_bSortNeeded = true;
    // Sorting waits until something needs the order; the drawn path does at once, other users call
    // SortItems themselves.
    if (m_bDrawPath)
        SortItems();
    UpdateBackground();
}

void CMatrixWnd::UpdateItemsOrder(const QList<int>& cells, const QList<QRect>& oldSquares)
{
    m_bSortNeeded = true;
    if (m_bDrawPath)
        SortItems();
    UpdateBackground(cells, oldSquares);
}

void CMatrixWnd::SortItems()
{
    if (!m_bSortNeeded)
        return;
    m_lstPlayOrder.clear();
    for (int i = 0; i < m_nCount; ++i) {
        if (IsPresent(i))
            m_lstPlayOrder.append(i);
    }
    std::stable_sort(m_lstPlayOrder.begin(), m_lstPlayOrder.end(),
                     [this](int a, int b) { return GetFixtId(a) < GetFixtId(b); });
    // The view and the preview always need a cell to show; a matrix of a profile without
    // channels has none to give.
    if (m_lstPlayOrder.isEmpty() && m_nChannels > 0 && m_nCount > 0) {
        // This changes the grid itself: cell 0 becomes present again, so sorting an emptied matrix
        // brings one cell back. The count below is taken afterwards to include it.
        m_lstRects[0] = SquareAt(0, 0);
        m_lstPlayOrder.append(0);
    }
    m_nPlayCount = m_lstPlayOrder.size();
    m_bSortNeeded = false;
}

// Acts as a toggle: a grid with any absent cell is rebuilt and renumbered in full, while a
// complete one is reduced to its first cell.
void CMatrixWnd::New()
{
    m_lstSelection.clear();
    bool anyAbsent = false;
    for (int i = 0; i < m_nCount && !anyAbsent; ++i)
        anyAbsent = !IsPresent(i);
    if (anyAbsent) {
        Init(false, false, m_nColumns, m_nRows, true);
        return;
    }
    ResetItems(1);
    // Cell 0 may have been dragged elsewhere, so it goes back to the top left square.
    m_lstRects[0] = SquareAt(0, 0);
    UpdateItemsOrder();
}

// Uses the lowest absent index, whatever square is asked for, so a cell's index and its place on
// the grid can differ. With every cell present it does nothing.
void CMatrixWnd::AddNewItem(const QPoint& topLeft)
{
    int cell = 0;
    while (cell < m_nCount && IsPresent(cell))
        ++cell;
    if (cell == m_nCount)
        return;
    int address, universe;
    // The search runs while the cell is still absent; otherwise its own remembered position would
    // count as taken.
    if (!GetFreeAddress(address, universe)) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Warning"),
                        QStringLiteral("No more free address available."), QMessageBox::Ok, this);
        RunOBBox(box, {OB_BOX_INFORMATION, box.windowTitle(), box.text()});
        return;
    }
    const QRect old = m_lstRects.at(cell);
    m_lstRects[cell] = QRect(topLeft, QSize(m_nPitchX, m_nPitchY));
    m_lstAddresses[cell] = address;
    m_lstUniverses[cell] = universe;
    UpdateItemsOrder({cell}, {old});
}

void CMatrixWnd::AddRemove()
{
    // A selection takes precedence over the band: its cells are removed and the band is dropped
    // without being filled.
    if (!m_lstSelection.isEmpty()) {
        const QList<int> cells = m_lstSelection;
        QList<QRect> old;
        for (int cell : cells) {
            old.append(m_lstRects.at(cell));
            m_lstRects[cell] = QRect();
        }
        m_lstSelection.clear();
        UpdateItemsOrder(cells, old);
    } else if (m_rcBand.isValid()) {
        // The band is clamped to the grid, as it may reach into the margin or beyond. With a pitch
        // of 21, a band from 45 to 70 covers columns 25 / 21 = 1 to 50 / 21 = 2.
        const int first = std::max((m_rcBand.left() - MARGIN) / m_nPitchX, 0);
        const int last = std::min((m_rcBand.right() - MARGIN) / m_nPitchX, m_nColumns - 1);
        const int top = std::max((m_rcBand.top() - MARGIN) / m_nPitchY, 0);
        const int bottom = std::min((m_rcBand.bottom() - MARGIN) / m_nPitchY, m_nRows - 1);
        for (int column = first; column <= last; ++column) {
            for (int row = top; row <= bottom; ++row) {
                // A square the band holds a cell on already keeps just that one.
                const QRect square = SquareAt(column, row);
                if (!m_lstRects.contains(square))
                    AddNewItem(square.topLeft());
            }
        }
    }
    m_rcBand = QRect();
}

void CMatrixWnd::UpdateSize()
{
    // The corner points are inclusive, hence the - 1: two columns of 21 pixels run from 20 to 61.
    // The view adds one more pixel beyond the grid.
    m_rcGrid = QRect(QPoint(MARGIN, MARGIN),
                     QPoint(m_nColumns * m_nPitchX + MARGIN - 1, m_nRows * m_nPitchY + MARGIN - 1));
    m_viewSize = QSize(m_nColumns * m_nPitchX + MARGIN + 1, m_nRows * m_nPitchY + MARGIN + 1);
    setMinimumSize(m_viewSize);
    resize(m_viewSize);
}

void CMatrixWnd::SetZoom(int level)
{
    // The old pitches are needed to turn each left and top back into a grid place: going from 21
    // to 43 pixels, 62 becomes 42 * 43 / 21 + 20 = 106, still column 2.
    const int oldX = m_nPitchX, oldY = m_nPitchY;
    m_nZoom = std::clamp(level, 0, 4);
    m_nPitchX = m_nPitchY = ZoomPitch(m_nZoom);
    for (QRect& square : m_lstRects) {
        // Absent cells are skipped because scaling would give them a size and so make them
        // present.
        if (square.isValid())
            square = QRect((square.left() - MARGIN) * m_nPitchX / oldX + MARGIN,
                           (square.top() - MARGIN) * m_nPitchY / oldY + MARGIN, m_nPitchX, m_nPitchY);
    }
    UpdateSize();
    UpdateBackground();
}
