/*
 * Drives the start, stop and trigger calls of the page grid directly, without mouse events, and
 * checks what they leave behind. A call on the grid goes on to the page or the show, and its
 * result is read from the grid's listPlaying, the page's lists of lit trigger buttons and the
 * fake's log of main window calls. SetUp shows a page of three scenes and then empties the log, so
 * counts start at zero. Tests that time a start/stop button put a virtual clock in place before
 * the first firing and move it by hand.
 */
#include <QLineEdit>

#include "effects/PresetEffect.h"
#include "frame/OBClock.h"
#include "frame/OBTranslate.h"
#include "playback/PlayScene.h"
#include "support/windows/PageWndKit.h"

namespace {

class PageWndPlay : public PageWndTest
{
protected:
    void SetUp() override
    {
        PageWndTest::SetUp();
        page = AddPage(3);
        grid->SetCurPage(page);
        // Cleared after the page is added and shown, so that calls logged by those steps do not
        // enter the counts; the modified flag is reset for the same reason.
        fake.log.Clear();
        show.mainWndFlags.modified = false;
    }
    int Starts() const { return fake.log.Count("MainWnd.StartPlaying"); }
    // The off feedbacks of trigger buttons: (page, button) of each.
    QList<QVariantList> Offs() const
    {
        QList<QVariantList> offs;
        // Argument 2 is the on state, so on feedbacks are skipped. The order of the calls is kept,
        // which lets a test compare the whole list.
        for (const SShowCall& call : fake.log.calls)
            if (call.name == "MainWnd.TriggerOutButton" && !call.args.at(2).toBool())
                offs << QVariantList{call.args.at(0), call.args.at(1)};
        return offs;
    }

