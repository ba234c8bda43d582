/*
 * Each mouse press flips a flag, announces it by signal and schedules a repaint that shows the
 * state as centred text.
 */
#include "widgets/OnOffCtrl.h"

#include <QPainter>

#include "widgets/PaintedFace.h"

COnOffCtrl::COnOffCtrl(QWidget* pParent) : QWidget(pParent), m_bState(false)
{
    setFixedHeight(19);
    setFocusPolicy(Qt::NoFocus);
}

void COnOffCtrl::mousePressEvent(QMouseEvent*)
{
    m_bState = !m_bState;
    // Emitted after the flip, so a slot that reads `m_bState` already finds the new state.
    emit stateChanged(m_bState);
    update();
}

void COnOffCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintKitFace(painter, this);
    painter.setFont(KitButtonFont());
    painter.setPen(m_bState ? QColor(0, 255, 0) : KitColor(8));
    painter.drawText(rect(), Qt::AlignCenter, m_bState ? QStringLiteral("on") : QStringLiteral("off"));
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 2, height() - 2), KitColor(12));
}
