/*
 * Turns keys, percentages and mouse drags into one value within a range, and keeps a knob position
 * in step with it. SetValue, SetPercent and SetMinMaxValue set the value and then call
 * UpdateCurPos to place the knob; a press or drag goes the other way, giving UpdateCurValue a knob
 * position to take the value from. Both hooks are empty here, so a subclass has to override them,
 * for which VerticalCurPos and VerticalCurValue do the arithmetic. MousePress, MouseMove and
 * MouseRelease share the drag state and work only in that order.
 */
#include "widgets/PrecisionSlider.h"

#include <algorithm>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "frame/MainWndHost.h"
#include "widgets/CursorSeam.h"

CPrecisionSlider::CPrecisionSlider(bool vertical, QWidget* parent)
    : QWidget(parent), m_bVertical(vertical)
{
}

QRect CPrecisionSlider::GetSliderRect() const
{
    return rect();
}

void CPrecisionSlider::UpdateCurPos()
{
}

void CPrecisionSlider::UpdateCurValue(int)
{
}

void CPrecisionSlider::SetValue(int value, bool)
{
    m_iValue = value < m_iMin ? m_iMin : std::min(value, m_iMax);
    UpdateCurPos();
}

void CPrecisionSlider::SetPercent(int percent, bool)
{
    // Both ends are set directly, and the division between them rounds down: 50 percent of 0..255
    // gives 127.
    if (percent < 1)
        m_iValue = m_iMin;
    else if (percent > 99)
        m_iValue = m_iMax;
    else
        m_iValue = m_iMin + (m_iMax - m_iMin) * percent / 100;
    UpdateCurPos();
}

void CPrecisionSlider::SetMinMaxValue(int value)
{
    m_iValue = m_iValue == value ? m_iMin : value;
    UpdateCurPos();
}

void CPrecisionSlider::SetRange(int min, int max)
{
    m_iMin = min;
    m_iMax = max;
}

// The divisor is negative, so a larger value moves the knob up. On a track of 0..99 with range
// 0..100, value 50 gives 99 - 50 = 49, and value 100 gives -1, which the clamp brings back to 0.
// An empty range would divide by zero, so it leaves the knob at the bottom.
void CPrecisionSlider::VerticalCurPos(const QRect& track)
{
    const int top = track.top();
    const int bottom = track.bottom();
    int pos = bottom;
    if (m_iMin != m_iMax)
        pos = bottom + ((m_iValue - m_iMin) * (bottom - top + 1)) / (m_iMin - m_iMax);
    m_iCurPos = std::max(top, std::min(pos, bottom));
    // SetRange repaints nothing itself; comparing the limits here makes the next placing repaint
    // even when the knob stays on its pixel.
    if (m_iCurPos == m_iShownPos && m_iValue == m_iShownValue && m_iMin == m_iShownMin && m_iMax == m_iShownMax)
        return;
    m_iShownPos = m_iCurPos;
    m_iShownValue = m_iValue;
    m_iShownMin = m_iMin;
    m_iShownMax = m_iMax;
    RepaintKnob();
}

void CPrecisionSlider::VerticalCurValue(const QRect& track, int pos)
{
    const int top = track.top();
    const int bottom = track.bottom();
    // A knob moved by the mouse: the next placing repaints whatever it finds.
    m_iShownPos = -1;
    m_iCurPos = pos;
    if (pos <= top) {
        m_iValue = m_iMax;
        m_iCurPos = top;
    } else if (pos >= bottom) {
        m_iValue = m_iMin;
        m_iCurPos = bottom;
    } else {
        // Inverse of VerticalCurPos: on that same track, position 49 gives (99 - 49) * 100 / 100 =
        // 50.
        m_iValue = m_iMin + ((bottom - pos) * (m_iMax - m_iMin)) / (bottom - top + 1);
    }
}

void CPrecisionSlider::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        SetValue(m_iValue + 1, true);
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
        SetValue(m_iValue - 1, true);
        break;
    case Qt::Key_Plus:
        SetValue(m_iValue + 5, true);
        break;
    case Qt::Key_Minus:
        SetValue(m_iValue - 5, true);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CPrecisionSlider::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateCurPos();
}

QPoint CPrecisionSlider::KnobPoint() const
{
    const QPoint local = m_bVertical ? QPoint(width() / 2, m_iCurPos) : QPoint(m_iCurPos, height() / 2);
    return mapToGlobal(local);
}

bool CPrecisionSlider::MousePress(QMouseEvent* event)
{
    // A learn press returns before m_bSliding is set, so the move and release that follow it do
    // nothing.
    if (m_pTrigger && MainWndHost().SetTrigger(*m_pTrigger)) {
        emit triggerModified();
        return false;
    }
    setFocus();
    const int c = m_bVertical ? event->pos().y() : event->pos().x();
    m_bSliding = true;
    m_iDragPos = m_iDragCursor = c;
    CursorSeam().SetBlank(this, true);
    UpdateCurValue(c);
    return true;
}

void CPrecisionSlider::MouseMove(QMouseEvent* event)
{
    if (!m_bSliding)
        return;
    const int c = m_bVertical ? event->pos().y() : event->pos().x();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    int movement;
    if (shift != m_bFine) {
        // The gain changes: measure afresh from the knob, with the pointer on it, so the
        // knob does not jump by the distance the pointer had run ahead.
        m_bFine = shift;
        CursorSeam().MoveTo(KnobPoint());
        m_iDragPos = m_iDragCursor = m_iCurPos;
        movement = 0;
    } else {
        movement = c - m_iDragCursor;
    }
    // Movement counts from the anchor, not from the last event, so fractions are not lost: from
    // 40, ten pixels lead to 49, or with Shift to 40.2, cut to 40.
    const float gain = m_bFine ? 0.02f : 0.9f;
    UpdateCurValue(static_cast<int>(static_cast<float>(m_iDragPos) + gain * static_cast<float>(movement)));
}

bool CPrecisionSlider::MouseRelease()
{
    if (!m_bSliding)
        return false;
    m_bSliding = false;
    m_bFine = false;
    // The knob has lagged behind the hidden pointer, so the pointer is put on it before it shows
    // again.
    CursorSeam().MoveTo(KnobPoint());
    CursorSeam().SetBlank(this, false);
    QCoreApplication::processEvents();
    if (pMainWnd)
        pMainWnd->setFocus();
    return true;
}
