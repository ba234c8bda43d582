/*
 * Tests the lists a show keeps beside its patch: custom channels, effect scenes, masks and
 * stand-alone areas, and the rebuild that ties them together. Most tests fill the public lists
 * directly, run one show method and compare the lists afterwards. Effect scenes are placed on a
 * grid, and removing them or a mask has to reach the other holders of the same pointer. The last
 * group runs UpdateShow with hooks that log each start, so that both the rebuilt data and the
 * order of restarts can be checked.
 */
#include <gtest/gtest.h>

#include <QPoint>

#include "effects/Effect.h"
#include "support/FakeShowLinks.h"
#include "support/FixtureKit.h"
#include "support/SceneKit.h"
#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "show/CustomChannel.h"
#include "show/Group.h"
#include "show/Mask.h"
#include "show/Page.h"
#include "frame/ShowSkin.h"

namespace {

// Column is x and row is y, so a cell written as {2, 0} is the third column of the first row.
QPoint Cell(const CScene* scene) { return QPoint(scene->column, scene->row); }

QList<int> Bounds(const CShow& show) { return QList<int>(std::begin(show.saAreaBounds), std::end(show.saAreaBounds)); }

// The name is taken from the list size before the append. A new show already has one page, so the
// first page added here is "Page 1" at index 1.
CPage* AddPage(CShow& show, int scenes)
{
    auto* page = new CPage(QStringLiteral("Page %1").arg(show.pages.size()));
    for (int i = 0; i < scenes; ++i)
        page->scenes.append(new CScene(QStringLiteral("S%1").arg(i)));
    show.pages.append(page);
    return page;
}

TEST(CustomChannels, DefaultsFollowTheKind)
{
    // Skin pixmaps told apart by width.
    QList<QPixmap> pixmaps;
    // Pixmap i is i + 1 wide, so a width identifies its index. 130 entries reach past 128, the
    // highest index the table below asks for.
    for (int i = 0; i < 130; ++i)
        pixmaps.append(QPixmap(i + 1, 1));
    // The skin is handed over as a pointer to a local list, so it has to be reset before this test
    // returns.
    SetShowSkinPixmaps(&pixmaps);
    struct Case {
        eCCType kind;
        const char* icon;
        int min, max, value, pixmap;
    };
    for (const Case& c : {Case{CC_DMX, "System/Presets/DMX.png", 0, 255, 0, 127},
                          Case{CC_MASTER, "System/Presets/Undef.png", 0, 100, 50, 128},
                          Case{CC_SPEED, "System/Presets/Speed/Speed.png", 0, 100, 50, 124},
                          Case{CC_DIMMER, "System/Presets/Dimmer/Dimmer.png", 0, 100, 50, 123}}) {
        // The slider range of the trigger must match the channel's own range: 0 to 255 starting at
        // 0 for DMX, 0 to 100 starting at 50 for the other three kinds.
        CCustomChannel channel(c.kind);
        EXPECT_EQ(channel.icon, c.icon);
        EXPECT_EQ(channel.minimum, c.min);
        EXPECT_EQ(channel.maximum, c.max);
        EXPECT_EQ(channel.value, c.value);
        EXPECT_TRUE(channel.trigger.bSlider);
        EXPECT_EQ(channel.trigger.nSliderMin, c.min);
        EXPECT_EQ(channel.trigger.nSliderMax, c.max);
        EXPECT_EQ(channel.GetIcon().width(), c.pixmap + 1);
    }
    SetShowSkinPixmaps(nullptr);
    EXPECT_TRUE(CCustomChannel(CC_DMX).GetIcon().isNull());
}

TEST(CustomChannels, UnresolvedEntriesAreDroppedWithTheirFlags)
{
    CTestShow t;
    CShow& show = t.show;
    CPage* page = AddPage(show, 2);
    auto* speed = new CCustomChannel(CC_SPEED);
    // The five lists are read in parallel, one entry per index. Entry 1 names page 5, which does
    // not exist, so index 1 has to vanish from all of them together.
    speed->readPages = {1, 5, 1};
    speed->readScenes = {1, 0, 0};
    speed->startFlags = {true, false, false};
    speed->stopFlags = {false, true, true};
    speed->levels = {10, 20, 30};
    show.customChannels.append(speed);
    auto* dmx = new CCustomChannel(CC_DMX);
    dmx->readPages = {7};
    dmx->readScenes = {7};
    show.customChannels.append(dmx);

    show.InitCustomChannels();

    EXPECT_EQ(speed->pages, (QList<CPage*>{page, page}));
    // Entry 0 read scene 1 and entry 2 read scene 0, so the survivors keep their order in the list
    // and not the page's order.
    EXPECT_EQ(speed->scenes, (QList<CScene*>{page->scenes[1], page->scenes[0]}));
    EXPECT_EQ(speed->startFlags, (QList<bool>{true, false}));
    EXPECT_EQ(speed->stopFlags, (QList<bool>{false, true}));
    // The 20 belonged to the dropped entry. Had only the pages and scenes been shortened, the
    // second scene would now run with it.
    EXPECT_EQ(speed->levels, (QList<int>{10, 30}));
    // The read indexes are used up by resolving, so they do not linger beside the pointers.
    EXPECT_TRUE(speed->readPages.isEmpty());
    EXPECT_TRUE(speed->readScenes.isEmpty());
    // Other kinds have no scenes to resolve.
    EXPECT_EQ(dmx->readPages, QList<int>{7});
}

TEST(EffectSceneRegistry, SeriesAreLaidOutAlongRows)
{
    CTestShow t;
    CShow& show = t.show;
    int column = 0;
    int row = 0;
    // Column and row are passed by reference and move on to the next free cell with each call.
    // With three columns the cursor goes 0, 1, 2, then wraps to column 0 of row 1, and ends at (1,
    // 1).
    for (int i = 0; i < 4; ++i)
        show.AddEffectScene(column, row, 3);
    EXPECT_EQ(QPoint(column, row), QPoint(1, 1));
    ASSERT_EQ(show.effectScenes.size(), 4);
    const QList<QPoint> cells = {{0, 0}, {1, 0}, {2, 0}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Cell(show.effectScenes[i]), cells[i]);
        EXPECT_EQ(show.effectScenes[i]->name, QStringLiteral("Effect %1").arg(i + 1));
    }
    // The lowest occupied row is 1, so the next series begins at row 2, even though row 1 still
    // has room.
    EXPECT_EQ(show.GetIniEffectPos(), 2);

