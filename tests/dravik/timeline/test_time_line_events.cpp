// The time line's event list, undo and redo, and triggers on a real window.

#include <QComboBox>
#include <QPainter>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "show/TriggerButton.h"
#include "support/windows/TimeLineKit.h"
#include "timeline/TimeEventDlg.h"
#include "timeline/TimeEventTable.h"
#include "timeline/TimeEventWnd.h"
#include "timeline/TimeEvents.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeLineWnd.h"
#include "timeline/TriggerSummary.h"
#include "widgets/HMSMsTimeEdit.h"
#include "support/windows/LookKit.h"

namespace {

// Drives a real time line window and checks it through two parallel global lists,
// timeEventBlockList and timeEventTypeList: index N in both is row N of the event table. Type 0 is
// a block's start row and type 1 its stop row, so a block that was started and stopped appears
// twice in the block list.
class TimeLineEvents : public TimeLineWndTest
{
protected:
    // Scene `s` started (or stopped) by hand at `t` while recording.
    void Press(int s, int t, bool on = true)
    {
        // The ruler's current time has to be set first: AddRecordedScene takes no time, so the new
        // row gets its time from the ruler.
        wnd->ruler()->SetCurTime(t, false);
        wnd->editor()->AddRecordedScene(page, scenes[s], on);
    }
    // Reads times from the global lists by row index, not from the table widget, so a test can
    // tell a wrong list from a table that was not refilled. Table() covers the widget side.
    QList<int> RowTimes() const
    {
        QList<int> times;
        for (int row = 0; row < timeEventBlockList.size(); ++row)
            times.append(CTimeEventTable::RowTime(row));
        return times;
    }
    CTimeEventTable* Table() const { return wnd->eventWnd()->table(); }
};

TEST_F(TimeLineEvents, RecordedRowsInTimeOrder)
{
    host->recording = true;
    Press(0, 1000);
    // The 5000 start is recorded before the 3000 one, so the order checked below can't come from
    // appending alone.
    Press(1, 5000);
    Press(2, 3000);
    EXPECT_EQ(RowTimes(), QList<int>({1000, 3000, 5000}));
    // A stop at 3000 goes after the start at 3000.
    Press(0, 3000, false);
    EXPECT_EQ(RowTimes(), QList<int>({1000, 3000, 3000, 5000}));
    // The lone 1 at index 2 is the stop of scene 0. With both rows at 3000, the types are what
    // shows which of the two came first.
    EXPECT_EQ(timeEventTypeList, QList<int>({0, 0, 1, 0}));
    ASSERT_EQ(Table()->rowCount(), 4);
    // Milliseconds are written without padding, so 3000 ends in a plain "0".
    EXPECT_EQ(Table()->item(2, 2)->text(), "0h 0m 3s 0");
    EXPECT_EQ(Table()->item(0, 1)->text(), timeEventBlockList.at(0)->title);
    // 3723456 is 3600000 + 120000 + 3000 + 456, which gives one hour, two minutes, three seconds
    // and 456 ms.
    EXPECT_EQ(CTimeEventTable::TimeText(3723456), "1h 2m 3s 456");

    // After recording: a block's end dragged re-sorts its stop row; a block without rows adds
    // none.
    host->recording = false;
    // Row 2 is the stop row of scene 0, so this is the block that starts at 1000. A length of 5000
    // puts its end at 6000, and the stop row has to move from 3000 past the start at 5000.
    CTimeBlock* block = timeEventBlockList.at(2);
    block->length = 5000;
    wnd->editor()->UpdateLineBlocks(wnd->editor()->LineOf(block), true);
    // The block already has a stop row, so this must leave four rows and not add a fifth.
    wnd->AddEvent(1, block);
    EXPECT_EQ(RowTimes(), QList<int>({1000, 3000, 5000, 6000}));
    // The tab's own block was never recorded.
    wnd->AddEvent(0, wnd->editor()->lines[0]->blocks.first());
    EXPECT_EQ(RowTimes().size(), 4);
}

TEST_F(TimeLineEvents, RemovingRows)
{
    host->recording = true;
    Press(1, 1000);
    Press(1, 3000, false);
    Press(2, 2000);
    Press(2, 4000, false);
    ASSERT_EQ(RowTimes(), QList<int>({1000, 2000, 3000, 4000}));
    // Both pointers are taken while the rows still exist. After its removal, `first` is merely
    // compared by address and never dereferenced, so the check holds whether or not the block has
    // been freed.
    CTimeBlock* first = timeEventBlockList.at(0);
    CTimeBlock* second = timeEventBlockList.at(1);
    // Setting up the recording may already have stored states, so the undo checks count from here
    // and not from a fixed number.
    const int undo = wnd->UndoCount();

    // A stop row: the block goes back to its natural length, its start row stays.
    wnd->OnTimeEvents();
    // Row 3 is the stop at 4000, which belongs to `second`.
    Table()->setCurrentCell(3, 0);
    // Clicking the tool button that the action owns tests the connection from the tool bar to the
    // removal; the start row below goes through DelEvent directly.
    QTest::mouseClick(wnd->eventWnd()->m_pToolBar->widgetForAction(wnd->eventWnd()->m_pRemoveAct), Qt::LeftButton);
    // A length of -1 marks a block that runs for its natural length.
    EXPECT_EQ(second->length, -1);
    EXPECT_EQ(RowTimes().size(), 3);
    EXPECT_EQ(wnd->UndoCount(), undo + 1);

    // A start row: the block and its stop row go.
    Table()->setCurrentCell(0, 0);
    wnd->DelEvent();
    // Three rows were left: the start of `first`, the start of `second` and the stop of `first`.
    // Deleting the start row takes two of them, so one remains.
    EXPECT_EQ(timeEventBlockList, QList<CTimeBlock*>{second});
    EXPECT_EQ(wnd->editor()->LineOf(second) != nullptr, true);
    for (CTimeLine* line : wnd->editor()->lines)
        EXPECT_FALSE(line->blocks.contains(first));
    EXPECT_EQ(wnd->UndoCount(), undo + 2);
}

TEST_F(TimeLineEvents, DockedFloatingSelectionAndNewTabs)
{
    host->recording = true;
    Press(0, 1000);
    Press(1, 2000);
    wnd->OnTimeEvents();
    EXPECT_TRUE(wnd->eventWnd()->isVisible());
    EXPECT_TRUE(wnd->m_pEventsBtn->isChecked());
    // Switches the list between docked and floating: this call hides the docked pane and shows the
    // dialog, and the second call further down brings the pane back. Both views are filled from
    // the same global lists, hence two rows in either.
    wnd->OnTimeEventsLock();
    // An assertion and not an expectation, since the next lines dereference the dialog.
    ASSERT_NE(wnd->eventDlg(), nullptr);
    EXPECT_TRUE(wnd->eventDlg()->isVisible());
    EXPECT_FALSE(wnd->eventWnd()->isVisible());
    EXPECT_EQ(wnd->eventDlg()->events()->table()->rowCount(), 2);
    // Selecting a row moves the cursor there.
    wnd->eventDlg()->events()->table()->setCurrentCell(1, 1);
    EXPECT_EQ(wnd->ruler()->GetCurTime(), 2000);
    EXPECT_EQ(wnd->m_pCurTimeEdit->time(), 2000);
    wnd->OnTimeEventsLock();
    EXPECT_TRUE(wnd->eventWnd()->isVisible());
    EXPECT_EQ(Table()->rowCount(), 2);

    // The transport keeps the shown list's actions in step.
    host->recording = false;
    wnd->Play();
    EXPECT_FALSE(wnd->eventWnd()->m_pRecordAct->isEnabled());
    EXPECT_TRUE(wnd->eventWnd()->m_pPauseAct->isEnabled());
    wnd->PausePlaying();
    EXPECT_TRUE(wnd->eventWnd()->m_pPauseAct->isChecked());
    wnd->Stop();
    EXPECT_FALSE(wnd->eventWnd()->m_pPauseAct->isEnabled());

    // Another tab (as after an import or a New): no row is left on the blocks that went.
    wnd->UpdateShow();
    EXPECT_TRUE(timeEventBlockList.isEmpty());
    EXPECT_EQ(Table()->rowCount(), 0);
}

TEST_F(TimeLineEvents, UndoSnapshots)
{
    // The count includes the current state, so an untouched window has one. Three markers make
    // four states with the index at 3, and the index equals the number of undos available.
    EXPECT_EQ(wnd->UndoCount(), 1);
    for (int t : {1000, 2000, 3000})
        wnd->ruler()->AddMarker(t);
    EXPECT_EQ(wnd->UndoCount(), 4);
    EXPECT_EQ(wnd->UndoIndex(), 3);
    EXPECT_TRUE(wnd->m_pUndoBtn->isEnabled());
    EXPECT_FALSE(wnd->m_pRedoBtn->isEnabled());
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(wnd->m_pUndoBtn, Qt::LeftButton);
    EXPECT_TRUE(wnd->ruler()->GetMarkers().isEmpty());
    EXPECT_FALSE(wnd->m_pUndoBtn->isEnabled());
    EXPECT_TRUE(wnd->m_pRedoBtn->isEnabled());
    // Two redos from index 0 stop at index 2, leaving one state ahead for the next change to drop.
    wnd->Redo();
    wnd->Redo();
    EXPECT_EQ(wnd->ruler()->GetMarkers().size(), 2);
    // A change drops the redo history.
    wnd->ruler()->AddMarker(9000);
    // States 0 to 2 are kept, the old state 3 is dropped and the new one takes its place, so the
    // count is 4 again and not 5.
    EXPECT_EQ(wnd->UndoCount(), 4);
    EXPECT_FALSE(wnd->m_pRedoBtn->isEnabled());

    // At most 20 states: 19 undos.
    for (int i = 0; i < 25; ++i)
        wnd->ruler()->AddMarker(10000 + i * 40);
    // 4 states plus 25 more would be 29; the oldest are discarded to stay at 20.
    EXPECT_EQ(wnd->UndoCount(), 20);
    int undos = 0;
    // The button goes off at index 0, which ends the loop and leaves the window on its oldest
    // state for the lock check below.
    while (wnd->m_pUndoBtn->isEnabled()) {
        wnd->Undo();
        ++undos;
    }
    EXPECT_EQ(undos, 19);

    // A refused lock changes nothing; during playback both buttons are off until Stop.
    main.refused = {EA_TIMELINE_EDIT};
    wnd->Redo();
    EXPECT_EQ(wnd->UndoIndex(), 0);
    main.refused.clear();
    // One step forward from index 0 leaves states on both sides. Without it the undo button would
    // be off anyway, and the playback checks would prove nothing about it.
    wnd->Redo();
    wnd->Play();
    EXPECT_FALSE(wnd->m_pUndoBtn->isEnabled());
    EXPECT_FALSE(wnd->m_pRedoBtn->isEnabled());
    wnd->Stop();
    EXPECT_TRUE(wnd->m_pUndoBtn->isEnabled());
    EXPECT_TRUE(wnd->m_pRedoBtn->isEnabled());
}

TEST_F(TimeLineEvents, UndoRestoresButtonsAndRows)
{
    wnd->ruler()->AddMarker(1000);
    wnd->ruler()->AddMarker(2000);
    CTriggerButton* button = page->AddTriggerButton("Go");
    button->timeTab = 0;
    button->markerIndex = 1;
    // A button refers to its marker twice, by tab and index and by raw pointer. Undo must set the
    // pointer again from the restored markers, so the checks below read the marker list afresh.
    button->marker = wnd->ruler()->GetMarkers().at(1);
    // Gives Undo a step to take back that leaves the bound marker, index 1 at 2000, in place.
    wnd->ruler()->AddMarker(3000);
    wnd->Undo();
    EXPECT_EQ(button->marker, wnd->ruler()->GetMarkers().at(1));
    EXPECT_EQ(button->marker->time, 2000);

    // A recorded block deleted after the state was taken comes back with its row.
    host->recording = true;
    Press(1, 4000);
    host->recording = false;
    ASSERT_EQ(timeEventBlockList.size(), 1);
    Table()->setCurrentCell(0, 0);
    wnd->DelEvent();
    EXPECT_TRUE(timeEventBlockList.isEmpty());
    wnd->Undo();
    ASSERT_EQ(timeEventBlockList.size(), 1);
    EXPECT_EQ(timeEventBlockList.at(0)->start, 4000);
    // The restored row must point at a block that is on one of the editor's lines, not at the one
    // that was deleted.
    EXPECT_TRUE(wnd->editor()->LineOf(timeEventBlockList.at(0)));
    EXPECT_EQ(Table()->rowCount(), 1);
}

// Triggers: one settings trigger or marker bound per case, the input fed to Trigger.
class TimeLineTriggers : public TimeLineEvents
{
protected:
    void Key(int key, const QString& name)
    {
        wnd->Trigger(SInputEvent::Key(key, name));
    }
    // Sends on channel 0, the same channel BindMidi stores, so the tests differ by command, number
    // and value alone.
    void Midi(eMidiCmdType cmd, int number, int value)
    {
        wnd->Trigger(SInputEvent::Midi(cmd, 0, number, value));
    }
    // ucValue holds the note, controller or program number, while ucMin and ucMax bound the value
    // that arrives with it. With 64 to 127, a value of 10 is off and 100 is on.
    static void BindMidi(COBTrigger& trigger, eMidiCmdType cmd, int number)
    {
        trigger.midiTrigger.eType = cmd;
        trigger.midiTrigger.ucChannel = 0;
        trigger.midiTrigger.ucValue = static_cast<unsigned char>(number);
        trigger.midiTrigger.ucMin = 64;
        trigger.midiTrigger.ucMax = 127;
    }
    // Returns the live settings by reference, so a binding changed here applies to the next event
    // sent.
    CDravikIniFile& Ini() { return settings.ini; }
};

TEST_F(TimeLineTriggers, KeysPlayAndSelectTheFirstMarker)
{
    CTimeMarker* first = wnd->ruler()->AddMarker(4000);
    CTimeMarker* second = wnd->ruler()->AddMarker(6000);
    // Play/pause comes bound to Space by its code; the markers by name.
    Ini().m_trigTimeLinePlay.nKey = Qt::Key_P;
    for (COBTrigger* trigger : {&Ini().m_trigTimeLinePlay, &first->trigger, &second->trigger})
        trigger->strShortCut = "P";
    // One press reaches all three bindings: it starts playback and selects a marker. Both markers
    // match "P", and the first in the list wins, so playback stands at 4000 and not at 6000.
    Key(Qt::Key_P, "P");
    EXPECT_TRUE(wnd->IsPlaying());
    EXPECT_EQ(wnd->ruler()->GetCurMarker(), first);
    EXPECT_EQ(wnd->GetPlayTime(), 4000);
    // Releases are not presses.
    wnd->Trigger(SInputEvent::Key(0, "P", true));
    EXPECT_FALSE(wnd->IsPaused());
}

TEST_F(TimeLineTriggers, MidiRules)
{
    // A note toggles on each note-on; note-offs do nothing.
    BindMidi(Ini().m_trigTimeLinePlay, MIDI_CMD_NOTE, 60);
    // Each entry is a value sent and the state expected after it, and the state carries over from
    // one entry to the next: 100 starts, 0 changes nothing, the next 100 pauses and the last one
    // resumes.
    const struct { int value; bool playing; bool paused; } notes[] = {
        {100, true, false}, {0, true, false}, {100, true, true}, {100, true, false}};
    for (const auto& n : notes) {
        Midi(MIDI_CMD_NOTE, 60, n.value);
        EXPECT_EQ(wnd->IsPlaying(), n.playing) << n.value;
        EXPECT_EQ(wnd->IsPaused(), n.paused) << n.value;
    }
    // The next table expects to begin with nothing playing.
    wnd->Stop();

    // A controller plays or resumes while on (64..127) and pauses while off.
    BindMidi(Ini().m_trigTimeLinePlay, MIDI_CMD_CONTROL, 7);
    // 10 does not start anything, 100 starts, 90 keeps playing, 10 pauses, 5 stays paused and 70
    // resumes. Unlike a note, a repeated "on" value never toggles.
    const struct { int value; bool playing; bool paused; } levels[] = {
        {10, false, false}, {100, true, false}, {90, true, false}, {10, true, true}, {5, true, true},
        {70, true, false}};
    for (const auto& l : levels) {
        Midi(MIDI_CMD_CONTROL, 7, l.value);
        EXPECT_EQ(wnd->IsPlaying(), l.playing) << l.value;
        EXPECT_EQ(wnd->IsPaused(), l.paused) << l.value;
    }
    wnd->Stop();

    // A program change never drives play/pause; the stop trigger takes the exact bounds.
    BindMidi(Ini().m_trigTimeLinePlay, MIDI_CMD_PROGRAM, 3);
    Midi(MIDI_CMD_PROGRAM, 3, -1);
    EXPECT_FALSE(wnd->IsPlaying());
    wnd->Play();
    BindMidi(Ini().m_trigTimeLineStop, MIDI_CMD_CONTROL, 8);
    // 100 lies inside 64 to 127 and would count as "on" for play/pause, yet the stop trigger
    // ignores it. It acts on 127, the upper bound itself.
    Midi(MIDI_CMD_CONTROL, 8, 100);
    EXPECT_TRUE(wnd->IsPlaying());
    Midi(MIDI_CMD_CONTROL, 8, 127);
    EXPECT_FALSE(wnd->IsPlaying());
}

TEST_F(TimeLineTriggers, ReturnAddsAMarker)
{
    // The tab's length is set in the show before the window is opened again, which leaves room for
    // a cursor at 12374.
    show.timeShow.tabs[0].length = 60000;
    Open();
    auto ret = [&] {
        wnd->Trigger(SInputEvent::Key(Qt::Key_Return, "Return"));
    };
    // Puts the pointer up and to the left of the window, so that hovering plays no part in how
    // Return is handled.
    QCursor::setPos(wnd->mapToGlobal(QPoint(-100, -100)));
    ret();
    EXPECT_TRUE(wnd->ruler()->GetMarkers().isEmpty());
    host->editMode = true;
    wnd->ruler()->SetCurTime(12374, false);
    wnd->Play();
    // Runs one play tick by hand, so the test does not wait for a real timer.
    wnd->OnTimer(25, false);
    ret();
    EXPECT_TRUE(wnd->ruler()->GetMarkers().isEmpty());
    // Nothing else changes between this Return and the one before it, so edit mode is what held
    // the marker back. The first Return added none because nothing was playing.
    host->editMode = false;
    ret();
    ASSERT_EQ(wnd->ruler()->GetMarkers().size(), 1);
    // The marker does not keep the raw cursor time: 12374 comes out as 12360, which is 309 times
    // 40.
    EXPECT_EQ(wnd->ruler()->GetMarkers().at(0)->time, 12360);
    EXPECT_EQ(wnd->m_pMarkerList->count(), 1);
}

TEST_F(TimeLineTriggers, SerialStandAloneAndDmx)
{
    Ini().m_trigTimeLineStop.strRS232Trigger = "STOP";
    Ini().m_trigTimeLinePlay.ucSaContact = 2;
    auto sa = [&](bool release) {
        wnd->Trigger(SInputEvent::Sa(0, 0, 2, true, release));
    };
    // The release is sent first, while nothing plays, to show that it does not start playback on
    // its own.
    sa(true);
    EXPECT_FALSE(wnd->IsPlaying());
    sa(false);
    EXPECT_TRUE(wnd->IsPlaying());
    wnd->Trigger(SInputEvent::Serial("STOP"));
    EXPECT_FALSE(wnd->IsPlaying());

    // DMX: a threshold acts once per change of level; addresses outside the input never match.
    if (show.dmxInLevels.Count() < 1)
        show.dmxInLevels.Allocate(2, 0);
    // Starts from zero so that writing 200 below is a real change of level.
    show.dmxInLevels.Fill(0);
    CTimeMarker* marker = wnd->ruler()->AddMarker(4000);
    marker->trigger.dmxTrigger = {};
    marker->trigger.dmxTrigger.nMode = 1;
    marker->trigger.dmxTrigger.nDmxChannel = 9;
    marker->trigger.dmxTrigger.ucLevel = 100;
    // A copy of the first marker's trigger with one field moved out of range: channel 9999 here
    // and universe 99 on the next marker. The assignment has to come before the override, or the
    // copy would undo it.
    CTimeMarker* far = wnd->ruler()->AddMarker(5000);
    far->trigger.dmxTrigger = marker->trigger.dmxTrigger;
    far->trigger.dmxTrigger.nDmxChannel = 9999;
    CTimeMarker* other = wnd->ruler()->AddMarker(6000);
    other->trigger.dmxTrigger = marker->trigger.dmxTrigger;
    other->trigger.dmxTrigger.nUniverse = 99;
    auto dmx = [&](int universe) {
        wnd->Trigger(SInputEvent::Dmx(universe));
    };
    show.dmxInLevels[0][9] = 200;
    dmx(0);
    EXPECT_EQ(wnd->ruler()->GetCurMarker(), marker);
    // With the selection cleared and the level still at 200, the second event brings no change, so
    // the marker must stay unselected.
    wnd->ruler()->ResetMarkerSelection();
    dmx(0);
    EXPECT_EQ(wnd->ruler()->GetCurMarker(), nullptr);
    dmx(99);
    EXPECT_EQ(wnd->ruler()->GetCurMarker(), nullptr);
}

TEST_F(TimeLineTriggers, EditingAMarkerTriggerAndItsSummary)
{
    int edits = 0;
    // Takes the place of the trigger dialog: it counts the calls, writes a key into the marker's
    // trigger and returns true as if the user had accepted.
    main.editTrigger = [&](COBTrigger& trigger) {
        ++edits;
        trigger.strShortCut = "F1";
        return true;
    };
    // No marker exists yet, so the editor must not open.
    wnd->TriggerMarker();
    EXPECT_EQ(edits, 0);
    CTimeMarker* marker = wnd->ruler()->AddMarker(4000);
    wnd->ruler()->SetSelMarker(0);
    // Cleared after the marker is added, so the flag checked below can come from the trigger edit
    // alone.
    show.mainWndFlags.modified = false;
    QTest::mouseClick(wnd->m_pTriggerMarkerBtn, Qt::LeftButton);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(marker->trigger.strShortCut, "F1");
    // Compares addresses: the summary shows the marker's own trigger and not a copy, so it must be
    // updated when the selection changes.
    EXPECT_EQ(wnd->m_pTriggerSummary->GetTrigger(), &marker->trigger);
    EXPECT_TRUE(show.mainWndFlags.modified);

    // A short key name sits on the key icon, a long one after it.
    CTriggerSummary summary;
    summary.resize(200, 20);
    COBTrigger trigger;
    // An empty key passes a null trigger, which draws the blank summary the other pictures are
    // compared with.
    auto shot = [&](const QString& key) {
        trigger.strShortCut = key;
        summary.Update(key.isEmpty() ? nullptr : &trigger);
        return summary.grab().toImage();
    };
    // Looks at columns from `from` up to but not including `to`, and at rows 3 to 16 of the 20, so
    // the top and bottom edges don't count.
    auto differ = [](const QImage& a, const QImage& b, int from, int to) {
        for (int x = from; x < to; ++x)
            for (int y = 3; y < 17; ++y)
                if (a.pixel(x, y) != b.pixel(x, y))
                    return true;
        return false;
    };
    const QImage blank = shot(QString());
    // Columns 2 to 17 are the icon's area and 20 to 59 the space after it. "F1" and "F2" differ on
    // the icon and leave the space after it blank, while "Space" draws there.
    EXPECT_TRUE(differ(shot("F1"), shot("F2"), 2, 18));
    EXPECT_FALSE(differ(shot("F1"), blank, 20, 60));
    EXPECT_TRUE(differ(shot("Space"), blank, 20, 60));
    SaveLook(summary.grab(), QStringLiteral("timeline_trigger_summary"));
}

} // namespace

