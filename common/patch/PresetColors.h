#ifndef PRESETCOLORS_H
#define PRESETCOLORS_H

class QColor;
class QPainter;
class QRect;

// A swatch of one to four colours in `rect`: the whole, halves, thirds or quadrants, then
// the rectangle's border in `frame`.
void DrawPresetColors(QPainter* painter, const QRect& rect, const QColor& frame, int count, const QColor* colors);

#endif
