#include "scenes/ProgramsTableWnd.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QHeaderView>

#include "engine/Show.h"
#include "scenes/ProgramsWnd.h"
#include "scenes/ScenesHeaderView.h"
#include "scenes/ScenesHost.h"
#include "scenes/TableColor.h"

namespace orbena {

CProgramsTableWnd::CProgramsTableWnd(CProgramsWnd* owner) : QTableWidget(0, NB_COLUMNS, owner), m_owner(owner)
{
    setHorizontalHeader(new CScenesHeaderView(this));
    setAlternatingRowColors(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // The drop moves the program itself: the view must not take the dragged row out.
    setDefaultDropAction(Qt::CopyAction);
    setDropIndicatorShown(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultSectionSize(100);
    horizontalHeader()->setMinimumSectionSize(20);
    ApplyTableColor(this, 24);
}

void CProgramsTableWnd::startDrag(Qt::DropActions)
{
    if (pScenesHost && pShow) {
        SDragRecord& drag = pScenesHost->DragRecord();
        drag.kind = SDragRecord::PROGRAM;
        drag.area = -1;
        drag.index = pShow->programs.indexOf(pShow->curScene);
    }
    QTableWidget::startDrag(Qt::CopyAction);
    // A drag dropped outside any table leaves no record behind for a later drop.
    if (pScenesHost)
        pScenesHost->DragRecord().Reset();
}

void CProgramsTableWnd::dropEvent(QDropEvent* event)
{
    const bool copy = (event->keyboardModifiers() | QGuiApplication::keyboardModifiers()) & Qt::ControlModifier;
    if (m_owner->Drop(rowAt(event->pos().y()), copy))
        event->acceptProposedAction();
    else
        event->ignore();
}

} // namespace orbena
