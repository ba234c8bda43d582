/*
 * Turns an opened connection into a filled device record and keeps that record in step with the
 * hardware. CheckInterface reads the product reference, firmware and default configuration into
 * manager members, and InitDevice then copies them to the record and derives model, ports, roles
 * and options. Those members hold one interface's data at a time, so the reads and InitDevice must
 * run together for the same device. Roles and channel counts go back to the interface through
 * WriteInOutCommand. OpenAgain probes a network device by its firmware, but repeats the whole
 * identification for FTDI and USB devices and then puts their earlier roles back.
 */
#include "devices/DeviceManager.h"

#include "devices/DevicesConfig.h"

#include <QStringList>

#include <algorithm>
#include <cstring>
#include <optional>

// Identification of an opened interface (product, firmware, default configuration) and what
// follows from it: model, ports, roles, options; the port configuration and universes; and
// re-opening interfaces that stopped answering.

using namespace DeviceFrame;

namespace
{
constexpr int ConfigCommand = 0x30;
constexpr int WriteDefaultSub = 0x10;
constexpr int ReadDefaultSub = 0x11;
constexpr int WriteInOutSub = 0x60;
constexpr int ReadInOutSub = 0x61;
constexpr int WriteProductSub = 0x70;
constexpr int ReadProductSub = 0x71;
constexpr int FirmwareCommand = 0x40;
constexpr int FirmwareSub = 0x41;

constexpr int ProductRefSize = 16;
constexpr int MaxSlots = 512;

enum eRole
{
    ROLE_NONE = 0,
    ROLE_INPUT = 1,
    ROLE_OUTPUT = 2,
};

// The characters a product reference can hold; byte i + 1 stands for character i. Bytes 0
// and 152 up stand for none.
const char ProductChars[] = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz-_./+()&#'!:;*=@,";
// The minus 1 leaves out the terminating zero of the literal.
constexpr int ProductCharCount = sizeof ProductChars - 1;
static_assert(ProductCharCount < 152, "product reference bytes from 152 up mean no character");

// Names older interfaces report for today's products.
const std::pair<const char*, const char*> ProductRenames[] = {
    {"OB 512 TRIG", "OBSA TRIG"},
    {"OB 512 SA", "OBSA 512"},
    {"OB 1024 SA", "OBSA 1024"},
    {"OBSA-WIFI", "OBSA WIFI"},
};

enum eProductGroup
{
    GROUP_NONE,
    GROUP_TWO_UNIVERSES,
    GROUP_SECOND_OUTPUT, // 512 channels, port B repeating port A over USB
    GROUP_ONE_UNIVERSE,
};

// Matching is exact and case-sensitive, and expects names already passed through ProductRenames. A
// product in none of the lists gets GROUP_NONE, which makes InitDevice fail, so a new product has
// to be entered here before it can be used.
eProductGroup ProductGroup(const QString& ref)
{
    static const QStringList two = {
        "Tarn DMX", "PYLO4", "PYLO8", "PYLO16", "PYLO32", "PYLO64", "PYLO128", "PYLO255",
        "XKSA 1024", "XKSA E", "Orbena 1024", "Brev 1024", "OBSA 1024", "Fenk 1024"};
    static const QStringList second = {"XKSA 512", "Tarn 512", "Fenk 512"};
    static const QStringList one = {"Orbena 512", "OB 128", "OBSA TRIG", "OBSA 512", "OBSA WIFI", "OB 32"};
    if (two.contains(ref))
        return GROUP_TWO_UNIVERSES;
    if (second.contains(ref))
        return GROUP_SECOND_OUTPUT;
    if (one.contains(ref))
        return GROUP_ONE_UNIVERSE;
    return GROUP_NONE;
}

// The factory default configuration of a product (port code, frame size code, area code).
bool FactoryDefault(const COBDevice* device, unsigned char out[3])
{
    static const QStringList standard = {
        "Tarn 512", "Tarn DMX", "XKSA 512", "OBSA TRIG", "Brev 1024", "OBSA 512", "OBSA 1024",
        "Fenk 512", "PYLO4", "PYLO8", "PYLO16", "PYLO32", "PYLO64", "PYLO128", "PYLO255", "OBSA WIFI"};
    // These products get area code 0x11 over USB, which EnableAreaConfig accepts as areas on. Over
    // other transports they get 3, which it reads as off.
    static const QStringList areasOverUsb = {"XKSA 1024", "XKSA E", "Fenk 1024"};
    static const QStringList oneOutput = {"Orbena 512", "OB 32", "OB 128"};
    const QString& ref = device->strProductRef;
    // Every branch uses frame size code 0xFF, which FrameSlots turns into 512. That agrees with
    // the MaxSlots that UpdateDefaultConfig stores in the record.
    unsigned char bytes[3];
    if (standard.contains(ref))
        bytes[0] = 0x21, bytes[1] = 0xFF, bytes[2] = 3;
    else if (areasOverUsb.contains(ref))
        bytes[0] = 0x21, bytes[1] = 0xFF, bytes[2] = device->eCom == DEVICE_USB ? 0x11 : 3;
    else if (oneOutput.contains(ref))
        bytes[0] = 0x10, bytes[1] = 0xFF, bytes[2] = 0;
    else if (ref == QLatin1String("Orbena 1024"))
        bytes[0] = 0x20, bytes[1] = 0xFF, bytes[2] = 0;
    else
        return false;
    std::memcpy(out, bytes, sizeof bytes);
    return true;
}

// Code 0 gives 2 slots, 127 gives 256 and 255 gives 512, so a one-byte code can never exceed a
// full universe.
int FrameSlots(unsigned char sizeCode)
{
    return 2 * (sizeCode + 1);
}

// The serial identity of an interface, where its transport tells one: the FTDI serial
// number, series letters first, then the number whose first two digits are the year.
void TakeSerialIdentity(COBDevice* device)
{
    // Devices of other transports keep whatever serial fields they already have.
    const auto* ftdi = dynamic_cast<const CFtdiDevice*>(device);
    if (!ftdi)
        return;
    // The field is full, without a terminator, for a 16-character serial.
    const QString serial =
        QString::fromLatin1(ftdi->szSerial, int(qstrnlen(ftdi->szSerial, sizeof ftdi->szSerial))).trimmed();
    // With the serial "OB210345" the loop stops at 2, so the series is "OB", the number 210345 and
    // the year 2000 + 21 = 2021. A serial without digits gives an empty number, and both nSerial
    // and nYear become -1.
    int digits = 0;
    while (digits < serial.size() && !serial[digits].isDigit())
        ++digits;
    const QString number = serial.mid(digits);
    device->strSerial = serial;
    device->strSeries = serial.left(digits);
    bool ok = false;
    const int value = number.toInt(&ok);
    device->nSerial = ok && value >= 0 ? value : -1;
    const int year = number.left(2).toInt(&ok);
    // A number of only two digits would be all year and no serial, so it gives no year.
    device->nYear = ok && number.size() > 2 ? 2000 + year : -1;
}

// Decides whether the port configuration command carries channel counts, for writing and reading
// alike. It depends on nSaVersion, so SetDeviceOptions must have run for the device first.
bool UsesChannelCounts(int saVersion)
{
    return saVersion == 7 || saVersion == 8 || saVersion == 10 || saVersion == 11;
}

// The high byte goes first: 300 is sent as 0x01, 0x2C. The light sensor value uses the opposite
// order.
void PutBigEndian16(unsigned char* at, int value)
{
    at[0] = static_cast<unsigned char>((value >> 8) & 0xFF);
    at[1] = static_cast<unsigned char>(value & 0xFF);
}
} // namespace

