/*
 * Drives the block editor as a user would, with clicks, right presses and dialog answers, and
 * checks the blocks, selection, repaints and undo points that result. Hooks stand in for menus and
 * dialogs: the menu hook records the entries and returns the one named by pick, and the box and
 * file hooks answer at once. A right press therefore runs the menu and its command to the end
 * before it returns. Each test calls SetLines first and then adds blocks, whose rects the clicks
 * aim at.
 */
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QColorDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>

#include "mainwindow/DravikKeys.h"
#include "pages/ContextMenu.h"
#include "patch/OBFileDialogs.h"
#include "show/MediaTimeBlock.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SliderKit.h"
#include "support/windows/TimeLineKit.h"
#include "timeline/FilterDlg.h"
#include "timeline/TimeDlg.h"

namespace {

// The block editor's menus and commands, driven by right presses and the menu, box and file
// hooks. The ruler shows 40 s over the editor's 1000 pixels (40 ms a pixel).
class TimeLineCommands : public TimeLineEditorTest
{
protected:
    void SetUp() override
    {
        TimeLineEditorTest::SetUp();
        ruler->SetTimeMax(40000);
        // Returning null chooses nothing, so a press with pick empty just records the entries. The
        // hook captures this, so TearDown has to clear it before the fixture goes.
        SetOBMenuHook([this](QMenu* menu, const QPoint&) -> QAction* {
            shown = Texts(menu);
            for (QAction* action : menu->actions())
                if (!pick.isEmpty() && action->text() == pick)
                    return action;
            return nullptr;
        });
    }
    void TearDown() override
    {
        SetOBMenuHook(nullptr);
        SetOBFileDialogHook(nullptr);
        delete g_pContextMenu.data();
        TimeLineEditorTest::TearDown();
    }
    // Separators become "-" and checked entries end in " [x]", so one list comparison covers
    // order, grouping and ticks.
    static QStringList Texts(QMenu* menu)
    {
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-")
                                            : action->text() + (action->isChecked() ? QStringLiteral(" [x]") : QString()));
        return texts;
    }
    // Aims at the centre of the block's rect, so the block must already have its place on screen.
    // Ctrl adds it to the selection.
    void Click(CTimeBlock* block, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        SendMouse(editor.get(), QEvent::MouseButtonPress, block->rect.center(), mods);
        SendMouse(editor.get(), QEvent::MouseButtonRelease, block->rect.center(), mods);
    }
    void RightPress(const QPoint& p)
    {
        QMouseEvent e(QEvent::MouseButtonPress, p, editor->mapToGlobal(p), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
        QApplication::sendEvent(editor.get(), &e);
    }
    // Right press on a block or at a point, choosing the entry `text` of the menu shown.
    void Choose(CTimeBlock* block, const QString& text)
    {
        // sendEvent delivers at once, so the hook has read pick by the time it is cleared. Left
        // set, it would run the command again on a later press.
        pick = text;
        RightPress(block->rect.center());
        pick.clear();
    }
    void Choose(const QPoint& p, const QString& text)
    {
        pick = text;
        RightPress(p);
        pick.clear();
    }
    // The block goes to the music line, so SetLines must have made one. The update after the
    // append works out its stop.
    CMediaTimeBlock* AddMedia(int start, int length, const QString& file)
    {
        auto* block = new CMediaTimeBlock;
        block->start = start;
        block->length = length;
        block->file = file;
        block->UpdateTitle();
        editor->musicLine->blocks.append(block);
        editor->UpdateLineBlocks(editor->musicLine, true);
        return block;
    }
    // A scene that lasts `ms` once.
    void Timed(CScene* scene, int ms)
    {
        // first() needs a step to return, so an empty scene gets one. UpdateLen comes last because
        // the length depends on the step's wait and the loop count.
        if (scene->steps.isEmpty())
            CSceneKit::AddStep(*scene, {});
        scene->steps.first()->waitTime = ms;
        scene->loops = 1;
        scene->UpdateLen();
    }

    QString pick;
    QStringList shown;
};

TEST_F(TimeLineCommands, RemovingSelectedBlocksRepaintsWithoutThem)
{
    SetLines({LINE_SCENE, LINE_SCENE});
    CSceneTimeBlock* a = AddBlock(0, 2000, 2000, scenes[0]);
    CSceneTimeBlock* b = AddBlock(0, 8000, 2000, scenes[1]);
    CSceneTimeBlock* c = AddBlock(1, 4000, 2000, scenes[2]);
    EventLog events(editor.get());
    QSignalSpy undo(editor.get(), &CTimeLineCtrl::undoPoint);
    QSignalSpy sel(editor.get(), &CTimeLineCtrl::selChanged);
    Click(a);
    Click(c, Qt::ControlModifier);
    ASSERT_EQ(editor->curBlock, c);

    lock.m_bAllow = false;
    Choose(c, "Remove");
    EXPECT_EQ(editor->lines[0]->blocks.size(), 2);
    lock.m_bAllow = true;
    // Each removal repaints the lines, the current block first among them.
    Choose(c, "Remove");
    EXPECT_EQ(events, (QList<QPair<int, CTimeBlock*>>{{-1, c}, {-1, a}}));
    EXPECT_EQ(editor->lines[0]->blocks, QList<CTimeBlock*>({b}));
    EXPECT_TRUE(editor->lines[1]->blocks.isEmpty());
    EXPECT_EQ(editor->curBlock, nullptr);
    EXPECT_TRUE(editor->SelectedBlocks().isEmpty());
    EXPECT_FALSE(sel.last().at(0).toBool());
    // One undo point covers both removals, and the refused try made none.
    EXPECT_EQ(undo.size(), 1);
    EXPECT_TRUE(show.mainWndFlags.modified);
    const QImage image = editor->grab().toImage();
    // 3000 is the middle of the removed block a, and 7000 lies in the gap between a and b. Equal
    // colours show that a is gone from the picture.
    EXPECT_EQ(QColor(image.pixel(X(3000), Y(0))), QColor(image.pixel(X(7000), Y(0))));
}

TEST_F(TimeLineCommands, EndAndStartScheduleThroughTheTimeDialog)
{
    SetLines({LINE_SCENE, LINE_SCENE});
    CSceneTimeBlock* a = AddBlock(0, 10000, -1);
    CSceneTimeBlock* b = AddBlock(1, 20000, -1);
    Click(a);
    Click(b, Qt::ControlModifier);
    QStringList asked;
    // Captured by reference, so changing it later sets what the next dialog answers.
    int answer = 30000;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        auto* dlg = qobject_cast<CTimeDlg*>(box);
        ASSERT_TRUE(dlg);
        asked << QStringLiteral("%1 %2..%3").arg(dlg->GetTime()).arg(dlg->m_pTimeEdit->m_iMinTime)
                     .arg(dlg->m_pTimeEdit->m_iMaxTime);
        dlg->m_pTimeEdit->setTime(answer);
        box->accept();
    });
    // An open-ended block proposes the tab length.
    Choose(b, "End schedule");
    // The dialog opens with the limits of the pressed block b: its earliest end is its start plus
    // 40 ms, 20040. The one answer applies to both selected blocks, so 30000 gives lengths of
    // 20000 and 10000.
    EXPECT_EQ(asked, QStringList({"40000 20040..40000"}));
    EXPECT_EQ(a->length, 20000);
    EXPECT_EQ(b->length, 10000);
    EXPECT_EQ(b->stop, 30000);

    answer = 24000;
    Choose(b, "Start schedule");
    EXPECT_EQ(asked.last(), "20000 0..40000");
    // A new start moves the whole block and keeps its length: b now ends at 24000 + 10000 = 34000.
    EXPECT_EQ(a->start, 24000);
    EXPECT_EQ(b->start, 24000);
    EXPECT_EQ(b->stop, 34000);

    // Refused by the edition lock: no dialog.
    lock.m_bAllow = false;
    Choose(b, "End schedule");
    EXPECT_EQ(asked.size(), 2);
}

