#include <gtest/gtest.h>

#include <QUdpSocket>

#include "devices/DeviceManager.h"
#include "frame/OBClock.h"
#include "links/3DManager.h"
#include "links/ArtNetManager.h"
#include "links/NetInterfaces.h"
#include "links/SpServer.h"
#include "support/Datagrams.h"

// The links on a machine with several interfaces, one address without a broadcast address
// and a chosen address that is on no interface any more. The simulated machine's addresses
// and broadcast addresses are all loop-back ones, so whatever a link sends stays here.

namespace {

enum : quint16 { PORT_ARTNET = 29400, PORT_DEVICES = 29410, PORT_SEARCH = 29420 };

const QString ETH0 = QStringLiteral("127.0.0.3");
const QString ETH1 = QStringLiteral("127.0.0.4");
const QString TUN0 = QStringLiteral("127.0.0.5");  // point-to-point: no broadcast address
const QString GONE = QStringLiteral("127.0.0.6");  // chosen once, on no interface now
const QString ETH0_BROADCAST = QStringLiteral("127.0.0.9");
const QString ETH1_BROADCAST = QStringLiteral("127.0.0.10");
const QString FALLBACK = QStringLiteral("127.0.0.11");

QList<SNetAddress> Machine()
{
    return {
        {QStringLiteral("lo"), QString(), QHostAddress(QStringLiteral("127.0.0.1")), QHostAddress()},
        {QStringLiteral("eth0"), QStringLiteral("02:00:00:00:00:03"), QHostAddress(ETH0), QHostAddress(ETH0_BROADCAST)},
        {QStringLiteral("eth1"), QStringLiteral("02:00:00:00:00:04"), QHostAddress(ETH1), QHostAddress(ETH1_BROADCAST)},
        {QStringLiteral("tun0"), QString(), QHostAddress(TUN0), QHostAddress()},
    };
}

// The simulated machine for the test's lifetime.
class CSimMachine
{
public:
    explicit CSimMachine(QList<SNetAddress> addresses = Machine()) : m_addresses(std::move(addresses))
    {
        CNetInterfaces::SetSource([this] { return m_addresses; });
    }
    ~CSimMachine() { CNetInterfaces::SetSource({}); }
    QList<SNetAddress> m_addresses;
};

// A listener on every broadcast address the links could pick.
struct CBroadcastEars
{
    explicit CBroadcastEars(quint16 port)
    {
        for (QUdpSocket* s : {&eth0, &eth1, &fallback}) {
            const QString& at = s == &eth0 ? ETH0_BROADCAST : s == &eth1 ? ETH1_BROADCAST : FALLBACK;
            bound = s->bind(QHostAddress(at), port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint) && bound;
        }
    }
    // How many datagrams reached each: eth0, eth1, fallback.
    std::vector<size_t> Counts()
    {
        return {TakeDatagrams(eth0).size(), TakeDatagrams(eth1).size(), TakeDatagrams(fallback).size()};
    }
    QUdpSocket eth0, eth1, fallback;
    bool bound = true;
};

struct Row
{
    const QString& address;
    const char* broadcast;  // "" : none
    const char* hardware;
    std::vector<size_t> heard;  // eth0, eth1, fallback
};

const Row ROWS[] = {
    {ETH0, "127.0.0.9", "02:00:00:00:00:03", {1, 0, 0}},
    // The second interface's own broadcast address, not the first one's.
    {ETH1, "127.0.0.10", "02:00:00:00:00:04", {0, 1, 0}},
    // Nothing to broadcast to: the fallback would leave by another interface.
    {TUN0, "", "", {0, 0, 0}},
    {GONE, "127.0.0.11", "", {0, 0, 1}},
};

} // namespace

TEST(NetInterfaces, FindTakesTheFirstEntryOfTheAddress)
{
    QList<SNetAddress> machine = Machine();
    // The same address on a second interface (a bridge and its port): the first one counts.
    machine << SNetAddress{QStringLiteral("br0"), QStringLiteral("02:00:00:00:00:99"), QHostAddress(ETH1),
                           QHostAddress(QStringLiteral("127.0.0.99"))};
    CSimMachine sim(machine);
    SNetAddress found;
    ASSERT_TRUE(CNetInterfaces::Find(ETH1, found));
    EXPECT_EQ(found.interfaceName, QStringLiteral("eth1"));
    EXPECT_EQ(found.broadcast.toString(), ETH1_BROADCAST);
    EXPECT_FALSE(CNetInterfaces::Find(GONE, found));
    EXPECT_FALSE(CNetInterfaces::Find(QString(), found));
    EXPECT_TRUE(CNetInterfaces::IsBroadcast(QHostAddress(ETH0_BROADCAST)));
    EXPECT_FALSE(CNetInterfaces::IsBroadcast(QHostAddress(ETH0)));
    EXPECT_FALSE(CNetInterfaces::IsBroadcast(QHostAddress()));
}

