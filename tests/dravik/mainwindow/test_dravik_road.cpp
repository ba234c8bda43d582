// The main road, end to end: a started main window sending Art-Net to a node on loopback,
// a click on a scene button of the page grid, the tick and the output thread, and the
// levels the node receives.

#include <QTest>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "devices/DmxThread.h"
#include "frame/OBClock.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "widgets/HTabsWnd.h"
#include "widgets/OBTabsWnd.h"
#include "support/LockstepClock.h"
#include "support/NetBench.h"
#include "support/SceneKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/NetHostKit.h"

namespace {

// The program's main window with its Art-Net link on the test's own port: the tests of
// other processes on the same loopback use theirs.
class CPortedDravik : public Dravik
{
public:
    CPortedDravik(const QString& file, const SDravikSetup& setup, quint16 port)
        : Dravik(file, nullptr, setup), m_port(port)
    {
    }
    void CreateArtNetManager() override
    {
        if (pArtNetManager)
            return;
        Dravik::CreateArtNetManager();
        CArtNetOptions options = pArtNetManager->GetOptions();
        options.port = m_port;
        pArtNetManager->SetOptions(options);
    }

private:
    quint16 m_port;
};

class DravikRoadTest : public DravikWindowTest
{
protected:
    enum { FADE_OUT_MS = 500, TICK_MS = CDmxThread::CycleMs };

    void TearDown() override
    {
        // The output thread must come out of its wait to stop.
        clock.Free();
        DravikWindowTest::TearDown();
    }

    // A project whose first page holds scene "S": channel 1 of universe 0 at 200, a fade
    // out of FADE_OUT_MS.
    QString WriteProject()
    {
        const QString path = Path("road.xk3");
        CSceneKit kit;
        CShow& show = kit.show();
        CFixture* dimmer = kit.Patch(AddTestProfile(show, 1, QStringLiteral("Dimmer.vp1")), 0, 0);
        // Universe 0 in use, as the patch window leaves it.
        show.UpdateShow(true, false);
        EXPECT_EQ(show.pages.size(), 1);
        CScene* scene = show.pages.first()->AddScene(QStringLiteral("S"), false);
        // Set as the editor sets it: the channel becomes one the scene plays.
        CSceneKit::AddStep(*scene, {{dimmer, {0}}})->fixtLevels.first()->SetLevel(0, 200);
        scene->fadeOutTime = FADE_OUT_MS;
        scene->UpdateLen();
        scene->column = 0;
        scene->row = 0;
        QString message;
        EXPECT_TRUE(show.Save(path, message)) << message.toStdString();
        return path;
    }

    // The window started on the project, Art-Net bound on 127.0.0.1 and the node found.
    Dravik& Start()
    {
        const QString project = WriteProject();
        WriteSettings({"Wizard=0|0|1|1|1", "DmxMode=1", "IpConfig=|127.0.0.1||"});
        const quint16 port = TestOwnPort(27854);
        node.reset(new CLoopbackNode(QStringLiteral("127.0.0.2"), port));
        EXPECT_TRUE(node->IsBound());
        // The node answers the poll while the window waits for replies.
        clock.onGuiWait = [this] {
            if (!replied && window && window->pArtNetManager && window->pArtNetManager->IsConnected()) {
                node->Reply("Road node", 0, 0);
                replied = true;
            }
        };
        windowFactory = [port](const QString& file, const SDravikSetup& setup) {
            return std::unique_ptr<Dravik>(new CPortedDravik(file, setup, port));
        };
        Dravik& w = Make(project);
        FinishWizard(true);
        // The test runs the ticks.
        w.pTimer->stop();
        grid = w.pPagesWnd->pPageWnd;
        // The project opens on the effects tab: the operator goes to the first page.
        CHTabsWnd* tabs = w.pPagesWnd->pPageTabsWnd->m_pTabs;
        EXPECT_GE(tabs->m_listTabRects.size(), 2);
        if (tabs->m_listTabRects.size() >= 2)
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->m_listTabRects.at(1).center());
        EXPECT_EQ(grid->pPage, w.show.pages.first());
        return w;
    }

    // One tick, TICK_MS after the last, then the output cycle that sends its frame; the
    // level of channel 1 in the ArtDmx the node receives (-1 when none comes).
    int Tick()
    {
        clock.AdvanceMs(TICK_MS);
        window->OnTimer();
        EXPECT_TRUE(clock.PermitCycle()) << "the output cycle ran";
        return Received();
    }
    // Channel 1 of the last ArtDmx arrived, waiting for one.
    int Received()
    {
        const QList<QByteArray> frames = node->WaitForDmx(3000);
        return frames.isEmpty() || frames.last().isEmpty() ? -1 : quint8(frames.last().at(0));
    }
    void ClickScene()
    {
        ASSERT_EQ(grid->listSceneRects.size(), 1);
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->listSceneRects.at(0).topLeft() + QPoint(20, 20));
    }

    CLockstepClock clock;
    CScopedOBClock scope{&clock};
    std::unique_ptr<CLoopbackNode> node;
    bool replied = false;
    CPageWnd* grid = nullptr;
};

} // namespace

TEST_F(DravikRoadTest, ClickedSceneReachesTheNodeAndFadesOutOnTheSecondClick)
{
    Dravik& w = Start();
    ASSERT_TRUE(replied);
    ASSERT_EQ(w.pArtNetManager->GetNbNodes(), 1);
    EXPECT_EQ(w.pArtNetManager->GetNode(0).m_address, QHostAddress(QStringLiteral("127.0.0.2")));
    // The output thread's first cycle, then a tick: nothing plays yet.
    EXPECT_EQ(Received(), 0);
    EXPECT_EQ(Tick(), 0);

    ClickScene();
    CScene* scene = w.show.pages.first()->scenes.first();
    EXPECT_TRUE(w.show.IsPlaying(scene));
    EXPECT_EQ(grid->listPlaying, QList<int>{0});
    // No fade in: the next frame on the wire carries it.
    EXPECT_EQ(Tick(), 200);
    EXPECT_EQ(Tick(), 200);

    // The stop fades out over FADE_OUT_MS: falling levels, then 0 once it has run.
    ClickScene();
    QList<int> fading;
    int elapsed = 0;
    while ((fading.isEmpty() || fading.last() > 0) && elapsed < 4 * FADE_OUT_MS) {
        fading << Tick();
        elapsed += TICK_MS;
    }
    ASSERT_EQ(fading.last(), 0) << "after " << elapsed << " ms";
    EXPECT_GE(elapsed, FADE_OUT_MS);
    EXPECT_LE(elapsed, FADE_OUT_MS + TICK_MS);
    for (int i = 0; i + 1 < fading.size(); ++i) {
        EXPECT_LT(fading[i], i == 0 ? 200 : fading[i - 1]) << "tick " << i;
        EXPECT_GT(fading[i], 0) << "tick " << i;
    }
    // The next tick ends the scene; the wire stays at 0.
    EXPECT_EQ(Tick(), 0);
    EXPECT_FALSE(w.show.IsPlaying(scene));
    EXPECT_TRUE(grid->listPlaying.isEmpty());
}
