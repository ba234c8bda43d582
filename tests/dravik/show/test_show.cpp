/*
 * Exercises the show object as a whole: building it, releasing it, looking things up in it and
 * keeping its many cross references in step when a scene, page or marker changes. A show starts
 * empty; InitDmxArrays sizes the per-universe tables once and creates the default page, group and
 * time-line tab, while Release empties the contents but leaves the tables allocated, so Init can
 * fill the show again. The release tests dirty a show through Populate and then look for
 * leftovers. The upkeep tests put one scene or marker into several holders, make a single call and
 * check each holder, with a fake recording the calls to the windows.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include <QImage>
#include <QTemporaryDir>

#include <functional>

#include "support/FakeShowLinks.h"
#include "frame/OBKeyMap.h"
#include "support/ShowKit.h"
#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "frame/ChannelTrigger.h"
#include "programmer/PanTiltPos.h"
#include "show/CustomChannel.h"
#include "show/FadingButton.h"
#include "show/Mask.h"
#include "show/Page.h"
#include "show/TriggerButton.h"

namespace {

using Layer = CUniverseTable<unsigned char>;

// Every byte layer of the show with its value after initialisation and release (the
// live flags, a table of their own, are checked beside them).
std::vector<std::pair<const char*, Layer CShow::*>> ClearedLayers()
{
    // Pointers to members let one loop fill or check these layers on any show, and the names
    // identify the failing layer in the test output. liveActiveFlags is left out because its
    // resting value is 1, not 0.
    return {{"editFlags", &CShow::editFlags},     {"maskFlags", &CShow::maskFlags},
            {"effectFlags", &CShow::effectFlags}, {"copyFlags", &CShow::copyFlags},
            {"sceneLevels", &CShow::sceneLevels}, {"editLevels", &CShow::editLevels},
            {"maskLevels", &CShow::maskLevels},   {"liveLevels", &CShow::liveLevels},
            {"outputLevels", &CShow::outputLevels}, {"saDimmerMarks", &CShow::saDimmerMarks}};
}

// A template because the live flags use a table type of their own. The universe count is compared
// first, so the loops can't index past a table that is too small.
template <typename Table>
bool LayerIs(const Table& layer, int universes, unsigned char value)
{
    if (layer.Count() != universes)
        return false;
    for (int u = 0; u < universes; ++u)
        for (int a = 0; a < Layer::CHANNELS; ++a)
            if (layer[u][a] != value)
                return false;
    return true;
}

// Every live flag clear, and the per-universe counts the composition trusts agree.
bool LiveFlagsClear(const CShow& show, int universes)
{
    if (!LayerIs(show.liveFlags, universes, 0))
        return false;
    // Checked besides the bytes, since a count left over from before the clearing wouldn't show in
    // them.
    for (int u = 0; u < universes; ++u)
        if (show.liveFlags.Any(u))
            return false;
    return true;
}

// Appends straight to the page's list, bypassing the show's own AddScene: the name is taken as
// given, no step is recorded and the scene becomes the page's property.
CScene* AddScene(CPage* page, const QString& name)
{
    auto* scene = new CScene(name);
    page->scenes.append(scene);
    return scene;
}

// A defaultId of -2 is this helper's way of asking for a scene without any effect. Other values
// give it one preset effect carrying that id.
CEffectScene* AddEffectScene(CShow& show, int defaultId)
{
    auto* scene = new CEffectScene(QStringLiteral("Effect %1").arg(show.effectScenes.size() + 1));
    if (defaultId != -2) {
        scene->effects.append(new CEffect(EFFECT_PRESET));
        scene->effects.first()->defaultId = defaultId;
    }
    show.effectScenes.append(scene);
    return scene;
}

// Something in every container the show owns, and every layer dirty.
void Populate(CShow& show)
{
    CPage* page = new CPage(QStringLiteral("Page 1"));
    show.pages.append(page);
    CScene* scene = AddScene(page, "A");
    // One object in two lists, as in real playback: the page and the show both point at it, so a
    // release that deleted from both would free it twice.
    page->playingScenes.append(new CPlayScene(page, scene));
    show.playingScenes.append(page->playingScenes.first());
    auto* button = new CTriggerButton("Trigger 1");
    button->pages.append(page);
    button->scenes.append(scene);
    button->startFlags.append(true);
    page->triggerButtons.append(button);
    show.restartPages.append(page);
    show.restartScenes.append(scene);

    CEffectScene* effects = AddEffectScene(show, 3);
    // Together with the entries above this makes two parallel restart entries. The first is {page,
    // scene, no effect}, the second {no page, effect scene, its own copy of the effect}.
    show.restartScenes.append(effects);
    show.restartPages.append(nullptr);
    show.restartEffects.append(nullptr);
    show.restartEffects.append(CopyEffect(effects->GetEffect()));
    auto* playing = new CEffectScene("copy");
    playing->effects.append(new CEffect(EFFECT_CURVE));
    show.playingEffects.append(playing);

    CFixtureProfile* profile = AddTestProfile(show, 4, "Par.vp1");
    show.newProfiles.append(profile);
    CFixture* fixture = AddTestFixture(show, profile, 0, 20);
    // From here the same fixture is put into several lists: selection, user group, inverting,
    // saved and stand-alone. Release must empty them all but delete the fixture once.
    show.globalGroup->selectedFixtures.append(fixture);
    show.globalGroup->matrices.append(new CMatrix(profile, 1, 1, 1));
    auto* group = new CGroup("User");
    group->fixtures.append(fixture);
    show.groups.append(group);
    show.invertingFixtures.append(fixture);
    show.inverting = true;
    show.savedFixtures.append(fixture);
    show.saFixtures.append(fixture);
    // Universe 1 has to exist for this, so Populate needs a show with at least two universes.
    show.GetVirtualFixture(1, 5);
    show.UpdateFixtureChannels();

    show.masks.append(new CMask("Mask"));
    show.curMask = show.masks.first();
    auto* fading = new CFadingButton("Fade");
    fading->inPages.append(page);
    fading->inScenes.append(scene);
    show.fadingButtons.append(fading);
    auto* custom = new CCustomChannel(CC_SPEED);
    custom->pages.append(page);
    custom->scenes.append(scene);
    show.customChannels.append(custom);
    // The MIDI type is set before UpdateChannelTriggers runs, so the update sees a trigger that
    // really listens to MIDI.
    show.AddChannelTrigger(3, 0)->trigger.midiTrigger.eType = MIDI_CMD_NOTE;
    show.UpdateChannelTriggers();
    show.AllocatePresetTrigger(CHANNEL_DIMMER, 2, true);
    auto* memory = new CPanTiltPos();
    memory->fixtures.append(fixture);
    memory->fixtureIds.append(fixture->id);
    memory->positions.append(QPoint(1, 2));
    show.panTiltPos.append(memory);

    show.copiedSteps.append(new CStep(nullptr, false, false));
    show.copiedEffects.append(new CEffect(EFFECT_GRADIENT));
    show.recordedScene = new CScene("Recording");
    show.editScene = scene;
    show.startScenes[1].index = 0;
    show.startScenes[1].scene = scene;
    show.saAreaBounds[0] = 1023;
    show.saAreas.append(page->scenes);
    show.timeShow.tabs[0].lines.append(CTimeLineData());
    show.timeShow.tabs[0].lines[0].blocks.append(CTimeBlockData());
    // A time block points at a page's scene without being its owner, so the release has to drop
    // this reference as well.
    show.timeShow.tabs[0].lines[0].blocks[0].scene = scene;
    show.version = "3.0";
    show.liveCommandsLayout = "1|0";
    show.drawEffectsPicture = true;
    show.selection.count = 2;
    show.selection.dimmer = true;

    // The value 7 differs from both resting values, 0 and 1, so a layer the release forgets is
    // noticed.
    for (const auto& layer : ClearedLayers())
        (show.*layer.second).Fill(7);
    show.liveFlags.Fill(7);
    // This table rests at 1, so 0 is its dirty state.
    show.liveActiveFlags.Fill(0);
    std::fill(show.universeUsed.begin(), show.universeUsed.end(), 1);
}

} // namespace

TEST(ShowInit, InitialisationBuildsTheEmptyShow)
{
    // The key map must be filled before the show is initialised, because the general group gets
    // its F1 key code while it is being built.
    InitKeyMap();
    CShow show;
    // Construction alone creates no pages or groups; they come with InitDmxArrays below.
    EXPECT_FALSE(show.IsInitialised());
    EXPECT_TRUE(show.pages.isEmpty());
    EXPECT_TRUE(show.groups.isEmpty());

    show.InitDmxArrays(6);
    ASSERT_TRUE(show.IsInitialised());
    EXPECT_EQ(show.GetNbUniverses(), 6);

    ASSERT_EQ(show.pages.size(), 1);
    EXPECT_EQ(show.pages[0]->name, "Scenes");
    EXPECT_EQ(show.curPage, show.pages[0]);
    EXPECT_EQ(show.effectsPage, show.pages[0]);

    ASSERT_EQ(show.groups.size(), 1);
    EXPECT_EQ(show.groups[0]->name, "General");
    EXPECT_EQ(show.curGroup, show.groups[0]);
    EXPECT_EQ(show.globalGroup, show.groups[0]);
    EXPECT_EQ(show.globalGroup->trigger.strShortCut, "F1");
    EXPECT_EQ(show.globalGroup->trigger.nKey, int(Qt::Key_F1));

    ASSERT_EQ(show.timeShow.tabs.size(), 1);
    EXPECT_EQ(show.timeShow.tabs[0].name, "New");
    EXPECT_EQ(show.timeShow.tabs[0].length, 900000);

    for (const auto& layer : ClearedLayers())
        EXPECT_TRUE(LayerIs(show.*layer.second, 6, 0)) << layer.first;
    EXPECT_TRUE(LiveFlagsClear(show, 6));
    EXPECT_TRUE(LayerIs(show.liveActiveFlags, 6, 1));
    EXPECT_TRUE(LayerIs(show.dmxInLevels, 6, 0));
    EXPECT_EQ(show.universeUsed, std::vector<unsigned char>(6, 0));
    EXPECT_EQ(show.virtualFixtureMap.Count(), 6);
    // The last address of the last universe, which exists only if the map was sized for all six.
    EXPECT_EQ(show.fixtureMap[5][511], nullptr);
    EXPECT_EQ(show.channelMap[5][511], nullptr);

    // The universe count is fixed for the program's life.
    show.InitDmxArrays(8);
    EXPECT_EQ(show.GetNbUniverses(), 6);
    EXPECT_EQ(show.liveFlags.Count(), 6);
    EXPECT_EQ(show.pages.size(), 1);
}

TEST(ShowInit, WithoutKeyMapEntryTheGroupKeyCodeIsMinusOne)
{
    // The key map is shared by the whole test program, so it is emptied only for this show and
    // filled again at the end. The shortcut text doesn't depend on it; only the key code does.
    keyMap.clear();
    CTestShow t;
    EXPECT_EQ(t.show.globalGroup->trigger.strShortCut, "F1");
    EXPECT_EQ(t.show.globalGroup->trigger.nKey, -1);
    InitKeyMap();
}

TEST(ShowRelease, BeforeInitialisationChangesNothing)
{
    CShow show;
    // Each value differs from what a release leaves behind, so any resetting by an uninitialised
    // show would be visible.
    show.version = "2.1";
    show.liveCommandsLayout = "0|1";
    show.drawEffectsPicture = true;
    show.saAreaBounds[2] = 500;
    show.Release();
    EXPECT_EQ(show.version, "2.1");
    EXPECT_EQ(show.liveCommandsLayout, "0|1");
    EXPECT_TRUE(show.drawEffectsPicture);
    EXPECT_EQ(show.saAreaBounds[2], 500);
}

TEST(ShowRelease, EmptiesEverythingAndResetsTheLayers)
{
    // The three universes recur in the table checks below, which also prove that the release keeps
    // the tables at their size.
    CTestShow t(3);
    CShow& show = t.show;
    Populate(show);

    show.Release();

    EXPECT_TRUE(show.version.isEmpty());
    EXPECT_TRUE(show.liveCommandsLayout.isEmpty());
    EXPECT_FALSE(show.drawEffectsPicture);
    EXPECT_EQ(show.selection.count, 0);
    EXPECT_FALSE(show.selection.dimmer);
    EXPECT_TRUE(show.copiedSteps.isEmpty());
    EXPECT_TRUE(show.copiedEffects.isEmpty());
    EXPECT_EQ(show.recordedScene, nullptr);
    EXPECT_TRUE(show.playingScenes.isEmpty());
    EXPECT_TRUE(show.restartPages.isEmpty());
    EXPECT_TRUE(show.restartScenes.isEmpty());
    EXPECT_TRUE(show.restartEffects.isEmpty());
    EXPECT_TRUE(show.profiles.isEmpty());
    EXPECT_TRUE(show.pages.isEmpty());
    EXPECT_EQ(show.curPage, nullptr);
    EXPECT_EQ(show.effectsPage, nullptr);
    EXPECT_TRUE(show.effectScenes.isEmpty());
    EXPECT_TRUE(show.playingEffects.isEmpty());
    EXPECT_TRUE(show.groups.isEmpty());
    EXPECT_EQ(show.curGroup, nullptr);
    EXPECT_EQ(show.globalGroup, nullptr);
    EXPECT_TRUE(show.masks.isEmpty());
    EXPECT_EQ(show.curMask, nullptr);
    EXPECT_TRUE(show.fadingButtons.isEmpty());
    // An unused slot is described by index -1, a null scene and boundary -1. Zero would not do,
    // since index 0 names a real scene.
    for (int i = 0; i < CShow::NB_START_SCENES; ++i) {
        EXPECT_EQ(show.startScenes[i].index, -1);
        EXPECT_EQ(show.startScenes[i].scene, nullptr);
        EXPECT_EQ(show.saAreaBounds[i], -1);
    }
    EXPECT_TRUE(show.panTiltPos.isEmpty());
    EXPECT_TRUE(show.channelTriggers.isEmpty());
    EXPECT_FALSE(show.channelMidiTriggers);
    EXPECT_TRUE(show.presetTriggers[1][CHANNEL_DIMMER].isEmpty());
    EXPECT_TRUE(show.customChannels.isEmpty());
    EXPECT_TRUE(show.virtualFixtures.isEmpty());
    EXPECT_TRUE(show.invertingFixtures.isEmpty());
    EXPECT_FALSE(show.inverting);

    // Nothing may point at what was deleted.
    EXPECT_TRUE(show.newProfiles.isEmpty());
    EXPECT_EQ(show.editScene, nullptr);
    EXPECT_TRUE(show.savedFixtures.isEmpty());
    EXPECT_TRUE(show.saFixtures.isEmpty());
    EXPECT_TRUE(show.saAreas.isEmpty());
    EXPECT_TRUE(show.timeShow.tabs.isEmpty());
    // The loops visit 3 x 512 = 1536 cells, so ASSERT stops at the first stale pointer instead of
    // reporting every one.
    for (int u = 0; u < 3; ++u) {
        for (int a = 0; a < 512; ++a) {
            ASSERT_EQ(show.virtualFixtureMap[u][a], nullptr);
            ASSERT_EQ(show.fixtureMap[u][a], nullptr);
            ASSERT_EQ(show.channelMap[u][a], nullptr);
        }
    }

    for (const auto& layer : ClearedLayers())
        EXPECT_TRUE(LayerIs(show.*layer.second, 3, 0)) << layer.first;
    EXPECT_TRUE(LiveFlagsClear(show, 3));
    EXPECT_TRUE(LayerIs(show.liveActiveFlags, 3, 1));
    EXPECT_EQ(show.universeUsed, std::vector<unsigned char>(3, 0));

    // New: a released show fills again.
    show.Init();
    EXPECT_EQ(show.pages.size(), 1);
    EXPECT_EQ(show.groups.size(), 1);
    EXPECT_EQ(show.timeShow.tabs.size(), 1);
}

// A scene that counts its own destruction.
class CCountedScene : public CScene
{
public:
    // The scene keeps a reference to the caller's counter, so the counter must outlive it. The
    // test declares the counter outside the block in which the show dies.
    explicit CCountedScene(int& gone) : CScene(QStringLiteral("Counted")), m_gone(gone) {}
    ~CCountedScene() override { ++m_gone; }

private:
    int& m_gone;
};

TEST(ShowRelease, DestroyingAPopulatedShowFreesEverything)
{
    // The sanitizer build also reports any leak or double delete here; without it, a
    // counted scene on a page goes exactly once and every effect the show held goes.
    int scenesGone = 0;
    // A QPointer turns null by itself when its object is destroyed, so these can be examined after
    // the show is gone without touching freed memory.
    QList<QPointer<CEffect>> effects;
    {
        CTestShow t(2);
        Populate(t.show);
        t.show.pages.first()->scenes.append(new CCountedScene(scenesGone));
        for (CEffectScene* scene : t.show.playingEffects)
            for (CEffect* effect : scene->effects)
                effects.append(effect);
        // Null entries are skipped because they would pass the final check without proving
        // anything.
        for (CEffect* effect : t.show.restartEffects)
            if (effect)
                effects.append(effect);
        // An empty list would let the final loop succeed without checking a single effect.
        ASSERT_FALSE(effects.isEmpty());
        EXPECT_EQ(scenesGone, 0);
    }
    EXPECT_EQ(scenesGone, 1);
    for (const QPointer<CEffect>& effect : effects)
        EXPECT_TRUE(effect.isNull()) << "an effect outlived its show";
}

TEST(ShowLookups, NbUniversesUsed)
{
    struct Row {
        int universes;
        std::vector<int> used;
        int expected;
    };
    // The result is the highest used universe plus one, but at least 4. Universe 6 gives 7, and
    // universes 2 and 7 give 8. The minimum holds even for a show of two universes, so the result
    // can exceed the number of tables.
    const Row rows[] = {
        {8, {}, 4}, {8, {0}, 4}, {8, {6}, 7}, {8, {2, 7}, 8}, {2, {1}, 4}, {4, {3}, 4},
    };
    for (const Row& row : rows) {
        CShow show;
        show.InitDmxArrays(row.universes);
        for (int u : row.used)
            show.universeUsed[size_t(u)] = 1;
        EXPECT_EQ(show.GetNbUniversesUsed(), row.expected) << row.universes << " universes";
    }

    // A virtual fixture marks its universe used.
    CTestShow t(8);
    t.show.GetVirtualFixture(6, 0);
    EXPECT_EQ(t.show.GetNbUniversesUsed(), 7);
}

TEST(ShowLookups, VirtualFixtures)
{
    CShow uninitialised;
    // Without tables there is nowhere to register the fixture, so the call has to return null and
    // not index an empty map.
    EXPECT_EQ(uninitialised.GetVirtualFixture(0, 0), nullptr);

    CTestShow t(4);
    CShow& show = t.show;
    CFixture* fixture = show.GetVirtualFixture(2, 10);
    ASSERT_NE(fixture, nullptr);
    // The fixture is created at the first request and found again at the second, so callers may
    // ask repeatedly without adding to the list.
    EXPECT_EQ(show.GetVirtualFixture(2, 10), fixture);
    EXPECT_EQ(show.virtualFixtures.size(), 1);
    EXPECT_EQ(fixture->id, -1);
    EXPECT_EQ(fixture->universe, 2);
    EXPECT_EQ(fixture->address, 10);
    EXPECT_EQ(fixture->profile, nullptr);
    EXPECT_EQ(show.virtualFixtureMap[2][10], fixture);
    EXPECT_EQ(show.universeUsed[2], 1);

    // One point beyond each limit: universe below and above, address above and below. A refused
    // request must not leave a fixture in the list either.
    const QPoint outside[] = {{-1, 10}, {4, 10}, {0, 512}, {0, -1}};
    for (const QPoint& p : outside)
        EXPECT_EQ(show.GetVirtualFixture(p.x(), p.y()), nullptr) << p.x() << "," << p.y();
    EXPECT_EQ(show.virtualFixtures.size(), 1);
}

TEST(ShowLookups, FixtureChannelsLaterFixtureWinsAndStaysInsideItsUniverse)
{
    CTestShow t(2);
    CShow& show = t.show;
    CFixtureProfile* three = AddTestProfile(show, 3);
    CFixtureProfile* four = AddTestProfile(show, 4);
    // This fixture covers 10 to 12 and the next one 11 to 13. The later one takes the overlap,
    // leaving the first with address 10 only.
    CFixture* first = AddTestFixture(show, three, 0, 10);
    CFixture* second = AddTestFixture(show, three, 0, 11);     // overlaps 11 and 12
    CFixture* edge = AddTestFixture(show, four, 1, 510);       // would run past 511
    // The table has universes 0 and 1 only, so this fixture must be skipped and not written past
    // the end.
    AddTestFixture(show, three, 2, 0);                         // no such universe
    // No fixture covers this cell. It becomes null only if the update clears the map before
    // filling it.
    show.fixtureMap[1][0] = first;                             // stale entry

    show.UpdateFixtureChannels();

    EXPECT_EQ(show.fixtureMap[0][9], nullptr);
    EXPECT_EQ(show.fixtureMap[0][10], first);
    EXPECT_EQ(show.fixtureMap[0][11], second);
    EXPECT_EQ(show.fixtureMap[0][13], second);
    EXPECT_EQ(show.fixtureMap[0][14], nullptr);
    EXPECT_EQ(show.channelMap[0][10], three->GetChannel(0));
    EXPECT_EQ(show.channelMap[0][11], three->GetChannel(0));
    // The channel is the address minus the fixture's start, 13 - 11 = 2. In the same way address
    // 511 of the fixture starting at 510 is its channel 1.
    EXPECT_EQ(show.channelMap[0][13], three->GetChannel(2));
    EXPECT_EQ(show.fixtureMap[1][0], nullptr);
    EXPECT_EQ(show.fixtureMap[1][510], edge);
    EXPECT_EQ(show.fixtureMap[1][511], edge);
    EXPECT_EQ(show.channelMap[1][511], four->GetChannel(1));
}

TEST(ShowLookups, SceneFromGlobalIndex)
{
    CTestShow t;
    CShow& show = t.show;
    // The pages hold 2, 0 and 4 scenes, so valid global indexes run from 0 to 5. Index 2 passes
    // over the empty page to scene 0 of page 2, and index 3 gives 3 - 2 = 1 there.
    AddScene(show.pages[0], "a");
    AddScene(show.pages[0], "b");
    show.pages.append(new CPage("empty"));
    show.pages.append(new CPage("four"));
    for (int i = 0; i < 4; ++i)
        AddScene(show.pages[2], QString::number(i));

    struct Row {
        int index;
        bool found;
        int page, scene;
    };
    const Row rows[] = {{0, true, 0, 0}, {1, true, 0, 1}, {2, true, 2, 0}, {3, true, 2, 1},
                        {5, true, 2, 3}, {6, false, -9, -9}, {-1, false, -9, -9}};
    for (const Row& row : rows) {
        // The value -9 can't be a result, so finding it after a failed lookup shows that the
        // outputs were left alone.
        int page = -9, scene = -9;
        EXPECT_EQ(show.GetSceneFromGlobalIndex(row.index, page, scene), row.found) << row.index;
        EXPECT_EQ(page, row.page) << row.index;
        EXPECT_EQ(scene, row.scene) << row.index;
    }
}

TEST(ShowLookups, FreeProfilePath)
{
    CTestShow t;
    CShow& show = t.show;
    const QString ext = GetProfilesExtension();
    EXPECT_EQ(show.GetFreeProfilePath(), "Untitled1" + ext);

    // The library is searched again after every hit, whatever its order; case counts.
    AddTestProfile(show, 1, "Untitled2" + ext);
    AddTestProfile(show, 1, "Untitled1" + ext);
    AddTestProfile(show, 1, "untitled3" + ext);
    EXPECT_EQ(show.GetFreeProfilePath(), "Untitled3" + ext);
}

TEST(ShowLookups, EffectFromDefaultId)
{
    CTestShow t;
    CShow& show = t.show;
    AddEffectScene(show, -2);                  // no effect: skipped
    CEffectScene* first = AddEffectScene(show, 5);
    AddEffectScene(show, 5);
    AddEffectScene(show, 7);

    // Two scenes carry id 5, and the lookup returns the one listed first.
    EXPECT_EQ(show.GetEffectFromId(5), first);
    EXPECT_EQ(show.GetEffectFromId(7), show.effectScenes[3]);
    EXPECT_EQ(show.GetEffectFromId(6), nullptr);
    EXPECT_TRUE(show.GetEffectId(7));
    // The id -2 was never stored; it only told the helper to leave the effect out, so nothing can
    // be found under it.
    EXPECT_FALSE(show.GetEffectId(-2));
}

TEST(ShowUpkeep, DefaultStartScenesResolveOnlyValidSlots)
{
    CTestShow t;
    CShow& show = t.show;
    CScene* kept = new CScene("kept");
    show.pages.append(new CPage("p1"));
    AddScene(show.pages[0], "a");
    CScene* b = AddScene(show.pages[0], "b");
    AddScene(show.pages[1], "c");
    show.pages[1]->scenes.append(kept);

    // The slot number is the page and index is the scene within that page. Slot 0 with index 1
    // therefore resolves to the second scene of page 0.
    show.startScenes[0].index = 1;                              // page 0, scene 1
    show.startScenes[1].index = 5;                              // beyond page 1
    show.startScenes[1].scene = kept;
    show.startScenes[3].index = 0;                              // no page 3

    show.InitDefaultStartScenes();
    EXPECT_EQ(show.startScenes[0].scene, b);
    // An index outside the page leaves the existing scene pointer in place instead of clearing it.
    EXPECT_EQ(show.startScenes[1].scene, kept);
    EXPECT_EQ(show.startScenes[2].scene, nullptr);
    EXPECT_EQ(show.startScenes[3].scene, nullptr);
}

TEST(ShowUpkeep, EffectsPictureFlagFollowsTheFile)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("back.png");
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));

    struct Row {
        bool flag;
        QString path;
        bool expected;
    };
    // The call can only switch the flag off. A missing file clears it, but an existing file
    // doesn't turn it on.
    const Row rows[] = {{true, picture, true}, {true, dir.filePath("missing.png"), false},
                        {false, picture, false}};
    for (const Row& row : rows) {
        CShow show;
        show.drawEffectsPicture = row.flag;
        show.effectsPicturePath = row.path;
        show.UpdateEffectsPicture();
        EXPECT_EQ(show.drawEffectsPicture, row.expected) << row.path.toStdString();
    }
}

TEST(ShowUpkeep, EditedCopyReplacesTheSceneEverywhere)
{
    CTestShow t;
    CShow& show = t.show;
    CFakeShowLinks fake(show);
    CPage* page = show.curPage;
    CScene* old = AddScene(page, "A");
    // The cell is set on the old scene only, so the copy can get these values from nowhere but the
    // call.
    old->column = 2;
    old->row = 1;
    CScene* jumper = AddScene(page, "B");
    jumper->jumpScene = old;
    jumper->releaseList = {old};
    page->playingScenes.append(new CPlayScene(page, old));
    page->stopScenes.append(old);

    CPage* other = new CPage("other");
    show.pages.append(other);
    auto* button = new CTriggerButton("T");
    // The old scene is entered twice, so the test can tell replacing the first match from
    // replacing every match.
    button->pages = {page, page};
    button->scenes = {old, old};
    button->startFlags = {true, false};
    other->triggerButtons.append(button);
    auto* custom = new CCustomChannel(CC_DIMMER);
    custom->pages = {page};
    custom->scenes = {old};
    show.customChannels.append(custom);
    auto* fading = new CFadingButton("F");
    fading->outPages = {page};
    fading->outScenes = {old};
    show.fadingButtons.append(fading);
    show.timeShow.tabs[0].lines.append(CTimeLineData());
    show.timeShow.tabs[0].lines[0].blocks.append(CTimeBlockData());
    show.timeShow.tabs[0].lines[0].blocks[0].scene = old;
    show.startScenes[0].scene = old;

    auto* copy = new CScene("A");
    // The old scene must still be alive here, since its position is read and the holders are
    // searched for its pointer. The call leaves it undeleted, and the caller frees it afterwards.
    show.UpdateEditScene(old, copy);
    delete old;     // what the editor does next

    EXPECT_EQ(copy->column, 2);
    EXPECT_EQ(copy->row, 1);
    EXPECT_EQ(show.editScene, copy);
    EXPECT_EQ(page->scenes, (QList<CScene*>{copy, jumper}));
    EXPECT_EQ(jumper->jumpScene, copy);
    EXPECT_EQ(jumper->releaseList, QList<CScene*>{copy});
    EXPECT_EQ(page->playingScenes[0]->scene, copy);
    EXPECT_EQ(page->stopScenes, QList<CScene*>{copy});
    // Only the first entry of a trigger button's list.
    EXPECT_EQ(button->scenes[0], copy);
    EXPECT_NE(button->scenes[1], copy);
    EXPECT_EQ(custom->scenes, QList<CScene*>{copy});
    EXPECT_EQ(fading->outScenes, QList<CScene*>{copy});
    EXPECT_EQ(show.timeShow.tabs[0].lines[0].blocks[0].scene, copy);
    EXPECT_EQ(show.startScenes[0].scene, copy);
    // Comparing the whole list fixes the order of the window calls and shows that each was made
    // exactly once.
    EXPECT_EQ(fake.log.Names(), (QStringList{"FadingWnd.UpdateScene", "TimeLineCtrl.UpdateScene",
                                             "LiveOptWnd.UpdateScene", "PageWndScenes.UpdateScene"}));
    EXPECT_EQ(fake.log.Args("FadingWnd.UpdateScene"), ShowArgs({old, copy}));
    EXPECT_EQ(fake.log.Args("LiveOptWnd.UpdateScene"), ShowArgs({old, copy}));
    EXPECT_EQ(fake.log.Args("TimeLineCtrl.UpdateScene"), ShowArgs({old, copy}));
    button->scenes[1] = copy;   // keep the test's own list clean of the freed scene
}

TEST(ShowUpkeep, MovedSceneTakesItsNewPageInEveryHolder)
{
    CTestShow t;
    CShow& show = t.show;
    CPage* from = show.curPage;
    CPage* to = new CPage("to");
    show.pages.append(to);
    CScene* other = AddScene(from, "other");
    CScene* moved = AddScene(from, "moved");

    auto* button = new CTriggerButton("T");
    // The moved scene stands at positions 1 and 2. Only the first match gets the new page, so the
    // result is {from, to, from}.
    button->pages = {from, from, from};
    button->scenes = {other, moved, moved};
    button->startFlags = {true, true, true};
    to->triggerButtons.append(button);
    auto* custom = new CCustomChannel(CC_SPEED);
    custom->pages = {from};
    custom->scenes = {moved};
    show.customChannels.append(custom);
    show.timeShow.tabs[0].lines.append(CTimeLineData());
    show.timeShow.tabs[0].lines[0].blocks.append(CTimeBlockData());
    show.timeShow.tabs[0].lines[0].blocks[0].page = from;
    show.timeShow.tabs[0].lines[0].blocks[0].scene = moved;

    // Without windows nothing is called and the data still follows.
    show.UpdateScenePage(moved, to);
    EXPECT_EQ(button->pages, (QList<CPage*>{from, to, from}));
    EXPECT_EQ(custom->pages, QList<CPage*>{to});
    EXPECT_EQ(show.timeShow.tabs[0].lines[0].blocks[0].page, to);

    // Installed only now, so the call above ran without windows. This second one moves the scene
    // back and is recorded.
    CFakeShowLinks fake(show);
    show.UpdateScenePage(moved, from);
    EXPECT_EQ(fake.log.Names(), (QStringList{"FadingWnd.UpdateScenePage", "TimeLineCtrl.UpdateScenePage",
                                             "LiveOptWnd.UpdateScenePage", "PageWndScenes.UpdateScenePage"}));
    EXPECT_EQ(fake.log.Args("TimeLineCtrl.UpdateScenePage"), ShowArgs({moved, from}));
    EXPECT_EQ(button->pages, (QList<CPage*>{from, from, from}));
}

TEST(ShowUpkeep, Markers)
{
    CTestShow t;
    CShow& show = t.show;
    // The addresses are invented. In this test markers serve only as identities to compare, so
    // three distinct values are enough and nothing may look inside them.
    auto* m1 = reinterpret_cast<CTimeMarker*>(0x1010);
    auto* m2 = reinterpret_cast<CTimeMarker*>(0x2020);
    auto* m3 = reinterpret_cast<CTimeMarker*>(0x3030);
    auto addButton = [&](int tab, int index) {
        auto* button = new CTriggerButton("T");
        button->timeTab = tab;
        button->markerIndex = index;
        show.curPage->triggerButtons.append(button);
        return button;
    };
    CTriggerButton* a = addButton(0, 1);
    CTriggerButton* b = addButton(0, 2);
    CTriggerButton* c = addButton(1, 1);

    // This form binds a marker to the buttons whose tab and index both match. Here that is a
    // alone; b differs in the index and c in the tab.
    show.UpdateMarker(m1, 0, 1);
    EXPECT_EQ(a->marker, m1);
    EXPECT_EQ(b->marker, nullptr);
    EXPECT_EQ(c->marker, nullptr);
    b->marker = m2;
    c->marker = m3;

    // This form swaps one marker for another wherever it is held. Afterwards a and c share m3, so
    // deleting m3 below has to unlink both.
    show.UpdateMarker(m1, m3);
    EXPECT_EQ(a->marker, m3);

    // A deleted marker: its buttons lose their link; the current tab's remaining markers are
    // renumbered from the window; without a time-line window nothing is renumbered.
    show.UpdateMarker(m3, nullptr);
    EXPECT_EQ(a->marker, nullptr);
    EXPECT_EQ(c->marker, nullptr);
    EXPECT_EQ(QList<int>({a->timeTab, a->markerIndex, c->timeTab, c->markerIndex}), QList<int>({-1, -1, -1, -1}));
    EXPECT_EQ(b->markerIndex, 2);
    // The buttons of the removed marker lose their link too.
    EXPECT_EQ(std::make_pair(a->timeTab, a->markerIndex), std::make_pair(-1, -1));
    EXPECT_EQ(std::make_pair(c->timeTab, c->markerIndex), std::make_pair(-1, -1));
    a->timeTab = 0;
    a->markerIndex = 1;
    c->timeTab = 1;
    c->markerIndex = 1;

    CTriggerButton* unbound = addButton(0, 3);
    CFakeShowLinks fake(show);
    // The window lists m2 alone, at position 0, so the index of b goes from 2 to 0.
    fake.timeLineWnd.markers = {m2};
    b->marker = m2;
    c->timeTab = 1;
    c->markerIndex = 1;
    c->marker = m1;
    // No button holds m3 any more, yet the call still renumbers the current tab.
    show.UpdateMarker(m3, nullptr);
    EXPECT_EQ(b->markerIndex, 0);
    EXPECT_EQ(c->markerIndex, 1);   // other tab: untouched
    fake.timeLineWnd.markers = {};
    show.UpdateMarker(m3, nullptr);
    // The window no longer lists m2, so b gets -1, the value for a marker that isn't found.
    EXPECT_EQ(b->markerIndex, -1);
    EXPECT_EQ(unbound->markerIndex, 3);   // no marker object: untouched

    // A removed tab unlinks its buttons; the later tabs move down by one.
    CTriggerButton* later = addButton(2, 0);
    // Only c is on tab 1 and loses its link. The button on tab 2 moves to tab 1 and keeps its
    // index 0, while the one on tab 0 stays where it is.
    show.RemoveMarkerTab(1);
    EXPECT_EQ(QList<int>({c->timeTab, c->markerIndex}), QList<int>({-1, -1}));
    EXPECT_EQ(c->marker, nullptr);
    EXPECT_EQ(QList<int>({later->timeTab, later->markerIndex, unbound->timeTab}), QList<int>({1, 0, 0}));
}

TEST(ShowLayers, ResetDmxLevelsClearsTheSceneLayerOfUsedUniverses)
{
    CTestShow t(3);
    CShow& show = t.show;
    show.sceneLevels.Fill(9);
    // Only universe 1 is marked as used. Universes 0 and 2 must keep the 9, which shows that the
    // reset skips unused universes.
    show.universeUsed[1] = 1;
    show.ResetDmxLevels();
    EXPECT_EQ(show.sceneLevels[0][0], 9);
    EXPECT_EQ(show.sceneLevels[1][0], 0);
    EXPECT_EQ(show.sceneLevels[1][511], 0);
    EXPECT_EQ(show.sceneLevels[2][511], 9);
}
