/*
 * Paces plan repaints by adding up ticks in the caller's counter.
 */
#include "plan/PlanRefresh.h"

bool PlanRefreshDue(int& renderTime, int elapsed, int period)
{
    renderTime += elapsed;
    if (renderTime < period)
        return false;
    renderTime = 0;
    return true;
}
