// The client's transport: the bind, the search for a server, the 25 ms tick with its
// keep-alive, loss, fallback and state requests, the queue, and the reassembly of what
// arrives.
#include "Tasmo.h"

#include <QHostAddress>
#include <QMessageBox>
#include <QTimer>
#include <QUdpSocket>

#include "GetNiDlg.h"
#include "frame/OBClock.h"
#include "widgets/OBBoxHook.h"

namespace tasmo {

namespace {

enum { TICK_MS = 25, ALIVE_MS = 2000, LOST_MS = 5000, FALLBACK_MS = 1000, REQUEST_MS = 5000 };
// A server that knows the client answers its requests at once (the first piece of a long
// answer comes at once too): one silent this long does not know it.
enum { ANSWER_MS = 1000 };
// Without a server the search goes again: a second on the normal ports, this long on the
// fallback ports, and over; while lost, to the broadcast address this often.
enum { SEARCH_MS = 2000 };
// A press held by a new registration goes again only while it is this recent; an older one
// is left as the server's state shows it (not taken).
enum { RESEND_MS = 3000 };
// Datagrams read in one turn of the event loop: a flood does not keep the window from
// drawing and taking clicks.
enum { READS_PER_TURN = 128 };
// Far above the largest state message (a show of 20,000 scenes and as many programs with
// long names): anything beyond is no message of the protocol.
constexpr int MAX_BUFFER = 16 << 20;
constexpr int RECEIVE_BUFFER = 4 << 20;
// Presses that wait behind one another for their tick.
constexpr int MAX_WAITING = 64;

InterfaceChooser& ChooserSlot()
{
    static InterfaceChooser chooser;
    return chooser;
}

bool RunInterfaceDialog(QString& ip, QString& broadcast)
{
    CGetNiDlg dlg(nullptr);
    if (RunOBBox(dlg, COBBoxInfo{OB_BOX_DIALOG, dlg.windowTitle(), QString()}) != QDialog::Accepted)
        return false;
    ip = dlg.GetIp();
    broadcast = dlg.GetBroadcast();
    return true;
}

qint64 Now() { return OBClock().NowMs(); }

} // namespace

void Tasmo::SetInterfaceChooser(InterfaceChooser chooser) { ChooserSlot() = std::move(chooser); }

void Tasmo::Refresh()
{
    m_bFullShown = false;
    InitConnection(m_nNormalClientPort, m_nNormalServerPort);
}

void Tasmo::InitConnection(int clientPort, int serverPort)
{
    Disconnect();
    m_nClientPort = clientPort;
    m_nServerPort = serverPort;
    Connect();
    if (!m_bConnected)
        return;
    if (!m_pages.params || m_pages.params->IsServerListEmpty()) {
        m_strTarget = m_strBroadcast;
        m_bTargetIsServer = false;
        if (m_pages.params)
            m_pages.params->SetIp(m_strTarget);
        SendSerial();
    } else {
        SendState();
    }
}

bool Tasmo::Connect()
{
    if (!m_socket) {
        QString ip, broadcast;
        const InterfaceChooser& chooser = ChooserSlot();
        if (!(chooser ? chooser(ip, broadcast) : RunInterfaceDialog(ip, broadcast)) || ip.isEmpty())
            return false;
        m_strInterface = ip;
        m_strBroadcast = broadcast;
        m_socket = new QUdpSocket(this);
        connect(m_socket, &QUdpSocket::readyRead, this, &Tasmo::ReadPacket);
    }
    // IPv4 only: the server list and the address fields hold IPv4 texts, and a dual-stack
    // socket would report senders as "::ffff:a.b.c.d".
    const QHostAddress address = m_strInterface == QLatin1String("Auto") ? QHostAddress(QHostAddress::AnyIPv4)
                                                                         : QHostAddress(m_strInterface);
    if (!m_socket->bind(address, quint16(m_nClientPort), QUdpSocket::ReuseAddressHint)) {
        ShowBox(QStringLiteral("Cannot connect to the Network Interface"));
        return false;
    }
    // The state of a large show arrives as thousands of pieces, paced by the server: room
    // for a few ticks of them (the system may grant less).
    m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, RECEIVE_BUFFER);
    m_bConnected = true;
    m_bLost = false;
    m_bIdentified = false;
    m_askedMs = -1;
    m_bConfirmPress = false;
    m_aliveMs = m_receiveMs = m_requestMs = m_searchMs = Now();
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &Tasmo::OnTimer);
        m_timer->start(TICK_MS);
    }
    update();
    return true;
}

void Tasmo::Disconnect()
{
    if (!m_bConnected)
        return;
    m_socket->abort();
    m_bConnected = false;
}

void Tasmo::ShowBox(const QString& text)
{
    if (m_openBoxes.contains(text))
        return;
    m_openBoxes << text;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"), text, QMessageBox::Ok, this);
    RunOBBox(box, COBBoxInfo{OB_BOX_WARNING, box.windowTitle(), text});
    m_openBoxes.removeOne(text);
}

