#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "devices/DmxUniverseBuffer.h"
#include "support/FakeShowLinks.h"
#include "support/FixtureKit.h"
#include "support/SceneKit.h"
#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "show/CustomChannel.h"
#include "show/Page.h"

namespace {
using Levels = QList<int>;

// A show whose universes 0 and 1 are used; 2 and 3 are not.
class ShowOutputTest : public ::testing::Test
{
protected:
    ShowOutputTest() : show(kit.show())
    {
        show.universeUsed[0] = 1;
        show.universeUsed[1] = 1;
    }

    void SetScene(int universe, int address, const Levels& levels)
    {
        for (int i = 0; i < levels.size(); ++i)
            show.sceneLevels[universe][address + i] = static_cast<unsigned char>(levels.at(i));
    }
    Levels Output(int universe, int address, int count) const
    {
        Levels list;
        for (int a = address; a < address + count; ++a)
            list.append(show.outputLevels[universe][a]);
        return list;
    }
    void Play(CScene* scene)
    {
        CPage* page = show.pages.first();
        page->playingScenes.append(new CPlayScene(page, scene));
    }
    CCustomChannel* AddMaster(int value, const QList<int>& universes, const QList<QList<int>>& addresses)
    {
        auto* master = new CCustomChannel(CC_MASTER);
        master->value = value;
        master->universes = universes;
        master->addresses = addresses;
        show.customChannels.append(master);
        return master;
    }

    CSceneKit kit;
    CShow& show;
};
}

TEST_F(ShowOutputTest, EditOverLiveOverScenes)
{
    // Channel (0, 10): scene 10, live 20, edit 30.
    struct Case {
        const char* name;
        bool liveActive, edited, editFlag, sceneActive, effectScene, editedPlays, recordedPlays, enableDmx;
        int expected;
    };
    const Case cases[] = {
        {"live over the scene", true, false, true, false, false, false, false, true, 20},
        {"live held back by its active flag", false, false, true, false, false, false, false, true, 10},
        {"edit over live", true, true, true, false, false, false, false, true, 30},
        {"channel active in the edited scene", true, true, false, true, false, false, false, true, 30},
        {"edited scene plays: shown as played", true, true, true, false, false, true, false, true, 20},
        {"recorded scene plays", true, true, true, false, false, false, true, true, 20},
        {"editors' DMX toggle off", true, true, true, false, false, false, false, false, 20},
        {"an edited effect scene always shows", true, true, true, false, true, true, false, true, 30},
    };
    for (const Case& c : cases) {
        CSceneKit local;
        CShow& s = local.show();
        ScopedIniFile settings;
        settings.ini.m_bEnableDmx = c.enableDmx;
        s.universeUsed[0] = 1;
        s.sceneLevels[0][10] = 10;
        s.liveFlags.Set(0, 10);
        s.liveActiveFlags[0][10] = c.liveActive ? 1 : 0;
        s.liveLevels[0][10] = 20;
        s.editFlags[0][10] = c.editFlag ? 1 : 0;
        s.editLevels[0][10] = 30;
        CScene plain("E");
        CEffectScene effect("FX");
        CScene* edited = c.effectScene ? static_cast<CScene*>(&effect) : &plain;
        edited->SetActivChannel(0, 10, c.sceneActive);
        if (c.edited)
            s.editScene = edited;
        CPage* page = s.pages.first();
        if (c.editedPlays)
            page->playingScenes.append(new CPlayScene(page, edited));
        if (c.recordedPlays) {
            s.recordedScene = new CScene("R");
            page->playingScenes.append(new CPlayScene(page, s.recordedScene));
        }
        s.WriteDmxLevels();
        EXPECT_EQ(s.outputLevels[0][10], c.expected) << c.name;
    }
}

