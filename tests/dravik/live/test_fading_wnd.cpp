// The crossfade: which scenes take part and which one the window follows, its run on the
// show's own tick, Pause, End and Stop, and the crossfader held by hand.

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "support/windows/FadingKit.h"
#include "widgets/HWideSlider.h"
#include "widgets/TimeWidget.h"

namespace {

using FadingWndTest = FadingWindowTest;

TEST_F(FadingWndTest, StartFollowsTheLongestScene)
{
    CScene* a = AddScene("A", true);
    CScene* b = AddScene("B", false);
    ListOut(a, 1000, 2000);
    ListIn(b, 0, 3000);
    Rebuild();
    QTest::mouseClick(wnd->PlayStopButton(), Qt::LeftButton);
    ASSERT_TRUE(wnd->IsFading());
    // Equal totals: the fade-out scene is the one shown.
    EXPECT_EQ(wnd->DisplayScene(), a);
    EXPECT_TRUE(Plays(b));
    EXPECT_TRUE(b->customFade);
    EXPECT_EQ(host.Take(), QStringList({"out play 1"}));
    EXPECT_FALSE(wnd->OutList()->isEnabled() || wnd->InList()->isEnabled());
    EXPECT_TRUE(wnd->PauseButton()->isEnabled() && wnd->EndButton()->isEnabled());
    EXPECT_FALSE(wnd->AddButton()->isEnabled() || wnd->InvertButton()->isEnabled());
    EXPECT_EQ(wnd->PlayStopButton()->toolTip(), QStringLiteral("Stop"));

    // The playback reports the time counted before each tick: 60 ticks in, 1475 ms.
    Tick(60);
    EXPECT_EQ(wnd->Crossfader()->GetValue(), 49);
    Tick();
    EXPECT_EQ(wnd->Crossfader()->GetValue(), 50);
    EXPECT_EQ(wnd->TimeDisplay()->m_strTime, QStringLiteral("00:01:50"));
}

TEST_F(FadingWndTest, WhoTakesPart)
{
    // Two fade-out scenes of one total: the first in show order is followed.
    CScene* first = AddScene("first", true);
    CScene* second = AddScene("second", true);
    // Checked on both sides (stored data only): it fades out only.
    CScene* both = AddScene("both", true);
    // Fade-ins that already play or cannot play stay out.
    CScene* playing = AddScene("playing", true);
    CScene* empty = page->AddScene(QStringLiteral("empty"), false);
    CScene* idle = AddScene("idle out", false);
    ListOut(second, 0, 2000);
    ListOut(first, 500, 1500);
    ListOut(both, 0, 100);
    ListIn(both, 0, 5000);
    ListIn(playing, 0, 5000);
    ListIn(empty, 0, 5000);
    ListOut(idle, 0, 9000);
    Rebuild();
    wnd->Play();
    ASSERT_TRUE(wnd->IsFading());
    EXPECT_EQ(wnd->DisplayScene(), first);
    EXPECT_EQ(wnd->FadeOutScenes(), QList<CScene*>({first, second, both}));
    EXPECT_TRUE(wnd->FadeInScenes().isEmpty());
    EXPECT_TRUE(Plays(playing));
}

TEST_F(FadingWndTest, ATotalOfNothingSwitchesAtOnce)
{
    CScene* out = AddScene("out", true);
    CScene* in = AddScene("in", false);
    ListOut(out, 0, 0);
    ListIn(in, 0, 0);
    Rebuild();
    wnd->Play();
    EXPECT_FALSE(wnd->IsFading());
    EXPECT_TRUE(host.Take().isEmpty());
    Tick();
    EXPECT_FALSE(Plays(out));
    EXPECT_TRUE(Plays(in));
    // Nothing checked: nothing at all.
    out->checkOutList = in->checkInList = false;
    wnd->Play();
    EXPECT_FALSE(wnd->IsFading());
}

TEST_F(FadingWndTest, TheDisplaySceneEndsTheCrossfade)
{
    CScene* a = AddScene("A", true);
    ListOut(a, 0, 500);
    Rebuild();
    wnd->Play();
    host.Take();
    Tick(30);
    EXPECT_FALSE(Plays(a));
    EXPECT_FALSE(wnd->IsFading());
    EXPECT_EQ(host.Take(), QStringList({"out stop 1", "out play 0", "out cursor 0 0..100"}));
    EXPECT_EQ(wnd->Crossfader()->GetValue(), 0);
    EXPECT_EQ(wnd->PlayStopButton()->toolTip(), QStringLiteral("Play"));
    EXPECT_TRUE(wnd->OutList()->isEnabled());
    EXPECT_FALSE(a->customFade);
}

TEST_F(FadingWndTest, PauseHoldsEveryScene)
{
    CScene* a = AddScene("A", true);
    CScene* b = AddScene("B", false);
    ListOut(a, 0, 2000);
    ListIn(b, 400, 3000);
    Rebuild();
    wnd->Play();
    Tick(20);
    QTest::mouseClick(wnd->PauseButton(), Qt::LeftButton);
    EXPECT_TRUE(wnd->IsPaused());
    EXPECT_TRUE(wnd->PauseButton()->isChecked());
    const int out = a->fadeOutElapsed;
    const int in = b->delayInElapsed + b->fadeInElapsed;
    Tick(20);
    EXPECT_EQ(a->fadeOutElapsed, out);
    EXPECT_EQ(b->delayInElapsed + b->fadeInElapsed, in);
    QTest::mouseClick(wnd->PauseButton(), Qt::LeftButton);
    EXPECT_FALSE(wnd->IsPaused());
    Tick();
    EXPECT_EQ(a->fadeOutElapsed, out + 25);
    EXPECT_EQ(host.Take(), QStringList({"out play 1", "out play 0", "out play 1"}));
}

TEST_F(FadingWndTest, EndAndStop)
{
    // End: the fade-ins stand at their full level on the next tick and end their fade.
    CScene* a = AddScene("A", true);
    CScene* b = AddScene("B", false);
    ListOut(a, 0, 3000);
    ListIn(b, 1000, 3000);
    Rebuild();
    wnd->Play();
    Tick(4);
    QTest::mouseClick(wnd->EndButton(), Qt::LeftButton);
    EXPECT_FALSE(wnd->IsFading());
    EXPECT_EQ(b->delayInElapsed, 1000);
    EXPECT_EQ(b->fadeInElapsed + 40, b->fadeInDuration);
    Tick(2);
    EXPECT_FALSE(b->fadingIn);
    EXPECT_TRUE(Plays(b));
    EXPECT_FALSE(Plays(a));

    // Stop: every scene ends at once, without its own fade.
    CScene* c = AddScene("C", true);
    CScene* d = AddScene("D", false);
    a->checkOutList = b->checkInList = false;
    ListOut(c, 0, 3000);
    ListIn(d, 0, 3000);
    wnd->Play();
    ASSERT_TRUE(wnd->IsFading());
    Tick(4);
    QTest::mouseClick(wnd->PlayStopButton(), Qt::LeftButton);
    EXPECT_FALSE(wnd->IsFading());
    Tick();
    EXPECT_FALSE(Plays(c));
    EXPECT_FALSE(Plays(d));
}

TEST_F(FadingWndTest, LearnTakesThePlayStopPress)
{
    CScene* a = AddScene("A", true);
    ListOut(a, 0, 3000);
    host.learn = true;
    QTest::mouseClick(wnd->PlayStopButton(), Qt::LeftButton);
    EXPECT_FALSE(wnd->IsFading());
    host.learn = false;
    QTest::mouseClick(wnd->PlayStopButton(), Qt::LeftButton);
    host.learn = true;
    host.Take();
    QTest::mouseClick(wnd->PlayStopButton(), Qt::LeftButton);
    EXPECT_TRUE(wnd->IsFading());
    EXPECT_EQ(host.Take(), QStringList({"learn stop"}));
}

TEST_F(FadingWndTest, CrossfaderByHand)
{
    CScene* a = AddScene("A", true);
    CScene* b = AddScene("B", false);
    CScene* shortIn = AddScene("short", false);
    ListOut(a, 1000, 9000);
    ListIn(b, 0, 5000);
    ListIn(shortIn, 0, 2000);
    Rebuild();
    CHWideSlider* slider = wnd->Crossfader();

    // From idle: pressed and moved to 1 starts it, every scene at 1 % of 10 s.
    wnd->OnSliderPressed();
    slider->SetValue(1, true);
    ASSERT_TRUE(wnd->IsFading());
    EXPECT_EQ(a->delayOutElapsed, 100);
    EXPECT_EQ(a->fadeOutElapsed, 0);
    EXPECT_EQ(b->fadeInElapsed, 100);
    EXPECT_EQ(host.Take(), QStringList({"out play 1", "out cursor 1 0..100"}));
    // Held: the scenes stand still and the reports leave the crossfader alone.
    Tick(4);
    EXPECT_EQ(b->fadeInElapsed, 100);
    EXPECT_EQ(slider->GetValue(), 1);

    // Half-way: the short fade-in is held 40 ms short of its fade.
    slider->SetValue(50, true);
    EXPECT_EQ(a->fadeOutElapsed, 4000);
    EXPECT_EQ(b->fadeInElapsed, 4960);
    EXPECT_EQ(shortIn->fadeInElapsed, 1960);
    EXPECT_TRUE(shortIn->fadingIn);
    wnd->OnSliderReleased();
    Tick();
    EXPECT_EQ(a->fadeOutElapsed, 4025) << "released, the crossfade runs on";
    Tick();
    EXPECT_FALSE(shortIn->fadingIn) << "its fade ends once released";

    // Above 99: the fade-out that began ends, the crossfader counts as released.
    wnd->OnSliderPressed();
    slider->SetValue(100, true);
    slider->SetValue(30, true);
    EXPECT_EQ(a->fadeOutElapsed, a->fadeOutDuration);
    Tick(2);
    EXPECT_FALSE(Plays(a));
    EXPECT_TRUE(Plays(b));
}

TEST_F(FadingWndTest, AboveNinetyNineRightAfterTheStartLeavesTheFadeOuts)
{
    CScene* a = AddScene("A", true);
    ListOut(a, 0, 1000);
    CScene* b = AddScene("B", false);
    ListIn(b, 0, 2000);
    Rebuild();
    wnd->OnSliderPressed();
    wnd->Crossfader()->SetValue(100, true);
    EXPECT_EQ(a->fadeOutElapsed, 0);
    Tick();
    EXPECT_TRUE(Plays(a)) << "not yet advanced: it runs its own course";
}

TEST_F(FadingWndTest, APausedCrossfadeStaysPausedUnderTheCrossfader)
{
    CScene* a = AddScene("A", true);
    ListOut(a, 0, 4000);
    Rebuild();
    wnd->Play();
    Tick(4);
    wnd->PausePlaying();
    // The real press, drag and release of the crossfader.
    CHWideSlider* slider = wnd->Crossfader();
    const QPoint middle = slider->rect().center();
    QTest::mousePress(slider, Qt::LeftButton, {}, middle);
    QTest::mouseMove(slider, middle + QPoint(40, 0));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, middle + QPoint(40, 0));
    EXPECT_TRUE(wnd->IsPaused());
    EXPECT_TRUE(a->pause);
    const int held = a->fadeOutElapsed;
    EXPECT_EQ(held, std::min(4000 - 40, 4000 * slider->GetValue() / 100));
    Tick(4);
    EXPECT_EQ(a->fadeOutElapsed, held);
}

TEST_F(FadingWndTest, AShortFadeIsNeverSetBelowNothing)
{
    CScene* a = AddScene("A", true);
    CScene* b = AddScene("B", false);
    ListOut(a, 0, 1000);
    ListIn(b, 0, 20);
    Rebuild();
    wnd->OnSliderPressed();
    wnd->Crossfader()->SetValue(50, true);
    EXPECT_EQ(b->fadeInElapsed, 0);
}

TEST_F(FadingWndTest, EditModeDisablesPlayAndRebuildsTheEditedScenesList)
{
    CScene* a = AddScene("A", true);
    ListOut(a, 0, 1000);
    Rebuild();
    wnd->SetEditMode(true);
    EXPECT_FALSE(wnd->PlayStopButton()->isEnabled());
    a->name = QStringLiteral("renamed");
    show.editScene = a;
    wnd->SetEditMode(false);
    EXPECT_TRUE(wnd->PlayStopButton()->isEnabled());
    EXPECT_EQ(wnd->OutList()->item(0, CFadingSceneList::COL_NAME)->text(), QStringLiteral("P - renamed"));
    // The edited scene stays out of a crossfade.
    wnd->Play();
    EXPECT_FALSE(wnd->IsFading());
}

} // namespace