void Tasmo::OnTimer()
{
    if (!m_bConnected)
        return;
    const qint64 now = Now();
    if (!m_bLost && now - m_receiveMs > LOST_MS) {
        m_bLost = true;
        update();
        return;
    }
    if (!m_bIdentified) {
        // A server started after the remote is found without the user's refresh.
        const bool fallback = m_nClientPort == m_nFallbackClientPort;
        if (now - m_requestMs > (fallback ? SEARCH_MS : FALLBACK_MS))
            SearchAgain();
        return;
    }
    if (now - m_aliveMs > ALIVE_MS) {
        SendAlive();
        return;
    }
    if (m_bLost) {
        if (now - m_searchMs > SEARCH_MS)
            SendSearch();
        return;
    }
    // A server that knows this client answers every scene and command state request; one
    // that does not (it was stopped and started again) drops the presses as well, so the
    // client registers again and its pages take the server's whole state.
    if (m_askedMs >= 0 && now - m_askedMs > ANSWER_MS) {
        RegisterAgain();
        return;
    }
    if (m_bPending) {
        SendPending(now);
        return;
    }
    if (m_bConfirmPress) {
        // Whether the server took the press shows in whether it answers: only a client it
        // knows gets an answer, and only such a client's presses are taken.
        m_bConfirmPress = false;
        // Asked after the press: the answer holds it, unless an older request is still
        // out, whose answer comes first and is the one skipped.
        if (m_askedMs < 0)
            m_bSkipSceneState = false;
        SendSceneState();
        SendPending(now);
        m_requestMs = now;
        return;
    }
    if (now - m_requestMs > REQUEST_MS) {
        switch (m_iPage) {
        case 0:
        case 1: SendSceneState(); break;
        case 2: SendCmdState(); break;
        case 3: SendDmxState(); break;
        default: break;
        }
        m_requestMs = now;
    }
}

void Tasmo::SendPending(qint64 now)
{
    const Queued sent = m_pending;
    SendNow(sent.text);
    m_bPending = !m_waiting.isEmpty();
    if (m_bPending)
        m_pending = m_waiting.takeFirst();
    if (sent.asks && m_askedMs < 0)
        m_askedMs = now;
    if (sent.confirms) {
        for (Press& press : m_unconfirmed)
            press.asked = true;
    }
    if (sent.kept) {
        if (m_unconfirmed.size() >= MAX_WAITING)
            m_unconfirmed.removeFirst();
        m_unconfirmed << Press{sent.text, now, false};
        m_bConfirmPress = true;
    }
}

void Tasmo::RegisterAgain()
{
    m_askedMs = -1;
    m_bConfirmPress = false;
    m_bSkipSceneState = false;
    // What the server did not confirm it may not have taken: held for its new state.
    m_resend << m_unconfirmed;
    m_unconfirmed.clear();
    while (m_resend.size() > MAX_WAITING)
        m_resend.removeFirst();
    // The echo of the registration's own keep-alive must not register a second time.
    if (m_registerMs >= 0 && Now() - m_registerMs < ANSWER_MS)
        return;
    SendState();
}

void Tasmo::Probe()
{
    if (!m_bIdentified || m_askedMs >= 0 || m_provenMs >= m_aliveMs)
        return;
    // The state a registration brings is the proof already on its way.
    if (m_registerMs >= 0 && Now() - m_registerMs < ANSWER_MS)
        return;
    SendProbe();
}

void Tasmo::Proven()
{
    m_askedMs = -1;
    m_provenMs = Now();
}

void Tasmo::ResendPresses()
{
    const qint64 now = Now();
    const QList<Press> held = m_resend;
    m_resend.clear();
    for (const Press& press : held) {
        if (now - press.ms <= RESEND_MS)
            Queue(press.text, true);
    }
}

void Tasmo::SearchAgain()
{
    const bool lost = m_bLost;
    const qint64 received = m_receiveMs;
    if (m_nClientPort == m_nFallbackClientPort)
        InitConnection(m_nNormalClientPort, m_nNormalServerPort);
    else
        InitConnection(m_nFallbackClientPort, m_nFallbackServerPort);
    if (!m_bConnected)
        return;
    m_receiveMs = received;
    if (lost != m_bLost) {
        m_bLost = lost;
        update();
    }
}


void Tasmo::SendPacket(const QByteArray& text, bool queue)
{
    if (queue)
        Queue(text, false);
    else
        SendNow(text);
}

// One slot, as the tick sends one datagram: a newer message replaces the one waiting, so
// a dragged slider reaches the server as its latest value. A scene or program press is
// never replaced: what comes after it waits for the next tick.
void Tasmo::Queue(const QByteArray& text, bool kept, bool asks, bool confirms)
{
    const Queued queued{text, kept, asks, confirms};
    if (!m_bPending || !m_pending.kept) {
        m_pending = queued;
        m_bPending = true;
        return;
    }
    if (!kept && !m_waiting.isEmpty() && !m_waiting.last().kept)
        m_waiting.last() = queued;
    else if (m_waiting.size() < MAX_WAITING)
        m_waiting << queued;
}

void Tasmo::SendNow(const QByteArray& text)
{
    if (!m_socket)
        return;
    const int zero = text.indexOf('\0');
    m_socket->writeDatagram(zero < 0 ? text : text.left(zero), QHostAddress(m_strTarget), quint16(m_nServerPort));
}

