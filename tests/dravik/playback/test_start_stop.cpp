/*
 * Starts, stops, releases and removes scenes on a two-page show and checks what the pages, the
 * show and a log of window calls report. A start puts a scene among the playing ones at once. A
 * stop only enters it in the page's stop list, and the scene goes when the show's timer next runs,
 * or later if it fades out. The tests therefore look at the state both before and after a tick.
 * Those that read the log often clear it first, so that the calls of the setup don't count.
 */
#include <gtest/gtest.h>

#include <QList>

#include <initializer_list>

#include "support/ProgrammerKit.h"
#include "support/FakeShowLinks.h"
#include "support/SceneKit.h"
#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "show/Page.h"
#include "show/TriggerButton.h"

namespace {
const int kTick = 25;

// Two pages after the effects page; scenes of one empty step that drive the given
// addresses of universe 0, played by the real tick.
class StartStopTest : public ::testing::Test
{
protected:
    // The name comes from the page's scene count, so the first scene of a page is S0. UpdateLen
    // runs after the step and the channels are in place. A test that adds another step has to call
    // it again.
    CScene* Add(CPage* page, std::initializer_list<int> addresses = {}, int wait = 1000)
    {
        CScene* scene = page->AddScene(QStringLiteral("S%1").arg(page->scenes.size()), false);
        CSceneKit::AddStep(*scene, {})->waitTime = wait;
        for (int a : addresses)
            scene->SetActivChannel(0, a, true);
        scene->UpdateLen();
        return scene;
    }
    // The first -1 stands where a step index can be given: passing 1 there makes steps.at(1) the
    // current step. The first flag asks for a custom fade and the last one is the toggle argument,
    // both off here.
    bool Start(CPage* page, CScene* scene) { return page->StartPlaying(scene, -1, -1, false, false, false); }
    // Advances in whole ticks and rounds up: 100 gives four timer calls of 25 ms, and 30 would
    // give two.
    void Tick(int ms)
    {
        for (int t = 0; t < ms; t += kTick)
            show.OnTimer(kTick);
    }
    static bool Plays(const CPage* page, const CScene* scene) { return page->HasPlayingScene(scene); }
    // A scene can be both playing and stopping. That is the state between StopPlaying and the tick
    // that takes it out.
    static bool Stopping(const CPage* page, CScene* scene) { return page->stopScenes.contains(scene); }

