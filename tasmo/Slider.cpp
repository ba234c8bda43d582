/*
 * Turns the height of a press or drag on a vertical strip into a value from 0 to 255 and draws
 * that value as a bar with a cursor. Mouse events go through UpdateValue, which stores, emits and
 * repaints; paintEvent turns the value back into a height. Both use the same track bounds, so
 * their formulas must change together.
 */
#include "Slider.h"

#include <QMouseEvent>
#include <QPainter>

namespace tasmo {

namespace {

enum { TRACK_TOP = 18, TRACK_BOTTOM_GAP = 17, CURSOR_HALF = 17 };

struct Track {
    QPixmap top{QStringLiteral(":/Tasmo/Images/sliderTop.png")};
    QPixmap centre{QStringLiteral(":/Tasmo/Images/sliderCenter.png")};
    QPixmap bottom{QStringLiteral(":/Tasmo/Images/sliderBot.png")};
    QPixmap cursor{QStringLiteral(":/Tasmo/Images/sliderCursor.png")};
};

// The static local loads the pictures at the first paint, since a QPixmap needs the application
// object; all sliders share them.
const Track& TheTrack()
{
    static const Track track;
    return track;
}

const char* ColourName(eSliderLevelClr clr)
{
    switch (clr) {
    case SLIDER_RED: return "Red";
    case SLIDER_GREEN: return "Green";
    case SLIDER_BLUE: return "Blue";
    default: return "Grey";
    }
}

} // namespace

CSlider::CSlider(eSliderLevelClr clr, QWidget* parent) : QWidget(parent)
{
    setFixedWidth(34);
    SetLevelColor(clr);
}

void CSlider::SetLevelColor(eSliderLevelClr clr)
{
    m_bottom = QPixmap(QStringLiteral(":/Tasmo/Images/slider%1Bot.png").arg(QLatin1String(ColourName(clr))));
    m_centre = QPixmap(QStringLiteral(":/Tasmo/Images/slider%1Center.png").arg(QLatin1String(ColourName(clr))));
}

QRect CSlider::GetSliderRect() const
{
    return QRect(QPoint(0, TRACK_TOP), QPoint(width() - 1, height() - TRACK_BOTTOM_GAP));
}

void CSlider::UpdateValue(int y)
{
    const int top = TRACK_TOP;
    const int bottom = height() - TRACK_BOTTOM_GAP;
    // At height 290 the track runs from 18 to 273: y 145 gives 128 * 255 / 256 = 127, and y 18
    // gives 254, so 255 needs a point above the track.
    if (y < top)
        value = 255;
    else if (y > bottom)
        value = 0;
    else
        value = (bottom - y) * 255 / (bottom - top + 1);
    emit valueChanged(value);
    update();
}

void CSlider::mousePressEvent(QMouseEvent* event)
{
    m_bTracking = true;
    grabMouse();
    UpdateValue(event->localPos().toPoint().y());
}

void CSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bTracking)
        UpdateValue(event->localPos().toPoint().y());
}

void CSlider::mouseReleaseEvent(QMouseEvent*)
{
    releaseMouse();
    m_bTracking = false;
}

void CSlider::paintEvent(QPaintEvent*)
{
    const Track& track = TheTrack();
    const int h = height();
    const int top = TRACK_TOP;
    const int bottom = h - TRACK_BOTTOM_GAP;
    QPainter painter(this);
    painter.drawPixmap(0, 0, track.top);
    painter.drawPixmap(QRect(0, 10, width(), h - 20), track.centre);
    painter.drawPixmap(0, h - 11, track.bottom);
    // The way back from UpdateValue: at height 290, value 255 gives 273 - 256 = 17 and value 0
    // gives 273.
    const int level = bottom - (bottom - top + 1) * value / 255;
    if (value > 0) {
        painter.drawPixmap(QRect(0, level, 34, h - 10 - level), m_centre);
        painter.drawPixmap(0, h - 11, m_bottom);
    }
    painter.drawPixmap(0, level - CURSOR_HALF, track.cursor);
}

} // namespace tasmo
