/*
 * Checks how options set on a show during playback reach its scenes. A shared fixture starts one
 * page scene and one effect copy and leaves a third scene idle; each test then calls the show's
 * setters and compares the show's own fields, the scenes' fields and the calls recorded by the
 * fake links. The neutral state is speed and dimmer at 50, phasing at 0 and the flags off, and
 * releasing the live commands leads back to it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/ProgrammerKit.h"
#include "support/FakeShowLinks.h"
#include "frame/OBColor.h"
#include "support/SceneKit.h"
#include "playback/EffectScene.h"
#include "show/Page.h"

namespace {
// Two scenes playing on a page (one of them an effect copy on the effects page) and one
// idle scene.
class LiveCommandsTest : public ::testing::Test
{
protected:
    // Both scenes are started before the log is cleared, so a test sees just the calls it causes
    // itself.
    LiveCommandsTest()
    {
        // The cast gives the braced list a single element type; a CEffectScene* beside CScene*
        // pointers would not compile.
        for (CScene* scene : {a, idle, static_cast<CScene*>(copy)}) {
            CSceneKit::AddStep(*scene, {});
            scene->UpdateLen();
        }
        show.playingEffects.append(copy);
        EXPECT_TRUE(page->StartPlaying(a, -1, -1, false, false, false));
        EXPECT_TRUE(PlayCopyOnPage(show.effectsPage, copy));
        fake.log.Clear();
    }
    // Holds the arguments of one call, not the whole history: the live colour test runs several
    // setters and still expects a single value.
    QVariantList ReleaseCommands() const { return fake.log.Args("MainWnd.UpdateReleaseCommands"); }

    // Members are built in declaration order, and each initializer here uses earlier ones: show
    // comes from kit, page from show, a and idle from page. Reordering them would read members not
    // yet built.
    CSceneKit kit;
    CShow& show = kit.show();
    CFakeShowLinks fake{show};
    CPage* page = show.AddPage(QStringLiteral("P1"));
    CScene* a = page->AddScene(QStringLiteral("A"), false);
    CScene* idle = page->AddScene(QStringLiteral("Idle"), false);
    CEffectScene* copy = new CEffectScene(QStringLiteral("Copy"));
};

TEST_F(LiveCommandsTest, SettersReachThePlayingScenesOnly)
{
    struct Case {
        const char* name;
        std::function<void(CShow&)> set;
        std::function<bool(const CScene&)> applied;
        // True when the set value differs from neutral. Speed 75 leaves the idle scene at 50, so
        // applied is false there; dimmer 50 is what the idle scene holds already, so applied is
        // true. The same flag is the expected argument of the release update.
        bool active;
    };
    const Case cases[] = {
        {"pause", [](CShow& s) { s.SetPause(true); }, [](const CScene& c) { return c.pause; }, true},
        {"blackout", [](CShow& s) { s.SetBlackOut(true); }, [](const CScene& c) { return c.blackout; }, true},
        {"beam on", [](CShow& s) { s.SetBeamOn(true); }, [](const CScene& c) { return c.beamOn; }, true},
        {"speed", [](CShow& s) { s.SetSpeed(75); }, [](const CScene& c) { return c.speed == 75; }, true},
        {"dimmer", [](CShow& s) { s.SetDimmer(20); }, [](const CScene& c) { return c.dimmer == 20; }, true},
        {"neutral dimmer", [](CShow& s) { s.SetDimmer(50); }, [](const CScene& c) { return c.dimmer == 50; }, false},
        {"live colour", [](CShow& s) { s.SetLiveColor(true); }, [](const CScene& c) { return c.liveColor; }, true},
        {"live colour off", [](CShow& s) { s.SetLiveColor(false); }, [](const CScene& c) { return !c.liveColor; },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, speed 75 from an earlier case would still count as active and the neutral
        // cases would report true.
        show.ReleaseLiveCommands();
        fake.log.Clear();
        c.set(show);
        EXPECT_TRUE(c.applied(*a));
        EXPECT_TRUE(c.applied(*copy));
        EXPECT_EQ(c.applied(*idle), !c.active);  // the idle scene keeps its neutral value
        EXPECT_EQ(ReleaseCommands(), QVariantList{ShowArg(c.active)});
    }
    // A scene started afterwards keeps its own options.
    show.SetSpeed(75);
    // 40 differs from both the neutral 50 and the show's 75, so an overwrite by either would be
    // noticed.
    idle->speed = 40;
    ASSERT_TRUE(page->StartPlaying(idle, -1, -1, false, false, false));
    EXPECT_EQ(idle->speed, 40);
    EXPECT_EQ(a->speed, 75);
}

TEST_F(LiveCommandsTest, SpeedAndDimmerAreHeldWithinTheirRange)
{
    struct Case {
        int asked, held;
    };
    // The range includes both ends: 250 is held at 100 and -5 at 0, while 100, 0 and 75 pass
    // unchanged.
    for (const Case& c : {Case{250, 100}, Case{-5, 0}, Case{100, 100}, Case{0, 0}, Case{75, 75}}) {
        SCOPED_TRACE(c.asked);
        show.SetSpeed(c.asked);
        show.SetDimmer(c.asked);
        EXPECT_EQ(show.speed, c.held);
        EXPECT_EQ(show.dimmer, c.held);
        EXPECT_EQ(a->speed, c.held);
        EXPECT_EQ(a->dimmer, c.held);
    }
}

TEST_F(LiveCommandsTest, BlackoutAndBeamOnExcludeEachOtherInTheScenesOnly)
{
    show.SetBeamOn(true);
    show.SetBlackOut(true);
    EXPECT_TRUE(a->blackout);
    EXPECT_FALSE(a->beamOn);
    // The show keeps both flags at once; in a scene the latest one switched on clears the other.
    EXPECT_TRUE(show.beamOn);
    EXPECT_TRUE(show.blackout);

    // The show's flag is already true here, so the setter has to pass the value on even when the
    // show itself does not change.
    show.SetBeamOn(true);
    EXPECT_FALSE(a->blackout);
    EXPECT_TRUE(a->beamOn);
    // Switching one off leaves the other alone.
    show.SetBlackOut(false);
    EXPECT_TRUE(a->beamOn);
}

TEST_F(LiveCommandsTest, LiveColourBytesAndTheirFlag)
{
    a->color = COBColor(1, 2, 3, 4);
    show.SetLiveColor(true);
    EXPECT_EQ(a->color, COBColor(1, 2, 3, 4));  // the flag alone shows what the scene holds
    EXPECT_EQ(copy->color, COBColor());

    show.SetLiveColor(false);
    // Setting one byte switches live colour on and sends the show's whole colour, so the scene's
    // 1, 2, 3 become the show's 0, 0, 0 beside the new white of 40.
    show.SetLiveW(40);
    EXPECT_TRUE(show.liveColor);
    EXPECT_EQ(a->color, COBColor(0, 0, 0, 40));
    // The three-value form leaves white alone, hence 40 in the colour expected below.
    show.SetLiveColor(10, 20, 30);
    for (const CScene* scene : {a, static_cast<CScene*>(copy)}) {
        EXPECT_EQ(scene->color, COBColor(10, 20, 30, 40));
        EXPECT_TRUE(scene->liveColor);
    }
    EXPECT_EQ(idle->color, COBColor());
    EXPECT_EQ(ReleaseCommands(), QVariantList{ShowArg(true)});
}

TEST_F(LiveCommandsTest, TheStandAloneColourModeGivesTheShowItsColourBack)
{
    show.SetLiveColor(10, 20, 30);
    // Clears the flag but keeps the bytes, so the state to be restored later is 10, 20, 30, 0 with
    // live colour off.
    show.SetLiveColor(false);
    show.SetSaColorMode(true);
    EXPECT_TRUE(show.liveColor);
    EXPECT_TRUE(a->liveColor);

    fake.log.Clear();
    show.SetSaColor(COBColor(200, 100, 50, 25));
    EXPECT_EQ(show.liveRed, 200);
    EXPECT_EQ(show.liveWhite, 25);
    EXPECT_EQ(fake.log.Names(), QStringList{"MainWnd.UpdateDmxLevels"});

    show.SetSaColorMode(false);
    EXPECT_FALSE(show.liveColor);
    EXPECT_EQ(COBColor(show.liveRed, show.liveGreen, show.liveBlue, show.liveWhite), COBColor(10, 20, 30, 0));
    EXPECT_TRUE(a->liveColor);  // the scenes keep what the first call gave them
    // The log was not cleared since the colour was set, so leaving the mode must add no call of
    // its own.
    EXPECT_EQ(fake.log.Names(), QStringList{"MainWnd.UpdateDmxLevels"});
}

TEST_F(LiveCommandsTest, ReleaseLeavesNothingToRelease)
{
    EXPECT_FALSE(show.GetLiveCommandsState());
    // Any option of any scene of the show counts, playing or not.
    const std::function<void(CScene&)> options[] = {
        [](CScene& s) { s.speed = 49; },    [](CScene& s) { s.dimmer = 51; },    [](CScene& s) { s.phasing = 1; },
        [](CScene& s) { s.pause = true; },  [](CScene& s) { s.blackout = true; }, [](CScene& s) { s.beamOn = true; },
        [](CScene& s) { s.liveColor = true; },
    };
    // Neither this effect nor the idle scene is playing, while the third scene in the loop is.
    CEffectScene* effect = show.AddEffectScene();
    for (CScene* scene : {idle, static_cast<CScene*>(effect), a}) {
        for (const auto& set : options) {
            set(*scene);
            EXPECT_TRUE(show.GetLiveCommandsState());
            show.ReleaseLiveCommands();
            EXPECT_FALSE(show.GetLiveCommandsState());
        }
    }

    // Speed 0 counts as a change because neutral is 50, and phasing is written straight into the
    // playing copy, so the release has to reset values that came through the show and values that
    // did not.
    show.SetLiveColor(10, 20, 30);
    show.SetSpeed(0);
    show.SetPause(true);
    copy->phasing = 3;
    fake.log.Clear();
    show.ReleaseLiveCommands();
    EXPECT_FALSE(show.GetLiveCommandsState());
    EXPECT_EQ(show.speed, 50);
    EXPECT_FALSE(show.pause);
    EXPECT_FALSE(show.liveColor);
    EXPECT_EQ(copy->phasing, 0);
    EXPECT_FALSE(copy->pause);
    EXPECT_EQ(a->color, COBColor(10, 20, 30, 0));  // the colour stays for the next time
    EXPECT_EQ(show.liveRed, 10);
    EXPECT_TRUE(fake.log.calls.isEmpty());
}

TEST_F(LiveCommandsTest, VolumeReachesTheTimeLine)
{
    show.SetVolume(30);
    EXPECT_EQ(show.volume, 30);
    EXPECT_EQ(fake.log.Args("TimeLineCtrl.SetVolume"), QVariantList{ShowArg(30)});
    // Volume is not among the options that can be released, so the release state is not sent
    // again.
    EXPECT_EQ(fake.log.Count("MainWnd.UpdateReleaseCommands"), 0);
}
}
