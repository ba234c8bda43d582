/*
 * Presents a fixture matrix as one plan item made of cells, one for each pair of fixture and beam,
 * and handles its geometry, selection, hit tests and painting. The selected beams live in the
 * fixtures themselves, while m_bSelected sums them up for the whole matrix and decides whether the
 * frame is drawn. CellPos and CellRect place a cell, and the tests and drawing loops build on
 * them. Drawing points the single painter at one fixture after another and then gives it back
 * m_pFixture. InitMatrix has to run before the item has cells; until then the loops find none.
 */
#include "plan/MatrixItem.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "fixtures/SelectedBeam.h"
#include "frame/OBColor.h"
#include "frame/OBOem.h"
#include "widgets/ColorMix.h"

// InitMatrix comes last because it sizes the rows of paint-tool marks by the painter's beam count
// and stretches the rectangle from its current corner.
CMatrixItem::CMatrixItem(CMatrix* pMatrix) : CFixtureItem(pMatrix->profile, true)
{
    // A matrix emptied in the patch dialog keeps the profile's symbol.
    if (!pMatrix->fixtures.isEmpty()) {
        CFixture* pFirst = pMatrix->fixtures.first();
        Init(pFirst->profile ? pFirst->profile->shape : SHAPE_RECT, pFirst->id, pFirst->angle, pFirst->profile,
             true);
        SetFixture(pFirst);
    }
    InitMatrix(pMatrix);
}

CMatrixItem::CMatrixItem(CFixtureProfile* pProfile) : CFixtureItem(pProfile, true) {}

CPlanPlacement* CMatrixItem::OwnPlacement() const
{
    return m_pMatrix;
}

int CMatrixItem::FixtureCount() const
{
    // The shorter list decides, so an index below this count is valid in both: 5 fixtures with 4
    // cells give 4. A null matrix gives 0, which keeps the loops bounded by it from touching the
    // pointer.
    return m_pMatrix ? std::min(m_pMatrix->fixtures.size(), m_pMatrix->cells.size()) : 0;
}

QPoint CMatrixItem::CellPos(int nFixture) const
{
    // Cells are stored relative to the item's corner: a cell at (20, 0) in an item at (100, 50)
    // lies at (120, 50). There is no range check here, so the index must be below FixtureCount().
    return m_Rect.topLeft() + m_pMatrix->cells.at(nFixture)->topLeft();
}

QRect CMatrixItem::CellRect(int nFixture, int nBeam) const
{
    return PlanRect(m_Painter.beamRects.at(nBeam), 1.0f, CellPos(nFixture));
}

// Takes over the matrix and rebuilds what depends on its cells: the mark rows, the selected flag
// under Orbena's kind, and the item's size. An empty matrix leaves the mark rows empty and the
// rectangle as it was.
void CMatrixItem::InitMatrix(CMatrix* pMatrix)
{
    m_pMatrix = pMatrix;
    m_Shape.clear();
    CountPlanChange();
    const int n = FixtureCount();
    if (n == 0)
        return;
    int nRight = 0, nBottom = 0;
    // Orbena's items show the selection the cells already hold; Dravik's view marks its
    // items when it takes them over.
    const bool bTakeSelection = IsOrbena();
    for (int i = 0; i < n; ++i) {
        const QRect* cell = m_pMatrix->cells.at(i);
        if (bTakeSelection && !m_bSelected && m_pMatrix->fixtures.at(i)->selectedBeam.IsSelected())
            m_bSelected = true;
        if (cell->right() > nRight)
            nRight = cell->right();
        if (cell->bottom() > nBottom)
            nBottom = cell->bottom();
        // One row of cleared marks per fixture, in the fixtures' order, so DrawShape can look a
        // row up by fixture index.
        m_Shape.append(QList<bool>());
        for (int j = 0; j < m_Painter.nbBeams; ++j)
            m_Shape.last().append(false);
    }
    // A lone fixture keeps the rectangle it already has; only several cells together stretch it.
    if (n == 1)
        return;
    // QRect counts its right edge as part of its width, so a largest right() of 19 sets a
    // rectangle 19 wide, the same figure as m_iWidth.
    m_Rect.setRight(m_Rect.left() + nRight - 1);
    m_Rect.setBottom(m_Rect.top() + nBottom - 1);
    m_iWidth = nRight;
    m_iHeight = nBottom;
}

