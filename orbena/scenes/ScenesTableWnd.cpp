/*
 * Starts the drags of one area's scene table and hands its drops to the owning window. The host's
 * shared record says what moves: it is filled before the drag runs and cleared after it.
 */
#include "scenes/ScenesTableWnd.h"

#include <QDropEvent>
#include <QGuiApplication>

#include "engine/Show.h"
#include "scenes/ScenesHeaderView.h"
#include "scenes/ScenesHost.h"
#include "scenes/ScenesWnd.h"
#include "scenes/TableTools.h"

namespace orbena {

CScenesTableWnd::CScenesTableWnd(int area, CScenesWnd* owner)
    : QTableWidget(0, NB_COLUMNS, owner), m_area(area), m_owner(owner)
{
    setHorizontalHeader(new CScenesHeaderView(this));
    CTableTools::SetUpTable(this, 21, 23);
}

void CScenesTableWnd::startDrag(Qt::DropActions)
{
    if (pScenesHost && pShow && m_area >= 0 && m_area < pShow->areas.size()) {
        SDragRecord& drag = pScenesHost->DragRecord();
        drag.kind = SDragRecord::SCENE;
        drag.area = m_area;
        // The index is -1 when the current scene is not in this area; Drop refuses such a record.
        drag.index = pShow->areas.at(m_area).indexOf(pShow->curScene);
    }
    // Returns only when the drag has ended, so a drop has read the record before the reset.
    QTableWidget::startDrag(Qt::CopyAction);
    // A drag dropped outside any table leaves no record behind for a later drop.
    if (pScenesHost)
        pScenesHost->DragRecord().Reset();
}

void CScenesTableWnd::dropEvent(QDropEvent* event)
{
    const bool copy = (event->keyboardModifiers() | QGuiApplication::keyboardModifiers()) & Qt::ControlModifier;
    const QPoint pos = event->pos();
    const int rowUnder = rowAt(pos.y());
    if (m_owner->Drop(rowUnder, copy))
        event->acceptProposedAction();
    else
        event->ignore();
}

} // namespace orbena
