/*
 * Handles the mouse, drag and drop and background painting of a strip in which the card and the
 * channel at one index belong together. A press picks the current card, and the next move with a
 * button down starts a drag from it. While the drag runs, the held channel and card stand in two
 * members. The drop handler takes the pair from there, and empties the members when it inserts it,
 * which is how the drag's starter learns that nothing has to be put back. A drop with no held pair
 * is decoded from the mime data instead.
 */
#include "patch/ProfileChannelsWnd.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "fixtures/OBMode.h"
#include "patch/DropBand.h"
#include "patch/PatchSkin.h"
#include "patch/ProfileChannelCtrl.h"
#include "patch/ProfileChannelsTab.h"

// Mouse, drag and drop and painting of the channel strip.

int CProfileChannelsWnd::FindDropChannel(const QPoint& pos)
{
    // Hit test with a side effect: each card is marked selected or not on the way, so a press on
    // empty space clears the selection and gives -1.
    int found = -1;
    for (int i = 0; i < m_lstCards.size(); i++) {
        const bool on = m_lstCards.at(i)->geometry().contains(pos);
        m_lstCards.at(i)->SetSelected(on);
        if (on)
            found = i;
    }
    return found;
}

// Turns a position into an insertion index, looking at x alone. Over card i the answer is i + 1,
// just after it; in the gap before card i it is i; left of the first card it is 0. An empty strip
// or a point past the last card gives -1.
int CProfileChannelsWnd::FindChannel(const QPoint& pos) const
{
    if (m_lstCards.isEmpty())
        return -1;
    if (pos.x() < m_lstCards.first()->geometry().left())
        return 0;
    for (int i = 0; i < m_lstCards.size(); i++) {
        const QRect g = m_lstCards.at(i)->geometry();
        if (pos.x() >= g.left() && pos.x() <= g.right())
            return i + 1;
        if (pos.x() < g.left())
            return i;
    }
    return -1;
}

// Gives the rectangle to highlight for a position, with the same tests as FindChannel so that the
// band agrees with the index a drop will use. An empty strip is highlighted whole.
QRect CProfileChannelsWnd::TargetSquare(const QPoint& pos) const
{
    if (m_lstCards.isEmpty())
        return rect();
    const int bottom = height() - 1;
    const QRect first = m_lstCards.first()->geometry();
    if (pos.x() < first.left())
        return QRect(QPoint(0, 0), QPoint(first.left(), bottom));
    for (int i = 0; i < m_lstCards.size(); i++) {
        const QRect g = m_lstCards.at(i)->geometry();
        if (pos.x() >= g.left() && pos.x() <= g.right())
            return QRect(g.topLeft(), QPoint(g.right(), bottom));
        // The index i - 1 is valid here: a point left of card 0 has already returned above.
        if (pos.x() < g.left())
            return QRect(QPoint(m_lstCards.at(i - 1)->geometry().right(), 0), QPoint(g.left() - 1, bottom));
    }
    return QRect(QPoint(m_lstCards.last()->geometry().right(), 0), QPoint(width() - 2, bottom));
}

void CProfileChannelsWnd::mousePressEvent(QMouseEvent* event)
{
    m_bDragStarted = false;
    const int found = FindDropChannel(event->pos());
    m_pTab->SetCurrentChannel(found);
    m_pTab->UpdateChannelsBar();
    if (found != m_nCurrent) {
        m_nCurrent = found;
        update();
    }
    // A right press selects first, so the menu's actions meet the card under the mouse as the
    // current channel.
    if (event->button() == Qt::RightButton && found >= 0 && m_pMode)
        ShowContextMenu(event->globalPos(), m_pMode->channels.at(found));
}

void CProfileChannelsWnd::ShowContextMenu(const QPoint& screenPos, const COBChannel* channel)
{
    QMenu menu(this);
    auto add = [&menu, this](IProfileChannelsTab::eAction a) {
        if (QAction* action = m_pTab->Action(a))
            menu.addAction(action);
    };
    for (auto a : {IProfileChannelsTab::ACTION_ADD, IProfileChannelsTab::ACTION_REMOVE, IProfileChannelsTab::ACTION_UPDATE,
                   IProfileChannelsTab::ACTION_COPY, IProfileChannelsTab::ACTION_PASTE})
        add(a);
    // The actions that switch between these four types are offered just when the channel already
    // has one of them.
    const obChannelType type = channel->type;
    if (type == CHANNEL_UNDEF || type == CHANNEL_MACRO || type == CHANNEL_CONTROL || type == CHANNEL_RESET) {
        menu.addSeparator();
        for (auto a : {IProfileChannelsTab::ACTION_UNDEF, IProfileChannelsTab::ACTION_MACRO,
                       IProfileChannelsTab::ACTION_CONTROL, IProfileChannelsTab::ACTION_RESET})
            add(a);
    }
    menuRunner(&menu, screenPos);
}

void CProfileChannelsWnd::mouseMoveEvent(QMouseEvent* event)
{
    // The flag stops further moves of the same press from starting a second drag; the next press
    // resets it.
    if (event->buttons() != Qt::NoButton && m_nCurrent >= 0 && !m_bDragStarted)
        StartDragging(m_nCurrent, event->modifiers() & Qt::ControlModifier);
}