void CMatrixItem::UpdateProfile(CFixtureProfile* pProfile)
{
    m_Painter.UpdateProfile(pProfile, 0);
    CountPlanChange();
}

void CMatrixItem::ResetShape()
{
    // Clears the marks in place and keeps the rows and their lengths, so no new InitMatrix is
    // needed.
    for (QList<bool>& row : m_Shape)
        for (bool& flag : row)
            flag = false;
}

void CMatrixItem::UpdateAngle(int nAngle)
{
    // The angle applies only to a matrix of one fixture, which turns like a plain item; with
    // several cells, or none, the call does nothing.
    if (FixtureCount() == 1)
        CFixtureItem::UpdateAngle(nAngle);
}

bool CMatrixItem::AnySelected() const
{
    for (int i = 0; i < FixtureCount(); ++i)
        if (m_pMatrix->fixtures.at(i)->selectedBeam.IsSelected())
            return true;
    return false;
}

// Sets the beams and the summary flag together. The flag takes the value even when there are no
// fixtures, so selecting an empty matrix still gives it a frame.
void CMatrixItem::SetAll(bool bValue)
{
    for (int i = 0; i < FixtureCount(); ++i) {
        CSelectedBeam& sel = m_pMatrix->fixtures.at(i)->selectedBeam;
        bValue ? sel.SelectAll() : sel.ResetSelection();
    }
    m_bSelected = bValue;
}

void CMatrixItem::ResetSelection()
{
    SetAll(false);
}

void CMatrixItem::SelectAll()
{
    SetAll(true);
}

void CMatrixItem::InvertSelection()
{
    for (int i = 0; i < FixtureCount(); ++i)
        m_pMatrix->fixtures.at(i)->selectedBeam.InvertSelection();
    // Inverting can leave some beams selected or none, so the flag is worked out afresh from the
    // beams rather than flipped.
    m_bSelected = AnySelected();
}

// Selects every other beam, the alternation running on from one fixture to the next. Two fixtures
// of 3 beams started with true become on, off, on and off, on, off, and true is returned: the
// value for the next beam, with which a caller can carry the pattern on.
bool CMatrixItem::Select12(bool bValue)
{
    for (int i = 0; i < FixtureCount(); ++i) {
        CSelectedBeam& sel = m_pMatrix->fixtures.at(i)->selectedBeam;
        for (int j = 0; j < sel.Count(); ++j) {
            sel.SetBeam(j, bValue);
            bValue = !bValue;
        }
    }
    m_bSelected = AnySelected();
    return bValue;
}

// The result tells whether the fixture is one of this matrix's cells, not whether a beam was
// selected: a beam number out of range returns true and changes nothing. A null fixture, or one
// past the last cell, returns false.
bool CMatrixItem::SelectBeam(CFixture* pFixture, int nBeam)
{
    const int i = m_pMatrix ? m_pMatrix->fixtures.indexOf(pFixture) : -1;
    if (!pFixture || i < 0 || i >= FixtureCount())
        return false;
    CSelectedBeam& sel = pFixture->selectedBeam;
    if (nBeam < 0 || nBeam >= sel.Count())
        return true;
    sel.SetBeam(nBeam, true);
    m_bSelected = true;
    return true;
}

