// The scene editor's undo table: which changes open a row and which merge, the limit, going
// back and forth, and putting a snapshot back in the show in the old scene's place.

#include <QTableWidget>
#include <QMessageBox>
#include <QToolButton>

#include "show/Group.h"
#include "show/Page.h"
#include "support/windows/EditSceneKit.h"

namespace {

QStringList Rows(const CEditSceneWnd& w)
{
    QStringList rows;
    for (int i = 0; i < w.pUndoTable->rowCount(); ++i)
        rows << w.pUndoTable->item(i, 0)->text();
    return rows;
}

// The hold of the scene's first step: what the tests change between points.
int Hold(const CScene* scene)
{
    return scene->steps.first()->waitTime;
}

}

// Step operations always open a row; level edits of one kind merge into one row, which
// keeps the scene as it was after the last of them once the user moves on; a selection
// change between them starts a new row.
TEST_F(EditSceneTest, UndoRowsOpenAndMerge)
{
    struct SCase {
        const char* name;
        QList<int> kinds;          // 0: a selection change instead of a point
        QStringList rows;
    };
    const QList<SCase> cases = {
        {"opening", {}, {"Edit"}},
        {"two step operations", {3, 3}, {"Edit", "P3", "P3"}},
        {"two colour edits", {4, 4}, {"Edit", "P4"}},
        {"a selection change between", {4, 0, 4}, {"Edit", "P4", "P4"}},
        {"colour then pan/tilt", {4, 5}, {"Edit", "P4", "P5"}},
    };
    CScene* scene = AddScene("S", {{0, 1000}, {0, 1000}});
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CEditSceneWnd& w = Open(Edited() ? Edited() : scene);
        for (int kind : c.kinds) {
            if (kind == 0)
                w.pStepTable->selectRow(1);
            else
                w.AddUndoPoint(kind, QStringLiteral("P%1").arg(kind));
        }
        EXPECT_EQ(Rows(w), c.rows);
        EXPECT_EQ(w.pUndoBtn->isEnabled(), c.rows.size() > 1);
        EXPECT_FALSE(w.pRedoBtn->isEnabled());
    }
}

// A merged row holds the second edit once another point follows.
TEST_F(EditSceneTest, MergedRowKeepsTheLastEdit)
{
    CScene* scene = AddScene("S", {{0, 1000}});
    CEditSceneWnd& w = Open(scene);
    scene->steps.first()->waitTime = 2000;
    w.AddUndoPoint(4, "Color");
    scene->steps.first()->waitTime = 3000;
    w.AddUndoPoint(4, "Color");
    EXPECT_EQ(Hold(w.UndoScenes().at(1)), 2000);
    w.AddUndoPoint(3, "New Step");
    EXPECT_EQ(Rows(w), QStringList({"Edit", "Color", "New Step"}));
    EXPECT_EQ(Hold(w.UndoScenes().at(1)), 3000);
}

// Sixteen points keep fifteen rows without "Edit"; Cancel's No then goes back to the oldest
// row kept.
TEST_F(EditSceneTest, UndoKeepsFifteenRows)
{
    CScene* scene = AddScene("S", {{0, 1000}});
    CEditSceneWnd& w = Open(scene);
    for (int i = 1; i <= 15; ++i) {
        scene->steps.first()->waitTime = 1000 + i;
        w.AddUndoPoint(3, QStringLiteral("N%1").arg(i));
    }
    EXPECT_EQ(w.pUndoTable->rowCount(), 15);
    EXPECT_EQ(Rows(w).first(), "N1");
    EXPECT_EQ(Rows(w).last(), "N15");
    EXPECT_EQ(w.UndoScenes().size(), 15);
    answer = QMessageBox::No;
    w.OnCancel();
    EXPECT_EQ(Hold(page->scenes.first()), 1001);
}

// Undo twice, then a new point: the rows gone back over disappear and Redo is off.
// Selecting a row puts a copy of its snapshot in the show in the old scene's place.
TEST_F(EditSceneTest, GoingBackReplacesTheSceneEverywhere)
{
    CScene* scene = AddScene("S", {{0, 1000}});
    CScene* jumper = AddScene("J", {{0, 1000}});
    jumper->jumpMode = CScene::JUMP_SCENE;
    jumper->jumpScene = scene;
    scene->password = QStringLiteral("secret");
    scene->releaseList = {jumper};
    show().links.liveOptWnd = &links.liveOptWnd;
    CEditSceneWnd& w = Open(scene);
    for (int hold : {2000, 3000, 4000}) {
        Edited()->steps.first()->waitTime = hold;
        w.AddUndoPoint(3, QStringLiteral("H%1").arg(hold));
    }
    links.log.Clear();

    w.Undo();
    EXPECT_EQ(w.CurUndoRow(), 2);
    CScene* now = Edited();
    EXPECT_NE(now, scene);   // the old object is freed (AddressSanitizer watches)
    EXPECT_EQ(Hold(now), 3000);
    EXPECT_EQ(page->scenes.first(), now);
    EXPECT_EQ(show().editScene, now);
    EXPECT_EQ(jumper->jumpScene, now);
    EXPECT_EQ(now->password, "secret");
    EXPECT_EQ(now->releaseList, QList<CScene*>({jumper}));
    EXPECT_EQ(links.log.Names().count("FadingWnd.UpdateScene"), 1);
    EXPECT_EQ(links.log.Names().count("TimeLineCtrl.UpdateScene"), 1);
    EXPECT_EQ(links.log.Names().count("LiveOptWnd.UpdateScene"), 1);
    EXPECT_TRUE(w.pRedoBtn->isEnabled());

    w.Undo();
    EXPECT_EQ(w.CurUndoRow(), 1);
    EXPECT_EQ(Hold(Edited()), 2000);
    w.Redo();
    EXPECT_EQ(Hold(Edited()), 3000);
    w.Undo();

    Edited()->steps.first()->waitTime = 5000;
    w.AddUndoPoint(3, "H5000");
    EXPECT_EQ(Rows(w), QStringList({"Edit", "H2000", "H5000"}));
    EXPECT_EQ(w.CurUndoRow(), -1);
    EXPECT_FALSE(w.pRedoBtn->isEnabled());
    EXPECT_TRUE(w.pUndoBtn->isEnabled());

    // Back to the first row: Undo is off there.
    w.pUndoTable->selectRow(0);
    EXPECT_EQ(Hold(Edited()), 1000);
    EXPECT_FALSE(w.pUndoBtn->isEnabled());
    w.Undo();
    EXPECT_EQ(w.CurUndoRow(), 0);
}
