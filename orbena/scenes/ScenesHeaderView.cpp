/*
 * Turns a right click on a table header into a signal carrying the section hit and the global
 * position.
 */
#include "scenes/ScenesHeaderView.h"

#include <QContextMenuEvent>

namespace orbena {

CScenesHeaderView::CScenesHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
}

void CScenesHeaderView::contextMenuEvent(QContextMenuEvent* event)
{
    emit menuHeader(logicalIndexAt(event->pos()), event->globalPos());
    event->accept();
}

} // namespace orbena
