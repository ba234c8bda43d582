#ifndef ARTNETMANAGER_H
#define ARTNETMANAGER_H

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "frame/NetDefaults.h"
#include "links/ArtNetBatch.h"

class CNetChangeWatch;
class QTimer;
class QUdpSocket;

enum { ARTNET_PORT = 6454, ARTNET_DMX_SIZE = 530, ARTNET_POLL_SIZE = 14,
       ARTNET_REPLY_SIZE = 239, ARTNET_SYNC_SIZE = 13, ARTNET_MAX_REPLY_PORTS = 4,
       // Far above any real rig: a flood of announcements beyond it is ignored.
       ARTNET_MAX_NODES = 256,
       // The oldest protocol version the packets we take may carry.
       ARTNET_MIN_PROTOCOL = 14 };

// One ArtDmx to send: a node's output port and the show universe it carries.
struct SArtNetTarget
{
    quint32 ipv4 = 0;
    int port = 0;          // the port's index in the node (the packet's Physical field)
    int portAddress = 0;   // the packet's SubUni and Net
    int universe = 0;      // the show universe whose levels go out
    bool broadcast = false; // to the broadcast address (Physical 0, the universe as SubUni and Net)
};

// One output port of a node.
class CArtNetPort
{
public:
    // Port address = subnet x 16 + node universe; the show universe starts as that address
    // modulo the universe count.
    CArtNetPort(int subNet, int universe, int nbUniverses);
    // Reads "address;universe index;universe text".
    explicit CArtNetPort(const QString& text);

    void UpdateStrUniverse(int subNet, int universe);
    QString SavePort() const;

    int m_iPortAddress = 0;  // SubUni in the low byte, Net in bits 8..15
    int m_iUniverse = 0;     // show universe sent to this port (0-based)
    QString m_strUniverse;   // "0x00".."0x0F", empty for other node universes
};

// One node with its output ports.
class CArtNetNode
{
public:
    CArtNetNode(int subNet, const QHostAddress& address, const QString& shortName,
                const QString& longName, bool isVirtual);
    // Reads the text written by SaveNode; too few fields give the default virtual node.
    explicit CArtNetNode(const QString& text);

    int GetNbPorts() const { return m_ports.size(); }
    CArtNetPort& GetPort(int i) { return m_ports[i]; }
    const CArtNetPort& GetPort(int i) const { return m_ports.at(i); }
    void SetAddress(const QString& address) { m_address.setAddress(address); }
    void UpdateStrSubNet(int subNet);
    QString SaveNode() const;
    bool operator==(const CArtNetNode& other) const;

    // Address of the node a project text without enough fields stands for.
    static QString GetDefaultVirtualAddress();
    static void SetDefaultVirtualAddress(const QString& address);

    bool m_bVirtual = false;  // entered by hand (or the default node)
    // A detected node's BindIndex (1 the root node): with its address, what tells one node
    // from another behind one address. Not written to the project: a node read from one
    // counts as the root node.
    int m_iBindIndex = 1;
    QString m_strSubNet;
    QString m_strShortName;
    QString m_strLongName;
    QHostAddress m_address;
    QList<CArtNetPort> m_ports;
};

// Network values the manager takes from the program settings.
struct CArtNetOptions
{
    // UDP port bound and sent to.
    quint16 port = ARTNET_PORT;
    // Where polls, broadcast ArtDmx and sync packets go; empty: the broadcast address of
    // the bound interface.
    QString broadcastAddress;
    // The broadcast address used when the bound address has none of its own (it is on no
    // interface of this machine): the program's "FallbackBroadcast" setting.
    QString fallbackBroadcast = QString::fromLatin1(DEFAULT_FALLBACK_BROADCAST);
    // Art-Net input, as announced in the poll reply: subnet (SubSwitch) and port count.
    int inSubNet = 0;
    int inNbPorts = 1;
};

