// The scene editor inside a started main window: opened from the page grid, fed the show's
// level edits as undo points, and told when the selection changes.

#include <QTableWidget>
#include <QTest>

#include "editors/EditSceneWnd.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/Page.h"
#include "support/SceneKit.h"
#include "support/windows/DravikKit.h"

namespace {

class EditSceneInDravikTest : public DravikWindowTest
{
};

}

TEST_F(EditSceneInDravikTest, OpensFromTheGridAndTakesTheShowsUndoPoints)
{
    Dravik& w = Started();
    w.pTimer->stop();
    CFixture* fixture = AddTestFixture(w.show, AddTestProfile(w.show, 2), 0, 0);
    w.show.UpdateFixtureChannels();
    CPage* page = w.show.AddPage(QStringLiteral("P2"));
    CScene* scene = page->AddScene(QStringLiteral("S"), false);
    CSceneKit::AddStep(*scene, {{fixture, {0, 0}}});
    scene->UpdateLen();
    scene->column = 0;
    scene->row = 0;
    CPagesWnd* pages = w.pPagesWnd;
    pages->SetCurTab(2);
    CPageWnd* grid = pages->pPageWnd;
    grid->resize(700, 400);
    grid->UpdateRects();
    ASSERT_FALSE(grid->listSceneRects.isEmpty());
    QTest::mouseClick(grid, Qt::LeftButton, Qt::ControlModifier, grid->listSceneRects.first().center());
    auto* editor = qobject_cast<CEditSceneWnd*>(pages->pEditSceneWnd);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->Scene(), scene);
    EXPECT_EQ(editor->pUndoTable->rowCount(), 1);

    // A fader moved on the selected fixture changes the current step: one undo row.
    w.show.curGroup->selectedFixtures = {fixture};
    w.show.UpdateCursorChannelLevel(0, 0, 200);
    ASSERT_EQ(editor->pUndoTable->rowCount(), 2);
    EXPECT_EQ(editor->pUndoTable->item(1, 0)->text(), "DMX Level");
    const int kind = editor->LastUndoType();
    EXPECT_GE(kind, 6);

    // A new selection: the next edit of the same kind opens a row of its own.
    w.UpdateSelection();
    EXPECT_EQ(editor->LastUndoType(), 0);
    w.show.UpdateCursorChannelLevel(0, 0, 100);
    EXPECT_EQ(editor->pUndoTable->rowCount(), 3);

    // In the masks view the show's edits are no step edits.
    pages->OnSceneTabChanged(1);
    w.AddUndoPoint(kind + 1, QStringLiteral("DMX Level"));
    EXPECT_EQ(editor->pUndoTable->rowCount(), 3);
}
