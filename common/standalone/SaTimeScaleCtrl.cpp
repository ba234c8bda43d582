// The calendar scale's state: modes, zoom, steps and the conversions between time values,
// pixels and dates.

#include "standalone/SaTimeScaleCtrl.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

#include "frame/OBClock.h"

namespace {

// Longest span of the day view, and the value the handle's position is scaled against; a time past
// it can still be converted.
constexpr int DayMs = 82800000;          // the day view shows 23 hours
// 2678400 seconds in every month view, so a shorter month runs on into the first days of the next
// one.
constexpr int MonthSeconds = 31 * 86400;
// 8928 hours: each month takes 744 whatever its real length, so month boundaries are evenly
// spaced.
constexpr int YearHours = 12 * 744;
constexpr int HourMs = 3600000;

} // namespace

// The date must be set before SetTimeMode, which reads it through UpdateCurrentPos. As nothing is
// shown yet, SetZoom returns at once and m_step stays 0, so the steps are first computed in
// showEvent.
CSaTimeScaleCtrl::CSaTimeScaleCtrl(QWidget* parent) : QWidget(parent)
{
    const QDate today = OBClock().CurrentDateTime().date();
    m_year = today.year();
    m_month = today.month();
    m_day = today.day();
    setFixedHeight(Height);
    setMouseTracking(true);
    SetTimeMode(TIME_YEAR);
}

int CSaTimeScaleCtrl::FullSpan(int mode)
{
    switch (mode) {
    case TIME_DAY:
        return DayMs;
    case TIME_MONTH:
        return MonthSeconds;
    default:
        return YearHours;
    }
}

// Switches the unit of all time values, so the order matters: the date is read back in the old
// unit, then the mode changes, then the steps are rebuilt, and last the cursor is placed from the
// date. A mode out of range is clamped.
void CSaTimeScaleCtrl::SetTimeMode(int mode)
{
    // Needs the old m_mode, because m_cursorTime is still counted in that mode's unit.
    UpdateCurrentDate();
    m_mode = std::clamp(mode, int(TIME_DAY), int(TIME_YEAR));
    m_first = 0;
    m_step = m_firstIndex = m_firstPixel = m_pixPerStep = m_ticks = m_pixPerTick = 0;
    m_span = m_full = FullSpan(m_mode);
    SetZoom(100);
    // Comes after SetZoom, since the pixel of the cursor depends on the new step and first time.
    UpdateCurrentPos();
    update();
}

void CSaTimeScaleCtrl::ZoomIn()
{
    if (m_mode > TIME_DAY)
        SetTimeMode(m_mode - 1);
}

void CSaTimeScaleCtrl::ZoomOut()
{
    if (m_mode < TIME_YEAR)
        SetTimeMode(m_mode + 1);
}

void CSaTimeScaleCtrl::SetZoom(int percent)
{
    if (!m_shown)
        return;
    // At 100 percent on a track from 0 to 999 with the handle at 0, right is 940 + 60 = 1000, one
    // past the track. The handle is then shifted back by 1 and its left end clamped to 0, so it
    // fills the track.
    int right = m_handle.left() + percent * (m_track.right() - m_track.left() - 59) / 100 + MinHandle;
    int left = m_handle.left();
    if (right > m_track.right()) {
        left -= right - m_track.right();
        right = m_track.right();
    }
    // A handle over the whole track starts at its left end.
    left = std::max(left, m_track.left());
    m_handle.setLeft(left);
    m_handle.setRight(right);
    UpdateTimeSteps(false);
}

// Stores the date only; the cursor keeps its time until UpdateCurrentPos is called.
void CSaTimeScaleCtrl::SetCurDate(int day, int month, int year)
{
    m_day = day;
    m_month = month;
    m_year = year;
    UpdateTimeSteps(false);
}

QString CSaTimeScaleCtrl::GetCurrentDate(bool update)
{
    if (update)
        UpdateCurrentDate();
    return QStringLiteral("%1 %2 %3").arg(m_day).arg(QLocale().monthName(m_month)).arg(m_year);
}

void CSaTimeScaleCtrl::UpdateCurrentDate()
{
    // In the day view the cursor holds a time of day, which says nothing about the date, so the
    // stored date stands.
    if (!m_shown || m_mode == TIME_DAY)
        return;
    const QDate date = DateOfValue(m_cursorTime).date();
    if (!date.isValid())
        return;
    // The year is left as it is.
    m_day = date.day();
    m_month = date.month();
}