TEST_F(TimeLineCommands, MenusOfSceneAndMediaBlocksAndOfFreeSpace)
{
    SetLines({LINE_MUSIC, LINE_SCENE});
    CMediaTimeBlock* song = AddMedia(1000, 4000, "/m/song.wav");
    CMediaTimeBlock* other = AddMedia(8000, 2000, "/m/other.wav");
    song->stereo = true;
    CSceneTimeBlock* scene = AddBlock(1, 2000, 2000, scenes[0]);
    struct Row {
        const char* what;
        std::function<void()> press;
        QStringList texts;
    };
    const QStringList common = {"Start schedule", "End schedule", "Remove", "Copy"};
    // The rows share one editor and run in order. The third adds a second block to the song
    // selected by the row before, which takes the single-block entries away; the last copies a
    // block first, which brings in Paste.
    const Row rows[] = {
        {"scene block", [&] { Choose(scene, QString()); }, common + QStringList{"Color", "Default color"}},
        {"one media block", [&] { Choose(song, QString()); },
         common + QStringList{"-", "Set default size", "Loops [x]", "Stereo [x]", "Filter", "Update"}},
        {"two media blocks", [&] { Click(other, Qt::ControlModifier); Choose(song, QString()); }, common},
        {"free space", [&] { Choose(QPoint(X(30000), Y(1)), QString()); }, {"Add Marker"}},
        {"free space after a copy", [&] { Click(scene); editor->OnCopy(); Choose(QPoint(X(30000), Y(1)), QString()); },
         {"Add Marker", "Paste"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.press();
        EXPECT_EQ(shown, row.texts);
    }
}

TEST_F(TimeLineCommands, MediaMenuLook)
{
    SetLines({LINE_MUSIC, LINE_SCENE});
    CMediaTimeBlock* song = AddMedia(1000, 4000, "/m/song.wav");
    song->filter = true;
    QImage grab;
    // Replaces the fixture's hook. The menu is grabbed inside it, while it still exists, and a
    // null image afterwards means the hook did not run.
    SetOBMenuHook([&](QMenu* menu, const QPoint&) -> QAction* {
        CPlaceholderScan scan;
        scan.Widget(menu, "timeline-media-menu");
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
        grab = menu->grab().toImage();
        return nullptr;
    });
    RightPress(song->rect.center());
    ASSERT_FALSE(grab.isNull());
    EXPECT_GT(grab.width(), 100);
}

TEST_F(TimeLineCommands, PasteKeepsRelativePlacesOnTheLinesCopiedFrom)
{
    SetLines({LINE_MUSIC, LINE_SCENE, LINE_SCENE});
    CSceneTimeBlock* a = AddBlock(1, 4000, 1000, scenes[0]);
    CSceneTimeBlock* b = AddBlock(2, 6000, 1000, scenes[1]);
    CSceneTimeBlock* c = AddBlock(1, 9000, 1000, scenes[2]);
    Click(a);
    Click(b, Qt::ControlModifier);
    Click(c, Qt::ControlModifier);
    editor->OnCopy();
    ASSERT_EQ(editor->ClipboardSize(), 3);
    QSignalSpy sel(editor.get(), &CTimeLineCtrl::selChanged);
    QSignalSpy undo(editor.get(), &CTimeLineCtrl::undoPoint);
    Choose(QPoint(X(20000), Y(2)), "Paste");
    auto starts = [&](int line) {
        QList<int> list;
        for (const CTimeBlock* block : editor->lines[line]->blocks)
            list << block->start;
        return list;
    };
    EXPECT_EQ(starts(1), QList<int>({4000, 9000, 20000, 25000}));
    EXPECT_EQ(starts(2), QList<int>({6000, 22000}));
    EXPECT_EQ(editor->SelectedBlocks().size(), 3);
    EXPECT_TRUE(sel.last().at(0).toBool());
    EXPECT_TRUE(undo.isEmpty());
    EXPECT_EQ(static_cast<CSceneTimeBlock*>(editor->lines[2]->blocks.last())->scene, scenes[1]);

    // One block lands on the current line, ending where the next block starts.
    CSceneTimeBlock* next = AddBlock(1, 14000, 1000, scenes[0]);
    CSceneTimeBlock* longer = AddBlock(2, 30000, 4000, scenes[1]);
    Click(longer);
    editor->OnCopy();
    Choose(QPoint(X(12000), Y(1)), "Paste");
    CTimeBlock* pasted = editor->lines[1]->blocks.last();
    EXPECT_EQ(pasted->start, 12000);
    EXPECT_EQ(pasted->length, 2000);
    EXPECT_EQ(pasted->stop, next->start);

    // A music block never lands on a scene line.
    CMediaTimeBlock* song = AddMedia(0, 3000, "/m/song.wav");
    Click(song);
    editor->OnCopy();
    const int before = editor->lines[1]->blocks.size();
    Choose(QPoint(X(36000), Y(1)), "Paste");
    EXPECT_EQ(editor->lines[1]->blocks.size(), before);
    EXPECT_EQ(editor->musicLine->blocks.size(), 1);

    // A copied block whose scene is deleted comes back empty.
    Click(a);
    editor->OnCopy();
    // The scene goes after the copy was made, so the clipboard has to let go of it too, or the
    // paste would bring back a removed scene.
    show.RemoveScene(scenes[0], page, false);
    Choose(QPoint(X(37000), Y(1)), "Paste");
    EXPECT_EQ(editor->lines[1]->blocks.last()->title, "EMPTY");
}

TEST_F(TimeLineCommands, SceneColours)
{
    SetLines({LINE_MUSIC, LINE_SCENE, LINE_SCENE});
    CMediaTimeBlock* song = AddMedia(0, 3000, "/m/song.wav");
    CSceneTimeBlock* a = AddBlock(1, 4000, 1000, scenes[0]);
    CSceneTimeBlock* b = AddBlock(2, 6000, 1000, scenes[1]);
    const QColor picked(10, 200, 30), first(1, 2, 3), second(4, 5, 6);
    struct Row {
        const char* entry;
        bool accept;
        QColor a, b;
        int repaints;
    };
    const Row rows[] = {
        {"Default color", true, CScene::DefaultColor(), CScene::DefaultColor(), 1},
        {"Color", false, first, second, 0},
        {"Color", true, picked, picked, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry + std::string(row.accept ? "" : " cancelled"));
        // Set again for each row, since the row before may have changed them; a cancelled dialog
        // must leave exactly these two.
        scenes[0]->displayColor = first;
        scenes[1]->displayColor = second;
        host.pageRepaints = 0;
        QColor opened;
        SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
            auto* dialog = qobject_cast<QColorDialog*>(box);
            ASSERT_TRUE(dialog);
            opened = dialog->currentColor();
            dialog->setCurrentColor(picked);
            row.accept ? box->accept() : box->reject();
        });
        // The music block is selected as well: colouring has to pass over it, as it has no scene.
        Click(song);
        Click(a, Qt::ControlModifier);
        Click(b, Qt::ControlModifier);
        Choose(b, row.entry);
        EXPECT_EQ(scenes[0]->displayColor, row.a);
        EXPECT_EQ(scenes[1]->displayColor, row.b);
        // One repaint for the whole command, not one for each scene, and none after a cancel.
        EXPECT_EQ(host.pageRepaints, row.repaints);
        if (QString(row.entry) == "Color")
            EXPECT_EQ(opened, second);
        EXPECT_EQ(song->file, "/m/song.wav");
        // Applying a colour clears the current block and a cancel keeps it, so the reset below
        // gives the next row the same start.
        EXPECT_EQ(editor->curBlock == nullptr, row.repaints == 1);
        editor->ResetSelection();
    }
}

