/*
 * Converts between pixels of a square wheel picture and colours; inside the saturation circle the
 * two functions undo each other if given the same diameter and margin.
 */
#include "widgets/ColorWheel.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

QColor ColorWheelColorAt(const QPointF& point, int diameter, int margin)
{
    const double c = diameter / 2.0;
    // At least 1, so the division below holds even when the margin takes up the whole radius.
    const double full = std::max(1.0, c - margin);
    const double dx = point.x() - c;
    // Screen y grows downward, so it is flipped: a point straight above the centre gives 90
    // degrees.
    const double dy = c - point.y();
    double hue = qRadiansToDegrees(std::atan2(dy, dx));
    if (hue < 0)
        hue += 360.0;
    const double sat = std::min(1.0, std::hypot(dx, dy) / full);
    return QColor::fromHsvF(std::fmod(hue, 360.0) / 360.0, sat, 1.0).toRgb();
}

QPointF ColorWheelPointOf(const QColor& color, int diameter, int margin)
{
    const double c = diameter / 2.0;
    const double full = std::max(1.0, c - margin);
    const QColor hsv = color.toHsv();
    // An achromatic colour has no hue: it sits at the centre.
    const double hue = hsv.hsvHueF() < 0 ? 0.0 : hsv.hsvHueF() * 2 * M_PI;
    const double r = hsv.hsvSaturationF() * full;
    return QPointF(c + r * std::cos(hue), c - r * std::sin(hue));
}
