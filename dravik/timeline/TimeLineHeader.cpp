/*
 * Keeps one row rectangle with an add and a remove box for each of the editor's lines, and uses
 * the same rectangles for painting, mouse hits and drops. UpdateRects builds them from the
 * editor's list and must run again whenever that list changes. pressedLine carries the chosen line
 * from a mouse press to the menu commands or to a drag, which ends in the editor's DropLine.
 * Clicks on the switches only emit signals; painting reads the resulting states back from the
 * media lines and the show.
 */
#include "timeline/TimeLineHeader.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

#include "frame/OBTranslate.h"
#include "pages/ContextMenu.h"
#include "show/Show.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeLineSkin.h"
#include "timeline/TimeLineWords.h"
#include "widgets/OBMessageBox.h"

using namespace TimeLineSkin;

namespace {
const QString kLineFormat = QStringLiteral("ob-timeline");
enum { ICON16_RENAME = 12, ICON16_ADD = 20, ICON16_REMOVE = 21, ICON16_ADD_BOX = 40, ICON16_REMOVE_BOX = 41 };
enum { ICON32_SOUND = 85, ICON32_VIDEO = 86, ICON32_WAVE = 87 };

QPixmap Icon16(int i)
{
    return pSkinManager ? pSkinManager->m_listIcons16.value(i) : QPixmap();
}

// The upper half of a 32-pixel switch icon when off, the lower half when on.
void DrawSwitch(QPainter& p, const QRect& r, int icon, bool on)
{
    // The rectangle is null when the editor has no such media line.
    if (r.isNull() || !pSkinManager)
        return;
    const QPixmap pixmap = pSkinManager->m_listIcons32.value(icon);
    if (pixmap.isNull())
        return;
    const int half = pixmap.height() / 2;
    p.drawPixmap(r.topLeft(), pixmap, QRect(0, on ? half : 0, pixmap.width(), half));
}
}

CTimeLineHeader::CTimeLineHeader(CShow& show, CTimeLineCtrl* editor, QWidget* parent)
    : QWidget(parent), m_show(show), m_editor(editor)
{
    setFixedWidth(WIDTH);
    setAcceptDrops(true);
    // exec returns only when the drag has ended, so StartDragging can act on its result.
    dragRunner = [](QDrag* drag) { return drag->exec(Qt::MoveAction); };
    // Reads the editor's lines, so the editor must already exist here.
    UpdateRects();
}

void CTimeLineHeader::UpdateRects()
{
    rows.clear();
    removeBoxes.clear();
    addBoxes.clear();
    // Back to null first, so that a media line that is gone leaves no switch to hit.
    musicSound = musicWave = videoVisible = videoSound = videoWave = QRect();
    const int w = width();
    int y = 0;
    for (const CTimeLine* line : qAsConst(m_editor->lines)) {
        const int h = line->IsMedia() ? CTimeLineCtrl::MEDIA_LINE_HEIGHT : CTimeLineCtrl::SCENE_LINE_HEIGHT;
        rows.append(QRect(0, y, w, h));
        // A QRect made from two points includes both corners: with a width of 200 and BOX 16, the
        // box spans x 184 to 199.
        removeBoxes.append(QRect(QPoint(w - BOX, y + 1), QPoint(w - 1, y + BOX)));
        addBoxes.append(QRect(QPoint(w - BOX, y + h - BOX), QPoint(w - 1, y + h - 1)));
        if (line == m_editor->musicLine) {
            musicSound = QRect(QPoint(0, y + 16), QPoint(15, y + 31));
            // Neighbouring switches share a pixel row, here y + 31; the order of tests in
            // mousePressEvent gives it to the upper one.
            musicWave = QRect(QPoint(0, y + 31), QPoint(15, y + 46));
        } else if (line == m_editor->videoLine) {
            videoVisible = QRect(QPoint(0, y + 1), QPoint(15, y + 16));
            videoSound = QRect(QPoint(0, y + 16), QPoint(15, y + 31));
            videoWave = QRect(QPoint(0, y + 31), QPoint(15, y + 46));
        }
        y += h;
    }
    setMinimumHeight(y + 1);
    update();
}

void CTimeLineHeader::AddLine(int line)
{
    // The new line goes below the row: the add box of row 2 asks for index 3.
    emit addLine(line + 1);
}

void CTimeLineHeader::RemoveLine(int line)
{
    emit removeLine(line);
}

