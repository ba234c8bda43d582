/*
 * Plays an FTDI driver for devices that exist only in memory. Devices are added by the test,
 * listed while present and of a known vendor and product id, and opened into ports whose addresses
 * serve as handles. Each call on a handle first goes through Use, which turns closed ports,
 * unplugged devices and scripted failures into error statuses. Replies to a write wait in the
 * device's pending pieces, move to its queue one per queue poll, and are taken from there by Read.
 * In boot-loader mode, writes feed a packet parser instead of the test's reply function.
 */
#include "support/ScriptedFtdi.h"

#include <algorithm>
#include <cstring>

CScriptedFtdi::CScriptedFtdi()
    : m_ids{{0x0403, 0x6001}, {0x0403, 0x6010}, {0x0403, 0x6011}, {0x0403, 0x6014},
            {0x0403, 0x6015}}
{
}

CScriptedFtdi::~CScriptedFtdi() = default;

SScriptedFtdiDevice& CScriptedFtdi::Add(const std::string& serial, const std::string& description,
                                        uint32_t pid)
{
    // Each device has its own allocation, so the returned reference and the pointers held by ports
    // stay valid when the vector grows.
    m_devices.push_back(std::make_unique<SScriptedFtdiDevice>());
    SScriptedFtdiDevice& d = *m_devices.back();
    d.serial = serial;
    d.description = description;
    d.pid = pid;
    return d;
}

// The result keeps the order of adding. Open takes an index into this list, so unplugging the
// first of three devices makes the second one index 0.
std::vector<SScriptedFtdiDevice*> CScriptedFtdi::Visible() const
{
    std::vector<SScriptedFtdiDevice*> out;
    for (const auto& d : m_devices) {
        const bool known = std::find(m_ids.begin(), m_ids.end(),
                                     std::make_pair(d->vid, d->pid)) != m_ids.end();
        if (d->present && known)
            out.push_back(d.get());
    }
    return out;
}

FT_STATUS CScriptedFtdi::SetVidPid(uint32_t vid, uint32_t pid)
{
    vidPidCalls.emplace_back(vid, pid);
    // An id pair added here makes devices with that pair visible from the next listing on; a
    // repeated pair is logged again but stored once.
    if (std::find(m_ids.begin(), m_ids.end(), std::make_pair(vid, pid)) == m_ids.end())
        m_ids.emplace_back(vid, pid);
    return FT_OK;
}

FT_STATUS CScriptedFtdi::CountDevices(uint32_t* count)
{
    *count = uint32_t(Visible().size());
    return FT_OK;
}

FT_STATUS CScriptedFtdi::OpenDevice(SScriptedFtdiDevice* d, FT_HANDLE* handle)
{
    if (d->failing.count("Open"))
        return FT_ERR_OPEN;
    // A device holds one open port at a time; a second open fails until the first port is closed.
    for (const auto& p : m_ports)
        if (p->open && p->device == d)
            return FT_ERR_OPEN;
    // A new port is made for each open, and old ones stay allocated, so a stale handle can't come
    // to equal a newer port's address.
    m_ports.push_back(std::make_unique<SPort>());
    m_ports.back()->device = d;
    m_ports.back()->open = true;
    ++d->opens;
    *handle = m_ports.back().get();
    return FT_OK;
}

FT_STATUS CScriptedFtdi::Open(int index, FT_HANDLE* handle)
{
    const auto visible = Visible();
    if (index < 0 || index >= int(visible.size()))
        return FT_ERR_NOT_FOUND;
    return OpenDevice(visible[size_t(index)], handle);
}

FT_STATUS CScriptedFtdi::OpenBySerial(const char* serial, FT_HANDLE* handle)
{
    // The first visible device with this serial decides the result; if its open fails, a later one
    // with the same serial isn't tried.
    for (SScriptedFtdiDevice* d : Visible())
        if (d->serial == serial) {
            const FT_STATUS st = OpenDevice(d, handle);
            if (st == FT_OK)
                ++d->opensBySerial;
            return st;
        }
    return FT_ERR_NOT_FOUND;
}

