/*
 * Draws one universe as a grid of numbered cells with the patched records on it, and converts
 * between cell indexes and pixels. A resize works out the cell size, the grid's origin and the
 * margins, then renders the empty grid into a pixmap that each paint reuses. Painting goes from
 * back to front: pixmap, unselected records, selected records, selection band, margins. The mouse
 * handlers rely on the same geometry, so it must be set by a resize before cells mean anything.
 * Records are read from the patch tab's lists; the one exception is the record being dragged in,
 * which this widget owns until it is dropped.
 */
#include "patch/PatchWnd.h"

#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>

#include "fixtures/DrawFixture.h"
#include "patch/PatchSkin.h"
#include "patch/PatchTab.h"

namespace {

enum { CLR_MARGIN = 3, CLR_FIXTURE = 23, CLR_MATRIX = 24, CLR_SELECTED = 25 };

// A fixture's start number, at the top left of its first cell.
const QFont& StartFont()
{
    // Shared by the drawing of the start number and by DrawFixturesName, which measures it to find
    // the room left for the name. Both must use the same font or the two texts would collide.
    static const QFont font(QStringLiteral("Arial"), 11, QFont::ExtraBold);
    return font;
}

}  // namespace

CPatchWnd::CPatchWnd(int universe, CPatchTab* tab, QWidget* parent)
    : QWidget(parent), nUniverse(universe), pPatchTab(tab)
{
    setAcceptDrops(true);
    // exec() blocks until the menu closes. A replacement must likewise be done with the menu when
    // it returns, because ShowContextMenu keeps it on the stack.
    menuRunner = [](QMenu* menu, const QPoint& global) { menu->exec(global); };
}

// With a drag record pending this reaches into the tab's selection, so the tab must still be there
// when a grid is destroyed.
CPatchWnd::~CPatchWnd()
{
    ReleaseDragFixture();
}

void CPatchWnd::ReleaseDragFixture()
{
    if (!pDragFixture)
        return;
    // A drag record is selected while it lasts: it must not outlive the selection.
    const int index = pPatchTab->lstSelection.indexOf(pDragFixture);
    if (index >= 0)
        pPatchTab->Select(pDragFixture, true, false, false);
    // The first flag is the one a Ctrl-click passes: on a selected record it toggles the record
    // off. Without the index test it would select the record just before its deletion.
    delete pDragFixture;
    pDragFixture = nullptr;
}

// The cell in the pixmap's coordinates, without the grid's offset. With cells of 20 by 15, index
// 33 is column 1 of row 1 and covers (20, 15) to (39, 29); QRect's corners are inclusive, hence
// the - 1.
QRect CPatchWnd::GetRectItemFromGrid(int index) const
{
    const int x = (index % COLUMNS) * nCellWidth, y = (index / COLUMNS) * nCellHeight;
    return QRect(QPoint(x, y), QPoint(x + nCellWidth - 1, y + nCellHeight - 1));
}

// The same cell in the widget's coordinates, as painting and hit tests need it.
QRect CPatchWnd::GetRectItem(int index) const
{
    return GetRectItemFromGrid(index).translated(nGridX, nGridY);
}

// The inverse of GetRectItem. With the grid at x = 5 and cells 20 wide, x = 47 is column 2, which
// on row 2 makes index 66. Points left of or above the grid count as the first column or row; the
// limit on the other two sides comes from CheckPointInGrid.
int CPatchWnd::GetIndexItem(const QPoint& point) const
{
    // Before the first resize the cell size is still -1, and there is no grid to search.
    if (nCellWidth <= 0 || nCellHeight <= 0)
        return 0;
    return std::max(point.x() - nGridX, 0) / nCellWidth + COLUMNS * (std::max(point.y() - nGridY, 0) / nCellHeight);
}

// Moves a point to the nearest place inside the grid. With cells 20 wide the grid is 641 wide, so
// the largest offset is 638, still in column 31. The inner max keeps the upper limit from falling
// below the lower one, which std::clamp requires. `out` and `in` may be the same point, since each
// axis is read before it is written.
void CPatchWnd::CheckPointInGrid(QPoint& out, const QPoint& in) const
{
    out.setX(std::clamp(in.x(), nGridX, std::max(nGridX + nGridWidth - 3, nGridX)));
    out.setY(std::clamp(in.y(), nGridY, std::max(nGridY + nGridHeight - 3, nGridY)));
}

