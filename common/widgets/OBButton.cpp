/*
 * Paints a text button by hand and signals on the press; m_bPressed carries the state from the
 * mouse events to paintEvent.
 */
#include "widgets/OBButton.h"

#include <QPainter>

#include "widgets/PaintedFace.h"

COBButton::COBButton(const QString& strText, QWidget* pParent)
    : QWidget(pParent), m_bPressed(false), m_strText(strText)
{
    setFixedHeight(30);
    // Clicking the button leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void COBButton::mousePressEvent(QMouseEvent*)
{
    m_bPressed = true;
    update();
    emit pressed();
}

void COBButton::mouseReleaseEvent(QMouseEvent*)
{
    m_bPressed = false;
    update();
}

void COBButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintKitFace(painter, this);
    painter.setFont(KitButtonFont());
    painter.setPen(m_bPressed ? QColor(80, 80, 255) : KitColor(8));
    painter.drawText(rect(), Qt::AlignCenter, m_strText);
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 2, height() - 2), KitColor(12));
}
