/*
 * Builds command frames for the interfaces, hands them to the transport of the device's
 * connection, and reassembles and checks what comes back. TransmitBuffer and ReceiveBuffer
 * complete the header in m_txBuffer, and SendReceiveData picks the transport. Received bytes
 * gather in m_rxBuffer, where JudgeReceivedFrame looks for the sync bytes, then the length, then
 * the sum. CheckReply finally matches the reply to the request. One transmit buffer, one receive
 * buffer and one sequence counter serve every device, so a reply must be dealt with before the
 * next exchange starts.
 */
#include "devices/DeviceManager.h"

#include "devices/DeviceKeys.h"
#include "frame/OBClock.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <cstring>

namespace DeviceFrame
{
const unsigned char SyncBytes[SyncSize] = {0x55, 0xAA, 0x55, 0x11, 0x00, 0x55, 0xAA, 0xFF};
}

using namespace DeviceFrame;

CDeviceManager* pDeviceManager = nullptr;

namespace
{
// Largest payload that still leaves room for the sum in the transmit buffer.
constexpr int MaxTxPayload = CDeviceManager::TxBufferSize - Overhead;

// Plain byte sum cut to 24 bits, the width of the three sum bytes that end a frame.
unsigned int Sum24(const unsigned char* data, int count)
{
    unsigned int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += data[i];
    return sum & 0xFFFFFF;
}

// A do-nothing main window for managers that run without one.
IDeviceHost& NullHost()
{
    static IDeviceHost host;
    return host;
}
} // namespace

CDeviceManager::CDeviceManager(QObject* parent)
    : QObject(parent)
{
    InitData();
}

CDeviceManager::~CDeviceManager()
{
    // A device may stand in more than one of the four lists; the set makes sure it is deleted
    // once.
    QSet<COBDevice*> all;
    for (const QList<COBDevice*>* list : {&m_devices, &m_ftdiDevices, &m_usbDevices, &m_networkDevices})
        for (COBDevice* device : *list)
            all.insert(device);
    qDeleteAll(all);
}

void CDeviceManager::InitData()
{
    std::memset(m_txBuffer, 0, sizeof m_txBuffer);
    std::memset(m_rxBuffer, 0, sizeof m_rxBuffer);
    m_sequence = 0;
    m_txLength = 0;
    m_replyTimeoutMs = DefaultReplyTimeoutMs;
    ResetReceiveState();
    InitKeySchedules();
    // The whole work area is replaced first, since doing it after the copy would wipe the mode
    // order.
    sa = SSaWorkArea();
    const quint8 order[] = {0, 5, 1, 2, 3, 4, 255};
    std::memcpy(sa.modeOrder, order, sizeof order);
    InitSceneData();
    InitSaShowData();
    SetDefaultSummerDates();
}

bool CDeviceManager::InitKeySchedules()
{
    bool ok = true;
    unsigned char key[CDeviceKeys::Size];
    // `ok` comes last in the expression so that one failed key does not stop the remaining
    // schedules from being built.
    for (int i = 0; i < CDeviceKeys::Count; ++i)
        ok = CDeviceKeys::GetKey(i, key) && m_keys[i].SetKey(key) && ok;
    // Clears the last key from the stack.
    std::memset(key, 0, sizeof key);
    return ok;
}

IDeviceHost& CDeviceManager::Host()
{
    return m_host ? *m_host : NullHost();
}

// ---- Frame building ----

int CDeviceManager::GetCommandIndex(int command)
{
    // Position in the frame of a command's sub-command byte, or 0 if it has none. Requests and
    // CheckReply both use it, so the reply must carry the byte at the same place.
    switch (command) {
    case 0x30:
        return 15;
    case 0x40:
        return 19;
    case 0x50:
    case 0x60:
        return 20;
    default:
        return 0;
    }
}

void CDeviceManager::SetGenericTransmitBuffer()
{
    std::memcpy(m_txBuffer + Sync, SyncBytes, SyncSize);
    SetTxPayloadLength(0);
    ++m_sequence; // wraps at 256
    m_txBuffer[Sequence] = m_sequence;
    // Clears the header bytes after the sequence number, so nothing from the previous command is
    // sent again. The payload is left as it was.
    std::memset(m_txBuffer + Sequence + 1, 0, Payload - Sequence - 1);
}

void CDeviceManager::InitTransmitBuffer(int sub, int command, int length)
{
    // Must come first: it sets the length to 0 and clears header fields that the lines below fill
    // in.
    SetGenericTransmitBuffer();
    SetTxPayloadLength(length);
    m_txBuffer[Direction] = Write;
    m_txBuffer[Command] = static_cast<unsigned char>(command);
    // Position 0 means "no sub-command": writing there would overwrite the sync bytes.
    if (const int index = GetCommandIndex(command))
        m_txBuffer[index] = static_cast<unsigned char>(sub);
}

void CDeviceManager::SetTxPayloadLength(int length)
{
    // The length goes low byte first: 300 (0x012C) is stored as 2C 01. The sum at the end of a
    // frame goes high byte first.
    m_txLength = length;
    m_txBuffer[Length] = static_cast<unsigned char>(length & 0xFF);
    m_txBuffer[Length + 1] = static_cast<unsigned char>((length >> 8) & 0xFF);
}

