/*
 * Simulates a USB bus whose devices are plain structs that a test sets up and inspects. A scan
 * takes a snapshot of the present devices, Devices() turns it into references, and Open() turns a
 * reference into a handle. The transfer calls pass their handle through Use(), which finds the
 * device or picks the error, and then log the attempt. Replies wait in a device's pending queue
 * until request 0x84 moves one to ready, where BulkRead() takes it.
 */
#include "support/SimulatedUsb.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

CSimulatedUsb::CSimulatedUsb() = default;
CSimulatedUsb::~CSimulatedUsb() = default;

SSimUsbDevice& CSimulatedUsb::Add(const std::string& productText)
{
    devices.push_back(std::make_unique<SSimUsbDevice>());
    devices.back()->productText = productText;
    return *devices.back();
}

std::vector<int> CSimulatedUsb::Requests(int device) const
{
    std::vector<int> out;
    for (const SUsbOp& op : log)
        if (op.kind == SUsbOp::Control && (device < 0 || op.device == device))
            out.push_back(op.request);
    return out;
}

int CSimulatedUsb::OpenHandles() const
{
    return int(std::count_if(m_handles.begin(), m_handles.end(),
                             [](const std::unique_ptr<SHandle>& h) { return h->open; }));
}

void CSimulatedUsb::Init() { ++initCalls; }

void CSimulatedUsb::FindBussesAndDevices()
{
    ++scans;
    // Runs before the snapshot is built, so devices it plugs or unplugs already count in this
    // scan.
    if (onScan)
        onScan(scans);
    m_scanned.assign(size_t(otherDevices), -1);
    for (size_t i = 0; i < devices.size(); ++i)
        if (devices[i]->present)
            m_scanned.push_back(int(i));
}

std::vector<SUsbDeviceRef> CSimulatedUsb::Devices()
{
    std::vector<SUsbDeviceRef> out;
    for (int i : m_scanned) {
        // Open() subtracts the 2 again: device 0 travels as 2, and another vendor's device as 1,
        // which comes back as -1 and cannot be opened.
        SUsbDeviceRef ref;
        // The record is the index + 2, so that no record is null (other devices have -1).
        ref.device = reinterpret_cast<void*>(intptr_t(i + 2));
        if (i < 0) {
            ref.vendor = 0x1D6B;
            ref.product = 0x0002;
        } else {
            ref.vendor = devices[size_t(i)]->vendor;
            ref.product = devices[size_t(i)]->product;
            ref.productIndex = 2;
        }
        out.push_back(ref);
    }
    return out;
}

int CSimulatedUsb::Fail(int error, const char* text)
{
    m_error = QString::fromLatin1(text);
    return error;
}

OBUsbHandle CSimulatedUsb::Open(const SUsbDeviceRef& ref)
{
    const int i = int(reinterpret_cast<intptr_t>(ref.device)) - 2;
    // Logged before the checks, so failed attempts to open show in the log too.
    log.push_back({SUsbOp::Open, i, 0, 0, 0});
    if (i < 0 || i >= int(devices.size()) || !devices[size_t(i)]->present ||
        devices[size_t(i)]->failing.count("Open")) {
        m_error = QStringLiteral("could not open device");
        return nullptr;
    }
    // A newly opened device starts without half-received boot-loader bytes (a replug).
    devices[size_t(i)]->bootIn.clear();
    m_handles.push_back(std::make_unique<SHandle>());
    m_handles.back()->device = i;
    m_handles.back()->open = true;
    return reinterpret_cast<OBUsbHandle>(m_handles.back().get());
}

// Checks run from the handle to the device: unknown handle, closed handle, unplugged device, then
// a failure set for this call. *device is filled in once the handle proves open, so a caller can
// still log the index when the device is absent or failing; for a bad handle it keeps the caller's
// -1.
SSimUsbDevice* CSimulatedUsb::Use(OBUsbHandle handle, const char* call, int* error, int* device)
{
    auto it = std::find_if(m_handles.begin(), m_handles.end(),
                           [&](const std::unique_ptr<SHandle>& h) { return Token(h) == handle; });
    if (it == m_handles.end()) {
        *error = Fail(-EINVAL, "invalid handle");
        return nullptr;
    }
    if (!(*it)->open) {
        ++useAfterClose;
        *error = Fail(-EINVAL, "handle used after closing");
        return nullptr;
    }
    SSimUsbDevice* d = devices[size_t((*it)->device)].get();
    if (device)
        *device = (*it)->device;
    if (!d->present) {
        *error = Fail(-ENODEV, "No such device");
        return nullptr;
    }
    if (d->failing.count(call)) {
        *error = Fail(-EIO, "Input/output error");
        return nullptr;
    }
    *error = 0;
    return d;
}