TEST_F(ShowOutputTest, MaskModeLaysOnlyTheMaskValues)
{
    CFakeShowLinks fake(show);
    fake.pagesWnd.mode = IPagesWnd::MODE_MASK_EDIT;
    CScene edited("E");
    show.editScene = &edited;
    SetScene(0, 10, {1, 2, 3});
    show.maskFlags[0][10] = 1;
    show.maskLevels[0][10] = 99;
    show.liveFlags.Set(0, 11);
    show.liveLevels[0][11] = 20;
    show.editFlags[0][12] = 1;
    show.editLevels[0][12] = 30;
    show.WriteDmxLevels();
    EXPECT_EQ(Output(0, 10, 3), (Levels{99, 2, 3}));

    fake.pagesWnd.mode = IPagesWnd::MODE_NORMAL;
    show.WriteDmxLevels();
    EXPECT_EQ(Output(0, 10, 3), (Levels{1, 20, 30}));
}

TEST_F(ShowOutputTest, MuteSendsZerosAndUnusedUniversesKeepTheirLastOutput)
{
    SetScene(0, 5, {50});
    SetScene(2, 5, {60});               // universe 2 is not used: never composed
    show.outputLevels[2][6] = 77;
    show.WriteDmxLevels();
    EXPECT_EQ(Output(0, 5, 1), Levels{50});
    EXPECT_EQ(Output(2, 5, 2), (Levels{0, 77}));

    show.mainWndFlags.dmxMute = true;
    show.WriteDmxLevels();
    EXPECT_EQ(Output(0, 5, 1), Levels{0});
    EXPECT_EQ(Output(2, 5, 2), (Levels{0, 0}));

    show.mainWndFlags.dmxMute = false;
    show.WriteDmxLevels();
    EXPECT_EQ(Output(0, 5, 1), Levels{50});
}

TEST_F(ShowOutputTest, MastersScaleTheirAddressesInListOrder)
{
    struct Case { QList<int> values; Levels expected; };
    const Case cases[] = {
        {{25}, {100, 0, 50}},
        {{100}, {255, 0, 255}},
        {{0}, {0, 0, 0}},
        {{75}, {227, 0, 177}},
        {{50}, {200, 0, 100}},
        {{25, 25}, {50, 0, 25}},        // two masters compound
        {{100, 25}, {127, 0, 127}},
        {{25, 100}, {255, 0, 255}},
    };
    for (const Case& c : cases) {
        show.ReleaseCustomChannels();
        for (int value : c.values)
            AddMaster(value, {0}, {{1, 2, 3}});
        SetScene(0, 1, {200, 0, 100});
        show.WriteDmxLevels();
        EXPECT_EQ(Output(0, 1, 3), c.expected) << "masters " << c.values.size() << ", first " << c.values.first();
    }

    // Only masters, and only the places that exist.
    show.ReleaseCustomChannels();
    auto* dmx = new CCustomChannel(CC_DMX);
    dmx->value = 25;
    dmx->universes = {0};
    dmx->addresses = {{1}};
    show.customChannels.append(dmx);
    AddMaster(25, {-1, 9, 0, 1}, {{1}, {1}, {600, -1, 3}});   // the fourth universe has no list
    SetScene(1, 1, {200});
    show.WriteDmxLevels();
    EXPECT_EQ(Output(0, 1, 3), (Levels{200, 0, 50}));
    EXPECT_EQ(Output(1, 1, 1), Levels{200});
}

TEST_F(ShowOutputTest, AMasterDoesNotWearDownAnUncomposedUniverse)
{
    // The composition does not rebuild universe 2, so a master applied to it on every
    // tick would halve its last output again and again.
    show.outputLevels[2][4] = 200;
    AddMaster(25, {2}, {{4}});
    for (int tick = 0; tick < 3; ++tick)
        show.WriteDmxLevels();
    EXPECT_EQ(Output(2, 4, 1), Levels{200});
}