    // A negative column asks for a scene without a place: row still holds 1, yet the scene gets -1
    // for both, and the cursor does not advance.
    column = -1;
    CEffectScene* unplaced = show.AddEffectScene(column, row, 3);
    EXPECT_EQ(Cell(unplaced), QPoint(-1, -1));
    EXPECT_EQ(column, -1);
}

TEST(EffectSceneRegistry, NextSeriesRow)
{
    CTestShow t;
    CShow& show = t.show;
    EXPECT_EQ(show.GetIniEffectPos(), 0);
    show.AddEffectScene();
    // A scene without a place does not push the next series down.
    EXPECT_EQ(show.GetIniEffectPos(), 0);
    show.AddEffectScene()->row = 2;
    show.effectScenes.last()->column = 1;
    CEffectScene* top = show.AddEffectScene();
    top->column = 0;
    top->row = 0;
    // The largest row decides, not the last scene in the list: the scene at row 2 gives 3,
    // although a later one sits at row 0.
    EXPECT_EQ(show.GetIniEffectPos(), 3);
}

TEST(EffectSceneRegistry, PlacementAvoidsTheOtherEffectScenesOnly)
{
    CTestShow t;
    CShow& show = t.show;
    CEffectScene* big = show.AddEffectScene();
    big->column = 0;
    big->row = 0;
    big->buttonSize = 3;    // 2 x 2
    CEffectScene* fresh = show.AddEffectScene();
    // A page scene at the free cell does not count.
    AddPage(show, 1)->scenes[0]->column = 2;
    show.pages[1]->scenes[0]->row = 0;

    // Three columns are available and the big button covers columns 0 and 1 of rows 0 and 1, so
    // the first free cell is (2, 0).
    show.InitEffectPos(1, 3, true);
    EXPECT_EQ(Cell(fresh), QPoint(2, 0));
    CEffectScene* corner = show.AddEffectScene();
    corner->column = 2;
    corner->row = 1;
    // One column wide and two rows high, at (2, 0) it would also cover (2, 1), where the corner
    // scene sits. Rows 0 and 1 have no other gap, so it moves to (0, 2).
    fresh->buttonSize = 1;  // 1 x 2 now meets the corner
    show.InitEffectPos(1, 3, true);
    EXPECT_EQ(Cell(fresh), QPoint(0, 2));
    // There are three effect scenes, so index 7 names none. The call is only required to return
    // without touching the list out of range.
    show.InitEffectPos(7, 3, true);
}

