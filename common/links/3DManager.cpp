/*
 * Runs a UDP exchange with one visualiser: its datagrams switch the level stream on and off or
 * raise signals that ask for SendIp and SendPatch. Nothing is sent before Connect has succeeded.
 * One timer serves both the queued patch chunks and the held answers; it is started when either
 * has to wait and stops itself once neither does.
 */
#include "links/3DManager.h"

#include "devices/DeviceKeys.h"
#include "frame/OBClock.h"
#include "links/NetInterfaces.h"

#include <QTimer>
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
    // After a live link, Disconnect leaves the same socket unbound and ready for the bind below,
    // its readyRead connection kept. Otherwise a new socket replaces the one a failed attempt may
    // have left.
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
    // Text that is no IP address, such as a host name, parses to a null address and fails here.
    if (!IsSingleHost(peer))
        return false;

    const bool local = address == QLatin1String("127.0.0.1");
    const QHostAddress bindTo(local ? QHostAddress::LocalHost : QHostAddress::AnyIPv4);
    if (!m_socket->bind(bindTo, m_options.listenPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return false;

    m_strOwnAddress = address;
    m_peer = peer;
    m_bConnected = true;
    // Made once and kept for later connections, so the timeout is connected a single time.
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setTimerType(Qt::PreciseTimer);
        m_timer->setInterval(CHUNK_GAP_MS);
        connect(m_timer, &QTimer::timeout, this, &C3DManager::OnTimer);
    }
    return true;
}

void C3DManager::Disconnect()
{
    if (!m_bConnected)
        return;
    // A set m_bConnected implies that Connect made both socket and timer, so neither needs a null
    // test.
    m_socket->abort();
    m_bConnected = false;
    m_bStreaming = false;
    m_chunks.clear();
    // The lastMs times stay, so the answer interval still counts across a reconnect.
    m_ipAnswer.held = m_patchAnswer.held = false;
    m_timer->stop();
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
    const qint64 now = OBClock().NowMs();
    switch (static_cast<unsigned char>(datagram[0])) {
    case CODE_HELLO:
        Ask(m_ipAnswer, &C3DManager::sendIp, now);
        Ask(m_patchAnswer, &C3DManager::sendPatch, now);
        break;
    case CODE_CLOSE:
        // Cleared before the signal, so that a slot called directly finds the stream already off.
        m_bStreaming = false;
        emit close();
        break;
    case CODE_PATCH_REQUEST:
        Ask(m_patchAnswer, &C3DManager::sendPatch, now);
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

bool C3DManager::Due(const Answer& answer, qint64 now) const
{
    // A patch still going is the answer to every request that comes meanwhile.
    if (&answer == &m_patchAnswer && !m_chunks.empty())
        return false;
    // An answer sent at 5000 ms makes the next one due from 6000 on.
    return answer.lastMs < 0 || now - answer.lastMs >= ANSWER_INTERVAL_MS;
}

// A thousand requests of a second cost the host one patch document and the visualiser's
// address one patch, not a thousand.
void C3DManager::Ask(Answer& answer, void (C3DManager::*signal)(), qint64 now)
{
    if (!Due(answer, now)) {
        // A flag, not a count: ten early requests leave one answer to send.
        answer.held = true;
        Wake();
        return;
    }
    // Set before the signal, because a slot may call SendPatch at once, and a one-chunk patch then
    // writes its own, later lastMs, which must not be overwritten.
    answer.held = false;
    answer.lastMs = now;
    emit(this->*signal)();
}

void C3DManager::AnswerHeld(qint64 now)
{
    if (m_ipAnswer.held && Due(m_ipAnswer, now))
        Ask(m_ipAnswer, &C3DManager::sendIp, now);
    if (m_patchAnswer.held && Due(m_patchAnswer, now))
        Ask(m_patchAnswer, &C3DManager::sendPatch, now);
}

void C3DManager::Wake()
{
    // Only an idle timer is started: start() on a running one begins its interval again, and
    // frequent requests could keep putting off the next chunk.
    if (m_timer && !m_timer->isActive())
        m_timer->start();
}

void C3DManager::SendDueChunk(qint64 now)
{
    if (m_chunks.empty() || now < m_nextChunkMs)
        return;
    Send(m_chunks.front());
    m_chunks.pop_front();
    // The gap counts from the actual sending, so a late tick is not followed by a burst: a chunk
    // due at 100 but sent at 108 puts the next at 113.
    m_nextChunkMs = now + CHUNK_GAP_MS;
    // The interval of the next answer counts from the end of this one.
    if (m_chunks.empty())
        m_patchAnswer.lastMs = now;
}

void C3DManager::OnTimer()
{
    if (!m_bConnected)
        return;
    const qint64 now = OBClock().NowMs();
    // If this sends the last chunk, lastMs becomes now, and a held patch request waits a full
    // interval from here.
    SendDueChunk(now);
    AnswerHeld(now);
    if (m_timer && m_chunks.empty() && !m_ipAnswer.held && !m_patchAnswer.held)
        m_timer->stop();
}

namespace {

// The link's byte scramble: `count` bytes of `in` into `out`.
void Scramble(char* out, const unsigned char* in, int count)
{
    const unsigned char add = CDeviceKeys::GetLinkScramble();
    // The sum wraps within a byte, so the receiver can undo it by subtracting: if the added byte
    // were 10, 250 would become 4.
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
    // Callers reach this only with m_bConnected set, which means that the socket is bound and
    // m_peer is valid.
    m_socket->writeDatagram(datagram, m_peer, m_options.peerPort);
}

void C3DManager::SendIp(int mode, int language, int branding)
{
    if (!m_bConnected)
        return;
    const QString text = m_strOwnAddress + QStringLiteral("|%1|%2|%3").arg(mode).arg(language).arg(branding);
    // The code byte goes out plain and only the text behind it is scrambled, with its fields
    // separated by bars.
    Send(QByteArray(1, char(CODE_IP)) + EncryptPacket(text.toUtf8()));
}

void C3DManager::SendPatch(QByteArray& bytes)
{
    // Without a link the caller's bytes are left as they are, not consumed.
    if (!m_bConnected)
        return;
    // Rounds up: 1025 bytes make 3 chunks, the last holding 1 byte, and an empty patch makes none.
    const int chunks = (bytes.size() + PATCH_CHUNK - 1) / PATCH_CHUNK;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    m_chunks.clear();
    for (int k = 0; k < chunks; ++k) {
        const int offset = k * PATCH_CHUNK;
        const int count = std::min<int>(PATCH_CHUNK, bytes.size() - offset);
        QByteArray datagram(3 + count, Qt::Uninitialized);
        datagram[0] = char(CODE_PATCH);
        // The chunk number counts from 0, high byte first: chunk 300 is sent as 1, 44.
        datagram[1] = char((k >> 8) & 0xFF);
        datagram[2] = char(k & 0xFF);
        Scramble(datagram.data() + 3, in + offset, count);
        m_chunks.push_back(std::move(datagram));
    }
    bytes.clear();
    if (m_chunks.empty())
        return;
    // The first chunk at once, unless the one before went less than a gap ago.
    SendDueChunk(OBClock().NowMs());
    if (!m_chunks.empty())
        Wake();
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
    // What is queued or held is dropped first, so that no old chunk follows the close code. The
    // socket stays bound, and a new hello is still answered.
    m_bStreaming = false;
    m_chunks.clear();
    m_ipAnswer.held = m_patchAnswer.held = false;
    Send(QByteArray(1, char(CODE_CLOSE)));
}
