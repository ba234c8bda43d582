#ifndef OBPOINT_H
#define OBPOINT_H

#include <QtGlobal>

// A point of a pan/tilt figure: x is a pan value and y a tilt value, both 0 to 65535 once
// limited; wide enough for the geometry in between.
struct OBPoint
{
    qint64 x = 0;
    qint64 y = 0;

    OBPoint() = default;
    OBPoint(qint64 x, qint64 y) : x(x), y(y) {}

    bool operator==(const OBPoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const OBPoint& other) const { return !(*this == other); }
};

#endif
