#ifndef DEVICEMANAGER_H
#define DEVICEMANAGER_H

#include "devices/Aes128.h"
#include "devices/DeviceHost.h"
#include "devices/FirmwareProgress.h"
#include "devices/OBDevice.h"
#include "devices/SaWorkArea.h"
#include "frame/NetDefaults.h"

#include <QIODevice>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QHostAddress;
class QUdpSocket;

// Layout of the interfaces' command frame: a 26-byte header, the payload, a 3-byte sum.
namespace DeviceFrame
{
constexpr int Sync = 0;      // 8 bytes: 55 AA 55 11 00 55 AA FF
constexpr int Length = 8;    // payload length, little-endian
constexpr int Sequence = 10;
constexpr int Port = 12;     // port + 1 for DMX commands, a universe for stand-alone commands
constexpr int Direction = 13;
constexpr int Command = 14;
constexpr int Params = 16;   // parameter bytes 16-18 of some 0x30 commands
constexpr int Payload = 26;
constexpr int CipherStart = 10; // bytes 10-25 are the enciphered header block
constexpr int Overhead = 29;    // header and sum
constexpr int SyncSize = 8;
constexpr int MinJudged = 11;   // bytes needed before a receive can be judged

constexpr unsigned char Write = 0x20;
constexpr unsigned char Read = 0x10;
constexpr unsigned char WriteReply = 0x21;
constexpr unsigned char ReadReply = 0x11;

extern const unsigned char SyncBytes[SyncSize];
} // namespace DeviceFrame

// Results of the transports.
enum eTransferResult
{
    TRANSFER_DONE = 0,      // sent; a reply asked for is complete, checked and deciphered
    TRANSFER_PENDING = 1,   // reply not complete yet (inside the polling loops)
    TRANSFER_NOT_SENT = 2,  // not sent, or the interface is closed
    TRANSFER_NO_REPLY = 3,  // no valid reply
};

