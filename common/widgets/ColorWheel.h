#ifndef COLORWHEEL_H
#define COLORWHEEL_H

#include <QColor>
#include <QPointF>

// The one hue/saturation mapping of the skins' colour wheel pictures (drawn by
// resources/tools/make_pictures.py): hue by the angle counter-clockwise from the right,
// saturation growing from the centre to full at the wheel's radius less the skin's
// margin, full value. A wheel picture is `diameter` pixels square; points are in its
// pixel coordinates (a pixel's centre is at +0.5).

// The colour at `point`; points beyond the saturation circle keep full saturation.
QColor ColorWheelColorAt(const QPointF& point, int diameter, int margin);
// Where `color`'s hue and saturation lie on the wheel (its value is ignored).
QPointF ColorWheelPointOf(const QColor& color, int diameter, int margin);

#endif
