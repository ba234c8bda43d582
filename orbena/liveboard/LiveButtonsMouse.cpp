// The panel's mouse: clicks, the properties dialog, Shift-drag within the panel and the
// beat-mode menu.

#include <QApplication>
#include <QDialog>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "engine/Show.h"
#include "frame/OBTranslate.h"
#include "frame/ShowSkin.h"
#include "liveboard/LiveBoardHost.h"
#include "liveboard/LiveButtonsWnd.h"

namespace orbena {

namespace {
// A width and height of -1 make isValid() false, which is how TargetSquare also reports that no
// cell is hit.
const QRect kNoTarget(0, 0, -1, -1);
} // namespace

// Finds the button under the cursor, then picks one action by mouse button and modifier.
// m_listRects and m_listButtons run in parallel: entry i of one is the cell of entry i of the
// other, which holds a scene index and not a button position.
void CLiveButtonsWnd::mousePressEvent(QMouseEvent* event)
{
    // Cleared before anything else, so that a press beside the buttons or a Shift-drag leaves no
    // scene for mouseReleaseEvent to stop.
    m_iPressedIndex = -1;
    int button = -1;
    for (int i = 0; i < m_listRects.size() && i < m_listButtons.size(); ++i)
        if (m_listRects.at(i).contains(event->pos())) {
            button = i;
            break;
        }
    if (button < 0)
        return;
    const int index = m_listButtons.at(button);
    CScene* scene = SceneAt(index);
    if (!scene)
        return;
    const Qt::KeyboardModifiers mods = event->modifiers();

    // Tested before the modifiers, so a right click opens the menu even with Alt or Shift held.
    if (event->button() == Qt::RightButton) {
        ShowSceneMenu(button, event->globalPos());
        return;
    }
    if (mods & Qt::AltModifier) {
        m_iPressedIndex = index;
        std::unique_ptr<QDialog> dialog = LiveBoardHost().CreateSceneKeyDlg(scene, this);
        if (!dialog)
            return;   // no dialog: as cancelled
        dialog->setWindowModality(Qt::ApplicationModal);
        // The host knows the dialog only while exec() runs. The pointer is taken back before the
        // unique_ptr deletes the dialog at the end of this block, or the host would keep a
        // dangling one.
        LiveBoardHost().SetLearnDialog(dialog.get());
        dialog->show();
        dialog->activateWindow();
        const int result = dialog->exec();
        LiveBoardHost().SetLearnDialog(nullptr);
        if (result == QDialog::Accepted) {
            UpdateBackground();
            SetModified();
        }
        return;
    }
    if (!(mods & Qt::ShiftModifier)) {
        m_iPressedIndex = index;
        // Press and release together make ShortCut flip the on flag: a scene that is off goes on,
        // one that is on goes off, and its else-if keeps it to one change per click.
        if (scene->beatMode == BEAT_ON_OFF)
            ShortCut(index, true, true, true);
        else if (scene->trigger.bAutoRelease)
            ShortCut(index, true, false, true);   // the release stops it
        else if (m_listPlaying.contains(index))
            StopPlayingScene(index);
        else
            StartPlayingScene(index);
        return;
    }
    StartDrag(button, event->pos());
}

// Ends a scene that sounds only while the button is held. A start that the show refused never
// entered m_listPlaying, so the first test leaves nothing to stop in that case.
void CLiveButtonsWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_iPressedIndex < 0 || !m_listPlaying.contains(m_iPressedIndex))
        return;
    const CScene* scene = SceneAt(m_iPressedIndex);
    if (scene && scene->trigger.bAutoRelease)
        ShortCut(m_iPressedIndex, false, true, true);
}

