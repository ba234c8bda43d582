// The steps window driven as a user drives it: running times, time edits, selection,
// new, paste, delete, cut, reverse, keys and the step-time dialog.

#include <QDialog>
#include <QToolButton>

#include "widgets/MSMsTimeEdit.h"
#include "widgets/OBBoxHook.h"
#include "widgets/TimeStepDlg.h"
#include "StepsWndKit.h"

namespace orbena {
namespace {

// Drives the steps window through its buttons, cell editors, keys and direct calls, then reads the
// result from the table, the scene, the clipboard steps and the host's records. Each test first
// builds a scene with Make, whose pairs are fade and hold in milliseconds. Tests that reorder,
// remove or pick steps keep the step pointers in `original`, so that a step can be recognised
// wherever it ends up. Playing is simulated by setting the show's flag.
TEST_F(StepsWndTest, RunningTimesAddFadeAndHoldAfterTheFirstRow)
{
    Make({{500, 1000}, {200, 300}, {100, 400}});
    EXPECT_EQ(Cell(0, CStepsWnd::COL_TOTAL), StepTimeText(1000));
    EXPECT_EQ(Cell(1, CStepsWnd::COL_TOTAL), StepTimeText(1500));
    EXPECT_EQ(Cell(2, CStepsWnd::COL_TOTAL), StepTimeText(2000));
    EXPECT_EQ(Cell(1, CStepsWnd::COL_FADE), "00m 00s 200");
    // An edit in row 1 rewrites the rows from there on.
    wnd->SelectRow(1);
    // The editor's signal brings the new hold of 1300 ms; the text put into the cell afterwards
    // must give way to the formatted time. The totals become 1000, then 1000 + 200 + 1300 = 2500,
    // then 2500 + 100 + 400 = 3000.
    emit wnd->HoldEditor()->timeChanged(QTime(0, 0, 1, 300));
    wnd->Table()->item(1, CStepsWnd::COL_HOLD)->setText("edited");
    EXPECT_EQ(Cell(1, CStepsWnd::COL_HOLD), StepTimeText(1300));
    EXPECT_EQ(Cell(2, CStepsWnd::COL_TOTAL), StepTimeText(3000));
    EXPECT_EQ(host.lengths.last(), 0);
    EXPECT_EQ(scene->len, 3000);
    EXPECT_TRUE(show.mainWndFlags.modified);
}

TEST_F(StepsWndTest, TimeEditsKeepAHoldAndTheCap)
{
    Make({{0, 500}, {300, 700}});
    wnd->SelectRow(0);
    CStep* step = scene->steps[0];
    // With no fade left, a hold of zero would give a step of no length, so 40 ms is kept.
    emit wnd->HoldEditor()->timeChanged(QTime(0, 0));
    EXPECT_EQ(step->fade, 0);
    EXPECT_EQ(step->wait, 40);
    // 44 minutes are cut to 43, which is 43 * 60000 = 2,580,000 ms.
    emit wnd->FadeEditor()->timeChanged(QTime(0, 44, 0));
    EXPECT_EQ(step->fade, 2580000);
    // The hours are dropped: 1 minute, 2 seconds and 40 ms make 60000 + 2000 + 40 = 62040.
    emit wnd->FadeEditor()->timeChanged(QTime(2, 1, 2, 40));
    EXPECT_EQ(step->fade, 62040);
}

TEST_F(StepsWndTest, StepTimeDialogGivesEverySelectedStepItsTimes)
{
    Make({{100, 200}, {300, 400}, {500, 600}});
    original = scene->steps;
    SelectRows({0, 2});
    // No step time is negative, so -1 left in these would show that the hook never reached the
    // dialog.
    int fadeShown = -1, holdShown = -1;
    // The hook plays the user's part while the click below is still being handled. It captures
    // locals by reference, so it is removed before they go out of scope.
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        auto* dialog = qobject_cast<CTimeStepDlg*>(box);
        ASSERT_TRUE(dialog);
        fadeShown = dialog->FadeTime();
        holdShown = dialog->HoldTime();
        dialog->pFadeEdit->setTime(0);
        dialog->pHoldEdit->setTime(0);
        box->accept();
    });
    QTest::mouseClick(wnd->Button(CStepsWnd::BUT_TIME), Qt::LeftButton);
    SetOBBoxHook(nullptr);
    // The dialog opens with the times of row 2, the last of the selected rows, and not with those
    // of row 0.
    EXPECT_EQ(fadeShown, 500);
    EXPECT_EQ(holdShown, 600);
    for (int i : {0, 2}) {
        EXPECT_EQ(original[i]->fade, 0) << i;
        EXPECT_EQ(original[i]->wait, 40) << i;
    }
    // Row 1 lies between the selected rows and must keep its own hold.
    EXPECT_EQ(original[1]->wait, 400);
    EXPECT_TRUE(CStepsWnd::TimeDialogGeometry().isValid());
}

