#include "links/RS232Thread.h"

#include "frame/OBClock.h"
#include "links/RS232Manager.h"

#include <QDebug>

namespace {
// The poll period is slept in slices so that a stop request is seen at once.
const int SLICE_MS = 10;
} // namespace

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
    while (true) {
        Poll();
        for (int slept = 0; slept < POLL_MS && !m_bStop; slept += SLICE_MS)
            OBClock().SleepMs(SLICE_MS);
        if (m_bStop)
            break;
    }
}

void CRS232Thread::Terminate()
{
    if (!isRunning())
        return;
    m_bStop = true;
    // A thread slow to stop on a loaded machine is waited for, never killed: a killed
    // thread leaves the port and its locks as they were and can take the process down.
    // Every wait of the loop is a short slice, so it always ends.
    if (!wait(STOP_WAIT_MS)) {
        qDebug() << "RS232 thread deadlock detected!!!";
        wait();
    }
}