SScriptedFtdiDevice* CScriptedFtdi::Use(FT_HANDLE handle, const char* call, FT_STATUS* status)
{
    // The handle is only compared with known ports, not dereferenced, so a null or foreign one is
    // refused without touching memory.
    auto it = std::find_if(m_ports.begin(), m_ports.end(),
                           [&](const std::unique_ptr<SPort>& p) { return p.get() == handle; });
    if (it == m_ports.end()) {
        *status = FT_ERR_HANDLE;
        return nullptr;
    }
    if (!(*it)->open) {
        ++useAfterClose;
        *status = FT_ERR_HANDLE;
        return nullptr;
    }
    SScriptedFtdiDevice* d = (*it)->device;
    // This gives an I/O error rather than a handle error, and Close relies on the difference:
    // after an I/O error it still releases the port.
    if (!d->present || d->failing.count(call)) {
        *status = FT_ERR_IO;
        return nullptr;
    }
    *status = FT_OK;
    return d;
}

FT_STATUS CScriptedFtdi::SetTimeouts(FT_HANDLE handle, uint32_t readMs, uint32_t writeMs)
{
    FT_STATUS st;
    SScriptedFtdiDevice* d = Use(handle, "SetTimeouts", &st);
    if (!d)
        return st;
    d->readTimeout = readMs;
    d->writeTimeout = writeMs;
    return FT_OK;
}

FT_STATUS CScriptedFtdi::SetUsbParameters(FT_HANDLE handle, uint32_t inSize, uint32_t outSize)
{
    FT_STATUS st;
    SScriptedFtdiDevice* d = Use(handle, "SetUsbParameters", &st);
    if (!d)
        return st;
    d->inSize = inSize;
    d->outSize = outSize;
    return FT_OK;
}

FT_STATUS CScriptedFtdi::Purge(FT_HANDLE handle, uint32_t mask)
{
    FT_STATUS st;
    SScriptedFtdiDevice* d = Use(handle, "Purge", &st);
    if (!d)
        return st;
    d->purges.push_back(mask);
    // Receive purging also drops pieces that no poll has delivered yet, so an old reply can't turn
    // up afterwards. Other masks are only recorded.
    if (mask & FT_PURGE_RX) {
        d->queue.clear();
        d->pending.clear();
    }
    return FT_OK;
}

FT_STATUS CScriptedFtdi::CreateDeviceInfoList(uint32_t* count)
{
    // The list is a snapshot: GetDeviceInfo reads these entries, which stay as they are until the
    // next call here, even if a device is unplugged or closed meanwhile.
    m_info.clear();
    uint32_t loc = 0x10;
    for (SScriptedFtdiDevice* d : Visible()) {
        SFtdiDeviceInfo info;
        // The vendor id goes in the upper 16 bits: 0x0403 and 0x6001 give 0x04036001.
        info.id = d->vid << 16 | d->pid;
        info.locId = loc++;
        info.type = 5;
        std::strncpy(info.serial, d->serial.c_str(), FT_SERIAL_SIZE - 1);
        std::strncpy(info.description, d->description.c_str(), FT_DESCRIPTION_SIZE - 1);
        for (const auto& p : m_ports)
            if (p->open && p->device == d) {
                info.flags |= FT_FLAG_OPENED;
                info.handle = p.get();
            }
        m_info.push_back(info);
    }
    *count = uint32_t(m_info.size());
    return FT_OK;
}

FT_STATUS CScriptedFtdi::GetDeviceInfo(uint32_t index, SFtdiDeviceInfo* info)
{
    if (index >= m_info.size())
        return FT_ERR_NOT_FOUND;
    *info = m_info[index];
    return FT_OK;
}

FT_STATUS CScriptedFtdi::GetQueueStatus(FT_HANDLE handle, uint32_t* rxBytes)
{
    FT_STATUS st;
    SScriptedFtdiDevice* d = Use(handle, "GetQueueStatus", &st);
    if (!d)
        return st;
    // One piece arrives per poll, before counting. With "ab" and "c" pending, the first poll
    // reports 2 bytes and the next 3, or 1 if the first two were read in between.
    if (!d->pending.empty()) {
        d->queue += d->pending.front();
        d->pending.pop_front();
    }
    *rxBytes = uint32_t(d->queue.size());
    return FT_OK;
}

FT_STATUS CScriptedFtdi::Read(FT_HANDLE handle, void* buffer, uint32_t toRead, uint32_t* read)
{
    FT_STATUS st;
    SScriptedFtdiDevice* d = Use(handle, "Read", &st);
    if (!d)
        return st;
    d->readRequests.push_back(toRead);
    // Only bytes already moved by a poll can be read. Asking for 10 with 4 queued gives 4 and
    // FT_OK; there is no waiting for the timeout.
    const int n = std::min(int(toRead), d->queue.size());
    std::memcpy(buffer, d->queue.constData(), size_t(n));
    d->queue.remove(0, n);
    *read = uint32_t(n);
    return FT_OK;
}

