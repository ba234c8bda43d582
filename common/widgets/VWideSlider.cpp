/*
 * Draws a vertical slider from skin pictures and adds signals for press, movement and release.
 * CPrecisionSlider's helpers are given the track rectangle from GetSliderRect, so position and
 * value both refer to that one track.
 */
#include "widgets/VWideSlider.h"

#include <QPainter>

#include "widgets/SkinManager.h"

namespace {

bool Skin2()
{
    return pSkinManager && pSkinManager->m_iSkin == 2;
}

} // namespace

CVWideSlider::CVWideSlider(QWidget* parent) : CPrecisionSlider(true, parent)
{
    setFixedWidth(60);
}

QRect CVWideSlider::GetSliderRect() const
{
    const int margin = Skin2() ? 30 : 20;
    // Both corners are inclusive: a height of 200 with a margin of 20 gives a track from y 20 to
    // 179.
    return QRect(QPoint(0, margin), QPoint(width() - 1, height() - 1 - margin));
}

void CVWideSlider::UpdateCurPos()
{
    VerticalCurPos(GetSliderRect());
}

void CVWideSlider::UpdateCurValue(int pos)
{
    VerticalCurValue(GetSliderRect(), pos);
    emit sliderMoved(m_iValue);
    update();
}

void CVWideSlider::SetValue(int value, bool bEmit)
{
    CPrecisionSlider::SetValue(value, bEmit);
    // Sent after the base call and with m_iValue, so listeners get the value the base holds, not
    // the raw argument.
    if (bEmit)
        emit sliderMoved(m_iValue);
}

void CVWideSlider::SetPercent(int percent, bool bEmit)
{
    CPrecisionSlider::SetPercent(percent, bEmit);
    if (bEmit)
        emit sliderMoved(m_iValue);
}

void CVWideSlider::SetMinMaxValue(int value, bool bEmit)
{
    CPrecisionSlider::SetMinMaxValue(value);
    if (bEmit)
        emit sliderMoved(m_iValue);
}

void CVWideSlider::mousePressEvent(QMouseEvent* event)
{
    if (MousePress(event))
        emit sliderPressed();
}

void CVWideSlider::mouseMoveEvent(QMouseEvent* event)
{
    MouseMove(event);
}

void CVWideSlider::mouseReleaseEvent(QMouseEvent*)
{
    if (MouseRelease())
        emit sliderReleased();
}

void CVWideSlider::paintEvent(QPaintEvent*)
{
    if (!pSkinManager)
        return;
    const QList<QPixmap>& pics = pSkinManager->m_listSliders;
    const int h1 = height() - 1;
    QPainter p(this);
    p.drawPixmap(0, 0, pics.at(35));
    p.drawPixmap(0, h1 - 20, pics.at(37));
    // Stretched between the end pictures: at a height of 200 it fills y 20 to 179.
    p.drawPixmap(QRect(0, 20, 60, h1 - 39), pics.at(36));
    p.drawPixmap(0, m_iCurPos - (Skin2() ? 24 : 15), pics.at(38));
}
