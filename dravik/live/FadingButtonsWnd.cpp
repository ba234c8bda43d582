/*
 * Draws, edits and drags the show's fading buttons on a grid and keeps their lit state in step
 * with the scenes' check marks. SaveSelection copies the marks into a button; UpdateSelected
 * compares them the other way and sends the trigger feedback. A button stores one grid position,
 * from which ButtonRect derives its cell, so painting, hit tests and drops share the same
 * geometry. mousePressEvent sets m_pressed, and the menu slots and dropEvent find their button
 * through it, so it must stay set while a menu or a drag runs.
 */
#include "live/FadingButtonsWnd.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "pages/ContextMenu.h"
#include "playback/Scene.h"
#include "show/FadingButton.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/OBMessageBox.h"
#include "widgets/SkinManager.h"

namespace {
// The drag carries just this format name and no data; which button moves is known from m_pressed.
const char* const kMime = "ob-fadingbut";
// The skin's faces of the fading buttons, its play picture and the menu's pictures.
enum { FACE_BUTTON = 6, FACE_SELECTED = 7, FACE_EMPTY = 8, FACE_DROP = 9 };
enum { ICON32_PLAY = 7 };
enum { ICON16_SAVE = 3, ICON16_REMOVE = 5, ICON16_EDIT = 12, ICON16_TRIGGER = 31 };
const int kBackground = 3;

QPixmap Face(int i)
{
    return pSkinManager ? pSkinManager->m_listButtons.value(i) : QPixmap();
}

// Takes out one occurrence of each listed scene of the show that the side checks.
bool AllChecked(const CShow& show, QList<CScene*> out, QList<CScene*> in)
{
    for (const CPage* page : show.pages)
        for (CScene* scene : page->scenes) {
            // A scene checked on both sides counts for the fade-out side alone. SaveSelection uses
            // the same order, so a button just saved matches the marks it was made from.
            if (scene->fadeOutList && scene->checkOutList)
                out.removeOne(scene);
            else if (scene->fadeInList && scene->checkInList)
                in.removeOne(scene);
        }
    // The lists came by value, so the button's own are untouched. What is left over is stored but
    // not checked; further checked scenes do not matter. A button holding A and B still matches
    // when A, B and C are checked.
    return out.isEmpty() && in.isEmpty();
}
} // namespace

CFadingButtonsWnd::CFadingButtonsWnd(CShow& show, QWidget* parent) : QWidget(parent), m_show(show)
{
    setMinimumWidth(220);
    setAcceptDrops(true);
}

bool CFadingButtonsWnd::IsSelected(const CFadingButton* button) const
{
    return m_selected.contains(const_cast<CFadingButton*>(button));
}

// QList::value gives null for an index outside the list, so -1 or a stale index past the end
// yields no button.
CFadingButton* CFadingButtonsWnd::Pressed() const
{
    return m_show.fadingButtons.value(m_pressed);
}

// Has to run after check marks change outside SaveSelection, because m_selected is a cached
// result. The feedback goes out for unselected buttons too, so that their lights go off.
void CFadingButtonsWnd::UpdateSelected()
{
    m_selected.clear();
    IMainWndHost& host = MainWndHost();
    for (CFadingButton* button : qAsConst(m_show.fadingButtons)) {
        const bool selected = AllChecked(m_show, button->outScenes, button->inScenes);
        if (selected)
            m_selected.append(button);
        host.TriggerOut(button->trigger, selected);
    }
    update();
}

void CFadingButtonsWnd::SaveSelection(CFadingButton* button)
{
    // Pages and scenes are parallel lists: entry i of one belongs to entry i of the other, so they
    // are cleared and filled together.
    button->outPages.clear();
    button->outScenes.clear();
    button->inPages.clear();
    button->inScenes.clear();
    for (CPage* page : qAsConst(m_show.pages))
        for (CScene* scene : qAsConst(page->scenes)) {
            if (scene->fadeOutList && scene->checkOutList) {
                button->outPages.append(page);
                button->outScenes.append(scene);
            } else if (scene->fadeInList && scene->checkInList) {
                button->inPages.append(page);
                button->inScenes.append(scene);
            }
        }
    // The button now matches the marks by construction, so it is selected without a new
    // comparison. The marks themselves did not change, so the other buttons keep their state.
    if (!IsSelected(button)) {
        m_selected.append(button);
        MainWndHost().TriggerOut(button->trigger, true);
        update();
    }
}

void CFadingButtonsWnd::AddButton()
{
    const QString name = OBGetText(this, GetOBWord(1), GetOBWord(1) + QStringLiteral(" :"), QStringLiteral("New"));
    if (name.isEmpty())
        return;
    auto* button = new CFadingButton(name);
    button->trigger.InitButton(false, false, true, false);
    SaveSelection(button);
    // The button joins the show's list before UpdateRects, which places the buttons it finds
    // there.
    m_show.fadingButtons.append(button);
    UpdateRects(true);
    MainWndHost().SetModified();
}

