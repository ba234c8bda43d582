/*
 * Converts between a fader's value and its thumb position and paints it from the skin's pictures.
 * The mouse handlers pass each event to helpers inherited from CPrecisionSlider and emit the press
 * or release signal only when the helper returns true. UpdateCurPos goes from value to position,
 * UpdateCurValue from position to value; both leave the thumb in m_iCurPos, which paintEvent
 * reads.
 */
#include "widgets/HWideSlider.h"

#include <algorithm>

#include <QPainter>

#include "widgets/SkinManager.h"

namespace {

// The end zones in which the value stays at its bound.
const int kEndZone = 60;

} // namespace

CHWideSlider::CHWideSlider(QWidget* parent) : CPrecisionSlider(false, parent)
{
    setFixedHeight(60);
}

int CHWideSlider::Margin() const
{
    return pSkinManager && pSkinManager->m_iSkin == 2 ? 30 : 25;
}

QRect CHWideSlider::GetSliderRect() const
{
    const int m = Margin();
    return QRect(QPoint(m, 0), QPoint(width() - 1 - m, height() - 1));
}

// Spreads the value range over the track: with width 421, margin 25 and range 0 to 255, value 127
// gives 25 + 127 * 371 / 255 = 209. Equal bounds are caught first, so the division never sees a
// zero range.
void CHWideSlider::UpdateCurPos()
{
    const int m = Margin();
    const int w1 = width() - 1;
    int pos;
    if (m_iMin == m_iMax || m_iValue <= m_iMin)
        pos = m;
    else if (m_iValue >= m_iMax)
        pos = w1 - m;
    else
        pos = m + ((m_iValue - m_iMin) * (w1 - 2 * m + 1)) / (m_iMax - m_iMin);
    m_iCurPos = std::max(m, std::min(pos, w1 - m));
    update();
}

void CHWideSlider::UpdateCurValue(int pos)
{
    const QRect track = GetSliderRect();
    const int w1 = width() - 1;
    m_iCurPos = pos;
    if (pos <= kEndZone) {
        m_iValue = m_iMin;
        m_iCurPos = std::max(pos, track.left());
    } else if (pos >= w1 - kEndZone) {
        m_iValue = m_iMax;
        m_iCurPos = std::min(pos, track.right());
    } else {
        // With width 421 and range 0 to 255, position 210 gives 150 * 255 / 301 = 127; 359, the
        // last before the right zone, gives 253.
        m_iValue = m_iMin + ((pos - kEndZone) * (m_iMax - m_iMin)) / (w1 - 2 * kEndZone + 1);
    }
    emit sliderMoved(m_iValue);
    update();
}

void CHWideSlider::SetValue(int value, bool bEmit)
{
    CPrecisionSlider::SetValue(value, bEmit);
    if (bEmit)
        emit sliderMoved(m_iValue);
}

void CHWideSlider::mousePressEvent(QMouseEvent* event)
{
    if (MousePress(event))
        emit sliderPressed();
}

void CHWideSlider::mouseMoveEvent(QMouseEvent* event)
{
    MouseMove(event);
}

void CHWideSlider::mouseReleaseEvent(QMouseEvent*)
{
    if (MouseRelease())
        emit sliderReleased();
}

void CHWideSlider::paintEvent(QPaintEvent*)
{
    if (!pSkinManager)
        return;
    const QList<QPixmap>& pics = pSkinManager->m_listSliders;
    const int w1 = width() - 1;
    const int h1 = height() - 1;
    QPainter p(this);
    p.drawPixmap(0, 0, pics.at(31));
    p.drawPixmap(w1 - 20, 0, pics.at(33));
    p.drawPixmap(QRect(20, 0, w1 - 39, 60), pics.at(32));
    const QColor fill = pSkinManager->m_listColors.value(4);
    const QColor border = pSkinManager->m_listColors.value(12);
    // The marks stand at the inner edges of the two end zones, so they must move with kEndZone.
    const QRect marks[] = {
        QRect(QPoint(59, 0), QPoint(60, 9)), QRect(QPoint(59, h1 - 16), QPoint(60, h1 - 7)),
        QRect(QPoint(w1 - 61, 0), QPoint(w1 - 60, 9)), QRect(QPoint(w1 - 61, h1 - 16), QPoint(w1 - 60, h1 - 7)),
    };
    for (const QRect& r : marks) {
        p.fillRect(r, fill);
        p.setPen(border);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    // The margin stands for the skin here: a new margin for skin 2 needs this test changed too.
    p.drawPixmap(m_iCurPos - (Margin() == 30 ? 24 : 15), 0, pics.at(34));
}
