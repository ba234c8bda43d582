#include "widgets/OBSlider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

#include "frame/OBOem.h"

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

void COBSlider::keyPressEvent(QKeyEvent* event)
{
    if (GetSoftwareType() != SOFT_ORBENA) {
        QSlider::keyPressEvent(event);
        return;
    }
    COBSlider* companion = nullptr;
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Plus:
        setValue(value() + 5);
        event->accept();
        return;
    case Qt::Key_Minus:
        setValue(value() - 5);
        event->accept();
        return;
    case Qt::Key_Right: companion = m_pHSlider; step = 1; break;
    case Qt::Key_Left: companion = m_pHSlider; step = -1; break;
    case Qt::Key_Up: companion = m_pVSlider; step = 1; break;
    case Qt::Key_Down: companion = m_pVSlider; step = -1; break;
    default: break;
    }
    if (!companion) {
        QSlider::keyPressEvent(event);
        return;
    }
    companion->setFocus();
    companion->setValue(companion->value() + step);
    event->accept();
}
