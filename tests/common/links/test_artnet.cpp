#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QUdpSocket>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "frame/MainWndHost.h"
#include "links/ArtNetManager.h"
#include "links/NetInterfaces.h"
#include "frame/OBClock.h"
#include "support/ArtNetKit.h"
#include "support/Datagrams.h"
#include "support/ProfileKit.h"

namespace {

// Every test that opens sockets uses a port of its own: ctest runs tests in parallel
// processes that share one loopback.
enum : quint16 {
    PORT_CONNECT = 26454, PORT_REPLY, PORT_FALLBACK, PORT_DMX_OUT, PORT_DETECT, PORT_DMX_IN,
    PORT_THREADS, PORT_POLL_RULES, PORT_FALLBACK_SETTING, PORT_BARE_REPLY, PORT_OWN_ECHO,
    PORT_SHARED_NODE, PORT_CABLE, PORT_ORBENA, PORT_FRAME, PORT_CABLE_CYCLE
};

const QHostAddress PEER_ADDRESS(QStringLiteral("127.0.0.2"));
const QHostAddress SELF_ADDRESS(QStringLiteral("127.0.0.1"));

QByteArray Header(int opCode, int size)
{
    QByteArray p(size, 0);
    std::memcpy(p.data(), "Art-Net", 8);
    p[8] = char(opCode & 0xFF);
    p[9] = char(opCode >> 8);
    return p;
}

void PutText(QByteArray& p, int offset, const QByteArray& text)
{
    std::memcpy(p.data() + offset, text.constData(), text.size());
}

// An ArtPoll of the standard's size and current protocol version.
QByteArray Poll(int size = 14, int version = 14)
{
    QByteArray p = Header(0x2000, size);
    if (size >= 12)
        p[11] = char(version);
    return p;
}

QByteArray MakeDmx(int physical, int length, int dataBytes, unsigned char fill)
{
    QByteArray p = Header(0x5000, 18 + dataBytes);
    p[11] = 14;  // protocol version
    p[13] = char(physical);
    p[16] = char(length >> 8);
    p[17] = char(length & 0xFF);
    std::memset(p.data() + 18, fill, dataBytes);
    return p;
}

// A peer on 127.0.0.2 sharing the manager's port, as a node on the network would.
class CPeer
{
public:
    explicit CPeer(quint16 port) : m_port(port)
    {
        m_ok = m_socket.bind(PEER_ADDRESS, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    }
    bool IsBound() const { return m_ok; }
    // The next datagram already delivered (loopback sends are synchronous), else empty.
    QByteArray Take(QHostAddress* from = nullptr)
    {
        if (!m_socket.hasPendingDatagrams())
            return QByteArray();
        QByteArray data(int(m_socket.pendingDatagramSize()), 0);
        m_socket.readDatagram(data.data(), data.size(), from);
        return data;
    }
    void SendToManager(const QByteArray& data) { m_socket.writeDatagram(data, SELF_ADDRESS, m_port); }

private:
    QUdpSocket m_socket;
    quint16 m_port;
    bool m_ok = false;
};

CArtNetOptions LoopbackOptions(quint16 port, int inSubNet = 0, int inNbPorts = 1)
{
    CArtNetOptions o;
    o.port = port;
    o.broadcastAddress = PEER_ADDRESS.toString();
    o.inSubNet = inSubNet;
    o.inNbPorts = inNbPorts;
    return o;
}

// A peer and a manager that sends to it (its broadcast address is the peer's).
struct CLoopback
{
    explicit CLoopback(quint16 port, int nbUniverses = 4) : peer(port), m(nbUniverses)
    {
        m.SetOptions(LoopbackOptions(port));
    }
    bool Connect() { return peer.IsBound() && m.Connect(QStringLiteral("127.0.0.1")); }
    CPeer peer;
    CArtNetManager m;
};

std::vector<int> PortAddresses(const CArtNetNode& node)
{
    std::vector<int> out;
    for (const CArtNetPort& p : node.m_ports)
        out.push_back(p.m_iPortAddress);
    return out;
}

// Records the manager's signals (the test binary has no Qt test module).
struct CSignals
{
    explicit CSignals(CArtNetManager& m)
    {
        QObject::connect(&m, &CArtNetManager::nodeDetected, [this] { ++nodeDetected; });
        QObject::connect(&m, &CArtNetManager::artDmx, [this](int port, int n) { artDmx.push_back({port, n}); });
    }
    int nodeDetected = 0;
    std::vector<std::pair<int, int>> artDmx;
};

} // namespace

// --- ports and nodes ----------------------------------------------------------------------

TEST(ArtNetPort, BuildsAndReadsPortTexts)
{
    struct { int subNet, universe, count, address, index; const char* text; } built[] = {
        {1, 3, 8, 19, 3, "0x03"},
        {0, 15, 4, 15, 3, "0x0F"},
        {2, 16, 100, 48, 48, ""},   // node universe beyond 15: no text
        {0, 5, 0, 5, 0, "0x05"},    // no universe count: everything goes to universe 0
    };
    for (const auto& c : built) {
        CArtNetPort p(c.subNet, c.universe, c.count);
        EXPECT_EQ(p.m_iPortAddress, c.address) << c.subNet << "/" << c.universe;
        EXPECT_EQ(p.m_iUniverse, c.index) << c.subNet << "/" << c.universe;
        EXPECT_EQ(p.m_strUniverse, QString::fromLatin1(c.text));
    }

    struct { const char* text; int address, index; const char* universe; } read[] = {
        {"17;1;0x01", 17, 1, "0x01"},
        {"x;-3;anything", 0, -3, "anything"},
        {"1;2", 0, 0, "0x00"},
        {"", 0, 0, "0x00"},
        {"1;2;3;4", 0, 0, "0x00"},
    };
    for (const auto& c : read) {
        CArtNetPort p{QString::fromLatin1(c.text)};
        EXPECT_EQ(p.m_iPortAddress, c.address) << c.text;
        EXPECT_EQ(p.m_iUniverse, c.index) << c.text;
        EXPECT_EQ(p.m_strUniverse, QString::fromLatin1(c.universe)) << c.text;
    }
    EXPECT_EQ(CArtNetPort(QStringLiteral("291;7;")).SavePort(), QStringLiteral("291;7;"));
}

TEST(ArtNetNode, StoredTextRoundTrip)
{
    const QString stored = QStringLiteral("10.0.0.5|0x01|A|B|0|17;1;0x01");
    CArtNetNode node(stored);
    EXPECT_FALSE(node.m_bVirtual);
    EXPECT_EQ(node.m_address, QHostAddress(QStringLiteral("10.0.0.5")));
    EXPECT_EQ(node.m_strSubNet, QStringLiteral("0x01"));
    EXPECT_EQ(node.m_strShortName, QStringLiteral("A"));
    EXPECT_EQ(node.m_strLongName, QStringLiteral("B"));
    ASSERT_EQ(node.GetNbPorts(), 1);
    EXPECT_EQ(node.GetPort(0).m_iPortAddress, 17);
    EXPECT_EQ(node.GetPort(0).m_iUniverse, 1);
    EXPECT_EQ(node.GetPort(0).m_strUniverse, QStringLiteral("0x01"));
    EXPECT_EQ(node.SaveNode(), stored);

    // Five fields or fewer: the default virtual node.
    for (const char* text : {"", "1.2.3.4|0x02|S|L|0"}) {
        CArtNetNode def{QString::fromLatin1(text)};
        EXPECT_EQ(def.SaveNode(), QStringLiteral("2.0.0.11|0x00|Node|Virtual Node|1|0;0;0x00")) << text;
    }
}

TEST(ArtNetNode, NamesWithSeparatorsSurviveSaveAndLoad)
{
    CArtNetNode node(3, QHostAddress(QStringLiteral("10.1.2.3")), QStringLiteral("Rack|A 50%"),
                     QStringLiteral("x%7Cy|z"), true);
    node.m_ports.append(CArtNetPort(3, 2, 4));
    CArtNetNode back(node.SaveNode());
    EXPECT_EQ(back.m_strShortName, node.m_strShortName);
    EXPECT_EQ(back.m_strLongName, node.m_strLongName);
    EXPECT_EQ(back.GetNbPorts(), 1);
    EXPECT_TRUE(back == node);

    // Texts written before names were escaped keep their "%".
    CArtNetNode old(QStringLiteral("10.0.0.5|0x01|Dim 50%|100% white|0|17;1;0x01"));
    EXPECT_EQ(old.m_strShortName, QStringLiteral("Dim 50%"));
    EXPECT_EQ(old.m_strLongName, QStringLiteral("100% white"));
}

TEST(ArtNetNode, Equality)
{
    auto make = [](const char* addr, int subNet, const char* name, bool isVirtual, std::vector<int> ports) {
        CArtNetNode n(subNet, QHostAddress(QString::fromLatin1(addr)), QString::fromLatin1(name),
                      QStringLiteral("long"), isVirtual);
        for (int u : ports)
            n.m_ports.append(CArtNetPort(subNet, u, 4));
        return n;
    };
    const CArtNetNode real = make("10.0.0.1", 1, "A", false, {0, 1});
    CArtNetNode otherUniverses = real;
    otherUniverses.GetPort(0).m_iUniverse = 3;
    otherUniverses.GetPort(1).m_strUniverse.clear();

    struct { const char* what; CArtNetNode a, b; bool equal; } cases[] = {
        {"universe indexes and texts do not count", real, otherUniverses, true},
        {"ports in another order", real, make("10.0.0.1", 1, "A", false, {1, 0}), true},
        {"other name", real, make("10.0.0.1", 1, "B", false, {0, 1}), false},
        {"other address", real, make("10.0.0.2", 1, "A", false, {0, 1}), false},
        {"other subnet", real, make("10.0.0.1", 2, "A", false, {0, 1}), false},
        {"one of them virtual", real, make("10.0.0.1", 1, "A", true, {0, 1}), false},
        {"other port count", real, make("10.0.0.1", 1, "A", false, {0}), false},
        {"other port address", real, make("10.0.0.1", 1, "A", false, {0, 2}), false},
        {"virtual: names do not count", make("10.0.0.1", 1, "A", true, {0}), make("10.0.0.1", 1, "B", true, {0}), true},
        {"virtual: address counts", make("10.0.0.1", 1, "A", true, {0}), make("10.0.0.9", 1, "A", true, {0}), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
}

// --- node lists ---------------------------------------------------------------------------

TEST(ArtNetManager, NodeListsAndConfiguredNodes)
{
    CArtNetManager m(4);
    CSignals changed(m);
    m.AddVirtualNode(CArtNetNode(QString()));
    CArtNetNode config(QStringLiteral("10.0.0.5|0x01|A|A long|0|16;2;0x00|17;3;0x01"));
    m.AddConfigNode(config);
    EXPECT_EQ(changed.nodeDetected, 1);

    // A detected node equal to a configured one takes its universes.
    m.AnalysePacket(MakeArtPollReply("A", 1, 2, {0, 1}), QHostAddress(QStringLiteral("10.0.0.5")));
    ASSERT_EQ(m.GetNbNodes(), 2);
    EXPECT_EQ(m.GetNode(1).GetPort(0).m_iUniverse, 2);
    EXPECT_EQ(m.GetNode(1).GetPort(1).m_iUniverse, 3);

    // The user's change goes back into the configured node, position by position.
    m.GetNode(1).GetPort(0).m_iUniverse = 0;
    m.UpdateNodeConfig(1);
    m.UpdateNodeConfig(7);
    EXPECT_EQ(m.GetConfigNodes()[0].m_ports[0].m_iUniverse, 0);
    EXPECT_EQ(m.GetConfigNodes()[0].m_ports[1].m_iUniverse, 3);

    EXPECT_EQ(m.GetNbVirtualNodes(), 1);
    const int before = changed.nodeDetected;
    m.ClearNodes();
    m.RemoveNode(5);
    EXPECT_EQ(changed.nodeDetected, before);
    ASSERT_EQ(m.GetNbNodes(), 1);
    EXPECT_TRUE(m.GetNode(0).m_bVirtual);

    m.AddConfigNodes();
    EXPECT_EQ(m.GetNbNodes(), 2);
    EXPECT_TRUE(m.GetConfigNodes().isEmpty());
    m.RemoveNode(0);
    EXPECT_EQ(m.GetNode(0).m_strShortName, QStringLiteral("A"));
    m.AddConfigNode(config);
    m.ClearConfig();
    m.RemoveAll();
    EXPECT_EQ(m.GetNbNodes(), 0);
    EXPECT_TRUE(m.GetConfigNodes().isEmpty());
    EXPECT_EQ(changed.nodeDetected, before + 3);
}

TEST(ArtNetManager, PollRepliesBecomeNodes)
{
    const QHostAddress a(QStringLiteral("10.0.0.7")), b(QStringLiteral("10.0.0.8"));
    CArtNetManager m(8);
    m.SetNames(QStringLiteral("Self"), QStringLiteral("Self long"));
    CSignals changed(m);

    // A bare header, or a reply ending before its ports' SwOut fields, describes no port:
    // no node, so nothing is ever sent to its sender.
    m.AnalysePacket(Header(0x2100, 10), a);
    m.AnalysePacket(MakeArtPollReply("Tiny", 5, 3, {}, 173), a);
    m.AnalysePacket(MakeArtPollReply("Cut", 0, 2, {9, 9}, 191), a);
    EXPECT_EQ(m.GetNbNodes(), 0);
    EXPECT_EQ(changed.nodeDetected, 0);

    const QByteArray two = MakeArtPollReply("Node", 1, 2, {3, 4});
    m.AnalysePacket(two, b);
    m.AnalysePacket(two, b);
    ASSERT_EQ(m.GetNbNodes(), 1);
    EXPECT_EQ(m.GetNode(0).m_address, b);
    const CArtNetNode& n = m.GetNode(0);
    EXPECT_EQ(n.m_strShortName, QStringLiteral("Node"));
    EXPECT_EQ(n.m_strLongName, QStringLiteral("Node long"));
    EXPECT_FALSE(n.m_bVirtual);
    EXPECT_EQ(PortAddresses(n), (std::vector<int>{19, 20}));
    EXPECT_EQ(n.m_ports[0].m_iUniverse, 3);
    EXPECT_EQ(n.m_ports[1].m_iUniverse, 4);
    EXPECT_EQ(n.m_ports[0].m_strUniverse, QStringLiteral("0x03"));
    EXPECT_EQ(n.m_ports[1].m_strUniverse, QStringLiteral("0x04"));
    EXPECT_EQ(changed.nodeDetected, 1);

    // The same node re-patched on its panel (another SwOut, another name) stays one entry:
    // its record follows, and the port whose address stays keeps the user's universe.
    m.GetNode(0).m_ports[0].m_iUniverse = 6;
    m.AnalysePacket(MakeArtPollReply("Node", 1, 2, {3, 5}), b);
    m.AnalysePacket(MakeArtPollReply("Renamed", 1, 2, {3, 7}), b);
    ASSERT_EQ(m.GetNbNodes(), 1);
    EXPECT_EQ(m.GetNode(0).m_strShortName, QStringLiteral("Renamed"));
    EXPECT_EQ(PortAddresses(m.GetNode(0)), (std::vector<int>{19, 23}));
    EXPECT_EQ(m.GetNode(0).m_ports[0].m_iUniverse, 6);
    EXPECT_EQ(m.GetNode(0).m_ports[1].m_iUniverse, 7);
    EXPECT_EQ(changed.nodeDetected, 3);
    // Another BindIndex behind the same address is another node; 0 is the root, as 1.
    QByteArray second = MakeArtPollReply("Node", 1, 2, {8, 9});
    second[211] = char(2);
    m.AnalysePacket(second, b);
    QByteArray root = MakeArtPollReply("Node", 1, 2, {3, 4});
    root[211] = char(1);
    m.AnalysePacket(root, b);
    ASSERT_EQ(m.GetNbNodes(), 2);
    EXPECT_EQ(PortAddresses(m.GetNode(0)), (std::vector<int>{19, 20}));
    EXPECT_EQ(m.GetNode(1).m_iBindIndex, 2);
    // A virtual node entered by hand at that address is the user's, never replaced.
    CArtNetNode typed(1, b, QStringLiteral("Typed"), QStringLiteral("Typed long"), true);
    typed.m_ports.append(CArtNetPort(1, 1, 8));
    m.AddVirtualNode(typed);
    m.AnalysePacket(MakeArtPollReply("Node", 1, 2, {1, 2}), b);
    ASSERT_EQ(m.GetNbNodes(), 3);
    EXPECT_TRUE(m.GetNode(2).m_bVirtual);
    EXPECT_EQ(PortAddresses(m.GetNode(2)), (std::vector<int>{17}));
    m.RemoveNode(2);

    QByteArray notArtNet = MakeArtPollReply("Other", 0, 1);
    notArtNet[6] = 'x';
    struct { const char* what; QByteArray packet; } ignored[] = {
        {"own short name", MakeArtPollReply("Self", 0, 1)},
        {"no ports", MakeArtPollReply("Zero", 0, 0)},
        {"not Art-Net", notArtNet},
        {"too short to have an OpCode", Header(0x2100, 10).left(9)},
        {"unknown OpCode", Header(0x9900, 239)},
    };
    for (const auto& c : ignored) {
        m.AnalysePacket(c.packet, QHostAddress(QStringLiteral("10.9.9.9")));
        EXPECT_EQ(m.GetNbNodes(), 2) << c.what;
    }

    // More ports than a reply can describe are cut to its four SwOut fields.
    m.RemoveAll();
    m.AnalysePacket(MakeArtPollReply("Many", 0, 300, {7, 6, 5, 4}), a);
    ASSERT_EQ(m.GetNbNodes(), 1);
    EXPECT_EQ(PortAddresses(m.GetNode(0)), (std::vector<int>{7, 6, 5, 4}));
}

// The standard's Port-Address: Net in the high byte, then the low nibbles of SubSwitch and
// SwOut; the rest of those bytes is not part of it.
TEST(ArtNetManager, DetectedPortsTakeTheStandardsPortAddress)
{
    const struct {
        int net, sub;
        std::vector<int> swOut, expected;
    } cases[] = {
        {1, 0, {5}, {0x105}},
        {0, 0x01, {0x03}, {0x013}},
        {0, 0, {0, 1, 2, 3}, {0, 1, 2, 3}},
        {0, 0x21, {0x13}, {0x013}},
        {0x7F, 0x0F, {0x0F}, {0x7FFF}},
    };
    for (const auto& c : cases) {
        CArtNetManager m(8);
        QByteArray reply = MakeArtPollReply("Node", c.sub, int(c.swOut.size()), c.swOut);
        reply[18] = char(c.net);
        m.AnalysePacket(reply, QHostAddress(QStringLiteral("10.0.0.9")));
        ASSERT_EQ(m.GetNbNodes(), 1) << c.net;
        EXPECT_EQ(PortAddresses(m.GetNode(0)), c.expected) << c.net << " " << c.sub;
    }
}

TEST(ArtNetManager, DmxInputCopiesTheAnnouncedChannels)
{
    struct { const char* what; int length, dataBytes, physical, reported; } cases[] = {
        {"Length 200", 200, 512, 2, 200},
        {"Length above 512", 600, 600, 1, 512},
        {"Length shorter than a full universe", 100, 100, 3, 100},
        {"datagram shorter than its Length", 512, 100, 0, -1},
        {"Length 2: 20 bytes in all", 2, 2, 0, 2},
        {"Length 1 in 19 bytes", 1, 1, 0, -1},
    };
    for (const auto& c : cases) {
        CArtNetManager m(4);
        m.AnalysePacket(MakeDmx(0, 512, 512, 9), SELF_ADDRESS);
        CSignals spy(m);
        m.AnalysePacket(MakeDmx(c.physical, c.length, c.dataBytes, 200), SELF_ADDRESS);
        if (c.reported < 0) {
            EXPECT_EQ(spy.artDmx.size(), 0u) << c.what;
            EXPECT_EQ(m.GetDmxInput()[0], 9) << c.what;
            continue;
        }
        ASSERT_EQ(spy.artDmx.size(), 1u) << c.what;
        EXPECT_EQ(spy.artDmx[0].first, c.physical) << c.what;
        EXPECT_EQ(spy.artDmx[0].second, c.reported) << c.what;
        EXPECT_EQ(m.GetDmxInput()[c.reported - 1], 200) << c.what;
        if (c.reported < 512) {
            EXPECT_EQ(m.GetDmxInput()[c.reported], 9) << c.what;  // the rest keeps the last frame
        }
    }
}

TEST(ArtNetManager, TraceLines)
{
    static QStringList lines;
    lines.clear();
    QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& msg) { lines << msg; });
    CArtNetManager::TraceSubNet(10);
    CArtNetManager::TraceSubNet(16);
    CArtNetManager::TraceUniverse(0, 15);
    CArtNetManager::TraceUniverse(2, -1);
    qInstallMessageHandler(previous);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("SubNet = 0x0A"), QStringLiteral("Universe Port 1 = 0x0F")}));
}

