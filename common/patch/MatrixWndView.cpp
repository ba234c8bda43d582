// The matrix grid as drawn: the cached grid and cells pictures, the cells by state and
// universe, the wiring path, and the preview that lights the fixtures one by one.

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

#include "patch/MatrixWnd.h"
#include "patch/PatchSkin.h"

namespace {

// Picked by distance from m_nStartUniverse, so the start universe gets entry 0. UniverseColor
// wraps at 20, a number that has to follow the size of this table.
const QColor kUniverseColors[20] = {
    {138, 168, 228}, {66, 100, 244}, {104, 66, 244}, {170, 66, 244}, {244, 66, 220},
    {244, 66, 128},  {244, 66, 66},  {244, 104, 66}, {244, 182, 66}, {244, 220, 66},
    {244, 246, 66},  {200, 244, 66}, {66, 244, 66},  {66, 244, 146}, {66, 244, 210},
    {66, 232, 244},  {66, 200, 244}, {200, 200, 200}, {170, 170, 170}, {140, 140, 140}};

// Colour numbers handed to PatchSkinColor. COLOR_CURRENT serves two cases: the cell lit by the
// preview and the cells of universes before m_nStartUniverse.
enum {
    COLOR_CURRENT = 0,
    COLOR_PLAY_BACKGROUND = 1,
    COLOR_BACKGROUND = 4,
    COLOR_NUMBERS = 8,
    COLOR_BAND_OUTLINE = 15,
    COLOR_SELECTED = 25,
    COLOR_BAND_FILL = 26
};

QPen LinePen(const QColor& color)
{
    return QPen(color, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

}  // namespace

QColor CMatrixWnd::UniverseColor(int offset)
{
    // In C++ the remainder of a negative number is negative, hence the added 20: offset 23 gives
    // 3, offset -3 gives 17.
    return kUniverseColors[((offset % 20) + 20) % 20];
}

QFont CMatrixWnd::CellFont() const
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(2 * m_nZoom + 1);
    return font;
}

// A selection does not outlive a change of mode; the cells are redrawn only when there was one to
// drop.
void CMatrixWnd::SetMode(int mode)
{
    m_nMode = mode;
    if (!m_lstSelection.isEmpty()) {
        m_lstSelection.clear();
        UpdateBackground();
    }
}

void CMatrixWnd::SwitchDrawPath()
{
    m_bDrawPath = !m_bDrawPath;
    if (m_bDrawPath) {
        // The path follows m_lstPlayOrder, so the sort is requested before the cells picture is
        // redrawn with it.
        m_bSortNeeded = true;
        SortItems();
    }
    UpdateBackground();
}

void CMatrixWnd::SwitchDrawIds()
{
    m_bDrawIds = !m_bDrawIds;
    // Below zoom 3 DrawItem writes no text, so the picture would come out the same.
    if (m_nZoom >= 3)
        UpdateBackground();
}

void CMatrixWnd::UpdateBackLines()
{
    // Only the size is compared. A change that leaves m_viewSize as it was, such as other grid
    // colours, shows only once m_imgGrid has been reset to a null image.
    if (!m_imgGrid.isNull() && m_imgGrid.size() == m_viewSize)
        return;
    m_imgGrid = QImage(m_viewSize, QImage::Format_ARGB32_Premultiplied);
    m_imgGrid.fill(PatchSkinColor(COLOR_BACKGROUND, QColor(200, 200, 200)));
    QPainter p(&m_imgGrid);
    if (m_nZoom >= 2) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(2 * m_nZoom + 2);
        p.setFont(font);
        p.setPen(PatchSkinColor(COLOR_NUMBERS, QColor(50, 50, 50)));
        // Headings count from 1 and sit in the margin: number 3 is centred over the column that
        // begins at MARGIN + 2 * m_nPitchX.
        for (int n = 1; n <= m_nColumns; ++n)
            p.drawText(QRect(MARGIN + (n - 1) * m_nPitchX, 0, m_nPitchX, MARGIN), Qt::AlignCenter, QString::number(n));
        for (int n = 1; n <= m_nRows; ++n)
            p.drawText(QRect(0, MARGIN + (n - 1) * m_nPitchY, MARGIN, m_nPitchY), Qt::AlignCenter, QString::number(n));
    }
    p.setPen(LinePen(QColor(190, 190, 190)));
    // One line more than there are columns, to close the last one. The lines start at 0 rather
    // than MARGIN, so they separate the headings too.
    for (int c = 0; c <= m_nColumns; ++c)
        p.drawLine(MARGIN + c * m_nPitchX, 0, MARGIN + c * m_nPitchX, m_viewSize.height() - 1);
    for (int r = 0; r <= m_nRows; ++r)
        p.drawLine(0, MARGIN + r * m_nPitchY, m_viewSize.width() - 1, MARGIN + r * m_nPitchY);
}

