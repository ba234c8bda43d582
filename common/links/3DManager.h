#ifndef THREEDMANAGER_H
#define THREEDMANAGER_H

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <deque>

class QTimer;
class QUdpSocket;

// Ports and peer of the link, from the program settings.
struct C3DLinkOptions
{
    quint16 listenPort = 8021;
    quint16 peerPort = 8022;
    // The visualiser: the only sender whose codes count and the only address sent to.
    QString visualiserAddress = QStringLiteral("127.0.0.1");
};

// The UDP link to the external 3D visualiser. The visualiser says hello (code 1), the
// program answers with its address and its patch, the visualiser asks for the levels
// (7) and stops them (8); every payload byte is scrambled by the link byte of
// CDeviceKeys. Everything runs on the GUI thread.
//
// The answers to hellos and patch requests go at most once per ANSWER_INTERVAL_MS (the
// patch does not change between two requests of a second): the first at once, those of
// the rest of the interval as one answer when it is over. The patch's chunks go out on
// the manager's timer, CHUNK_GAP_MS apart, so that sending it never blocks the window.
class C3DManager : public QObject
{
    Q_OBJECT
public:
    enum {
        CODE_HELLO = 1, CODE_IP = 2, CODE_CLOSE = 3, CODE_PATCH_REQUEST = 4, CODE_PATCH = 5,
        CODE_UNIVERSE = 6, CODE_START = 7, CODE_STOP = 8
    };
    enum { PATCH_CHUNK = 512, CHUNK_GAP_MS = 5, ANSWER_INTERVAL_MS = 1000 };

    explicit C3DManager(QObject* parent = nullptr);
    ~C3DManager() override;

    // Taken by the next Connect.
    void SetOptions(const C3DLinkOptions& options) { m_options = options; }
    const C3DLinkOptions& GetOptions() const { return m_options; }

    // Binds the listening port ("127.0.0.1": loopback only, any other address: every
    // interface, so that the visualiser's hello reaches it). False for an empty address,
    // a failed bind, or a visualiser address that is not one machine's address.
    bool Connect(const QString& address);
    void Disconnect();

    void SendIp(int mode, int language, int branding);
    // Consumes `bytes`: 512-byte chunks, the first at once, the others on the timer,
    // CHUNK_GAP_MS apart. A patch given while one is still going replaces its rest.
    void SendPatch(QByteArray& bytes);
    void SendPatch(QByteArray&& bytes) { SendPatch(bytes); }
    // `levels`: 512 bytes. Only while the visualiser asked for the levels.
    void SendDmxUniverse(int universe, const unsigned char* levels);
    // Tells the visualiser the link ends.
    void Close3D();

    static QByteArray EncryptPacket(const QByteArray& bytes);

    // One datagram from `sender`; codes from any other address than the visualiser's
    // are ignored.
    void ReadData(const QByteArray& datagram, const QHostAddress& sender);

    bool IsConnected() const { return m_bConnected; }
    // Chunks of the patch still to go.
    bool IsSendingPatch() const { return !m_chunks.empty(); }
    bool IsStreaming() const { return m_bStreaming; }
    QHostAddress GetPeer() const { return m_peer; }
    QString GetOwnAddress() const { return m_strOwnAddress; }

public slots:
    void ReadPacket();
    // The next chunk once its gap is over, and the answers held for the end of their
    // interval (the timer's, while either waits).
    void OnTimer();

signals:
    void sendIp();
    void sendPatch();
    void close();

private:
    // What a hello or a patch request asks for; held while its last answer is recent.
    struct Answer {
        qint64 lastMs = -1;   // when it last went, -1 never
        bool held = false;
    };
    void Ask(Answer& answer, void (C3DManager::*signal)(), qint64 now);
    void AnswerHeld(qint64 now);
    void SendDueChunk(qint64 now);
    bool Due(const Answer& answer, qint64 now) const;
    void Wake();
    void Send(const QByteArray& datagram);
    static bool IsSingleHost(const QHostAddress& address);

    C3DLinkOptions m_options;
    QUdpSocket* m_socket = nullptr;
    QTimer* m_timer = nullptr;
    QByteArray m_universeDatagram;  // SendDmxUniverse's, kept between ticks
    std::deque<QByteArray> m_chunks; // the patch's chunks still to go, in order
    qint64 m_nextChunkMs = 0;
    Answer m_ipAnswer;
    Answer m_patchAnswer;
    QHostAddress m_peer;
    bool m_bStreaming = false;
    QString m_strOwnAddress;
    bool m_bConnected = false;
};

#endif
