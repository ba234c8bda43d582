/*
 * Exercises the manager's network side: binding, discovery, opening, waits for replies, resets,
 * unanswered writes and closing. Most tests build a bench that joins a manager, a virtual clock
 * and a loop-back net, add simulated interfaces at their own addresses, and reach them through the
 * manager. They then make an interface silent, late or faulty and compare the elapsed virtual
 * time, the requests the interface recorded and the manager's lists. An interface has to be opened
 * while it still answers, so faults are switched on afterwards. Several tests run one body for
 * Wi-Fi and Ethernet, which differ in their resend, removal and time-out rules.
 */
#include "devices/DeviceManager.h"
#include "frame/OBClock.h"
#include "support/NetBench.h"
#include "support/SimNetworkInterface.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

// Everything here talks over loop-back only (127.0.0.x) and runs in virtual time: the
// simulated interfaces answer from the clock's sleep hook while the manager waits.

namespace
{
// ctest runs tests in parallel in one network namespace: every test has ports of its own.
enum : quint16
{
    // The values step by two because the manager takes a pair of ports, as in
    // SetNetworkPorts(PORT_CONNECT, PORT_CONNECT + 1). A new test needs a free pair, or it could
    // collide with one running in parallel.
    PORT_CONNECT = 38100,
    PORT_DISCOVERY = 38102,
    PORT_BOOTLOADER = 38104,
    PORT_OPEN = 38106,
    PORT_OPEN_SILENT = 38108,
    PORT_WAITS = 38110,
    PORT_SENDERS = 38112,
    PORT_RESET = 38114,
    PORT_NO_REPLY = 38116,
    PORT_RECONNECT = 38118,
    PORT_CLOSE = 38120,
};

const QString Local = QStringLiteral("127.0.0.1");
// Serves as the discovery address: one datagram sent here is heard by the interfaces of the bench,
// which imitates a broadcast on loop-back.
const QString Hub = QStringLiteral("127.0.0.250");
const QString A = QStringLiteral("127.0.0.2");
const QString B = QStringLiteral("127.0.0.3");
const QString C = QStringLiteral("127.0.0.4");

// Requests are counted by command and sub together, so 0x91, 0x80 and 0x82 are looked up under
// 0x30, and 0x41 under 0x40.
constexpr unsigned char NetCommand = 0x30;
constexpr unsigned char DiscoverySub = 0x91;
constexpr unsigned char OpenSub = 0x80;
constexpr unsigned char CloseSub = 0x82;
constexpr unsigned char FirmwareCommand = 0x40;
constexpr unsigned char FirmwareSub = 0x41;

// n times give n - 1 gaps, so a single request or none gives an empty list: {0, 1000, 3000}
// becomes {1000, 2000}.
QList<qint64> Gaps(const QList<qint64>& times)
{
    QList<qint64> gaps;
    for (int i = 1; i < times.size(); ++i)
        gaps.append(times[i] - times[i - 1]);
    return gaps;
}
} // namespace

