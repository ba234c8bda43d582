/*
 * Exercises the editing side of a show's pages: naming and placing scenes and trigger buttons,
 * adding and removing pages, cutting the references to removed scenes, and rebuilding links after
 * a read. Each test starts from a fresh fixture whose kit supplies the show, while the fake
 * records the calls the show makes to its windows. Small helpers fill the show by hand, so a test
 * controls exactly who holds which scene. The effects page sits at index 0, so pages added by a
 * test begin at index 1. The index forms of the removal calls work on the current page, which is
 * why tests set curPage before using them.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include "effects/Effect.h"
#include "support/FakeShowLinks.h"
#include "support/SceneKit.h"
#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "show/CustomChannel.h"
#include "show/FadingButton.h"
#include "show/Group.h"
#include "show/Page.h"
#include "frame/ShowSkin.h"
#include "show/TriggerButton.h"

namespace {

class PagesTest : public ::testing::Test
{
protected:
    // The order of these three members matters: show refers into kit and fake is built from show,
    // so kit must be constructed first and destroyed last.
    CSceneKit kit;
    CShow& show = kit.show();
    CFakeShowLinks fake{show};

    // Pages "P1".."Pn" after the effects page, each with scenes "<page>.1".."<page>.<scenes>"
    // of one 100 ms step.
    void AddPages(int count, int scenes)
    {
        // Counting from 1 makes the name match the list index in a fresh show, since the effects
        // page already holds index 0. AddPage also makes the new page current, so the last page
        // added is curPage afterwards.
        for (int p = 1; p <= count; ++p) {
            CPage* page = show.AddPage(QStringLiteral("P%1").arg(p));
            for (int s = 1; s <= scenes; ++s) {
                CScene* scene = page->AddScene(QStringLiteral("P%1.%2").arg(p).arg(s), false);
                CSceneKit::AddStep(*scene, {});
                scene->UpdateLen();
            }
        }
    }
    // Both arguments are list indexes. Scene names count from 1, so Scene(1, 0) is "P1.1" and
    // Scene(2, 2) is "P2.3".
    CScene* Scene(int page, int index) { return show.pages.at(page)->scenes.at(index); }
    static CTriggerButton* Button(CPage* page, QList<std::pair<CPage*, CScene*>> entries)
    {
        // The three lists run in parallel: position i of pages, scenes and startFlags describes
        // one entry. Code that drops an entry must drop it from all three.
        CTriggerButton* button = page->AddTriggerButton("T");
        for (const auto& e : entries) {
            button->pages.append(e.first);
            button->scenes.append(e.second);
            button->startFlags.append(true);
        }
        return button;
    }
    void Play(CPage* page, CScene* scene)
    {
        // Marks the scene as playing without starting it. The page and the show list the same
        // CPlayScene object, so a test that deletes it has to clear both lists. The page given is
        // the one that plays, which need not be the one that owns the scene.
        auto* play = new CPlayScene(page, scene);
        page->playingScenes.append(play);
        show.playingScenes.append(play);
        page->playing = true;
    }
};

TEST_F(PagesTest, SceneNamesGetTheFirstFreeSuffix)
{
    CPage* page = show.curPage;
    // These names take the plain form, the first "#" suffix and the first two "_copy_" suffixes.
    // The two suffix styles are counted apart, so the next free names are "#2" and "_copy_3".
    for (const char* name : {"Intro", "Intro #1", "Intro_copy_1", "Intro_copy_2"})
        page->AddScene(name, false);
    EXPECT_EQ(page->GetSceneName("Intro", false), "Intro #2");
    EXPECT_EQ(page->GetSceneName("Intro", true), "Intro_copy_3");
    EXPECT_EQ(page->GetSceneName("intro", false), "intro");  // names are case-sensitive
    EXPECT_EQ(page->GetScene("Intro #1"), page->scenes.at(1));

    // An empty name is replaced by a generated one. The page already has four scenes, so this one
    // becomes number 5.
    EXPECT_EQ(show.AddScene("", false)->name, "Scene 5");
    EXPECT_EQ(show.AddTriggerButton()->name, "Trigger 1");
    EXPECT_EQ(show.AddTriggerButton()->name, "Trigger 2");
}

TEST_F(PagesTest, NewSceneFromTheLiveLevels)
{
    // The fixture covers addresses 10 to 12 of universe 0. The level written at 11 is therefore
    // its second channel, which gives {0, 200, 0} below.
    CFixture* par = kit.Patch(3, 0, 10);
    int copies = 0;
    // The hook stands in for copying the live output to the edit levels. It has to run before the
    // new scene records its step, otherwise the 200 would be missing from that step.
    show.hooks.copyLiveToEdit = [&]() {
        ++copies;
        kit.Edit(0, 11, 200);
    };
    CScene* scene = show.AddScene("Live", true);
    EXPECT_EQ(copies, 1);
    ASSERT_EQ(scene->steps.size(), 1);
    EXPECT_EQ(CSceneKit::Levels(scene->steps.first()->GetFixtLevels(par)), (QList<int>{0, 200, 0}));
    EXPECT_EQ(scene->singlePassLen, 1000);
    EXPECT_EQ(scene->column, -1);  // not placed yet
}

TEST_F(PagesTest, GridPlacement)
{
    CPage* page = show.curPage;
    // Fills row 0 of a four-column grid, so a search from the top left finds its first free cell
    // at column 0 of row 1.
    for (int c = 0; c < 4; ++c) {
        CScene* scene = page->AddScene(QString::number(c), false);
        scene->column = c;
        scene->row = 0;
    }
    CScene* scene = page->AddScene("New", false);
    page->InitScenePos(4, 4, true);
    EXPECT_EQ(QPoint(scene->column, scene->row), QPoint(0, 1));

    // Without reset the search starts at the cell and comes back to its column.
    scene->column = 2;
    scene->row = 0;
    page->InitScenePos(4, 4, false);
    EXPECT_EQ(QPoint(scene->column, scene->row), QPoint(2, 1));

    // A 2 x 2 trigger button clears the 1 x 1 scenes; an unplaced one blocks nothing.
    CTriggerButton* unplaced = page->AddTriggerButton("U");
    CTriggerButton* big = page->AddTriggerButton("B");
    big->buttonSize = 3;
    // Row 0 is full and "New" stands at (2, 1), so the first 2 x 2 block without a scene covers
    // columns 0 and 1 of rows 1 and 2.
    page->InitTriggerButtonPos(1, 4, true);
    EXPECT_EQ(QPoint(big->column, big->row), QPoint(0, 1));
    // Cell (1, 2) lies inside the big button's block, so the search moves one column right to (2,
    // 2).
    scene->column = 1;
    scene->row = 2;
    page->InitScenePos(4, 4, false);
    EXPECT_EQ(QPoint(scene->column, scene->row), QPoint(2, 2));
    EXPECT_EQ(unplaced->column, -1);
    page->InitScenePos(9, 4, true);  // outside the scenes: nothing
}

TEST_F(PagesTest, AreaBoundariesForNewPages)
{
    // bound0 is the first boundary before the third page is added; bound1 and bound2 are the next
    // two afterwards. With 511 the second becomes the middle of the remaining range, (511 + 1023)
    // / 2 = 767, and the third becomes 1023. With 0 or -1 the second keeps its 40 and the third
    // stays -1.
    struct Case {
        int bound0;
        int bound1, bound2;
    };
    for (const Case& c : {Case{1023, 1023, 1023}, Case{511, 767, 1023}, Case{-1, 40, -1}, Case{0, 40, -1}}) {
        // Adding a page rewrites the boundaries, so each case needs a show of its own.
        CSceneKit k;
        CShow& s = k.show();
        s.AddPage("P1");
        s.saAreaBounds[0] = c.bound0;
        s.saAreaBounds[1] = 40;
        CPage* third = s.AddPage("P2");
        EXPECT_EQ(s.curPage, third);
        EXPECT_EQ(s.saAreaBounds[1], c.bound1) << c.bound0;
        EXPECT_EQ(s.saAreaBounds[2], c.bound2) << c.bound0;
    }
    // From the sixth page on nothing changes.
    AddPages(4, 0);
    // There are five pages now, counting the effects page, so "P6" is the sixth. The fill comes
    // after AddPages because the earlier additions can change the boundaries themselves.
    std::fill(std::begin(show.saAreaBounds), std::end(show.saAreaBounds), 300);
    show.AddPage("P6");
    for (int bound : show.saAreaBounds)
        EXPECT_EQ(bound, 300);
}

TEST_F(PagesTest, RemovingAPageRenumbersGroupsAndSlots)
{
    AddPages(3, 2);  // pages 1..3 after the effects page: four pages
    // One group is linked to each added page and one to none. They follow the general group at
    // index 0, which is why the check below starts at 1.
    for (int page : {1, 2, 3, -1}) {
        auto* group = new CGroup(QStringLiteral("G%1").arg(page));
        group->page = page;
        show.groups.append(group);
    }
    // Slot i belongs to page i, and slot 0 stays empty. Removing page 2 must therefore shift slot
    // 3 down to slot 2.
    for (int i = 0; i < 4; ++i)
        show.startScenes[i] = {0, i ? Scene(i, 0) : nullptr};
    show.saAreaBounds[3] = 900;
    // The page about to be removed is made current, so the test sees curPage fall back to the
    // effects page.
    show.curPage = show.pages.at(2);

    EXPECT_FALSE(show.RemovePage(0));   // the effects page stays
    EXPECT_FALSE(show.RemovePage(4));
    CScene* kept = Scene(3, 1);
    ASSERT_TRUE(show.RemovePage(2));

    ASSERT_EQ(show.pages.size(), 3);
    EXPECT_EQ(show.curPage, show.effectsPage);
    QList<int> links;
    for (int i = 1; i < show.groups.size(); ++i)
        links.append(show.groups.at(i)->page);
    // Links 1, 2, 3, -1 become 1, -1, 2, -1: the group of the removed page is unlinked, and the
    // link to page 3 drops by one to follow its page.
    EXPECT_EQ(links, (QList<int>{1, -1, 2, -1}));
    // Each start scene stays with its page; the last position is cleared.
    EXPECT_EQ(show.startScenes[1].scene, Scene(1, 0));
    EXPECT_EQ(show.startScenes[2].scene, Scene(2, 0));
    EXPECT_EQ(show.startScenes[2].scene, show.pages.at(2)->scenes.first());
    EXPECT_EQ(show.startScenes[3].scene, nullptr);
    EXPECT_EQ(show.startScenes[3].index, -1);
    EXPECT_EQ(show.saAreaBounds[3], -1);
    EXPECT_EQ(show.pages.at(2)->scenes.at(1), kept);
}

TEST_F(PagesTest, RemovingAPageIsRefusedWhileItsScenesPlayOrTheStandAloneWindowIsOpen)
{
    AddPages(2, 1);
    show.mainWndFlags.standAloneWnd = true;
    EXPECT_FALSE(show.RemovePage(1));
    show.mainWndFlags.standAloneWnd = false;

    // Page 1's scene plays on page 2.
    Play(show.pages.at(2), Scene(1, 0));
    EXPECT_FALSE(show.RemovePage(1));
    EXPECT_FALSE(show.RemovePage(2));
    ASSERT_EQ(show.pages.size(), 3);
}

TEST_F(PagesTest, RemovedScenesLeaveNoReferenceBehind)
{
    AddPages(2, 3);
    CPage* p1 = show.pages.at(1);
    CPage* p2 = show.pages.at(2);
    CScene* gone = Scene(1, 1);
    CScene* other = Scene(1, 0);
    CScene* elsewhere = Scene(2, 0);
    CScene* third = Scene(1, 2);

    // Holders on both pages, some listing the scene twice.
    CTriggerButton* own = Button(p1, {{p1, other}, {p1, gone}, {p2, elsewhere}, {p1, gone}});
    CTriggerButton* foreign = Button(p2, {{p1, gone}, {p2, elsewhere}});
    other->jumpMode = CScene::JUMP_SCENE;
    other->jumpScene = gone;
    other->jumpIndex = 1;
    elsewhere->jumpMode = CScene::JUMP_SCENE;
    elsewhere->jumpScene = gone;
    other->releaseList = {gone, elsewhere};
    auto* channel = new CCustomChannel(CC_SPEED);
    show.customChannels.append(channel);
    // Five parallel lists with the removed scene at positions 0 and 2. Only position 1 may
    // survive, with its own flags and level: other, start false, stop true, level 20.
    channel->pages = {p1, p1, p2};
    channel->scenes = {gone, other, gone};
    channel->startFlags = {true, false, true};
    channel->stopFlags = {false, true, false};
    channel->levels = {10, 20, 30};
    auto* fading = new CFadingButton("F");
    show.fadingButtons.append(fading);
    fading->inScenes = {gone, other};
    fading->inPages = {p1, p1};
    show.startScenes[1] = {1, gone};
    // The restart lists are parallel too, so they have to shrink together.
    show.restartScenes = {gone, other};
    show.restartPages = {p1, p1};
    show.restartEffects = {nullptr, nullptr};
    show.saAreas = {{}, {other, gone}};
    show.editScene = gone;
    show.curPage = p1;

    // The argument is an index into the current page, so curPage must be p1 for it to mean the
    // scene called gone.
    ASSERT_TRUE(show.RemoveScene(1));

    EXPECT_EQ(p1->scenes, (QList<CScene*>{other, third}));
    EXPECT_EQ(own->scenes, (QList<CScene*>{other, elsewhere}));
    EXPECT_EQ(own->pages, (QList<CPage*>{p1, p2}));
    EXPECT_EQ(own->startFlags.size(), 2);
    EXPECT_EQ(foreign->scenes, QList<CScene*>{elsewhere});
    // A jump to the removed scene turns into a stop, whether the jumping scene is on the same page
    // or another one. Mode, pointer and index change together, so no jump is left without a
    // target.
    for (CScene* jumper : {other, elsewhere}) {
        EXPECT_EQ(jumper->jumpMode, CScene::JUMP_STOP);
        EXPECT_EQ(jumper->jumpScene, nullptr);
        EXPECT_EQ(jumper->jumpIndex, -1);
    }
    EXPECT_EQ(other->releaseList, QList<CScene*>{elsewhere});
    EXPECT_EQ(channel->scenes, QList<CScene*>{other});
    EXPECT_EQ(channel->levels, QList<int>{20});
    EXPECT_EQ(channel->stopFlags, QList<bool>{true});
    EXPECT_EQ(fading->inScenes, QList<CScene*>{other});
    EXPECT_EQ(fading->inPages.size(), 1);
    EXPECT_EQ(show.startScenes[1].scene, nullptr);
    EXPECT_EQ(show.restartScenes, QList<CScene*>{other});
    EXPECT_EQ(show.restartPages.size(), 1);
    EXPECT_EQ(show.saAreas.at(1), QList<CScene*>{other});
    EXPECT_EQ(show.editScene, nullptr);
    EXPECT_EQ(fake.log.Args("FadingWnd.RemoveScene"), ShowArgs({gone}));
    EXPECT_EQ(fake.log.Args("TimeLineCtrl.RemoveScene"), ShowArgs({gone}));
    EXPECT_EQ(fake.log.Args("LiveOptWnd.RemoveScene"), ShowArgs({gone}));
    EXPECT_EQ(fake.log.Count("PageWnd.Update"), 1);

    // Removing a whole page clears what other pages hold of its scenes.
    CTriggerButton* back = Button(p2, {{p1, other}, {p2, elsewhere}});
    // The scene removal above has turned this jump into a stop, so it is set up again for the page
    // removal.
    elsewhere->jumpMode = CScene::JUMP_SCENE;
    elsewhere->jumpScene = other;
    ASSERT_TRUE(show.RemovePage(1));
    EXPECT_EQ(back->scenes, QList<CScene*>{elsewhere});
    EXPECT_EQ(elsewhere->jumpScene, nullptr);
}

TEST_F(PagesTest, RemovingSceneRequests)
{
    AddPages(2, 2);
    CPage* p1 = show.pages.at(1);
    CPage* p2 = show.pages.at(2);
    CScene* scene = Scene(1, 0);
    show.curPage = p1;

    show.mainWndFlags.standAloneWnd = true;
    EXPECT_FALSE(show.RemoveScene(0));
    // This form names the scene and the page it plays on instead of an index. It returns nothing
    // the test uses, so the unchanged size of the list shows the refusal.
    show.RemoveScene(scene, p1, false);
    EXPECT_EQ(p1->scenes.size(), 2);
    show.mainWndFlags.standAloneWnd = false;
    EXPECT_FALSE(show.RemoveScene(2));

    // A playing scene is stopped with removal wherever it plays and stays until then.
    Play(p2, scene);
    // The request is accepted although the scene is still listed afterwards. It is queued on p2,
    // the page that plays it, with a flag asking for its removal once it has stopped.
    ASSERT_TRUE(show.RemoveScene(0));
    EXPECT_EQ(p1->scenes.first(), scene);
    EXPECT_EQ(p2->stopScenes, QList<CScene*>{scene});
    EXPECT_EQ(p2->removeFlags, QList<bool>{true});
    EXPECT_TRUE(p2->stopPending);
    EXPECT_EQ(fake.log.Args("MainWnd.TriggerOutScene"), (QVariantList{ShowArg(p2), ShowArg(scene), ShowArg(false)}));
    show.RemoveScene(scene, p2, false);  // still playing: nothing
    EXPECT_EQ(p1->scenes.first(), scene);

    // A removal asked for a scene already stopping is kept.
    p2->removeFlags = {false};
    p2->AddStopScene(scene, true, false);
    EXPECT_EQ(p2->removeFlags, QList<bool>{true});
    EXPECT_EQ(p2->stopScenes.size(), 1);

    // Once stopped on the page that played it, it leaves the page that holds it.
    delete p2->playingScenes.takeFirst();
    show.playingScenes.clear();
    show.RemoveScene(scene, p2, false);
    EXPECT_EQ(p1->scenes, QList<CScene*>{Scene(1, 0)});
    EXPECT_TRUE(p2->stopScenes.isEmpty());
    EXPECT_TRUE(p2->removeFlags.isEmpty());
}

TEST_F(PagesTest, TriggerButtonsRemovalAndResolution)
{
    AddPages(2, 2);
    CPage* page = show.pages.at(1);
    show.curPage = page;
    for (int i = 0; i < 4; ++i)
        page->AddTriggerButton(QString::number(i));
    // The marks are button indexes. Removing button 1 drops mark 1 and lowers the higher ones: {1,
    // 3} becomes {2}, {0, 2} becomes {0, 1} and {1} becomes empty.
    page->litOnOffButtons = {1, 3};
    page->litStartStopButtons = {0, 2};
    page->litAutoReleaseButtons = {1};
    EXPECT_FALSE(show.RemoveTriggerButton(4));
    ASSERT_TRUE(show.RemoveTriggerButton(1));
    // The lit marks follow their buttons.
    EXPECT_EQ(page->litOnOffButtons, QList<int>{2});
    EXPECT_EQ(page->litStartStopButtons, (QList<int>{0, 1}));
    EXPECT_TRUE(page->litAutoReleaseButtons.isEmpty());
    EXPECT_EQ(page->triggerButtons.at(1)->name, "2");

    CTriggerButton* button = page->triggerButtons.first();
    // Each column is one link as read: page, scene, start flag. Pages 1 and 2 have two scenes
    // each, so 1/2, 5/0 and -1/0 lead nowhere and are dropped, while 2/1 and 2/0 survive in their
    // order with their flags.
    button->readPages = {2, 1, 2, 5, -1};
    button->readScenes = {1, 2, 0, 0, 0};
    button->readStartFlags = {false, true, true, true, true};
    show.InitTriggerButtons();
    EXPECT_EQ(button->scenes, (QList<CScene*>{Scene(2, 1), Scene(2, 0)}));
    EXPECT_EQ(button->pages, (QList<CPage*>{show.pages.at(2), show.pages.at(2)}));
    EXPECT_EQ(button->startFlags, (QList<bool>{false, true}));
    EXPECT_TRUE(button->readPages.isEmpty() && button->readScenes.isEmpty() && button->readStartFlags.isEmpty());
}

TEST_F(PagesTest, TriggerButtonDefaultsCopyAndPicture)
{
    // The red part of each colour is its index in the list, so a colour found later tells which
    // entry was used; red 53 means entry 53.
    const QList<QColor> skin = [] {
        QList<QColor> colors;
        for (int i = 0; i < 60; ++i)
            colors.append(QColor(i, 0, 255));
        return colors;
    }();
    SetShowSkinColors(&skin);
    CTriggerButton button("T");
    // The skin list belongs to this test, so it is taken out again as soon as the button has read
    // its default colour.
    SetShowSkinColors(nullptr);
    EXPECT_EQ(button.displayColor, QColor(53, 0, 255));
    EXPECT_EQ(button.trigger.pTimeTrigger, &button.timeTrigger);
    EXPECT_TRUE(button.displayInfos && button.defaultButPic && button.playInCurPage);

    button.column = 2;
    button.row = 3;
    button.timeTab = 1;
    button.markerIndex = 4;
    button.mode = CTriggerButton::MODE_AUTO_RELEASE;
    button.goTime = 1500;
    button.trigger.strShortCut = "K";
    button.timeTrigger.bStart = 1;
    button.readPages = {1};
    button.scenes = {nullptr};
    // Copying keeps the behaviour (mode, times, triggers, scenes) and resets what ties a button to
    // one place: grid cell, marker link and read lists.
    const CTriggerButton copy(&button);
    EXPECT_EQ(QPoint(copy.column, copy.row), QPoint(-1, -1));
    EXPECT_EQ(copy.timeTab, -1);
    EXPECT_EQ(copy.markerIndex, -1);
    EXPECT_TRUE(copy.readPages.isEmpty());
    EXPECT_EQ(copy.mode, CTriggerButton::MODE_AUTO_RELEASE);
    EXPECT_EQ(copy.goTime, 1500);
    EXPECT_EQ(copy.trigger.strShortCut, "K");
    // The source's pointer leads to its own timeTrigger. The copy gets the values but a null
    // pointer, so it doesn't depend on the source staying alive.
    EXPECT_EQ(copy.trigger.pTimeTrigger, nullptr);
    EXPECT_EQ(copy.timeTrigger.bStart, 1);
    EXPECT_EQ(copy.scenes.size(), 1);

    QTemporaryDir dir;
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const QString path = dir.filePath("b.png");
    ASSERT_TRUE(image.save(path));
    button.butPicFile = path;
    button.defaultButPic = false;
    button.UpdateButtonPic();
    EXPECT_FALSE(button.noCustomPic);
    EXPECT_EQ(button.butPixmapDimmed.size(), QSize(8, 6));
    button.butPicFile = dir.filePath("missing.png");
    // A file that can't be loaded sets noCustomPic again, although the previous picture was loaded
    // successfully.
    button.UpdateButtonPic();
    EXPECT_TRUE(button.noCustomPic);
}

TEST_F(PagesTest, SceneIndexesAndReadLinks)
{
    AddPages(2, 3);
    CPage* page = show.pages.at(1);
    CScene* a = page->scenes.at(0);
    CScene* c = page->scenes.at(2);
    a->jumpScene = c;
    c->jumpScene = Scene(2, 0);  // on another page: no index of this one
    // Goes from pointers to indexes. A target on another page gives -1, because jumpIndex counts
    // only within this page.
    page->UpdateScenesIndexes();
    EXPECT_EQ(c->index, 2);
    EXPECT_EQ(a->jumpIndex, 2);
    EXPECT_EQ(c->jumpIndex, -1);

    // After a read: targets from in-range indexes, release lists from their texts.
    a->jumpScene = nullptr;
    c->jumpIndex = 7;
    c->jumpScene = a;
    c->releaseMode = CScene::RELEASE_LIST;
    // The page has three scenes, so 9 is skipped. The rest keep the order of the text: scene 1,
    // then scene 0.
    c->releaseListText = "1|9|0";
    page->UpdateScenesData();
    EXPECT_EQ(a->jumpScene, c);
    EXPECT_EQ(c->jumpScene, a);  // out of range: kept
    EXPECT_EQ(c->releaseList, (QList<CScene*>{page->scenes.at(1), a}));
}

TEST_F(PagesTest, FinishedVideoStopsItsScene)
{
    AddPages(1, 1);
    CPage* page = show.pages.at(1);
    CScene* scene = page->scenes.first();
    auto* video = new CEffect(EFFECT_MATRIX_VIDEO);
    scene->effects.append(video);
    auto* copy = new CEffectScene("Copy");
    auto* copyVideo = new CEffect(EFFECT_MATRIX_VIDEO);
    copy->effects.append(copyVideo);
    show.playingEffects.append(copy);
    Play(page, scene);
    Play(page, copy);
    // objectNameChanged serves as a signal the test can raise at will, since setObjectName emits
    // it whenever the name changes.
    for (CEffect* effect : {video, copyVideo})
        QObject::connect(effect, &QObject::objectNameChanged, page, &CPage::StopVideoEffect);

    // A scene of the page stops and stays; a playing effect copy goes.
    video->setObjectName("done");
    copyVideo->setObjectName("done");
    EXPECT_EQ(page->stopScenes, (QList<CScene*>{scene, copy}));
    EXPECT_EQ(page->removeFlags, (QList<bool>{false, true}));
}

}  // namespace

namespace {

TEST_F(PagesTest, StartPlayingSceneByIndexRefusesIndexesOutsideTheList)
{
    AddPages(1, 2);
    CPage* page = show.pages.last();
    // With two scenes the valid indexes are 0 and 1, so -1 and 2 test both edges. The refused
    // calls must leave nothing in playingScenes.
    EXPECT_FALSE(page->StartPlayingScene(-1));
    EXPECT_FALSE(page->StartPlayingScene(2));
    EXPECT_TRUE(page->playingScenes.isEmpty());
    EXPECT_TRUE(page->StartPlayingScene(1));
    EXPECT_TRUE(page->HasPlayingScene(page->scenes.at(1)));
}

} // namespace
