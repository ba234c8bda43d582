// The page grid's context menus on a real show: what each menu offers by mode and state,
// and what choosing an entry does, picked as a user would from a right click.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <memory>

#include "frame/MainWndHost.h"
#include "frame/OBResources.h"
#include "frame/OBTranslate.h"
#include "pages/AddSceneDlg.h"
#include "pages/ContextMenu.h"
#include "pages/PageWnd.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TriggerButton.h"
#include "support/EffectSceneKit.h"
#include "support/FakeShowLinks.h"
#include "support/TestUtil.h"
#include "widgets/OBBoxHook.h"

namespace {

// A menu as the user reads it: one line per entry, "*" after a checked one, ">" after a
// submenu's title, "-" for a separator.
QStringList Describe(const QMenu* menu)
{
    // The submenu mark wins over the check mark, so an entry with a submenu never shows "*".
    QStringList lines;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            lines << QStringLiteral("-");
        else
            lines << action->text() + (action->menu() ? ">" : action->isChecked() ? "*" : "");
    }
    return lines;
}

// The entry at "Submenu>Entry" (or a top entry); null when there is none.
QAction* Find(const QMenu* menu, const QString& path)
{
    // "Size>3x1" becomes "Size" and "3x1"; the rest is joined again and searched one level down.
    // Titles are compared whole, without the marks that Describe adds.
    const QStringList parts = path.split('>');
    for (QAction* action : menu->actions()) {
        if (action->text() != parts.first())
            continue;
        if (parts.size() == 1)
            return action;
        // The first entry with the right title decides. If it has no submenu the path cannot go
        // on, and the answer is null.
        return action->menu() ? Find(action->menu(), parts.mid(1).join('>')) : nullptr;
    }
    return nullptr;
}

} // namespace

// Runs the real menu code of the grid without a visible menu. A test stores a path in pick and
// right-clicks a button; the menu hook records what the grid built and hands back the entry found
// at that path, which the grid then carries out as the user's choice.
class PageMenusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitOBResources();
        // The tests compare entry titles as text, so the translations must load and the language
        // must be fixed before any menu is built.
        ASSERT_TRUE(COBTranslate::Init(QStringLiteral(":/Dravik/Resources/")));
        COBTranslate::SetLanguage(0);
        page = show.pages.isEmpty() ? show.AddPage("P1") : show.pages.first();
        grid = std::make_unique<CPageWnd>(show, nullptr);
        // Lifts the minimum size so that the grid really gets 700 x 400, five cells of 140 pixels
        // a row.
        grid->setMinimumSize(0, 0);
        grid->resize(700, 400);
        // Called where the menu would open. The returned action is the user's choice, and null
        // means the menu was dismissed.
        SetOBMenuHook([this](QMenu* menu, const QPoint&) -> QAction* {
            shown = Describe(menu);
            menus << menu;
            if (pick.isEmpty())
                return nullptr;
            QAction* chosen = Find(menu, pick);
            // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda must
            // return one. A wrong path fails the test with the entries that were there, and then
            // acts like a dismissal.
            EXPECT_TRUE(chosen) << pick.toStdString() << " in " << shown.join(", ").toStdString();
            return chosen;
        });
    }
    void TearDown() override
    {
        // The grid goes first, while the show it refers to and the hooks are still in place. The
        // hooks must then be cleared: they are global and hold pointers to this fixture or
        // references to a test's locals.
        grid.reset();
        SetOBMenuHook(nullptr);
        SetOBBoxHook(nullptr);
    }
    CScene* AddScene(CPage* target, const QString& name)
    {
        CScene* scene = target->AddScene(name, false);
        // One step, which the duplicate test counts in the copy.
        CSceneKit::AddStep(*scene, {});
        scene->UpdateLen();
        return scene;
    }
    // A right click on button i (scene or effect) or trigger button k, choosing `path`
    // from its menu ("" dismisses it).
    void RightClickScene(int i, const QString& path = QString())
    {
        // Set before the click, because the hook reads it while mouseClick is still running.
        pick = path;
        // The rectangle comes from the last layout, so SetCurPage or SetEffectMode must have run
        // with this button present. A point 20 pixels inside the corner hits the button at any
        // size.
        QTest::mouseClick(grid.get(), Qt::RightButton, {}, grid->listSceneRects.at(i).topLeft() + QPoint(20, 20));
    }
    void RightClickTrigger(int k, const QString& path = QString())
    {
        pick = path;
        QTest::mouseClick(grid.get(), Qt::RightButton, {}, grid->listTriggerRects.at(k).topLeft() + QPoint(20, 20));
    }
    // Answers the add-scene dialog with a name (OK) or Cancel; counts the dialogs.
    void AnswerAddScene(const QString& name, bool ok = true)
    {
        // The hook stays until another replaces it and runs after this function has returned, so
        // name and ok are captured by value.
        SetOBBoxHook([this, name, ok](QDialog* box, const COBBoxInfo&) {
            auto* dlg = qobject_cast<CAddSceneDlg*>(box);
            ASSERT_TRUE(dlg);
            ++dialogs;
            // Whatever name the dialog proposes is removed first, or the typed name would be added
            // to it.
            dlg->pEditName->clear();
            QTest::keyClicks(dlg->pEditName, name);
            QTest::keyClick(dlg, ok ? Qt::Key_Return : Qt::Key_Escape);
        });
    }

    // The order of these members matters: show refers into kit and fake is built from show, so kit
    // must be created first and destroyed last.
    CEffectSceneKit kit{4};
    CShow& show = kit.show();
    CFakeShowLinks fake{show};
    CPage* page = nullptr;
    std::unique_ptr<CPageWnd> grid;
    QString pick;
    QStringList shown;
    // QPointer turns null when its menu is deleted, which lets a test see when a menu's life ends.
    QList<QPointer<QMenu>> menus;
    int dialogs = 0;
};

