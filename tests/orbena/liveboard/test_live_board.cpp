// The live board: its panels and tabs by the show, its tools by the settings, its window
// modes, the start of the remembered scenes, its lock and its closing.

#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>

#include "liveboard/BPMWnd.h"
#include "liveboard/ColorPresetCtrl.h"
#include "liveboard/DimmerWnd.h"
#include "liveboard/SpeedWnd.h"
#include "frame/OBOem.h"
#include "standalone/SaPictures.h"
#include "support/HostileFilesKit.h"
#include "support/windows/LiveBoardKit.h"
#include "support/windows/PaintKit.h"
#include "widgets/BPMPanel.h"

namespace orbena {

// Opens and closes the live board on shows put together in each test and checks what the operator
// would find. Scene adds a scene to an area, or a program when the area is -1, and the show and
// the settings are filled in before Open, which applies them to the board. The same window is
// opened again and again, so a reference from the first Open stays in use, and a state left by one
// opening can show up in the next. What the board asks of the main program is recorded in
// host.calls, and its message and password boxes in prompts.
TEST_F(LiveBoardTest, UpdateFollowsWhatIsLive)
{
    // Nothing live: one empty area panel, no programs.
    Scene(0, QStringLiteral("Not live"), false);
    CLiveWnd& w = Open();
    EXPECT_EQ(w.AreaPanels().size(), 1);
    EXPECT_TRUE(w.ScenesArea()->isVisibleTo(&w));
    EXPECT_FALSE(w.ProgramsArea()->isVisibleTo(&w));
    EXPECT_FALSE(w.TabsMode());
    EXPECT_EQ(w.ScenesArea()->widget(), w.AreaPanels().first()) << "panel 0 straight in the scroll area";
    EXPECT_TRUE(w.AreaPanels().first()->Buttons().isEmpty());

    // Live programs only: the scenes' area goes.
    Scene(-1, QStringLiteral("P"));
    Open();
    EXPECT_FALSE(w.ScenesArea()->isVisibleTo(&w));
    EXPECT_TRUE(w.ProgramsArea()->isVisibleTo(&w));

    // Three areas at the next opening: tabs with their colour squares, the first selected.
    Scene(0, QStringLiteral("A1"));
    // Area B is left without a scene, yet it gets a tab and a panel of its own, so a tab's index
    // is always the area's number.
    Scene(2, QStringLiteral("C1"));
    Open();
    ASSERT_TRUE(w.TabsMode());
    EXPECT_TRUE(w.ScenesArea()->isVisibleTo(&w));
    EXPECT_EQ(w.ScenesArea()->widget(), w.Tabs());
    ASSERT_EQ(w.Tabs()->count(), 3);
    ASSERT_EQ(w.AreaPanels().size(), 3);
    EXPECT_EQ(w.Tabs()->currentIndex(), 0);
    const QString zone = GetOBWord(623);
    for (int area = 0; area < 3; ++area) {
        // The letter is counted on from A, so area 0 is A and area 2 is C.
        EXPECT_EQ(w.Tabs()->tabText(area), zone + QLatin1Char(' ') + QChar('A' + area));
        const QImage icon = w.Tabs()->tabIcon(area).pixmap(16, 16).toImage();
        ASSERT_EQ(icon.size(), QSize(16, 16));
        EXPECT_EQ(icon.pixelColor(8, 8), SaAreaColor(area)) << area;
        // The two opposite corners are black while the centre has the area's colour: the square
        // has a dark edge around its filling.
        EXPECT_EQ(icon.pixelColor(0, 0), QColor(Qt::black));
        EXPECT_EQ(icon.pixelColor(15, 15), QColor(Qt::black));
        EXPECT_EQ(w.AreaPanels().at(area)->Area(), area);
    }
    EXPECT_EQ(w.AreaPanels().at(2)->Buttons(), QList<int>{0});

    // Back to one area: panel 0 back in the scroll area.
    show.nbSaAreas = 1;
    Open();
    EXPECT_FALSE(w.TabsMode());
    EXPECT_EQ(w.AreaPanels().size(), 1);
    EXPECT_EQ(w.ScenesArea()->widget(), w.AreaPanels().first());
    EXPECT_FALSE(w.Tabs()->isVisible());
}

// Background pictures the settings name that are a FIFO or a picture bomb (30000 x 30000 in
// a few bytes): the board opens with its buttons on the plain background, never waits on the
// FIFO, and says why once, though every area's panel names the same picture.
TEST_F(LiveBoardTest, ABackgroundPictureThatWouldHangOrFloodIsLeftOut)
{
    QTemporaryDir dir;
    // Opening a FIFO for reading normally blocks until a writer opens it, and this test has no
    // writer. A board that simply opened the path would never return from Open.
    const QString fifo = dir.filePath(QStringLiteral("back.png"));
    ASSERT_TRUE(HostileFiles::MakeFifo(fifo));
    // Decoded at 4 bytes a pixel, 30000 x 30000 would take 3.6 GB, however small the file is. The
    // size therefore has to be judged before the picture is decoded.
    const QString bomb = dir.filePath(QStringLiteral("bomb.png"));
    ASSERT_TRUE(HostileFiles::WriteBomb(bomb));
    Scene(0, QStringLiteral("A"));
    Scene(1, QStringLiteral("B"));
    Scene(-1, QStringLiteral("P"));
    settings.m_bSceneBack = settings.m_bProgramBack = true;
    settings.m_strSceneBack = fifo;
    settings.m_strProgramBack = bomb;
    CLiveWnd& w = Open();
    EXPECT_TRUE(prompts.isEmpty()) << "the box waits until the board has started";
    // The box is raised from the event loop after Open has returned, so the events must be
    // processed before prompts is read.
    QCoreApplication::processEvents();
    // Both refusals share one box, a line for each picture, the scenes' before the programs'. Two
    // area panels name the FIFO, but its line appears once.
    const QString why = GetOBWord(1109).arg(fifo) + QLatin1Char('\n') + GetOBWord(1110).arg(bomb, "30000", "30000", "8192");
    EXPECT_EQ(prompts, QStringList{_OEM_APP_NAME_ + QLatin1Char('|') + why});
    ASSERT_EQ(w.AreaPanels().size(), 2);
    EXPECT_EQ(w.AreaPanels().at(1)->Buttons(), QList<int>{0});
    EXPECT_EQ(w.ProgramsPanel()->Buttons(), QList<int>{0});

    // A picture that opens says nothing.
    const QString small = dir.filePath(QStringLiteral("small.png"));
    ASSERT_TRUE(QImage(40, 20, QImage::Format_RGB32).save(small));
    settings.m_strSceneBack = settings.m_strProgramBack = small;
    // The earlier box is cleared from the record, so that the check covers this opening alone.
    prompts.clear();
    Open();
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('\n').toStdString();
}

TEST_F(LiveBoardTest, TheToolsFollowLiveOptions)
{
    Scene(0, QStringLiteral("A"));
    // The order matches that of tools below: index i means the same tool in both arrays, and a new
    // tool has to be added at the same place in each.
    bool* options[] = {&settings.m_bLiveColor, &settings.m_bLiveBar, &settings.m_bLiveBpm, &settings.m_bLiveDimmer,
                       &settings.m_bLiveSpeed};
    // The round with -1 hides nothing, and the next five hide one tool each. All five options are
    // set again in every round, so no tool stays hidden from the round before.
    for (int hidden = -1; hidden < 5; ++hidden) {
        for (int i = 0; i < 5; ++i)
            *options[i] = i != hidden;
        CLiveWnd& w = Open();
        const QWidget* tools[] = {w.ColorTool(), w.ToolBar(), w.BpmTool(), w.DimmerTool(), w.SpeedTool()};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(tools[i]->isVisibleTo(&w), i != hidden) << "tool " << i << " with " << hidden << " hidden";
    }
    // The tool bar and the BPM tool are refreshed at each start only when shown.
    const auto threshold = [&] { return board->BpmTool()->Panel()->SourceRadio(CBPMPanel::SOURCE_THRESHOLD); };
    settings.m_iBpmSource = CBPMPanel::SOURCE_THRESHOLD;
    settings.m_bLiveBpm = false;
    Open();
    // The setting already names the threshold source, but the hidden BPM tool was not refreshed
    // and still shows its old choice. The next opening, with the tool shown, picks it up.
    EXPECT_FALSE(threshold()->isChecked());
    settings.m_bLiveBpm = true;
    Open();
    EXPECT_TRUE(threshold()->isChecked());
    const auto monitorPicture = [&] { return board->ToolBar()->DmxLevelsButton()->icon().pixmap(48, 48).toImage(); };
    // This picture is the reference. The button's icon must stay equal to it while the bar is
    // hidden, although the monitor is now shown, and must differ once the bar is visible at a
    // start.
    const QImage off = monitorPicture();
    host.dmxLevelsShown = true;
    settings.m_bLiveBar = false;
    Open();
    EXPECT_EQ(monitorPicture(), off);
    settings.m_bLiveBar = true;
    Open();
    EXPECT_NE(monitorPicture(), off);
}

TEST_F(LiveBoardTest, ShowSetsTheFlagsAndTheGeometryOfTheMode)
{
    Scene(0, QStringLiteral("A"));
    CLiveWnd& w = Open();
    const QRect available = w.screen()->availableGeometry();
    const struct {
        bool onTop, fullScreen;
        Qt::WindowFlags hints;
    } cases[] = {
        {true, true, Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint},
        {true, false, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint},
        {false, true, Qt::FramelessWindowHint},
        {false, false, Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint},
    };
    for (const auto& c : cases) {
        settings.m_bLiveBoardOnTop = c.onTop;
        // Full screen is a state of the board that its button toggles, unlike the on-top mode,
        // which is a setting. The button is pressed only when the state differs, as a press in the
        // right mode would leave it. It reacts to the press, so no release is sent.
        if (w.FullScreenMode() != c.fullScreen)
            QTest::mousePress(w.FullScreenButton(), Qt::LeftButton);
        w.Show();
        // windowFlags() also holds the window type and other bits. The mask keeps the four hints
        // in question, so that a hint left over from the previous case is noticed as well.
        const Qt::WindowFlags set = Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::CustomizeWindowHint
                                    | Qt::WindowMinimizeButtonHint;
        EXPECT_EQ(w.windowFlags() & set, c.hints) << c.onTop << c.fullScreen;
        // A frameless window has no title bar to minimize it with, so the board shows its own
        // button in full screen and leaves it out otherwise.
        EXPECT_EQ(w.MinimizeButton()->isVisibleTo(&w), c.fullScreen);
        const int picture = c.fullScreen ? 26 : 28;
        EXPECT_EQ(w.FullScreenButton()->icon().pixmap(16, 16).toImage(),
                  pSkinManager->m_listIcons16.at(picture).toImage());
        if (!c.fullScreen) {
            const int W = available.width(), H = available.height();
            // A screen too small for the tools keeps the board at its least size.
            EXPECT_EQ(w.geometry().topLeft(), QPoint(available.left() + W / 4, available.top() + H / 6));
            // On an available area of 1920 x 1080 at (0, 0) the board would be at (480, 180) and
            // measure 960 x 540. expandedTo raises width and height separately if the least size
            // is larger.
            EXPECT_EQ(w.geometry().size(), QSize(W / 2, H / 2).expandedTo(w.minimumSizeHint()));
        }
    }
}

TEST_F(LiveBoardTest, StartPlaysTheScenesOfTheStartMode)
{
    Scene(0, QStringLiteral("A1"));
    Scene(0, QStringLiteral("A2"));
    for (int i = 0; i < 3; ++i)
        Scene(1, QStringLiteral("B%1").arg(i + 1));
    for (int i = 0; i < 4; ++i)
        Scene(-1, QStringLiteral("P%1").arg(i + 1));
    show.nbSaAreas = 2;

    settings.m_iLiveStartMode = 1;
    CLiveWnd& w = Open();
    // Mode 1 plays the first scene of the first area and leaves the second area silent.
    EXPECT_EQ(w.AreaPanels().at(0)->Playing(), QList<int>{0});
    EXPECT_TRUE(w.AreaPanels().at(1)->Playing().isEmpty());
    w.Close(false);
    Tick();

    settings.m_iLiveStartMode = 2;
    // The scene list has one entry per area, with -1 for none, so {-1, 2} starts B3 alone. The
    // program list holds the indices themselves, so P1 and P4 start. Both are set after the Close
    // above, since closing writes what was playing into these same lists.
    settings.m_aLiveScenes = {-1, 2};
    settings.m_aLivePrograms = {0, 3};
    Open();
    EXPECT_TRUE(w.AreaPanels().at(0)->Playing().isEmpty());
    EXPECT_EQ(w.AreaPanels().at(1)->Playing(), QList<int>{2});
    EXPECT_EQ(w.ProgramsPanel()->Playing(), (QList<int>{0, 3}));
    EXPECT_TRUE(w.AreaPanels().at(1)->IsReady());
    w.Close(false);
    Tick();

    // Live programs only: nothing starts, not even the remembered programs.
    for (const QList<CScene*>& area : show.areas)
        for (CScene* scene : area)
            scene->live = false;
    // The lists are filled again because the last Close may have rewritten them. Programs that
    // were remembered and are still live must nevertheless stay silent when no area has a live
    // scene.
    settings.m_aLiveScenes = {-1, 2};
    settings.m_aLivePrograms = {0, 3};
    Open();
    EXPECT_TRUE(w.ProgramsPanel()->Playing().isEmpty());
    EXPECT_FALSE(show.playing);
}

TEST_F(LiveBoardTest, TheMonitorMovesAboveTheBoardAndBack)
{
    Scene(0, QStringLiteral("A"));
    host.dmxLevelsShown = true;
    CLiveWnd& w = Open();
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("MoveDmxLevels LiveWnd")});
    host.calls.clear();
    w.Close(false);
    // The monitor goes back to the main window before the board reports itself closed, so it is
    // never left above a window that has gone.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("MoveDmxLevels main"), QStringLiteral("CloseLiveWnd")}));

    host.dmxLevelsShown = false;
    host.calls.clear();
    Open();
    w.Close(false);
    // With the monitor not shown, opening asks nothing of the host, and closing sends a close in
    // place of a move.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("CloseDmxLevels"), QStringLiteral("CloseLiveWnd")}));
}

