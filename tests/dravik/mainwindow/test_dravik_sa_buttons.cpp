/*
 * Runs the stand-alone window inside a started main window holding the example show, from opening
 * it by command to closing it with Escape. A click in the scene table sets g_pCurScene, a
 * simulated drop binds that scene to button 2, and a press on a colour field runs the modal colour
 * dialog with a fake picker. The steps build on each other, since the drop uses the scene the
 * click selected.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include "devices/SaModel.h"
#include "frame/IniFile.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "standalone/SaButtons.h"
#include "standalone/SaColorDlg.h"
#include "standalone/SaColorPicker.h"
#include "standalone/SaTableWnd.h"
#include "standalone/StandAloneDlg.h"
#include "standalone/StandAloneWnd.h"
#include "support/ExampleShowKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/DropKit.h"
#include "support/windows/FakeSaPicker.h"

namespace {

using DravikSaButtonsTest = DravikWindowTest;

} // namespace

// On Dravik's own show (the example show): a scene dropped on a button of the pages is bound
// to it and put into memory, and a colour edit borrows the show's live colour and gives it
// back.
TEST_F(DravikSaButtonsTest, ARealSceneIsBoundAndTheLiveColourGivenBack)
{
    Dravik& w = Started();
    ExampleShow::Build(w.show);
    w.actStandAlone->trigger();
    auto* dlg = dynamic_cast<CStandAloneDlg*>(w.pStandAloneDlg);
    ASSERT_NE(dlg, nullptr);
    CStandAloneWnd* wnd = dlg->Wnd();
    CSaButtons* pages = wnd->ButtonPages();
    ASSERT_TRUE(pages->isVisible());

    CSaTableWnd* table = wnd->SceneTable();
    ASSERT_GT(table->rowCount(), 0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(0, 0)).center());
    ISaScene* current = g_pCurScene;
    auto* scene = dynamic_cast<CScene*>(current);
    ASSERT_NE(scene, nullptr);
    // Not in memory beforehand, so the flag found set later can only come from the drop.
    ASSERT_FALSE(scene->GetSaMemory());

    // The mime data stays empty, so the drop has to learn what it carries from the drag mode and
    // the current scene.
    wnd->SetDragMode(CStandAloneWnd::DRAG_SCENES);
    QMimeData mime;
    EXPECT_TRUE(SendDragAndDrop(pages, pages->ButtonRect(2).center(), &mime));
    wnd->SetDragMode(CStandAloneWnd::DRAG_NONE);
    EXPECT_EQ(scene->GetSaTrigger().nButton, 2);
    EXPECT_TRUE(scene->GetSaMemory());
    EXPECT_EQ(pages->SceneAt(scene->GetSaArea(), 2), current);

    SetSaColorPickerFactory([](QWidget* parent) { return new CFakeSaPicker(parent); });
    // Starts as false, so true during the edit shows the borrowing and false afterwards shows the
    // return.
    w.show.liveColor = false;
    bool liveDuringEdit = false;
    // Queued before the press because the press does not return until the dialog closes; the timer
    // fires inside the dialog's own event loop, fills in the colour and accepts.
    QTimer::singleShot(0, [&] {
        auto* colour = qobject_cast<CSaColorDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(colour, nullptr);
        liveDuringEdit = w.show.liveColor;
        static_cast<CFakeSaPicker*>(colour->Picker())->color = COBColor(1, 2, 3, 4);
        colour->accept();
    });
    QTest::mousePress(pages, Qt::LeftButton, Qt::NoModifier, pages->ColorRect(1).center());
    SetSaColorPickerFactory(nullptr);
    EXPECT_TRUE(liveDuringEdit);
    EXPECT_FALSE(w.show.liveColor);
    EXPECT_EQ(pIniFile->m_saColors[1], COBColor(1, 2, 3, 4));
    QTest::keyClick(dlg, Qt::Key_Escape);
    g_pCurScene = nullptr;  // the show's scenes go with the window
}
