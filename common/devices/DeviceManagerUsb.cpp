/*
 * Finds, opens and talks to the USB interfaces through the IOBUsb wrapper. A frame goes from
 * SendReceiveUsbData through SendUsbData, which cuts it into pieces, to WriteUsbData, which puts
 * vendor requests around each bulk transfer; replies come back through ReadUsbData into the
 * manager's receive buffer. GetUsbDeviceBufferSize stores the protocol and bulk size that choose
 * the path, so a new device needs it before its first send. Control answers share m_usbControl, so
 * each must be used before the next request overwrites it.
 */
#include "devices/DeviceManager.h"

#include "frame/OBClock.h"
#include "devices/OBUsb.h"

#include <QDebug>

#include <algorithm>
#include <climits>
#include <cstring>

// USB transport and opening: the maker's own interfaces, libusb-0.1 bulk transfers framed by
// vendor control requests.

namespace
{
constexpr uint16_t UsbVendor = 0x0483;
constexpr uint16_t UsbProduct = 0xA1DF;
constexpr int TimeoutMs = 5000;
constexpr int RequestType = 0xC1;  // vendor, interface, device to host
constexpr int WriteEndpoint = 2;
// The high bit marks the device-to-host direction, so this is endpoint 1 read by the host.
constexpr int ReadEndpoint = 0x81;
constexpr int StalledPipe = -32;

// Vendor requests.
constexpr int StartWrite = 0x80;  // also the flush
constexpr int State = 0x81;       // non-zero while busy
constexpr int EndWrite = 0x82;
constexpr int BufferSize = 0x83;
constexpr int DataSize = 0x84;
constexpr int AckState = 0x86;
constexpr int EndRead = 0x87;

constexpr unsigned char Acknowledged = 0xCC;
// The buffer-size answer 01 02 03 04 marks protocol 2, whose bulk size is fixed.
constexpr uint32_t Protocol2Marker = 0x04030201;
constexpr int Protocol2BulkSize = 584;
constexpr int StatePollMs = 40;
constexpr int StateWaitMs = 4999;
constexpr int ReopenDelayMs = 100;
constexpr int PollMs = 100;
} // namespace

int CDeviceManager::GetNumberOfConnectedUsbDevices()
{
    IOBUsb& usb = OBUsb();
    // OpenUsbComPort walks the device list without scanning, so this scan has to come first for a
    // newly plugged interface to be found.
    usb.FindBussesAndDevices();
    return int(usb.Devices().size());
}

usb_dev_handle* CDeviceManager::OpenUsbComPort(int index, unsigned long& pid, QString& product)
{
    IOBUsb& usb = OBUsb();
    int found = 0;
    for (const SUsbDeviceRef& ref : usb.Devices()) {
        if (ref.vendor != UsbVendor || ref.product != UsbProduct)
            continue;
        // Only matching devices are counted: for index 1 the first match compares 0 and is passed
        // over, the second compares 1 and is opened.
        if (found++ != index)
            continue;
        OBUsbHandle handle = usb.Open(ref);
        if (!handle)
            return nullptr;
        // The configuration must be set before the interface is claimed. On failure the handle is
        // closed here, because the caller gets only null.
        if (usb.SetConfiguration(handle, 1) < 0 || usb.ClaimInterface(handle, 0) < 0) {
            usb.Close(handle);
            return nullptr;
        }
        char text[256] = {};
        // Descriptor index 0 means the device has no product string; the name is then empty and
        // opening still succeeds.
        const int n = ref.productIndex
            ? usb.GetStringSimple(handle, ref.productIndex, text, sizeof text) : -1;
        product = n > 0 ? QString::fromLatin1(text, std::min(n, int(sizeof text) - 1)) : QString();
        qDebug() << "Description =" << product;
        pid = UsbProduct;
        return handle;
    }
    return nullptr;
}

bool CDeviceManager::CloseUsbComPort(usb_dev_handle* handle)
{
    if (!handle)
        return false;
    IOBUsb& usb = OBUsb();
    // The claim is given up while the handle is still valid. The handle is closed even if that
    // fails, so false does not mean it is still open.
    const bool released = usb.ReleaseInterface(handle, 0) >= 0;
    usb.Close(handle);
    return released;
}

