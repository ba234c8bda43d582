/*
 * Turns mouse presses and moves into a selection or a drag, and drops into inserted or updated
 * presets. A drag started here parks its preset and row in m_pHeldPreset and m_pHeldRow;
 * dropEvent, which runs inside dragRunner, tells an inner drop from an outside one by that preset
 * pointer. Whatever is still held when dragRunner returns was not taken, and StartDragging then
 * restores it, destroys it or just lets go of it. FindPreset and TargetSquare walk the same cases,
 * one for the index and one for the highlighted band, so they must change together.
 */
#include "patch/ProfilePresetsWnd.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "fixtures/OBChannel.h"
#include "patch/DropBand.h"
#include "patch/PatchSkin.h"
#include "patch/PresetDragData.h"
#include "patch/ProfilePresetCtrl.h"

// Selection with the mouse, drag and drop and painting of the preset list. Rows stand from
// the channel's last preset at the top to its first at the bottom.

int CProfilePresetsWnd::FindPreset(const QPoint& pos) const
{
    // The result is an insertion index, with -1 for append. Over row k it is k + 1, the place just
    // above that row: with three rows, a point on row 1 gives 2, a point below row 0 gives 0 and a
    // point above row 2 gives -1.
    const int n = m_lstRows.size();
    if (!n)
        return -1;
    if (pos.y() > m_lstRows.first()->geometry().bottom())
        return 0;
    for (int k = 0; k < n; k++) {
        const QRect g = m_lstRows.at(k)->geometry();
        if (pos.y() >= g.top() && pos.y() <= g.bottom())
            return k + 1;
        // Between this row and the one below it (preset k - 1).
        if (k > 0 && pos.y() > g.bottom() && pos.y() < m_lstRows.at(k - 1)->geometry().top())
            return k;
    }
    return -1;
}

// Gives the area to highlight for the place FindPreset reports: the row itself, the gap between
// two rows, or the free space under or over the list.
QRect CProfilePresetsWnd::TargetSquare(const QPoint& pos) const
{
    const int n = m_lstRows.size();
    if (!n)
        return rect();
    // A QRect built from two points includes both corners, hence the - 1 on width and height.
    const int right = width() - 1;
    const QRect bottom = m_lstRows.first()->geometry();
    if (pos.y() > bottom.bottom())
        return QRect(QPoint(0, bottom.bottom()), QPoint(right, height() - 1));
    for (int k = 0; k < n; k++) {
        const QRect g = m_lstRows.at(k)->geometry();
        if (pos.y() >= g.top() && pos.y() <= g.bottom())
            return QRect(0, g.top(), width(), g.height());
        if (k > 0 && pos.y() > g.bottom() && pos.y() < m_lstRows.at(k - 1)->geometry().top())
            return QRect(QPoint(0, g.bottom()), QPoint(right, m_lstRows.at(k - 1)->geometry().top() - 1));
    }
    return QRect(QPoint(0, 0), QPoint(right, m_lstRows.last()->geometry().top() - 1));
}

void CProfilePresetsWnd::mousePressEvent(QMouseEvent* event)
{
    // One drag per press: mouseMoveEvent starts no other until this is cleared again.
    m_bDragStarted = false;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (!ctrl)
        m_lstSelection.clear();
    for (int k = 0; k < m_lstRows.size(); k++) {
        CProfilePresetCtrl* row = m_lstRows.at(k);
        if (row->geometry().contains(event->pos())) {
            row->SetSelected(true);
            // The selection holds row indexes, each once, so a Ctrl press on a selected row leaves
            // it selected.
            if (!m_lstSelection.contains(k))
                m_lstSelection.append(k);
        } else if (!ctrl) {
            row->SetSelected(false);
        }
    }
    emit selChanged();
    update();
}

void CProfilePresetsWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton && m_lstSelection.size() == 1 && !m_bDragStarted)
        StartDragging(m_lstSelection.first(), event->modifiers() & Qt::ControlModifier);
}

