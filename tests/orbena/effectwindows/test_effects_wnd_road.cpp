// The effects window end to end on the main road: the real main window on a project whose
// area A holds an empty scene and four RGB fixtures, Art-Net on loopback with a node on
// 127.0.0.2, the lockstep clock and the real output thread. A Sequencer opened on the four
// fixtures, Generate and Close write its steps into the scene; playing the scene sends each
// step's levels, as the generator computed them, to the node.

#include <QListWidgetItem>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "devices/DmxThread.h"
#include "effects/EffectGenerator.h"
#include "effectwindows/EffectsWnd.h"
#include "engine/Scene.h"
#include "frame/OBClock.h"
#include "links/ArtNetManager.h"
#include "scenes/ScenesWnd.h"
#include "scenes/StepsTableWnd.h"
#include "scenes/StepsWnd.h"
#include "support/LockstepClock.h"
#include "support/NetBench.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/NetHostKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/OrbenaTickKit.h"

using orbena::Orbena;

namespace {

class OrbenaEffectsRoadTest : public OrbenaWindowTest
{
protected:
    enum { TICK_MS = CDmxThread::CycleMs, FIXTURES = 4 };

    void TearDown() override
    {
        // The output thread must come out of its wait to stop.
        clock.Free();
        OrbenaWindowTest::TearDown();
    }

    // Area A holds the empty scene "S"; four RGB fixtures from channel 1 of universe 0.
    QString WriteProject()
    {
        const QString path = Path("effects.xk2");
        orbena::COrbenaTestShow kit(4);
        CFixtureProfile* rgb = kit.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE});
        for (int i = 0; i < FIXTURES; ++i)
            kit.AddFixture(rgb, 0, 3 * i);
        if (kit.show.areas.isEmpty())
            kit.show.CreateArea();
        kit.show.AddScene(0, 0, QStringLiteral("S"));
        QString message;
        EXPECT_TRUE(kit.show.Save(path, message)) << message.toStdString();
        return path;
    }

    Orbena& Start()
    {
        const QString project = WriteProject();
        WriteSettings({"Wizard=0|0|1|1|1", "DmxMode=1", "IpConfig=|127.0.0.1||", "NbUniverses=4"});
        const quint16 port = TestOwnPort(28254);
        node.reset(new CLoopbackNode(QStringLiteral("127.0.0.2"), port));
        EXPECT_TRUE(node->IsBound());
        clock.onGuiWait = [this] {
            if (!replied && window && window->pArtNetManager && window->pArtNetManager->IsConnected()) {
                node->Reply("Effects node", 0, 0);
                replied = true;
            }
        };
        windowFactory = [port](const QString& file, const orbena::SOrbenaSetup& setup) {
            return std::unique_ptr<Orbena>(new CPortedOrbena(file, setup, port));
        };
        Orbena& w = Make(project);
        FinishWizard(true);
        w.pTimer->stop();
        return w;
    }
    void Tick()
    {
        clock.AdvanceMs(TICK_MS);
        window->OnTimer();
        EXPECT_TRUE(clock.PermitCycle()) << "the output cycle ran";
    }
    // The first 3 x FIXTURES channels of the ArtDmx frames of one tick; empty when none came.
    QByteArray TickFrame()
    {
        Tick();
        const QList<QByteArray> frames = node->WaitForDmx(3000);
        return frames.isEmpty() ? QByteArray() : frames.last().left(3 * FIXTURES);
    }

    CLockstepClock clock;
    CScopedOBClock scope{&clock};
    std::unique_ptr<CLoopbackNode> node;
    bool replied = false;
};

} // namespace

TEST_F(OrbenaEffectsRoadTest, AGeneratedSequencerPlaysItsStepsToTheNode)
{
    Orbena& w = Start();
    ASSERT_TRUE(replied);
    ASSERT_TRUE(w.pDmxThread->IsArtNetOn());
    ASSERT_EQ(w.show.areas.value(0).size(), 1);
    orbena::CScene* scene = w.show.areas.at(0).at(0);
    w.pScenesWnds[0]->UpdateShow(0);
    ASSERT_EQ(w.show.curScene, scene);
    ASSERT_EQ(w.show.fixtArray.size(), FIXTURES);

    // The four fixtures selected as the plan selects them.
    for (CFixture* f : w.show.fixtArray) {
        f->selectedBeam.SelectAll();
        w.show.selFixtures << f;
    }
    w.show.UpdateSelection();
    orbena::CEffectsWnd* effects = w.pEffectsWnd;
    ASSERT_TRUE(effects->IsEntryEnabled(1));
    effects->OnSelChanged(effects->items[1]);
    ASSERT_NE(w.pEffectWnd, nullptr);
    // The editor plays on the tick meanwhile.
    Tick();

    // What the generator computed: the fixtures' colours per frame.
    const CEffectGenerator& g = effects->m_EffectGenerator;
    const int frames = g.stepCount;
    ASSERT_GT(frames, 1);
    QList<QByteArray> expected;
    for (int s = 0; s < frames; ++s) {
        QByteArray levels(3 * FIXTURES, 0);
        for (const CColorEffectFixture* record : g.colorFixtures) {
            const int at = record->fixture->address;
            levels[at] = record->outRed.at(s);
            levels[at + 1] = record->outGreen.at(s);
            levels[at + 2] = record->outBlue.at(s);
        }
        // A step the same as the one before shows as one frame on the wire.
        if (expected.isEmpty() || expected.last() != levels)
            expected << levels;
    }
    ASSERT_GT(expected.size(), 1) << "the chase changes colour";
    QTest::mouseClick(effects->generateButton, Qt::LeftButton);
    QTest::mouseClick(effects->closeButton, Qt::LeftButton);
    EXPECT_EQ(w.pEffectWnd, nullptr);
    ASSERT_EQ(scene->steps.size(), frames);
    // Whole ticks and no cross-fade, so that each step's levels stand on the wire.
    for (orbena::CStep* step : scene->steps) {
        step->fade = 0;
        step->wait = 4 * TICK_MS;
    }
    scene->UpdateLen();
    w.pStepsWnds[0]->Table()->clearSelection();
    w.show.selFixtures.clear();
    w.show.UpdateSelection();

    w.show.liveOpts.live = true;
    ASSERT_TRUE(w.show.StartPlaying(false, true));
    QList<QByteArray> seen;
    for (int tick = 0; tick < 4 * frames + 8; ++tick) {
        const QByteArray frame = TickFrame();
        if (!frame.isEmpty() && (seen.isEmpty() || seen.last() != frame))
            seen << frame;
    }
    // Every step, in order, among the distinct frames the node received.
    int found = 0;
    for (const QByteArray& frame : seen)
        if (found < expected.size() && frame == expected.at(found))
            ++found;
    EXPECT_EQ(found, expected.size()) << "steps seen in order: " << found << " of " << expected.size();
}