bool CDeviceManager::OpenAgain(CUsbDevice* device)
{
    if (!device)
        return false;
    // A handle kept from a reply time-out still claims the interface.
    CloseHardwarePort(device);
    unsigned long pid = 0;
    QString product;
    // Reopening takes the first matching interface, and UsbVendorRequest sends nIndex with every
    // request, so it is reset to fit.
    device->nIndex = 0;
    device->usbHandle = OpenUsbComPort(0, pid, product);
    if (!device->usbHandle)
        return false;
    device->ulPid = pid;
    device->strProduct = product;
    return true;
}

// Returns a negative value on failure. The request type is device to host even for the write
// requests, so an answer may overwrite m_usbControl each time.
int CDeviceManager::UsbVendorRequest(CUsbDevice* device, int request, int length)
{
    return OBUsb().ControlMsg(device->usbHandle, RequestType, request, 0, device->nIndex,
                              reinterpret_cast<char*>(m_usbControl), length, TimeoutMs);
}

bool CDeviceManager::GetUsbDeviceBufferSize(CUsbDevice* device)
{
    if (!device)
        return false;
    // Cleared first so that a short answer leaves zeros instead of bytes from an earlier request.
    std::memset(m_usbControl, 0, sizeof m_usbControl);
    if (UsbVendorRequest(device, BufferSize, 4) < 0)
        return false;
    uint32_t size = 0;
    std::memcpy(&size, m_usbControl, sizeof size);
    if (size == Protocol2Marker) {
        device->nProtocol = 2;
        device->nBulkSize = Protocol2BulkSize;
        return true;
    }
    device->nProtocol = 1;
    // A size of zero or one too large for an int ends as 0, which makes the call fail.
    device->nBulkSize = size > INT_MAX ? 0 : int(size);
    return device->nBulkSize > 0;
}

int CDeviceManager::GetUsbDeviceState(CUsbDevice* device, int request)
{
    // Preset to a value that is neither idle nor acknowledged, so a request that succeeds without
    // returning a byte keeps the callers polling.
    m_usbControl[0] = 1;
    if (UsbVendorRequest(device, request, 1) < 0)
        return -1;
    return m_usbControl[0];
}

int CDeviceManager::GetUsbDeviceDataSize(CUsbDevice* device)
{
    std::memset(m_usbControl, 0, sizeof m_usbControl);
    if (UsbVendorRequest(device, DataSize, 4) < 0)
        return -1;
    uint32_t size = 0;
    std::memcpy(&size, m_usbControl, sizeof size);
    // Capped so that a huge size cannot turn negative and pass for the -1 of a failed request.
    return int(std::min<uint32_t>(size, INT_MAX));
}

bool CDeviceManager::IsUsbDeviceReady(CUsbDevice* device, bool wait)
{
    if (device->nProtocol == 2)
        return true;
    const qint64 start = OBClock().NowMs();
    // A failed request counts as busy.
    while (GetUsbDeviceState(device, State) != 0) {
        // Without `wait` a single query decides. The limit is tested between queries, so one slow
        // request can stretch the total beyond it.
        if (!wait || OBClock().NowMs() - start > StateWaitMs)
            return false;
        PollPause(StatePollMs);
    }
    return true;
}

bool CDeviceManager::IsUsbDeviceAckReceived(CUsbDevice* device)
{
    const qint64 start = OBClock().NowMs();
    // A failed request gives -1, which differs from the acknowledge byte and so is retried until
    // the limit.
    while (GetUsbDeviceState(device, AckState) != Acknowledged) {
        if (OBClock().NowMs() - start > StateWaitMs)
            return false;
        PollPause(StatePollMs);
    }
    return true;
}