void CSaTimeScaleCtrl::UpdateCurrentPos()
{
    int t = 0;
    if (m_mode == TIME_MONTH)
        t = (m_day - 1) * 86400;
    else if (m_mode == TIME_YEAR)
        t = (m_month - 1) * 744 + (m_day - 1) * 24;
    m_cursorTime = t;
    m_cursorPos = m_mode == TIME_DAY ? 0 : GetTimeAbscisse(t) - m_track.left();
}

void CSaTimeScaleCtrl::UpdateCurPos(int x)
{
    // GetTimeValue takes this by reference and may move it to a whole 40 ms, so the pixel offset
    // is taken only afterwards.
    int at = std::max(x, m_track.left());
    m_cursorTime = GetTimeValue(at);
    m_cursorPos = at - m_track.left();
    update();
    emit dateChanged();
}

void CSaTimeScaleCtrl::SetTimeSteps(int span)
{
    if (m_mode == TIME_MONTH) {
        m_step = 86400;
        m_ticks = 2;
    } else if (m_mode == TIME_YEAR) {
        m_step = 744;
        m_ticks = 2;
    } else {
        struct SStep
        {
            int below;
            int step;
            int ticks;
        };
        static const SStep steps[] = {{20000, 1000, 5},     {120000, 5000, 5},     {360000, 15000, 5},
                                      {1200000, 60000, 6},  {7200000, 300000, 5},  {21600000, 900000, 5},
                                      {INT32_MAX, HourMs, 6}};
        // The first row whose limit is above the span wins: 19999 ms gives steps of 1 s, 20000 ms
        // gives 5 s. The last row catches every longer span.
        for (const SStep& s : steps)
            if (span < s.below) {
                m_step = s.step;
                m_ticks = s.ticks;
                break;
            }
    }
}

// Turns the handle into a span and a first time, then into pixel steps. With keepSpan both stay as
// they are and only the steps and pixels are recomputed, with timeChanged sent in any case.
void CSaTimeScaleCtrl::UpdateTimeSteps(bool keepSpan)
{
    if (!m_shown)
        return;
    const int t = m_cursorTime;
    const int l = m_track.right() - m_track.left();
    const int f = l - 59;
    bool changed = keepSpan;
    if (!keepSpan) {
        double ratio = 1;
        // On the narrowest track f is 0, and the ratio stays 1 instead of dividing by zero.
        if (f >= 1)
            ratio = std::min(1.0, (std::min(l - 4, m_handle.width()) - MinHandle) / double(f));
        const int span = std::max(1, int(m_full * ratio));
        changed = span != m_span;
        m_span = span;
    }
    SetTimeSteps(m_span);
    int pixels = int(float(m_track.width()) / float(m_span) * float(m_step));
    // Rounded down to a multiple of the ticks so that ticks fall on whole pixels. A 1000 pixel
    // track over 8880 hours gives 83 pixels per month, cut to 82, with a tick every 41.
    pixels -= pixels % std::max(m_ticks, 1);
    changed = changed || pixels != m_pixPerStep;
    m_pixPerStep = pixels;
    m_pixPerTick = m_pixPerStep / std::max(m_ticks, 1);
    if (!keepSpan) {
        int first = f < 1 ? 0 : int(double(m_full) * (m_handle.left() - m_track.left()) / f);
        const int unit = std::max(1, m_step / std::max(m_ticks, 1));
        // The first time snaps down to a tick: in the year view 949 becomes 744, as a tick is 372
        // hours.
        first = std::max(0, first - first % unit);
        // A scroll moves the bars as much as a zoom does.
        changed = changed || first != m_first;
        m_first = first;
    }
    // Index and pixel of the first step boundary to the right of the left edge. With m_first 372,
    // a step of 744 and 82 pixels per step, this is boundary 1 at pixel 41.
    m_firstIndex = m_first / m_step + 1;
    m_firstPixel = m_pixPerStep - (m_first % m_step) * m_pixPerStep / m_step;
    if (!changed) {
        update();
        return;
    }
    m_cursorPos = GetTimeAbscisse(t) - m_track.left();
    emit timeChanged();
    update();
}