// Adds the mask's beams to the fixture's selection and clears none. The shorter of the two lists
// sets the limit, so a mask of 4 beams on a fixture of 3 uses the first 3.
void CMatrixItem::SelectBeams(int nFixture, const CSelectedBeam& mask)
{
    if (nFixture < 0 || nFixture >= FixtureCount())
        return;
    CSelectedBeam& sel = m_pMatrix->fixtures.at(nFixture)->selectedBeam;
    const int n = std::min(mask.Count(), sel.Count());
    for (int j = 0; j < n; ++j) {
        if (mask.IsBeamSelected(j)) {
            sel.SetBeam(j, true);
            m_bSelected = true;
        }
    }
}

void CMatrixItem::DeSelectBeams(int nFixture, const CSelectedBeam& mask)
{
    if (nFixture < 0 || nFixture >= FixtureCount())
        return;
    CSelectedBeam& sel = m_pMatrix->fixtures.at(nFixture)->selectedBeam;
    const int n = std::min(mask.Count(), sel.Count());
    bool bAny = false;
    for (int j = 0; j < n; ++j) {
        if (mask.IsBeamSelected(j)) {
            sel.SetBeam(j, false);
            bAny = true;
        }
    }
    // Other fixtures may still hold selected beams, so the flag is read from all cells; a mask
    // that named no beam spares the scan.
    if (bAny)
        m_bSelected = AnySelected();
}

// Tests a point in unzoomed plan coordinates and changes the selection as a click there would.
// With `bWhole` a hit on one cell selects the entire matrix; with `bToggle` the hit beam flips and
// the others stay. Otherwise a beam that was already selected leaves the other cells' selection
// alone, and a new one replaces it. A miss changes nothing and returns false.
bool CMatrixItem::Contains(const QPoint& pt, bool bToggle, bool bWhole)
{
    const bool bWasSelected = m_bSelected;
    m_bSelected = false;
    bool bHit = false, bLastWasSet = false;
    int nCellFixture = -1, nCellBeam = -1;
    for (int i = 0; i < FixtureCount(); ++i) {
        CSelectedBeam& sel = m_pMatrix->fixtures.at(i)->selectedBeam;
        const int nBeams = std::min(m_Painter.beamRects.size(), sel.Count());
        for (int j = 0; j < nBeams; ++j) {
            if (!CellRect(i, j).contains(pt))
                continue;
            if (bWhole) {
                SetAll(true);
                return true;
            }
            bHit = true;
            // Read before the beam is changed below, since it decides at the end whether the rest
            // of the selection stays. Where cells overlap, the last one hit counts.
            bLastWasSet = sel.IsBeamSelected(j);
            if (bToggle) {
                sel.ToggleBeam(j);
            } else {
                if (!sel.IsBeamSelected(j))
                    sel.ResetSelection();
                sel.SetBeam(j, true);
            }
            if (sel.IsBeamSelected(j)) {
                m_bSelected = true;
                nCellFixture = i;
                nCellBeam = j;
            }
        }
    }
    if (!bHit) {
        // The flag was cleared to collect the hits; without one, its former value is put back.
        m_bSelected = bWasSelected;
        return false;
    }
    if (bToggle) {
        // The loop looked only at the cells hit. If the last of them was toggled off, beams
        // elsewhere may still be selected.
        if (!m_bSelected)
            m_bSelected = AnySelected();
        return true;
    }
    if (bLastWasSet || nCellFixture < 0)
        return true;
    // The clicked cell becomes the matrix's only selected cell.
    SetAll(false);
    m_pMatrix->fixtures.at(nCellFixture)->selectedBeam.SetBeam(nCellBeam, true);
    m_bSelected = true;
    return true;
}