// ---- Product reference codec ----

void CDeviceManager::StrToHexa(const QString& text, unsigned char* out, int size)
{
    if (!out || size <= 0)
        return;
    // Zeroing first pads short texts with bytes that HexaToStr skips.
    std::memset(out, 0, size);
    const int count = std::min(size, int(text.size()));
    // A space becomes 1 and 'A' becomes 2, so "OB" is written as 16, 3. Characters past `size` are
    // dropped.
    for (int i = 0; i < count; ++i) {
        const QChar c = text[i];
        // Character 0 is kept out because strchr would find the terminator and yield a code past
        // the table. Characters above 127 are not in the table either, and both kinds become 0.
        const char* at = c.unicode() < 128 && c.unicode() > 0
            ? std::strchr(ProductChars, c.toLatin1()) : nullptr;
        out[i] = at ? static_cast<unsigned char>(at - ProductChars + 1) : 0;
    }
}

QString CDeviceManager::HexaToStr(const unsigned char* in, int size)
{
    QString text;
    // Bytes that stand for no character are left out rather than replaced, so zero padding
    // disappears and a gap in the middle closes up. A null `in` gives an empty text.
    for (int i = 0; in && i < size; ++i)
        if (in[i] >= 1 && in[i] <= ProductCharCount)
            text += QLatin1Char(ProductChars[in[i] - 1]);
    return text;
}

