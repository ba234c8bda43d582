// Leaving the live board on Orbena's real window: whatever the board was playing and
// wherever the tick stood, the output from then on is what the main window shows.

#include "engine/Scene.h"
#include "liveboard/ChannelsWnd.h"
#include "liveboard/DmxChannelsWnd.h"
#include "liveboard/DmxSliderCtrl.h"
#include "liveboard/LiveButtonsWnd.h"
#include "liveboard/LiveWnd.h"
#include "scenes/ScenesWnd.h"
#include "support/windows/OrbenaTickKit.h"

using orbena::Orbena;

namespace {

class LiveBoardExitTest : public OrbenaTickWindowTest
{
protected:
    unsigned char Out(int channel) const { return show->outDmxLevels[0][channel]; }
};

} // namespace

// A scene whose first step holds 200 for 100 ms, then fades to 0 over four seconds. The
// main window shows its first step; the board plays it into the fade and a phone sets a
// live channel; the board closes right after a tick or between two.
TEST_F(LiveBoardExitTest, LeftDuringAFadeTheOutputIsTheShownStep)
{
    for (int between : {0, 13}) {
        SCOPED_TRACE(between);
        Orbena& w = StartTicking();
        show->liveOpts.live = false;
        orbena::CScene* scene = show->AddScene(0, 0, QStringLiteral("Fade"));
        orbena::AddTestStep(scene, 0, 100, {{fixture, {200}}});
        orbena::AddTestStep(scene, 4000, 100000, {{fixture, {0}}});
        scene->live = true;
        w.OnTabPresetChanged(1);   // the channel faders' tab
        w.pScenesWnds[0]->UpdateShow(0);
        Tick();
        ASSERT_EQ(show->curScene, scene);
        ASSERT_EQ(Out(0), 200) << "the main window shows the first step";

        w.Live();
        ASSERT_TRUE(show->mainWndFlags.liveBoard);
        orbena::CLiveButtonsWnd* panel = w.pLiveWnd->AreaPanels().first();
        panel->ShortCut(0, true, false, false);
        for (int i = 0; i < 60; ++i)
            Tick();
        ASSERT_GT(Out(0), 0);
        ASSERT_LT(Out(0), 200) << "the board is in the fade";
        // The phone's channel fader, as its message sets it: out with the next tick.
        show->SetLiveChannel(0, 5, 77, true);
        show->UpdateFixtViewLevels();
        Tick();
        EXPECT_EQ(Out(5), 77);
        // Given once more just before the exit: kept for the board all the same.
        show->SetLiveChannel(0, 5, 78, true);
        show->UpdateFixtViewLevels();

        clock.AdvanceMs(between);
        w.Live();
        ASSERT_FALSE(show->mainWndFlags.liveBoard);
        EXPECT_FALSE(show->playing);
        EXPECT_EQ(show->curScene, scene);
        EXPECT_EQ(Out(0), 200) << "at once";
        for (int i = 0; i < 80; ++i)
            Tick();
        EXPECT_EQ(Out(0), 200) << "and later: nothing fades on";
        EXPECT_EQ(show->sceneDmxLevels[0][0], 200);
        EXPECT_EQ(w.pChannelsWnd->Page()->FaderAt(0)->GetValue(), 200) << "the fader shows what goes out";
        // The live channel belongs to the board: kept, and out again with the board.
        EXPECT_EQ(Out(5), 0);
        EXPECT_EQ(show->liveDmxLevels[0][5], 78);
        w.Live();
        Tick();
        EXPECT_EQ(Out(5), 78);
        w.Live();
        window.reset();
    }
}