// The Art-Net socket, the node lists and the packets.
//
// Threads: the GUI thread reads packets, detects nodes and edits the node lists; the DMX
// output thread sends. GetLock() guards the node lists and the options: every change of the
// lists takes it, the GUI holds it while it changes a node in place, and the output thread
// holds it only while CollectDmxTargets copies the cycle's sends (reading the nodes through
// const access: a non-const read may detach a shared list, which is a write). The GUI is
// the lists' only writer, so it reads them without the lock.
//
// Sends never take GetLock(): each builds its packet on its own stack and goes to the
// descriptor it takes from the current send socket, a duplicate of the bound socket's that
// Connect and Disconnect swap whole. A send keeps the one it took open until it is done, so
// nothing waits: a GUI call into the manager waits at most for the copy of the targets,
// never for the sends, and a send never for a rebind.
class CArtNetManager : public QObject
{
    Q_OBJECT
public:
    explicit CArtNetManager(int nbUniverses, QObject* parent = nullptr);
    ~CArtNetManager() override;

    void SetOptions(const CArtNetOptions& options);
    CArtNetOptions GetOptions() const;
    void SetNames(const QString& shortName, const QString& longName);

    bool Connect(const QString& address);
    void Disconnect();
    bool IsConnected() const { return m_bConnected; }
    // The interface bound to has lost its address (a cable pulled): nothing is sent, so no
    // packet takes another interface to another network; the error indicator says so.
    bool IsInterfaceLost() const { return m_bInterfaceLost; }
    QString GetBoundAddress() const { return m_strBoundAddress; }
    QString GetHardwareAddress() const { return m_strHardwareAddress; }
    QHostAddress GetBroadcastAddress() const;
    void DetectNodes();

    std::recursive_mutex& GetLock() const { return m_lock; }
    int GetNbNodes() const;
    CArtNetNode& GetNode(int i) { return m_nodes[i]; }
    const CArtNetNode& GetNode(int i) const { return m_nodes.at(i); }
    int GetNbVirtualNodes() const;
    bool Contains(const CArtNetNode& node) const;
    void AddVirtualNode(const CArtNetNode& node);
    void AddConfigNode(const CArtNetNode& node);
    void AddConfigNodes();
    const QList<CArtNetNode>& GetConfigNodes() const { return m_configNodes; }
    void ClearConfig();
    void RemoveAll();
    void RemoveNode(int i);
    void ClearNodes();
    void SetNodeConfig(CArtNetNode& node) const;
    void UpdateNodeConfig(int i);

    // Output (DMX output thread); `levels` holds 512 bytes.
    // Copies the sends of one cycle: every output port of every node whose universe is
    // below `universes`, once per node and universe. The lock is held only for the copy;
    // the sends of the targets take no lock the GUI waits on.
    void CollectDmxTargets(std::vector<SArtNetTarget>& targets, int universes) const;
    // One cycle's ArtDmx, in the order of `targets`, each with the levels `levels` gives for
    // its universe (512 bytes). The same datagrams as SendDmxPacket and BroadcastDmxPacket
    // one by one, in as few system calls as the system allows. Output thread only (or a
    // test while none runs): the packets are built in buffers kept from cycle to cycle.
    // It first looks whether the bound interface may have lost its address (see
    // CheckInterface); while it is lost nothing goes out.
    void SendDmxFrame(const std::vector<SArtNetTarget>& targets,
                      const std::function<const unsigned char*(int universe)>& levels);
    // The output cycle's send: SendDmxFrame followed by IncreaseDmxSeqNumber(sync), the sync
    // packets in the same hand-over as the frame.
    void SendDmxCycle(const std::vector<SArtNetTarget>& targets,
                      const std::function<const unsigned char*(int universe)>& levels, bool sync);
    // Whether SendDmxFrame may hand a run of packets to one address to the system to cut
    // (on where the system does it); a test compares both ways. A test may stand in for the
    // system call that takes the frame's messages (null: the system's).
    void SetOutputSegmentation(bool on);
    void SetOutputSendMessages(CArtNetBatch::SendMessages send);
    void SendDmxPacket(const SArtNetTarget& target, const unsigned char* levels);
    void SendDmxPacket(int iNode, int iPort, const unsigned char* levels);
    void BroadcastDmxPacket(int universe, const unsigned char* levels);
    void IncreaseDmxSeqNumber(bool sync);
    int GetSequence() const;

    int GetNbUniverses() const { return m_nbUniverses; }
    // Data of the last ArtDmx received (512 bytes; GUI thread).
    const unsigned char* GetDmxInput() const { return m_dmxInput; }

