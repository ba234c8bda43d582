/*
 * Drives the pane for a scene's time trigger through its own widgets, with a fake clock and fake
 * interfaces behind it, and checks both the widgets and the trigger record of the scene. A test
 * first writes the record directly, then opens the window with the scene current, and only then
 * clicks or edits. A record changed behind an open pane shows up after a call to
 * UpdateCurrentScene. Message boxes are collected as text in `boxes`, so a test can also claim
 * that none appeared. The clock decides what the pane takes for today, which is why it is set
 * before the window opens.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "devices/SaModel.h"
#include "frame/OBTrigger.h"
#include "standalone/SaDateCheck.h"
#include "standalone/SaTableWnd.h"
#include "standalone/TimeTriggersWnd.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SaWndKit.h"
#include "widgets/CalendarDlg.h"
#include "widgets/HMTimeEdit.h"

namespace {

// Lies within the years an interface can hold, so switching a start on at this date is not
// refused. It is also the default start date in Single.
const QDate kToday(2025, 3, 10);

class SaTimeTriggersTest : public SaWndTest
{
protected:
    // The window open on `scene`, the current one, at `now` on the 10th of March 2025.
    CTimeTriggersWnd& OpenOn(CFakeSaScene* scene, QTime now = QTime(12, 0))
    {
        // Set before the window is built, so that anything read from the clock while opening
        // already sees this time.
        bench.clock.SetDateTime(QDateTime(kToday, now));
        CStandAloneWnd& wnd = Open();
        wnd.UpdateCurrentDevice(false);
        Choose(scene);
        return *wnd.timeTriggersPane;
    }
    // Makes `scene` current as a click in its table would.
    void Choose(CFakeSaScene* scene)
    {
        CStandAloneWnd& wnd = *dlg->Wnd();
        // A scene is listed in one of two tables depending on its memory flag, and that flag can
        // change during a test, so the table is worked out anew on each call.
        CSaTableWnd* table = scene->memory ? wnd.MemoryTable() : wnd.SceneTable();
        CSaTableWnd* other = scene->memory ? wnd.SceneTable() : wnd.MemoryTable();
        // Going to the other table first means that the selection below is a real move between
        // tables. Qt reports no change when a cell that is already current is set again. An empty
        // table has no cell to go to.
        if (other->rowCount() > 0)
            other->setCurrentCell(0, 0);
        // Rows are matched by the text in column 0, so scene names within a table must differ. The
        // loop does not stop at a match, and the last one would win.
        for (int i = 0; i < table->rowCount(); ++i)
            if (table->item(i, 0)->text() == scene->name)
                table->setCurrentCell(i, 0);
        // A failed ASSERT leaves only this helper. OpenOn would still return the pane, and the
        // test would go on with the wrong scene.
        ASSERT_EQ(g_pCurScene, scene);
    }
    // Writes the start half of the record only. Stop, repeat and month flags keep what they held,
    // so a test that reuses a scene has to set those itself.
    static CFakeSaScene* Single(CFakeSaScene* s, QTime start, QDate date = kToday)
    {
        s->trigger.bStart = true;
        s->trigger.dateStart = date;
        s->trigger.timeStart = start;
        return s;
    }
    // A start at 20:00 with one of the twelve month flags set. With no release time set here, a
    // test about ranges adds its own.
    static CFakeSaScene* Repeating(CFakeSaScene* s)
    {
        Single(s, QTime(20, 0));
        s->trigger.bRepeat = true;
        s->trigger.bMonths[2] = true;
        return s;
    }
};

} // namespace

TEST_F(SaTimeTriggersTest, StartScheduleMovesPastConflictsHourByHour)
{
    struct Case
    {
        QTime now;
        QTime otherStarts[2];
        QDate date;
        QTime stored;
    };
    // In the first row 14:37 is taken, so the start goes to 15:37. In the second 15:37 is taken as
    // well, which gives 16:37. In the third, an hour after 23:20 is 0:20 on the following day, so
    // the date has to move along with the time.
    const Case cases[] = {
        {QTime(14, 37), {QTime(14, 37), QTime(3, 0)}, kToday, QTime(15, 37)},
        {QTime(14, 37), {QTime(14, 37), QTime(15, 37)}, kToday, QTime(16, 37)},
        {QTime(23, 20), {QTime(23, 20), QTime(3, 0)}, kToday.addDays(1), QTime(0, 20)},
    };
    for (const Case& c : cases) {
        RemoveDevices();
        CFakeSaShow local;
        CFakeSaScene* scene = local.Add(0, "New", 1, false);
        Single(local.Add(0, "Other"), c.otherStarts[0]);
        Single(local.Add(0, "Third"), c.otherStarts[1]);
        // Another area's scene at the same minute is no conflict.
        Single(local.Add(1, "Elsewhere"), c.stored, c.date);
        CTimeTriggersWnd& pane = OpenOn(scene, c.now);
        pane.startBox->click();
        EXPECT_TRUE(scene->trigger.bStart);
        EXPECT_EQ(scene->trigger.dateStart, c.date) << c.now.toString().toStdString();
        // Hour and minute are compared one by one, which leaves the seconds of the stored time
        // open.
        EXPECT_EQ(scene->trigger.timeStart.hour(), c.stored.hour()) << c.now.toString().toStdString();
        EXPECT_EQ(scene->trigger.timeStart.minute(), c.stored.minute());
        // Given a time trigger, the scene goes into memory.
        EXPECT_TRUE(scene->memory);
        EXPECT_EQ(pane.startDate->text(), c.date.toString("MM.dd.yyyy"));
        // Switching the start on resolves a conflict silently. Only an edit by hand brings up the
        // warning, as the next test shows.
        EXPECT_TRUE(boxes.isEmpty());
        // Closes the window while `local` still exists, because the scene it shows was added to
        // that show.
        dlg.reset();
    }
}

TEST_F(SaTimeTriggersTest, EditingTheStartIntoAConflictWarnsAndKeepsTheValue)
{
    CFakeSaScene* scene = Single(show.Add(0, "A"), QTime(10, 0));
    Single(show.Add(0, "B"), QTime(11, 0));
    CTimeTriggersWnd& pane = OpenOn(scene);
    EXPECT_EQ(pane.startDate->text(), "03.10.2025");
    // Setting the time on the widget raises the same change signal as typing it. 11:00 belongs to
    // scene B in the same area, so this is a conflict.
    pane.startTime->setTime(QTime(11, 0));
    EXPECT_EQ(boxes, QStringList{"Warning|You have 2 triggers with the same date and time !"});
    // The user's value stands. Nothing is moved on by an hour here, unlike when the start box is
    // switched on.
    EXPECT_EQ(scene->trigger.timeStart, QTime(11, 0));
}

TEST_F(SaTimeTriggersTest, RepeatSelectsEveryMonthAndTheLastMonthEndsIt)
{
    CFakeSaScene* scene = Single(show.Add(0, "A"), QTime(10, 0));
    CTimeTriggersWnd& pane = OpenOn(scene);
    pane.repeatBox->click();
    EXPECT_TRUE(scene->trigger.bRepeat);
    EXPECT_TRUE(std::all_of(std::begin(scene->trigger.bMonths), std::end(scene->trigger.bMonths), [](bool m) { return m; }));
    EXPECT_TRUE(pane.monthBoxes[5]->isChecked());
    // The single start cannot be edited while the trigger repeats. It comes back below once the
    // repeat has ended.
    EXPECT_FALSE(pane.startTime->isEnabled());

    // Relies on the twelve boxes being checked at this point, since a click toggles. Eleven clicks
    // leave one month, and the twelfth leaves none, which switches the repeat itself off.
    for (int m = 0; m < 12; ++m)
        pane.monthBoxes[m]->click();
    EXPECT_FALSE(scene->trigger.bRepeat);
    EXPECT_FALSE(pane.repeatBox->isChecked());
    EXPECT_FALSE(pane.monthBoxes[0]->isEnabled());
    EXPECT_TRUE(pane.startTime->isEnabled());
}

TEST_F(SaTimeTriggersTest, WarningsForARangeIntoTheNextMonthOrDay)
{
    CFakeSaScene* scene = Repeating(show.Add(0, "A"));
    // From 20:00 to 23:00 stays within one day, and the day range has not been touched yet, so the
    // test starts without a day warning.
    scene->trigger.bReleaseTime = true;
    scene->trigger.timeStop = QTime(23, 0);
    CTimeTriggersWnd& pane = OpenOn(scene);
    // isVisibleTo asks whether the label would show if the pane did, so the answer does not depend
    // on the window being on screen.
    EXPECT_FALSE(pane.dayWarning->isVisibleTo(&pane));
    // The combo box index goes into the record unchanged. A start index of 14 above a stop index
    // of 4 means that the range runs on into the next month.
    pane.dayStart->setCurrentIndex(14);
    pane.dayStop->setCurrentIndex(4);
    EXPECT_EQ(scene->trigger.ucDayStart, 14);
    EXPECT_EQ(scene->trigger.ucDayStop, 4);
    EXPECT_TRUE(pane.dayWarning->isVisibleTo(&pane));
    QTest::mouseClick(pane.dayWarning, Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList{"Help|" + COBTranslate::GetOBHelp(27)});

    struct Case
    {
        QTime start;
        QTime release;
        bool warning;
    };
    // 22:00 to 6:00 passes midnight. Equal times count as a release on the next day too, so 22:00
    // to 22:00 also warns, while 20:00 to 22:00 does not.
    for (const Case& c : {Case{QTime(22, 0), QTime(6, 0), true}, Case{QTime(22, 0), QTime(22, 0), true},
                          Case{QTime(20, 0), QTime(22, 0), false}}) {
        pane.timeStart->setTime(c.start);
        pane.timeRelease->setTime(c.release);
        EXPECT_EQ(pane.hourWarning->isVisibleTo(&pane), c.warning) << c.release.toString().toStdString();
        EXPECT_EQ(scene->trigger.timeStart, c.start);
        EXPECT_EQ(scene->trigger.timeStop, c.release);
    }
}

TEST_F(SaTimeTriggersTest, ASingleTriggerEndsAfterItStarts)
{
    struct Case
    {
        QTime start;
        QTime edited;
        QTime end;
        QDate endDate;
    };
    // With a start at 10:00, an end of 9:00 is raised to 10:01, one minute after the start. With a
    // start at 23:59, that minute falls on 0:00 of the next day, so the end date moves too. An end
    // of 11:00 is already later and stays.
    const Case cases[] = {
        {QTime(10, 0), QTime(9, 0), QTime(10, 1), kToday},
        {QTime(23, 59), QTime(23, 0), QTime(0, 0), kToday.addDays(1)},
        {QTime(10, 0), QTime(11, 0), QTime(11, 0), kToday},
    };
    CFakeSaScene* scene = show.Add(0, "A");
    for (const Case& c : cases) {
        Single(scene, c.start);
        // The scene is shared by the rows and an earlier one may have moved its end, so the whole
        // end is written again. 23:30 differs from the edited times, which makes each edit a real
        // change.
        scene->trigger.bStop = true;
        scene->trigger.dateStop = kToday;
        scene->trigger.timeStop = QTime(23, 30);
        CTimeTriggersWnd& pane = OpenOn(scene);
        pane.stopTime->setTime(c.edited);
        EXPECT_EQ(scene->trigger.timeStop, c.end) << c.start.toString().toStdString();
        EXPECT_EQ(scene->trigger.dateStop, c.endDate) << c.start.toString().toStdString();
        EXPECT_EQ(pane.stopDate->text(), c.endDate.toString("MM.dd.yyyy"));
        dlg.reset();
    }
}

TEST_F(SaTimeTriggersTest, SwitchingTheScheduleOffKeepsTheRecord)
{
    CFakeSaScene* scene = Single(show.Add(0, "A"), QTime(10, 0));
    scene->trigger.bStop = true;
    scene->trigger.dateStop = kToday.addDays(3);
    CTimeTriggersWnd& pane = OpenOn(scene);
    // The click clears both flags but leaves dates and times in the record, so the old schedule is
    // still there although the button shows only dots.
    pane.startBox->click();
    EXPECT_FALSE(scene->trigger.bStart);
    EXPECT_FALSE(scene->trigger.bStop);
    EXPECT_EQ(scene->trigger.dateStart, kToday);
    EXPECT_EQ(scene->trigger.dateStop, kToday.addDays(3));
    EXPECT_EQ(scene->trigger.timeStart, QTime(10, 0));
    EXPECT_EQ(pane.startDate->text(), "...");
    EXPECT_FALSE(pane.stopBox->isEnabled());
}

TEST_F(SaTimeTriggersTest, LightSensorModeByCapabilityAndValues)
{
    CFakeSaScene* scene = Repeating(show.Add(0, "A"));
    COBDevice* d = Add(13);
    d->bLightSensor = true;
    CTimeTriggersWnd& pane = OpenOn(scene);
    // The sensor threshold is still 0 here, which the pane shows as time mode even though the
    // interface has a sensor.
    EXPECT_TRUE(pane.timeStartBox->isChecked());
    EXPECT_FALSE(pane.startSensorValue->isEnabled());
    // Choosing the sensor replaces the threshold of 0 by 500. Without a value above 0 the record
    // would read as time mode again.
    pane.startSensorBox->click();
    EXPECT_EQ(scene->trigger.usStartLSValue, 500);
    for (QWidget* on : std::initializer_list<QWidget*>{pane.startSenseButton, pane.startSensorValue, pane.startRefresh})
        EXPECT_TRUE(on->isEnabled());
    EXPECT_FALSE(pane.timeStartBox->isChecked());

    // Changed behind the pane's back, so the pane has to be told to load the scene again before it
    // shows time mode.
    scene->trigger.usStartLSValue = 0;
    pane.UpdateCurrentScene();
    ASSERT_TRUE(pane.timeStartBox->isChecked());
    // Clicking the time box while it is checked also leads to sensor mode, and both thresholds get
    // their 500.
    pane.timeStartBox->click();
    EXPECT_EQ(scene->trigger.usStartLSValue, 500);
    EXPECT_EQ(scene->trigger.usStopLSValue, 500);

    // Without the sensor: time mode, the box checked but not to be changed.
    d->bLightSensor = false;
    pane.UpdateCurrentDevice();
    EXPECT_TRUE(pane.timeStartBox->isChecked());
    EXPECT_FALSE(pane.timeStartBox->isEnabled());
    EXPECT_FALSE(pane.startSensorBox->isEnabled());
    // The spin box falls back to 0 although the scene was last given 500.
    EXPECT_EQ(pane.startSensorValue->value(), 0);
}

TEST_F(SaTimeTriggersTest, RefreshReadsTheSensorWithTheOutputPaused)
{
    CFakeSaScene* scene = Repeating(show.Add(0, "A"));
    scene->trigger.usStartLSValue = 100;
    COBDevice* d = Add(13);
    d->bLightSensor = true;
    CTimeTriggersWnd& pane = OpenOn(scene);
    bool pausedDuringRead = false;
    // The pause ends before the click returns, so it can only be seen from inside the exchange.
    // The hook notes the state as the sensor's command passes.
    bench.fakes.onFrame = [&](const CFakeInterfaces::Frame& f) {
        if (f.command == 0x30)
            pausedDuringRead = bench.thread.IsPaused();
    };
    // The answer carries the low byte first: 0x20 and 0x03 make 0x0320, which is 800. The length
    // is given explicitly, as the data is binary.
    bench.fakes.SetAnswer(d, 0x30, 0x91, QByteArray("\x20\x03", 2));
    QTest::mouseClick(pane.startRefresh, Qt::LeftButton);
    EXPECT_EQ(scene->trigger.usStartLSValue, 0x0320);
    EXPECT_EQ(pane.startSensorValue->value(), 0x0320);
    EXPECT_TRUE(pausedDuringRead);
    EXPECT_FALSE(bench.thread.IsPaused());

    // When the interface refuses, the earlier reading must stay and the output must still be
    // resumed.
    bench.fakes.Refuse(d, 0x30, 0x91);
    QTest::mouseClick(pane.startRefresh, Qt::LeftButton);
    EXPECT_EQ(scene->trigger.usStartLSValue, 0x0320);
    EXPECT_FALSE(bench.thread.IsPaused());
}

TEST_F(SaTimeTriggersTest, LimitedInterfaceDisablesThePane)
{
    // A repeating trigger would otherwise have these widgets in use, so their being off comes from
    // the interface.
    CFakeSaScene* scene = Repeating(show.Add(0, "A"));
    Add(5);
    CTimeTriggersWnd& pane = OpenOn(scene);
    for (QWidget* off : std::initializer_list<QWidget*>{pane.startBox, pane.repeatBox, pane.monthBoxes[0], pane.dayStart,
                                                        pane.timeStartBox, pane.startSensorBox, pane.startDate})
        EXPECT_FALSE(off->isEnabled());
    EXPECT_TRUE(pane.helpButtons[0]->isEnabled());
}

TEST_F(SaTimeTriggersTest, ACalendarDayTheMonthLacksBecomesItsLastDay)
{
    CFakeSaScene* scene = Single(show.Add(0, "A"), QTime(10, 0), QDate(2025, 3, 31));
    CTimeTriggersWnd& pane = OpenOn(scene);
    // Queued before the click because the calendar is modal: the click does not return until the
    // dialog closes, and the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* calendar = qobject_cast<CCalendarDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(calendar, nullptr);
        calendar->m_pCalendar->setSelectedDate(QDate(2025, 3, 31));
        // Has to follow setSelectedDate, which turns the calendar to its own month. Now day 31 is
        // selected while April is shown, and as April has 30 days the result is the 30th.
        calendar->m_pCalendar->setCurrentPage(2025, 4);
        calendar->accept();
    });
    QTest::mouseClick(pane.startDate, Qt::LeftButton);
    EXPECT_EQ(scene->trigger.dateStart, QDate(2025, 4, 30));
    EXPECT_EQ(pane.startDate->text(), "04.30.2025");
}

TEST_F(SaTimeTriggersTest, Look)
{
    CFakeSaScene* single = Single(show.Add(0, "Single"), QTime(10, 0));
    single->trigger.bStop = true;
    single->trigger.dateStop = kToday.addDays(2);
    single->trigger.timeStop = QTime(18, 30);
    CFakeSaScene* repeating = Repeating(show.Add(0, "Yearly"));
    // 14 to 4 runs into the next month and 20:00 to 6:00 into the next day, so both warnings are
    // on view when the pane is scanned.
    repeating->trigger.ucDayStart = 14;
    repeating->trigger.ucDayStop = 4;
    repeating->trigger.bReleaseTime = true;
    repeating->trigger.timeStop = QTime(6, 0);
    Add(13)->bLightSensor = true;
    CTimeTriggersWnd& pane = OpenOn(single);
    CPlaceholderScan scan;
    scan.Widget(&pane, QStringLiteral("stand-alone time triggers single"));
    Choose(repeating);
    EXPECT_TRUE(pane.dayWarning->isVisibleTo(&pane));
    EXPECT_TRUE(pane.hourWarning->isVisibleTo(&pane));
    scan.Widget(&pane, QStringLiteral("stand-alone time triggers repeating"));
    // The list gathers findings from both scans, so one check at the end covers the two states.
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

// A scene's time trigger past 2025 would reach the interface as 1 January 2010: the start
// and end date buttons and the two boxes that take today refuse such a day with the reason,
// and the scene keeps its trigger as it was.
TEST_F(SaTimeTriggersTest, ADateTheInterfaceCannotHoldIsRefusedWhereverItIsEntered)
{
    const QString refused = "Warning|A stand-alone interface keeps dates from 2010 to 2025 only: %1 cannot be given "
                            "to it, so nothing was changed.";
    CFakeSaScene* scene = Single(show.Add(0, "A"), QTime(10, 0), QDate(2025, 12, 20));
    CFakeSaScene* fresh = show.Add(0, "B");
    CTimeTriggersWnd& pane = OpenOn(scene);
    // A copy, so that later changes to the scene's trigger do not alter what it is compared with.
    const CSATrigger before = scene->trigger;
    // Call it just before the click that opens the calendar. The date is captured by value because
    // the timer fires after this function has returned.
    auto pickInCalendar = [](QDate date) {
        QTimer::singleShot(0, [date] {
            auto* calendar = qobject_cast<CCalendarDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(calendar, nullptr);
            calendar->m_pCalendar->setSelectedDate(date);
            calendar->accept();
        });
    };
    pickInCalendar(QDate(2026, 1, 2));
    QTest::mouseClick(pane.startDate, Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList{refused.arg("01.02.2026")});
    EXPECT_EQ(pane.startDate->text(), "12.20.2025");

    // The end, switched on while the computer is in 2026, then picked in the calendar.
    boxes.clear();
    // The window is already open, so the refusal below shows that the pane asks the clock at the
    // moment of the click.
    bench.clock.SetDateTime(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    pane.stopBox->click();
    EXPECT_EQ(boxes, QStringList{refused.arg("01.05.2026")});
    EXPECT_FALSE(pane.stopBox->isChecked());
    // The box has just refused to switch the end on, so the record is set directly and reloaded.
    // Otherwise there would be no end date to click on.
    scene->trigger.bStop = true;
    scene->trigger.dateStop = QDate(2025, 12, 21);
    pane.UpdateCurrentScene();
    boxes.clear();
    pickInCalendar(QDate(2026, 3, 4));
    QTest::mouseClick(pane.stopDate, Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList{refused.arg("03.04.2026")});
    EXPECT_EQ(scene->trigger.dateStop, QDate(2025, 12, 21));
    scene->trigger.bStop = false;
    EXPECT_EQ(scene->trigger.dateStart, before.dateStart);
    EXPECT_EQ(scene->trigger.timeStart, before.timeStart);

    // A new start today, in 2026.
    Choose(fresh);
    boxes.clear();
    pane.startBox->click();
    EXPECT_EQ(boxes, QStringList{refused.arg("01.05.2026")});
    EXPECT_FALSE(fresh->trigger.bStart);
    EXPECT_FALSE(pane.startBox->isChecked());
    // A trigger that is switched off does not count as held, whatever its date.
    EXPECT_FALSE(SaTimeTriggerHeld(fresh->trigger));

    // One an older project kept is left out of what is written.
    fresh->trigger.bStart = true;
    fresh->trigger.dateStart = QDate(2026, 1, 5);
    EXPECT_FALSE(SaTimeTriggerHeld(fresh->trigger));
    EXPECT_TRUE(SaTimeTriggerHeld(scene->trigger));
}
