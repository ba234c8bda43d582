/*
 * Shows the levels of one universe as bars in a grid of cells, drawn in layers. The slow-changing
 * part (lines, crosses, channel captions) is kept in a pixmap that UpdateBackground() rebuilds
 * when the size, universe, row count or channel state changes. New levels pass through
 * SetLevels(), which invalidates just the cells that differ, and paintEvent() puts their bars over
 * the pixmap, copied from a sheet of ready-made cells where possible. The levels are either the
 * source's output or, while a merged universe is held, its merged input.
 */
#include "widgets/DMXLevelsWnd.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QVector>

#include <algorithm>
#include <cstring>

#include "frame/ChannelTrigger.h"
#include "frame/OBOem.h"
#include "widgets/DmxLevelsSource.h"

namespace {

const QColor kBar(186, 166, 225);
const QColor kLines(60, 60, 60);
const QColor kCaption(213, 223, 229);
const QColor kActive(80, 255, 120);
const QColor kMask(255, 255, 0);
const QColor kLive(238, 136, 136);
const QColor kMidi(100, 160, 255);
const QColor kOrbenaMidi(136, 136, 238);
const QColor kDmxIn(255, 165, 74);
const QColor kCross(255, 60, 60);

// The numbers the grid writes, made once: the refresh then allocates nothing.
const QString& NumberText(int n)
{
    // Covers levels and channel numbers; `n` must lie within 0 to 512, as at() does not accept an
    // index outside the list.
    static const QVector<QString> texts = [] {
        QVector<QString> list;
        for (int i = 0; i <= 512; ++i)
            list.append(QString::number(i));
        return list;
    }();
    return texts.at(n);
}

QFont CellFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(6);
    return font;
}

const QColor& MarkColor(IDmxLevelsSource::eMark mark)
{
    switch (mark) {
    case IDmxLevelsSource::MARK_ACTIVE: return kActive;
    case IDmxLevelsSource::MARK_MASK: return kMask;
    default: return kLive;
    }
}

} // namespace

