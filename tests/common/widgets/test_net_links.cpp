// The 3D link and the phone server of a main window over a fake host on loopback: the
// visualiser on 127.0.0.2, phones on 127.0.0.2 and up.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QUdpSocket>
#include <QWidget>

#include <utility>
#include <vector>

#include "devices/DeviceKeys.h"
#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "support/Datagrams.h"
#include "support/NetBench.h"
#include "support/PhoneClient.h"
#include "support/windows/SkinKit.h"
#include "widgets/ErrorIndicators.h"
#include "widgets/NetLinks.h"
#include "widgets/NetLinksHost.h"

namespace {

const QHostAddress VISUALISER(QStringLiteral("127.0.0.2"));
// SetUp hands this to the program and the tests unscramble datagrams with it, so both sides must
// use the same value.
const unsigned char SCRAMBLE = 0x2B;

// A show of two universes, the second in use, and a log of what the links asked.
class CFakeNetLinksHost : public INetLinksHost
{
public:
    QByteArray Patch3D() override { return patch; }
    int Universes3D() const override { return 2; }
    // Null marks a universe as unused; only index 1 has levels.
    const unsigned char* UsedUniverse3D(int u) const override { return u == 1 ? levels : nullptr; }
    void FillPhoneLists(CSpServer& server, bool whole) override
    {
        asked << QStringLiteral("lists %1").arg(whole);
        server.m_scenes.clear();
        server.m_programs.clear();
    }
    void FillPhoneCommands(CSpServer&) override { asked << QStringLiteral("commands"); }
    void SendPhoneUniverses(CSpServer&, const QString& ip) override { asked << QStringLiteral("universes ") + ip; }
    bool PhoneIdCounts(int& scenes, int& programs) const override
    {
        // Two different numbers, so swapped counts would show.
        scenes = 3;
        programs = 5;
        return true;
    }
    void OnPhoneMessage(int type) override { asked << QStringLiteral("message %1").arg(type); }

    QByteArray patch = QByteArrayLiteral("<Patch3D><Fixture name=\"Spot\"/></Patch3D>");
    unsigned char levels[512] = {};
    QStringList asked;
};

class NetLinksTest : public ::testing::Test
{
protected:
    // Ports, addresses and callbacks must be in place before a test starts a link. Each link has a
    // pair of ports: its own and the next one up for the far end, so the 3D link listens on port3D
    // and its visualiser on port3D + 1.
    void SetUp() override
    {
        UseTestSkin();
        CDeviceKeys::SetLinkScramble(SCRAMBLE);
        port3D = TestOwnPort(37100);
        phonePort = TestOwnPort(37300);
        links.link3DOptions.listenPort = port3D;
        links.link3DOptions.peerPort = quint16(port3D + 1);
        links.phoneServerOptions.serverPort = phonePort;
        links.phoneServerOptions.clientPort = quint16(phonePort + 1);
        // Records the call and reports success without launching a process.
        links.programStarter = [this](const QString& program, const QStringList& arguments) {
            programs.emplace_back(program, arguments);
            return true;
        };
        // Stands in for the address question. The empty string means that nothing was chosen,
        // which the links take as a cancel.
        links.choose = [this] {
            ++asked;
            return QString();
        };
        links.act3D = &act3D;
        links.actServer = &actServer;
        // A QAction that is not checkable ignores setChecked, and the isChecked tests would then
        // prove nothing.
        act3D.setCheckable(true);
        ini.m_str3DLinkIp = "127.0.0.1";
        ini.m_strRemoteIp = "127.0.0.1";
        ini.m_str3DLinkPeer = VISUALISER.toString();
        indicators.Init(&window, {});
    }
    // The scramble value is static in CDeviceKeys and would otherwise carry over into later tests.
    void TearDown() override { CDeviceKeys::RestoreDefaults(); }