TEST_F(PageMenusTest, SceneMenuEntriesByModeAndState)
{
    // The entries of an idle scene when there is more than one page; the cases below take away
    // what does not apply.
    const QStringList full{"Edit", "Remove", "Default Speed", "Default Dimmer", "Duplicate",
                           "Duplicate to fixtures", "Trigger only in current tab", "Display info*", "Size>",
                           "Priority>", "Release Mode>", "Beat Mode>", "Duplicate to tab>", "Move to tab>",
                           "Drop the scene into the fading window>", "Drop the scene to the timeline>"};
    CScene* scene = AddScene(page, "S1");
    grid->SetCurPage(page);

    // A single page: neither page submenu.
    RightClickScene(0);
    QStringList single = full;
    single.removeAll("Duplicate to tab>");
    single.removeAll("Move to tab>");
    EXPECT_EQ(shown, single);
    EXPECT_EQ(grid->iCurScene, 0);

    // The grid is not given the page again: the menu is built anew at each right click and picks
    // up the new page by itself.
    CPage* second = show.AddPage("P2");
    RightClickScene(0);
    EXPECT_EQ(shown, full);
    // The current page is not offered as a target, so only P2 is listed.
    EXPECT_EQ(Describe(Find(menus.last(), "Duplicate to tab")->menu()), QStringList{"P2"});
    // The entry carries the page's index in show.pages, since its position in the submenu skips
    // the current page.
    EXPECT_EQ(Find(menus.last(), "Move to tab>P2")->data().toInt(), show.pages.indexOf(second));

    // Playing: it cannot move.
    grid->StartPlayingScene(0);
    RightClickScene(0);
    QStringList playing = full;
    playing.removeAll("Move to tab>");
    EXPECT_EQ(shown, playing);
    grid->StopPlayingScene(0);
    page->StopPlayingTimer();

    // A scene made from a video effect is not offset.
    scene->effects.append(CreateEffect(EFFECT_MATRIX_VIDEO));
    RightClickScene(0);
    EXPECT_FALSE(shown.contains("Duplicate to fixtures"));

    // The previous menu is deleted when the next one opens.
    EXPECT_TRUE(menus.first().isNull());
    EXPECT_EQ(g_pContextMenu, menus.last());
}

