/*
 * A vertical slider painted from skin pictures, with a spin box above it. A value arrives by
 * SetValue, the spin box or the mouse, and each way brings `m_nValue`, the knob position
 * `m_nCurPos` and the spin box into line. `m_bUpdating` marks changes the slider makes to the spin
 * box itself, so that they do not come back as user input.
 */
#include "liveboard/WideSlider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "liveboard/LiveToolWnd.h"
#include "widgets/SkinManager.h"

namespace orbena {

namespace {

enum { WIDTH = 60, TOP = 50, BOTTOM = 20 };

// Without a skin manager the piece is a null pixmap, and drawing one paints nothing.
QPixmap Piece(int index)
{
    return pSkinManager ? CLiveToolWnd::SkinPicture(pSkinManager->m_listSliders, index) : QPixmap();
}

} // namespace

CWideSlider::CWideSlider(QWidget* parent) : QWidget(parent), m_pSpinBox(new QSpinBox(this))
{
    setFixedWidth(WIDTH);
    setMinimumHeight(90);
    m_pSpinBox->setRange(m_nMin, m_nMax);
    m_pSpinBox->setAlignment(Qt::AlignCenter);
    m_pSpinBox->setFixedWidth(WIDTH);
    m_pSpinBox->setFocusPolicy(Qt::ClickFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_pSpinBox);
    column->addStretch();
    connect(m_pSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &CWideSlider::OnSpinBoxValueChanged);
}

void CWideSlider::SetMinimumTravel(int travel)
{
    // H() is the height less one.
    setMinimumHeight(travel + SPAN_OFF + 1);
}

void CWideSlider::SetRange(int minimum, int maximum)
{
    m_nMin = minimum;
    // A maximum below the minimum is raised to it, leaving a single value. The current value is
    // clamped to the new range without emitting `sliderMoved`.
    m_nMax = std::max(minimum, maximum);
    m_bUpdating = true;
    m_pSpinBox->setRange(m_nMin, m_nMax);
    m_bUpdating = false;
    m_nValue = std::clamp(m_nValue, m_nMin, m_nMax);
    UpdateCurPos();
}

void CWideSlider::SetValue(int value, bool notify)
{
    value = std::clamp(value, m_nMin, m_nMax);
    // The notifying way goes through the spin box, whose signal makes OnSpinBoxValueChanged store
    // the value and emit. When the spin box already holds the value, it sends no signal and
    // nothing is emitted.
    if (notify) {
        m_pSpinBox->setValue(value);
        return;
    }
    m_nValue = value;
    m_bUpdating = true;
    m_pSpinBox->setValue(value);
    UpdateCurPos();
    m_bUpdating = false;
}

void CWideSlider::UpdateCurPos()
{
    const int low = H() - BOTTOM;
    // A range of one value would divide by zero below. Otherwise higher values lie further up:
    // with `low` at 250, a span of 200 and a range of 0 to 100, the value 25 gives 250 - 25 * 200
    // / 100 = 200. The inner `std::max` keeps the clamp's bounds in order when the widget is very
    // short.
    if (m_nMax == m_nMin)
        m_nCurPos = low;
    else
        m_nCurPos = std::clamp(low - (m_nValue - m_nMin) * (H() - SPAN_OFF) / (m_nMax - m_nMin), int(TOP), std::max(int(TOP), low));
    update();
}

// The reverse of UpdateCurPos: in the same example y = 200 gives (250 - 200) * 100 / 200 = 25.
// Points beyond either end give the end values, so a drag may leave the track.
void CWideSlider::UpdateCurValue(const QPoint& point)
{
    const int y = point.y();
    const int low = H() - BOTTOM;
    if (y < TOP + 1) {
        m_nCurPos = TOP;
        m_nValue = m_nMax;
    } else if (y >= low) {
        m_nCurPos = low;
        m_nValue = m_nMin;
    } else {
        m_nCurPos = y;
        const int span = H() - SPAN_OFF;
        m_nValue = span > 0 ? m_nMin + (low - y) * (m_nMax - m_nMin) / span : m_nMin;
    }
    // Stops the spin box's echo, which would emit `sliderMoved` a second time.
    m_bUpdating = true;
    m_pSpinBox->setValue(m_nValue);
    emit sliderMoved(m_nValue);
    update();
    m_bUpdating = false;
}

void CWideSlider::OnSpinBoxValueChanged(int value)
{
    if (m_bUpdating)
        return;
    m_nValue = value;
    UpdateCurPos();
    emit sliderMoved(value);
}

void CWideSlider::mousePressEvent(QMouseEvent* event)
{
    // An Alt press asks for the trigger edit and starts no drag, so the value stays as it is.
    if (event->modifiers() & Qt::AltModifier) {
        emit editTrigger();
        return;
    }
    m_bDragging = true;
    UpdateCurValue(event->pos());
}

void CWideSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging)
        UpdateCurValue(event->pos());
}

void CWideSlider::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
}

void CWideSlider::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The knob position is measured from the widget's height, so both it and the stored background
    // are renewed with each new size.
    UpdateBackground();
    UpdateCurPos();
}

void CWideSlider::UpdateBackground()
{
    if (width() <= 0 || height() <= 0)
        return;
    m_background = QPixmap(size());
    m_background.fill(CLiveToolWnd::SkinColor(25, Qt::darkGray));
    QPainter p(&m_background);
    p.drawPixmap(0, 30, Piece(PIECE_TOP));
    p.drawPixmap(0, H() - BOTTOM, Piece(PIECE_BOTTOM));
    const int span = H() - SPAN_OFF;
    if (span > 0)
        p.drawPixmap(QRect(0, TOP, WIDTH, span), Piece(PIECE_TRACK));
}

void CWideSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_background);
    // Drawn over the stored background at each paint, so moving the knob needs no more than
    // `update()`.
    p.drawPixmap(0, m_nCurPos - 15, Piece(PIECE_KNOB));
}

} // namespace orbena
