#include "links/ArtNetManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStringList>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "frame/MainWndHost.h"
#include "frame/OBClock.h"
#include "frame/OBOem.h"
#include "links/ArtNetBatch.h"
#include "links/NetChangeWatch.h"
#include "links/NetInterfaces.h"

namespace {

// How often the chosen interface is looked for, and the main window's Art-Net indicator.
const int INTERFACE_CHECK_MS = 1000;
const int ARTNET_ERROR_INDICATOR = 2;

const char ARTNET_ID[8] = {'A', 'r', 't', '-', 'N', 'e', 't', 0};
const char SYNC_ID[8] = {'M', 'a', 'd', 'r', 'i', 'x', 'N', 0};
QString g_defaultVirtualAddress = QStringLiteral("2.0.0.11");

// "0x00".."0x0F" for 0..15, empty otherwise.
QString HexText(int value)
{
    if (value < 0 || value > 15)
        return QString();
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// Names are stored between "|" separators: a "|" inside a name (node names come from the
// network) is written as "%7C", and "%" as "%25" so that the escape reads back unchanged.
// Other "%" sequences are left alone, so texts written before keep their meaning.
QString EscapeName(const QString& name)
{
    QString out = name;
    out.replace(QLatin1Char('%'), QLatin1String("%25"));
    out.replace(QLatin1Char('|'), QLatin1String("%7C"));
    return out;
}

QString UnescapeName(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QStringRef code = text.midRef(i + 1, 2);
        if (text[i] == QLatin1Char('%') && code.compare(QLatin1String("25")) == 0) {
            out += QLatin1Char('%');
            i += 2;
        } else if (text[i] == QLatin1Char('%') && code.compare(QLatin1String("7C"), Qt::CaseInsensitive) == 0) {
            out += QLatin1Char('|');
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A fixed-width name field up to its first zero byte.
QByteArray FieldBytes(const char* data, int width)
{
    const void* zero = std::memchr(data, 0, width);
    return QByteArray(data, zero ? int(static_cast<const char*>(zero) - data) : width);
}

void CopyName(unsigned char* field, int width, const QString& name)
{
    std::memset(field, 0, width);
    const QByteArray bytes = name.toUtf8();
    std::memcpy(field, bytes.constData(), std::min(width, bytes.size()));
}

// Where broadcasts go: the configured address, else the bound interface's broadcast address
// (the fallback setting when the address is on no interface), else nowhere.
QHostAddress FindBroadcastAddress(const CArtNetOptions& options, const QString& bound)
{
    if (!options.broadcastAddress.isEmpty())
        return QHostAddress(options.broadcastAddress);
    if (bound.isEmpty())
        return QHostAddress();
    return CNetInterfaces::BroadcastFor(bound, options.fallbackBroadcast);
}

void WriteHeader(unsigned char* packet, const char* id, int opCode)
{
    std::memcpy(packet, id, 8);
    packet[8] = opCode & 0xFF;
    packet[9] = (opCode >> 8) & 0xFF;
}

} // namespace

// ---------------------------------------------------------------------------------------

CArtNetPort::CArtNetPort(int subNet, int universe, int nbUniverses)
    : m_iPortAddress(subNet * 16 + universe)
{
    m_iUniverse = m_iPortAddress % std::max(1, nbUniverses);
    UpdateStrUniverse(subNet, universe);
}

CArtNetPort::CArtNetPort(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() != 3) {
        m_strUniverse = HexText(0);
        return;
    }
    m_iPortAddress = parts[0].toInt();
    m_iUniverse = parts[1].toInt();
    m_strUniverse = parts[2];
}

void CArtNetPort::UpdateStrUniverse(int /*subNet*/, int universe)
{
    m_strUniverse = HexText(universe);
}

QString CArtNetPort::SavePort() const
{
    return QStringLiteral("%1;%2;%3").arg(m_iPortAddress).arg(m_iUniverse).arg(m_strUniverse);
}

// ---------------------------------------------------------------------------------------

CArtNetNode::CArtNetNode(int subNet, const QHostAddress& address, const QString& shortName,
                         const QString& longName, bool isVirtual)
    : m_bVirtual(isVirtual), m_strSubNet(HexText(subNet)), m_strShortName(shortName),
      m_strLongName(longName), m_address(address)
{
}

CArtNetNode::CArtNetNode(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() <= 5) {
        m_bVirtual = true;
        m_strSubNet = HexText(0);
        m_strShortName = QStringLiteral("Node");
        m_strLongName = QStringLiteral("Virtual Node");
        m_address.setAddress(g_defaultVirtualAddress);
        m_ports.append(CArtNetPort(QString()));
        return;
    }
    m_address.setAddress(parts[0]);
    m_strSubNet = parts[1];
    m_strShortName = UnescapeName(parts[2]);
    m_strLongName = UnescapeName(parts[3]);
    m_bVirtual = parts[4].toInt() == 1;
    for (int i = 5; i < parts.size(); ++i)
        m_ports.append(CArtNetPort(parts[i]));
}

void CArtNetNode::UpdateStrSubNet(int subNet)
{
    m_strSubNet = HexText(subNet);
}

QString CArtNetNode::SaveNode() const
{
    QString text = QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(m_address.isNull() ? QString() : m_address.toString(), m_strSubNet,
                            EscapeName(m_strShortName), EscapeName(m_strLongName),
                            QString::number(m_bVirtual ? 1 : 0));
    for (const CArtNetPort& port : m_ports)
        text += QLatin1Char('|') + port.SavePort();
    return text;
}

bool CArtNetNode::operator==(const CArtNetNode& other) const
{
    if (m_address != other.m_address || m_strSubNet != other.m_strSubNet)
        return false;
    if (!m_bVirtual || !other.m_bVirtual) {
        if (m_strShortName != other.m_strShortName || m_strLongName != other.m_strLongName
            || m_bVirtual != other.m_bVirtual)
            return false;
    }
    if (m_ports.size() != other.m_ports.size())
        return false;
    for (const CArtNetPort& port : m_ports) {
        const bool found = std::any_of(other.m_ports.begin(), other.m_ports.end(),
                                       [&](const CArtNetPort& p) { return p.m_iPortAddress == port.m_iPortAddress; });
        if (!found)
            return false;
    }
    return true;
}

QString CArtNetNode::GetDefaultVirtualAddress() { return g_defaultVirtualAddress; }

void CArtNetNode::SetDefaultVirtualAddress(const QString& address) { g_defaultVirtualAddress = address; }

// ---------------------------------------------------------------------------------------

CArtNetManager::CArtNetManager(int nbUniverses, QObject* parent)
    : QObject(parent), m_nbUniverses(std::max(1, nbUniverses))
{
    WriteHeader(m_poll, ARTNET_ID, 0x2000);
    m_poll[11] = 14;  // protocol version
    m_poll[12] = 6;   // TalkToMe: replies whenever a node changes, and its diagnostics
    m_poll[13] = 0;

    WriteHeader(m_reply, ARTNET_ID, 0x2100);
    m_reply[14] = ARTNET_PORT & 0xFF;
    m_reply[15] = ARTNET_PORT >> 8;
    m_reply[16] = 1;     // VersInfoH
    m_reply[23] = 0xD0;  // Status1

    WriteHeader(m_dmx, ARTNET_ID, 0x5000);
    m_dmx[11] = 14;
    m_dmx[16] = 2;  // Length 512, high byte first
    m_dmx[17] = 0;

    WriteHeader(m_sync, SYNC_ID, 0x5101);
    m_sync[11] = 14;
}

CArtNetManager::~CArtNetManager()
{
    Disconnect();
}

void CArtNetManager::SetOptions(const CArtNetOptions& options)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_options = options;
    m_sendPort = options.port;
    UpdateBroadcastAddress();
}