// Runs the whole drag inside one call: dragRunner returns only when the drag is over, and a drop
// on this panel has by then gone through dropEvent. The caller has already checked that the button
// has a scene, so scene is not tested here.
void CLiveButtonsWnd::StartDrag(int button, const QPoint& pos)
{
    const int index = m_listButtons.at(button);
    const CScene* scene = SceneAt(index);
    const QRect cell = m_listRects.at(button);
    auto* mime = new QMimeData;
    // The data is empty because only the format name is looked at; which scene moves is held in
    // m_iDraggedIndex.
    mime->setData(Format(), QByteArray());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // Keeps the picture under the cursor where the cell was gripped: a press at (200, 100) in the
    // cell at (168, 88) gives a hot spot of (32, 12).
    drag->setHotSpot(pos - cell.topLeft());
    QPixmap picture;
    if (scene->useDefaultPic) {
        picture = GetShowSkinButton(FaceGroup(m_iButtonSize) + (m_bPrograms ? 1 : 0));
    } else if (!scene->pic.isNull()) {
        picture = scene->pic.scaled(m_iCellWidth - 4, m_iCellHeight - 4);
    }
    if (!picture.isNull())
        drag->setPixmap(picture);
    // These must be set before dragRunner starts, since dropEvent reads them through IsOwnDrag
    // while it runs.
    m_iDraggedIndex = index;
    m_pDragMime = mime;
    m_bDragging = true;
    UpdateBackground();
    const Qt::DropAction action = dragRunner(drag);
    // Whatever became of it, this drag is over: no later drop may move its scene.
    m_iDraggedIndex = -1;
    // The mime data goes with the drag object, and a later one could be given the same address, so
    // the pointer must not outlive the drag.
    m_pDragMime = nullptr;
    // A move onto this panel has ended the drag in its drop; any other end is ended here.
    if (action != Qt::MoveAction || m_bDragging)
        EndDrag();
    drag->deleteLater();
}

// Clears only what the panel shows of a drag. m_iDraggedIndex and m_pDragMime stay, because a drag
// that leaves the panel is still running and may come back; StartDrag clears them at its end.
void CLiveButtonsWnd::EndDrag()
{
    m_rcDropTarget = kNoTarget;
    m_bDragging = false;
    UpdateBackground();
}

// Compares the object's address and not its content, as the drags of two area panels carry the
// same format and the same empty data.
bool CLiveButtonsWnd::IsOwnDrag(const QMimeData* mime) const
{
    return mime && mime == m_pDragMime && m_iDraggedIndex >= 0;
}

// Looks at the format alone, so a drag from another area panel may enter and be followed here;
// dropEvent is where it is refused.
void CLiveButtonsWnd::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(Format())) {
        m_bDragging = true;
        UpdateBackground();
        event->accept();
    } else {
        event->ignore();
    }
}

void CLiveButtonsWnd::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(Format())) {
        // Over a partial cell at the edge the target is invalid, yet the move is still accepted; a
        // drop there changes no position.
        m_rcDropTarget = TargetSquare(event->pos());
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        m_rcDropTarget = kNoTarget;
        event->ignore();
    }
    update();
}

void CLiveButtonsWnd::dragLeaveEvent(QDragLeaveEvent* event)
{
    EndDrag();
    event->accept();
}

