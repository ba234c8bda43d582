// Drops of buttons on the page grid: moves to free cells, swaps with a button of the same
// size, refusals, the move lock, and drags that did not start here.

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include "frame/MainWndHost.h"
#include "support/windows/PageWndKit.h"

namespace {

// A main window whose user lock refuses the moving of buttons.
class CMoveLockedHost : public IMainWndHost
{
public:
    bool EnableAction(eEnableAction eAction) override { return eAction != EA_BUTTONS_MOVE; }
};

class PageWndDrop : public PageWndTest
{
protected:
    void SetUp() override
    {
        PageWndTest::SetUp();
        SetWidth(700);
        page = AddPage(0);
        scene = AddScene(page, "S", 0, 0);
        button = AddButton(page, 0, 1, 0);
        wide = AddScene(page, "W", 2, 0);
        wide->buttonSize = 2;   // 2 x 1 cells: columns 2 and 3
        grid->SetCurPage(page);
        show.mainWndFlags.modified = false;
    }
    void TearDown() override
    {
        pMainWndHost = nullptr;
        PageWndTest::TearDown();
    }
    // The grid's own drag of scene 0 (or trigger button 0) entering, moving to and dropped
    // on the cell (column, row); whether the drop was taken.
    bool DropAt(const char* format, int column, int row, bool own = true)
    {
        grid->iCurScene = QByteArray(format) == "ob-triggerbut" ? -1 : 0;
        grid->iCurTrigger = QByteArray(format) == "ob-triggerbut" ? 0 : -1;
        grid->bOwnDrag = own;
        QMimeData data;
        data.setData(format, QByteArray());
        const QPoint at(column * CPageWnd::CELL_WIDTH + 10, row * CPageWnd::CELL_HEIGHT + 10);
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(grid.get(), &enter);
        if (enter.isAccepted()) {
            QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
            QCoreApplication::sendEvent(grid.get(), &move);
            moveTarget = grid->rectDrop;
        }
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(grid.get(), &drop);
        grid->bOwnDrag = false;
        return drop.isAccepted();
    }
    static QPoint Cell(const CScene* s) { return QPoint(s->column, s->row); }
    static QPoint Cell(const CTriggerButton* b) { return QPoint(b->column, b->row); }

    CPage* page = nullptr;
    CScene* scene = nullptr;
    CTriggerButton* button = nullptr;
    CScene* wide = nullptr;
    QRect moveTarget;
};

}

TEST_F(PageWndDrop, SceneSwapsWithATriggerButtonOfItsSize)
{
    EXPECT_TRUE(DropAt("ob-scenebut", 1, 0));
    EXPECT_EQ(moveTarget, QRect(140, 0, 140, 60));
    EXPECT_EQ(Cell(scene), QPoint(1, 0));
    EXPECT_EQ(Cell(button), QPoint(0, 0));
    EXPECT_TRUE(show.mainWndFlags.modified);
    EXPECT_FALSE(grid->bDragging);
    EXPECT_TRUE(grid->rectDrop.isNull());
    EXPECT_EQ(grid->listSceneRects.value(0).topLeft(), QPoint(140, 0));
}

TEST_F(PageWndDrop, ButtonsMoveToFreeCellsAndNeverHalfOverAnother)
{
    // Onto the 2 x 1 button: no target shown, nothing moves.
    EXPECT_FALSE(DropAt("ob-scenebut", 3, 0));
    EXPECT_TRUE(moveTarget.isNull());
    EXPECT_EQ(Cell(scene), QPoint(0, 0));
    EXPECT_EQ(Cell(wide), QPoint(2, 0));
    EXPECT_FALSE(show.mainWndFlags.modified);

    // The trigger button to a free cell of the second row.
    EXPECT_TRUE(DropAt("ob-triggerbut", 4, 1));
    EXPECT_EQ(Cell(button), QPoint(4, 1));
    EXPECT_EQ(Cell(scene), QPoint(0, 0));
    EXPECT_TRUE(show.mainWndFlags.modified);

    // Below the grid's cells nothing moves.
    show.mainWndFlags.modified = false;
    EXPECT_TRUE(DropAt("ob-scenebut", 0, 50));
    EXPECT_EQ(Cell(scene), QPoint(0, 0));
    EXPECT_FALSE(show.mainWndFlags.modified);
}

TEST_F(PageWndDrop, LockedMovesAndForeignDragsMoveNothing)
{
    CMoveLockedHost locked;
    pMainWndHost = &locked;
    EXPECT_FALSE(DropAt("ob-scenebut", 4, 0));
    EXPECT_EQ(Cell(scene), QPoint(0, 0));
    pMainWndHost = nullptr;

    // The same format from another widget or program is not this grid's drag.
    EXPECT_FALSE(DropAt("ob-scenebut", 4, 0, false));
    EXPECT_FALSE(grid->bDragging);
    EXPECT_EQ(Cell(scene), QPoint(0, 0));
    // Nor is any other format.
    EXPECT_FALSE(DropAt("text/plain", 4, 0));
    EXPECT_EQ(Cell(scene), QPoint(0, 0));
    EXPECT_FALSE(show.mainWndFlags.modified);
}

// The release lets go of what was held: an auto-release scene stops, an auto-release
// trigger button goes off; anything else keeps playing.
TEST_F(PageWndDrop, ReleaseEndsAutoReleaseScenesAndButtons)
{
    CScene* held = AddScene(page, "H", 0, 2);
    held->trigger.bAutoRelease = 1;
    CTriggerButton* autoButton = AddButton(page, CTriggerButton::MODE_AUTO_RELEASE, 1, 2);
    grid->SetCurPage(page);
    const int iHeld = page->scenes.indexOf(held);
    const int iButton = page->triggerButtons.indexOf(autoButton);

    grid->StartPlayingScene(0);
    grid->StartPlayingScene(iHeld);
    ASSERT_TRUE(grid->listPlaying.contains(iHeld));
    grid->iCurScene = iHeld;
    QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, QPoint(10, 130));
    show.OnTimer(25);
    EXPECT_FALSE(show.IsPlaying(held));
    EXPECT_FALSE(grid->listPlaying.contains(iHeld));

    grid->iCurScene = 0;
    QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, QPoint(10, 10));
    show.OnTimer(25);
    EXPECT_TRUE(show.IsPlaying(scene));

    grid->iCurScene = -1;
    grid->TriggerButton(iButton, true);
    ASSERT_TRUE(page->litAutoReleaseButtons.contains(iButton));
    grid->iCurTrigger = iButton;
    QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, QPoint(150, 130));
    EXPECT_FALSE(page->litAutoReleaseButtons.contains(iButton));
}
