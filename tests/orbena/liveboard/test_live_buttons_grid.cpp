// The live buttons panel's grid and its playing list: which scenes get a button, where it
// sits, and how starts, stops and jumps of the show reach the buttons.

#include "support/windows/LiveButtonsKit.h"

namespace orbena {

namespace {

// One panel size with its settings, and the layout expected from them. The minimum width is one
// cell plus 8 pixels, 168 + 8 = 176 or 208 + 8 = 216, whatever the panel's actual width.
struct SGridCase {
    const char* name;
    int width;
    int height;
    int buttonSize;
    bool info;           // "LiveOptions" part 6
    QSize cell;
    QRect atPosition5;   // the cell of a scene at position 5; empty: no button
    bool showsInfo;
    int minimumWidth;
};
// Found by gtest through the argument's type, so a failure prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const SGridCase& c, std::ostream* os) { *os << c.name; }

class LiveButtonsGrid : public LiveButtonsTest, public ::testing::WithParamInterface<SGridCase>
{
};

} // namespace

TEST_P(LiveButtonsGrid, PlacesTheButtonByItsPosition)
{
    const SGridCase& c = GetParam();
    settings.m_iLiveButtonSize = c.buttonSize;
    settings.m_bLiveInfo = c.info;
    CScene* scene = Scene(0, QStringLiteral("Five"));
    scene->position = 5;
    CLiveButtonsWnd& panel = Panel(0, QSize(c.width, c.height));
    EXPECT_EQ(panel.CellSize(), c.cell);
    EXPECT_EQ(panel.ShowsInfo(), c.showsInfo);
    EXPECT_EQ(panel.minimumWidth(), c.minimumWidth);
    // The columns are the whole cells that fit the width, and the position counts row by row. At
    // 500 wide there are 500 / 168 = 2 columns, so position 5 is row 2, column 1, at (168, 176).
    // At 700 there are 4, which gives row 1, column 1, at (168, 88).
    EXPECT_EQ(panel.ButtonRect(0), c.atPosition5);
    EXPECT_EQ(scene->position, 5) << "laying out never moves a scene";
    // A panel 80 high has no room for a cell of 88, so there is no button. A click where one would
    // be must then neither report nor play anything.
    if (c.atPosition5.isEmpty()) {
        QSignalSpy changed(&panel, &CLiveButtonsWnd::sceneChanged);
        QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        EXPECT_EQ(changed.count(), 0);
        EXPECT_FALSE(show.playing);
    }
}

// The last argument turns the case name into part of the test's name, so names must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LiveButtonsGrid,
    ::testing::Values(
        SGridCase{"default_500_two_columns", 500, 400, 0, true, {168, 88}, {168, 176, 168, 88}, true, 176},
        SGridCase{"default_700_four_columns", 700, 400, 0, true, {168, 88}, {168, 88, 168, 88}, true, 176},
        SGridCase{"small_never_informs", 700, 400, 1, true, {168, 48}, {168, 48, 168, 48}, false, 176},
        SGridCase{"big", 700, 400, 2, true, {208, 108}, {416, 108, 208, 108}, true, 216},
        SGridCase{"info_off", 700, 400, 0, false, {168, 88}, {168, 88, 168, 88}, false, 176},
        SGridCase{"lower_than_a_cell", 700, 80, 0, true, {168, 88}, QRect(), true, 176}),
    [](const ::testing::TestParamInfo<SGridCase>& info) { return std::string(info.param.name); });

TEST_F(LiveButtonsTest, ASceneWithoutPositionTakesTheFirstFreeCell)
{
    CScene* a = Scene(0, QStringLiteral("A"));
    CScene* b = Scene(0, QStringLiteral("B"));
    CScene* c = Scene(0, QStringLiteral("C"));
    // B is left without a position. Cells 0 and 2 are taken, so laying out the panel gives it 1
    // and writes that into the scene.
    a->position = 0;
    c->position = 2;
    CLiveButtonsWnd& panel = Panel(0, QSize(700, 400));
    EXPECT_EQ(a->position, 0);
    EXPECT_EQ(b->position, 1);
    EXPECT_EQ(c->position, 2);
    EXPECT_EQ(panel.ButtonRect(1), QRect(168, 0, 168, 88));
    // Four columns fit, so positions 0 to 2 share one row, and the height needed is that of one
    // cell.
    EXPECT_EQ(panel.minimumHeight(), 88);
}