void CProfileChannelsWnd::StartDragging(int index, bool copy)
{
    if (!m_pMode || index < 0 || index >= m_lstCards.size())
        return;
    m_bDragStarted = true;
    m_pHeldChannel = m_pMode->channels.at(index);
    m_pHeldCard = m_lstCards.at(index);
    // A channel with an msb or lsb partner is moved even when Ctrl is held.
    if (copy && !m_pHeldChannel->msb && !m_pHeldChannel->lsb) {
        m_bCopyDrag = true;
    } else {
        m_bCopyDrag = false;
        // A moved pair leaves both lists before the drag runs, so FindChannel counts positions
        // without it. With cards 0, 1, 2 and card 0 in the air, a drop over old card 2 finds it at
        // 1 and gives index 2, the end.
        m_pMode->channels.removeAt(index);
        m_lstCards.removeAt(index);
        m_pLayout->removeWidget(m_pHeldCard);
        m_pHeldCard->hide();
        // The layout is recomputed at once because the hit tests read the cards' geometry during
        // the drag.
        m_pLayout->activate();
        m_nCurrent = -1;
    }
    const QPixmap picture = m_pHeldCard->Picture();
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kChannelMimeFormat), EncodeChannelDrag(picture, m_pHeldChannel->type));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    // Drop events for this strip arrive inside this call, so the held pair must be complete before
    // it.
    dragRunner(drag);
    // Whatever the drag's result, a pair still held was not dropped into the strip: a moved
    // one goes back to its place (a channel never vanishes by a drag), a copy is let go.
    if (m_pHeldChannel) {
        // In a copy drag the held pointers still name the pair in the strip, so they are cleared
        // and nothing is deleted.
        if (m_bCopyDrag) {
            m_pHeldChannel = nullptr;
            m_pHeldCard = nullptr;
        } else {
            InsertExistingChannel(index);
            update();
        }
    }
}

// Ends the hold by putting the pair into the strip at the index. Without a mode there is no list
// to own the pair, so both objects are deleted. Either way the members end up null, which
// StartDragging reads as "dropped".
void CProfileChannelsWnd::InsertExistingChannel(int index)
{
    if (m_pMode) {
        InsertChannel(index, m_pHeldChannel, m_pHeldCard);
        m_pHeldCard->show();
    } else {
        delete m_pHeldChannel;
        delete m_pHeldCard;
    }
    m_pHeldChannel = nullptr;
    m_pHeldCard = nullptr;
}

void CProfileChannelsWnd::ClearDropIndicator()
{
    ClearDropBand(this, m_rcDrop);
}

void CProfileChannelsWnd::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptDragFormat(event, kChannelMimeFormat);
}

void CProfileChannelsWnd::dragMoveEvent(QDragMoveEvent* event)
{
    MoveDropBand(this, event, kChannelMimeFormat, m_rcDrop, [this](const QPoint& pos) { return TargetSquare(pos); });
}

void CProfileChannelsWnd::dragLeaveEvent(QDragLeaveEvent*)
{
    ClearDropIndicator();
}

void CProfileChannelsWnd::dropEvent(QDropEvent* event)
{
    ClearDropIndicator();
    const QString format = QString::fromLatin1(kChannelMimeFormat);
    if (!event->mimeData()->hasFormat(format)) {
        event->ignore();
        return;
    }
    const int index = FindChannel(event->pos());
    if (m_pHeldChannel) {
        // The original pair stays in the strip. The held members are pointed at a fresh channel
        // and card, so the insertion below treats copies and moves alike.
        if (m_bCopyDrag) {
            auto* copy = new COBChannel(*m_pHeldChannel);
            m_pHeldCard = new CProfileChannelCtrl(copy, m_pHeldCard->Picture(), this);
            m_pHeldChannel = copy;
        }
        InsertExistingChannel(index);
    } else {
        QPixmap picture;
        obChannelType type = CHANNEL_UNDEF;
        // A payload that does not read in full, or names no known type, is not ours.
        if (!DecodeChannelDrag(event->mimeData()->data(format), picture, type)) {
            event->ignore();
            return;
        }
        if (event->keyboardModifiers() & Qt::ControlModifier) {
            // FindChannel gives i + 1 over card i, so one less names the card under the mouse:
            // over card 2 the index is 3 and card 2 is updated.
            UpdateCurrentChannel(index - 1, type, picture);
        } else {
            InsertDropChannels(index, type, picture);
            // The size is read after the insertion. With three cards and a drop over the last, the
            // index is 3; once one card is added, the size is 4 and 3 is the last place.
            if (index == -1 || index == m_lstCards.size() - 1)
                m_pTab->SetScrollToEnd();
        }
        m_pTab->UpdateNbBeams();
    }
    update();
    m_pTab->UpdateNbChannels();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CProfileChannelsWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Child cards paint over their parent, so the band shows in the space they leave free.
    if (!m_rcDrop.isNull())
        painter.fillRect(m_rcDrop, PatchSkinColor(4, QColor(90, 140, 220)));
}
