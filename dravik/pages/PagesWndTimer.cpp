// The trigger buttons' schedules: the pages window's one-second timer evaluates them once
// in each minute of the program clock's calendar, whatever the pages show meanwhile.

#include "pages/PagesWnd.h"
#include "frame/TimeTrigger.h"

#include "frame/OBClock.h"
#include "frame/OBTrigger.h"
#include "pages/PageWnd.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TriggerButton.h"

namespace {

// Day d (0 = the 1st) lies in the schedule's days of the month; a range whose start comes
// after its end wraps over the month's end.
bool InDayRange(const CTimeTrigger& t, int d)
{
    if (t.ucDayStart <= t.ucDayStop)
        return d >= t.ucDayStart && d <= t.ucDayStop;
    return d >= t.ucDayStart || d <= t.ucDayStop;
}

bool SameMinute(const QTime& a, const QTime& b)
{
    return a.isValid() && b.isValid() && a.hour() == b.hour() && a.minute() == b.minute();
}

// Whether the schedule presses or releases its button at `now`; a one-off schedule may
// ask both in one minute (start and end at the same time): the press goes first.
void Evaluate(const CTimeTrigger& t, const QDateTime& now, bool& press, bool& release)
{
    press = release = false;
    if (!t.bStart)
        return;
    const QDate today = now.date();
    const QTime time = now.time();
    if (t.bRepeat) {
        // A date left empty bounds nothing.
        if (t.dateStart.isValid() && today < t.dateStart)
            return;
        if (t.bStop && t.dateStop.isValid() && today > t.dateStop)
            return;
        if (!t.bMonths[today.month() - 1] || !t.bDaysOfWeek[today.dayOfWeek() - 1])
            return;
        const bool inDays = InDayRange(t, today.day() - 1);
        if (SameMinute(time, t.timeStart))
            press = inDays;
        else if (t.bReleaseTime && SameMinute(time, t.timeStop))
            release = inDays;
        return;
    }
    press = today == t.dateStart && SameMinute(time, t.timeStart);
    release = t.bStop && today == t.dateStop && SameMinute(time, t.timeStop);
}

}

void CPagesWnd::OnTimer()
{
    const QDateTime now = OBClock().CurrentDateTime();
    // The minute of the whole calendar: a tick after a pause of whole hours still counts.
    const QDateTime minute(now.date(), QTime(now.time().hour(), now.time().minute()));
    if (minute == m_lastTimerMinute)
        return;
    m_lastTimerMinute = minute;

    for (int n = 0; n < m_show.pages.size(); ++n) {
        CPage* page = m_show.pages.at(n);
        // Through the grid when it holds the page, even hidden behind an editor, so that
        // its marks follow.
        const bool grid = pPageWnd && pPageWnd->ShowsPage(page);
        for (int i = 0; i < page->triggerButtons.size(); ++i) {
            bool press = false;
            bool release = false;
            Evaluate(page->triggerButtons.at(i)->timeTrigger, now, press, release);
            for (const bool on : {true, false}) {
                if (on ? !press : !release)
                    continue;
                if (grid)
                    pPageWnd->TriggerButton(i, on);
                else
                    page->TriggerButton(i, on);
            }
        }
    }
}