// Draws with the pen and font already set on the painter and leaves its own brush there. The index
// must be valid in the rectangle, universe and address lists; callers check it first.
void CMatrixWnd::DrawItem(QPainter& p, int index, int state) const
{
    const QRect& square = m_lstRects.at(index);
    QColor brush;
    if (state == ITEM_PLAY_BACKGROUND)
        brush = PatchSkinColor(COLOR_PLAY_BACKGROUND, QColor(100, 100, 100));
    else if (state == ITEM_PLAY_CURRENT)
        brush = PatchSkinColor(COLOR_CURRENT, Qt::white);
    else if (state == ITEM_SELECTED)
        brush = PatchSkinColor(COLOR_SELECTED, QColor(245, 180, 130));
    else if (m_lstUniverses.at(index) - m_nStartUniverse < 0)
        brush = PatchSkinColor(COLOR_CURRENT, Qt::white);
    else
        brush = UniverseColor(m_lstUniverses.at(index) - m_nStartUniverse);
    p.setBrush(brush);
    // A one-pixel outline falls one pixel beyond the right and bottom of the rectangle given. For
    // a square covering 0 to 19, passing 0 to 18 puts the outline on 0 and 19, inside the square.
    p.drawRect(QRect(square.topLeft(), QPoint(square.right() - 1, square.bottom() - 1)));
    if (m_nZoom < 3)
        return;
    // Addresses are stored from 0 and shown from 1.
    if (m_bDrawIds)
        DrawId(p, square, GetFixtId(index));
    else
        p.drawText(square, Qt::AlignCenter, QStringLiteral("%1").arg(m_lstAddresses.at(index) + 1));
}

// An ID above 999 is split over two lines to fit the square: 1234 becomes 12 over 34, and 1005
// becomes 10 over 05, the lower part keeping its leading zero.
void CMatrixWnd::DrawId(QPainter& p, const QRect& square, int id) const
{
    if (id <= 999) {
        p.drawText(square, Qt::AlignCenter, QStringLiteral("%1").arg(id));
        return;
    }
    const int half = (square.height() - 2) / 2;
    const int top = square.top();
    p.drawText(QRect(QPoint(square.left(), top + 2), QPoint(square.right(), top + 1 + half)), Qt::AlignCenter,
               QStringLiteral("%1").arg(id / 100));
    p.drawText(QRect(QPoint(square.left(), top + half + 1), QPoint(square.right(), top + 2 * half)),
               Qt::AlignCenter, QString::asprintf("%.2d", id % 100));
}

void CMatrixWnd::DrawPath(QPainter& p) const
{
    if (m_nPlayCount <= 1)
        return;
    p.setPen(LinePen(QColor(255, 0, 0)));
    // Joins the centres of neighbours in the play order. The path stays open: the last cell is not
    // linked back to the first.
    for (int i = 0; i + 1 < m_lstPlayOrder.size(); ++i) {
        const QRect& a = m_lstRects.at(m_lstPlayOrder.at(i));
        const QRect& b = m_lstRects.at(m_lstPlayOrder.at(i + 1));
        p.drawLine(QPoint((a.left() + a.right()) / 2, (a.top() + a.bottom()) / 2),
                   QPoint((b.left() + b.right()) / 2, (b.top() + b.bottom()) / 2));
    }
}

// Rebuilds the whole cells picture. Cells being dragged are left out, and during the preview the
// others take the play background colour, against which paintEvent draws the current one.
void CMatrixWnd::UpdateBackground()
{
    UpdateBackLines();
    // A deep copy keeps m_imgGrid free of cells; the other overload takes clean patches from it to
    // erase squares.
    m_imgCells = m_imgGrid.copy();
    QPainter p(&m_imgCells);
    p.setPen(Qt::black);
    p.setFont(CellFont());
    for (int i = 0; i < m_nCount; ++i) {
        if (!IsPresent(i) || (m_bDragging && m_lstSelection.contains(i)))
            continue;
        DrawItem(p, i, m_bPlaying ? ITEM_PLAY_BACKGROUND : ITEM_NORMAL);
    }
    if (m_bDrawPath && !m_bDragging)
        DrawPath(p);
    update();
}

// Redraws only the listed cells. oldSquares runs parallel to cells; where it is shorter, the
// cell's present square is used. Only a cell that is absent or being dragged has its old square
// erased.
void CMatrixWnd::UpdateBackground(const QList<int>& cells, const QList<QRect>& oldSquares)
{
    UpdateBackLines();
    if (m_imgCells.size() != m_viewSize) {
        UpdateBackground();
        return;
    }
    QPainter p(&m_imgCells);
    p.setPen(Qt::black);
    p.setFont(CellFont());
    for (int k = 0; k < cells.size(); ++k) {
        const int i = cells.at(k);
        if (i < 0 || i >= m_nCount)
            continue;
        if (IsPresent(i) && !(m_bDragging && m_lstSelection.contains(i))) {
            DrawItem(p, i, ITEM_NORMAL);
        } else {
            const QRect old = oldSquares.value(k, m_lstRects.at(i));
            // Copied from the same position in the grid picture, so the grid lines return along
            // with the background.
            if (old.isValid())
                p.drawImage(old.topLeft(), m_imgGrid, old);
        }
    }
    update();
}

