/*
 * The constructor stops DMX before it sets the busy flag; the destructor clears the flag first and
 * restores DMX last.
 */
#include "devices/FileWorkPause.h"

#include "devices/DeviceHost.h"
#include "devices/DeviceManager.h"
#include "devices/DmxThread.h"

CFileWorkPause::CFileWorkPause(CDmxThread* thread, CDeviceManager& devices, IDeviceHost& host, bool& busy,
                               const QString& message)
    : m_thread(thread), m_devices(devices), m_busy(busy)
{
    if (m_thread)
        m_thread->DisableDmx();
    m_busy = true;
    host.ShowSplashScreen(message);
}

CFileWorkPause::~CFileWorkPause()
{
    // Runs while DMX is still off, so output resumes with the devices configured.
    m_devices.UpdateDevicesConfig(false);
    m_busy = false;
    if (m_thread)
        m_thread->RestoreDmx();
}
