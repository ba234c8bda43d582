/*
 * Drives the device manager's commands against simulated FTDI, USB and network interfaces and
 * checks the frames that arrive and the values read back. A simulated codec records each request
 * and gives the answers a test has set, so a test sets the answer, calls the manager, then looks
 * at the last request and at the manager's or device's fields. ExpectLevelsOnTheWire is shared by
 * the three transports, which differ in whether the levels are enciphered and with which key.
 * Failed reads must leave the earlier values in place.
 */
#include "support/DeviceIdentityKit.h"
#include "devices/DeviceManager.h"
#include "support/DeviceTestKit.h"
#include "support/FtdiBench.h"
#include "support/NetBench.h"
#include "frame/OBClock.h"
#include "devices/OBD2xx.h"
#include "devices/OBUsb.h"
#include "support/ScriptedFtdi.h"
#include "support/SimInterfaceCodec.h"
#include "support/SimulatedUsb.h"
#include "support/UsbBench.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// Network tests run in parallel with others in one namespace: ports of their own.
enum : quint16
{
    PORT_PAYLOADS = 38302,
    PORT_SETTINGS = 38304,
    PORT_MALFORMED = 38306,
};

// Two loopback addresses let two simulated network interfaces live on one machine and still be
// told apart.
const QString A = QStringLiteral("127.0.0.2");
const QString B = QStringLiteral("127.0.0.3");

// Blanks only group the digits for the reader: "01 C0A8" gives the three bytes 01, C0 and A8.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The levels run 3, 10, 17 and so on, modulo 256. As 7 is odd, 256 neighbouring channels all
// differ, so a shifted or swapped channel shows in a comparison; only channels 256 apart are
// equal.
QByteArray Levels()
{
    QByteArray levels(512, '\0');
    for (int i = 0; i < levels.size(); ++i)
        levels[i] = char(i * 7 + 3);
    return levels;
}

// The pointer is good only as long as the byte array lives. A temporary passed inside a call lasts
// until that call returns, which is enough here.
const unsigned char* Raw(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

// A text field of a network settings payload.
QByteArray Field(const char* text, int size)
{
    // Pads with zeros and, through the last argument, also cuts: "pass123456789" in a field of 10
    // becomes "pass123456".
    return QByteArray(text).leftJustified(size, '\0', true);
}

// The DMX write `wire` carries `levels`, plain or enciphered with `key`.
void ExpectLevelsOnTheWire(const QByteArray& wire, const QByteArray& levels, bool plain, int key)
{
    // The levels stand between 26 bytes in front and 3 behind, so 512 levels make a frame of 541
    // bytes.
    ASSERT_EQ(wire.size(), levels.size() + 29);
    // Compares the raw bytes first, which tells plain from enciphered; the parse below then proves
    // that the codec with this key gets the same levels back.
    EXPECT_EQ(wire.mid(26, levels.size()) == levels, plain);
    SimFrame frame;
    ASSERT_TRUE(CSimInterfaceCodec(key).ParseRequest(wire, !plain, frame));
    EXPECT_EQ(frame.payload, levels);
    EXPECT_EQ(frame.Command(), 0x10);
}

// One open FTDI interface on the scripted bus.
class DeviceCommands : public ::testing::Test, protected CFtdiBench
{
protected:
    void SetUp() override
    {
        d = OpenFtdi();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // device without checking it again.
        ASSERT_NE(d, nullptr);
    }

    // The last request, and the virtual time the command took.
    SimFrame Last() const { return codec.requests.isEmpty() ? SimFrame() : codec.requests.last(); }
    // Measured on the bench's virtual clock, so the result is exact and does not depend on the
    // speed of the machine.
    qint64 Took(const std::function<void()>& command)
    {
        const qint64 start = clock.NowMs();
        command();
        return clock.NowMs() - start;
    }

    CFtdiDevice* d = nullptr;
};
} // namespace