// --- over loopback ------------------------------------------------------------------------

TEST(ArtNetSocket, ConnectAndBroadcastAddress)
{
    CArtNetManager m(4);
    CArtNetOptions o;
    o.port = PORT_CONNECT;
    m.SetOptions(o);
    EXPECT_FALSE(m.Connect(QString()));
    EXPECT_FALSE(m.IsConnected());

    // A socket holding the port without sharing it makes the bind fail.
    {
        QUdpSocket holder;
        ASSERT_TRUE(holder.bind(SELF_ADDRESS, PORT_CONNECT, QUdpSocket::DontShareAddress));
        EXPECT_FALSE(m.Connect(QStringLiteral("127.0.0.1")));
        EXPECT_FALSE(m.IsConnected());
    }

    ASSERT_TRUE(m.Connect(QStringLiteral("127.0.0.1")));
    EXPECT_EQ(m.GetBroadcastAddress(), SELF_ADDRESS);
    EXPECT_EQ(m.GetBoundAddress(), QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(m.Connect(QStringLiteral("127.0.0.1")));  // reconnecting rebinds
    o.broadcastAddress = QStringLiteral("127.0.0.3");
    m.SetOptions(o);
    EXPECT_EQ(m.GetBroadcastAddress(), QHostAddress(QStringLiteral("127.0.0.3")));
    m.Disconnect();
    EXPECT_FALSE(m.IsConnected());
}

TEST(ArtNetSocket, GoldenPollReply)
{
    CLoopback net(PORT_REPLY);
    CArtNetManager& m = net.m;
    CPeer& peer = net.peer;
    m.SetOptions(LoopbackOptions(PORT_REPLY, 3, 2));
    m.SetNames(QStringLiteral("ABCDEFGHIJKLMNOPQRST"), QStringLiteral("ACME - Show"));
    ASSERT_TRUE(net.Connect());

    peer.SendToManager(Poll());
    m.ReadPacket();
    const QByteArray reply = peer.Take();

    QByteArray golden(239, 0);
    PutText(golden, 0, QByteArray("Art-Net", 8));
    golden[9] = 0x21;
    golden[10] = 127; golden[13] = 1;                 // IP
    golden[14] = 0x36; golden[15] = 0x19;             // port 6454, low byte first
    golden[16] = 1;                                   // VersInfoH
    golden[19] = 3;                                   // SubSwitch
    golden[23] = char(0xD0);                          // Status1
    PutText(golden, 26, "ABCDEFGHIJKLMNOPQR");        // 18 bytes, no terminator
    PutText(golden, 44, "ACME - Show");
    golden[173] = 2;                                  // NumPorts
    golden[174] = char(0x80); golden[175] = char(0x80);
    golden[187] = 1;                                  // SwIn 0, 1
    golden[191] = 1;                                  // SwOut 0, 1
    EXPECT_EQ(reply.toHex(' '), golden.toHex(' '));

    // Port descriptions for other port counts; more than four are cut to four.
    struct { int nbPorts; const char* types; const char* sw; } counts[] = {
        {0, "80 00 00 00", "00 00 00 00"},
        {1, "80 00 00 00", "00 00 00 00"},
        {9, "80 80 80 80", "00 01 02 03"},
    };
    for (const auto& c : counts) {
        m.SetOptions(LoopbackOptions(PORT_REPLY, 0, c.nbPorts));
        peer.SendToManager(Poll());
        m.ReadPacket();
        const QByteArray r = peer.Take();
        ASSERT_EQ(r.size(), 239) << c.nbPorts;
        EXPECT_EQ(int(r[173]), std::min(c.nbPorts, 4)) << c.nbPorts;
        EXPECT_EQ(r.mid(174, 4).toHex(' '), QByteArray(c.types)) << c.nbPorts;
        EXPECT_EQ(r.mid(186, 4).toHex(' '), QByteArray(c.sw)) << c.nbPorts;
        EXPECT_EQ(r.mid(190, 4).toHex(' '), QByteArray(c.sw)) << c.nbPorts;
    }
    // The manager's own reply, seen by its own socket, adds no node.
    m.AnalysePacket(reply, SELF_ADDRESS);
    EXPECT_EQ(m.GetNbNodes(), 0);
}

TEST(ArtNetSocket, UnknownInterfaceFallsBack)
{
    CPeer peer(PORT_FALLBACK);
    ASSERT_TRUE(peer.IsBound());
    CArtNetManager m(4);
    CArtNetOptions o;
    o.port = PORT_FALLBACK;
    m.SetOptions(o);
    // Nothing here is sent to the broadcast address: only the poll is answered.
    ASSERT_TRUE(m.Connect(QStringLiteral("10.9.8.7")));
    EXPECT_EQ(m.GetBroadcastAddress(), QHostAddress(QStringLiteral("192.168.0.255")));
    EXPECT_TRUE(m.GetHardwareAddress().isEmpty());

    peer.SendToManager(Poll());
    m.ReadPacket();
    const QByteArray reply = peer.Take();
    ASSERT_EQ(reply.size(), 239);
    EXPECT_EQ(reply.mid(10, 4).toHex(' '), QByteArray("0a 09 08 07"));
    EXPECT_EQ(reply.mid(201, 6), QByteArray(6, 0));
}

TEST(ArtNetSocket, OwnBroadcastsAreNotTakenAsInput)
{
    // Bound to loopback, the manager broadcasts to its own address: its frames come back.
    CPeer peer(PORT_OWN_ECHO);
    ASSERT_TRUE(peer.IsBound());
    CArtNetManager m(4);
    CArtNetOptions o;
    o.port = PORT_OWN_ECHO;
    m.SetOptions(o);
    ASSERT_TRUE(m.Connect(QStringLiteral("127.0.0.1")));
    ASSERT_EQ(m.GetBroadcastAddress(), SELF_ADDRESS);
    CSignals spy(m);
    unsigned char levels[512];
    std::memset(levels, 7, sizeof levels);
    m.BroadcastDmxPacket(1, levels);
    m.IncreaseDmxSeqNumber(true);
    m.ReadPacket();
    EXPECT_TRUE(spy.artDmx.empty());

    // A node on the same port at another address is input, and so is another program of
    // this machine sending from a port of its own.
    peer.SendToManager(MakeDmx(2, 512, 512, 9));
    QUdpSocket local;
    ASSERT_TRUE(local.bind(SELF_ADDRESS, 0));
    local.writeDatagram(MakeDmx(3, 512, 512, 11), SELF_ADDRESS, PORT_OWN_ECHO);
    m.ReadPacket();
    ASSERT_EQ(spy.artDmx.size(), 2u);
    EXPECT_EQ(spy.artDmx[0].first, 2);
    EXPECT_EQ(spy.artDmx[1].first, 3);
    EXPECT_EQ(m.GetDmxInput()[0], 11);
}

TEST(ArtNetSocket, ANodeSharingTheOwnAddressAndPortIsStillFound)
{
    // A visualiser on this machine holding the same address and port; bound before the
    // manager, so that the datagrams it sends to that address reach the manager.
    QUdpSocket visualiser;
    ASSERT_TRUE(visualiser.bind(SELF_ADDRESS, PORT_SHARED_NODE, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    CArtNetManager m(4);
    CArtNetOptions o;
    o.port = PORT_SHARED_NODE;
    m.SetOptions(o);
    m.SetNames(QStringLiteral("Self"), QStringLiteral("Self"));
    ASSERT_TRUE(m.Connect(QStringLiteral("127.0.0.1")));
    visualiser.writeDatagram(MakeArtPollReply("Visualiser", 0, 1, {0}), SELF_ADDRESS, PORT_SHARED_NODE);
    m.ReadPacket();
    ASSERT_EQ(m.GetNbNodes(), 1);
    EXPECT_EQ(m.GetNode(0).m_strShortName, QStringLiteral("Visualiser"));
    EXPECT_EQ(m.GetNode(0).m_address, SELF_ADDRESS);
}

TEST(ArtNetSocket, FallbackBroadcastIsTheConfiguredAddress)
{
    // 127.0.0.3 is routed to loopback but is on no interface: the address has no broadcast
    // of its own, so polls go to the configured fallback.
    const QHostAddress fallback(QStringLiteral("127.0.0.9"));
    QUdpSocket listener;
    ASSERT_TRUE(listener.bind(fallback, PORT_FALLBACK_SETTING,
                              QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    CArtNetManager m(4);
    CArtNetOptions o;
    o.port = PORT_FALLBACK_SETTING;
    o.fallbackBroadcast = fallback.toString();
    m.SetOptions(o);
    ASSERT_TRUE(m.Connect(QStringLiteral("127.0.0.3")));
    EXPECT_EQ(m.GetBroadcastAddress().toString().toStdString(), "127.0.0.9");

    CVirtualClock clock;
    CScopedOBClock scope(&clock);
    m.DetectNodes();
    const std::vector<QByteArray> got = TakeDatagrams(listener);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].size(), ARTNET_POLL_SIZE);
    EXPECT_EQ(got[0].left(10), Poll().left(10));  // an ArtPoll

    // A fallback set after binding takes effect at once.
    o.fallbackBroadcast = QStringLiteral("127.0.0.10");
    m.SetOptions(o);
    EXPECT_EQ(m.GetBroadcastAddress().toString().toStdString(), "127.0.0.10");
}

TEST(ArtNetSocket, GoldenDmxSyncAndSequence)
{
    CLoopback net(PORT_DMX_OUT);
    ASSERT_TRUE(net.Connect());
    CArtNetManager& m = net.m;
    CPeer& peer = net.peer;
    CArtNetNode node(0, PEER_ADDRESS, QStringLiteral("N"), QStringLiteral("N"), true);
    node.m_ports.append(CArtNetPort(QStringLiteral("0;0;0x00")));
    node.m_ports.append(CArtNetPort(QStringLiteral("291;1;")));
    m.AddVirtualNode(node);

    unsigned char levels[512];
    for (int i = 0; i < 512; ++i)
        levels[i] = static_cast<unsigned char>(i * 7);

    m.SendDmxPacket(0, 1, levels);
    QHostAddress from;
    const QByteArray dmx = peer.Take(&from);
    QByteArray golden = QByteArray("Art-Net", 8) + QByteArray::fromHex("0050000e00012301 0200");
    golden += QByteArray(reinterpret_cast<const char*>(levels), 512);
    EXPECT_EQ(dmx.toHex(' '), golden.toHex(' '));
    EXPECT_EQ(from, SELF_ADDRESS);

    // Broadcast: Physical 0, the universe as SubUni and Net.
    m.IncreaseDmxSeqNumber(false);
    m.BroadcastDmxPacket(300, levels);
    EXPECT_EQ(peer.Take().mid(12, 6).toHex(' '), QByteArray("01 00 2c 01 02 00"));

    // Sync: first the sequence written by the last sync (none yet: 0), then the next one.
    m.IncreaseDmxSeqNumber(true);
    EXPECT_EQ(peer.Take().toHex(' '), QByteArray("4d 61 64 72 69 78 4e 00 01 51 00 0e 00"));
    EXPECT_EQ(peer.Take().toHex(' '), QByteArray("4d 61 64 72 69 78 4e 00 01 51 00 0e 02"));
    EXPECT_TRUE(peer.Take().isEmpty());

    // The sequence wraps after 255; 0 is sent like any other value.
    while (m.GetSequence() != 255)
        m.IncreaseDmxSeqNumber(false);
    m.IncreaseDmxSeqNumber(true);
    EXPECT_EQ(uchar(peer.Take()[12]), 2);  // last written when sync was last on
    EXPECT_EQ(uchar(peer.Take()[12]), 0);
    m.SendDmxPacket(0, 0, levels);
    EXPECT_EQ(peer.Take().mid(12, 4).toHex(' '), QByteArray("00 00 00 00"));
    m.SendDmxPacket(3, 0, levels);  // no such node
    m.SendDmxPacket(0, 2, levels);  // no such port
    EXPECT_TRUE(peer.Take().isEmpty());

    m.Disconnect();
    m.BroadcastDmxPacket(0, levels);
    EXPECT_TRUE(peer.Take().isEmpty());
}

// A cycle's frame in one hand-over: every datagram is byte for byte the one a send of it
// alone puts out, in the same order, whether the system cuts runs to one address out of one
// buffer or each packet goes as a message of its own; a target without an address is left out.
TEST(ArtNetSocket, GoldenDmxFrameIsTheSingleSendsInOrder)
{
    for (const bool segmented : {true, false}) {
        SCOPED_TRACE(segmented ? "runs segmented" : "packet by packet");
        CLoopback net(PORT_FRAME, 8);
        ASSERT_TRUE(net.Connect());
        CArtNetManager& m = net.m;
        CPeer& peer = net.peer;
        const quint32 to = PEER_ADDRESS.toIPv4Address();
        m.SetOutputSegmentation(segmented);
        // Two ports of a node, the broadcast of two universes (to the peer's address too, so
        // one run of four), a node without an IPv4 address, and a last port of the first node.
        const std::vector<SArtNetTarget> targets{
            {to, 0, 0x123, 0}, {to, 1, 0x124, 1}, {0, 0, 2, 2, true}, {0, 0, 3, 3, true}, {0, 2, 9, 4}, {to, 3, 7, 5}};
        unsigned char levels[8][512];
        for (int u = 0; u < 8; ++u)
            for (int i = 0; i < 512; ++i)
                levels[u][i] = static_cast<unsigned char>(i * 7 + u * 31);
        while (m.GetSequence() != 41)
            m.IncreaseDmxSeqNumber(false);
        m.SendDmxFrame(targets, [&](int u) { return levels[u]; });
        const auto dmx = [&](int physical, int portAddress, int u) {
            QByteArray p = QByteArray("Art-Net", 8) + QByteArray::fromHex("0050000e29000000 0200");
            p[13] = char(physical);
            p[14] = char(portAddress & 0xFF);
            p[15] = char(portAddress >> 8);
            return p + QByteArray(reinterpret_cast<const char*>(levels[u]), 512);
        };
        EXPECT_EQ(peer.Take().toHex(' '), dmx(0, 0x123, 0).toHex(' '));
        EXPECT_EQ(peer.Take().toHex(' '), dmx(1, 0x124, 1).toHex(' '));
        EXPECT_EQ(peer.Take().toHex(' '), dmx(0, 2, 2).toHex(' '));
        EXPECT_EQ(peer.Take().toHex(' '), dmx(0, 3, 3).toHex(' '));
        EXPECT_EQ(peer.Take().toHex(' '), dmx(3, 7, 5).toHex(' '));
        EXPECT_TRUE(peer.Take().isEmpty());

        // The one-by-one sends of the same packets, for comparison with the above.
        m.SendDmxPacket({to, 3, 7, 5}, levels[5]);
        EXPECT_EQ(peer.Take().toHex(' '), dmx(3, 7, 5).toHex(' '));
        m.BroadcastDmxPacket(2, levels[2]);
        EXPECT_EQ(peer.Take().toHex(' '), dmx(0, 2, 2).toHex(' '));

        // A frame larger than the system cuts at once (64 packets to one address), then a
        // smaller one out of the same buffers.
        std::vector<SArtNetTarget> many;
        for (int i = 0; i < 66; ++i)
            many.push_back({to, i % 4, i, i % 8});
        m.SendDmxFrame(many, [&](int u) { return levels[u]; });
        for (int i = 0; i < 66; ++i) {
            const QByteArray got = peer.Take();
            ASSERT_EQ(got.size(), ARTNET_DMX_SIZE) << i;
            EXPECT_EQ(got, dmx(i % 4, i, i % 8)) << i;
        }
        m.SendDmxFrame({{to, 0, 1, 6}}, [&](int u) { return levels[u]; });
        EXPECT_EQ(peer.Take(), dmx(0, 1, 6));
        EXPECT_TRUE(peer.Take().isEmpty());
    }
}

TEST(ArtNetSocket, DetectNodesCollectsRepliesDuringItsWait)
{
    CLoopback net(PORT_DETECT, 8);
    CArtNetManager& m = net.m;
    CPeer& peer = net.peer;
    m.SetNames(QStringLiteral("Self"), QStringLiteral("Self long"));

    CVirtualClock clock;
    CScopedOBClock scope(&clock);
    QByteArray poll;
    int sleeps = 0;
    clock.onSleep = [&] {
        if (++sleeps != 3)
            return;
        poll = peer.Take();
        peer.SendToManager(MakeArtPollReply("Dimmer", 2, 1, {5}));
    };
    m.DetectNodes();  // not connected: nothing
    EXPECT_EQ(sleeps, 0);

    ASSERT_TRUE(net.Connect());
    m.DetectNodes();
    EXPECT_EQ(poll.toHex(' '), QByteArray("41 72 74 2d 4e 65 74 00 00 20 00 0e 06 00"));
    EXPECT_EQ(sleeps, 10);
    EXPECT_EQ(clock.NowMs(), 1000);
    ASSERT_EQ(m.GetNbNodes(), 1);
    EXPECT_EQ(m.GetNode(0).m_address, PEER_ADDRESS);
    EXPECT_EQ(m.GetNode(0).m_strShortName, QStringLiteral("Dimmer"));
    EXPECT_EQ(PortAddresses(m.GetNode(0)), std::vector<int>{37});
    EXPECT_EQ(m.GetNode(0).SaveNode(), QStringLiteral("127.0.0.2|0x02|Dimmer|Dimmer long|0|37;5;0x05"));
}

// Over the wire: a bare ArtPollReply header and a reply cut before its ports make no node,
// so an output cycle sends their sender nothing; a whole reply makes a node that is sent
// its universe.
TEST(ArtNetSocket, OnlyAWholeReplyMakesANodeThatIsSentTo)
{
    CLoopback net(PORT_BARE_REPLY);
    ASSERT_TRUE(net.Connect());
    CArtNetManager& m = net.m;
    const unsigned char levels[512] = {42};
    auto cycle = [&] {
        std::vector<SArtNetTarget> targets;
        m.CollectDmxTargets(targets, 4);
        for (const SArtNetTarget& t : targets)
            m.SendDmxPacket(t, levels);
        std::vector<QByteArray> dmx;
        for (QByteArray p; !(p = net.peer.Take()).isEmpty();)
            if (p.size() == ARTNET_DMX_SIZE)
                dmx.push_back(p);
        return dmx;
    };
    for (const QByteArray& reply : {Header(0x2100, 10), MakeArtPollReply("Cut", 0, 2, {1, 2}, 191)}) {
        net.peer.SendToManager(reply);
        m.ReadPacket();
        EXPECT_EQ(m.GetNbNodes(), 0) << reply.size();
        EXPECT_TRUE(cycle().empty()) << reply.size();
    }
    net.peer.SendToManager(MakeArtPollReply("Whole", 0, 2, {1, 2}));
    m.ReadPacket();
    ASSERT_EQ(m.GetNbNodes(), 1);
    const std::vector<QByteArray> sent = cycle();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0][14], 1);
    EXPECT_EQ(sent[1][14], 2);
    EXPECT_EQ(sent[0][18], 42);
}

TEST(ArtNetSocket, DmxFromPeerIsReportedWithItsPort)
{
    CLoopback net(PORT_DMX_IN);
    ASSERT_TRUE(net.Connect());
    CArtNetManager& m = net.m;
    CPeer& peer = net.peer;
    CSignals spy(m);
    peer.SendToManager(MakeDmx(3, 24, 24, 77));
    m.ReadPacket();
    ASSERT_EQ(spy.artDmx.size(), 1u);
    EXPECT_EQ(spy.artDmx[0].first, 3);
    EXPECT_EQ(spy.artDmx[0].second, 24);
    EXPECT_EQ(m.GetDmxInput()[23], 77);
}

// The output thread copies a cycle's targets and sends them while the GUI thread edits the
// node list, changes ports in place and rebinds the socket. Run under ThreadSanitizer.
TEST(ArtNetSocket, OutputThreadSendsWhileNodesAreEdited)
{
    CArtNetManager m(4);
    m.SetOptions(LoopbackOptions(PORT_THREADS));
    ASSERT_TRUE(m.Connect(QStringLiteral("127.0.0.1")));
    CArtNetNode node(0, QHostAddress(QStringLiteral("127.0.0.3")), QStringLiteral("T"), QStringLiteral("T"), true);
    node.m_ports.append(CArtNetPort(0, 1, 4));
    node.m_ports.append(CArtNetPort(0, 2, 4));

    // Fixed amounts of work on both sides: the real thread pauses between cycles, a
    // spinning one would starve the editor of the lock.
    const int cycles = 300;
    std::thread output([&] {
        const CArtNetManager& reader = m;
        unsigned char levels[512] = {};
        std::vector<SArtNetTarget> targets;
        for (int c = 0; c < cycles; ++c) {
            std::this_thread::yield();
            reader.CollectDmxTargets(targets, 4);
            for (const SArtNetTarget& t : targets)
                m.SendDmxPacket(t, levels);
            // By index, against a list that may have shrunk since.
            m.SendDmxPacket(reader.GetNbNodes() - 1, 1, levels);
            m.BroadcastDmxPacket(0, levels);
            m.IncreaseDmxSeqNumber(true);
        }
    });
    for (int k = 0; k < 300; ++k) {
        m.AddVirtualNode(node);
        {
            std::lock_guard<std::recursive_mutex> lock(m.GetLock());
            m.GetNode(m.GetNbNodes() - 1).GetPort(0).m_iUniverse = k % 5;
        }
        // The GUI copies and reads nodes without the lock: it is their only writer.
        const CArtNetNode copy = m.GetNode(0);
        EXPECT_EQ(copy.GetNbPorts(), 2);
        m.AddConfigNode(node);
        m.AddConfigNodes();
        if (k % 3 == 0)
            m.RemoveNode(0);
        if (k % 10 == 0) {
            m.RemoveAll();
            EXPECT_TRUE(m.Connect(QStringLiteral("127.0.0.1")));
        }
    }
    output.join();
    EXPECT_EQ(m.GetSequence(), cycles % 256);
}

// --- the standard's packet rules ------------------------------------------------------------

TEST(ArtNetManager, PacketsAreTakenByTheStandardsRules)
{
    QByteArray wrongId = MakeDmx(0, 512, 512, 7);
    wrongId[7] = 'X';  // "Art-NetX": the identifier ends with a zero byte
    QByteArray wrongOpCode = MakeDmx(0, 512, 512, 7);
    wrongOpCode[8] = 0x01;  // 0x5001
    QByteArray version0 = MakeDmx(0, 512, 512, 7);
    version0[11] = 0;
    QByteArray version13 = MakeDmx(0, 512, 512, 7);
    version13[11] = 13;
    QByteArray version15 = MakeDmx(0, 512, 512, 7);
    version15[11] = 15;
    const struct {
        const char* what;
        QByteArray packet;
        bool taken;
    } dmx[] = {
        {"ArtDmx of Length 2 (20 bytes)", MakeDmx(0, 2, 2, 7), true},
        {"Art-NetX", wrongId, false},
        {"opcode 0x5001", wrongOpCode, false},
        {"protocol version 0", version0, false},
        {"protocol version 13", version13, false},
        {"protocol version 15", version15, true},
    };
    for (const auto& c : dmx) {
        CArtNetManager m(4);
        CSignals spy(m);
        m.AnalysePacket(c.packet, SELF_ADDRESS);
        EXPECT_EQ(spy.artDmx.size(), c.taken ? 1u : 0u) << c.what;
    }

    // A node announcing four ports on universe 0, only the second an output (as some
    // software nodes do), and one with two outputs on one universe: each gets the universe
    // once.
    CArtNetManager m(4);
    QByteArray oneOutput = MakeArtPollReply("Soft", 0, 4, {0, 0, 0, 0});
    for (int i = 0; i < 4; ++i)
        oneOutput[174 + i] = char(i == 1 ? 0x80 : 0x40);
    m.AnalysePacket(oneOutput, QHostAddress(QStringLiteral("10.0.0.1")));
    m.AnalysePacket(MakeArtPollReply("Twice", 0, 2, {1, 1}), QHostAddress(QStringLiteral("10.0.0.2")));
    ASSERT_EQ(m.GetNbNodes(), 2);
    EXPECT_EQ(m.GetNode(0).GetNbPorts(), 1);
    std::vector<SArtNetTarget> targets;
    m.CollectDmxTargets(targets, 4);
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].ipv4, QHostAddress(QStringLiteral("10.0.0.1")).toIPv4Address());
    EXPECT_EQ(targets[0].port, 0);
    EXPECT_EQ(targets[0].universe, 0);
    EXPECT_EQ(targets[1].ipv4, QHostAddress(QStringLiteral("10.0.0.2")).toIPv4Address());
    EXPECT_EQ(targets[1].universe, 1);
}