// Selects the cells a rubber band touches, in two passes. The first sets or flips the touched
// beams and notes the state of each tested cell in `marks`; the second, without `bToggle`, clears
// the untouched ones. Clearing waits until a hit is certain, so a band that misses the matrix
// leaves its selection as it was.
bool CMatrixItem::Intersects(const QRect& rcBand, bool bToggle, bool bWhole)
{
    const bool bWasSelected = m_bSelected;
    m_bSelected = false;
    bool bHit = false;
    QList<bool> marks;
    for (int i = 0; i < FixtureCount(); ++i) {
        CSelectedBeam& sel = m_pMatrix->fixtures.at(i)->selectedBeam;
        const int nBeams = std::min(m_Painter.beamRects.size(), sel.Count());
        for (int j = 0; j < nBeams; ++j) {
            if (!CellRect(i, j).intersects(rcBand)) {
                marks.append(false);
                continue;
            }
            if (bWhole) {
                SetAll(true);
                return true;
            }
            bHit = true;
            sel.SetBeam(j, bToggle ? !sel.IsBeamSelected(j) : true);
            marks.append(sel.IsBeamSelected(j));
            if (sel.IsBeamSelected(j))
                m_bSelected = true;
        }
    }
    if (!bHit) {
        m_bSelected = bWasSelected;
        return false;
    }
    if (!bToggle) {
        // `k` must follow the order in which the first pass filled `marks`, so both passes share
        // the same loop limits. With 3 beams per fixture, entry 4 belongs to fixture 1, beam 1.
        int k = 0;
        for (int i = 0; i < FixtureCount(); ++i) {
            CSelectedBeam& sel = m_pMatrix->fixtures.at(i)->selectedBeam;
            const int nBeams = std::min(m_Painter.beamRects.size(), sel.Count());
            for (int j = 0; j < nBeams; ++j, ++k)
                if (!marks.at(k))
                    sel.SetBeam(j, false);
        }
        return true;
    }
    if (!m_bSelected)
        m_bSelected = AnySelected();
    return true;
}

// Finds the first cell under the point without touching the selection. Both outputs are -1 when
// nothing is hit.
bool CMatrixItem::PaintToolContains(const QPoint& pt, int& nFixture, int& nBeam) const
{
    nFixture = nBeam = -1;
    for (int i = 0; i < FixtureCount(); ++i) {
        for (int j = 0; j < m_Painter.beamRects.size(); ++j) {
            if (CellRect(i, j).contains(pt)) {
                nFixture = i;
                nBeam = j;
                return true;
            }
        }
    }
    return false;
}

// Each fixture is drawn from its own beams at its own cell, then the frame goes on top. The live
// types also report what was drawn, beam by beam; the other types mark the live state as unsure
// instead.
void CMatrixItem::DrawCells(QPainter* pPainter, float fZoom, bool bIndex)
{
    const int nDrawType = GetPlanDrawType();
    for (int i = 0; i < FixtureCount(); ++i) {
        CFixture* pFixture = m_pMatrix->fixtures.at(i);
        const QList<bool>& flags = pFixture->selectedBeam.Beams();
        const QPoint pos = CellPos(i);
        m_Painter.fixture = pFixture;
        switch (bIndex ? int(FIXT_DRAW_SHAPE) : nDrawType) {
        case FIXT_DRAW_LIVE:
        case FIXT_DRAW_LIVE_FULL:
            m_Painter.DrawLive(pPainter, pos, fZoom, 1.0f, flags, nDrawType == FIXT_DRAW_LIVE_FULL);
            // The argument is the position of this fixture's first beam among all beams: with 3
            // beams each, fixture 2 starts at 6. It comes before the painter moves on to the next
            // fixture.
            CheckDrawnLive(i * m_Painter.nbBeams);
            break;
        case FIXT_DRAW_PICTURE:
            m_Painter.DrawPicture(pPainter, pos, fZoom, 1.0f, flags);
            MarkLiveUnsure();
            break;
        default:
            DrawShapeView(pPainter, pos, fZoom, 1.0f, flags);
            MarkLiveUnsure();
            break;
        }
    }
    // CPlanLayer::Describe puts the painter's fixture into its key, so leaving the last cell's
    // fixture here would look like a change to the plan.
    m_Painter.fixture = m_pFixture;
    // The selected flag takes the place after the last beam, so a changed frame counts as a
    // changed drawing too.
    CheckDrawnValue(FixtureCount() * m_Painter.nbBeams, m_bSelected ? 1u : 0u);
    if (m_bSelected)
        DrawRect(pPainter, fZoom);
}

