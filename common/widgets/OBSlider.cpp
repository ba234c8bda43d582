#include "widgets/OBSlider.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

COBSlider::COBSlider(QWidget* pParent) : QSlider(pParent) {}

COBSlider::COBSlider(Qt::Orientation orientation, QWidget* pParent) : QSlider(orientation, pParent) {}

int COBSlider::pixelToValue(int nPos) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    int minPos, maxPos;
    if (orientation() == Qt::Horizontal) {
        minPos = groove.x();
        maxPos = groove.right() - handle.width() + 1;
    } else {
        minPos = groove.y();
        maxPos = groove.bottom() - handle.height() + 1;
    }
    return QStyle::sliderValueFromPosition(minimum(), maximum(), nPos - minPos, maxPos - minPos, option.upsideDown);
}

int COBSlider::EventPos(QMouseEvent* event) const
{
    const QPoint pt = event->localPos().toPoint();
    return orientation() == Qt::Horizontal ? pt.x() : pt.y();
}

void COBSlider::mousePressEvent(QMouseEvent* event)
{
    setSliderPosition(pixelToValue(EventPos(event)));
    setSliderDown(true);
    event->accept();
}

void COBSlider::mouseMoveEvent(QMouseEvent* event)
{
    setSliderPosition(pixelToValue(EventPos(event)));
    event->accept();
}

void COBSlider::mouseReleaseEvent(QMouseEvent* event)
{
    setSliderPosition(pixelToValue(EventPos(event)));
    setSliderDown(false);
    event->accept();
}