TEST_F(ShowOutputTest, InvertedPanAndTiltWithTheirFineChannels)
{
    struct Case { bool fine, invertPan, invertTilt; Levels expected; };
    // 16-bit: pan, fine pan, tilt, fine tilt, dimmer; 8-bit: pan, tilt, dimmer, -, -.
    const Case cases[] = {
        {true, true, false, {245, 252, 20, 4, 100}},
        {true, true, true, {245, 252, 235, 251, 100}},
        {false, true, false, {245, 3, 20, 4, 100}},
        {false, false, true, {10, 252, 20, 4, 100}},
    };
    for (const Case& c : cases) {
        CSceneKit local;
        CShow& s = local.show();
        ProfileBuilder builder;
        builder.Add(CHANNEL_PAN, {}, c.fine);
        builder.Add(CHANNEL_TILT, {}, c.fine);
        builder.Add(CHANNEL_DIMMER);
        CFixture* head = local.Patch(builder.Sort(), 1, 200);
        head->invertPan = c.invertPan;
        head->invertTilt = c.invertTilt;
        s.invertingFixtures = {head};
        s.inverting = true;
        s.universeUsed[1] = 1;
        const unsigned char levels[] = {10, 3, 20, 4, 100};
        std::copy(std::begin(levels), std::end(levels), s.sceneLevels[1] + 200);
        s.WriteDmxLevels();
        Levels got;
        for (int a = 200; a < 205; ++a)
            got.append(s.outputLevels[1][a]);
        EXPECT_EQ(got, c.expected) << "fine " << c.fine << ", pan " << c.invertPan << ", tilt " << c.invertTilt;
    }
}

TEST_F(ShowOutputTest, EveryUniverseIsHandedOverAsOneFrame)
{
    CDmxUniverseBuffer buffer(4);
    show.dmxOutput = &buffer;
    SetScene(1, 0, {11});
    show.outputLevels[3][511] = 33;     // unused, and handed over all the same
    show.WriteDmxLevels();
    show.dmxOutput = nullptr;
    ASSERT_TRUE(buffer.ReadFrame());
    EXPECT_EQ(buffer.GetReadUniverse(1)[0], 11);
    EXPECT_EQ(buffer.GetReadUniverse(3)[511], 33);
    EXPECT_EQ((QList<bool>{buffer.IsUniverseUsed(0), buffer.IsUniverseUsed(1), buffer.IsUniverseUsed(2),
                           buffer.IsUniverseUsed(3)}),
              (QList<bool>{true, true, false, false}));
}

TEST_F(ShowOutputTest, LevelEditingTargetsMaskEditOrLiveValues)
{
    CFakeShowLinks fake(show);
    CScene edited("E");
    struct Case { int mode; bool editing; unsigned char** expected; };
    const Case cases[] = {
        {IPagesWnd::MODE_MASK_EDIT, true, show.maskLevels.Data()},
        {IPagesWnd::MODE_NORMAL, true, show.editLevels.Data()},
        {IPagesWnd::MODE_SCENE_EDIT, false, show.liveLevels.Data()},
    };
    for (const Case& c : cases) {
        fake.pagesWnd.mode = c.mode;
        show.editScene = c.editing ? &edited : nullptr;
        EXPECT_EQ(show.GetCurrentDmxArray(), c.expected) << "mode " << c.mode;
    }
}

