/*
 * Carries FTDI calls from flat functions to a backend that can be swapped at run time, by default
 * one built on libftdi. The free functions at the end check pointers and flags, then forward to
 * the current backend. The libftdi one enumerates the bus, turns a result into an open port, and
 * hands out the port's address as the handle that later calls look up again. Open ports, the
 * device snapshot and the known vendor/product pairs are shared state under one mutex. A snapshot
 * has to be created before its entries can be queried.
 */
#include "devices/OBD2xx.h"

#include "frame/OBClock.h"

#include <libftdi1/ftdi.h>
#include <libusb.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

// The real backend on libftdi. libftdi has no receive queue of its own to ask about, so each
// open port keeps one: FT_GetQueueStatus drains what the chip has into it, FT_Read serves
// from it first.
class CLibFtdiBackend : public IFtdiBackend
{
public:
    CLibFtdiBackend()
        : m_ids{{0x0403, 0x6001}, {0x0403, 0x6010}, {0x0403, 0x6011}, {0x0403, 0x6014},
                {0x0403, 0x6015}}
    {
    }

    // Closes the ports that callers left open. The enumeration context exists only if something
    // was enumerated.
    ~CLibFtdiBackend() override
    {
        for (SPort* p : m_ports) {
            ftdi_usb_close(p->ctx);
            ftdi_free(p->ctx);
            delete p;
        }
        if (m_enum)
            ftdi_free(m_enum);
    }

    FT_STATUS SetVidPid(uint32_t vid, uint32_t pid) override
    {
        // USB gives each ID 16 bits, so 0x10000 is refused, as is zero.
        if (vid == 0 || vid > 0xFFFF || pid == 0 || pid > 0xFFFF)
            return FT_ERR_PARAMETER;
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::pair<int, int> id{int(vid), int(pid)};
        // A pair already listed is not added again, and the call still succeeds.
        if (std::find(m_ids.begin(), m_ids.end(), id) == m_ids.end())
            m_ids.push_back(id);
        return FT_OK;
    }

