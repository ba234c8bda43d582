/*
 * Builds settings commands and DMX frames in the manager's one transmit buffer and decodes answers
 * from its one receive buffer. A writer sets up the header first, fills the payload next and sends
 * last; a reader makes its exchange, checks the payload length and only then copies values into
 * members, the device record or the caller's array. Because the buffers are shared, an answer has
 * to be copied out before the next exchange. The network writers check their arguments before they
 * touch the buffer, and they end by closing the device.
 */
#include "devices/DeviceManager.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

// DMX timing, the light sensor, the DMX-input switch, one universe in and out, and the
// network settings of Wi-Fi and Ethernet interfaces.

using namespace DeviceFrame;

namespace
{
constexpr int ConfigCommand = 0x30;
constexpr int WriteSpeedSub = 0x50;
constexpr int ReadSpeedSub = 0x51;
constexpr int LightSensorSub = 0x91;
constexpr int WriteNetworkSub = 0xA0;
constexpr int ReadNetworkSub = 0xA1;
constexpr int AdHocSub = 0xC0;
constexpr int RouterSub = 0xD0;
constexpr int DmxInCommand = 0x60;
constexpr int DmxCommand = 0x10;
constexpr int DmxTriggersCommand = 0x12;

constexpr int SpeedPayload = 16;
constexpr int MinMarkAfterBreak = 85;
constexpr int UniverseSize = 512;

// Network settings payloads.
constexpr int NameSize = 99;
// A router payload holds the name in bytes 0 to 98, the pass phrase in 100 to 109 and the secured
// flag in 111. Bytes 99 and 110 stay zero, so even a name or pass phrase that fills its field is
// followed by a zero.
constexpr int PassPhraseSize = 10;
constexpr int PassPhraseAt = 100;
constexpr int AdHocSize = 111;
constexpr int RouterSize = 112;
constexpr int WifiKeyAt = 100;
constexpr int WifiKeySize = 99;
constexpr int WifiSecurityAt = 200;
// Bytes 200, 201 and 202 hold the security code, key index and DHCP flag. Three address texts of
// 16 bytes follow: 203 + 3 * 16 = 251, which is WifiSize.
constexpr int WifiAddressAt = 203;
constexpr int AddressTextSize = 16;
constexpr int WifiSize = 251;
// One DHCP flag byte plus three addresses of four bytes: 1 + 3 * 4 = 13.
constexpr int EthernetSize = 13;

const char* const DhcpAddressText = "000.000.000.000";

// Zero-fills `size` bytes at `at`, then copies as much of the text's UTF-8 as fits.
void PutText(unsigned char* at, int size, const QString& text)
{
    // Sizes count UTF-8 bytes, not characters, so a long text can be cut in the middle of a
    // character. A text that fills the field gets no terminator from here; the payload layout has
    // to supply the zero after it.
    std::memset(at, 0, size);
    const QByteArray bytes = text.toUtf8();
    std::memcpy(at, bytes.constData(), std::min(size, int(bytes.size())));
}

// Four dot-separated decimal numbers of up to three digits, each at most 255; `out` is
// left alone otherwise.
bool ParseIpv4(const QString& text, unsigned char out[4])
{
    // Empty parts are kept by the split, so "1..2.3" gives four parts and is turned down by the
    // isEmpty test below.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    unsigned char bytes[4];
    for (int i = 0; i < 4; ++i) {
        const QString& part = parts[i];
        // At most three characters means a value of at most 999, so toInt cannot overflow.
        if (part.isEmpty() || part.size() > 3)
            return false;
        // toInt alone would also accept a sign or surrounding spaces. Leading zeros pass and stay
        // decimal: "010" is 10.
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        const int value = part.toInt();
        if (value > 255)
            return false;
        bytes[i] = static_cast<unsigned char>(value);
    }
    // Copying only after all four parts have passed is what lets WriteEthernetConfig rely on its
    // zeroed octets when a text does not parse.
    std::memcpy(out, bytes, sizeof bytes);
    return true;
}

bool IsIpv4(const QString& text)
{
    unsigned char ignored[4];
    return ParseIpv4(text, ignored);
}

QString Ipv4Text(const unsigned char* bytes)
{
    return QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
}

// A write of configuration sub-command `sub` whose `size` payload bytes start zeroed.
unsigned char* InitSettings(CDeviceManager& manager, int sub, int size)
{
    // The pointer returned leads into the shared transmit buffer, so the payload must be filled
    // and sent before another frame is started.
    manager.InitTransmitBuffer(sub, ConfigCommand, size);
    unsigned char* payload = manager.GetTxBuffer() + Payload;
    std::memset(payload, 0, size);
    return payload;
}

bool HasInputPort(const COBDevice* device)
{
    return device->nRoleA == 1 || device->nRoleB == 1;
}
} // namespace

// ---- DMX timing and light sensor ----