TEST(DeviceNetwork, ConnectBindsAndChoosesTheBroadcastAddress)
{
    struct Row
    {
        const char* address;
        const char* fallback; // null: the default one
        bool connected;
        const char* broadcast;
    };
    // No network of the test's machine has 10.1.2.3: its broadcast is the fallback setting.
    const Row rows[] = {
        {"127.0.0.1", nullptr, true, "127.0.0.1"},
        {"10.1.2.3", nullptr, true, "192.168.0.255"},
        {"10.1.2.3", "127.0.0.9", true, "127.0.0.9"},
        {"", nullptr, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address);
        CDeviceManager m;
        m.SetNetworkPorts(PORT_CONNECT, PORT_CONNECT + 1);
        if (row.fallback)
            m.SetFallbackBroadcastAddress(QString::fromLatin1(row.fallback));
        EXPECT_EQ(m.Connect(QString::fromLatin1(row.address)), row.connected);
        EXPECT_EQ(m.IsConnected(), row.connected);
        EXPECT_EQ(m.GetBroadcastAddress(), QString::fromLatin1(row.broadcast));
        // Binding again (the Ethernet reconnect) works on the same port.
        if (row.connected) {
            EXPECT_TRUE(m.Connect(QString::fromLatin1(row.address)));
        }
    }

    // Nothing is searched or sent while disconnected.
    CNetBench b(PORT_CONNECT);
    ASSERT_TRUE(b.connected);
    CSimNetworkInterface& sim = b.Add(A);
    b.m.SetDiscoveryAddress(A);
    b.m.Disconnect();
    EXPECT_FALSE(b.m.IsConnected());
    // The call returns at once, with the clock still at 0. Pump then delivers whatever might be in
    // the sockets, so the empty datagram list shows that nothing was sent.
    b.m.SearchWifiDevices(1);
    EXPECT_EQ(b.clock.NowMs(), 0);
    EXPECT_FALSE(b.m.IsSearching());
    b.net.Pump();
    EXPECT_TRUE(sim.datagrams.isEmpty());
}

TEST(DeviceNetwork, DiscoveryListsEachInterfaceOnceAndNeverTheLocalAddress)
{
    struct Row
    {
        bool ethernet;
        int key;
        int requests;   // discovery datagrams each interface hears
        qint64 lastsMs;
    };
    // Wi-Fi sends its request 10 times, 200 ms apart, which makes 2000 ms; Ethernet asks once and
    // waits 500 ms.
    const Row rows[] = {{false, 1, 10, 2000}, {true, 2, 1, 500}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ethernet ? "Ethernet" : "Wi-Fi");
        CNetBench b(PORT_DISCOVERY);
        ASSERT_TRUE(b.net.Listen(Hub));
        b.m.SetDiscoveryAddress(Hub);
        // This interface sits at the manager's own address and hears the requests like the others,
        // so the count of 2 further down shows that the manager leaves it out.
        CSimNetworkInterface& self = b.Add(Local, row.ethernet, row.key);
        CSimNetworkInterface& a = b.Add(A, row.ethernet, row.key);
        CSimNetworkInterface& c = b.Add(B, row.ethernet, row.key);
        for (auto* sim : {&self, &a, &c})
            ASSERT_TRUE(sim->IsBound());

        row.ethernet ? b.m.SearchEthernetDevices(row.key) : b.m.SearchWifiDevices(row.key);
        EXPECT_EQ(b.clock.NowMs(), row.lastsMs);
        EXPECT_TRUE(b.m.IsSearching());
        // The search call returns with the search still open, and asking for the count ends it.
        // Ten answers from one address make a single entry.
        EXPECT_EQ(b.m.GetNumberOfConnectedNetworkDevices(), 2);
        EXPECT_FALSE(b.m.IsSearching());
        EXPECT_EQ(b.m.GetFoundNetworkAddresses(), QStringList({A, B}));
        EXPECT_EQ(b.m.GetFoundNetworkFlags(), QList<bool>({true, true}));
        EXPECT_EQ(b.m.GetNetworkKey(), row.key);
        // Each interface answered every repeat; the Wi-Fi repeats are 200 ms apart.
        for (auto* sim : {&self, &a, &c}) {
            EXPECT_EQ(sim->CountRequests(NetCommand, DiscoverySub), row.requests);
            for (qint64 gap : Gaps(sim->RequestTimes(NetCommand, DiscoverySub)))
                EXPECT_EQ(gap, 200);
        }
        ASSERT_FALSE(a.codec.requests.isEmpty());
        const SimFrame& request = a.codec.requests.first();
        EXPECT_EQ(request.Direction(), 0x10);
        EXPECT_EQ(request.payload, Local.toUtf8()) << "the request carries the local address";
    }
}

