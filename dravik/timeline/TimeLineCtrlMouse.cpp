#include "timeline/TimeLineCtrl.h"

#include <QMouseEvent>
#include <QToolTip>

#include "mainwindow/DravikKeys.h"
#include "show/MediaTimeBlock.h"
#include "show/TimeLineRules.h"
#include "show/TimeMarker.h"
#include "timeline/TimeScaleCtrl.h"

bool CTimeLineCtrl::InLeftArea(const CTimeBlock* block, const QPoint& p) const
{
    return !block->rect.isNull() && ruler->GetFirstTime() < block->start && p.x() >= block->rect.left()
           && p.x() <= block->rect.left() + RESIZE_AREA - 1 && block->rect.contains(p);
}

bool CTimeLineCtrl::InRightArea(const CTimeBlock* block, const QPoint& p) const
{
    const bool endVisible = block->stop <= 0 || ruler->GetLastTime() > block->stop;
    return !block->rect.isNull() && endVisible && p.x() >= block->rect.right() - RESIZE_AREA + 1
           && p.x() <= block->rect.right() && block->rect.contains(p);
}

void CTimeLineCtrl::SetOffsets(int x)
{
    for (SSelected& s : m_selected)
        s.offset = x - ruler->GetTimeAbscisse(s.block->start);
}

void CTimeLineCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool right = event->button() == Qt::RightButton;
    m_pressPos = p;
    m_pressMods = event->modifiers();
    m_buttonDown = true;
    m_moved = false;

    CTimeBlock* hit = nullptr;
    CTimeLine* hitLine = nullptr;
    for (CTimeLine* line : qAsConst(lines)) {
        if (line->rect.contains(p))
            curLine = line;
        for (CTimeBlock* block : qAsConst(line->blocks)) {
            if (!hit && !block->rect.isNull() && block->rect.contains(p)) {
                hit = block;
                hitLine = line;
            }
        }
    }

    if (hit) {
        if (SelectedIndex(hit) >= 0) {
            if (ctrl) {
                ResetSelected(hit);
                UpdateBackground();
            } else {
                curBlock = hit;
                curLine = hitLine;
                SetOffsets(p.x());
            }
        } else {
            if (!ctrl)
                m_selected.clear();
            curBlock = hit;
            curLine = hitLine;
            m_selected.append({hit, hitLine, 0});
            SetOffsets(p.x());
            UpdateBackground();
        }
        lastSelectedArea = 1;
        emit selChanged(curBlock != nullptr);
        if (right) {
            m_buttonDown = false;
            if (blockMenu)
                blockMenu(hit, event->globalPos());
            return;
        }
        if (event->button() == Qt::LeftButton && curBlock == hit) {
            m_leftResize = InLeftArea(hit, p);
            m_rightResize = !m_leftResize && InRightArea(hit, p);
        }
        return;
    }

    if (curBlock && !ctrl) {
        ResetSelection();
        UpdateBackground();
        emit selChanged(false);
    }
    if (right) {
        m_buttonDown = false;
        if (defaultMenu)
            defaultMenu(event->globalPos());
        return;
    }
    m_band = true;
    m_bandRect = QRect(p, p);
}

CTimeMarker* CTimeLineCtrl::MarkerNear(int x) const
{
    for (CTimeMarker* marker : ruler->GetMarkers())
        if (marker->x >= 0 && qAbs(x - marker->x) <= SNAP)
            return marker;
    return nullptr;
}

