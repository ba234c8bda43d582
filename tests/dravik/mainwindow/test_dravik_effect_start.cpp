// A large effect started from the effects grid while scenes play: the tick never waits for
// its frames, the other scenes move on every tick, the effect plays from the tick after its
// frames are ready, and a second press before then leaves nothing playing.

#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include "frame/OBClock.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "show/Page.h"
#include "support/ManualTickClock.h"
#include "support/PixelChaseKit.h"
#include "support/windows/DravikKit.h"

namespace {

// Work meant for the background is held in a list until RunHeld, so each test decides between
// which two ticks the frames become ready. Time comes from a manual clock.
class DravikEffectStartTest : public DravikWindowTest
{
protected:
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        Dravik& w = StartedDriven({"NbUniverses=8"});
        CShow& show = w.show;
        kit = std::make_unique<CPixelChaseKit>(show, 1000);
        kit->chase->column = 0;
        kit->chase->row = 0;
        CPage* page = show.AddPage(QStringLiteral("P1"));
        // The page was added to the show directly, so the pages window has to be brought up to
        // date before its grid is used.
        w.pPagesWnd->UpdateShow();
        a = kit->AddFadingScene(page, kit->FreeUniverse(), 0);
        b = kit->AddFadingScene(page, kit->FreeUniverse(), 1, 600);
        // Keeps the task instead of running it: the effect stays unready for as long as the test
        // likes.
        show.effectStarts.SetRunner([this](std::function<void()> task) { held.push_back(std::move(task)); });
        grid = w.pPagesWnd->pPageWnd;
        grid->resize(700, 400);
        w.pPagesWnd->SetCurTab(0);
        ASSERT_TRUE(grid->bEffectMode);
        ASSERT_FALSE(grid->listSceneRects.isEmpty());
        Tick();
    }
    void TearDown() override
    {
        // Tasks still held are run while the window exists, before the base class takes it down.
        RunHeld();
        DravikWindowTest::TearDown();
    }
    void Tick()
    {
        // The clock moves first, so the tick finds 25 ms elapsed.
        clock.AdvanceMs(25);
        window->OnTimer();
    }
    void RunHeld()
    {
        // The list is emptied before the tasks run. A task that queues another then adds to the
        // new list, not to the one being walked, and that one waits for the next call.
        std::vector<std::function<void()>> run;
        run.swap(held);
        for (const auto& task : run)
            task();
    }
    void PressChase() { QTest::mouseClick(grid, Qt::LeftButton, {}, grid->listSceneRects.at(0).center()); }
    // The levels the two plain scenes put out.
    std::pair<int, int> PlainLevels() const
    {
        // Both scenes fade in the same universe, on channels 0 and 1.
        const unsigned char* universe = window->show.sceneLevels[kit->FreeUniverse()];
        return {universe[0], universe[1]};
    }

    CManualTickClock clock;
    // Declared after the clock it points to, so it is destroyed before it.
    CScopedOBClock scoped{&clock};
    std::unique_ptr<CPixelChaseKit> kit;
    CScene* a = nullptr;
    CScene* b = nullptr;
    CPageWnd* grid = nullptr;
    std::vector<std::function<void()>> held;
};

}  // namespace

TEST_F(DravikEffectStartTest, TheOtherScenesMoveOnEveryTickUntilTheChasePlays)
{
    PressChase();
    ASSERT_EQ(held.size(), 1u) << "1,000 pixels go to the worker";
    EXPECT_TRUE(grid->listPlaying.contains(0)) << "lit from the press";
    std::pair<int, int> before = PlainLevels();
    // Each tick is compared with the one before, so a single stalled tick among the six fails,
    // even if the levels move later.
    for (int i = 0; i < 6; ++i) {
        Tick();
        const std::pair<int, int> now = PlainLevels();
        EXPECT_NE(now.first, before.first) << "tick " << i;
        EXPECT_NE(now.second, before.second) << "tick " << i;
        before = now;
        EXPECT_EQ(kit->PlayingChase(), nullptr);
    }
    // Ready frames alone start nothing; the tick that follows does.
    RunHeld();
    Tick();
    ASSERT_NE(kit->PlayingChase(), nullptr) << "plays from the first tick after its frames";
    EXPECT_EQ(kit->PlayingChase()->steps.size(), 4096);
    EXPECT_TRUE(grid->listPlaying.contains(0));
    const unsigned char* pixels = window->show.sceneLevels[0];
    EXPECT_GT(pixels[0] + pixels[1] + pixels[2], 0);
    const std::pair<int, int> after = PlainLevels();
    EXPECT_NE(after, before) << "the plain scenes still move";
}

TEST_F(DravikEffectStartTest, ASecondPressBeforeTheFramesAreReadyLeavesNothingPlaying)
{
    PressChase();
    Tick();
    // The second press withdraws the pending start, although its task is still held and finishes
    // later.
    PressChase();
    EXPECT_FALSE(grid->listPlaying.contains(0));
    RunHeld();
    // Several ticks, so that a start merely delayed would show up too.
    for (int i = 0; i < 3; ++i)
        Tick();
    EXPECT_EQ(kit->PlayingChase(), nullptr);
    EXPECT_TRUE(window->show.playingEffects.isEmpty());
    EXPECT_FALSE(grid->listPlaying.contains(0));
    // Withdrawing the effect must not stop the plain scenes.
    EXPECT_TRUE(window->show.pages.last()->HasPlayingScene(a));

    // Pressed again, it starts anew.
    PressChase();
    RunHeld();
    Tick();
    EXPECT_NE(kit->PlayingChase(), nullptr);
}
