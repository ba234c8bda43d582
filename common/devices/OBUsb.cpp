/*
 * Passes the device manager's USB calls on to libusb-0.1 and turns its linked bus lists into a
 * flat vector. A scan fills the library's lists, Devices copies them out, and Open takes one of
 * those entries and yields the handle that the transfer calls need. Calls given a null handle stop
 * here with an error number. OBUsb picks the bus for each call: the installed one if there is one,
 * otherwise a single wrapper built on first use.
 */
#include "devices/OBUsb.h"

#include <usb.h>

#include <atomic>
#include <mutex>

namespace {

class CLibUsb0 : public IOBUsb
{
public:
    void Init() override
    {
        std::call_once(m_once, [] { usb_init(); });
    }

    void FindBussesAndDevices() override
    {
        // Lets a scan work without an earlier Init; the once flag turns repeats into no-ops.
        Init();
        // Buses come first, because the device search walks the bus list this call builds.
        usb_find_busses();
        usb_find_devices();
    }

    std::vector<SUsbDeviceRef> Devices() override
    {
        // Reads the lists of the last scan without rescanning, so it is empty before the first
        // one. The records belong to libusb, and a later scan may free that of an unplugged
        // device, so take fresh references after each scan.
        std::vector<SUsbDeviceRef> out;
        for (usb_bus* bus = usb_get_busses(); bus; bus = bus->next)
            for (struct usb_device* dev = bus->devices; dev; dev = dev->next) {
                SUsbDeviceRef ref;
                ref.device = dev;
                ref.vendor = dev->descriptor.idVendor;
                ref.product = dev->descriptor.idProduct;
                // Only an index, 0 when the device has no such string; the text needs an open
                // handle and GetStringSimple.
                ref.productIndex = dev->descriptor.iProduct;
                out.push_back(ref);
            }
        return out;
    }

    OBUsbHandle Open(const SUsbDeviceRef& device) override
    {
        // The cast undoes the one to void* in Devices. A null record gives a null handle, which
        // the other methods answer with kNoHandle.
        return device.device ? usb_open(static_cast<struct usb_device*>(device.device))
                             : nullptr;
    }

    int Close(OBUsbHandle handle) override
    {
        if (!handle)
            return kNoHandle;
        return usb_close(Dev(handle));
    }

    int SetConfiguration(OBUsbHandle handle, int configuration) override
    {
        if (!handle)
            return kNoHandle;
        return usb_set_configuration(Dev(handle), configuration);
    }

    int ClaimInterface(OBUsbHandle handle, int interface) override
    {
        if (!handle)
            return kNoHandle;
        return usb_claim_interface(Dev(handle), interface);
    }

    int ReleaseInterface(OBUsbHandle handle, int interface) override
    {
        if (!handle)
            return kNoHandle;
        return usb_release_interface(Dev(handle), interface);
    }

    int ControlMsg(OBUsbHandle handle, int requestType, int request, int value, int index,
                   char* bytes, int size, int timeoutMs) override
    {
        if (!handle)
            return kNoHandle;
        return usb_control_msg(Dev(handle), requestType, request, value, index, bytes, size,
                               timeoutMs);
    }

    int BulkWrite(OBUsbHandle handle, int endpoint, const char* bytes, int size,
                  int timeoutMs) override
    {
        if (!handle)
            return kNoHandle;
        return usb_bulk_write(Dev(handle), endpoint, bytes, size, timeoutMs);
    }

    int BulkRead(OBUsbHandle handle, int endpoint, char* bytes, int size, int timeoutMs) override
    {
        if (!handle)
            return kNoHandle;
        // A positive result may be smaller than size, so callers must go by the returned count.
        return usb_bulk_read(Dev(handle), endpoint, bytes, size, timeoutMs);
    }

    int GetStringSimple(OBUsbHandle handle, int index, char* buffer, size_t size) override
    {
        if (!handle)
            return kNoHandle;
        return usb_get_string_simple(Dev(handle), index, buffer, size);
    }

    // A kNoHandle result never reached the library, so the text then does not describe that
    // failure.
    QString StrError() override { return QString::fromLocal8Bit(usb_strerror()); }

private:
    // libusb-0.1 dereferences the handle unchecked.
    static constexpr int kNoHandle = -22;

    static usb_dev_handle* Dev(OBUsbHandle handle) { return handle; }

    std::once_flag m_once;
};

std::atomic<IOBUsb*> g_usb{nullptr};

} // namespace

IOBUsb& OBUsb()
{
    static CLibUsb0 libusb;
    // Loaded once, so the null test and the dereference see the same pointer even if another
    // thread swaps the bus in between.
    IOBUsb* u = g_usb.load();
    return u ? *u : libusb;
}

// Swaps the pointer only: references already obtained from OBUsb still lead to the previous bus,
// which must outlive them.
void SetOBUsb(IOBUsb* usb) { g_usb.store(usb); }
