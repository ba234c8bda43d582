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