TEST_F(StepsWndTest, SelectionFollowsTheTableOrderAndOutputsTheCurrentStep)
{
    CFixture* dimmer = testShow.AddFixture(testShow.AddProfile({CHANNEL_DIMMER}), 0, 0);
    Make({});
    for (int level : {10, 20, 30, 40})
        AddTestStep(scene, 0, 1000, {{dimmer, {level}}});
    wnd->UpdateScene(0);
    original = scene->steps;
    SelectRows({3, 1});
    EXPECT_EQ(Order(scene->selSteps).size(), 2);
    EXPECT_EQ(scene->curStep, scene->selSteps.last());
    EXPECT_TRUE(scene->selSteps.contains(original[1]) && scene->selSteps.contains(original[3]));
    const int shown = show.sceneDmxLevels[0][0];
    // Either picked step may end up current, so the expected output follows whichever it is: level
    // 20 for row 1, 40 for row 3.
    EXPECT_EQ(shown, scene->curStep == original[1] ? 20 : 40);

    // While playing the selection changes nothing; the playing step's row follows.
    show.playing = true;
    wnd->StartPlaying();
    const QList<CStep*> before = scene->selSteps;
    scene->curStep = original[2];
    wnd->UpdateCurStep();
    EXPECT_EQ(wnd->Table()->currentRow(), 2);
    EXPECT_EQ(scene->selSteps, before);
    for (int i = 0; i < CStepsWnd::NB_BUTTONS; ++i)
        EXPECT_FALSE(wnd->Button(i)->isEnabled()) << i;
    show.playing = false;
    wnd->StopPlaying();
    // Stopping selects the first step alone, although row 2 was playing and two steps were
    // selected before.
    EXPECT_EQ(scene->selSteps, QList<CStep*>{original[0]});
    EXPECT_TRUE(wnd->Table()->isEnabled());
}

TEST_F(StepsWndTest, NewAndPasteWithoutACurrentRow)
{
    Make({});
    EXPECT_TRUE(wnd->Button(CStepsWnd::BUT_NEW)->isEnabled());
    QTest::mouseClick(wnd->Button(CStepsWnd::BUT_NEW), Qt::LeftButton);
    ASSERT_EQ(scene->steps.size(), 1);
    EXPECT_EQ(wnd->Table()->rowCount(), 1);
    scene->steps[0]->fade = 700;
    wnd->UpdateScene(0);
    // A new step copies the current one and goes below it.
    QTest::mouseClick(wnd->Button(CStepsWnd::BUT_NEW), Qt::LeftButton);
    ASSERT_EQ(scene->steps.size(), 2);
    EXPECT_EQ(scene->steps[1]->fade, 700);
    EXPECT_EQ(scene->curStep, scene->steps[1]);

    // The holds 11 and 22 mark the two clipboard steps, so their order after the paste can be
    // told.
    show.clipSteps << new CStep(scene, scene->steps[0]) << new CStep(scene, scene->steps[0]);
    show.clipSteps[0]->wait = 11;
    show.clipSteps[1]->wait = 22;
    wnd->Table()->clearSelection();
    // With no current step to paste below, the steps go to the end of the list, as rows 2 and 3.
    scene->curStep = nullptr;
    wnd->PasteSteps();
    ASSERT_EQ(scene->steps.size(), 4);
    EXPECT_EQ(scene->steps[2]->wait, 11);
    EXPECT_EQ(scene->steps[3]->wait, 22);
    EXPECT_EQ(wnd->Table()->currentRow(), 3);
    EXPECT_EQ(show.clipSteps.size(), 2);
    // Pasting inserts copies, so the clipboard keeps its own steps and can be pasted again.
    EXPECT_NE(show.clipSteps[0], scene->steps[2]);
}

TEST_F(StepsWndTest, ProgramsRecomputeActiveChannels)
{
    Make({}, true);
    QTest::mouseClick(wnd->Button(CStepsWnd::BUT_NEW), Qt::LeftButton);
    EXPECT_EQ(host.activChanges, 1);
    QTest::mouseClick(wnd->Button(CStepsWnd::BUT_NEW), Qt::LeftButton);
    // The second new step copies the first and so brings in no other channels; the count stays at
    // 1.
    EXPECT_EQ(host.activChanges, 1);
    show.clipSteps << new CStep(scene, scene->steps[0]);
    wnd->PasteSteps();
    EXPECT_EQ(host.activChanges, 2);
    EXPECT_EQ(host.lengths.last(), -1);

    // Marks a channel that no step uses; only a recomputation after the delete can bring it back
    // to 0.
    scene->activChannels[0][5] = 1;
    wnd->SelectAllSteps();
    wnd->DelSteps();
    EXPECT_TRUE(scene->steps.isEmpty());
    EXPECT_EQ(scene->activChannels[0][5], 0);
    EXPECT_EQ(host.activChanges, 3);
}