TEST(NetInterfaces, ArtNetPollsOnTheChosenInterfaceOnly)
{
    CSimMachine sim;
    CBroadcastEars ears(PORT_ARTNET);
    ASSERT_TRUE(ears.bound);
    CVirtualClock clock;
    CScopedOBClock scope(&clock);
    for (const Row& row : ROWS) {
        SCOPED_TRACE(row.address.toStdString());
        CArtNetManager m(4);
        CArtNetOptions o;
        o.port = PORT_ARTNET;
        o.fallbackBroadcast = FALLBACK;
        m.SetOptions(o);
        ASSERT_TRUE(m.Connect(row.address));
        EXPECT_EQ(m.GetBroadcastAddress().toString(), QString::fromLatin1(row.broadcast));
        EXPECT_EQ(m.GetHardwareAddress(), QString::fromLatin1(row.hardware));
        m.DetectNodes();
        unsigned char levels[512] = {};
        m.BroadcastDmxPacket(0, levels);
        m.IncreaseDmxSeqNumber(true);
        // The poll, one ArtDmx and two sync packets, all to the one broadcast address.
        std::vector<size_t> expected = row.heard;
        for (size_t& n : expected)
            n *= 4;
        EXPECT_EQ(ears.Counts(), expected);
    }
}

TEST(NetInterfaces, DeviceSearchOnTheChosenInterfaceOnly)
{
    CSimMachine sim;
    CBroadcastEars ears(PORT_DEVICES + 1);
    ASSERT_TRUE(ears.bound);
    CVirtualClock clock;
    CScopedOBClock scope(&clock);
    for (const Row& row : ROWS) {
        SCOPED_TRACE(row.address.toStdString());
        CDeviceManager m;
        m.SetNetworkPorts(PORT_DEVICES, PORT_DEVICES + 1);
        m.SetFallbackBroadcastAddress(FALLBACK);
        ASSERT_TRUE(m.Connect(row.address));
        EXPECT_EQ(m.GetBroadcastAddress(), QString::fromLatin1(row.broadcast));
        // The Ethernet search sends its frame once.
        m.SearchEthernetDevices(1);
        EXPECT_EQ(m.GetNumberOfConnectedNetworkDevices(), 0);
        EXPECT_EQ(ears.Counts(), row.heard);
    }
    // The set discovery address still reaches an interface without a broadcast address.
    QUdpSocket target;
    ASSERT_TRUE(target.bind(QHostAddress(QStringLiteral("127.0.0.12")), PORT_DEVICES + 1));
    CDeviceManager m;
    m.SetNetworkPorts(PORT_DEVICES, PORT_DEVICES + 1);
    ASSERT_TRUE(m.Connect(TUN0));
    m.SetDiscoveryAddress(QStringLiteral("127.0.0.12"));
    m.SearchEthernetDevices(1);
    m.GetNumberOfConnectedNetworkDevices();
    EXPECT_EQ(TakeDatagrams(target).size(), 1u);
}

TEST(NetInterfaces, TheLinksOfferAndCheckTheMachinesAddresses)
{
    CSimMachine sim;
    // The choice offered to the user: the loop-back address first, then every IPv4 address
    // of every interface with its interface's name.
    QStringList names, addresses;
    CDeviceManager::GetNetworkInterfaces(names, addresses);
    EXPECT_EQ(addresses, QStringList({QStringLiteral("127.0.0.1"), ETH0, ETH1, TUN0}));
    EXPECT_EQ(names.value(2), QStringLiteral("eth1 : ") + ETH1);

    // The server keeps the broadcast address of the interface it was given.
    CSpServer server;
    CSpServerOptions o;
    o.serverPort = PORT_SEARCH;
    o.fallbackBroadcast = FALLBACK;
    server.SetOptions(o);
    ASSERT_TRUE(server.Connect(ETH1));
    EXPECT_EQ(server.GetBroadcastAddress().toString(), ETH1_BROADCAST);

    // The 3D link never takes an interface's broadcast address for its visualiser.
    C3DManager link;
    C3DLinkOptions link3D;
    link3D.listenPort = PORT_SEARCH + 1;
    link3D.visualiserAddress = ETH1_BROADCAST;
    link.SetOptions(link3D);
    EXPECT_FALSE(link.Connect(ETH1));
    link3D.visualiserAddress = ETH0;
    link.SetOptions(link3D);
    EXPECT_TRUE(link.Connect(ETH1));
}
