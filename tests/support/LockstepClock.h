#ifndef LOCKSTEPCLOCK_H
#define LOCKSTEPCLOCK_H

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "devices/DmxThread.h"
#include "frame/OBClock.h"

// Virtual time the test moves. The output thread runs as the program runs it, but each of
// its waits between two cycles ends only on a permit the test gives after a tick: one
// output cycle per tick, on the frame that tick composed. Other waits pass at once; those
// of the GUI thread (the node detection) let `onGuiWait` answer during them.
class CLockstepClock : public IOBClock
{
public:
    qint64 NowMs() const override { return NowUs() / 1000; }
    qint64 NowUs() const override { return m_us.load(); }
    void SleepUs(qint64 us) override
    {
        auto* output = qobject_cast<CDmxThread*>(QThread::currentThread());
        if (!output) {
            if (us > 0)
                m_us.fetch_add(us);
            if (onGuiWait && QThread::currentThread() == QCoreApplication::instance()->thread())
                onGuiWait();
            return;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        m_waitCycles = output->GetCycleCount();
        m_settled.notify_all();
        m_wake.wait(lock, [this] { return m_free || m_permits > 0; });
        if (m_permits > 0) {
            --m_permits;
            ++m_taken;
            m_takenCycles = m_waitCycles;
        }
        m_waitCycles = NotWaiting;
    }
    void AdvanceMs(qint64 ms) { m_us.fetch_add(ms * 1000); }
    // Lets the output thread run one more cycle.
    void Permit()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_permits;
        }
        m_wake.notify_all();
    }
    // Lets the output thread run one more cycle and returns once that cycle has ended and
    // the thread waits again, so whatever it sent has been sent; false when it has not
    // within `ms` of real time. A plain permit returns at once, and the cycle may still be
    // running (or not yet begun) when the test looks at what arrived.
    bool PermitCycle(int ms = 10000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_permits;
        const quint64 target = m_taken + quint64(m_permits);
        m_wake.notify_all();
        const auto ranAndWaits = [this, target] {
            return m_taken >= target && m_waitCycles != NotWaiting && m_waitCycles > m_takenCycles;
        };
        return m_settled.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_free || ranAndWaits(); });
    }
    // No wait holds any more (the thread can be stopped).
    void Free()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_free = true;
        }
        m_wake.notify_all();
        m_settled.notify_all();
    }
    std::function<void()> onGuiWait;

private:
    std::atomic<qint64> m_us{1000000};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_settled;
    int m_permits = 0;
    // Permits taken; the output thread's cycle count when it took the last one, and when it
    // began its present wait (NotWaiting while it runs).
    static constexpr quint64 NotWaiting = ~quint64(0);
    quint64 m_taken = 0;
    quint64 m_takenCycles = 0;
    quint64 m_waitCycles = NotWaiting;
    bool m_free = false;
};

#endif
