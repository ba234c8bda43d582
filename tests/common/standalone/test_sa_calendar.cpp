/*
 * Checks the stand-alone calendar pane, its time scale and the bars on its time lines against a
 * fake show and a virtual clock. The fixture pins language, skin and date; a test then adds scenes
 * to the show, builds the pane, and reads bars back from a line or sends mouse events to the
 * scale. Bars are pixel rectangles that depend on the scale's current mode and date, so a test
 * sets those before asking a line for its bars. Scenes stay reachable through pointers, and a
 * change to one shows the next time BuildBars runs.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

#include "devices/SaModel.h"
#include "frame/OBClock.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "standalone/SaTimeLine.h"
#include "standalone/SaTimeLineCtrl.h"
#include "standalone/SaTimeScaleCtrl.h"
#include "standalone/SceneTriggerData.h"
#include "support/FakeSaShow.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/RecordingPaintDevice.h"
#include "support/windows/SkinKit.h"

namespace {

// A Monday in a 31-day month; many of the expected labels, day counts and values below are worked
// out from it.
const QDate kToday(2025, 3, 10);

class SaCalendarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        COBTranslate::SetLanguage(0);
        UseTestSkin(1);
        // The date has to be set before Pane() builds the widgets, because a new scale opens on
        // the clock's day.
        clock.SetDateTime(QDateTime(kToday, QTime(12, 0)));
    }
    CSaTimeLine& Pane(int areas = 1)
    {
        // Assigning here destroys an earlier pane, so a reference returned by a previous call is
        // no longer valid.
        pane = std::make_unique<CSaTimeLine>(areas);
        pane->resize(1000, 200);
        pane->show();
        return *pane;
    }
    // A memory scene of `area` with a single trigger at `date` and `time`, playing `len`.
    CFakeSaScene* Timed(int area, const QString& name, const QDate& date, const QTime& time,
                        const QTime& len = QTime(1, 0))
    {
        // The show holds the scene and the caller gets a pointer to it, so a test can still change
        // its trigger, loops or steps after the pane exists.
        CFakeSaScene* s = show.Add(area, name);
        s->trigger.bStart = true;
        s->trigger.dateStart = date;
        s->trigger.timeStart = time;
        s->saLen = len;
        return s;
    }
    // Texts drawn by a widget's paint.
    static QStringList Texts(QWidget* widget)
    {
        // Rendering into a recording device yields the strings handed to the painter, in drawing
        // order, so labels can be compared without looking at pixels.
        CRecordingPaintDevice device;
        widget->render(&device);
        QStringList texts;
        for (const SPaintCall& call : device.Take())
            if (call.text)
                texts << call.string;
        return texts;
    }
    static int Drawn(const QList<CSceneTriggerData>& bars)
    {
        return int(std::count_if(bars.begin(), bars.end(), [](const CSceneTriggerData& b) { return b.colorIndex >= 0; }));
    }
    void Press(QWidget* w, int x, int y, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, y), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    void Move(QWidget* w, int x, int y)
    {
        // As in a real Qt drag, a move names no button of its own and reports the left one as
        // held.
        QMouseEvent e(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    // Members are destroyed in reverse order: first the pane, then the show, then the clock scope
    // and last the clock that the scope points to. Keep that order when adding members.
    CVirtualClock clock{1000};
    CScopedOBClock scope{&clock};
    CFakeSaShow show;
    std::unique_ptr<CSaTimeLine> pane;
};

} // namespace

TEST_F(SaCalendarTest, ANewScaleShowsTheYear)
{
    CSaTimeLine& p = Pane();
    CSaTimeScaleCtrl* s = p.scale;
    EXPECT_EQ(s->TimeMode(), CSaTimeScaleCtrl::TIME_YEAR);
    // A handle that fills the track means the whole year is in view, which agrees with zooming out
    // being disabled and zooming in enabled.
    EXPECT_EQ(s->Handle().left(), s->Track().left());
    EXPECT_EQ(s->Handle().right(), s->Track().right());
    EXPECT_FALSE(p.zoomOut->isEnabled());
    EXPECT_TRUE(p.zoomIn->isEnabled());
    EXPECT_FALSE(p.daySpin->isEnabled());
    EXPECT_FALSE(p.monthSpin->isEnabled());
    EXPECT_EQ(p.dateLabel->text(), "10 March 2025");
    EXPECT_TRUE(Texts(s).contains("Mar"));
}

TEST_F(SaCalendarTest, ZoomingInKeepsTheDate)
{
    CSaTimeLine& p = Pane();
    QTest::mouseClick(p.zoomIn, Qt::LeftButton);
    EXPECT_EQ(p.scale->TimeMode(), CSaTimeScaleCtrl::TIME_MONTH);
    EXPECT_EQ(p.daySpin->value(), 10);
    EXPECT_EQ(p.monthSpin->value(), 3);
    EXPECT_EQ(p.yearSpin->value(), 2025);
    QTest::mouseClick(p.zoomIn, Qt::LeftButton);
    EXPECT_EQ(p.scale->TimeMode(), CSaTimeScaleCtrl::TIME_DAY);
    EXPECT_TRUE(p.daySpin->isEnabled());
    EXPECT_EQ(p.daySpin->maximum(), 31);
    EXPECT_EQ(p.daySpin->value(), 10);
    EXPECT_FALSE(p.zoomIn->isEnabled());
    const QStringList labels = Texts(p.scale);
    ASSERT_GE(labels.size(), 3);
    // A view from 0 starts its labels at the first boundary after it.
    EXPECT_EQ(labels.mid(0, 3), QStringList({"1h", "2h", "3h"}));
    EXPECT_EQ(p.dateLabel->text(), "10 March 2025");
}

TEST_F(SaCalendarTest, DayViewLabels)
{
    CSaTimeLine& p = Pane();
    CSaTimeScaleCtrl* s = p.scale;
    s->SetTimeMode(CSaTimeScaleCtrl::TIME_DAY);
    struct Case
    {
        int span;
        int index;
        QString label;
    };
    // The label step depends on the span in milliseconds. A 2-hour span steps by 15 minutes, so
    // index 6 is 90 minutes; a 1-minute span steps by 5 seconds, so index 9 is 45 s. A 6-hour span
    // steps by 1 hour: index 24 is still the end of the day, while index 25 lies past it and gets
    // an empty text.
    const Case cases[] = {
        {7200000, 6, "1h 30m"}, {60000, 9, "45s"}, {60000, 0, "0s"}, {21600000, 25, ""}, {21600000, 24, "24h"},
    };
    for (const Case& c : cases) {
        s->SetTimeSteps(c.span);
        QString text;
        s->FormatTime(text, c.index);
        EXPECT_EQ(text, c.label) << c.span << " " << c.index;
    }
}

TEST_F(SaCalendarTest, HandleNeverNarrowerThanItsMinimum)
{
    CSaTimeLine& p = Pane();
    CSaTimeScaleCtrl* s = p.scale;
    const int full = s->Span();
    const int right = s->Handle().right();
    // Three pixels inside the left end grabs the handle's edge rather than its middle, so the move
    // shrinks the handle instead of shifting it. The button is never released, so the second move,
    // past the right end, continues the same drag and must change nothing.
    Press(s, s->Handle().left() + 3, 5);
    Move(s, right, 5);
    EXPECT_EQ(s->Handle().right() - s->Handle().left(), 60);
    EXPECT_LT(s->Span(), full / 100);
    const int smallest = s->Span();
    Move(s, right + 50, 5);
    EXPECT_EQ(s->Handle().right() - s->Handle().left(), 60);
    EXPECT_EQ(s->Span(), smallest);
}

TEST_F(SaCalendarTest, TimesPickedInTheDayViewAreWhole40ms)
{
    CSaTimeLine& p = Pane();
    CSaTimeScaleCtrl* s = p.scale;
    s->SetTimeMode(CSaTimeScaleCtrl::TIME_DAY);
    // Zoomed right in, so that one pixel is less than 40 ms apart from the next.
    Press(s, s->Handle().left() + 3, 5);
    Move(s, s->Handle().right(), 5);
    // Neighbouring pixels are closer than 40 ms here, so both the value under the mouse and the
    // cursor set by a press need rounding. A press at y 30 sets the cursor, whereas y 5 grabs the
    // handle. CursorPos counts from the track's left edge, hence the sum before converting back.
    for (int x : {17, 123, 501, 777}) {
        int at = x;
        EXPECT_EQ(s->GetTimeValue(at) % 40, 0) << x;
        Press(s, x, 30);
        int cursor = s->Track().left() + s->CursorPos();
        EXPECT_EQ(s->GetTimeValue(cursor) % 40, 0) << x;
    }
}

TEST_F(SaCalendarTest, Conversions)
{
    CSaTimeLine& p = Pane();
    CSaTimeScaleCtrl* s = p.scale;
    struct Year
    {
        QDate date;
        QTime time;
        int value;
    };
    // Year values are hours in which each month takes 744 units (31 days of 24). Shorter months
    // are stretched to fit: in April, 9 days are 216 hours, and 216 * 31 / 30 gives 223. Minutes
    // are dropped, so 0:59 on 1 January is still 0.
    for (const Year& c : {Year{QDate(2025, 3, 10), QTime(12, 0), 2 * 744 + 9 * 24 + 12},
                          Year{QDate(2025, 4, 10), QTime(12, 0), 3 * 744 + 223 + 12},
                          Year{QDate(2025, 1, 1), QTime(0, 59), 0}})
        EXPECT_EQ(CSaTimeScaleCtrl::YearValue(c.date, c.time), c.value) << c.date.toString().toStdString();
    // Month values are seconds from the first day of the month in view, here March: 12:30:15 is
    // 45015 seconds. An earlier date gives a negative value, so 28 February is one day below zero.
    EXPECT_EQ(s->MonthValue(QDate(2025, 3, 10), QTime(12, 30, 15)), 9 * 86400 + 45015);
    EXPECT_EQ(s->MonthValue(QDate(2025, 2, 28), QTime(0, 0)), -86400);
    struct Back
    {
        int value;
        QDate date;
    };
    // The way back undoes the stretching. In April, 30 * 24 = 720 units shrink to about 697 hours,
    // a little over 29 days, which is the 30th; read without shrinking, they would point past the
    // month's end.
    for (const Back& c : {Back{2 * 744 + 9 * 24, QDate(2025, 3, 10)}, Back{3 * 744 + 30 * 24, QDate(2025, 4, 30)},
                          Back{3 * 744 + 15 * 24, QDate(2025, 4, 15)}})
        EXPECT_EQ(s->DateOfValue(c.value).date(), c.date) << c.value;
    // The same function reads its argument in the unit of the current mode, so from here on values
    // are seconds into March and no longer hours of the year.
    s->SetTimeMode(CSaTimeScaleCtrl::TIME_MONTH);
    EXPECT_EQ(s->DateOfValue(9 * 86400 + 3600).date(), QDate(2025, 3, 10));
    EXPECT_EQ(s->DateOfValue(9 * 86400 + 3600).time(), QTime(1, 0));
}

TEST_F(SaCalendarTest, ARepeatingRangeRunsIntoTheNextMonth)
{
    CFakeSaScene* s = Timed(0, "Late month", QDate(2025, 1, 1), QTime(20, 0));
    s->trigger.bRepeat = true;
    // Months and days count from 0: index 2 is March, 25 is the 26th and 4 is the 5th. As the stop
    // lies before the start, the range runs on into April although only March is set here: 26 to
    // 31 March gives 6 bars and 1 to 5 April gives 5, together 11.
    s->trigger.bMonths[2] = true;
    s->trigger.ucDayStart = 25;
    s->trigger.ucDayStop = 4;
    CSaTimeLine& p = Pane();
    const QList<CSceneTriggerData> bars = p.lines[0]->BuildBars();
    QList<QDate> days;
    for (const CSceneTriggerData& bar : bars) {
        int x = bar.rect.left();
        days << p.scale->DateOfValue(p.scale->GetTimeValue(x)).date();
    }
    ASSERT_EQ(bars.size(), 11);
    EXPECT_EQ(days.first().month(), 3);
    EXPECT_EQ(days.last().month(), 4);
    // Only Mondays to Fridays: 29 and 30 March and 5 April go.
    std::fill(std::begin(s->trigger.bDaysOfWeek) + 5, std::end(s->trigger.bDaysOfWeek), false);
    EXPECT_EQ(p.lines[0]->BuildBars().size(), 8);
}

TEST_F(SaCalendarTest, ScenesThatNeverShow)
{
    struct Case
    {
        const char* what;
        void (*spoil)(CFakeSaScene&);
    };
    const Case cases[] = {
        {"light sensor", [](CFakeSaScene& s) { s.trigger.usStartLSValue = 300; }},
        {"stop sensor", [](CFakeSaScene& s) { s.trigger.usStopLSValue = 300; }},
        {"not in memory", [](CFakeSaScene& s) { s.memory = false; }},
        {"no steps", [](CFakeSaScene& s) { s.steps = 0; }},
        {"no start", [](CFakeSaScene& s) { s.trigger.bStart = false; }},
    };
    CSaTimeLine& p = Pane();
    CFakeSaScene* scene = Timed(0, "S", kToday, QTime(10, 0));
    // One bar from the untouched scene shows that an empty list below is due to the spoiled field
    // and not to the setup.
    ASSERT_EQ(p.lines[0]->BuildBars().size(), 1);
    for (const Case& c : cases) {
        // The scene is restored by value into the same object after each case, so the show's
        // pointer stays good and a case never inherits the previous change.
        CFakeSaScene copy = *scene;
        c.spoil(*scene);
        EXPECT_TRUE(p.lines[0]->BuildBars().isEmpty()) << c.what;
        *scene = copy;
    }
}

TEST_F(SaCalendarTest, OverlappingBarsAndNames)
{
    Timed(0, "First", kToday, QTime(10, 0));
    Timed(0, "Second", kToday, QTime(10, 30));
    CSaTimeLine& p = Pane();
    p.scale->SetTimeMode(CSaTimeScaleCtrl::TIME_DAY);
    const QList<CSceneTriggerData> bars = p.lines[0]->CutBars();
    ASSERT_EQ(bars.size(), 2);
    // Both scenes last an hour and start 30 minutes apart, so they overlap. CutBars ends the
    // earlier one on the pixel just before the later one, which keeps its full length.
    EXPECT_EQ(bars[0].rect.right(), bars[1].rect.left() - 1);
    EXPECT_GT(bars[1].rect.right(), bars[1].rect.left() + 30);

    // The name is drawn at a width of 31 pixels but no longer at 30. The painter sits in its own
    // block so that it has finished before the recorded calls are read.
    for (int width : {31, 30}) {
        CSceneTriggerData bar(show.areas[0][0], 0, QRect(0, 0, width, 20));
        CRecordingPaintDevice device;
        {
            QPainter painter(&device);
            bar.DrawScene(&painter);
        }
        const bool named = std::any_of(device.engine.calls.begin(), device.engine.calls.end(),
                                       [](const SPaintCall& c) { return c.text && c.string == "First"; });
        EXPECT_EQ(named, width == 31) << width;
    }
}

TEST_F(SaCalendarTest, AnEndlessSceneRunsToTheRightEndOfLaterViews)
{
    CFakeSaScene* s = Timed(0, "Endless", QDate(2025, 3, 2), QTime(8, 0));
    // Zero loops means the scene has no end. It starts on 2 March, so the May and June views begin
    // long after its start and still have to show it up to the track's right edge.
    s->loops = 0;
    CSaTimeLine& p = Pane();
    CSaTimeScaleCtrl* scale = p.scale;
    struct View
    {
        int mode;
        QDate date;
    };
    for (const View& v : {View{CSaTimeScaleCtrl::TIME_YEAR, kToday}, View{CSaTimeScaleCtrl::TIME_MONTH, QDate(2025, 5, 1)},
                          View{CSaTimeScaleCtrl::TIME_DAY, QDate(2025, 6, 20)}}) {
        scale->SetTimeMode(v.mode);
        scale->SetCurDate(v.date.day(), v.date.month(), v.date.year());
        const QList<CSceneTriggerData> bars = p.lines[0]->CutBars();
        ASSERT_EQ(bars.size(), 1) << v.mode;
        EXPECT_EQ(bars[0].rect.right(), scale->Track().right()) << v.mode;
    }
}

TEST_F(SaCalendarTest, AnEarlierOccurrenceCutsABarFromLeftOfTheLine)
{
    Timed(0, "Done", QDate(2025, 3, 1), QTime(8, 0));
    CFakeSaScene* running = Timed(0, "Running", QDate(2025, 3, 20), QTime(8, 0));
    running->loops = 0;
    CSaTimeLine& p = Pane();
    p.scale->SetTimeMode(CSaTimeScaleCtrl::TIME_MONTH);
    // The arguments are day, month, year: this is 1 April, after both scenes have started, so both
    // bars begin left of the line.
    p.scale->SetCurDate(1, 4, 2025);
    const QList<CSceneTriggerData> bars = p.lines[0]->CutBars();
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars[0].colorIndex, -1);
    // The endless scene would fill the view if it were alone, as in the test above. With an
    // earlier occurrence in front of it, its bar ends at -3 and lies wholly off the line, while
    // the earlier one carries colour index -1.
    EXPECT_LT(bars[1].rect.left(), -2);
    EXPECT_EQ(bars[1].rect.right(), -3);
}

TEST_F(SaCalendarTest, OneTimeLinePerAreaUpToFive)
{
    CSaTimeLine& p = Pane(1);
    p.Update(7);
    EXPECT_EQ(p.nbLines, 5);
    for (CSaTimeLineCtrl* line : p.lines)
        EXPECT_NE(line, nullptr);
    // A QPointer turns null when its object is destroyed, so this proves that shrinking deletes
    // the surplus line at once and does not merely clear the array slot.
    QPointer<CSaTimeLineCtrl> third = p.lines[2];
    p.Update(2);
    EXPECT_EQ(p.nbLines, 2);
    EXPECT_NE(p.lines[1], nullptr);
    EXPECT_EQ(p.lines[2], nullptr);
    EXPECT_TRUE(third.isNull());
}

TEST_F(SaCalendarTest, Look)
{
    Timed(0, "Morning show", kToday, QTime(9, 0), QTime(3, 0));
    Timed(0, "Noon", kToday, QTime(12, 0), QTime(0, 40));
    CFakeSaScene* yearly = Timed(1, "Evenings", QDate(2025, 1, 1), QTime(19, 0), QTime(2, 0));
    yearly->trigger.bRepeat = true;
    std::fill(std::begin(yearly->trigger.bMonths), std::end(yearly->trigger.bMonths), true);
    yearly->trigger.ucDayStart = 0;
    // Days count from 0, so this repeats from the 1st to the 15th of every month.
    yearly->trigger.ucDayStop = 14;
    CFakeSaScene* endless = Timed(2, "Exhibition", QDate(2025, 2, 1), QTime(10, 0));
    endless->loops = 0;
    endless->trigger.bStop = true;
    endless->trigger.dateStop = QDate(2025, 6, 30);
    endless->trigger.timeStop = QTime(18, 0);
    CSaTimeLine& p = Pane(3);
    // One scan object collects findings across the three zoom levels, so the single check at the
    // end covers them all.
    CPlaceholderScan scan;
    scan.Widget(&p, QStringLiteral("stand-alone calendar year"));
    QTest::mouseClick(p.zoomIn, Qt::LeftButton);
    scan.Widget(&p, QStringLiteral("stand-alone calendar month"));
    QTest::mouseClick(p.zoomIn, Qt::LeftButton);
    scan.Widget(&p, QStringLiteral("stand-alone calendar day"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}
