/*
 * Keeps the sorted list of all interfaces in step with one list per transport, and shuts
 * interfaces down. The transport list decides: an interface missing from it is neither closed nor
 * deleted. Closing sends the close command while the port is still open, then closes the port and
 * deletes the record, so callers must drop their pointer afterwards. The list lock is recursive
 * because SortDevices holds it while AddDevice takes it again.
 */
#include "devices/DeviceManager.h"

// The interface lists: their order, and removing and closing interfaces of every transport.

namespace
{
constexpr int OpenCommand = 0x30;
constexpr int OpenSub = 0x80;
constexpr int CloseSub = 0x82;

// Order of the list of all interfaces: series text, then serial number.
bool Greater(const COBDevice* a, const COBDevice* b)
{
    const int series = QString::compare(a->strSeries, b->strSeries);
    return series > 0 || (series == 0 && a->nSerial > b->nSerial);
}

// Removes and deletes `device` when `transport` holds it.
void RemoveFrom(QList<COBDevice*>& all, QList<COBDevice*>& transport, COBDevice* device)
{
    // A network interface can be retired during its own close command. It is then no longer
    // listed, and m_retiredDevices owns it, so deleting it here would free it twice.
    if (!transport.contains(device))
        return;
    all.removeAll(device);
    transport.removeAll(device);
    delete device;
}
} // namespace

bool CDeviceManager::OpenInterface(COBDevice* device)
{
    InitTransmitBuffer(OpenSub, OpenCommand, 0);
    return TransmitBuffer(device);
}

bool CDeviceManager::CloseInterface(COBDevice* device)
{
    InitTransmitBuffer(CloseSub, OpenCommand, 0);
    return TransmitBuffer(device);
}

void CDeviceManager::AddDevice(COBDevice* device)
{
    std::lock_guard<std::recursive_mutex> lock(m_listLock);
    // After all equal ones, so interfaces without a serial identity keep their opening order.
    int i = 0;
    // Needs a list that is already sorted. With serials 3, 5, 8 in one series, a new 5 passes 3
    // and 5 and goes in at index 2.
    while (i < m_devices.size() && !Greater(m_devices[i], device))
        ++i;
    m_devices.insert(i, device);
}

void CDeviceManager::SortDevices()
{
    std::lock_guard<std::recursive_mutex> lock(m_listLock);
    if (m_devices.size() < 2)
        return;
    // AddDevice inserts into m_devices itself, so the loop runs over a copy while the list is
    // rebuilt from empty.
    const QList<COBDevice*> old = m_devices;
    m_devices.clear();
    for (COBDevice* device : old)
        AddDevice(device);
}

void CDeviceManager::RemoveFtdiDevice(COBDevice* device)
{
    std::lock_guard<std::recursive_mutex> lock(m_listLock);
    RemoveFrom(m_devices, m_ftdiDevices, device);
}

void CDeviceManager::RemoveUsbDevice(COBDevice* device)
{
    std::lock_guard<std::recursive_mutex> lock(m_listLock);
    RemoveFrom(m_devices, m_usbDevices, device);
}

void CDeviceManager::RemoveNetworkDevice(COBDevice* device)
{
    std::lock_guard<std::recursive_mutex> lock(m_listLock);
    RemoveFrom(m_devices, m_networkDevices, device);
}

void CDeviceManager::RemoveAllDevices()
{
    std::lock_guard<std::recursive_mutex> lock(m_listLock);
    // Each record is deleted through its transport list; m_devices holds the same pointers and is
    // only cleared. No close command is sent here.
    for (QList<COBDevice*>* list : {&m_ftdiDevices, &m_usbDevices, &m_networkDevices}) {
        qDeleteAll(*list);
        list->clear();
    }
    m_devices.clear();
}

void CDeviceManager::CloseFtdiDevice(COBDevice* device)
{
    CloseFrom(m_ftdiDevices, device);
}

void CDeviceManager::CloseUsbDevice(COBDevice* device)
{
    CloseFrom(m_usbDevices, device);
}

void CDeviceManager::CloseNetworkDevice(COBDevice* device)
{
    CloseFrom(m_networkDevices, device);
}

void CDeviceManager::CloseFrom(QList<COBDevice*>& list, COBDevice* device)
{
    if (!list.contains(device))
        return;
    if (device->IsOpen())
        CloseInterface(device);
    // After the command: its 10th failed send has already closed the port.
    CloseHardwarePort(device);
    // Taken only for the list change, so the lock is not held during the exchange with the
    // interface.
    std::lock_guard<std::recursive_mutex> lock(m_listLock);
    RemoveFrom(m_devices, list, device);
}

void CDeviceManager::CloseDevice(COBDevice* device)
{
    if (!device)
        return;
    switch (device->eCom) {
    case DEVICE_FTDI:
        CloseFtdiDevice(device);
        break;
    case DEVICE_USB:
        CloseUsbDevice(device);
        break;
    case DEVICE_WIFI:
    case DEVICE_ETHERNET:
        CloseNetworkDevice(device);
        break;
    }
}

void CDeviceManager::CloseAllFtdiDevices()
{
    CloseAllOf(m_ftdiDevices, &CDeviceManager::CloseFtdiDevice);
}

void CDeviceManager::CloseAllUsbDevices()
{
    CloseAllOf(m_usbDevices, &CDeviceManager::CloseUsbDevice);
}

void CDeviceManager::CloseAllNetworkDevices()
{
    CloseAllOf(m_networkDevices, &CDeviceManager::CloseNetworkDevice);
}

// The index is tested again because more than one entry may vanish during a close: if closing
// entry 2 leaves one entry, index 1 is skipped and 0 is closed.
void CDeviceManager::CloseAllOf(QList<COBDevice*>& list, void (CDeviceManager::*close)(COBDevice*))
{
    // Last to first; a close removes the interface from the list.
    for (int i = list.size() - 1; i >= 0; --i)
        if (i < list.size())
            (this->*close)(list[i]);
    list.clear();
}

void CDeviceManager::CloseAllDevices()
{
    CloseAllFtdiDevices();
    CloseAllUsbDevices();
    CloseAllNetworkDevices();
}
