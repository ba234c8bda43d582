#include "links/SpServer.h"
#include "links/NetInterfaces.h"
#include "links/SpJson.h"
#include "frame/OBClock.h"

#include <QTimer>
#include <QUdpSocket>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

const char LOOPBACK[] = "127.0.0.1";
// The largest message a client sends is a whole universe (typ 13: 512 channels of about 50
// bytes each as the protocol's writer formats them); anything larger is no message of ours.
const int MAX_DATAGRAM = 32 * 1024;

using OrderedJson = nlohmann::ordered_json;

template <typename Keys>
bool Named(const std::string& key, const Keys& keys)
{
    return std::any_of(keys.begin(), keys.end(), [&key](const char* k) { return key == k; });
}

// The plain members of `from` named in `keys`, in the order they came.
OrderedJson Members(const OrderedJson& from, std::initializer_list<const char*> keys)
{
    OrderedJson kept = OrderedJson::object();
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it.value().is_primitive() && Named(it.key(), keys))
            kept[it.key()] = it.value();
    return kept;
}

// What other clients are told of a client's change: the message as the protocol defines it
// for its typ, members in the order they came, and nothing else the sender put in it (the
// server would otherwise relay any payload a registered address sends to every client).
OrderedJson Relayed(int type, const OrderedJson& content)
{
    std::vector<const char*> keys;
    switch (type) {
    case 8:
    case 9: keys = {"id", "s"}; break;
    case 10: keys = {"rgbw", "s"}; break;
    case 11: keys = {"bo", "next", "prev", "white", "hold", "dim", "speed"}; break;
    case 12: keys = {"univ", "chan", "level", "s"}; break;
    case 13: keys = {"universe"}; break;
    case 16: keys = {"universe", "chan", "number", "rgbw"}; break;
    default: break;
    }
    OrderedJson kept = OrderedJson::object();
    for (auto it = content.begin(); it != content.end(); ++it) {
        const std::string& key = it.key();
        const OrderedJson& value = it.value();
        if (value.is_primitive() && Named(key, keys)) {
            kept[key] = value;
        } else if (key == "color" && (type == 10 || type == 16) && value.is_object()) {
            kept[key] = Members(value, {"r", "g", "b", "w"});
        } else if (key == "channels" && type == 13 && value.is_array()) {
            OrderedJson channels = OrderedJson::array();
            for (const OrderedJson& channel : value)
                if (channel.is_object())
                    channels.push_back(Members(channel, {"c", "l", "s"}));
            kept[key] = std::move(channels);
        }
    }
    OrderedJson message;
    message["typ"] = type;
    message["content"] = std::move(kept);
    return message;
}

// Address text of a sender; an IPv4 address seen through an IPv6 socket reads as IPv4.
QString SenderText(const QHostAddress& sender)
{
    bool isV4 = false;
    const quint32 v4 = sender.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : sender.toString();
}

} // namespace

CSpServer::CSpServer(QObject* parent) : QObject(parent)
{
}

CSpServer::~CSpServer()
{
    Disconnect();
}

void CSpServer::SetOptions(const CSpServerOptions& options)
{
    m_options = options;
    if (!m_options.allowListOn)
        return;
    const QStringList clients = m_clients;
    for (const QString& client : clients) {
        if (!IsAllowed(client))
            RemoveClient(client);
    }
}

bool CSpServer::IsAllowed(const QString& sender) const
{
    if (!m_options.allowListOn)
        return true;
    const QHostAddress address(sender);
    for (const QString& entry : m_options.allowList) {
        if (QHostAddress(entry.trimmed()).isEqual(address, QHostAddress::TolerantConversion))
            return true;
    }
    return false;
}