// Finds, opens and drives the DMX interfaces. One per program. Every command goes through
// the one transmit buffer and the one receive buffer kept here.
class CDeviceManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int TxBufferSize = 2100;
    static constexpr int RxBufferSize = 600;
    static constexpr int DefaultReplyTimeoutMs = 5000;
    // DecryptPacket never deciphers more whole payload blocks than this.
    static constexpr int MaxReplyBlocks = 37;

    explicit CDeviceManager(QObject* parent = nullptr);
    ~CDeviceManager() override;

    // Buffers, sequence counter, reply time-out and the key schedules.
    void InitData();
    // Rebuilds the key schedules from the key store (after a key setting changed).
    bool InitKeySchedules();

    // ---- Frame building (transmit buffer) ----
    // Position of the sub-command byte of `command`: 15, 19, 20 or 0 (none).
    static int GetCommandIndex(int command);
    // Sync bytes, length 0, the next sequence number, bytes 11-25 zeroed.
    void SetGenericTransmitBuffer();
    // A write of `command`/`sub` with a payload of `length` bytes still to be filled in.
    void InitTransmitBuffer(int sub, int command, int length);
    // Sets the payload length in bytes 8-9 and in the manager.
    void SetTxPayloadLength(int length);
    // The payload length written in bytes 8-9 and the frame length it gives.
    int GetTxPayloadLength() const;
    int GetTxFrameLength() const { return GetTxPayloadLength() + DeviceFrame::Overhead; }
    // Enciphers bytes 10-25 and, with `cipherPayload`, every whole 16-byte payload block.
    // False (nothing changed) for an unknown key or a length beyond the buffer.
    bool EncryptPacket(int key, bool cipherPayload);
    // Appends the 24-bit sum of bytes 0 to 25+n, most significant byte first.
    bool SetTxChecksum();

    // ---- Receiving (receive buffer) ----
    // Empties the receive buffer's state: nothing received, 29 bytes expected.
    void ResetReceiveState();
    // Where a transport reads to, and how much room is left there.
    unsigned char* GetRxWritePos() { return m_rxBuffer + m_rxCount; }
    int GetRxFreeSpace() const { return RxBufferSize - m_rxCount; }
    // Records `count` bytes read at GetRxWritePos() (cut to the free space); returns the
    // bytes kept.
    int CommitReceived(int count);
    // Copies up to the free space of `data` to the end of the received bytes.
    int AppendReceived(const unsigned char* data, int count);
    // Finds and checks the sync bytes; `valueIfShort` is the answer while fewer than 11
    // bytes are there. False for a bad frame (the receive state is then reset).
    bool TestSyncBytes(bool valueIfShort);
    // The sum carried by the received frame.
    unsigned int GetRxChecksum() const;
    // True while incomplete or when complete with a matching sum (frame complete);
    // false for a sum mismatch (the receive state is then reset).
    bool TestCheckSum();
    // Judges what was received so far: TRANSFER_DONE (complete and good, not yet
    // deciphered), TRANSFER_PENDING or TRANSFER_NO_REPLY (bad frame; also too short when
    // `valueIfShort` is false, as for a datagram).
    int JudgeReceivedFrame(bool valueIfShort = true);
    // Deciphers bytes 10-25 and the whole payload blocks of the received frame, never
    // past the end of the receive buffer. False for an unknown key.
    bool DecryptPacket(int key);

    // ---- Commands ----
    // Sends the frame in the transmit buffer and checks the acknowledgement.
    bool TransmitBuffer(COBDevice* device);
    // Sends a read request and checks the answer; its payload is then at byte 26 of the
    // receive buffer. With `init` false the caller has already set up the header.
    bool ReceiveBuffer(COBDevice* device, int sub, int command, bool init = true);
    // Hands the frame to the interface's transport; true when it returned TRANSFER_DONE,
    // then waits 40 ms when `pause` is set.
    bool SendReceiveData(COBDevice* device, bool reply, bool pause, bool wait, bool cipherPayload);

    // Replaces the transports (a simulation, or tests): it gets the frame as the commands
    // left it in the transmit buffer and returns an eTransferResult; a null function
    // restores the real transports.
    using TransportFn = std::function<int(COBDevice* device, bool reply, bool wait, bool cipherPayload)>;
    void SetTransportOverride(TransportFn fn) { m_transportOverride = std::move(fn); }

    // ---- State ----
    unsigned char* GetTxBuffer() { return m_txBuffer; }
    const unsigned char* GetTxBuffer() const { return m_txBuffer; }
    unsigned char* GetRxBuffer() { return m_rxBuffer; }
    const unsigned char* GetRxBuffer() const { return m_rxBuffer; }
    unsigned char GetSequence() const { return m_sequence; }
    int GetRxCount() const { return m_rxCount; }
    // The payload length the received frame declares.
    int GetRxPayloadLength() const { return m_rxBuffer[DeviceFrame::Length] | (m_rxBuffer[DeviceFrame::Length + 1] << 8); }
    int GetRxExpected() const { return m_rxExpected; }
    int GetLastReadCount() const { return m_lastRead; }
    bool IsSyncFound() const { return m_syncFound; }
    bool IsFrameComplete() const { return m_frameComplete; }
    int GetReplyTimeout() const { return m_replyTimeoutMs; }
    void SetReplyTimeout(int ms) { m_replyTimeoutMs = ms; }

    // The main window's services; a do-nothing host while none is set. Not owned.
    void SetHost(IDeviceHost* host) { m_host = host; }
    IDeviceHost& Host();

    // Every interface in list order, and per transport. The manager owns the records.
    const QList<COBDevice*>& GetDevices() const { return m_devices; }
    // Held while a list changes. The output thread holds it while it copies the list of all
    // interfaces and checks that an interface is still listed, so it never walks a list
    // that is being changed (a "RESET" datagram retires an interface at any time).
    std::recursive_mutex& GetListLock() const { return m_listLock; }
    const QList<COBDevice*>& GetFtdiDevices() const { return m_ftdiDevices; }
    const QList<COBDevice*>& GetUsbDevices() const { return m_usbDevices; }
    const QList<COBDevice*>& GetNetworkDevices() const { return m_networkDevices; }

    // Results of the last answers.
    unsigned char ucDefaultConfig[3] = {};  // port code, frame size code, area code
    unsigned char ucDmxTiming[4] = {};      // break, mark after break, period, delay
    unsigned char ucFirmware[4] = {};
    QString strFirmware;
    unsigned char ucProductRef[16] = {};
    QString strProductRef;
    unsigned char ucInOutConfig = 0;
    int nLightSensor = 0;
    unsigned char ucSaTriggers[3] = {};     // button, remote, contact

    // Sleeps `ms` on the injected clock, then lets the calling thread's events run: the
    // transports' polling step.
    static void PollPause(int ms);

    // ---- FTDI and USB interfaces: discovery and opening ----
    // Lets the FTDI layer also list interfaces with this product ID (vendor 0x0403).
    void SetFtdiPid(unsigned long pid);
    int GetNumberOfConnectedFtdiDevices();
    // listIndex >= 0 re-opens that entry of the FTDI list; -1 opens FTDI device ftdiIndex as
    // a new interface. Null when nothing was opened.
    CFtdiDevice* OpenFtdiDevice(int listIndex, int ftdiIndex, unsigned long pid, bool checkDescription);
    // Every device on every USB bus, of any vendor.
    int GetNumberOfConnectedUsbDevices();
    CUsbDevice* OpenUsbDevice(int listIndex, int usbIndex);
    // Production-test opens: key index 2, no open command.
    CFtdiDevice* OpenFtdiTestDevice(int index, unsigned long pid, bool& isForeignOut);
    CUsbDevice* OpenUsbTestDevice(int index);
    // Re-opens the first of the maker's USB interfaces into this record.
    bool OpenAgain(CUsbDevice* device);
    // Asks the buffer size, which also tells the protocol.
    bool GetUsbDeviceBufferSize(CUsbDevice* device);
    // The one answer byte of a USB vendor request, -1 when it failed.
    int GetUsbDeviceState(CUsbDevice* device, int request);
    // Polls request 0x86 until it reads 0xCC, for at most 5 s.
    bool IsUsbDeviceAckReceived(CUsbDevice* device);
    // The open and close commands (0x30/0x80, 0x30/0x82).
    bool OpenInterface(COBDevice* device);
    bool CloseInterface(COBDevice* device);

    // Collects one frame an FTDI or USB interface sent unasked: the port (0 A, 1 B) of a
    // DMX-input frame, else -1; triggersOut tells that stand-alone trigger bytes came.
    int ReadPacket(COBDevice* device, bool& triggersOut);
    // Empties the interface's transfer buffers (FTDI and USB protocol 1).
    bool FlushBuffers(COBDevice* device);

    // ---- The interface lists ----
    // Inserts into the list of all interfaces by series text, then serial number.
    void AddDevice(COBDevice* device);
    void SortDevices();
    // Removes and deletes the interface when it is in that transport's list.
    void RemoveFtdiDevice(COBDevice* device);
    void RemoveUsbDevice(COBDevice* device);
    void RemoveNetworkDevice(COBDevice* device);
    void RemoveAllDevices();
    // Sends the close command to an open interface, removes it and closes its port.
    void CloseFtdiDevice(COBDevice* device);
    void CloseUsbDevice(COBDevice* device);
    void CloseNetworkDevice(COBDevice* device);
    void CloseDevice(COBDevice* device);
    void CloseAllFtdiDevices();
    void CloseAllUsbDevices();
    void CloseAllNetworkDevices();
    void CloseAllDevices();

    // ---- Network interfaces (UDP) ----
    static constexpr quint16 DefaultLocalPort = 8012;
    static constexpr quint16 DefaultInterfacePort = 8011;
    // Where the manager sends. Defaults: the ports above; discovery goes to the broadcast
    // address of the local address's network (empty text); the broadcast used when no
    // network of the machine has the local address.
    void SetNetworkPorts(quint16 localPort, quint16 interfacePort);
    void SetDiscoveryAddress(const QString& address);
    void SetFallbackBroadcastAddress(const QString& address);
    quint16 GetLocalPort() const { return m_localPort; }
    quint16 GetInterfacePort() const { return m_interfacePort; }

    // Binds the UDP socket to the local port (again, when already bound) for the machine
    // address the user chose ("127.0.0.1" binds the loop-back address only).
    bool Connect(const QString& localAddress);
    void Disconnect();
    bool IsConnected() const { return m_connected; }
    QString GetLocalAddress() const { return m_localAddress; }
    QString GetBroadcastAddress() const { return m_broadcastAddress; }

    // Discovery: the read request 0x30/0x91 broadcast with `key`; Wi-Fi repeats it every
    // 200 ms for 2 s, Ethernet sends it once and listens for 500 ms.
    void SearchWifiDevices(int key);
    void SearchEthernetDevices(int key);
    // Ends the search; the number of addresses found.
    int GetNumberOfConnectedNetworkDevices();
    const QStringList& GetFoundNetworkAddresses() const { return m_foundAddresses; }
    // Parallel to the addresses: false for an interface that answered from its boot loader.
    const QList<bool>& GetFoundNetworkFlags() const { return m_foundNormal; }
    bool IsSearching() const { return m_searching; }
    int GetNetworkKey() const { return m_networkKey; }

    // Opens found address `index` (which then leaves the found list). Null for a bad index,
    // a failed open, or an interface in its boot loader (listed, not responding).
    CNetworkDevice* OpenWifiDevice(int index);
    CNetworkDevice* OpenEthernetDevice(int index);
    // Sends the open command every 500 ms until acknowledged, for at most 10 s.
    bool OpenWifiInterface(CNetworkDevice* device);
    bool OpenEthernetInterface(CNetworkDevice* device);

    // The machine's IPv4 addresses for the user to choose from, loop-back first, with
    // their display names ("name : address").
    static void GetNetworkInterfaces(QStringList& names, QStringList& addresses);

    // Set by the firmware update while it talks to a boot loader: datagrams from the
    // interface being waited for are then taken as they are, not as frames.
    void SetBootloaderMode(bool on) { m_bootloaderMode = on; }
    bool IsReplyReceived() const { return m_replyReceived.load(); }

    // ---- Identification (DeviceManagerConfig.cpp) ----
    // 1 when the product reference, firmware version and default configuration were read
    // and the interface identified; else BadInterface(device, softwareType, 0).
    int CheckInterface(COBDevice* device, int softwareType, const QString& name);
    // Closes (and so deletes) the interface unless softwareType is 0; returns `result`.
    int BadInterface(COBDevice* device, int softwareType, int result);
    // Called for a closed interface on every pass of the output thread: tries to re-open
    // and identify it every `retries` passes (network interfaces: a firmware probe), and
    // reports the state with error().
    void OpenAgain(COBDevice* device, int softwareType, int retries);
    // The product reference (0x30/0x71), with the old names mapped to the current ones.
    bool ReadProductRef(COBDevice* device, QString& refOut);
    bool WriteProductRef(COBDevice* device);
    // Firmware a.b.c.d into ucFirmware (manager and interface) and strFirmware; on failure
    // the text is "?.?.?.?".
    bool ReadFirmwareVersion(COBDevice* device);
    // The three default configuration bytes: port code, frame size code, area code.
    bool ReadDefaultConfig(COBDevice* device);
    bool WriteDefaultConfig(COBDevice* device);
    // Writes the factory default configuration of the interface's product; false for a
    // product without one (nothing written).
    bool UpdateDefaultConfig(COBDevice* device);
    // Takes the answers read into the record: model, ports, roles and options. False for
    // an unknown model or product.
    bool InitDevice(COBDevice* device, int softwareType);
    // The model by transport and firmware, 0 for an unknown interface.
    static int GetDeviceModel(const COBDevice* device);
    // Capabilities, stand-alone version and stand-alone layout by model.
    static void SetDeviceOptions(COBDevice* device);
    // Forces the roles and merge flag to what the port configuration code allows.
    static void CheckDeviceConfig(COBDevice* device);
    static void EnableAreaConfig(COBDevice* device);
    static bool IsFirmwareHigherOrEqual(const COBDevice* device, unsigned char a, unsigned char b,
                                        unsigned char c, unsigned char d);
    // The product-reference codec: one byte per character, 0 for characters it lacks.
    static void StrToHexa(const QString& text, unsigned char* out, int size);
    static QString HexaToStr(const unsigned char* in, int size);

    // ---- Stand-alone records (DeviceManagerStandAlone.cpp) ----
    // The work area of the interface being programmed: the stand-alone window fills it,
    // the codecs below turn it into images, the memory commands send them.
    SSaWorkArea sa;
    // Packing: dates 2010-2025 as year - 2010 (bits 12-15), month - 1 (8-11), day - 1 (0-7),
    // any other year 0; times as hour << 8 | minute; DMX-in triggers as channel << 8 | level;
    // week days Monday first from bit 0; months January first from bit 0 with bit 15 set.
    static void SetSaDate(quint16& word, const QDate& date);
    // True for a date the interface's date word holds (2010 to 2025): any other would reach
    // it as 1 January 2010, so the stand-alone windows write none.
    static bool CanHoldSaDate(const QDate& date);
    static void GetSaDate(quint16 word, QDate& date);
    static void SetSaTime(quint16& word, const QTime& time);
    static void GetSaTime(quint16 word, QTime& time);
    static void SetSaDmxIn(quint16& word, int channel, int level);
    static void GetSaDmxIn(quint16 word, int& channel, int& level);
    static void SetSaDayOfWeek(quint8& mask, int day);          // 1 Monday .. 7 Sunday, else 0
    static void SetSaDayOfWeek(quint8& mask, const bool days[7]);
    static void GetSaDayOfWeek(quint8 mask, bool days[7]);
    static void SetSaMonth(quint16& mask, const bool months[12]);
    // Without bit 15 the flags are left as they are.
    static void GetSaMonth(quint16 mask, bool months[12]);
    static void AddHour(QDate& date, QTime& time);
    static void RemoveHour(QDate& date, QTime& time);
    // Codecs between the work area's fields and its images, by the interface's format
    // version; a version without a layout writes and reads nothing.
    void EncodeScenePacket(const COBDevice* device);
    void DecodeScenePacket(const COBDevice* device);
    void EncodeTriggerPacket(const COBDevice* device);
    void DecodeTriggerPacket(const COBDevice* device);
    void EncodeSaConfigPacket(const COBDevice* device);
    void DecodeSaConfigPacket(const COBDevice* device);
    void EncodeClockPacket();
    void DecodeClockPacket();
    void EncodeDatesPacket();
    void DecodeDatesPacket();
    // The bytes of each image that go to the interface, by format version (0: none).
    static int GetScenePacketLength(const COBDevice* device);
    static int GetTriggerPacketLength(const COBDevice* device);
    static int GetSaConfigPacketLength(const COBDevice* device);
    // Clears the scene and trigger fields before a scene is built (times to 255: no time).
    void InitSceneData();
    // The last Sundays of March and October of 2010 to 2025.
    void SetDefaultSummerDates();
    // After a patch change: every open interface's stand-alone channel counts go to 0.
    void ResetNbSaChannels();
    // Bytes of interface memory a show of these channel counts and scenes needs.
    static quint64 GetSaMemoryUsed(const COBDevice* device, int channels1, int channels2,
                                   const QList<int>& stepsPerScene);
    static bool IsSaDevice(const COBDevice* device);
    static bool IsFullSaDevice(const COBDevice* device);
    // False for a full stand-alone interface whose firmware is too old to be written.
    static bool IsLastSaFirmware(const COBDevice* device);

    // ---- Stand-alone memory commands (DeviceManagerSaMemory.cpp) ----
    // Command 0x50 and its sub-commands: the work area's images to and from the interface's
    // memory. True on success; with the interface's reply check, a reply that does not
    // match fails. A read that fails leaves the work area as it was.
    static constexpr int EraseReplyTimeoutMs = 20000;
    bool OpenStandAlone(COBDevice* device);
    void CloseStandAlone(COBDevice* device);
    bool EraseStandAloneMemory(COBDevice* device);
    bool WriteStandAloneConfig(COBDevice* device);
    bool ReadStandAloneConfig(COBDevice* device);
    bool WriteStandAloneAreas(COBDevice* device);
    bool ReadStandAloneAreas(COBDevice* device);
    bool WriteStandAloneDimmer(COBDevice* device);
    bool WriteStandAloneChannels(COBDevice* device, int universe);
    bool WriteStandAlone16Bit(COBDevice* device, int universe);
    bool WriteStandAlone16BitMSB(COBDevice* device, int universe);
    bool WriteStandAlone16BitLSB(COBDevice* device, int universe);
    bool WriteStandAloneScene(COBDevice* device);
    bool ReadStandAloneScene(COBDevice* device);
    bool WriteStandAloneTrigger(COBDevice* device);
    bool ReadStandAloneTrigger(COBDevice* device);
    // `count` channel values after the two step times; at most a universe (512) is sent.
    bool WriteStandAloneStep(COBDevice* device, int universe, int count, const unsigned char* values);
    // The step times into the work area, then the universe's configured channel count of
    // values (as many as the reply holds) into `values` (512 bytes).
    bool ReadStandAloneStep(COBDevice* device, int universe, unsigned char* values);
    bool ReadStandAloneMemoryStats(COBDevice* device);
    bool WriteStandAloneClock(COBDevice* device);
    bool ReadStandAloneClock(COBDevice* device);
    bool WriteStandAloneDates(COBDevice* device);
    bool ReadStandAloneDates(COBDevice* device);
    bool ReadStandAloneMemorySize(COBDevice* device);
    bool WriteStandAloneColors(COBDevice* device);
    bool WriteStandAloneModeOrder(COBDevice* device);
    bool WriteStandAloneContacts(COBDevice* device);
    void ReadStandAloneContacts(COBDevice* device);

    // ---- Stand-alone SD-card file (DeviceManagerSdCard.cpp) ----
    // The show tables of the file, beside the work area.
    SSaShowTables saShow;
    // The random source of the channel shuffle: values in 0..2^31 - 1 (tests fix it).
    void SetSaRandom(std::function<quint32()> random) { m_saRandom = std::move(random); }
    void InitSaShowData();
    static int GetStandAloneHeaderOffset(int saVersion);
    static int GetStandAloneSceneOffset(int steps, int channels1, int channels2);
    // Writes `length` bytes enciphered with the fourth device key, in whole 16-byte blocks
    // (a last partial block padded with zeros).
    void EncryptToFile(QIODevice& file, const char* data, int length);
    // The 60880-byte header with a new channel shuffle, then scene 0 with one step of
    // channels1 and channels2 values from universes[0] and universes[1].
    void WriteStandAloneHeader(QIODevice& file, int saVersion, int channels1, int channels2,
                               unsigned char** universes);
    // The work area's scene as a 20-byte record, enciphered into 32 bytes.
    void WriteStandAloneScene(QIODevice& file);
    // One step record in plain bytes: the work area's step times, then the channels in the
    // shuffled slot order.
    void WriteStandAloneStep(QIODevice& file, int universe1, int channels1, int universe2, int channels2,
                             unsigned char** universes);

    // ---- Ports and universes ----
    // The in/out configuration code of the interface's roles.
    static unsigned char GetInOutCode(const COBDevice* device);
    bool UpdateDeviceConfig(COBDevice* device, bool check);
    // UpdateDeviceConfig for every open interface; false when one of them failed.
    bool UpdateDevicesConfig(bool check);
    bool WriteInOutCommand(COBDevice* device);
    bool ReadInOutCommand(COBDevice* device);
    // Gives every port without a universe the next one of `count`, in list order.
    void SetDefaultUniverses(int count);
    // DMX ports of all interfaces.
    int GetNbDmxOutput() const;

    // ---- DMX timing, sensor, input switch and levels (DeviceManagerCommands.cpp) ----
    bool WriteSpeedConfig(COBDevice* device);
    // Mark-after-break values below 85 are raised to 85.
    bool ReadSpeedConfig(COBDevice* device);
    bool ReadLightSensorValue(COBDevice* device);
    // DMX input off and back on, for interfaces that send their input unasked; true
    // without a command for the others.
    bool DisableDmxIn(COBDevice* device);
    bool RestoreDmxIn(COBDevice* device);
    // Port 0 (A) or 1 (B). `levelsOut` takes up to the port's channel count.
    bool ReadDmxUniverse(COBDevice* device, int port, unsigned char* levelsOut);
    // Sends the first nChannels of the 512 `levels`, padded to nFrameSlots. With
    // `askTriggers` the reply's stand-alone trigger bytes go to ucSaTriggers.
    bool WriteDmxUniverse(COBDevice* device, int port, bool askTriggers, const unsigned char* levels);

    // ---- Network settings of an interface (DeviceManagerCommands.cpp) ----
    // Each write, once acknowledged, closes the interface (network ones are deleted): it
    // restarts on its new settings. A fixed address that is not four dotted numbers up to
    // 255 is refused before anything is sent.
    bool WriteRouterConfig(CNetworkDevice* device, const QString& ssid, bool secured,
                           const QString& passPhrase);
    bool WriteAdHocConfig(CNetworkDevice* device, const QString& ssid, const QString& passPhrase);
    bool WriteWifiConfig(CNetworkDevice* device, const QString& ssid, const QString& key,
                         unsigned char security, unsigned char keyIndex, bool dhcp, const QString& ip,
                         const QString& mask, const QString& gateway);
    bool WriteEthernetConfig(COBDevice* device, bool dhcp, const QString& ip, const QString& mask,
                             const QString& gateway);
    // DHCP flag, address, mask and gateway into the record.
    bool ReadEthernetConfig(COBDevice* device);

    // ---- Firmware update and boot loader (DeviceManagerFirmware.cpp) ----
    // 0: the interface runs the shipped firmware, or its model is unknown; 1: older, an update
    // is offered; 2: newer than the shipped one.
    static int CanUpdateFirmware(const COBDevice* device);
    // The shipped a.b.c.d of a model; false for a model without one.
    static bool GetShippedFirmware(int model, unsigned char version[4]);
    // Where the firmware images (".aeb") are read; default: the executable's folder.
    void SetFirmwareFolder(const QString& folder) { m_firmwareFolder = folder; }
    QString GetFirmwareFolder() const;
    // How the progress window is made (the window code installs it); none: no window.
    void SetFirmwareWindowFactory(FirmwareWindowFactory factory) { m_firmwareFactory = std::move(factory); }
    // Chooses the image for the interface, checks it and writes it (UpdateFlash) while the
    // progress window shows. The caller has stopped the output to the interface. An
    // interface that was found in its boot loader (FTDI, USB) is closed afterwards, so it is
    // found again as a normal one; `device` must then not be used again (see IsListed).
    bool UpdateFirmware(COBDevice* device, int keyIndex, QString& error, QWidget* parent);
    // The whole boot-loader exchange with the image bytes.
    bool UpdateFlash(COBDevice* device, QIODevice& image, unsigned long address, unsigned int blockSize,
                     int keyIndex, QString& error);
    bool UpdateFlashFailed(QString& error);
    // Asks a USB interface in its boot loader for its model; false (model unchanged) when
    // it does not say.
    bool UpdateBootLoaderDevice(CUsbDevice* device, const QString& message, QWidget* parent);
    bool PutInterfaceInBootCode(COBDevice* device);
    bool SendDownLoadCommand(COBDevice* device, unsigned long address, unsigned long size);
    // Frames `data` as a boot-loader packet, sends it and, with `waitAck`, waits for the
    // acknowledgement; `tries` sends in all while the acknowledgement does not come.
    bool SendPacket(COBDevice* device, const unsigned char* data, unsigned int length, bool waitAck,
                    unsigned char tries);
    // One boot-loader packet from an FTDI interface, acknowledged; its data into `data`.
    bool GetPacket(CFtdiDevice* device, unsigned char* data, unsigned int length);
    // Raw bytes on the interface's transport, outside the command frames.
    bool WriteToPort(COBDevice* device, const unsigned char* data, unsigned int length);
    // Exactly `length` bytes within 1 s: 0 done, 2 time-out, -1 error.
    int ReadFromPort(COBDevice* device, unsigned char* data, unsigned int length, bool wait = true);
    static unsigned char CheckSum1Byte(const unsigned char* data, unsigned int length);
    static quint16 CheckSum2Bytes(const unsigned char* data, unsigned int length);
    // Waits up to 60 s for `count` devices on the USB buses, telling the seconds left.
    bool CheckNumberOfUsbDevices(int count, const QString& message);
    void ShowFirmwareWnd(QWidget* parent);
    void CloseFirmwareWnd();
    void FirmwareMessage(const QString& text);
    bool IsFirmwareWndShown() const { return m_firmwareWnd != nullptr; }
    // True while `device` is in one of the interface lists (records closed during an update
    // are gone from them).
    bool IsListed(const COBDevice* device) const;

