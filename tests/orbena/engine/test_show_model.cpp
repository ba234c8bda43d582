// Orbena's show object: areas, scenes and programs, live numbering, the layers and maps.

#include <gtest/gtest.h>

#include "engine/GroupShortCut.h"
#include "engine/PlayScene.h"
#include "support/OrbenaFakeLinks.h"
#include "support/OrbenaShowKit.h"

namespace orbena {

namespace {

// A scene of one step (fade, wait) in `area`, live or not.
CScene* AddPlayable(CShow& show, int area, const QString& name, bool live, int fade = 0, int wait = 1000)
{
    // Inserting at the current size appends, so the order of the calls gives the scenes their
    // indexes in the area.
    CScene* scene = show.AddScene(area, show.areas[area].size(), name);
    scene->live = live;
    AddTestStep(scene, fade, wait);
    return scene;
}

} // namespace

TEST(OrbenaShowModel, NewShowAndArrays)
{
    // The show is built directly, because this test needs one whose arrays are not set up yet. The
    // software type has to be in place before the show is constructed.
    ScopedSoftwareType kind(SOFT_ORBENA);
    CShow show;
    ASSERT_EQ(show.areas.size(), 1);
    // An end of -1 means that no end has been set for the area.
    EXPECT_EQ(show.saAreaEnds[0], -1);
    EXPECT_FALSE(show.arraysReady);

    // Without arrays a release leaves the show as it is.
    show.AddScene(0, 0, QStringLiteral("Kept"));
    show.Release();
    EXPECT_EQ(show.areas.size(), 1);
    EXPECT_EQ(show.areas[0].size(), 1);

    show.InitDmxArrays(4);
    EXPECT_TRUE(show.arraysReady);
    EXPECT_EQ(show.nbUniverses, 4);
    for (int u = 0; u < 4; ++u) {
        EXPECT_EQ(show.universeUsed[u], 0);
        EXPECT_EQ(show.universeLive[u], 0);
        // A stride of 97 samples six channels, 0 to 485, instead of all 512.
        for (int c = 0; c < 512; c += 97) {
            // This layer starts at 1, unlike the others: a channel is enabled for live use until
            // something turns it off.
            EXPECT_EQ(show.liveEnabled[u][c], 1);
            for (auto* layer : {&show.liveFlags, &show.sceneDmxLevels, &show.liveDmxLevels, &show.outDmxLevels,
                                &show.nextDmxLevels, &show.inDmxLevels, &show.saDimmerChannels})
                EXPECT_EQ((*layer)[u][c], 0);
            EXPECT_EQ(show.virtualFixtures[u][c], nullptr);
            EXPECT_EQ(show.addrFixtures[u][c], nullptr);
            EXPECT_EQ(show.addrChannels[u][c], nullptr);
        }
    }
}

TEST(OrbenaShowModel, CreateAreaEnds)
{
    struct Row {
        int areasBefore;   // areas present before the new one
        int end0;          // end of area 0 before
        int index;         // end checked
        int expected;
    } rows[] = {
        {2, 340, 1, 681}, {2, 340, 2, 1023},   // third area after an end 0 of 340
        {2, -1, 2, -1},                       // end 0 unset
        {2, 0, 2, -1},                        // end 0 at 0 counts as unset
        {0, 77, 0, -1},                       // n = 1
        {1, 77, 1, -1},                       // n = 2
    };
    // Ends are the last channel of an area, so an end of 340 means 341 channels. As the third area
    // arrives, the second one ends at 2 * 341 - 1 = 681 and the new one runs up to 1023. Without a
    // usable first end, or with fewer than three areas, the checked end stays at -1.
    for (const Row& row : rows) {
        COrbenaTestShow t;
        CShow& show = t.show;
        show.nbSaAreas = 5;
        // A new show already has one area; it is dropped so that the row alone decides how many
        // there are.
        show.areas.clear();
        for (int a = 0; a < row.areasBefore; ++a)
            show.areas.append(QList<CScene*>());
        show.saAreaEnds[0] = row.end0;
        show.CreateArea();
        EXPECT_EQ(show.saAreaEnds[row.index], row.expected) << row.areasBefore << " " << row.end0;
    }
}

TEST(OrbenaShowModel, RemoveAreaRenumbers)
{
    COrbenaTestShow t;
    CShow& show = t.show;
    show.nbSaAreas = 5;
    show.CreateArea();
    show.CreateArea();
    CScene* s0 = show.AddScene(0, 0, QStringLiteral("A0"));
    show.AddScene(1, 0, QStringLiteral("B0"));
    CScene* c0 = show.AddScene(2, 0, QStringLiteral("C0"));
    CScene* c1 = show.AddScene(2, 1, QStringLiteral("C1"));
    // The default start is kept twice, as an index and as a pointer, and the two must move
    // together when areas are renumbered.
    show.defaultStartIndexes[2] = 1;
    show.defaultStartScenes[2] = c1;
    const int ends[5] = {200, 600, 1023, -1, -1};
    std::copy(ends, ends + 5, show.saAreaEnds);

    show.RemoveArea(7);   // outside the areas: nothing
    ASSERT_EQ(show.areas.size(), 3);

    // Taking out the middle area moves area 2 down to 1, so everything stored by area number has
    // to follow it.
    show.RemoveArea(1);
    ASSERT_EQ(show.areas.size(), 2);
    EXPECT_EQ(show.areas[0], QList<CScene*>{s0});
    EXPECT_EQ(show.areas[1], (QList<CScene*>{c0, c1}));
    // A scene also stores its own area number, which would otherwise still name the old place.
    EXPECT_EQ(c0->area, 1);
    EXPECT_EQ(c1->area, 1);
    EXPECT_EQ(show.defaultStartIndexes[1], 1);
    EXPECT_EQ(show.defaultStartScenes[1], c1);
    // The ends stay with their slots and don't move with the areas: slot 1 keeps 600 rather than
    // taking over 1023 from the area that moved in. The default starts above do move.
    EXPECT_EQ(show.saAreaEnds[0], 200);
    EXPECT_EQ(show.saAreaEnds[1], 600);
    // The slot of the old last area is reset.
    EXPECT_EQ(show.saAreaEnds[2], -1);
    EXPECT_EQ(show.defaultStartIndexes[2], -1);
    EXPECT_EQ(show.defaultStartScenes[2], nullptr);
}

TEST(OrbenaShowModel, ScenesAndPrograms)
{
    COrbenaTestShow t;
    CShow& show = t.show;
    show.nbSaAreas = 5;
    show.CreateArea();
    CFixture* f = t.AddFixture(t.AddProfile({CHANNEL_DIMMER}), 0, 10);

    // A scene that jumps into another area loses its jump.
    CScene* target = show.AddScene(0, 0, QStringLiteral("T"));
    // Built outside the show, so its jump from area 1 to a scene of area 0 exists before AddScene
    // sees it.
    auto* jumper = new CScene(QStringLiteral("J"), 1, false);
    jumper->jumpMode = 3;
    jumper->jumpIndex = 0;
    jumper->jumpScene = target;
    show.AddScene(1, 0, jumper);
    EXPECT_EQ(jumper->jumpMode, 0);
    EXPECT_EQ(jumper->jumpIndex, -1);
    EXPECT_EQ(jumper->jumpScene, nullptr);
    // Adding a scene also makes it the current one.
    EXPECT_EQ(show.curScene, jumper);

    // A program added as a scene loses its flag and its activ map.
    CScene* program = show.AddProgram(0, QStringLiteral("P"));
    AddTestStep(program, 0, 100, {{f, {200}}});
    ASSERT_TRUE(program->IsActiv(0, 10));
    // With false the program is only taken out of the list. The object lives on and is added again
    // below; with true it would be gone.
    show.RemoveProgram(0, false);
    program->area = 0;
    show.AddScene(0, 1, program);
    EXPECT_FALSE(program->program);
    EXPECT_FALSE(program->IsActiv(0, 10));

    // Null adds nothing.
    show.AddProgram(0, static_cast<CScene*>(nullptr));
    EXPECT_TRUE(show.programs.isEmpty());

    // A scene turned into a program takes its non-zero channels as activ ones.
    bool unused = false;
    // Taken out without deleting it, so that the same object can go back to the programs.
    show.RemoveScene(0, 1, unused, false);
    show.AddProgram(0, program);
    EXPECT_TRUE(program->program);
    EXPECT_EQ(program->area, -1);
    // The map was emptied when the program became a scene, so this mark was built again from the
    // level of 200 in its step.
    EXPECT_TRUE(program->IsActiv(0, 10));
    EXPECT_FALSE(program->IsActiv(0, 11));

    // Removing the target of two jumps clears both and says so.
    CScene* a = show.AddScene(0, 1, QStringLiteral("A"));
    CScene* b = show.AddScene(0, 2, QStringLiteral("B"));
    for (CScene* s : {a, b}) {
        s->jumpMode = 3;
        // Both scenes share an area with their target, so these jumps are valid and only the
        // removal can clear them.
        s->jumpScene = target;
        s->jumpIndex = 0;
    }
    bool reset = false;
    // The size is the first index past the end: nothing is removed, and the flag keeps its value.
    EXPECT_FALSE(show.RemoveScene(0, show.areas[0].size(), reset, true));
    EXPECT_FALSE(reset);
    EXPECT_TRUE(show.RemoveScene(0, 0, reset, true));
    // The flag tells the caller that other scenes were changed too. The target is deleted here, so
    // a jump left in place would point to freed memory.
    EXPECT_TRUE(reset);
    for (CScene* s : {a, b}) {
        EXPECT_EQ(s->jumpMode, 0);
        EXPECT_EQ(s->jumpScene, nullptr);
        EXPECT_EQ(s->jumpIndex, -1);
    }
    EXPECT_FALSE(show.RemoveProgram(3, true));
    EXPECT_TRUE(show.RemoveProgram(0, true));
}

TEST(OrbenaShowModel, FreeNames)
{
    COrbenaTestShow t;
    CShow& show = t.show;
    // Empties area 0 from the front and fills it with the given names, so that a row doesn't see
    // the scenes of the row before.
    const auto names = [&show](const QStringList& list) {
        while (!show.areas[0].isEmpty()) {
            bool reset = false;
            show.RemoveScene(0, 0, reset, true);
        }
        for (const QString& n : list)
            show.AddScene(0, show.areas[0].size(), n);
    };
    struct Row {
        QStringList existing;
        QString asked;
        bool copy;
        QString expected;
    } rows[] = {
        {{"Red", "Red #1"}, "Red", false, "Red #2"},
        {{"S", "S_copy_1"}, "S", true, "S_copy_2"},
        {{"S_copy_1"}, "S", true, "S"},
        {{"red"}, "Red", false, "Red"},   // case-sensitive
    };
    // A free name comes back unchanged, even when a copy of it exists, as with S beside S_copy_1.
    // A taken name gets the first free number, after " #" for a new scene or "_copy_" for a copy.
    for (const Row& row : rows) {
        names(row.existing);
        EXPECT_EQ(show.GetSceneName(0, row.asked, row.copy), row.expected) << row.asked.toStdString();
    }
    show.AddProgram(0, QStringLiteral("Run"));
    // Programs have no copy argument; a taken name gets the copy form.
    EXPECT_EQ(show.GetProgramName(QStringLiteral("Run")), QStringLiteral("Run_copy_1"));
    EXPECT_EQ(show.GetProgramName(QStringLiteral("Walk")), QStringLiteral("Walk"));
    // Area 0 still holds the single scene of the last row, and the lookup needs the exact case.
    EXPECT_EQ(show.GetScene(0, QStringLiteral("red")), show.areas[0].value(0));
    EXPECT_EQ(show.GetScene(0, QStringLiteral("RED")), nullptr);
}

TEST(OrbenaShowModel, LiveNumbering)
{
    COrbenaTestShow t;
    CShow& show = t.show;
    show.nbSaAreas = 5;
    show.CreateArea();
    AddPlayable(show, 0, "A1", true);
    AddPlayable(show, 0, "A2", false);
    AddPlayable(show, 0, "A3", true);
    AddPlayable(show, 1, "B1", true);

    // Live scenes are numbered from 1 straight through the areas. A2 isn't live, so it gets 0 and
    // takes up no number: A3 is 2, and B1 in the next area is 3.
    EXPECT_EQ(show.GetLiveSceneId(0, 0), 1);
    EXPECT_EQ(show.GetLiveSceneId(0, 1), 0);
    EXPECT_EQ(show.GetLiveSceneId(0, 2), 2);
    EXPECT_EQ(show.GetLiveSceneId(1, 0), 3);
    EXPECT_EQ(show.GetLiveSceneId(-1, 4), 5);   // a program: its index + 1

    int area = 0;
    // The way back from number to scene: the index is returned and the area is written to the
    // first argument.
    EXPECT_EQ(show.GetLiveSceneIndex(area, 3), 0);
    EXPECT_EQ(area, 1);
    area = 7;
    // The returned 0 is also a valid index, so only the area argument tells a miss from a hit.
    EXPECT_EQ(show.GetLiveSceneIndex(area, 4), 0);
    EXPECT_EQ(area, 7);   // no such number: untouched

    // Areas past the ones in use are not counted.
    show.nbSaAreas = 1;
    // B1 still exists and is live, but its area is past the limit, so it has no number and the
    // search for 3 finds nothing.
    EXPECT_EQ(show.GetLiveSceneId(1, 0), 0);
    area = 0;
    show.GetLiveSceneIndex(area, 3);
    EXPECT_EQ(area, 0);
    EXPECT_TRUE(show.HasLiveScenes());
    EXPECT_FALSE(show.HasLivePrograms());
}

TEST(OrbenaShowModel, LivePlayableAndLengths)
{
    COrbenaTestShow t;
    struct Row {
        int fade, wait, loops;
        bool playable;
    } rows[] = {
        {0, 0, 0, false},     // nothing to play
        {500, 0, 0, true},    // loops endlessly over the fade
        {500, 0, 1, false},   // one pass of length 0
    };
    // The first step's fade counts only in repeats. A fade of 500 without a wait thus gives a
    // first pass of 0 and a loop of 500: endless looping has something to play, a single pass has
    // not.
    for (const Row& row : rows) {
        CScene scene(QStringLiteral("S"), 0, false);
        AddTestStep(&scene, row.fade, row.wait);
        scene.loops = short(row.loops);
        EXPECT_EQ(scene.IsLivePlayable(), row.playable) << row.fade << " " << row.wait << " " << row.loops;
        // Switching live off rules the scene out whatever its lengths are.
        scene.live = false;
        EXPECT_FALSE(scene.IsLivePlayable());
    }
    CScene scene(QStringLiteral("S"), 0, false);
    AddTestStep(&scene, 100, 1000);
    AddTestStep(&scene, 200, 2000);
    // One pass is 1000 + 200 + 2000; the loop adds the first step's fade of 100.
    EXPECT_EQ(scene.len, 3200);
    EXPECT_EQ(scene.loopLen, 3300);
}

TEST(OrbenaShowModel, InitScenePos)
{
    COrbenaTestShow t;
    CShow& show = t.show;
    // The gap at 2 is deliberate: the new scene must take the lowest free position, not the one
    // after the highest.
    const int positions[] = {0, 1, 3};
    for (int p : positions)
        show.AddScene(0, show.areas[0].size(), QStringLiteral("S%1").arg(p))->position = p;
    CScene* fresh = show.AddScene(0, show.areas[0].size(), QStringLiteral("New"));
    show.InitScenePos(0, 3);
    EXPECT_EQ(fresh->position, 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(show.areas[0][i]->position, positions[i]);
    // After the reset no position is taken, so the same scene now gets 0. Only the scene asked for
    // is placed.
    show.ResetScenesPos(0);
    show.InitScenePos(0, 3);
    EXPECT_EQ(fresh->position, 0);
}

TEST(OrbenaShowModel, VirtualFixtures)
{
    COrbenaTestShow t;
    CShow& show = t.show;
    CFixture* v = show.GetVirtualFixture(2, 100);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->id, -1);
    EXPECT_EQ(v->profile, nullptr);
    // Made on the first request and kept; asking again must not add a second one.
    EXPECT_EQ(show.GetVirtualFixture(2, 100), v);
    EXPECT_EQ(show.virtualFixtArray.size(), 1);
    EXPECT_EQ(show.universeUsed[2], 1);
    // The show has universes 0 to 3 with channels 0 to 511; anything outside gives null and
    // creates nothing.
    EXPECT_EQ(show.GetVirtualFixture(-1, 0), nullptr);
    EXPECT_EQ(show.GetVirtualFixture(4, 0), nullptr);
    EXPECT_EQ(show.GetVirtualFixture(0, 512), nullptr);
    EXPECT_EQ(show.GetVirtualFixture(0, -1), nullptr);
}

TEST(OrbenaShowModel, UpdateShowMapsAndMarks)
{
    COrbenaTestShow t;
    CShow& show = t.show;
    CFixtureProfile* dimmer = t.AddProfile({CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN});
    CFixtureProfile* rgb = t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_PAN});
    CFixture* first = t.AddFixture(dimmer, 0, 10);
    CFixture* later = t.AddFixture(rgb, 0, 11);     // overlaps channels 11 and 12
    // Its four channels would be 510 to 513. Only the two that fit in the universe may be written
    // to the maps.
    CFixture* edge = t.AddFixture(rgb, 1, 510);     // crosses channel 511
    show.GetVirtualFixture(3, 5);
    // The maps are built from the fixtures as they stand now, so this comes after the patching.
    show.UpdateShow(false);

    // Universe 3 holds just a virtual fixture and still counts as used.
    EXPECT_EQ(show.universeUsed, (std::vector<unsigned char>{1, 1, 0, 1}));
    EXPECT_EQ(show.addrFixtures[0][10], first);
    // Where two fixtures overlap, the one patched later owns the channel in both maps.
    EXPECT_EQ(show.addrFixtures[0][11], later);
    EXPECT_EQ(show.addrChannels[0][11], rgb->GetChannel(0));
    EXPECT_EQ(show.addrFixtures[0][14], later);
    EXPECT_EQ(show.addrFixtures[1][511], edge);
    // Address 14 is the fourth channel of the fixture at 11, its pan. Unpatched addresses and
    // unknown universes give -1.
    EXPECT_EQ(show.GetPatchedChannelType(0, 14), int(CHANNEL_PAN));
    EXPECT_EQ(show.GetPatchedChannelType(0, 15), -1);
    EXPECT_EQ(show.GetPatchedChannelType(9, 0), -1);

    // Stand-alone dimmer marks: a dimmer channel, or the colours of a fixture without one.
    EXPECT_EQ(show.saDimmerChannels[0][10], 1);
    // Mark 2 stands for a colour that has to do the dimming: this fixture has no dimmer channel,
    // and 510 and 511 are its red and green.
    EXPECT_EQ(show.saDimmerChannels[1][510], 2);
    EXPECT_EQ(show.saDimmerChannels[1][511], 2);

    // Fixtures sorted by universe, then address, equal places in order.
    EXPECT_EQ(show.fixtArray, (QList<CFixture*>{first, later, edge}));
}