bool CDeviceManager::WriteSpeedConfig(COBDevice* device)
{
    std::memcpy(InitSettings(*this, WriteSpeedSub, SpeedPayload), ucDmxTiming, sizeof ucDmxTiming);
    return TransmitBuffer(device);
}

// An answer that is too short leaves the previous ucDmxTiming in place. The second byte is raised
// to the minimum after the copy: a reported 40 becomes 85, while 90 stays 90.
bool CDeviceManager::ReadSpeedConfig(COBDevice* device)
{
    if (!ReceiveBuffer(device, ReadSpeedSub, ConfigCommand) || GetRxPayloadLength() < int(sizeof ucDmxTiming))
        return false;
    std::memcpy(ucDmxTiming, GetRxBuffer() + Payload, sizeof ucDmxTiming);
    ucDmxTiming[1] = std::max<unsigned char>(ucDmxTiming[1], MinMarkAfterBreak);
    return true;
}

bool CDeviceManager::ReadLightSensorValue(COBDevice* device)
{
    if (!ReceiveBuffer(device, LightSensorSub, ConfigCommand) || GetRxPayloadLength() < 2)
        return false;
    const unsigned char* answer = GetRxBuffer() + Payload;
    // The low byte comes first: 0x2C, 0x01 gives 44 + 256 * 1 = 300.
    nLightSensor = answer[0] + 256 * answer[1];
    return true;
}

// ---- DMX input switch ----

namespace
{
// Interfaces that send their DMX input unasked are told to stop (0) and start again (1).
bool SwitchDmxIn(CDeviceManager& manager, COBDevice* device, unsigned char on)
{
    // Having nothing to switch counts as success, for a null device too, so callers see false only
    // when a command was sent and failed.
    if (!device || device->bPolledInput || !HasInputPort(device))
        return true;
    manager.InitTransmitBuffer(0, DmxInCommand, 1);
    manager.GetTxBuffer()[Payload] = on;
    return manager.TransmitBuffer(device);
}
} // namespace

bool CDeviceManager::DisableDmxIn(COBDevice* device)
{
    return SwitchDmxIn(*this, device, 0);
}

bool CDeviceManager::RestoreDmxIn(COBDevice* device)
{
    return SwitchDmxIn(*this, device, 1);
}

// ---- One universe ----

bool CDeviceManager::ReadDmxUniverse(COBDevice* device, int port, unsigned char* levelsOut)
{
    if (!device || !levelsOut || (port != 0 && port != 1))
        return false;
    SetGenericTransmitBuffer();
    unsigned char* tx = GetTxBuffer();
    // Ports are 0 and 1 in the code but travel as 1 and 2.
    tx[Port] = static_cast<unsigned char>(port + 1);
    tx[Direction] = Read;
    tx[Command] = DmxCommand;
    // The output thread reads: no pause, no waiting for a busy interface.
    if (!SendReceiveData(device, true, false, false, true))
        return false;
    // The smallest of three limits wins: 512 channels on the port, 256 on the device and an answer
    // of 512 bytes copy 256. Levels past that count keep what the caller had in levelsOut, which
    // needs room for up to 512 bytes.
    const int wanted = std::min(port == 0 ? device->nChannelsA : device->nChannelsB, device->nChannels);
    // Only what the answer holds: the rest of the buffer is an older frame.
    const int count = std::clamp(std::min(wanted, GetRxPayloadLength()), 0, UniverseSize);
    std::memcpy(levelsOut, GetRxBuffer() + Payload, count);
    return true;
}

bool CDeviceManager::WriteDmxUniverse(COBDevice* device, int port, bool askTriggers,
                                      const unsigned char* levels)
{
    if (!device || !levels || (port != 0 && port != 1))
        return false;
    // The frame length follows nFrameSlots, not the channel count. With 512 slots and 128
    // channels, 128 levels are copied and the other 384 slots are zeroed, so nothing from an
    // earlier frame goes out.
    const int frameSlots = std::clamp(device->nFrameSlots, 0, UniverseSize);
    const int count = std::clamp(std::min(device->nChannels, frameSlots), 0, UniverseSize);
    SetGenericTransmitBuffer();
    SetTxPayloadLength(frameSlots);
    unsigned char* tx = GetTxBuffer();
    tx[Port] = static_cast<unsigned char>(port + 1);
    tx[Direction] = Write;
    tx[Command] = askTriggers ? DmxTriggersCommand : DmxCommand;
    std::memcpy(tx + Payload, levels, count);
    std::memset(tx + Payload + count, 0, frameSlots - count);
    // Levels go plain where the transport allows it.
    if (!askTriggers)
        return SendReceiveData(device, false, false, false, false);
    if (!SendReceiveData(device, true, false, false, false) || GetRxPayloadLength() < int(sizeof ucSaTriggers))
        return false;
    // The answer to the trigger variant of the command carries the trigger state. A shorter answer
    // has already returned false, leaving the earlier ucSaTriggers untouched.
    std::memcpy(ucSaTriggers, GetRxBuffer() + Payload, sizeof ucSaTriggers);
    return true;
}

// ---- Network settings ----