int CSimulatedUsb::Close(OBUsbHandle handle)
{
    int error, device = -1;
    SSimUsbDevice* d = Use(handle, "Close", &error, &device);
    // -EINVAL means that the handle was unknown or already closed, so there is nothing to close or
    // log. After other errors the handle is closed all the same and the error is returned at the
    // end.
    if (!d && error == -EINVAL)
        return error;
    log.push_back({SUsbOp::Close, device, 0, 0, 0});
    // The handle is gone even when the device was unplugged.
    for (auto& h : m_handles)
        if (Token(h) == handle)
            h->open = false;
    return d ? 0 : error;
}

int CSimulatedUsb::SetConfiguration(OBUsbHandle handle, int configuration)
{
    int error, device = -1;
    SSimUsbDevice* d = Use(handle, "SetConfiguration", &error, &device);
    log.push_back({SUsbOp::SetConfiguration, device, configuration, 0, 0});
    return d ? 0 : error;
}

int CSimulatedUsb::ClaimInterface(OBUsbHandle handle, int interface)
{
    int error, device = -1;
    SSimUsbDevice* d = Use(handle, "Claim", &error, &device);
    log.push_back({SUsbOp::Claim, device, interface, 0, 0});
    return d ? 0 : error;
}

int CSimulatedUsb::ReleaseInterface(OBUsbHandle handle, int interface)
{
    int error, device = -1;
    SSimUsbDevice* d = Use(handle, "Release", &error, &device);
    log.push_back({SUsbOp::Release, device, interface, 0, 0});
    return d ? 0 : error;
}

int CSimulatedUsb::ControlMsg(OBUsbHandle handle, int requestType, int request, int value,
                              int index, char* bytes, int size, int timeoutMs)
{
    int error, device = -1;
    SSimUsbDevice* d = Use(handle, "Control", &error, &device);
    log.push_back({SUsbOp::Control, device, request, size, index});
    if (!d)
        return error;
    if (d->failRequests.count(request))
        return Fail(-EIO, "Input/output error");
    // The answer starts as zeros over the full size, so bytes that a request does not set read as
    // 0.
    QByteArray answer(size, '\0');
    auto put32 = [&](uint32_t v) {
        // Copies in the host's byte order and at most `size` bytes, so a shorter buffer gets only
        // the first bytes of the value.
        std::memcpy(answer.data(), &v, size_t(std::min(size, 4)));
    };
    switch (request) {
    case 0x81:
        if (size > 0)
            answer[0] = char(d->busyPolls > 0 ? 1 : 0);
        if (d->busyPolls > 0)
            --d->busyPolls;
        break;
    case 0x83:
        put32(d->bufferSize);
        break;
    case 0x84:
        // The next piece moves up only when the last one has been read to its end. With pieces of
        // 64 and 10 bytes, the first request answers 64; after a read of 40 the next answers 24,
        // and 10 comes only once those 24 are read.
        if (d->ready.isEmpty() && !d->pending.empty()) {
            d->ready = d->pending.front();
            d->pending.pop_front();
        }
        put32(uint32_t(d->ready.size()));
        break;
    case 0x86:
        if (d->bootLoader) {
            if (size > 0)
                answer[0] = char(d->bootAck ? 0xCC : 0);
            // Cleared even when `size` is 0, so one good packet is acknowledged at one poll only.
            d->bootAck = false;
            break;
        }
        if (size > 0)
            answer[0] = char(d->ackPolls > 0 ? 0 : d->ackState);
        if (d->ackPolls > 0)
            --d->ackPolls;
        break;
    default:  // 0x80, 0x82, 0x87 and others: an all-zero answer
        break;
    }
    if (size > 0)
        std::memcpy(bytes, answer.constData(), size_t(size));
    // Success returns the byte count, as libusb does; failures are negative.
    return size;
}