void Tasmo::ReadPacket()
{
    m_bReadLater = false;
    for (int reads = 0; m_socket && m_socket->hasPendingDatagrams(); ++reads) {
        if (reads == READS_PER_TURN) {
            // The rest after what the event loop has waiting (a repaint, a click).
            m_bReadLater = true;
            QTimer::singleShot(0, this, [this] {
                if (m_bReadLater)
                    ReadPacket();
            });
            return;
        }
        const qint64 size = m_socket->pendingDatagramSize();
        if (size < 1) {
            QByteArray dummy;
            m_socket->readDatagram(dummy.data(), 0);
            return;
        }
        QByteArray datagram(int(size), Qt::Uninitialized);
        QHostAddress sender;
        const qint64 read = m_socket->readDatagram(datagram.data(), size, &sender);
        if (read <= 0)
            continue;
        datagram.truncate(int(read));
        ReadData(datagram, sender.toString());
    }
}

void Tasmo::ClearPieces()
{
    m_buffer.clear();
    m_nPieceBalance = 0;
}

void Tasmo::ReadData(const QByteArray& data, const QString& sender)
{
    const int zero = data.indexOf('\0');
    const QByteArray text = zero < 0 ? data : data.left(zero);
    // Only the chosen server is listened to. Anyone else, and everyone while the search for
    // servers is out and none is chosen yet, may only answer that search: the answer makes
    // the sender a candidate in the server list, and the server is the one chosen there.
    const bool stranger = !m_bTargetIsServer || sender != m_strTarget;
    QByteArray message;
    if (!text.endsWith("!#(")) {
        message = text;
    } else {
        if (stranger)
            return;
        // Pieces go only to clients the server knows.
        Proven();
        const int length = text.size() - 3;
        if (m_buffer.size() + length > MAX_BUFFER) {
            ClearPieces();
            return;
        }
        // A message starts with its brace: a piece that does not, arriving with nothing
        // joined, is the rest of one whose start was dropped (a request clears the buffer).
        if (m_buffer.isEmpty() && !text.trimmed().startsWith('{'))
            return;
        // Only the new piece is scanned: the balance of the braces before it is kept, so
        // joining many pieces costs what their bytes do. Braces are ASCII, never part of a
        // longer UTF-8 sequence, so counting bytes counts the characters.
        for (int i = 0; i < length; ++i) {
            if (text[i] == '{')
                ++m_nPieceBalance;
            else if (text[i] == '}')
                --m_nPieceBalance;
        }
        m_nScannedBytes += length;
        m_buffer.append(text.constData(), length);
        if (m_nPieceBalance < 0) {
            ClearPieces();
            return;
        }
        if (m_nPieceBalance != 0)
            return;
        message = m_buffer;
        ClearPieces();
    }
    const bool isObject = message.startsWith('{') && message.endsWith('}');
    const bool isArray = message.startsWith('[') && message.endsWith(']');
    if (!isObject && !isArray)
        return;
    // Bounded in nesting and members before anything is built (see SpJsonParse).
    const SpJson doc = SpJsonParse(message.constData(), message.constData() + message.size());
    if (!doc.is_object())
        return;
    int type = 0;
    const SpJson* content = nullptr;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() == "typ") {
            type = SpJsonInt(it.value());
            if (stranger && type != 15)
                return;
            if (type == 1) {
                m_receiveMs = Now();
                if (m_bLost) {
                    m_bLost = false;
                    update();
                    // A server silent that long may have been started again and forgotten
                    // the client: tell it again at once rather than lose the next presses.
                    if (m_bIdentified)
                        RegisterAgain();
                } else {
                    Probe();
                }
            } else if ((type >= 7 && type <= 13) || type == 18) {
                // Only clients the server knows get its state and its relays.
                Proven();
                // A scene state answers a request sent after the presses it confirms.
                if (type == 18) {
                    for (int i = m_unconfirmed.size() - 1; i >= 0; --i)
                        if (m_unconfirmed[i].asked)
                            m_unconfirmed.removeAt(i);
                }
            } else if (type == 2 && !m_bFullShown) {
                // Once until the next full state or refresh, however often the server (and
                // the search that goes on) says so.
                m_bFullShown = true;
                ShowBox(QStringLiteral("Number of users max exceeded"));
            }
        } else if (it.key() == "content") {
            content = &it.value();
            if (content->is_object())
                break;
        }
    }
    if (stranger && type != 15)
        return;
    if (content)
        Dispatch(type, *content, sender);
}

void Tasmo::Dispatch(int type, const SpJson& content, const QString& sender)
{
    switch (type) {
    case 7: readState(content); break;
    case 8: readScene(content, true, false); break;
    case 9: readProg(content, true, false); break;
    case 10: readColor(content); break;
    case 11: readCommand(content); break;
    case 12: readDmx(content); break;
    case 13: readUniverse(content); break;
    case 15: readSerial(content, sender); break;
    case 18: readSceneState(content); break;
    default: break;   // 5, the address answer, is never asked for
    }
}

} // namespace tasmo
