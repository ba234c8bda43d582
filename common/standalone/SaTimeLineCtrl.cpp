/*
 * Draws one area's scenes as bars along the time scale. Each paint builds the bars anew: every
 * scene's trigger yields its start days, each start becomes a begin and an end value in the unit
 * of the current view, and the scale turns these into pixels. The bars are then cut against each
 * other before they are drawn. Throughout, an end value of 0 or less means that no end is known,
 * and such a bar runs to the right end of the track.
 */
#include "standalone/SaTimeLineCtrl.h"

#include <QPainter>

#include <algorithm>
#include <functional>

#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "frame/OBTrigger.h"
#include "frame/SATrigger.h"
#include "standalone/SaPictures.h"
#include "standalone/SaTimeScaleCtrl.h"
#include "standalone/SceneTriggerData.h"

namespace {

// A smaller e replaces a larger one, and any replaces none.
void Earlier(int& e, int candidate)
{
    // The -1 of an endless scene counts as no end here, so any stop or release replaces it.
    if (e <= 0 || candidate < e)
        e = candidate;
}

// An unset time counts as midnight, or as no length.
int Ms(const QTime& time) { return time.isValid() ? time.msecsSinceStartOfDay() : 0; }

bool DayQualifies(const CSATrigger& t, const QDate& day)
{
    // QDate counts weekdays from 1 for Monday, while the trigger's weekdays, days and months count
    // from 0.
    if (!t.bDaysOfWeek[day.dayOfWeek() - 1])
        return false;
    const int d = day.day() - 1;
    const int month = day.month() - 1;
    if (t.ucDayStart <= t.ucDayStop)
        return d >= t.ucDayStart && d <= t.ucDayStop && t.bMonths[month];
    // The range runs on into the next month.
    if (d >= t.ucDayStart && t.bMonths[month])
        return true;
    // These days belong to the range begun a month earlier, so that month must be enabled. With
    // start 24, stop 4 and January set, 3 February has d = 2 and month = 1, and (1 + 11) % 12 = 0
    // finds January; for January itself the sum gives 11, December.
    return d <= t.ucDayStop && t.bMonths[(month + 11) % 12];
}

} // namespace

CSaTimeLineCtrl::CSaTimeLineCtrl(int areaIndex, CSaTimeScaleCtrl* scale, QWidget* parent)
    : QWidget(parent), area(areaIndex), m_scale(scale)
{
}

CSaTimeLineCtrl::SRange CSaTimeLineCtrl::Range() const
{
    SRange r;
    int left = m_scale->Track().left();
    int right = m_scale->Track().right();
    r.t0 = m_scale->GetTimeValue(left);
    r.t1 = m_scale->GetTimeValue(right);
    if (m_scale->TimeMode() == CSaTimeScaleCtrl::TIME_DAY) {
        r.d0 = m_scale->CurDate();
        // The day after the shown one, so that an endless scene without a stop date is not past
        // its last day.
        r.d1 = r.d0.addDays(1);
    } else {
        r.d0 = m_scale->DateOfValue(r.t0).date();
        r.d1 = m_scale->DateOfValue(r.t1).date();
    }
    return r;
}

QList<CSceneTriggerData> CSaTimeLineCtrl::BuildBars() const
{
    QList<CSceneTriggerData> bars;
    if (!pSaShow || !m_scale->IsShown())
        return bars;
    const SRange range = Range();
    for (int k = 0; k < pSaShow->GetSaAreaSize(area); ++k)
        GetAllSceneTriggers(pSaShow->GetSaAreaScene(area, k), k, range, bars);
    return bars;
}

QList<CSceneTriggerData> CSaTimeLineCtrl::CutBars() const
{
    QList<CSceneTriggerData> bars = BuildBars();
    for (int i = 0; i < bars.size(); ++i) {
        // A bar with a negative colour index is not cut itself, but the others are still cut
        // against it. The work is done in place, so later bars meet the earlier ones as their own
        // turn left them.
        if (bars[i].colorIndex < 0)
            continue;
        for (int j = 0; j < bars.size(); ++j)
            if (j != i)
                bars[i].UpdateSceneRect(bars[j].rect);
    }
    return bars;
}

void CSaTimeLineCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), SaColor(SA_CLR_TIMELINE_BACK));
    for (const CSceneTriggerData& bar : CutBars())
        bar.DrawScene(&painter);
    painter.setPen(SaColor(SA_CLR_FRAME));
    painter.drawLine(0, 0, width() - 1, 0);
    // The cursor position counts from the track's left end; the line is drawn last so that it lies
    // over the bars.
    const int x = m_scale->Track().left() + m_scale->CursorPos();
    painter.setPen(Qt::red);
    painter.drawLine(x, 0, x, height() - 1);
}

void CSaTimeLineCtrl::GetAllSceneTriggers(ISaScene* scene, int index, const SRange& range,
                                          QList<CSceneTriggerData>& bars) const
{
    if (!scene || !scene->HasSaTrigger())
        return;
    const CSATrigger& t = scene->GetSaTrigger();
    // Without repeat there is one start, on the start date, even if that lies before the view.
    if (!t.bRepeat) {
        GetSceneTriggers(scene, index, t.dateStart, range, bars);
        return;
    }
    QDate last = range.d1;
    if (t.bStop && t.dateStop.isValid() && t.dateStop < last)
        last = t.dateStop;
    // A repeating trigger is tried on each day it shares with the view: started on 10 March and
    // stopped on 20 March, it is tested for the 10th to the 20th in a view of that month.
    for (QDate day = std::max(t.dateStart, range.d0); day.isValid() && day <= last; day = day.addDays(1))
        if (DayQualifies(t, day))
            GetSceneTriggers(scene, index, day, range, bars);
}

void CSaTimeLineCtrl::GetSceneTriggers(ISaScene* scene, int index, const QDate& start, const SRange& range,
                                       QList<CSceneTriggerData>& bars) const
{
    const CSATrigger& t = scene->GetSaTrigger();
    // Milliseconds, or -1 for a scene that loops endlessly.
    const qint64 length = scene->GetSaLoops() >= 1 ? Ms(scene->GetSaLen()) : -1;
    // For the date checks a scene with a length ends on its start day, an endless one at the end
    // of the view or at its stop date.
    QDate last = length >= 0 ? start : range.d1;
    if (t.bStop && t.dateStop.isValid() && t.dateStop < last)
        last = t.dateStop;
    switch (m_scale->TimeMode()) {
    case CSaTimeScaleCtrl::TIME_DAY:
        GetHourSceneTriggers(scene, index, start, last, length, range, bars);
        break;
    case CSaTimeScaleCtrl::TIME_MONTH:
        GetWeekSceneTriggers(scene, index, start, last, length, range, bars);
        break;
    default:
        GetMonthSceneTriggers(scene, index, start, last, length, range, bars);
        break;
    }
}

void CSaTimeLineCtrl::GetHourSceneTriggers(ISaScene* scene, int index, const QDate& start, const QDate& last,
                                           qint64 length, const SRange& range, QList<CSceneTriggerData>& bars) const
{
    const CSATrigger& t = scene->GetSaTrigger();
    const QDate cur = m_scale->CurDate();
    // A repeating trigger also offers the day after the shown one, which is dropped here.
    if (cur < start)
        return;
    if (cur > last) {
        AddPlaceholder(bars);
        return;
    }
    // All values here are milliseconds of the shown day. A scene begun on an earlier day is
    // already running at 0; one started at 10:00 for 90 seconds runs from 36000000 to 36090000.
    const int b = cur == start ? Ms(t.timeStart) : 0;
    int e = length >= 0 ? int(Ms(t.timeStart) + length) : -1;
    if (t.bRepeat) {
        // A release not after the start falls on the next day and does not end this bar.
        if (t.bReleaseTime && t.timeStop > t.timeStart)
            Earlier(e, Ms(t.timeStop));
    } else if (t.bStop && cur == t.dateStop) {
        Earlier(e, Ms(t.timeStop));
    }
    if (b > range.t1)
        return;
    // Zoomed or scrolled past the end, the scene leaves a placeholder; one that begins after the
    // view, as tested above, leaves nothing.
    if (e > 0 && e < range.t0) {
        AddPlaceholder(bars);
        return;
    }
    AddSceneTrigger(scene, index, b, e, bars);
}

