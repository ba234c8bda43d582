/*
 * Flips a public state at each press, reports it and repaints with the matching picture.
 */
#include "SwitchCtrl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace tasmo {

// The static locals load at the first call, when the application object a QPixmap needs already
// exists.
const QPixmap& SwitchPicture(bool on)
{
    static const QPixmap onPicture(QStringLiteral(":/Tasmo/Images/SwitchOn.png"));
    static const QPixmap offPicture(QStringLiteral(":/Tasmo/Images/SwitchOff.png"));
    return on ? onPicture : offPicture;
}

CSwitchCtrl::CSwitchCtrl(QWidget* parent) : QWidget(parent)
{
    setFixedSize(70, 26);
}

void CSwitchCtrl::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->localPos().toPoint()))
        return;
    // Flipped before the signal, so a slot that reads state finds the new value.
    state = !state;
    emit stateChanged(state);
    update();
}

void CSwitchCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawPixmap(0, 0, SwitchPicture(state));
}

} // namespace tasmo
