/*
 * Turns mouse input on the time scale into one of several drags: the zoom thumb or one of its
 * grips, the selected markers, or the time cursor. The press picks the mode in m_drag and stores
 * where things stood; thumb and marker moves are then worked out from those stored values, so
 * rounding does not add up from one move to the next. The release clears the mode and sends the
 * closing signals. A cursor dragged close to an edge starts m_pagingTimer, and the paging slots
 * shift the view and put the cursor back at that edge.
 */
#include "timeline/TimeScaleCtrl.h"

#include <QMouseEvent>

#include "mainwindow/DravikKeys.h"
#include "show/TimeMarker.h"

void CTimeScaleCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->pos();
    m_pressX = pos.x();
    m_lastMoveX = pos.x();
    m_markersMoved = false;
    m_paged = false;

    if (pos.y() < BAR_HEIGHT) {
        if (pos.x() < m_thumbLeft || pos.x() >= m_thumbLeft + m_thumbWidth)
            return;
        m_pressThumbLeft = m_thumbLeft;
        m_pressThumbWidth = m_thumbWidth;
        // The left grip is tested first, so on a thumb narrower than two grips it wins where they
        // overlap.
        if (pos.x() < m_thumbLeft + GRIP)
            m_drag = DRAG_LEFT;
        else if (pos.x() >= m_thumbLeft + m_thumbWidth - GRIP)
            m_drag = DRAG_RIGHT;
        else
            m_drag = DRAG_THUMB;
        setCursor(m_drag == DRAG_THUMB ? Qt::SizeHorCursor : Qt::SplitHCursor);
        return;
    }

    CTimeMarker* hit = nullptr;
    for (CTimeMarker* marker : qAsConst(m_markers)) {
        if (!marker->glyphRect.isNull() && marker->glyphRect.contains(pos)) {
            hit = marker;
            break;
        }
    }
    if (hit) {
        const bool ctrl = event->modifiers() & Qt::ControlModifier;
        const int index = SelectedIndex(hit);
        // A plain press on an unselected marker replaces the selection and Ctrl adds to it. A
        // plain press on a selected one keeps the whole selection, so that a group can be dragged.
        if (index < 0) {
            if (!ctrl)
                m_selected.clear();
            m_selected.append({hit, 0, hit->time});
            m_curMarker = hit;
        } else if (ctrl) {
            m_selected.removeAt(index);
            if (m_curMarker == hit)
                m_curMarker = m_selected.isEmpty() ? nullptr : m_selected.last().marker;
        } else {
            m_curMarker = hit;
        }
        // Retaken for the whole selection on each press, because the positions and times stored
        // when a marker was selected may have changed since.
        for (SSelected& s : m_selected) {
            s.offset = m_pressX - s.marker->x;
            s.pressTime = s.marker->time;
        }
        m_drag = DRAG_MARKERS;
        update();
        lastSelectedArea = 2;
        emit selChanged(!m_selected.isEmpty(), true);
        return;
    }

    if (!m_selected.isEmpty() || m_curMarker) {
        m_selected.clear();
        m_curMarker = nullptr;
        emit selChanged(false, true);
    }
    m_drag = DRAG_CURSOR;
    // The lock is taken before the cursor moves; the release of this drag sends the matching
    // posUnlock.
    emit posLock();
    MoveCursorTo(pos.x());
}

void CTimeScaleCtrl::MoveCursorTo(int x)
{
    x = qMax(0, x);
    const int t = qMin(GetTimeValue(x), m_length);
    SetCurTime(t, true);
}

void CTimeScaleCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const int x = event->pos().x();
    const int dx = x - m_pressX;
    switch (m_drag) {
    case DRAG_THUMB:
        m_thumbLeft = m_pressThumbLeft + dx;
        m_thumbWidth = m_pressThumbWidth;
        break;
    case DRAG_LEFT: {
        const int right = m_pressThumbLeft + m_pressThumbWidth;
        // The right edge stays fixed while the left one moves. With left 100, width 50 and dx -130
        // the left edge stops at 0 and the width becomes 150.
        m_thumbLeft = qBound(0, m_pressThumbLeft + dx, right - THUMB_MIN);
        m_thumbWidth = right - m_thumbLeft;
        break;
    }
    case DRAG_RIGHT:
        m_thumbLeft = m_pressThumbLeft;
        m_thumbWidth = qBound<int>(THUMB_MIN, m_pressThumbWidth + dx, m_trackWidth - m_thumbLeft);
        break;
    case DRAG_CURSOR: {
        // Paging stops when the mouse turns back towards the middle.
        if ((m_pagingDir < 0 && x > m_lastMoveX) || (m_pagingDir > 0 && x < m_lastMoveX))
            StopPaging();
        m_lastMoveX = x;
        MoveCursorTo(x);
        // Looks at the cursor after the move: on a track 1000 wide, paging starts at 30 or less,
        // or at 970 or more. Paging back also needs m_firstTime to be at least 41.
        if (!m_pagingDir) {
            if (m_curX <= m_trackWidth * 3 / 100 && m_firstTime >= 41)
                m_pagingDir = -1;
            else if (m_curX >= m_trackWidth * 97 / 100)
                m_pagingDir = 1;
            if (m_pagingDir)
                m_pagingTimer.start();
        }
        return;
    }
    case DRAG_MARKERS: {
        if (!m_markersEditable || m_selected.isEmpty())
            return;
        // The marker under the mouse snaps to the scale; the others keep their distance.
        SSelected* anchor = &m_selected.last();
        for (SSelected& s : m_selected)
            if (s.marker == m_curMarker)
                anchor = &s;
        int ax = x - anchor->offset;
        // One shift in time serves the whole selection. If the anchor was pressed at 5000 and now
        // reads 5200, a marker pressed at 8000 goes to 8200.
        const int delta = GetTimeValue(ax) - anchor->pressTime;
        bool moved = false;
        for (SSelected& s : m_selected) {
            const int t = s.pressTime + delta;
            // A marker that would land at 0 or below keeps its present time while the rest move
            // on.
            if (t > 0 && t != s.marker->time) {
                s.marker->time = t;
                LayoutMarker(s.marker);
                moved = true;
            }
        }
        if (moved) {
            m_markersMoved = true;
            update();
            emit markerChanged(true);
        }
        return;
    }
    default:
        return;
    }
    ClampThumb();
    UpdateZoomPercent();
    UpdateScale();
    update();
}

void CTimeScaleCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    const eDrag drag = m_drag;
    m_drag = DRAG_NONE;
    unsetCursor();
    const bool paged = m_paged;
    StopPaging();
    // Moving the whole thumb ends in the default branch, so it does not call SetModified as
    // resizing by a grip does.
    switch (drag) {
    case DRAG_CURSOR:
        if (paged)
            emit posChanged();
        emit posUnlock();
        SetModified();
        break;
    case DRAG_LEFT:
    case DRAG_RIGHT:
        SetModified();
        break;
    case DRAG_MARKERS:
        if (m_markersMoved) {
            // Times change freely during the drag; the list is put in order here, before the
            // listeners are told.
            SortMarkers();
            emit timeMarkerChanged();
            emit undoPoint();
        }
        break;
    default:
        break;
    }
}

void CTimeScaleCtrl::StopPaging()
{
    m_pagingDir = 0;
    m_pagingTimer.stop();
}

void CTimeScaleCtrl::OnPrevPage()
{
    if (m_thumbWidth <= 0)
        return;
    // The step grows as the thumb narrows: a track of 1000 with a thumb of 100 gives 0.03. The
    // check above keeps the divisor from being zero.
    PrevPage(0.003f * m_trackWidth / m_thumbWidth);
    m_paged = true;
    MoveCursorTo(m_trackWidth * 3 / 100);
}

void CTimeScaleCtrl::OnNextPage()
{
    if (m_thumbWidth <= 0)
        return;
    NextPage(0.003f * m_trackWidth / m_thumbWidth);
    m_paged = true;
    MoveCursorTo(m_trackWidth * 97 / 100);
}
