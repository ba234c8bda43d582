/*
 * Imports scenes from a saved project into another show through the real import dialog, with a
 * simulated user ticking and confirming. A helper writes the project file, the test fixture hooks
 * the dialog adapter into the show, and a queued action plays the user once the dialog is modal.
 * That action has to be queued before ImportScenes is called, because the call returns only after
 * the dialog has closed. The results are read from the show's pages.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "frame/OBKeyMap.h"
#include "widgets/ImportDlgAdapter.h"
#include "show/Page.h"
#include "support/FakeShowLinks.h"
#include "support/SceneKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/ImportDlg.h"
#include "widgets/TableCheckBox.h"
#include "support/windows/LookKit.h"

namespace {

// Writes a project of one 2-channel fixture at address 40 and scenes "A", "B", "C".
bool WriteScenesProject(const QString& path)
{
    // This kit is separate from the test's own, so the scenes reach the importing show only
    // through the file.
    CSceneKit kit;
    CFixture* fixture = kit.Patch(2, 0, 40);
    for (const char* name : {"A", "B", "C"}) {
        auto* scene = new CScene(QString::fromLatin1(name));
        // One value for each of the fixture's two channels.
        CSceneKit::AddStep(*scene, {{fixture, {5, 6}}});
        kit.show().effectsPage->scenes.append(scene);
    }
    QString message;
    return kit.show().Save(path, message);
}

// Runs once the dialog the show opened is up: `act` plays the user on it.
void WhenDialogShows(std::function<void(CImportDlg&)> act)
{
    // A zero timer fires only when an event loop runs, which here is the dialog's own loop inside
    // ImportScenes. The action is captured by value because this function has returned by then.
    QTimer::singleShot(0, [act]() {
        auto* dlg = qobject_cast<CImportDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        act(*dlg);
    });
}

QCheckBox* RowBox(CImportDlg& dlg, int row)
{
    // Column 0 holds the check box as a cell widget, while the scene name is an ordinary item in
    // column 1.
    auto* cell = qobject_cast<CTableCheckBox*>(dlg.m_pTable->cellWidget(row, 0));
    return cell ? cell->m_pCheckBox : nullptr;
}

class ImportDlgAdapterTest : public ::testing::Test
{
protected:
    ImportDlgAdapterTest()
    {
        InitKeyMap();
        UseTestSkin(1);
        kit.show().hooks.importDlg = [](const QString& title, bool withCheckBox) {
            return CImportDlgAdapter::Make(title, withCheckBox, nullptr);
        };
    }

    QStringList Names(const CPage* page) const
    {
        QStringList names;
        for (const CScene* scene : page->scenes)
            names.append(scene->name);
        return names;
    }

    CScopedIniFile settings;
    CSceneKit kit;
    // Declared after kit because it is built from kit.show(); members are initialised in
    // declaration order.
    CFakeShowLinks links{kit.show()};
    QTemporaryDir dir;
};

// The user unticks a scene and "Display All", then confirms: the others stay on the first
// page.
TEST_F(ImportDlgAdapterTest, UserPicksScenesInTheDialog)
{
    const QString path = dir.path() + "/other.xk3";
    ASSERT_TRUE(WriteScenesProject(path));
    WhenDialogShows([](CImportDlg& dlg) {
        EXPECT_EQ(dlg.windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(dlg.m_pTable->rowCount(), 3);
        EXPECT_EQ(dlg.m_pTable->item(2, 1)->text(), "C");
        SaveLook(dlg.grab(), QStringLiteral("import-scenes-dialog"));
        QTest::mouseClick(RowBox(dlg, 1), Qt::LeftButton);
        // A check box reacts only over its indicator and text, so the click is aimed 8 pixels from
        // the left edge instead of the default centre, which may lie beyond the text.
        QTest::mouseClick(dlg.m_pDisplayAll, Qt::LeftButton, Qt::NoModifier,
                          QPoint(8, dlg.m_pDisplayAll->height() / 2));
        EXPECT_EQ(dlg.m_listChecked, (QList<bool>{true, false, true}));
        EXPECT_FALSE(dlg.m_pDisplayAll->isChecked());
        QTest::mousePress(dlg.findChild<CCustomButtonBox*>()->m_pOk, Qt::LeftButton);
    });
    ASSERT_TRUE(kit.show().ImportScenes(path));
    ASSERT_EQ(kit.show().pages.size(), 1);
    // Row 1 was "B", so it is missing, and with "Display All" unticked no second page was made.
    EXPECT_EQ(Names(kit.show().pages.first()), (QStringList{"A", "C"}));
}

// Cancel leaves every scene on the first page; with "Display All" kept they go to "New".
TEST_F(ImportDlgAdapterTest, CancelAndDisplayAll)
{
    const QString path = dir.path() + "/other.xk3";
    ASSERT_TRUE(WriteScenesProject(path));
    WhenDialogShows([](CImportDlg& dlg) {
        QTest::mousePress(dlg.findChild<CCustomButtonBox*>()->m_pCancel, Qt::LeftButton);
    });
    // The result is not checked here; only the scenes left on the page matter.
    kit.show().ImportScenes(path);
    EXPECT_EQ(Names(kit.show().pages.first()), (QStringList{"A", "B", "C"}));

    WhenDialogShows([](CImportDlg& dlg) {
        QTest::mousePress(dlg.findChild<CCustomButtonBox*>()->m_pOk, Qt::LeftButton);
    });
    ASSERT_TRUE(kit.show().ImportScenes(path));
    // The first page comes from the cancelled import, the second from this one.
    ASSERT_EQ(kit.show().pages.size(), 2);
    EXPECT_EQ(kit.show().pages.last()->name, "New");
    EXPECT_EQ(Names(kit.show().pages.last()), (QStringList{"A", "B", "C"}));
}

}
