#ifndef PAINTEDFACE_H
#define PAINTEDFACE_H

#include <QColor>
#include <QFont>

class QPainter;
class QPoint;
class QWidget;

// Colour `n` of the published skin's `m_listColors`; black before a skin is loaded.
QColor KitColor(int n);

// The colour the kit's controls outline themselves with: 12 in Dravik's skins, 9 in Orbena's.
QColor KitFrameColor();

// The face that the painted buttons and switches share: the whole widget filled with a
// vertical gradient from colour 6 at the top row to colour 7 at the bottom row.
void PaintKitFace(QPainter& painter, const QWidget* pWidget);

// A one-pixel outline whose corner pixels are `topLeft` and `bottomRight` (both drawn).
void DrawKitFrame(QPainter& painter, const QPoint& topLeft, const QPoint& bottomRight, const QColor& color);

// "Arial", 12 points, bold: the text of the painted buttons and switches.
QFont KitButtonFont();

#endif