TEST(OrbenaShowModel, SaAreas)
{
    COrbenaTestShow t;
    CShow& show = t.show;
    show.nbSaAreas = 5;
    show.CreateArea();
    show.saAreaEnds[0] = -1;
    show.saAreaEnds[1] = -1;
    show.saAreaEnds[3] = 800;
    // Unset ends split the 1024 stand-alone channels evenly. Two areas get 512 each, so they end
    // at 511 and 1023, and the slot past the last area goes to 0.
    show.InitSaAreas();
    EXPECT_EQ(show.saAreaEnds[0], 511);
    EXPECT_EQ(show.saAreaEnds[1], 1023);
    EXPECT_EQ(show.saAreaEnds[3], 0);
}

TEST(OrbenaShowModel, ReleaseEndsPlayback)
{
    COrbenaTestShow t;
    CShow& show = t.show;
    CScene* a = AddPlayable(show, 0, "A", true);
    CScene* p = show.AddProgram(0, QStringLiteral("P"));
    show.playingScenes.append(new CPlayScene(a));
    show.playingScenes.append(new CPlayScene(p));
    // The list of scenes to stop may hold a null entry, which Release has to cope with.
    show.scenesToStop.append(nullptr);
    show.playing = show.stopRequested = show.locked = true;
    show.groupShortCuts.append(new CGroupShortCut);
    t.AddFixture(t.AddProfile({CHANNEL_DIMMER}), 0, 0);
    show.GetVirtualFixture(1, 1);
    EXPECT_TRUE(show.IsPlaying(a));
    // Area -1 stands for the programs here as well.
    EXPECT_EQ(show.GetPlayingScene(-1), p);
    EXPECT_EQ(show.GetPlayingSceneIndex(0), 0);

    show.Release();
    EXPECT_TRUE(show.playingScenes.isEmpty());
    EXPECT_TRUE(show.scenesToStop.isEmpty());
    EXPECT_FALSE(show.playing);
    EXPECT_FALSE(show.stopRequested);
    EXPECT_FALSE(show.locked);
    // Release leaves no area at all, not even the first one; New has to create it again.
    EXPECT_TRUE(show.areas.isEmpty());
    EXPECT_TRUE(show.fixtArray.isEmpty());
    EXPECT_EQ(show.virtualFixtures[1][1], nullptr);
    EXPECT_EQ(show.addrFixtures[0][0], nullptr);

    // Attached only after the release, so the log holds just the calls made by New.
    COrbenaFakeLinks fake(show);
    show.New();
    EXPECT_EQ(show.areas.size(), 1);
    EXPECT_EQ(fake.log.Names(), QStringList{QStringLiteral("MainWnd.UpdateShow")});
}

