// The page grid's side of drag-and-drop: a button dragged (Shift+press) to free cells moves
// there, onto a button of exactly its size swaps cells with it, and never lands half over
// another button.

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

#include "frame/MainWndHost.h"
#include "pages/PageWnd.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TriggerButton.h"

namespace {

// Zero width and height make isNull() true, which is how the handlers below recognise that there
// is no place to drop.
const QRect kNoDrop(0, 0, 0, 0);

}

// Returns the index of the dragged button, or -1 if the drag is not usable here. The index comes
// from the grid's current selection, not from the mime data, which only tells the kind. The range
// tests let DropRect use at() without checking again.
int CPageWnd::DraggedIndex(const QDropEvent* event, bool& bScene) const
{
    // Only this grid's own drags: the same formats from elsewhere carry no index of ours.
    if (!bOwnDrag)
        return -1;
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(QStringLiteral("ob-triggerbut"))) {
        bScene = false;
        return iCurTrigger >= 0 && iCurTrigger < listTriggerRects.size() ? iCurTrigger : -1;
    }
    if (data->hasFormat(QStringLiteral("ob-scenebut")) || data->hasFormat(QStringLiteral("ob-effectbut"))) {
        bScene = true;
        return iCurScene >= 0 && iCurScene < listSceneRects.size() ? iCurScene : -1;
    }
    return -1;
}

// The cell under the pointer gives the top left corner and the dragged button gives the size, so
// the result can span several cells. The index must come from DraggedIndex and be 0 or more.
QRect CPageWnd::DropRect(const QPoint& pos, int iDragged, bool bScene) const
{
    QRect target = TargetSquare(pos);
    if (target.isNull())
        return kNoDrop;
    target.setSize((bScene ? listSceneRects : listTriggerRects).at(iDragged).size());
    return target;
}

void CPageWnd::dragEnterEvent(QDragEnterEvent* event)
{
    bool bScene = true;
    if (DraggedIndex(event, bScene) < 0) {
        event->ignore();
        return;
    }
    bDragging = true;
    UpdateBackground();
    event->acceptProposedAction();
}

void CPageWnd::dragMoveEvent(QDragMoveEvent* event)
{
    bool bScene = true;
    const int dragged = DraggedIndex(event, bScene);
    if (dragged < 0) {
        rectDrop = kNoDrop;
        event->ignore();
        update();
        return;
    }
    rectDrop = DropRect(event->pos(), dragged, bScene);
    if (!rectDrop.isNull()) {
        // FindItem overwrites its flag with the kind of button it hits, so it gets a copy and
        // bScene still describes the dragged one.
        bool bFoundScene = bScene;
        if (FindItem(dragged, rectDrop, bFoundScene) == -2)
            rectDrop = kNoDrop;
    }
    // Accepted even where the highlight is empty, so the drag goes on over blocked cells.
    // dropEvent makes its own decision.
    event->setDropAction(Qt::MoveAction);
    event->accept();
    update();
}

void CPageWnd::dragLeaveEvent(QDragLeaveEvent* event)
{
    rectDrop = kNoDrop;
    bDragging = false;
    UpdateBackground();
    event->accept();
}

void CPageWnd::dropEvent(QDropEvent* event)
{
    // Cleared before the first test so that each early return leaves no drag state behind.
    rectDrop = kNoDrop;
    bDragging = false;
    if (!MainWndHost().EnableAction(EA_BUTTONS_MOVE)) {
        UpdateBackground();
        event->ignore();
        return;
    }
    bool bScene = true;
    const int dragged = DraggedIndex(event, bScene);
    if (dragged < 0) {
        UpdateBackground();
        event->ignore();
        return;
    }
    // Worked out again from the drop position, since rectDrop has just been cleared.
    const QRect target = DropRect(event->pos(), dragged, bScene);
    if (target.isNull()) {
        // A drop outside the whole cells leaves the button where it was but still counts as
        // handled.
        UpdateRects();
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    bool bFoundScene = bScene;
    const int found = FindItem(dragged, target, bFoundScene);
    if (found == -2) {
        UpdateBackground();
        event->ignore();
        return;
    }
    CScene* scene = bScene ? SceneAt(dragged) : nullptr;
    CTriggerButton* button = bScene || !pPage ? nullptr : pPage->triggerButtons.value(dragged);
    if (!scene && !button) {
        UpdateBackground();
        event->ignore();
        return;
    }
    // References into the dragged button itself. The other button must take the old cell before
    // these are overwritten: dragging from column 1, row 2 onto column 4, row 0 gives the other
    // button 1, 2 first, then this one 4, 0.
    int& column = scene ? scene->column : button->column;
    int& row = scene ? scene->row : button->row;
    if (found >= 0) {
        // The button there takes the dragged button's cell.
        if (bFoundScene) {
            if (CScene* other = SceneAt(found)) {
                other->column = column;
                other->row = row;
            }
        } else if (CTriggerButton* other = pPage->triggerButtons.value(found)) {
            other->column = column;
            other->row = row;
        }
    }
    column = target.left() / CELL_WIDTH;
    row = target.top() / CELL_HEIGHT;
    m_show.mainWndFlags.modified = true;
    // The rectangles are derived from the stored cells, so they are rebuilt once both buttons have
    // their new ones.
    UpdateRects();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