void CPatchWnd::resizeEvent(QResizeEvent* event)
{
    const int w = event->size().width(), h = event->size().height();
    // Whole pixels per cell, the rest going to the margins: a width of 700 gives cells of 698 / 32
    // = 21, a grid of 32 * 21 + 1 = 673 and nGridX = 13. At least one pixel is kept, so later
    // divisions have a divisor.
    nCellWidth = std::max((w - 2) / COLUMNS, 1);
    nGridWidth = COLUMNS * nCellWidth + 1;
    nCellHeight = std::max((h - 2) / ROWS, 1);
    nGridHeight = ROWS * nCellHeight + 1;
    nGridX = (w - nGridWidth) / 2;
    nGridY = (h - nGridHeight) / 2;
    // Starts from an empty path, or the margins of earlier sizes would add up. The sides take the
    // full height, the top and bottom strips just the grid's width.
    pMarginPath = QPainterPath();
    pMarginPath.addRect(0, 0, nGridX, h);
    pMarginPath.addRect(nGridX + nGridWidth, 0, w - nGridX - nGridWidth, h);
    pMarginPath.addRect(nGridX, 0, nGridWidth, nGridY);
    pMarginPath.addRect(nGridX, nGridY + nGridHeight, nGridWidth, h - nGridY - nGridHeight);
    // Comes last because it draws with the sizes set above.
    UpdateBackground();
}

// Renders lines and channel numbers once, so that a paint just copies them. Must run again
// whenever the cell size changes.
void CPatchWnd::UpdateBackground()
{
    if (nGridWidth <= 0 || nGridHeight <= 0)
        return;
    pBackground = QPixmap(nGridWidth, nGridHeight);
    pBackground.fill(Qt::white);
    QPainter painter(&pBackground);
    painter.setPen(QColor(180, 180, 180));
    for (int k = 1; k < COLUMNS; ++k)
        painter.drawLine(k * nCellWidth, 0, k * nCellWidth, nGridHeight - 1);
    for (int k = 1; k < ROWS; ++k)
        painter.drawLine(0, k * nCellHeight, nGridWidth - 1, k * nCellHeight);
    // With a one-pixel pen drawRect() reaches one pixel beyond the rectangle, so the right and
    // bottom lines fall on the pixmap's last column and row.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(nGridWidth - 2, nGridHeight - 2)));
    // Numbers would not fit in smaller cells.
    if (nCellWidth > 15) {
        painter.setPen(QColor(60, 60, 60));
        painter.setFont(QFont(QStringLiteral("Arial"), 8));
        for (int i = 0; i < nUnivChannels; ++i)
            painter.drawText(GetRectItemFromGrid(i), Qt::AlignCenter, QStringLiteral("%1").arg(i + 1));
    }
    painter.end();
    update();
}

void CPatchWnd::DrawRegion(QPainter* painter, CDrawFixture* record, const QPen& pen, const QBrush& brush)
{
    // One shape per record, continuing on the next row when the record wraps.
    QPainterPath shape;
    // Both ends are held to the universe's channels; a record wholly outside gives an empty path.
    const int last = std::min(record->nEndAddress, nUnivChannels - 1);
    for (int first = std::max(record->nStartAddress, 0); first <= last;) {
        // Last cell of the current row, or of the record if that comes first. A record on cells 30
        // to 40 gives 30 to 31, then 32 to 40.
        const int rowEnd = std::min(last, (first / COLUMNS + 1) * COLUMNS - 1);
        QPainterPath row;
        row.addRect(QRectF(QRect(GetRectItem(first).topLeft(), GetRectItem(rowEnd).bottomRight())));
        // Rows are merged instead of drawn one by one, so that no pen line runs between rows that
        // touch.
        shape = shape.united(row);
        first = rowEnd + 1;
    }
    painter->setPen(pen);
    painter->setBrush(brush);
    painter->drawPath(shape.simplified());
}

// Addresses count from 0 but are shown from 1: a record on 0 to 15 reads 1 and 16. A record of one
// channel shows just its start.
void CPatchWnd::DrawFixturesChannels(QPainter* painter, CDrawFixture* record, const QPen& first, const QPen& last)
{
    static const QFont fontStop(QStringLiteral("Arial"), 8, QFont::Normal);
    painter->setFont(StartFont());
    painter->setPen(first);
    painter->drawText(GetRectItem(record->nStartAddress).translated(2, 0), Qt::AlignLeft | Qt::AlignTop,
                      QString::number(record->nStartAddress + 1));
    if (record->nEndAddress > record->nStartAddress) {
        painter->setFont(fontStop);
        painter->setPen(last);
        painter->drawText(GetRectItem(record->nEndAddress).translated(-2, 0), Qt::AlignRight | Qt::AlignTop,
                          QString::number(record->nEndAddress + 1));
    }
}