TEST(OrbenaShowModel, TheClipboardsAndTheRecordedSceneAreTheShows)
{
    COrbenaTestShow t;
    CShow& show = t.show;
    // A cut scene and a cut program live side by side until the show lets go of both.
    show.clipScene = new CScene(QStringLiteral("S"), 0, false);
    show.clipProgram = new CScene(QStringLiteral("P"), -1, true);
    // The two clipboards belong to the show, so Release also has to let go of scenes that are in
    // no area.
    show.Release();
    EXPECT_EQ(show.clipScene, nullptr);
    EXPECT_EQ(show.clipProgram, nullptr);

    // A recorded scene played as the current one stops and stops being current first.
    show.New();
    show.recScene = new CScene(QStringLiteral("DMX Record"), 0, false);
    AddTestStep(show.recScene, 0, 1000);
    // The recorded scene is in no area, yet it can be current and playing, and both places would
    // keep a pointer to it after the deletion.
    show.curScene = show.recScene;
    ASSERT_TRUE(show.StartPlaying(false, true));
    show.DeleteRecordedScene();
    EXPECT_EQ(show.recScene, nullptr);
    EXPECT_EQ(show.curScene, nullptr);
    EXPECT_TRUE(show.playingScenes.isEmpty());
    // A second call finds no recorded scene and must do nothing.
    show.DeleteRecordedScene();
}