CArtNetOptions CArtNetManager::GetOptions() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_options;
}

void CArtNetManager::SetNames(const QString& shortName, const QString& longName)
{
    CopyName(m_shortName, sizeof(m_shortName), shortName);
    CopyName(m_longName, sizeof(m_longName), longName);
}

bool CArtNetManager::Connect(const QString& address)
{
    if (m_bConnected) {
        Disconnect();
    } else {
        delete m_socket;
        m_socket = new QUdpSocket(this);
        connect(m_socket, &QUdpSocket::readyRead, this, &CArtNetManager::ReadPacket);
    }
    if (address.isEmpty())
        return false;

    const bool local = address == QLatin1String("127.0.0.1");
    const QHostAddress bindTo(local ? QHostAddress::LocalHost : QHostAddress::AnyIPv4);
    if (!m_socket->bind(bindTo, m_options.port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return false;

    SNetAddress owner;
    const QString hardware = CNetInterfaces::Find(address, owner) ? owner.hardware : QString();

    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_strBoundAddress = address;
    m_strHardwareAddress = hardware;
    // The sends' own descriptor: swapped in, so a send under way keeps the one it has.
    const int fd = ::dup(int(m_socket->socketDescriptor()));
    std::atomic_store(&m_sendSocket, fd < 0 ? std::shared_ptr<const SSendSocket>()
                                            : std::make_shared<const SSendSocket>(fd));
    m_bConnected = true;
    m_bInterfaceLost = false;
    m_bWatched = !local;
    UpdateBroadcastAddress();
    // Bound to every address, the socket would send through whatever interface the default
    // route takes once the chosen one loses its address: the choice is watched instead.
    if (!local) {
        if (!m_interfaceTimer) {
            m_interfaceTimer = new QTimer(this);
            m_interfaceTimer->setInterval(INTERFACE_CHECK_MS);
            connect(m_interfaceTimer, &QTimer::timeout, this, &CArtNetManager::CheckInterface);
        }
        m_interfaceTimer->start();
    } else if (m_interfaceTimer) {
        m_interfaceTimer->stop();
    }
    return true;
}

void CArtNetManager::CheckInterface()
{
    if (!m_bConnected || m_strBoundAddress == QLatin1String("127.0.0.1"))
        return;
    SNetAddress found;
    const bool present = CNetInterfaces::Find(m_strBoundAddress, found);
    if (!present) {
        if (!m_bInterfaceLost.exchange(true))
            std::atomic_store(&m_sendSocket, std::shared_ptr<const SSendSocket>());
        if (!m_bLostShown) {
            m_bLostShown = true;
            MainWndHost().Error(ARTNET_ERROR_INDICATOR, true);
        }
    } else if (m_bInterfaceLost) {
        // Bound again, which also takes the interface's broadcast address anew.
        if (Connect(QString(m_strBoundAddress))) {
            if (m_bLostShown)
                MainWndHost().Error(ARTNET_ERROR_INDICATOR, false);
            m_bLostShown = false;
        } else {
            m_bInterfaceLost = true;
        }
    }
}

bool CArtNetManager::OutputInterfaceLost()
{
    if (m_bInterfaceLost)
        return true;
    if (!m_bWatched)
        return false;
    if (!m_changes)
        m_changes = std::make_unique<CNetChangeWatch>();
    // The whole list is read only when the kernel announced a change or a send failed: on
    // every other cycle this is one system call that finds nothing waiting.
    const bool look = m_changes->Changed() || m_bSendFailed;
    m_bSendFailed = false;
    if (!look)
        return false;
    QString bound;
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        bound = m_strBoundAddress;
    }
    SNetAddress found;
    if (CNetInterfaces::Find(bound, found))
        return false;
    LoseInterface();
    return true;
}

void CArtNetManager::LoseInterface()
{
    if (m_bInterfaceLost.exchange(true))
        return;
    std::atomic_store(&m_sendSocket, std::shared_ptr<const SSendSocket>());
    // The indicator and the watch for the address's return are the GUI thread's.
    QMetaObject::invokeMethod(this, &CArtNetManager::CheckInterface, Qt::QueuedConnection);
}

bool CArtNetManager::IsAddressError(int error)
{
    return error == EADDRNOTAVAIL || error == ENETUNREACH || error == ENETDOWN || error == ENODEV ||
           error == EHOSTUNREACH;
}

void CArtNetManager::Disconnect()
{
    if (!m_bConnected)
        return;
    // A send in progress holds its own descriptor, closed as it ends: nothing waits here.
    std::atomic_store(&m_sendSocket, std::shared_ptr<const SSendSocket>());
    m_socket->abort();
    m_bConnected = false;
    m_bInterfaceLost = false;
    m_bWatched = false;
    if (m_interfaceTimer)
        m_interfaceTimer->stop();
}

void CArtNetManager::UpdateBroadcastAddress()
{
    m_broadcast = FindBroadcastAddress(m_options, m_strBoundAddress);
    m_broadcastIpv4 = m_broadcast.toIPv4Address();
}

QHostAddress CArtNetManager::GetBroadcastAddress() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_broadcast;
}