CDMXLevelsWnd::CDMXLevelsWnd(std::shared_ptr<IDmxLevelsSource> source, int universe, int rows, QWidget* parent)
    : QWidget(parent), m_source(std::move(source)), m_iUniverse(universe)
{
    // A hand-edited row count outside the spin box's range would divide the height by 0.
    m_nRows = rows >= 1 && rows <= MAX_ROWS ? rows : MAX_ROWS;
    m_nCells = m_nRows * m_nColumns;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CDMXLevelsWnd::SetNbRows(int rows)
{
    // A count out of range leaves the grid as it is, since UpdateSize() divides by the row count.
    if (rows < 1 || rows > MAX_ROWS)
        return;
    m_nRows = rows;
    m_nCells = rows * m_nColumns;
    UpdateSize();
}

// The background changes at once; the bars follow with the next levels handed to SetLevels().
void CDMXLevelsWnd::SetUniverse(int universe)
{
    m_iUniverse = universe;
    UpdateBackground();
}

// `levels` must hold at least m_nCells bytes. Comparing first keeps a tick without changes from
// causing any repaint.
void CDMXLevelsWnd::SetLevels(const unsigned char* levels)
{
    for (int i = 0; i < m_nCells; ++i) {
        if (m_levels[i] != levels[i]) {
            m_levels[i] = levels[i];
            update(GetGlobalRectItem(i));
        }
    }
}

void CDMXLevelsWnd::UpdateLevels(bool changed)
{
    // While the shown universe is the merged one, its output is not read, or each tick would
    // overwrite the merged input. A null pointer from the source leaves the bars as they are.
    if (m_iUniverse != m_iMergedUniverse)
        if (const unsigned char* levels = m_source->OutputLevels(m_iUniverse))
            SetLevels(levels);
    if (changed)
        UpdateBackground();
}

void CDMXLevelsWnd::UpdateMergeInOutLevels(int universe)
{
    // A call for another universe ends the merged display, and the next UpdateLevels() brings the
    // output back.
    if (universe != m_iUniverse) {
        m_iMergedUniverse = -1;
        return;
    }
    // Orbena's grid always shows the composed output.
    if (IsOrbena() || !m_source->CopyMergedInput(universe, m_merged, m_nCells))
        return;
    // Set after the copy has succeeded, so a failed copy does not stop the output display.
    m_iMergedUniverse = universe;
    SetLevels(m_merged);
}

void CDMXLevelsWnd::ResetMergeInOut()
{
    // -1 stands for no merged universe.
    m_iMergedUniverse = -1;
}

// ---- Geometry ----

void CDMXLevelsWnd::resizeEvent(QResizeEvent*)
{
    UpdateSize();
}

// Cells have whole-pixel sizes, and what is left over goes to the margins. With 32 columns, for
// example, a width of 700 gives cells of 698 / 32 = 21, a grid of 32 * 21 + 1 = 673 with its
// closing line, and a left offset of 13.
void CDMXLevelsWnd::UpdateSize()
{
    const int w = width();
    const int h = height();
    m_iCellWidth = (w - 2) / m_nColumns;
    m_iCellHeight = (h - 2) / m_nRows;
    m_iGridWidth = m_nColumns * m_iCellWidth + 1;
    m_iGridHeight = m_nRows * m_iCellHeight + 1;
    m_iOffsetX = (w - m_iGridWidth) / 2;
    m_iOffsetY = (h - m_iGridHeight) / 2;
    // The caption strip takes 10 pixels of the cell's height; smaller cells give up the numbers
    // and use the whole height for the bar.
    m_bCaptions = m_iCellWidth >= 16 && m_iCellHeight >= 20;
    UpdateBackground();
}

// The bar area inside the grid lines, in pixmap coordinates. In a 21 by 24 cell, the first area
// covers x 1 to 20 and y 1 to 13 with captions, or y 1 to 22 or 23 at the lower end without them,
// as the bottom is then top + 24 - 2 = 23.
QRect CDMXLevelsWnd::GetLocalRectItem(int index) const
{
    const int left = (index % m_nColumns) * m_iCellWidth + 1;
    const int top = (index / m_nColumns) * m_iCellHeight + 1;
    const int bottom = m_bCaptions ? top + m_iCellHeight - 12 : top + m_iCellHeight - 2;
    return QRect(QPoint(left, top), QPoint(left + m_iCellWidth - 2, bottom));
}

QRect CDMXLevelsWnd::GetGlobalRectItem(int index) const
{
    return GetLocalRectItem(index).translated(m_iOffsetX, m_iOffsetY);
}

// The caption strip fills the last 10 rows of the cell: in a cell 24 high, y 14 to 23, right below
// a bar area that ends at 13.
QRect CDMXLevelsWnd::GetIndexRectItem(int index) const
{
    const int left = (index % m_nColumns) * m_iCellWidth;
    const int bottom = (index / m_nColumns + 1) * m_iCellHeight - 1;
    return QRect(QPoint(left, bottom - 9), QPoint(left + m_iCellWidth - 1, bottom));
}

// ---- The cached grid ----

void CDMXLevelsWnd::DrawChannel(QPainter* painter, int index, const QColor& color)
{
    const QRect strip = GetIndexRectItem(index);
    painter->fillRect(strip, color);
    // Cells count from 0, the channel numbers shown from 1. The text and frame use the pen and
    // font already set on the painter.
    painter->drawText(strip, Qt::AlignCenter, NumberText(index + 1));
    // A one-pixel outline reaches one pixel beyond the rectangle's size, hence the smaller
    // rectangle.
    painter->drawRect(strip.adjusted(0, 0, -1, -1));
}

void CDMXLevelsWnd::UpdateBackground()
{
    if (m_iGridWidth < 1 || m_iGridHeight < 1)
        return;
    m_background = QPixmap(m_iGridWidth, m_iGridHeight);
    m_background.fill(Qt::white);
    const int u = m_iUniverse;
    // Null flags mean that the universe has nothing to show: the grid gets its lines, but no
    // crosses or captions.
    const unsigned char* enabled = m_source->EnableFlags(u);
    const bool valid = enabled != nullptr;
    // Runs over MAX_CELLS, not m_nCells, so that no cross is remembered for cells that a smaller
    // row count has dropped.
    for (int i = 0; i < MAX_CELLS; ++i)
        m_crossed[i] = valid && i < m_nCells && !enabled[i];
    QPainter painter(&m_background);

    // The crosses come first, so the grid lines and caption strips drawn later cover their thick
    // ends.
    if (valid) {
        painter.setPen(QPen(kCross, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        for (int i = 0; i < m_nCells; ++i) {
            if (enabled[i])
                continue;
            const QRect r = GetLocalRectItem(i);
            painter.drawLine(r.topLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomLeft());
        }
    }

    painter.setPen(kLines);
    painter.setFont(CellFont());
    for (int k = 1; k < m_nColumns; ++k)
        painter.drawLine(k * m_iCellWidth, 0, k * m_iCellWidth, m_iGridHeight);
    for (int k = 1; k < m_nRows; ++k)
        painter.drawLine(0, k * m_iCellHeight, m_iGridWidth, k * m_iCellHeight);

    if (m_bCaptions && valid) {
        // Later strips replace earlier ones: the plain caption, then a trigger's colour, then a
        // mark from the source. A channel with both triggers bound in one record gets the MIDI
        // colour.
        for (int i = 0; i < m_nCells; ++i)
            DrawChannel(&painter, i, kCaption);
        const bool orbena = IsOrbena();
        for (const CChannelTrigger* record : m_source->ChannelTriggers()) {
            if (record->universe != u || record->address < 0 || record->address >= m_nCells)
                continue;
            if (record->trigger.midiTrigger.IsBound())
                DrawChannel(&painter, record->address, orbena ? kOrbenaMidi : kMidi);
            else if (record->trigger.dmxTrigger.IsBound())
                DrawChannel(&painter, record->address, kDmxIn);
        }
        if (!orbena)
            m_source->ForEachMark(u, m_nCells, [&](int channel, IDmxLevelsSource::eMark mark) {
                DrawChannel(&painter, channel, MarkColor(mark));
            });
    }

    painter.drawRect(0, 0, m_iGridWidth - 1, m_iGridHeight - 1);
    painter.end();
    update();
}

// ---- Bars and clicks ----

void CDMXLevelsWnd::DrawLevel(QPainter& painter, const QRect& area, int level) const
{
    QRect bar = area;
    // The top moves down by the missing share. For level 128 in an area 13 high that is int(13 *
    // 0.498) = 6, which leaves a bar of 7 pixels; rounding down leaves even level 1 one pixel.
    bar.setTop(area.top() + static_cast<int>(area.height() * (1.0f - level / 255.0f)));
    painter.fillRect(bar, kBar);
    if (m_bCaptions)
        m_levelTexts[static_cast<size_t>(level)].DrawCentered(painter, area);
}

// Tells whether cells can be copied from the sheet, and redraws the sheet when the cell size or
// the caption setting has changed.
bool CDMXLevelsWnd::CellsReady(const QSize& area)
{
    // At another pixel ratio the copy would be scaled: such screens draw every cell.
    if (devicePixelRatioF() != 1.0 || area.isEmpty())
        return false;
    if (m_cellsArea == area && m_cellsCaptions == m_bCaptions && !m_cells.isNull())
        return true;
    m_cellsArea = area;
    m_cellsCaptions = m_bCaptions;
    m_cells = QImage(area.width() * 16, area.height() * 16, QImage::Format_ARGB32_Premultiplied);
    // The grid's own white, as the background under a cell without a cross.
    m_cells.fill(Qt::white);
    QPainter painter(&m_cells);
    painter.setPen(QPen(kLines));
    // The sheet is 16 cells by 16, one for each level: level 37 lies in column 5, row 2, which is
    // at (100, 26) for areas of 20 by 13. Cell 0 stays blank, as level 0 has no bar.
    for (int level = 1; level < 256; ++level)
        DrawLevel(painter, QRect(QPoint(level % 16 * area.width(), level / 16 * area.height()), area), level);
    return true;
}

void CDMXLevelsWnd::paintEvent(QPaintEvent* event)
{
    static const QFont font = CellFont();
    // Made once: a pen set from a colour is a new pen every time.
    static const QPen pen(kLines);
    // The texts must exist before CellsReady(), which draws them into the sheet.
    if (m_bCaptions && m_levelTexts.empty()) {
        m_levelTexts.resize(256);
        for (int level = 0; level < 256; ++level)
            m_levelTexts[static_cast<size_t>(level)].SetText(NumberText(level), font, this);
    }
    // All bar areas have the same size, so the first one serves for the sheet.
    const QSize size = GetLocalRectItem(0).size();
    const bool cached = CellsReady(size);
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.drawPixmap(m_iOffsetX, m_iOffsetY, m_background);
    // The copies are opaque and replace what lies below: copied as they stand, they cost a
    // plain copy of their rows where the device has their format.
    if (cached) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (int i = 0; i < m_nCells; ++i) {
            const int level = m_levels[i];
            // An opaque copy would hide the cross in the background, so crossed cells wait for the
            // second loop.
            if (!level || m_crossed[i])
                continue;
            const QRect area = GetGlobalRectItem(i);
            if (area.intersects(dirty))
                painter.drawImage(area.topLeft(), m_cells,
                                  QRect(QPoint(level % 16 * size.width(), level / 16 * size.height()), size));
        }
        // Back to normal blending before the remaining cells are drawn.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // The numbers bring their own font.
    painter.setPen(pen);
    for (int i = 0; i < m_nCells; ++i) {
        const int level = m_levels[i];
        // Takes what the first loop left: the crossed cells, or every cell with a level when there
        // is no sheet.
        if (!level || (cached && !m_crossed[i]))
            continue;
        const QRect area = GetGlobalRectItem(i);
        if (area.intersects(dirty))
            DrawLevel(painter, area, level);
    }
}

// Any mouse button toggles the channel under the pointer. The bar areas alone react; a press on a
// grid line or caption strip matches no cell.
void CDMXLevelsWnd::mousePressEvent(QMouseEvent* event)
{
    const QPoint pt = event->localPos().toPoint();
    const int u = m_iUniverse;
    if (!m_source->EnableFlags(u))
        return;
    for (int i = 0; i < m_nCells; ++i) {
        if (!GetGlobalRectItem(i).contains(pt))
            continue;
        m_source->ToggleEnabled(u, i);
        // The toggle changes the source's flag, and the rebuild brings the cross and m_crossed in
        // line with it.
        UpdateBackground();
        return;
    }
}
