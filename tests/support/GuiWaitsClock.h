#ifndef GUIWAITSCLOCK_H
#define GUIWAITSCLOCK_H

#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>

#include "frame/OBClock.h"

// Time the test moves; the GUI thread's waits (the 3D patch's chunk gaps) pass at once and
// move it, the DMX output thread's sleep for real.
class CGuiWaitsClock : public IOBClock
{
public:
    qint64 NowMs() const override { return m_us.load() / 1000; }
    qint64 NowUs() const override { return m_us.load(); }
    void SleepUs(qint64 us) override
    {
        if (QThread::currentThread() == m_gui)
            m_us.fetch_add(us > 0 ? us : 0);
        else
            std::this_thread::sleep_for(std::chrono::microseconds(us));
    }
    void AdvanceMs(qint64 ms) { m_us.fetch_add(ms * 1000); }

private:
    QThread* m_gui = QThread::currentThread();
    std::atomic<qint64> m_us{1000000};
};

#endif
