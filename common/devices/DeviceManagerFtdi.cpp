/*
 * Opens FTDI ports, exchanges bytes with them and keeps the matching device records. Opening runs
 * in a fixed order: port, settling pause, record in the lists, then the open command.
 * SendReceiveFtdiData prepares the shared transmit buffer once and gives SendReceiveHardware two
 * callbacks; the reply one ends in ReadFtdiData, which appends to the shared receive buffer. One
 * exchange must therefore finish before the next begins. ReadFtdiRaw bypasses that buffer and
 * fills the caller's memory.
 */
#include "devices/DeviceManager.h"

#include "frame/OBClock.h"
#include "devices/OBD2xx.h"

#include <algorithm>

// FTDI transport and opening, through our own D2XX-shaped layer.

namespace
{
constexpr uint32_t FtdiVendor = 0x0403;
constexpr uint32_t PortTimeoutMs = 2000;
constexpr uint32_t UsbTransferSize = 576;
// The interface needs this long after its port opened before it takes commands.
constexpr int SettleMs = 2000;
} // namespace

void CDeviceManager::SetFtdiPid(unsigned long pid)
{
    FT_SetVIDPID(FtdiVendor, uint32_t(pid));
}

int CDeviceManager::GetNumberOfConnectedFtdiDevices()
{
    uint32_t count = 0;
    if (FT_ListDevices(&count, nullptr, FT_LIST_NUMBER_ONLY) != FT_OK)
        return 0;
    // The cap keeps the result from turning negative in an int; a failed query above counts as no
    // devices.
    return int(std::min<uint32_t>(count, 0x7FFFFFFF));
}

void* CDeviceManager::OpenFtdiComPort(int index, const char* serial)
{
    FT_HANDLE handle = nullptr;
    // A serial number wins over the index; null or empty text falls back to the index.
    const FT_STATUS status = serial && *serial
        ? FT_OpenEx(const_cast<char*>(serial), FT_OPEN_BY_SERIAL_NUMBER, &handle)
        : FT_Open(index, &handle);
    if (status != FT_OK || !handle)
        return nullptr;
    // The chain stops at the first failing step. The flush comes last so that bytes left from
    // earlier use are not taken for a reply.
    if (FT_SetTimeouts(handle, PortTimeoutMs, PortTimeoutMs) != FT_OK
        || FT_SetUSBParameters(handle, UsbTransferSize, UsbTransferSize) != FT_OK
        || !FlushFtdiPort(handle)) {
        // A port left open could not be opened again.
        FT_Close(handle);
        return nullptr;
    }
    return handle;
}

bool CDeviceManager::CloseFtdiComPort(void* handle)
{
    return FT_Close(handle) == FT_OK;
}

bool CDeviceManager::FlushFtdiPort(void* handle)
{
    return FT_Purge(handle, FT_PURGE_RX | FT_PURGE_TX) == FT_OK;
}

void CDeviceManager::GetFtdiDeviceInfos(CFtdiDevice* device)
{
    uint32_t count = 0;
    // The list has to be built before a detail can be read from it. On any failure the device
    // keeps the texts it had.
    if (FT_CreateDeviceInfoList(&count) != FT_OK || count < 1)
        return;
    // Only the serial number and description are kept; the rest is read for completeness.
    uint32_t flags = 0, type = 0, id = 0, location = 0;
    FT_HANDLE handle = nullptr;
    char serial[FT_SERIAL_SIZE] = {};
    char description[FT_DESCRIPTION_SIZE] = {};
    if (FT_GetDeviceInfoDetail(uint32_t(device->nIndex), &flags, &type, &id, &location, serial,
                               description, &handle)
        != FT_OK)
        return;
    static_assert(sizeof device->szSerial == FT_SERIAL_SIZE, "serial buffer size");
    static_assert(sizeof device->szDescription == FT_DESCRIPTION_SIZE, "description buffer size");
    std::copy(serial, serial + FT_SERIAL_SIZE, device->szSerial);
    std::copy(description, description + FT_DESCRIPTION_SIZE, device->szDescription);
}

// A negative length is refused before the cast, which would turn -1 into 4294967295 bytes.
bool CDeviceManager::SendFtdiData(void* handle, const unsigned char* data, int length)
{
    uint32_t written = 0;
    // A write that ran out of time reports success with fewer bytes: the frame is lost.
    return length >= 0 && FT_Write(handle, data, uint32_t(length), &written) == FT_OK
        && written == uint32_t(length);
}

// True means only that the port works, not that data came: an empty queue and a full receive
// buffer both return true with a count of 0. False is a port error.
bool CDeviceManager::ReadFtdiData(void* handle, int count)
{
    CommitReceived(0); // resets the last-read count
    uint32_t queued = 0;
    if (FT_GetQueueStatus(handle, &queued) != FT_OK)
        return false;
    if (queued == 0)
        return true;
    uint32_t want = count < 1 ? queued : uint32_t(count);
    // With count 0, 40 bytes queued and room for 25, this asks for 25; the other 15 stay queued
    // for the next call.
    want = std::min(want, uint32_t(GetRxFreeSpace()));
    if (want == 0)
        return true;
    uint32_t read = 0;
    if (FT_Read(handle, GetRxWritePos(), want, &read) != FT_OK)
        return false;
    CommitReceived(int(std::min(read, want)));
    return true;
}

