/*
 * Paints an icon and a switch in one row and flips the state when the switch is pressed, sharing
 * the pictures of SwitchPicture.
 */
#include "SwitchIconCtrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "SwitchCtrl.h"

namespace tasmo {

CSwitchIconCtrl::CSwitchIconCtrl(const QString& iconPath, QWidget* parent)
    : QWidget(parent), m_icon(iconPath)
{
    setFixedSize(320, 32);
}

void CSwitchIconCtrl::mousePressEvent(QMouseEvent* event)
{
    // The area covers rows 0 to 25, so the six rows below the switch ignore a press too.
    if (!m_switchArea.contains(event->localPos().toPoint()))
        return;
    state = !state;
    emit stateChanged(state);
    update();
}

void CSwitchIconCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawPixmap(m_iconArea.topLeft(), m_icon);
    painter.drawPixmap(m_switchArea.topLeft(), SwitchPicture(state));
}

} // namespace tasmo