void CArtNetManager::Send(const unsigned char* data, int size, quint32 ipv4) const
{
    // Held for the send: the descriptor stays open (and its number not reused) under it.
    const std::shared_ptr<const SSendSocket> socket = std::atomic_load(&m_sendSocket);
    if (!socket || ipv4 == 0)
        return;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(m_sendPort.load());
    to.sin_addr.s_addr = htonl(ipv4);
    // Send errors are not looked at: the next cycle sends again.
    (void)::sendto(socket->fd, data, size, 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
}

CArtNetManager::SSendSocket::~SSendSocket()
{
    ::close(fd);
}

void CArtNetManager::DetectNodes()
{
    if (!m_bConnected)
        return;
    Send(m_poll, ARTNET_POLL_SIZE, m_broadcastIpv4);
    // Replies are read by the socket's notifications while events are processed.
    for (int i = 0; i < 10; ++i) {
        OBClock().SleepMs(100);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// ---------------------------------------------------------------------------------------

int CArtNetManager::GetNbNodes() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_nodes.size();
}

int CArtNetManager::GetNbVirtualNodes() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return int(std::count_if(m_nodes.begin(), m_nodes.end(), [](const CArtNetNode& n) { return n.m_bVirtual; }));
}

bool CArtNetManager::Contains(const CArtNetNode& node) const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return std::any_of(m_nodes.begin(), m_nodes.end(), [&](const CArtNetNode& n) { return n == node; });
}