bool CSpServer::Connect(const QString& address)
{
    if (m_bConnected) {
        Disconnect();
    } else {
        delete m_socket;
        m_socket = new QUdpSocket(this);
        connect(m_socket, &QUdpSocket::readyRead, this, &CSpServer::ReadPacket);
    }
    if (address.isEmpty())
        return false;

    // Clients look for the server with a broadcast, which a socket bound to one unicast
    // address would not receive: every address but the loop-back binds them all.
    const bool local = address == QLatin1String(LOOPBACK);
    const QHostAddress bindTo(local ? QHostAddress::LocalHost : QHostAddress::AnyIPv4);
    if (!m_socket->bind(bindTo, m_options.serverPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return false;

    m_strAddress = address;
    m_broadcast = CNetInterfaces::BroadcastFor(address, m_options.fallbackBroadcast);

    m_bConnected = true;
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setInterval(SPSERVER_TICK_MS);
        connect(m_timer, &QTimer::timeout, this, &CSpServer::OnTimer);
        m_timer->start();
    }
    return true;
}

void CSpServer::Disconnect()
{
    if (!m_bConnected)
        return;
    m_socket->abort();
    m_bConnected = false;
    m_waiting.clear();
    m_waitingBytes = 0;
    emit spserverclose();
}

void CSpServer::ReadPacket()
{
    if (!m_bConnected)
        return;
    while (m_socket->hasPendingDatagrams()) {
        const qint64 size = m_socket->pendingDatagramSize();
        QHostAddress sender;
        if (size <= 0 || size > MAX_DATAGRAM) {
            // An empty or oversized datagram left in the queue would hold up every later one.
            char dummy;
            m_socket->readDatagram(&dummy, 0, &sender);
            continue;
        }
        QByteArray datagram(int(size), Qt::Uninitialized);
        const qint64 read = m_socket->readDatagram(datagram.data(), size, &sender);
        if (read <= 0)
            continue;
        datagram.truncate(int(read));
        ReadData(datagram, sender);
        // A handler may have disconnected the server (through the host's slots).
        if (!m_bConnected)
            return;
    }
}

void CSpServer::ReadData(const QByteArray& datagram, const QHostAddress& sender)
{
    const QString from = SenderText(sender);
    if (!IsAllowed(from))
        return;
    // Whatever a client sends shows it is still there.
    if (m_clients.contains(from))
        m_heardMs[from] = OBClock().NowMs();
    const int zero = datagram.indexOf('\0');
    const char* begin = datagram.constData();
    const char* end = begin + (zero < 0 ? datagram.size() : zero);
    // A datagram nested too deep or with too many members is dropped unbuilt: writing it
    // out again for the other clients would recurse that deep, and building an object of
    // many keys takes time that grows with their square.
    Json doc = SpJsonParse(begin, end);
    if (!doc.is_object())
        return;

    int type = 0;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() == "typ") {
            const int value = SpJsonInt(it.value());
            if (value != 6)
                m_unansweredMs.remove(from);
            switch (value) {
            case 1:
                SendTo(sender, datagram);
                return;
            case 3:
                RemoveClient(from);
                return;
            case 4:
                SendIp(sender);
                return;
            case 6:
                Register(sender, from);
                return;
            case 14:
                SendSerial(sender);
                return;
            case 17:
            case 19:
            case 20:
                // State answers can be large: registered clients only.
                if (m_clients.contains(from))
                    emit spserverstate(value == 17 ? 0 : value == 19 ? 1 : 2, from);
                return;
            default:
                type = value;
                break;
            }
        } else if (it.key() == "content") {
            if (!m_clients.contains(from) || !it.value().is_object())
                continue;
            bool changed = false;
            bool accepted = false;
            Json& content = it.value();
            switch (type) {
            case 8: accepted = readScene(content, changed); break;
            case 9: accepted = readProg(content, changed); break;
            case 10: accepted = readColor(content, changed); break;
            case 11: accepted = readCommand(content, changed); break;
            case 12: accepted = readDmx(content, changed); break;
            case 13: accepted = readUniverse(content, changed); break;
            case 16: accepted = readUnivColor(content, changed); break;
            default: return;
            }
            if (!accepted)
                return;
            ForwardMessage(QByteArray::fromStdString(SpJsonDump(Relayed(type, content))), from);
            emit spservermessage(type);
            return;
        }
    }
}

void CSpServer::ForwardMessage(const QByteArray& datagram, const QString& sender)
{
    for (const QString& client : qAsConst(m_clients)) {
        if (client != sender)
            SendTo(QHostAddress(client), datagram);
    }
}

void CSpServer::Register(const QHostAddress& sender, const QString& from)
{
    const qint64 now = OBClock().NowMs();
    DropSilentClients(now);
    // A sender already holding a slot keeps it: a client is known by its address.
    if (!m_clients.contains(from)) {
        if (m_clients.size() >= SPSERVER_MAX_CLIENTS) {
            SendLimit(sender);
            return;
        }
        m_clients << from;
    }
    m_heardMs[from] = now;
    // An address that has not answered the state it got is registered, but gets no other
    // state until it does (or the time has passed): registrations alone, with a sender
    // address anyone can write, would make the server send a thousand times their size.
    const auto unanswered = m_unansweredMs.constFind(from);
    if (unanswered != m_unansweredMs.constEnd() && now - *unanswered < SPSERVER_UNANSWERED_MS)
        return;
    // A nine-byte registration makes the host send its whole state: at most once a second
    // per client, the later registrations of that second answered once when it is over.
    const auto last = m_stateMs.constFind(from);
    if (last != m_stateMs.constEnd() && now - *last < SPSERVER_STATE_MS) {
        if (!m_heldRegistrations.contains(from))
            m_heldRegistrations << from;
        return;
    }
    GiveState(from, now);
}

void CSpServer::GiveState(const QString& client, qint64 now)
{
    m_stateMs[client] = now;
    if (!m_unansweredMs.contains(client) && m_unansweredMs.size() >= SPSERVER_UNANSWERED_KEPT) {
        auto oldest = m_unansweredMs.begin();
        for (auto it = m_unansweredMs.begin(); it != m_unansweredMs.end(); ++it)
            if (it.value() < oldest.value())
                oldest = it;
        m_unansweredMs.erase(oldest);
    }
    m_unansweredMs[client] = now;
    emit spserverinit(client);
}

