// The trigger buttons' schedules, evaluated by the pages window's timer on the program
// clock's calendar: yearly and one-off schedules, the wrapping day range, once a minute.

#include <QTimer>

#include <functional>

#include "devices/DmxThread.h"
#include "frame/OBClock.h"
#include "frame/TimeTrigger.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/TriggerButton.h"
#include "support/SceneKit.h"
#include "support/windows/DravikKit.h"

namespace {

class PagesTimerTest : public DravikWindowTest
{
protected:
    // Page "P1", not shown, with scenes A and B and a button that starts A and stops B.
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        Dravik& w = Started();
        w.pTimer->stop();
        // The output thread sleeps on the test's clock, which would run the calendar on
        // by its own cycles between two ticks of the test.
        w.pDmxThread->Terminate();
        pages = w.pPagesWnd;
        ASSERT_TRUE(pages->pTimer);
        EXPECT_EQ(pages->pTimer->interval(), 1000);
        pages->pTimer->stop();
        p1 = w.show.AddPage(QStringLiteral("P1"));
        pages->UpdateShow();
        pages->SetCurTab(1);
        a = AddScene(QStringLiteral("A"));
        b = AddScene(QStringLiteral("B"));
        button = p1->AddTriggerButton(QStringLiteral("T"));
        button->mode = CTriggerButton::MODE_ON_OFF;
        button->pages = {p1, p1};
        button->scenes = {a, b};
        button->startFlags = {true, false};
    }
    CScene* AddScene(const QString& name)
    {
        CScene* scene = p1->AddScene(name, false);
        CSceneKit::AddStep(*scene, {});
        scene->UpdateLen();
        return scene;
    }
    // One timer tick at `at` on the program clock.
    void TickAt(const QDateTime& at)
    {
        clock.SetDateTime(at);
        pages->OnTimer();
    }
    // What the button did at `at`: B plays beforehand, so a press leaves A playing, a
    // release leaves nothing playing and no action leaves B.
    enum eOutcome { NONE, PRESS, RELEASE, OTHER };
    eOutcome OutcomeAt(const QDateTime& at)
    {
        // The minute before: the tick at `at` starts a new minute.
        TickAt(at.addSecs(-60));
        window->show.OnTimer(25);
        for (CScene* scene : {a, b})
            if (p1->HasPlayingScene(scene))
                p1->StopScene(scene, false);
        p1->StartPlaying(b, -1, -1, false, false, true);
        TickAt(at);
        window->show.OnTimer(25);
        const bool playsA = p1->HasPlayingScene(a);
        const bool playsB = p1->HasPlayingScene(b);
        if (playsA && !playsB)
            return PRESS;
        if (!playsA && !playsB)
            return RELEASE;
        return !playsA && playsB ? NONE : OTHER;
    }
    static QDateTime At(int year, int month, int day, int hour, int minute, int second = 0)
    {
        return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
    }
    // Every year from the 26th to the 5th at 20:00, every month and week day.
    static CTimeTrigger Yearly()
    {
        CTimeTrigger t;
        t.bStart = 1;
        t.bRepeat = 1;
        t.ucDayStart = 25;
        t.ucDayStop = 4;
        t.timeStart = QTime(20, 0);
        for (unsigned char& month : t.bMonths)
            month = 1;
        return t;
    }
    // Once on 2026-12-28 at 20:00, until 2026-12-29 at 08:15.
    static CTimeTrigger OneOff()
    {
        CTimeTrigger t;
        t.bStart = 1;
        t.dateStart = QDate(2026, 12, 28);
        t.timeStart = QTime(20, 0);
        t.bStop = 1;
        t.dateStop = QDate(2026, 12, 29);
        t.timeStop = QTime(8, 15);
        return t;
    }

    CVirtualClock clock;
    CScopedOBClock scoped{&clock};
    CPagesWnd* pages = nullptr;
    CPage* p1 = nullptr;
    CScene* a = nullptr;
    CScene* b = nullptr;
    CTriggerButton* button = nullptr;
};

} // namespace

