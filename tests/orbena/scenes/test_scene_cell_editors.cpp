// The Loops and Jump cells' lists as a user opens them on the scenes table: their entries,
// what they preselect, when they give no list, and what a choice does to the scene.

#include "frame/OBTranslate.h"
#include "widgets/SpinBoxTimeEdit.h"
#include "ScenesWndKit.h"

namespace orbena {
namespace {

// Each test puts scenes straight into the fixture's show, builds the window with Make(), and then
// works the table as a user does: OpenCombo opens the list of one cell, a choice is made in it,
// and both the scene's fields and the cell text are checked. OpenCombo returns null where a cell
// gives no list, so a failed opening is itself a result. The two columns depend on each other: a
// scene with 0 loops has no jump list, so the jump tests first give their scenes a loop count. The
// last test drives the fade cell's time editor instead.
TEST_F(ScenesWndTest, LoopListHoldsEveryCountAndPreselectsTheCell)
{
    CScene* s = Scene(0, "S1");
    s->loops = 3;
    Make();
    QComboBox* combo = OpenCombo(0, CScenesWnd::COL_LOOPS);
    ASSERT_TRUE(combo);
    // The entry number is the loop count itself, 0 to 255, hence 256 entries.
    EXPECT_EQ(combo->count(), 256);
    EXPECT_EQ(combo->itemText(0), GetOBWord(187));
    EXPECT_EQ(combo->itemText(3), QStringLiteral("3 ") + GetOBWord(2));
    EXPECT_EQ(combo->itemText(255), QStringLiteral("255 ") + GetOBWord(2));
    EXPECT_EQ(combo->currentIndex(), 3);

    combo->setCurrentIndex(7);
    QApplication::processEvents();
    EXPECT_EQ(s->loops, 7);
    EXPECT_TRUE(show.mainWndFlags.modified);
    EXPECT_EQ(Cell(0, CScenesWnd::COL_LOOPS), s->GetStrLoop());
    EXPECT_EQ(Cell(0, CScenesWnd::COL_LEN), s->GetStrLen());
}

TEST_F(ScenesWndTest, AlwaysLoopClearsTheJumpAndItsList)
{
    CScene* s = Scene(0, "S1");
    CScene* t = Scene(0, "S2");
    // Two loops and a target, so that the change to 0 loops has both a mode and a scene to clear.
    s->loops = 2;
    s->jumpMode = 3;
    s->jumpScene = t;
    Make();
    EXPECT_EQ(Cell(0, CScenesWnd::COL_JUMP), "S2");
    QComboBox* combo = OpenCombo(0, CScenesWnd::COL_LOOPS);
    ASSERT_TRUE(combo);
    combo->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(s->loops, 0);
    EXPECT_EQ(s->jumpMode, 0);
    EXPECT_EQ(s->jumpScene, nullptr);
    EXPECT_EQ(Cell(0, CScenesWnd::COL_JUMP), GetOBWord(135));
    // The refused opening must also leave the cell's text as it was.
    EXPECT_FALSE(OpenCombo(0, CScenesWnd::COL_JUMP));
    EXPECT_EQ(Cell(0, CScenesWnd::COL_JUMP), GetOBWord(135));
}

struct JumpCase
{
    // Becomes the suffix of the test's name, so gtest needs it unique and without spaces.
    const char* name;
    QStringList scenes;   // area A's scene names
    int row;              // the row edited
    QStringList entries;  // the list after "Stop", "Pause", "Next"
};

class JumpListTest : public ScenesWndTest, public ::testing::WithParamInterface<JumpCase>
{
};

TEST_P(JumpListTest, ListsEveryOtherSceneOfTheArea)
{
    const JumpCase& c = GetParam();
    // With 0 loops the row would give no jump list at all.
    for (const QString& name : c.scenes)
        Scene(0, name)->loops = 1;
    Make();
    QComboBox* combo = OpenCombo(c.row, CScenesWnd::COL_JUMP);
    ASSERT_TRUE(combo);
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    EXPECT_EQ(entries, (QStringList{GetOBWord(135), GetOBWord(372), GetOBWord(3)} + c.entries));
}

INSTANTIATE_TEST_SUITE_P(Scenes, JumpListTest,
                         ::testing::Values(JumpCase{"OneScene", {"S1"}, 0, {}},
                                           JumpCase{"FirstRow", {"S1", "S2", "S3"}, 0, {"S2", "S3"}},
                                           JumpCase{"MiddleRow", {"S1", "S2", "S3"}, 1, {"S1", "S3"}},
                                           JumpCase{"LastRow", {"S1", "S2", "S3"}, 2, {"S1", "S2"}}),
                         [](const ::testing::TestParamInfo<JumpCase>& info) { return info.param.name; });

// The first three entries set modes 0 to 2 without a target; from entry 3 on they count the area's
// scenes, leaving out the edited row. On row 1, entry 4 is therefore S3.
TEST_F(ScenesWndTest, JumpChoiceSetsModeAndTargetSkippingItself)
{
    CScene* s1 = Scene(0, "S1");
    CScene* s2 = Scene(0, "S2");
    CScene* s3 = Scene(0, "S3");
    for (CScene* s : {s1, s2, s3})
        s->loops = 1;
    Make();
    // Entry 3 on the middle row is the scene above it, entry 4 the one below.
    const struct { int entry; int mode; CScene* target; QString cell; } cases[] = {
        {0, 0, nullptr, GetOBWord(135)}, {1, 1, nullptr, GetOBWord(372)}, {2, 2, nullptr, GetOBWord(3)},
        {3, 3, s1, "S1"},                {4, 3, s3, "S3"}};
    for (const auto& c : cases) {
        QComboBox* combo = OpenCombo(1, CScenesWnd::COL_JUMP);
        ASSERT_TRUE(combo) << c.entry;
        // Start from another entry so that each choice is a change.
        combo->setCurrentIndex(c.entry == 0 ? 1 : 0);
        // Opened afresh, as the pointer from the first choice is not to be relied on once that
        // choice was made.
        combo = OpenCombo(1, CScenesWnd::COL_JUMP);
        ASSERT_TRUE(combo) << c.entry;
        combo->setCurrentIndex(c.entry);
        QApplication::processEvents();
        EXPECT_EQ(s2->jumpMode, c.mode) << c.entry;
        EXPECT_EQ(s2->jumpScene, c.target) << c.entry;
        EXPECT_EQ(Cell(1, CScenesWnd::COL_JUMP), c.cell) << c.entry;
    }
}

TEST_F(ScenesWndTest, JumpListPreselectsTheFirstOfTwoNames)
{
    CScene* s = Scene(0, "S1");
    CScene* twin1 = Scene(0, "Twin");
    Scene(0, "Twin");
    s->loops = 1;
    s->jumpMode = 3;
    s->jumpScene = twin1;
    Make();
    QComboBox* combo = OpenCombo(0, CScenesWnd::COL_JUMP);
    ASSERT_TRUE(combo);
    // Both twins have the same text; the first one follows the three fixed entries, so its index
    // is 3.
    EXPECT_EQ(combo->currentIndex(), 3);
}

TEST_F(ScenesWndTest, JumpIndexPastTheListLeavesNoTarget)
{
    CScene* s = Scene(0, "S1");
    s->loops = 1;
    s->jumpMode = 3;
    s->jumpScene = Scene(0, "S2");
    Make();
    wnd->SelectRow(0);
    // The list would hold four entries, 0 to 3, so 9 names no scene. No list is open here, so the
    // row is selected by hand first.
    wnd->OnComboJumpChanged(9);
    EXPECT_EQ(s->jumpMode, 3);
    EXPECT_EQ(s->jumpScene, nullptr);
    EXPECT_EQ(s->GetStrJump(), GetOBWord(135));
}

TEST_F(ScenesWndTest, NoJumpListOutsideTheArea)
{
    Scene(0, "S1")->loops = 1;
    Make();
    // The jump list follows the area shown: rows beyond that area's list get none.
    Scene(1, "B1")->loops = 1;
    show.mainWndFlags.curArea = 5;
    EXPECT_FALSE(OpenCombo(0, CScenesWnd::COL_JUMP));
    // Back in area 0 the same cell gives its list, so the refusal above came from the area and not
    // from the scene.
    show.mainWndFlags.curArea = 0;
    EXPECT_TRUE(OpenCombo(0, CScenesWnd::COL_JUMP));
}

TEST_F(ScenesWndTest, FadeEditorDropsHours)
{
    CScene* s = Scene(0, "S1");
    Make();
    wnd->SelectRow(0);
    CScenesTableWnd* table = wnd->Table();
    table->setCurrentCell(0, CScenesWnd::COL_FADE);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_F2);
    QApplication::processEvents();
    ASSERT_TRUE(table->viewport()->findChild<CSpinBoxTimeEdit*>());
    // The editor's boxes step by 40 ms; the time it reports is what the window keeps.
    emit wnd->FadeEditor()->timeChanged(QTime(1, 2, 3, 4));
    // 2 min 3 s 4 ms is 120000 + 3000 + 4; the hour is left out and nothing is rounded to 40 ms.
    EXPECT_EQ(s->fade, 123004);
    EXPECT_TRUE(show.mainWndFlags.modified);
}

} // namespace
} // namespace orbena