    // Must stay the first member: show, fake and the pages are initialised from it in declaration
    // order, and it is destroyed after them.
    CSceneKit kit;
    CShow& show = kit.show();
    CFakeShowLinks fake{show};
    CPage* p1 = show.AddPage(QStringLiteral("P1"));
    CPage* p2 = show.AddPage(QStringLiteral("P2"));
};

TEST_F(StartStopTest, StartingAPlayingSceneRestartsItInPlace)
{
    CScene* scene = Add(p1);
    CSceneKit::AddStep(*scene, {});
    scene->UpdateLen();
    ASSERT_TRUE(Start(p1, scene));
    // Kept so that the lists can be compared by pointer after the restart; a new play object in
    // place of the old one would fail the test.
    CPlayScene* play = p1->GetPlayingScene(scene);
    Tick(500);

    // Step 1 is requested while step 0 is running. One entry remains in each list, yet the main
    // window is told of a start a second time.
    ASSERT_TRUE(p1->StartPlaying(scene, 1, -1, false, false, false));
    EXPECT_EQ(p1->playingScenes, QList<CPlayScene*>{play});
    EXPECT_EQ(show.playingScenes, QList<CPlayScene*>{play});
    EXPECT_EQ(scene->curStep, scene->steps.at(1));
    EXPECT_EQ(fake.log.Count("MainWnd.StartPlaying"), 2);

    // Nothing that cannot play starts, and nothing changes.
    CScene* empty = p1->AddScene(QStringLiteral("Empty"), false);
    EXPECT_FALSE(Start(p1, empty));
    EXPECT_FALSE(Start(p1, nullptr));
    EXPECT_EQ(p1->playingScenes.size(), 1);
    // Stopping a scene that isn't playing reports false instead of succeeding silently.
    EXPECT_FALSE(p1->StopPlaying(empty, false, false, true, true, true));
}

TEST_F(StartStopTest, AStopLeavesAtTheNextTickAndTheShowFallsIdle)
{
    CScene* scene = Add(p1);
    ASSERT_TRUE(Start(p1, scene));
    EXPECT_TRUE(show.playing);
    EXPECT_TRUE(p1->playing);
    EXPECT_EQ(fake.log.Args("MainWnd.StartPlaying"), ShowArgs({p1, scene}));

    fake.log.Clear();
    ASSERT_TRUE(p1->StopPlaying(scene, false, false, true, true, true));
    // Nothing has ticked yet, so the scene still plays and the log holds just the trigger-out
    // call. The stop notices to the page window and the main window come with the tick.
    EXPECT_TRUE(Plays(p1, scene));
    EXPECT_EQ(fake.log.Names(), QStringList{"MainWnd.TriggerOutScene"});
    Tick(kTick);
    EXPECT_FALSE(Plays(p1, scene));
    EXPECT_TRUE(show.playingScenes.isEmpty());
    EXPECT_FALSE(p1->playing);
    EXPECT_FALSE(p1->stopPending);
    // The last scene leaving clears the page's playing flag and then shows in the show's flag as
    // well, since no other page plays.
    EXPECT_FALSE(show.playing);
    EXPECT_EQ(fake.log.Args("PageWnd.StopPlayingScene"), ShowArgs({p1, scene}));
    EXPECT_EQ(fake.log.Count("MainWnd.OnStopPlayingScene"), 1);
    EXPECT_EQ(fake.log.Count("MainWnd.StopPlaying"), 1);
}

TEST_F(StartStopTest, ReleaseModesStopOnlyTheirScenesOfThePage)
{
    // The starter drives address 10; `shared` too, `other` does not and has release mode 2;
    // on the other page `far` drives 10 as well. The release list names `other` and `far`.
    struct Case {
        int mode;
        bool shared, other;
    };
    // The modes don't add up like bits: 3 stops what 1 and 2 stop, but 7 stops nothing. The row
    // for mode 0 also shows that starting `other`, whose own mode is 2, leaves `shared` running.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true},
                          {3, true, true},   {4, false, true}, {7, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CScene* starter = Add(p1, {10});
        CScene* shared = Add(p1, {10});
        CScene* other = Add(p1, {20});
        CScene* far = Add(p2, {10});
        other->releaseMode = 2;
        starter->releaseMode = c.mode;
        // `far` is in the list and also shares address 10, yet it must keep playing in every row,
        // because a release stays within the page of the starter.
        starter->releaseList = {other, far};
        for (CScene* s : {shared, other})
            ASSERT_TRUE(Start(p1, s));
        ASSERT_TRUE(Start(p2, far));

        ASSERT_TRUE(Start(p1, starter));
        EXPECT_EQ(Stopping(p1, shared), c.shared);
        EXPECT_EQ(Stopping(p1, other), c.other);
        EXPECT_FALSE(Stopping(p1, starter));
        EXPECT_FALSE(Stopping(p2, far));

        // A start with a custom fade leaves the others alone.
        starter->releaseMode = 3;
        // Empties the show before the second half; without the tick the scenes would still be
        // playing when `shared` is started again.
        show.ReleasePlayingScenes();
        Tick(kTick);
        ASSERT_TRUE(Start(p1, shared));
        // Mode 3 stopped `shared` in the table above, so the custom fade flag is what makes the
        // difference here.
        ASSERT_TRUE(p1->StartPlaying(starter, -1, -1, true, false, false));
        EXPECT_FALSE(Stopping(p1, shared));
        show.ReleasePlayingScenes();
        Tick(kTick);
        // The next row adds new scenes to the same pages and relies on nothing from this one still
        // playing.
        ASSERT_FALSE(show.playing);
    }
}

TEST_F(StartStopTest, ASecondStopEndsAFadeOutAtTheNextTick)
{
    CScene* once = Add(p1);
    CScene* twice = Add(p1);
    for (CScene* s : {once, twice}) {
        s->fadeOutTime = 2000;
        ASSERT_TRUE(Start(p1, s));
    }
    Tick(100);
    for (CScene* s : {once, twice})
        ASSERT_TRUE(p1->StopPlaying(s, false, false, true, true, true));
    // Halfway through the 2000 ms fade, so both scenes must still be there.
    Tick(1000);
    EXPECT_TRUE(Plays(p1, once));
    EXPECT_TRUE(Plays(p1, twice));

    EXPECT_TRUE(p1->StopPlaying(twice, false, false, true, true, true));
    // The second stop shortens the fade of the entry already in the list and doesn't add a
    // duplicate.
    EXPECT_EQ(p1->stopScenes.count(twice), 1);
    Tick(kTick);
    EXPECT_FALSE(Plays(p1, twice));
    EXPECT_TRUE(Plays(p1, once));
    // With the ticks before it this makes 1000 + 25 + 1100 = 2125 ms since the first stop, just
    // past the 2000 ms fade of `once`.
    Tick(1100);
    EXPECT_FALSE(Plays(p1, once));
}

TEST_F(StartStopTest, ReleaseAllIgnoresFadeOutsAndSparesWhatAButtonStarts)
{
    CScene* fading = Add(p1);
    CScene* kept = Add(p1);
    CScene* plain = Add(p2);
    fading->fadeOutTime = kept->fadeOutTime = 2000;
    auto* copy = new CEffectScene(QStringLiteral("Copy"));
    CSceneKit::AddStep(*copy, {});
    copy->UpdateLen();
    show.playingEffects.append(copy);
    for (CScene* s : {fading, kept})
        ASSERT_TRUE(Start(p1, s));
    ASSERT_TRUE(PlayCopyOnPage(p1, copy));
    ASSERT_TRUE(Start(p2, plain));
    // One already fades out: the release ends its fade too.
    Tick(100);
    ASSERT_TRUE(p1->StopPlaying(fading, false, false, true, true, true));
    Tick(100);

    CTriggerButton* button = p2->AddTriggerButton(QStringLiteral("B"));
    // The three lists are parallel: entry 0 starts `kept`, entry 1 only stops `fading`. Being
    // listed isn't enough to be spared, the start flag must be set.
    button->pages = {p1, p1};
    button->scenes = {kept, fading};
    button->startFlags = {true, false};
    show.ReleasePlayingScenes(button);
    // One tick of 25 ms is far shorter than the 2000 ms fade, so `fading` can be gone only because
    // the release skips the fade.
    Tick(kTick);
    EXPECT_FALSE(Plays(p1, fading));
    EXPECT_FALSE(Plays(p2, plain));
    EXPECT_TRUE(Plays(p1, kept));
    EXPECT_TRUE(Plays(p1, copy));

    // Without a button nothing is spared by a start flag, so `kept` goes too. The effect copy
    // stays in both releases.
    show.ReleasePlayingScenes();
    Tick(kTick);
    EXPECT_FALSE(Plays(p1, kept));
    EXPECT_TRUE(Plays(p1, copy));
}

TEST_F(StartStopTest, TriggerButtonOnStartsAndStopsOffStopsEveryEntry)
{
    CScene* started = Add(p1);
    CScene* stopped = Add(p2);
    ASSERT_TRUE(Start(p2, stopped));
    CTriggerButton* button = p1->AddTriggerButton(QStringLiteral("B"));
    button->pages = {p1, p2};
    button->scenes = {started, stopped};
    button->startFlags = {true, false};
    button->go = true;
    button->goTime = 4000;

    // One press handles both entries by their flags, across pages, and passes the button's goTime
    // on to the time line.
    p1->TriggerButton(0, true);
    EXPECT_TRUE(Plays(p1, started));
    EXPECT_TRUE(Stopping(p2, stopped));
    EXPECT_EQ(fake.log.Args("TimeLineWnd.Go"), QVariantList{ShowArg(4000)});
    EXPECT_EQ(fake.log.Args("PageWnd.StartPlayingScene"), ShowArgs({p1, started}));
    EXPECT_EQ(fake.log.Args("MainWnd.TriggerOutButton"), (QVariantList{ShowArg(p1), ShowArg(button), ShowArg(true)}));
    EXPECT_TRUE(show.mainWndFlags.modified);
    // Lets `stopped` leave its page, so that the start below is a fresh one.
    Tick(kTick);

    // Off stops the scenes it only stops, too.
    ASSERT_TRUE(Start(p2, stopped));
    fake.log.Clear();
    p1->TriggerButton(0, false);
    EXPECT_TRUE(Stopping(p1, started));
    EXPECT_TRUE(Stopping(p2, stopped));
    EXPECT_EQ(fake.log.Count("TimeLineWnd.Stop"), 1);

    // Another index does nothing.
    fake.log.Clear();
    // The page has a single button, so 1 and -1 lie just outside the valid index 0 on either side.
    p1->TriggerButton(1, true);
    p1->TriggerButton(-1, false);
    EXPECT_TRUE(fake.log.calls.isEmpty());
}

TEST_F(StartStopTest, AButtonShowsOffOnlyOnceItsStartScenesAreDone)
{
    CScene* a = Add(p1);
    CScene* b = Add(p2);
    CScene* stopOnly = Add(p1);
    CScene* unlisted = Add(p1);
    CTriggerButton* button = p1->AddTriggerButton(QStringLiteral("B"));
    button->pages = {p1, p2, p1};
    button->scenes = {a, b, stopOnly};
    button->startFlags = {true, true, false};
    ASSERT_TRUE(Start(p2, b));
    ASSERT_TRUE(Start(p1, stopOnly));

    // The scene passed in is treated as already finished; the answer is true only if no other
    // start scene of the button plays. An unlisted scene gets false, and null exempts nothing, so
    // `b` blocks it until it has left.
    EXPECT_FALSE(button->StopButton(a));         // b still plays
    EXPECT_FALSE(button->StopButton(unlisted));
    EXPECT_TRUE(button->StopButton(b));          // a scene that only stops does not count
    EXPECT_FALSE(button->StopButton(nullptr));
    ASSERT_TRUE(p2->StopPlaying(b, false, false, true, true, true));
    Tick(kTick);
    EXPECT_TRUE(button->StopButton(a));
    EXPECT_TRUE(button->StopButton(nullptr));
}

TEST_F(StartStopTest, MidiRules)
{
    enum Outcome { NOTHING, STARTS, STOPS };
    struct Case {
        const char* name;
        eMidiCmdType type;
        int value;
        bool autoRelease, midiRelease, onOff, playing;
        Outcome outcome;
    };
    // Both ends of the range 10 to 20 belong to it: 10 keeps a control playing, 9 and 21 stop it.
    // A note with value 0 counts as note off.
    const Case cases[] = {
        {"note on starts", MIDI_CMD_NOTE, 100, false, false, false, false, STARTS},
        {"note on leaves a playing scene", MIDI_CMD_NOTE, 100, false, false, false, true, NOTHING},
        {"note on toggles with on/off", MIDI_CMD_NOTE, 100, false, false, true, true, STOPS},
        {"note on does not toggle with auto release", MIDI_CMD_NOTE, 100, true, false, true, true, NOTHING},
        {"note off releases with auto release", MIDI_CMD_NOTE, 0, true, false, false, true, STOPS},
        {"note off releases with the MIDI release flag", MIDI_CMD_NOTE, 0, false, true, false, true, STOPS},
        {"note off without release", MIDI_CMD_NOTE, 0, false, false, true, true, NOTHING},
        {"note off does not start", MIDI_CMD_NOTE, 0, true, false, false, false, NOTHING},
        {"control inside the range starts", MIDI_CMD_CONTROL, 20, false, false, false, false, STARTS},
        {"control inside the range leaves it playing", MIDI_CMD_CONTROL, 10, false, false, true, true, NOTHING},
        {"control below the range stops", MIDI_CMD_CONTROL, 9, false, false, false, true, STOPS},
        {"control above the range stops", MIDI_CMD_CONTROL, 21, false, false, false, true, STOPS},
        {"control outside the range does not start", MIDI_CMD_CONTROL, 30, false, false, false, false, NOTHING},
        {"program starts", MIDI_CMD_PROGRAM, 0, false, false, false, false, STARTS},
        {"program toggles with on/off", MIDI_CMD_PROGRAM, 0, false, false, true, true, STOPS},
        {"program leaves a playing scene", MIDI_CMD_PROGRAM, 0, false, false, false, true, NOTHING},
        {"no kind", MIDI_CMD_NONE, 100, false, false, true, false, NOTHING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CScene* scene = Add(p1);
        scene->trigger.midiTrigger.ucMin = 10;
        scene->trigger.midiTrigger.ucMax = 20;
        scene->trigger.midiTrigger.bNoteAutoRelease = c.midiRelease;
        scene->trigger.bAutoRelease = c.autoRelease;
        scene->trigger.bOnOff = c.onOff;
        if (c.playing) {
            ASSERT_TRUE(Start(p1, scene));
        }
        // The result is true only for a start. A stop and no action both give false, so the stop
        // list below tells them apart.
        EXPECT_EQ(p1->StartMidiScene(scene, c.type, c.value), c.outcome == STARTS);
        EXPECT_EQ(Plays(p1, scene), c.playing || c.outcome == STARTS);
        EXPECT_EQ(Stopping(p1, scene), c.outcome == STOPS);
        // Clears the page for the next row, as the scenes of earlier rows remain on it.
        show.ReleasePlayingScenes();
        Tick(kTick);
    }
}

TEST_F(StartStopTest, BeatModeFiveLatchesOnTheFirstToggleAndOffOnTheSecond)
{
    CScene* scene = Add(p1);
    scene->beatMode = 5;
    ASSERT_TRUE(p1->ShortCut(scene, true, false, false));
    EXPECT_TRUE(scene->toggleLatch);

    fake.log.Clear();
    // The second toggle returns false and drops the latch within the call, without waiting for a
    // tick.
    EXPECT_FALSE(p1->StartPlaying(scene, -1, -1, false, false, true));
    EXPECT_FALSE(scene->toggleLatch);
    EXPECT_EQ(fake.log.Names(), QStringList{"PageWnd.StopPlayingScene"});
    // Without the toggle argument no latch is set; a stop that resets it clears it.
    ASSERT_TRUE(Start(p1, scene));
    EXPECT_FALSE(scene->toggleLatch);
    ASSERT_TRUE(p1->StartPlaying(scene, -1, -1, false, false, true));
    ASSERT_TRUE(scene->toggleLatch);
    ASSERT_TRUE(p1->StopPlaying(scene, false, false, false, false, true));
    EXPECT_FALSE(scene->toggleLatch);
}

TEST_F(StartStopTest, AnEffectScenePlaysThroughItsCopies)
{
    auto* effect = show.AddEffectScene();
    EXPECT_FALSE(show.IsPlaying(effect));
    EXPECT_FALSE(show.IsPlaying(nullptr));
    auto* copy = new CEffectScene(QStringLiteral("Copy"));
    copy->sourceScene = effect;
    // The source scene itself is never started; an entry in playingEffects that points back to it
    // is enough for it to count as playing.
    show.playingEffects.append(copy);
    EXPECT_TRUE(show.IsPlaying(effect));

    CScene* scene = Add(p2);
    EXPECT_FALSE(show.IsPlaying(scene));
    ASSERT_TRUE(Start(p1, scene));  // a scene may play on another page than its own
    EXPECT_TRUE(show.IsPlaying(scene));
}

TEST_F(StartStopTest, ASceneRemovedDuringItsFadeOutGoesAtTheNextTick)
{
    CScene* scene = Add(p1);
    scene->fadeOutTime = 2000;
    ASSERT_TRUE(Start(p1, scene));
    Tick(100);
    ASSERT_TRUE(p1->StopPlaying(scene, false, false, true, true, true));
    Tick(100);

    // RemoveScene takes an index into the current page, so the page has to be chosen first.
    show.curPage = p1;
    ASSERT_TRUE(show.RemoveScene(0));
    Tick(kTick);
    EXPECT_FALSE(Plays(p1, scene));
    EXPECT_TRUE(p1->scenes.isEmpty());
}
}