bool CDeviceManager::WriteUsbData(CUsbDevice* device, const unsigned char* data, int length,
                                  bool wait)
{
    IOBUsb& usb = OBUsb();
    auto bulkWrite = [&] {
        // A short bulk write lost part of the frame.
        return usb.BulkWrite(device->usbHandle, WriteEndpoint, reinterpret_cast<const char*>(data),
                             length, TimeoutMs) == length;
    };
    // For protocol 2 only the bulk write decides the result; the answers to the requests around it
    // are ignored.
    if (device->nProtocol == 2) {
        UsbVendorRequest(device, StartWrite, 4);
        const bool written = bulkWrite();
        UsbVendorRequest(device, EndWrite, 4);
        return written;
    }
    // Each step runs only if the one before it succeeded, so no data goes out to a device that is
    // still busy.
    return UsbVendorRequest(device, StartWrite, 4) >= 0 && IsUsbDeviceReady(device, wait)
        && bulkWrite() && UsbVendorRequest(device, EndWrite, 4) >= 0;
}

bool CDeviceManager::SendUsbData(CUsbDevice* device, const unsigned char* data, int length,
                                 bool wait)
{
    // With a bulk size of 64, 150 bytes go out as 64, 64 and 22. Without a known size the frame
    // goes in one piece.
    const int piece = device->nBulkSize > 0 ? device->nBulkSize : length;
    int offset = 0;
    do {
        const int size = std::min(piece, length - offset);
        if (!WriteUsbData(device, data + offset, size, wait))
            return false;
        offset += size;
    } while (offset < length);
    return true;
}

// True means only that nothing failed: it is also returned when no data is ready or the receive
// buffer is full, with the last-read count left at 0.
bool CDeviceManager::ReadUsbData(CUsbDevice* device, int count, bool wait)
{
    if (!IsUsbDeviceReady(device, wait))
        return false;
    CommitReceived(0); // resets the last-read count
    const int ready = GetUsbDeviceDataSize(device);
    if (ready < 0)
        return false;
    if (ready == 0)
        return true;
    // A count below 1 asks for all that is ready. The free space is the upper limit, so the
    // transfer cannot run past the buffer: 100 ready with 60 free reads 60.
    const int want = std::min(count < 1 ? ready : count, GetRxFreeSpace());
    if (want == 0)
        return true;
    IOBUsb& usb = OBUsb();
    const int read = usb.BulkRead(device->usbHandle, ReadEndpoint,
                                  reinterpret_cast<char*>(GetRxWritePos()), want, TimeoutMs);
    if (read < 0) {
        qDebug() << usb.StrError();
        if (read == StalledPipe) {
            // The negative count makes SendReceiveUsbData refuse to send, and it stays if
            // reopening fails. Even after a successful reopening this read returns false, as its
            // data is lost.
            device->nFailures = -1;
            CloseHardwarePort(device);
            OBClock().SleepMs(ReopenDelayMs);
            if (OpenAgain(device))
                device->nFailures = 0;
        }
        return false;
    }
    CommitReceived(std::min(read, want));
    return UsbVendorRequest(device, EndRead, 4) >= 0;
}

int CDeviceManager::GetUsbReply(CUsbDevice* device, bool wait)
{
    return GetHardwareReply(device, [&] { return ReadUsbData(device, 0, wait); });
}