void CLiveButtonsWnd::dropEvent(QDropEvent* event)
{
    // Every area panel shares the format: only the drag this panel runs moves its scenes,
    // and a drop of another panel's or another program's drag is refused.
    if (!event->mimeData()->hasFormat(Format()) || !IsOwnDrag(event->mimeData())) {
        EndDrag();
        event->ignore();
        return;
    }
    CScene* dragged = SceneAt(m_iDraggedIndex);
    const QRect target = TargetSquare(event->pos());
    // The layout may have changed while the drag ran, so the scene must still exist and still have
    // a button.
    if (dragged && target.isValid() && m_listButtons.contains(m_iDraggedIndex)) {
        const int columns = width() / m_iCellWidth;
        // The reverse of the formula in UpdateRects. With a width of 520 and cells of 168 by 88
        // there are 3 columns, and the cell at (336, 88) gives 2 + 3 * 1 = position 5.
        const int position = target.x() / m_iCellWidth + columns * (target.y() / m_iCellHeight);
        // A cell that is taken leads to a swap: its scene gets the dragged one's old position,
        // which must be read before the new one is written below.
        const int occupant = FindItem(target);
        if (occupant >= 0 && occupant < m_listButtons.size())
            if (CScene* other = SceneAt(m_listButtons.at(occupant)))
                other->position = dragged->position;
        dragged->position = position;
        SetModified();
    }
    m_rcDropTarget = kNoTarget;
    // Tells StartDrag, which is still waiting in dragRunner, that the drag was ended here. EndDrag
    // is not needed, as UpdateRects redraws the panel.
    m_bDragging = false;
    UpdateRects();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CLiveButtonsWnd::ShowSceneMenu(int button, const QPoint& globalPos)
{
    if (button < 0 || button >= m_listButtons.size())
        return;
    // The menu's slots take no argument and find their scene through this index, so it must be set
    // before the menu runs.
    m_iPressedIndex = m_listButtons.at(button);
    const CScene* scene = SceneAt(m_iPressedIndex);
    // A playing scene gets no menu, so its beat mode and HTP flag cannot be changed from here
    // until it stops.
    if (!scene || m_listPlaying.contains(m_iPressedIndex))
        return;
    QMenu menu(this);
    if (m_bPrograms) {
        QAction* htp = menu.addAction(QStringLiteral("HTP"), this, &CLiveButtonsWnd::OnSceneHTP);
        htp->setCheckable(true);
        htp->setChecked(scene->htp);
        menu.addSeparator();
    }
    // Each row ties the word shown to the mode that gets the check mark and the slot that sets it.
    // The mode must equal the number its slot passes to SetBeatMode; 5 is BEAT_ON_OFF.
    const struct {
        int word;
        int mode;
        void (CLiveButtonsWnd::*slot)();
    } modes[] = {{497, 1, &CLiveButtonsWnd::OnSceneBeatSteps},
                 {498, 2, &CLiveButtonsWnd::OnSceneBeatFadeHold},
                 {499, 3, &CLiveButtonsWnd::OnSceneBeatLoops},
                 {500, 4, &CLiveButtonsWnd::OnSceneBeatRestart},
                 {501, 5, &CLiveButtonsWnd::OnSceneBeatOnOff}};
    for (const auto& m : modes) {
        QAction* action = menu.addAction(GetOBWord(m.word), this, m.slot);
        action->setCheckable(true);
        action->setChecked(scene->beatMode == m.mode);
    }
    // The menu lives on the stack, so a replacement for menuRunner must be done with it when it
    // returns.
    menuRunner(&menu, globalPos);
}

void CLiveButtonsWnd::SetBeatMode(int mode)
{
    CScene* scene = SceneAt(m_iPressedIndex);
    if (!scene)
        return;
    // Choosing mode 3 for a scene in mode 1 gives 3; choosing 3 again gives 0.
    scene->beatMode = scene->beatMode == mode ? 0 : mode;
    UpdateBackground();
    SetModified();
}

void CLiveButtonsWnd::OnSceneHTP()
{
    // The slot is public and can be called without the menu, so the panel's kind is checked again
    // here.
    CScene* scene = m_bPrograms ? SceneAt(m_iPressedIndex) : nullptr;
    if (!scene)
        return;
    scene->htp = !scene->htp;
    UpdateBackground();
    SetModified();
}

void CLiveButtonsWnd::OnSceneBeatSteps() { SetBeatMode(1); }
void CLiveButtonsWnd::OnSceneBeatFadeHold() { SetBeatMode(2); }
void CLiveButtonsWnd::OnSceneBeatLoops() { SetBeatMode(3); }
void CLiveButtonsWnd::OnSceneBeatRestart() { SetBeatMode(4); }
void CLiveButtonsWnd::OnSceneBeatOnOff() { SetBeatMode(5); }

} // namespace orbena