TEST_F(TimeLineCommands, BlocksFollowTheShowsSceneChanges)
{
    SetLines({LINE_SCENE, LINE_SCENE});
    Timed(scenes[0], 3000);
    CSceneTimeBlock* a = AddBlock(0, 1000, -1, scenes[0]);
    CSceneTimeBlock* b = AddBlock(1, 1000, 1000, scenes[1]);
    EXPECT_EQ(a->stop, 4000);
    EXPECT_TRUE(editor->Contains(scenes[0]));
    EXPECT_FALSE(editor->Contains(scenes[2]));

    scenes[0]->name = "Intro";
    editor->UpdateSceneName(scenes[0]);
    EXPECT_EQ(a->title, page->name + " - Intro");

    // Moved to another page.
    AddScenePages(show, {1});
    CPage* other = show.pages.last();
    other->name = "Other";
    show.UpdateScenePage(scenes[0], other);
    EXPECT_EQ(a->page, other);
    EXPECT_EQ(a->title, "Other - Intro");

    // The editor's copy replaces the scene and lasts longer.
    CScene copy(*scenes[0], true, true);
    Timed(&copy, 5000);
    // The block has length -1, so its stop follows the scene that replaces the old one: 1000 +
    // 5000 = 6000.
    editor->UpdateScene(scenes[0], &copy);
    EXPECT_EQ(a->scene, &copy);
    EXPECT_EQ(a->title, "Other - Intro");
    EXPECT_EQ(a->stop, 6000);

    // Leaving the edit mode re-times the edited scene's blocks.
    show.editScene = &copy;
    Timed(&copy, 2000);
    // Entering the mode leaves the stop at 6000 although the scene now lasts 2000. Leaving it
    // works out 1000 + 2000 = 3000 for the blocks of editScene.
    editor->SetEditMode(true);
    EXPECT_EQ(a->stop, 6000);
    editor->SetEditMode(false);
    EXPECT_EQ(a->stop, 3000);
    show.editScene = nullptr;

    // Deleted: an empty block keeps its times.
    show.mainWndFlags.modified = false;
    editor->RemoveScene(&copy);
    EXPECT_EQ(a->title, "EMPTY");
    EXPECT_EQ(a->scene, nullptr);
    EXPECT_EQ(a->page, nullptr);
    EXPECT_EQ(a->start, 1000);
    // The start stays, but the stop is worked out again: with length -1 and no scene, nothing ends
    // the block.
    EXPECT_EQ(a->stop, -1);
    EXPECT_TRUE(show.mainWndFlags.modified);
    EXPECT_EQ(b->scene, scenes[1]);
    EXPECT_FALSE(editor->Contains(&copy));
}

