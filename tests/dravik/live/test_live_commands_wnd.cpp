// The live commands window on a real show: the five panels in their order, the commands
// with the pictures and feedback that follow them, Next on the current page, binding learn
// and the binding menus, the masters' lights, minimising and release.

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "links/SpServer.h"
#include "live/ColorWnd.h"
#include "live/CustomChannelWnd.h"
#include "live/DimmerWnd.h"
#include "live/LiveButtonsWnd.h"
#include "live/LiveColorPicker.h"
#include "live/LiveCommandsWnd.h"
#include "live/ReleaseButtonsWnd.h"
#include "live/SpeedWnd.h"
#include "pages/PageSkin.h"
#include "patch/ColorCircle.h"
#include "patch/ColorPresetBar.h"
#include "playback/PlayScene.h"
#include "show/Page.h"
#include "support/ProgrammerKit.h"
#include "support/SceneKit.h"
#include "support/windows/LiveCommandsKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "widgets/DrvSlider.h"
#include "widgets/OnOffCtrl.h"
#include "widgets/SliderTriggerCtrl.h"
#include "widgets/VWideSlider.h"
#include "support/windows/LookKit.h"

namespace {

// Acts on the live commands window the way a user, the phone or the main window would, then reads
// the result in up to three places: the show's fields, the control's own look, and the text lines
// the recording host noted. host.Take() hands over those lines and empties the record, so each
// comparison covers just what happened since the previous call. Steps whose lines don't matter
// call it and drop the result. The window, show, page and host come from the base class, and the
// tests change the host's flags to allow, refuse or redirect what the window asks for.
class LiveCommandsWndTest : public LiveCommandsWindowTest
{
protected:
    QPushButton* ReleaseButton(int i) const { return wnd->GetReleaseButtonsWnd()->GetButton(i); }
    // The first menu entry whose text is `text`, chosen from a panel's binding menu.
    void ChooseFromMenu(CButtonColumnWnd* panel, const QString& text, QStringList* offered = nullptr)
    {
        // The panel hands its menu to this runner instead of showing it, so no popup waits for a
        // user during the test.
        panel->menuRunner = [&](QMenu* menu, const QPoint&) {
            for (QAction* action : menu->actions()) {
                // The texts are gathered in a pass of their own, before anything is triggered: the
                // second loop returns at its first match and would leave the list cut short there.
                if (offered)
                    *offered << action->text();
            }
            for (QAction* action : menu->actions())
                if (action->text() == text) {
                    // Without a match nothing is triggered and the host records no edit, which the
                    // caller's check of the record then shows.
                    action->trigger();
                    return;
                }
        };
        QTest::mouseClick(panel->GetTriggerButton(), Qt::LeftButton);
    }
};

TEST_F(LiveCommandsWndTest, FivePanelsInTheirOrder)
{
    const QList<QWidget*> expected = {wnd->GetColorWnd(), wnd->GetSpeedWnd(), wnd->GetDimmerWnd(),
                                      wnd->GetLiveButtonsWnd(), wnd->GetReleaseButtonsWnd()};
    // The count is a hard stop because itemAt gives null past the end, and the loop calls through
    // its result.
    ASSERT_EQ(wnd->PanelRow()->count(), 5);
    for (int i = 0; i < expected.size(); i++) {
        EXPECT_EQ(wnd->PanelRow()->itemAt(i)->widget(), expected[i]);
        EXPECT_TRUE(expected[i]->isVisible());
    }
    EXPECT_EQ(wnd->GetColorWnd()->GetTitle(), "Color");
    EXPECT_EQ(wnd->GetSpeedWnd()->GetTitle(), "Speed");
    EXPECT_EQ(wnd->GetDimmerWnd()->GetTitle(), "Dimmer");
    EXPECT_EQ(wnd->GetLiveButtonsWnd()->GetTitle(), "Live");
    EXPECT_EQ(wnd->GetReleaseButtonsWnd()->GetTitle(), "Rel.");
    // 50 is the resting value of the master, and the light beside it is out while the master rests
    // there.
    EXPECT_EQ(wnd->GetSpeedWnd()->GetSlider()->GetValue(), 50);
    EXPECT_FALSE(wnd->GetSpeedWnd()->GetDefaultButton()->m_bState);
    EXPECT_EQ(show.links.liveCommandsWnd, wnd.get());
    // Destroying the window must also clear the show's link to it, or the show would keep a
    // pointer to a dead window.
    wnd.reset();
    EXPECT_EQ(show.links.liveCommandsWnd, nullptr);
}

TEST_F(LiveCommandsWndTest, BlackoutAndFullWhiteExcludeEachOther)
{
    Click(LiveButton(CLiveButtonsWnd::FULL_WHITE));
    EXPECT_TRUE(show.beamOn);
    EXPECT_TRUE(Shows48(LiveButton(CLiveButtonsWnd::FULL_WHITE), CLiveButtonsWnd::PIC_FULL_WHITE_ON));
    EXPECT_EQ(host.Take(), QStringList({"out white 1", "phone commands"}));

    Click(LiveButton(CLiveButtonsWnd::BLACKOUT));
    EXPECT_TRUE(show.blackout);
    EXPECT_FALSE(show.beamOn);
    // The order matters: white goes off before blackout comes on, so the two are not on together.
    // The phone is told once, after both changes, not once for each switch.
    EXPECT_EQ(host.Take(), QStringList({"out white 0", "out blackout 1", "phone commands"}));
    EXPECT_TRUE(Shows48(LiveButton(CLiveButtonsWnd::BLACKOUT), CLiveButtonsWnd::PIC_BLACKOUT_ON));
    EXPECT_TRUE(Shows48(LiveButton(CLiveButtonsWnd::FULL_WHITE), CLiveButtonsWnd::PIC_FULL_WHITE));

    // And back: full white takes blackout off first.
    wnd->SetBeamOn(true);
    // The setter keeps the same rule as the click, with the off line first and a single phone line
    // at the end.
    EXPECT_EQ(host.Take(), QStringList({"out blackout 0", "out white 1", "phone commands"}));
    EXPECT_FALSE(show.blackout);

    Click(LiveButton(CLiveButtonsWnd::PAUSE));
    EXPECT_TRUE(show.pause);
    EXPECT_TRUE(Shows48(LiveButton(CLiveButtonsWnd::PAUSE), CLiveButtonsWnd::PIC_PAUSE_ON));
    // Pause stands apart from the pair above: its record holds no line for blackout or full white.
    EXPECT_EQ(host.Take(), QStringList({"out pause 1", "phone commands"}));
}

TEST_F(LiveCommandsWndTest, Masters)
{
    // Values outside 0..100 are clamped before they reach the show and the slider, so 250 arrives
    // as 100 in both.
    wnd->SetSpeed(250);
    EXPECT_EQ(show.speed, 100);
    EXPECT_EQ(wnd->GetSpeedWnd()->GetSlider()->GetValue(), 100);
    host.Take();

    wnd->SetSpeed(73);
    // The recorded line carries the value and then its range. 73 differs from the resting 50, so
    // the light comes on with it.
    EXPECT_EQ(host.Take(), QStringList({"out speed 73 0..100", "phone commands"}));
    COnOffCtrl* light = wnd->GetSpeedWnd()->GetDefaultButton();
    EXPECT_TRUE(light->m_bState);

    // The lit light brings the master back to 50 and goes out.
    QTest::mouseClick(light, Qt::LeftButton);
    EXPECT_EQ(show.speed, 50);
    EXPECT_FALSE(light->m_bState);
    EXPECT_EQ(host.Take(), QStringList({"out speed 50 0..100", "phone commands"}));
    // The unlit one only lights.
    QTest::mouseClick(light, Qt::LeftButton);
    EXPECT_TRUE(light->m_bState);
    EXPECT_EQ(show.speed, 50);
    // The master already stands at 50, so this click changes the light alone and nothing is sent.
    EXPECT_TRUE(host.Take().isEmpty());

    wnd->SetDimmer(-20);
    EXPECT_EQ(show.dimmer, 0);
    // The lower end clamps in the same way: -20 is sent as 0. The speed checked next must not move
    // with the dimmer.
    EXPECT_EQ(host.Take(), QStringList({"out dimmer 0 0..100", "phone commands"}));
    EXPECT_EQ(show.speed, 50);
}

TEST_F(LiveCommandsWndTest, MasterBindingMarks)
{
    CSliderTriggerCtrl* marks = wnd->GetDimmerWnd()->GetTriggerButton();
    QTest::mouseClick(marks, Qt::LeftButton);
    // The click asks the host to edit the dimmer's binding. With no acceptEdit set the binding
    // stays empty, so the mark stays off although the request was recorded.
    EXPECT_EQ(host.Take(), QStringList({"edit dimmer"}));
    EXPECT_FALSE(marks->m_bMidi);

    // acceptEdit plays the part of a user who fills in the binding and accepts. A DMX mode of 1
    // has to light the DMX mark alone, and on this panel alone: the speed panel has a binding of
    // its own.
    host.acceptEdit = [](COBTrigger& t) { t.dmxTrigger.nMode = 1; };
    QTest::mouseClick(marks, Qt::LeftButton);
    EXPECT_TRUE(marks->m_bDmx);
    EXPECT_FALSE(marks->m_bMidi);
    EXPECT_FALSE(wnd->GetSpeedWnd()->GetTriggerButton()->m_bDmx);
}

TEST_F(LiveCommandsWndTest, Next)
{
    // The second argument says whether the scene starts out playing, so here A plays and B waits.
    AddScene("A", true);
    AddScene("B", false);
    // Edit mode and effect mode each block Next, and each is tried with the other one off. A
    // blocked Next sends nothing, whether it comes from the button or from a direct call.
    host.editMode = true;
    Click(LiveButton(CLiveButtonsWnd::NEXT));
    EXPECT_EQ(PlayingNames(), QStringList({"A"}));
    EXPECT_TRUE(host.Take().isEmpty());
    host.editMode = false;
    host.effectMode = true;
    wnd->Next();
    EXPECT_TRUE(host.Take().isEmpty());
    host.effectMode = false;

    // B starts at once; A stops at the next tick.
    wnd->Next();
    // Carries out the stop that Next left pending for A; before it, A would still be listed beside
    // B.
    page->Stop();
    EXPECT_EQ(PlayingNames(), QStringList({"B"}));
    EXPECT_EQ(host.Take(), QStringList({"out next 1"}));
}

TEST_F(LiveCommandsWndTest, NextWithOnlyEffectsPlayingStartsNothing)
{
    AddScene("A", false);
    CEffectScene* effect = AddEffectScene(show, {});
    // The playing copy belongs to an effect while scene A is idle, so Next has no playing scene to
    // move on from. The effect keeps running and A stays off, yet the command itself is still sent
    // out.
    AddPlayingCopy(show, page, effect, {});
    wnd->Next();
    EXPECT_EQ(PlayingNames(), QStringList({effect->name}));
    EXPECT_EQ(host.Take(), QStringList({"out next 1"}));
}

TEST_F(LiveCommandsWndTest, LearnAndBindingMenus)
{
    // In learn mode a click names the command to be learnt and does not carry it out, so the
    // show's pause flag stays off.
    host.learn = true;
    Click(LiveButton(CLiveButtonsWnd::PAUSE));
    EXPECT_FALSE(show.pause);
    EXPECT_EQ(host.Take(), QStringList({"learn pause"}));
    host.learn = false;

    QStringList offered;
    ChooseFromMenu(wnd->GetReleaseButtonsWnd(), "Release live commands", &offered);
    EXPECT_EQ(offered, QStringList({"Release all scenes", "Release all effects", "Release Live actions",
                                    "Release live commands", "Release All"}));
    // Choosing an entry opens the edit of that command's binding; the command itself does not run,
    // as no release line appears.
    EXPECT_EQ(host.Take(), QStringList({"edit release commands"}));

    // The helper appends to the list, so without this the four entries of the second menu would
    // follow the five of the first.
    offered.clear();
    ChooseFromMenu(wnd->GetLiveButtonsWnd(), "Full white", &offered);
    EXPECT_EQ(offered, QStringList({"Blackout", "Full white", "Next", "Pause"}));
    EXPECT_EQ(host.Take(), QStringList({"edit white"}));
}

TEST_F(LiveCommandsWndTest, ReleaseButtonsRunTheMainWindowsCommands)
{
    // The index ties together a button's place, its picture and its command: button 3 shows
    // picture 17 and records "release commands".
    const char* expected[] = {"release scenes", "release effects", "release live", "release commands", "release all"};
    for (int i = 0; i < 5; i++) {
        // The skin keeps the five release pictures side by side, from 14.
        EXPECT_TRUE(Shows48(ReleaseButton(i), 14 + i)) << i;
        Click(ReleaseButton(i));
        EXPECT_EQ(host.Take(), QStringList({expected[i]}));
    }
}

TEST_F(LiveCommandsWndTest, ColourReachesTheShow)
{
    CLiveColorPicker* picker = wnd->GetColorWnd()->GetPicker();
    CColorCircle* wheel = picker->GetWheel();
    // The rightmost point of the wheel, one radius from the centre at the same height, is pure
    // red. Picking a colour also switches the live colour on, with no separate click.
    QTest::mouseClick(wheel, Qt::LeftButton, {}, wheel->GetCenter() + QPoint(wheel->GetRadius(), 0));
    EXPECT_TRUE(show.liveColor);
    EXPECT_EQ(show.liveRed, 255);
    EXPECT_EQ(show.liveGreen, 0);
    EXPECT_EQ(host.Take(), QStringList({"phone colour"}));

    // Slider 3 is the white one. With true as the second argument the new value goes on to the
    // show and the phone, as a user's drag would.
    picker->GetSlider(3)->SetValue(70, true);
    EXPECT_EQ(show.liveWhite, 70);
    QTest::mouseClick(picker->GetOnOff(), Qt::LeftButton);
    EXPECT_FALSE(show.liveColor);
    // One line comes from the white slider and one from switching the colour off.
    EXPECT_EQ(host.Take(), QStringList({"phone colour", "phone colour"}));
}

TEST_F(LiveCommandsWndTest, ReleasePutsTheControlsBack)
{
    // Each control is first moved away from its resting state, so a value that was merely never
    // changed cannot pass for one that was released.
    wnd->SetBlackOut(true);
    wnd->SetPause(true);
    wnd->SetSpeed(10);
    wnd->SetDimmer(90);
    QTest::mouseClick(wnd->GetColorWnd()->GetPicker()->GetOnOff(), Qt::LeftButton);
    // The scene is not playing, yet the release must reset its own speed and dimmer as well.
    CScene* scene = AddScene(QStringLiteral("A"), false);
    scene->speed = 80;
    scene->dimmer = 10;
    AddCustomChannel(show, CC_DMX, QStringLiteral("Plain"), {{0, {3}}});
    // The channel's panel is there to be fetched only once the window has taken in the changed
    // show.
    wnd->UpdateShow();
    CCustomChannelWnd* plain = wnd->CustomPanels().at(0);
    plain->GetSlider()->SetValue(120, true);
    ASSERT_TRUE(plain->IsActiv());
    // The setup above recorded lines of its own; dropping them lets the next check prove that the
    // release itself sends nothing.
    host.Take();

    wnd->ReleaseLiveCommands();
    EXPECT_TRUE(host.Take().isEmpty());
    EXPECT_EQ(scene->speed, 50);
    EXPECT_EQ(scene->dimmer, 50);
    EXPECT_FALSE(plain->IsActiv());
    // The channel was added with fixture index 0 and channel 3, the same pair that indexes the
    // flag here.
    EXPECT_FALSE(show.liveFlags[0][3]);
    EXPECT_EQ(plain->GetSlider()->GetValue(), 0);
    EXPECT_FALSE(show.blackout || show.pause || show.liveColor);
    EXPECT_EQ(show.speed, 50);
    EXPECT_EQ(wnd->GetDimmerWnd()->GetSlider()->GetValue(), 50);
    EXPECT_FALSE(wnd->GetDimmerWnd()->GetDefaultButton()->m_bState);
    EXPECT_FALSE(wnd->GetColorWnd()->GetPicker()->GetOnOff()->m_bState);
    EXPECT_TRUE(Shows48(LiveButton(CLiveButtonsWnd::BLACKOUT), CLiveButtonsWnd::PIC_BLACKOUT));
    EXPECT_TRUE(Shows48(LiveButton(CLiveButtonsWnd::PAUSE), CLiveButtonsWnd::PIC_PAUSE));
}

TEST_F(LiveCommandsWndTest, PhoneMessages)
{
    CSpServer server;
    host.phone = &server;
    CLiveColorPicker* picker = wnd->GetColorWnd()->GetPicker();
    // Counts the picker's own signal, to show that a white value from the phone moves the slider
    // without being announced as a user's change.
    QSignalSpy white(picker, &CLiveColorPicker::whiteChanged);

    // Switched on directly in the show, so that the phone's "off" is a real change.
    show.SetLiveColor(true);
    server.m_bColorOn = false;
    wnd->SmartPhoneEvent(10);
    EXPECT_FALSE(show.liveColor);
    EXPECT_FALSE(picker->GetOnOff()->m_bState);
    // Switching off at the phone's request is not reported back to it, whereas the colour set
    // further down gives one "phone colour" line.
    EXPECT_TRUE(host.Take().isEmpty());

    server.m_bColorOn = true;
    server.m_r = 0;
    server.m_g = 0;
    server.m_b = 255;
    server.m_w = 33;
    wnd->SmartPhoneEvent(10);
    EXPECT_TRUE(show.liveColor);
    EXPECT_TRUE(picker->GetOnOff()->m_bState);
    EXPECT_EQ(show.liveBlue, 255);
    EXPECT_EQ(picker->GetSlider(2)->GetValue(), 255);
    EXPECT_EQ(picker->GetSlider(3)->GetValue(), 33);
    EXPECT_EQ(white.count(), 0);
    EXPECT_EQ(host.Take(), QStringList({"phone colour"}));

    // Commands: the switches only when they differ, dimmer and speed every time.
    wnd->SetBlackOut(true);
    host.Take();
    // Blackout is already on, so the phone's value matches and sends nothing; hold differs from
    // the show's pause and has to switch it on.
    server.m_bBlackout = true;
    server.m_bHold = true;
    server.m_iDimmer = 70;
    server.m_iSpeed = 30;
    wnd->SmartPhoneEvent(11);
    EXPECT_TRUE(show.pause);
    EXPECT_EQ(show.dimmer, 70);
    EXPECT_EQ(wnd->GetSpeedWnd()->GetSlider()->GetValue(), 30);
    // Kept in a variable because Take empties the record and several checks read it.
    const QStringList sent = host.Take();
    EXPECT_FALSE(sent.contains("out blackout 1"));
    EXPECT_TRUE(sent.contains("out pause 1"));
    EXPECT_TRUE(sent.contains("out dimmer 70 0..100"));
    // The switches now match the show, and the changed dimmer must still get through.
    server.m_iDimmer = 20;
    wnd->SmartPhoneEvent(11);
    EXPECT_EQ(show.dimmer, 20);

    // "prev" and other messages do nothing.
    AddScene(QStringLiteral("A"), true);
    AddScene(QStringLiteral("B"), false);
    server.m_bPrev = true;
    wnd->SmartPhoneEvent(11);
    EXPECT_EQ(PlayingNames(), QStringList({"A"}));
    host.Take();
    // The phone's blackout now differs from the show's. Message 11 would switch it off, so
    // blackout staying on shows that message 12 was not treated as a command.
    server.m_bBlackout = false;
    wnd->SmartPhoneEvent(12);
    EXPECT_TRUE(show.blackout);
    EXPECT_TRUE(host.Take().isEmpty());
    // The server is a local of this test, so the host has to let go of it before it is destroyed.
    host.phone = nullptr;
}

TEST_F(LiveCommandsWndTest, MinimiseGoesThroughTheLock)
{
    CSpeedWnd* speed = wnd->GetSpeedWnd();
    QSignalSpy minimised(speed, &CLiveCmdWnd::minimize);
    // A refusal leaves the panel visible and sends no signal, but the question to the host is
    // recorded all the same.
    host.allow = false;
    speed->OnMinimize();
    EXPECT_EQ(minimised.count(), 0);
    EXPECT_TRUE(speed->isVisible());
    EXPECT_EQ(host.Take(), QStringList({"lock 8"}));

    host.allow = true;
    speed->OnMinimize();
    // A hard stop, since the next line reads the first recorded signal. Its argument tells the
    // receiver which panel to minimise.
    ASSERT_EQ(minimised.count(), 1);
    EXPECT_EQ(minimised.first()[0].toInt(), CLiveCmdWnd::TYPE_SPEED);
    EXPECT_FALSE(speed->isVisible());
}

TEST_F(LiveCommandsWndTest, Look)
{
    CLiveColorPicker* picker = wnd->GetColorWnd()->GetPicker();
    // The colour is saved in swatch 1 and the press lands in the middle of that same swatch, so
    // the saved colour becomes the live one and turns the live colour on.
    picker->GetSavedBar()->SetColor(1, COBColor(255, 120, 0, 40));
    QTest::mousePress(picker->GetSavedBar(), Qt::LeftButton, {}, picker->GetSavedBar()->GetSwatchRect(1).center());
    wnd->SetBlackOut(true);
    wnd->SetSpeed(73);
    const QImage grab = wnd->grab().toImage();
    SaveLook(grab, QStringLiteral("live_commands"));
    EXPECT_TRUE(show.liveColor);
    // The panels' gradient: lighter at the top of the speed panel than at its foot.
    const QRect speed = wnd->GetSpeedWnd()->geometry();
    // Both samples lie in one column, 3 pixels in from the left edge, so a sideways change of
    // colour cannot account for the difference.
    EXPECT_NE(grab.pixelColor(speed.left() + 3, speed.top() + 30), grab.pixelColor(speed.left() + 3, speed.bottom() - 3));

    for (int skin = 1; skin <= 4; skin++) {
        // The skin is set before the window is built, so each pass scans a window made under its
        // own skin.
        UseTestSkin(skin);
        CLiveRecordingHost other;
        CTestShow otherShow;
        // Declared after its host and show, the window is destroyed before them at the end of each
        // pass and never outlives what it refers to.
        CLiveCommandsWnd look(otherShow.show, std::make_unique<CLiveHostForward>(other), nullptr);
        look.resize(1100, 420);
        CPlaceholderScan scan;
        scan.Widget(&look, QStringLiteral("live-commands"));
        EXPECT_TRUE(scan.found.isEmpty()) << skin << ": " << scan.found.join('\n').toStdString();
    }
    // The loop ends on skin 4; going back to 1 keeps that from leaking into tests that run later
    // in the same process.
    UseTestSkin(1);
}

} // namespace
