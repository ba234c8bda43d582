/*
 * Draws list items the standard way and adds a frame over the selected ones.
 */
#include "widgets/OBListItemDelegate.h"

#include <QPainter>

#include "frame/OBOem.h"
#include "widgets/PaintedFace.h"

COBListItemDelegate::COBListItemDelegate(QObject* pParent) : QItemDelegate(pParent) {}

void COBListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QItemDelegate::paint(painter, option, index);
    if (!(option.state & QStyle::State_Selected))
        return;
    // The view goes on using this painter, so its pen and brush are restored afterwards.
    painter->save();
    // The selection frame: Dravik's colour 15, Orbena's 12.
    painter->setPen(QPen(KitColor(IsOrbena() ? 12 : 15), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    const QRect& r = option.rect;
    // The inset keeps the 2-pixel pen, centred on the outline, inside the item.
    painter->drawRect(QRect(QPoint(r.left() + 3, r.top() + 1), QPoint(r.right() - 3, r.bottom() - 2)));
    painter->restore();
}