TEST_F(DeviceCommands, DmxWriteSendsTheChannelsPaddedToTheFrameSlots)
{
    const QByteArray levels = Levels();
    struct Row
    {
        // The first count says how many levels are taken, the second how long the payload is: 100
        // channels in 512 slots give 100 levels and 412 zeros, 24 slots cut 512 levels to 24, and
        // no channels in 2 slots still send two zeros.
        int channels;
        int frameSlots;
        int port;
        QByteArray payload;
    } rows[] = {
        {512, 512, 0, levels},
        {100, 512, 1, levels.left(100) + QByteArray(412, '\0')},
        {512, 24, 0, levels.left(24)},
        {0, 2, 1, QByteArray(2, '\0')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.channels << " channels, " << row.frameSlots << " slots");
        // What an earlier frame left in the transmit buffer must not leak into this one.
        ASSERT_TRUE(manager.WriteDmxUniverse(d, 0, false, Raw(QByteArray(512, '\x55'))));
        d->nChannels = row.channels;
        d->nFrameSlots = row.frameSlots;
        EXPECT_EQ(Took([&] { EXPECT_TRUE(manager.WriteDmxUniverse(d, row.port, false, Raw(levels))); }), 0)
            << "no reply and no pause";
        const SimFrame sent = Last();
        EXPECT_EQ(sent.Direction(), 0x20);
        EXPECT_EQ(sent.Command(), 0x10);
        // Ports count from 0 in the call and from 1 in the frame.
        EXPECT_EQ(sent.Port(), row.port + 1);
        EXPECT_EQ(sent.payload, row.payload);
    }

    // FTDI always enciphers the levels.
    d->nChannels = d->nFrameSlots = 512;
    ASSERT_TRUE(manager.WriteDmxUniverse(d, 0, false, Raw(levels)));
    ExpectLevelsOnTheWire(dev->writes.back(), levels, false, 0);

    // Asking for the stand-alone triggers: command 0x12, whose reply carries them.
    codec.SetAnswer(0x12, 0, Hex("050607"));
    // The true argument is what asks for the triggers; the levels travel with the request as in a
    // plain write, and the three answer bytes end up in ucSaTriggers.
    ASSERT_TRUE(manager.WriteDmxUniverse(d, 0, true, Raw(levels)));
    EXPECT_EQ(Last().Command(), 0x12);
    EXPECT_EQ(Last().payload, levels);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(manager.ucSaTriggers), 3), Hex("050607"));
    codec.SetAnswer(0x12, 0, Hex("09"));
    // One byte is too short for the three triggers: the call fails and the check below finds the
    // earlier 05 06 07 untouched.
    EXPECT_FALSE(manager.WriteDmxUniverse(d, 0, true, Raw(levels))) << "a reply without the trigger bytes";
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(manager.ucSaTriggers), 3), Hex("050607"));

    // The ports are 0 and 1, so port 2 is refused, as are missing levels.
    EXPECT_FALSE(manager.WriteDmxUniverse(d, 2, false, Raw(levels)));
    EXPECT_FALSE(manager.WriteDmxUniverse(d, 0, false, nullptr));
}