TEST_F(LiveBoardTest, TheToolBarsMonitorButtonShowsOrClosesTheMonitor)
{
    Scene(0, QStringLiteral("A"));
    CLiveWnd& w = Open();
    host.calls.clear();
    // The signal carries no state. What happens depends on the flag at the moment it is emitted,
    // so the flag is set first: true shows the monitor above the board, false closes it.
    host.dmxLevelsShown = true;
    emit w.ToolBar()->dmxLevels();
    host.dmxLevelsShown = false;
    emit w.ToolBar()->dmxLevels();
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("ShowDmxLevels LiveWnd"), QStringLiteral("CloseDmxLevels")}));
}

namespace {

struct SLockCase {
    const char* name;
    bool quit;             // the quit lock, else the board lock
    bool lockOn;
    const char* password;  // "" none
    bool ctrl;
    const char* typed;     // null: Cancel
    bool prompted;
    bool closes;
};
// GoogleTest finds this function by argument-dependent lookup and prints the case's name, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const SLockCase& c, std::ostream* os) { *os << c.name; }

class LiveBoardLock : public LiveBoardTest, public ::testing::WithParamInterface<SLockCase>
{
};

} // namespace

TEST_P(LiveBoardLock, ClosesOnlyBehindItsLock)
{
    const SLockCase& c = GetParam();
    Scene(0, QStringLiteral("A"));
    // The board and the quit lock have a switch and a password of their own, and the argument of
    // Close selects between them. Only the pair under test is set.
    if (c.quit) {
        settings.m_bLockClose = c.lockOn;
        settings.SetQuitPassword(QString::fromUtf8(c.password));
    } else {
        settings.m_bLiveBoardLock = c.lockOn;
        settings.SetBoardPassword(QString::fromUtf8(c.password));
    }
    held = c.ctrl ? Qt::ControlModifier : Qt::NoModifier;
    bool hidden = false;
    QString label, text;
    // Runs while the box is open inside Close, and the captured locals carry what it saw out to
    // the checks. A failed ASSERT in here leaves the lambda, not the test, so the later checks
    // still run.
    boxAnswer = [&](QDialog* box, const COBBoxInfo&) {
        auto* input = qobject_cast<QInputDialog*>(box);
        ASSERT_NE(input, nullptr);
        hidden = input->textEchoMode() == QLineEdit::Password;
        label = input->labelText();
        text = input->textValue();
        if (c.typed) {
            input->setTextValue(QString::fromUtf8(c.typed));
            input->accept();
        } else {
            input->reject();
        }
    };
    CLiveWnd& w = Open();
    // A scene is playing before the close, so that a refusal can be told from a success by whether
    // the show was asked to stop.
    w.AreaPanels().first()->StartPlayingScene(0);
    EXPECT_EQ(w.Close(c.quit), c.closes);
    EXPECT_EQ(prompts.size(), c.prompted ? 1 : 0);
    if (c.prompted) {
        EXPECT_TRUE(hidden) << "what is typed stays hidden";
        EXPECT_EQ(label, c.quit ? QStringLiteral("Password :") : QStringLiteral("Password:"));
        // The box opens with this text already filled in. The quit_wrong case types the very same
        // word, so accepting the box unchanged must not open the lock.
        EXPECT_EQ(text, QStringLiteral("password"));
        EXPECT_EQ(prompts.first().section('|', 0, 0), c.quit ? GetOBWord(108) : QStringLiteral("Live Board"));
    }
    EXPECT_EQ(host.calls.contains(QStringLiteral("CloseLiveWnd")), c.closes);
    EXPECT_EQ(w.AreaPanels().first()->IsReady(), !c.closes);
    EXPECT_EQ(show.stopRequested, c.closes) << "a refused close leaves the show playing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LiveBoardLock,
    ::testing::Values(SLockCase{"board_ctrl_held", false, true, "secret", true, "x", false, true},
                      SLockCase{"board_lock_off", false, false, "secret", false, "x", false, true},
                      SLockCase{"board_no_password", false, true, "", false, "x", false, true},
                      SLockCase{"board_right", false, true, "secret", false, "secret", true, true},
                      SLockCase{"board_wrong", false, true, "secret", false, "guess", true, false},
                      SLockCase{"board_cancel", false, true, "secret", false, nullptr, true, false},
                      SLockCase{"quit_ctrl_held", true, true, "secret", true, "x", false, true},
                      SLockCase{"quit_right", true, true, "secret", false, "secret", true, true},
                      SLockCase{"quit_wrong", true, true, "secret", false, "password", true, false},
                      SLockCase{"quit_cancel", true, true, "secret", false, nullptr, true, false}),
    [](const ::testing::TestParamInfo<SLockCase>& info) { return std::string(info.param.name); });

