#ifndef COLORWHEELLAYOUT_H
#define COLORWHEELLAYOUT_H

#include <QColor>
#include <QPoint>
#include <QRect>

#include "frame/OBColorConv.h"

class QPainter;
class QPixmap;

// The face shared by the colour wheels (the picker's and the presets panel's): the skin's
// hue/saturation picture with a swatch and a brightness bar to its right, the markers that
// show a colour on them, and the colour a point on them stands for.
class CColorWheelLayout
{
public:
    // Lays the parts out in a widget of `width` × `height` for the wheel's radius.
    void Layout(int width, int height);
    // The markers of `hsv`: on the wheel `margin` inside the rim, and on the bar.
    void Place(const HSVColor& hsv);
    // The neutral markers of a wheel that cannot show its colour: centre and top of the bar.
    void PlaceNeutral();

    // What a press at `pt` tracks: TRACK_WHEEL, TRACK_BAR, TRACK_SWATCH, or TRACK_NONE
    // outside the three.
    enum { TRACK_NONE = 0, TRACK_WHEEL = 1, TRACK_BAR = 2, TRACK_SWATCH = 3 };
    int TrackModeAt(const QPoint& pt) const;
    bool InCircle(const QPoint& pt) const;
    bool InBright(const QPoint& pt) const;
    // Hue and saturation of a point seen from the centre; a colour picked at black turns to
    // full value so that it shows.
    void TrackWheel(const QPoint& pt, HSVColor& hsv) const;
    // The value of a point's height on the bar, 0 at or below its bottom row.
    int ValueAt(const QPoint& pt) const;

    // The picture, the swatch in `swatch`, the bar of `hsv` and both markers.
    void Paint(QPainter& painter, const QPixmap& picture, const QColor& swatch, const HSVColor& hsv) const;

    int radius = 80;
    int margin = 5;
    QPoint centre;
    QPoint marker;
    QRect circle;
    QRect swatch;
    QRect bar;
    QRect barMarker;
};

#endif