void CArtNetManager::AddVirtualNode(const CArtNetNode& node)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_nodes.append(node);
    }
    emit nodeDetected();
}

void CArtNetManager::AddConfigNode(const CArtNetNode& node)
{
    m_configNodes.append(node);
}

void CArtNetManager::AddConfigNodes()
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_nodes.append(m_configNodes);
        m_configNodes.clear();
    }
    emit nodeDetected();
}

void CArtNetManager::ClearConfig()
{
    m_configNodes.clear();
}

void CArtNetManager::RemoveAll()
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_nodes.clear();
        m_nodeBoundTraced = false;
    }
    emit nodeDetected();
}

void CArtNetManager::RemoveNode(int i)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        if (i < 0 || i >= m_nodes.size())
            return;
        m_nodes.removeAt(i);
    }
    emit nodeDetected();
}

void CArtNetManager::ClearNodes()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_nodeBoundTraced = false;
    for (int i = m_nodes.size() - 1; i >= 0; --i) {
        if (!m_nodes[i].m_bVirtual)
            m_nodes.removeAt(i);
    }
}

void CArtNetManager::SetNodeConfig(CArtNetNode& node) const
{
    for (const CArtNetNode& config : m_configNodes) {
        if (!(config == node))
            continue;
        // Equal nodes have the same port count.
        for (int j = 0; j < node.m_ports.size(); ++j)
            node.m_ports[j].m_iUniverse = config.m_ports[j].m_iUniverse;
        return;
    }
}