// Writes the name and the pan and tilt marks. A record of a single channel gets neither.
void CPatchWnd::DrawFixturesName(QPainter* painter, CDrawFixture* record)
{
    const int n = record->GetNbChannels();
    if (n <= 1)
        return;
    const QRect firstCell = GetRectItem(record->nStartAddress);
    // As wide as the whole record laid out in one line. For a record that wraps it runs past the
    // grid's right edge, which is why the margins are painted last.
    const QRect first(firstCell.left() + 4, firstCell.top(), n * nCellWidth - 8, nCellHeight);
    // The name sits under the start number: the largest size up to 11 points at which it
    // fits the fixture's cells whole below that number, else the smallest size, elided.
    const int below = nCellHeight - QFontMetrics(StartFont()).ascent();
    QFont fontName(QStringLiteral("Arial"), 11);
    // Tries 11 down to 7 points. If none fits, the font is left at 7 and the elided text below
    // shortens the name.
    for (int size = 11; size > 6; --size) {
        fontName.setPointSize(size);
        const QFontMetrics fm(fontName);
        if (fm.horizontalAdvance(record->strName) <= first.width() && fm.height() <= below)
            break;
    }
    painter->setFont(fontName);
    painter->setPen(Qt::black);
    const QString name = QFontMetrics(fontName).elidedText(record->strName, Qt::ElideRight, first.width());
    painter->drawText(first, Qt::AlignHCenter | Qt::AlignBottom, name);
    if (record->nEndAddress > record->nStartAddress) {
        const QRect lastCell = GetRectItem(record->nEndAddress);
        // A copy of the name lined up with the end of the last cell, so that a record that wraps
        // is named on its last row too. There it may begin left of the grid, under the margin.
        QRect second(0, lastCell.top(), first.width(), nCellHeight);
        second.moveRight(lastCell.right() - 3);
        if (second != first)
            painter->drawText(second, Qt::AlignHCenter | Qt::AlignBottom, name);
    }
    // The two marks meet at the middle, pan to its left and tilt to its right, so both can show at
    // once.
    const int middle = first.left() + first.width() / 2;
    if (record->bInvertPan)
        painter->drawPixmap(QRect(middle - 12, first.top() + 2, 12, 12), PatchSkinIcon32(ICON32_INV_PAN));
    if (record->bInvertTilt)
        painter->drawPixmap(QRect(middle, first.top() + 2, 12, 12), PatchSkinIcon32(ICON32_INV_TILT));
}

void CPatchWnd::paintEvent(QPaintEvent*)
{
    static const QPen penFixt(QColor(60, 80, 120)), penAddr(QColor(255, 50, 50));
    static const QPen penSel(QColor(120, 70, 40)), penWar(QColor(220, 0, 0));
    const QBrush brFixt(PatchSkinColor(CLR_FIXTURE, QColor(200, 220, 250)));
    const QBrush brMatrix(PatchSkinColor(CLR_MATRIX, QColor(200, 250, 210)));
    const QBrush brSel(PatchSkinColor(CLR_SELECTED, QColor(250, 220, 150)));
    static const QBrush brWar(QColor(240, 150, 150), Qt::DiagCrossPattern);

    QPainter painter(this);
    painter.drawPixmap(nGridX, nGridY, pBackground);
    // The grid may stand for a universe the tab has no list for; then just the empty grid is
    // shown.
    if (nUniverse < 0 || nUniverse >= pPatchTab->lstUniverses.size())
        return;
    const QList<CDrawFixture*>& selection = pPatchTab->lstSelection;
    for (CDrawFixture* record : pPatchTab->lstUniverses.at(nUniverse)) {
        // Selected records are left to the next loop, so that they lie on top of the others while
        // being moved.
        if (selection.contains(record) || record->bOverlap)
            continue;
        DrawRegion(&painter, record, penFixt, record->nMatrixId >= 0 ? brMatrix : brFixt);
        DrawFixturesChannels(&painter, record, penAddr, penFixt);
        DrawFixturesName(&painter, record);
    }
    // Goes through the selection and not the universe's list, because a record being dragged in
    // from the library is selected but joins a universe only when dropped. The universe test
    // leaves out selected records that sit on other grids.
    for (CDrawFixture* record : selection) {
        if (record->nUniverse != nUniverse)
            continue;
        const QPen& pen = record->bOverlap ? penWar : penSel;
        DrawRegion(&painter, record, pen, record->bOverlap ? brWar : brSel);
        DrawFixturesChannels(&painter, record, pen, pen);
        DrawFixturesName(&painter, record);
    }
    if (nMouseMode == MODE_BAND) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        // A band pulled up or to the left has its corners swapped; normalized() puts them in
        // order.
        painter.drawRect(QRect(ptPress, ptBandEnd).normalized());
    }
    // Names may run past the grid's edge: the margin hides them.
    painter.fillPath(pMarginPath, PatchSkinColor(CLR_MARGIN, palette().window().color()));
}
