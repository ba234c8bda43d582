#include "links/3DManager.h"

#include "devices/DeviceKeys.h"
#include "frame/OBClock.h"
#include "links/NetInterfaces.h"

#include <QUdpSocket>

#include <algorithm>

C3DManager::C3DManager(QObject* parent) : QObject(parent) {}

C3DManager::~C3DManager()
{
    Disconnect();
}

bool C3DManager::IsSingleHost(const QHostAddress& address)
{
    if (address.isNull() || address.isMulticast() || address == QHostAddress::Broadcast
        || address == QHostAddress::AnyIPv4 || address == QHostAddress::AnyIPv6
        || address == QHostAddress::Any)
        return false;
    // A subnet's broadcast address would send the levels to every machine on it.
    return !CNetInterfaces::IsBroadcast(address);
}

bool C3DManager::Connect(const QString& address)
{
    if (m_bConnected) {
        Disconnect();
    } else {
        delete m_socket;
        m_socket = new QUdpSocket(this);
        connect(m_socket, &QUdpSocket::readyRead, this, &C3DManager::ReadPacket);
    }
    if (address.isEmpty())
        return false;
    const QHostAddress peer(m_options.visualiserAddress);
    if (!IsSingleHost(peer))
        return false;

    const bool local = address == QLatin1String("127.0.0.1");
    const QHostAddress bindTo(local ? QHostAddress::LocalHost : QHostAddress::AnyIPv4);
    if (!m_socket->bind(bindTo, m_options.listenPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return false;

    m_strOwnAddress = address;
    m_peer = peer;
    m_bConnected = true;
    return true;
}

void C3DManager::Disconnect()
{
    if (!m_bConnected)
        return;
    m_socket->abort();
    m_bConnected = false;
    m_bStreaming = false;
}

void C3DManager::ReadPacket()
{
    if (!m_socket)
        return;
    while (m_socket->hasPendingDatagrams()) {
        const qint64 size = m_socket->pendingDatagramSize();
        if (size <= 0) {
            // An empty datagram: drop it so that the loop ends.
            char dummy;
            m_socket->readDatagram(&dummy, 1);
            break;
        }
        QByteArray datagram(int(size), 0);
        QHostAddress sender;
        if (m_socket->readDatagram(datagram.data(), size, &sender) < 0)
            break;
        ReadData(datagram, sender);
    }
}

void C3DManager::ReadData(const QByteArray& datagram, const QHostAddress& sender)
{
    if (datagram.isEmpty() || !sender.isEqual(m_peer, QHostAddress::ConvertV4MappedToIPv4))
        return;
    switch (static_cast<unsigned char>(datagram[0])) {
    case CODE_HELLO:
        emit sendIp();
        emit sendPatch();
        break;
    case CODE_CLOSE:
        m_bStreaming = false;
        emit close();
        break;
    case CODE_PATCH_REQUEST:
        emit sendPatch();
        break;
    case CODE_START:
        m_bStreaming = true;
        break;
    case CODE_STOP:
        m_bStreaming = false;
        break;
    default:
        break;
    }
}

namespace {

// The link's byte scramble: `count` bytes of `in` into `out`.
void Scramble(char* out, const unsigned char* in, int count)
{
    const unsigned char add = CDeviceKeys::GetLinkScramble();
    for (int c = 0; c < count; ++c)
        out[c] = char(static_cast<unsigned char>(in[c] + add));
}

} // namespace

QByteArray C3DManager::EncryptPacket(const QByteArray& bytes)
{
    QByteArray out(bytes.size(), Qt::Uninitialized);
    Scramble(out.data(), reinterpret_cast<const unsigned char*>(bytes.constData()), out.size());
    return out;
}

void C3DManager::Send(const QByteArray& datagram)
{
    m_socket->writeDatagram(datagram, m_peer, m_options.peerPort);
}

void C3DManager::SendIp(int mode, int language, int branding)
{
    if (!m_bConnected)
        return;
    const QString text = m_strOwnAddress + QStringLiteral("|%1|%2|%3").arg(mode).arg(language).arg(branding);
    Send(QByteArray(1, char(CODE_IP)) + EncryptPacket(text.toUtf8()));
}

void C3DManager::SendPatch(QByteArray& bytes)
{
    if (!m_bConnected)
        return;
    const int chunks = (bytes.size() + PATCH_CHUNK - 1) / PATCH_CHUNK;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (int k = 0; k < chunks; ++k) {
        if (k > 0)
            OBClock().SleepMs(CHUNK_GAP_MS);
        const int offset = k * PATCH_CHUNK;
        const int count = std::min<int>(PATCH_CHUNK, bytes.size() - offset);
        QByteArray datagram(3 + count, Qt::Uninitialized);
        datagram[0] = char(CODE_PATCH);
        datagram[1] = char((k >> 8) & 0xFF);
        datagram[2] = char(k & 0xFF);
        Scramble(datagram.data() + 3, in + offset, count);
        Send(datagram);
    }
    bytes.clear();
}

void C3DManager::SendDmxUniverse(int universe, const unsigned char* levels)
{
    if (!m_bConnected || !m_bStreaming)
        return;
    // Every used universe goes out on every tick of the main window: one buffer, filled in
    // place, serves them all.
    m_universeDatagram.resize(2 + 512);
    char* out = m_universeDatagram.data();
    out[0] = char(CODE_UNIVERSE);
    out[1] = char(universe & 0xFF);
    Scramble(out + 2, levels, 512);
    Send(m_universeDatagram);
}

void C3DManager::Close3D()
{
    if (!m_bConnected)
        return;
    m_bStreaming = false;
    Send(QByteArray(1, char(CODE_CLOSE)));
}