void CArtNetManager::UpdateNodeConfig(int i)
{
    if (i < 0 || i >= m_nodes.size())
        return;
    const CArtNetNode& node = m_nodes[i];
    for (CArtNetNode& config : m_configNodes) {
        if (!(config == node))
            continue;
        for (int j = 0; j < node.m_ports.size(); ++j)
            config.m_ports[j].m_iUniverse = node.m_ports[j].m_iUniverse;
        return;
    }
}

// ---------------------------------------------------------------------------------------

void CArtNetManager::CollectDmxTargets(std::vector<SArtNetTarget>& targets, int universes) const
{
    targets.clear();
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    for (const CArtNetNode& node : m_nodes) {
        const quint32 ipv4 = node.m_address.toIPv4Address();
        const size_t first = targets.size();
        for (int p = 0; p < node.m_ports.size(); ++p) {
            const CArtNetPort& port = node.m_ports.at(p);
            if (port.m_iUniverse < 0 || port.m_iUniverse >= universes)
                continue;
            // Ports of one node on one universe take it once: the node outputs it on each.
            const bool known = std::any_of(targets.begin() + first, targets.end(), [&](const SArtNetTarget& t) {
                return t.portAddress == port.m_iPortAddress;
            });
            if (!known)
                targets.push_back({ipv4, p, port.m_iPortAddress, port.m_iUniverse});
        }
    }
}

void CArtNetManager::WriteDmx(unsigned char* packet, int port, int portAddress, const unsigned char* levels) const
{
    std::memcpy(packet, m_dmx, 18);
    packet[12] = static_cast<unsigned char>(m_iSequence.load());
    packet[13] = port & 0xFF;
    packet[14] = portAddress & 0xFF;
    packet[15] = (portAddress >> 8) & 0xFF;
    std::memcpy(packet + 18, levels, 512);
}

void CArtNetManager::SendDmx(quint32 ipv4, int port, int portAddress, const unsigned char* levels) const
{
    unsigned char packet[ARTNET_DMX_SIZE];
    WriteDmx(packet, port, portAddress, levels);
    Send(packet, ARTNET_DMX_SIZE, ipv4);
}

static_assert(int(CArtNetBatch::PacketSize) == int(ARTNET_DMX_SIZE), "the batch holds ArtDmx packets");

CArtNetBatch& CArtNetManager::Batch()
{
    if (!m_batch)
        m_batch = std::make_unique<CArtNetBatch>();
    return *m_batch;
}

void CArtNetManager::SetOutputSegmentation(bool on)
{
    Batch().SetSegmentation(on);
}

void CArtNetManager::SetOutputSendMessages(CArtNetBatch::SendMessages send)
{
    Batch().SetSendMessages(send);
}

void CArtNetManager::SendDmxFrame(const std::vector<SArtNetTarget>& targets,
                                  const std::function<const unsigned char*(int universe)>& levels)
{
    SendFrame(targets, levels, false, false);
}

void CArtNetManager::SendDmxCycle(const std::vector<SArtNetTarget>& targets,
                                  const std::function<const unsigned char*(int universe)>& levels, bool sync)
{
    SendFrame(targets, levels, true, sync);
}