TEST_F(LiveButtonsTest, ButtonsOnlyForLiveScenesThatCanPlay)
{
    Scene(0, QStringLiteral("Live"));
    Scene(0, QStringLiteral("Hidden"), false);
    CScene* empty = show.AddScene(0, 2, QStringLiteral("Empty"));   // no step: nothing to play
    Scene(0, QStringLiteral("Live too"));
    Scene(1, QStringLiteral("Other area"));
    CLiveButtonsWnd& panel = Panel(0);
    // Buttons are named by the scene's index in its area, not by their place on the panel, so the
    // gaps of the hidden and the empty scene remain: 0 and 3.
    EXPECT_EQ(panel.Buttons(), (QList<int>{0, 3}));
    EXPECT_EQ(empty->position, -1);

    QSignalSpy changed(&panel, &CLiveButtonsWnd::sceneChanged);
    // Index 1 is not live, 2 has no step, 4 and 7 are past the area's four scenes, and -1 is no
    // scene at all. None of them may start or report anything.
    for (int index : {1, 2, 4, 7, -1})
        panel.ShortCut(index, true, true, true);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(show.playing);
    panel.ShortCut(3, true, false, true);
    EXPECT_EQ(panel.Playing(), QList<int>{3});
}

TEST_F(LiveButtonsTest, AnAreaPanelPlaysOneSceneTheProgramsPanelMany)
{
    Scene(0, QStringLiteral("A1"));
    Scene(0, QStringLiteral("A2"));
    Scene(-1, QStringLiteral("P1"));
    Scene(-1, QStringLiteral("P2"));
    CLiveButtonsWnd& area = Panel(0);
    CLiveButtonsWnd& programs = Panel(-1);

    // With nothing playing, -1 starts the first scene.
    area.StartPlayingScene(-1);
    EXPECT_EQ(area.Playing(), QList<int>{0});
    area.StartPlayingScene(1);
    EXPECT_EQ(area.Playing(), QList<int>{1});
    programs.StartPlayingScene(0);
    programs.StartPlayingScene(1);
    EXPECT_EQ(programs.Playing(), (QList<int>{0, 1}));
    Tick();
    EXPECT_EQ(area.Playing(), QList<int>{1}) << "the replaced scene's stop report changes nothing";
    // A2, P1 and P2: the replaced A1 has left the show's list as well.
    EXPECT_EQ(show.playingScenes.size(), 3);
}

TEST_F(LiveButtonsTest, AFailedStartLeavesTheListAlone)
{
    Scene(0, QStringLiteral("A1"));
    CScene* a2 = Scene(0, QStringLiteral("A2"));
    Scene(-1, QStringLiteral("P1"));
    CScene* p2 = Scene(-1, QStringLiteral("P2"));
    CLiveButtonsWnd& area = Panel(0);
    CLiveButtonsWnd& programs = Panel(-1);
    area.StartPlayingScene(0);
    programs.StartPlayingScene(0);
    // Both lose their steps after the layout: the show refuses them.
    for (CScene* scene : {a2, p2}) {
        // The steps are deleted after the panels were laid out, so the buttons still exist and the
        // refusal comes from the show. UpdateLen makes the scene's length follow the empty list.
        qDeleteAll(scene->steps);
        scene->steps.clear();
        scene->UpdateLen();
    }
    QSignalSpy areaChanged(&area, &CLiveButtonsWnd::sceneChanged);
    QSignalSpy programsChanged(&programs, &CLiveButtonsWnd::sceneChanged);
    area.StartPlayingScene(1);
    programs.StartPlayingScene(1);
    // The playing scene may not be given up until its successor has started, or a refused start
    // would leave the area dark.
    EXPECT_EQ(area.Playing(), QList<int>{0});
    EXPECT_EQ(programs.Playing(), QList<int>{0});
    EXPECT_EQ(areaChanged.count() + programsChanged.count(), 0);
    EXPECT_EQ(show.playingScenes.size(), 2);
}

