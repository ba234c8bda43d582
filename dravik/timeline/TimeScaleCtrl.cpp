/*
 * Holds the ruler's zoom and conversion arithmetic. The thumb's left edge and width in track
 * pixels are the source; UpdateScale() derives span, step, pixels per step and first time from
 * them, lays out the markers and emits timeChanged() when something moved. The methods here that
 * move the thumb therefore clamp it first and call UpdateScale() after. Until the first show there
 * is no usable width, so Init() parks its view in the pending fields and Layout() applies it.
 */
#include "timeline/TimeScaleCtrl.h"

#include <QResizeEvent>

#include <climits>

#include "show/Show.h"
#include "show/TimeLineRules.h"
#include "show/TimeMarker.h"

namespace {
// Applies to visible spans shorter than `below`; `step` is in milliseconds and divides evenly by
// `subdivisions`.
struct SStep {
    int below;
    int step;
    int subdivisions;
};
// Rows must rise by `below`, because the first match wins. A span of 90000 passes over the first
// row and takes the second: steps of 5000 in 5 parts of 1000 each.
const SStep kSteps[] = {
    {20000, 1000, 5},     {120000, 5000, 5},     {360000, 15000, 5},   {1200000, 60000, 6},
    {7200000, 300000, 5}, {21600000, 900000, 5}, {INT_MAX, 3600000, 6},
};
}

CTimeScaleCtrl::CTimeScaleCtrl(CShow& show, QWidget* parent) : QWidget(parent), m_show(show)
{
    setFixedHeight(HEIGHT);
    setMouseTracking(false);
    m_pagingTimer.setInterval(50);
    connect(&m_pagingTimer, &QTimer::timeout, this, [this] {
        if (m_pagingDir < 0)
            OnPrevPage();
        else if (m_pagingDir > 0)
            OnNextPage();
    });
    StepOf(m_span, m_step, m_subdiv);
}

CTimeScaleCtrl::~CTimeScaleCtrl()
{
    Release();
}

void CTimeScaleCtrl::StepOf(int span, int& step, int& subdivisions)
{
    for (const SStep& s : kSteps) {
        if (span < s.below) {
            step = s.step;
            subdivisions = s.subdivisions;
            return;
        }
    }
}

QString CTimeScaleCtrl::TickLabel(int seconds)
{
    const int h = seconds >= 3600 ? seconds / 3600 : 0;
    const int m = seconds % 3600 / 60;
    const int s = seconds % 60;
    // Exactly 24 hours still gets a label: 86400 gives "24h", 86401 an empty string.
    if (h > 24 || (h == 24 && (m || s)))
        return QString();
    // Parts that are zero are left out, so 3605 gives "1h 5s"; only 0 itself is written as "0s".
    if (h == 0) {
        if (m == 0)
            return tr("%1s").arg(s);
        return s ? tr("%1m %2s").arg(m).arg(s) : tr("%1m").arg(m);
    }
    if (m == 0)
        return s ? tr("%1h %2s").arg(h).arg(s) : tr("%1h").arg(h);
    return s ? tr("%1h %2m %3s").arg(h).arg(m).arg(s) : tr("%1h %2m").arg(h).arg(m);
}

void CTimeScaleCtrl::Init(int curTime, int zoomPos, int zoomSize)
{
    const bool valid = zoomPos >= 0 && zoomSize > 0;
    if (!valid) {
        m_pendingSet = false;
        m_pendingFull = true;
        m_zoomPercent = 100;
        if (m_shown)
            Layout();
        return;
    }
    if (!m_shown) {
        m_pendingSet = true;
        m_pendingFull = false;
        m_pendingPos = zoomPos;
        m_pendingSize = zoomSize;
        m_pendingCur = curTime;
        m_zoomPercent = zoomSize / 10;
        return;
    }
    m_curTime = curTime;
    // Per mille of the track to pixels: position 250 on a track of 800 starts at 200.
    m_thumbLeft = int(qint64(zoomPos) * m_trackWidth / 1000);
    m_thumbWidth = qMax<int>(THUMB_MIN, int(qint64(zoomSize) * m_trackWidth / 1000));
    ClampThumb();
    UpdateZoomPercent();
    UpdateScale(true);
}

