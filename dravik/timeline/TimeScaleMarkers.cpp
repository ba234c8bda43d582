/*
 * Keeps the ruler's markers, the current one and the selection. The list owns the markers while
 * the other two only point into it, so they are emptied before markers are deleted. The searches
 * compare times and do not rely on list order. Other parts learn of changes by signals, sent once
 * the list and layout are up to date.
 */
#include "timeline/TimeScaleCtrl.h"

#include "mainwindow/DravikKeys.h"
#include "show/Show.h"
#include "show/TimeLineRules.h"
#include "show/TimeMarker.h"

void CTimeScaleCtrl::SetMarkers(const QList<CTimeMarker*>& markers)
{
    // Deletes the former markers, so the new list must not share any pointer with the old one.
    Release();
    m_markers = markers;
    LayoutMarkers();
    update();
}

QList<CTimeMarker*> CTimeScaleCtrl::GetSelectedMarkers() const
{
    QList<CTimeMarker*> markers;
    for (const SSelected& s : m_selected)
        markers.append(s.marker);
    return markers;
}

void CTimeScaleCtrl::EnableMarkers(bool enable)
{
    m_markersEnabled = enable;
    // A lock outweighs this call; the wish is still stored, and UpdateShow() combines the two.
    if (!m_markerLock)
        m_markersEditable = enable;
}

void CTimeScaleCtrl::LockMarkers()
{
    SetMarkerLock(!m_markerLock);
}

void CTimeScaleCtrl::SetMarkerLock(bool lock)
{
    m_markerLock = lock;
    m_markersEditable = !lock;
}

void CTimeScaleCtrl::LayoutMarkers()
{
    for (CTimeMarker* marker : qAsConst(m_markers))
        LayoutMarker(marker);
}

void CTimeScaleCtrl::LayoutMarker(CTimeMarker* marker) const
{
    if (m_pxPerStep > 0 && marker->time >= m_firstTime && marker->time <= GetLastTime()) {
        marker->x = GetTimeAbscisse(marker->time);
        marker->glyphRect = QRect(marker->x - 8, 17, 16, 16);
    } else {
        // An x of -1 marks a marker out of view, which SelectOnly() tests; the empty rectangle
        // leaves nothing to hit or draw.
        marker->x = -1;
        marker->glyphRect = QRect();
    }
}

CTimeMarker* CTimeScaleCtrl::AddMarker(const QPoint& point)
{
    int x = point.x();
    // A pixel left of time 0 gives a negative time, hence the lower bound. GetTimeValue() rewrites
    // x, so it works on a local copy.
    auto* marker = new CTimeMarker(qMax(0, GetTimeValue(x)), -1);
    m_markers.append(marker);
    LayoutMarker(marker);
    update();
    emit undoPoint();
    return marker;
}

CTimeMarker* CTimeScaleCtrl::AddMarker(int t)
{
    auto* marker = new CTimeMarker(t, -1);
    m_markers.append(marker);
    // Sorted before undoPoint(), so that a snapshot taken on the signal has the final order.
    SortMarkers();
    LayoutMarker(marker);
    update();
    emit undoPoint();
    return marker;
}

int CTimeScaleCtrl::SelectedIndex(const CTimeMarker* marker) const
{
    for (int i = 0; i < m_selected.size(); ++i)
        if (m_selected[i].marker == marker)
            return i;
    return -1;
}

void CTimeScaleCtrl::SelectMarker(CTimeMarker* marker, bool bReset)
{
    if (bReset)
        m_selected.clear();
    m_curMarker = marker;
    // No marker is entered twice, as RemoveSelected() would then delete it twice.
    if (marker && SelectedIndex(marker) < 0)
        m_selected.append({marker, 0, marker->time});
    update();
}

void CTimeScaleCtrl::ResetMarkerSelection()
{
    m_curMarker = nullptr;
    m_selected.clear();
    update();
}

void CTimeScaleCtrl::SelectOnly(CTimeMarker* marker)
{
    SelectMarker(marker, true);
    // A marker out of view is brought in by EnsureVisible(), which moves the thumb and lays the
    // markers out again.
    if (marker->x >= 0)
        update();
    else
        EnsureVisible(marker->time);
    lastSelectedArea = 2;
    emit selChanged(true, false);
}

void CTimeScaleCtrl::SetSelMarker(int index)
{
    if (index >= 0 && index < m_markers.size())
        SelectOnly(m_markers.at(index));
}

void CTimeScaleCtrl::PrevMarker()
{
    // Starts at the current marker, or at the cursor without one. Of markers at 1000, 5000 and
    // 9000 with 5000 current, 1000 is chosen; with nothing earlier the selection stays.
    const int from = m_curMarker ? m_curMarker->time : m_curTime;
    CTimeMarker* best = nullptr;
    for (CTimeMarker* marker : qAsConst(m_markers)) {
        if (marker == m_curMarker || marker->time >= from || from - marker->time >= m_length)
            continue;
        if (!best || marker->time > best->time)
            best = marker;
    }
    if (best)
        SelectOnly(best);
}

void CTimeScaleCtrl::NextMarker()
{
    const int from = m_curMarker ? m_curMarker->time : m_curTime;
    CTimeMarker* best = nullptr;
    for (CTimeMarker* marker : qAsConst(m_markers)) {
        if (marker == m_curMarker || marker->time <= from || marker->time - from >= m_length)
            continue;
        if (!best || marker->time < best->time)
            best = marker;
    }
    if (best)
        SelectOnly(best);
}

CTimeMarker* CTimeScaleCtrl::GetNextMarker() const
{
    CTimeMarker* best = nullptr;
    for (CTimeMarker* marker : m_markers) {
        // Starts at the cursor even when a marker is current, and the result is null when none
        // follows.
        if (marker->time <= m_curTime || marker->time - m_curTime >= m_length)
            continue;
        if (!best || marker->time < best->time)
            best = marker;
    }
    return best;
}

void CTimeScaleCtrl::SetSelMarkerTime(int t)
{
    if (!m_curMarker)
        return;
    m_curMarker->time = t;
    LayoutMarker(m_curMarker);
    update();
    // False tells the listener that the marker's text and time field need no refresh.
    emit markerChanged(false);
}

void CTimeScaleCtrl::RemoveSelected()
{
    if (!m_curMarker)
        return;
    // A copy, because the selection is emptied before the markers it points at are freed.
    const QList<CTimeMarker*> removed = GetSelectedMarkers();
    m_selected.clear();
    m_curMarker = nullptr;
    for (CTimeMarker* marker : removed) {
        // Out of the list first: the show renumbers the buttons from the list as it stands.
        m_markers.removeOne(marker);
        m_show.UpdateMarker(marker, nullptr);
        delete marker;
    }
    update();
    emit selChanged(false, false);
    emit undoPoint();
    SetModified();
}

void CTimeScaleCtrl::SortMarkers()
{
    QList<CTimeMarker*> sorted;
    for (CTimeMarker* marker : qAsConst(m_markers)) {
        int i = 0;
        // Equal times keep their former order, since a marker goes behind those with the same
        // time.
        while (i < sorted.size() && sorted.at(i)->time <= marker->time)
            ++i;
        sorted.insert(i, marker);
    }
    m_markers = sorted;
}
