// The colour chase editor end to end: Orbena's main window on a project of four RGB
// fixtures, Art-Net on loopback with a node found, the real output thread; the editor open
// as the window's current editor plays its preview's colours to the node, and closing it
// stops them.

#include <QSpinBox>
#include <QThread>

#include <memory>

#include "devices/DmxThread.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "effectwindows/TrichroEffectWnd.h"
#include "frame/OBClock.h"
#include "links/ArtNetManager.h"
#include "support/GeneratorKit.h"
#include "support/LockstepClock.h"
#include "support/NetBench.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/NetHostKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/OrbenaTickKit.h"
#include "widgets/SliderCtrl.h"
#include "widgets/TrichroPreviewWnd.h"

using orbena::Orbena;

namespace {

class OrbenaTrichroRoadTest : public OrbenaWindowTest
{
protected:
    enum { TICK_MS = CDmxThread::CycleMs, FIXTURES = 4 };

    void TearDown() override
    {
        if (window)
            window->pEffectWnd = nullptr;
        editor.reset();
        generator.Release();
        // The output thread must come out of its wait to stop.
        clock.Free();
        OrbenaWindowTest::TearDown();
    }

    // A project of four RGB fixtures on channels 1 to 12 of universe 0.
    QString WriteProject()
    {
        const QString path = Path("chase.xk2");
        orbena::COrbenaTestShow kit(4);
        CFixtureProfile* rgb = kit.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE});
        for (int i = 0; i < FIXTURES; ++i)
            kit.AddFixture(rgb, 0, 3 * i);
        QString message;
        EXPECT_TRUE(kit.show.Save(path, message)) << message.toStdString();
        return path;
    }

    // The window on the project, Art-Net on 127.0.0.1 with the node on 127.0.0.2 found.
    Orbena& Start()
    {
        const QString project = WriteProject();
        const quint16 port = TestOwnPort(28354);
        node.reset(new CLoopbackNode(QStringLiteral("127.0.0.2"), port));
        EXPECT_TRUE(node->IsBound());
        clock.onGuiWait = [this] {
            if (!replied && window && window->pArtNetManager && window->pArtNetManager->IsConnected()) {
                node->Reply("Chase node", 0, 0);
                replied = true;
            }
        };
        windowFactory = [port](const QString& file, const orbena::SOrbenaSetup& setup) {
            return std::unique_ptr<Orbena>(new CPortedOrbena(file, setup, port));
        };
        Orbena& w = Started(project, true, {"DmxMode=1", "IpConfig=|127.0.0.1||", "NbUniverses=4"});
        w.pTimer->stop();
        return w;
    }
    // The chase editor on the project's fixtures, as the effects window opens it.
    void OpenEditor(Orbena& w)
    {
        SetTargets(generator, FIXTURES);
        for (int k = 0; k < FIXTURES; ++k) {
            generator.targetFixtures[k] = w.show.fixtArray.at(k);
            generator.targetBeams[k] = 0;
        }
        orbena::CEffectEditorArgs args;
        args.generator = &generator;
        args.kind = EFFECT_TRICHRO;
        editor.reset(static_cast<orbena::CTrichroEffectWnd*>(orbena::CTrichroEffectWnd::Create(args)));
        w.pEffectWnd = editor.get();
    }
    void Tick()
    {
        clock.AdvanceMs(TICK_MS);
        window->OnTimer();
        EXPECT_TRUE(clock.PermitCycle()) << "the output cycle ran";
    }
    // The first twelve channels of the last ArtDmx arrived, waiting for one; empty when none.
    QByteArray NodeLevels()
    {
        const QList<QByteArray> frames = node->WaitForDmx(3000);
        return frames.isEmpty() ? QByteArray() : frames.last().left(3 * FIXTURES);
    }
    // What the preview shows now for each fixture, as it wrote it into the show.
    QByteArray PreviewLevels() const
    {
        return QByteArray(reinterpret_cast<const char*>(window->show.sceneDmxLevels[0]), 3 * FIXTURES);
    }

    CLockstepClock clock;
    CScopedOBClock scope{&clock};
    std::unique_ptr<CLoopbackNode> node;
    bool replied = false;
    CEffectGenerator generator;
    std::unique_ptr<orbena::CTrichroEffectWnd> editor;
};

} // namespace

TEST_F(OrbenaTrichroRoadTest, TheOpenEditorPlaysToTheNodeUntilClosed)
{
    Orbena& w = Start();
    ASSERT_TRUE(replied);
    ASSERT_TRUE(w.pDmxThread->IsArtNetOn());
    Tick();
    EXPECT_EQ(NodeLevels(), QByteArray(3 * FIXTURES, 0)) << "nothing plays yet";

    OpenEditor(w);
    ASSERT_TRUE(editor->trichro);
    EXPECT_TRUE(editor->preview->playing);
    // A fast chase: a new step every 40 ms.
    editor->speedSlider->m_pSpin->setValue(20);
    QList<QByteArray> sent;
    QList<QByteArray> shown;
    for (int tick = 0; tick < 12; ++tick) {
        Tick();
        shown << PreviewLevels();
        sent << NodeLevels();
    }
    // Within a few ticks the node carries what the preview computed, and it changes.
    int matched = 0;
    for (int i = 0; i < sent.size(); ++i)
        if (sent.at(i) == shown.at(i) && sent.at(i) != QByteArray(3 * FIXTURES, 0))
            ++matched;
    EXPECT_GE(matched, 8);
    QList<QByteArray> distinct;
    for (const QByteArray& levels : sent)
        if (!distinct.contains(levels))
            distinct << levels;
    EXPECT_GE(distinct.size(), 3) << "the colours move";

    // Closed: the next ticks play the show again, which moves nothing; the colours stop.
    w.pEffectWnd = nullptr;
    editor.reset();
    w.show.StopEffectPlaying();
    Tick();
    const QByteArray stopped = NodeLevels();
    for (int tick = 0; tick < 4; ++tick) {
        Tick();
        EXPECT_EQ(NodeLevels(), stopped) << tick;
    }
}