int CDeviceManager::GetTxPayloadLength() const
{
    return m_txBuffer[Length] | (m_txBuffer[Length + 1] << 8);
}

bool CDeviceManager::EncryptPacket(int key, bool cipherPayload)
{
    // The length is taken from the frame itself. With 40 payload bytes, two blocks are enciphered
    // and the last 8 bytes are not; the header block is enciphered in either case.
    const int n = GetTxPayloadLength();
    if (key < 0 || key >= CDeviceKeys::Count || !m_keys[key].HasKey() || n > MaxTxPayload)
        return false;
    CAes128& aes = m_keys[key];
    aes.EncryptBlock(m_txBuffer + CipherStart, m_txBuffer + CipherStart);
    if (cipherPayload) {
        // The last n mod 16 bytes stay plain.
        for (int k = 0; k < n / CAes128::BlockSize; ++k) {
            unsigned char* block = m_txBuffer + Payload + k * CAes128::BlockSize;
            aes.EncryptBlock(block, block);
        }
    }
    return true;
}

bool CDeviceManager::SetTxChecksum()
{
    const int n = GetTxPayloadLength();
    if (n > MaxTxPayload)
        return false;
    // Covers the header and payload as they stand now, so a byte changed afterwards, by
    // enciphering for example, no longer matches. A sum of 1000 is written as 00 03 E8.
    const unsigned int sum = Sum24(m_txBuffer, Payload + n);
    unsigned char* out = m_txBuffer + Payload + n;
    out[0] = static_cast<unsigned char>(sum >> 16);
    out[1] = static_cast<unsigned char>(sum >> 8);
    out[2] = static_cast<unsigned char>(sum);
    return true;
}

// ---- Receiving ----

void CDeviceManager::ResetReceiveState()
{
    m_rxCount = 0;
    // The size of a frame without payload, until TestSyncBytes reads the real length.
    m_rxExpected = Overhead;
    m_lastRead = 0;
    m_syncFound = false;
    m_frameComplete = false;
}

int CDeviceManager::CommitReceived(int count)
{
    // For bytes already placed at the write position. A count beyond the free space is cut and a
    // negative one becomes 0; the result tells the caller how many were kept.
    const int kept = std::clamp(count, 0, GetRxFreeSpace());
    m_rxCount += kept;
    m_lastRead = kept;
    return kept;
}

int CDeviceManager::AppendReceived(const unsigned char* data, int count)
{
    const int kept = std::clamp(count, 0, GetRxFreeSpace());
    if (kept > 0)
        std::memcpy(GetRxWritePos(), data, kept);
    return CommitReceived(kept);
}

bool CDeviceManager::TestSyncBytes(bool valueIfShort)
{
    // True does not always mean that the sync was found: with too few bytes the answer is
    // `valueIfShort`, and m_syncFound stays false. A frame that fails here empties the receive
    // state, so the search starts over.
    if (m_syncFound)
        return true;
    if (m_rxCount < MinJudged)
        return valueIfShort;
    if (m_rxBuffer[0] != SyncBytes[0]) {
        // Drop stray bytes up to the first 55 AA pair, if there is one.
        for (int p = 1; p + 1 < m_rxCount; ++p) {
            if (m_rxBuffer[p] == SyncBytes[0] && m_rxBuffer[p + 1] == SyncBytes[1]) {
                // After 00 13 55 AA, for example, p is 2: the frame moves to the start of the
                // buffer and the count drops by 2. Without a pair nothing moves, and the
                // comparison below rejects the bytes.
                std::memmove(m_rxBuffer, m_rxBuffer + p, m_rxCount - p);
                m_rxCount -= p;
                break;
            }
        }
        // What is left after the stray bytes is judged once enough of it has come.
        if (m_rxCount < MinJudged)
            return valueIfShort;
    }
    if (std::memcmp(m_rxBuffer, SyncBytes, SyncSize) != 0) {
        ResetReceiveState();
        return false;
    }
    // The length is read before any deciphering, and decides how many bytes TestCheckSum waits
    // for.
    const int expected = (m_rxBuffer[Length] | (m_rxBuffer[Length + 1] << 8)) + Overhead;
    if (expected > RxBufferSize) {
        // A frame that cannot fit the buffer can never be checked: it is a bad frame.
        ResetReceiveState();
        return false;
    }
    m_rxExpected = expected;
    m_syncFound = true;
    return true;
}

unsigned int CDeviceManager::GetRxChecksum() const
{
    const unsigned char* sum = m_rxBuffer + m_rxExpected - 3;
    return (sum[0] << 16) | (sum[1] << 8) | sum[2];
}

bool CDeviceManager::TestCheckSum()
{
    // An incomplete frame is not an error yet, so true here means only "not wrong so far";
    // m_frameComplete marks a frame whose sum matched.
    if (!m_syncFound || m_rxCount < m_rxExpected)
        return true;
    if (Sum24(m_rxBuffer, m_rxExpected - 3) != GetRxChecksum()) {
        ResetReceiveState();
        return false;
    }
    m_frameComplete = true;
    return true;
}