void CTimeLineHeader::RenameLine(int line)
{
    if (line < 0 || line >= m_editor->lines.size())
        return;
    CTimeLine* timeLine = m_editor->lines.at(line);
    const QString name = OBGetText(this, GetOBWord(TimeLineWords::RENAME), GetOBWord(TimeLineWords::NAME) + QStringLiteral(" :"),
                                   timeLine->name);
    // An empty answer keeps the old name and leaves the show unmodified.
    if (name.isEmpty())
        return;
    timeLine->name = name;
    update();
    m_show.mainWndFlags.modified = true;
}

void CTimeLineHeader::Add()
{
    AddLine(pressedLine);
}

void CTimeLineHeader::Remove()
{
    RemoveLine(pressedLine);
}

void CTimeLineHeader::Rename()
{
    RenameLine(pressedLine);
}

void CTimeLineHeader::ShowMenu(int line, const QPoint& globalPos)
{
    // The menu's slots take no argument and read the line from here, so it is set before the menu
    // runs.
    pressedLine = line;
    QMenu menu(this);
    menu.addAction(Icon16(ICON16_RENAME), GetOBWord(TimeLineWords::RENAME), this, &CTimeLineHeader::Rename);
    menu.addAction(Icon16(ICON16_ADD), GetOBWord(TimeLineWords::ADD), this, &CTimeLineHeader::Add);
    menu.addAction(Icon16(ICON16_REMOVE), GetOBWord(TimeLineWords::REMOVE), this, &CTimeLineHeader::Remove);
    RunContextMenu(&menu, globalPos);
}

int CTimeLineHeader::DropLine(const QPoint& p) const
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).contains(p))
            return i;
    return -1;
}

// Takes the signal as a member pointer so that both wave switches share it. Slots connected
// directly run inside the emit, so the wait cursor covers their work.
void CTimeLineHeader::WithWaitCursor(void (CTimeLineHeader::*signal)())
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets pending events through, so that the cursor can change before the work starts.
    QApplication::processEvents();
    emit(this->*signal)();
    update();
    // Override cursors are stacked: each set needs its restore.
    QApplication::restoreOverrideCursor();
}

void CTimeLineHeader::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    // Switches and boxes lie inside the rows, so they are tested before the row; otherwise the row
    // would take their clicks.
    if (m_editor->musicLine && musicSound.contains(p)) {
        emit musicSoundChanged();
        update();
        return;
    }
    if (m_editor->musicLine && musicWave.contains(p)) {
        WithWaitCursor(&CTimeLineHeader::musicWaveChanged);
        return;
    }
    if (m_editor->videoLine && videoVisible.contains(p)) {
        // Holding Ctrl asks for the video's position to be reset as well.
        emit videoVisibleChanged(event->modifiers() & Qt::ControlModifier);
        update();
        return;
    }
    if (m_editor->videoLine && videoSound.contains(p)) {
        emit videoSoundChanged();
        return;
    }
    if (m_editor->videoLine && videoWave.contains(p)) {
        WithWaitCursor(&CTimeLineHeader::videoWaveChanged);
        return;
    }
    for (int i = 0; i < rows.size(); ++i) {
        if (addBoxes.at(i).contains(p)) {
            AddLine(i);
            return;
        }
        if (removeBoxes.at(i).contains(p)) {
            RemoveLine(i);
            return;
        }
        if (rows.at(i).contains(p)) {
            // Kept for a drag with the left button; the right button opens the menu at once.
            pressedLine = i;
            if (event->button() == Qt::RightButton)
                ShowMenu(i, event->globalPos());
            return;
        }
    }
    pressedLine = -1;
}

void CTimeLineHeader::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    // Qt sends the second press of a double click here instead of to mousePressEvent, so on a
    // switch or box it does nothing and opens no rename.
    for (const QRect& r : {musicSound, musicWave, videoVisible, videoSound, videoWave})
        if (!r.isNull() && r.contains(p))
            return;
    for (int i = 0; i < rows.size(); ++i) {
        if (addBoxes.at(i).contains(p) || removeBoxes.at(i).contains(p))
            return;
        if (rows.at(i).contains(p)) {
            RenameLine(i);
            return;
        }
    }
}

void CTimeLineHeader::mouseMoveEvent(QMouseEvent* event)
{
    // There is no minimum distance: the first move with the left button held starts the drag, and
    // the flag prevents a second one.
    if ((event->buttons() & Qt::LeftButton) && pressedLine >= 0 && !dragging)
        StartDragging();
}

void CTimeLineHeader::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    pressedLine = -1;
    dragging = false;
}