int CDeviceManager::GetFtdiReply(CFtdiDevice* device)
{
    // Count 0 takes whatever is queued, so a reply may be put together over several polls.
    return GetHardwareReply(device, [&] { return ReadFtdiData(device->ftHandle, 0); });
}

int CDeviceManager::SendReceiveFtdiData(COBDevice* device, bool reply)
{
    auto* ftdi = static_cast<CFtdiDevice*>(device);
    // A negative nFailures marks a closed interface, even when its handle is still there.
    if (ftdi->nFailures < 0 || !ftdi->ftHandle)
        return TRANSFER_NOT_SENT;
    // Encryption comes before the checksum, and both stay outside the send callback: a resend must
    // repeat the same bytes, not encrypt them a second time.
    EncryptPacket(ftdi->nKey, true);
    SetTxChecksum();
    const int length = GetTxFrameLength();
    return SendReceiveHardware(
        ftdi, reply, [&] { return SendFtdiData(ftdi->ftHandle, GetTxBuffer(), length); },
        [&] { return GetFtdiReply(ftdi); });
}

CFtdiDevice* CDeviceManager::OpenFtdiDevice(int listIndex, int ftdiIndex, unsigned long pid,
                                            bool checkDescription)
{
    // A listIndex within the list reopens that record and ignores the other arguments; any other
    // value opens ftdiIndex as a new device. An interface that is already open gives nullptr, not
    // its pointer.
    if (listIndex >= 0 && listIndex < m_ftdiDevices.size()) {
        auto* device = static_cast<CFtdiDevice*>(m_ftdiDevices[listIndex]);
        if (device->IsOpen())
            return nullptr;
        // A port kept from a reply time-out would block opening the device again.
        CloseHardwarePort(device);
        // Has to be cleared before the open command, because SendReceiveFtdiData refuses a
        // negative count.
        device->nFailures = 0;
        device->ftHandle = OpenFtdiComPort(device->nIndex, device->szSerial);
        if (device->ftHandle) {
            OBClock().SleepMs(SettleMs);
            if (OpenInterface(device))
                return device;
        }
        device->nFailures = -1;
        return nullptr;
    }

    CFtdiDevice* device = OpenNewFtdiDevice(ftdiIndex, pid, 0);
    if (!device)
        return nullptr;
    // The description is tested before the open command, so a foreign device is closed without
    // being sent one.
    const bool ours = !checkDescription
        || QString::fromLatin1(device->szDescription).contains(QLatin1String("XK DMX512"));
    if (ours && OpenInterface(device))
        return device;
    // One that did not answer in time stays listed, closed, for a firmware update.
    if (!ours || !device->bNotResponding) {
        CloseHardwarePort(device);
        RemoveFtdiDevice(device);
    }
    return nullptr;
}

CFtdiDevice* CDeviceManager::OpenNewFtdiDevice(int index, unsigned long pid, int key)
{
    void* handle = OpenFtdiComPort(index);
    if (!handle)
        return nullptr;
    OBClock().SleepMs(SettleMs);
    // From here the lists hold the record; RemoveFtdiDevice takes it off and deletes it.
    auto* device = new CFtdiDevice(handle, index, pid, key);
    m_ftdiDevices.append(device);
    AddDevice(device);
    GetFtdiDeviceInfos(device);
    return device;
}

CFtdiDevice* CDeviceManager::OpenFtdiTestDevice(int index, unsigned long pid, bool& isForeignOut)
{
    isForeignOut = false;
    CFtdiDevice* device = OpenNewFtdiDevice(index, pid, 2);
    if (!device)
        return nullptr;
    if (QString::fromLatin1(device->szDescription).toLower().contains(QLatin1String("olimex"))) {
        isForeignOut = true;
        // The port is closed first, because the removal deletes the record that holds the handle.
        // isForeignOut tells this case from a port that did not open.
        CloseHardwarePort(device);
        RemoveFtdiDevice(device);
        return nullptr;
    }
    return device;
}

// Returns 0 when all bytes are in, 2 on time-out and -1 on a port error. The time-out covers the
// whole read and is tested only while the queue is empty; bytes read before it stay in data.
int CDeviceManager::ReadFtdiRaw(void* handle, unsigned char* data, unsigned int length, int timeoutMs)
{
    if (!handle)
        return -1;
    const qint64 start = OBClock().NowMs();
    unsigned int got = 0;
    while (got < length) {
        uint32_t queued = 0;
        if (FT_GetQueueStatus(handle, &queued) != FT_OK)
            return -1;
        if (queued > 0) {
            const uint32_t want = std::min<uint32_t>(queued, length - got);
            uint32_t read = 0;
            if (FT_Read(handle, data + got, want, &read) != FT_OK)
                return -1;
            got += std::min(read, want);
            continue;
        }
        if (OBClock().NowMs() - start >= timeoutMs)
            return 2;
        PollPause(10);
    }
    return 0;
}