// Schedules against date-times (2026-12-28 is a Monday).
TEST_F(PagesTimerTest, SchedulesByDateAndTime)
{
    struct SCase {
        const char* name;
        std::function<CTimeTrigger()> schedule;
        QDateTime at;
        eOutcome expected;
    };
    auto yearly = [](std::function<void(CTimeTrigger&)> change) {
        return [change]() {
            CTimeTrigger t = Yearly();
            change(t);
            return t;
        };
    };
    auto oneOff = [](std::function<void(CTimeTrigger&)> change) {
        return [change]() {
            CTimeTrigger t = OneOff();
            change(t);
            return t;
        };
    };
    auto same = [](CTimeTrigger&) {};
    const SCase cases[] = {
        {"yearly on the 28th", Yearly, At(2026, 12, 28, 20, 0), PRESS},
        {"yearly on the 3rd, wrapped", Yearly, At(2027, 1, 3, 20, 0), PRESS},
        {"yearly on the 10th", Yearly, At(2026, 12, 10, 20, 0), NONE},
        {"yearly a minute late", Yearly, At(2026, 12, 28, 20, 1), NONE},
        {"month off", yearly([](CTimeTrigger& t) { t.bMonths[11] = 0; }), At(2026, 12, 28, 20, 0), NONE},
        {"Monday off", yearly([](CTimeTrigger& t) { t.bDaysOfWeek[0] = 0; }), At(2026, 12, 28, 20, 0), NONE},
        {"before the start date", yearly([](CTimeTrigger& t) { t.dateStart = QDate(2027, 1, 1); }),
         At(2026, 12, 28, 20, 0), NONE},
        {"after the end date",
         yearly([](CTimeTrigger& t) {
             t.bStop = 1;
             t.dateStop = QDate(2026, 12, 27);
         }),
         At(2026, 12, 28, 20, 0), NONE},
        {"end date today",
         yearly([](CTimeTrigger& t) {
             t.bStop = 1;
             t.dateStop = QDate(2026, 12, 28);
         }),
         At(2026, 12, 28, 20, 0), PRESS},
        {"yearly release time",
         yearly([](CTimeTrigger& t) {
             t.bReleaseTime = 1;
             t.timeStop = QTime(21, 30);
         }),
         At(2026, 12, 28, 21, 30), RELEASE},
        {"release time outside the days",
         yearly([](CTimeTrigger& t) {
             t.bReleaseTime = 1;
             t.timeStop = QTime(21, 30);
         }),
         At(2026, 12, 10, 21, 30), NONE},
        {"schedule off", yearly([](CTimeTrigger& t) { t.bStart = 0; }), At(2026, 12, 28, 20, 0), NONE},
        {"one-off start", oneOff(same), At(2026, 12, 28, 20, 0), PRESS},
        {"one-off a year later", oneOff(same), At(2027, 12, 28, 20, 0), NONE},
        {"one-off stop", oneOff(same), At(2026, 12, 29, 8, 15), RELEASE},
        {"one-off without end", oneOff([](CTimeTrigger& t) { t.bStop = 0; }), At(2026, 12, 29, 8, 15), NONE},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        button->timeTrigger = c.schedule();
        EXPECT_EQ(OutcomeAt(c.at), c.expected);
    }
}

// A schedule fires once, at the first tick of its minute; a tick later in the minute does
// nothing.
TEST_F(PagesTimerTest, OneFiringPerMinute)
{
    button->timeTrigger = Yearly();
    TickAt(At(2026, 12, 28, 20, 0, 5));
    EXPECT_TRUE(p1->HasPlayingScene(a));
    p1->StopScene(a, false);
    // The stop takes place at the next playback tick: a second press may start A again.
    window->show.OnTimer(25);
    ASSERT_FALSE(p1->HasPlayingScene(a));
    clock.AdvanceMs(30000);
    pages->OnTimer();
    EXPECT_FALSE(p1->HasPlayingScene(a)) << "pressed again in its minute";
    clock.AdvanceMs(30000);
    pages->OnTimer();
    EXPECT_FALSE(p1->HasPlayingScene(a));
}

// On the page the grid holds the grid fires the button, so its mark follows, also while
// an editor hides the grid.
TEST_F(PagesTimerTest, ShownPageFiresThroughTheGridBehindAnEditor)
{
    pages->SetCurTab(2);
    pages->OnEditScene(0);
    ASSERT_NE(pages->iEditMode, 0);
    button->timeTrigger = Yearly();
    TickAt(At(2026, 12, 28, 20, 0));
    EXPECT_EQ(p1->litOnOffButtons, QList<int>{0});
    EXPECT_TRUE(p1->HasPlayingScene(a));
}
