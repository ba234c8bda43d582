// Orbena's Art-Net link on loopback: binding through the shared pattern, the address
// chooser, the first node found and the error indicator's retry.

#include <QHostAddress>
#include <QListWidget>
#include <QSignalSpy>
#include <QTimer>
#include <QUdpSocket>

#include <memory>

#include "devices/DmxThread.h"
#include "links/ArtNetManager.h"
#include "options/ArtNetOutputTab.h"
#include "support/NetBench.h"
#include "support/windows/NetHostKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/OrbenaTickKit.h"

using orbena::Orbena;

namespace {

class OrbenaArtNetTest : public OrbenaWindowTest
{
protected:
    Orbena& Start()
    {
        port = TestOwnPort(28054);
        chooser = [this](QWidget*) {
            ++chooserCalls;
            return chooserAnswer;
        };
        windowFactory = [this](const QString& file, const orbena::SOrbenaSetup& setup) {
            return std::make_unique<CPortedOrbena>(file, setup, port);
        };
        Orbena& w = Started();
        w.pTimer->stop();
        return w;
    }
    // The manager's next datagram read (no sleep: the socket's own event).
    static bool NextNode(CArtNetManager* manager)
    {
        QSignalSpy spy(manager, &CArtNetManager::nodeDetected);
        return spy.wait(3000);
    }
    quint16 port = 0;
    int chooserCalls = 0;
    QString chooserAnswer;
};

} // namespace

// A node answering after a new connection moves interface-only output to Art-Net once; a
// later node leaves a mode the user chose.
TEST_F(OrbenaArtNetTest, FirstNodeAfterConnectingSwitchesToArtNetOnce)
{
    Orbena& w = Start();
    CLoopbackNode node(QStringLiteral("127.0.0.2"), port);
    CLoopbackNode other(QStringLiteral("127.0.0.3"), port);
    ASSERT_TRUE(node.IsBound() && other.IsBound());
    w.iniFile.m_strArtNetIp = "127.0.0.1";
    w.iniFile.m_iDmxMode = 0;
    w.StartArtNetServer(false);
    ASSERT_TRUE(w.pArtNetManager->IsConnected());
    EXPECT_FALSE(w.errorIndicators.raised[2]);
    EXPECT_EQ(chooserCalls, 0);
    EXPECT_FALSE(w.pDmxThread->IsArtNetOutputAllowed());
    QSignalSpy reports(&w, &Orbena::artNodeDetected);

    node.Reply("Node A", 0, 0);
    ASSERT_TRUE(NextNode(w.pArtNetManager));
    EXPECT_EQ(w.iniFile.m_iDmxMode, 1);
    EXPECT_TRUE(w.pDmxThread->IsArtNetOutputAllowed());
    EXPECT_TRUE(w.pDmxThread->IsArtNetOn());
    EXPECT_FALSE(w.bArtNetConnecting);

    w.iniFile.m_iDmxMode = 0;
    other.Reply("Node B", 0, 1);
    ASSERT_TRUE(NextNode(w.pArtNetManager));
    EXPECT_EQ(w.iniFile.m_iDmxMode, 0);
    EXPECT_EQ(reports.count(), 2);
    EXPECT_EQ(w.pArtNetManager->GetNbNodes(), 2);
}

// Both outputs while the thread does not allow Art-Net become Art-Net alone; allowed,
// they stay.
TEST_F(OrbenaArtNetTest, BothOutputsWithoutArtNetAllowedBecomeArtNet)
{
    Orbena& w = Start();
    w.iniFile.m_strArtNetIp = "127.0.0.1";
    w.iniFile.m_iDmxMode = 2;
    w.StartArtNetServer(false);
    ASSERT_TRUE(w.pArtNetManager->IsConnected());
    w.bArtNetConnecting = false;
    w.pArtNetManager->AddVirtualNode(CArtNetNode(0, QHostAddress("127.0.0.2"), "A", "Node A", true));
    EXPECT_EQ(w.iniFile.m_iDmxMode, 2);
    w.pDmxThread->SetArtNetOptions(w.show.nbUniverses, false, false);
    w.pArtNetManager->AddVirtualNode(CArtNetNode(0, QHostAddress("127.0.0.3"), "B", "Node B", true));
    EXPECT_EQ(w.iniFile.m_iDmxMode, 1);
}