    QList<QByteArray> VisualiserGot()
    {
        const std::vector<QByteArray> got = TakeDatagrams(visualiser);
        return QList<QByteArray>(got.begin(), got.end());
    }
    // Sends a one-byte command from the visualiser's socket and has the manager read it at once,
    // without an event loop. The link must be on, since manager3D is null otherwise.
    void Visualiser(unsigned char code)
    {
        visualiser.writeDatagram(QByteArray(1, char(code)), QHostAddress::LocalHost, port3D);
        links.manager3D->ReadPacket();
    }
    // The exclusive bind fails while another socket holds the port. The probe gives the port up
    // again on return.
    static bool PortFree(quint16 port)
    {
        QUdpSocket probe;
        return probe.bind(QHostAddress::LocalHost, port, QUdpSocket::DontShareAddress);
    }

    QWidget window;
    CIniFile ini{"NetLinksTest"};
    CErrorIndicators indicators{ini, *UseTestSkin()};
    CFakeNetLinksHost host;
    bool on3D = false;
    bool onServer = false;
    // Declared after the objects passed to it: members are built in this order and destroyed in
    // reverse, so they outlive the links. The two flags are how the tests see whether each link is
    // on.
    CNetLinks links{host, ini, indicators, on3D, onServer, &window};
    QAction act3D;
    QAction actServer;
    quint16 port3D = 0;
    quint16 phonePort = 0;
    QUdpSocket visualiser;
    std::vector<std::pair<QString, QStringList>> programs;
    int asked = 0;
};

TEST_F(NetLinksTest, VisualiserStartsByItsPathAndGetsTheHostsPatch)
{
    // Bound before the link starts, because datagrams sent to a port nobody has bound are lost.
    ASSERT_TRUE(visualiser.bind(VISUALISER, quint16(port3D + 1)));
    COBTranslate::SetLanguage(1);
    links.On3D();
    ASSERT_TRUE(on3D);
    EXPECT_TRUE(act3D.isChecked());
    ASSERT_EQ(programs.size(), 1u);
    EXPECT_EQ(programs[0].first, QCoreApplication::applicationDirPath() + "/3D");
    EXPECT_EQ(programs[0].second, (QStringList{"0", "1", QString::number(_OEM_TYPE_)}));
    COBTranslate::SetLanguage(0);

    Visualiser(C3DManager::CODE_HELLO);
    const QList<QByteArray> got = VisualiserGot();
    ASSERT_GE(got.size(), 2);
    EXPECT_EQ(quint8(got[0][0]), C3DManager::CODE_IP);
    QByteArray patch;
    // The first datagram is the address reply, so the patch starts at index 1. Each piece has
    // three bytes ahead of its scrambled payload, and the pieces joined in order must give the
    // host's patch.
    for (int k = 1; k < got.size(); ++k) {
        EXPECT_EQ(quint8(got[k][0]), C3DManager::CODE_PATCH);
        patch += UnscrambleLink(got[k].mid(3), SCRAMBLE);
    }
    EXPECT_EQ(patch, host.patch);

    // Streaming: only the used universe goes.
    host.levels[9] = 77;
    Visualiser(C3DManager::CODE_START);
    links.Send3DUniverses();
    const QList<QByteArray> levels = VisualiserGot();
    // One datagram for two universes, since the host returns null for index 0. Byte 1 holds the
    // universe index and the levels start at byte 2.
    ASSERT_EQ(levels.size(), 1);
    EXPECT_EQ(quint8(levels[0][1]), 1);
    EXPECT_EQ(quint8(UnscrambleLink(levels[0].mid(2), SCRAMBLE)[9]), 77);
}

TEST_F(NetLinksTest, StartStopAndStartAgainBindAnew)
{
    // The second round can only bind if the first one released its sockets.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        links.On3D();
        links.StartSmartPhoneServer();
        ASSERT_TRUE(on3D);
        ASSERT_TRUE(onServer);
        ASSERT_TRUE(links.manager3D && links.manager3D->IsConnected());
        ASSERT_TRUE(links.server && links.server->IsConnected());
        EXPECT_EQ(actServer.text(), GetOBWord(537));
        EXPECT_FALSE(PortFree(port3D));
        EXPECT_FALSE(PortFree(phonePort));

        // On3D and OnSmartPhoneServer act as switches: called while the link is on, they turn it
        // off and destroy its object.
        links.On3D();
        links.OnSmartPhoneServer();
        EXPECT_FALSE(on3D);
        EXPECT_FALSE(onServer);
        EXPECT_EQ(links.manager3D, nullptr);
        EXPECT_EQ(links.server, nullptr);
        EXPECT_FALSE(act3D.isChecked());
        EXPECT_EQ(actServer.text(), GetOBWord(536));
        EXPECT_TRUE(PortFree(port3D));
        EXPECT_TRUE(PortFree(phonePort));
    }
    // Successful binds never ask for an address, and the visualiser is started once per round, not
    // on stopping.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(programs.size(), 2u);
}