bool CDeviceManager::IsFirmwareHigherOrEqual(const COBDevice* device, unsigned char a, unsigned char b,
                                             unsigned char c, unsigned char d)
{
    const unsigned char wanted[4] = {a, b, c, d};
    return !std::lexicographical_compare(device->ucFirmware, device->ucFirmware + 4, wanted, wanted + 4);
}

// ---- Identification ----

int CDeviceManager::CheckInterface(COBDevice* device, int softwareType, const QString& name)
{
    Q_UNUSED(name);
    QString ref;
    // The && chain fixes the order and stops at the first failure. InitDevice has to come last
    // because it works on what the three reads left in the manager.
    if (device && ReadProductRef(device, ref) && ReadFirmwareVersion(device) && ReadDefaultConfig(device)
        && InitDevice(device, softwareType))
        return 1;
    return BadInterface(device, softwareType, 0);
}

// Passes `result` through so that a caller can clean up and return in one statement. With a
// nonzero softwareType the device is closed, and the caller must not use the record afterwards.
int CDeviceManager::BadInterface(COBDevice* device, int softwareType, int result)
{
    if (softwareType != 0)
        CloseDevice(device);
    return result;
}

bool CDeviceManager::ReadProductRef(COBDevice* device, QString& refOut)
{
    if (!ReceiveBuffer(device, ReadProductSub, ConfigCommand) || GetRxPayloadLength() < ProductRefSize)
        return false;
    std::memcpy(ucProductRef, GetRxBuffer() + Payload, ProductRefSize);
    QString ref = HexaToStr(ucProductRef, ProductRefSize);
    // "OB 512 SA" becomes "OBSA 512" here because ProductGroup and FactoryDefault list only the
    // new names. ucProductRef keeps the raw bytes, but WriteProductRef encodes strProductRef and
    // so would send the new name.
    for (const auto& rename : ProductRenames)
        if (ref == QLatin1String(rename.first))
            ref = QLatin1String(rename.second);
    strProductRef = ref;
    refOut = ref;
    return true;
}

bool CDeviceManager::WriteProductRef(COBDevice* device)
{
    InitTransmitBuffer(WriteProductSub, ConfigCommand, ProductRefSize);
    StrToHexa(strProductRef, GetTxBuffer() + Payload, ProductRefSize);
    return TransmitBuffer(device);
}

