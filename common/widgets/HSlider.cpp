/*
 * Turns presses and drags into a value between two bounds and paints the result from skin
 * pictures. The value and the knob's x are kept side by side: buttons, setters and resizing derive
 * the x from the value, while a drag derives the value from the x. Both directions use the same
 * margin, which grows when the bounds are shown as text. The sliding flag, held from press to
 * release, decides which direction is in charge.
 */
#include "widgets/HSlider.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"

CHSlider::CHSlider(QWidget* parent)
    : QWidget(parent), m_nMin(0), m_nMax(100), m_nCurPos(MARGIN), m_nValue(-1), m_bMinusPressed(false),
      m_bPlusPressed(false), m_bSliding(false), m_bShowRange(false)
{
    setMinimumWidth(136);
    setFixedHeight(32);
}

void CHSlider::UpdateCurPos()
{
    // At a width of 136 with margin 44 the track runs from 44 to 91, 48 pixels. In a range of 0 to
    // 100 the value 50 gives 44 + 50 * 48 / 100 = 68; 100 gives 92, which is cut to 91. Equal
    // bounds are handled apart because the range is the divisor.
    const int m = Margin();
    const int right = width() - 1 - m;
    if (m_nMax == m_nMin)
        m_nCurPos = m;
    else
        // In 64 bits: a range as wide as an int's would overflow the product.
        m_nCurPos = int(qBound<qint64>(m, m + (qint64(m_nValue) - m_nMin) * (right - m + 1) / (qint64(m_nMax) - m_nMin),
                                       right));
    update();
}

void CHSlider::UpdateCurValue(const QPoint& pt)
{
    const int m = Margin();
    const int right = width() - 1 - m;
    const int x = pt.x();
    m_nCurPos = x;
    if (x <= m) {
        m_nCurPos = m;
        m_nValue = m_nMin;
    } else if (x >= right) {
        // The formula below would give only 97 at x 91 of that 136-pixel example, so the end sets
        // the maximum outright.
        m_nCurPos = right;
        m_nValue = m_nMax;
    } else {
        // The inverse of UpdateCurPos, rounded down: x 68 gives 24 * 100 / 48 = 50.
        m_nValue = int(m_nMin + qint64(x - m) * (qint64(m_nMax) - m_nMin) / (right - m + 1));
    }
    emit sliderMoved(m_nValue);
    update();
}

void CHSlider::Step(int delta)
{
    // The sum is made in 64 bits so that it can't overflow before it is clamped: 98 + 5 becomes
    // 100. The signal goes out even if the value was already at its bound.
    m_nValue = int(qBound<qint64>(m_nMin, qint64(m_nValue) + delta, m_nMax));
    UpdateCurPos();
    emit sliderMoved(m_nValue);
}

void CHSlider::mousePressEvent(QMouseEvent* event)
{
    // With Alt held the press only asks the owner for editing; no button or drag state is touched.
    if (event->modifiers() & Qt::AltModifier) {
        emit editTrigger();
        return;
    }
    const QPoint pt = event->localPos().toPoint();
    const int w1 = width() - 1, h1 = height() - 1;
    if (QRect(QPoint(0, 0), QPoint(BUTTON - 1, h1)).contains(pt)) {
        m_bMinusPressed = true;
        // A button pressed with another mouse button during a drag only shows pressed.
        if (!m_bSliding)
            Step(-STEP);
        update();
    } else if (QRect(QPoint(w1 - (BUTTON - 1), 0), QPoint(w1, h1)).contains(pt)) {
        m_bPlusPressed = true;
        if (!m_bSliding)
            Step(STEP);
        update();
    } else {
        // The pointer jumps onto the knob; the value changes only with the first move.
        QCursor::setPos(mapToGlobal(QPoint(m_nCurPos, pt.y())));
        // From here until the release SetValue is ignored, so the owner can't pull the knob away.
        m_bSliding = true;
    }
}

void CHSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bSliding)
        UpdateCurValue(event->localPos().toPoint());
}

void CHSlider::mouseReleaseEvent(QMouseEvent*)
{
    // The release of whichever mouse button ends the drag.
    m_bSliding = false;
    if (m_bMinusPressed || m_bPlusPressed) {
        m_bMinusPressed = false;
        m_bPlusPressed = false;
        update();
    }
}

void CHSlider::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The knob's x depends on the width, so it is derived again from the unchanged value.
    UpdateCurPos();
}

void CHSlider::paintEvent(QPaintEvent*)
{
    if (!pSkinManager)
        return;
    const QList<QPixmap>& icons = pSkinManager->m_listIcons32;
    const QList<QPixmap>& pieces = pSkinManager->m_listSliders;
    QPainter painter(this);
    const int w1 = width() - 1, h1 = height() - 1;
    painter.drawPixmap(0, 0, icons.value(ICON_MINUS));
    painter.drawPixmap(w1 - BUTTON, 0, icons.value(ICON_PLUS));
    if (!m_bShowRange) {
        painter.drawPixmap(36, 6, pieces.value(PIECE_LEFT));
        painter.drawPixmap(w1 - 52, 6, pieces.value(PIECE_RIGHT));
        // The middle piece is stretched to fill the gap: at a width of 136 it covers x 52 to 83.
        painter.drawPixmap(QRect(52, 6, w1 - 103, 20), pieces.value(PIECE_MIDDLE));
    } else {
        painter.setFont(QFont(QStringLiteral("Arial"), 8));
        painter.setPen(KitColor(8));
        painter.drawText(QRect(QPoint(32, 0), QPoint(61, h1)), Qt::AlignCenter, QString::number(m_nMin));
        painter.drawText(QRect(QPoint(w1 - 62, 0), QPoint(w1 - 33, h1)), Qt::AlignCenter, QString::number(m_nMax));
        // The track starts and ends 24 pixels further in to make room for the numbers, the same
        // shift as between the two margins.
        painter.drawPixmap(60, 6, pieces.value(PIECE_LEFT));
        painter.drawPixmap(w1 - 76, 6, pieces.value(PIECE_RIGHT));
        painter.drawPixmap(QRect(76, 6, w1 - 151, 20), pieces.value(PIECE_MIDDLE));
    }
    if (m_bMinusPressed)
        painter.drawPixmap(0, 0, icons.value(ICON_MINUS_PRESSED));
    if (m_bPlusPressed)
        painter.drawPixmap(w1 - BUTTON, 0, icons.value(ICON_PLUS_PRESSED));
    // Drawn last so that the knob lies over the track.
    painter.drawPixmap(m_nCurPos - 5, 6, pieces.value(PIECE_KNOB));
}
