// The plan's paint tools: the pen, line, rectangle and circle shapes, the pick tool, the
// flood fill and a picture spread over a matrix, each writing through the show's colour
// setter so the colour lands wherever a colour control would put it.

#include "fixtureplan/FixturesView.h"

#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <utility>

#include "plan/MatrixItem.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "frame/NamedFile.h"
#include "frame/OBColor.h"
#include "frame/OBColorConv.h"
#include "programmer/ColorGroupPick.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/SkinManager.h"

// Lets the user paint, pick and fill colours on the plan's cells with the mouse. PaintHit turns a
// plan point into a fixture's beam or a matrix cell, and the SetPaintToolItemColor pair writes to
// the show, after which the tools refresh the view's levels once. Shapes work in three steps:
// StartShape fixes the anchor, Shape redraws a mask held by the matrix item, and EndShape writes
// the masked cells. Reading a colour back goes through the show's current levels, which the fill
// relies on to find its borders.
void CFixturesView::SetPaintTool(ePaintToolType tool)
{
    struct Cursor {
        int icon, x, y;
    };
    // The row is tool - PAINT_PEN, so the rows must follow the order of the enum. Each holds an
    // icon index and the cursor's hot spot.
    static const Cursor cursors[] = {{80, 0, 16}, {83, 0, 0}, {85, 0, 0}, {84, 0, 0}, {81, 0, 13}, {82, 0, 16}};
    m_ePaintTool = tool;
    if (tool >= PAINT_PEN && tool <= PAINT_FILL && pSkinManager) {
        const Cursor& c = cursors[tool - PAINT_PEN];
        setCursor(QCursor(pSkinManager->m_listIcons16.value(c.icon), c.x, c.y));
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void CFixturesView::SetPaintToolColor(const COB16BitColor& color)
{
    m_PaintColor = color;
}

namespace {

// Without a profile or colour mixing there is nothing to paint, and the hit test looks past the
// item.
bool TakesPart(const CFixtureProfile* profile)
{
    return profile && profile->HasColorMixing();
}

// Reads one channel's level: address 100 with channel index 2 reads slot 102. No levels, no
// channel or an invalid slot all read as 0.
unsigned char Level(unsigned char** levels, const CFixture* f, const COBChannel* channel)
{
    if (!levels || !channel)
        return 0;
    const int address = f->address + channel->index;
    return CFixture::IsValidSlot(f->universe, address) ? levels[f->universe][address] : 0;
}

}  // namespace

COB16BitColor CFixturesView::GetPaintToolItemColor(CFixture* pFixture, int nBeam)
{
    COB16BitColor c;
    // Without a colour group for this beam the caller gets a default COB16BitColor.
    const obColorGroup* group = ColorGroupPick::Group(pFixture, nBeam, false);
    if (!group)
        return c;
    unsigned char** levels = m_show.GetCurrentDmxArray();
    // Both tables follow the k order red, green, blue, white used with ColorGroupPick.
    unsigned char* coarse[4] = {&c.r, &c.g, &c.b, &c.w};
    unsigned char* fine[4] = {&c.rFine, &c.gFine, &c.bFine, &c.wFine};
    for (int k = 0; k < 4; ++k) {
        *coarse[k] = Level(levels, pFixture, ColorGroupPick::Coarse(pFixture, *group, k));
        *fine[k] = Level(levels, pFixture, ColorGroupPick::Fine(pFixture, *group, k));
    }
    // Until here the first three bytes hold the fixture's own mixing values. They are converted in
    // place so that callers can compare and store them as RGB.
    if (pFixture->profile->colorType == COLOR_CMY)
        CMYtoRGB(c.r, c.g, c.b);
    else if (pFixture->profile->colorType == COLOR_HSV)
        HSVtoRGB(c.r, c.g, c.b);
    return c;
}

COB16BitColor CFixturesView::GetPaintToolItemColor(CMatrix* pMatrix, int nFixture, int nBeam)
{
    // value() yields null for an index outside the list, so a bad index ends in a default colour.
    CFixture* f = pMatrix ? pMatrix->fixtures.value(nFixture) : nullptr;
    return f ? GetPaintToolItemColor(f, nBeam) : COB16BitColor();
}

void CFixturesView::SetPaintToolItemColor(CFixture* pFixture, int nBeam, const COB16BitColor& c)
{
    const int slot = m_show.groups.indexOf(m_show.curGroup);
    // The item must draw live colours for the painted result to show, so it is switched before the
    // colour is written, and the window is told.
    if (pFixture->GetDrawType() != FIXT_DRAW_LIVE) {
        pFixture->SetGroupDrawType(slot, FIXT_DRAW_LIVE);
        emit drawLive();
    }
    m_show.SetColor(pFixture, nBeam, c.r, c.rFine, c.g, c.gFine, c.b, c.bFine, c.w, c.wFine);
}

void CFixturesView::SetPaintToolItemColor(CMatrix* pMatrix, int nFixture, int nBeam, const COB16BitColor& c)
{
    CFixture* f = pMatrix ? pMatrix->fixtures.value(nFixture) : nullptr;
    if (!f)
        return;
    if (pMatrix->GetDrawType() != FIXT_DRAW_LIVE) {
        pMatrix->SetGroupDrawType(m_show.groups.indexOf(m_show.curGroup), FIXT_DRAW_LIVE);
        emit drawLive();
    }
    m_show.SetColor(f, nBeam, c.r, c.rFine, c.g, c.gFine, c.b, c.bFine, c.w, c.wFine);
}

// Fixture items are tried before matrices. On a hit, either hit.fixture or hit.matrix is set,
// which is how callers choose their branch. Fill and the shapes pass false because they need a
// matrix's grid of cells.
bool CFixturesView::PaintHit(const QPoint& pt, SPaintHit& hit, bool bFixtures) const
{
    if (bFixtures) {
        for (CFixtureItem* item : m_FixtureItems) {
            int beam = -1;
            if (item->m_pFixture && TakesPart(item->m_pFixture->profile) && item->PaintToolContains(pt, beam)) {
                hit = {item->m_pFixture, nullptr, nullptr, -1, beam};
                return true;
            }
        }
    }
    for (CMatrixItem* item : m_MatrixItems) {
        int fixture = -1, beam = -1;
        if (item->m_pMatrix && TakesPart(item->m_pMatrix->profile) && item->PaintToolContains(pt, fixture, beam)) {
            hit = {nullptr, item->m_pMatrix, item, fixture, beam};
            return true;
        }
    }
    return false;
}

void CFixturesView::ResetPaintTool()
{
    if (ISelPresetsWnd* panel = m_show.links.SelPresetsWnd())
        panel->ResetPaintTool();
}

// Colours the beam or cell under the point. A press on empty plan asks the presets panel to switch
// the tool off; a drag over it does not.
void CFixturesView::Pen(const QPoint& pt, bool bResetWhenMissed)
{
    SPaintHit hit;
    if (!PaintHit(pt, hit, true)) {
        if (bResetWhenMissed)
            ResetPaintTool();
        return;
    }
    if (hit.fixture)
        SetPaintToolItemColor(hit.fixture, hit.beam, m_PaintColor);
    else
        SetPaintToolItemColor(hit.matrix, hit.index, hit.beam, m_PaintColor);
    m_show.UpdateFixtViewLevels();
}

void CFixturesView::Pick(const QPoint& pt)
{
    SPaintHit hit;
    if (!PaintHit(pt, hit, true)) {
        ResetPaintTool();
        return;
    }
    // Stored before the signal goes out, so a receiver can read the new colour from m_PaintColor.
    m_PaintColor = hit.fixture ? GetPaintToolItemColor(hit.fixture, hit.beam)
                               : GetPaintToolItemColor(hit.matrix, hit.index, hit.beam);
    emit colorPicked();
}

void CFixturesView::Fill(const QPoint& pt)
{
    SPaintHit hit;
    if (!PaintHit(pt, hit, false)) {
        ResetPaintTool();
        return;
    }
    // Read before anything is written, since it decides which cells belong to the area. If it is
    // already close to the paint colour there is nothing to fill.
    const COB16BitColor target = GetPaintToolItemColor(hit.matrix, hit.index, hit.beam);
    if (target.AlmostSame(m_PaintColor))
        return;
    FillNeighbours(hit.matrix, hit.index, hit.beam, target);
    m_show.UpdateFixtViewLevels();
}

// Spreads from the start cell to its four direct neighbours, not the diagonal ones. A cell enters
// the work list at most once, so the loop ends after as many rounds as there are matching cells.
void CFixturesView::FillNeighbours(CMatrix* pMatrix, int nFixture, int nBeam, const COB16BitColor& target)
{
    // A work list and a visited set rather than recursion: a written colour that does not
    // read back (a byte the profile cannot hold, a show busy with another edit) must not
    // paint the same cells again and again until the stack runs out.
    QList<std::pair<int, int>> work{{nFixture, nBeam}};
    QSet<QPair<int, int>> seen{qMakePair(nFixture, nBeam)};
    while (!work.isEmpty()) {
        const std::pair<int, int> cell = work.takeLast();
        SetPaintToolItemColor(pMatrix, cell.first, cell.second, m_PaintColor);
        const QPoint pos = pMatrix->GetPaintToolPos(cell.first, cell.second);
        // Pushed in reverse so the cells are taken in the order left, right, up, down.
        const QPoint next[4] = {pos + QPoint(0, 1), pos + QPoint(0, -1), pos + QPoint(1, 0), pos + QPoint(-1, 0)};
        for (const QPoint& p : next) {
            // Both start at -1, so a position that FromPaintToolPos leaves unfilled is skipped.
            int f = -1, b = -1;
            pMatrix->FromPaintToolPos(f, b, p.x(), p.y());
            if (f < 0 || b < 0 || seen.contains(qMakePair(f, b)))
                continue;
            // Compared with the start cell's colour rather than the adjoining cell's, so a slow
            // gradient does not carry the fill across the matrix.
            if (!GetPaintToolItemColor(pMatrix, f, b).AlmostSame(target))
                continue;
            // Marked when queued, not when painted; otherwise a cell touching two painted ones
            // would be queued twice.
            seen.insert(qMakePair(f, b));
            work.append({f, b});
        }
    }
}

// Anchors a shape at the pressed cell and marks only that one. Nothing is written to the show
// until EndShape, so a click without a drag colours a single cell.
void CFixturesView::StartShape(const QPoint& pt)
{
    SPaintHit hit;
    if (!PaintHit(pt, hit, false)) {
        ResetPaintTool();
        return;
    }
    m_pShapeItem = hit.item;
    m_iShapeFixture = hit.index;
    m_iShapeBeam = hit.beam;
    m_pShapeItem->ResetShape();
    if (hit.index < m_pShapeItem->m_Shape.size() && hit.beam < m_pShapeItem->m_Shape.at(hit.index).size())
        m_pShapeItem->m_Shape[hit.index][hit.beam] = true;
    m_bShape = true;
    update();
}

// Rebuilds the whole mask from the anchor to the pointer on each move, so a shape that shrinks
// leaves no marks behind. Off the matrix, the last mask stays.
void CFixturesView::Shape(const QPoint& pt)
{
    if (!m_pShapeItem || !m_pShapeItem->m_pMatrix)
        return;
    int fixture = -1, beam = -1;
    if (!m_pShapeItem->PaintToolContains(pt, fixture, beam))
        return;
    CMatrix* matrix = m_pShapeItem->m_pMatrix;
    const QPoint s = matrix->GetPaintToolPos(m_iShapeFixture, m_iShapeBeam);
    const QPoint e = matrix->GetPaintToolPos(fixture, beam);
    const int width = matrix->beamWidth, height = matrix->beamHeight;
    if (width <= 0 || height <= 0)
        return;
    // One pixel per cell: the shape is rasterised without antialiasing, then read back.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read back.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // An outline drawn with a one pixel pen covers one column and row more than the box, hence
        // the plain differences. From 2,1 to 5,3 the box is 3 by 2 and the outline covers columns
        // 2 to 5 and rows 1 to 3.
        const QRect box(std::min(s.x(), e.x()), std::min(s.y(), e.y()), std::abs(e.x() - s.x()),
                        std::abs(e.y() - s.y()));
        switch (m_ePaintTool) {
        case PAINT_LINE: painter.drawLine(s, e); break;
        case PAINT_RECT: painter.drawRect(box); break;
        case PAINT_CIRCLE: painter.drawEllipse(box); break;
        default: break;
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int f = -1, b = -1;
            matrix->FromPaintToolPos(f, b, x, y);
            // A position may have no cell, and the mask may be shorter than the indexes returned.
            if (f < 0 || b < 0 || f >= m_pShapeItem->m_Shape.size() || b >= m_pShapeItem->m_Shape.at(f).size())
                continue;
            // Black ink reads as 0 and sets the cell; the white ground reads as 255 and clears it.
            m_pShapeItem->m_Shape[f][b] = qGray(image.pixel(x, y)) < 128;
        }
    }
    update();
}

// Writes the mask as the last move left it; the release point itself is not used.
void CFixturesView::EndShape(const QPoint&)
{
    if (!m_pShapeItem)
        return;
    CMatrix* matrix = m_pShapeItem->m_pMatrix;
    // The matrix is tested in the loop condition so that a missing one still lets the mask and
    // m_bShape be reset below.
    for (int f = 0; matrix && f < m_pShapeItem->m_Shape.size(); ++f)
        for (int b = 0; b < m_pShapeItem->m_Shape.at(f).size(); ++b)
            if (m_pShapeItem->m_Shape.at(f).at(b))
                SetPaintToolItemColor(matrix, f, b, m_PaintColor);
    m_pShapeItem->ResetShape();
    m_bShape = false;
    m_show.UpdateFixtViewLevels();
}

// Spreads an image file over the one selected matrix. It does nothing unless exactly one matrix is
// selected and the show's selection includes a colour or dimmer part.
void CFixturesView::ApplyPaintToolPicture(const QString& file)
{
    CGroup* group = m_show.curGroup;
    if (!group || group->selectedMatrices.size() != 1)
        return;
    const CSelection& sel = m_show.selection;
    if (!(sel.beamColor || sel.masterColor || sel.dimmer || sel.colorDimmer))
        return;
    CMatrix* matrix = group->selectedMatrices.first();
    const int width = matrix->beamWidth, height = matrix->beamHeight;
    QImage picture;
    QString why;
    // The matrix size is tested first, so the file is not read for an empty matrix.
    if (width <= 0 || height <= 0 || !NamedFile::ReadImage(file, picture, why))
        return;
    // Scaled to one pixel per cell without keeping the proportions: on a 16 by 8 matrix, a 640 by
    // 480 picture gives each cell an area of 40 by 60 pixels.
    picture = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int f = -1, b = -1;
            matrix->FromPaintToolPos(f, b, x, y);
            if (f < 0 || b < 0)
                continue;
            const QColor pixel = picture.pixelColor(x, y);
            // Only the three coarse bytes come from the picture; white and the fine bytes keep
            // their defaults.
            COB16BitColor c;
            c.r = static_cast<unsigned char>(pixel.red());
            c.g = static_cast<unsigned char>(pixel.green());
            c.b = static_cast<unsigned char>(pixel.blue());
            SetPaintToolItemColor(matrix, f, b, c);
        }
    }
    m_show.UpdateFixtViewLevels();
}