TEST_F(DeviceCommands, DmxReadTakesThePortsChannelsOfTheAnswer)
{
    const QByteArray levels = Levels();
    codec.SetAnswer(0x10, 0, levels);
    d->nChannelsB = 100;
    // The filler 0xEE marks the channels the read must not touch: with 100 channels on port B,
    // bytes 100 to 511 keep it although the answer holds 512 levels.
    QByteArray in(512, '\xEE');
    EXPECT_EQ(Took([&] { EXPECT_TRUE(manager.ReadDmxUniverse(d, 1, reinterpret_cast<unsigned char*>(in.data()))); }),
              100)
        << "one reply poll, no pause";
    EXPECT_EQ(Last().Direction(), 0x10);
    EXPECT_EQ(Last().Command(), 0x10);
    EXPECT_EQ(Last().Port(), 2);
    EXPECT_EQ(Last().Length(), 0);
    EXPECT_EQ(in, levels.left(100) + QByteArray(412, '\xEE'));

    // The interface's channel count limits too; a short answer gives only what it holds.
    d->nChannels = 300;
    in.fill('\xEE');
    ASSERT_TRUE(manager.ReadDmxUniverse(d, 0, reinterpret_cast<unsigned char*>(in.data())));
    EXPECT_EQ(in, levels.left(300) + QByteArray(212, '\xEE'));
    codec.SetAnswer(0x10, 0, levels.left(50));
    in.fill('\xEE');
    // An answer shorter than the channel count is still a success: 50 levels are copied and the
    // other 462 bytes stay as they were.
    ASSERT_TRUE(manager.ReadDmxUniverse(d, 0, reinterpret_cast<unsigned char*>(in.data())));
    EXPECT_EQ(in, levels.left(50) + QByteArray(462, '\xEE'));
}

TEST_F(DeviceCommands, TimingLightSensorAndDmxInputSwitch)
{
    // Timing goes as 16 bytes, the four values then zeros.
    ASSERT_TRUE(manager.WriteDmxUniverse(d, 0, false, Raw(QByteArray(512, '\x55'))));
    // The frame of 0x55 sent just before leaves its bytes in the transmit buffer, so the twelve
    // zeros expected after the four values show that the command clears what it does not fill.
    const unsigned char timing[4] = {10, 90, 3, 7};
    std::copy(timing, timing + 4, manager.ucDmxTiming);
    ASSERT_TRUE(manager.WriteSpeedConfig(d));
    EXPECT_EQ(Last().Sub(), 0x50);
    EXPECT_EQ(Last().payload, Hex("0A5A0307") + QByteArray(12, '\0'));

    struct Read
    {
        // The rows run in order on one manager and the last depends on the one before it: its
        // three bytes are too few, so the values of 03 C8 04 05 remain. A fifth byte, as in the
        // second row, is ignored, and a second value of 0 is raised to 85 just like 84.
        QByteArray answer;
        bool ok;
        QByteArray timing;
    } reads[] = {
        {Hex("01540203"), true, Hex("01550203")}, // mark after break 84 is raised to 85
        {Hex("01000203 FF"), true, Hex("01550203")},
        {Hex("02550304"), true, Hex("02550304")},
        {Hex("03C80405"), true, Hex("03C80405")},
        {Hex("040506"), false, Hex("03C80405")}, // short: kept
    };
    for (const Read& r : reads) {
        codec.SetAnswer(0x30, 0x51, r.answer);
        EXPECT_EQ(manager.ReadSpeedConfig(d), r.ok) << r.answer.toHex().constData();
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(manager.ucDmxTiming), 4), r.timing);
    }

    codec.SetAnswer(0x30, 0x91, Hex("3412"));
    ASSERT_TRUE(manager.ReadLightSensorValue(d));
    EXPECT_EQ(Last().Length(), 0);
    // The answer carries the low byte first: 34 12 is read as 0x1234.
    EXPECT_EQ(manager.nLightSensor, 0x1234);
    codec.SetAnswer(0x30, 0x91, Hex("77"));
    EXPECT_FALSE(manager.ReadLightSensorValue(d));
    EXPECT_EQ(manager.nLightSensor, 0x1234);

    // The input switch is only for interfaces that send their input unasked.
    struct Switch
    {
        // A request goes out when the interface is not polled and at least one port has role 1:
        // roles 2/1 send, roles 2/2 do not, and a polled interface stays silent even with 1/1.
        bool polled;
        int roleA, roleB;
        bool sent;
    } switches[] = {{false, 1, 0, true}, {false, 2, 1, true}, {false, 2, 2, false}, {true, 1, 1, false}};
    for (const Switch& s : switches) {
        SCOPED_TRACE(testing::Message() << s.polled << " " << s.roleA << "/" << s.roleB);
        d->bPolledInput = s.polled;
        d->nRoleA = s.roleA;
        d->nRoleB = s.roleB;
        codec.requests.clear();
        // Both calls report success also when there is nothing to switch, so a caller cannot tell
        // from the result whether a request was sent.
        EXPECT_TRUE(manager.DisableDmxIn(d));
        EXPECT_TRUE(manager.RestoreDmxIn(d));
        ASSERT_EQ(codec.requests.size(), s.sent ? 2 : 0);
        if (!s.sent)
            continue;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(codec.requests[i].Command(), 0x60);
            EXPECT_EQ(codec.requests[i].At(20), 0);
            // The payload is the switch itself: 0 from DisableDmxIn, then 1 from RestoreDmxIn.
            EXPECT_EQ(codec.requests[i].payload, QByteArray(1, char(i)));
        }
    }
}