// An ArtPoll shorter than the standard's 14 bytes, or of an old protocol, is not answered;
// the reply we send is the standard's 239 bytes.
TEST(ArtNetSocket, OnlyAWholeCurrentPollIsAnswered)
{
    CLoopback l(PORT_POLL_RULES);
    ASSERT_TRUE(l.Connect());
    const struct {
        const char* what;
        QByteArray poll;
        bool answered;
    } cases[] = {
        {"10-byte poll", Poll(10), false},
        {"13-byte poll", Poll(13), false},
        {"protocol version 13", Poll(14, 13), false},
        {"14-byte poll", Poll(14), true},
        {"22-byte poll", Poll(22), true},
    };
    for (const auto& c : cases) {
        l.peer.SendToManager(c.poll);
        l.m.ReadPacket();
        const QByteArray reply = l.peer.Take();
        EXPECT_EQ(reply.size(), c.answered ? 239 : 0) << c.what;
    }
}

namespace {
int g_boundTraces = 0;
void CountBoundTraces(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text.contains(QStringLiteral("nodes announced")))
        ++g_boundTraces;
}
} // namespace

// A storm of announcements: the node list stops at its bound (said once), GUI-thread calls
// get through while the output thread sends, and every cycle still reaches the first nodes.
TEST(ArtNetManager, AStormOfNodesStopsAtTheBound)
{
    CArtNetManager m(4);
    g_boundTraces = 0;
    const QtMessageHandler previous = qInstallMessageHandler(CountBoundTraces);
    for (int i = 0; i < 2000; ++i)
        m.AnalysePacket(MakeArtPollReply("Storm", 0, 4, {0, 1, 2, 3}), QHostAddress(quint32(0x0A000000 + i + 1)));
    qInstallMessageHandler(previous);
    EXPECT_EQ(m.GetNbNodes(), int(ARTNET_MAX_NODES));
    EXPECT_EQ(g_boundTraces, 1);

    std::atomic<bool> stop{false};
    std::atomic<int> cycles{0};
    std::atomic<bool> firstNodeEveryCycle{true};
    std::thread output([&] {
        std::vector<SArtNetTarget> targets;
        targets.reserve(ARTNET_MAX_NODES * ARTNET_MAX_REPLY_PORTS);
        const unsigned char levels[512] = {};
        while (!stop) {
            m.CollectDmxTargets(targets, 4);
            if (targets.empty() || targets.front().ipv4 != 0x0A000001u)
                firstNodeEveryCycle = false;
            for (const SArtNetTarget& t : targets)
                m.SendDmxPacket(t, levels);
            ++cycles;
        }
    });
    const CArtNetNode probe = m.GetNode(0);
    for (int i = 0; i < 2000; ++i) {
        EXPECT_TRUE(m.Contains(probe));
        EXPECT_EQ(m.GetNbNodes(), int(ARTNET_MAX_NODES));
    }
    while (cycles < 3)
        std::this_thread::yield();
    stop = true;
    output.join();
    EXPECT_TRUE(firstNodeEveryCycle);
}