TEST(EffectSceneRegistry, RemovingStopsTheCopiesFirst)
{
    CTestShow t;
    CShow& show = t.show;
    QList<CEffectScene*> stopped;
    show.hooks.stopEffectScene = [&stopped](CEffectScene* scene) { stopped.append(scene); };
    CEffectScene* first = show.AddEffectScene();
    CEffectScene* second = show.AddEffectScene();
    CFakeShowLinks fake(show);

    // Two scenes exist, so 2 is one past the end. A refused index must change nothing, as the
    // single entry in stopped confirms below.
    EXPECT_FALSE(show.RemoveEffectScene(2));
    EXPECT_FALSE(show.RemoveEffectScene(-1));
    EXPECT_TRUE(show.RemoveEffectScene(0));
    // The removed scene is compared by address from here on; it must not be dereferenced, since
    // removal deletes it.
    EXPECT_EQ(stopped, QList<CEffectScene*>{first});
    EXPECT_EQ(show.effectScenes, QList<CEffectScene*>{second});

    EXPECT_EQ(fake.log.Args("FadingWnd.RemoveScene"), ShowArgs({first}));
    // One scene is left, at index 0, so index 1 is ignored and the next call does the deleting.
    show.DeleteEffectScene(1);
    show.DeleteEffectScene(0);
    EXPECT_TRUE(show.effectScenes.isEmpty());
    // DeleteEffectScene did not go through the stop hook. A caller whose scene may have running
    // copies needs RemoveEffectScene.
    EXPECT_EQ(stopped.size(), 1);
    // The windows holding scenes let go of both before they are deleted.
    EXPECT_EQ(fake.log.Count("LiveOptWnd.RemoveScene"), 2);
    // Args gives the arguments of the latest call, here the second of the two.
    EXPECT_EQ(fake.log.Args("LiveOptWnd.RemoveScene"), ShowArgs({second}));
}

