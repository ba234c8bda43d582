/*
 * Turns off the view's own drag support and also ignores drag-enter and drop events, while
 * allowing one selected row.
 */
#include "standalone/SaDeviceList.h"

#include <QDragEnterEvent>
#include <QDropEvent>

CSaDeviceList::CSaDeviceList(QWidget* parent) : QListWidget(parent)
{
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void CSaDeviceList::dragEnterEvent(QDragEnterEvent* event) { event->ignore(); }

void CSaDeviceList::dropEvent(QDropEvent* event) { event->ignore(); }
