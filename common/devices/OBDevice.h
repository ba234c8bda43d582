#ifndef OBDEVICE_H
#define OBDEVICE_H

#include <QDate>
#include <QHostAddress>
#include <QString>
#include <QTime>
#include <QtGlobal>

struct usb_dev_handle;

// Transport of an interface.
enum eDeviceCom
{
    DEVICE_FTDI = 0,
    DEVICE_USB = 1,
    DEVICE_WIFI = 2,     // UDP
    DEVICE_ETHERNET = 3, // UDP
};

// Allowed stand-alone channel counts, one row per interface family.
constexpr int Nb_Sa_Layouts = 5;
constexpr int Nb_Sa_Channel_Counts = 16;
extern const unsigned short Nb_Sa_Channels[Nb_Sa_Layouts][Nb_Sa_Channel_Counts];

// Stand-alone configuration of one interface.
class CSaConfig
{
public:
    CSaConfig();

    int nLayout = 0;        // row of Nb_Sa_Channels
    int nChannelIndex = 0;  // index in that row; 15 when the count is not in the row
    int nIoMode = 0;        // 1 two universes played, 2 DMX input merged into the output
    int nSlave = 0;         // 1 follows a master interface
    int iUniverseA = -1;    // show universe on stand-alone universe 1, -1 none
    int iUniverseB = -1;
    int nChannelsA = 0;
    int nChannelsB = 0;
    // 0 display off, 1 last configuration byte of versions 8 and 11, 2 merge input into
    // output, 3-5 flag bits 2, 1, 0, 6 summer time.
    enum eOption {
        OPT_DISPLAY_OFF = 0,
        OPT_EXTRA = 1,
        OPT_MERGE = 2,
        OPT_DESYNCHRO = 3,  // the areas play on their own
        OPT_LTP = 4,        // the latest scene takes the channels; every interface a slave
        OPT_NO_RELEASE = 5, // a slave keeps its levels when another scene starts
        OPT_SUMMER_TIME = 6,
    };
    unsigned char ucOptions[7] = {};
    quint64 nMemorySize = 0; // bytes, as last read
    quint64 nMemoryUsed = 0; // bytes the show needs
    QTime tClock;            // time and date to set in the interface
    QDate dClock;
    unsigned char ucContacts[32] = {}; // the first 17 bytes are exchanged with the interface
};

// The configuration the stand-alone window edits while no interface is current.
extern CSaConfig g_defaultSaConfig;

// One DMX interface. The subclasses add the transport handle; the device manager owns
// every record and deletes it through this class, hence the virtual destructor.
class COBDevice
{
public:
    COBDevice(eDeviceCom com, int key);
    virtual ~COBDevice() = default;
    COBDevice(const COBDevice&) = delete;
    COBDevice& operator=(const COBDevice&) = delete;

    bool IsOpen() const { return nFailures >= 0; }

    eDeviceCom eCom;
    int nModel = 0;     // hardware model 1 to 16, from identification
    int nSaVersion = 0; // stand-alone record format 1 to 11
    bool bTwoUniverses = false;
    bool bFullSa = false;
    bool bSdCard = false;
    bool bAreas = false;
    bool bRemoteTrigger = false;
    bool bContactTrigger = false;
    bool bContactType = false;
    bool bDmxInTrigger = false;
    bool bOnlineTriggers = false; // trigger inputs come back in the reply to command 0x12
    bool bLightSensor = false;
    bool bNoReleaseTrigger = false;
    bool bCheckReply = false;     // replies are matched against the request
    bool bPolledInput = false;    // DMX input is read on request (else sent unasked)
    bool bNotResponding = false;  // timed out; kept listed but never re-opened
    bool bMerge = false;          // port B input merged into port A output
    bool bDuplicateOutput = false;
    int nKey;                     // cipher key index 0 to 3
    // Consecutive failed sends; -1 closed; below -1 counts the waits before a re-open.
    int nFailures = 0;
    int nYear = -1;
    int nSerial = -1;
    int nChannels = 512;
    int nFrameSlots = 512;
    int iUniverseA = -1;
    int iUniverseB = -1;
    int nChannelsA = 512;
    int nChannelsB = 512;
    int nRoleA = 0; // 0 not used, 1 DMX input, 2 DMX output
    int nRoleB = 0;
    unsigned char ucPortConfig = 0;
    unsigned char ucAreaConfig = 0;
    unsigned char ucFirmware[4] = {};
    QString strSeries;
    QString strSerial;
    QString strFirmware;
    QString strProductRef;
    QString strDescription;
    bool bDhcp = false;
    QString strIp;
    QString strMask;
    QString strGateway;
    CSaConfig saConfig;
};

// An interface on an FTDI chip (vendor 0x0403), driven through the D2XX-shaped layer.
class CFtdiDevice : public COBDevice
{
public:
    CFtdiDevice(void* handle, int index, unsigned long pid, int key);

    int nIndex;          // index in the FTDI device list
    unsigned long ulPid; // product ID it was found under
    void* ftHandle;      // D2XX handle, null when the port is closed
    char szSerial[16] = {};      // to re-open by serial number
    char szDescription[64] = {};
};

// One of the maker's own USB interfaces (libusb-0.1 bulk transfers).
class CUsbDevice : public COBDevice
{
public:
    CUsbDevice(usb_dev_handle* handle, int index, unsigned long pid, const QString& product, int key);

    int nIndex;
    int nProtocol = 1;   // 1 or 2
    int nBulkSize = 0;   // largest bulk transfer, 0 until read
    unsigned long ulPid;
    usb_dev_handle* usbHandle; // null when closed
    QString strProduct;        // product string descriptor
};

// A Wi-Fi or Ethernet interface reached by UDP. Starts closed (nFailures -1).
class CNetworkDevice : public COBDevice
{
public:
    CNetworkDevice(const QString& address, eDeviceCom com, int key);

    QHostAddress address;
};

#endif