TEST_F(PageMenusTest, EffectMenuEntriesByEffectAndPlaying)
{
    CEffectScene* chase = kit.AddFx(CEffectSceneKit::Chase(500));
    CEffectScene* matrix = kit.AddFx(CreateEffect(EFFECT_MATRIX_ANIM));
    grid->SetEffectMode();
    const QStringList base{"Edit", "Remove", "Default Speed", "Default Dimmer", "Duplicate", "Size>", "Priority>"};

    // Positions are looked up in show.effectScenes, whose order the grid's rectangles share.
    RightClickScene(show.effectScenes.indexOf(matrix));
    EXPECT_EQ(shown, base + QStringList{"Apply selected"});
    RightClickScene(show.effectScenes.indexOf(matrix), "Apply selected");
    EXPECT_TRUE(static_cast<CMatrixColorEffect*>(matrix->effects.first())->applySel);
    // The check mark is read from the effect when the menu is built, so it shows only on the next
    // opening.
    RightClickScene(show.effectScenes.indexOf(matrix));
    EXPECT_EQ(shown.last(), "Apply selected*");

    const int i = show.effectScenes.indexOf(chase);
    RightClickScene(i);
    EXPECT_EQ(shown, base);
    // Playing on the selection: it can be generated into a scene on any page.
    show.AddPage("P2");
    kit.SelectRange(1, 2);
    ASSERT_TRUE(show.StartPlaying(chase, -1, -1));
    kit.Tick();
    // Refreshes the grid's view of what plays on the current selection; without it the menu would
    // still go by the earlier one.
    grid->UpdateSelection(false);
    RightClickScene(i);
    EXPECT_EQ(shown, base + QStringList{"Generate into scene button in tab>"});
    // Unlike the scene menu's page lists, this one includes the first page too, because an effect
    // scene belongs to no page that would have to be left out.
    EXPECT_EQ(Describe(Find(menus.last(), "Generate into scene button in tab")->menu()),
              (QStringList{page->name, "P2"}));
    // Another selection: the effect does not play on it.
    kit.SelectRange(3, 4);
    // The chase is still running, but on the first selection. Playing alone is not enough for the
    // entry; it has to play on what is selected now.
    grid->UpdateSelection(false);
    RightClickScene(i);
    EXPECT_EQ(shown, base);
}

TEST_F(PageMenusTest, SizeEntriesKeepTheirActionsAndCheckTheButtonsSize)
{
    CScene* scene = AddScene(page, "S1");
    scene->buttonSize = 3;  // 2x2
    grid->SetCurPage(page);
    RightClickScene(0);
    // 25 entries: widths 1 to 5 by heights 1 to 5, written width x height.
    const QStringList first = Describe(Find(menus.last(), "Size")->menu());
    ASSERT_EQ(first.size(), 25);
    EXPECT_EQ(first.mid(0, 6), (QStringList{"1x1", "1x2", "1x3", "1x4", "1x5", "2x1"}));
    EXPECT_EQ(first.filter("*"), QStringList{"2x2*"});
    // Kept to compare after the next opening. That opening deletes the current menu, so the
    // actions must not belong to it.
    const QList<QAction*> actions = grid->listSceneSizeActions;

    RightClickScene(0);
    const QStringList second = Describe(Find(menus.last(), "Size")->menu());
    // The second menu runs through the widths first, where the first ran through the heights. Only
    // the order shown differs; the list of actions, whose positions select the size, stays the
    // same.
    EXPECT_EQ(second.mid(0, 6), (QStringList{"1x1", "2x1", "3x1", "4x1", "5x1", "1x2"}));
    EXPECT_EQ(second.filter("*"), QStringList{"2x2*"});
    EXPECT_EQ(grid->listSceneSizeActions, actions);

    RightClickScene(0, "Size>3x1");
    // Position in the table is (width - 1) * 5 + (height - 1), so 3x1 is entry 10. The table turns
    // it into the stored size code.
    EXPECT_EQ(scene->buttonSize, LUT_ButSizes[10]);
    // The layout is redone at once: three cells wide and one high.
    EXPECT_EQ(grid->listSceneRects.at(0).size(), QSize(3 * 140, 60));
    EXPECT_TRUE(show.mainWndFlags.modified);
}

