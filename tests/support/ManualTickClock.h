#ifndef MANUALTICKCLOCK_H
#define MANUALTICKCLOCK_H

#include <atomic>
#include <chrono>
#include <thread>

#include "frame/OBClock.h"

// Time that only the test moves, for driving a main window's tick: the DMX output thread's
// waits sleep for real, so they do not push the tick's clock.
class CManualTickClock : public IOBClock
{
public:
    qint64 NowMs() const override { return m_us.load() / 1000; }
    qint64 NowUs() const override { return m_us.load(); }
    void SleepUs(qint64 us) override { std::this_thread::sleep_for(std::chrono::microseconds(us)); }
    void AdvanceMs(qint64 ms) { m_us.fetch_add(ms * 1000); }
    void AdvanceUs(qint64 us) { m_us.fetch_add(us); }

private:
    std::atomic<qint64> m_us{1000000};
};

#endif
