#include <gtest/gtest.h>

#include "frame/OBClock.h"

TEST(Clock, VirtualClockAdvancesOnSleepAndRestores)
{
    CVirtualClock clock(1000);
    {
        CScopedOBClock scope(&clock);
        int hooks = 0;
        clock.onSleep = [&] { ++hooks; };
        OBClock().SleepMs(25);
        EXPECT_EQ(OBClock().NowMs(), 1025);
        EXPECT_EQ(hooks, 1);
    }
    EXPECT_NE(&OBClock(), &clock);
}

// The calendar stays the system's until a test sets it; then it runs on with the virtual
// milliseconds, across midnight too.
TEST(Clock, VirtualCalendarRunsWithVirtualTime)
{
    CVirtualClock clock;
    EXPECT_LE(qAbs(clock.CurrentDateTime().secsTo(QDateTime::currentDateTime())), 5);
    clock.SetDateTime(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 30)));
    clock.AdvanceMs(45000);
    EXPECT_EQ(clock.CurrentDateTime(), QDateTime(QDate(2027, 1, 1), QTime(0, 0, 15)));
}