FT_STATUS CScriptedFtdi::Write(FT_HANDLE handle, const void* buffer, uint32_t toWrite,
                               uint32_t* written)
{
    FT_STATUS st;
    SScriptedFtdiDevice* d = Use(handle, "Write", &st);
    if (!d)
        return st;
    // A failed write leaves no entry in writes and causes no reply.
    if (d->failWrites > 0) {
        --d->failWrites;
        return FT_ERR_IO;
    }
    const QByteArray bytes(static_cast<const char*>(buffer), int(toWrite));
    d->writes.push_back(bytes);
    // A short write is recorded in full but gets no reply. An empty write doesn't use up the
    // count, as it has no byte to lose.
    if (d->shortWrites > 0 && toWrite > 0) {
        --d->shortWrites;
        *written = toWrite - 1;
        return FT_OK;
    }
    *written = toWrite;
    if (d->bootLoader)
        BootLoaderInput(*d, bytes);
    else if (d->onWrite)
        d->Send(d->onWrite(bytes));
    return FT_OK;
}

FT_STATUS CScriptedFtdi::Close(FT_HANDLE handle)
{
    FT_STATUS st;
    SScriptedFtdiDevice* d = Use(handle, "Close", &st);
    if (!d && st == FT_ERR_HANDLE)
        return st;
    // A failing close still lets the port go, as a driver would.
    for (auto& p : m_ports)
        if (p.get() == handle) {
            p->open = false;
            ++p->device->closes;
        }
    return st;
}

// Packets are the length (of the whole packet, one byte, or 16 bits big-endian when wide), the
// sum of the data (one byte, or 16 bits) and the data. A good packet is acknowledged with 0xCC
// ('3' for a bad sum; narrow framing answers two bytes, the second one counting); '#' is also
// answered by a status packet holding 0x40, whose receipt the program acknowledges with one
// byte; '%' restarts the device into normal mode.
void CScriptedFtdi::BootLoaderInput(SScriptedFtdiDevice& d, const QByteArray& bytes)
{
    // Input is collected across writes, so a packet may arrive split over several writes or share
    // one with others; the loop runs until too little is left.
    d.bootIn += bytes;
    for (;;) {
        // The owed receipt byte is taken before any framing, or it would be read as the length of
        // the next packet.
        if (d.awaitHostAck && !d.bootIn.isEmpty()) {
            d.hostAcks.push_back(uint8_t(d.bootIn[0]));
            d.bootIn.remove(0, 1);
            d.awaitHostAck = false;
            continue;
        }
        const int head = d.bootWideFrames ? 4 : 2;
        if (d.bootIn.size() < head)
            return;
        const auto at = [&](int i) { return uint8_t(d.bootIn[i]); };
        const int total = d.bootWideFrames ? (at(0) << 8 | at(1)) : at(0);
        if (total < head) {  // garbage: drop a byte and resynchronise
            d.bootIn.remove(0, 1);
            continue;
        }
        if (d.bootIn.size() < total)
            return;
        const QByteArray data = d.bootIn.mid(head, total - head);
        unsigned sum = 0;
        for (char c : data)
            sum += uint8_t(c);
        // The sum covers the data only. In narrow framing, '#' (0x23) is sent as 03 23 23: length
        // 3, sum 0x23, data 0x23.
        const unsigned expected = d.bootWideFrames ? unsigned(at(2) << 8 | at(3)) : at(1);
        const unsigned mask = d.bootWideFrames ? 0xFFFF : 0xFF;
        d.bootIn.remove(0, total);
        const bool good = (sum & mask) == expected;
        // A restart is not acknowledged. Leftover input is dropped, and later writes go to onWrite
        // again.
        if (good && !data.isEmpty() && data[0] == '%') {
            d.bootPackets.push_back(data);
            ++d.resets;
            d.bootLoader = false;
            d.bootIn.clear();
            return;
        }
        const char ack = good ? char(0xCC) : '3';
        d.Send({d.bootWideFrames ? QByteArray(1, ack) : QByteArray("\0", 1) + ack});
        if (!good)
            continue;
        d.bootPackets.push_back(data);
        if (data.size() == 1 && data[0] == '#') {
            // The status packet is a separate piece, so it becomes readable one poll after the
            // acknowledgement. Only narrow framing then expects a receipt byte.
            d.Send({QByteArray("\x03\x40\x40", 3)});
            d.awaitHostAck = !d.bootWideFrames;
        }
    }
}
