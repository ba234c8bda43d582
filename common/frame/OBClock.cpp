/*
 * Serves the process time through one atomic pointer, null meaning the system clock, whose
 * milliseconds are its microseconds divided down.
 */
#include "frame/OBClock.h"

#include <chrono>
#include <thread>

static CSystemClock g_systemClock;
static std::atomic<IOBClock*> g_clock{nullptr};

IOBClock& OBClock()
{
    // Loaded once, so a SetOBClock(nullptr) on another thread cannot fall between the test and the
    // dereference.
    IOBClock* c = g_clock.load();
    return c ? *c : g_systemClock;
}

void SetOBClock(IOBClock* clock) { g_clock.store(clock); }

qint64 CSystemClock::NowMs() const { return NowUs() / 1000; }

qint64 CSystemClock::NowUs() const
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void CSystemClock::SleepUs(qint64 us)
{
    if (us > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(us));
}
