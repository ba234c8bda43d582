/*
 * Sets up the fixed-width icon column and reports a key's first press, not its auto-repeats,
 * through keyPressed() before swallowing the event.
 */
#include "options/OptionsList.h"

#include <QKeyEvent>

COptionsList::COptionsList(QWidget* parent)
    : QListWidget(parent)
{
    setViewMode(QListView::ListMode);
    setMovement(QListView::Static);
    setDragEnabled(false);
    setIconSize(QSize(64, 48));
    setFixedWidth(86);
    setSpacing(6);
}

void COptionsList::keyPressEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        emit keyPressed(event->key());
    event->accept();
}