bool CDeviceManager::ReadFirmwareVersion(COBDevice* device)
{
    // A Wi-Fi interface that times out is gone from the lists afterwards: nothing of the
    // record is used after the exchange unless it succeeded.
    if (!ReceiveBuffer(device, FirmwareSub, FirmwareCommand) || GetRxPayloadLength() < 4) {
        strFirmware = QStringLiteral("?.?.?.?");
        return false;
    }
    // Two copies are kept: the manager's describes the last interface read, while the record's
    // lasts and is the one that model detection and version tests use.
    std::memcpy(ucFirmware, GetRxBuffer() + Payload, 4);
    std::memcpy(device->ucFirmware, ucFirmware, 4);
    strFirmware = QStringLiteral("%1.%2.%3.%4").arg(ucFirmware[0]).arg(ucFirmware[1]).arg(ucFirmware[2]).arg(ucFirmware[3]);
    return true;
}

// The configuration travels in the parameter bytes of the header, not in the payload. That is why
// no payload length is checked here and WriteDefaultConfig sends a payload of size 0.
bool CDeviceManager::ReadDefaultConfig(COBDevice* device)
{
    if (!ReceiveBuffer(device, ReadDefaultSub, ConfigCommand))
        return false;
    std::memcpy(ucDefaultConfig, GetRxBuffer() + Params, sizeof ucDefaultConfig);
    return true;
}

bool CDeviceManager::WriteDefaultConfig(COBDevice* device)
{
    InitTransmitBuffer(WriteDefaultSub, ConfigCommand, 0);
    std::memcpy(GetTxBuffer() + Params, ucDefaultConfig, sizeof ucDefaultConfig);
    return TransmitBuffer(device);
}

// A product without a factory default returns false with nothing changed. Otherwise the manager's
// bytes and the record are updated before the command is sent, so the record holds the defaults
// even if the write fails.
bool CDeviceManager::UpdateDefaultConfig(COBDevice* device)
{
    unsigned char bytes[3];
    if (!device || !FactoryDefault(device, bytes))
        return false;
    std::memcpy(ucDefaultConfig, bytes, sizeof bytes);
    device->ucPortConfig = bytes[0];
    device->ucAreaConfig = bytes[2];
    device->nFrameSlots = MaxSlots;
    return WriteDefaultConfig(device);
}

// The transport decides first, and firmware numbers count only for the others. Firmware 2.4 gives
// model 12 and 4.2 gives model 6, while 2.1 gives 15 when the third number is below 2 and 16 from
// there on. A result of 0 means unknown and makes InitDevice fail.
int CDeviceManager::GetDeviceModel(const COBDevice* device)
{
    if (device->eCom == DEVICE_WIFI)
        return 10;
    if (device->eCom == DEVICE_ETHERNET)
        return 14;
    const unsigned char a = device->ucFirmware[0], b = device->ucFirmware[1], c = device->ucFirmware[2];
    switch (a) {
    case 1:
        return b == 0 ? 1 : b == 1 ? 9 : 0;
    case 2: {
        static const int byB[] = {3, 0, 11, 13, 12, 14}; // b == 1 depends on c
        if (b == 1)
            return c < 2 ? 15 : 16;
        return b < 6 ? byB[b] : 0;
    }
    case 3:
        return 4;
    case 4: {
        static const int byB[] = {5, 7, 6, 8};
        return b < 4 ? byB[b] : 0;
    }
    case 5:
        return 2;
    default:
        return 0;
    }
}