int CDeviceManager::JudgeReceivedFrame(bool valueIfShort)
{
    // Turns the two tests into one transfer result. `valueIfShort` decides whether too few bytes
    // mean still pending (true) or no reply (false).
    if (!m_syncFound) {
        if (!TestSyncBytes(valueIfShort))
            return TRANSFER_NO_REPLY;
        if (!m_syncFound)
            return TRANSFER_PENDING;
    }
    if (!TestCheckSum())
        return TRANSFER_NO_REPLY;
    return m_frameComplete ? TRANSFER_DONE : TRANSFER_PENDING;
}

bool CDeviceManager::DecryptPacket(int key)
{
    if (key < 0 || key >= CDeviceKeys::Count || !m_keys[key].HasKey())
        return false;
    CAes128& aes = m_keys[key];
    aes.DecryptBlock(m_rxBuffer + CipherStart, m_rxBuffer + CipherStart);
    const int n = m_rxBuffer[Length] | (m_rxBuffer[Length + 1] << 8);
    // Mirrors EncryptPacket, leaving the last n mod 16 bytes alone, but also stops at
    // MaxReplyBlocks and at the last whole block the buffer can hold.
    const int blocks = std::min({n / CAes128::BlockSize, int(MaxReplyBlocks),
                                 (RxBufferSize - Payload) / CAes128::BlockSize});
    for (int k = 0; k < blocks; ++k) {
        unsigned char* block = m_rxBuffer + Payload + k * CAes128::BlockSize;
        aes.DecryptBlock(block, block);
    }
    return true;
}

// ---- Commands ----

bool CDeviceManager::CheckReply(unsigned char direction, unsigned char command, int subIndex,
                                unsigned char sub, unsigned char sequence) const
{
    // A reply carries the command plus one, so 0x30 is answered by 0x31, and repeats the sequence
    // number, which tells it from a late reply to an earlier request.
    return m_rxBuffer[Direction] == direction
        && m_rxBuffer[Command] == static_cast<unsigned char>(command + 1)
        && (subIndex == 0 || m_rxBuffer[subIndex] == sub)
        && m_rxBuffer[Sequence] == sequence;
}

bool CDeviceManager::TransmitBuffer(COBDevice* device)
{
    if (!device)
        return false;
    // Taken before sending: the transport enciphers the buffer and may delete the record.
    const bool check = device->bCheckReply;
    const unsigned char sequence = m_txBuffer[Sequence];
    const unsigned char command = m_txBuffer[Command];
    const int subIndex = GetCommandIndex(command);
    const unsigned char sub = subIndex ? m_txBuffer[subIndex] : 0;
    if (!SendReceiveData(device, true, true, true, true))
        return false;
    return !check || CheckReply(WriteReply, command, subIndex, sub, sequence);
}

bool CDeviceManager::ReceiveBuffer(COBDevice* device, int sub, int command, bool init)
{
    if (!device)
        return false;
    // Without `init` the sequence number and the other header bytes stay as the caller left them.
    if (init)
        SetGenericTransmitBuffer();
    SetTxPayloadLength(0);
    m_txBuffer[Direction] = Read;
    m_txBuffer[Command] = static_cast<unsigned char>(command);
    const int subIndex = GetCommandIndex(command);
    if (subIndex)
        m_txBuffer[subIndex] = static_cast<unsigned char>(sub);
    const bool check = device->bCheckReply;
    const unsigned char sequence = m_txBuffer[Sequence];
    if (!SendReceiveData(device, true, true, true, true))
        return false;
    return !check
        || CheckReply(ReadReply, static_cast<unsigned char>(command), subIndex,
                      static_cast<unsigned char>(sub), sequence);
}

bool CDeviceManager::SendReceiveData(COBDevice* device, bool reply, bool pause, bool wait,
                                     bool cipherPayload)
{
    if (!device)
        return false;
    // Stays so for a connection type the switch does not know, which then counts as a failure.
    int result = TRANSFER_NOT_SENT;
    if (m_transportOverride) {
        result = m_transportOverride(device, reply, wait, cipherPayload);
    } else {
        switch (device->eCom) {
        case DEVICE_FTDI:
            result = SendReceiveFtdiData(device, reply);
            break;
        case DEVICE_USB:
            result = SendReceiveUsbData(device, reply, cipherPayload, wait);
            break;
        case DEVICE_WIFI:
            result = SendReceiveWifiData(device, reply);
            break;
        case DEVICE_ETHERNET:
            result = SendReceiveEthernetData(device, reply, cipherPayload);
            break;
        }
    }
    // A transfer still pending is reported as false too.
    if (result != TRANSFER_DONE)
        return false;
    // Only a completed transfer is followed by the 40 ms wait.
    if (pause)
        OBClock().SleepMs(40);
    return true;
}

void CDeviceManager::PollPause(int ms)
{
    OBClock().SleepMs(ms);
    // Pending event handlers run here, so state the caller relies on may have changed when this
    // returns.
    QCoreApplication::processEvents();
}