void CProfilePresetsWnd::StartDragging(int index, bool copy)
{
    if (index < 0 || index >= m_lstRows.size())
        return;
    m_bDragStarted = true;
    COBPreset* dragged = m_pChannel->presets.at(index);
    CProfilePresetCtrl* draggedRow = m_lstRows.at(index);
    m_pHeldPreset = dragged;
    m_pHeldRow = draggedRow;
    m_bCopy = copy;
    // A move takes the preset out before the drag runs, so the drop position is worked out without
    // it. The channel and m_lstRows must lose the same index, because preset k and row k are
    // matched by position alone.
    if (!copy) {
        m_pChannel->presets.removeAt(index);
        m_pChannel->UpdatePresetIndexes();
        m_lstRows.removeAt(index);
        m_pLayout->removeWidget(draggedRow);
        draggedRow->hide();
        m_pLayout->activate();
    }
    // A drag inside the list carries the format alone: the drop takes the held preset.
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kPresetMimeFormat), QByteArray());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    const QPixmap picture = draggedRow->Picture();
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    // Has to return only when the drag is over: the code below judges the outcome by what
    // dropEvent left in the held pointers.
    dragRunner(drag);
    if (!m_pHeldPreset)
        return;
    if (m_pHeldPreset == dragged && !copy) {
        // Not dropped into the list, or its drop place had no free value: the preset goes
        // back exactly where it was, so a drag never takes a preset out of the channel.
        m_pChannel->presets.insert(index, dragged);
        m_pChannel->UpdatePresetIndexes();
        m_lstRows.insert(index, draggedRow);
        Relayout();
        UpdateDmxLevels(nullptr, false);
        update();
    } else if (m_pHeldPreset != dragged) {
        // dropEvent swapped in a copy that was not taken, so it is destroyed here while the
        // original stays in the list. A copy drag that ends without a drop still holds the
        // original and needs neither branch.
        delete m_pHeldPreset;
        m_pHeldRow->Detach();
        m_pHeldRow->deleteLater();
    }
    m_pHeldPreset = nullptr;
    m_pHeldRow = nullptr;
}

void CProfilePresetsWnd::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptDragFormat(event, kPresetMimeFormat);
}

void CProfilePresetsWnd::dragMoveEvent(QDragMoveEvent* event)
{
    MoveDropBand(this, event, kPresetMimeFormat, m_rcDrop, [this](const QPoint& pos) { return TargetSquare(pos); });
}

void CProfilePresetsWnd::dragLeaveEvent(QDragLeaveEvent*)
{
    ClearDropBand(this, m_rcDrop);
}

void CProfilePresetsWnd::dropEvent(QDropEvent* event)
{
    ClearDropBand(this, m_rcDrop);
    const QString format = QString::fromLatin1(kPresetMimeFormat);
    if (!event->mimeData()->hasFormat(format)) {
        event->ignore();
        return;
    }
    const int p = FindPreset(event->pos());
    if (m_pHeldPreset) {
        if (m_bCopy) {
            auto* copy = new COBPreset(*m_pHeldPreset);
            // The original stays in the channel and may be its default, so the copy must not bring
            // a second one.
            copy->defaultPreset = false;
            // The picture is read from the dragged row before m_pHeldRow is overwritten with the
            // new one.
            m_pHeldRow = new CProfilePresetCtrl(copy, m_pChannel, m_pHeldRow->Picture(), m_bDisplay3D, this);
            m_pHeldPreset = copy;
        }
        InsertExistingPreset(p);
    } else {
        SPresetDragData data;
        // A payload that does not read in full, or names no known preset type, is not ours.
        if (!DecodePresetDrag(event->mimeData()->data(format), data) || data.type < 0 ||
            data.type >= NB_PRESET_TYPES) {
            event->ignore();
            return;
        }
        const obPresetType type = static_cast<obPresetType>(data.type);
        if (event->keyboardModifiers() & Qt::ControlModifier) {
            // Over row k, p is k + 1, so p - 1 is the row under the pointer.
            UpdateCurrentPreset(p - 1, type, data.name, data.path, data.effect, data.colors[0], data.colors[1],
                                data.colors[2], data.colors[3], data.picture);
        } else {
            InsertDropPreset(p, type, data.name, data.path, data.effect, data.colors[0], data.colors[1],
                             data.colors[2], data.colors[3], data.picture);
            // The size is read after the insertion: a drop on the top one of three rows gives p =
            // 3, the list then holds four, and 3 == 4 - 1 asks for the scroll.
            if (p == -1 || p == m_lstRows.size() - 1)
                if (auto* owner = dynamic_cast<IProfilePresetsOwner*>(m_pOwner))
                    owner->RequestScroll();
        }
    }
    update();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CProfilePresetsWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // A null rectangle means that no band is shown.
    if (!m_rcDrop.isNull())
        painter.fillRect(m_rcDrop, PatchSkinColor(4, QColor(90, 140, 220)));
}
