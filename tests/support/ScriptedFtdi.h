#ifndef SCRIPTEDFTDI_H
#define SCRIPTEDFTDI_H

#include "devices/OBD2xx.h"

#include <QByteArray>

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

// One FTDI device on the scripted bus. A test sets what it answers and reads back what the
// program did to it.
struct SScriptedFtdiDevice
{
    std::string serial;
    std::string description;
    uint32_t vid = 0x0403;
    uint32_t pid = 0x6001;
    bool present = true;  // false: unplugged, not listed, its open port fails

    // Answers a write with reply pieces; each piece becomes readable at one later queue poll,
    // so one reply can be spread over several reads. Not called in boot-loader mode.
    std::function<std::vector<QByteArray>(const QByteArray& written)> onWrite;
    // Names of calls that fail on this device: "Open", "SetTimeouts", "SetUsbParameters",
    // "Purge", "GetQueueStatus", "Read", "Write", "Close".
    std::set<std::string> failing;
    int failWrites = 0;   // the next n writes fail
    int shortWrites = 0;  // the next n writes report success with one byte less written

    // Boot-loader mode: the device ignores command frames and speaks the boot-loader byte
    // protocol (packets with a one-byte length, or a 16-bit one when bootWideFrames).
    bool bootLoader = false;
    bool bootWideFrames = false;

    // What happened.
    std::vector<QByteArray> writes;
    std::vector<uint32_t> readRequests;  // byte counts asked of each FT_Read
    std::vector<uint32_t> purges;        // masks
    std::vector<QByteArray> bootPackets; // data of every good boot-loader packet
    std::vector<uint8_t> hostAcks;       // bytes the program answered to status packets
    uint32_t readTimeout = 0, writeTimeout = 0, inSize = 0, outSize = 0;
    int opens = 0, opensBySerial = 0, closes = 0, resets = 0;

    // Reply bytes not yet arrived, and arrived but not read.
    std::deque<QByteArray> pending;
    QByteArray queue;

    // Queues bytes as if the device had sent them unasked, in one piece per poll.
    void Send(const std::vector<QByteArray>& pieces)
    {
        pending.insert(pending.end(), pieces.begin(), pieces.end());
    }

private:
    friend class CScriptedFtdi;
    QByteArray bootIn;
    bool awaitHostAck = false;
};

// A D2XX backend over scripted devices; never touches real hardware. Install it with
// CScopedFtdiBackend.
class CScriptedFtdi : public IFtdiBackend
{
public:
    CScriptedFtdi();
    ~CScriptedFtdi() override;

    SScriptedFtdiDevice& Add(const std::string& serial, const std::string& description,
                             uint32_t pid = 0x6001);
    SScriptedFtdiDevice& Device(size_t i) { return *m_devices[i]; }
    size_t Count() const { return m_devices.size(); }

    // Calls on a port after it was closed (each is refused as an invalid handle).
    int useAfterClose = 0;
    std::vector<std::pair<uint32_t, uint32_t>> vidPidCalls;

    FT_STATUS SetVidPid(uint32_t vid, uint32_t pid) override;
    FT_STATUS CountDevices(uint32_t* count) override;
    FT_STATUS Open(int index, FT_HANDLE* handle) override;
    FT_STATUS OpenBySerial(const char* serial, FT_HANDLE* handle) override;
    FT_STATUS SetTimeouts(FT_HANDLE handle, uint32_t readMs, uint32_t writeMs) override;
    FT_STATUS SetUsbParameters(FT_HANDLE handle, uint32_t inSize, uint32_t outSize) override;
    FT_STATUS Purge(FT_HANDLE handle, uint32_t mask) override;
    FT_STATUS CreateDeviceInfoList(uint32_t* count) override;
    FT_STATUS GetDeviceInfo(uint32_t index, SFtdiDeviceInfo* info) override;
    FT_STATUS GetQueueStatus(FT_HANDLE handle, uint32_t* rxBytes) override;
    FT_STATUS Read(FT_HANDLE handle, void* buffer, uint32_t toRead, uint32_t* read) override;
    FT_STATUS Write(FT_HANDLE handle, const void* buffer, uint32_t toWrite,
                    uint32_t* written) override;
    FT_STATUS Close(FT_HANDLE handle) override;

private:
    struct SPort
    {
        SScriptedFtdiDevice* device = nullptr;
        bool open = false;
    };

    std::vector<SScriptedFtdiDevice*> Visible() const;
    FT_STATUS OpenDevice(SScriptedFtdiDevice* d, FT_HANDLE* handle);
    // The device behind an open port, or null (and the status to give) for a bad one.
    SScriptedFtdiDevice* Use(FT_HANDLE handle, const char* call, FT_STATUS* status);
    void BootLoaderInput(SScriptedFtdiDevice& d, const QByteArray& bytes);

    std::vector<std::unique_ptr<SScriptedFtdiDevice>> m_devices;
    std::vector<std::unique_ptr<SPort>> m_ports;  // kept after closing to catch late use
    std::vector<std::pair<uint32_t, uint32_t>> m_ids;
    std::vector<SFtdiDeviceInfo> m_info;
};

#endif