void CSpServer::RemoveClient(const QString& client)
{
    m_clients.removeAll(client);
    m_heardMs.remove(client);
    m_heldRegistrations.removeAll(client);
    // Its state time stays until its second is over, so leaving and registering again
    // does not bring the state sooner.
}

void CSpServer::DropSilentClients(qint64 now)
{
    const QStringList clients = m_clients;
    for (const QString& client : clients) {
        const auto heard = m_heardMs.constFind(client);
        if (heard == m_heardMs.constEnd())
            m_heardMs[client] = now;
        else if (now - *heard > SPSERVER_SILENT_MS)
            RemoveClient(client);
    }
    for (auto it = m_stateMs.begin(); it != m_stateMs.end();) {
        if (now - it.value() >= SPSERVER_STATE_MS && !m_heldRegistrations.contains(it.key()))
            it = m_stateMs.erase(it);
        else
            ++it;
    }
    for (auto it = m_unansweredMs.begin(); it != m_unansweredMs.end();) {
        if (now - it.value() >= SPSERVER_UNANSWERED_MS)
            it = m_unansweredMs.erase(it);
        else
            ++it;
    }
}

void CSpServer::AnswerHeldRegistrations(qint64 now)
{
    const QStringList held = m_heldRegistrations;
    for (const QString& client : held) {
        if (!m_clients.contains(client)) {
            m_heldRegistrations.removeAll(client);
            continue;
        }
        if (now - m_stateMs.value(client) < SPSERVER_STATE_MS)
            continue;
        m_heldRegistrations.removeAll(client);
        GiveState(client, now);
        // The host's slot may have disconnected the server.
        if (!m_bConnected)
            return;
    }
}

void CSpServer::SendWaitingPieces()
{
    for (int n = 0; n < SPSERVER_PIECES_PER_TICK && !m_waiting.empty(); ++n) {
        const Piece piece = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_waitingBytes -= piece.data.size();
        if (piece.client.isEmpty())
            SendToClients(piece.data);
        else if (m_clients.contains(piece.client))
            SendTo(QHostAddress(piece.client), piece.data);
    }
}

void CSpServer::OnTimer()
{
    const qint64 now = OBClock().NowMs();
    DropSilentClients(now);
    AnswerHeldRegistrations(now);
    SendWaitingPieces();
    if (m_bColorPending) {
        m_bColorPending = false;
        SendSpServerMessage(m_pendingColor);
    }
    if (m_bCommandPending) {
        m_bCommandPending = false;
        SendSpServerMessage(m_pendingCommand);
    }
}

void CSpServer::SendTo(const QHostAddress& client, const QByteArray& data)
{
    // An unbound socket would bind itself to a random port on the first send.
    if (!m_bConnected || client.isNull())
        return;
    // Send errors are not looked at: clients repeat their requests.
    m_socket->writeDatagram(data, client, m_options.clientPort);
}

void CSpServer::SendToClients(const QByteArray& data)
{
    for (const QString& client : qAsConst(m_clients))
        SendTo(QHostAddress(client), data);
}

void CSpServer::SendSpServerMessage(const std::string& text)
{
    SendToClients(QByteArray(text.c_str()));
}

void CSpServer::SendSpServerMessage(const QString& client, const std::string& text)
{
    if (client.isEmpty())
        SendSpServerMessage(text);
    else if (m_clients.contains(client))
        SendTo(QHostAddress(client), QByteArray(text.c_str()));
}

void CSpServer::ParseSpServerMessage(const QString& client, const std::string& text)
{
    if (!m_bConnected || (!client.isEmpty() && !m_clients.contains(client)))
        return;
    // The first pieces go at once (a short message goes whole now, as it always has); the
    // rest wait for the ticks, behind the pieces already waiting, so that no receiver
    // takes thousands of datagrams in one burst. A message the waiting room cannot hold
    // whole is dropped whole: half a message would only keep the receiver waiting.
    const size_t pieces = (text.size() + SPSERVER_PIECE - 1) / SPSERVER_PIECE;
    const qint64 bytes = qint64(text.size() + 3 * pieces);
    if (m_waitingBytes + bytes > SPSERVER_MAX_WAITING_BYTES)
        return;
    size_t sentNow = 0;
    for (size_t at = 0; at < text.size(); at += SPSERVER_PIECE) {
        QByteArray piece(text.data() + at, int(std::min<size_t>(text.size() - at, SPSERVER_PIECE)));
        piece += "!#(";
        if (m_waiting.empty() && sentNow < size_t(SPSERVER_PIECES_PER_TICK)) {
            ++sentNow;
            if (client.isEmpty())
                SendToClients(piece);
            else
                SendTo(QHostAddress(client), piece);
            continue;
        }
        m_waitingBytes += piece.size();
        m_waiting.push_back(Piece{client, std::move(piece)});
    }
}