TEST(OrbenaShowModel, LinksAndEffectPlaying)
{
    COrbenaTestShow t;
    CShow& show = t.show;
    EXPECT_EQ(show.links.Missing().size(), 22);
    // Without a window behind the link the call reports false instead of failing.
    EXPECT_FALSE(show.links.RefreshTimerView());
    show.StartEffectPlaying();   // without windows: only the flag
    EXPECT_TRUE(show.effectPlaying);
    show.StopEffectPlaying();
    {
        // The fake windows connect themselves for this block only; the count after it shows that
        // they are disconnected again.
        COrbenaFakeLinks fake(show);
        EXPECT_TRUE(show.links.Missing().isEmpty());
        EXPECT_EQ(show.links.StepsWnd(-1), &fake.programStepsWnd);
        EXPECT_EQ(show.links.LiveButtonsWnd(5), nullptr);
        show.StartEffectPlaying();
        // A second start while the effect is already playing must not reach the window again, so
        // the log holds one start and one stop.
        show.StartEffectPlaying();
        show.StopEffectPlaying();
        EXPECT_EQ(fake.log.Names(),
                  (QStringList{QStringLiteral("FixturesWnd.StartPlaying"), QStringLiteral("FixturesWnd.StopPlaying")}));
    }
    EXPECT_EQ(show.links.Missing().size(), 22);
    EXPECT_EQ(show.links.Missing().value(1), QStringLiteral("scenesWnds[0]"));
}

} // namespace orbena
