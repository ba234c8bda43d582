// Orbena's main road, end to end: the window started through the wizard with Art-Net and
// an interface both taking the output, a project whose area A holds a scene, the scene
// started through the show, the tick and the real output thread, and the levels that reach
// the interface and the Art-Net node on loopback.

#include <QTest>
#include <QThread>
#include <QToolButton>

#include <memory>

#include "devices/DeviceManager.h"
#include "devices/DmxThread.h"
#include "devices/OBDevice.h"
#include "engine/Scene.h"
#include "frame/OBClock.h"
#include "links/ArtNetManager.h"
#include "liveboard/LiveWnd.h"
#include "scenes/ScenesWnd.h"
#include "scenes/StepsTableWnd.h"
#include "scenes/StepsWnd.h"
#include "support/LockstepClock.h"
#include "support/NetBench.h"
#include "support/OrbenaShowKit.h"
#include "support/SimNetworkInterface.h"
#include "support/windows/NetHostKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/OrbenaTickKit.h"

using orbena::Orbena;

namespace {

class OrbenaRoadTest : public OrbenaWindowTest
{
protected:
    enum { TICK_MS = CDmxThread::CycleMs, LEVEL = 200 };

    void TearDown() override
    {
        // The output thread must come out of its wait to stop.
        clock.Free();
        OrbenaWindowTest::TearDown();
    }

    // A project whose area A holds scene "S": a dimmer on channel 1 of universe 0 at LEVEL.
    QString WriteProject()
    {
        const QString path = Path("road.xk2");
        orbena::COrbenaTestShow kit(4);
        orbena::CShow& show = kit.show;
        CFixture* dimmer = kit.AddFixture(kit.AddProfile({CHANNEL_DIMMER}), 0, 0);
        if (show.areas.isEmpty())
            show.CreateArea();
        orbena::CScene* scene = show.AddScene(0, 0, QStringLiteral("S"));
        orbena::AddTestStep(scene, 0, 100000, {{dimmer, {LEVEL}}});
        QString message;
        EXPECT_TRUE(show.Save(path, message)) << message.toStdString();
        return path;
    }

    // The window on the project, Art-Net on 127.0.0.1 with the node found, the interface
    // on 127.0.0.3 opened as the wizard opens it and sending universe 0.
    Orbena& Start()
    {
        const QString project = WriteProject();
        WriteSettings({"Wizard=0|0|1|1|1", "DmxMode=2", "IpConfig=|127.0.0.1||", "NbUniverses=4"});
        const quint16 port = TestOwnPort(28154);
        const quint16 devicePort = TestOwnPort(38854);
        node.reset(new CLoopbackNode(QStringLiteral("127.0.0.2"), port));
        EXPECT_TRUE(node->IsBound());
        sim.reset(new CSimNetworkInterface(QStringLiteral("127.0.0.3"), devicePort + 1, devicePort));
        EXPECT_TRUE(sim->IsBound());
        // The node answers the poll and the interface its requests while the window waits.
        clock.onGuiWait = [this] {
            sim->Pump();
            if (!replied && window && window->pArtNetManager && window->pArtNetManager->IsConnected()) {
                node->Reply("Road node", 0, 0);
                replied = true;
            }
        };
        windowFactory = [port](const QString& file, const orbena::SOrbenaSetup& setup) {
            return std::unique_ptr<Orbena>(new CPortedOrbena(file, setup, port));
        };
        Orbena& w = Make(project);
        // What the wizard's device page does: the interface found and opened.
        interface = OpenSimWifi(w.deviceManager, *sim, devicePort);
        wizard->opened = true;
        FinishWizard(true);
        // Its port A sends universe 0, as the device options set it (the output thread waits
        // for the test's permit meanwhile).
        if (interface) {
            interface->nRoleA = 2;
            interface->iUniverseA = 0;
        }
        // The test runs the ticks.
        w.pTimer->stop();
        // The loaded scene's first step is selected for editing and shown on the wire:
        // unselected, the wire carries only what plays (once the frames before are taken).
        UnselectSteps();
        return w;
    }

    // No step of area A selected for editing, and the frames that showed one taken.
    void UnselectSteps()
    {
        if (window->pStepsWnds[0])
            window->pStepsWnds[0]->Table()->clearSelection();
        int level = -1;
        for (int tick = 0; tick < 6 && level != 0; ++tick) {
            Tick();
            level = NodeLevel();
        }
    }
    // One tick, TICK_MS after the last, then the output cycle that sends its frame.
    void Tick()
    {
        clock.AdvanceMs(TICK_MS);
        window->OnTimer();
        EXPECT_TRUE(clock.PermitCycle()) << "the output cycle ran";
    }
    // Channel 1 of the last ArtDmx arrived, waiting for one; -1 when none comes.
    int NodeLevel()
    {
        const QList<QByteArray> frames = node->WaitForDmx(3000);
        return frames.isEmpty() || frames.last().isEmpty() ? -1 : quint8(frames.last().at(0));
    }
    // Channel 1 of the last DMX frame the interface took; -1 when none came.
    int InterfaceLevel()
    {
        sim->Pump();
        for (int i = sim->codec.requests.size() - 1; i >= 0; --i) {
            const SimFrame& frame = sim->codec.requests.at(i);
            if (frame.Command() == 0x10 && !frame.payload.isEmpty())
                return quint8(frame.payload.at(0));
        }
        return -1;
    }