    FT_STATUS CountDevices(uint32_t* count) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<SFound> found;
        // Strings are left out because only the number counts, and reading them means opening each
        // device.
        if (!Enumerate(found, false))
            return FT_ERR_IO;
        *count = uint32_t(found.size());
        return FT_OK;
    }

    // The index counts into a fresh enumeration, not into the snapshot of CreateDeviceInfoList.
    // The two agree as long as nothing is plugged or unplugged and no pair is added, because both
    // use the order of Enumerate.
    FT_STATUS Open(int index, FT_HANDLE* handle) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<SFound> found;
        if (!Enumerate(found, false))
            return FT_ERR_IO;
        if (index < 0 || index >= int(found.size()))
            return FT_ERR_NOT_FOUND;
        return OpenFound(found[size_t(index)], handle);
    }

    FT_STATUS OpenBySerial(const char* serial, FT_HANDLE* handle) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<SFound> found;
        if (!Enumerate(found, true))
            return FT_ERR_IO;
        // The first match in location order decides the result, even if a later device carries the
        // same serial number.
        for (const SFound& f : found)
            if (f.serial == serial)
                return OpenFound(f, handle);
        return FT_ERR_NOT_FOUND;
    }

    FT_STATUS SetTimeouts(FT_HANDLE handle, uint32_t readMs, uint32_t writeMs) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        SPort* p = Port(handle);
        if (!p)
            return FT_ERR_HANDLE;
        // Kept in full for the deadline in Read. libftdi takes an int, so 0xFFFFFFFF becomes
        // 0x7FFFFFFF there.
        p->readTimeoutMs = readMs;
        p->ctx->usb_read_timeout = int(std::min<uint32_t>(readMs, 0x7FFFFFFF));
        p->ctx->usb_write_timeout = int(std::min<uint32_t>(writeMs, 0x7FFFFFFF));
        return FT_OK;
    }

    FT_STATUS SetUsbParameters(FT_HANDLE handle, uint32_t inSize, uint32_t outSize) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        SPort* p = Port(handle);
        if (!p)
            return FT_ERR_HANDLE;
        if (inSize == 0 || outSize == 0)
            return FT_ERR_PARAMETER;
        if (ftdi_read_data_set_chunksize(p->ctx, inSize) < 0 ||
            ftdi_write_data_set_chunksize(p->ctx, outSize) < 0)
            return FT_ERR_IO;
        return FT_OK;
    }

    FT_STATUS Purge(FT_HANDLE handle, uint32_t mask) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        SPort* p = Port(handle);
        if (!p)
            return FT_ERR_HANDLE;
        if (mask & FT_PURGE_RX) {
            // Bytes already drained sit in this queue, out of libftdi's reach; flushing the chip
            // alone would leave old input for the next Read.
            p->rx.clear();
            if (ftdi_tciflush(p->ctx) < 0)
                return FT_ERR_IO;
        }
        if ((mask & FT_PURGE_TX) && ftdi_tcoflush(p->ctx) < 0)
            return FT_ERR_IO;
        return FT_OK;
    }

    FT_STATUS CreateDeviceInfoList(uint32_t* count) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<SFound> found;
        if (!Enumerate(found, true))
            return FT_ERR_IO;
        // Cleared only once the enumeration has worked, so a failed call keeps the previous
        // snapshot.
        m_info.clear();
        for (const SFound& f : found) {
            SFtdiDeviceInfo info;
            // Vendor 0x0403 with product 0x6001 gives 0x04036001.
            info.id = uint32_t(f.vid) << 16 | uint32_t(f.pid);
            info.locId = f.locId;
            // The chip's release number tells its family.
            info.type = f.release;
            const std::string* serial = &f.serial;
            const std::string* description = &f.description;
            // For a port we hold open, the strings stored at opening replace the enumerated ones,
            // which may be blank while the device is in use.
            if (SPort* p = PortAt(f.bus, f.address)) {
                info.flags |= FT_FLAG_OPENED;
                info.handle = p;
                serial = &p->serial;
                description = &p->description;
            }
            CopyText(info.serial, FT_SERIAL_SIZE, *serial);
            CopyText(info.description, FT_DESCRIPTION_SIZE, *description);
            m_info.push_back(info);
        }
        *count = uint32_t(m_info.size());
        return FT_OK;
    }

    FT_STATUS GetDeviceInfo(uint32_t index, SFtdiDeviceInfo* info) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Served from the last snapshot without touching the bus; before the first snapshot the
        // list is empty and every index is refused.
        if (index >= m_info.size())
            return FT_ERR_NOT_FOUND;
        *info = m_info[index];
        return FT_OK;
    }

    FT_STATUS GetQueueStatus(FT_HANDLE handle, uint32_t* rxBytes) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        SPort* p = Port(handle);
        if (!p)
            return FT_ERR_HANDLE;
        // The counted bytes stay in the port's queue for Read, so the result never exceeds
        // kQueueLimit.
        if (!Drain(p))
            return FT_ERR_IO;
        *rxBytes = uint32_t(p->rx.size());
        return FT_OK;
    }

    FT_STATUS Read(FT_HANDLE handle, void* buffer, uint32_t toRead, uint32_t* read) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        *read = 0;
        SPort* p = Port(handle);
        if (!p)
            return FT_ERR_HANDLE;
        auto* out = static_cast<unsigned char*>(buffer);
        // Queued bytes left the chip earlier, so they go out first to keep the order. With 10
        // wanted and 4 queued, 4 are copied here and the loop asks the chip for the other 6.
        const size_t queued = std::min<size_t>(toRead, p->rx.size());
        std::copy(p->rx.begin(), p->rx.begin() + long(queued), out);
        p->rx.erase(p->rx.begin(), p->rx.begin() + long(queued));
        uint32_t got = uint32_t(queued);
        const qint64 deadline = OBClock().NowMs() + p->readTimeoutMs;
        while (got < toRead) {
            // Without data the chip answers after its latency time, so this loop does not spin.
            const int want = int(std::min<uint32_t>(toRead - got, 0x10000));
            const int r = ftdi_read_data(p->ctx, out + got, want);
            // The bytes copied so far are still reported, since they have left the queue and
            // cannot be read again.
            if (r < 0) {
                *read = got;
                return FT_ERR_IO;
            }
            got += uint32_t(r);
            // Checked after the transfer, so even a zero time-out asks the chip once. Running out
            // of time is no error: the caller gets FT_OK with the smaller count.
            if (got < toRead && OBClock().NowMs() >= deadline)
                break;
        }
        *read = got;
        return FT_OK;
    }

    FT_STATUS Write(FT_HANDLE handle, const void* buffer, uint32_t toWrite,
                    uint32_t* written) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        *written = 0;
        SPort* p = Port(handle);
        if (!p)
            return FT_ERR_HANDLE;
        // libftdi takes the length as an int.
        if (toWrite > 0x7FFFFFFF)
            return FT_ERR_PARAMETER;
        const int r = ftdi_write_data(p->ctx, static_cast<const unsigned char*>(buffer),
                                      int(toWrite));
        if (r < 0)
            return FT_ERR_IO;
        *written = uint32_t(r);
        return FT_OK;
    }

    FT_STATUS Close(FT_HANDLE handle) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        SPort* p = Port(handle);
        if (!p)
            return FT_ERR_HANDLE;
        // Port has just found the handle in this list, so the search cannot miss.
        m_ports.erase(std::find(m_ports.begin(), m_ports.end(), p));
        // The snapshot may still point at this port; without this step GetDeviceInfo would hand
        // out a deleted one.
        for (SFtdiDeviceInfo& info : m_info)
            if (info.handle == p) {
                info.handle = nullptr;
                info.flags &= ~uint32_t(FT_FLAG_OPENED);
            }
        // The port is freed whatever the USB close reports, so the handle is gone even after
        // FT_ERR_IO.
        const bool closed = ftdi_usb_close(p->ctx) == 0;
        ftdi_free(p->ctx);
        delete p;
        return closed ? FT_OK : FT_ERR_IO;
    }