TEST(DeviceNetwork, BootloaderAnswerIsListedOnlyDuringASearch)
{
    CNetBench b(PORT_BOOTLOADER);
    ASSERT_TRUE(b.net.Listen(Hub));
    b.m.SetDiscoveryAddress(Hub);
    b.Add(A);
    CSimNetworkInterface& loader = b.Add(B);
    // A boot loader is found like a normal interface, but its flag is false instead of true.
    loader.bootloader = true;

    b.m.SearchWifiDevices(1);
    ASSERT_EQ(b.m.GetNumberOfConnectedNetworkDevices(), 2);
    EXPECT_EQ(b.m.GetFoundNetworkAddresses(), QStringList({A, B}));
    EXPECT_EQ(b.m.GetFoundNetworkFlags(), QList<bool>({true, false}));

    // Opening the boot loader lists it, closed and not responding, and sends it nothing.
    const int heard = loader.datagrams.size();
    // The result is nullptr although a record is created, so that record can be reached only
    // through the lists. The entry also leaves the found addresses, which then hold A alone.
    EXPECT_EQ(b.m.OpenWifiDevice(1), nullptr);
    ASSERT_EQ(b.m.GetNetworkDevices().size(), 1);
    const COBDevice* listed = b.m.GetNetworkDevices().first();
    EXPECT_TRUE(listed->bNotResponding);
    EXPECT_FALSE(listed->IsOpen());
    EXPECT_EQ(listed->strIp, B);
    EXPECT_TRUE(b.m.GetDevices().contains(const_cast<COBDevice*>(listed)));
    EXPECT_EQ(loader.datagrams.size(), heard);
    EXPECT_EQ(b.m.GetFoundNetworkAddresses(), QStringList({A}));

    // Outside a search the same datagram is ignored.
    CSimNetworkInterface& stranger = b.Add(C);
    // The count call above has already ended the search. PollPause gives the manager time to read
    // the socket, so the unchanged lists mean the datagram was ignored and not just unread.
    ASSERT_TRUE(stranger.SendBootloader());
    CDeviceManager::PollPause(100);
    EXPECT_EQ(b.m.GetFoundNetworkAddresses(), QStringList({A}));
    EXPECT_EQ(b.m.GetNetworkDevices().size(), 1);
}

TEST(DeviceNetwork, OpeningFromTheHighestIndexKeepsTheOthersValid)
{
    for (bool ethernet : {false, true}) {
        SCOPED_TRACE(ethernet ? "Ethernet" : "Wi-Fi");
        CNetBench b(PORT_OPEN);
        ASSERT_TRUE(b.net.Listen(Hub));
        b.m.SetDiscoveryAddress(Hub);
        CSimNetworkInterface& a = b.Add(A, ethernet, 3);
        CSimNetworkInterface& c = b.Add(B, ethernet, 3);
        ethernet ? b.m.SearchEthernetDevices(3) : b.m.SearchWifiDevices(3);
        ASSERT_EQ(b.m.GetNumberOfConnectedNetworkDevices(), 2);

        auto open = [&](int index) { return ethernet ? b.m.OpenEthernetDevice(index) : b.m.OpenWifiDevice(index); };
        // Indexes outside the two entries give nullptr and send nothing: at the end each interface
        // has counted one open command, its own.
        EXPECT_EQ(open(2), nullptr);
        EXPECT_EQ(open(-1), nullptr);
        const qint64 start = b.clock.NowMs();
        // An open takes its entry out of the found list, and later entries move down. With {A, B},
        // opening 1 first leaves A at 0; opening 0 first would move B to 0 and leave index 1 past
        // the end.
        CNetworkDevice* second = open(1);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(b.clock.NowMs() - start, 500) << "acknowledged at the first 500 ms poll";
        CNetworkDevice* first = open(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->strIp, A);
        EXPECT_EQ(second->strIp, B);
        for (CNetworkDevice* device : {first, second}) {
            EXPECT_EQ(device->eCom, ethernet ? DEVICE_ETHERNET : DEVICE_WIFI);
            EXPECT_EQ(device->nKey, 3) << "the key of the search";
            EXPECT_EQ(device->nFailures, 0);
            EXPECT_TRUE(b.m.GetNetworkDevices().contains(device));
            EXPECT_TRUE(b.m.GetDevices().contains(device));
        }
        EXPECT_TRUE(b.m.GetFoundNetworkAddresses().isEmpty());
        EXPECT_EQ(a.CountRequests(NetCommand, OpenSub), 1);
        EXPECT_EQ(c.CountRequests(NetCommand, OpenSub), 1);
    }
}

