/*
 * Checks where a channel edit lands and how it is taken back. A level goes to the current mask in
 * mask mode, to the edit layer and the selected steps while a plain scene is edited, and to the
 * live layer when no scene is edited. Releases clear levels and flags again, and a repatch
 * rewrites the addresses that masks and scenes hold. The fake links log the calls made to the
 * windows, so a test clears that log where earlier calls would spoil a count. Mode, edited scene
 * and selection must be set before the edit that depends on them.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "support/FakeShowLinks.h"
#include "support/ProgrammerKit.h"
#include "support/SceneKit.h"
#include "playback/FixtureLevels.h"
#include "playback/Step.h"
#include "show/Mask.h"

namespace {
// A plain scene of the current page, edited, not playing, with one selected step holding a
// record of each fixture at these levels.
CScene* EditWithStep(CShow& show, std::initializer_list<SRecord> records)
{
    CScene* scene = AddPageScene(show.curPage, {}, false);
    CStep* step = CSceneKit::AddStep(*scene, records);
    // Edits go into the selected steps, so the step is selected here; without it a test would find
    // its records unchanged.
    scene->selectedSteps = {step};
    show.editScene = scene;
    return scene;
}

// Drops the universe and keeps the order of the records, so a test on universes has to read the
// records themselves.
QList<QPoint> MaskRecords(const CMask& mask)
{
    QList<QPoint> list;
    for (const channelLevel& r : mask.levels)
        list.append(QPoint(r.address, r.level));
    return list;
}
}

TEST(ChannelEdits, MaskRecordsAreReplacedAndTheMasksTabRefreshedOnAdditionsOnly)
{
    CSceneKit kit;
    CShow& show = kit.show();
    CFakeShowLinks fake(show);
    fake.pagesWnd.mode = IPagesWnd::MODE_MASK_EDIT;

    show.UpdateCursorChannelLevel(1, 5, 10);  // no current mask: nothing
    EXPECT_EQ(show.maskFlags[1][5], 0);
    EXPECT_EQ(fake.log.Count("MasksWnd.UpdateCurMaskChannels"), 0);
    fake.log.Clear();

    show.curMask = show.AddMask("M");
    // Two writes to one address must leave one record: 10 is added, then replaced by 20.
    show.UpdateCursorChannelLevel(1, 5, 10);
    show.UpdateCursorChannelLevel(1, 5, 20);
    EXPECT_EQ(MaskRecords(*show.curMask), QList<QPoint>{QPoint(5, 20)});
    EXPECT_EQ(show.maskLevels[1][5], 20);
    EXPECT_EQ(show.maskFlags[1][5], 1);
    EXPECT_EQ(show.universeUsed[1], 1);
    EXPECT_EQ(show.liveFlags[1][5], 0);     // the mask takes the edit instead
    // Counted since the clear above: the first write added a record and refreshed the tab, the
    // second changed only its level. The presets window follows both writes, hence 2 there.
    EXPECT_EQ(fake.log.Count("MasksWnd.UpdateCurMaskChannels"), 1);
    EXPECT_EQ(fake.log.Count("SelPresetsWnd.UpdateDmxLevelsFromCursors"), 2);
    EXPECT_TRUE(show.mainWndFlags.modified);

    show.RemoveMaskLevel(1, 6);             // not held: nothing
    EXPECT_EQ(fake.log.Count("MasksWnd.UpdateCurMaskChannels"), 1);
    // Removing a held record clears its level and its flag together and counts as a change of the
    // mask's channels, which brings the refreshes from 1 to 2.
    show.RemoveMaskLevel(1, 5);
    EXPECT_TRUE(show.curMask->levels.isEmpty());
    EXPECT_EQ(show.maskLevels[1][5], 0);
    EXPECT_EQ(show.maskFlags[1][5], 0);
    EXPECT_EQ(fake.log.Count("MasksWnd.UpdateCurMaskChannels"), 2);

    // A channel outside the show is never written.
    show.UpdateCursorChannelLevel(4, 0, 1);
    // Channels count from 0, so 512 is one past the last of a DMX universe.
    show.UpdateCursorChannelLevel(0, 512, 1);
    EXPECT_TRUE(show.curMask->levels.isEmpty());
}

TEST(ChannelEdits, RawChannelReachesTheLayerAndTheStepsThroughItsVirtualFixture)
{
    CSceneKit kit;
    CShow& show = kit.show();
    CFakeShowLinks fake(show);
    show.UpdateCursorChannelLevel(2, 40, 90);
    EXPECT_EQ(show.liveLevels[2][40], 90);
    EXPECT_EQ(show.universeUsed[2], 1);
    EXPECT_EQ(fake.log.Count("MainWnd.AddUndoPoint"), 0);

    // The step starts without records, so the record read back below must have been created by the
    // edit itself.
    CScene* scene = EditWithStep(show, {});
    fake.log.Clear();
    show.UpdateCursorChannelLevel(2, 40, 60);
    EXPECT_EQ(show.editLevels[2][40], 60);
    EXPECT_EQ(show.liveLevels[2][40], 90);
    // No fixture is patched at this address. The virtual fixture stands for the raw channel, and
    // its record holds a single level.
    CFixture* raw = show.GetVirtualFixture(2, 40);
    EXPECT_EQ(CSceneKit::Levels(scene->steps.first()->GetFixtLevels(raw)), QList<int>{60});
    EXPECT_EQ(fake.log.Args("MainWnd.AddUndoPoint"), (QVariantList{47, "DMX Level"}));
}

TEST(ChannelEdits, SixteenBitFaderWritesBothBytesButOnlyTheCoarseOneIntoSteps)
{
    CSceneKit kit;
    CShow& show = kit.show();
    CFakeShowLinks fake(show);
    // The last argument gives the dimmer a fine byte. Patched at 20, the gobo wheel is at 20, the
    // dimmer's coarse byte at 21 and its fine byte at 22.
    CFixtureProfile* profile = AddBuiltProfile(show, "spot.dpf", 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_GOBO_WHEEL);
        AddTestChannel(m, CHANNEL_DIMMER, {}, true);
    });
    CFixture* spot = kit.Patch(profile, 0, 20);
    // Channels are indexed without their fine bytes: the dimmer is channel 1 however many bytes it
    // takes.
    COBChannel* dimmer = profile->GetChannel(1);

    show.UpdateCursorChannelLevel(spot, dimmer, 200, 77);
    EXPECT_EQ(show.liveLevels[0][21], 200);
    EXPECT_EQ(show.liveLevels[0][22], 77);

    CScene* scene = EditWithStep(show, {{spot, {5, 6, 7}}});
    fake.log.Clear();
    show.UpdateCursorChannelLevel(spot, dimmer, 150, 33);
    EXPECT_EQ(show.editLevels[0][21], 150);
    EXPECT_EQ(show.editLevels[0][22], 33);
    // The record has one level per byte. Only the coarse 150 replaces the 6; the fine 33 stays
    // out, so the old 7 survives although the edit layer took both.
    EXPECT_EQ(CSceneKit::Levels(scene->steps.first()->GetFixtLevels(spot)), (QList<int>{5, 150, 7}));
    EXPECT_EQ(fake.log.Args("MainWnd.AddUndoPoint"), (QVariantList{8, "DMX Level"}));
    EXPECT_EQ(fake.log.Count("SelPresetsWnd.UpdateDmxLevelsFromCursors"), 1);

    // Written whether or not the fixture is selected: the fader names it.
    EXPECT_TRUE(show.curGroup->selectedFixtures.isEmpty());
}

TEST(ChannelEdits, BeamDimmersOfTheEditedColourEffectAreLeftAloneButMastersAreSet)
{
    CSceneKit kit;
    CShow& show = kit.show();
    CFakeShowLinks fake(show);
    CFixtureProfile* profile = AddBuiltProfile(show, "bar.dpf", 2, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_DIMMER, {0});
        AddTestChannel(m, CHANNEL_DIMMER);
        AddTestChannel(m, CHANNEL_COLOR_DIMMER, {1});
        AddTestChannel(m, CHANNEL_COLOR_DIMMER);
    });
    CFixture* bar = kit.Patch(profile, 0, 0);
    // With every beam selected, a refusal below cannot be blamed on a beam that is missing from
    // the selection.
    bar->selectedBeam.SelectAll();
    kit.Select({bar});
    CScopedShowSink sink(show);
    // In this two-beam profile the channels added without a beam list are the masters. The rows
    // below depend on that split.
    ASSERT_FALSE(profile->GetChannel(0)->master);
    ASSERT_TRUE(profile->GetChannel(1)->master);
    ASSERT_TRUE(profile->GetChannel(3)->master);

    // Channel index, the flag set, and whether the fader and the preset edits are applied.
    const struct {
        int channel;
        bool colorDimmerFlag;
        bool fader, preset;
    } rows[] = {
        {0, false, false, false},   // beam dimmer
        {1, false, true, true},     // master dimmer
        {2, true, false, false},    // beam colour dimmer
        {3, true, true, false},     // master colour dimmer: presets leave it too
    };
    for (const auto& row : rows) {
        // Exactly one of the two flags is up in each row, so a refusal can be traced to that kind
        // of effect.
        show.dimmerEffectEdit = !row.colorDimmerFlag;
        show.colorDimmerEffectEdit = row.colorDimmerFlag;
        // Flags left by the row before would look like an applied edit, so the live layer is
        // emptied here and again between the two ways of editing.
        show.ReleaseLiveChannels();
        COBChannel* channel = profile->GetChannel(row.channel);
        show.UpdateCursorChannelLevel(bar, channel, 100, 0);
        // The bar is patched at 0 and has no fine bytes, so a channel's index is also its address.
        EXPECT_EQ(show.liveFlags[0][row.channel], row.fader ? 1 : 0) << row.channel;
        show.ReleaseLiveChannels();
        show.UpdatePresetLevels(channel, 100);
        EXPECT_EQ(show.liveFlags[0][row.channel], row.preset ? 1 : 0) << row.channel;
        // The guard must be down again after a refused edit as well as an applied one, or it would
        // still be up for the next row.
        EXPECT_FALSE(show.busy);
    }
}

TEST(ChannelEdits, ReleasingAChannelLeavesOneTheEditedEffectDrives)
{
    CSceneKit kit;
    CShow& show = kit.show();
    CFakeShowLinks fake(show);
    CFixtureProfile* profile = AddBuiltProfile(show, "par.dpf", 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_DIMMER);
        AddTestChannel(m, CHANNEL_SHUTTER);
    });
    CFixture* par = kit.Patch(profile, 0, 30);
    kit.Select({par});
    // The scene holds both channels of the par, dimmer at 30 and shutter at 31, so each could be
    // released from it.
    CEffectScene* effect = AddEffectScene(show, {QPoint(0, 30), QPoint(0, 31)});
    show.editScene = effect;

    // Marks the selected fixture's dimmer as driven by the effect. This mark is what later keeps
    // address 30 from being released, while 31 has none.
    show.UpdateFxChannels(CHANNEL_DIMMER);
    EXPECT_EQ(show.effectFlags[0][30], 1);
    EXPECT_EQ(show.editFlags[0][30], 1);
    EXPECT_EQ(show.effectFlags[0][31], 0);
    EXPECT_EQ(fake.log.Names(),
              (QStringList{"SelPresetsWnd.SetChannelEffectMode", "DmxChannelsWnd.SetChannelEffectMode"}));
    EXPECT_EQ(fake.log.Args("DmxChannelsWnd.SetChannelEffectMode"), QVariantList{int(CHANNEL_DIMMER)});

    // Gives the shutter a level in both the edit and the scene layer, so that the release below
    // has something to clear in each.
    show.RestoreChannelMode(par, 1, 44);
    EXPECT_EQ(show.editLevels[0][31], 44);
    EXPECT_EQ(show.sceneLevels[0][31], 44);
    show.ResetSelectedChannelsActivMode(profile->GetChannel(0));
    // The same call as for the dimmer, but this channel carries no effect mark: its flag, both
    // levels and its place among the scene's active channels go.
    show.ResetSelectedChannelsActivMode(profile->GetChannel(1));
    EXPECT_EQ(show.editFlags[0][30], 1);    // the effect's channel stays
    EXPECT_TRUE(effect->IsActivChannel(0, 30));
    EXPECT_EQ(show.editFlags[0][31], 0);
    EXPECT_EQ(show.editLevels[0][31], 0);
    EXPECT_EQ(show.sceneLevels[0][31], 0);
    EXPECT_FALSE(effect->IsActivChannel(0, 31));
    EXPECT_TRUE(show.mainWndFlags.levelsChanged);

    // Outside scene editing the live level goes.
    show.editScene = nullptr;
    show.SetLiveValue(0, 30, 9);
    show.ResetChannelMode(par, 0);
    EXPECT_EQ(show.liveFlags[0][30], 0);
}

TEST(ChannelEdits, ReleasingCommonChannelsTakesTheFinePartnerToo)
{
    CSceneKit kit;
    CShow& show = kit.show();
    CFixtureProfile* a = AddBuiltProfile(show, "a.dpf", 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_ZOOM, {}, true);
    });
    CFixtureProfile* b = AddBuiltProfile(show, "b.dpf", 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_DIMMER);
        AddTestChannel(m, CHANNEL_ZOOM);
    });
    CFixture* fa = kit.Patch(a, 0, 0);
    CFixture* fb = kit.Patch(b, 0, 10);
    kit.Select({fa, fb});
    // All four channels start live, so a flag found down afterwards was cleared by the release.
    for (int address : {0, 1, 10, 11})
        show.SetLiveValue(0, address, 50);

    // The zoom of the first profile is the reference, and fixtures are matched by function rather
    // than by index. In the second fixture the zoom is channel 1 at address 11, while channel 0 at
    // address 10 is a dimmer and stays.
    show.ResetCommonSelectedChannelsActivMode(a->GetChannel(0), false);
    EXPECT_EQ(show.liveFlags[0][0], 0);
    EXPECT_EQ(show.liveFlags[0][1], 0);     // the fine byte
    EXPECT_EQ(show.liveFlags[0][10], 1);    // another function
    EXPECT_EQ(show.liveFlags[0][11], 0);
}

TEST(ChannelEdits, ARepatchThatSwapsTwoFixturesMovesEachRecordOnce)
{
    CSceneKit kit;
    CShow& show = kit.show();
    CMask* mask = show.AddMask("M");
    mask->levels = {{0, 0, 10}, {0, 1, 11}, {0, 2, 20}, {0, 3, 21}, {0, 9, 90}};
    CScene* scene = AddPageScene(show.curPage, {QPoint(0, 0), QPoint(0, 3)}, false);

    // A (0, two channels) moves onto B's place and B (2) onto A's.
    QList<int> oldUniverses{0, 0}, oldAddresses{0, 2}, newUniverses{0, 0}, newAddresses{2, 0}, counts{2, 2};
    // Each record must be judged by its old address. Moving the blocks one after the other would
    // carry address 0 to 2 and then straight back to 0. Moved records are placed behind the
    // untouched one, which is why 9 now comes first.
    show.UpdateAddresses(oldUniverses, oldAddresses, newUniverses, newAddresses, counts);
    EXPECT_EQ(MaskRecords(*mask),
              (QList<QPoint>{QPoint(9, 90), QPoint(2, 10), QPoint(3, 11), QPoint(0, 20), QPoint(1, 21)}));
    // The scene's channels follow the same move: 0 becomes 2 and 3 becomes 1.
    EXPECT_EQ(CSceneKit::Active(*scene, 0), (QList<int>{1, 2}));

    // Into another universe; nothing at all without new addresses.
    QList<int> none;
    show.UpdateAddresses(none, none, none, none, none);
    QList<int> u0{0}, a0{9}, u1{3}, a1{100}, c1{1};
    // Moves the single record at 9, which was first in the list. It ends up last, so that is where
    // the checks look.
    show.UpdateAddresses(u0, a0, u1, a1, c1);
    EXPECT_EQ(mask->levels.last().universe, 3);
    EXPECT_EQ(mask->levels.last().address, 100);
    EXPECT_EQ(mask->levels.size(), 5);
}

TEST(ChannelEdits, ANewSceneFromTheLiveStateHoldsTheLiveLevelsOnly)
{
    CSceneKit kit;
    CShow& show = kit.show();
    CFixture* par = kit.Patch(3, 0, 10);
    show.UpdateCursorChannelLevel(0, 10, 200);
    show.UpdateCursorChannelLevel(0, 12, 50);
    kit.Edit(0, 11, 99);                    // left over from an earlier edit

    CScene* scene = show.AddScene("Live", true);
    ASSERT_EQ(scene->steps.size(), 1);
    // Channel 11 has no live level and is stored as 0; the 99 from the edit layer must not leak
    // into the new step.
    EXPECT_EQ(CSceneKit::Levels(scene->steps.first()->GetFixtLevels(par)), (QList<int>{200, 0, 50}));
}