void CArtNetManager::SendFrame(const std::vector<SArtNetTarget>& targets,
                               const std::function<const unsigned char*(int universe)>& levels, bool step, bool sync)
{
    // Taken once for the whole cycle: the descriptor stays open under it.
    const std::shared_ptr<const SSendSocket> socket =
        OutputInterfaceLost() ? nullptr : std::atomic_load(&m_sendSocket);
    const bool syncs = step && sync;
    if (!socket || (targets.empty() && !syncs)) {
        if (step)
            StepSequence(sync);
        return;
    }
    CArtNetBatch& batch = Batch();
    const int frame = int(targets.size());
    const int count = frame + (syncs ? 2 : 0);
    unsigned char* packets = batch.Reserve(count);
    const quint32 broadcast = m_broadcastIpv4;
    for (int i = 0; i < frame; ++i) {
        const SArtNetTarget& target = targets[size_t(i)];
        const unsigned char* universe = levels(target.universe);
        if (!universe)
            continue;
        WriteDmx(packets + size_t(i) * ARTNET_DMX_SIZE, target.port, target.portAddress, universe);
        batch.SetDestination(i, target.broadcast ? broadcast : target.ipv4);
    }
    // As IncreaseDmxSeqNumber sends them: the sync with the sequence written last time, the
    // step, the sync with the next one.
    if (syncs)
        std::memcpy(packets + size_t(frame) * ARTNET_DMX_SIZE, m_sync, ARTNET_SYNC_SIZE);
    if (step)
        StepSequence(sync);
    if (syncs) {
        std::memcpy(packets + size_t(frame + 1) * ARTNET_DMX_SIZE, m_sync, ARTNET_SYNC_SIZE);
        batch.SetDestination(frame, broadcast, ARTNET_SYNC_SIZE);
        batch.SetDestination(frame + 1, broadcast, ARTNET_SYNC_SIZE);
    }
    // Other send errors are not looked at: the next cycle sends again.
    if (IsAddressError(batch.Send(socket->fd, m_sendPort, count, socket->segment)))
        m_bSendFailed = true;
}

void CArtNetManager::SendDmxPacket(const SArtNetTarget& target, const unsigned char* levels)
{
    SendDmx(target.ipv4, target.port, target.portAddress, levels);
}

void CArtNetManager::SendDmxPacket(int iNode, int iPort, const unsigned char* levels)
{
    quint32 ipv4 = 0;
    int portAddress = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        // The list may have shrunk since the caller read the counts.
        if (iNode < 0 || iNode >= m_nodes.size())
            return;
        const CArtNetNode& node = m_nodes.at(iNode);
        if (iPort < 0 || iPort >= node.m_ports.size())
            return;
        ipv4 = node.m_address.toIPv4Address();
        portAddress = node.m_ports.at(iPort).m_iPortAddress;
    }
    SendDmx(ipv4, iPort, portAddress, levels);
}

void CArtNetManager::BroadcastDmxPacket(int universe, const unsigned char* levels)
{
    SendDmx(m_broadcastIpv4, 0, universe, levels);
}

void CArtNetManager::IncreaseDmxSeqNumber(bool sync)
{
    // The sync packet is the output thread's alone. Its first send still carries the
    // sequence written last time, so a frame is followed by the sequence it was sent with
    // and then the next one.
    if (sync)
        Send(m_sync, ARTNET_SYNC_SIZE, m_broadcastIpv4);
    StepSequence(sync);
    if (sync)
        Send(m_sync, ARTNET_SYNC_SIZE, m_broadcastIpv4);
}

void CArtNetManager::StepSequence(bool sync)
{
    const int next = (m_iSequence.load() + 1) % 256;
    m_iSequence = next;
    // The sync packet keeps the sequence of the last step that sent it.
    if (sync)
        m_sync[12] = static_cast<unsigned char>(next);
}

int CArtNetManager::GetSequence() const
{
    return m_iSequence;
}

// ---------------------------------------------------------------------------------------

void CArtNetManager::ReadPacket()
{
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const qint64 size = m_socket->pendingDatagramSize();
        QByteArray data(int(std::max<qint64>(size, 0)), 0);
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 read = m_socket->readDatagram(data.data(), data.size(), &sender, &senderPort);
        if (read < 0)
            break;
        if (read > 0 && !IsOwnDmx(data, sender, senderPort))
            AnalysePacket(data.left(int(read)), sender);
    }
}

