// What Orbena sends first: the state its start leaves, never a frame composed on the way
// there (the project's first step, before a live board opened at start reset it).

#include "devices/DmxThread.h"
#include "engine/Scene.h"
#include "support/DmxThreadKit.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/OrbenaKit.h"

using orbena::Orbena;

namespace {

class OrbenaStartOutputTest : public OrbenaWindowTest
{
protected:
    // A project whose first scene's first step sets the dimmer at channel 1 to 200.
    QString Project()
    {
        orbena::COrbenaTestShow kit(1);
        CFixture* dimmer = kit.AddFixture(kit.AddProfile({CHANNEL_DIMMER}), 0, 0);
        orbena::CScene* scene = kit.show.AddScene(0, 0, QStringLiteral("First"));
        orbena::AddTestStep(scene, 0, 100000, {{dimmer, {200}}});
        scene->live = true;
        const QString path = Path("start.xk2");
        QString message;
        EXPECT_TRUE(kit.show.Save(path, message)) << message.toStdString();
        return path;
    }
};

} // namespace

TEST_F(OrbenaStartOutputTest, TheFirstFrameOutIsTheStartState)
{
    const QString project = Project();
    for (bool board : {true, false}) {
        SCOPED_TRACE(board ? "live board at start" : "main window at start");
        WriteSettings({"Wizard=0|0|1|1|1", board ? "LiveBoard=1|1|0|" : "LiveBoard=1|0|0|"});
        Orbena& w = Make(project);
        wizard->opened = true;
        FinishWizard(true);
        ASSERT_EQ(w.show.mainWndFlags.liveBoard, board);
        // The node joins once the start is over, before any event (so before any tick): it
        // gets what the output thread holds from the start.
        auto fakes = std::make_unique<CFakeInterfaces>(w.deviceManager);
        COBDevice* node = fakes->Add(DEVICE_ETHERNET, 2, 0);
        ASSERT_TRUE(WaitFor([&] { return fakes->Count(node, 0, 0x10, 0x20) > 0; }));
        w.pDmxThread->Terminate();
        QByteArray first;
        for (const CFakeInterfaces::Frame& f : fakes->Frames())
            if (f.device == node && f.port == 0 && f.command == 0x10 && f.direction == 0x20) {
                first = f.levels;
                break;
            }
        ASSERT_FALSE(first.isEmpty());
        // The board starts from nothing; the main window shows the first scene's first step.
        EXPECT_EQ(uchar(first.at(0)), board ? 0 : 200);
        EXPECT_EQ(uchar(first.at(0)), w.show.outDmxLevels[0][0]) << "the first frame is what the start left";
        fakes.reset();
        window.reset();
    }
}