TEST_F(PageMenusTest, SceneFlagsAndModesFromTheMenu)
{
    CScene* scene = AddScene(page, "S1");
    grid->SetCurPage(page);
    // The cases run in order on the same scene and build on each other: the second click on an
    // entry undoes the first. Reading through a function lets bool and int fields share one table.
    struct {
        const char* path;
        std::function<int()> field;
        int expected;
    } cases[] = {
        {"Trigger only in current tab", [&] { return int(scene->playInCurPage); }, 0},
        {"Trigger only in current tab", [&] { return int(scene->playInCurPage); }, 1},
        {"Display info", [&] { return int(scene->displayInfos); }, 0},
        {"Priority>Highest takes priority (HTP)", [&] { return scene->priority; }, 0},
        {"Priority>Latest Action (LTP)", [&] { return scene->priority; }, 1},
        {"Release Mode>Release All", [&] { return scene->releaseMode; }, 3},
        {"Release Mode>If identical channel(s)", [&] { return scene->releaseMode; }, 1},
        {"Beat Mode>Loops on Beat", [&] { return scene->beatMode; }, 3},
        {"Beat Mode>Beat On/Off", [&] { return scene->beatMode; }, 5},
        {"Beat Mode>Beat On/Off", [&] { return scene->beatMode; }, 0},  // chosen again: off
    };
    for (const auto& c : cases) {
        // Cleared for each case, or the flag left by the one before would hide an entry that does
        // not set it.
        show.mainWndFlags.modified = false;
        RightClickScene(0, c.path);
        EXPECT_EQ(c.field(), c.expected) << c.path;
        EXPECT_TRUE(show.mainWndFlags.modified) << c.path;
    }
    // The menu shows what was chosen.
    scene->playInCurPage = false;
    // Set directly and not through the menu, so the check marks below can only come from the
    // scene's own fields.
    scene->releaseMode = 2;
    scene->beatMode = 4;
    RightClickScene(0);
    // The entry is checked while playInCurPage is false.
    EXPECT_TRUE(shown.contains("Trigger only in current tab*"));
    EXPECT_EQ(Describe(Find(menus.last(), "Release Mode")->menu()).filter("*"), QStringList{"Release Auto*"});
    EXPECT_EQ(Describe(Find(menus.last(), "Beat Mode")->menu()).filter("*"), QStringList{"Restart on Beat*"});

    // Live defaults do not count as a change of the project.
    scene->speed = 80;
    // Neither value is the default of 50, so each reset can be seen.
    scene->dimmer = 10;
    show.mainWndFlags.modified = false;
    RightClickScene(0, "Default Speed");
    RightClickScene(0, "Default Dimmer");
    EXPECT_EQ(scene->speed, 50);
    EXPECT_EQ(scene->dimmer, 50);
    EXPECT_FALSE(show.mainWndFlags.modified);
}

TEST_F(PageMenusTest, TriggerButtonMenu)
{
    AddScene(page, "S1");
    CTriggerButton* button = page->AddTriggerButton("T1");
    grid->SetCurPage(page);
    QSignalSpy edits(grid.get(), &CPageWnd::editTrigger);
    RightClickTrigger(0);
    // A trigger button has no speed, dimmer, duplicate or page entries. Its three modes stand in
    // the menu itself after the separator, and the one in use is checked.
    EXPECT_EQ(shown, (QStringList{"Edit", "Remove", "Trigger only in current tab", "Display info*", "Size>", "-",
                                  "Start / Stop*", "On / Off", "Auto release"}));
    RightClickTrigger(0, "Auto release");
    EXPECT_EQ(button->mode, CTriggerButton::MODE_AUTO_RELEASE);
    RightClickTrigger(0, "Trigger only in current tab");
    EXPECT_FALSE(button->playInCurPage);
    RightClickTrigger(0, "Size>1x2");
    // 1x2 is entry 1 of the size table: (1 - 1) * 5 + (2 - 1).
    EXPECT_EQ(button->buttonSize, LUT_ButSizes[1]);
    RightClickTrigger(0);
    EXPECT_EQ(shown.mid(2, 1), QStringList{"Trigger only in current tab*"});
    // The mode was Start / Stop at first; the check mark has moved to the chosen mode.
    EXPECT_EQ(shown.last(), "Auto release*");
    RightClickTrigger(0, "Edit");
    EXPECT_EQ(edits.size(), 1);

    // Remove asks first: No keeps it, Yes removes it.
    int asked = 0;
    // Captured by reference, so changing it switches the answer without a new hook.
    bool yes = false;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
        ++asked;
        EXPECT_EQ(info.title, "T1");
        auto* question = qobject_cast<QMessageBox*>(box);
        ASSERT_TRUE(question);
        // Clicking the real button gives the message box the result a user's click would give.
        question->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    RightClickTrigger(0, "Remove");
    EXPECT_EQ(page->triggerButtons.size(), 1);
    yes = true;
    RightClickTrigger(0, "Remove");
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(page->triggerButtons.isEmpty());
}