TEST(Masks, RemovedMaskLeavesEveryScene)
{
    CSceneKit kit;
    CShow& show = kit.show();
    CFixture* f = kit.Patch(2, 0, 0);
    CMask* kept = show.AddMask("Kept");
    CMask* gone = show.AddMask("Gone");
    EXPECT_EQ(show.masks, (QList<CMask*>{kept, gone}));
    // The mask drives address 1 of universe 0, the second channel of the fixture patched above.
    // The step added below drives the same channel with 9.
    gone->levels.append({0, 1, 200});
    show.curMask = gone;

    CScene* scene = AddPage(show, 1)->scenes[0];
    CEffectScene* fx = show.AddEffectScene();
    auto* playing = new CEffectScene("Playing copy");
    show.playingEffects.append(playing);
    // A copy still waiting on the effects page's stop list for the next tick.
    auto* pending = new CEffectScene("Pending copy");
    show.effectsPage->stopScenes.append(pending);
    CSceneKit::AddStep(*scene, {{f, {0, 9}}});
    const QList<CScene*> holders = {scene, fx, playing, pending};
    // The four holders sit in different lists: a page, the effect scenes, the playing copies and
    // the stop list. A list that RemoveMask skipped would keep a pointer to a deleted mask.
    for (CScene* holder : holders) {
        holder->AddMask(kept);
        holder->AddMask(gone);
    }

    // With two masks, -1 and 2 lie just outside the valid indexes on either side.
    show.RemoveMask(-1);
    show.RemoveMask(2);
    EXPECT_EQ(show.masks.size(), 2);

    show.RemoveMask(1);
    EXPECT_EQ(show.masks, QList<CMask*>{kept});
    // The current mask was the removed one, so it has to be cleared or it would dangle.
    EXPECT_EQ(show.curMask, nullptr);
    for (CScene* holder : holders) {
        EXPECT_EQ(holder->masks, QList<CMask*>{kept}) << holder->name.toStdString();
        CScene copy(*holder, true, true);
        EXPECT_EQ(copy.masks, QList<CMask*>{kept});
    }
    // The page scene keeps the channel a step still drives.
    EXPECT_TRUE(scene->IsActivChannel(0, 1));
    // The playing copy has no step on that channel, so nothing holds it active once the mask is
    // gone.
    EXPECT_FALSE(playing->IsActivChannel(0, 1));

    // The stop list must let go of the copy before the test deletes it, or the effects page would
    // keep a dead pointer.
    show.effectsPage->stopScenes.clear();
    delete pending;
}

TEST(StandAlone, AreasTakeTheFirstPages)
{
    CTestShow t;
    CShow& show = t.show;
    AddPage(show, 2);
    AddPage(show, 1);
    AddPage(show, 3);
    CFixture* f = AddTestFixture(show, AddTestProfile(show, 1), 0, 0);
    // Four pages exist, counting the one a new show starts with, so three areas take pages 0 to 2
    // and leave page 3 out.
    show.saAreaCount = 3;

    show.UpdateStandAloneData();

    EXPECT_EQ(show.saFixtures, QList<CFixture*>{f});
    ASSERT_EQ(show.saAreas.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(show.saAreas[i], show.pages[i]->scenes);
        for (const CScene* scene : show.pages[i]->scenes)
            EXPECT_EQ(scene->saArea, i);
    }
    EXPECT_EQ(show.pages[3]->scenes[0]->saArea, 0);

    // The count is capped by the pages: nine areas are asked for and four come out.
    show.saAreaCount = 9;
    show.UpdateStandAloneData();
    EXPECT_EQ(show.saAreas.size(), 4);
}

TEST(StandAlone, AreaBoundaries)
{
    struct Case {
        int areas;
        QList<int> before, after;
    };
    // Bounds are the last position of each area within 0 to 1023. Three areas share 1023 as 341,
    // 682 and 1023. One unset bound (-1) among the areas in use discards the others, so 200 is
    // lost in the fourth row, while 200 and 600 survive in the fifth. The last area's bound
    // becomes 1023 whatever it was, entries past the areas become 0, and no areas count as one.
    for (const Case& c : {Case{1, {-1, -1, -1, -1, -1}, {1023, 0, 0, 0, 0}},
                          Case{1, {100, 5, 5, 5, 5}, {1023, 0, 0, 0, 0}},
                          Case{3, {-1, -1, -1, -1, -1}, {341, 682, 1023, 0, 0}},
                          Case{3, {200, -1, 900, 7, 7}, {341, 682, 1023, 0, 0}},
                          Case{3, {200, 600, 900, 7, 7}, {200, 600, 1023, 0, 0}},
                          Case{0, {-1, -1, -1, -1, -1}, {1023, 0, 0, 0, 0}}}) {
        CTestShow t;
        CShow& show = t.show;
        std::copy(c.before.begin(), c.before.end(), show.saAreaBounds);
        // Just the number of areas matters to the bounds, so empty scene lists will do.
        for (int i = 0; i < c.areas; ++i)
            show.saAreas.append(QList<CScene*>());
        show.InitSaAreas();
        EXPECT_EQ(Bounds(show), c.after) << c.areas;
    }
}