namespace {

// The event list docked and floating with rows, the undo buttons and a marker's summary,
// grabbed for a look.
TEST_F(TimeLineEvents, Look)
{
    host->recording = true;
    // Starts fall at 1000, 1500 and 2000 and stops at 4000, 4700 and 5400, so three blocks overlap
    // and give six rows.
    for (int i = 0; i < 3; ++i) {
        Press(i, 1000 + i * 500);
        Press(i, 4000 + i * 700, false);
    }
    host->recording = false;
    scenes[1]->displayColor = QColor(200, 80, 80);
    // The colour was written straight into the scene, so the blocks have to be refreshed before
    // the grab.
    wnd->RefreshBlocks();
    wnd->OnTimeEvents();
    CTimeMarker* marker = wnd->ruler()->AddMarker(7000);
    marker->trigger.strShortCut = "F5";
    marker->trigger.midiTrigger.eType = MIDI_CMD_NOTE;
    // The MIDI type was set by hand, so its text must be rebuilt before the summary is drawn.
    marker->trigger.midiTrigger.UpdateText();
    wnd->ruler()->SetSelMarker(wnd->ruler()->GetMarkers().indexOf(marker));
    EXPECT_EQ(Table()->rowCount(), 6);
    SaveLook(wnd->grab(), QStringLiteral("timeline_events_docked"));
    wnd->OnTimeEventsLock();
    wnd->eventDlg()->resize(450, 220);
    SaveLook(wnd->eventDlg()->grab(), QStringLiteral("timeline_events_floating"));
}

} // namespace