TEST_F(LiveBoardTest, ClosingRemembersThePlayingScenesAndReleasesTheLiveState)
{
    Scene(0, QStringLiteral("A1"));
    for (int i = 0; i < 3; ++i)
        Scene(1, QStringLiteral("B%1").arg(i + 1));
    for (int i = 0; i < 3; ++i)
        Scene(-1, QStringLiteral("P%1").arg(i + 1));
    show.nbSaAreas = 2;
    CLiveWnd& w = Open();
    w.AreaPanels().at(1)->StartPlayingScene(2);
    w.ProgramsPanel()->StartPlayingScene(0);
    w.ProgramsPanel()->StartPlayingScene(2);
    // Pause, beam and live colour are switched on first, so that the checks after the close see
    // them being released and not just their initial values.
    w.ToolBar()->SetPause(true);
    w.ToolBar()->SetBeamOn(true);
    show.liveOpts.liveColor = true;
    w.ColorTool()->ColorCtrl()->SetState(true);

    ASSERT_TRUE(w.Close(false));
    // Area 0 played nothing and is remembered as -1, which keeps the entry of area 1 at its own
    // index. The programs can play together, so their list holds each playing index.
    EXPECT_EQ(settings.m_aLiveScenes, (QList<int>{-1, 2}));
    EXPECT_EQ(settings.m_aLivePrograms, (QList<int>{0, 2}));
    EXPECT_TRUE(show.stopRequested);
    EXPECT_EQ(show.scenesToStop, QList<CScene*>{nullptr}) << "everything asked to stop";
    EXPECT_FALSE(show.playing);
    EXPECT_FALSE(show.paused);
    EXPECT_FALSE(show.liveOpts.beamOn);
    EXPECT_FALSE(show.liveOpts.blackOut);
    EXPECT_FALSE(show.liveOpts.liveColor);
    EXPECT_FALSE(w.ColorTool()->ColorCtrl()->GetState());
    for (const CLiveButtonsWnd* panel : w.AreaPanels())
        EXPECT_FALSE(panel->IsReady());
    EXPECT_FALSE(w.ProgramsPanel()->IsReady());
    EXPECT_EQ(host.calls.last(), QStringLiteral("CloseLiveWnd"));
    EXPECT_FALSE(w.isVisible());

    // Nothing played: the remembered lists stay.
    Tick();
    Open();
    // Set after Open, and with a single entry although the show has two areas. Had the idle board
    // saved its state, the list would have an entry for each area and {1} would be gone.
    settings.m_aLiveScenes = {1};
    w.Close(false);
    EXPECT_EQ(settings.m_aLiveScenes, QList<int>{1});
}