signals:
    // nType 0 FTDI and USB interfaces, 1 network interfaces; bError while one is failing.
    void error(int nType, bool bError);

private:
    // ---- Transports, one source file each ----
    // DeviceManagerFtdi.cpp
    int SendReceiveFtdiData(COBDevice* device, bool reply);
    // A port opened, configured and purged; by serial number when one is given.
    void* OpenFtdiComPort(int index, const char* serial = nullptr);
    bool CloseFtdiComPort(void* handle);
    // Purges both buffers of the port.
    bool FlushFtdiPort(void* handle);
    // Opens FTDI device `index`, lets it settle and lists it with its device information.
    CFtdiDevice* OpenNewFtdiDevice(int index, unsigned long pid, int key);
    void GetFtdiDeviceInfos(CFtdiDevice* device);
    bool SendFtdiData(void* handle, const unsigned char* data, int length);
    // Appends queued bytes to the receive buffer: `count` of them, or all when below 1,
    // never more than the buffer has room for.
    bool ReadFtdiData(void* handle, int count);
    // Raw boot-loader bytes: exactly `length` within `timeoutMs`; 0, 2 time-out, -1 error.
    int ReadFtdiRaw(void* handle, unsigned char* data, unsigned int length, int timeoutMs);
    // Reads once and judges: TRANSFER_DONE (deciphered), TRANSFER_PENDING or
    // TRANSFER_NO_REPLY.
    int GetFtdiReply(CFtdiDevice* device);

    // DeviceManagerUsb.cpp
    int SendReceiveUsbData(COBDevice* device, bool reply, bool cipherPayload, bool wait);
    usb_dev_handle* OpenUsbComPort(int index, unsigned long& pid, QString& product);
    bool CloseUsbComPort(usb_dev_handle* handle);
    // Opens USB interface usbIndex as a new record; with `sendOpen` it must take the open
    // command too.
    CUsbDevice* OpenNewUsbDevice(int usbIndex, int key, bool sendOpen);
    // A vendor request of `length` bytes into the control buffer; libusb's result.
    int UsbVendorRequest(CUsbDevice* device, int request, int length);
    // Bytes the interface has ready (request 0x84), -1 when the request failed.
    int GetUsbDeviceDataSize(CUsbDevice* device);
    bool IsUsbDeviceReady(CUsbDevice* device, bool wait);
    bool WriteUsbData(CUsbDevice* device, const unsigned char* data, int length, bool wait);
    bool SendUsbData(CUsbDevice* device, const unsigned char* data, int length, bool wait);
    // Appends ready bytes to the receive buffer, as ReadFtdiData.
    bool ReadUsbData(CUsbDevice* device, int count, bool wait);
    int GetUsbReply(CUsbDevice* device, bool wait);
    int ReadUsbRaw(CUsbDevice* device, unsigned char* data, unsigned int length, int timeoutMs);

    // DeviceManagerHardware.cpp: what the FTDI and USB transports share.
    int GetHardwareReply(COBDevice* device, const std::function<bool()>& read);
    // Sends with a resend every second until the reply is complete or the time-out passed.
    int SendReceiveHardware(COBDevice* device, bool reply, const std::function<bool()>& send,
                            const std::function<int()>& getReply);
    // Counts a failed send; the 10th in a row closes the interface's port.
    int CountFailedSend(COBDevice* device);
    void CloseHardwarePort(COBDevice* device);

    // DeviceManagerLists.cpp
    // Closes and deletes the interface when `list` (a transport's) holds it.
    void CloseFrom(QList<COBDevice*>& list, COBDevice* device);
    // Closes each interface of `list`, last first.
    void CloseAllOf(QList<COBDevice*>& list, void (CDeviceManager::*close)(COBDevice*));

    // DeviceManagerNetwork.cpp
    int SendReceiveWifiData(COBDevice* device, bool reply);
    int SendReceiveEthernetData(COBDevice* device, bool reply, bool cipherPayload);
    // Enciphers and sums the frame for an open network interface and gives its address.
    // Without a reply the frame is sent and the result final; with one, the wait for it is
    // armed and the result is TRANSFER_PENDING.
    int StartNetworkTransfer(COBDevice* device, bool reply, bool cipherPayload, QHostAddress& to);
    void ReadNetworkData();
    // Judges one datagram by its sender and content.
    void AnalysePacket(const QHostAddress& sender, const QByteArray& datagram);
    void AddNewNetworkDevice(const QString& address);
    // Sends the discovery request every poll (or once) until `durationMs` have passed.
    void SearchNetworkDevices(int key, int pollMs, int durationMs, bool resend);
    void ReadNetworkReply();
    CNetworkDevice* OpenNetworkDevice(int index, eDeviceCom com);
    bool OpenNetworkInterface(CNetworkDevice* device);
    // The frame in the transmit buffer, or `data`, as one datagram to the interface port.
    bool SendNetworkFrame(const QHostAddress& to);
    bool SendNetworkData(const QHostAddress& to, const QByteArray& data);
    bool SendNetworkBytes(const QHostAddress& to, const char* data, int length);
    int ReadNetworkRaw(COBDevice* device, unsigned char* data, unsigned int length, int timeoutMs);
    // From now on only frames from `device` count as replies.
    void AwaitReplyFrom(const COBDevice* device);
    // Takes a listed interface out of the lists without freeing it: the caller that was
    // waiting on it, or that receives a "RESET" for it, may still hold the pointer.
    void RetireNetworkDevice(COBDevice* device);
    bool IsRetired(const COBDevice* device) const;

    QUdpSocket* m_socket = nullptr; // child of the manager
    // The socket's descriptor, -1 while unbound. The output thread sends through it too,
    // and QUdpSocket is not to be used from two threads: every datagram goes out through
    // the descriptor under the list lock, which also guards its change.
    int m_socketFd = -1;
    QString m_firmwareFolder;
    FirmwareWindowFactory m_firmwareFactory;
    std::unique_ptr<IFirmwareWindow> m_firmwareWnd;
    bool m_connected = false;
    quint16 m_localPort = DefaultLocalPort;
    quint16 m_interfacePort = DefaultInterfacePort;
    QString m_localAddress;
    QString m_broadcastAddress;
    QString m_discoveryAddress;
    QString m_fallbackBroadcast = QString::fromLatin1(DEFAULT_FALLBACK_BROADCAST);
    int m_networkKey = 1;
    bool m_searching = false;
    bool m_bootloaderMode = false;
    QStringList m_foundAddresses;
    QList<bool> m_foundNormal;
    // The reply wait may run on the output thread while datagrams arrive on the GUI thread.
    std::atomic<bool> m_replyReceived{false};
    std::atomic<quint32> m_replyFrom{0}; // IPv4 address of the awaited interface, 0 none
    std::vector<std::unique_ptr<COBDevice>> m_retiredDevices;

    // Checks a reply against the request it answers.
    bool CheckReply(unsigned char direction, unsigned char command, int subIndex, unsigned char sub,
                    unsigned char sequence) const;

    unsigned char m_txBuffer[TxBufferSize];
    unsigned char m_rxBuffer[RxBufferSize];
    unsigned char m_sequence = 0;
    int m_txLength = 0;
    int m_replyTimeoutMs = DefaultReplyTimeoutMs;
    std::function<quint32()> m_saRandom;
    unsigned char m_saPermutation[64] = {};

    // Receive state.
    int m_rxCount = 0;
    int m_rxExpected = DeviceFrame::Overhead;
    int m_lastRead = 0;
    bool m_syncFound = false;
    bool m_frameComplete = false;

    CAes128 m_keys[4]; // the eight schedules of the four keys

    unsigned char m_usbControl[4] = {}; // answer of the last USB vendor request

    TransportFn m_transportOverride;
    IDeviceHost* m_host = nullptr;

    mutable std::recursive_mutex m_listLock;
    QList<COBDevice*> m_devices;
    QList<COBDevice*> m_ftdiDevices;
    QList<COBDevice*> m_usbDevices;
    QList<COBDevice*> m_networkDevices;
};

// The program's device manager (a member of the main window, which publishes it here when
// built and clears it when destroyed); null before. The start wizard opens through it.
extern CDeviceManager* pDeviceManager;

#endif
