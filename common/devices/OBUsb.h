#ifndef OBUSB_H
#define OBUSB_H

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

// The few libusb-0.1 calls the device manager makes, behind an interface so that tests can
// put a simulated bus in its place. Results follow libusb-0.1: 0 or a byte count on success,
// a negative error number on failure (-32 for a stalled pipe).

// libusb-0.1's own handle type, declared here so that users need not include <usb.h>.
struct usb_dev_handle;
typedef struct usb_dev_handle* OBUsbHandle;

// One device of the bus scan.
struct SUsbDeviceRef
{
    void* device = nullptr;  // the bus's own device record, handed back to Open
    uint16_t vendor = 0;
    uint16_t product = 0;
    uint8_t productIndex = 0;  // string descriptor index of the product name
};

class IOBUsb
{
public:
    virtual ~IOBUsb() = default;
    virtual void Init() = 0;
    // Scans the buses for devices plugged in or removed since the last scan.
    virtual void FindBussesAndDevices() = 0;
    // Every device of every bus, of any vendor, as of the last scan.
    virtual std::vector<SUsbDeviceRef> Devices() = 0;
    virtual OBUsbHandle Open(const SUsbDeviceRef& device) = 0;
    virtual int Close(OBUsbHandle handle) = 0;
    virtual int SetConfiguration(OBUsbHandle handle, int configuration) = 0;
    virtual int ClaimInterface(OBUsbHandle handle, int interface) = 0;
    virtual int ReleaseInterface(OBUsbHandle handle, int interface) = 0;
    virtual int ControlMsg(OBUsbHandle handle, int requestType, int request, int value,
                           int index, char* bytes, int size, int timeoutMs) = 0;
    virtual int BulkWrite(OBUsbHandle handle, int endpoint, const char* bytes, int size,
                          int timeoutMs) = 0;
    virtual int BulkRead(OBUsbHandle handle, int endpoint, char* bytes, int size,
                         int timeoutMs) = 0;
    virtual int GetStringSimple(OBUsbHandle handle, int index, char* buffer, size_t size) = 0;
    // Text of the last error.
    virtual QString StrError() = 0;
};

// The bus in use: libusb-0.1 unless a test installed another one.
IOBUsb& OBUsb();
// Installs a bus (null restores libusb-0.1). Not owned.
void SetOBUsb(IOBUsb* usb);

class CScopedOBUsb
{
public:
    explicit CScopedOBUsb(IOBUsb* usb) { SetOBUsb(usb); }
    ~CScopedOBUsb() { SetOBUsb(nullptr); }
    CScopedOBUsb(const CScopedOBUsb&) = delete;
    CScopedOBUsb& operator=(const CScopedOBUsb&) = delete;
};

#endif
