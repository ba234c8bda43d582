/*
 * Finds network interfaces, opens them and exchanges frames with them over one UDP socket. Connect
 * comes first; a search collects sender addresses, GetNumberOfConnectedNetworkDevices ends it, and
 * the open methods then take an address by index. AnalysePacket sorts incoming datagrams by mode:
 * boot loader, search or awaited reply. Waiting loops and the reader meet in m_replyFrom and
 * m_replyReceived, which AwaitReplyFrom sets before a send. Records dropped during a wait are
 * retired, not deleted, so the loop can still test its pointer.
 */
#include "devices/DeviceManager.h"

#include "frame/OBClock.h"
#include "links/NetInterfaces.h"

#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QUdpSocket>

#include <algorithm>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

// Network transports and discovery: Wi-Fi and Ethernet interfaces take the command frame as
// UDP datagrams from the local port to their own port. Replies arrive through the event loop
// of the socket's thread (ReadNetworkData), which the waits below keep running.

using namespace DeviceFrame;

namespace
{
constexpr int PollMs = 100;
constexpr int PollsPerResend = 10;          // Wi-Fi sends again once a second
constexpr int EthernetReconnectMs = 2000;
constexpr int OpenPollMs = 500;
constexpr int OpenTimeoutMs = 10000;
constexpr int WifiSearchPeriodMs = 200;
constexpr int WifiSearchMs = 2000;
constexpr int EthernetSearchPollMs = 100;
constexpr int EthernetSearchMs = 500;

constexpr int NetworkCommand = 0x30;
constexpr int OpenSub = 0x80;
constexpr int DiscoverySub = 0x91;

const QByteArray ResetText = QByteArrayLiteral("RESET");
const QByteArray BootloaderText = QByteArrayLiteral("BOOTLOADER");
const QString LoopbackText = QStringLiteral("127.0.0.1");

// Senders seen through a socket bound to every address may come as IPv4-mapped IPv6.
quint32 Ipv4Of(const QHostAddress& address)
{
    bool ok = false;
    const quint32 ip = address.toIPv4Address(&ok);
    // Zero stands for "no IPv4 address", so callers refuse or skip it.
    return ok ? ip : 0;
}

QString Ipv4Text(const QHostAddress& address)
{
    // Gives a sender one spelling, mapped or not; the duplicate test on m_foundAddresses compares
    // texts.
    const quint32 ip = Ipv4Of(address);
    return ip ? QHostAddress(ip).toString() : address.toString();
}

qint64 ElapsedMs(qint64 startMs)
{
    return OBClock().NowMs() - startMs;
}
} // namespace

// ---- Settings ----

void CDeviceManager::SetNetworkPorts(quint16 localPort, quint16 interfacePort)
{
    // The local port counts from the next Connect, the interface port from the next send.
    m_localPort = localPort;
    m_interfacePort = interfacePort;
}

void CDeviceManager::SetDiscoveryAddress(const QString& address)
{
    m_discoveryAddress = address;
}

void CDeviceManager::SetFallbackBroadcastAddress(const QString& address)
{
    m_fallbackBroadcast = address;
}

// ---- Socket ----

