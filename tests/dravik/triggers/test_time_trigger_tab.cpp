// The trigger dialog's Time tab, driven through its controls offscreen on a clock the
// test sets.

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "frame/OBClock.h"
#include "frame/OBTranslate.h"
#include "frame/TimeTrigger.h"
#include "support/windows/SkinKit.h"
#include "triggers/TimeTriggerTab.h"
#include "widgets/CalendarDlg.h"
#include "widgets/HMTimeEdit.h"

namespace {

// The clock starts 17 seconds past the minute, which lets the tests tell a stored time, with its
// seconds, from an editor that shows hours and minutes.
class CDateClock : public CSystemClock
{
public:
    QDateTime CurrentDateTime() const override { return now; }
    QDateTime now{QDate(2026, 12, 24), QTime(20, 0, 17)};
};

class TimeTriggerTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin();
        COBTranslate::SetLanguage(0);
    }
    // The hook is static and outlives the test, so it is emptied for the next one.
    void TearDown() override { CTimeTriggerTab::DatePickerHook() = nullptr; }

    // A click as the user's (the tab is not laid out on screen, so no mouse position).
    static void Click(QAbstractButton* button) { button->click(); }
    // The rows are the date range, start, end, days and months, and weekdays, with "-" for a
    // hidden one. isHidden() is used because the tab is never shown, which makes isVisible() false
    // for every label.
    static QStringList Summary(const CTimeTriggerTab& tab)
    {
        QStringList rows;
        for (QLabel* label : tab.pSummaryText)
            rows << (label->isHidden() ? QStringLiteral("-") : label->text());
        return rows;
    }
    // Answers the next date picker with `date`.
    static void Pick(const QDate& date)
    {
        // The date is captured by value, as the hook runs after Pick has returned. It stays
        // installed until the next Pick or TearDown.
        CTimeTriggerTab::DatePickerHook() = [date](QWidget*, const QDate&, QDate& chosen) {
            chosen = date;
            return true;
        };
    }

    CDateClock clock;
    // Declared after clock, so it is destroyed first and never points to a dead clock.
    CScopedOBClock scoped{&clock};
    CTimeTrigger schedule;
};

}

TEST_F(TimeTriggerTabTest, AScheduleNeverSetShowsNothing)
{
    CTimeTriggerTab tab(&schedule, nullptr);
    EXPECT_FALSE(tab.pCheckStart->isChecked());
    EXPECT_TRUE(tab.pCheckStart->isEnabled());
    // The casts give the list one element type. The first month box stands for all twelve.
    for (QWidget* w : {static_cast<QWidget*>(tab.pTimeStart), static_cast<QWidget*>(tab.pCheckStop),
                       static_cast<QWidget*>(tab.pCheckRepeat), static_cast<QWidget*>(tab.pButtonStartDate),
                       static_cast<QWidget*>(tab.pComboDayStart), static_cast<QWidget*>(tab.pCheckMonths[0])})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(Summary(tab), QStringList({"-", "-", "-", "-", "-"}));
}

TEST_F(TimeTriggerTabTest, StartAndEndInPlainMode)
{
    CTimeTriggerTab tab(&schedule, nullptr);
    // Checking the start takes date and time from the clock. The binding keeps the 17 seconds; the
    // editor shows 20:00.
    Click(tab.pCheckStart);
    const CTimeTrigger& t = tab.timeTrigger;
    EXPECT_EQ(t.dateStart, QDate(2026, 12, 24));
    EXPECT_EQ(t.timeStart, QTime(20, 0, 17));
    EXPECT_EQ(tab.pTimeStart->time(), QTime(20, 0));
    EXPECT_EQ(tab.pButtonStartDate->text(), "12.24.2026");

    // End on the same day with the editor at 00:00: one minute after the start.
    Click(tab.pCheckStop);
    // 00:00 would lie before the start on the same day, so the end becomes 20:00:17 plus one
    // minute.
    EXPECT_EQ(t.dateStop, QDate(2026, 12, 24));
    EXPECT_EQ(t.timeStop, QTime(20, 1, 17));

    Pick(QDate(2026, 12, 25));
    Click(tab.pButtonStopDate);
    // 02:30 is accepted although it is earlier in the day than the start, because the end date is
    // now a day later.
    tab.pTimeStop->setTime(QTime(2, 30));
    EXPECT_EQ(Summary(tab), QStringList({"-", "12.24.2026 - 20 h 00", "12.25.2026 - 02 h 30", "-", "-"}));

    // An end date picked before the start takes the start's.
    Pick(QDate(2026, 12, 1));
    Click(tab.pButtonStopDate);
    EXPECT_EQ(t.dateStop, QDate(2026, 12, 24));

    // Unchecking the start also ends the end.
    Click(tab.pCheckStart);
    EXPECT_FALSE(t.bStop);
    EXPECT_FALSE(tab.pButtonStopDate->isEnabled());
    // The disabled button still shows its last date.
    EXPECT_EQ(tab.pButtonStopDate->text(), "12.24.2026");
}