bool CDeviceManager::InitDevice(COBDevice* device, int softwareType)
{
    Q_UNUSED(softwareType);
    if (!device)
        return false;
    TakeSerialIdentity(device);
    // These texts are the ones last read into the manager, so no other interface may be read
    // between the identification reads and this point.
    device->strFirmware = strFirmware;
    device->strProductRef = strProductRef;
    device->strDescription = strProductRef + QLatin1Char(' ') + device->strSerial;

    device->ucPortConfig = ucDefaultConfig[0];
    device->ucAreaConfig = ucDefaultConfig[2];
    device->nFrameSlots = FrameSlots(ucDefaultConfig[1]);
    // CheckDeviceConfig has no case for port code 0 and would set both ports to no role, so the
    // factory default has to replace it before that call.
    if (device->ucPortConfig == 0)
        UpdateDefaultConfig(device);

    device->nModel = GetDeviceModel(device);
    if (device->nModel == 0)
        return false;

    bool twoPorts = false;
    switch (ProductGroup(device->strProductRef)) {
    case GROUP_TWO_UNIVERSES:
        twoPorts = true;
        device->bDuplicateOutput = false;
        break;
    case GROUP_SECOND_OUTPUT:
        // Only USB offers the repeated second output. The same product over another transport is
        // treated as having a single port.
        twoPorts = device->eCom == DEVICE_USB;
        device->bDuplicateOutput = twoPorts;
        break;
    case GROUP_ONE_UNIVERSE:
        device->bDuplicateOutput = false;
        break;
    case GROUP_NONE:
        return false;
    }
    // These roles are a starting point. CheckDeviceConfig replaces them where the port code names
    // a role and leaves them for codes such as 0x21.
    device->nRoleA = ROLE_OUTPUT;
    // Models 5 and 6 have no port B whatever the product says.
    device->bTwoUniverses = twoPorts && device->nModel != 5 && device->nModel != 6;
    device->nRoleB = device->bTwoUniverses ? ROLE_OUTPUT : ROLE_NONE;

    CheckDeviceConfig(device);
    // Runs after the port decisions because it reads bDuplicateOutput and bTwoUniverses, as well
    // as the firmware and area code stored earlier.
    SetDeviceOptions(device);
    return true;
}

void CDeviceManager::SetDeviceOptions(COBDevice* device)
{
    // The rows below are filled by position, so a field added or moved here shifts the meaning of
    // each of them. The two optional fields use an empty value for different things: see the note
    // beside each.
    struct SOptions
    {
        bool fullSa, sdCard;
        std::optional<bool> areas; // none: from the area code
        bool remote, contact, contactType;
        std::optional<bool> dmxIn; // none: unchanged
        bool online, lightSensor, noRelease, checkReply, polledInput;
        int saVersion, layout;
    };
    auto fw = [device](int a, int b, int c, int d) { return IsFirmwareHigherOrEqual(device, a, b, c, d); };
    const bool noDup = !device->bDuplicateOutput;
    // Both names are the same empty value; which meaning applies depends on the field it is put
    // in.
    const std::nullopt_t fromCode = std::nullopt, unchanged = std::nullopt;
    SOptions o;
    switch (device->nModel) {
    case 1:
    case 3:
        o = {false, false, false, true, false, false, false, fw(2, 0, 1, 1), false, false, false, true, 1, 1};
        break;
    case 2:
        o = {false, false, false, false, false, false, false, false, false, false, true, false, 2, 0};
        break;
    case 4:
        o = {false, false, false, true, false, false, false, true, false, false, false, true, 1, 2};
        break;
    case 5:
    // The DMX-input flag is left as the record has it for models 5 to 8.
    case 7:
        o = {false, false, false, true, true, false, unchanged, true, false, false, false, true, 1, 2};
        break;
    case 6:
    case 8:
        o = {false, false, false, true, true, false, unchanged, true, false, false, true, false, 2, 3};
        break;
    case 9:
        o = {true, false, false, true, true, false, true, fw(1, 1, 2, 0), false, false, false, true,
             fw(1, 1, 5, 0) ? 4 : 3, 3};
        break;
    case 10:
        o = {true, false, true, true, true, false, true, false, false, false, false, true,
             fw(1, 1, 2, 0) ? 5 : 3, 3};
        break;
    case 11:
        o = {true, true, false, true, true, true, noDup, true, false, false, true, false,
             fw(2, 2, 1, 0) ? 7 : 6, 4};
        break;
    case 12: {
        const int version = fw(2, 4, 0, 1) ? 8 : 7;
        o = {true, true, version == 8 ? fromCode : std::optional<bool>(false), true, true, true, noDup, true,
             fw(2, 4, 0, 4), fw(2, 4, 0, 5), true, false, version, 4};
        break;
    }
    case 13:
        o = {true, true, fromCode, true, true, true, noDup, true, fw(2, 3, 0, 3), fw(2, 3, 0, 4), true, false, 8, 4};
        break;
    case 14:
        o = {true, true, fromCode, true, true, true, noDup, true, true, true, true, false, 11, 4};
        break;
    case 15:
    case 16:
        o = {true, false, false, true, true, fw(2, 1, 0, 4), true, true, fw(2, 1, 1, 0), fw(2, 1, 1, 1), true,
             false, fw(2, 1, 0, 6) ? 10 : 9, 3};
        break;
    default:
        // An unknown model leaves the options untouched.
        return;
    }
    device->bFullSa = o.fullSa;
    device->bSdCard = o.sdCard;
    if (o.areas)
        device->bAreas = *o.areas;
    else
        EnableAreaConfig(device);
    device->bRemoteTrigger = o.remote;
    device->bContactTrigger = o.contact;
    device->bContactType = o.contactType;
    if (o.dmxIn)
        device->bDmxInTrigger = *o.dmxIn;
    device->bOnlineTriggers = o.online;
    device->bLightSensor = o.lightSensor;
    device->bNoReleaseTrigger = o.noRelease;
    device->bCheckReply = o.checkReply;
    device->bPolledInput = o.polledInput;
    device->nSaVersion = o.saVersion;

    CSaConfig& sa = device->saConfig;
    sa.nLayout = o.layout;
    // Index 15 is kept for 512 channels or more, and also when the count is not in the layout's
    // row. Smaller counts use the position of their first match in Nb_Sa_Channels.
    sa.nChannelIndex = 15;
    if (device->nChannels < MaxSlots) {
        const unsigned short* row = Nb_Sa_Channels[o.layout];
        const unsigned short* at = std::find(row, row + Nb_Sa_Channel_Counts, device->nChannels);
        if (at != row + Nb_Sa_Channel_Counts)
            sa.nChannelIndex = int(at - row);
    }
    // A repeated second output is not an independent universe and so does not select this mode. In
    // the other cases nIoMode keeps its earlier value.
    if (device->bTwoUniverses && !device->bDuplicateOutput)
        sa.nIoMode = 1;
}