TEST(DeviceNetwork, SilentInterfaceIsNotOpenedAfterTenSeconds)
{
    CNetBench b(PORT_OPEN_SILENT);
    CSimNetworkInterface& sim = b.Add(A);
    sim.silent = true;
    b.m.SetDiscoveryAddress(A);
    b.m.SearchWifiDevices(1);
    EXPECT_EQ(b.m.GetNumberOfConnectedNetworkDevices(), 0) << "a silent interface is not found";

    // Found, then silent: the open command is repeated every 500 ms for 10 s.
    sim.silent = false;
    // The search needs an answering interface, since a silent one is not listed and there would be
    // no index to open. Silence returns just before the open.
    b.m.SearchWifiDevices(1);
    ASSERT_EQ(b.m.GetNumberOfConnectedNetworkDevices(), 1);
    sim.silent = true;
    const qint64 start = b.clock.NowMs();
    EXPECT_EQ(b.m.OpenWifiDevice(0), nullptr);
    EXPECT_EQ(b.clock.NowMs() - start, 10000);
    const QList<qint64> opens = sim.RequestTimes(NetCommand, OpenSub);
    // Commands go out at 0, 500 and so on up to 9500 ms, so 20 of them fit into the 10000 ms.
    EXPECT_EQ(opens.size(), 20);
    for (qint64 gap : Gaps(opens))
        EXPECT_EQ(gap, 500);
    EXPECT_TRUE(b.m.GetNetworkDevices().isEmpty());
    EXPECT_TRUE(b.m.GetDevices().isEmpty());
}