QRect CFadingButtonsWnd::ButtonRect(const CFadingButton* button) const
{
    // At least one column, since a window narrower than a cell would otherwise cause a division by
    // zero.
    const int columns = std::max(1, Columns());
    if (!button || button->position < 0)
        return QRect();
    // Positions count the cells row by row. With a width of 450 there are 2 columns, so position 3
    // is column 1, row 1, at pixel (200, 60).
    const int column = button->position % columns;
    const int row = button->position / columns;
    return QRect(column * CELL_WIDTH, row * CELL_HEIGHT, CELL_WIDTH, CELL_HEIGHT);
}

// Gives a position to buttons that have none and raises the minimum height to the lowest button.
// Positions already set are kept, and nothing happens while the window is smaller than one cell.
void CFadingButtonsWnd::UpdateRects(bool repaint)
{
    if (m_show.fadingButtons.isEmpty() || width() < CELL_WIDTH || height() < CELL_HEIGHT)
        return;
    int bottom = 0;
    for (int i = 0; i < m_show.fadingButtons.size(); ++i) {
        CFadingButton* button = m_show.fadingButtons.at(i);
        if (button->position < 0)
            button->position = InitButtonPos(i);
        // QRect::bottom() is the last pixel inside, hence the 1: a button in row 2 covers pixels
        // 120 to 179 and needs a height of 180.
        bottom = std::max(bottom, ButtonRect(button).bottom() + 1);
    }
    if (bottom > 0)
        setMinimumHeight(bottom);
    if (repaint)
        update();
}

int CFadingButtonsWnd::InitButtonPos(int index) const
{
    const QList<CFadingButton*>& buttons = m_show.fadingButtons;
    int position = 0;
    for (int i = 0; i < buttons.size();) {
        // Each hit moves on by one and starts the scan again, as a button already passed may hold
        // the new number. With positions 0, 1 and 3 taken, the candidate goes 0, 1, 2 and a full
        // pass finds 2 free. The button being placed is skipped so that it cannot block itself.
        if (i != index && buttons.at(i)->position == position) {
            position = buttons.at(i)->position + 1;
            i = 0;
            continue;
        }
        ++i;
    }
    return position;
}

QRect CFadingButtonsWnd::TargetSquare(const QPoint& point) const
{
    // Integer division rounds towards zero, so without this test a point at -5 would fall into the
    // first cell.
    if (point.x() < 0 || point.y() < 0)
        return QRect();
    // Dividing and multiplying back snaps to the cell's corner: (250, 70) becomes (200, 60).
    const QRect cell(point.x() / CELL_WIDTH * CELL_WIDTH, point.y() / CELL_HEIGHT * CELL_HEIGHT, CELL_WIDTH,
                     CELL_HEIGHT);
    return rect().contains(cell.bottomRight()) ? cell : QRect();
}

QRect CFadingButtonsWnd::GetPlayRect(const CFadingButton* button) const
{
    const QRect cell = ButtonRect(button);
    return QRect(cell.left() + 5, cell.top() + 14, 32, 32);
}

int CFadingButtonsWnd::FindItem(const QRect& rect) const
{
    // Comparing whole rectangles works because TargetSquare and ButtonRect produce cells of the
    // same grid and size.
    for (int i = 0; i < m_show.fadingButtons.size(); ++i)
        if (ButtonRect(m_show.fadingButtons.at(i)) == rect)
            return i;
    return -1;
}

void CFadingButtonsWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (pSkinManager)
        painter.fillRect(rect(), pSkinManager->m_listColors.value(kBackground));
    // The layers go from back to front: the empty cells shown during a drag, the buttons over
    // them, and the drop mark last so that it stays visible on an occupied cell.
    if (m_dragOver) {
        const QPixmap empty = Face(FACE_EMPTY);
        for (int row = 0; row < height() / CELL_HEIGHT; ++row)
            for (int column = 0; column < Columns(); ++column)
                painter.drawPixmap(column * CELL_WIDTH, row * CELL_HEIGHT, empty);
    }
    for (CFadingButton* button : qAsConst(m_show.fadingButtons))
        DrawButton(&painter, button, IsSelected(button));
    if (m_dragOver && m_dropTarget.isValid())
        painter.drawPixmap(m_dropTarget.topLeft(), Face(FACE_DROP));
}

