// The main windows' tick clock: whole milliseconds per tick, the fractions carried over.

#include <gtest/gtest.h>

#include "frame/OBClock.h"
#include "frame/TickClock.h"

// Timer periods a loaded machine gives a 25 ms timer: the ticks add up to the real time
// whatever the fraction, and no tick passes more than one millisecond of it late.
TEST(TickClock, TheTicksAddUpToTheRealTime)
{
    for (qint64 periodUs : {25400, 24980, 25000, 25999}) {
        SCOPED_TRACE(periodUs);
        CVirtualClock clock(5000);
        CScopedOBClock scoped(&clock);
        CTickClock tick;
        tick.Start();
        qint64 total = 0;
        for (int i = 0; i < 1000; ++i) {
            clock.SleepUs(periodUs);
            const int elapsed = tick.Tick();
            EXPECT_GE(elapsed, periodUs / 1000);
            EXPECT_LE(elapsed, periodUs / 1000 + 1);
            total += elapsed;
        }
        EXPECT_EQ(total, periodUs);   // 1,000 ticks of P microseconds: P milliseconds
    }
}

TEST(TickClock, StartAndALateTick)
{
    CVirtualClock clock(5000);
    CScopedOBClock scoped(&clock);
    CTickClock tick;
    EXPECT_FALSE(tick.IsStarted());
    clock.AdvanceMs(300);
    EXPECT_EQ(tick.Tick(), 0) << "a clock never started counts from its first tick";
    EXPECT_TRUE(tick.IsStarted());
    clock.AdvanceMs(140);
    EXPECT_EQ(tick.Tick(), 140) << "a late tick passes the larger step";
    EXPECT_EQ(tick.Tick(), 0);
    tick.Start();
    clock.SleepUs(999);
    EXPECT_EQ(tick.Tick(), 0);
    clock.SleepUs(1);
    EXPECT_EQ(tick.Tick(), 1);

    // Another program clock, behind this one: counting starts again, nothing negative.
    CVirtualClock earlier(100);
    CScopedOBClock back(&earlier);
    EXPECT_EQ(tick.Tick(), 0);
    earlier.AdvanceMs(25);
    EXPECT_EQ(tick.Tick(), 25);
}
