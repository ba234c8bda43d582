/*
 * Shows and edits which beams each channel of a mode acts on, working straight on the beam lists
 * held by the mode's channels. An empty list stands for all beams and is marked in the All column.
 * The constructor takes the counts and the size once and paints header, names and lines into a
 * background pixmap; a repaint only lays the marks over it. Channels or beams added to the profile
 * later are therefore not picked up by an open grid.
 */
#include "patch/AssignBeamWnd.h"

#include <QMouseEvent>
#include <QPainter>

#include "fixtures/OBChannel.h"
#include "fixtures/OBMode.h"
#include "fixtures/OBProfile.h"
#include "patch/PatchSkin.h"

namespace {

// The mark has a sheet position of its own: 13 is the reset arrow of the level controls.
enum { COLOR_GRID = 16, COLOR_HEADER = 13, COLOR_TEXT = 8, COLOR_LINES = 1, ICON_MARK = 51 };

}  // namespace

CAssignBeamWnd::CAssignBeamWnd(COBProfile* profile, QWidget* parent)
    : QWidget(parent)
    , m_nBeams(profile && !profile->beamPos.isEmpty() ? profile->beamPos.size() : 1)
    , m_pMode(profile ? profile->GetCurrentMode() : nullptr)
{
    m_nChannels = m_pMode ? m_pMode->channels.size() : 0;
    // 320 pixels up to the All column, 20 for that column and 1 for the closing line; the height
    // likewise adds the 20-pixel header and one line to the rows.
    m_nWidth = CELL * m_nBeams + 341;
    m_nHeight = CELL * m_nChannels + 21;
    // Indexes past the beam count never reach the grid.
    for (int c = 0; c < m_nChannels; ++c) {
        QList<int>& beams = m_pMode->channels.at(c)->beams;
        // Runs from the end so that a removal does not shift entries still to be checked. With 4
        // beams, a list of 1, 5, 3 becomes 1, 3, and this changes the profile as soon as the grid
        // is built.
        for (int i = beams.size() - 1; i >= 0; --i) {
            if (beams.at(i) >= m_nBeams)
                beams.removeAt(i);
        }
    }
    setFixedSize(m_nWidth, m_nHeight);
    UpdateBackground();
}

QRect CAssignBeamWnd::CellRect(int row, int column) const
{
    // Row 2, column 3 starts at x = 320 + 60 = 380 and y = 20 + 40 = 60, the extra 20 being the
    // header.
    return QRect(ALL_LEFT + CELL * column, CELL + CELL * row, CELL, CELL);
}

void CAssignBeamWnd::UpdateBackground()
{
    m_background = QPixmap(m_nWidth, m_nHeight);
    QPainter p(&m_background);
    p.fillRect(m_background.rect(), PatchSkinColor(COLOR_GRID, QColor(230, 230, 230)));
    p.fillRect(QRect(0, 0, m_nWidth, CELL), PatchSkinColor(COLOR_HEADER, QColor(200, 200, 200)));
    p.setPen(PatchSkinColor(COLOR_TEXT, QColor(50, 50, 50)));
    p.drawText(QRect(0, 0, CELL, CELL), Qt::AlignCenter, tr("#"));
    p.drawText(QRect(NAME_LEFT, 0, ALL_LEFT - NAME_LEFT, CELL), Qt::AlignCenter, tr("Channels"));
    p.drawText(QRect(ALL_LEFT, 0, CELL, CELL), Qt::AlignCenter, tr("All"));
    QFont small = p.font();
    if (m_nBeams >= 10) {
        // Three-digit beam numbers share a 20-pixel header cell.
        small.setPixelSize(m_nBeams >= 100 ? 8 : 10);
    }
    const QFont normal = p.font();
    p.setFont(small);
    for (int b = 0; b < m_nBeams; ++b)
        p.drawText(QRect(ALL_LEFT + CELL * (b + 1), 0, CELL, CELL), Qt::AlignCenter, QStringLiteral("%1").arg(b + 1));
    p.setFont(normal);
    for (int r = 0; r < m_nChannels; ++r) {
        const int top = CELL + CELL * r;
        p.drawText(QRect(0, top, CELL, CELL), Qt::AlignCenter, QStringLiteral("%1").arg(r + 1));
        p.drawText(QRect(QPoint(25, top), QPoint(314, top + CELL - 1)), Qt::AlignLeft | Qt::AlignVCenter,
                   m_pMode->channels.at(r)->name);
    }
    p.setPen(PatchSkinColor(COLOR_LINES, QColor(100, 100, 100)));
    // Two more lines than channels: one above the header and one below the last row, which falls
    // on the last pixel row.
    for (int r = 0; r <= m_nChannels + 1; ++r)
        p.drawLine(0, CELL * r, m_nWidth - 1, CELL * r);
    for (int x : {0, int(CELL)})
        p.drawLine(x, 0, x, m_nHeight - 1);
    for (int k = 0; k <= m_nBeams + 1; ++k) {
        const int x = std::min(ALL_LEFT + CELL * k, m_nWidth - 1);
        p.drawLine(x, 0, x, m_nHeight - 1);
    }
}

void CAssignBeamWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_background);
    const QPixmap mark = PatchSkinIcon16(ICON_MARK);
    for (int r = 0; r < m_nChannels; ++r) {
        const QList<int>& beams = m_pMode->channels.at(r)->beams;
        if (beams.isEmpty()) {
            p.drawPixmap(CellRect(r, 0).topLeft() + QPoint(2, 2), mark);
            continue;
        }
        for (int b : beams) {
            if (b >= 0 && b < m_nBeams)
                p.drawPixmap(CellRect(r, b + 1).topLeft() + QPoint(2, 2), mark);
        }
    }
}

void CAssignBeamWnd::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->localPos().toPoint();
    if (point.x() < ALL_LEFT || point.y() < CELL)
        return;
    const int row = (point.y() - CELL) / CELL;
    const int column = (point.x() - ALL_LEFT) / CELL;
    // The closing lines at the right and bottom belong to no cell: with 4 beams, x = 420 gives
    // column 5 and is ignored.
    if (row >= m_nChannels || column > m_nBeams)
        return;
    QList<int>& beams = m_pMode->channels.at(row)->beams;
    if (column == 0) {
        beams.clear();
    } else {
        // A click at (385, 65) is row 2, column 3 and so toggles beam index 2. New beams are
        // appended in click order, so the list is not sorted; removing the last one leaves it
        // empty, which means All again.
        const int beam = column - 1;
        if (beams.contains(beam))
            beams.removeAll(beam);
        else
            beams.append(beam);
    }
    update();
}