bool CSaTimeLineCtrl::InDateRange(const QDate& start, const QDate& last, const SRange& range,
                                  QList<CSceneTriggerData>& bars) const
{
    if (start > range.d1)
        return false;
    if (last < range.d0) {
        AddPlaceholder(bars);
        return false;
    }
    return true;
}

void CSaTimeLineCtrl::EndAtStopOrRelease(const CSATrigger& t, const QDate& start, int& e,
                                         const std::function<int(const QDate&, const QTime&)>& value)
{
    // The function given turns a date and time into the caller's unit, so the month and year views
    // share these rules. The stop date of a repeating trigger is left out here, as it has already
    // limited the start days.
    if (!t.bRepeat && t.bStop) {
        Earlier(e, value(t.dateStop, t.timeStop));
    } else if (t.bRepeat && t.bReleaseTime) {
        // A release not after the start is the next day's.
        const QDate release = t.timeStop > t.timeStart ? start : start.addDays(1);
        Earlier(e, value(release, t.timeStop));
    }
}

void CSaTimeLineCtrl::GetWeekSceneTriggers(ISaScene* scene, int index, const QDate& start, const QDate& last,
                                           qint64 length, const SRange& range, QList<CSceneTriggerData>& bars) const
{
    if (!InDateRange(start, last, range, bars))
        return;
    const CSATrigger& t = scene->GetSaTrigger();
    const int b = m_scale->MonthValue(start, t.timeStart);
    // The month view counts in seconds: 90000 ms of length add 90.
    int e = length >= 0 ? int(b + length / 1000) : -1;
    EndAtStopOrRelease(t, start, e, [this](const QDate& d, const QTime& time) { return m_scale->MonthValue(d, time); });
    AddSceneTrigger(scene, index, b, e, bars);
}

void CSaTimeLineCtrl::GetMonthSceneTriggers(ISaScene* scene, int index, const QDate& start, const QDate& last,
                                            qint64 length, const SRange& range, QList<CSceneTriggerData>& bars) const
{
    if (!InDateRange(start, last, range, bars))
        return;
    const CSATrigger& t = scene->GetSaTrigger();
    // The year view counts in hours and gives each month the room of 31 days, so lengths are
    // stretched to match. With 30 days in the month, 100 hours become 103.
    const float factor = 31.0f / float(last.daysInMonth());
    const int year = range.d0.year();
    // A scene still running from an earlier year begins at the left end of the track; below, a
    // stop in another year ends it at the right.
    const int b = start.year() == year ? CSaTimeScaleCtrl::YearValue(start, t.timeStart) : range.t0;
    int e = length >= 0 ? b + int(float(length / 3600000.0) * factor) : -1;
    EndAtStopOrRelease(t, start, e, [&](const QDate& date, const QTime& time) {
        return date.year() == year ? CSaTimeScaleCtrl::YearValue(date, time) : range.t1;
    });
    AddSceneTrigger(scene, index, b, e, bars);
}

void CSaTimeLineCtrl::AddSceneTrigger(ISaScene* scene, int index, int b, int e, QList<CSceneTriggerData>& bars) const
{
    const int left = m_scale->GetTimeAbscisse(b);
    // The right side of this rectangle is inclusive, hence the - 1, and the bar keeps at least one
    // pixel: from 100 to 140 it covers 100 to 139, and from 100 to 100 just pixel 100.
    const int right = e > 0 ? left + std::max(m_scale->GetTimeAbscisse(e) - left, 1) - 1 : m_scale->Track().right();
    bars.append(CSceneTriggerData(scene, index, QRect(QPoint(left, 0), QPoint(right, height() - 1))));
}

void CSaTimeLineCtrl::AddPlaceholder(QList<CSceneTriggerData>& bars) const
{
    // Two pixels left of the widget, so the entry is in the list without being seen.
    const int x = rect().left() - 2;
    bars.append(CSceneTriggerData(nullptr, -1, QRect(QPoint(x, 0), QPoint(x, height() - 1))));
}
