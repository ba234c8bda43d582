/*
 * Holds one beam symbol: its rectangle, its selection flag and the painter that draws it. Both hit
 * tests select the item on a hit but leave the flag alone on a miss, so clearing a selection is up
 * to the caller.
 */
#include "patch/BeamItem.h"

#include <QPainter>

#include "patch/PatchSkin.h"

namespace {

// The beams take the selection colour of the patch grid when selected, else a light face.
enum { COLOR_BEAM = 27, COLOR_SELECTED_BEAM = 25 };

}  // namespace

CBeamItem::CBeamItem(obShapeType shape, int number)
{
    painter.Init(shape, number, nullptr, 0, SIZE, SIZE);
    rect = QRect(QPoint(0, 0), QSize(SIZE, SIZE));
}

bool CBeamItem::Contains(const QPoint& point)
{
    if (!rect.contains(point))
        return false;
    bSelected = true;
    return true;
}

bool CBeamItem::Intersects(const QRect& other)
{
    if (!rect.intersects(other))
        return false;
    bSelected = true;
    return true;
}

void CBeamItem::Draw(QPainter* p)
{
    const QColor color = bSelected ? PatchSkinColor(COLOR_SELECTED_BEAM, QColor(245, 180, 130))
                                   : PatchSkinColor(COLOR_BEAM, QColor(180, 210, 255));
    // The painter keeps its colours between calls, so the first entry is replaced on each draw to
    // follow the selection.
    if (painter.colors.isEmpty())
        painter.colors.append(color);
    else
        painter.colors[0] = color;
    painter.Draw(p, rect.topLeft(), 1.0f, 1.0f);
}