bool CArtNetManager::IsOwnDmx(const QByteArray& packet, const QHostAddress& sender, quint16 senderPort) const
{
    // Broadcasts come back to the socket that sent them: a broadcast ArtDmx taken as input
    // would feed every output universe back into the input port. Polls and replies from the
    // same address and port still count: a visualiser on this machine may share the port.
    if (packet.size() < 10 || quint8(packet[8]) != 0x00 || quint8(packet[9]) != 0x50)
        return false;
    if (senderPort != m_options.port || m_strBoundAddress.isEmpty())
        return false;
    bool ok = false;
    const quint32 from = sender.toIPv4Address(&ok);
    return ok && from == QHostAddress(m_strBoundAddress).toIPv4Address();
}

void CArtNetManager::AnalysePacket(const QByteArray& packet, const QHostAddress& sender)
{
    // The whole identifier with its closing zero, and the exact little-endian opcode.
    if (packet.size() < 10 || std::memcmp(packet.constData(), ARTNET_ID, 8) != 0)
        return;
    const auto* p = reinterpret_cast<const unsigned char*>(packet.constData());
    const int opCode = p[8] | (p[9] << 8);
    // Every packet we take but the poll reply carries the protocol version after the opcode.
    const bool current = packet.size() >= 12 && (p[10] << 8 | p[11]) >= ARTNET_MIN_PROTOCOL;
    switch (opCode) {
    case 0x2100:
        AnalysePollReply(packet, sender);
        break;
    case 0x5000:
        // Orbena takes no Art-Net input: its levels come from its own show only.
        if (current && !IsOrbena())
            AnalyseDmx(packet);
        break;
    case 0x2000:
        if (current && packet.size() >= ARTNET_POLL_SIZE)
            AnswerPoll(sender);
        break;
    default:
        break;
    }
}

void CArtNetManager::AnalysePollReply(const QByteArray& packet, const QHostAddress& sender)
{
    const auto* p = reinterpret_cast<const unsigned char*>(packet.constData());
    // A reply too short to hold its port count, types and output switches describes no
    // port: taking it would let any datagram with the header point the output anywhere.
    if (packet.size() < 174)
        return;
    const QByteArray shortBytes = FieldBytes(packet.constData() + 26, 18);
    const QString longName = QString::fromUtf8(FieldBytes(packet.constData() + 44, 64));
    // The Port-Address of the standard: Net (15 bits of which 7 are used) in the high byte,
    // then the low nibbles of SubSwitch and of each port's SwOut.
    const int net = p[18] & 0x7F;
    const int subNet = p[19] & 0x0F;
    int nbPorts = p[172] * 256 + p[173];
    if (nbPorts == 0)
        return;
    // The reply has room for four ports; a larger count would read other fields as
    // universes.
    nbPorts = std::min<int>(nbPorts, ARTNET_MAX_REPLY_PORTS);
    if (packet.size() < 190 + nbPorts)
        return;
    if (shortBytes == FieldBytes(reinterpret_cast<const char*>(m_shortName), sizeof(m_shortName)))
        return;

    CArtNetNode node(subNet, sender, QString::fromUtf8(shortBytes), longName, false);
    // BindIndex (offset 211) tells the nodes behind one address apart; older nodes leave it
    // out or write 0, which stands for the root node as 1 does.
    node.m_iBindIndex = packet.size() > 211 ? std::max<int>(1, p[211]) : 1;
    for (int i = 0; i < nbPorts; ++i) {
        // Only ports the reply marks as outputs (PortTypes bit 7) take DMX from the network.
        if (!(p[174 + i] & 0x80))
            continue;
        node.m_ports.append(CArtNetPort(net * 16 + subNet, p[190 + i] & 0x0F, m_nbUniverses));
    }
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        if (std::any_of(m_nodes.begin(), m_nodes.end(), [&](const CArtNetNode& n) { return n == node; }))
            return;
        // A node already listed that now answers with other names or ports (re-patched on
        // its own panel) is the same node: its record follows, so that the list, and the
        // project written from it, hold one record per node. A port whose address stays
        // keeps the universe the user gave it.
        const auto same = std::find_if(m_nodes.begin(), m_nodes.end(), [&](const CArtNetNode& n) {
            return !n.m_bVirtual && n.m_address == node.m_address && n.m_iBindIndex == node.m_iBindIndex;
        });
        if (same != m_nodes.end()) {
            SetNodeConfig(node);
            for (CArtNetPort& port : node.m_ports) {
                for (const CArtNetPort& old : same->m_ports) {
                    if (old.m_iPortAddress == port.m_iPortAddress) {
                        port.m_iUniverse = old.m_iUniverse;
                        break;
                    }
                }
            }
            *same = node;
        } else {
            if (m_nodes.size() >= ARTNET_MAX_NODES) {
                if (!m_nodeBoundTraced)
                    qDebug().noquote() << QStringLiteral("Art-Net: more than %1 nodes announced; further nodes are ignored.")
                                              .arg(int(ARTNET_MAX_NODES));
                m_nodeBoundTraced = true;
                return;
            }
            SetNodeConfig(node);
            m_nodes.append(node);
        }
    }
    emit nodeDetected();
}

