#ifndef PLANREFRESH_H
#define PLANREFRESH_H

// The live plan's refresh on the main tick: the render time grows by `elapsed`; once it
// reaches `period` it returns to 0 (the overshoot dropped) and the answer is true, the
// plan is then repainted. Both fixtures windows pace their plan with it.
bool PlanRefreshDue(int& renderTime, int elapsed, int period);

#endif
