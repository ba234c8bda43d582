#ifndef OBCLOCK_H
#define OBCLOCK_H

#include <QDateTime>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// Every wait and time stamp in the programs goes through this clock, so tests can run
// device time-outs, tick timing and recording in virtual time without sleeping.
class IOBClock
{
public:
    virtual ~IOBClock() = default;
    // Milliseconds on a monotonic scale.
    virtual qint64 NowMs() const = 0;
    // Microseconds on the same scale.
    virtual qint64 NowUs() const = 0;
    // Blocks the calling thread for the given time (virtual clocks just advance).
    virtual void SleepUs(qint64 us) = 0;
    void SleepMs(qint64 ms) { SleepUs(ms * 1000); }
    // The local calendar date and time of day (schedules); a test clock may set its own.
    virtual QDateTime CurrentDateTime() const { return QDateTime::currentDateTime(); }
};

// The process clock: the system's monotonic clock unless a test installed another one.
IOBClock& OBClock();
// Installs a clock (null restores the system clock). Not owned.
void SetOBClock(IOBClock* clock);

class CSystemClock : public IOBClock
{
public:
    qint64 NowMs() const override;
    qint64 NowUs() const override;
    void SleepUs(qint64 us) override;
};

// What a virtual clock runs on every sleep, on the sleeping thread. A window's output and
// device threads sleep on a test's clock while the test sets another hook, so the hook is
// set and taken under a lock, and one still running when another is set lives until it
// returns.
class CSleepHook
{
public:
    CSleepHook& operator=(std::function<void()> hook)
    {
        auto made = hook ? std::make_shared<const std::function<void()>>(std::move(hook)) : nullptr;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hook.swap(made);  // the hook set before goes with `made`, after the lock
        return *this;
    }
    void operator()() const
    {
        std::shared_ptr<const std::function<void()>> hook;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            hook = m_hook;
        }
        if (hook)
            (*hook)();
    }

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const std::function<void()>> m_hook;
};

// Virtual time for tests: sleeping advances the clock at once. An optional hook runs on
// every sleep (a test uses it to let a simulated peer answer "during" the wait).
class CVirtualClock : public IOBClock
{
public:
    explicit CVirtualClock(qint64 startMs = 0) : m_us(startMs * 1000) {}
    qint64 NowMs() const override { return m_us.load() / 1000; }
    qint64 NowUs() const override { return m_us.load(); }
    void SleepUs(qint64 us) override
    {
        if (us > 0)
            m_us.fetch_add(us);
        onSleep();
    }
    void AdvanceMs(qint64 ms) { m_us.fetch_add(ms * 1000); }
    CSleepHook onSleep;

    // The calendar: the system's until set; once set it runs on with the virtual time.
    // Set it before another thread reads it.
    void SetDateTime(const QDateTime& dateTime)
    {
        m_dateTime = dateTime;
        m_dateSetMs = NowMs();
    }
    QDateTime CurrentDateTime() const override
    {
        if (!m_dateTime.isValid())
            return IOBClock::CurrentDateTime();
        return m_dateTime.addMSecs(NowMs() - m_dateSetMs);
    }

private:
    std::atomic<qint64> m_us;
    QDateTime m_dateTime;
    qint64 m_dateSetMs = 0;
};

// Installs a clock for the lifetime of a scope.
class CScopedOBClock
{
public:
    explicit CScopedOBClock(IOBClock* clock) { SetOBClock(clock); }
    ~CScopedOBClock() { SetOBClock(nullptr); }
    CScopedOBClock(const CScopedOBClock&) = delete;
    CScopedOBClock& operator=(const CScopedOBClock&) = delete;
};

#endif
