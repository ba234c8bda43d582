/*
 * Lays a channel's preset pictures out as cells and turns a click into presetChanged with the
 * cell's index. A resize first computes the rectangles, then renders the pictures into a
 * background pixmap; painting copies that pixmap and draws the current cell over it. The pixmaps,
 * rectangles and tooltips share one index and are filled together by the constructor.
 * SetDisplayType just stores the mode, so UpdateRects and then UpdateBackground must run before
 * the new layout shows.
 */
#include "presets/ChannelPresetList.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "fixtures/OBPreset.h"
#include "show/Show.h"
#include "widgets/PaintedFace.h"

CChannelPresetList::CChannelPresetList(const QList<COBPreset*>& presets, const QColor& background,
                                       ePrDisplayType eMode, QWidget* pParent)
    : QWidget(pParent), m_iCurrent(-1), m_bPressed(false), m_eMode(eMode), m_colorBack(background)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    for (COBPreset* preset : presets) {
        m_listPixmaps.append(pShow ? pShow->GetPresetPixmap(preset, PICTURE) : QPixmap());
        m_listRects.append(QRect());
        m_listToolTips.append(preset->name);
    }
}

void CChannelPresetList::UpdateRects()
{
    const int h = height() - 1;
    const int n = m_listPixmaps.size();
    if (m_eMode == PR_DISPLAY_SCROLL) {
        // Both corners belong to the rectangle: at a height of 320, cell 0 covers rows 288 to 319
        // and cell 1 rows 256 to 287.
        for (int k = 0; k < n; k++)
            m_listRects[k] = QRect(QPoint(0, h - 31 - CELL * k), QPoint(31, h - CELL * k));
        setFixedWidth(CELL);
        setMinimumHeight(CELL * n);
        return;
    }
    // Cells fill a column upwards, then the next one to the right. At a height of 100 with 7
    // presets there are 3 rows and 2 full columns; preset 6 starts a third, so the width is 64 +
    // 32 = 96.
    const int rows = (h + 1) / CELL;
    const int columns = n / qMax(rows, 1);
    for (int k = 0; k < n; k++) {
        const int column = rows > 0 ? k / rows : 0;
        const int row = rows > 0 ? k % rows : k;
        m_listRects[k] = QRect(QPoint(CELL * column, h - 31 - CELL * row), QPoint(CELL * column + 31, h - CELL * row));
    }
    int width = CELL;
    if (columns > 0)
        width = CELL * columns + (rows * columns < n ? CELL : 0);
    setFixedWidth(width);
    setMinimumHeight(CELL);
}

QRect CChannelPresetList::PictureRect(int i) const
{
    const QRect& cell = m_listRects[i];
    return QRect(cell.left() + 2, cell.top() + 2, PICTURE, PICTURE);
}

void CChannelPresetList::UpdateBackground()
{
    // At least one pixel each way, because a pixmap of size zero is null and cannot be painted on.
    m_pixBackground = QPixmap(size().expandedTo(QSize(1, 1)));
    m_pixBackground.fill(m_colorBack);
    QPainter painter(&m_pixBackground);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < m_listPixmaps.size(); i++)
        painter.drawPixmap(PictureRect(i), m_listPixmaps[i]);
    painter.end();
    update();
}

void CChannelPresetList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_pixBackground.isNull())
        painter.drawPixmap(0, 0, m_pixBackground);
    if (m_iCurrent >= 0 && m_iCurrent < m_listRects.size()) {
        const QRect& cell = m_listRects[m_iCurrent];
        // The fill covers the picture in the background, so it is drawn again on top.
        painter.fillRect(cell, KitColor(61));
        DrawKitFrame(painter, cell.topLeft(), cell.bottomRight() - QPoint(1, 1), KitColor(62));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(PictureRect(m_iCurrent), m_listPixmaps[m_iCurrent]);
    }
}

// The cells hang from the bottom edge: they move with every height the layout gives.
void CChannelPresetList::resizeEvent(QResizeEvent*)
{
    UpdateRects();
    UpdateBackground();
}

int CChannelPresetList::CellAt(const QPoint& pt) const
{
    for (int i = 0; i < m_listRects.size(); i++)
        if (m_listRects[i].contains(pt))
            return i;
    return -1;
}

void CChannelPresetList::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    const int i = CellAt(event->localPos().toPoint());
    if (i < 0)
        return;
    const bool right = event->button() == Qt::RightButton;
    // The index is set before the signal, so a listener that calls ClearSelection finds a cell to
    // clear. The signal also goes out for the current cell, which lets a listener take a second
    // click as a release.
    if (i != m_iCurrent) {
        m_iCurrent = i;
        update();
    }
    emit presetChanged(i, right);
}

void CChannelPresetList::mouseReleaseEvent(QMouseEvent*)
{
    m_bPressed = false;
}

void CChannelPresetList::mouseMoveEvent(QMouseEvent* event)
{
    const int i = CellAt(event->pos());
    if (i >= 0)
        QToolTip::showText(event->globalPos(), m_listToolTips[i], this);
    else
        QToolTip::hideText();
}

void CChannelPresetList::ClearSelection()
{
    if (m_iCurrent < 0)
        return;
    m_iCurrent = -1;
    update();
}

// The index is not checked here; paintEvent draws no current cell for one outside the list.
void CChannelPresetList::SetCurrentPreset(int iPreset)
{
    m_iCurrent = iPreset;
    update();
}