void CFadingButtonsWnd::DrawButton(QPainter* painter, CFadingButton* button, bool selected)
{
    const QRect cell = ButtonRect(button);
    if (!cell.isValid())
        return;
    painter->drawPixmap(cell.topLeft(), Face(selected ? FACE_SELECTED : FACE_BUTTON));
    if (pSkinManager)
        painter->drawPixmap(GetPlayRect(button).topLeft(), pSkinManager->m_listIcons32.value(ICON32_PLAY));
    static const QFont font(QStringLiteral("Arial"), 9);
    painter->setFont(font);
    painter->setPen(Qt::black);
    QString text = button->name;
    const COBTrigger& t = button->trigger;
    if (!t.strShortCut.isEmpty() || t.midiTrigger.eType >= 1 || t.dmxTrigger.nMode >= 1)
        text += QLatin1Char('\n') + t.GetStrTrigger();
    // The text starts 40 pixels in, clear of the play picture, which covers pixels 5 to 36 of the
    // cell.
    painter->drawText(QRect(QPoint(cell.left() + 40, cell.top()), QPoint(cell.right() - 10, cell.bottom())),
                      Qt::AlignCenter | Qt::TextWordWrap, text);
}

void CFadingButtonsWnd::mousePressEvent(QMouseEvent* event)
{
    // Cleared first, so that a press between the buttons leaves none as the pressed one.
    m_pressed = -1;
    const QPoint point = event->pos();
    for (int i = 0; i < m_show.fadingButtons.size(); ++i)
        if (ButtonRect(m_show.fadingButtons.at(i)).contains(point)) {
            m_pressed = i;
            break;
        }
    CFadingButton* button = Pressed();
    if (!button)
        return;
    // The host gets the press first; when it returns true the press is used up and neither
    // selects, opens the menu nor drags.
    if (MainWndHost().SetTrigger(button->trigger)) {
        // The dialog may have changed the binding shown on the button.
        update();
        return;
    }
    if (event->button() == Qt::RightButton) {
        ShowMenu(m_pressed, event->globalPos());
        return;
    }
    if (!(event->modifiers() & Qt::ShiftModifier)) {
        // This window does not change check marks itself: the receiver of the signal does, and the
        // second argument tells whether the play picture was hit.
        emit buttonSelected(m_pressed, GetPlayRect(button).contains(point));
        return;
    }
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(kMime), QByteArray());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(Face(FACE_BUTTON));
    // The hot spot keeps the picture under the cursor at the point where the button was gripped.
    drag->setHotSpot(point - ButtonRect(button).topLeft());
    m_dragOver = true;
    update();
    // exec returns after the drop. A finished move has already been cleaned up by dropEvent; in
    // the other cases the drag state is reset here, or the empty cells would stay painted.
    if (drag->exec(Qt::MoveAction) != Qt::MoveAction) {
        m_dropTarget = QRect();
        m_dragOver = false;
        update();
    }
}

void CFadingButtonsWnd::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = -1;
}

void CFadingButtonsWnd::resizeEvent(QResizeEvent*)
{
    // A new width can change the number of columns, which moves the cells although the stored
    // positions stay the same.
    UpdateRects(true);
}

void CFadingButtonsWnd::ShowMenu(int index, const QPoint& globalPos)
{
    QMenu* menu = NewContextMenu(this);
    const auto entry = [menu](int word, int icon) {
        QAction* action = menu->addAction(GetOBWord(word));
        if (pSkinManager)
            action->setIcon(QIcon(pSkinManager->m_listIcons16.value(icon)));
        return action;
    };
    connect(entry(77, ICON16_EDIT), &QAction::triggered, this, &CFadingButtonsWnd::OnRenameButton);
    connect(entry(8, ICON16_SAVE), &QAction::triggered, this, &CFadingButtonsWnd::OnSaveButton);
    connect(entry(43, ICON16_REMOVE), &QAction::triggered, this, &CFadingButtonsWnd::OnRemoveButton);
    connect(entry(209, ICON16_TRIGGER), &QAction::triggered, this, &CFadingButtonsWnd::OnTriggerButton);
    // The slots connected above take their button from m_pressed, so it is set before the menu
    // runs.
    m_pressed = index;
    RunContextMenu(menu, globalPos);
}

void CFadingButtonsWnd::OnRenameButton()
{
    CFadingButton* button = Pressed();
    if (!button)
        return;
    const QString name = OBGetText(this, GetOBWord(1), GetOBWord(1) + QStringLiteral(" :"), button->name);
    if (name.isEmpty())
        return;
    button->name = name;
    update();
    MainWndHost().SetModified();
}

void CFadingButtonsWnd::OnSaveButton()
{
    CFadingButton* button = Pressed();
    if (!button)
        return;
    SaveSelection(button);
    MainWndHost().SetModified();
}