namespace {

TEST_F(TimeLineEvents, ToolBarCommandsAskTheEditionLock)
{
    // A play option refused puts its check mark back; allowed, it toggles.
    main.refused = {EA_TIMELINE_EDIT};
    // A checkable action flips its own check mark before the handler runs. When the lock refuses,
    // the handler has to flip it back, or the mark would disagree with m_bLoop.
    wnd->m_pLoopAct->trigger();
    EXPECT_TRUE(wnd->m_bLoop);
    EXPECT_TRUE(wnd->m_pLoopAct->isChecked());
    main.refused.clear();
    wnd->m_pLoopAct->trigger();
    EXPECT_FALSE(wnd->m_bLoop);
    EXPECT_FALSE(wnd->m_pLoopAct->isChecked());

    // Markers: the pause toggle and the time field.
    CTimeMarker* marker = wnd->ruler()->AddMarker(4000);
    wnd->ruler()->SetSelMarker(0);
    main.refused = {EA_TIMELINE_EDIT};
    QTest::mouseClick(wnd->m_pPauseMarkerBtn, Qt::LeftButton);
    EXPECT_FALSE(marker->pause);
    EXPECT_FALSE(wnd->m_pPauseMarkerBtn->isChecked());
    main.refused.clear();
    QTest::mouseClick(wnd->m_pPauseMarkerBtn, Qt::LeftButton);
    EXPECT_TRUE(marker->pause);
    const int undo = wnd->UndoCount();
    // Emits the field's signal directly, which tests the window's reaction without typing into the
    // field.
    emit wnd->m_pMarkerTimeEdit->timeChanged(5000);
    EXPECT_EQ(marker->time, 5000);
    EXPECT_EQ(wnd->UndoCount(), undo + 1);
    QTest::mouseClick(wnd->m_pRemoveMarkerBtn, Qt::LeftButton);
    EXPECT_TRUE(wnd->ruler()->GetMarkers().isEmpty());
    EXPECT_EQ(wnd->m_pMarkerList->count(), 0);

    // Blocks: the end field sets the length; Remove deletes the selected block.
    CTimeLineCtrl* editor = wnd->editor();
    CTimeBlock* block = editor->lines[0]->blocks.first();
    // Aims at 3000 ms on the ruler, at mid-height of the first line, which falls inside its block.
    QTest::mouseClick(editor, Qt::LeftButton, {},
                      QPoint(wnd->ruler()->GetTimeAbscisse(3000), editor->lines[0]->rect.center().y()));
    // The end field and the Remove button act on the current block, so the rest makes no sense if
    // the click missed.
    ASSERT_EQ(editor->curBlock, block);
    emit wnd->m_pStopEdit->timeChanged(5000);
    // The block starts at 2000, so an end at 5000 makes it 3000 long.
    EXPECT_EQ(block->length, 3000);
    EXPECT_EQ(wnd->m_pBlockLenEdit->time(), 3000);
    QTest::mouseClick(wnd->m_pRemoveBlockBtn, Qt::LeftButton);
    EXPECT_TRUE(editor->lines[0]->blocks.isEmpty());
}

} // namespace
