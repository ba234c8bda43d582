#ifndef TICKCLOCK_H
#define TICKCLOCK_H

#include <QtGlobal>

// The main window's tick clock, on the program clock (OBClock.h). Each tick takes the whole
// milliseconds passed since the time the clock stands at and moves the clock on by exactly
// those: the fraction of a millisecond stays behind and counts at a later tick. A clock
// reset at every tick would drop it each time, and a 25 ms timer that runs at 24.98 ms would
// play the show about 4 % slow.
class CTickClock
{
public:
    // Counts from now.
    void Start();
    bool IsStarted() const { return m_us >= 0; }
    // The whole milliseconds passed since the last tick (or the start); a first tick of a
    // clock never started counts from now and passes 0.
    int Tick();

private:
    qint64 m_us = -1;
};

#endif
