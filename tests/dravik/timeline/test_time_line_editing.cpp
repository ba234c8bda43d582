/*
 * Tests editing through the time line window: its buttons, fields and headers are clicked or made
 * to emit, and the result is read from the editor, the ruler and the show. Two kinds of refusal
 * are used: CPasswordHost goes through the settings' lock flags and password, while main.refused
 * simply denies an action. Dialogs are answered by a hook, which has to be set before the click
 * that opens them. Many tests clear the show's modified flag first, so that they can tell whether
 * a command set it.
 */
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "options/UserLock.h"
#include "show/MediaTimeBlock.h"
#include "support/windows/OptionsKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/TimeLineKit.h"
#include "timeline/TimeDlg.h"
#include "timeline/TimeLineHeader.h"
#include "timeline/TimeLineSkin.h"
#include "timeline/TimeScaleHeader.h"
#include "widgets/CustomToolBar.h"
#include "widgets/HSlider.h"

namespace {

// The main window's user lock as the program asks it: the settings' lock flags and password,
// the prompt answered with `answer`.
class CPasswordHost : public IMainWndHost
{
public:
    // Puts itself in place of the global host and keeps the old one for the destructor to restore.
    // Hosts that are nested therefore have to go in reverse order, as locals do.
    explicit CPasswordHost(CDravikIniFile& ini) : ini(ini), m_pOld(pMainWndHost) { pMainWndHost = this; }
    ~CPasswordHost() override { pMainWndHost = m_pOld; }
    CPasswordHost(const CPasswordHost&) = delete;
    CPasswordHost& operator=(const CPasswordHost&) = delete;

    bool EnableAction(eEnableAction eAction) override
    {
        // The callback runs only when a password is needed, so prompts counts real questions. It
        // reads the answer at that moment, which lets a test change it between two clicks.
        return EnableLockedAction(ini, eAction, nullptr, [this](const QString&, const QString&) {
            ++prompts;
            return answer;
        });
    }