int CMatrixItem::LiveBeamCount() const
{
    return FixtureCount() * m_Painter.paths.size();
}

// `fills` must hold LiveBeamCount() colours, one per painter path, fixture after fixture: with 4
// paths, fixture 2 reads from entry 8.
void CMatrixItem::DrawLiveFills(QPainter* pPainter, float fZoom, const QRgb* fills)
{
    const int nBeams = m_Painter.paths.size();
    for (int i = 0; i < FixtureCount(); ++i) {
        CFixture* pFixture = m_pMatrix->fixtures.at(i);
        m_Painter.fixture = pFixture;
        SetPainterFills(fills + i * nBeams);
        m_Painter.DrawLiveColors(pPainter, CellPos(i), fZoom, 1.0f, pFixture->selectedBeam.Beams());
    }
    m_Painter.fixture = m_pFixture;
    if (m_bSelected)
        DrawRect(pPainter, fZoom);
}

// Works out the live colours without drawing and stores them in the layout DrawLiveFills reads.
// The caller provides room for LiveBeamCount() entries.
void CMatrixItem::TakeDrawnLive(QRgb* fills)
{
    const bool bFull = GetPlanDrawType() == FIXT_DRAW_LIVE_FULL;
    const int nBeams = m_Painter.paths.size();
    for (int i = 0; i < FixtureCount(); ++i) {
        m_Painter.fixture = m_pMatrix->fixtures.at(i);
        m_Painter.ComputeLive(bFull);
        CheckDrawnLive(i * m_Painter.nbBeams);
        TakePainterFills(fills + i * nBeams);
    }
    m_Painter.fixture = m_pFixture;
    CheckDrawnValue(FixtureCount() * m_Painter.nbBeams, m_bSelected ? 1u : 0u);
}

void CMatrixItem::ReadLiveColors(std::vector<QRgb>& colors)
{
    const bool bFull = GetPlanDrawType() == FIXT_DRAW_LIVE_FULL;
    for (int i = 0; i < FixtureCount(); ++i) {
        m_Painter.fixture = m_pMatrix->fixtures.at(i);
        m_Painter.ComputeLive(bFull);
        AppendPainterColors(colors);
    }
    m_Painter.fixture = m_pFixture;
    // The flag closes the list, where LiveTailStands looks for it.
    colors.push_back(m_bSelected ? 1u : 0u);
}

QRectF CMatrixItem::CellLabelExtent(int i, float fZoom, const QPaintDevice* device) const
{
    const CFixture* pFixture = m_pMatrix->fixtures.at(i);
    SCellLabels at;
    at.zoom = fZoom;
    at.dpi = device ? device->logicalDpiY() : 0;
    at.shape = int(m_Painter.shape);
    at.cell = m_Painter.beamRects.isEmpty() ? QRect() : m_Painter.beamRects.first();
    // The zoom, resolution, shape and cell hold for all labels, so a change in one of them, or in
    // the number of fixtures, throws away every measure at once.
    if (!(at == m_CellLabelsAt) || m_CellLabels.size() != size_t(FixtureCount())) {
        m_CellLabelsAt = at;
        m_CellLabels.assign(size_t(FixtureCount()), SCellLabel());
    }
    SCellLabel& label = m_CellLabels[size_t(i)];
    // Id and address share one number, id on top: id 3 with address 10 gives 0x30000000A. The
    // unsigned casts keep a negative address from filling the id's half.
    const quint64 key = (quint64(quint32(pFixture->id)) << 32) | quint32(pFixture->address);
    if (label.key != key) {
        // The painter measures the fixture it is switched to, as DrawCells draws it; it
        // keeps the last label's measure, which the next cell's rarely matches.
        CFixturePainter& painter = const_cast<CFixturePainter&>(m_Painter);
        CFixture* own = painter.fixture;
        painter.fixture = m_pMatrix->fixtures.at(i);
        label.extent = painter.TextExtent(fZoom, true, device);
        painter.fixture = own;
        label.key = key;
    }
    return label.extent;
}