// Turns the stored port code into roles. Code 0x21 leaves both roles as they are and 0x11 leaves
// port A, so for these codes the result depends on what the caller set before. An unlisted code
// removes both roles.
void CDeviceManager::CheckDeviceConfig(COBDevice* device)
{
    int& a = device->nRoleA;
    int& b = device->nRoleB;
    bool keepMerge = false;
    switch (device->ucPortConfig) {
    case 0x10:
        a = ROLE_OUTPUT, b = ROLE_NONE;
        break;
    case 0x11:
        b = ROLE_NONE;
        break;
    case 0x20:
        a = ROLE_OUTPUT, b = ROLE_OUTPUT;
        break;
    case 0x21:
        keepMerge = true;
        break;
    case 0x22:
        a = ROLE_INPUT, b = ROLE_OUTPUT;
        break;
    case 0x23:
        a = ROLE_OUTPUT, b = ROLE_INPUT;
        keepMerge = true;
        break;
    case 0x24:
        a = ROLE_INPUT, b = ROLE_INPUT;
        break;
    default:
        a = ROLE_NONE, b = ROLE_NONE;
        break;
    }
    // Only 0x21 and 0x23 let an earlier bMerge survive; any other code clears it.
    if (!keepMerge)
        device->bMerge = false;
}

void CDeviceManager::EnableAreaConfig(COBDevice* device)
{
    // The factory code 0x11 falls inside this range, while the factory codes 0 and 3 fall outside.
    device->bAreas = device->ucAreaConfig >= 0x10 && device->ucAreaConfig <= 0x12;
}

// ---- Port configuration ----