    CDravikIniFile& ini;
    QString answer;
    int prompts = 0;

private:
    IMainWndHost* m_pOld;
};

class TimeLineEditing : public TimeLineWndTest
{
protected:
    void TearDown() override
    {
        // Hooks capture local variables of the test by reference, and those are gone by now. The
        // hook is removed before the window is torn down, so that a late dialog cannot reach them.
        SetOBBoxHook(nullptr);
        TimeLineWndTest::TearDown();
    }
    // Relies on the opened tab having a block on its first line; first() must not be called on an
    // empty list.
    CTimeBlock* Block() const { return wnd->editor()->lines[0]->blocks.first(); }
    void ClickBlock(CTimeBlock* block)
    {
        QTest::mouseClick(wnd->editor(), Qt::LeftButton, {}, block->rect.center());
    }
    bool Locked() const { return wnd->editor()->IsBlockLocked(); }
    bool MarkersLocked() const { return wnd->ruler()->IsMarkerLocked(); }
    bool LockIconIs(int icon) const
    {
        // QIcon has no comparison, so both icons are drawn at 24 pixels and the images are
        // compared.
        return wnd->m_pLockBtn->icon().pixmap(24).toImage() == TimeLineSkin::Icon24(icon).pixmap(24).toImage();
    }
    // Answers the next text prompt with `text`.
    void AnswerPrompt(const QString& text)
    {
        // The text is captured by value because the hook runs after this function has returned.
        SetOBBoxHook([text](QDialog* box, const COBBoxInfo&) {
            box->findChild<QLineEdit*>()->setText(text);
            QTest::keyClick(box->findChild<QLineEdit*>(), Qt::Key_Return);
        });
    }
};

TEST_F(TimeLineEditing, TheSettingsLockAndThePassword)
{
    CPasswordHost lock(settings.ini);
    SetCheapLockPassword(settings.ini, "secret");
    // This array is indexed by the action number minus one, while m_bUnlocked further down is
    // indexed by the number itself.
    settings.ini.m_bLock[EA_TIMELINE_EDIT - 1] = true;
    lock.answer = "secret";
    // The locks are set when the tab is opened, so the host, the password and the flag have to be
    // ready before this call.
    Open();
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(MarkersLocked());
    EXPECT_TRUE(wnd->m_pLockBtn->isChecked());
    EXPECT_TRUE(LockIconIs(TimeLineSkin::I_LOCKED));
    EXPECT_TRUE(wnd->m_pLockMarkerBtn->isChecked());
    ClickBlock(Block());
    EXPECT_FALSE(wnd->m_pStartEdit->isEnabled());

    // A wrong password: the pressed lock button comes back.
    lock.answer = "wrong";
    QTest::mouseClick(wnd->m_pLockBtn, Qt::LeftButton);
    EXPECT_TRUE(Locked());
    // Qt toggles a checkable button before the click is handled, so a refused click has to set it
    // back by hand.
    EXPECT_TRUE(wnd->m_pLockBtn->isChecked());

    // The password on any locked command releases both locks and the time fields.
    lock.answer = "secret";
    QTest::mouseClick(wnd->m_pMoveMarkerBtn, Qt::LeftButton);
    // One question for the wrong answer and one for the right one. The click came from the button
    // for moving markers, yet both locks are released.
    EXPECT_EQ(lock.prompts, 2);
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(MarkersLocked());
    EXPECT_FALSE(wnd->m_pLockBtn->isChecked());
    EXPECT_TRUE(LockIconIs(TimeLineSkin::I_UNLOCKED));
    EXPECT_FALSE(wnd->m_pLockMarkerBtn->isChecked());
    EXPECT_TRUE(wnd->m_pStartEdit->isEnabled());
    EXPECT_TRUE(wnd->m_pStopEdit->isEnabled());

    // Showing a tab locks again; the marker-lock button answered with the password leaves
    // the markers unlocked: its own toggle is skipped.
    Open();
    ASSERT_TRUE(MarkersLocked());
    // Forgets that the password was given. Without this the click below would pass unasked and the
    // count would stay at 2.
    settings.ini.m_bUnlocked[EA_TIMELINE_EDIT] = false;
    QTest::mouseClick(wnd->m_pLockMarkerBtn, Qt::LeftButton);
    EXPECT_EQ(lock.prompts, 3);
    EXPECT_FALSE(MarkersLocked());
    EXPECT_FALSE(wnd->m_pLockMarkerBtn->isChecked());
    EXPECT_FALSE(Locked());
}

TEST_F(TimeLineEditing, LockButtonsToggleOrComeBackWhenRefused)
{
    CTimeLineCtrl* editor = wnd->editor();
    struct Row {
        const char* what;
        QToolButton* button;
        std::function<bool()> state;
    };
    // The states are read through functions because they are compared before and after each click;
    // a stored value would not change.
    const Row rows[] = {
        {"block lock", wnd->m_pLockBtn, [&] { return editor->IsBlockLocked(); }},
        {"marker lock", wnd->m_pLockMarkerBtn, [&] { return wnd->ruler()->IsMarkerLocked(); }},
        {"blocks follow markers", wnd->m_pMoveMarkerBtn, [&] { return editor->moveMarker; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const bool before = row.state();
        // Refused first, then allowed: the first click must leave state, button and modified flag
        // as they were, the second must change all three.
        main.refused = {EA_TIMELINE_EDIT};
        show.mainWndFlags.modified = false;
        QTest::mouseClick(row.button, Qt::LeftButton);
        EXPECT_EQ(row.state(), before);
        EXPECT_EQ(row.button->isChecked(), before);
        EXPECT_FALSE(show.mainWndFlags.modified);
        main.refused.clear();
        QTest::mouseClick(row.button, Qt::LeftButton);
        EXPECT_EQ(row.state(), !before);
        EXPECT_EQ(row.button->isChecked(), !before);
        EXPECT_TRUE(show.mainWndFlags.modified);
    }
    EXPECT_TRUE(LockIconIs(TimeLineSkin::I_LOCKED));
    // The marker lock leaves the block's fields alone.
    QTest::mouseClick(wnd->m_pLockBtn, Qt::LeftButton);
    ClickBlock(Block());
    ASSERT_TRUE(wnd->m_pStartEdit->isEnabled());
    // The loop left the markers locked, so two clicks unlock them and lock them again. The start
    // field has to stay enabled throughout.
    QTest::mouseClick(wnd->m_pLockMarkerBtn, Qt::LeftButton);
    QTest::mouseClick(wnd->m_pLockMarkerBtn, Qt::LeftButton);
    EXPECT_TRUE(MarkersLocked());
    EXPECT_TRUE(wnd->m_pStartEdit->isEnabled());
}

TEST_F(TimeLineEditing, BlockTabLengthAndCursorFields)
{
    // The tab-length field acts only while stopped.
    PlayFrom(0);
    // Emitting the signal stands for a user's edit of the field. During playback it is ignored, so
    // the tab keeps its 10000 ms.
    emit wnd->m_pLengthEdit->timeChanged(60000);
    EXPECT_EQ(wnd->ruler()->GetTimeMax(), 10000);
    wnd->Stop();
    // Moves the cursor away from 0, so that the reset to 0 after the new length can be seen.
    wnd->ruler()->SetCurTime(3000, false);
    show.mainWndFlags.modified = false;
    emit wnd->m_pLengthEdit->timeChanged(60000);
    EXPECT_EQ(wnd->ruler()->GetTimeMax(), 60000);
    EXPECT_EQ(wnd->ruler()->GetCurTime(), 0);
    EXPECT_EQ(CurTimeField(), 0);
    // The upper limits of the time fields follow the tab length; otherwise times past the old end
    // could not be entered.
    EXPECT_EQ(wnd->m_pCurTimeEdit->m_iMaxTime, 60000);
    EXPECT_EQ(wnd->m_pMarkerTimeEdit->m_iMaxTime, 60000);
    EXPECT_TRUE(show.mainWndFlags.modified);

    emit wnd->m_pCurTimeEdit->timeChanged(5000);
    EXPECT_EQ(wnd->ruler()->GetCurTime(), 5000);

    // The end field sets the length.
    wnd->editor()->DropScene(page, scenes[1], 1, 10000);
    CTimeBlock* block = wnd->editor()->lines[1]->blocks.first();
    ClickBlock(block);
    ASSERT_EQ(wnd->editor()->curBlock, block);
    emit wnd->m_pStopEdit->timeChanged(12000);
    // The block was dropped at 10000, so an end of 12000 gives 12000 - 10000 = 2000.
    EXPECT_EQ(block->length, 2000);
    EXPECT_EQ(wnd->m_pBlockLenEdit->time(), 2000);
}

TEST_F(TimeLineEditing, ColourButtonWaitsForPlaybackAndTheLock)
{
    scenes[0]->displayColor = QColor(1, 2, 3);
    int dialogs = 0;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        auto* dialog = qobject_cast<QColorDialog*>(box);
        ASSERT_TRUE(dialog);
        ++dialogs;
        EXPECT_EQ(dialog->currentColor(), QColor(1, 2, 3));
        dialog->setCurrentColor(QColor(200, 100, 0));
        box->accept();
    });
    ClickBlock(Block());
    // Neither call below may open the dialog: the first comes during playback, the second is
    // refused by the lock. The count is still 0 after both.
    PlayFrom(0);
    wnd->ColorBlock();
    wnd->Stop();
    main.refused = {EA_TIMELINE_EDIT};
    wnd->ColorBlock();
    EXPECT_EQ(dialogs, 0);
    main.refused.clear();
    ClickBlock(Block());
    QTest::mouseClick(wnd->m_pColorBlockBtn, Qt::LeftButton);
    EXPECT_EQ(dialogs, 1);
    // The colour belongs to the scene and not to the block, which is why the page is repainted as
    // well.
    EXPECT_EQ(scenes[0]->displayColor, QColor(200, 100, 0));
    EXPECT_EQ(host->pageRepaints, 1);
}

TEST_F(TimeLineEditing, ZoomAndPages)
{
    CHSlider* slider = wnd->scaleHeader()->Slider();
    wnd->SetZoom(30);
    EXPECT_EQ(wnd->ruler()->GetZoomPercent(), 30);
    // The slider runs against the zoom, at 100 minus the percentage: 30 gives 70, and a slider
    // value of 90 gives 10.
    EXPECT_EQ(slider->m_nValue, 70);
    slider->SetValue(90, true);
    EXPECT_EQ(wnd->ruler()->GetZoomPercent(), 10);
    EXPECT_EQ(slider->m_nValue, 90);
    const int first = wnd->ruler()->GetFirstTime();
    QTest::mouseClick(wnd->m_pNextPageBtn, Qt::LeftButton);
    EXPECT_GT(wnd->ruler()->GetFirstTime(), first);
    QTest::mouseClick(wnd->m_pPrevPageBtn, Qt::LeftButton);
    EXPECT_EQ(wnd->ruler()->GetFirstTime(), first);
}

TEST_F(TimeLineEditing, Markers)
{
    // The play position used below, 12374, lies past the original 10000 ms, so the tab is made
    // longer first.
    emit wnd->m_pLengthEdit->timeChanged(60000);
    // Playing: a marker at the play position rounded down to 40 ms.
    PlayFrom(12374);
    Tick();
    ASSERT_EQ(wnd->GetPlayTime(), 12399);
    QTest::mouseClick(wnd->m_pAddMarkerBtn, Qt::LeftButton);
    ASSERT_EQ(wnd->ruler()->GetMarkers().size(), 1);
    // 12399 holds 309 whole steps of 40 ms, and 309 * 40 = 12360. Rounding to the nearest step
    // would give 12400, a time not played yet.
    EXPECT_EQ(wnd->ruler()->GetMarkers().first()->time, 12360);
    wnd->Stop();

    // Stopped: the time dialog, from the cursor time.
    wnd->ruler()->SetCurTime(8000, false);
    int proposed = -1;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        auto* dlg = qobject_cast<CTimeDlg*>(box);
        ASSERT_TRUE(dlg);
        proposed = dlg->GetTime();
        // The answer differs from the proposed 8000, so the marker's time shows that the dialog's
        // value is used and not the cursor's.
        dlg->m_pTimeEdit->setTime(7000);
        box->accept();
    });
    QTest::mouseClick(wnd->m_pAddMarkerBtn, Qt::LeftButton);
    EXPECT_EQ(proposed, 8000);
    ASSERT_EQ(wnd->ruler()->GetMarkers().size(), 2);
    // Markers are kept in order of time: the one at 7000 was added second but comes before 12360.
    // Index 0 below therefore means this one.
    CTimeMarker* marker = wnd->ruler()->GetMarkers().first();
    EXPECT_EQ(marker->time, 7000);
    EXPECT_EQ(wnd->m_pMarkerList->count(), 2);

    // Renaming: an empty answer keeps the name.
    wnd->ruler()->SetSelMarker(0);
    AnswerPrompt("Drop");
    QTest::mouseClick(wnd->m_pRenameMarkerBtn, Qt::LeftButton);
    EXPECT_EQ(marker->name, "Drop");
    AnswerPrompt("");
    QTest::mouseClick(wnd->m_pRenameMarkerBtn, Qt::LeftButton);
    EXPECT_EQ(marker->name, "Drop");
    EXPECT_EQ(wnd->m_pMarkerList->itemText(0), "Drop");

    // A pause toggle refused by the lock puts the button back.
    main.refused = {EA_TIMELINE_EDIT};
    QTest::mouseClick(wnd->m_pPauseMarkerBtn, Qt::LeftButton);
    EXPECT_FALSE(marker->pause);
    EXPECT_FALSE(wnd->m_pPauseMarkerBtn->isChecked());
}