TEST(StandAlone, DimmerMarks)
{
    CTestShow t;
    CShow& show = t.show;
    ProfileBuilder rgb;
    rgb.Add(CHANNEL_RED, {}, true);
    rgb.Add(CHANNEL_GREEN);
    rgb.Add(CHANNEL_BLUE);
    rgb.Add(CHANNEL_SHUTTER);
    ProfileBuilder rgbDimmer;
    rgbDimmer.Add(CHANNEL_RED);
    rgbDimmer.Add(CHANNEL_GREEN);
    rgbDimmer.Add(CHANNEL_BLUE);
    rgbDimmer.Add(CHANNEL_DIMMER);
    CFixture withoutDimmer(10, 0, 1, -1, "A", rgb.Sort(), false, false, 0);
    CFixture withDimmer(0, 1, 2, -1, "B", rgbDimmer.Sort(), false, false, 0);
    show.saFixtures = {&withoutDimmer, &withDimmer};
    // A stale mark on a universe without fixtures, to show that the table is cleared before it is
    // filled.
    show.saDimmerMarks[3][5] = 1;

    show.InitSaDimmerChannels();

    const auto marks = [&show](int universe, int from, int count) {
        QList<int> list;
        for (int a = from; a < from + count; ++a)
            list.append(show.saDimmerMarks[universe][a]);
        return list;
    };
    // Red is 16-bit: its fine byte at 11 is no colour of its own.
    EXPECT_EQ(marks(0, 9, 7), (QList<int>{0, 2, 0, 2, 2, 0, 0}));
    // With a dimmer present, its channel at address 3 gets mark 1 and the colours get none. Mark 2
    // above is for the colours of a fixture that has no dimmer.
    EXPECT_EQ(marks(1, 0, 5), (QList<int>{0, 0, 0, 1, 0}));
    EXPECT_EQ(show.saDimmerMarks[3][5], 0);
    // The list points at fixtures on this test's stack, which are destroyed before the show is.
    show.saFixtures.clear();
}

// Supplies a show whose start hooks write to a call log and whose windows are fakes. Member order
// counts: the fake is built on the kit's show, so the kit has to be declared first and is
// destroyed after it.
class UpdateShowTest : public ::testing::Test
{
protected:
    UpdateShowTest() : fake(show())
    {
        // The flag is read through this at each call, so a test can still switch it on after
        // construction.
        show().hooks.startScenes = [this] { return startScenes; };
        show().hooks.selectEffectFixtures = [this](CEffect* e) { calls << QStringLiteral("select %1").arg(e->defaultId); };
        show().hooks.startEffectScene = [this](CEffectScene* s) {
            calls << "effect " + s->name;
            // A scene named "Broken" reports a failed start, which lets a test follow that path.
            return s->name != "Broken";
        };
        show().hooks.startScene = [this](CPage* p, CScene* s) {
            calls << QStringLiteral("scene %1 %2").arg(p->name, s->name);
            return true;
        };
    }
    CShow& show() { return kit.show(); }
    // The three restart lists run in parallel. A page scene has a null effect and an effect scene
    // a null page, but each still takes an entry in every list.
    void AddRestart(CPage* page, CScene* scene, CEffect* effect)
    {
        show().restartPages.append(page);
        show().restartScenes.append(scene);
        show().restartEffects.append(effect);
    }

    CSceneKit kit;
    CFakeShowLinks fake;
    bool startScenes = false;
    QStringList calls;
};