int CDeviceManager::SendReceiveUsbData(COBDevice* device, bool reply, bool cipherPayload, bool wait)
{
    auto* usb = static_cast<CUsbDevice*>(device);
    if (usb->nFailures < 0 || !usb->usbHandle)
        return TRANSFER_NOT_SENT;
    const bool protocol2 = usb->nProtocol == 2;
    // Protocol 1 always enciphers the payload.
    EncryptPacket(usb->nKey, cipherPayload || !protocol2);
    SetTxChecksum();
    const int length = GetTxFrameLength();
    auto send = [&] { return SendUsbData(usb, GetTxBuffer(), length, wait); };
    if (!protocol2)
        return SendReceiveHardware(usb, reply, send, [&] { return GetUsbReply(usb, wait); });

    // Protocol 2 gets each frame once and ignores bad replies until the time-out.
    if (!send())
        return CountFailedSend(usb);
    if (!reply) {
        usb->nFailures = 0;
        return TRANSFER_DONE;
    }
    // Done after sending and before the first poll, so that bytes left from an earlier reply are
    // not taken for this one.
    ResetReceiveState();
    const qint64 start = OBClock().NowMs();
    for (;;) {
        PollPause(PollMs);
        if (GetUsbReply(usb, wait) == TRANSFER_DONE) {
            usb->nFailures = 0;
            return TRANSFER_DONE;
        }
        // A stall inside ReadUsbData may have closed the device; waiting for the time-out would
        // then be pointless.
        if (!usb->IsOpen())
            return TRANSFER_NO_REPLY;
        if (OBClock().NowMs() - start >= GetReplyTimeout()) {
            // OpenNewUsbDevice reads this flag to keep the device listed, while the negative
            // failure count blocks further sends.
            usb->bNotResponding = true;
            usb->nFailures = -1;
            return TRANSFER_NO_REPLY;
        }
    }
}

CUsbDevice* CDeviceManager::OpenUsbDevice(int listIndex, int usbIndex)
{
    if (listIndex >= 0 && listIndex < m_usbDevices.size()) {
        auto* device = static_cast<CUsbDevice*>(m_usbDevices[listIndex]);
        if (device->IsOpen())
            return nullptr;
        // Cleared before OpenInterface, since SendReceiveUsbData refuses a device with a negative
        // count. Any failure below sets it back to -1.
        device->nFailures = 0;
        if (GetNumberOfConnectedUsbDevices() > 0 && OpenAgain(device) && OpenInterface(device))
            return device;
        device->nFailures = -1;
        return nullptr;
    }
    return OpenNewUsbDevice(usbIndex, 0, true);
}

CUsbDevice* CDeviceManager::OpenUsbTestDevice(int index)
{
    return OpenNewUsbDevice(index, 2, false);
}

CUsbDevice* CDeviceManager::OpenNewUsbDevice(int usbIndex, int key, bool sendOpen)
{
    unsigned long pid = 0;
    QString product;
    usb_dev_handle* handle = OpenUsbComPort(usbIndex, pid, product);
    if (!handle)
        return nullptr;
    auto* device = new CUsbDevice(handle, usbIndex, pid, product, key);
    m_usbDevices.append(device);
    AddDevice(device);
    // The protocol and bulk size must be known before OpenInterface sends. A test device skips the
    // opening exchange and is accepted on the buffer-size answer alone.
    if (GetUsbDeviceBufferSize(device) && (!sendOpen || OpenInterface(device)))
        return device;
    // One that did not answer in time stays listed, closed, for a firmware update.
    if (!device->bNotResponding) {
        CloseHardwarePort(device);
        RemoveUsbDevice(device);
    }
    return nullptr;
}

// Reads past the manager's receive buffer straight into `data`. Returns 0 once `length` bytes are
// in, 2 on time-out and -1 on failure; in the last two cases `data` may be partly filled.
int CDeviceManager::ReadUsbRaw(CUsbDevice* device, unsigned char* data, unsigned int length, int timeoutMs)
{
    if (!device || !device->usbHandle)
        return -1;
    IOBUsb& usb = OBUsb();
    const qint64 start = OBClock().NowMs();
    unsigned int got = 0;
    while (got < length) {
        const int ready = GetUsbDeviceDataSize(device);
        if (ready < 0)
            return -1;
        if (ready > 0) {
            const int want = std::min(ready, int(length - got));
            const int read = usb.BulkRead(device->usbHandle, ReadEndpoint,
                                          reinterpret_cast<char*>(data + got), want, TimeoutMs);
            if (read < 0 || UsbVendorRequest(device, EndRead, 4) < 0)
                return -1;
            got += unsigned(std::min(read, want));
            // Goes straight on while data flows, so the time-out, counted from the start of the
            // call, is tested only when nothing is ready.
            continue;
        }
        if (OBClock().NowMs() - start >= timeoutMs)
            return 2;
        PollPause(10);
    }
    return 0;
}