TEST_F(NetLinksTest, AFailedBindAsksAndCancelLeavesBothOff)
{
    // These exclusive sockets hold both ports, so neither link can bind.
    QUdpSocket blocker3D;
    QUdpSocket blockerPhone;
    ASSERT_TRUE(blocker3D.bind(QHostAddress::AnyIPv4, port3D, QUdpSocket::DontShareAddress));
    ASSERT_TRUE(blockerPhone.bind(QHostAddress::AnyIPv4, phonePort, QUdpSocket::DontShareAddress));
    links.On3D();
    links.StartSmartPhoneServer();
    // One question for each link, with no repeat after the cancel.
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(on3D);
    EXPECT_FALSE(onServer);
    EXPECT_FALSE(act3D.isChecked());
    // The visualiser is not launched when the link could not bind.
    EXPECT_TRUE(programs.empty());
    EXPECT_FALSE(indicators.raised[CNetLinks::ERROR_3D]);
    EXPECT_FALSE(indicators.raised[CNetLinks::ERROR_PHONE]);
}

TEST_F(NetLinksTest, PhoneStateComesFromTheHost)
{
    links.StartSmartPhoneServer();
    ASSERT_TRUE(onServer);
    CPhoneClient phone(2, quint16(phonePort + 1));
    ASSERT_TRUE(phone.IsBound());
    // This message makes the server ask the host for everything: the whole lists ("lists 1"), the
    // commands, and the universes for the sender's address.
    phone.Send(R"({"typ":6})", phonePort);
    links.server->ReadPacket();
    EXPECT_EQ(host.asked, (QStringList{"lists 1", "commands", "universes 127.0.0.2"}));
    // The counts come from PhoneIdCounts, 3 and 5, and not from the lists, which the host left
    // empty.
    EXPECT_EQ(links.server->m_nSceneCount, 3);
    EXPECT_EQ(links.server->m_nProgramCount, 5);

    host.asked.clear();
    // States 0, 1 and 2 each ask for one part. State 0 asks for the lists with whole false, hence
    // "lists 0".
    links.OnSmartPhoneMessageState(0, phone.Address());
    links.OnSmartPhoneMessageState(1, phone.Address());
    links.OnSmartPhoneMessageState(2, phone.Address());
    EXPECT_EQ(host.asked, (QStringList{"lists 0", "commands", "universes 127.0.0.2"}));
}

TEST_F(NetLinksTest, LocalAddressesOrUndefined)
{
    links.netInterfaces = [] { return QList<SNetInterface>{{"eth0", {"192.168.1.20", "fe80::1"}}}; };
    // The IPv6 address of the same interface is left out.
    EXPECT_EQ(links.GetIp(), "eth0 : 192.168.1.20");
    links.netInterfaces = [] { return QList<SNetInterface>{{"lo", {"127.0.0.1"}}}; };
    // A loopback address alone counts as having no address.
    EXPECT_EQ(links.GetIp(), "Undefined...");
}

} // namespace
