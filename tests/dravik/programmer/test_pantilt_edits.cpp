/*
 * Checks how pan and tilt edits travel from the show's update, reset and restore calls into the
 * live layer, the edit layer or the steps of an edited scene. Tests build fixtures in a pan/tilt
 * kit, select them, make the edit and read back channel levels in patch order, where -1 stands for
 * a channel the layer does not hold. In the calls, axis 0 is pan and 1 is tilt; 2 serves as an
 * axis that is neither. Several tests build on the levels left by their earlier calls, so the
 * order of statements matters.
 */
#include <gtest/gtest.h>

#include "support/FakeShowLinks.h"
#include "support/PanTiltKit.h"

namespace {
// Two beams: a master pan/tilt pair (0, 1), then a pair per beam (2, 3 and 4, 5).
CFixture* Rig(CPanTiltKit& k)
{
    CFixture* rig = k.Add("rig", 2, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_PAN);
        AddTestChannel(m, CHANNEL_TILT);
        // The order of these calls fixes the indexes the tests expect: beam 0 gets 2 and 3, beam 1
        // gets 4 and 5.
        for (int b = 0; b < 2; ++b) {
            AddTestChannel(m, CHANNEL_PAN, {b});
            AddTestChannel(m, CHANNEL_TILT, {b});
        }
    });
    // With both beams selected, the arguments of a call decide which pairs it reaches.
    rig->selectedBeam.SetBeams({true, true});
    return rig;
}

// The live pan of each fixture after a fanned pan write of `level` with `step` from `ref`.
QList<int> FanOf(int count, int level, int step, int ref)
{
    // A new kit for each call keeps selection and live levels of one case out of the next.
    CPanTiltKit k;
    QList<CFixture*> heads;
    for (int i = 0; i < count; ++i)
        heads << k.Head(false);
    k.show().curGroup->selectedFixtures = heads;
    k.show().UpdatePanTiltChannelLevels(0, 0, 0, static_cast<unsigned char>(level), 0, step, ref, false);
    QList<int> pans;
    for (CFixture* f : heads)
        pans << k.Live(f, 1).first();
    return pans;
}
}

TEST(PanTiltEdits, SixteenBitChannelReachesTheLiveLayer)
{
    CPanTiltKit k;
    CFakeShowLinks fake(k.show());
    CFixture* head = k.Head(true);
    k.Select({head});
    k.show().UpdatePanTiltChannelLevels(0, 0, 0, 128, 64, 0, 0, false);
    k.show().UpdatePanTiltChannelLevels(0, 1, 0, 20, 10, 0, 0, false);
    EXPECT_EQ(k.Live(head, 4), (QList<int>{128, 64, 20, 10}));
    EXPECT_TRUE(k.show().mainWndFlags.modified);
    EXPECT_EQ(fake.log.Count("MainWnd.AddUndoPoint"), 0);

    // Another axis writes nothing but still refreshes and marks the document.
    k.show().mainWndFlags.modified = false;
    // Emptied so that the count below covers only the call with axis 2.
    fake.log.Clear();
    k.show().UpdatePanTiltChannelLevels(0, 2, 0, 1, 1, 0, 0, false);
    EXPECT_EQ(k.Live(head, 4), (QList<int>{128, 64, 20, 10}));
    EXPECT_TRUE(k.show().mainWndFlags.modified);
    // The sum accepts a refresh of either window, but exactly one in total.
    EXPECT_EQ(fake.log.Count("SelPresetsWnd.UpdateDmxLevelsFromCursors") +
                  fake.log.Count("DmxChannelsWnd.UpdateDmxLevelsFromPresets"),
              1);
}

