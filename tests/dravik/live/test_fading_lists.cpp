// The crossfade lists as views of the show (stored rows, checks on one side, colours and
// names), the show's scene operations during a running crossfade, and the window's look.

#include <QCheckBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "support/windows/FadingKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/HWideSlider.h"
#include "widgets/SkinManager.h"

namespace {

using FadingListsTest = FadingWindowTest;

// Compares the two crossfade lists with the scenes they show. Most tests set list flags, times and
// row ids on scenes, let UpdateShow rebuild the lists and read the cells back; clicks and drops go
// the other way and are checked in the scene's fields and in host.modified. The later tests
// delete, replace or clear scenes while a crossfade holds on to them, then tick the playback so
// that a stale pointer would be used. Name gives an empty string for a row without a name item, so
// a gap can be read without a crash.
QString Name(const CFadingSceneList* list, int row)
{
    const QTableWidgetItem* cell = list->item(row, CFadingSceneList::COL_NAME);
    return cell ? cell->text() : QString();
}

TEST_F(FadingListsTest, StoredRowsKeepTheirGapsWithinTheShow)
{
    CScene* a = AddScene("A", false);
    CScene* b = AddScene("B", false);
    CScene* c = AddScene("C", false);
    CScene* damaged = AddScene("D", false);
    ListOut(a, 0, 0);
    ListOut(b, 0, 0);
    ListOut(c, 0, 0);
    ListOut(damaged, 0, 0);
    // Four scenes allow rows 0 to 3, so ids 2 and 0 are taken as they stand. 2000000000 and -7 lie
    // outside and their scenes are appended in show order; used as a row, the large id would ask
    // for a table of two billion rows.
    a->fadeOutId = 2;
    b->fadeOutId = 0;
    c->fadeOutId = 2000000000;
    damaged->fadeOutId = -7;
    CFadingSceneList* list = wnd->OutList();
    list->UpdateShow(false);
    // Rows 0 and 2 leave an empty row 1; rows beyond the show's scenes follow the placed ones.
    ASSERT_EQ(list->EntryCount(), 5);
    EXPECT_EQ(list->rowCount(), 5);
    EXPECT_EQ(list->SceneAt(0), b);
    EXPECT_EQ(list->SceneAt(1), nullptr);
    EXPECT_EQ(list->SceneAt(2), a);
    EXPECT_EQ(list->SceneAt(3), c);
    EXPECT_EQ(list->SceneAt(4), damaged);
    EXPECT_EQ(Name(list, 2), QStringLiteral("P - A"));
    EXPECT_EQ(list->item(2, CFadingSceneList::COL_FADE)->text(), QStringLiteral("00m 00s 000"));
    // With true the gap is closed and the new row numbers are written back to the scenes: b 0, a
    // 1, c 2, damaged 3.
    list->UpdateShow(true);
    EXPECT_EQ(list->EntryCount(), 4);
    EXPECT_EQ(QList<int>({b->fadeOutId, a->fadeOutId, c->fadeOutId, damaged->fadeOutId}), QList<int>({0, 1, 2, 3}));
}

TEST_F(FadingListsTest, ACellShowsTheScenesOwnTimesAndType)
{
    CScene* a = AddScene("A", false);
    // 62030 ms is 1 minute, 2 seconds and 30 ms; the last group is padded to three digits.
    ListIn(a, 62030, 1500);
    a->dynamicFadeIn = true;
    wnd->UpdateShow();
    CFadingSceneList* list = wnd->InList();
    EXPECT_EQ(list->item(0, CFadingSceneList::COL_DELAY)->text(), QStringLiteral("01m 02s 030"));
    EXPECT_EQ(list->item(0, CFadingSceneList::COL_FADE)->text(), QStringLiteral("00m 01s 500"));
    EXPECT_EQ(list->item(0, CFadingSceneList::COL_TYPE)->text(), QStringLiteral("Dynamic"));
    EXPECT_EQ(list->horizontalHeaderItem(CFadingSceneList::COL_FADE)->text(), QStringLiteral("Fade In"));
    EXPECT_EQ(wnd->OutList()->horizontalHeaderItem(CFadingSceneList::COL_FADE)->text(), QStringLiteral("Fade Out"));
}

TEST_F(FadingListsTest, ASceneIsCheckedOnOneSideOnly)
{
    CScene* a = AddScene("A", false);
    ListOut(a, 0, 0, false);
    ListIn(a, 0, 0, true);
    wnd->UpdateShow();
    QCheckBox* out = wnd->OutList()->CheckBoxAt(0);
    QCheckBox* in = wnd->InList()->CheckBoxAt(0);
    ASSERT_TRUE(out && in);
    ASSERT_TRUE(in->isChecked());
    // A check box takes clicks on its indicator and label only, so the click goes near the left
    // edge; the centre of a wide cell could miss it.
    QTest::mouseClick(out, Qt::LeftButton, {}, QPoint(2, out->height() / 2));
    EXPECT_TRUE(a->checkOutList);
    EXPECT_FALSE(a->checkInList);
    EXPECT_FALSE(in->isChecked());
    // One click changes the flags of both sides but reports a single modification.
    EXPECT_EQ(host.modified, 1);
    QTest::mouseClick(in, Qt::LeftButton, {}, QPoint(2, in->height() / 2));
    EXPECT_TRUE(a->checkInList);
    EXPECT_FALSE(a->checkOutList || out->isChecked());
}

TEST_F(FadingListsTest, NameCellsFollowPlayingAndRenames)
{
    CScene* a = AddScene("A", false);
    ListOut(a, 0, 0);
    wnd->UpdateShow();
    CFadingSceneList* list = wnd->OutList();
    const QColor playing = pSkinManager->m_listColors.value(26);
    EXPECT_EQ(list->item(0, CFadingSceneList::COL_NAME)->background().color(), a->displayColor);
    // The scene is not started here: the colour follows the flag passed in, not the playback.
    wnd->UpdatePlayingScene(a, true);
    EXPECT_EQ(list->item(0, CFadingSceneList::COL_NAME)->background().color(), playing);
    wnd->UpdatePlayingScene(a, false);
    EXPECT_EQ(list->item(0, CFadingSceneList::COL_NAME)->background().color(), a->displayColor);
    // A scene that plays when the list is built shows it at once.
    ASSERT_TRUE(page->StartPlaying(a, -1, -1, false, false, true));
    wnd->UpdateShow();
    EXPECT_EQ(list->item(0, CFadingSceneList::COL_NAME)->background().color(), playing);

    a->name = QStringLiteral("Intro");
    page->name = QStringLiteral("Act 1");
    // The cell joins page name and scene name, so this one call has to pick up both changes.
    wnd->UpdateSceneName(a);
    EXPECT_EQ(Name(list, 0), QStringLiteral("Act 1 - Intro"));
    CPage* other = show.AddPage(QStringLiteral("Act 2"));
    // The scene is not moved in the show; the cell takes the name of the page passed in.
    wnd->UpdateScenePage(a, other);
    EXPECT_EQ(Name(list, 0), QStringLiteral("Act 2 - Intro"));
}

TEST_F(FadingListsTest, DroppedScenesComeLastAndChecked)
{
    CScene* a = AddScene("A", false);
    CScene* b = AddScene("B", false);
    ListOut(a, 0, 0);
    wnd->UpdateShow();
    IFadingWnd* link = show.links.fadingWnd;
    ASSERT_EQ(link, static_cast<IFadingWnd*>(wnd.get()));
    // The last argument picks the side: false is the fade-out list, true the fade-in list.
    EXPECT_FALSE(link->InFadeList(b, false));
    link->DropScene(page, b, false);
    EXPECT_TRUE(link->InFadeList(b, false));
    EXPECT_FALSE(link->InFadeList(b, true));
    EXPECT_EQ(wnd->OutList()->SceneAt(1), b);
    EXPECT_TRUE(b->fadeOutList && b->checkOutList);
    // Row 0 belongs to a, so the dropped scene gets the next id.
    EXPECT_EQ(b->fadeOutId, 1);
    EXPECT_TRUE(wnd->OutList()->CheckBoxAt(1)->isChecked());
    EXPECT_EQ(host.modified, 1);
    // Dropping a scene that is already listed adds no second row and does not mark the show
    // modified again.
    link->DropScene(page, b, false);
    EXPECT_EQ(wnd->OutList()->EntryCount(), 2);
    EXPECT_EQ(host.modified, 1);
}

// Through the show's own operations while a crossfade runs: nothing of the crossfade
// touches a scene the show has deleted (the AddressSanitizer build checks it).
TEST_F(FadingListsTest, TheShowDeletesAndReplacesScenesDuringACrossfade)
{
    CScene* a = AddScene("A", true);
    CScene* b = AddScene("B", false);
    CScene* c = AddScene("C", false);
    // At 8000 ms, a has the longest total and becomes the scene the window follows, which leaves b
    // as a fade-in that can go without ending the crossfade.
    ListOut(a, 0, 8000);
    ListIn(b, 0, 2000);
    ListIn(c, 0, 3000);
    wnd->UpdateShow();
    wnd->Play();
    ASSERT_TRUE(wnd->IsFading());
    Tick(4);

    // A fade-in that is not the one shown: removed from the page once it stops.
    ASSERT_TRUE(show.RemoveScene(page->scenes.indexOf(b)));
    Tick();
    EXPECT_FALSE(page->scenes.contains(b));
    EXPECT_EQ(wnd->FadeInScenes(), QList<CScene*>({c}));
    EXPECT_EQ(wnd->InList()->EntryCount(), 1);
    // c moves up to row 0 once b has left the list, and its stored id follows.
    EXPECT_EQ(c->fadeInId, 0);
    // PausePlaying toggles, so two calls leave the crossfade running; both must manage without the
    // removed b.
    wnd->PausePlaying();
    wnd->PausePlaying();

    // The editor's copy replaces the shown scene: the crossfade follows the copy.
    auto* copy = new CScene(*a, true, true);
    show.UpdateEditScene(a, copy);
    // The swap must come before the delete. From here on, any pointer to a left in the window
    // would be used after it was freed, by the checks and ticks below.
    delete a;
    show.editScene = nullptr;
    EXPECT_EQ(wnd->DisplayScene(), copy);
    EXPECT_EQ(wnd->OutList()->SceneAt(0), copy);
    Tick(4);
    wnd->End();
    Tick(2);
    EXPECT_FALSE(wnd->IsFading());

    // The shown scene deleted: the crossfade goes idle first.
    CScene* d = AddScene("D", true);
    ListOut(d, 0, 8000);
    // With the earlier scenes unchecked, d alone takes part and is sure to be the one shown.
    copy->checkOutList = c->checkInList = false;
    wnd->Play();
    ASSERT_EQ(wnd->DisplayScene(), d);
    Tick(2);
    ASSERT_TRUE(show.RemoveScene(page->scenes.indexOf(d)));
    Tick();
    EXPECT_FALSE(wnd->IsFading());
    EXPECT_TRUE(wnd->FadeOutScenes().isEmpty());
}

TEST_F(FadingListsTest, NewDuringAPausedCrossfadeForgetsItsScenes)
{
    CScene* a = AddScene("A", true);
    CScene* b = AddScene("B", false);
    ListOut(a, 0, 4000);
    ListIn(b, 0, 4000);
    wnd->UpdateShow();
    wnd->Play();
    Tick(4);
    wnd->PausePlaying();
    // Empties the record, so that the list at the end holds only what New and UpdateShow cause.
    host.Take();
    show.New();
    wnd->UpdateShow();
    EXPECT_FALSE(wnd->IsFading() || wnd->IsPaused());
    EXPECT_FALSE(wnd->PauseButton()->isChecked());
    EXPECT_TRUE(wnd->FadeOutScenes().isEmpty() && wnd->FadeInScenes().isEmpty());
    EXPECT_EQ(wnd->OutList()->rowCount() + wnd->InList()->rowCount(), 0);
    // The order counts: first the stop, then play off, then the crossfader back at 0.
    EXPECT_EQ(host.Take(), QStringList({"out stop 1", "out play 0", "out cursor 0 0..100"}));
}

TEST_F(FadingListsTest, Look)
{
    CScene* a = AddScene("Warm wash", true);
    CScene* b = AddScene("Cold wash", false);
    CScene* c = AddScene("Blue night", false);
    CScene* d = AddScene("Sunrise", true);
    CScene* e = AddScene("Strobe", false);
    ListOut(a, 1000, 3000);
    ListOut(d, 0, 2000, false);
    ListOut(e, 0, 500, false);
    ListIn(b, 0, 4000);
    ListIn(c, 2000, 2000, false);
    c->dynamicFadeIn = true;
    wnd->UpdateShow();
    const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
    const auto keep = [&dir](QWidget* w, const QString& name) {
        // Without OB_PICTURES_DIR no picture is saved, while the checks still run.
        if (!dir.isEmpty())
            w->grab().save(QStringLiteral("%1/%2.png").arg(dir, name));
    };
    keep(wnd.get(), QStringLiteral("crossfade-idle"));
    wnd->Play();
    // The playback reports the time counted before each tick of 25 ms, so the 81st tick reports 80
    // * 25 = 2000 ms, half of the 4000 ms total.
    Tick(81);
    EXPECT_EQ(wnd->Crossfader()->GetValue(), 50);
    keep(wnd.get(), QStringLiteral("crossfade-running"));

    for (int skin = 1; skin <= 4; skin++) {
        UseTestSkin(skin);
        CFadingRecordingHost other;
        CTestShow otherShow;
        // Built after the skin is set, so that it takes on that skin, and declared after the show
        // and the host so that it is destroyed before them.
        CFadingWnd look(otherShow.show, other.ini, nullptr);
        look.resize(1500, 420);
        CPlaceholderScan scan;
        scan.Widget(&look, QStringLiteral("crossfade"));
        EXPECT_TRUE(scan.found.isEmpty()) << skin << ": " << scan.found.join('\n').toStdString();
    }
    // The skin is shared state that outlives this test, so the first one is put back for the tests
    // that follow.
    UseTestSkin(1);
}

} // namespace