void CTimeScaleCtrl::SetTimeMax(int len)
{
    m_length = qBound(0, len, int(MAX_LENGTH));
    // The span is used as a divisor, so it stays at least 1 even for an empty tab.
    m_span = qMax(1, m_length);
    m_firstTime = 0;
    m_curTime = 0;
    // Silences SetZoom() and UpdateScale(), so listeners get one timeChanged() at the end, with
    // everything settled. UpdateScale() is called as well because SetZoom() only stores the
    // percentage before the first show.
    m_quiet = true;
    SetZoom(m_zoomPercent);
    UpdateScale();
    m_quiet = false;
    update();
    emit timeChanged();
}

void CTimeScaleCtrl::SetZoom(int percent)
{
    m_zoomPercent = percent;
    if (!m_shown)
        return;
    // 0 percent gives the minimum width and 100 the whole track. On a track of 860, 25 percent
    // gives 800 * 25 / 100 + 60 = 260 pixels. The left edge stays unless clamping moves it.
    const int right = m_thumbLeft + (m_trackWidth - THUMB_MIN) * percent / 100 + THUMB_MIN;
    m_thumbWidth = right - m_thumbLeft;
    ClampThumb();
    UpdateScale();
    update();
}

int CTimeScaleCtrl::GetZoomPos() const
{
    // Layout() keeps the track at THUMB_MIN or wider, so this never divides by zero. Both
    // conversions round down: 250 on a track of 855 becomes pixel 213 and comes back as 249.
    return int(qint64(m_thumbLeft) * 1000 / m_trackWidth);
}

int CTimeScaleCtrl::GetZoomSize() const
{
    return int(qint64(m_thumbWidth) * 1000 / m_trackWidth);
}

void CTimeScaleCtrl::SetCurTime(int t, bool bNotify)
{
    m_curTime = t;
    m_curX = GetTimeAbscisse(t);
    update();
    if (bNotify)
        emit posChanged();
}

void CTimeScaleCtrl::SetPlayTime(int t)
{
    m_curTime = t;
    m_curX = GetTimeAbscisse(t);
    // NextPage() repaints and recomputes the cursor's x through UpdateScale(), so that branch
    // needs no update() of its own.
    if (m_curX >= m_trackWidth * 97 / 100)
        NextPage(0.9f);
    else
        update();
}

int CTimeScaleCtrl::GetTimeAbscisse(int t) const
{
    if (m_step <= 0)
        return 0;
    // Far-off times (a scale of a 0 ms tab) stay within what a painter can take.
    const qint64 x = (qint64(t) - m_firstTime) * m_pxPerStep / m_step;
    return int(qBound<qint64>(-(1 << 24), x, 1 << 24));
}

int CTimeScaleCtrl::GetTimeValue(int& x) const
{
    // A scale squeezed to no pixels per step has no time per pixel: the view's start.
    if (m_pxPerStep <= 0)
        return m_firstTime;
    // With first time 0 and 100 pixels per step of 1000, x 57 is 570 ms, rounded to 560, and x
    // becomes 56. The value is bounded before it is narrowed to int.
    const qint64 raw = m_firstTime + qint64(x) * m_step / m_pxPerStep;
    const int t = TimeLineRules::RoundTime(int(qBound<qint64>(INT_MIN / 2, raw, INT_MAX / 2)));
    x = GetTimeAbscisse(t);
    return t;
}

int CTimeScaleCtrl::GetLastTime() const
{
    if (m_pxPerStep <= 0)
        return m_firstTime;
    return int(qMin<qint64>(INT_MAX, m_firstTime + qint64(m_trackWidth - 1) * m_step / m_pxPerStep));
}

void CTimeScaleCtrl::PrevPage(float f)
{
    // The thumb is THUMB_MIN wider than the share of the track it stands for, so a page is
    // measured without that part. At least one pixel keeps the smallest thumb moving.
    const int move = qMax(1, int(f * (m_thumbWidth - THUMB_MIN)));
    m_thumbLeft -= move;
    ClampThumb();
    UpdateZoomPercent();
    UpdateScale();
    update();
}

void CTimeScaleCtrl::NextPage(float f)
{
    const int move = qMax(1, int(f * (m_thumbWidth - THUMB_MIN)));
    m_thumbLeft += move;
    ClampThumb();
    UpdateZoomPercent();
    UpdateScale();
    update();
}

void CTimeScaleCtrl::EnsureVisible(int t)
{
    if (m_curTime < 0 || m_curTime > m_length)
        return;
    // A time exactly on either edge counts as out of sight.
    if (t > m_firstTime && t < GetLastTime())
        return;
    // Centres t where there is room: with a span of 60000 in a tab of 600000, t 300000 gives a
    // view starting at 270000.
    const int first = qBound(0, t - m_span / 2, qMax(0, m_length - m_span));
    if (m_length > 0 && m_trackWidth > THUMB_MIN)
        m_thumbLeft = int(qint64(first) * (m_trackWidth - THUMB_MIN) / m_length);
    ClampThumb();
    UpdateScale(true);
    update();
}

