#include "support/FakeShowLinks.h"
#include "support/SceneKit.h"
#include "support/windows/TimeLineKit.h"

namespace {

// The block editor's playback on a show whose scenes can play (one step each), with the
// engine's windows faked around it (the editor takes the time-line control's place).
class TimeLinePlay : public TimeLineEditorTest
{
protected:
    void SetUp() override
    {
        TimeLineEditorTest::SetUp();
        // Scenes that loop for ever: a block of one without a length is open-ended.
        for (CScene* scene : scenes) {
            CSceneKit::AddStep(*scene, {});
            scene->loops = 0;
            scene->UpdateLen();
        }
        editor->pauseAtMarker = [this] { ++pauses; };
        SetLines({LINE_SCENE, LINE_SCENE});
    }
    bool Playing(CScene* scene) const { return page->HasPlayingScene(scene); }
    // Starts the time line made (the page view is told of each), stops the page reported.
    int Count(CScene* scene, bool on) const
    {
        int n = 0;
        for (const SShowCall& call : fake.log.calls) {
            if (on && call.name == "PageWnd.StartPlayingScene" && call.args.value(1) == ShowArg(scene))
                ++n;
            if (!on && call.name == "MainWnd.TriggerOutScene" && call.args.value(1) == ShowArg(scene)
                && call.args.value(2) == ShowArg(false))
                ++n;
        }
        return n;
    }

    CFakeShowLinks fake{show};
    int pauses = 0;
};

TEST_F(TimeLinePlay, PauseMarkersStopTheTickWithoutTouchingBlocks)
{
    CTimeMarker* marker = ruler->AddMarker(10000);
    marker->pause = true;
    AddBlock(0, 9000, 3000, scenes[0]);
    const struct { int t; bool noPause; int pauses; bool playing; } ticks[] = {
        {9961, false, 1, false}, {10039, false, 2, false}, {10000, true, 2, true}, {10040, false, 2, true}};
    for (const auto& tick : ticks) {
        editor->OnPlayTime(tick.t, tick.noPause);
        EXPECT_EQ(pauses, tick.pauses) << tick.t;
        EXPECT_EQ(Playing(scenes[0]), tick.playing) << tick.t;
    }
}

TEST_F(TimeLinePlay, BlocksStartAndStopTheirScenes)
{
    CTimeBlock* block = AddBlock(0, 2000, 4000, scenes[0]);
    editor->StartPlaying(0);
    EXPECT_FALSE(editor->isEnabled());
    editor->OnPlayTime(1960, false);
    EXPECT_FALSE(Playing(scenes[0]));
    editor->OnPlayTime(2000, false);
    EXPECT_TRUE(Playing(scenes[0]));
    EXPECT_TRUE(block->playing);
    editor->OnPlayTime(5999, false);
    EXPECT_EQ(Count(scenes[0], true), 1);
    editor->OnPlayTime(6000, false);
    EXPECT_FALSE(block->playing);
    EXPECT_EQ(Count(scenes[0], false), 1);

    // A jump back into the block plays it again.
    editor->OnPlayTime(3000, true);
    EXPECT_TRUE(block->playing);
    editor->StopPlaying();
    EXPECT_TRUE(editor->isEnabled());
}

TEST_F(TimeLinePlay, TouchingBlocksOfOneSceneAndOpenEnds)
{
    AddBlock(0, 0, 4000, scenes[1]);
    AddBlock(1, 4000, 4000, scenes[1]);
    CTimeBlock* open = AddBlock(0, 12000, -1, scenes[2]);
    editor->StartPlaying(0);
    for (int t = 0; t <= 8000; t += 1000)
        editor->OnPlayTime(t, false);
    EXPECT_EQ(Count(scenes[1], true), 1);
    EXPECT_EQ(Count(scenes[1], false), 1);
    ASSERT_EQ(open->stop, -1);
    editor->OnPlayTime(ruler->GetTimeMax(), false);
    EXPECT_FALSE(open->playing);
    EXPECT_EQ(Count(scenes[2], true), 0);
}

TEST_F(TimeLinePlay, SceneAlreadyPlayingIsNotRestartedButStopped)
{
    page->ShortCut(scenes[0], true, false, true);
    fake.log.Clear();
    AddBlock(0, 1000, 1000, scenes[0]);
    editor->StartPlaying(0);
    editor->OnPlayTime(1000, false);
    EXPECT_EQ(Count(scenes[0], true), 0);
    editor->OnPlayTime(2000, false);
    EXPECT_EQ(Count(scenes[0], false), 1);
}

TEST_F(TimeLinePlay, RecordingMakesBlocks)
{
    AddBlock(0, 10000, 10000, scenes[0]);
    ruler->SetCurTime(12000, false);
    EventLog events(editor.get());
    editor->AddRecordedScene(page, scenes[1], true);
    ASSERT_EQ(editor->lines[1]->blocks.size(), 1);
    CTimeBlock* recorded = editor->lines[1]->blocks[0];
    EXPECT_EQ(recorded->start, 12000);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].first, 0);
    ruler->SetCurTime(15000, false);
    editor->AddRecordedScene(page, scenes[1], false);
    EXPECT_EQ(recorded->stop, 15000);
    EXPECT_EQ(events.last().first, 1);

    // Every line busy after the cursor: a new line takes the block.
    ruler->SetCurTime(14000, false);
    editor->AddRecordedScene(page, scenes[2], true);
    ASSERT_EQ(editor->lines.size(), 3);
    EXPECT_EQ(editor->lines[2]->blocks.size(), 1);

    // Where a block of the scene starts already: nothing.
    editor->AddRecordedScene(page, scenes[2], true);
    EXPECT_EQ(editor->lines.size(), 3);
    EXPECT_EQ(editor->lines[2]->blocks.size(), 1);

    // Starts made by the playback itself are not recorded: none of the main window's feedback
    // reaches here while the editor plays.
    editor->Record(true);       // the cursor lies in scene 2's block: it starts
    EXPECT_TRUE(Playing(scenes[2]));
}

} // namespace