TEST_F(TimeTriggerTabTest, AStartAtTheDaysLastMinuteEndsAtMidnight)
{
    // One minute after 23:59 is 00:00, so the end date has to move on to 11 March or the end would
    // lie before the start.
    clock.now = QDateTime(QDate(2026, 3, 10), QTime(23, 59));
    CTimeTriggerTab tab(&schedule, nullptr);
    Click(tab.pCheckStart);
    Click(tab.pCheckStop);
    EXPECT_EQ(tab.timeTrigger.timeStop, QTime(0, 0));
    EXPECT_EQ(tab.timeTrigger.dateStop, QDate(2026, 3, 11));
}

TEST_F(TimeTriggerTabTest, YearlyMode)
{
    CTimeTriggerTab tab(&schedule, nullptr);
    const CTimeTrigger& t = tab.timeTrigger;
    Click(tab.pCheckStart);
    Click(tab.pCheckRepeat);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(tab.pCheckMonths[i]->isChecked()) << i;
    EXPECT_FALSE(tab.pTimeStart->isEnabled());
    // Repeating starts with every weekday checked and index 0 is Monday, so these two clicks take
    // out Saturday and Sunday.
    Click(tab.pCheckDays[5]);
    Click(tab.pCheckDays[6]);
    EXPECT_EQ(Summary(tab), QStringList({"12.24.2026", "20 h 00", "-", "[1 => 31] Every month",
                                         "Mon. Tue. Wed. Thu. Fri."}));

    // The day marker: a last day not after the first.
    const std::pair<int, int> marks[] = {{9, 4}, {4, 4}, {4, 9}};
    for (const auto& mark : marks) {
        tab.pComboDayStart->setCurrentIndex(mark.first);
        tab.pComboDayStop->setCurrentIndex(mark.second);
        // The marker also shows when both days are equal: {9, 4} and {4, 4} show it, {4, 9} does
        // not.
        EXPECT_EQ(!tab.pDayMarker->isHidden(), mark.second <= mark.first) << mark.first << mark.second;
    }

    // A release time stays when the end is checked.
    Click(tab.pCheckReleaseTime);
    tab.pTimeRelease->setTime(QTime(23, 15));
    // The clock moves on so that the end's date, taken from it now, differs from the start's. The
    // time does not come from the clock here: 23:15 stays.
    clock.now = QDateTime(QDate(2027, 1, 5), QTime(9, 0));
    Click(tab.pCheckStop);
    EXPECT_EQ(t.timeStop, QTime(23, 15));
    EXPECT_EQ(t.dateStop, QDate(2027, 1, 5));
    EXPECT_EQ(Summary(tab)[0], "12.24.2026 => 01.05.2027");
    EXPECT_EQ(Summary(tab)[2], "23 h 15");

    // Unchecking every month goes back to plain mode.
    for (int i = 0; i < 12; ++i)
        Click(tab.pCheckMonths[i]);
    // The click that clears the twelfth month ends the repeat.
    EXPECT_FALSE(t.bRepeat);
    EXPECT_FALSE(tab.pCheckRepeat->isChecked());
    EXPECT_TRUE(tab.pTimeStart->isEnabled());
}

TEST_F(TimeTriggerTabTest, UncheckingTheStartEndsYearlyModeAndKeepsTheMonths)
{
    schedule.bStart = 1;
    schedule.bRepeat = 1;
    schedule.dateStart = QDate(2026, 1, 1);
    schedule.timeStart = QTime(8, 0);
    // Only March is set, so a month list filled afresh would show up in the checks below.
    schedule.bMonths[2] = 1;
    CTimeTriggerTab tab(&schedule, nullptr);
    EXPECT_TRUE(tab.pCheckMonths[2]->isChecked());
    EXPECT_FALSE(tab.pCheckMonths[3]->isChecked());
    Click(tab.pCheckStart);
    EXPECT_FALSE(tab.timeTrigger.bRepeat);
    // Checking the start again does not bring the repeat back, and the date comes from the clock
    // instead of the stored 1 January.
    Click(tab.pCheckStart);
    EXPECT_FALSE(tab.timeTrigger.bRepeat);
    EXPECT_TRUE(tab.pTimeStart->isEnabled());
    EXPECT_EQ(tab.timeTrigger.dateStart, QDate(2026, 12, 24));
    // The month choice outlasts the end of yearly mode.
    EXPECT_EQ(tab.timeTrigger.bMonths[2], 1);
    EXPECT_EQ(tab.timeTrigger.bMonths[3], 0);
    // The binding's own schedule is untouched.
    EXPECT_EQ(schedule.dateStart, QDate(2026, 1, 1));
}

TEST_F(TimeTriggerTabTest, TheCalendarsDayBeyondTheShownMonthIsItsLastDay)
{
    CCalendarDlg dlg(QDate(2026, 1, 31));
    // Turning the page leaves the 31st selected. April has no such day, so the chosen date is
    // limited to the 30th.
    dlg.m_pCalendar->setCurrentPage(2026, 4);
    EXPECT_EQ(dlg.ChosenDate(), QDate(2026, 4, 30));
}