TEST_F(TimeLineEditing, LinesAndMediaSwitches)
{
    CTimeLineCtrl* editor = wnd->editor();
    // Undo points are counted from here, and the number goes up only where a command is expected
    // to add one.
    int undo = wnd->UndoCount();
    wnd->OnRemoveLine(1);
    EXPECT_EQ(editor->lines.size(), 1);
    EXPECT_EQ(wnd->UndoCount(), ++undo);
    // The only line stays and takes no undo point.
    wnd->OnRemoveLine(0);
    EXPECT_EQ(editor->lines.size(), 1);
    EXPECT_EQ(wnd->UndoCount(), undo);
    wnd->OnAddLine(1);
    EXPECT_EQ(editor->lines.size(), 2);
    EXPECT_EQ(wnd->UndoCount(), ++undo);

    QList<CTimeLine*> lines;
    lines << new CMediaTimeLine("Music", LINE_MUSIC) << new CMediaTimeLine("Video", LINE_VIDEO);
    editor->SetLines(lines);
    CTimeLineHeader* header = wnd->lineHeader();
    // The clicks below aim at the header's own rectangles, which have to be worked out again for
    // the new lines.
    header->UpdateRects();
    CTimeShowData& stored = show.timeShow;
    stored.maximized = true;
    stored.videoRect = QRect(10, 20, 300, 200);
    ASSERT_FALSE(stored.visible);
    // Ctrl with the video switched on: back to the null rectangle, not maximized.
    QTest::mouseClick(header, Qt::LeftButton, Qt::ControlModifier, header->videoVisible.center());
    EXPECT_TRUE(stored.visible);
    EXPECT_FALSE(stored.maximized);
    // Corner points of 0 and -1 make a rectangle of width and height 0, which is Qt's null
    // rectangle.
    EXPECT_EQ(stored.videoRect, QRect(QPoint(0, 0), QPoint(-1, -1)));
    // Plain clicks only switch the video off and on, so this rectangle has to come through both
    // unchanged.
    stored.videoRect = QRect(1, 2, 3, 4);
    QTest::mouseClick(header, Qt::LeftButton, {}, header->videoVisible.center());
    EXPECT_FALSE(stored.visible);
    QTest::mouseClick(header, Qt::LeftButton, {}, header->videoVisible.center());
    EXPECT_TRUE(stored.visible);
    EXPECT_EQ(stored.videoRect, QRect(1, 2, 3, 4));

    show.mainWndFlags.modified = false;
    QTest::mouseClick(header, Qt::LeftButton, {}, header->musicSound.center());
    EXPECT_TRUE(editor->musicLine->sound);
    QTest::mouseClick(header, Qt::LeftButton, {}, header->musicWave.center());
    EXPECT_TRUE(editor->musicLine->wave);
    QTest::mouseClick(header, Qt::LeftButton, {}, header->videoSound.center());
    EXPECT_TRUE(editor->videoLine->sound);
    EXPECT_TRUE(show.mainWndFlags.modified);
}

TEST_F(TimeLineEditing, ToolBarsLook)
{
    CPlaceholderScan scan;
    ClickBlock(Block());
    ASSERT_TRUE(wnd->m_pBlockBar->isVisible());
    scan.Widget(wnd->m_pBlockBar, "timeline-block-bar");
    // The name is set on the marker directly, so UpdateMarkers is needed to carry it into the
    // window's list.
    wnd->ruler()->AddMarker(4000)->name = "Chorus";
    wnd->UpdateMarkers();
    // Selecting a marker brings up its tool bar in the way the click on the block did above. A bar
    // has to be visible before it is scanned.
    wnd->ruler()->SetSelMarker(0);
    ASSERT_TRUE(wnd->m_pMarkerBar->isVisible());
    scan.Widget(wnd->m_pMarkerBar, "timeline-marker-bar");
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
}

} // namespace
