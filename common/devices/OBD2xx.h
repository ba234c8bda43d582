#ifndef OBD2XX_H
#define OBD2XX_H

#include <cstdint>

// Our own small access layer for the FTDI-based interfaces. The device manager speaks to it
// through the FT_ calls below; they go to a replaceable backend: libftdi on a real machine,
// a scripted one in tests. Results: FT_OK, or one of the FT_ERR_ values.

typedef void* FT_HANDLE;
typedef unsigned long FT_STATUS;

enum : FT_STATUS {
    FT_OK = 0,
    FT_ERR_HANDLE = 100,    // no such open port (never opened, or closed)
    FT_ERR_NOT_FOUND,       // no device at that index or with that serial number
    FT_ERR_OPEN,            // the device exists but could not be opened
    FT_ERR_IO,              // a transfer failed
    FT_ERR_PARAMETER,       // a null pointer or a flag this layer does not handle
};

// FT_ListDevices: only the device count is offered.
enum : uint32_t { FT_LIST_NUMBER_ONLY = 0x1 };
// FT_OpenEx: the argument is a NUL-terminated serial number.
enum : uint32_t { FT_OPEN_BY_SERIAL_NUMBER = 0x1 };
// FT_Purge: which buffers to empty.
enum : uint32_t { FT_PURGE_RX = 0x1, FT_PURGE_TX = 0x2 };
// Flags of FT_GetDeviceInfoDetail.
enum : uint32_t { FT_FLAG_OPENED = 0x1 };

// Serial and description buffers of FT_GetDeviceInfoDetail, terminator included.
constexpr int FT_SERIAL_SIZE = 16;
constexpr int FT_DESCRIPTION_SIZE = 64;

// Adds a vendor/product pair to those that are listed and opened (the common FTDI chips are
// always listed).
FT_STATUS FT_SetVIDPID(uint32_t vid, uint32_t pid);
// With FT_LIST_NUMBER_ONLY, arg1 is a uint32_t* that receives the number of devices.
FT_STATUS FT_ListDevices(void* arg1, void* arg2, uint32_t flags);
FT_STATUS FT_Open(int index, FT_HANDLE* handle);
FT_STATUS FT_OpenEx(void* arg, uint32_t flags, FT_HANDLE* handle);
FT_STATUS FT_SetTimeouts(FT_HANDLE handle, uint32_t readMs, uint32_t writeMs);
FT_STATUS FT_SetUSBParameters(FT_HANDLE handle, uint32_t inSize, uint32_t outSize);
FT_STATUS FT_Purge(FT_HANDLE handle, uint32_t mask);
// Takes a snapshot of the connected devices for FT_GetDeviceInfoDetail.
FT_STATUS FT_CreateDeviceInfoList(uint32_t* count);
// Any output pointer may be null. serial takes FT_SERIAL_SIZE bytes, description
// FT_DESCRIPTION_SIZE; both are NUL-terminated. handle receives the port when we hold it open.
FT_STATUS FT_GetDeviceInfoDetail(uint32_t index, uint32_t* flags, uint32_t* type, uint32_t* id,
                                 uint32_t* locId, char* serial, char* description,
                                 FT_HANDLE* handle);
// Bytes received and not yet read.
FT_STATUS FT_GetQueueStatus(FT_HANDLE handle, uint32_t* rxBytes);
// Reads up to toRead bytes, waiting at most the read time-out for them.
FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, uint32_t toRead, uint32_t* read);
// FT_OK with fewer bytes written than asked means the write time-out ran out.
FT_STATUS FT_Write(FT_HANDLE handle, const void* buffer, uint32_t toWrite, uint32_t* written);
FT_STATUS FT_Close(FT_HANDLE handle);

// One entry of the device snapshot.
struct SFtdiDeviceInfo
{
    uint32_t flags = 0;
    uint32_t type = 0;
    uint32_t id = 0;       // vendor << 16 | product
    uint32_t locId = 0;
    char serial[FT_SERIAL_SIZE] = {};
    char description[FT_DESCRIPTION_SIZE] = {};
    FT_HANDLE handle = nullptr;
};

// What the FT_ calls are forwarded to. The FT_ functions check their pointer arguments
// first, so a backend gets only valid pointers.
class IFtdiBackend
{
public:
    virtual ~IFtdiBackend() = default;
    virtual FT_STATUS SetVidPid(uint32_t vid, uint32_t pid) = 0;
    virtual FT_STATUS CountDevices(uint32_t* count) = 0;
    virtual FT_STATUS Open(int index, FT_HANDLE* handle) = 0;
    virtual FT_STATUS OpenBySerial(const char* serial, FT_HANDLE* handle) = 0;
    virtual FT_STATUS SetTimeouts(FT_HANDLE handle, uint32_t readMs, uint32_t writeMs) = 0;
    virtual FT_STATUS SetUsbParameters(FT_HANDLE handle, uint32_t inSize, uint32_t outSize) = 0;
    virtual FT_STATUS Purge(FT_HANDLE handle, uint32_t mask) = 0;
    virtual FT_STATUS CreateDeviceInfoList(uint32_t* count) = 0;
    virtual FT_STATUS GetDeviceInfo(uint32_t index, SFtdiDeviceInfo* info) = 0;
    virtual FT_STATUS GetQueueStatus(FT_HANDLE handle, uint32_t* rxBytes) = 0;
    virtual FT_STATUS Read(FT_HANDLE handle, void* buffer, uint32_t toRead, uint32_t* read) = 0;
    virtual FT_STATUS Write(FT_HANDLE handle, const void* buffer, uint32_t toWrite,
                            uint32_t* written) = 0;
    virtual FT_STATUS Close(FT_HANDLE handle) = 0;
};

// The backend in use: libftdi unless a test installed another one.
IFtdiBackend& FtdiBackend();
// Installs a backend (null restores libftdi). Not owned.
void SetFtdiBackend(IFtdiBackend* backend);

// Installs a backend for the lifetime of a scope.
class CScopedFtdiBackend
{
public:
    explicit CScopedFtdiBackend(IFtdiBackend* backend) { SetFtdiBackend(backend); }
    ~CScopedFtdiBackend() { SetFtdiBackend(nullptr); }
    CScopedFtdiBackend(const CScopedFtdiBackend&) = delete;
    CScopedFtdiBackend& operator=(const CScopedFtdiBackend&) = delete;
};

#endif
