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

// The two wizard flags decide what the constructor does before the user (or the wizard)
// goes on; nothing of Init runs before ok().
TEST_F(OrbenaStartTest, WizardFlagsDecideTheStart)
{
    const struct {
        const char* flags;
        int shown;
        int openInterfaces;
    } cases[] = {{"1|1", 1, 0}, {"0|1", 1, 1}, {"0|0", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        WriteSettings({QStringLiteral("Wizard=%1|1|1|1").arg(c.flags)});
        Orbena& w = Make();
        ASSERT_TRUE(wizard);
        EXPECT_EQ(wizard->shown, c.shown);
        EXPECT_EQ(wizard->openInterfaces, c.openInterfaces);
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(w.bInitDone);
        EXPECT_EQ(w.pDmxThread, nullptr);
        EXPECT_EQ(w.pTimer, nullptr);
        window.reset();
    }
}

// The wizard's ok runs Init with its opened flag and shows the window maximised; the
// wizard goes only once the handler that emitted ok() has returned.
TEST_F(OrbenaStartTest, WizardOkInitialisesAndShowsMaximised)
{
    for (bool opened : {false, true}) {
        SCOPED_TRACE(opened);
        WriteSettings({"Wizard=0|0|1|1|1", "StayOnTop=1"});
        Orbena& w = Make();
        wizard->opened = opened;
        FinishWizard(true);
        EXPECT_TRUE(w.bInitDone);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.isMaximized());
        EXPECT_EQ(w.pSplashScreen, nullptr);
        EXPECT_FALSE(w.iniFile.m_bStayOnTop);
        ASSERT_TRUE(w.pDmxThread);
        EXPECT_TRUE(w.pDmxThread->isRunning());
        ASSERT_TRUE(w.pTimer);
        EXPECT_TRUE(w.pTimer->isActive());
        EXPECT_EQ(w.pTimer->interval(), 25);
        EXPECT_EQ(w.pTimer->timerType(), Qt::PreciseTimer);
        EXPECT_TRUE(w.tickClock.IsStarted());
        EXPECT_EQ(w.pDmxThread->IsOutputWanted(), opened);
        EXPECT_EQ(w.pWizard, nullptr);
        EXPECT_TRUE(wizardOutlivedHandler);
        Flush();
        EXPECT_TRUE(wizard.isNull());
        window.reset();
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

// Cancelling the wizard closes only the interfaces: no setting is written and the event
// loop ends.
TEST_F(OrbenaStartTest, CancelClosesWithoutWritingAndEndsTheLoop)
{
    WriteSettings({"Wizard=1|1|1|1|1", "NbUniverses=6"});
    const QByteArray before = ReadTextFile(IniPath());
    Orbena& w = Make();
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    fallback.start(2000);
    QTimer::singleShot(0, wizard, [this] { wizard->Finish(false); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.bInitDone);
    EXPECT_EQ(w.pDmxThread, nullptr);
    EXPECT_TRUE(wizard.isNull());
    EXPECT_EQ(ReadTextFile(IniPath()), before);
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

// A fixture on universe index 5 with 4 configured: the warning, the normal shutdown and 6
// universes in the settings; one on universe 3 changes nothing.
TEST_F(OrbenaStartTest, UniverseWarningClosesAndKeepsTheRaisedCount)
{
    const QString big = SaveProjectWithFixture(Path("big.xk2"), 5, 8);
    Orbena& w = Started(big, false, {"NbUniverses=4"});
    ASSERT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
    EXPECT_EQ(boxes[0], GetOBWord(71) + "|" + GetOBWord(351) + "\n" + GetOBWord(352));
    EXPECT_FALSE(w.show.mainWndFlags.universeWarning);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.pDmxThread->isRunning());
    EXPECT_EQ(SettingsValue("NbUniverses"), "6");
    window.reset();

    boxes.clear();
    const QString fits = SaveProjectWithFixture(Path("fits.xk2"), 3, 4);
    Orbena& again = Started(fits, false, {"NbUniverses=4"});
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.iniFile.m_iNbUniverses, 4);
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