private:
    // One device as Enumerate saw it. It keeps no libusb reference; bus and address are enough to
    // open the device afterwards.
    struct SFound
    {
        uint16_t vid = 0;
        uint16_t pid = 0;
        uint8_t bus = 0;
        uint8_t address = 0;
        uint32_t locId = 0;
        uint32_t release = 0;
        std::string serial;
        std::string description;
    };

    // An open port, whose address is the FT_HANDLE that callers hold. It lives in m_ports until
    // Close or the backend's destructor deletes it.
    struct SPort
    {
        ftdi_context* ctx = nullptr;
        uint8_t bus = 0;
        uint8_t address = 0;
        uint32_t readTimeoutMs = 5000;
        // Bytes that Drain took from the chip and Read has not yet handed out, oldest first.
        std::vector<unsigned char> rx;
        std::string serial;
        std::string description;
    };

    // Upper bound of a port's own receive queue.
    static constexpr size_t kQueueLimit = 65536;

    // Cuts the text to fit: a buffer of 16 takes 15 characters and the terminator.
    static void CopyText(char* out, int size, const std::string& text)
    {
        const size_t n = std::min(text.size(), size_t(size - 1));
        std::memcpy(out, text.data(), n);
        out[n] = '\0';
    }

    // Compares addresses only and never looks behind the handle, so null or one that is not in the
    // list gives null. The caller must hold m_mutex while it uses the result, because Close
    // deletes ports.
    SPort* Port(FT_HANDLE handle) const
    {
        auto it = std::find(m_ports.begin(), m_ports.end(), static_cast<SPort*>(handle));
        return it == m_ports.end() ? nullptr : *it;
    }

    // Matches an enumerated device to a port we already hold open; null when there is none.
    SPort* PortAt(uint8_t bus, uint8_t address) const
    {
        for (SPort* p : m_ports)
            if (p->bus == bus && p->address == address)
                return p;
        return nullptr;
    }

    // Every connected device of the known vendor/product pairs, ordered by where it is
    // plugged in so that indexes stay the same while nothing is plugged or unplugged.
    bool Enumerate(std::vector<SFound>& found, bool withStrings)
    {
        if (!m_enum && !(m_enum = ftdi_new()))
            return false;
        for (const auto& id : m_ids) {
            ftdi_device_list* list = nullptr;
            // A pair whose search fails is skipped, and the devices of the other pairs are still
            // listed.
            if (ftdi_usb_find_all(m_enum, &list, id.first, id.second) < 0)
                continue;
            for (ftdi_device_list* it = list; it; it = it->next) {
                SFound f;
                f.vid = uint16_t(id.first);
                f.pid = uint16_t(id.second);
                f.bus = libusb_get_bus_number(it->dev);
                f.address = libusb_get_device_address(it->dev);
                // Bus and address identify a connected device, so one that turns up in a second
                // search is not listed twice.
                const bool seen = std::any_of(found.begin(), found.end(), [&](const SFound& o) {
                    return o.bus == f.bus && o.address == f.address;
                });
                if (seen)
                    continue;
                uint8_t ports[7] = {};
                const int depth = libusb_get_port_numbers(it->dev, ports, 7);
                // The bus fills the top byte and up to three port numbers follow: bus 1, ports 2
                // and 3 give 0x01020300. If libusb reports an error, depth is negative and the
                // loop adds nothing.
                f.locId = uint32_t(f.bus) << 24;
                for (int i = 0; i < std::min(depth, 3); ++i)
                    f.locId |= uint32_t(ports[i]) << (16 - 8 * i);
                libusb_device_descriptor desc;
                if (libusb_get_device_descriptor(it->dev, &desc) == 0)
                    f.release = desc.bcdDevice;
                if (withStrings) {
                    char description[FT_DESCRIPTION_SIZE] = {};
                    char serial[FT_SERIAL_SIZE] = {};
                    // Fails without access rights to the device; it is then listed unnamed.
                    if (ftdi_usb_get_strings(m_enum, it->dev, nullptr, 0, description,
                                             sizeof description, serial, sizeof serial) == 0) {
                        f.description = description;
                        f.serial = serial;
                    }
                }
                found.push_back(f);
            }
            // The list holds references to the libusb devices; what is needed afterwards has been
            // copied into found.
            ftdi_list_free(&list);
        }
        // Devices behind more than three ports can share a locId; the stable sort keeps those in
        // the order they were found.
        std::stable_sort(found.begin(), found.end(),
                         [](const SFound& a, const SFound& b) { return a.locId < b.locId; });
        return true;
    }

    // The common end of Open and OpenBySerial, which hold m_mutex around it. The handle is written
    // only on success.
    FT_STATUS OpenFound(const SFound& f, FT_HANDLE* handle)
    {
        // A device can be open once only; a second attempt is refused before libftdi is asked.
        if (PortAt(f.bus, f.address))
            return FT_ERR_OPEN;
        ftdi_context* ctx = ftdi_new();
        if (!ctx)
            return FT_ERR_OPEN;
        if (ftdi_usb_open_bus_addr(ctx, f.bus, f.address) < 0) {
            ftdi_free(ctx);
            return FT_ERR_OPEN;
        }
        auto* p = new SPort;
        p->ctx = ctx;
        p->bus = f.bus;
        p->address = f.address;
        p->serial = f.serial;
        p->description = f.description;
        char description[FT_DESCRIPTION_SIZE] = {};
        char serial[FT_SERIAL_SIZE] = {};
        // Read again through the open device, because Open enumerates without strings. If this
        // fails, the enumerated texts stay.
        if (ftdi_usb_get_strings2(ctx, libusb_get_device(ctx->usb_dev), nullptr, 0, description,
                                  sizeof description, serial, sizeof serial) == 0) {
            p->description = description;
            p->serial = serial;
        }
        m_ports.push_back(p);
        *handle = p;
        return FT_OK;
    }

    // Moves what the chip holds into the port's queue. A read shorter than asked means nothing
    // more is waiting. After a failure, the bytes already moved stay queued.
    bool Drain(SPort* p)
    {
        unsigned char buf[4096];
        while (p->rx.size() < kQueueLimit) {
            // Never asks for more than the queue may still take: with 65000 bytes queued, want is
            // 536.
            const int want = int(std::min(sizeof buf, kQueueLimit - p->rx.size()));
            const int r = ftdi_read_data(p->ctx, buf, want);
            if (r < 0)
                return false;
            p->rx.insert(p->rx.end(), buf, buf + r);
            if (r < want)
                break;
        }
        return true;
    }

    // Held for the whole of each public call, transfers included, so a Read waiting for data also
    // holds up calls on other ports.
    std::mutex m_mutex;
    std::vector<std::pair<int, int>> m_ids;
    std::vector<SPort*> m_ports;
    std::vector<SFtdiDeviceInfo> m_info;
    // Serves only to search the bus and read strings, and is made on first use. Each open port has
    // a context of its own.
    ftdi_context* m_enum = nullptr;
};

