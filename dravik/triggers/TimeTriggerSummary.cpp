/*
 * Puts a schedule into words. SummarizeTimeTrigger fills five texts and their visibility flags
 * without touching any widget, and ShowTimeTriggerSummary copies them to the labels. A schedule
 * that is not started yields no visible rows.
 */
#include "triggers/TimeTriggerSummary.h"

#include <QDate>
#include <QLabel>
#include <QStringList>

#include "frame/OBTrigger.h"
#include "frame/TimeTrigger.h"

namespace {

// The quoted h is a plain letter, so five past eight reads "08 h 05".
const QString TIME_FORMAT = QStringLiteral("hh 'h' mm");

const char* const kMonthNames[12] = {"Jan.", "Feb.", "Mar.", "Apr.", "May.", "Jun.",
                                     "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
const char* const kDayNames[7] = {"Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat.", "Sun."};

// The names of the flagged entries, or `all` when every one is flagged.
QString Names(const unsigned char* flags, int count, const char* const* names, const QString& all)
{
    QStringList chosen;
    for (int i = 0; i < count; ++i)
        if (flags[i])
            chosen << QString::fromLatin1(names[i]);
    // With no flag set the result is an empty string.
    return chosen.size() == count ? all : chosen.join(QLatin1Char(' '));
}

QString Time(const QTime& time)
{
    return time.toString(TIME_FORMAT);
}

}

QString TimeTriggerDate(const QDate& date)
{
    return date.toString(QStringLiteral("MM.dd.yyyy"));
}

STimeTriggerSummary SummarizeTimeTrigger(const CTimeTrigger& t)
{
    STimeTriggerSummary s;
    if (!t.bStart)
        return s;
    // A single run uses just two rows, each with date and time together: row 1 for the start and,
    // if there is a stop, row 2 for the end.
    if (!t.bRepeat) {
        s.texts[1] = QStringLiteral("%1 - %2").arg(TimeTriggerDate(t.dateStart), Time(t.timeStart));
        s.shown[1] = true;
        if (t.bStop) {
            s.texts[2] = QStringLiteral("%1 - %2").arg(TimeTriggerDate(t.dateStop), Time(t.timeStop));
            s.shown[2] = true;
        }
        return s;
    }
    s.texts[0] = t.bStop ? QStringLiteral("%1 => %2").arg(TimeTriggerDate(t.dateStart), TimeTriggerDate(t.dateStop))
                         : TimeTriggerDate(t.dateStart);
    s.texts[1] = Time(t.timeStart);
    s.texts[2] = Time(t.timeStop);
    // Days are stored from 0 and shown from 1, so 0 and 14 read "[1 => 15]".
    s.texts[3] = QStringLiteral("[%1 => %2] ").arg(t.ucDayStart + 1).arg(t.ucDayStop + 1)
                 + Names(t.bMonths, 12, kMonthNames, QStringLiteral("Every month"));
    s.texts[4] = Names(t.bDaysOfWeek, 7, kDayNames, QStringLiteral("Every day"));
    for (bool& shown : s.shown)
        shown = true;
    // Must follow the loop, which switches all rows on. In a repeating schedule row 2 is the
    // release time and depends on its own flag.
    s.shown[2] = t.bReleaseTime;
    return s;
}

void ShowTimeTriggerSummary(const CTimeTrigger& schedule, QLabel* const pictures[], QLabel* const texts[])
{
    const STimeTriggerSummary s = SummarizeTimeTrigger(schedule);
    for (int i = 0; i < STimeTriggerSummary::ROWS; ++i) {
        // Hidden rows are written too, so no old text stays behind. Both arrays must hold ROWS
        // valid pointers.
        texts[i]->setText(s.texts[i]);
        texts[i]->setVisible(s.shown[i]);
        pictures[i]->setVisible(s.shown[i]);
    }
}
