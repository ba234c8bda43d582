#ifndef SPSERVER_H
#define SPSERVER_H

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <deque>
#include <string>

#include "frame/NetDefaults.h"

class QTimer;
class QUdpSocket;

enum { SPSERVER_PORT = 8093, SPCLIENT_PORT = 8094, SPSERVER_MAX_CLIENTS = 10,
       SPSERVER_PIECE = 1000, SPSERVER_TICK_MS = 25, SPSERVER_UNIVERSES = 32 };

// Clients say they are alive every 2 s; one silent for five of those has gone, and its
// slot is freed for the next.
enum { SPSERVER_SILENT_MS = 10000 };
// A client's registration is answered with the whole state at most once a second; one
// that comes sooner is answered when the second is over.
enum { SPSERVER_STATE_MS = 1000 };
// The whole state is far larger than the nine-byte registration that brings it, and a
// registration's sender address is not proof that anyone there asked: an address the
// state went to answers by sending anything but another registration (every client's
// keep-alive does, within seconds). Until it has, its registrations get no other state for
// this long; the addresses are remembered beyond their slots, the oldest first forgotten.
enum { SPSERVER_UNANSWERED_MS = 30000, SPSERVER_UNANSWERED_KEPT = 256 };
// Pieces of long messages go out at most this many per 25 ms tick (the first ones at
// once), so a state of thousands of scenes does not overrun a receiver's buffer; pieces
// waiting beyond the byte bound are dropped with the message they belong to.
enum { SPSERVER_PIECES_PER_TICK = 64, SPSERVER_MAX_WAITING_BYTES = 32 << 20 };
// The scene state goes as one datagram while it fits one, in pieces beyond.
enum { SPSERVER_MAX_WHOLE = 60000 };

// Network values the server takes from the program settings.
struct CSpServerOptions
{
    quint16 serverPort = SPSERVER_PORT;   // bound
    quint16 clientPort = SPCLIENT_PORT;   // every datagram goes to this port of the client
    // With the allow-list on, datagrams from any other address are dropped unread.
    bool allowListOn = false;
    QStringList allowList;                // address texts
    // Where state goes when the bound address is on no interface of this machine.
    QString fallbackBroadcast = QString::fromLatin1(DEFAULT_FALLBACK_BROADCAST);
};

// The phone/tablet protocol server: JSON messages over UDP. Clients register, ask for the
// state and send scene, program, colour, command and channel changes; the server keeps
// the last values received, relays each change to the other clients and hands the rest
// to its host (the main window) through its signals. GUI thread only.
//
// Only registered clients may change anything or receive the (large) state replies: an
// unregistered sender gets the short answers to keep-alive, address and serial requests
// only, so the server cannot be used to flood a third address.
class CSpServer : public QObject
{
    Q_OBJECT
public:
    // One scene or program entry of the host's current page.
    struct Scene {
        std::string name;   // "n", UTF-8
        int id = 0;         // "id": 1-based position in the host's list, 0 none
        int a = 0;          // "a": area; Dravik writes 0 for scenes, -1 for programs
        int l = 0;          // "l": Dravik writes 1 for scenes, the loop count for programs
        bool s = false;     // "s": on or playing
    };
    // Levels, state flags ("s") and changed marks of one universe.
    struct DmxUniv {
        std::array<unsigned char, 512> levels{};
        std::array<unsigned char, 512> states{};
        std::array<unsigned char, 512> changed{};   // the host clears them as it applies them
    };

    explicit CSpServer(QObject* parent = nullptr);
    ~CSpServer() override;

    // Takes effect at the next Connect, except the allow-list, which applies at once (and
    // drops registered clients it no longer holds).
    void SetOptions(const CSpServerOptions& options);
    const CSpServerOptions& GetOptions() const { return m_options; }

    // Binds the server port: on 127.0.0.1 alone for that address, else on every IPv4
    // address (clients look for the server by broadcast). False for an empty address or a
    // failed bind. The host passes the settings' address of the service
    // (`CIniFile::m_strRemoteIp`) and its allow-list through SetOptions first.
    bool Connect(const QString& address);
    void Disconnect();
    bool IsConnected() const { return m_bConnected; }

    // Changes made by other means than a client message, to every client. Colour and
    // command go through their own pending slots, sent by the next 25 ms tick.
    void SendScene(int a, int id, bool s);
    void SendProgram(int id, bool s);
    void SendColor(unsigned char r, unsigned char g, unsigned char b, unsigned char w, bool rgbw, bool s);
    void SendCommand(bool bo, bool white, bool next, bool hold, int dim, int speed);

    // Answers to one registered client (nothing for any other address). SendState also
    // takes the list sizes as the ranges of scene and program ids clients may name.
    void SendState(const QString& client);
    void SendSceneState(const QString& client);
    void SendCmdState(const QString& client);
    void SendUniverse(int universe, const QString& client);
    // Makes sure the universe list has a zeroed record for `universe` (nothing below 0).
    void AllocateUniverseData(int universe);

    // While connected: the text (up to its first zero byte) as one datagram to every
    // client, or to one registered client; an empty client text means every client.
    void SendSpServerMessage(const std::string& text);
    void SendSpServerMessage(const QString& client, const std::string& text);
    // The text in pieces of at most 1000 bytes, each followed by "!#(". The text is only
    // read: taken by value, its move from a text known to be long made the compiler warn of
    // a copy out of the short-text buffer that cannot happen.
    void ParseSpServerMessage(const QString& client, const std::string& text);

