// The release-list dialog: the other scenes of the page with their index, ticks that edit
// the list at once, and the page grid's "Release List" going through it.

#include <QCheckBox>
#include <QTableWidget>
#include <QTest>

#include "editors/ScenesListDlg.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "support/windows/DravikKit.h"
#include "support/windows/EditSceneKit.h"
#include "widgets/TableCheckBox.h"

namespace {

QCheckBox* Box(const CScenesListDlg& dlg, int row)
{
    auto* cell = qobject_cast<CTableCheckBox*>(dlg.pTable->cellWidget(row, 1));
    return cell ? cell->m_pCheckBox : nullptr;
}

class ReleaseListInDravikTest : public DravikWindowTest
{
};

}

TEST_F(EditSceneTest, ReleaseListShowsTheOtherScenesAndEditsAtOnce)
{
    CScene* a = AddScene("A");
    CScene* b = AddScene("B");
    CScene* c = AddScene("C");
    b->releaseList = {a};
    CScenesListDlg dlg(page, b, nullptr);
    EXPECT_EQ(dlg.windowTitle(), "Release List");
    EXPECT_EQ(dlg.size(), QSize(280, 200));
    ASSERT_EQ(dlg.pTable->rowCount(), 2);
    EXPECT_EQ(dlg.pTable->item(0, 0)->text(), "A");
    EXPECT_EQ(dlg.pTable->item(1, 0)->text(), "C");
    EXPECT_EQ(Box(dlg, 0)->property("sceneindex").toInt(), 0);
    EXPECT_EQ(Box(dlg, 1)->property("sceneindex").toInt(), 2);
    EXPECT_TRUE(Box(dlg, 0)->isChecked());
    EXPECT_FALSE(Box(dlg, 1)->isChecked());

    Box(dlg, 1)->click();
    EXPECT_EQ(b->releaseList, QList<CScene*>({a, c}));
    Box(dlg, 1)->click();
    EXPECT_EQ(b->releaseList, QList<CScene*>({a}));

    CPage* lone = show().AddPage(QStringLiteral("Lone"));
    CScene* only = lone->AddScene(QStringLiteral("O"), false);
    CScenesListDlg empty(lone, only, nullptr);
    EXPECT_EQ(empty.pTable->rowCount(), 0);
}

// The grid of a started Dravik opens it from "Release List": OK keeps the ticks and sets the
// list mode; Cancel gives back the list as it was, also an empty one.
TEST_F(ReleaseListInDravikTest, GridMenuRunsTheDialog)
{
    Dravik& w = Started();
    w.pTimer->stop();
    CPageWnd* grid = w.pPagesWnd->pPageWnd;
    ASSERT_TRUE(grid->releaseListDlg);
    CPage* page = w.show.AddPage(QStringLiteral("P2"));
    CScene* a = page->AddScene(QStringLiteral("A"), false);
    CScene* b = page->AddScene(QStringLiteral("B"), false);
    bool accept = false;
    int opened = 0;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        auto* dlg = qobject_cast<CScenesListDlg*>(box);
        ASSERT_TRUE(dlg);
        ++opened;
        EXPECT_TRUE(dlg->isModal());
        Box(*dlg, 0)->click();
        QTest::mouseClick(accept ? dlg->pOkBtn : dlg->pCancelBtn, Qt::LeftButton);
    });
    EXPECT_FALSE(grid->releaseListDlg(page, b, grid));
    EXPECT_EQ(b->releaseList, QList<CScene*>({a}));  // the caller puts the list back
    accept = true;
    b->releaseList.clear();
    EXPECT_TRUE(grid->releaseListDlg(page, b, grid));
    EXPECT_EQ(b->releaseList, QList<CScene*>({a}));
    EXPECT_EQ(opened, 2);
}
