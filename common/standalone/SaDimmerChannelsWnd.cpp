/*
 * Draws one universe's channels as a numbered grid and toggles a mark where the user clicks.
 * Painting and hit testing both use GetItemRect, so they agree on the cells. The marks belong to
 * the show and are fetched anew each time; without them the grid shows plain numbers and ignores
 * clicks.
 */
#include "standalone/SaDimmerChannelsWnd.h"

#include <QMouseEvent>
#include <QPainter>

#include "devices/SaShow.h"
#include "standalone/SaPictures.h"

namespace {

constexpr int CELL_W = 25;
constexpr int CELL_H = 18;
constexpr int CHANNELS = 512;

} // namespace

CSaDimmerChannelsWnd::CSaDimmerChannelsWnd(int columns, int rows, QWidget* parent)
    : QWidget(parent), m_columns(columns), m_rows(rows)
{
    setFixedSize(columns * CELL_W, rows * CELL_H);
}

// Leaves the left and top pixel of each cell to the grid lines. With 32 columns, channel 33 is row
// 1, column 1 and covers x 26 to 49 and y 19 to 35, beside the lines at x 25 and y 18.
QRect CSaDimmerChannelsWnd::GetItemRect(int channel) const
{
    const int row = channel / m_columns;
    const int column = channel % m_columns;
    return QRect(QPoint(CELL_W * column + 1, CELL_H * row + 1), QPoint(CELL_W * column + 24, CELL_H * row + 17));
}

void CSaDimmerChannelsWnd::SetUniverse(int universe)
{
    m_universe = universe;
    update();
}

void CSaDimmerChannelsWnd::mousePressEvent(QMouseEvent* event)
{
    unsigned char* marks = pSaShow ? pSaShow->GetSaDimmerMarks(m_universe) : nullptr;
    if (!marks)
        return;
    const QPoint p = event->localPos().toPoint();
    for (int i = 0; i < CHANNELS; ++i) {
        if (GetItemRect(i).contains(p)) {
            // A colour mark is cleared, not turned into a dimmer mark.
            marks[i] = marks[i] == 0 ? 1 : 0;
            update();
            return;
        }
    }
}

void CSaDimmerChannelsWnd::paintEvent(QPaintEvent*)
{
    static const QFont font(QStringLiteral("Arial"), 6);
    const unsigned char* marks = pSaShow ? pSaShow->GetSaDimmerMarks(m_universe) : nullptr;
    QPainter painter(this);
    painter.fillRect(rect(), SaColor(SA_CLR_SCALE_BOTTOM));
    painter.setFont(font);
    for (int i = 0; i < CHANNELS; ++i) {
        const QRect cell = GetItemRect(i);
        if (marks && marks[i] == 1)
            painter.fillRect(cell, Qt::green);
        else if (marks && marks[i] == 2)
            painter.fillRect(cell, Qt::red);
        painter.setPen(palette().color(QPalette::Text));
        // Channels count from 0 in the marks but from 1 on screen.
        painter.drawText(cell, Qt::AlignCenter, QString::number(i + 1));
    }
    painter.setPen(SaColor(SA_CLR_FRAME));
    for (int c = 1; c < m_columns; ++c)
        painter.drawLine(CELL_W * c, 0, CELL_W * c, height());
    for (int r = 1; r < m_rows; ++r)
        painter.drawLine(0, CELL_H * r, width(), CELL_H * r);
    // The outline reaches one pixel beyond the rectangle's last point, so a width of 800 ends at x
    // 799, the last visible column.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
}