    // Host-filled state.
    QList<Scene> m_scenes;
    QList<Scene> m_programs;
    // Ids a client may name: 1..count (set by SendState; the host updates them when its
    // page changes). Messages naming other ids are ignored.
    int m_nSceneCount = 0;
    int m_nProgramCount = 0;
    QList<DmxUniv> m_universes;   // indexed by universe number

    // Last values received (or set by the host).
    Scene m_rcvScene{std::string(), -1, -1, 0, false};
    Scene m_rcvProgram{std::string(), -1, -1, 0, false};
    int m_r = 0, m_g = 0, m_b = 0, m_w = 0;   // 0..255
    bool m_bRgbw = false;
    bool m_bColorOn = false;
    bool m_bBlackout = false, m_bNext = false, m_bPrev = false, m_bWhite = false, m_bHold = false;
    int m_iDimmer = 50, m_iSpeed = 50;         // 0..100, 50 unchanged
    int m_iChannel = -1, m_iChannelUniverse = -1, m_iChannelLevel = 0;
    bool m_bChannelOn = false;
    int m_iTargetUniverse = -1;                // typ 13 and 16
    int m_iTargetChannel = -1;                 // typ 16
    int m_iTargetNumber = 0;                   // typ 16

    QStringList GetClients() const { return m_clients; }
    // Pieces of long messages waiting for the next ticks.
    int WaitingPieces() const { return int(m_waiting.size()); }
    QString GetServerAddress() const { return m_strAddress; }
    QHostAddress GetBroadcastAddress() const { return m_broadcast; }

public slots:
    void ReadPacket();
    void OnTimer();

signals:
    void spserverinit(QString strIp);
    void spserverstate(int nType, QString strIp);
    void spservermessage(int nType);
    void spserverclose();

private:
    using Json = nlohmann::ordered_json;

    void ReadData(const QByteArray& datagram, const QHostAddress& sender);
    // Each reader stores the content's values; false when the message is to be ignored.
    // A value it had to bring into range is written back into `content`, and `changed`
    // is set, so that the other clients get the value the server kept.
    bool readScene(Json& content, bool& changed);
    bool readProg(Json& content, bool& changed);
    bool readColor(Json& content, bool& changed);
    bool readCommand(Json& content, bool& changed);
    bool readDmx(Json& content, bool& changed);
    bool readUniverse(Json& content, bool& changed);
    void readUnivChannels(Json& channels, bool& changed);
    void readUnivChannel(Json& channel, bool& changed);
    bool readUnivColor(Json& content, bool& changed);
    void readColorObject(Json& color, bool& changed);
    void ForwardMessage(const QByteArray& datagram, const QString& sender);

    void SendIp(const QHostAddress& client);
    void SendLimit(const QHostAddress& client);
    void SendSerial(const QHostAddress& client);
    void SendTo(const QHostAddress& client, const QByteArray& data);
    void SendToClients(const QByteArray& data);
    bool IsAllowed(const QString& sender) const;
    // The client slots: registration, the silent ones freed, the whole state held back to
    // once a second per client.
    void Register(const QHostAddress& sender, const QString& from);
    void RemoveClient(const QString& client);
    void DropSilentClients(qint64 now);
    void AnswerHeldRegistrations(qint64 now);
    // The whole state goes to `client` now (through the host's answer to the signal).
    void GiveState(const QString& client, qint64 now);
    void SendWaitingPieces();

    // libjson-like conversions: numbers (saturated, fractions cut) and flags; anything
    // else reads as 0 or false.
    static int JsonInt(const Json& value);
    static bool JsonBool(const Json& value);
    // Reads an int and brings it into lo..hi, writing the kept value back when it moved.
    static int JsonClamped(Json& value, int lo, int hi, bool& changed);
    // Formatted text; text that is not UTF-8 (a host's name) is replaced, not thrown on.
    static std::string Dump(const Json& message);

    Json ColorContent() const;
    Json CommandContent() const;

    QUdpSocket* m_socket = nullptr;
    QTimer* m_timer = nullptr;
    CSpServerOptions m_options;
    QHostAddress m_broadcast;     // worked out by Connect, never sent to
    QStringList m_clients;        // address texts, in order of registration
    QString m_strAddress;
    bool m_bConnected = false;
    // Colour and command each have a slot, so one does not push the other out.
    std::string m_pendingColor;
    std::string m_pendingCommand;
    bool m_bColorPending = false;
    bool m_bCommandPending = false;

    // By client address text: when it was last heard, when its whole state last went, and
    // whether a registration waits for the end of that second.
    QHash<QString, qint64> m_heardMs;
    QHash<QString, qint64> m_stateMs;
    // Addresses whose last state went unanswered, with when it went.
    QHash<QString, qint64> m_unansweredMs;
    QStringList m_heldRegistrations;
    // Pieces not yet sent, in order, with their receiver (empty: every client).
    struct Piece {
        QString client;
        QByteArray data;
    };
    std::deque<Piece> m_waiting;
    qint64 m_waitingBytes = 0;
};

#endif
