// The road of the typical request: a key pressed on the main window, bound to a scene of a
// page that is not shown, plays the scene, and its level leaves as Art-Net to a node.

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTest>
#include <QUdpSocket>

#include "devices/DmxThread.h"
#include "links/ArtNetManager.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "support/Datagrams.h"
#include "support/NetBench.h"
#include "support/SceneKit.h"
#include "support/ShowKit.h"
#include "support/windows/DravikKit.h"

namespace {

class PagesRoadTest : public DravikWindowTest
{
};

// The level of channel `address` in the last ArtDmx for universe 0 that the node read,
// -1 when none came.
int ReadArtDmxLevel(QUdpSocket& node, int address)
{
    int level = -1;
    for (const QByteArray& packet : TakeDatagrams(node)) {
        const bool artDmx = packet.startsWith(QByteArray("Art-Net\0", 8)) && packet.size() > 18 + address
                            && quint8(packet[8]) == 0x00 && quint8(packet[9]) == 0x50;
        if (artDmx && quint8(packet[14]) == 0 && quint8(packet[15]) == 0)
            level = quint8(packet[18 + address]);
    }
    return level;
}

} // namespace

TEST_F(PagesRoadTest, KeyToArtNetNode)
{
    // A port of this test's own: other test processes run Art-Net on loopback at once.
    const quint16 port = TestOwnPort(27954);
    QUdpSocket receiver;
    ASSERT_TRUE(receiver.bind(QHostAddress(QStringLiteral("127.0.0.2")), port));

    Dravik& w = Started();
    w.pTimer->stop();
    CShow& show = w.show;
    CFixture* dimmer = AddTestFixture(show, AddTestProfile(show, 1), 0, 4);
    show.UpdateShow(false, false);
    CPage* page = show.AddPage(QStringLiteral("Hidden"));
    w.pPagesWnd->UpdateShow();
    w.pPagesWnd->SetCurTab(1);
    CScene* scene = page->AddScene(QStringLiteral("Road"), false);
    CSceneKit::AddStep(*scene, {{dimmer, {200}}});
    scene->SetActivChannel(0, 4, true);
    scene->UpdateLen();
    ASSERT_TRUE(scene->playInCurPage);
    scene->trigger.nKey = Qt::Key_R;
    scene->trigger.strShortCut = QStringLiteral("R");

    w.iniFile.m_strArtNetIp = QStringLiteral("127.0.0.1");
    w.CreateArtNetManager();
    CArtNetOptions options = w.pArtNetManager->GetOptions();
    options.port = port;
    w.pArtNetManager->SetOptions(options);
    w.StartArtNetServer(false);
    ASSERT_TRUE(w.pArtNetManager->IsConnected());
    CArtNetNode artNode(0, QHostAddress(QStringLiteral("127.0.0.2")), "Node", "Node", true);
    artNode.m_ports.append(CArtNetPort(0, 0, show.GetNbUniverses()));
    w.pArtNetManager->AddVirtualNode(artNode);

    QTest::keyClick(&w, Qt::Key_R);
    ASSERT_TRUE(page->HasPlayingScene(scene));
    EXPECT_EQ(w.pPagesWnd->pPageWnd->pPage, show.pages.first()) << "the shown page stays";

    int level = -1;
    // The output thread sends every 25 ms; each tick hands it the newest universes. The
    // bound is real time, generous for a loaded machine: the loop ends as the level comes.
    const QDeadlineTimer deadline(10000);
    while (level != 200 && !deadline.hasExpired()) {
        w.OnTimer();
        receiver.waitForReadyRead(50);
        const int read = ReadArtDmxLevel(receiver, 4);
        if (read >= 0)
            level = read;
    }
    EXPECT_EQ(level, 200);
    w.pDmxThread->Terminate();
}