void CTimeLineHeader::StartDragging()
{
    if (pressedLine < 0 || pressedLine >= m_editor->lines.size())
        return;
    dragging = true;
    // The rectangles are renewed before the row's height is taken for the picture.
    UpdateRects();
    CTimeLine* line = m_editor->lines.at(pressedLine);
    const QRect row = rows.at(pressedLine);
    QPixmap picture(WIDTH, row.height());
    {
        // The inner scope ends the painter before the pixmap is handed to the drag.
        QPainter p(&picture);
        int sceneIndex = 0;
        // Counts the scene lines above, as paintEvent does, so the picture gets its row's shade:
        // below one music and one scene line the index is 1.
        for (int i = 0; i < pressedLine; ++i)
            if (!m_editor->lines.at(i)->IsMedia())
                ++sceneIndex;
        DrawDragLine(&p, line, QRect(0, 0, WIDTH, row.height()), sceneIndex, false);
    }
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    // The format alone marks the drag as a line; which line it is stays in pressedLine, so the
    // data is empty.
    data->setData(kLineFormat, QByteArray());
    drag->setMimeData(data);
    drag->setPixmap(picture);
    // A negative hot spot sets the picture 10 pixels right of and below the pointer, which leaves
    // the target row in view.
    drag->setHotSpot(QPoint(-10, -10));
    // A completed move was tidied up in dropEvent; a drag that ends otherwise is reset here.
    if (dragRunner(drag) != Qt::MoveAction) {
        pressedLine = -1;
        dropLine = -1;
        dragging = false;
        UpdateRects();
    }
}

void CTimeLineHeader::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(kLineFormat))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CTimeLineHeader::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(kLineFormat)) {
        // paintEvent shows this row in the drop colour; -1 highlights none.
        dropLine = DropLine(event->pos());
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        dropLine = -1;
        event->ignore();
    }
    update();
}

void CTimeLineHeader::dragLeaveEvent(QDragLeaveEvent* event)
{
    Q_UNUSED(event);
    dropLine = -1;
    update();
}

void CTimeLineHeader::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasFormat(kLineFormat) && pressedLine >= 0) {
        // A drop below the last row passes -1 as the target.
        m_editor->DropLine(pressedLine, DropLine(event->pos()));
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    pressedLine = -1;
    dropLine = -1;
    dragging = false;
    // The order of lines may have changed, and media and scene lines differ in height.
    UpdateRects();
}

void CTimeLineHeader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateRects();
}

// Shared by the column and the drag picture, so both look alike. The drop colour overrides the
// line's own, and sceneIndex counts only for scene lines.
void CTimeLineHeader::DrawDragLine(QPainter* p, CTimeLine* line, const QRect& row, int sceneIndex, bool drop)
{
    QColor fill;
    if (drop)
        fill = Color(DROP_ROW);
    else if (line->type == LINE_MUSIC)
        fill = Color(MUSIC_ROW);
    else if (line->type == LINE_VIDEO)
        fill = Color(VIDEO_ROW);
    else
        fill = Color(sceneIndex % 2 ? SCENE_ROW_ALT : SCENE_ROW);
    p->fillRect(row, fill);
    p->setPen(Color(TEXT, Qt::black));
    // The wider right margin keeps the name clear of the 16-pixel boxes.
    p->drawText(row.adjusted(4, 0, -20, 0), Qt::AlignCenter, line->name);
    p->setPen(Color(LINE, Qt::darkGray));
    p->drawRect(row.adjusted(0, 0, -1, -1));
}

void CTimeLineHeader::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter p(this);
    p.fillRect(rect(), Color(HEADER_BACKGROUND));
    int sceneIndex = 0;
    // Bounded by both lists, as the rows can differ in number from the editor's lines until
    // UpdateRects has run.
    for (int i = 0; i < rows.size() && i < m_editor->lines.size(); ++i) {
        CTimeLine* line = m_editor->lines.at(i);
        DrawDragLine(&p, line, rows.at(i), sceneIndex, i == dropLine);
        if (!line->IsMedia())
            ++sceneIndex;
        p.drawPixmap(removeBoxes.at(i).topLeft(), Icon16(ICON16_REMOVE_BOX));
        p.drawPixmap(addBoxes.at(i).topLeft(), Icon16(ICON16_ADD_BOX));
    }
    if (const CMediaTimeLine* music = m_editor->musicLine) {
        DrawSwitch(p, musicSound, ICON32_SOUND, music->sound);
        DrawSwitch(p, musicWave, ICON32_WAVE, music->wave);
    }
    if (const CMediaTimeLine* video = m_editor->videoLine) {
        // Visibility is a state of the show, while sound and wave belong to the line.
        DrawSwitch(p, videoVisible, ICON32_VIDEO, m_show.timeShow.visible);
        DrawSwitch(p, videoSound, ICON32_SOUND, video->sound);
        DrawSwitch(p, videoWave, ICON32_WAVE, video->wave);
    }
}
