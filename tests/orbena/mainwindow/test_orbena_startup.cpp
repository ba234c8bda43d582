// Start of Orbena's main window: the wizard, the initialisation order, the project chosen
// and what the window wires and publishes.

#include <QTimer>

#include <algorithm>

#include "devices/DmxThread.h"
#include "devices/SaShow.h"
#include "fixtures/FixtureLevelSink.h"
#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "frame/ShowQuery.h"
#include "support/OrbenaShowKit.h"
#include "frame/ShowPatchQuery.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/RecordingOrbena.h"
#include "widgets/SkinManager.h"

using orbena::Orbena;
using OrbenaStartTest = OrbenaWindowTest;

namespace {

// A project file holding one fixture on `universe`, saved by a show of `universes`.
QString SaveProjectWithFixture(const QString& path, int universe, int universes)
{
    orbena::COrbenaTestShow kit(universes);
    CFixtureProfile* profile = kit.AddProfile({CHANNEL_DIMMER});
    kit.AddFixture(profile, universe, 0);
    QString message;
    EXPECT_TRUE(kit.show.Save(path, message)) << message.toStdString();
    return path;
}

}

// Init's order as the later issues' operations see it, with and without opened
// interfaces, and the phone server's start setting.
TEST_F(OrbenaStartTest, InitRunsInItsOrder)
{
    CRecordingOrbena* recording = nullptr;
    windowFactory = [&recording](const QString& file, const orbena::SOrbenaSetup& setup) {
        auto w = std::make_unique<CRecordingOrbena>(file, nullptr, setup);
        recording = w.get();
        return std::unique_ptr<Orbena>(std::move(w));
    };
    const struct {
        bool opened;
        int sps;
        QStringList calls;
    } cases[] = {
        {false, 0,
         {"CreateActions arrays 1 thread running 0 output 0", "CreateTabs areas 1/5 artnet 6",
          "InitMidi timer 0 thread running 0 output 0"}},
        {true, 1,
         {"CreateActions arrays 1 thread running 0 output 0", "UpdateRecordingState", "CreateTabs areas 1/5 artnet 6",
          "InitMidi timer 0 thread running 0 output 1", "StartSmartPhoneServer"}},
        {true, 2,
         {"CreateActions arrays 1 thread running 0 output 0", "UpdateRecordingState", "CreateTabs areas 1/5 artnet 6",
          "InitMidi timer 0 thread running 0 output 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("opened %1 SPSStart %2").arg(c.opened).arg(c.sps).toStdString());
        Orbena& w = Started(QString(), c.opened, {"NbUniverses=6", QStringLiteral("SPSStart=%1").arg(c.sps)});
        EXPECT_EQ(recording->calls.join(" / ").toStdString(), c.calls.join(" / ").toStdString());
        EXPECT_EQ(w.show.nbUniverses, 6);
        EXPECT_EQ(w.pDmxThread->IsOutputWanted(), c.opened);
        EXPECT_TRUE(w.pDmxThread->isRunning());
        EXPECT_EQ(w.pDmxThread->priority(), QThread::InheritPriority);
        // The interfaces' errors come queued, only with opened interfaces.
        recording->calls.clear();
        emit w.deviceManager.error(1, true);
        EXPECT_TRUE(recording->calls.isEmpty());
        QCoreApplication::processEvents();
        EXPECT_EQ(recording->calls, c.opened ? QStringList{"Error 1 1"} : QStringList{});
        window.reset();
    }
}

// The live board's start flag opens the board in place of the maximised window.
TEST_F(OrbenaStartTest, LiveBoardAtStartReplacesTheWindow)
{
    CRecordingOrbena* recording = nullptr;
    windowFactory = [&recording](const QString& file, const orbena::SOrbenaSetup& setup) {
        auto w = std::make_unique<CRecordingOrbena>(file, nullptr, setup);
        recording = w.get();
        return std::unique_ptr<Orbena>(std::move(w));
    };
    Orbena& w = Started(QString(), false, {"LiveBoard=1|1|0|"});
    EXPECT_TRUE(recording->calls.contains("Live"));
    EXPECT_FALSE(w.isVisible());
}

// Which project the start opens.
TEST_F(OrbenaStartTest, ProjectChoice)
{
    const QString argument = SaveProjectWithFixture(Path("Früh Licht.xk2"), 0, 4);
    const QString last = SaveProjectWithFixture(Path("last.xk2"), 1, 4);
    const struct {
        const char* name;
        QString file;
        QString lastShow;
        QString current;
        bool untitled;
    } cases[] = {
        {"argument", argument, QStringLiteral("1|") + last, argument, false},
        {"last show", QString(), QStringLiteral("1|") + last, last, false},
        {"last show off", QString(), QStringLiteral("0|") + last, "project1.xk2", true},
        {"empty last show", QString(), QStringLiteral("1|"), "project1.xk2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        Orbena& w = Started(c.file, false, {"LastShow=" + c.lastShow});
        EXPECT_EQ(w.strCurFile, c.current);
        EXPECT_EQ(w.bUntitled, c.untitled);
        EXPECT_EQ(w.show.fixtArray.size(), c.untitled ? 0 : 1);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
        window.reset();
    }
}

// An argument that cannot be read: an untitled project, and the reason is shown.
TEST_F(OrbenaStartTest, UnreadableArgumentStartsUntitledWithTheReason)
{
    const QString broken = Path("broken.xk2");
    ASSERT_TRUE(WriteTextFile(broken, "not a project"));
    Orbena& w = Started(broken);
    EXPECT_TRUE(w.bUntitled);
    EXPECT_EQ(w.strCurFile, "project1.xk2");
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Open project|The project 'broken.xk2' could not be opened.\n"))
        << boxes[0].toStdString();
    EXPECT_GT(boxes[0].section('\n', 1).size(), 0);
}

// Once it runs: a fixture's level edit lands in the scene layer, the composed universe
// reaches the output thread, the engine's slots are filled but for the live board's and
// the areas the show lacks, and every published pointer goes with the window.
TEST_F(OrbenaStartTest, WiringAndPublishedPointers)
{
    Orbena& w = Started();
    EXPECT_EQ(pMainWnd, &w);
    EXPECT_EQ(pMainWndHost, &w);
    EXPECT_EQ(orbena::pShow, &w.show);
    EXPECT_EQ(pShowQuery, &w.show);
    EXPECT_EQ(pSaShow, &w.show);
    ASSERT_NE(pShowPatchQuery, nullptr);
    EXPECT_EQ(pShowPatchQuery->GetNbUniverses(), w.show.nbUniverses);
    EXPECT_EQ(pShowPatchQuery->GetDirectLayer(), w.show.sceneDmxLevels.Data());
    EXPECT_EQ(pIniFile, &w.iniFile);
    EXPECT_EQ(pSkinManager, &w.skinManager);
    EXPECT_EQ(pDeviceManager, &w.deviceManager);
    EXPECT_EQ(GetFixtureLevelSink(), &w.levelSink);
    EXPECT_EQ(w.show.dmxOutput, &w.pDmxThread->GetOutputBuffer());
    EXPECT_TRUE(bool(w.show.hooks.importDlg));

    GetFixtureLevelSink()->SetShowLevel(1, 10, 200, false);
    EXPECT_EQ(w.show.sceneDmxLevels[1][10], 200);
    // The thread stops first, so the frame waits for this test to read it.
    w.pDmxThread->Terminate();
    w.show.universeUsed[1] = 1;
    w.show.WriteDmxLevels();
    CDmxUniverseBuffer& out = w.pDmxThread->GetOutputBuffer();
    ASSERT_TRUE(out.ReadFrame());
    EXPECT_EQ(out.GetReadUniverse(1)[10], 200);

    QStringList expected = {"liveButtonsWnds[0]", "liveButtonsWnds[1]", "liveButtonsWnds[2]",
                            "liveButtonsWnds[3]", "liveButtonsWnds[4]", "liveProgramsWnd"};
    for (int area = w.show.areas.size(); area < orbena::MAX_AREAS; ++area)
        expected << QStringLiteral("scenesWnds[%1]").arg(area) << QStringLiteral("stepsWnds[%1]").arg(area);
    QStringList missing = w.show.links.Missing();
    std::sort(missing.begin(), missing.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(missing, expected);

    window.reset();
    EXPECT_EQ(pMainWnd, nullptr);
    EXPECT_EQ(pMainWndHost, nullptr);
    EXPECT_EQ(orbena::pShow, nullptr);
    EXPECT_EQ(pShowQuery, nullptr);
    EXPECT_EQ(pSaShow, nullptr);
    EXPECT_EQ(pShowPatchQuery, nullptr);
    EXPECT_EQ(pIniFile, nullptr);
    EXPECT_EQ(pSkinManager, nullptr);
    EXPECT_EQ(pDeviceManager, nullptr);
    EXPECT_EQ(GetFixtureLevelSink(), nullptr);
}
