#include "links/ArtNetManager.h"
#include "devices/DmxThread.h"
#include "support/ArtNetKit.h"
#include "support/DmxThreadKit.h"
#include "support/NetBench.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QSet>
#include <QUdpSocket>

#include <atomic>
#include <map>
#include <thread>

// The thread running on its own, end to end over loop-back: a Wi-Fi and an Ethernet interface
// simulated on 127.0.0.2 and .3, an Art-Net node's sink on 127.0.0.6. Virtual time, with the
// thread held after each cycle until the test has read what it sent.

namespace
{
enum : quint16
{
    PORT_DEVICES = 38700,  // and 38701 for the interfaces
    PORT_RETIRED = 38702,  // and 38703
    PORT_ARTNET = 26700,
    PORT_ARTNET_RIG = 26701,
};
enum { OUT = 2 };
constexpr int Universes = 4;
constexpr int Cycles = 12;
const QString SinkAddress = QStringLiteral("127.0.0.6");

// Universe u: channel 1 is 10 + u, channel 512 is 100 + u.
QByteArray Composed(int u)
{
    QByteArray levels = DmxLevels({10 + u});
    levels[511] = char(100 + u);
    return levels;
}
} // namespace

TEST(DmxLoopback, EveryPassReachesTheInterfacesAndEveryNodePort)
{
    CNetBench bench(PORT_DEVICES);
    ASSERT_TRUE(bench.connected);
    CSimNetworkInterface& wifiSim = bench.Add(QStringLiteral("127.0.0.2"), false);
    CSimNetworkInterface& ethSim = bench.Add(QStringLiteral("127.0.0.3"), true);
    CNetworkDevice* wifi = bench.Open(wifiSim, false);
    CNetworkDevice* eth = bench.Open(ethSim, true);
    ASSERT_NE(wifi, nullptr);
    ASSERT_NE(eth, nullptr);
    wifi->nRoleA = OUT;
    wifi->iUniverseA = 0;
    eth->nRoleA = OUT;
    eth->iUniverseA = 1;
    eth->nRoleB = OUT;
    eth->iUniverseB = 2;
    eth->bTwoUniverses = true;
    wifiSim.codec.requests.clear();
    ethSim.codec.requests.clear();

    CArtNetManager art(Universes);
    CArtNetOptions options;
    options.port = PORT_ARTNET;
    options.broadcastAddress = QStringLiteral("127.0.0.7");
    art.SetOptions(options);
    ASSERT_TRUE(art.Connect(QStringLiteral("127.0.0.1")));
    QUdpSocket sink;
    ASSERT_TRUE(sink.bind(QHostAddress(SinkAddress), PORT_ARTNET, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    CArtNetNode node(0, QHostAddress(SinkAddress), QStringLiteral("Sink"), QStringLiteral("Sink"), true);
    for (int universe : {0, 3, 9}) {  // 9 is beyond the show's universes
        CArtNetPort port(0, node.GetNbPorts(), Universes);
        port.m_iUniverse = universe;
        node.m_ports.append(port);
    }
    art.AddVirtualNode(node);

    CDmxThread thread(SOFT_DRAVIK, Universes);
    thread.SetDeviceManager(&bench.m);
    thread.SetArtNetManager(&art);
    thread.SetArtNetOptions(Universes, true, true);
    CDmxSettings s;
    s.dmxMode = 2;
    thread.SetSettings(s);
    thread.EnableArtNet();
    ASSERT_TRUE(thread.IsOutputEnabled());
    ASSERT_TRUE(thread.IsArtNetOn());
    for (int u = 0; u < Universes; ++u)
        thread.GetOutputBuffer().WriteUniverse(u, reinterpret_cast<const unsigned char*>(Composed(u).constData()));
    thread.GetOutputBuffer().CommitFrame();

    // Every ArtDmx the sink gets, by port: sequence numbers and the levels of channels 1 and 512.
    std::map<int, QList<int>> sequences;
    std::map<int, QSet<QByteArray>> levels;
    auto drain = [&] {
        wifiSim.Pump();
        ethSim.Pump();
        while (sink.hasPendingDatagrams()) {
            const QByteArray p = sink.receiveDatagram().data();
            if (p.size() != 530 || uchar(p[9]) != 0x50)
                continue;
            sequences[uchar(p[13])].append(uchar(p[12]));
            levels[uchar(p[13])].insert(p.mid(18, 1).toHex() + p.mid(529, 1).toHex());
        }
    };

    std::atomic<int> cycles{0};
    std::atomic<int> read{0};
    std::atomic<bool> letGo{false};
    bench.clock.onSleep = [&] {  // on the output thread, after each cycle
        const int done = ++cycles;
        while (!letGo && read < done)
            std::this_thread::yield();
    };
    thread.start();
    while (read < Cycles) {
        ASSERT_TRUE(WaitFor([&] { return cycles > read; }));
        drain();
        read = cycles.load();
    }
    letGo = true;
    thread.Terminate();
    drain();
    const int n = int(thread.GetCycleCount());
    ASSERT_GE(n, Cycles);

    auto ports = [](const CSimNetworkInterface& sim, int port) {
        int count = 0;
        for (const SimFrame& f : sim.codec.requests)
            count += f.Command() == 0x10 && f.Port() == port + 1;
        return count;
    };
    EXPECT_EQ(ports(ethSim, 0), n);
    EXPECT_EQ(ports(ethSim, 1), n);
    EXPECT_EQ(ports(wifiSim, 0), (n + 1) / 2) << "Wi-Fi on every second pass";
    EXPECT_EQ(ethSim.codec.requests.size(), 2 * n);
    for (const SimFrame& f : ethSim.codec.requests) {
        const int universe = f.Port();  // port A carries universe 1, port B universe 2
        EXPECT_EQ(uchar(f.payload.at(0)), 10 + universe);
        EXPECT_EQ(uchar(f.payload.at(511)), 100 + universe);
    }
    for (const SimFrame& f : wifiSim.codec.requests)
        EXPECT_EQ(f.payload.left(1).toHex(), QByteArray("0a"));

    EXPECT_EQ(sequences[0].size(), n);
    EXPECT_EQ(sequences[1].size(), n);
    EXPECT_EQ(sequences.count(2), 0u) << "no ArtDmx for a universe beyond the show's";
    for (int i = 1; i < sequences[0].size(); ++i)
        EXPECT_EQ(sequences[0][i], (sequences[0][i - 1] + 1) % 256) << "one sequence step per cycle";
    EXPECT_EQ(levels[0], QSet<QByteArray>{"0a64"});
    EXPECT_EQ(levels[1], QSet<QByteArray>{"0d67"});
}

// An interface that leaves the list during a pass (here: its "RESET" handled on the GUI
// thread while the pass writes the interface before it) is not written by that pass.
TEST(DmxLoopback, AnInterfaceTakenOutDuringAPassIsSkipped)
{
    CNetBench bench(PORT_RETIRED);
    ASSERT_TRUE(bench.connected);
    CSimNetworkInterface& simA = bench.Add(QStringLiteral("127.0.0.2"), true);
    CSimNetworkInterface& simB = bench.Add(QStringLiteral("127.0.0.3"), true);
    CNetworkDevice* a = bench.Open(simA, true);
    CNetworkDevice* b = bench.Open(simB, true);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(bench.m.GetDevices(), (QList<COBDevice*>{a, b}));
    for (CNetworkDevice* d : {a, b}) {
        d->nRoleA = OUT;
        d->iUniverseA = 0;
    }

    CFakeInterfaces fakes(bench.m);
    fakes.onFrame = [&](const CFakeInterfaces::Frame& f) {
        if (f.device != a || !bench.m.GetDevices().contains(b))
            return;
        simB.SendReset();
        EXPECT_TRUE(WaitFor([&] {
            QCoreApplication::processEvents();
            return !bench.m.GetDevices().contains(b);
        }));
    };
    CDmxThread thread(SOFT_DRAVIK, Universes);
    thread.SetDeviceManager(&bench.m);
    thread.EnableDmx();
    thread.Cycle(0);
    thread.Cycle(25);
    EXPECT_EQ(fakes.Count(a), 2);
    EXPECT_EQ(fakes.Count(b), 0);
    EXPECT_EQ(b->nFailures, -1) << "not even re-probed: the record is kept, no longer listed";
    EXPECT_EQ(bench.m.GetDevices(), QList<COBDevice*>{a});
}

// A full rig: the most nodes the manager takes, four output ports each, announced by nodes on
// 127.0.0.2 and up while the output thread sends to all of them (1,024 ArtDmx a cycle, in
// virtual time). The GUI thread's calls into the manager come back while it sends (how fast
// is measured in BM_ArtNetGuiCallUnderLoad), and every port of every node gets its universe.
TEST(DmxLoopback, AFullRigIsServedWhileTheGuiReadsTheNodes)
{
    CVirtualClock clock;
    CScopedOBClock scope(&clock);
    CArtNetRig rig(PORT_ARTNET_RIG, Universes, ARTNET_MAX_NODES);
    ASSERT_TRUE(rig.ready);
    CArtNetManager& art = rig.art;
    CDmxThread& thread = rig.thread;
    CArtNetNodeFarm& farm = rig.farm;
    for (int u = 0; u < Universes; ++u)
        thread.GetOutputBuffer().WriteUniverse(u, reinterpret_cast<const unsigned char*>(Composed(u).constData()));
    thread.GetOutputBuffer().CommitFrame();

    std::atomic<int> cycles{0};
    clock.onSleep = [&] { ++cycles; };
    thread.start();
    ASSERT_TRUE(WaitFor([&] { return cycles >= 2; }));
    const CArtNetNode last = art.GetNode(art.GetNbNodes() - 1);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(art.GetNbNodes(), int(ARTNET_MAX_NODES));
        ASSERT_TRUE(art.Contains(last));
    }
    const int during = cycles;
    ASSERT_TRUE(WaitFor([&] { return cycles >= during + 2; }));
    thread.Terminate();
    clock.onSleep = nullptr;

    farm.Drain();
    const std::set<std::pair<int, int>> served{{0, 10}, {1, 11}, {2, 12}, {3, 13}};
    for (int node = 0; node < farm.Size(); ++node)
        ASSERT_EQ(farm.Received(node), served) << "node " << node;
}