void CTimeScaleCtrl::UpdateShow()
{
    m_markersEditable = m_markersEnabled && !m_markerLock;
    Layout();
    update();
}

void CTimeScaleCtrl::Release()
{
    // Before the deletion, since the selection points at the same markers.
    ResetMarkerSelection();
    qDeleteAll(m_markers);
    m_markers.clear();
}

void CTimeScaleCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_shown)
        Layout();
}

void CTimeScaleCtrl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // Read before Layout(), which clears m_pendingSet; the cursor is placed afterwards because its
    // x needs the finished scale.
    const int pendingCur = m_pendingSet ? m_pendingCur : 0;
    Layout();
    if (pendingCur > 0)
        SetCurTime(pendingCur, false);
}

void CTimeScaleCtrl::Layout()
{
    m_background = QPixmap();
    const int oldWidth = m_trackWidth;
    m_trackWidth = qMax(width(), int(THUMB_MIN));
    if (m_pendingSet) {
        m_thumbLeft = int(qint64(m_pendingPos) * m_trackWidth / 1000);
        m_thumbWidth = qMax<int>(THUMB_MIN, int(qint64(m_pendingSize) * m_trackWidth / 1000));
        m_pendingSet = false;
    } else if (m_pendingFull) {
        m_thumbLeft = 0;
        m_thumbWidth = m_trackWidth;
        m_pendingFull = false;
    } else if (oldWidth != m_trackWidth && oldWidth > 0) {
        // A resize keeps the thumb's relative centre, held doubled to avoid halves. Left 100 and
        // width 200 on a track of 800 become left 50 and width 100 on 400.
        const qint64 centre = (2 * qint64(m_thumbLeft) + m_thumbWidth) * m_trackWidth / oldWidth;
        m_thumbWidth = qMax<int>(THUMB_MIN, int(qint64(m_thumbWidth) * m_trackWidth / oldWidth));
        m_thumbLeft = int((centre - m_thumbWidth) / 2);
    }
    ClampThumb();
    UpdateZoomPercent();
    UpdateScale();
    update();
}

void CTimeScaleCtrl::ClampThumb()
{
    // Width first, as the limit of the left edge depends on it.
    m_thumbWidth = qBound<int>(THUMB_MIN, m_thumbWidth, m_trackWidth);
    m_thumbLeft = qBound(0, m_thumbLeft, m_trackWidth - m_thumbWidth);
}

void CTimeScaleCtrl::UpdateZoomPercent()
{
    if (m_trackWidth > THUMB_MIN)
        m_zoomPercent = (m_thumbWidth - THUMB_MIN) * 100 / (m_trackWidth - THUMB_MIN);
}

void CTimeScaleCtrl::UpdateScale(bool force)
{
    const int oldSpan = m_span;
    const int oldPx = m_pxPerStep;
    const int oldFirst = m_firstTime;
    const int w = m_trackWidth;
    const int a = qMin(m_thumbWidth, w - 5) - THUMB_MIN;
    const int b = w - THUMB_MIN;
    if (a > 0 && b > 0)
        m_span = int(qint64(m_length) * qMin(a, b) / b);
    m_span = qMax(1, m_span);
    StepOf(m_span, m_step, m_subdiv);
    m_pxPerStep = int(qint64(w) * m_step / m_span);
    // Rounded down so that subdivisions fall on whole pixels: 47 pixels in 5 parts become 45, or 9
    // each.
    m_pxPerStep -= m_pxPerStep % m_subdiv;
    m_pxPerSub = m_pxPerStep / m_subdiv;
    const int unit = m_step / m_subdiv;
    m_firstTime = b > 0 ? int(qint64(m_thumbLeft) * m_length / b) : 0;
    // The view starts on a subdivision: with a unit of 1000, 12345 becomes 12000.
    m_firstTime = qMax(0, m_firstTime - m_firstTime % unit);
    // The cursor and the markers convert with the new scale, so they come after it.
    m_curX = GetTimeAbscisse(m_curTime);
    LayoutMarkers();
    m_background = QPixmap();
    if (!m_quiet && (force || oldSpan != m_span || oldPx != m_pxPerStep || oldFirst != m_firstTime))
        emit timeChanged();
}

void CTimeScaleCtrl::SetModified()
{
    m_show.mainWndFlags.modified = true;
}