TEST_F(PageMenusTest, DuplicateOnThePageOrToAnotherPage)
{
    CScene* source = AddScene(page, "S1");
    // Both scenes get their cells before the layout, which makes (2, 0) the first free one for the
    // copy.
    source->column = 0;
    source->row = 0;
    CScene* other = AddScene(page, "S2");
    other->column = 1;
    other->row = 0;
    CPage* second = show.AddPage("P2");
    grid->SetCurPage(page);

    AnswerAddScene("Copy");
    RightClickScene(0, "Duplicate");
    ASSERT_EQ(page->scenes.size(), 3);
    CScene* copy = page->scenes.last();
    EXPECT_EQ(copy->name, "Copy");
    EXPECT_EQ(copy->steps.size(), 1);
    EXPECT_EQ(QPoint(copy->column, copy->row), QPoint(2, 0)) << "the first free cell";
    EXPECT_EQ(grid->listSceneRects.size(), 3);

    // To another page: appended there unplaced, this page's layout untouched.
    AnswerAddScene("Away");
    RightClickScene(0, "Duplicate to tab>P2");
    ASSERT_EQ(second->scenes.size(), 1);
    EXPECT_EQ(second->scenes.first()->name, "Away");
    // Column -1 marks a scene without a cell. It gets one when its own page is laid out.
    EXPECT_EQ(second->scenes.first()->column, -1);
    EXPECT_EQ(page->scenes.size(), 3);

    // Cancel, or a page index past the pages, copies nothing.
    AnswerAddScene("No", false);
    RightClickScene(0, "Duplicate");
    show.mainWndFlags.modified = false;
    AnswerAddScene("Nowhere");
    // The slot works on the current scene, which a right click would have set; here the slot is
    // called without one.
    grid->iCurScene = 0;
    QAction past(nullptr);
    // Valid indices end at size() - 1, so this is the first one past the pages. No menu offers it,
    // hence the separate action.
    past.setData(show.pages.size());
    QObject::connect(&past, &QAction::triggered, grid.get(), &CPageWnd::OnDuplicateScene);
    past.trigger();
    EXPECT_EQ(page->scenes.size(), 3);
    EXPECT_EQ(second->scenes.size(), 1);
    EXPECT_FALSE(show.mainWndFlags.modified);
    // Copy, Away, No and Nowhere. The last one shows that the dialog opens even with a bad page
    // index and that the refusal comes after it.
    EXPECT_EQ(dialogs, 4);

    // The scene goes to another page while the dialog is open: it is copied nowhere.
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        // Runs while the grid waits for the dialog's answer. Scene 1 leaves the page under it, so
        // the grid has to check after the dialog that its scene is still there.
        page->scenes.removeOne(other);
        second->scenes.append(other);
        show.UpdateScenePage(other, second);
        box->accept();
    });
    RightClickScene(1, "Duplicate");
    // The page goes from 3 scenes to 2 and P2 from 1 to 2, all through the move itself. A copy
    // would raise one of these counts.
    EXPECT_EQ(page->scenes.size(), 2);
    EXPECT_EQ(second->scenes.size(), 2);
    EXPECT_FALSE(show.mainWndFlags.modified);
}

TEST_F(PageMenusTest, DuplicateEffectScene)
{
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(500));
    grid->SetEffectMode();
    AnswerAddScene("Chase copy");
    RightClickScene(0, "Duplicate");
    ASSERT_EQ(show.effectScenes.size(), 2);
    // New effect scenes go to the end of the list, so the original keeps index 0 for the second
    // right click.
    CEffectScene* copy = show.effectScenes.last();
    EXPECT_NE(copy, fx);
    EXPECT_EQ(copy->name, "Chase copy");
    EXPECT_EQ(copy->effects.size(), 1);
    EXPECT_GE(copy->column, 0) << "placed by the layout";
    AnswerAddScene("No", false);
    RightClickScene(0, "Duplicate");
    EXPECT_EQ(show.effectScenes.size(), 2);
}