TEST(DeviceCommandsUsb, LevelsArePlainOnProtocol2AndEncipheredOnProtocol1)
{
    // The bench's buffer size argument picks the protocol: 0x04030201 stands for protocol 2, 64
    // for protocol 1.
    for (uint32_t bufferSize : {64u, 0x04030201u}) {
        const bool protocol2 = bufferSize == 0x04030201u;
        SCOPED_TRACE(protocol2 ? "protocol 2" : "protocol 1");
        CUsbBench bench(bufferSize);
        CUsbDevice* d = bench.OpenUsb();
        ASSERT_NE(d, nullptr);
        const QByteArray levels = Levels();
        ASSERT_TRUE(bench.manager.WriteDmxUniverse(d, 0, false, Raw(levels)));
        ASSERT_FALSE(bench.frames.empty());
        ExpectLevelsOnTheWire(bench.frames.back(), levels, protocol2, 0);
    }
}

TEST(DeviceCommandsNetwork, LevelsArePlainOnEthernetAndEncipheredOnWifi)
{
    CNetBench b(PORT_PAYLOADS);
    ASSERT_TRUE(b.connected);
    const QByteArray levels = Levels();
    for (bool ethernet : {true, false}) {
        SCOPED_TRACE(ethernet ? "Ethernet" : "Wi-Fi");
        CSimNetworkInterface& sim = b.Add(ethernet ? A : B, ethernet);
        CNetworkDevice* d = b.Open(sim, ethernet);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(b.m.WriteDmxUniverse(d, 0, false, Raw(levels)));
        // The datagram has to be pumped into the simulated interface before its list can be read;
        // without this step the newest write would not be there yet.
        CDeviceManager::PollPause(1);
        b.net.Pump();
        ASSERT_FALSE(sim.datagrams.isEmpty());
        // Network frames are parsed with key 1, where the FTDI and USB tests use key 0.
        ExpectLevelsOnTheWire(sim.datagrams.last(), levels, ethernet, 1);
    }
}

