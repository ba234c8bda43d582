/*
 * Exercises the time line through the main window: keyboard copy, paste and delete, the edition
 * lock, scene renaming and the refusal to edit scenes while they play. The fixture writes blocks
 * into the show's data, shows the tool window and lets the editor build itself from that data; the
 * tests then click at positions computed from the ruler and compare block start times. The global
 * lastSelectedArea links the two sides, as it decides whether Delete removes blocks or a marker.
 */
#include <QLineEdit>
#include <QTest>

#include "mainwindow/DravikKeys.h"
#include "mainwindow/DravikPagesHost.h"
#include "pages/PagesWnd.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/SceneTimeBlock.h"
#include "show/TimeMarker.h"
#include "support/ScenePagesKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/OptionsKit.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeLineWnd.h"
#include "timeline/TimeScaleCtrl.h"

namespace {

// The time line inside a started main window: two scenes of a page on a tab of two lines,
// the time line's tool window shown.
class DravikTimeLineTest : public DravikWindowTest
{
protected:
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        Dravik& w = StartedDriven();
        AddScenePages(w.show, {3});
        // Set before the blocks are made, because Block() takes its scenes from this page.
        page = w.show.pages.last();
        CTimeLinesData tab;
        tab.length = 40000;
        tab.lines = {CTimeLineData(), CTimeLineData()};
        tab.lines[0].blocks = {Block(4000, 0), Block(9000, 1)};
        tab.lines[1].blocks = {Block(6000, 1)};
        w.show.timeShow.tabs = {tab};
        w.show.timeShow.curTab = 0;
        w.resize(1600, 1000);
        // Qualified because the member named show hides QWidget::show.
        w.QWidget::show();
        w.ShowToolWnd(4, true, true);
        wnd = w.pTimeLineWnd;
        // The tab was written straight into the show's data, so the editor must read it again; the
        // events processed next let the layout settle before a test clicks on block rectangles.
        wnd->UpdateShow();
        QCoreApplication::processEvents();
        editor = wnd->editor();
        lastSelectedArea = 0;
    }
    void TearDown() override
    {
        lastSelectedArea = 0;
        DravikWindowTest::TearDown();
    }
    CTimeBlockData Block(int start, int scene) const
    {
        CTimeBlockData block;
        block.start = start;
        block.length = 1000;
        block.stop = start + 1000;
        block.page = page;
        block.scene = page->scenes.at(scene);
        return block;
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sent to the main window rather than the editor, so its own key handling has to pass the
        // command on to the time line.
        QTest::keyPress(window.get(), key, modifiers);
        QTest::keyRelease(window.get(), key, modifiers);
    }
    void Click(const QPoint& p, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mouseClick(editor, Qt::LeftButton, mods, p);
    }
    // Centre of a line at a time in milliseconds; the editor must already have been laid out.
    QPoint At(int line, int time) const
    {
        return QPoint(wnd->ruler()->GetTimeAbscisse(time), editor->lines.at(line)->rect.center().y());
    }
    QList<int> Starts(int line) const
    {
        QList<int> starts;
        for (const CTimeBlock* block : editor->lines.at(line)->blocks)
            starts << block->start;
        return starts;
    }

    CPage* page = nullptr;
    CTimeLineWnd* wnd = nullptr;
    CTimeLineCtrl* editor = nullptr;
};