TEST_F(PageMenusTest, MoveToAnotherPage)
{
    AddScene(page, "S1");
    CScene* moved = AddScene(page, "S2");
    CPage* second = show.AddPage("P2");
    grid->SetCurPage(page);
    RightClickScene(1, "Move to tab>P2");
    EXPECT_EQ(page->scenes.size(), 1);
    // The same object changes pages and no copy is made, so pointers to the scene held elsewhere
    // stay valid.
    EXPECT_EQ(second->scenes, QList<CScene*>{moved});
    // Its old cell means nothing on the new page, so it arrives unplaced.
    EXPECT_EQ(moved->column, -1);
    // The index pointed into the old page's list, which is now one shorter, so no scene stays
    // current.
    EXPECT_EQ(grid->iCurScene, -1);
    EXPECT_EQ(grid->listSceneRects.size(), 1);
    // The fading window is told of the new page along with the scene.
    EXPECT_EQ(fake.log.Args("FadingWnd.UpdateScenePage"), ShowArgs({moved, second}));
    EXPECT_TRUE(show.mainWndFlags.modified);
}

TEST_F(PageMenusTest, CrossfadeListsAndTimeLine)
{
    CScene* scene = AddScene(page, "S1");
    grid->SetCurPage(page);
    RightClickScene(0, "Drop the scene into the fading window>Fade In");
    RightClickScene(0, "Drop the scene into the fading window>Fade In");
    RightClickScene(0, "Drop the scene into the fading window>Fade Out");
    EXPECT_EQ(fake.fadingWnd.fadeInList, QList<CScene*>{scene});
    EXPECT_EQ(fake.fadingWnd.fadeOutList, QList<CScene*>{scene});
    // Three choices but two drops: one for each list, while the repeated Fade In adds nothing.
    EXPECT_EQ(fake.log.Count("FadingWnd.DropScene"), 2) << "a listed scene is not added again";

    // Only the lines of scenes are offered, then "New", which adds a line first.
    fake.timeLineCtrl.lines = {{"Lights", 0}, {"Music", 1}, {"Spots", 0}};
    RightClickScene(0);
    // Music has kind 1 and is left out; the lines of kind 0 keep their order.
    EXPECT_EQ(Describe(Find(menus.last(), "Drop the scene to the timeline")->menu()),
              (QStringList{"Lights", "Spots", "New"}));
    RightClickScene(0, "Drop the scene to the timeline>Spots");
    EXPECT_EQ(fake.log.Args("TimeLineCtrl.DropScene"),
              (QVariantList{ShowArg(page), ShowArg(scene), ShowArg(2), ShowArg(-1)}));
    RightClickScene(0, "Drop the scene to the timeline>New");
    // Three lines exist, at 0 to 2, so the new one is added at index 3 and the scene is dropped on
    // that same line.
    EXPECT_EQ(fake.log.Args("TimeLineCtrl.AddLine"), QVariantList{ShowArg(3)});
    EXPECT_EQ(fake.log.Args("TimeLineCtrl.DropScene").value(2), ShowArg(3));
}

TEST_F(PageMenusTest, ReleaseListCancelPutsTheListBack)
{
    CScene* scene = AddScene(page, "S1");
    CScene* a = AddScene(page, "S2");
    CScene* b = AddScene(page, "S3");
    grid->SetCurPage(page);
    bool ok = false;
    // Stands in for the release list dialog and returns whether it was confirmed; ok is captured
    // by reference and changed between the two runs.
    grid->releaseListDlg = [&](CPage* p, CScene* s, QWidget*) {
        EXPECT_EQ(p, page);
        s->releaseList << a << b;  // the dialog's ticks act at once
        return ok;
    };
    RightClickScene(0, "Release Mode>Release List");
    // The dialog had already filled the list when it was cancelled, so the grid has to restore the
    // one it had before, here an empty one. The mode changes only after a confirmation.
    EXPECT_TRUE(scene->releaseList.isEmpty());
    EXPECT_EQ(scene->releaseMode, 0);
    ok = true;
    RightClickScene(0, "Release Mode>Release List");
    EXPECT_EQ(scene->releaseList, (QList<CScene*>{a, b}));
    EXPECT_EQ(scene->releaseMode, CScene::RELEASE_LIST);
}

