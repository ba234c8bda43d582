#ifndef DEVICEINPUTQUEUE_H
#define DEVICEINPUTQUEUE_H

#include <QList>

#include "devices/DeviceHost.h"

// The input the DMX thread hands a main window (on the GUI thread, in DeliverInput), kept
// for the window's next tick, the same in every program: the DMX-input universes in the
// order they came, and the last stand-alone report's three bytes. The window derives from
// it for the device subsystem and evaluates the input in its tick.
class CDeviceInputQueue : public IDeviceHost
{
public:
    // `polled`: the window's flag that takes the stand-alone report's polling mark.
    explicit CDeviceInputQueue(bool& polled);

    void CheckDmxTriggers(int universe) override;
    void CheckSaTriggers(bool polledInput, const unsigned char* triggers) override;
    // The queued universes, each as often as it came (a trigger may wait for a change that a
    // single merged entry would hide); the queue is then empty and nothing is pending.
    QList<int> TakeDmxInput();

    QList<int> dmxInQueue;
    bool bDmxInPending = false;
    bool bSaPending = false;
    // The stand-alone bytes as the last report gave them (button, remote, contact).
    unsigned char saBytes[3] = {};

private:
    bool& m_polled;
};

#endif
