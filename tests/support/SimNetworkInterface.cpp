/*
 * Plays interfaces on loop-back UDP that answer a manager's requests on the injected clock. A
 * datagram enters through Pump() or straight through Receive(), is recorded with its arrival time,
 * and is then handled as a reset, as boot-loader input or as a command frame for the codec.
 * Answers are not sent at once but queued with a due time, and Pump() sends the due ones after it
 * has read its socket. The network's hub hands a broadcast datagram to its interfaces before
 * pumping them, so an undelayed answer leaves in the same pump.
 */
#include "support/SimNetworkInterface.h"

#include "frame/OBClock.h"

#include <QNetworkDatagram>

namespace
{
// On Unix ShareAddress is the flag that lets sockets share an address and port, on Windows it is
// ReuseAddressHint, so both are set.
constexpr QUdpSocket::BindMode Shared = QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint;
const QHostAddress Manager(QStringLiteral("127.0.0.1"));

bool IsDmxWrite(const SimFrame& frame)
{
    return frame.Direction() == 0x20 && (frame.Command() == 0x10 || frame.Command() == 0x12);
}
} // namespace

CSimNetworkInterface::CSimNetworkInterface(const QString& address, quint16 interfacePort,
                                           quint16 managerPort, bool ethernet, int key)
    : codec(key)
    , m_address(address)
    , m_managerPort(managerPort)
    , m_ethernet(ethernet)
{
    m_bound = m_socket.bind(m_address, interfacePort, Shared);
}

void CSimNetworkInterface::Receive(const QByteArray& data, const QHostAddress& from, quint16 port)
{
    // Read once, so that the arrival time, the request time and the base of the reply's due time
    // agree.
    const qint64 now = OBClock().NowMs();
    datagrams.append(data);
    arrivalsMs.append(now);
    if (data == "RESET") {
        ++resetsReceived;
        return;
    }
    // Datagrams that begin with these four bytes still go to the codec in boot mode; the others
    // are taken as boot packets.
    if ((bootMode || bootloader) && !data.startsWith(QByteArray("\x55\xAA\x55\x11", 4))) {
        BootInput(data, from, port);
        return;
    }
    // Ethernet interfaces take DMX levels plain; the header tells which request it is.
    bool ciphered = true;
    // This trial parse serves only to read the header, and its payload is dropped. It leaves
    // codec.requests alone; Respond() below parses again with the right flag and records the
    // request.
    SimFrame probe;
    if (m_ethernet && codec.ParseRequest(data, true, probe) && IsDmxWrite(probe))
        ciphered = false;
    // An empty reply cannot mark a bad frame, because a DMX write 0x10 is good and has none. The
    // growth of codec.requests tells the two apart.
    const int before = codec.requests.size();
    QByteArray reply = codec.Respond(data, ciphered, fault);
    if (codec.requests.size() == before)
        return; // not a frame
    // Appended once for each request Respond() recorded, since RequestTimes() reads both lists
    // with the same index.
    m_requestTimes.append(now);
    if (codec.requests.last().Command() == 0x40 && codec.requests.last().Sub() == 0x10) {
        bootMode = true;
        if (!silent)
            m_pending.append({now + delayMs, QByteArray(1, bootStatus), from, port});
        return;
    }
    if (silent || reply.isEmpty())
        return;
    // Replaced only after the empty test, so a request that gets no reply does not get this text
    // either.
    if (bootloader)
        reply = QByteArrayLiteral("BOOTLOADER");
    m_pending.append({now + delayMs, reply, from, port});
}

void CSimNetworkInterface::BootInput(const QByteArray& data, const QHostAddress& from, quint16 port)
{
    bootDatagrams.append(data);
    if (data.size() < 2)
        return;
    // The length counts the two leading bytes too: the packet 03 25 25 carries the single byte '%'
    // (0x25), whose sum is also 0x25. Datagrams shorter than their length get no answer, and bytes
    // beyond it are ignored.
    const int total = uint8_t(data[0]);
    if (total < 2 || data.size() < total)
        return;
    const QByteArray payload = data.mid(2, total - 2);
    unsigned sum = 0;
    for (char c : payload)
        sum += uint8_t(c);
    const bool good = (sum & 0xFF) == uint8_t(data[1]);
    char ack = good ? char(0xCC) : '3';
    if (good) {
        bootPackets.append(payload);
        // A restart returns before any acknowledgement and uses up none of dropAcks.
        if (!payload.isEmpty() && payload[0] == '%') {
            ++bootResets;
            bootMode = false;
            bootloader = false;
            return;
        }
        if (dropAcks > 0) {
            --dropAcks;
            return;
        }
        if (refuseBlocks && !payload.isEmpty() && payload[0] == '$')
            ack = '3';
    }
    m_pending.append({OBClock().NowMs() + delayMs, QByteArray(1, ack), from, port});
}

void CSimNetworkInterface::Pump()
{
    while (m_bound && m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram d = m_socket.receiveDatagram();
        Receive(d.data(), d.senderAddress(), quint16(d.senderPort()));
    }
    // Read after the receive loop, so that answers queued there with no delay are already due.
    const qint64 now = OBClock().NowMs();
    for (int i = 0; i < m_pending.size();) {
        if (m_pending[i].dueMs > now) {
            ++i;
            continue;
        }
        // Taking the entry moves the next one to index i, so i advances only past entries that
        // stay.
        const Pending p = m_pending.takeAt(i);
        m_socket.writeDatagram(p.data, p.to, p.port);
    }
}

bool CSimNetworkInterface::SendToManager(const QByteArray& data)
{
    return m_socket.writeDatagram(data, Manager, m_managerPort) == data.size();
}

int CSimNetworkInterface::CountRequests(unsigned char command, unsigned char sub) const
{
    return RequestTimes(command, sub).size();
}

QList<qint64> CSimNetworkInterface::RequestTimes(unsigned char command, unsigned char sub) const
{
    QList<qint64> times;
    for (int i = 0; i < codec.requests.size(); ++i)
        if (codec.requests[i].Command() == command && codec.requests[i].Sub() == sub)
            times.append(m_requestTimes[i]);
    return times;
}

CSimNetwork::CSimNetwork(quint16 interfacePort, quint16 managerPort)
    : m_interfacePort(interfacePort)
    , m_managerPort(managerPort)
{
}

bool CSimNetwork::Listen(const QString& hubAddress)
{
    return m_hub.bind(QHostAddress(hubAddress), m_interfacePort, Shared);
}

CSimNetworkInterface& CSimNetwork::Add(const QString& address, bool ethernet, int key)
{
    // Each interface is held by pointer, so references returned earlier stay valid when the vector
    // grows.
    interfaces.push_back(
        std::make_unique<CSimNetworkInterface>(address, m_interfacePort, m_managerPort, ethernet, key));
    return *interfaces.back();
}

void CSimNetwork::Pump()
{
    // Without a successful Listen() the hub is skipped and the interfaces are still pumped.
    while (m_hub.state() == QAbstractSocket::BoundState && m_hub.hasPendingDatagrams()) {
        const QNetworkDatagram d = m_hub.receiveDatagram();
        for (auto& sim : interfaces)
            sim->Receive(d.data(), d.senderAddress(), quint16(d.senderPort()));
    }
    for (auto& sim : interfaces)
        sim->Pump();
}