// Null stands for the libftdi backend. The pointer is atomic, but a call already running keeps the
// backend it fetched, so an installed one must outlive such calls.
std::atomic<IFtdiBackend*> g_backend{nullptr};

IFtdiBackend& LibFtdi()
{
    // Built on first use, so the libftdi backend does not come into being while another one is
    // installed from the start.
    static CLibFtdiBackend backend;
    return backend;
}

} // namespace

IFtdiBackend& FtdiBackend()
{
    IFtdiBackend* b = g_backend.load();
    return b ? *b : LibFtdi();
}

void SetFtdiBackend(IFtdiBackend* backend) { g_backend.store(backend); }

FT_STATUS FT_SetVIDPID(uint32_t vid, uint32_t pid) { return FtdiBackend().SetVidPid(vid, pid); }

FT_STATUS FT_ListDevices(void* arg1, void* arg2, uint32_t flags)
{
    // arg2 is ignored.
    if (flags != FT_LIST_NUMBER_ONLY || !arg1)
        return FT_ERR_PARAMETER;
    return FtdiBackend().CountDevices(static_cast<uint32_t*>(arg1));
}

FT_STATUS FT_Open(int index, FT_HANDLE* handle)
{
    if (!handle)
        return FT_ERR_PARAMETER;
    *handle = nullptr;
    // The handle was set to null first, so after a failed open the caller is not left with an old
    // one.
    return FtdiBackend().Open(index, handle);
}

