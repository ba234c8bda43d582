/*
 * Draws stored pan, tilt and reference offsets as clickable squares and keeps them in step with
 * the settings. The constructor copies the settings into local arrays, which painting and clicks
 * then read. UpdateRects must have run before squares can be drawn or hit. A save travels from the
 * right-click menu through the owner's OnSaveOffset to Save, which writes both copies.
 */
#include "presets/OffsetSquares.h"

#include <QAction>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "frame/IniFile.h"
#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"

static_assert(int(COffsetSquares::MAX_SQUARES) <= int(CIniFile::NB_POS_PRESETS), "every square has a stored preset");

COffsetSquares::COffsetSquares(QWidget* parent, int count, QSize reserved)
    : QWidget(parent), m_count(qBound(0, count, int(MAX_SQUARES))), m_reserved(reserved)
{
    for (int i = 0; i < m_count; i++) {
        m_dx[i] = pIniFile ? pIniFile->m_iOffsetPan[i] : 0;
        m_dy[i] = pIniFile ? pIniFile->m_iOffsetTilt[i] : 0;
        m_ref[i] = pIniFile ? pIniFile->m_iOffsetRef[i] : 0;
    }
}

void COffsetSquares::UpdateRects()
{
    // Squares fill the left column first. With ten squares in 78 by 180 and 48 by 120 reserved,
    // both gaps are 10, so square 7 is column 1, row 2, at x 44, y 78.
    const int rows = m_count / 2;
    const int gapX = (width() - m_reserved.width()) / 3;
    const int gapY = (height() - m_reserved.height()) / (rows + 1);
    for (int i = 0; i < m_count; i++) {
        const int column = i / rows, row = i % rows;
        m_rects[i] = QRect(column * (gapX + SIDE) + gapX, row * (gapY + SIDE) + gapY, SIDE, SIDE);
    }
}

void COffsetSquares::resizeEvent(QResizeEvent*)
{
    UpdateRects();
}

// The font and the picture are loaded once for every square of every panel.
void COffsetSquares::paintEvent(QPaintEvent*)
{
    static const QFont font(QStringLiteral("Arial"), 7);
    static const QPixmap picture(QStringLiteral(":/Dravik/Images/Common/Offset.png"));
    QPainter painter(this);
    painter.setFont(font);
    for (int i = 0; i < m_count; i++) {
        const QRect& r = m_rects[i];
        painter.fillRect(r, KitColor(54));
        painter.drawPixmap(r.topLeft(), picture);
        painter.setPen(Qt::black);
        const QRect text(r.topLeft(), r.bottomRight() - QPoint(2, 0));
        painter.drawText(text, Qt::AlignRight | Qt::AlignTop, QString::number(m_dx[i]));
        painter.drawText(text, Qt::AlignRight | Qt::AlignBottom, QString::number(m_dy[i]));
        DrawKitFrame(painter, r.topLeft() - QPoint(1, 1), r.bottomRight(), KitColor(12));
    }
}

void COffsetSquares::mousePressEvent(QMouseEvent* event)
{
    const int hit = SquareAt(m_rects, m_count, event->localPos().toPoint());
    if (hit < 0)
        return;
    if (event->button() == Qt::RightButton) {
        // The menu gets the square's index and the save slot; returning here keeps a right click
        // from also recalling the square.
        RunSaveMenu(this, hit, event->globalPos(), &COffsetSquares::OnSaveOffset, menuRunner);
        return;
    }
    emit offsetSelected(m_dx[hit], m_dy[hit], m_ref[hit]);
    update();
}

int COffsetSquares::SavedIndex() const
{
    // sender() is only set while a signal is running the slot, so call this from OnSaveOffset and
    // not directly.
    auto* action = qobject_cast<QAction*>(sender());
    const int i = action ? action->data().toInt() : -1;
    return i >= 0 && i < m_count ? i : -1;
}

void COffsetSquares::Save(int i, int dx, int dy, int ref)
{
    // The index is not checked here: pass only one that SavedIndex has accepted.
    m_dx[i] = dx;
    m_dy[i] = dy;
    m_ref[i] = ref;
    if (pIniFile) {
        pIniFile->m_iOffsetPan[i] = dx;
        pIniFile->m_iOffsetTilt[i] = dy;
        pIniFile->m_iOffsetRef[i] = ref;
    }
    update();
}