TEST_F(UpdateShowTest, RebuildsTheDerivedData)
{
    CFixture* late = kit.Patch(1, 2, 30);
    CFixture* early = kit.Patch(1, 2, 5);
    show().GetVirtualFixture(3, 0);
    // From here to the call, derived data is made wrong on purpose, so that a value left alone by
    // the rebuild would be noticed.
    show().universeUsed[0] = 1;
    show().selection.count = 4;
    show().timeShow.tabs.clear();
    show().saFixtures = {late};
    show().fixtureMap.Fill(nullptr);

    show().UpdateShow(false, false);
    EXPECT_EQ(show().globalGroup->fixtures, (QList<CFixture*>{late, early}));
    // Universe 0 loses its false mark, 2 is in use through the two fixtures and 3 through the
    // virtual one.
    EXPECT_EQ(show().universeUsed, (std::vector<unsigned char>{0, 0, 1, 1}));
    EXPECT_EQ(show().selection.count, 0);
    EXPECT_EQ(show().timeShow.tabs.size(), 1);
    EXPECT_EQ(show().saDimmerMarks[2][30], 1);
    EXPECT_EQ(show().fixtureMap[2][5], early);

    show().UpdateShow(true, false);
    // The first flag sorts the global group by address, 5 before 30; without it the fixtures stay
    // in the order they were patched.
    EXPECT_EQ(show().globalGroup->fixtures, (QList<CFixture*>{early, late}));
}

TEST_F(UpdateShowTest, WithoutTheSettingNothingStartsButTheSelectionMoves)
{
    CFixture* f = kit.Patch(1, 0, 0);
    CPage* page = AddPage(show(), 1);
    AddRestart(page, page->scenes[0], nullptr);
    CEffectScene* fx = show().AddEffectScene();
    AddRestart(nullptr, fx, new CEffect(EFFECT_CURVE));
    show().savedFixtures = {f};

    show().UpdateShow(false, true);

    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(fake.log.Count("MainWnd.UpdateReleaseScenes"), 0);
    EXPECT_EQ(show().globalGroup->selectedFixtures, QList<CFixture*>{f});
    EXPECT_TRUE(show().savedFixtures.isEmpty());
    // The restart lists are emptied even though nothing was started, so a later rebuild does not
    // pick the entries up.
    EXPECT_TRUE(show().restartScenes.isEmpty());
    EXPECT_TRUE(show().restartEffects.isEmpty());
}

TEST_F(UpdateShowTest, RestartsFromTheLastEntry)
{
    startScenes = true;
    CPage* page = AddPage(show(), 2);
    CEffectScene* fx = show().AddEffectScene();
    CEffectScene* broken = show().AddEffectScene();
    broken->name = "Broken";
    auto* effect = new CEffect(EFFECT_CURVE);
    effect->defaultId = 7;
    auto* other = new CEffect(EFFECT_CURVE);
    other->defaultId = 8;
    AddRestart(page, page->scenes[0], nullptr);
    AddRestart(nullptr, fx, effect);
    AddRestart(nullptr, broken, other);
    AddRestart(page, page->scenes[1], nullptr);

    show().UpdateShow(false, true);

    // Entries run from the last to the first, and an effect's fixtures are selected before its
    // scene starts. The broken scene fails without ending the run.
    EXPECT_EQ(calls, (QStringList{"scene Page 1 S1", "select 8", "effect Broken", "select 7", "effect Effect 1",
                                  "scene Page 1 S0"}));
    // Two effect scenes were tried but one started, and the release update follows successful
    // starts.
    EXPECT_EQ(fake.log.Count("MainWnd.UpdateReleaseEffects"), 1);
    EXPECT_EQ(fake.log.Count("MainWnd.UpdateReleaseScenes"), 2);
    EXPECT_EQ(fake.log.Args("MainWnd.UpdateReleaseScenes"), QVariantList{true});

    // Consumed: a later rebuild starts nothing again.
    calls.clear();
    show().UpdateShow(false, true);
    EXPECT_TRUE(calls.isEmpty());
}

}  // namespace