unsigned char CDeviceManager::GetInOutCode(const COBDevice* device)
{
    // Only an input on port A changes the code; output and no role look the same. Port A as input
    // with port B as output gives 0x42. These codes differ from the port codes in ucPortConfig, so
    // the two must not be mixed.
    const bool inputA = device->nRoleA == ROLE_INPUT;
    switch (device->nRoleB) {
    case ROLE_INPUT:
        return inputA ? 0x43 : 0x41;
    case ROLE_OUTPUT:
        return inputA ? 0x42 : 0x40;
    default:
        return inputA ? 0x31 : 0x30;
    }
}

bool CDeviceManager::UpdateDeviceConfig(COBDevice* device, bool check)
{
    if (!device)
        return false;
    // With `check` the stored port code is applied first and can overwrite roles set on the
    // record. Pass false to send the roles exactly as they stand, as OpenAgain does.
    if (check)
        CheckDeviceConfig(device);
    return WriteInOutCommand(device);
}

bool CDeviceManager::UpdateDevicesConfig(bool check)
{
    bool ok = true;
    // A command can take a timed-out Wi-Fi interface out of the list.
    const QList<COBDevice*> devices = m_devices;
    // The loop walks a copy so that a removal cannot disturb it, and each pointer is looked up in
    // the live list before it is dereferenced. The update stands left of the && so that one
    // failure does not stop the remaining devices from being updated.
    for (COBDevice* device : devices)
        if (m_devices.contains(device) && device->IsOpen())
            ok = UpdateDeviceConfig(device, check) && ok;
    return ok;
}

bool CDeviceManager::WriteInOutCommand(COBDevice* device)
{
    if (!device)
        return false;
    const bool counts = UsesChannelCounts(device->nSaVersion);
    InitTransmitBuffer(WriteInOutSub, ConfigCommand, counts ? 4 : 0);
    // The role code goes into the parameter bytes, after InitTransmitBuffer has set up the frame.
    // Versions with channel counts add four payload bytes, port A then port B: 512 travels as
    // 0x02, 0x00.
    ucInOutConfig = GetInOutCode(device);
    GetTxBuffer()[Params] = ucInOutConfig;
    if (counts) {
        PutBigEndian16(GetTxBuffer() + Payload, device->nChannelsA);
        PutBigEndian16(GetTxBuffer() + Payload + 2, device->nChannelsB);
    }
    return TransmitBuffer(device);
}

bool CDeviceManager::ReadInOutCommand(COBDevice* device)
{
    if (!device)
        return false;
    const bool counts = UsesChannelCounts(device->nSaVersion);
    if (!ReceiveBuffer(device, ReadInOutSub, ConfigCommand) || (counts && GetRxPayloadLength() < 4))
        return false;
    const unsigned char* rx = GetRxBuffer();
    // The code is only kept in ucInOutConfig; the record's roles are not changed by a read.
    // Without counts in the answer both ports take the device's channel count.
    ucInOutConfig = rx[Params];
    if (counts) {
        device->nChannelsA = (rx[Payload] << 8) | rx[Payload + 1];
        device->nChannelsB = (rx[Payload + 2] << 8) | rx[Payload + 3];
    } else {
        device->nChannelsA = device->nChannelsB = device->nChannels;
    }
    return true;
}

void CDeviceManager::SetDefaultUniverses(int count)
{
    // Also protects the modulo below from a count of 0.
    if (count < 1)
        return;
    int next = 0;
    // Hands out universes in turn, but only to ports still at -1. Ports that already have one are
    // passed over and use up no number. With a count of 2, a device with two universes gets 0 and
    // 1, and the next device starts again at 0.
    auto give = [&next, count](int& universe, int& saUniverse) {
        if (universe != -1)
            return;
        universe = saUniverse = next;
        next = (next + 1) % count;
    };
    for (COBDevice* device : m_devices) {
        give(device->iUniverseA, device->saConfig.iUniverseA);
        if (device->bTwoUniverses)
            give(device->iUniverseB, device->saConfig.iUniverseB);
    }
}

