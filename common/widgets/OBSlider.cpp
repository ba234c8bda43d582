#include "widgets/OBSlider.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include "frame/OBOem.h"
#include "widgets/FaderBackground.h"
#include "widgets/KeptPainter.h"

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
    if (!IsOrbena()) {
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

// What QSlider repaints on its own the face repaints while it draws the slider: a value, a
// range, the part under the pointer, the focus and the look.
void COBSlider::sliderChange(SliderChange change)
{
    QSlider::sliderChange(change);
    if (m_pBackdrop && CFaderBackground::OnFace(*this))
        CFaderBackground::Repaint(*this, m_pBackdrop);
}

bool COBSlider::event(QEvent* event)
{
    const bool done = QSlider::event(event);
    if (m_pBackdrop)
        CFaderBackground::Follow(*this, *event);
    return done;
}

// As QSlider paints, over the face when the slider lies on one. The tick marks are drawn on
// their own: drawn with the groove, the style gives the far side's marks a colour that
// depends on whether it had the groove's picture at hand, so a slider repainted after a
// scroll showed other marks than a whole rendering of the same page.
void COBSlider::paintEvent(QPaintEvent* event)
{
    if (!m_pBackdrop) {
        QSlider::paintEvent(event);
        return;
    }
    CKeptPainter kept(this);
    QPainter& painter = kept;
    if (CFaderBackground::PaintsUnder(*this))
        m_pBackdrop->PaintUnder(painter, *this);
    PaintOnFace(painter);
}

void COBSlider::PaintOnFace(QPainter& painter)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The part under the pointer, as QSlider follows it on hover events (this slider's own
    // presses never make a part of it the pressed one).
    if (testAttribute(Qt::WA_Hover) && underMouse()) {
        option.activeSubControls =
            style()->hitTestComplexControl(QStyle::CC_Slider, &option, mapFromGlobal(QCursor::pos()), this);
    }
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (tickPosition() != NoTicks) {
        QStyleOptionSlider ticks = option;
        ticks.subControls = QStyle::SC_SliderTickmarks;
        style()->drawComplexControl(QStyle::CC_Slider, &ticks, &painter, this);
    }
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}