// An address that does not bind asks the chooser: Cancel leaves Art-Net off without an
// indicator; an address is stored and bound. A second failure raises indicator 2 and
// gives the output back to the interfaces; its click retries from "ErrorRetryIp".
TEST_F(OrbenaArtNetTest, FailedBindAsksThenRaisesTheIndicator)
{
    Orbena& w = Start();
    w.iniFile.m_strArtNetIp.clear();
    w.StartArtNetServer(false);
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_FALSE(w.pArtNetManager->IsConnected());
    EXPECT_FALSE(w.errorIndicators.raised[2]);
    EXPECT_FALSE(w.bArtNetConnecting);

    chooserAnswer = "127.0.0.1";
    w.StartArtNetServer(false);
    EXPECT_EQ(chooserCalls, 2);
    EXPECT_TRUE(w.pArtNetManager->IsConnected());
    EXPECT_EQ(w.iniFile.m_strArtNetIp, "127.0.0.1");
    EXPECT_TRUE(w.bArtNetConnecting);

    // Another program holds the port: no address binds.
    w.pArtNetManager->Disconnect();
    w.iniFile.m_strArtNetIp.clear();
    w.iniFile.m_iDmxMode = 1;
    QUdpSocket blocker;
    ASSERT_TRUE(blocker.bind(QHostAddress::AnyIPv4, port, QUdpSocket::DontShareAddress));
    chooserAnswer = "127.0.0.2";
    w.StartArtNetServer(false);
    EXPECT_EQ(chooserCalls, 3);
    EXPECT_FALSE(w.pArtNetManager->IsConnected());
    EXPECT_TRUE(w.errorIndicators.raised[2]);
    EXPECT_TRUE(w.errorIndicators.actions[2]->isVisible());
    EXPECT_EQ(w.iniFile.m_iDmxMode, 0);

    blocker.close();
    w.iniFile.m_strErrorRetryIp = "127.0.0.1";
    w.iniFile.m_bKeepNodeConfig = true;
    w.errorIndicators.actions[2]->trigger();
    EXPECT_TRUE(w.pArtNetManager->IsConnected());
    EXPECT_EQ(w.iniFile.m_strArtNetIp, "127.0.0.1");
    EXPECT_FALSE(w.errorIndicators.raised[2]);
    EXPECT_EQ(chooserCalls, 3);
}

// A show shown again with "DmxMode" not 0 starts Art-Net with detection; with 0 it does not.
TEST_F(OrbenaArtNetTest, UpdateShowStartsArtNetWithDetection)
{
    Orbena& w = Start();
    w.iniFile.m_strArtNetIp = "127.0.0.1";
    w.iniFile.m_bKeepNodeConfig = true;
    w.iniFile.m_iDmxMode = 0;
    w.UpdateShow();
    EXPECT_EQ(w.pArtNetManager, nullptr);
    // With the configured nodes kept, the detection takes them and reports at once.
    QSignalSpy detections(&w, &Orbena::artNodeDetected);
    w.iniFile.m_iDmxMode = 1;
    w.UpdateShow();
    ASSERT_TRUE(w.pArtNetManager);
    EXPECT_TRUE(w.pArtNetManager->IsConnected());
    EXPECT_EQ(detections.count(), 1);
}

// The options' Art-Net page lists a node the moment the main window's manager has it, as
// Dravik's does: a virtual node added there shows without a Refresh.
TEST_F(OrbenaArtNetTest, TheOutputTabListsANewNodeAtOnce)
{
    Orbena& w = Start();
    w.iniFile.m_strArtNetIp = "127.0.0.1";
    w.StartArtNetServer(false);
    ASSERT_NE(w.pArtNetManager, nullptr);
    CArtNetOutputTab tab;
    EXPECT_EQ(tab.m_pList->count(), 0);
    w.pArtNetManager->AddVirtualNode(CArtNetNode(0, QHostAddress("127.0.0.2"), "A", "Node A", true));
    ASSERT_EQ(tab.m_pList->count(), 1);
    EXPECT_EQ(tab.m_pList->item(0)->text(), "A");
}
