#ifndef SIMULATEDUSB_H
#define SIMULATEDUSB_H

#include "devices/OBUsb.h"

#include <QByteArray>

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

// What the program did on the simulated bus, in order.
struct SUsbOp
{
    enum EKind { Open, Close, SetConfiguration, Claim, Release, Control, BulkWrite, BulkRead, String };
    EKind kind;
    int device;   // index in CSimulatedUsb::devices
    int request;  // vendor request, endpoint of a bulk transfer, or the configuration/interface
    int size;     // bytes asked for or written
    int index;    // the index field of a control request
};

// One of the maker's USB interfaces (or, with other ids, any other device on the bus).
struct SSimUsbDevice
{
    uint16_t vendor = 0x0483;
    uint16_t product = 0xA1DF;
    std::string productText = "XK USB DMX512";
    bool present = true;

    // Answer to request 0x83: the bulk size of protocol 1, or 0x04030201 for protocol 2.
    uint32_t bufferSize = 64;
    int busyPolls = 0;        // request 0x81 answers busy (1) this many more times
    int ackPolls = 0;         // request 0x86 answers 0 this many more times ...
    uint8_t ackState = 0xCC;  // ... then this
    int stallReads = 0;       // the next n bulk reads fail with -32 (stalled pipe)
    std::set<int> failRequests;  // vendor requests that fail
    // Calls that fail: "Open", "SetConfiguration", "Claim", "Release", "Close", "String",
    // "BulkWrite", "BulkRead".
    std::set<std::string> failing;

    // Answers every bulk piece written with reply pieces; each piece becomes ready at one later
    // request 0x84, so one reply can be spread over several reads.
    std::function<std::vector<QByteArray>(const QByteArray& piece)> onBulkWrite;

    // Boot-loader mode: bulk writes are boot-loader packets (16-bit length and sum, then the
    // data); a good one sets the acknowledgement state (request 0x86 reads 0xCC once), '&'
    // is answered with `bootModel`, '%' restarts the device into normal mode.
    bool bootLoader = false;
    uint8_t bootModel = 0;
    int dropAcks = 0;  // the next n good packets get no acknowledgement
    std::vector<QByteArray> bootPackets;  // data of every good packet
    int bootResets = 0;
    QByteArray bootIn;
    bool bootAck = false;

    std::vector<QByteArray> bulkWrites;
    std::vector<int> readRequests;  // bytes asked of each bulk read
    std::deque<QByteArray> pending;
    QByteArray ready;

    void Send(const std::vector<QByteArray>& pieces)
    {
        pending.insert(pending.end(), pieces.begin(), pieces.end());
    }
};

// A libusb-0.1 bus for tests; never touches real hardware. Install it with CScopedOBUsb.
// A scan (FindBussesAndDevices) sees the devices present at that moment, so unplugging and
// replugging shows in the device count only after the next scan, as on a real bus.
class CSimulatedUsb : public IOBUsb
{
public:
    CSimulatedUsb();
    ~CSimulatedUsb() override;

    SSimUsbDevice& Add(const std::string& productText = "XK USB DMX512");
    std::vector<std::unique_ptr<SSimUsbDevice>> devices;
    int otherDevices = 2;  // hubs and other vendors' devices on the bus
    // Runs before each scan, with the scan's number from 1 (to plug and unplug over time).
    std::function<void(int scan)> onScan;

    std::vector<SUsbOp> log;
    int scans = 0;
    int useAfterClose = 0;
    int initCalls = 0;

    // Convenience: the vendor requests of the log, optionally of one device only.
    std::vector<int> Requests(int device = -1) const;
    // Open handles right now.
    int OpenHandles() const;

    void Init() override;
    void FindBussesAndDevices() override;
    std::vector<SUsbDeviceRef> Devices() override;
    OBUsbHandle Open(const SUsbDeviceRef& device) override;
    int Close(OBUsbHandle handle) override;
    int SetConfiguration(OBUsbHandle handle, int configuration) override;
    int ClaimInterface(OBUsbHandle handle, int interface) override;
    int ReleaseInterface(OBUsbHandle handle, int interface) override;
    int ControlMsg(OBUsbHandle handle, int requestType, int request, int value, int index,
                   char* bytes, int size, int timeoutMs) override;
    int BulkWrite(OBUsbHandle handle, int endpoint, const char* bytes, int size,
                  int timeoutMs) override;
    int BulkRead(OBUsbHandle handle, int endpoint, char* bytes, int size, int timeoutMs) override;
    int GetStringSimple(OBUsbHandle handle, int index, char* buffer, size_t size) override;
    QString StrError() override { return m_error; }

private:
    struct SHandle
    {
        int device = -1;
        bool open = false;
    };

    static OBUsbHandle Token(const std::unique_ptr<SHandle>& h)
    {
        return reinterpret_cast<OBUsbHandle>(h.get());
    }
    // The device behind an open handle, or null with the error number in *error.
    SSimUsbDevice* Use(OBUsbHandle handle, const char* call, int* error, int* device = nullptr);
    int Fail(int error, const char* text);
    void BootInput(SSimUsbDevice& d, const QByteArray& piece);

    std::vector<int> m_scanned;  // device indexes (or -1 for other devices) seen by the last scan
    std::vector<std::unique_ptr<SHandle>> m_handles;  // kept after closing to catch late use
    QString m_error;
};

#endif