TEST_F(LiveButtonsTest, AStopWaitsForTheShowsReport)
{
    Scene(0, QStringLiteral("A"));
    CLiveButtonsWnd& panel = Panel(0);
    panel.StartPlayingScene(0);
    QSignalSpy changed(&panel, &CLiveButtonsWnd::sceneChanged);
    // A stop has two stages: the request is signalled at once with `on` false, and the button goes
    // dark when the show reports the stop in the next tick. That report must not signal a second
    // time.
    panel.StopPlayingScene(0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(2).toBool(), false);
    EXPECT_EQ(panel.Playing(), QList<int>{0}) << "lit until the show has stopped it";
    Tick();
    EXPECT_TRUE(panel.Playing().isEmpty());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(LiveButtonsTest, AJumpLightsTheTarget)
{
    Scene(0, QStringLiteral("A1"));
    CScene* a2 = Scene(0, QStringLiteral("A2"));
    CScene* p1 = Scene(-1, QStringLiteral("P1"));
    CScene* p2 = Scene(-1, QStringLiteral("P2"));
    Scene(-1, QStringLiteral("P3"));
    CLiveButtonsWnd& area = Panel(0);
    CLiveButtonsWnd& programs = Panel(-1);
    area.StartPlayingScene(0);
    programs.StartPlayingScene(0);
    programs.StartPlayingScene(2);

    QSignalSpy areaChanged(&area, &CLiveButtonsWnd::sceneChanged);
    // The show's current scene is the target of the jump, and the first argument of JumpPlaying is
    // the scene being left.
    show.curScene = a2;
    show.JumpPlaying(show.areas[0][0], false, true);
    EXPECT_EQ(area.Playing(), QList<int>{1});
    ASSERT_EQ(areaChanged.count(), 1);
    EXPECT_EQ(areaChanged.at(0).at(1).toInt(), 2);
    EXPECT_TRUE(areaChanged.at(0).at(2).toBool());

    show.curScene = p2;
    show.JumpPlaying(p1, true, true);
    // The list was 0, 2. The scene left is taken out and the target is added at the end, which
    // gives 2, 1 and not 1, 2.
    EXPECT_EQ(programs.Playing(), (QList<int>{2, 1}));
}

TEST_F(LiveButtonsTest, SceneChangedCarriesTheLiveIds)
{
    Scene(0, QStringLiteral("A1"));
    Scene(0, QStringLiteral("Not live"), false);
    Scene(0, QStringLiteral("A2"));
    Scene(1, QStringLiteral("B1"));
    Scene(-1, QStringLiteral("P1"));
    Scene(-1, QStringLiteral("P2"));
    CLiveButtonsWnd& a = Panel(0);
    CLiveButtonsWnd& b = Panel(1);
    CLiveButtonsWnd& programs = Panel(-1);
    QList<QList<QVariant>> seen;
    for (CLiveButtonsWnd* panel : {&a, &b, &programs})
        QObject::connect(panel, &CLiveButtonsWnd::sceneChanged,
                         [&seen](int area, int id, bool on) { seen.append({area, id, on}); });
    a.StartPlayingScene(0);
    a.StartPlayingScene(2);
    b.StartPlayingScene(0);
    programs.StartPlayingScene(1);
    // Ids run on through the areas and skip the scene that is not live: A1 is 1, A2 is 2 and B1 is
    // 3. Programs count from 1 again, so P2 is 2. Replacing A1 by A2 sends no separate stop for
    // A1.
    const QList<QList<QVariant>> expected = {{0, 1, true}, {0, 2, true}, {1, 3, true}, {-1, 2, true}};
    EXPECT_EQ(seen, expected);
}

TEST_F(LiveButtonsTest, TheShowReachesThePanelThroughItsLink)
{
    Scene(0, QStringLiteral("A"));
    {
        // The panels enter themselves in the show's links when built and must clear their entries
        // when destroyed; otherwise the show would report to a panel that no longer exists. The
        // inner scope ends their life before the last checks.
        CLiveButtonsWnd area(0, false, nullptr);
        CLiveButtonsWnd programs(-1, true, nullptr);
        EXPECT_EQ(show.links.liveButtonsWnds[0], &area);
        EXPECT_EQ(show.links.liveProgramsWnd, &programs);
    }
    EXPECT_EQ(show.links.liveButtonsWnds[0], nullptr);
    EXPECT_EQ(show.links.liveProgramsWnd, nullptr);
}

} // namespace orbena
