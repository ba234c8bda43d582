#include "links/RS232Thread.h"

#include "links/RS232Manager.h"

#include <QDebug>

#include <chrono>

CRS232Thread::CRS232Thread(CRS232Manager* manager, QObject* parent) : QThread(parent), m_manager(manager) {}

CRS232Thread::~CRS232Thread()
{
    Terminate();
}

void CRS232Thread::Poll()
{
    for (const QString& text : m_manager->ReadAll())
        emit message(text);
}

void CRS232Thread::run()
{
    // The stop flag is cleared by the constructor only: a stop asked for before the
    // thread got going must still end it.
    // The poll period is waited out whole, woken at once by a stop: slices of it woke the
    // thread a hundred times a second, a cost the program paid all the time for ports that
    // mostly say nothing.
    std::unique_lock<std::mutex> lock(m_stopLock);
    while (!m_bStop) {
        lock.unlock();
        Poll();
        lock.lock();
        m_stopAsked.wait_for(lock, std::chrono::milliseconds(POLL_MS), [this] { return m_bStop.load(); });
    }
}

void CRS232Thread::Terminate()
{
    if (!isRunning())
        return;
    {
        std::lock_guard<std::mutex> lock(m_stopLock);
        m_bStop = true;
    }
    m_stopAsked.notify_all();
    // A thread slow to stop on a loaded machine is waited for, never killed: a killed
    // thread leaves the port and its locks as they were and can take the process down.
    // The loop's wait ends at the stop, so it always ends.
    if (!wait(STOP_WAIT_MS)) {
        qDebug() << "RS232 thread deadlock detected!!!";
        wait();
    }
}
