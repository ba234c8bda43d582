/*
 * Keeps device input for the window's next tick: the Check methods store it and raise a pending
 * flag, and TakeDmxInput empties the universe queue and lowers its flag; bSaPending is not lowered
 * here.
 */
#include "widgets/DeviceInputQueue.h"

CDeviceInputQueue::CDeviceInputQueue(bool& polled) : m_polled(polled)
{
}

void CDeviceInputQueue::CheckDmxTriggers(int universe)
{
    dmxInQueue.append(universe);
    bDmxInPending = true;
}

void CDeviceInputQueue::CheckSaTriggers(bool polledInput, const unsigned char* triggers)
{
    // Null triggers leave the earlier bytes in place, yet the report still counts as pending.
    if (triggers) {
        saBytes[0] = triggers[0];
        saBytes[1] = triggers[1];
        saBytes[2] = triggers[2];
    }
    m_polled = polledInput;
    bSaPending = true;
}

QList<int> CDeviceInputQueue::TakeDmxInput()
{
    bDmxInPending = false;
    QList<int> queue;
    queue.swap(dmxInQueue);
    return queue;
}
