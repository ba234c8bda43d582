// The main window's Art-Net link on loopback: binding, the address chooser, the first node
// and whether DMX input can be recorded.

#include <QHostAddress>
#include <QUdpSocket>

#include "devices/OBDevice.h"
#include "links/ArtNetManager.h"
#include "links/SpServer.h"
#include "support/NetBench.h"
#include "support/windows/DravikKit.h"

namespace {

class DravikArtNetTest : public DravikWindowTest
{
protected:
    Dravik& Start()
    {
        chooser = [this](QWidget*) {
            ++chooserCalls;
            return chooserAnswer;
        };
        Dravik& w = Started();
        w.pTimer->stop();
        return w;
    }
    static CArtNetNode Node(const QString& address)
    {
        return CArtNetNode(0, QHostAddress(address), "Node", "Test node", true);
    }
    int chooserCalls = 0;
    QString chooserAnswer;
};

} // namespace

TEST_F(DravikArtNetTest, FirstNodeAfterConnectingSwitchesToArtNetOnce)
{
    Dravik& w = Start();
    w.iniFile.m_strArtNetIp = "127.0.0.1";
    w.iniFile.m_iDmxMode = 0;
    w.StartArtNetServer(false);
    ASSERT_TRUE(w.pArtNetManager->IsConnected());
    EXPECT_FALSE(w.errorIndicators.raised[2]);
    EXPECT_EQ(0, chooserCalls);
    int reports = 0;
    QObject::connect(&w, &Dravik::artNodeDetected, [&reports]() { ++reports; });

    w.pArtNetManager->AddVirtualNode(Node("127.0.0.2"));
    EXPECT_EQ(1, w.iniFile.m_iDmxMode);
    EXPECT_FALSE(w.bArtNetConnecting);
    // The user goes back to interfaces: a later node leaves that.
    w.iniFile.m_iDmxMode = 0;
    w.pArtNetManager->AddVirtualNode(Node("127.0.0.3"));
    EXPECT_EQ(0, w.iniFile.m_iDmxMode);
    EXPECT_EQ(2, reports);
}

TEST_F(DravikArtNetTest, EmptyAddressAsksTheChooser)
{
    Dravik& w = Start();
    w.iniFile.m_strArtNetIp.clear();
    // Cancel: off, no indicator.
    w.StartArtNetServer(false);
    EXPECT_EQ(1, chooserCalls);
    EXPECT_FALSE(w.pArtNetManager->IsConnected());
    EXPECT_FALSE(w.errorIndicators.raised[2]);
    EXPECT_FALSE(w.bArtNetConnecting);

    // An address: stored and bound.
    chooserAnswer = "127.0.0.1";
    w.StartArtNetServer(false);
    EXPECT_EQ(2, chooserCalls);
    EXPECT_TRUE(w.pArtNetManager->IsConnected());
    EXPECT_EQ("127.0.0.1", w.iniFile.m_strArtNetIp);
    EXPECT_TRUE(w.bArtNetConnecting);
}

TEST_F(DravikArtNetTest, SecondFailureRaisesTheIndicatorAndFallsBackToInterfaces)
{
    Dravik& w = Start();
    w.iniFile.m_strArtNetIp.clear();
    w.iniFile.m_iDmxMode = 1;
    // Another program holds the Art-Net port: binding fails with any address.
    w.CreateArtNetManager();
    // On a port of this test's own: the other tests' links, in parallel processes, share
    // the Art-Net port, which the blocker below would otherwise fail to take.
    CArtNetOptions options = w.pArtNetManager->GetOptions();
    options.port = 27754;
    w.pArtNetManager->SetOptions(options);
    QUdpSocket blocker;
    ASSERT_TRUE(blocker.bind(QHostAddress::AnyIPv4, w.pArtNetManager->GetOptions().port,
                             QUdpSocket::DontShareAddress));
    chooserAnswer = "127.0.0.2";
    w.StartArtNetServer(false);
    EXPECT_EQ(1, chooserCalls);
    EXPECT_FALSE(w.pArtNetManager->IsConnected());
    EXPECT_TRUE(w.errorIndicators.raised[2]);
    EXPECT_EQ(0, w.iniFile.m_iDmxMode);
    EXPECT_FALSE(w.bArtNetConnecting);

    // Retrying from the indicator binds the retry address of the settings.
    blocker.close();
    w.iniFile.m_strErrorRetryIp = "127.0.0.1";
    w.iniFile.m_bKeepNodeConfig = true;
    w.OnArtNetServerError();
    EXPECT_TRUE(w.pArtNetManager->IsConnected());
    EXPECT_EQ("127.0.0.1", w.iniFile.m_strArtNetIp);
    EXPECT_FALSE(w.errorIndicators.raised[2]);
    EXPECT_EQ(1, chooserCalls);
}