namespace
{
// The network name and the pass phrase of a router or ad-hoc network.
void PutNetwork(unsigned char* payload, const QString& ssid, const QString& passPhrase)
{
    PutText(payload, NameSize, ssid);
    PutText(payload + PassPhraseAt, PassPhraseSize, passPhrase);
}

// The interface takes its new settings by restarting: once acknowledged, it is closed.
bool SendNetworkSettings(CDeviceManager& manager, COBDevice* device)
{
    // If the send fails, the device stays open with its failure count unchanged. On success the
    // count is set before the close, since closing may end the record's life; callers return at
    // once and do not use the device again.
    if (!manager.TransmitBuffer(device))
        return false;
    device->nFailures = -1;
    manager.CloseDevice(device);
    return true;
}
} // namespace

bool CDeviceManager::WriteRouterConfig(CNetworkDevice* device, const QString& ssid, bool secured,
                                       const QString& passPhrase)
{
    if (!device)
        return false;
    unsigned char* payload = InitSettings(*this, RouterSub, RouterSize);
    PutNetwork(payload, ssid, secured ? passPhrase : QString());
    // The last byte, 111, is a plain 0 or 1, unlike the digit characters of the Wi-Fi payload. An
    // unsecured network sends an empty pass phrase whatever the caller passed.
    payload[RouterSize - 1] = secured ? 1 : 0;
    return SendNetworkSettings(*this, device);
}

bool CDeviceManager::WriteAdHocConfig(CNetworkDevice* device, const QString& ssid, const QString& passPhrase)
{
    if (!device)
        return false;
    PutNetwork(InitSettings(*this, AdHocSub, AdHocSize), ssid, passPhrase);
    return SendNetworkSettings(*this, device);
}

bool CDeviceManager::WriteWifiConfig(CNetworkDevice* device, const QString& ssid, const QString& key,
                                     unsigned char security, unsigned char keyIndex, bool dhcp,
                                     const QString& ip, const QString& mask, const QString& gateway)
{
    if (!device)
        return false;
    // These texts are sent as text, so they are only checked here, not converted. DHCP skips the
    // check because fixed zero addresses replace them.
    if (!dhcp && (!IsIpv4(ip) || !IsIpv4(mask) || !IsIpv4(gateway)))
        return false;
    // The key index travels as one digit character.
    if (security == 1 && keyIndex > 9)
        return false;
    unsigned char* payload = InitSettings(*this, WriteNetworkSub, WifiSize);
    PutText(payload, NameSize, ssid);
    PutText(payload + WifiKeyAt, WifiKeySize, security == 0 ? QString() : key);
    payload[WifiSecurityAt] = security;
    // Key index 3 goes out as the character '3'; it counts only for security code 1, and other
    // codes send '0'. The security byte before it is a raw number.
    payload[WifiSecurityAt + 1] = static_cast<unsigned char>('0' + (security == 1 ? keyIndex : 0));
    payload[WifiSecurityAt + 2] = dhcp ? '1' : '0';
    const QString dhcpText = QLatin1String(DhcpAddressText);
    int at = WifiAddressAt;
    // The fields start at 203, 219 and 235. An address has at most 15 characters, so each field of
    // 16 ends in a zero.
    for (const QString* text : {&ip, &mask, &gateway}) {
        PutText(payload + at, AddressTextSize, dhcp ? dhcpText : *text);
        at += AddressTextSize;
    }
    return SendNetworkSettings(*this, device);
}

bool CDeviceManager::WriteEthernetConfig(COBDevice* device, bool dhcp, const QString& ip, const QString& mask,
                                         const QString& gateway)
{
    if (!device)
        return false;
    unsigned char octets[3][4] = {};
    int i = 0;
    for (const QString* text : {&ip, &mask, &gateway}) {
        // With DHCP the addresses are not used: texts left empty go as zeros.
        if (!ParseIpv4(*text, octets[i]) && !dhcp)
            return false;
        ++i;
    }
    unsigned char* payload = InitSettings(*this, WriteNetworkSub, EthernetSize);
    payload[0] = dhcp ? 1 : 0;
    // The rows lie one after another, so IP, mask and gateway land at offsets 1, 5 and 9, where
    // ReadEthernetConfig looks for them.
    std::memcpy(payload + 1, octets, sizeof octets);
    return SendNetworkSettings(*this, device);
}

bool CDeviceManager::ReadEthernetConfig(COBDevice* device)
{
    if (!ReceiveBuffer(device, ReadNetworkSub, ConfigCommand) || GetRxPayloadLength() < EthernetSize)
        return false;
    const unsigned char* answer = GetRxBuffer() + Payload;
    // Only the value 1 means DHCP. The record is written after the length check, so a failed read
    // keeps its old addresses.
    device->bDhcp = answer[0] == 1;
    device->strIp = Ipv4Text(answer + 1);
    device->strMask = Ipv4Text(answer + 5);
    device->strGateway = Ipv4Text(answer + 9);
    return true;
}
