/*
 * Checks how the page grid turns its width and the cells and sizes stored in buttons into pixel
 * rectangles, and how it moves, sorts and finds those buttons. Tests fill a page or the effects
 * list first, then call SetCurPage or SetEffectMode, which lays the buttons out. The results are
 * read from the grid's rectangle lists and from the column and row it writes back into the
 * buttons. A cell is 140 x 60 pixels, so the expected rectangles follow from the cell numbers.
 */
#include <QAction>

#include "support/windows/PageWndKit.h"

namespace {

using PageWndLayout = PageWndTest;

TEST_F(PageWndLayout, CellsPerRowFollowTheWidth)
{
    // Only whole 140 pixel cells count, so 419 still gives 2 and 420 gives 3. Below one full cell,
    // as at 100, the result stays 1 and does not drop to 0.
    const struct { int width; int cells; } cases[] = {{100, 1}, {139, 1}, {280, 2}, {419, 2}, {420, 3}, {700, 5}};
    for (const auto& c : cases) {
        SetWidth(c.width);
        EXPECT_EQ(grid->GetNbButPerRow(), c.cells) << c.width;
    }
}

TEST_F(PageWndLayout, EmptyPageHasNoRectanglesAndTheMinimumSize)
{
    grid->SetCurPage(AddPage(0));
    EXPECT_TRUE(grid->listSceneRects.isEmpty());
    EXPECT_TRUE(grid->listNameRects.isEmpty());
    EXPECT_TRUE(grid->listBottomRects.isEmpty());
    EXPECT_TRUE(grid->listLiveOptRects.isEmpty());
    EXPECT_TRUE(grid->listTriggerRects.isEmpty());
    // With no button to reach, the minimum size falls back to this floor.
    EXPECT_EQ(grid->minimumSize(), QSize(400, 300));
    EXPECT_FALSE(grid->bEffectMode);
}

TEST_F(PageWndLayout, RectanglesOfAButtonAndTheMinimumSizeReachingIt)
{
    CPage* page = AddPage(0);
    CScene* scene = AddScene(page, "A", 2, 4);
    // The stored size is a code, not a cell count: 5 stands for 3 x 2, 3 for 2 x 2 and 2 for 2 x
    // 1.
    scene->buttonSize = 5;   // 3 x 2 cells
    grid->SetCurPage(page);
    // Inclusive corners: left 280, top 240, 420 x 120 pixels.
    EXPECT_EQ(grid->listSceneRects.at(0), QRect(QPoint(280, 240), QPoint(699, 359)));
    // The name strip starts 6 pixels inside the button and is 16 pixels high, from 246 to 261
    // inclusive.
    EXPECT_EQ(grid->listNameRects.at(0), QRect(QPoint(286, 246), QPoint(693, 261)));
    EXPECT_EQ(grid->listBottomRects.at(0), QRect(QPoint(287, 338), QPoint(694, 353)));
    EXPECT_EQ(grid->listLiveOptRects.at(0), QRect(QPoint(668, 328), QPoint(693, 353)));
    QRect time;
    grid->GetTimeRect(grid->listNameRects.at(0), time);
    // The time takes the right end of the name strip: 56 pixels wide, stopping 3 pixels before the
    // strip's right edge at 693.
    EXPECT_EQ(time, QRect(QPoint(635, 246), QPoint(690, 261)));
    // A button stored past the visible width makes the grid scroll to it.
    EXPECT_EQ(grid->minimumSize(), QSize(705, 365));
}

TEST_F(PageWndLayout, UnplacedScenesTakeFreeCellsBeforeUnplacedTriggerButtons)
{
    CPage* page = AddPage(0);
    AddScene(page, "A", 0, 0);
    AddScene(page, "B", 2, 0);
    CTriggerButton* button = AddButton(page, CTriggerButton::MODE_ON_OFF);
    CScene* unplaced = AddScene(page, "C");
    grid->SetCurPage(page);   // 3 cells a row
    // Cells are searched row by row. C takes the gap between A and B although the trigger button
    // was added before it; row 0 is then full, so the button goes to the start of row 1.
    EXPECT_EQ(QPoint(unplaced->column, unplaced->row), QPoint(1, 0));
    EXPECT_EQ(QPoint(button->column, button->row), QPoint(0, 1));
    EXPECT_EQ(grid->listTriggerRects.at(0), QRect(0, 60, 140, 60));
}

TEST_F(PageWndLayout, GrowingAButtonMovesWhatItNowCoversAndShrinkingMovesNothing)
{
    CPage* page = AddPage(0);
    CScene* a = AddScene(page, "A", 0, 0);
    CScene* b = AddScene(page, "B", 1, 0);
    AddScene(page, "E", 2, 0);
    AddScene(page, "F", 2, 1);
    CTriggerButton* button = AddButton(page, CTriggerButton::MODE_ON_OFF, 0, 1);
    grid->SetCurPage(page);
    for (int k = 0; k < BUTTON_SIZE_COUNT; ++k) {
        // The slot is reached through an action, and the action's place in this list selects the
        // size, so the list needs an entry for each size up to the one triggered.
        grid->listSceneSizeActions.append(new QAction(grid.get()));
        QObject::connect(grid->listSceneSizeActions.last(), &QAction::triggered, grid.get(),
                         &CPageWnd::OnSceneButtonSize);
    }
    grid->iCurScene = 0;
    // Cleared after the layout, so that only the resize can set it again.
    show.mainWndFlags.modified = false;

    grid->listSceneSizeActions.at(6)->trigger();   // 2 x 2
    EXPECT_EQ(a->buttonSize, 3);
    EXPECT_EQ(grid->listSceneRects.at(0), QRect(0, 0, 280, 120));
    // B searches on from its own cell and wraps to its own column: (1, 2), not (0, 2).
    EXPECT_EQ(QPoint(b->column, b->row), QPoint(1, 2));
    // A now covers columns 0 and 1 of rows 0 and 1, which includes the trigger button's cell (0,
    // 1). Straight below, (0, 2) is free.
    EXPECT_EQ(QPoint(button->column, button->row), QPoint(0, 2));
    EXPECT_EQ(QPoint(page->scenes.at(3)->column, page->scenes.at(3)->row), QPoint(2, 1));
    EXPECT_TRUE(show.mainWndFlags.modified);

    // Index 0 is the resized scene itself; the snapshot holds the others, to show that B is not
    // pulled back to its old cell when A shrinks.
    const QList<QRect> before = grid->listSceneRects.mid(1);
    grid->SetSceneButtonSize(0);
    EXPECT_EQ(grid->listSceneRects.mid(1), before);
    EXPECT_EQ(grid->listSceneRects.at(0), QRect(0, 0, 140, 60));
}

TEST_F(PageWndLayout, GrowingATriggerButtonMovesScenesItCovers)
{
    CPage* page = AddPage(0);
    CScene* a = AddScene(page, "A", 1, 0);
    CTriggerButton* button = AddButton(page, CTriggerButton::MODE_ON_OFF, 0, 0);
    grid->SetCurPage(page);
    grid->iCurTrigger = 0;
    grid->SetTriggerButtonSize(2);   // 2 x 1
    // At 2 x 1 the trigger button covers (0, 0) and (1, 0), so A goes on to the next free cell of
    // its row.
    EXPECT_EQ(QPoint(a->column, a->row), QPoint(2, 0));
    EXPECT_EQ(grid->listTriggerRects.at(0), QRect(0, 0, 280, 60));
    EXPECT_EQ(button->buttonSize, 2);
}

TEST_F(PageWndLayout, FindItemAnswersFreeHalfCoveredOrExactlyCovered)
{
    CPage* page = AddPage(0);
    AddScene(page, "A", 0, 0);
    AddScene(page, "B", 1, 0);
    AddButton(page, CTriggerButton::MODE_ON_OFF, 0, 1);
    AddButton(page, CTriggerButton::MODE_ON_OFF, 1, 1);
    grid->SetCurPage(page);

    // The result is the index of the button covered exactly, -1 for no other button, or -2 for a
    // partial overlap. The last argument goes in as the kind of the dragged button and comes out
    // as the kind of the one met; with -1 it keeps its value.
    const struct { int dragged; bool scene; QRect rect; int result; bool kind; } cases[] = {
        {0, true, QRect(140, 0, 140, 60), 1, true},     // exactly over B
        {0, true, QRect(70, 0, 140, 60), -2, true},     // half over B (A itself does not count)
        {0, true, QRect(0, 0, 140, 60), -1, true},      // over itself only
        {0, true, QRect(0, 120, 140, 60), -1, true},    // free cells
        {0, true, QRect(140, 60, 140, 60), 1, false},   // exactly over the second trigger
        {0, false, QRect(0, 60, 140, 60), -1, false},   // a trigger button over itself
        {1, false, QRect(0, 60, 140, 60), 0, false},
        {1, false, QRect(0, 30, 140, 60), -2, true},    // a scene is met first
    };
    for (const auto& c : cases) {
        // A copy, since FindItem writes to it.
        bool kind = c.scene;
        EXPECT_EQ(grid->FindItem(c.dragged, c.rect, kind), c.result) << c.rect.x() << "," << c.rect.y();
        EXPECT_EQ(kind, c.kind) << c.rect.x() << "," << c.rect.y();
    }
}

TEST_F(PageWndLayout, TargetSquareIsNullInThePartlyVisibleColumn)
{
    grid->SetCurPage(AddPage(0));
    // The layout has just set a minimum of 400 x 300, which would keep the height from going down
    // to 200.
    grid->setMinimumSize(0, 0);
    grid->resize(500, 200);
    // 500 x 200 holds 3 whole columns (420) and 3 whole rows (180). Point (300, 70) lies in column
    // 2, row 1; x = 450 and y = 190 fall into the cut-off fourth column and row.
    EXPECT_EQ(grid->TargetSquare(QPoint(300, 70)), QRect(280, 60, 140, 60));
    EXPECT_TRUE(grid->TargetSquare(QPoint(450, 10)).isNull());
    EXPECT_TRUE(grid->TargetSquare(QPoint(10, 190)).isNull());   // partly visible row
}

TEST_F(PageWndLayout, SortEffectsPutsEachKindOnItsRow)
{
    CEffectScene* m1 = AddEffect(EFFECT_MATRIX_ANIM);
    CEffectScene* preset = AddEffect(EFFECT_PRESET);
    CEffectScene* m2 = AddEffect(EFFECT_MATRIX_TEXT);
    // A scene without any effect belongs to no row, so sorting leaves it at (4, 7).
    CEffectScene* empty = show.AddEffectScene();
    empty->column = 4;
    empty->row = 7;
    grid->SetEffectMode();
    show.mainWndFlags.modified = false;
    grid->SortEffects();
    EXPECT_EQ(QPoint(preset->column, preset->row), QPoint(0, 0));
    // No colour effect: row 1 stays empty.
    EXPECT_EQ(QPoint(m1->column, m1->row), QPoint(0, 2));
    // Effects of one row keep their list order: m1 was added first and takes column 0.
    EXPECT_EQ(QPoint(m2->column, m2->row), QPoint(1, 2));
    EXPECT_EQ(QPoint(empty->column, empty->row), QPoint(4, 7));
    EXPECT_TRUE(show.mainWndFlags.modified);
    EXPECT_EQ(grid->listSceneRects.at(0), QRect(0, 120, 140, 60));
}

TEST_F(PageWndLayout, SortEffectsPutsCurvesOnRowZeroInReverseOrder)
{
    CEffectScene* c1 = AddEffect(EFFECT_CURVE);
    CEffectScene* c2 = AddEffect(EFFECT_CURVE);
    CEffectScene* c3 = AddEffect(EFFECT_CURVE);
    grid->SetEffectMode();
    grid->SortEffects();
    // The last curve added comes first, unlike the matrix effects, which stay in the order they
    // were added.
    EXPECT_EQ(QPoint(c3->column, c3->row), QPoint(0, 0));
    EXPECT_EQ(QPoint(c2->column, c2->row), QPoint(1, 0));
    EXPECT_EQ(QPoint(c1->column, c1->row), QPoint(2, 0));
}

TEST_F(PageWndLayout, ModesSwitchTheAddTriggerCommandAndThePlayingMarks)
{
    CPage* page = AddPage(3);
    ASSERT_TRUE(page->StartPlayingScene(2));
    ASSERT_TRUE(page->StartPlayingScene(0));
    QList<bool> enabled;
    // Connected before SetCurPage, so that its signal is recorded as well as the one from
    // SetEffectMode.
    QObject::connect(grid.get(), &CPageWnd::addTriggerEnabled, [&enabled](bool on) { enabled << on; });
    grid->SetCurPage(page);
    // The marks follow the order in which the scenes were started, not their index.
    EXPECT_EQ(grid->listPlaying, (QList<int>{2, 0}));
    EXPECT_TRUE(grid->CanAddTrigger());
    grid->SetEffectMode();
    EXPECT_EQ(grid->pPage, show.effectsPage);
    EXPECT_TRUE(grid->listPlaying.isEmpty());   // nothing selected
    EXPECT_EQ(enabled, (QList<bool>{true, false}));
    EXPECT_EQ(show.links.pageWnd, static_cast<IPageWnd*>(grid.get()));
}

} // namespace
