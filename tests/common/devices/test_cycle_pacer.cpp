#include <gtest/gtest.h>

#include <vector>

#include "devices/CyclePacer.h"
#include "frame/OBClock.h"

// The output loop's wake-ups stay on the 25 ms grid whatever its cycles take: short and
// long cycles, and a stall over several periods, which is not caught up in a burst.
TEST(CyclePacer, WakeUpsStayOnTheGridWithoutABurst)
{
    CVirtualClock clock(1000);
    const qint64 start = clock.NowUs();
    CCyclePacer pacer(25000, start);
    const std::vector<qint64> workUs = {3000, 24000, 3000, 200000, 3000, 3000, 26000, 3000};
    std::vector<qint64> wakes;
    for (qint64 work : workUs) {
        clock.SleepUs(work);
        const qint64 now = clock.NowUs();
        const qint64 wake = pacer.NextWakeUs(now);
        EXPECT_GT(wake, now) << "every cycle waits";
        clock.SleepUs(wake - now);
        wakes.push_back((clock.NowUs() - start) / 1000);
    }
    // 25, 50, 75; the stall ends at 278 ms: on to 300, then 325, 350; 26 ms from 350 ends
    // at 376, past 375: 400, then 425.
    EXPECT_EQ(wakes, (std::vector<qint64>{25, 50, 75, 300, 325, 350, 400, 425}));
}

// Late wake-ups (the scheduler) do not stretch the period: a thousand cycles woken 0.3 ms
// late still take 25 s.
TEST(CyclePacer, LateWakeUpsDoNotAddUp)
{
    CVirtualClock clock;
    CCyclePacer pacer(25000, 0);
    for (int i = 0; i < 1000; ++i) {
        clock.SleepUs(2000);
        const qint64 now = clock.NowUs();
        clock.SleepUs(pacer.NextWakeUs(now) - now + 300);
    }
    EXPECT_EQ(clock.NowUs(), 1000 * 25000 + 300);
}

// A clock that stands still (a window test's clock that only the test moves) or goes back:
// the wake-up stays one period ahead, where it used to grow by a period on every cycle, so
// the output loop slept ever longer between two looks at its stop flag.
TEST(CyclePacer, AClockThatStandsStillOrGoesBackWakesAPeriodAhead)
{
    CCyclePacer pacer(25000, 1000000);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(pacer.NextWakeUs(1000000), 1025000) << "cycle " << i;
    EXPECT_EQ(pacer.NextWakeUs(900000), 925000);
    // Once the clock runs again the grid runs from where it restarted.
    EXPECT_EQ(pacer.NextWakeUs(925000), 950000);
    EXPECT_EQ(pacer.NextWakeUs(990000), 1000000);
}
