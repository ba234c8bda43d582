/*
 * Divides the rectangle with integer arithmetic, one fill per cell, and strokes the border last so
 * that it lies over the fills. The painter's pen and brush are back to what they were on return.
 */
#include "patch/PresetColors.h"

#include <QColor>
#include <QPainter>
#include <QRect>

void DrawPresetColors(QPainter* painter, const QRect& rect, const QColor& frame, int count, const QColor* colors)
{
    const int x = rect.left(), y = rect.top(), w = rect.width(), h = rect.height();
    switch (count) {
    case 1:
        painter->fillRect(rect, colors[0]);
        break;
    case 2:
        painter->fillRect(QRect(x, y, w / 2, h), colors[0]);
        // The right half is the remainder, so an odd width is still filled: w = 49 gives 24 and
        // 25.
        painter->fillRect(QRect(x + w / 2, y, w - w / 2, h), colors[1]);
        break;
    case 3:
        painter->fillRect(QRect(x, y, w / 3, h), colors[0]);
        painter->fillRect(QRect(x + w / 3, y, w / 3, h), colors[1]);
        painter->fillRect(QRect(x + 2 * w / 3, y, w - 2 * w / 3, h), colors[2]);
        break;
    case 4:
        painter->fillRect(QRect(x, y, w / 2, h / 2), colors[0]);
        painter->fillRect(QRect(x + w / 2, y, w - w / 2, h / 2), colors[1]);
        painter->fillRect(QRect(x, y + h / 2, w / 2, h - h / 2), colors[2]);
        painter->fillRect(QRect(x + w / 2, y + h / 2, w - w / 2, h - h / 2), colors[3]);
        break;
    // With any other count `colors` is not read and only the border is drawn.
    default:
        break;
    }
    painter->save();
    painter->setPen(frame);
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the size given, so the
    // size is cut by one to keep them inside `rect`.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}