void CArtNetManager::AnalyseDmx(const QByteArray& packet)
{
    // The header and the smallest Length, 2 channels (senders use it for tiny universes).
    if (packet.size() < 20)
        return;
    const auto* p = reinterpret_cast<const unsigned char*>(packet.constData());
    const int length = p[16] * 256 + p[17];
    const int wanted = std::min(length, 512);
    const int present = packet.size() - 18;
    // A datagram cut short of the channels its header announces is malformed: taking part
    // of it would mix one sender's frame with the previous one.
    if (present < wanted)
        return;
    std::memcpy(m_dmxInput, p + 18, wanted);
    emit artDmx(p[13], wanted);
}

void CArtNetManager::AnswerPoll(const QHostAddress& sender)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    unsigned char* r = m_reply;
    const QStringList ip = m_strBoundAddress.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        r[10 + i] = ip.size() == 4 ? ip[i].toInt() & 0xFF : 0;
    r[19] = m_options.inSubNet & 0xFF;
    std::memcpy(r + 26, m_shortName, sizeof(m_shortName));
    std::memcpy(r + 44, m_longName, sizeof(m_longName));
    // The reply describes at most four ports.
    const int nbPorts = std::clamp(m_options.inNbPorts, 0, int(ARTNET_MAX_REPLY_PORTS));
    r[172] = 0;
    r[173] = nbPorts;
    for (int i = 0; i < 4; ++i) {
        r[174 + i] = (i == 0 || i < nbPorts) ? 0x80 : 0;
        r[186 + i] = i < nbPorts ? i : 0;
        r[190 + i] = i < nbPorts ? i : 0;
    }
    const QStringList mac = m_strHardwareAddress.split(QLatin1Char(':'));
    for (int i = 0; i < 6; ++i)
        r[201 + i] = mac.size() == 6 ? mac[i].toInt(nullptr, 16) & 0xFF : 0;
    bool ok = false;
    const quint32 to = sender.toIPv4Address(&ok);
    if (ok)
        Send(m_reply, ARTNET_REPLY_SIZE, to);
}

// ---------------------------------------------------------------------------------------

void CArtNetManager::TraceSubNet(int subNet)
{
    if (subNet >= 0 && subNet <= 15)
        qDebug().noquote() << QStringLiteral("SubNet = %1").arg(HexText(subNet));
}

void CArtNetManager::TraceUniverse(int iPort, int universe)
{
    if (universe >= 0 && universe <= 15)
        qDebug().noquote() << tr("Universe Port %1 = %2").arg(iPort + 1).arg(HexText(universe));
}
