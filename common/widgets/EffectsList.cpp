/*
 * Shows a fixed row of icons and reports which one was pressed, taking no part in drag and drop.
 * UseWindowLook turns the row into a wrapping, scrolling list of free height.
 */
#include "widgets/EffectsList.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMouseEvent>

enum { LIST_HEIGHT = 46 };

CEffectsList::CEffectsList(QWidget* parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setFixedHeight(LIST_HEIGHT);
    // Icon mode brings free movement and wrapping as its defaults; these calls replace both.
    setMovement(QListView::Static);
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setDragEnabled(false);
    setAcceptDrops(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CEffectsList::UseWindowLook()
{
    setIconSize(QSize(49, 49));
    setSpacing(10);
    // Lays the icons out again at each resize, so the rows follow the width.
    setResizeMode(QListView::Adjust);
    // A narrow window takes the kinds on further rows.
    setWrapping(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Both limits have to be lifted, as setFixedHeight set both.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
}

void CEffectsList::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, so the selection is up to date when kindPressed is heard. A press
    // on empty space emits nothing.
    QListWidget::mousePressEvent(event);
    if (QListWidgetItem* hit = itemAt(event->pos()))
        emit kindPressed(hit);
}

void CEffectsList::dragEnterEvent(QDragEnterEvent* event)
{
    event->ignore();
}

void CEffectsList::dragMoveEvent(QDragMoveEvent* event)
{
    event->ignore();
}

void CEffectsList::dropEvent(QDropEvent* event)
{
    event->ignore();
}

// Left empty so that no drag starts even if dragging is enabled later.
void CEffectsList::startDrag(Qt::DropActions)
{
}