FT_STATUS FT_OpenEx(void* arg, uint32_t flags, FT_HANDLE* handle)
{
    if (!handle)
        return FT_ERR_PARAMETER;
    *handle = nullptr;
    if (flags != FT_OPEN_BY_SERIAL_NUMBER || !arg)
        return FT_ERR_PARAMETER;
    return FtdiBackend().OpenBySerial(static_cast<const char*>(arg), handle);
}

FT_STATUS FT_SetTimeouts(FT_HANDLE handle, uint32_t readMs, uint32_t writeMs)
{
    return FtdiBackend().SetTimeouts(handle, readMs, writeMs);
}

FT_STATUS FT_SetUSBParameters(FT_HANDLE handle, uint32_t inSize, uint32_t outSize)
{
    return FtdiBackend().SetUsbParameters(handle, inSize, outSize);
}

FT_STATUS FT_Purge(FT_HANDLE handle, uint32_t mask)
{
    // At least one known bit and no other: 3 empties both directions, 0 and 4 are refused.
    if (mask == 0 || (mask & ~uint32_t(FT_PURGE_RX | FT_PURGE_TX)))
        return FT_ERR_PARAMETER;
    return FtdiBackend().Purge(handle, mask);
}

FT_STATUS FT_CreateDeviceInfoList(uint32_t* count)
{
    if (!count)
        return FT_ERR_PARAMETER;
    *count = 0;
    return FtdiBackend().CreateDeviceInfoList(count);
}

FT_STATUS FT_GetDeviceInfoDetail(uint32_t index, uint32_t* flags, uint32_t* type, uint32_t* id,
                                 uint32_t* locId, char* serial, char* description,
                                 FT_HANDLE* handle)
{
    // Filled locally first, so on failure none of the caller's outputs are touched.
    SFtdiDeviceInfo info;
    const FT_STATUS st = FtdiBackend().GetDeviceInfo(index, &info);
    if (st != FT_OK)
        return st;
    // The backend's texts may lack a terminator; ours always have one.
    info.serial[FT_SERIAL_SIZE - 1] = '\0';
    info.description[FT_DESCRIPTION_SIZE - 1] = '\0';
    if (flags)
        *flags = info.flags;
    if (type)
        *type = info.type;
    if (id)
        *id = info.id;
    if (locId)
        *locId = info.locId;
    // Copies the full fixed size, not just the text, so the caller's buffer must have room for all
    // of it however short the serial number is.
    if (serial)
        std::memcpy(serial, info.serial, FT_SERIAL_SIZE);
    if (description)
        std::memcpy(description, info.description, FT_DESCRIPTION_SIZE);
    if (handle)
        *handle = info.handle;
    return FT_OK;
}

FT_STATUS FT_GetQueueStatus(FT_HANDLE handle, uint32_t* rxBytes)
{
    if (!rxBytes)
        return FT_ERR_PARAMETER;
    *rxBytes = 0;
    return FtdiBackend().GetQueueStatus(handle, rxBytes);
}

FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, uint32_t toRead, uint32_t* read)
{
    // A null buffer is accepted when no bytes are asked for.
    if (!read || (!buffer && toRead > 0))
        return FT_ERR_PARAMETER;
    *read = 0;
    return FtdiBackend().Read(handle, buffer, toRead, read);
}

FT_STATUS FT_Write(FT_HANDLE handle, const void* buffer, uint32_t toWrite, uint32_t* written)
{
    if (!written || (!buffer && toWrite > 0))
        return FT_ERR_PARAMETER;
    *written = 0;
    return FtdiBackend().Write(handle, buffer, toWrite, written);
}

FT_STATUS FT_Close(FT_HANDLE handle) { return FtdiBackend().Close(handle); }