TEST(DeviceNetwork, ReplyWaitsResendTimeOutAndReconnectByTransport)
{
    struct Row
    {
        const char* name;
        bool ethernet;
        bool silent;
        SimFault fault;
        qint64 delayMs;
        // With 0 Wi-Fi gives up after one 100 ms poll, while Ethernet still waits 2 s; neither
        // sends a second request.
        int timeoutMs;
        // When set, a reply with the wrong sequence fails the exchange but does not close the
        // interface: a reply did arrive, so the wait ends at 140 ms and the failure count stays 0.
        bool checkReply;
        bool result;
        qint64 elapsedMs;       // the 40 ms pause after a good exchange included
        QList<qint64> gapsMs;   // between the requests the interface got
        // After a wait without a valid reply a Wi-Fi record leaves both lists, while an Ethernet
        // record stays. Both are marked closed by -1 in `failures`.
        bool stillListed;
        int failures;
    };
    const QList<qint64> none;
    // The wait polls every 100 ms: a prompt reply is seen at 100, and the 40 ms pause makes it
    // 140; a reply due at 1500 is seen at 1600 and gives 1640. Wi-Fi sends again each second, so a
    // silent 5 s wait has requests at 0, 1, 2, 3 and 4 s and four gaps of 1000. Ethernet sends
    // again only with the reconnect at 2 s, which gives one gap of 2000.
    const Row rows[] = {
        {"Wi-Fi prompt", false, false, SimFault::None, 0, 5000, false, true, 140, none, true, 0},
        {"Wi-Fi late: sent again each second", false, false, SimFault::None, 1500, 5000, false, true, 1640, {1000}, true, 0},
        {"Ethernet late: sent once", true, false, SimFault::None, 1500, 5000, false, true, 1640, none, true, 0},
        {"Wi-Fi silent: removed", false, true, SimFault::None, 0, 5000, false, false, 5000, {1000, 1000, 1000, 1000}, false, -1},
        {"Ethernet silent: reconnect at 2 s, kept", true, true, SimFault::None, 0, 5000, false, false, 5000, {2000}, true, -1},
        {"Wi-Fi bad sum is no reply", false, false, SimFault::BadSum, 0, 5000, false, false, 5000, {1000, 1000, 1000, 1000}, false, -1},
        {"Ethernet bad sum is no reply", true, false, SimFault::BadSum, 0, 5000, false, false, 5000, {2000}, true, -1},
        {"Wi-Fi reply after the time-out", false, false, SimFault::None, 5000, 5000, false, false, 5000, {1000, 1000, 1000, 1000}, false, -1},
        {"wrong sequence, checked", false, false, SimFault::WrongSequence, 0, 5000, true, false, 140, none, true, 0},
        {"wrong sequence, not checked", true, false, SimFault::WrongSequence, 0, 5000, false, true, 140, none, true, 0},
        {"Wi-Fi probe (time-out 0): one poll", false, true, SimFault::None, 0, 0, false, false, 100, none, false, -1},
        {"Ethernet probe (time-out 0): 2 s, no reconnect", true, true, SimFault::None, 0, 0, false, false, 2000, none, true, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CNetBench b(PORT_WAITS);
        CSimNetworkInterface& sim = b.Add(A, row.ethernet);
        sim.codec.SetAnswer(FirmwareCommand, FirmwareSub, QByteArray("\x01\x02\x03\x04", 4));
        CNetworkDevice* device = b.Open(sim, row.ethernet);
        ASSERT_NE(device, nullptr);
        device->bCheckReply = row.checkReply;
        // Set after Open, which needs a good acknowledgement of its own; from here on the faults
        // meet the firmware request.
        sim.silent = row.silent;
        sim.fault = row.fault;
        sim.delayMs = row.delayMs;
        b.m.SetReplyTimeout(row.timeoutMs);

        EXPECT_EQ(b.AskFirmware(device), row.result);
        EXPECT_EQ(b.elapsedMs, row.elapsedMs);
        EXPECT_EQ(Gaps(sim.RequestTimes(FirmwareCommand, FirmwareSub)), row.gapsMs);
        // Still a valid record either way: read it after the transport may have removed it.
        EXPECT_EQ(device->nFailures, row.failures);
        EXPECT_EQ(b.m.GetNetworkDevices().contains(device), row.stillListed);
        EXPECT_EQ(b.m.GetDevices().contains(device), row.stillListed);
        if (row.result) {
            // The payload begins 26 bytes into the receive buffer.
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(b.m.GetRxBuffer() + 26), 4),
                      QByteArray("\x01\x02\x03\x04", 4)) << "the answer is deciphered";
        }
        if (row.failures < 0) {
            // A closed interface refuses without sending.
            const int heard = sim.datagrams.size();
            EXPECT_FALSE(b.AskFirmware(device));
            EXPECT_EQ(b.elapsedMs, 0);
            b.net.Pump();
            EXPECT_EQ(sim.datagrams.size(), heard);
        }
    }
}