int CDeviceManager::GetNbDmxOutput() const
{
    int ports = 0;
    // Roles play no part in this count: an input counts too, and so does a port B that only
    // repeats port A.
    for (const COBDevice* device : m_devices)
        ports += device->bTwoUniverses ? 2 : 1;
    return ports;
}

// ---- Re-opening ----

void CDeviceManager::OpenAgain(COBDevice* device, int softwareType, int retries)
{
    if (!device)
        return;
    const bool network = device->eCom == DEVICE_WIFI || device->eCom == DEVICE_ETHERNET;
    // The signal carries 1 for network interfaces and 0 for the others; its second value is true
    // while the interface is still failing and false once it answers.
    const int type = network ? 1 : 0;
    if (device->bNotResponding) {
        emit error(type, true);
        return;
    }
    // Closed is -1; each pass counts one further down, and the retries-th pass tries.
    if (--device->nFailures > -1 - retries) {
        // With retries at 3, a closed device goes from -1 to -2 and then -3, and both passes only
        // report. The third pass reaches -4 and goes on to try.
        emit error(type, true);
        return;
    }

    if (network) {
        // Asking for the firmware is the whole probe here, so the roles and options of the record
        // stay as they were. The manager's timeout is shared by all interfaces and is put back
        // before the result is looked at, whether or not an answer came.
        const int timeout = GetReplyTimeout();
        SetReplyTimeout(0);
        device->nFailures = 0;
        const bool answered = ReadFirmwareVersion(device);
        SetReplyTimeout(timeout);
        // A Wi-Fi interface that did not answer has been taken out of the lists.
        if (!answered && m_networkDevices.contains(device))
            device->nFailures = -1;
        emit error(type, !answered);
        return;
    }

    // Identification resets the roles from the port code, so the current ones are saved here and
    // restored after it succeeds.
    const int roleA = device->nRoleA;
    const int roleB = device->nRoleB;
    // Only records of the transport lists are re-opened: index -1 would open a new one.
    COBDevice* opened = nullptr;
    if (const int i = m_ftdiDevices.indexOf(device); i >= 0 && device->eCom == DEVICE_FTDI) {
        // The cast relies on both tests above: the record is in the FTDI list and its transport
        // code says FTDI.
        auto* ftdi = static_cast<CFtdiDevice*>(device);
        SetFtdiPid(ftdi->ulPid);
        opened = OpenFtdiDevice(i, ftdi->nIndex, ftdi->ulPid, true);
    } else if (const int j = m_usbDevices.indexOf(device); j >= 0 && device->eCom == DEVICE_USB) {
        opened = OpenUsbDevice(j, static_cast<CUsbDevice*>(device)->nIndex);
    }
    // A failed identification has closed and deleted the record (unless softwareType is 0).
    if (!opened || CheckInterface(device, softwareType, QString()) != 1) {
        emit error(type, true);
        return;
    }
    device->nRoleA = roleA;
    device->nRoleB = roleB;
    // The restored roles are sent without the check, since applying the port code again could undo
    // them.
    UpdateDeviceConfig(device, false);
    emit error(type, false);
}

// Configurations are matched to devices by list position alone, so both lists must keep the same
// order. Entries beyond the number of devices are kept: with two devices and three stored
// configurations, the third stays as it was.
void StoreDevicesConfig(const QList<COBDevice*>& devices, QList<DeviceConfig>& configs)
{
    for (int i = 0; i < devices.size(); ++i) {
        const COBDevice* device = devices.at(i);
        DeviceConfig config;
        config.nRoleA = device->nRoleA;
        config.nRoleB = device->nRoleB;
        config.iUniverseA = device->iUniverseA;
        config.iUniverseB = device->iUniverseB;
        config.nChannelsA = device->nChannelsA;
        config.nChannelsB = device->nChannelsB;
        config.iSaUniverseA = device->saConfig.iUniverseA;
        config.iSaUniverseB = device->saConfig.iUniverseB;
        config.bMerge = device->bMerge;
        if (i < configs.size())
            configs[i] = config;
        else
            configs.append(config);
    }
}
