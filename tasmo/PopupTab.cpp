/*
 * Paints the tab picture at the widget's top left corner and emits tabPressed for a press inside
 * the widget, whichever mouse button made it.
 */
#include "PopupTab.h"

#include <QMouseEvent>
#include <QPainter>

namespace tasmo {

CPopupTab::CPopupTab(QWidget* parent) : QWidget(parent) {}

void CPopupTab::mousePressEvent(QMouseEvent* event)
{
    if (rect().contains(event->localPos().toPoint()))
        emit tabPressed();
}

void CPopupTab::paintEvent(QPaintEvent*)
{
    static const QPixmap tab(QStringLiteral(":/Tasmo/Images/MenuTab.png"));
    QPainter painter(this);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawPixmap(0, 0, tab);
}

} // namespace tasmo