TEST(DeviceNetwork, OnlyTheAwaitedInterfaceEndsAWait)
{
    enum Sender
    {
        Awaited,
        Stranger
    };
    struct Row
    {
        const char* name;
        bool bootloaderMode;
        Sender sender;
        std::function<QList<QByteArray>(const CSimNetworkInterface&, const SimFrame&)> datagrams;
        bool result;
        // 33 is the 26 bytes before the payload, 4 of payload and 3 after it. With 700 bytes of
        // junk behind it 733 arrive, and the buffer keeps the first 600.
        int rxCount; // bytes in the receive buffer after a good exchange
    };
    // The reply is built by the awaited interface's codec even when the stranger sends it, so the
    // first two rows differ in nothing but the source address.
    auto reply = [](const CSimNetworkInterface& sim, const SimFrame& request) {
        return sim.codec.BuildReply(request, QByteArray(4, '\x09'));
    };
    const Row rows[] = {
        {"good reply", false, Awaited, [&](auto& s, auto& r) { return QList<QByteArray>{reply(s, r)}; }, true, 33},
        {"good reply from a third address", false, Stranger, [&](auto& s, auto& r) { return QList<QByteArray>{reply(s, r)}; }, false, 0},
        {"bad sum", false, Awaited,
         [](auto& s, auto& r) { return QList<QByteArray>{s.codec.BuildReply(r, QByteArray(4, '\x09'), {}, SimFault::BadSum)}; }, false, 0},
        {"empty datagram, then the reply", false, Awaited, [&](auto& s, auto& r) { return QList<QByteArray>{QByteArray(), reply(s, r)}; }, true, 33},
        {"reply and junk beyond the buffer: cut", false, Awaited,
         [&](auto& s, auto& r) { return QList<QByteArray>{reply(s, r) + QByteArray(700, '\x5A')}; }, true, 600},
        {"2000 bytes of garbage", false, Awaited, [](auto&, auto&) { return QList<QByteArray>{QByteArray(2000, '\x55')}; }, false, 0},
        {"boot loader: raw bytes from the interface", true, Awaited, [](auto&, auto&) { return QList<QByteArray>{QByteArray("K")}; }, true, 1},
        {"boot loader: raw bytes from a third address", true, Stranger, [](auto&, auto&) { return QList<QByteArray>{QByteArray("K")}; }, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CNetBench b(PORT_SENDERS);
        CSimNetworkInterface& sim = b.Add(A, true);
        CSimNetworkInterface& stranger = b.Add(B, true);
        CNetworkDevice* device = b.Open(sim, true);
        ASSERT_NE(device, nullptr);
        // A silent interface still records requests but does not answer them, so the hook below
        // supplies the datagrams for this exchange.
        sim.silent = true;
        b.m.SetReplyTimeout(1000); // Ethernet: gives up at 2 s, without reconnecting
        b.m.SetBootloaderMode(row.bootloaderMode);
        bool sent = false;
        b.duringWait = [&] {
            // The hook can run many times during a wait. Opening has already left requests in the
            // list, so it holds back until the last one is the firmware request, then sends its
            // datagrams once. The check for 0 has to come before last(), which needs a non-empty
            // list.
            const int n = sim.codec.requests.size();
            if (sent || n == 0 || sim.codec.requests.last().Command() != FirmwareCommand)
                return;
            sent = true;
            CSimNetworkInterface& from = row.sender == Awaited ? sim : stranger;
            for (const QByteArray& d : row.datagrams(sim, sim.codec.requests.last()))
                from.SendToManager(d);
        };

        EXPECT_EQ(b.AskFirmware(device), row.result);
        EXPECT_TRUE(sent);
        // A rejected datagram does not cut the wait short: it runs on to the full 2000 ms. An
        // accepted one is seen at the first poll, 100 + 40 ms.
        EXPECT_EQ(b.elapsedMs, row.result ? 140 : 2000);
        if (row.result) {
            EXPECT_EQ(b.m.GetRxCount(), row.rxCount);
        }
        // In boot loader mode the buffer holds the raw bytes as they came, one in the good row, so
        // there is no payload at offset 26 to compare.
        if (row.result && !row.bootloaderMode) {
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(b.m.GetRxBuffer() + 26), 4), QByteArray(4, '\x09'));
        }
    }
}

