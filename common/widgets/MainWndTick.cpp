/*
 * Creates, starts and stops the pair that drives a running window: a tick timer and the DMX output
 * thread. MakeMainWndThread must come first, since StartMainWndTick starts the thread it returns
 * without a null test.
 */
#include "widgets/MainWndTick.h"

#include <QTimer>

#include "devices/DmxThread.h"
#include "frame/TickClock.h"

CDmxThread* MakeMainWndThread(eSoftwareType kind, int universes, QObject* window, CDeviceManager& devices,
                              unsigned char** input, IDmxRecordSink* recorder, CDmxUniverseBuffer*& dmxOutput)
{
    auto* thread = new CDmxThread(kind, universes, window);
    thread->SetDeviceManager(&devices);
    thread->SetInputUniverses(input);
    thread->SetRecordSink(recorder);
    // The buffer belongs to the thread object, so this pointer is valid only as long as the thread
    // exists.
    dmxOutput = &thread->GetOutputBuffer();
    return thread;
}

QTimer* StartMainWndTick(QObject* window, const std::function<void()>& onTick, int periodMs, CDmxThread* thread,
                         CTickClock& tickClock)
{
    auto* timer = new QTimer(window);
    timer->setTimerType(Qt::PreciseTimer);
    // With `window` as context, the connection ends when the window is destroyed.
    QObject::connect(timer, &QTimer::timeout, window, onTick);
    timer->start(periodMs);
    thread->start(QThread::InheritPriority);
    tickClock.Start();
    return timer;
}

void StopMainWndTick(QTimer* timer, CDmxThread*& thread, CDmxUniverseBuffer*& dmxOutput)
{
    if (timer)
        timer->stop();
    if (!thread)
        return;
    if (thread->isRunning())
        thread->Terminate();
    // The pointer into the thread is cleared before the thread is deleted. Both pointers are
    // references, so the caller's own become null and a second call returns early.
    dmxOutput = nullptr;
    delete thread;
    thread = nullptr;
}
