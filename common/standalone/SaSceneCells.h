#ifndef SASCENECELLS_H
#define SASCENECELLS_H

#include <QColor>

class ISaScene;
class QPainter;
class QStyleOptionViewItem;

// The painted cells of the scene tables. Both fill the cell with the highlight when the row
// is selected, else with `color`; without a scene nothing more is drawn.
// Fade text, loop icon with the count ("oo" for endless), end-mode icon.
void DrawProperties(ISaScene* scene, QPainter* painter, const QStyleOptionViewItem& option, const QColor& color);
// One icon per binding: button (with its number), remote, contact, DMX input, time, restart.
void DrawTriggers(ISaScene* scene, QPainter* painter, const QStyleOptionViewItem& option, const QColor& color);

#endif
