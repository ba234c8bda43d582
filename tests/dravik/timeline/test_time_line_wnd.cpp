/*
 * Drives the time line window on a show with one page of scenes and three tabs, then checks the
 * window, the stored show data and files written to disk against each other. A tab lives twice: as
 * plain data in show.timeShow.tabs, and, while it is shown, as live lines, blocks and markers in
 * the editor and ruler. Many tests therefore edit the live side and check that a tab change, a tab
 * removal, a save or an import carries the edit into the stored side. Dialogs are answered by
 * hooks, and the fake host and lock record or refuse what the window asks.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "patch/OBFileDialogs.h"
#include "show/MediaTimeBlock.h"
#include "show/TriggerButton.h"
#include "support/windows/TimeLineKit.h"
#include "timeline/TimeLineHeader.h"
#include "timeline/TimeLineWnd.h"
#include "support/windows/MarkedLanguageKit.h"
#include "widgets/CustomBar.h"
#include "widgets/CustomToolBar.h"
#include "widgets/FocusSpinBox.h"
#include "widgets/HMSMsTimeEdit.h"
#include "widgets/HTabsWnd.h"
#include "widgets/OBTabsWnd.h"
#include "support/windows/LookKit.h"
#include "support/windows/WholeLookKit.h"

namespace {

// Each test starts with tab 0 shown and nothing edited. The fixture keeps both sides within reach:
// Tab() for the stored data, wnd for the live widgets.
class TimeLineWnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin();
        AddScenePages(show, {3});
        page = show.pages.last();
        // Without this the default tab would stay at index 0 and every tab index used below would
        // be off by one.
        show.timeShow.tabs.clear();     // the new show's default tab
        for (int i = 0; i < 3; ++i) {
            CTimeLinesData tab;
            tab.name = QStringLiteral("Tab %1").arg(i + 1);
            // Lengths are in milliseconds and differ per tab: 60000, 120000 and 180000. A wrong
            // tab on screen thus shows up in the time fields as well as in the line names.
            tab.length = 60000 * (i + 1);
            tab.lines.append(CTimeLineData());
            tab.lines[0].name = QStringLiteral("Scenes %1").arg(i + 1);
            show.timeShow.tabs.append(tab);
        }
        // The window takes ownership of the host, so the raw pointer has to be taken before the
        // move. It is valid for as long as wnd exists.
        auto recording = std::make_unique<CRecordingTimeLineHost>(show);
        host = recording.get();
        wnd = std::make_unique<CTimeLineWnd>(show, std::move(recording));
        wnd->resize(1400, 500);
        wnd->show();
        wnd->UpdateShow();
    }
    void TearDown() override
    {
        // The window goes first, while the show it refers to is still whole. The hooks are cleared
        // because the tests install lambdas that capture their own locals by reference, which are
        // gone once the test body has returned.
        wnd.reset();
        SetOBBoxHook(nullptr);
        SetOBFileDialogHook(nullptr);
    }
    // This is the stored copy. An edit made in the editor shows up here after the window has
    // written the shown tab back, not at the moment of the edit.
    CTimeLinesData& Tab(int i) { return show.timeShow.tabs[i]; }
    QStringList TabNames() const { return wnd->tabs()->m_pTabs->m_listNames; }
    // Writing the tab bar's index is a plain assignment that tells nobody, so the window's handler
    // is called by hand. The index is set first to leave the bar and the window in agreement.
    void ShowTab(int i)
    {
        wnd->tabs()->m_pTabs->m_iCurTab = i;
        wnd->OnTabChanged(i);
    }

    // The order of these members matters: show refers into testShow and must follow it, and wnd
    // comes last so that it is destroyed before everything it uses.
    CScopedDravikIni settings;
    CTestShow testShow;
    CShow& show = testShow.show;
    CLockHost lock;
    CPage* page = nullptr;
    CRecordingTimeLineHost* host = nullptr;
    std::unique_ptr<CTimeLineWnd> wnd;
};

TEST_F(TimeLineWnd, ConstructionAndTabNames)
{
    EXPECT_EQ(TabNames(), QStringList({"Tab 1", "Tab 2", "Tab 3"}));
    EXPECT_EQ(show.links.timeLineWnd, wnd.get());
    EXPECT_EQ(show.links.timeLineCtrl, wnd->editor());
    EXPECT_FALSE(wnd->m_pPauseBtn->isEnabled());
    EXPECT_FALSE(wnd->m_pRemoveBlockBtn->isEnabled());
    EXPECT_FALSE(wnd->m_pRemoveMarkerBtn->isEnabled());
    EXPECT_FALSE(wnd->m_pBlockBar->isVisible());
    EXPECT_TRUE(wnd->m_pMarkerBar->isVisible());
    EXPECT_FALSE(wnd->m_pUndoBtn->isEnabled());
    EXPECT_EQ(wnd->m_pLengthEdit->time(), 60000);
    // The two time fields have different limits: the cursor cannot go past the end of the tab
    // (60000), while the duration may grow up to the ruler's own maximum.
    EXPECT_EQ(wnd->m_pCurTimeEdit->m_iMaxTime, 60000);
    EXPECT_EQ(wnd->m_pLengthEdit->m_iMaxTime, int(CTimeScaleCtrl::MAX_LENGTH));
    EXPECT_EQ(wnd->m_pPlayStopBtn->toolTip(), "Play");
    EXPECT_EQ(wnd->m_pGoMarkerBtn->toolTip(), "Go");
    EXPECT_EQ(wnd->m_labels.at(0)->text(), "  Duration :");
    EXPECT_EQ(wnd->editor()->lines.at(0)->name, "Scenes 1");

    wnd->SetEditMode(true);
    EXPECT_FALSE(wnd->m_pPlayStopBtn->isEnabled());
    EXPECT_FALSE(wnd->m_pRecordBtn->isEnabled());
    wnd->SetEditMode(false);
    EXPECT_TRUE(wnd->m_pPlayStopBtn->isEnabled());
}

TEST_F(TimeLineWnd, TabsKeepTheirEditsViewAndOptions)
{
    wnd->editor()->DropScene(page, page->scenes[0], 0, 4000);
    wnd->ruler()->SetCurTime(12000, false);
    wnd->ruler()->SetZoom(30);
    const int zoomPos = wnd->ruler()->GetZoomPos();
    const int zoomSize = wnd->ruler()->GetZoomSize();
    wnd->m_pLoopAct->trigger();         // as a click on the menu entry
    wnd->m_pKeepPlayingAct->trigger();
    ShowTab(1);
    EXPECT_EQ(wnd->editor()->lines.at(0)->name, "Scenes 2");
    // Looping is on by default and was switched off for tab 0 only, so tab 1 must still have it
    // on. This shows that options belong to a tab and not to the window.
    EXPECT_TRUE(wnd->m_bLoop);
    ShowTab(0);
    ASSERT_EQ(wnd->editor()->lines.at(0)->blocks.size(), 1);
    EXPECT_EQ(wnd->editor()->lines.at(0)->blocks.at(0)->start, 4000);
    EXPECT_EQ(wnd->ruler()->GetCurTime(), 12000);
    EXPECT_NEAR(wnd->ruler()->GetZoomPos(), zoomPos, 1);
    EXPECT_NEAR(wnd->ruler()->GetZoomSize(), zoomSize, 1);
    EXPECT_FALSE(wnd->m_bLoop);
    EXPECT_TRUE(wnd->m_bKeepPlaying);
    EXPECT_TRUE(wnd->m_bPlayFrom);

    // With the ruler hidden the stored zoom stays.
    Tab(0).zoom = 111;
    // 111 and 222 are arbitrary marks: if GetCurTabParams copied the hidden ruler's view into the
    // tab, they would be overwritten.
    Tab(0).scroll = 222;
    wnd->ruler()->hide();
    wnd->GetCurTabParams();
    EXPECT_EQ(Tab(0).zoom, 111);
    EXPECT_EQ(Tab(0).scroll, 222);
}

TEST_F(TimeLineWnd, AddingClosingDraggingAndRenamingTabs)
{
    // Cleared so that the flag found set further down can only come from the steps of this test.
    show.mainWndFlags.modified = false;
    wnd->AddTimeLineTab();
    ASSERT_EQ(show.timeShow.tabs.size(), 4);
    EXPECT_EQ(Tab(3).name, "New");
    EXPECT_EQ(show.timeShow.curTab, 3);
    // A new tab lasts 900000 ms, which is 15 minutes, unlike the three tabs of the fixture.
    EXPECT_EQ(wnd->ruler()->GetTimeMax(), 900000);
    EXPECT_TRUE(wnd->m_bLoop && wnd->m_bPlayFrom);
    EXPECT_TRUE(wnd->ruler()->GetMarkers().isEmpty());
    ASSERT_EQ(wnd->editor()->lines.size(), 1);
    EXPECT_EQ(wnd->editor()->lines.at(0)->name, "Line 1");
    EXPECT_TRUE(show.mainWndFlags.modified);

    // Closing tab 2 while tab 3 is shown: tab 3's edits are kept, tab 0 is shown.
    ShowTab(2);
    // This edit is still only in the editor when the tab before it is removed. The window has to
    // store it under index 2 before the list shifts; stored afterwards, it would land in the wrong
    // tab.
    wnd->editor()->DropScene(page, page->scenes[1], 0, 8000);
    wnd->tabs()->m_pTabs->RemoveTab(1, false);     // signals the window
    EXPECT_EQ(show.timeShow.curTab, 0);
    ASSERT_EQ(show.timeShow.tabs.size(), 3);
    // The tabs are now Tab 1, Tab 3 and New: the former index 2 has become 1 and has brought the
    // block at 8000 along.
    EXPECT_EQ(Tab(1).name, "Tab 3");
    ASSERT_EQ(Tab(1).lines.at(0).blocks.size(), 1);
    EXPECT_EQ(Tab(1).lines.at(0).blocks.at(0).start, 8000);
    EXPECT_EQ(wnd->editor()->lines.at(0)->name, "Scenes 1");

    // Dragging tab 0 onto tab 2 exchanges them and keeps showing the dragged lines.
    CTimeLine* shown = wnd->editor()->lines.at(0);
    wnd->OnTabDropped(0, 2);
    EXPECT_EQ(Tab(0).name, "New");
    EXPECT_EQ(Tab(2).name, "Tab 1");
    EXPECT_EQ(show.timeShow.curTab, 2);
    // The same line object, not just an equal one: the drop changes the index of the shown tab
    // without rebuilding the editor's lines.
    EXPECT_EQ(wnd->editor()->lines.at(0), shown);

    // Renaming: refused, empty, then a name.
    QString answer = "Finale";
    int prompts = 0;
    // Stands in for the user: types the current answer and presses Return. The answer is captured
    // by reference, so changing the variable changes the next reply.
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        ++prompts;
        box->findChild<QLineEdit*>()->setText(answer);
        QTest::keyClick(box->findChild<QLineEdit*>(), Qt::Key_Return);
    });
    // With the lock refusing, the prompt must not even open, which is why the prompts are counted
    // and not just the name compared.
    lock.m_bAllow = false;
    wnd->OnTabDoubleClicked(1);
    EXPECT_EQ(prompts, 0);
    lock.m_bAllow = true;
    answer.clear();
    wnd->OnTabDoubleClicked(1);
    // An empty answer is ignored and the old name stays.
    EXPECT_EQ(Tab(1).name, "Tab 3");
    answer = "Finale";
    wnd->OnTabDoubleClicked(1);
    EXPECT_EQ(Tab(1).name, "Finale");
    EXPECT_EQ(TabNames().at(1), "Finale");
}

TEST_F(TimeLineWnd, StoredCurrentTabOutOfRangeShowsTheFirst)
{
    // Index 7 with three tabs, as a show could carry it. UpdateShow must correct the stored index
    // too, not just pick a tab to display.
    show.timeShow.curTab = 7;
    wnd->UpdateShow();
    EXPECT_EQ(show.timeShow.curTab, 0);
    EXPECT_EQ(wnd->editor()->lines.at(0)->name, "Scenes 1");
}

TEST_F(TimeLineWnd, TriggerButtonsFollowTheirMarkersAcrossTabs)
{
    CTimeMarkerData marker;
    marker.time = 1000;
    Tab(1).markers = {marker, marker};
    Tab(1).markers[1].time = 2000;
    // A button refers to its marker in two ways: by tab and index, which are saved, and by a
    // pointer that is set while that tab is on the ruler. This one points at the marker at 2000,
    // the next one at the marker at 1000.
    CTriggerButton* button = page->AddTriggerButton("Go");
    button->timeTab = 1;
    button->markerIndex = 1;
    CTriggerButton* doomed = page->AddTriggerButton("Gone");
    doomed->timeTab = 1;
    doomed->markerIndex = 0;

    ShowTab(1);
    ASSERT_EQ(wnd->ruler()->GetMarkers().size(), 2);
    EXPECT_EQ(button->marker, wnd->ruler()->GetMarkers().at(1));
    wnd->ruler()->SelectMarker(wnd->ruler()->GetMarkers().at(0), true);
    wnd->ruler()->RemoveSelected();
    // Removing marker 0 moves the marker at 2000 from index 1 to 0, and its button must follow.
    // The button whose marker was removed gets -1 instead of silently taking over its neighbour.
    EXPECT_EQ(button->markerIndex, 0);
    EXPECT_EQ(doomed->markerIndex, -1);

    ShowTab(0);
    // The ruler now holds another tab's markers, so the pointer is dropped, while tab and index
    // stay to find the marker again later.
    EXPECT_EQ(button->marker, nullptr);
    EXPECT_EQ(std::make_pair(button->timeTab, button->markerIndex), std::make_pair(1, 0));

    QTemporaryDir dir;
    QString message;
    ASSERT_TRUE(show.Save(dir.path() + "/show.xk3", message)) << message.toStdString();
    CTestShow reread;
    ASSERT_TRUE(reread.show.Open(dir.path() + "/show.xk3", message)) << message.toStdString();
    const QList<CTriggerButton*> read = reread.show.pages.last()->triggerButtons;
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(std::make_pair(read[0]->timeTab, read[0]->markerIndex), std::make_pair(1, 0));
    // A button without a marker reads back with both numbers at -1, its tab included.
    EXPECT_EQ(std::make_pair(read[1]->timeTab, read[1]->markerIndex), std::make_pair(-1, -1));
}

TEST_F(TimeLineWnd, SavingStoresTheShownTab)
{
    wnd->editor()->DropScene(page, page->scenes[2], 0, 2000);
    QTemporaryDir dir;
    QString message;
    ASSERT_TRUE(show.Save(dir.path() + "/show.xk3", message));
    // Saving itself must pull the edit out of the editor, since no tab change happened between the
    // drop and the save.
    EXPECT_EQ(Tab(0).lines.at(0).blocks.size(), 1);
    CTestShow reread;
    ASSERT_TRUE(reread.show.Open(dir.path() + "/show.xk3", message));
    ASSERT_EQ(reread.show.timeShow.tabs.size(), 3);
    EXPECT_EQ(reread.show.timeShow.tabs[0].lines.at(0).blocks.size(), 1);
    EXPECT_FALSE(reread.show.timeShow.playing);
}

TEST_F(TimeLineWnd, Import)
{
    // A project with one tab of 30 s: a block at 1000 and a marker at 500.
    QTemporaryDir dir;
    const QString path = dir.path() + "/other.xk3";
    {
        CTestShow other;
        AddScenePages(other.show, {3});
        CTimeLinesData tab;
        tab.name = "Imported";
        tab.length = 30000;
        CTimeLineData line;
        CTimeBlockData block;
        block.start = 1000;
        block.length = 2000;
        line.blocks.append(block);
        tab.lines.append(line);
        CTimeMarkerData marker;
        marker.time = 500;
        tab.markers.append(marker);
        other.show.timeShow.tabs = {tab};
        QString message;
        ASSERT_TRUE(other.show.Save(path, message));
    }

    QString chosen;
    int dialogs = 0;
    // Returns whatever path chosen holds at that moment; while it is still empty, the dialog
    // counts as cancelled. The title and filter are checked on each call.
    SetOBFileDialogHook([&](eOBFileDialogKind, QWidget*, const QString& title, const QString&, const QString& filter) {
        ++dialogs;
        EXPECT_EQ(title, "Open project");
        EXPECT_EQ(filter, "Projects (*.xk3)");
        return chosen;
    });
    bool yes = false;
    // Answers the question whether the file's tabs should replace those of the show. The flag is
    // read at each call, so one hook serves both answers.
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        qobject_cast<QMessageBox*>(box)->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });

    // Cancelled: nothing.
    wnd->Import();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(host->imports.isEmpty());

    // Refused, in edit mode: no dialog.
    lock.m_bAllow = false;
    wnd->Import();
    lock.m_bAllow = true;
    host->editMode = true;
    wnd->Import();
    host->editMode = false;
    EXPECT_EQ(dialogs, 1);

    // No: appended after the first tab's end, edits of the tab shown kept.
    wnd->editor()->DropScene(page, page->scenes[0], 0, 7000);
    // The first tab lasts 60000 and the imported one 30000, giving 90000. Imported times move by
    // the old length: the block from 1000 to 61000, the marker from 500 to 60500. The imported
    // line is added as a second line and not merged into the first.
    chosen = path;
    wnd->Import();
    ASSERT_EQ(host->imports.size(), 1);
    EXPECT_EQ(Tab(0).length, 90000);
    ASSERT_EQ(Tab(0).lines.size(), 2);
    EXPECT_EQ(Tab(0).lines[0].blocks.at(0).start, 7000);
    EXPECT_EQ(Tab(0).lines[1].blocks.at(0).start, 61000);
    ASSERT_EQ(Tab(0).markers.size(), 1);
    EXPECT_EQ(Tab(0).markers[0].time, 60500);
    EXPECT_EQ(wnd->editor()->lines.size(), 2);

    // An unreadable file leaves the stored tabs and the shown tab's edits.
    wnd->editor()->DropScene(page, page->scenes[1], 0, 20000);
    chosen = dir.path() + "/missing.xk3";
    wnd->Import();
    EXPECT_EQ(show.timeShow.tabs.size(), 3);
    EXPECT_EQ(wnd->editor()->lines.at(0)->blocks.size(), 2);

    // Yes: the file's tabs replace the show's.
    yes = true;
    chosen = path;
    wnd->Import();
    ASSERT_EQ(show.timeShow.tabs.size(), 1);
    EXPECT_EQ(Tab(0).name, "Imported");
    EXPECT_EQ(TabNames(), QStringList({"Imported"}));
}

TEST_F(TimeLineWnd, BlockFields)
{
    CTimeLineCtrl* editor = wnd->editor();
    QList<CTimeLine*> lines;
    auto* music = new CMediaTimeLine("Music", LINE_MUSIC);
    auto* song = new CMediaTimeBlock;
    song->start = 1000;
    song->length = 5000;
    music->blocks.append(song);
    lines.append(music);
    lines.append(new CTimeLine("Scenes", LINE_SCENE));
    editor->SetLines(lines);
    editor->DropScene(page, page->scenes[0], 1, 2000);
    editor->DropScene(page, page->scenes[0], 1, 30000);
    CTimeBlock* open = editor->lines[1]->blocks.last();
    // A length of -1 makes the block open-ended; UpdateLineBlocks then has to run because the
    // length was written directly to the field.
    open->length = -1;
    editor->UpdateLineBlocks(editor->lines[1], true);

    // Setting curBlock notifies nobody, so the selection handler is called by hand to fill the
    // fields.
    editor->curBlock = open;
    wnd->OnSelBlockChanged(true);
    EXPECT_TRUE(wnd->m_pBlockBar->isVisible());
    EXPECT_FALSE(wnd->m_pMarkerBar->isVisible());
    EXPECT_TRUE(wnd->m_pColorBlockBtn->isEnabled());
    // An open block is shown as reaching the end of the tab: stop 60000, and length 60000 - 30000
    // = 30000.
    EXPECT_EQ(wnd->m_pStopEdit->time(), 60000);
    EXPECT_EQ(wnd->m_pBlockLenEdit->time(), 30000);
    // The limits keep a 40 ms step: the block cannot start before 2000 + 40, just after the start
    // of the block ahead of it, nor stop before its own start plus 40.
    EXPECT_EQ(wnd->m_pStartEdit->m_iMinTime, 2040);
    EXPECT_EQ(wnd->m_pStopEdit->m_iMinTime, 30040);

    editor->curBlock = song;
    wnd->OnSelBlockChanged(true);
    // A media block offers no colour choice, unlike a scene's block.
    EXPECT_FALSE(wnd->m_pColorBlockBtn->isEnabled());

    // Markers: fields follow the current marker.
    CTimeMarker* marker = wnd->ruler()->AddMarker(4000);
    // Selecting a marker swaps the bars back: the marker bar replaces the block bar shown above.
    wnd->ruler()->SetSelMarker(0);
    EXPECT_TRUE(wnd->m_pMarkerBar->isVisible());
    EXPECT_TRUE(wnd->m_pRemoveMarkerBtn->isEnabled());
    EXPECT_TRUE(wnd->m_pRenameMarkerBtn->isEnabled());
    EXPECT_EQ(wnd->m_pMarkerTimeEdit->time(), marker->time);
}

// The panels that end the tool bars are drawn 280 pixels wide; with a desktop font or words
// wider than that was made for, they grow instead of squeezing the time boxes, whose
// two-digit values ("15 m") were cut, and the bars keep room for the grown panels.
TEST_F(TimeLineWnd, TimeBoxesKeepRoomForTheirWidestValue)
{
    auto expectRoom = [](CTimeLineWnd& window, const std::string& where) {
        // Sizes are settled through posted layout events, so these must be handled before anything
        // is measured.
        QCoreApplication::processEvents();
        for (CHMSMsTimeEdit* edit : {window.m_pLengthEdit, window.m_pCurTimeEdit, window.m_pStartEdit,
                                     window.m_pStopEdit, window.m_pBlockLenEdit, window.m_pMarkerTimeEdit}) {
            QWidget* panel = edit->parentWidget();
            EXPECT_GE(panel->width(), 280);
            EXPECT_GE(panel->width(), panel->layout()->sizeHint().width()) << where;
            // Boxes on a bar that is not on show have no settled width; for those only the panel
            // is checked.
            if (!edit->isVisible())
                continue;
            for (int i = 0; i < edit->BoxCount(); ++i)
                EXPECT_GE(edit->Box(i)->width(), edit->Box(i)->sizeHint().width()) << where << " box " << i;
        }
        for (CCustomToolBar* bar : {window.m_pPlayBar, window.m_pBlockBar, window.m_pMarkerBar})
            EXPECT_GE(bar->m_nFullLength, bar->m_pBar->sizeHint().width()) << where;
    };
    const QFont font = QApplication::font();
    // 0 stands for the font as it is. The larger sizes are set before the window is built, so that
    // its panels are measured with them from the start.
    for (int points : {0, 11, 14}) {
        if (points > 0) {
            QFont wide = font;
            wide.setPointSize(points);
            QApplication::setFont(wide);
        }
        CTimeLineWnd window(show, std::make_unique<CRecordingTimeLineHost>(show));
        window.resize(1400, 500);
        window.show();
        expectRoom(window, "font " + std::to_string(points));
    }
    // The font belongs to the whole application and would otherwise leak into the following tests.
    QApplication::setFont(font);

    CMarkedLanguage marked;
    ASSERT_TRUE(marked.ok);
    CTimeLineWnd window(show, std::make_unique<CRecordingTimeLineHost>(show));
    window.resize(1400, 500);
    window.show();
    // The language changes after the window is on screen, so the panels must grow on a live window
    // and not just during construction.
    COBTranslate::SetLanguage(1);
    window.UpdateLanguage();
    expectRoom(window, "longer words");
}

TEST_F(TimeLineWnd, Look)
{
    // The blocks and markers below reach 500000 ms, which does not fit the fixture's tabs; a new
    // tab of 900000 does.
    wnd->AddTimeLineTab();
    CTimeLineCtrl* editor = wnd->editor();
    QList<CTimeLine*> lines;
    lines.append(new CTimeLine("Intro", LINE_SCENE));
    lines.append(new CTimeLine("Chorus", LINE_SCENE));
    auto* music = new CMediaTimeLine("Music", LINE_MUSIC);
    auto* song = new CMediaTimeBlock;
    song->start = 30000;
    song->length = 300000;
    song->file = "/music/song.wav";
    song->UpdateTitle();
    music->blocks.append(song);
    lines.append(music);
    editor->SetLines(lines);
    // The lines were replaced behind the header's back, so its rectangles are computed again
    // before anything is grabbed.
    wnd->lineHeader()->UpdateRects();
    page->scenes[0]->displayColor = QColor(230, 120, 70);
    page->scenes[1]->displayColor = QColor(70, 160, 230);
    editor->DropScene(page, page->scenes[0], 0, 60000);
    editor->DropScene(page, page->scenes[1], 1, 200000);
    editor->DropScene(page, page->scenes[1], 0, 400000);
    wnd->ruler()->AddMarker(150000);
    wnd->ruler()->AddMarker(500000);
    wnd->ruler()->SetCurTime(250000, false);
    editor->curBlock = editor->lines[1]->blocks.at(0);
    wnd->OnSelBlockChanged(true);
    // Each scene's blocks are drawn in the scene's own colour.
    const QImage blocks = ExpectWholeLook(wnd.get(), QStringLiteral("timeline_wnd_block"));
    // The first scene has one block and the second has two, on different lines, hence the doubled
    // pixel count expected for the second colour.
    EXPECT_GT(PixelsNear(blocks, qRgb(230, 120, 70)), 200);
    EXPECT_GT(PixelsNear(blocks, qRgb(70, 160, 230)), 400);
    // The second picture covers the other state of the bars: a marker selected instead of a block,
    // with edit mode on.
    wnd->ruler()->SetSelMarker(1);
    wnd->SetEditMode(true);
    ExpectWholeLook(wnd.get(), QStringLiteral("timeline_wnd_marker_edit"));
}

} // namespace
