/*
 * Passes wheel events to the parent widget and swallows non-client mouse moves reaching the
 * viewport.
 */
#include "widgets/OBScrollArea.h"

#include <QEvent>
#include <QWheelEvent>

COBScrollArea::COBScrollArea(QWidget* pParent) : QScrollArea(pParent)
{
    viewport()->installEventFilter(this);
}

bool COBScrollArea::eventFilter(QObject* pObject, QEvent* event)
{
    if (pObject == viewport() && event->type() == QEvent::NonClientAreaMouseMove)
        return true;
    return QScrollArea::eventFilter(pObject, event);
}

void COBScrollArea::wheelEvent(QWheelEvent* event)
{
    // Ignoring the event lets Qt offer it to the parent.
    event->ignore();
}
