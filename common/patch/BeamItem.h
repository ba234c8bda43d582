#ifndef BEAMITEM_H
#define BEAMITEM_H

#include <QRect>

#include "fixtures/FixturePainter.h"
#include "fixtures/OBTypes.h"

class QPainter;

// One beam of a profile's beam layout as the beam layout view shows it: the profile's
// symbol shape with the beam's number, 20 × 20 pixels at its place in the view.
class CBeamItem
{
public:
    enum { SIZE = 20 };

    CBeamItem(obShapeType shape, int number);

    // Hit tests; a hit also selects the item.
    bool Contains(const QPoint& point);
    bool Intersects(const QRect& rect);
    void Draw(QPainter* painter);

    bool bSelected = false;
    QRect rect;
    QRect dragStartRect;
    CFixturePainter painter;
};

#endif
