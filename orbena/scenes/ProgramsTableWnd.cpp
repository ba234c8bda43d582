/*
 * Records which program a drag carries and hands drops to the owning window. The record is written
 * before QTableWidget's startDrag, because that call blocks until the drag ends and a drop in this
 * program arrives inside it.
 */
#include "scenes/ProgramsTableWnd.h"

#include <QDropEvent>
#include <QGuiApplication>

#include "engine/Show.h"
#include "scenes/ProgramsWnd.h"
#include "scenes/ScenesHeaderView.h"
#include "scenes/ScenesHost.h"
#include "scenes/TableTools.h"

namespace orbena {

CProgramsTableWnd::CProgramsTableWnd(CProgramsWnd* owner) : QTableWidget(0, NB_COLUMNS, owner), m_owner(owner)
{
    setHorizontalHeader(new CScenesHeaderView(this));
    CTableTools::SetUpTable(this, 20, 24);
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
    // Control counts if either the event or the application reports it, and turns the move into a
    // copy.
    const bool copy = (event->keyboardModifiers() | QGuiApplication::keyboardModifiers()) & Qt::ControlModifier;
    if (m_owner->Drop(rowAt(event->pos().y()), copy))
        event->acceptProposedAction();
    else
        event->ignore();
}

} // namespace orbena