namespace {

// The main window's error indicators, as the manager raises and hides them.
struct SIndicatorHost : IMainWndHost {
    SIndicatorHost() : old(pMainWndHost) { pMainWndHost = this; }
    ~SIndicatorHost() override { pMainWndHost = old; }
    void Error(int nType, bool bError) override { calls.push_back({nType, bError}); }
    IMainWndHost* old;
    std::vector<std::pair<int, bool>> calls;
};

// A machine whose one interface, eth0, has the address Art-Net is bound to, with a node on
// the loop-back that takes what the manager sends; the test takes the address away.
struct SCableMachine {
    explicit SCableMachine(quint16 port) : m(4)
    {
        CNetInterfaces::SetSource([this] { return machine; });
        bound = node.bind(PEER_ADDRESS, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
        CArtNetOptions o;
        o.port = port;
        m.SetOptions(o);
        bound = bound && m.Connect(QStringLiteral("10.1.2.3"));
    }
    ~SCableMachine() { CNetInterfaces::SetSource({}); }

    const SNetAddress eth0{QStringLiteral("eth0"), QString(), QHostAddress(QStringLiteral("10.1.2.3")),
                           QHostAddress(QStringLiteral("10.1.2.255"))};
    QList<SNetAddress> machine{eth0};
    SIndicatorHost host;
    QUdpSocket node;
    CArtNetManager m;
    bool bound = false;
};

} // namespace

// The interface chosen for Art-Net loses its address (a cable pulled) and gets it back: in
// between nothing goes out, through it or through any other interface, and the indicator
// shows; afterwards the manager is bound again by itself and the output goes on.
TEST(ArtNetSocket, APulledCableStopsTheOutputUntilTheInterfaceIsBack)
{
    SCableMachine cable(PORT_CABLE);
    ASSERT_TRUE(cable.bound);
    CArtNetManager& m = cable.m;
    QList<SNetAddress>& machine = cable.machine;
    const SNetAddress& eth0 = cable.eth0;
    SIndicatorHost& host = cable.host;
    QUdpSocket& node = cable.node;
    CArtNetNode peer(0, PEER_ADDRESS, QStringLiteral("Peer"), QStringLiteral("Peer"), true);
    peer.m_ports.append(CArtNetPort(0, 0, 4));
    m.AddVirtualNode(peer);
    unsigned char levels[512] = {7};
    const auto sendOne = [&] {
        m.SendDmxPacket(0, 0, levels);
        return TakeDatagrams(node).size();
    };
    EXPECT_EQ(sendOne(), 1u);

    m.CheckInterface();
    EXPECT_FALSE(m.IsInterfaceLost()) << "the address is there";
    machine.clear();
    m.CheckInterface();
    EXPECT_TRUE(m.IsInterfaceLost());
    EXPECT_EQ(sendOne(), 0u);
    m.BroadcastDmxPacket(0, levels);
    m.CheckInterface();
    EXPECT_EQ(host.calls, (std::vector<std::pair<int, bool>>{{2, true}})) << "raised once";

    machine = {eth0};
    m.CheckInterface();
    EXPECT_FALSE(m.IsInterfaceLost());
    EXPECT_TRUE(m.IsConnected());
    EXPECT_EQ(m.GetBoundAddress(), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(m.GetBroadcastAddress(), QHostAddress(QStringLiteral("10.1.2.255")));
    EXPECT_EQ(host.calls.back(), (std::pair<int, bool>{2, false}));
    EXPECT_EQ(sendOne(), 1u);
}

// The output thread notices the lost address at its next cycle, not at the next look of the
// GUI thread's timer: from that frame on nothing goes out; the indicator and the rebind
// stay the GUI thread's, and the output goes on once it has bound again.
TEST(ArtNetSocket, TheNextFrameAfterTheAddressWentSendsNothing)
{
    SCableMachine cable(PORT_CABLE_CYCLE);
    ASSERT_TRUE(cable.bound);
    CArtNetManager& m = cable.m;
    SIndicatorHost& host = cable.host;
    const std::vector<SArtNetTarget> targets{{PEER_ADDRESS.toIPv4Address(), 0, 0, 0}};
    unsigned char levels[512] = {9};
    const auto frame = [&] {
        m.SendDmxFrame(targets, [&](int) { return levels; });
        return TakeDatagrams(cable.node).size();
    };
    EXPECT_EQ(frame(), 1u);

    cable.machine.clear();
    EXPECT_EQ(frame(), 0u) << "the very next frame";
    EXPECT_TRUE(m.IsInterfaceLost());
    EXPECT_TRUE(host.calls.empty()) << "raised on the GUI thread, not from the output";
    QCoreApplication::processEvents();
    EXPECT_EQ(host.calls, (std::vector<std::pair<int, bool>>{{2, true}}));
    EXPECT_EQ(frame(), 0u);

    cable.machine = {cable.eth0};
    EXPECT_EQ(frame(), 0u) << "until the GUI thread has bound again";
    m.CheckInterface();
    EXPECT_FALSE(m.IsInterfaceLost());
    EXPECT_EQ(host.calls.back(), (std::pair<int, bool>{2, false}));
    EXPECT_EQ(frame(), 1u);
}

// Orbena takes no Art-Net input: an ArtDmx reaches no level and no signal there, while
// polls are answered and replies read as everywhere; a bare header is ignored. Dravik
// still takes the ArtDmx.
TEST(ArtNetSocket, OrbenaAnswersPollsAndIgnoresDmx)
{
    {
        ScopedSoftwareType kind(SOFT_ORBENA);
        CLoopback net(PORT_ORBENA);
        CArtNetManager& m = net.m;
        ASSERT_TRUE(net.Connect());
        CSignals spy(m);
        net.peer.SendToManager(MakeDmx(0, 512, 512, 77));
        m.ReadPacket();
        EXPECT_TRUE(spy.artDmx.empty());
        EXPECT_EQ(m.GetDmxInput()[0], 0);

        net.peer.SendToManager(Poll());
        m.ReadPacket();
        QHostAddress from;
        const QByteArray reply = net.peer.Take(&from);
        EXPECT_EQ(reply.size(), ARTNET_REPLY_SIZE);
        EXPECT_EQ(reply.left(10), QByteArray("Art-Net\0\0\x21", 10));
        EXPECT_TRUE(net.peer.Take().isEmpty());

        net.peer.SendToManager(QByteArray("Art-Net\0\0", 9));
        m.ReadPacket();
        EXPECT_TRUE(net.peer.Take().isEmpty());
        EXPECT_EQ(m.GetNbNodes(), 0);

        m.AnalysePacket(MakeArtPollReply("Node", 0, 1, {0}), PEER_ADDRESS);
        EXPECT_EQ(m.GetNbNodes(), 1);
        EXPECT_EQ(spy.nodeDetected, 1);
    }
    ScopedSoftwareType kind(SOFT_DRAVIK);
    CArtNetManager m(4);
    CSignals spy(m);
    m.AnalysePacket(MakeDmx(0, 512, 512, 77), PEER_ADDRESS);
    EXPECT_EQ(spy.artDmx.size(), 1u);
    EXPECT_EQ(m.GetDmxInput()[0], 77);
}