TEST(PanTiltEdits, FanSpreadsCoarseLevelsOverTheSelection)
{
    struct Case {
        int count, level, step, ref;
        QList<int> pans;
    };
    // Offsets are centred on the level: four fixtures with step 10 get -15, -5, 5 and 15, so 100
    // becomes 85, 95, 105, 115. A ref of 1 starts the spread at the second fixture and wraps
    // round, giving 110, 90, 100. Results stop at 0 and 255: 250 + 10 gives 255 and 5 - 10 gives
    // 0.
    const Case cases[] = {
        {3, 100, 10, 0, {90, 100, 110}},     {3, 100, 10, 1, {110, 90, 100}},
        {4, 100, 10, 0, {85, 95, 105, 115}}, {4, 100, -10, 0, {115, 105, 95, 85}},
        {3, 250, 10, 0, {240, 250, 255}},    {3, 5, 10, 0, {0, 5, 15}},
        {3, 100, 0, 2, {100, 100, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FanOf(c.count, c.level, c.step, c.ref), c.pans) << c.count << " " << c.level << " " << c.step;
}

TEST(PanTiltEdits, FanCountsFixturesWithoutPanTiltAndKeepsTheFineLevel)
{
    CPanTiltKit k;
    CFixture* dimmer = k.Dimmer();
    CFixture* a = k.Head(true);
    CFixture* b = k.Head(true);
    k.Select({dimmer, a, b});
    k.show().UpdatePanTiltChannelLevels(0, 0, 0, 100, 33, 10, 0, false);
    // The dimmer takes the first place of the fan, which would be 90, and stays unwritten; the
    // heads get 100 and 110. The step moves only the coarse level, so both keep 33 as fine.
    EXPECT_EQ(k.Live(dimmer, 1), QList<int>{-1});
    EXPECT_EQ(k.Live(a, 2), (QList<int>{100, 33}));
    EXPECT_EQ(k.Live(b, 2), (QList<int>{110, 33}));
}

TEST(PanTiltEdits, EffectEditBlocksBeamGroupsNotMasters)
{
    CPanTiltKit k;
    CFixture* rig = Rig(k);
    k.Select({rig});
    k.show().panTiltEffectEdit = true;
    k.show().UpdatePanTiltChannelLevels(0, 0, 0, 50, 0, 0, 0, false);
    k.show().UpdateMergedPanTiltChannelLevels(0, 0, 50, 0, 0, 0, false);
    EXPECT_EQ(k.Live(rig, 6), (QList<int>{-1, -1, -1, -1, -1, -1}));
    // The last argument picks the master pair, which stays writable during an effect edit.
    k.show().UpdatePanTiltChannelLevels(0, 1, 0, 70, 0, 0, 0, true);
    EXPECT_EQ(k.Live(rig, 6), (QList<int>{-1, 70, -1, -1, -1, -1}));

    k.show().panTiltEffectEdit = false;
    k.show().UpdateMergedPanTiltChannelLevels(0, 0, 40, 0, 0, 0, false);
    // The merged call has no beam group argument and writes the pan of both beams; 70 remains from
    // the master write above.
    EXPECT_EQ(k.Live(rig, 6), (QList<int>{-1, 70, 40, -1, 40, -1}));
}

TEST(PanTiltEdits, EditedSceneStepsTakeTheGroupWithOneUndoPoint)
{
    CPanTiltKit k;
    CFakeShowLinks fake(k.show());
    CFixture* rig = Rig(k);
    k.Select({rig});
    CScene* scene = k.EditScene({rig}, 2);
    k.show().UpdatePanTiltChannelLevels(1, 0, 0, 90, 0, 0, 0, false);
    EXPECT_EQ(k.EditLayer(rig, 6), (QList<int>{-1, -1, -1, -1, 90, -1}));
    EXPECT_EQ(k.Live(rig, 6), (QList<int>{-1, -1, -1, -1, -1, -1}));
    // Channels the call did not write read 0 in the steps, but -1 in the edit layer.
    for (CStep* step : scene->steps)
        EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(rig)), (QList<int>{0, 0, 0, 0, 90, 0}));
    EXPECT_EQ(fake.log.Count("MainWnd.AddUndoPoint"), 1);
    EXPECT_EQ(fake.log.Args("MainWnd.AddUndoPoint"), (QVariantList{5, "Pan Tilt"}));

    // An effect scene takes static levels and no undo point.
    fake.log.Clear();
    CEffectScene* fx = AddEffectScene(k.show(), {});
    k.show().editScene = fx;
    k.show().UpdatePanTiltChannelLevels(0, 1, 0, 44, 0, 0, 0, false);
    // Beam group 0 with axis 1 lands on index 3; the 90 is still there from the edit before the
    // scene was switched.
    EXPECT_EQ(k.EditLayer(rig, 6), (QList<int>{-1, -1, -1, 44, 90, -1}));
    EXPECT_EQ(StaticLevel(fx, rig, 3), 44);
    EXPECT_EQ(fake.log.Count("MainWnd.AddUndoPoint"), 0);
}

TEST(PanTiltEdits, ResetAndRestoreFollowTheAxis)
{
    CPanTiltKit k;
    CFakeShowLinks fake(k.show());
    CFixture* head = k.Head(true);
    k.Select({head});
    k.show().UpdatePanTiltChannelLevels(0, 0, 0, 10, 11, 0, 0, false);
    k.show().UpdatePanTiltChannelLevels(0, 1, 0, 20, 21, 0, 0, false);
    // Cleared because the flag must be seen to come from the reset, not from the two writes.
    k.show().mainWndFlags.levelsChanged = false;

    // Another axis takes out every pan and tilt channel with their fine partners.
    k.show().ResetSelectedPanTiltActivMode(0, 2, 0, false);
    EXPECT_EQ(k.Live(head, 4), (QList<int>{-1, -1, -1, -1}));
    EXPECT_TRUE(k.show().mainWndFlags.levelsChanged);

    // Restoring brings back coarse and fine together, even though the reset left neither live.
    k.show().RestoreSelectedPanTiltActivMode(0, 1, 0, 30, 31, false);
    EXPECT_EQ(k.Live(head, 4), (QList<int>{-1, -1, 30, 31}));
    // Restore of another axis writes nothing.
    k.show().RestoreSelectedPanTiltActivMode(0, 2, 0, 99, 99, false);
    k.show().RestoreMergedSelectedPanTiltActivMode(2, 0, 99, 99, false);
    EXPECT_EQ(k.Live(head, 4), (QList<int>{-1, -1, 30, 31}));
    k.show().RestoreMergedSelectedPanTiltActivMode(0, 0, 40, 41, false);
    EXPECT_EQ(k.Live(head, 4), (QList<int>{40, 41, 30, 31}));
    k.show().ResetMergedSelectedPanTiltActivMode(1, 0, false);
    EXPECT_EQ(k.Live(head, 4), (QList<int>{40, 41, -1, -1}));
}

TEST(PanTiltEdits, EffectChannelsFlagBeamGroupsOnly)
{
    CPanTiltKit k;
    CFakeShowLinks fake(k.show());
    CFixture* rig = Rig(k);
    k.show().UpdatePanTiltEditChannels();
    // With nothing selected, neither window is told.
    EXPECT_TRUE(fake.log.calls.isEmpty());

    k.Select({rig});
    k.show().UpdatePanTiltEditChannels();
    // Reading the first six flags as the rig's channels relies on the kit patching it at the start
    // of universe 0.
    const unsigned char* flags = k.show().editFlags[0];
    EXPECT_EQ((QList<int>{flags[0], flags[1], flags[2], flags[3], flags[4], flags[5]}),
              (QList<int>{0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(fake.log.Names(), (QStringList{"SelPresetsWnd.SetPanTiltEffectMode",
                                             "DmxChannelsWnd.SetPanTiltEffectMode"}));
}