const CFixture* CMatrixItem::LiveSource(int k) const
{
    return m_pMatrix->fixtures.at(k);
}

bool CMatrixItem::LiveTailStands(const std::vector<QRgb>& shown, size_t at) const
{
    // The size is tested first, which keeps the index in range. After 6 beam colours the list must
    // have 7 entries and `at` must be 6.
    return at + 1 == shown.size() && shown[at] == (m_bSelected ? 1u : 0u);
}

// Gives the zoomed rectangle that holds all the item draws, or false when that cannot be told:
// without a matrix, or when a fixture shows its name outside Orbena's kind.
bool CMatrixItem::PaintExtent(float fZoom, const QPaintDevice* device, QRect& extent) const
{
    const int nDrawType = GetPlanDrawType();
    if (!m_pMatrix)
        return false;
    // Drawn plain, each cell carries its label; live or as pictures, none.
    const bool bLabels = nDrawType != FIXT_DRAW_LIVE && nDrawType != FIXT_DRAW_LIVE_FULL && nDrawType != FIXT_DRAW_PICTURE;
    const bool bNames = !IsOrbena();
    QRectF r;
    for (int i = 0; i < FixtureCount(); ++i) {
        if (bNames && m_pMatrix->fixtures.at(i)->showName)
            return false;
        const QPoint pos = CellPos(i);
        r |= BeamsExtent(pos, 1.0f);
        if (bLabels) {
            const QRectF text = CellLabelExtent(i, fZoom, device);
            if (!text.isEmpty())
                r |= text.translated(pos);
        }
    }
    // Matches DrawRect, which outlines a rectangle one larger with a pen 2 wide. A rectangle 10
    // wide at 0 is outlined from 0 to 11, so the pen covers -1 to 12.
    if (m_bSelected)
        r |= QRectF(GetRect().adjusted(-1, -1, 2, 2));
    extent = QRectF(r.topLeft() * fZoom, r.size() * fZoom).toAlignedRect().adjusted(-2, -2, 2, 2);
    return true;
}

void CMatrixItem::Draw(QPainter* pPainter, float fZoom)
{
    DrawCells(pPainter, fZoom, false);
}

void CMatrixItem::DrawIndex(QPainter* pPainter, float fZoom)
{
    DrawCells(pPainter, fZoom, true);
}

void CMatrixItem::DrawRect(QPainter* pPainter, float fZoom)
{
    // The scaling and pen must not reach what is painted next. As the pen is scaled as well, the
    // frame is 4 pixels thick at zoom 2.
    pPainter->save();
    pPainter->scale(fZoom, fZoom);
    pPainter->setPen(QPen(PlanSkinColor(PLAN_SKIN_MATRIX_FRAME), 2.0, Qt::SolidLine, Qt::SquareCap,
                          Qt::BevelJoin));
    pPainter->setBrush(Qt::NoBrush);
    pPainter->drawRect(GetRect().adjusted(0, 0, 1, 1));
    pPainter->restore();
}

void CMatrixItem::DrawShape(QPainter* pPainter, float fZoom, const COBColor& color)
{
    MarkLiveUnsure();
    const QColor mark = WhiteMixedColor(color);
    const bool bFull = GetPlanDrawType() == FIXT_DRAW_LIVE_FULL;
    for (int i = 0; i < FixtureCount(); ++i) {
        CFixture* pFixture = m_pMatrix->fixtures.at(i);
        m_Painter.fixture = pFixture;
        // value() gives an empty row when a fixture has no marks, where at() would need the index
        // to exist.
        m_Painter.DrawShape(pPainter, CellPos(i), fZoom, 1.0f, m_Shape.value(i), mark, pFixture->selectedBeam.Beams(),
                            bFull);
    }
    m_Painter.fixture = m_pFixture;
}