TEST_F(DravikArtNetTest, RecordingNeedsAnInputPortOrArtNetInput)
{
    Dravik& w = Start();
    w.iniFile.m_strArtNetIp = "127.0.0.1";

    // Neither.
    w.bDmxInAvailable = true;
    w.UpdateRecordingState();
    EXPECT_FALSE(w.bDmxInAvailable);
    EXPECT_EQ(nullptr, w.pArtNetManager);

    // An interface port reading DMX input.
    auto* device = new CNetworkDevice(QStringLiteral("127.0.0.2"), DEVICE_WIFI, 1);
    device->nRoleB = 1;
    w.deviceManager.AddDevice(device);
    w.UpdateRecordingState();
    EXPECT_TRUE(w.bDmxInAvailable);
    EXPECT_EQ(nullptr, w.pArtNetManager);
    device->nRoleB = 2;
    w.UpdateRecordingState();
    EXPECT_FALSE(w.bDmxInAvailable);

    // Art-Net input: the manager comes up bound, without polling.
    w.iniFile.m_bArtNetIn = true;
    w.UpdateRecordingState();
    EXPECT_TRUE(w.bDmxInAvailable);
    ASSERT_NE(nullptr, w.pArtNetManager);
    EXPECT_TRUE(w.pArtNetManager->IsConnected());
    EXPECT_EQ(0, w.pArtNetManager->GetNbNodes());
}

TEST_F(DravikArtNetTest, FallbackBroadcastSettingReachesEveryNetworkLink)
{
    // 127.0.0.3 is routed to loopback but is on no interface, so it has no broadcast address
    // of its own: each link takes the one of the settings file.
    const std::string fallback = "127.0.0.9";
    const QString bound = "127.0.0.3";
    Dravik& w = StartedDriven({QString::fromStdString("FallbackBroadcast=" + fallback)});
    // Ports of this test's own: the tests run in parallel processes sharing loopback.
    const quint16 port = TestOwnPort(29100);

    w.deviceManager.SetNetworkPorts(port, quint16(port + 1));
    ASSERT_TRUE(w.deviceManager.Connect(bound));
    EXPECT_EQ(w.deviceManager.GetBroadcastAddress().toStdString(), fallback);

    w.netLinks.phoneServerOptions.serverPort = quint16(port + 20);
    w.netLinks.phoneServerOptions.clientPort = quint16(port + 21);
    w.iniFile.m_strRemoteIp = bound;
    w.StartSmartPhoneServer();
    ASSERT_TRUE(w.netLinks.server && w.netLinks.server->IsConnected());
    EXPECT_EQ(w.netLinks.server->GetBroadcastAddress().toString().toStdString(), fallback);

    w.CreateArtNetManager();
    CArtNetOptions options = w.pArtNetManager->GetOptions();
    options.port = quint16(port + 40);
    w.pArtNetManager->SetOptions(options);
    w.iniFile.m_strArtNetIp = bound;
    w.StartArtNetServer(false);
    ASSERT_TRUE(w.pArtNetManager->IsConnected());
    EXPECT_EQ(w.pArtNetManager->GetBroadcastAddress().toString().toStdString(), fallback);
}

TEST_F(DravikArtNetTest, TheDefaultNodeOfAShortNodeTextIsASetting)
{
    // A project's node text without enough fields stands for the default virtual node, to
    // which output then goes: its address comes from the settings, 2.0.0.11 by default.
    Dravik& w = StartedDriven({"ArtNetDefaultNode=127.0.0.6"});
    EXPECT_EQ(w.iniFile.m_strArtNetDefaultNode, QStringLiteral("127.0.0.6"));
    const CArtNetNode node(QStringLiteral("10.0.0.5|0x00"));
    EXPECT_TRUE(node.m_bVirtual);
    EXPECT_EQ(node.m_address, QHostAddress(QStringLiteral("127.0.0.6")));
    window.reset();
    StartedDriven();
    EXPECT_EQ(CArtNetNode(QString()).m_address, QHostAddress(QStringLiteral("2.0.0.11")));
}