TEST_F(TimeLineCommands, MediaBlockOptions)
{
    SetLines({LINE_MUSIC, LINE_SCENE});
    CMediaTimeBlock* song = AddMedia(1000, 4000, "/music/old song.wav");
    song->samples[0] = {0.5f, 1.0f};
    song->peak[0] = 1;
    song->mediaLength = 9000;
    CSceneTimeBlock* scene = AddBlock(1, 2000, 2000, scenes[0]);
    QStringList dialogs;
    SetOBFileDialogHook([&](eOBFileDialogKind, QWidget*, const QString& title, const QString&, const QString& filter) {
        dialogs << title + "|" + filter;
        return QStringLiteral("/music/new.mp3");
    });

    // "Update" wants the music or the video line.
    editor->ResetSelection();
    Click(scene);
    editor->OnUpdateMedia();
    EXPECT_TRUE(dialogs.isEmpty());

    show.mainWndFlags.modified = false;
    Choose(song, "Loops");
    EXPECT_FALSE(song->loop);
    EXPECT_TRUE(show.mainWndFlags.modified);

    Choose(song, "Set default size");
    EXPECT_EQ(song->length, 9000);
    EXPECT_EQ(song->stop, 10000);

    Choose(song, "Update");
    EXPECT_EQ(dialogs, QStringList({"old song.wav|Music files (*.mp3 *.wav *.wma *.cda *.ogg *.aac *.flac)"}));
    EXPECT_EQ(song->file, "/music/new.mp3");
    EXPECT_EQ(song->title, "new.mp3");
    // A new file makes the old samples and media length wrong, so both are dropped, while the
    // block's place and its own length of 9000 stay.
    EXPECT_TRUE(song->samples[0].isEmpty());
    EXPECT_EQ(song->mediaLength, -1);
    EXPECT_EQ(song->start, 1000);
    EXPECT_EQ(song->stop, 10000);
    EXPECT_EQ(song->length, 9000);

    // The update above emptied the first slot; this fills the second, which switching stereo has
    // to empty.
    song->samples[1] = {0.25f};
    Choose(song, "Stereo");
    EXPECT_TRUE(song->stereo);
    EXPECT_TRUE(song->samples[1].isEmpty());

    SetOBBoxHook([](QDialog* box, const COBBoxInfo&) {
        auto* dlg = qobject_cast<CFilterDlg*>(box);
        ASSERT_TRUE(dlg);
        dlg->m_pApply->setChecked(true);
        // click() also sends clicked, as a real press does, which setChecked does not.
        dlg->m_pHighPass->click();
        box->accept();
    });
    Choose(song, "Filter");
    EXPECT_TRUE(song->filter);
    // Half width 4000 around centre 20000, the stored form of a high pass with its edge at 20000 -
    // 4000 = 16000.
    EXPECT_EQ(song->filterFc, 4000);
    EXPECT_EQ(song->filterFz, 20000);
}

} // namespace