TEST_F(LiveBoardTest, TheCloseButtonEndsTheProgramOnlyBehindTheQuitLock)
{
    Scene(0, QStringLiteral("A"));
    settings.m_bLockClose = true;
    settings.SetQuitPassword(QStringLiteral("secret"));
    CLiveWnd& w = Open();
    show.mainWndFlags.modified = true;

    // The question about saving comes before the password. When it is cancelled, the button does
    // nothing more and no password is asked for.
    host.saveAnswer = false;
    QTest::mousePress(w.CloseButton(), Qt::LeftButton);
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("MaybeSave")});
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_TRUE(w.isVisible());

    host.saveAnswer = true;
    host.calls.clear();
    Answer(QStringLiteral("wrong"));
    QTest::mousePress(w.CloseButton(), Qt::LeftButton);
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("MaybeSave")});
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(show.mainWndFlags.modified) << "a refused password keeps the changes to be saved";

    host.calls.clear();
    Answer(QStringLiteral("secret"));
    QTest::mousePress(w.CloseButton(), Qt::LeftButton);
    // The board is closed completely before the host is told to quit. The modified flag is cleared
    // only on this path, after the right password, so quitting does not ask about the changes
    // again.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("MaybeSave"), QStringLiteral("CloseDmxLevels"),
                                       QStringLiteral("CloseLiveWnd"), QStringLiteral("QuitProgram")}));
    EXPECT_FALSE(show.mainWndFlags.modified);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(LiveBoardTest, EscapeAndTheQuitButtonCloseThroughTheBoardLock)
{
    Scene(0, QStringLiteral("A"));
    settings.m_bLiveBoardLock = true;
    settings.SetBoardPassword(QStringLiteral("secret"));
    CLiveWnd& w = Open();
    // A null answer cancels the box. Escape and the quit button each bring up a prompt of their
    // own, so two are counted, and the board stays open after both.
    Answer(QString());
    QTest::keyClick(&w, Qt::Key_Escape);
    QTest::mousePress(w.QuitButton(), Qt::LeftButton);
    EXPECT_EQ(prompts.size(), 2);
    EXPECT_TRUE(w.isVisible());
    Answer(QStringLiteral("secret"));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    // The last call closes the board and no QuitProgram follows: these two ways leave the program
    // running, unlike the close button.
    EXPECT_EQ(host.calls.last(), QStringLiteral("CloseLiveWnd"));
}

} // namespace orbena