bool CDeviceManager::Connect(const QString& localAddress)
{
    // The socket is made and its signal connected just once; a second connection would run
    // ReadNetworkData twice per signal. Later calls close the socket and bind it again.
    if (!m_socket) {
        m_socket = new QUdpSocket(this);
        connect(m_socket, &QUdpSocket::readyRead, this, &CDeviceManager::ReadNetworkData);
    } else {
        Disconnect();
    }
    // The old binding is already gone here, so an empty address works as a disconnect.
    if (localAddress.isEmpty())
        return false;
    const bool loopback = localAddress == LoopbackText;
    const QHostAddress bindTo = loopback ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::AnyIPv4);
    if (!m_socket->bind(bindTo, m_localPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return false;
    // Stored only after a successful bind; a failed one leaves the former address in place but the
    // manager disconnected.
    m_localAddress = localAddress;
    // The search goes to the chosen interface's own broadcast address, or to none.
    const QHostAddress broadcast = CNetInterfaces::BroadcastFor(localAddress, m_fallbackBroadcast);
    m_broadcastAddress = broadcast.isNull() ? QString() : broadcast.toString();
    {
        std::lock_guard<std::recursive_mutex> lock(m_listLock);
        m_socketFd = int(m_socket->socketDescriptor());
    }
    m_connected = true;
    return true;
}

void CDeviceManager::Disconnect()
{
    {
        // The descriptor is withdrawn before the socket closes. The other way round, a send from
        // another thread could use a closed number that the system has already given to something
        // else.
        std::lock_guard<std::recursive_mutex> lock(m_listLock);
        m_socketFd = -1;
    }
    if (m_connected && m_socket)
        m_socket->abort();
    m_connected = false;
}

bool CDeviceManager::SendNetworkData(const QHostAddress& to, const QByteArray& data)
{
    return SendNetworkBytes(to, data.constData(), data.size());
}

bool CDeviceManager::SendNetworkBytes(const QHostAddress& to, const char* data, int length)
{
    const quint32 ip = Ipv4Of(to);
    if (ip == 0 || length < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_interfacePort);
    address.sin_addr.s_addr = htonl(ip);
    // Under the lock the descriptor cannot be closed (or rebound) under the send.
    std::lock_guard<std::recursive_mutex> lock(m_listLock);
    if (m_socketFd < 0)
        return false;
    const ssize_t sent = ::sendto(m_socketFd, data, size_t(length), 0,
                                  reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // An error gives -1, which cannot equal a length that was checked to be 0 or more.
    return sent == length;
}

int CDeviceManager::ReadNetworkRaw(COBDevice* device, unsigned char* data, unsigned int length,
                                   int timeoutMs)
{
    const qint64 start = OBClock().NowMs();
    // The flag is not cleared on entry, so a reply that came between the send and this call still
    // counts. AwaitReplyFrom must have run before that send.
    while (!m_replyReceived) {
        if (IsRetired(device) || ElapsedMs(start) >= timeoutMs)
            return 2;
        PollPause(10);
    }
    // One datagram answers one read; the next read waits for the next datagram.
    m_replyReceived = false;
    // The datagram is used up either way. One shorter than length fails with -1; of a 10-byte one
    // read with length 4, the last 6 bytes are not handed to the next read.
    if (GetRxCount() < int(length))
        return -1;
    std::memcpy(data, GetRxBuffer(), length);
    return 0;
}

bool CDeviceManager::SendNetworkFrame(const QHostAddress& to)
{
    return SendNetworkData(to, QByteArray(reinterpret_cast<const char*>(m_txBuffer), GetTxFrameLength()));
}

void CDeviceManager::ReadNetworkData()
{
    while (m_socket && m_socket->hasPendingDatagrams()) {
        // Longer datagrams are cut: nothing longer fits the receive buffer. An empty one is
        // read too, or the socket would report nothing more.
        const QNetworkDatagram datagram = m_socket->receiveDatagram(RxBufferSize);
        if (!datagram.isValid())
            break;
        if (datagram.data().isEmpty())
            continue;
        AnalysePacket(datagram.senderAddress(), datagram.data());
    }
}

void CDeviceManager::AnalysePacket(const QHostAddress& sender, const QByteArray& datagram)
{
    const quint32 from = Ipv4Of(sender);
    // Only the interface being waited for may answer; a datagram from anyone else must not
    // end the wait nor overwrite the receive buffer a caller is about to read.
    const bool awaited = from != 0 && from == m_replyFrom.load();
    auto load = [this, &datagram] {
        ResetReceiveState();
        AppendReceived(reinterpret_cast<const unsigned char*>(datagram.constData()), datagram.size());
    };

    // Boot loader answers are taken as they are, with no sync or checksum test, so the sender's
    // address is the only filter.
    if (m_bootloaderMode) {
        if (awaited) {
            load();
            m_replyReceived = true;
        }
        return;
    }

    if (m_searching) {
        // A search has no awaited sender, so any datagram may overwrite the receive buffer while
        // it runs.
        load();
        if (TestSyncBytes(false)) {
            if (IsSyncFound() && TestCheckSum() && IsFrameComplete())
                AddNewNetworkDevice(Ipv4Text(sender));
        } else if (datagram.startsWith(BootloaderText)) {
            const QString address = Ipv4Text(sender);
            if (!m_foundAddresses.contains(address)) {
                // The two lists run in parallel: entry i of m_foundNormal is false when address i
                // answered from its boot loader.
                m_foundAddresses.append(address);
                m_foundNormal.append(false);
            }
        }
        return;
    }

    if (awaited) {
        load();
        if (TestSyncBytes(false)) {
            // A good frame is the reply; an incomplete or bad-sum one is ignored.
            if (IsSyncFound() && TestCheckSum() && IsFrameComplete())
                ReadNetworkReply();
            return;
        }
    }

    // Reached by datagrams from senders not awaited, and by awaited ones without sync bytes, so a
    // reset is noticed even while another interface is being waited for.
    if (datagram.startsWith(ResetText)) {
        for (COBDevice* device : m_networkDevices) {
            auto* net = static_cast<CNetworkDevice*>(device);
            // Without the zero test, two addresses that are not IPv4 would both give 0 and match.
            if (from == 0 || Ipv4Of(net->address) != from)
                continue;
            SendNetworkData(net->address, ResetText);
            device->nFailures = -1;
            RetireNetworkDevice(device);
            // Retiring has just changed m_networkDevices, so the loop over it must not go on.
            break;
        }
    }
}

void CDeviceManager::AddNewNetworkDevice(const QString& address)
{
    // The machine's own broadcast can come back to it, and an interface may answer each repeat of
    // the search; neither may add an entry.
    if (address == m_localAddress || m_foundAddresses.contains(address))
        return;
    m_foundAddresses.append(address);
    m_foundNormal.append(true);
}

void CDeviceManager::ReadNetworkReply()
{
    // Uses the key of the latest search, which OpenNetworkDevice also gives to the records it
    // creates.
    DecryptPacket(m_networkKey);
    // Set last: a waiting caller may read the buffer as soon as it sees the flag, so decryption
    // must be finished.
    m_replyReceived = true;
}

void CDeviceManager::AwaitReplyFrom(const COBDevice* device)
{
    // Runs before the send, or a quick reply would be dropped as unawaited or its flag wiped. A
    // device of another transport gives 0, which AnalysePacket never matches.
    m_replyReceived = false;
    const auto* net = dynamic_cast<const CNetworkDevice*>(device);
    m_replyFrom = net ? Ipv4Of(net->address) : 0;
}

// ---- Retired records ----

void CDeviceManager::RetireNetworkDevice(COBDevice* device)
{
    std::lock_guard<std::recursive_mutex> lock(m_listLock);
    // An unlisted device is left alone, so retiring twice cannot create two owners.
    if (!m_networkDevices.contains(device))
        return;
    m_devices.removeAll(device);
    m_networkDevices.removeAll(device);
    m_retiredDevices.emplace_back(device);
}

bool CDeviceManager::IsRetired(const COBDevice* device) const
{
    // Compares pointers without following them.
    return std::any_of(m_retiredDevices.begin(), m_retiredDevices.end(),
                       [device](const std::unique_ptr<COBDevice>& d) { return d.get() == device; });
}

// ---- Transports ----

int CDeviceManager::StartNetworkTransfer(COBDevice* device, bool reply, bool cipherPayload, QHostAddress& to)
{
    const auto* net = dynamic_cast<const CNetworkDevice*>(device);
    // The cast also gives null for a null device, so this test must come before nFailures is read.
    if (!net || device->nFailures < 0)
        return TRANSFER_NOT_SENT;
    if (!EncryptPacket(device->nKey, cipherPayload) || !SetTxChecksum())
        return TRANSFER_NOT_SENT;
    to = net->address;
    // Without a reply the frame goes out here and the transfer is over. TRANSFER_PENDING means
    // that nothing was sent yet and the caller must send and wait.
    if (!reply)
        return SendNetworkFrame(to) ? TRANSFER_DONE : TRANSFER_NOT_SENT;
    AwaitReplyFrom(device);
    return TRANSFER_PENDING;
}

int CDeviceManager::SendReceiveWifiData(COBDevice* device, bool reply)
{
    QHostAddress to;
    const int started = StartNetworkTransfer(device, reply, true, to);
    if (started != TRANSFER_PENDING)
        return started;
    const qint64 start = OBClock().NowMs();
    for (int poll = 0;;) {
        // Sends at polls 0, 10, 20 and so on; with 100 ms per poll that is about once a second.
        // The frame was encrypted once and is repeated unchanged.
        if (poll % PollsPerResend == 0 && !SendNetworkFrame(to))
            return TRANSFER_NOT_SENT;
        ++poll;
        PollPause(PollMs);
        // Tested before the time-out, so a reply that arrives during the last pause still counts.
        if (m_replyReceived)
            return TRANSFER_DONE;
        if (IsRetired(device)) // a "RESET" came from it meanwhile
            return TRANSFER_NO_REPLY;
        if (ElapsedMs(start) >= GetReplyTimeout()) {
            device->nFailures = -1;
            // The record leaves the lists but stays allocated, so the caller's pointer remains
            // valid after the failure.
            RetireNetworkDevice(device);
            return TRANSFER_NO_REPLY;
        }
    }
}

int CDeviceManager::SendReceiveEthernetData(COBDevice* device, bool reply, bool cipherPayload)
{
    QHostAddress to;
    const int started = StartNetworkTransfer(device, reply, cipherPayload, to);
    if (started != TRANSFER_PENDING)
        return started;
    if (!SendNetworkFrame(to))
        return TRANSFER_NOT_SENT;
    const qint64 start = OBClock().NowMs();
    // Shorter time-outs are probes that must not rebind the socket.
    bool reconnect = GetReplyTimeout() == DefaultReplyTimeoutMs;
    for (;;) {
        PollPause(PollMs);
        if (m_replyReceived)
            return TRANSFER_DONE;
        if (IsRetired(device))
            return TRANSFER_NO_REPLY;
        const qint64 elapsed = ElapsedMs(start);
        // Before 2000 ms only a reply or a reset ends the wait, so a 500 ms time-out also lasts
        // about 2000 ms.
        if (elapsed < EthernetReconnectMs)
            continue;
        if (reconnect) {
            // Cleared first, so the socket is bound again at most once per transfer. The start
            // time is kept: the time-out still counts from the first send.
            reconnect = false;
            // The address the user chose, not the socket's own: a socket bound to every
            // address would report 0.0.0.0 and lose the broadcast address.
            Connect(m_localAddress);
            // If the binding failed, the descriptor is -1 and this send fails too, which ends the
            // transfer.
            if (!SendNetworkFrame(to))
                return TRANSFER_NOT_SENT;
        } else if (elapsed >= GetReplyTimeout()) {
            // Unlike the Wi-Fi case, the interface is only marked closed and stays in the lists.
            device->nFailures = -1;
            return TRANSFER_NO_REPLY;
        }
    }
}

// ---- Discovery ----

void CDeviceManager::SearchWifiDevices(int key)
{
    // Repeats the search every 200 ms for 2000 ms, about ten sends; the Ethernet search sends once
    // and listens for 500 ms.
    SearchNetworkDevices(key, WifiSearchPeriodMs, WifiSearchMs, true);
}

void CDeviceManager::SearchEthernetDevices(int key)
{
    SearchNetworkDevices(key, EthernetSearchPollMs, EthernetSearchMs, false);
}

void CDeviceManager::SearchNetworkDevices(int key, int pollMs, int durationMs, bool resend)
{
    if (!m_connected)
        return;
    m_networkKey = key;
    const QByteArray local = m_localAddress.toUtf8();
    SetGenericTransmitBuffer();
    // The payload carries the chosen local address as text, cut to what fits beside the frame's
    // overhead.
    const int n = std::min(int(local.size()), TxBufferSize - Overhead);
    std::copy_n(local.constData(), n, m_txBuffer + Payload);
    SetTxPayloadLength(n);
    m_txBuffer[Direction] = Read;
    m_txBuffer[Command] = NetworkCommand;
    m_txBuffer[GetCommandIndex(NetworkCommand)] = DiscoverySub;
    if (!EncryptPacket(key, true) || !SetTxChecksum())
        return;

    // Switched on only once the frame is ready, so an early return leaves the former search
    // results alone. It stays on after the loop, and late answers are still collected.
    m_searching = true;
    m_foundAddresses.clear();
    m_foundNormal.clear();
    // If both texts are empty, the address is null and SendNetworkBytes refuses it: the search
    // runs its time and sends nothing.
    const QHostAddress to(m_discoveryAddress.isEmpty() ? m_broadcastAddress : m_discoveryAddress);
    const qint64 start = OBClock().NowMs();
    bool send = true;
    do {
        if (send)
            SendNetworkFrame(to);
        send = resend;
        PollPause(pollMs);
    } while (ElapsedMs(start) < durationMs);
}

int CDeviceManager::GetNumberOfConnectedNetworkDevices()
{
    // Must be called before opening: while the search mode is on, AnalysePacket treats every frame
    // as a search answer and no reply ends a wait.
    m_searching = false;
    return m_foundAddresses.size();
}

// ---- Opening ----

CNetworkDevice* CDeviceManager::OpenWifiDevice(int index)
{
    return OpenNetworkDevice(index, DEVICE_WIFI);
}

CNetworkDevice* CDeviceManager::OpenEthernetDevice(int index)
{
    return OpenNetworkDevice(index, DEVICE_ETHERNET);
}

CNetworkDevice* CDeviceManager::OpenNetworkDevice(int index, eDeviceCom com)
{
    if (!m_connected || index < 0 || index >= m_foundAddresses.size())
        return nullptr;
    auto* device = new CNetworkDevice(m_foundAddresses[index], com, m_networkKey);
    const bool inBootloader = !m_foundNormal[index];
    // Later entries move down by one. To open three found interfaces, use index 0 three times or
    // go from 2 down to 0.
    m_foundAddresses.removeAt(index);
    m_foundNormal.removeAt(index);
    if (inBootloader) {
        // Kept, closed, so that its firmware can be written again.
        device->bNotResponding = true;
        m_networkDevices.append(device);
        AddDevice(device);
        return nullptr;
    }
    // The record is not listed yet, so the close inside a failed opening finds nothing to delete
    // and this delete is the only one.
    if (!OpenNetworkInterface(device)) {
        delete device;
        return nullptr;
    }
    m_networkDevices.append(device);
    AddDevice(device);
    return device;
}

bool CDeviceManager::OpenWifiInterface(CNetworkDevice* device)
{
    return OpenNetworkInterface(device);
}

bool CDeviceManager::OpenEthernetInterface(CNetworkDevice* device)
{
    return OpenNetworkInterface(device);
}

bool CDeviceManager::OpenNetworkInterface(CNetworkDevice* device)
{
    if (!device)
        return false;
    InitTransmitBuffer(OpenSub, NetworkCommand, 0);
    if (!EncryptPacket(device->nKey, true) || !SetTxChecksum())
        return false;
    AwaitReplyFrom(device);
    const qint64 start = OBClock().NowMs();
    for (;;) {
        // Sent again every 500 ms until a reply comes, about 20 times within the 10000 ms limit.
        if (!SendNetworkFrame(device->address))
            return false;
        PollPause(OpenPollMs);
        if (m_replyReceived) {
            device->nFailures = 0;
            return true;
        }
        if (IsRetired(device))
            return false;
        if (ElapsedMs(start) >= OpenTimeoutMs) {
            // A negative count would make StartNetworkTransfer refuse the close command that
            // CloseNetworkDevice may send.
            device->nFailures = 0;
            // Deletes a record that is still listed, so after a failed reopening the caller must
            // look for its pointer in the list before using it.
            CloseNetworkDevice(device);
            return false;
        }
    }
}

// ---- Addresses of the machine ----

void CDeviceManager::GetNetworkInterfaces(QStringList& names, QStringList& addresses)
{
    // Names and addresses are appended in pairs, so an index into one fits the other if both lists
    // started with equal length.
    names.append(QStringLiteral("Localhost : ") + LoopbackText);
    addresses.append(LoopbackText);
    static const QRegularExpression ipv4(QStringLiteral("^(([0-2]?[0-9][0-9]?)(\\.|$)){4}$"));
    for (const SNetAddress& entry : CNetInterfaces::All()) {
        const QString ip = entry.ip.toString();
        // Loopback is already the first entry; the pattern keeps out IPv6 texts.
        if (ip == LoopbackText || !ipv4.match(ip).hasMatch())
            continue;
        names.append(entry.interfaceName + QStringLiteral(" : ") + ip);
        addresses.append(ip);
    }
}