TEST_F(DravikTimeLineTest, CopyPasteAndDeleteByKey)
{
    ASSERT_TRUE(window->IsToolWndShown(4));
    ASSERT_GT(editor->width(), 500);
    for (CTimeBlock* block : editor->lines.at(0)->blocks)
        ASSERT_FALSE(block->rect.isNull());
    // Each click falls 500 ms into a block of 1000 ms, and Ctrl adds to the selection: the blocks
    // at 4000, 6000 and 9000.
    Click(At(0, 4500));
    Click(At(1, 6500), Qt::ControlModifier);
    Click(At(0, 9500), Qt::ControlModifier);
    ASSERT_EQ(editor->SelectedBlocks().size(), 3);
    Key(Qt::Key_C, Qt::ControlModifier);
    // The last press in the editor places the paste.
    int x = At(1, 20000).x();
    // The pixel is turned back into a time, since 20000 need not fall exactly on one; the paste
    // starts at the time of the pixel clicked.
    const int t = wnd->ruler()->GetTimeValue(x);
    Click(At(1, 20000));
    Key(Qt::Key_V, Qt::ControlModifier);
    // The earliest copied block, 4000, lands on t and the others keep their distance: 9000 gives t
    // + 5000 and 6000 gives t + 2000. Each stays on its own line, although the click was on the
    // second.
    EXPECT_EQ(Starts(0), QList<int>({4000, 9000, t, t + 5000}));
    EXPECT_EQ(Starts(1), QList<int>({6000, t + 2000}));

    // Delete removes the blocks selected (the pasted ones are, until a click elsewhere).
    Click(At(1, 35000));
    Click(At(1, t + 2500));
    Click(At(0, t + 500), Qt::ControlModifier);
    ASSERT_EQ(lastSelectedArea, 1);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Starts(0), QList<int>({4000, 9000, t + 5000}));
    EXPECT_EQ(Starts(1), QList<int>({6000}));

    // After a marker was selected it removes the marker.
    wnd->ruler()->AddMarker(15000);
    wnd->UpdateMarkers();
    wnd->ruler()->SetSelMarker(0);
    // Set by hand because SetSelMarker is called directly, without a press on the ruler; the
    // blocks must then survive the Delete.
    lastSelectedArea = 2;
    Key(Qt::Key_Delete);
    EXPECT_TRUE(wnd->ruler()->GetMarkers().isEmpty());
    EXPECT_EQ(Starts(0).size(), 3);

    // Delete asks the time line's edition lock first.
    SetCheapLockPassword(window->iniFile, "secret");
    window->iniFile.m_bLock[EA_TIMELINE_EDIT - 1] = true;
    // Captured by reference, so changing it later changes what the hook types into the next
    // password box.
    QString answer = "wrong";
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
        boxes << info.title + "|" + info.text;
        if (auto* edit = box->findChild<QLineEdit*>()) {
            edit->setText(answer);
            QTest::keyClick(edit, Qt::Key_Return);
        }
    });
    // Selects the block at 4000. The wrong password leaves it in place and still selected, so the
    // second Delete needs no new click.
    Click(At(0, 4500));
    Key(Qt::Key_Delete);
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(Starts(0).size(), 3);
    answer = "secret";
    Key(Qt::Key_Delete);
    EXPECT_EQ(Starts(0), QList<int>({9000, t + 5000}));
}

TEST_F(DravikTimeLineTest, PagesWindowRenamesAndAsksBeforeEditing)
{
    // A renamed page: the pages host hands each scene to the time line.
    page->name = "Opening";
    CDravikPagesHost host(*window);
    for (CScene* scene : page->scenes)
        host.UpdateSceneName(scene);
    EXPECT_EQ(editor->lines.at(0)->blocks.first()->title, "Opening - " + page->scenes.at(0)->name);

    // CanEditScene takes a position in the current page. Scenes 0 and 1 have blocks on the time
    // line and scene 2 has none, so during play 0 is refused with one box while 2 stays editable.
    window->show.curPage = page;
    for (CScene* scene : page->scenes) {
        scene->loops = 0;
        scene->UpdateLen();
    }
    wnd->ruler()->SetCurTime(0, false);
    wnd->Play();
    ASSERT_TRUE(wnd->IsPlaying());
    boxes.clear();
    EXPECT_FALSE(window->pPagesWnd->CanEditScene(0));
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(window->pPagesWnd->CanEditScene(2));
    wnd->Stop();
    EXPECT_TRUE(window->pPagesWnd->CanEditScene(0));
}

} // namespace