TEST_F(StepsWndTest, DeleteAndCutSelectTheRowAbove)
{
    Make({{0, 1}, {0, 2}, {0, 3}, {0, 4}});
    original = scene->steps;
    // A step already on the clipboard shows that a cut replaces the contents: two steps are
    // expected afterwards, not three.
    CStep* old = new CStep(scene, original[0]);
    show.clipSteps << old;
    SelectRows({2, 3});
    QTest::mouseClick(wnd->Button(CStepsWnd::BUT_CUT), Qt::LeftButton);
    EXPECT_EQ(Order(scene->steps), (QList<int>{0, 1}));
    EXPECT_EQ(Order(show.clipSteps).size(), 2);
    EXPECT_TRUE(show.clipSteps.contains(original[2]) && show.clipSteps.contains(original[3]));
    EXPECT_EQ(wnd->Table()->currentRow(), 1);
    EXPECT_EQ(wnd->Table()->rowCount(), 2);

    // Row 0 has no row above it, so the selection stays at 0, where the following step has moved
    // up.
    SelectRows({0});
    QTest::mouseClick(wnd->Button(CStepsWnd::BUT_DELETE), Qt::LeftButton);
    EXPECT_EQ(Order(scene->steps), (QList<int>{1}));
    EXPECT_EQ(wnd->Table()->currentRow(), 0);
    EXPECT_EQ(scene->curStep, original[1]);
    EXPECT_EQ(Cell(0, CStepsWnd::COL_TOTAL), StepTimeText(2));
}

TEST_F(StepsWndTest, ReverseFollowsTheWorkList)
{
    // The order in which rows are picked counts: 2, 3, 4 turns the block round, while 4, 3, 2
    // leaves the steps as they were. A single row has nothing to swap with.
    const struct { const char* name; QList<int> rows; QList<int> order; } cases[] = {
        {"top-down", {2, 3, 4}, {0, 1, 4, 3, 2, 5}},
        {"bottom-up", {4, 3, 2}, {0, 1, 2, 3, 4, 5}},
        {"single", {3}, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        // Each case needs untouched steps, as the one before may have reordered them.
        wnd.reset();
        Make({{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}});
        original = scene->steps;
        SelectRows(c.rows);
        wnd->InvertSteps();
        EXPECT_EQ(Order(scene->steps), c.order) << c.name;
        if (c.rows.size() > 1)
            EXPECT_EQ(wnd->Table()->currentRow(), 2) << c.name;
    }
}

TEST_F(StepsWndTest, KeysActOnlyWhileNothingPlays)
{
    Make({{0, 1}, {0, 2}});
    // `used` is the expected return value, true when the window takes the key. Delete counts with
    // or without Ctrl, the letters only with it.
    const struct { int key; bool ctrl; bool used; } cases[] = {
        {Qt::Key_A, true, true},  {Qt::Key_C, true, true},  {Qt::Key_M, true, true}, {Qt::Key_V, true, true},
        {Qt::Key_X, true, true},  {Qt::Key_Delete, false, true}, {Qt::Key_Delete, true, true},
        {Qt::Key_Z, true, false}, {Qt::Key_A, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wnd->OnKeyPressed(c.key, c.ctrl), c.used) << c.key << " " << c.ctrl;
    show.playing = true;
    // The keys above really acted on the scene, so the count is taken only now, as the baseline
    // for the refused keys.
    const int steps = scene->steps.size();
    for (const auto& c : cases)
        EXPECT_FALSE(wnd->OnKeyPressed(c.key, c.ctrl)) << c.key;
    EXPECT_EQ(scene->steps.size(), steps);
    show.playing = false;

    wnd.reset();
    Make({{0, 1}, {0, 2}});
    wnd->OnKeyPressed(Qt::Key_A, true);
    EXPECT_EQ(scene->selSteps.size(), 2);
    wnd->OnKeyPressed(Qt::Key_C, true);
    EXPECT_EQ(show.clipSteps.size(), 2);
    // Deleting leaves the clipboard alone, so the paste that follows can fill the emptied scene
    // with both steps again.
    wnd->OnKeyPressed(Qt::Key_Delete, false);
    EXPECT_TRUE(scene->steps.isEmpty());
    wnd->OnKeyPressed(Qt::Key_V, true);
    EXPECT_EQ(scene->steps.size(), 2);
}

} // namespace
} // namespace orbena