void CFadingButtonsWnd::OnRemoveButton()
{
    CFadingButton* button = Pressed();
    if (!button)
        return;
    // Taken out of the selection before the delete, or m_selected would keep a dangling pointer.
    // The other buttons stay in their cells, and the gap is open to the next button that
    // InitButtonPos places.
    m_selected.removeAll(button);
    m_show.fadingButtons.removeAt(m_pressed);
    delete button;
    m_pressed = -1;
    update();
    MainWndHost().SetModified();
}

void CFadingButtonsWnd::OnTriggerButton()
{
    CFadingButton* button = Pressed();
    // A false result from the dialog leaves the show unmodified.
    if (!button || !MainWndHost().EditTrigger(button->trigger, this))
        return;
    update();
    MainWndHost().SetModified();
}

void CFadingButtonsWnd::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(kMime))) {
        event->ignore();
        return;
    }
    m_dragOver = true;
    update();
    event->accept();
}

void CFadingButtonsWnd::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(QLatin1String(kMime))) {
        // Becomes null outside a whole cell, and paintEvent then draws no drop mark.
        m_dropTarget = TargetSquare(event->pos());
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        m_dropTarget = QRect();
        event->ignore();
    }
    update();
}

void CFadingButtonsWnd::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_dropTarget = QRect();
    m_dragOver = false;
    update();
    event->accept();
}

void CFadingButtonsWnd::dropEvent(QDropEvent* event)
{
    m_dropTarget = QRect();
    m_dragOver = false;
    if (!event->mimeData()->hasFormat(QLatin1String(kMime))) {
        update();
        event->ignore();
        return;
    }
    // Only a button pressed in this window moves: the same format from elsewhere names none.
    const QRect cell = TargetSquare(event->pos());
    CFadingButton* moved = Pressed();
    if (moved && cell.isValid()) {
        // The inverse of ButtonRect: with 2 columns the cell at (200, 60) gives 1 + 2 * 1 = 3. A
        // valid cell lies wholly inside the window, so there is at least one column.
        const int position = cell.left() / CELL_WIDTH + Columns() * (cell.top() / CELL_HEIGHT);
        const int other = FindItem(cell);
        // An occupied cell means a swap. The other button takes the old position before it is
        // overwritten below; dropping a button on its own cell leaves it where it was.
        if (other >= 0)
            m_show.fadingButtons.at(other)->position = moved->position;
        moved->position = position;
        MainWndHost().SetModified();
    }
    UpdateRects(true);
    // Accepted as a move even when no button changed place, which makes exec in mousePressEvent
    // return MoveAction and skip its own reset.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CFadingButtonsWnd::RemoveScene(CScene* scene)
{
    for (CFadingButton* button : qAsConst(m_show.fadingButtons)) {
        // Walks backwards so that a removal does not shift entries still to be tested. The page
        // entry goes with its scene to keep the lists parallel, guarded in case the page list is
        // shorter.
        for (int i = button->outScenes.size() - 1; i >= 0; --i)
            if (button->outScenes.at(i) == scene) {
                button->outScenes.removeAt(i);
                if (i < button->outPages.size())
                    button->outPages.removeAt(i);
            }
        for (int i = button->inScenes.size() - 1; i >= 0; --i)
            if (button->inScenes.at(i) == scene) {
                button->inScenes.removeAt(i);
                if (i < button->inPages.size())
                    button->inPages.removeAt(i);
            }
    }
    UpdateSelected();
}

void CFadingButtonsWnd::UpdateScene(CScene* old, CScene* replacement)
{
    for (CFadingButton* button : qAsConst(m_show.fadingButtons)) {
        std::replace(button->outScenes.begin(), button->outScenes.end(), old, replacement);
        std::replace(button->inScenes.begin(), button->inScenes.end(), old, replacement);
    }
    // The replacement may carry other check marks than the old scene, so the selection is worked
    // out again.
    UpdateSelected();
}

void CFadingButtonsWnd::UpdateScenePage(CScene* scene, CPage* page)
{
    for (CFadingButton* button : qAsConst(m_show.fadingButtons)) {
        for (int i = 0; i < button->outScenes.size() && i < button->outPages.size(); ++i)
            if (button->outScenes.at(i) == scene)
                button->outPages[i] = page;
        for (int i = 0; i < button->inScenes.size() && i < button->inPages.size(); ++i)
            if (button->inScenes.at(i) == scene)
                button->inPages[i] = page;
    }
    // A repaint is enough: the comparison looks at the scenes' marks, not at the pages stored in
    // the button.
    update();
}

void CFadingButtonsWnd::UpdateShow()
{
    // No repaint here, since UpdateSelected ends with one.
    UpdateRects(false);
    UpdateSelected();
}