TEST(DeviceNetwork, ResetClosesOnlyTheInterfaceItComesFrom)
{
    struct Row
    {
        const char* name;
        bool fromInterface;
        bool duringWait;
    };
    const Row rows[] = {
        {"from the open interface", true, false},
        {"from a stranger", false, false},
        {"from the interface while a request waits for it", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CNetBench b(PORT_RESET);
        CSimNetworkInterface& sim = b.Add(A);
        CSimNetworkInterface& stranger = b.Add(B);
        CNetworkDevice* device = b.Open(sim, false);
        ASSERT_NE(device, nullptr);
        CSimNetworkInterface& from = row.fromInterface ? sim : stranger;

        if (row.duringWait) {
            sim.silent = true;
            bool sent = false;
            b.duringWait = [&] {
                // Waits until the request has been heard, so the reset lands inside the wait. If
                // sending fails, `sent` stays false and the next run of the hook tries again.
                if (!sent && sim.CountRequests(FirmwareCommand, FirmwareSub) == 1)
                    sent = from.SendReset();
            };
            EXPECT_FALSE(b.AskFirmware(device));
            EXPECT_LT(b.elapsedMs, 1000) << "the wait ends with the reset";
        } else {
            ASSERT_TRUE(from.SendReset());
            // No request is under way in these rows, so the pause is what lets the manager read
            // the reset.
            CDeviceManager::PollPause(100);
        }
        // The manager's answer to the reset may still be in the socket; Pump hands it to the
        // interface before it is counted.
        b.net.Pump();

        const bool closed = row.fromInterface;
        EXPECT_EQ(b.m.GetNetworkDevices().contains(device), !closed);
        EXPECT_EQ(b.m.GetDevices().contains(device), !closed);
        EXPECT_EQ(device->nFailures, closed ? -1 : 0);
        EXPECT_EQ(sim.resetsReceived, closed ? 1 : 0) << "the reset is answered";
        EXPECT_EQ(stranger.resetsReceived, 0);
    }
}

TEST(DeviceNetwork, WritesWithoutReplyCipherTheLevelsByTransport)
{
    for (bool ethernet : {false, true}) {
        SCOPED_TRACE(ethernet ? "Ethernet" : "Wi-Fi");
        CNetBench b(PORT_NO_REPLY);
        CSimNetworkInterface& sim = b.Add(A, ethernet);
        CNetworkDevice* device = b.Open(sim, ethernet);
        ASSERT_NE(device, nullptr);

        QByteArray levels(40, '\0');
        // Gives 40 different non-zero bytes, 1, 6, 11 and so on up to 196, so a wrong cipher, a
        // shift or a cut would show in the comparison.
        for (int i = 0; i < levels.size(); ++i)
            levels[i] = char(i * 5 + 1);
        // Builds the frame by hand: the generic buffer first, then the payload length, which has
        // to cover the bytes copied in at offset 26. The simulated interface reads the result as
        // command 0x10, sub 0, port 1.
        auto write = [&] {
            b.m.SetGenericTransmitBuffer();
            b.m.SetTxPayloadLength(levels.size());
            unsigned char* tx = b.m.GetTxBuffer();
            tx[12] = 1;
            tx[13] = 0x20;
            tx[14] = 0x10;
            std::copy(levels.begin(), levels.end(), tx + 26);
            return b.m.SendReceiveData(device, false, false, false, false);
        };
        const qint64 start = b.clock.NowMs();
        ASSERT_TRUE(write());
        EXPECT_EQ(b.clock.NowMs(), start) << "no wait";
        // The write did not wait, so the clock's sleep hook had no chance to run; Pump makes the
        // interface read its socket.
        b.net.Pump();
        ASSERT_EQ(sim.CountRequests(0x10, 0), 1);
        // The simulated Ethernet interface reads the levels plain, the Wi-Fi one enciphered.
        EXPECT_EQ(sim.codec.requests.last().payload, levels);
        EXPECT_EQ(sim.codec.requests.last().Port(), 1);

        device->nFailures = -1;
        EXPECT_FALSE(write());
        b.net.Pump();
        EXPECT_EQ(sim.CountRequests(0x10, 0), 1) << "a closed interface gets nothing";
    }
}

TEST(DeviceNetwork, EthernetReconnectKeepsTheChosenAddress)
{
    // Bound to every address: the socket's own address would read 0.0.0.0.
    CNetBench b(PORT_RECONNECT, QStringLiteral("10.1.2.3"));
    // The bench has already connected with the default fallback, so the new one takes effect with
    // the Connect that follows.
    b.m.SetFallbackBroadcastAddress(QStringLiteral("127.0.0.9"));
    ASSERT_TRUE(b.m.Connect(QStringLiteral("10.1.2.3")));
    CSimNetworkInterface& sim = b.Add(A, true);
    CNetworkDevice* device = b.Open(sim, true);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(sim.codec.requests.first().payload, QByteArray("10.1.2.3"));
    sim.silent = true;
    EXPECT_FALSE(b.AskFirmware(device));
    // One request goes out before the reconnect at 2 s and one after it, both unanswered.
    EXPECT_EQ(sim.CountRequests(FirmwareCommand, FirmwareSub), 2);
    EXPECT_TRUE(b.m.IsConnected());
    // The rebind has to reuse the address once given to Connect and the fallback set by the test;
    // reading the address back from the socket would lose the choice.
    EXPECT_EQ(b.m.GetLocalAddress(), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(b.m.GetBroadcastAddress(), QStringLiteral("127.0.0.9"));

    // Still reachable after the rebind.
    sim.silent = false;
    // The failed wait left -1 here, and AskFirmware would refuse without sending. Clearing it is
    // enough, since an Ethernet record stays listed.
    device->nFailures = 0;
    EXPECT_TRUE(b.AskFirmware(device));
}

TEST(DeviceNetwork, ClosingSendsTheCloseCommandAndEmptiesTheLists)
{
    CNetBench b(PORT_CLOSE);
    CSimNetworkInterface& a = b.Add(A);
    // One interface is Wi-Fi and the other Ethernet, so the close has to reach both transports. A
    // count of one on each side means neither was left out or told twice.
    CSimNetworkInterface& c = b.Add(B, true);
    ASSERT_NE(b.Open(a, false), nullptr);
    ASSERT_NE(b.Open(c, true), nullptr);
    ASSERT_EQ(b.m.GetNetworkDevices().size(), 2);
    b.m.CloseAllNetworkDevices();
    EXPECT_TRUE(b.m.GetNetworkDevices().isEmpty());
    EXPECT_TRUE(b.m.GetDevices().isEmpty());
    EXPECT_EQ(a.CountRequests(NetCommand, CloseSub), 1);
    EXPECT_EQ(c.CountRequests(NetCommand, CloseSub), 1);
}

TEST(DeviceNetwork, MachineAddressesStartWithLocalhost)
{
    QStringList names, addresses;
    CDeviceManager::GetNetworkInterfaces(names, addresses);
    // The result depends on the machine, so past the first entry only its form is checked. These
    // two assertions come first because first() needs a non-empty list and names[i] relies on
    // lists of equal length.
    ASSERT_FALSE(addresses.isEmpty());
    ASSERT_EQ(names.size(), addresses.size());
    EXPECT_EQ(names.first(), QStringLiteral("Localhost : 127.0.0.1"));
    EXPECT_EQ(addresses.first(), QStringLiteral("127.0.0.1"));
    // Localhost is listed in front and must not appear again among the machine's own interfaces.
    EXPECT_EQ(addresses.count(QStringLiteral("127.0.0.1")), 1);
    // Four groups of digits with dots, so an IPv6 address would fail; the range of each number is
    // not checked.
    const QRegularExpression ipv4(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"));
    for (int i = 1; i < addresses.size(); ++i) {
        EXPECT_TRUE(ipv4.match(addresses[i]).hasMatch()) << addresses[i].toStdString();
        EXPECT_TRUE(names[i].endsWith(QStringLiteral(" : ") + addresses[i]));
    }
}