TEST_F(PageMenusTest, RemoveSceneAsksFirst)
{
    AddScene(page, "S1");
    grid->SetCurPage(page);
    QStringList asked;
    bool yes = false;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
        // Each question is recorded, whatever the answer, so the final comparison also shows that
        // both attempts asked.
        asked << info.title + "|" + info.text;
        auto* question = qobject_cast<QMessageBox*>(box);
        ASSERT_TRUE(question);
        question->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    RightClickScene(0, "Remove");
    EXPECT_EQ(page->scenes.size(), 1);
    yes = true;
    RightClickScene(0, "Remove");
    EXPECT_TRUE(page->scenes.isEmpty());
    EXPECT_EQ(asked, (QStringList{"S1|Do you really want to remove ?", "S1|Do you really want to remove ?"}));
}

TEST_F(PageMenusTest, EffectsGridMenuRearranges)
{
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(500));
    fx->column = 3;
    fx->row = 2;
    grid->SetEffectMode();
    pick = "Rearrange effects";
    // The effect's cell (3, 2) spans x 420 to 559 and y 120 to 179. This point lies outside it, so
    // the grid's own menu opens and not an effect's. The helpers cannot be used, as they click on
    // a button.
    QTest::mouseClick(grid.get(), Qt::RightButton, {}, QPoint(650, 380));
    EXPECT_EQ(shown, QStringList{"Rearrange effects"});
    // The only effect is a chase, and sorting puts it first on row 0.
    EXPECT_EQ(QPoint(fx->column, fx->row), QPoint(0, 0));
}

namespace {

// A main window whose user lock refuses every class and records the classes asked.
class CLockedHost : public IMainWndHost
{
public:
    bool EnableAction(eEnableAction action) override
    {
        // Kept in the order of the calls, so that a test can tell which class was asked and how
        // often.
        asked << int(action);
        return false;
    }
    QList<int> asked;
};

} // namespace

TEST_F(PageMenusTest, ARefusedLockLeavesEverythingAsItWas)
{
    CScene* scene = AddScene(page, "S1");
    CPage* second = show.AddPage("P2");
    page->AddTriggerButton("T1");
    grid->SetCurPage(page);
    fake.timeLineCtrl.lines = {{"Lights", 0}};
    CLockedHost host;
    // The new host is a local object, so the global pointer has to be put back before the test
    // ends.
    IMainWndHost* old = pMainWndHost;
    pMainWndHost = &host;
    int boxes = 0;
    // Counts and closes any dialog that appears after all, so that it cannot block the test.
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        ++boxes;
        box->close();
    });
    const struct {
        const char* path;
        int lockClass;
    } cases[] = {
        {"Remove", EA_BUTTONS_ADD_REMOVE},
        {"Duplicate", EA_BUTTONS_ADD_REMOVE},
        {"Duplicate to tab>P2", EA_BUTTONS_ADD_REMOVE},
        {"Duplicate to fixtures", EA_BUTTONS_ADD_REMOVE},
        {"Move to tab>P2", EA_BUTTONS_MOVE},
        {"Drop the scene into the fading window>Fade In", EA_FADE_ACCESS},
        {"Drop the scene to the timeline>Lights", EA_TIMELINE_EDIT},
    };
    for (const auto& c : cases) {
        // Emptied for each case: the comparison with a one-item list then demands that the right
        // class is asked, and exactly once.
        host.asked.clear();
        RightClickScene(0, c.path);
        EXPECT_EQ(host.asked, QList<int>{c.lockClass}) << c.path;
    }
    host.asked.clear();
    RightClickTrigger(0, "Remove");
    EXPECT_EQ(host.asked, QList<int>{EA_BUTTONS_ADD_REMOVE});
    pMainWndHost = old;

    // The lock is asked before any question or name dialog, so a refused command shows nothing at
    // all.
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(page->scenes, QList<CScene*>{scene});
    EXPECT_TRUE(second->scenes.isEmpty());
    EXPECT_EQ(page->triggerButtons.size(), 1);
    EXPECT_EQ(grid->pOffsetSceneDlg, nullptr);
    // Neither window received a scene, although the entries for both were chosen.
    EXPECT_EQ(fake.log.Count("FadingWnd.DropScene") + fake.log.Count("TimeLineCtrl.DropScene"), 0);
    EXPECT_FALSE(show.mainWndFlags.modified);
}
