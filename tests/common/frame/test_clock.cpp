#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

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

// The window's output and device threads sleep on the test's clock while the test sets a
// new hook: setting and calling the hook must not race (a hook taken half set is a call
// through a null pointer).
TEST(Clock, VirtualClockHookMaySwitchWhileOtherThreadsSleep)
{
    CVirtualClock clock;
    std::atomic<bool> stop{false};
    std::atomic<int> calls{0};
    std::vector<std::thread> sleepers;
    for (int t = 0; t < 3; ++t) {
        sleepers.emplace_back([&] {
            while (!stop)
                clock.SleepUs(1);
        });
    }
    for (int i = 0; i < 300000; ++i) {
        if (i % 2)
            clock.onSleep = [&calls] { ++calls; };
        else
            clock.onSleep = nullptr;
    }
    stop = true;
    for (std::thread& sleeper : sleepers)
        sleeper.join();
    clock.onSleep = [&calls] { ++calls; };
    const int before = calls;
    clock.SleepUs(1);
    EXPECT_EQ(calls, before + 1);
}
