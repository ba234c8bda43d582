/*
 * Tests a time against a block's half-open span, start included and stop excluded.
 */
#include "show/TimeBlock.h"

bool CTimeBlock::InRange(int t, int tEnd) const
{
    return start <= t && (t < stop || stop <= 0) && (tEnd == -1 || t < tEnd);
}

bool CTimeBlock::OutRange(int t) const
{
    return t < start || (stop > 0 && t >= stop);
}