    void AnalysePacket(const QByteArray& packet, const QHostAddress& sender);
    static void TraceSubNet(int subNet);
    static void TraceUniverse(int iPort, int universe);

public slots:
    void ReadPacket();
    // Looks for the bound address among the machine's interfaces (each second while bound to
    // an address other than the loop-back, and at once when the output thread saw it go):
    // gone, the output stops; back, the manager binds to it again by itself and the output
    // goes on. The output thread looks itself at every cycle in which the machine's list
    // of addresses changed or a send failed, and stops sending at once.
    void CheckInterface();

signals:
    void nodeDetected();
    void artDmx(int iPort, int nChan);

private:
    void AnalysePollReply(const QByteArray& packet, const QHostAddress& sender);
    void AnalyseDmx(const QByteArray& packet);
    void AnswerPoll(const QHostAddress& sender);
    void UpdateBroadcastAddress();
    bool IsOwnDmx(const QByteArray& packet, const QHostAddress& sender, quint16 senderPort) const;
    void Send(const unsigned char* data, int size, quint32 ipv4) const;
    void SendDmx(quint32 ipv4, int port, int portAddress, const unsigned char* levels) const;
    void WriteDmx(unsigned char* packet, int port, int portAddress, const unsigned char* levels) const;
    // The frame's ArtDmx, and with `sync` the sequence step with its sync packets, in one
    // hand-over.
    void SendFrame(const std::vector<SArtNetTarget>& targets,
                   const std::function<const unsigned char*(int universe)>& levels, bool step, bool sync);
    // The next sequence, written into the sync packet too with `sync`.
    void StepSequence(bool sync);
    CArtNetBatch& Batch();
    // Output thread: the bound address is gone (or may be): sends stop until CheckInterface
    // on the GUI thread finds it again.
    bool OutputInterfaceLost();
    void LoseInterface();
    // True for a send error that says the source address or its network went away.
    static bool IsAddressError(int error);
    bool m_nodeBoundTraced = false;

    mutable std::recursive_mutex m_lock;
    // A descriptor of its own, closed when the last send holding it is done.
    struct SSendSocket {
        explicit SSendSocket(int descriptor) : fd(descriptor) {}
        ~SSendSocket();
        SSendSocket(const SSendSocket&) = delete;
        SSendSocket& operator=(const SSendSocket&) = delete;
        const int fd;
        // The system refused to segment for this socket: it is not asked again until a
        // rebind makes another (output thread).
        mutable bool segment = true;
    };
    QUdpSocket* m_socket = nullptr;
    QTimer* m_interfaceTimer = nullptr;
    // Set by either thread, cleared by the GUI thread's rebind.
    std::atomic<bool> m_bInterfaceLost{false};
    bool m_bLostShown = false;  // the error indicator is up (GUI thread)
    // A failed send asks the next cycle to look for the address.
    bool m_bSendFailed = false;  // output thread
    std::unique_ptr<CNetChangeWatch> m_changes;  // output thread
    std::unique_ptr<CArtNetBatch> m_batch;       // output thread: the cycle's packets
    // Null while unbound or while the interface is lost; read and swapped only through std::atomic_load / atomic_store.
    std::shared_ptr<const SSendSocket> m_sendSocket;
    // What the sends read of the options, so that they need no m_lock.
    std::atomic<quint16> m_sendPort{ARTNET_PORT};
    std::atomic<quint32> m_broadcastIpv4{0};
    // Bound to an address other than the loop-back: the output thread watches it.
    std::atomic<bool> m_bWatched{false};
    QList<CArtNetNode> m_nodes;
    QList<CArtNetNode> m_configNodes;
    CArtNetOptions m_options;
    unsigned char m_shortName[18] = {};
    unsigned char m_longName[64] = {};
    unsigned char m_poll[ARTNET_POLL_SIZE] = {};
    unsigned char m_reply[ARTNET_REPLY_SIZE] = {};
    unsigned char m_dmx[ARTNET_DMX_SIZE] = {};    // the header every ArtDmx starts from
    unsigned char m_sync[ARTNET_SYNC_SIZE] = {};  // the sync packet (output thread)
    int m_nbUniverses = 1;
    std::atomic<int> m_iSequence{0};
    QString m_strBoundAddress;
    QString m_strHardwareAddress;
    QHostAddress m_broadcast;
    bool m_bConnected = false;
    unsigned char m_dmxInput[512] = {};
};

#endif