    CPage* page = nullptr;
};

TEST_F(PageWndPlay, LockedSceneStartsOnlyWithItsPassword)
{
    CScene* scene = page->scenes.at(1);
    scene->password = QStringLiteral("Gig");
    // Wrong case, right text but the prompt refused, empty text, and last the right one. The cases
    // share one scene and nothing is reset between them, so the case that plays has to come last:
    // after it the scene, the modified flag and the mark stay set.
    const struct { QString typed; bool ok; bool plays; } cases[] = {
        {"gig", true, false}, {"Gig", false, false}, {"", true, false}, {"Gig", true, true}};
    for (const auto& c : cases) {
        AnswerPrompts(c.typed, c.ok);
        grid->StartPlayingScene(1);
        EXPECT_EQ(page->HasPlayingScene(scene), c.plays) << c.typed.toStdString();
        EXPECT_EQ(show.mainWndFlags.modified, c.plays) << c.typed.toStdString();
        EXPECT_EQ(grid->listPlaying.contains(1), c.plays);
    }
    ASSERT_EQ(prompts.size(), 4);
    EXPECT_EQ(prompts.first(), GetOBWord(108) + "|Password :");
    // The placeholder is offered, but what is typed stays hidden.
    EXPECT_EQ(prefills.first(), "password");
    EXPECT_EQ(echoModes.first(), int(QLineEdit::Password));
}

TEST_F(PageWndPlay, AutoReleaseSceneIsNotStartedAgainWhilePlaying)
{
    CScene* held = page->scenes.at(0);
    // Only this flag sets the scene apart from scene 2 below: with it the second start is dropped
    // and one start is logged instead of two.
    held->trigger.bAutoRelease = 1;
    grid->StartPlayingScene(0);
    grid->StartPlayingScene(0);
    EXPECT_EQ(Starts(), 1);
    EXPECT_EQ(grid->listPlaying, QList<int>{0});

    fake.log.Clear();
    grid->StartPlayingScene(2);
    grid->StartPlayingScene(2);
    EXPECT_EQ(Starts(), 2);   // handed to the page again: a restart
    EXPECT_EQ(fake.log.Args("MainWnd.UpdatePlayingScene"), (QVariantList{ShowArg(page->scenes.at(2)), true}));
    EXPECT_TRUE(show.mainWndFlags.levelsChanged);
}

TEST_F(PageWndPlay, StopCallbackUnmarksTheButtonAndTellsTheMainWindow)
{
    grid->StartPlayingScene(1);
    ASSERT_EQ(grid->listPlaying, QList<int>{1});
    // The stop with false takes effect within the call: the mark is gone without a tick in
    // between.
    page->StopScene(page->scenes.at(1), false);
    EXPECT_TRUE(grid->listPlaying.isEmpty());
    EXPECT_EQ(fake.log.Args("MainWnd.UpdatePlayingScene"), (QVariantList{ShowArg(page->scenes.at(1)), false}));
    // Out of range: nothing.
    grid->StopPlayingScene(3);
    // Index 3 is one past the three scenes and -1 lies before them; the one start counted is that
    // of scene 1 above.
    grid->StartPlayingScene(-1);
    EXPECT_EQ(Starts(), 1);
}

TEST_F(PageWndPlay, CallbackForAnotherPageChangesNoButton)
{
    CPage* other = AddPage(2, "Other");
    show.mainWndFlags.levelsChanged = false;
    // This overload reports a start back to the grid. It marks a button only when the page is the
    // one shown, but tells the main window and sets the levels flag for a hidden page too.
    grid->StartPlayingScene(other, other->scenes.at(0));
    EXPECT_TRUE(grid->listPlaying.isEmpty());
    EXPECT_EQ(fake.log.Args("MainWnd.UpdatePlayingScene"), (QVariantList{ShowArg(other->scenes.at(0)), true}));
    EXPECT_TRUE(show.mainWndFlags.levelsChanged);
    // The edited scene is never marked either.
    show.editScene = page->scenes.at(2);
    grid->StartPlayingScene(page, page->scenes.at(2));
    EXPECT_TRUE(grid->listPlaying.isEmpty());
    show.editScene = nullptr;
}

TEST_F(PageWndPlay, StartStopButtonIgnoresFiringsWithinItsSecond)
{
    CVirtualClock clock(5000);
    // Declared after the clock, so it is destroyed before the clock it points to.
    CScopedOBClock scoped(&clock);
    CTriggerButton* button = AddButton(page, CTriggerButton::MODE_START_STOP);
    AddEntry(button, page, page->scenes.at(0), true);
    grid->TriggerButton(0, true);
    // The second firing neither starts again nor prolongs the second: 500 + 499 = 999 ms after the
    // first the button is still lit, and at 1000 ms it goes off. Counted from the second firing it
    // would stay lit until 1500 ms.
    clock.AdvanceMs(500);
    grid->TriggerButton(0, true);
    EXPECT_EQ(Starts(), 1);
    EXPECT_EQ(page->litStartStopButtons, QList<int>{0});

    clock.AdvanceMs(499);   // 999 ms after the first firing
    grid->StopTriggerButton();
    EXPECT_EQ(page->litStartStopButtons, QList<int>{0});
    EXPECT_TRUE(Offs().isEmpty());
    clock.AdvanceMs(1);
    grid->StopTriggerButton();
    EXPECT_TRUE(page->litStartStopButtons.isEmpty());
    EXPECT_EQ(Offs(), (QList<QVariantList>{{ShowArg(page), ShowArg(button)}}));
    EXPECT_EQ(grid->PendingStartStop(), 0);
}

TEST_F(PageWndPlay, StartStopFiringEndsOnItsOwnPageAfterAPageSwitch)
{
    CVirtualClock clock;
    CScopedOBClock scoped(&clock);
    CTriggerButton* button = AddButton(page, CTriggerButton::MODE_START_STOP);
    CPage* other = AddPage(1, "Other");
    AddButton(other, CTriggerButton::MODE_START_STOP);
    other->litStartStopButtons = {0};   // the other page's own button is lit
    grid->TriggerButton(0, true);
    // Both pages have a button 0, so the index alone does not tell them apart. The pending firing
    // has to keep the page it was fired on, or its end would put out the other page's button.
    grid->SetCurPage(other);
    clock.AdvanceMs(1000);
    grid->StopTriggerButton();
    EXPECT_TRUE(page->litStartStopButtons.isEmpty());
    EXPECT_EQ(other->litStartStopButtons, QList<int>{0});
    EXPECT_EQ(Offs(), (QList<QVariantList>{{ShowArg(page), ShowArg(button)}}));
}

TEST_F(PageWndPlay, ReleaseAllWithinTheSecondLeavesNoSecondOffFeedback)
{
    CVirtualClock clock;
    CScopedOBClock scoped(&clock);
    AddButton(page, CTriggerButton::MODE_START_STOP);
    CTriggerButton* releaser = AddButton(page, CTriggerButton::MODE_ON_OFF);
    releaser->releaseAll = true;
    grid->TriggerButton(0, true);
    // Puts out button 0 while its second still runs. When that second ends there is nothing left
    // to switch off, so no off feedback may follow.
    grid->TriggerButton(1, true);
    clock.AdvanceMs(1000);
    grid->StopTriggerButton();
    EXPECT_TRUE(Offs().isEmpty());
    EXPECT_EQ(page->litOnOffButtons, QList<int>{1});
}

TEST_F(PageWndPlay, OnOffButtonGoesOnThenOff)
{
    CTriggerButton* button = AddButton(page, CTriggerButton::MODE_ON_OFF);
    AddEntry(button, page, page->scenes.at(0), true);
    grid->TriggerButton(0, true);
    EXPECT_EQ(page->litOnOffButtons, QList<int>{0});
    EXPECT_TRUE(page->HasPlayingScene(page->scenes.at(0)));
    EXPECT_TRUE(grid->listPlaying.contains(0));
    grid->TriggerButton(0, true);
    EXPECT_TRUE(page->litOnOffButtons.isEmpty());
    EXPECT_TRUE(page->stopScenes.contains(page->scenes.at(0)));   // stopped at the next tick
}

TEST_F(PageWndPlay, AutoReleaseButtonIsActiveWhileHeld)
{
    AddButton(page, CTriggerButton::MODE_AUTO_RELEASE);
    // The button has no entries, so only its light is tested: the second argument is the held
    // state.
    grid->TriggerButton(0, true);
    EXPECT_EQ(page->litAutoReleaseButtons, QList<int>{0});
    grid->TriggerButton(0, false);
    EXPECT_TRUE(page->litAutoReleaseButtons.isEmpty());
}

TEST_F(PageWndPlay, OnOffButtonGoesOffWhenItsLastSceneStops)
{
    CTriggerButton* button = AddButton(page, CTriggerButton::MODE_ON_OFF);
    AddEntry(button, page, page->scenes.at(0), true);
    AddEntry(button, page, page->scenes.at(1), true);
    grid->TriggerButton(0, true);
    ASSERT_TRUE(page->HasPlayingScene(page->scenes.at(1)));
    // Scene 1 still plays, so the button stays lit; it goes off only once none of its scenes is
    // left.
    page->StopScene(page->scenes.at(0), false);
    EXPECT_EQ(page->litOnOffButtons, QList<int>{0});
    // A scene the button does not name changes nothing.
    grid->UpdateOnOffTriggers(page->scenes.at(2));
    EXPECT_EQ(page->litOnOffButtons, QList<int>{0});
    page->StopScene(page->scenes.at(1), false);
    EXPECT_TRUE(page->litOnOffButtons.isEmpty());
}

TEST_F(PageWndPlay, ReleaseAllClearsTheThreeListsBeforeTheButtonLights)
{
    // Buttons 0 to 2 each stand in one of the lit lists below. Button 3 has mode 1 like button 1,
    // so it lights in the same list that its own release empties: clearing after lighting would
    // lose the 3.
    for (int mode : {0, 1, 2, 1})
        AddButton(page, mode);
    page->triggerButtons.at(3)->releaseAll = true;
    page->litStartStopButtons = {0};
    page->litOnOffButtons = {1};
    page->litAutoReleaseButtons = {2};
    grid->StartPlayingScene(2);
    grid->TriggerButton(3, true);
    EXPECT_TRUE(page->litStartStopButtons.isEmpty());
    EXPECT_TRUE(page->litAutoReleaseButtons.isEmpty());
    EXPECT_EQ(page->litOnOffButtons, QList<int>{3});
    EXPECT_TRUE(page->stopScenes.contains(page->scenes.at(2)));
}

TEST_F(PageWndPlay, TimeLineStopSwitchesOffOnlyTheButtonsDrivingIt)
{
    CTriggerButton* driving = AddButton(page, CTriggerButton::MODE_ON_OFF);
    driving->go = true;
    AddButton(page, CTriggerButton::MODE_ON_OFF);
    grid->TriggerButton(0, true);
    grid->TriggerButton(1, true);
    ASSERT_EQ(page->litOnOffButtons, (QList<int>{0, 1}));
    // A null scene stands for the time line; it puts out the lit button whose go flag is set.
    grid->UpdateOnOffTriggers(nullptr);
    EXPECT_EQ(page->litOnOffButtons, QList<int>{1});
}

TEST_F(PageWndPlay, SliderValueFromTheMouse)
{
    CEffectScene* effect = AddEffect(EFFECT_PRESET);
    auto* preset = static_cast<CPresetEffect*>(effect->effects.first());
    grid->SetEffectMode();
    const QRect span = grid->GetPresetEffectSliderRect(0, false);
    const int width = span.width();
    // The value is 100 * offset / width in whole numbers, held to 0 and 100 outside the span. With
    // a width of 101 the middle offset is 50 and gives 5000 / 101 = 49. QRect::right() is the last
    // column, offset width - 1, which gives 99 only if the span is at least 100 wide.
    const struct { int x; int value; } cases[] = {
        {span.left() - 1, 0}, {span.left(), 0}, {span.left() + width / 2, 50 * (width / 2) * 2 / width},
        {span.right(), 99}, {span.right() + 1, 100}};
    for (const auto& c : cases) {
        grid->UpdatePresetSliderValue(0, c.x);
        EXPECT_EQ(preset->value, c.value) << c.x;
    }
    // A bound input: only on a preset with a slider.
    grid->SetPresetEffectSliderValue(effect, 42);
    EXPECT_EQ(preset->value, 42);
    preset->cursor = false;
    grid->SetPresetEffectSliderValue(effect, 7);
    EXPECT_EQ(preset->value, 42);
}

TEST_F(PageWndPlay, EffectButtonStartsThroughTheShow)
{
    CEffectScene* effect = AddEffect(EFFECT_CURVE);
    effect->trigger.bAutoRelease = 1;
    // From here on index 0 means the effect scene, not scene 0 of the page.
    grid->SetEffectMode();
    show.mainWndFlags.modified = false;
    // Nothing selected: the show refuses and no button is marked, but the click counts.
    grid->StartPlayingScene(0);
    EXPECT_TRUE(grid->listPlaying.isEmpty());
    EXPECT_TRUE(show.mainWndFlags.modified);
}

} // namespace