int CSimulatedUsb::BulkWrite(OBUsbHandle handle, int endpoint, const char* bytes, int size,
                             int timeoutMs)
{
    int error, device = -1;
    SSimUsbDevice* d = Use(handle, "BulkWrite", &error, &device);
    log.push_back({SUsbOp::BulkWrite, device, endpoint, size, 0});
    if (!d)
        return error;
    const QByteArray piece(bytes, size);
    d->bulkWrites.push_back(piece);
    // In boot-loader mode the bytes go to the packet parser and onBulkWrite is not called.
    if (d->bootLoader)
        BootInput(*d, piece);
    else if (d->onBulkWrite)
        d->Send(d->onBulkWrite(piece));
    return size;
}

// Rebuilds packets from a byte stream, so one packet may span several bulk writes and one write
// may hold several packets. The length counts the four leading bytes: 00 05 00 26 26 is a packet
// of five bytes whose data is '&' (0x26) with the sum 0x0026.
void CSimulatedUsb::BootInput(SSimUsbDevice& d, const QByteArray& piece)
{
    d.bootIn += piece;
    for (;;) {
        if (d.bootIn.size() < 4)
            return;
        const auto at = [&](int i) { return uint8_t(d.bootIn[i]); };
        const int total = at(0) << 8 | at(1);
        if (total < 4 || total > 2100) {  // not a packet: drop a byte and resynchronise
            d.bootIn.remove(0, 1);
            continue;
        }
        // An incomplete packet stays in bootIn until a later write brings the rest.
        if (d.bootIn.size() < total)
            return;
        const QByteArray data = d.bootIn.mid(4, total - 4);
        const unsigned expected = unsigned(at(2) << 8 | at(3));
        // at() reads bootIn as it is now, so the data and the expected sum must be taken before
        // this removal.
        d.bootIn.remove(0, total);
        unsigned sum = 0;
        for (char c : data)
            sum += uint8_t(c);
        // The bad packet is already removed, so parsing goes on behind it, with no acknowledgement
        // set and nothing recorded.
        if ((sum & 0xFFFF) != expected)
            continue;
        d.bootPackets.push_back(data);
        // A restart drops whatever follows in the buffer and sets no acknowledgement.
        if (!data.isEmpty() && data[0] == '%') {
            ++d.bootResets;
            d.bootLoader = false;
            d.bootIn.clear();
            return;
        }
        // The model reply is queued even when dropAcks withholds the acknowledgement below.
        if (!data.isEmpty() && data[0] == '&')
            d.Send({QByteArray(1, char(d.bootModel))});
        if (d.dropAcks > 0)
            --d.dropAcks;
        else
            d.bootAck = true;
    }
}

int CSimulatedUsb::BulkRead(OBUsbHandle handle, int endpoint, char* bytes, int size, int timeoutMs)
{
    int error, device = -1;
    SSimUsbDevice* d = Use(handle, "BulkRead", &error, &device);
    log.push_back({SUsbOp::BulkRead, device, endpoint, size, 0});
    if (!d)
        return error;
    // Recorded before the stall test, so stalled reads count among the requests.
    d->readRequests.push_back(size);
    if (d->stallReads > 0) {
        --d->stallReads;
        return Fail(-EPIPE, "Broken pipe");
    }
    // Reads only from `ready`, so a caller must first poll request 0x84. With nothing ready the
    // read returns 0 at once; a larger piece is handed out over several reads.
    const int n = std::min(size, d->ready.size());
    std::memcpy(bytes, d->ready.constData(), size_t(n));
    d->ready.remove(0, n);
    return n;
}

int CSimulatedUsb::GetStringSimple(OBUsbHandle handle, int index, char* buffer, size_t size)
{
    int error, device = -1;
    SSimUsbDevice* d = Use(handle, "String", &error, &device);
    log.push_back({SUsbOp::String, device, index, int(size), 0});
    if (!d)
        return error;
    // Tested first because size - 1 below would wrap around to a huge value.
    if (size == 0)
        return -EINVAL;
    // Leaves room for the terminating zero, which the result does not count: the 13 characters of
    // the default text in a buffer of 8 give 7 characters and return 7.
    const size_t n = std::min(d->productText.size(), size - 1);
    std::memcpy(buffer, d->productText.data(), n);
    buffer[n] = '\0';
    return int(n);
}