// Interpolates between the left edge and a known boundary. With m_first 372 and boundary 1 at
// pixel 41, boundary 2 (1488) is at 123, so 744 lands on 41. Times before the view use a boundary
// to the left and give pixels left of the track: 0 lands on -41.
int CSaTimeScaleCtrl::GetTimeAbscisse(int t) const
{
    if (m_step <= 0)
        return m_track.left();
    const float p = float(m_firstPixel);
    const float s = float(m_pixPerStep);
    const float first = float(m_first);
    if (t >= m_first) {
        const float range = float(m_firstIndex + 1) * float(m_step) - first;
        return m_track.left() + int((p + s) * (float(t) - first) / range);
    }
    const float range = first - float(m_firstIndex - 2) * float(m_step);
    return m_track.left() + int((p - 2 * s) * (first - float(t)) / range);
}

int CSaTimeScaleCtrl::GetTimeValue(int& x) const
{
    if (m_step <= 0 || m_pixPerStep <= 0)
        return m_first;
    const int distance = x - m_track.left() - m_firstPixel;
    // The product is taken in double because an hour step in ms times a few hundred pixels
    // overflows an int.
    int t = m_firstIndex * m_step + int(double(m_step) * distance / m_pixPerStep);
    if (m_mode == TIME_DAY && t % 40 != 0) {
        // Rounds down for negative times too: -10 becomes -40, not 0.
        t -= ((t % 40) + 40) % 40;
        x = GetTimeAbscisse(t);
    }
    return t;
}

int CSaTimeScaleCtrl::YearValue(const QDate& date, const QTime& time)
{
    const int days = date.daysInMonth();
    if (days == 31)
        return (date.month() - 1) * 744 + (date.day() - 1) * 24 + time.hour();
    // Stretches a short month over 744 hours: 28 February of a common year at midnight is 744 +
    // 717 = 1461, close to the start of March at 1488.
    const float factor = 31.0f / float(days);
    return (date.month() - 1) * 744 + int(float(date.day() - 1) * factor * 24.0f) + int(float(time.hour()) * factor);
}

int CSaTimeScaleCtrl::MonthValue(const QDate& date, const QTime& time) const
{
    // Counts from the first of the shown month, so a date before it gives a negative value.
    const QDate first(m_year, m_month, 1);
    return int(first.daysTo(date)) * 86400 + time.hour() * 3600 + time.minute() * 60 + time.second();
}

QDateTime CSaTimeScaleCtrl::DateOfValue(int value) const
{
    switch (m_mode) {
    case TIME_DAY:
        // QTime wraps at midnight, so the value is held inside the day.
        return QDateTime(CurDate(), QTime(0, 0).addMSecs(std::clamp(value, 0, 86399999)));
    case TIME_MONTH:
        return QDateTime(QDate(m_year, m_month, 1).addDays(value / 86400), QTime(0, 0).addSecs(value % 86400));
    default: {
        const int days = value / 24;
        const QDate month = QDate(m_year, 1, 1).addMonths(days / 31);
        int offset = days % 31;
        if (month.daysInMonth() != 31)
            offset = int(offset * (month.daysInMonth() / 31.0));
        return QDateTime(month.addDays(offset), QTime(value % 24, 0));
    }
    }
}

void CSaTimeScaleCtrl::FormatTime(QString& text, int index) const
{
    const QLocale locale;
    if (m_mode == TIME_MONTH) {
        const QDate date = QDate(m_year, m_month, 1).addDays(index);
        text = QStringLiteral("%1 %2").arg(locale.dayName(date.dayOfWeek(), QLocale::ShortFormat)).arg(date.day());
        return;
    }
    if (m_mode == TIME_YEAR) {
        text = locale.monthName(QDate(m_year, 1, 1).addMonths(index).month(), QLocale::ShortFormat);
        return;
    }
    // Index 6 with a 15 minute step is 5400000 ms, shown as "1h 30m". Exactly 24h still gets a
    // label; later boundaries get an empty one.
    const qint64 ms = qint64(index) * m_step;
    const int h = int(ms / HourMs);
    const int m = int(ms / 60000 % 60);
    const int s = int(ms / 1000 % 60);
    if (h > 24 || (h == 24 && (m || s))) {
        text.clear();
    } else if (h) {
        text = QStringLiteral("%1h").arg(h);
        if (m)
            text += QStringLiteral(" %1m").arg(m);
        if (s)
            text += QStringLiteral(" %1s").arg(s);
    } else if (m) {
        text = s ? QStringLiteral("%1m %2s").arg(m).arg(s) : QStringLiteral("%1m").arg(m);
    } else {
        text = QStringLiteral("%1s").arg(s);
    }
}
