#ifndef LOCKSTEPCLOCK_H
#define LOCKSTEPCLOCK_H

#include <QCoreApplication>
#include <QThread>

#include <atomic>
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
        if (!qobject_cast<CDmxThread*>(QThread::currentThread())) {
            if (us > 0)
                m_us.fetch_add(us);
            if (onGuiWait && QThread::currentThread() == QCoreApplication::instance()->thread())
                onGuiWait();
            return;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [this] { return m_free || m_permits > 0; });
        if (m_permits > 0)
            --m_permits;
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
    // No wait holds any more (the thread can be stopped).
    void Free()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_free = true;
        }
        m_wake.notify_all();
    }
    std::function<void()> onGuiWait;

private:
    std::atomic<qint64> m_us{1000000};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_permits = 0;
    bool m_free = false;
};

#endif