    // Within a few ticks both the node and the interface carry LEVEL.
    void ExpectLevelWithinTicks()
    {
        int node = -1;
        int device = -1;
        for (int tick = 0; tick < 6 && (node != LEVEL || device != LEVEL); ++tick) {
            Tick();
            node = NodeLevel();
            device = InterfaceLevel();
        }
        EXPECT_EQ(node, LEVEL);
        EXPECT_EQ(device, LEVEL);
    }

    CLockstepClock clock;
    CScopedOBClock scope{&clock};
    std::unique_ptr<CLoopbackNode> node;
    std::unique_ptr<CSimNetworkInterface> sim;
    COBDevice* interface = nullptr;
    bool replied = false;
};

} // namespace

TEST_F(OrbenaRoadTest, SceneStartedThroughTheShowReachesTheInterfaceAndTheNode)
{
    Orbena& w = Start();
    ASSERT_TRUE(interface);
    ASSERT_TRUE(replied);
    ASSERT_EQ(w.pArtNetManager->GetNbNodes(), 1);
    EXPECT_EQ(w.iniFile.m_iDmxMode, 2);
    EXPECT_TRUE(w.pDmxThread->IsArtNetOn());
    ASSERT_EQ(w.show.areas.size(), 1);
    ASSERT_EQ(w.show.areas.at(0).size(), 1);

    // Nothing plays yet: the wire carries 0.
    Tick();
    EXPECT_EQ(NodeLevel(), 0);

    orbena::CScene* scene = w.show.areas.at(0).at(0);
    w.show.curScene = scene;
    w.show.liveOpts.live = true;
    ASSERT_TRUE(w.show.StartPlaying(false, true));
    ExpectLevelWithinTicks();
}

// Recording is offered while an open interface has a port taking DMX input, and reaches
// the output thread.
TEST_F(OrbenaRoadTest, RecordingNeedsAnInputPort)
{
    Orbena& w = Start();
    ASSERT_TRUE(interface);
    w.UpdateRecordingState();
    EXPECT_FALSE(w.bDmxInAvailable);
    for (int* role : {&interface->nRoleA, &interface->nRoleB}) {
        const int was = *role;
        *role = 1;
        w.UpdateRecordingState();
        EXPECT_TRUE(w.bDmxInAvailable);
        *role = was;
    }
    w.UpdateRecordingState();
    EXPECT_FALSE(w.bDmxInAvailable);

    w.StartRecording();
    EXPECT_TRUE(w.pDmxThread->IsRecording());
    w.StopRecording();
    EXPECT_FALSE(w.pDmxThread->IsRecording());
}

// Play pressed in area A's scenes window starts the selected scene on the same road.
TEST_F(OrbenaRoadTest, ScenePlayedFromTheScenesWindowReachesTheInterfaceAndTheNode)
{
    Orbena& w = Start();
    ASSERT_TRUE(interface);
    ASSERT_TRUE(replied);
    orbena::CScenesWnd* scenes = w.pScenesWnds[0];
    ASSERT_TRUE(scenes);
    scenes->UpdateShow(0);
    ASSERT_EQ(w.show.curScene, w.show.areas.at(0).at(0));
    UnselectSteps();
    Tick();
    EXPECT_EQ(NodeLevel(), 0);
    QToolButton* play = scenes->Button(orbena::CScenesWnd::BUT_PLAY);
    ASSERT_TRUE(play->isEnabled());
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_TRUE(w.show.playing);
    ExpectLevelWithinTicks();
}

// With the live board shown, the key bound to area A's scene starts it on the same road.
TEST_F(OrbenaRoadTest, AKeyOnTheLiveBoardPlaysItsSceneToTheNode)
{
    Orbena& w = Start();
    ASSERT_TRUE(interface);
    ASSERT_TRUE(replied);
    orbena::CScene* scene = w.show.areas.at(0).at(0);
    scene->live = true;
    scene->trigger.nKey = Qt::Key_S;
    scene->trigger.strShortCut = QStringLiteral("S");
    w.Live();
    ASSERT_TRUE(w.show.mainWndFlags.liveBoard);
    Tick();
    EXPECT_EQ(NodeLevel(), 0);
    QTest::keyClick(w.pLiveWnd, Qt::Key_S);
    EXPECT_TRUE(w.show.IsPlaying(scene));
    ExpectLevelWithinTicks();
    w.Live();
}