void CTimeLineCtrl::MagnetBlock(const QPoint& p, int mode)
{
    CTimeBlock* block = curBlock;
    CTimeLine* line = LineOf(block);
    if (!block || !line)
        return;
    auto otherWithStop = [&](int x) -> CTimeBlock* {
        for (CTimeBlock* other : qAsConst(line->blocks))
            if (other != block && other->stop > 0 && !other->rect.isNull()
                && qAbs(x - ruler->GetTimeAbscisse(other->stop)) <= SNAP)
                return other;
        return nullptr;
    };

    if (mode == 1) {
        int x = p.x();
        int t = qBound(GetBlockStartTimeMin(line, block), ruler->GetTimeValue(x), GetBlockStartTimeMax(block));
        if (CTimeMarker* marker = MarkerNear(x)) {
            t = marker->time;
            block->startMarker = marker;
        } else {
            block->startMarker = nullptr;
            if (CTimeBlock* other = otherWithStop(x))
                t = other->stop;
        }
        t = qMax(0, t);
        if (block->length > 0)
            block->length += block->start - t;
        block->start = t;
    } else if (mode == 2) {
        int x = p.x();
        int t = qBound(GetBlockStopTimeMin(block), ruler->GetTimeValue(x), GetBlockStopTimeMax(line, block));
        if (CTimeMarker* marker = MarkerNear(x)) {
            block->length = marker->time - block->start;
        } else {
            block->startMarker = nullptr;
            for (CTimeBlock* other : qAsConst(line->blocks)) {
                if (other != block && !other->rect.isNull() && qAbs(x - other->rect.left()) <= SNAP) {
                    t = other->start;
                    break;
                }
            }
            block->length = t - block->start;
        }
    } else {
        int x = p.x() - (m_selected.isEmpty() ? 0 : m_selected.first().offset);
        if (CTimeMarker* marker = MarkerNear(x)) {
            block->start = marker->time;
            block->startMarker = marker;
        } else {
            block->startMarker = nullptr;
            if (CTimeBlock* other = otherWithStop(x))
                block->start = qMax(0, other->stop);
            else
                block->start = qMax(0, ruler->GetTimeValue(x));
        }
    }
    UpdateLineBlocks(line, true);
}

void CTimeLineCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    if (!m_buttonDown) {
        // Hover: the resize arrow over an edge, a tool tip over a body.
        bool edge = false;
        for (const CTimeLine* line : qAsConst(lines)) {
            for (const CTimeBlock* block : line->blocks) {
                if (block->rect.isNull() || !block->rect.contains(p))
                    continue;
                edge = InLeftArea(block, p) || InRightArea(block, p);
                if (!edge) {
                    const QString tip = line->IsMedia() ? static_cast<const CMediaTimeBlock*>(block)->file
                                                        : block->title;
                    setToolTip(tip);
                }
            }
        }
        if (edge != m_resizeCursor) {
            m_resizeCursor = edge;
            if (edge)
                setCursor(Qt::SizeHorCursor);
            else
                unsetCursor();
        }
        return;
    }
    if (m_band) {
        m_bandRect = QRect(m_pressPos, p).normalized();
        update();
        return;
    }
    if (!curBlock || blockLock)
        return;
    m_moved = true;
    if (m_leftResize) {
        MagnetBlock(p, 1);
    } else if (m_rightResize) {
        MagnetBlock(p, 2);
    } else if (m_selected.size() <= 1) {
        CTimeLine* from = LineOf(curBlock);
        if (from && !from->IsMedia() && !from->rect.contains(p)) {
            for (CTimeLine* to : qAsConst(lines)) {
                if (to == from || to->IsMedia() || !to->rect.contains(p))
                    continue;
                from->blocks.removeOne(curBlock);
                UpdateLineBlocks(from, true);
                to->blocks.append(curBlock);
                curLine = to;
                if (!m_selected.isEmpty())
                    m_selected.first().line = to;
                break;
            }
        }
        MagnetBlock(p, 0);
    } else {
        for (SSelected& s : m_selected) {
            int x = p.x() - s.offset;
            s.block->start = qMax(0, ruler->GetTimeValue(x));
            s.block->startMarker = nullptr;
            UpdateLineBlocks(s.line, false);
        }
        UpdateBlocks(nullptr);
    }
    emit timeBlockChanged();
    SetModified();
}

void CTimeLineCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    if (m_band) {
        m_band = false;
        const QRect band = m_bandRect.normalized();
        m_bandRect = QRect();
        if (band.isValid() && band.width() > 1 && band.height() > 1) {
            const bool ctrl = m_pressMods & Qt::ControlModifier;
            for (CTimeLine* line : qAsConst(lines)) {
                for (CTimeBlock* block : qAsConst(line->blocks)) {
                    if (block->rect.isNull() || !block->rect.intersects(band))
                        continue;
                    if (SelectedIndex(block) >= 0) {
                        if (ctrl)
                            ResetSelected(block);
                        else
                            curLine = line;
                    } else {
                        m_selected.append({block, line, 0});
                        curBlock = block;
                        curLine = line;
                    }
                }
            }
            UpdateBackground();
            lastSelectedArea = 1;
            emit selChanged(curBlock != nullptr);
        }
        update();
    } else if (m_moved && curBlock) {
        emit eventPoint(m_leftResize ? 0 : m_rightResize ? 1 : 2, curBlock);
    }
    m_buttonDown = false;
    m_leftResize = false;
    m_rightResize = false;
    m_moved = false;
}