void CMatrixWnd::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), Qt::white);
    // The rebuild ends with update(), which queues another paint; that one finds the sizes equal
    // and does not rebuild again.
    if (m_imgCells.isNull() || m_imgCells.size() != m_viewSize)
        UpdateBackground();
    p.drawImage(0, 0, m_imgCells);
    p.setPen(Qt::black);
    p.setFont(CellFont());
    // The current, selected and band items are drawn over the cached picture, so changing them
    // needs just a repaint. The current item is -1 until a cell is chosen, and then none is lit.
    if (m_bPlaying) {
        if (m_nCurrentItem >= 0 && m_nCurrentItem < m_nCount)
            DrawItem(p, m_nCurrentItem, ITEM_PLAY_CURRENT);
    } else if (m_nMode == MATRIX_MODE_SELECT) {
        for (int i : m_lstSelection) {
            if (i >= 0 && i < m_nCount && IsPresent(i))
                DrawItem(p, i, ITEM_SELECTED);
        }
        if (m_rcBand.isValid()) {
            // While the button is down the band is an outline; once released it stays as a
            // half-transparent area, provided no cell is selected.
            if (m_bButtonDown) {
                p.setBrush(Qt::NoBrush);
                p.setPen(PatchSkinColor(COLOR_BAND_OUTLINE, QColor(230, 120, 70)));
                p.drawRect(m_rcBand);
            } else if (m_lstSelection.isEmpty()) {
                p.setOpacity(0.5);
                p.fillRect(m_rcBand, PatchSkinColor(COLOR_BAND_FILL, QColor(250, 230, 150)));
                p.setOpacity(1.0);
            }
        }
    }
    // DrawItem leaves a cell's brush on the painter, which would fill the whole grid here.
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    p.drawRect(m_rcGrid);
}

int CMatrixWnd::LastPreviewUniverse() const
{
    // The last universe index within the limit, the universe count and the layer's rows. A limit
    // of 2 * CHANNELS + 5 allows index 2, but 4 universes and 2 rows lower it to 1. With no
    // universes it is -1 and the clearing loop does not run.
    const int last = std::min(m_nLimit / CHANNELS, std::min(m_nNbUniverses, m_nDirectLayerCount) - 1);
    return last;
}

void CMatrixWnd::ClearPreviewUniverses()
{
    if (!m_pDirectLayer)
        return;
    for (int u = std::max(m_nStartUniverse, 0); u <= LastPreviewUniverse(); ++u) {
        if (m_pDirectLayer[u])
            std::memset(m_pDirectLayer[u], 0, CHANNELS);
    }
}

void CMatrixWnd::SetLevels()
{
    if (!m_pDirectLayer || m_nCurrentItem < 0 || m_nCurrentItem >= m_nCount)
        return;
    // Cleared before the range checks, so the previous cell goes dark even when the new one cannot
    // be lit.
    ClearPreviewUniverses();
    const int universe = m_lstUniverses.at(m_nCurrentItem);
    const int address = m_lstAddresses.at(m_nCurrentItem);
    // A cell read from a project file may hold any position: only the layer's own bytes.
    if (universe < std::max(m_nStartUniverse, 0) || universe > LastPreviewUniverse() || address < 0)
        return;
    unsigned char* row = m_pDirectLayer[universe];
    if (!row)
        return;
    // Stops at the end of the row: a cell of 3 channels at address CHANNELS - 2 sets two bytes.
    for (int a = address; a < address + m_nChannels && a < CHANNELS; ++a)
        row[a] = 255;
}

void CMatrixWnd::StartPlaying()
{
    if (m_bPlaying)
        return;
    m_bSortNeeded = true;
    SortItems();
    m_nPlayIndex = 0;
    m_nCurrentItem = -1;
    // Set before the redraw, because UpdateBackground picks the cell colours from it.
    m_bPlaying = true;
    UpdateBackground();
}

void CMatrixWnd::OnTimer()
{
    if (!m_bPlaying || m_nPlayCount <= 0)
        return;
    // Wraps to the first cell after the last: with 3 cells, index 2 is followed by 0.
    m_nPlayIndex = (m_nPlayIndex + 1) % m_nPlayCount;
    m_nCurrentItem = m_lstPlayOrder.at(m_nPlayIndex);
    SetLevels();
    update();
}

// Takes a position in the play order, not a cell index. The timer then goes on from this position.
void CMatrixWnd::SetCurrentItem(int playIndex)
{
    if (playIndex < 0 || playIndex >= m_lstPlayOrder.size())
        return;
    m_nPlayIndex = playIndex;
    m_nCurrentItem = m_lstPlayOrder.at(playIndex);
    SetLevels();
    update();
}

void CMatrixWnd::StopPlaying()
{
    if (!m_bPlaying)
        return;
    // Lowered before the redraw so that the cells regain their universe colours. The levels are
    // cleared last, leaving no cell lit in the direct layer.
    m_bPlaying = false;
    m_nCurrentItem = -1;
    UpdateBackground();
    ClearPreviewUniverses();
}