TEST_F(ShowOutputTest, RefreshingTheEditValuesRendersTheCurrentStepLive)
{
    CFakeShowLinks fake(show);
    CFixture* fixture = kit.Patch(1, 0, 0);
    CScene edited("E");
    edited.curStep = CSceneKit::AddStep(edited, {{fixture, {200}}});
    edited.SetActivChannel(0, 0, true);
    edited.dimmer = 25;
    show.editScene = &edited;
    int hookCalls = 0;
    show.hooks.updateStaticEffectLevels = [&] { ++hookCalls; };
    show.editLevels[0][50] = 9;         // used universe: cleared
    show.editLevels[2][50] = 9;         // unused universe: left alone

    show.UpdateDmxLevels(false);
    EXPECT_EQ(show.editLevels[0][0], 0);
    EXPECT_EQ(fake.log.Count("MainWnd.UpdateDmxLevels"), 1);

    show.UpdateDmxLevels(true);
    EXPECT_EQ(show.editLevels[0][0], 100) << "rendered live: the scene's dimmer applies";
    EXPECT_EQ(show.editLevels[0][50], 0);
    EXPECT_EQ(show.editLevels[2][50], 9);
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(fake.log.Count("MainWnd.UpdateDmxLevels"), 2);
    EXPECT_FALSE(show.busy);

    show.busy = true;                   // a nested call does nothing
    show.editLevels[0][50] = 9;
    show.UpdateDmxLevels(true);
    EXPECT_EQ(show.editLevels[0][50], 9);
    EXPECT_EQ(fake.log.Count("MainWnd.UpdateDmxLevels"), 2);
}

TEST_F(ShowOutputTest, ThePlanRecomposesUnlessItRefreshesByItself)
{
    CFakeShowLinks fake(show);
    SetScene(0, 0, {42});
    fake.fixturesWnd.refreshTimerView = true;
    show.UpdateFixtViewLevels();
    EXPECT_EQ(Output(0, 0, 1), Levels{0});
    EXPECT_EQ(fake.log.Count("FixturesView.RefreshLive"), 0);

    fake.fixturesWnd.refreshTimerView = false;
    show.UpdateFixtViewLevels();
    EXPECT_EQ(Output(0, 0, 1), Levels{42});
    EXPECT_EQ(fake.log.Count("FixturesView.RefreshLive"), 1);

    fake.fixturesView.visible = false;
    show.UpdateFixtViewLevels();
    EXPECT_EQ(fake.log.Count("FixturesView.RefreshLive"), 1);
}

// The composition alternates all-0x00 and all-0xFF universes while the output thread's side
// copies frames out: every frame read must be one or the other, never a mix.
TEST(ShowOutputHandOverTest, AReaderNeverSeesAMixedFrame)
{
    constexpr int Universes = 8;
    constexpr int MinTicks = 2000;
    constexpr int MaxTicks = 1000000;
    constexpr int MinFrames = 200;
    CSceneKit kit(Universes);
    CShow& show = kit.show();
    std::fill(show.universeUsed.begin(), show.universeUsed.end(), 1);
    CDmxUniverseBuffer buffer(Universes);
    show.dmxOutput = &buffer;

    std::atomic<bool> started{false};
    std::atomic<bool> done{false};
    std::atomic<int> framesRead{0};
    int mixed = 0;
    std::thread reader([&] {
        started = true;
        bool finished = false;
        while (!finished) {
            finished = done;
            if (!buffer.ReadFrame())
                continue;
            ++framesRead;
            const unsigned char first = buffer.GetReadUniverse(0)[0];
            for (int u = 0; u < Universes; ++u) {
                const unsigned char* levels = buffer.GetReadUniverse(u);
                mixed += std::count(levels, levels + 512, first) != 512;
            }
        }
    });
    while (!started)
        std::this_thread::yield();
    // Enough ticks for the two sides to overlap many times. On a loaded machine the reader
    // may hardly run: the writer then gives way instead of giving up early.
    for (int tick = 0; tick < MaxTicks && (tick < MinTicks || framesRead < MinFrames); ++tick) {
        show.sceneLevels.Fill(tick % 2 ? 0xFF : 0x00);
        show.WriteDmxLevels();
        if (tick >= MinTicks && framesRead * 10 < tick / 10)
            std::this_thread::yield();
    }
    done = true;
    reader.join();
    show.dmxOutput = nullptr;
    EXPECT_EQ(mixed, 0);
    EXPECT_GE(framesRead, MinFrames);
}