// Each row opens the interface, writes one kind of settings and compares the whole payload. A
// successful write closes the interface and takes it off the lists, so every row has to open it
// again.
TEST(DeviceCommandsNetwork, SettingsPayloadsAndTheRestartThatFollows)
{
    CNetBench b(PORT_SETTINGS);
    ASSERT_TRUE(b.connected);
    CSimNetworkInterface& wifi = b.Add(A, false);
    CSimNetworkInterface& ethernet = b.Add(B, true);

    struct Row
    {
        const char* name;
        bool onEthernet;
        std::function<bool(CDeviceManager&, CNetworkDevice*)> write;
        unsigned char sub;
        QByteArray payload;
    };
    // Texts go in fixed fields of 99 or 10 bytes, each followed by a zero, so the following bytes
    // keep their place whatever the text's length. The router key is cut to 10 characters, and
    // without security it is sent blank even though one was given.
    const Row rows[] = {
        {"router, secured", false,
         [](CDeviceManager& m, CNetworkDevice* d) { return m.WriteRouterConfig(d, "Studio", true, "pass123456789"); },
         0xD0, Field("Studio", 99) + '\0' + Field("pass123456", 10) + '\0' + '\x01'},
        {"router, open", false,
         [](CDeviceManager& m, CNetworkDevice* d) { return m.WriteRouterConfig(d, "Studio", false, "unused"); },
         0xD0, Field("Studio", 99) + '\0' + Field("", 10) + '\0' + '\0'},
        {"ad-hoc", false, [](CDeviceManager& m, CNetworkDevice* d) { return m.WriteAdHocConfig(d, "Stage", "abc"); },
         0xC0, Field("Stage", 99) + '\0' + Field("abc", 10) + '\0'},
        {"Wi-Fi, keyed, fixed address", false,
         [](CDeviceManager& m, CNetworkDevice* d) {
             // The key mode goes as a raw byte, the key index and the DHCP switch as digits: 1, 3
             // and false become 01, '3' and '0'. The addresses follow as text of 16 bytes each.
             return m.WriteWifiConfig(d, "Net", "k3y", 1, 3, false, "192.168.1.20", "255.255.255.0", "192.168.1.1");
         },
         0xA0,
         Field("Net", 99) + '\0' + Field("k3y", 99) + '\0' + "\x01" "30" + Field("192.168.1.20", 16)
             + Field("255.255.255.0", 16) + Field("192.168.1.1", 16)},
        {"Wi-Fi, open, DHCP", false,
         [](CDeviceManager& m, CNetworkDevice* d) {
             // Without a key mode, the key is left out and its index goes as '0' instead of 3.
             // With DHCP the addresses are not checked: blank and "x" are both sent as
             // 000.000.000.000.
             return m.WriteWifiConfig(d, "Net", "secret", 0, 3, true, "", "x", "");
         },
         0xA0,
         Field("Net", 99) + '\0' + Field("", 99) + '\0' + QByteArray("\x00" "01", 3) + Field("000.000.000.000", 16)
             + Field("000.000.000.000", 16) + Field("000.000.000.000", 16)},
        {"Ethernet, fixed address", true,
         [](CDeviceManager& m, CNetworkDevice* d) {
             // Ethernet takes addresses as four raw bytes. Leading zeros are read as decimal, so
             // 001.020 gives 01 14 in hex.
             return m.WriteEthernetConfig(d, false, "192.168.001.020", "255.255.255.0", "192.168.1.1");
         },
         0xA0, Hex("00 C0A80114 FFFFFF00 C0A80101")},
        {"Ethernet, DHCP", true,
         [](CDeviceManager& m, CNetworkDevice* d) { return m.WriteEthernetConfig(d, true, "", "", "10.0.0.1"); },
         0xA0, Hex("01 00000000 00000000 0A000001")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CSimNetworkInterface& sim = row.onEthernet ? ethernet : wifi;
        CNetworkDevice* d = b.Open(sim, row.onEthernet);
        ASSERT_NE(d, nullptr);
        // Drops what opening has sent, so that the count below is about the write alone.
        sim.codec.requests.clear();
        EXPECT_TRUE(row.write(b.m, d));
        ASSERT_EQ(sim.codec.requests.size(), 1) << "acknowledged, then no close command";
        const SimFrame& sent = sim.codec.requests.first();
        EXPECT_EQ(sent.Direction(), 0x20);
        EXPECT_EQ(sent.Command(), 0x30);
        EXPECT_EQ(sent.Sub(), row.sub);
        EXPECT_EQ(sent.payload.toHex(' '), row.payload.toHex(' '));
        EXPECT_TRUE(b.m.GetNetworkDevices().isEmpty()) << "it restarts on its new settings";
        EXPECT_TRUE(b.m.GetDevices().isEmpty());
    }

    // A write that is not acknowledged leaves the interface as it was.
    CNetworkDevice* d = b.Open(ethernet, true);
    ASSERT_NE(d, nullptr);
    // The fault only matters when replies are checked: the answer then has the wrong sequence and
    // the write counts as not acknowledged.
    d->bCheckReply = true;
    ethernet.fault = SimFault::WrongSequence;
    EXPECT_FALSE(b.m.WriteEthernetConfig(d, true, "", "", ""));
    EXPECT_TRUE(d->IsOpen());
    EXPECT_TRUE(b.m.GetNetworkDevices().contains(d));
    ethernet.fault = SimFault::None;

    // Reading the Ethernet settings back.
    ethernet.codec.SetAnswer(0x30, 0xA1, Hex("01 C0A8010A FFFF0000 C0A801FE"));
    // One DHCP byte, then address, mask and gateway of four bytes each, 13 in all. The later
    // answer of 5 bytes is refused as a whole, so neither the DHCP switch nor the address changes.
    ASSERT_TRUE(b.m.ReadEthernetConfig(d));
    EXPECT_TRUE(d->bDhcp);
    EXPECT_EQ(d->strIp, QStringLiteral("192.168.1.10"));
    EXPECT_EQ(d->strMask, QStringLiteral("255.255.0.0"));
    EXPECT_EQ(d->strGateway, QStringLiteral("192.168.1.254"));
    ethernet.codec.SetAnswer(0x30, 0xA1, Hex("00 0A000001"));
    EXPECT_FALSE(b.m.ReadEthernetConfig(d));
    EXPECT_TRUE(d->bDhcp);
    EXPECT_EQ(d->strIp, QStringLiteral("192.168.1.10"));
}

TEST(DeviceCommandsNetwork, MalformedAddressIsRefusedBeforeAnythingIsSent)
{
    CNetBench b(PORT_MALFORMED);
    ASSERT_TRUE(b.connected);
    CSimNetworkInterface& wifiSim = b.Add(A, false);
    CSimNetworkInterface& ethernetSim = b.Add(B, true);
    CNetworkDevice* wifi = b.Open(wifiSim, false);
    CNetworkDevice* ethernet = b.Open(ethernetSim, true);
    ASSERT_TRUE(wifi && ethernet);
    wifiSim.codec.requests.clear();
    ethernetSim.codec.requests.clear();

    // An address must be four decimal numbers from 0 to 255 with nothing around them: too few or
    // too many parts, signs, hex, blanks and empty parts all fail. DHCP is off in these calls;
    // with it on, such texts are accepted.
    const char* bad[] = {"192.168.1", "192.168.1.256", "1.2.3.4.5", "a.b.c.d", "", " 1.2.3.4",
                         "1.2.3.4 ", "1..3.4", "1234.1.1.1", "1.2.3.-4", "1.2.3.+4", "0x1.2.3.4"};
    const QString good = QStringLiteral("192.168.1.1");
    for (const char* text : bad) {
        // Puts the bad text in the address, the mask and the gateway in turn, with the other two
        // good, so each field's own check is needed to refuse it.
        for (int field = 0; field < 3; ++field) {
            SCOPED_TRACE(testing::Message() << "'" << text << "' as field " << field);
            QString fields[3] = {good, good, good};
            fields[field] = QString::fromLatin1(text);
            EXPECT_FALSE(b.m.WriteEthernetConfig(ethernet, false, fields[0], fields[1], fields[2]));
            EXPECT_FALSE(b.m.WriteWifiConfig(wifi, "Net", "", 0, 0, false, fields[0], fields[1], fields[2]));
        }
    }
    // A key index that is no single digit is refused too.
    EXPECT_FALSE(b.m.WriteWifiConfig(wifi, "Net", "k", 1, 10, true, "", "", ""));

    // A refusal must come before any side effect: nothing was sent to either interface, and both
    // stay listed and open.
    EXPECT_TRUE(wifiSim.codec.requests.isEmpty());
    EXPECT_TRUE(ethernetSim.codec.requests.isEmpty());
    EXPECT_EQ(b.m.GetNetworkDevices().size(), 2);
    EXPECT_TRUE(wifi->IsOpen());
    EXPECT_TRUE(ethernet->IsOpen());
}
