/*
 * Follows one pan/tilt position from the programmer into the live layer, the edit layer with its
 * steps, an effect scene or a mask. The calls take pan, tilt, pan fine, tilt fine, while a fine
 * head's channels lie as pan, pan fine, tilt, tilt fine, so the expected lists are in another
 * order than the arguments. The show's selection decides who is written and in which order an
 * offset fans out. The edited scene, the mask mode and the effect flag decide where the levels go.
 */
#include <gtest/gtest.h>

#include "frame/IniFile.h"
#include "support/FakeShowLinks.h"
#include "support/PanTiltKit.h"
#include "show/Mask.h"

TEST(PanTiltPositions, CoarseLevelsMapThroughTheRangesFineLevelsDoNot)
{
    struct Case {
        int start, end, pan, expected;
    };
    // The level is start + pan * (end - start) / 255. For 20 to 220, pan 128 adds 100.4 and gives
    // 120. For the reversed range 200 to 100, pan 1 takes off only 0.4 and must stay 200, so
    // rounding the finished result down to 199 would fail.
    const Case cases[] = {{20, 220, 128, 120}, {20, 220, 255, 220}, {20, 220, 0, 20},
                          {200, 100, 1, 200},  {200, 100, 255, 100}, {200, 100, 128, 150}};
    for (const Case& c : cases) {
        CPanTiltKit k;
        CFixture* head = k.Head(true, c.start, c.end);
        k.Select({head});
        k.show().UpdatePanTiltPresetLevels(0, static_cast<unsigned char>(c.pan), 64, 7, 9, 0, 0, 0, false);
        EXPECT_EQ(k.Live(head, 4), (QList<int>{c.expected, 7, 64, 9})) << c.start << "-" << c.end << " " << c.pan;
    }
}

TEST(PanTiltPositions, OffsetsFanEachAxisOnItsOwn)
{
    CPanTiltKit k;
    CFixture* a = k.Head(false);
    CFixture* b = k.Head(false);
    CFixture* c = k.Head(false);
    k.Select({a, b, c});
    k.show().UpdatePanTiltPresetLevels(0, 100, 50, 0, 0, 20, 0, 0, false);
    // Pan offset 20 is the distance between neighbours around the middle of the selection: 100 -
    // 20, 100 and 100 + 20. Tilt has offset 0 and stays 50.
    EXPECT_EQ(k.Live(a, 2) + k.Live(b, 2) + k.Live(c, 2), (QList<int>{80, 50, 100, 50, 120, 50}));
    // The pan offset is back to 0 and every pan returns to 100, so offsets start from the given
    // position and do not add up over calls.
    k.show().UpdateMergedPanTiltPresetLevels(100, 50, 0, 0, 0, 5, 0, false);
    EXPECT_EQ(k.Live(a, 2) + k.Live(b, 2) + k.Live(c, 2), (QList<int>{100, 45, 100, 50, 100, 55}));
}

TEST(PanTiltPositions, StepsTakeThePositionWithOneUndoPoint)
{
    CPanTiltKit k;
    CFakeShowLinks fake(k.show());
    CFixture* a = k.Head(false);
    CFixture* b = k.Head(false);
    k.Select({a, b});
    CScene* scene = k.EditScene({a, b}, 2);
    k.show().UpdatePanTiltPresetLevels(0, 100, 50, 0, 0, 10, 0, 0, false);
    for (CStep* step : scene->steps) {
        // With two heads the middle lies between them, so offset 10 gives 100 - 5 and 100 + 5.
        EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(a)), (QList<int>{95, 50}));
        EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(b)), (QList<int>{105, 50}));
    }
    // The second head is patched right after the first, so four channels from the first one's
    // address cover both.
    EXPECT_EQ(k.EditLayer(a, 4), (QList<int>{95, 50, 105, 50}));
    EXPECT_EQ(fake.log.Count("MainWnd.AddUndoPoint"), 1);
    EXPECT_EQ(fake.log.Args("MainWnd.AddUndoPoint"), (QVariantList{5, "Pan Tilt"}));

    // While a pan/tilt effect is edited the beam pad is the effect's.
    fake.log.Clear();
    k.show().panTiltEffectEdit = true;
    k.show().UpdateMergedPanTiltPresetLevels(1, 1, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(k.EditLayer(a, 4), (QList<int>{95, 50, 105, 50}));
    EXPECT_TRUE(fake.log.calls.isEmpty());

    // An edited effect scene stores the mapped position as static levels of the profile.
    k.show().panTiltEffectEdit = false;
    CEffectScene* fx = AddEffectScene(k.show(), {});
    k.show().editScene = fx;
    k.show().UpdatePanTiltPresetLevels(0, 60, 70, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(StaticLevel(fx, a, 0), 60);
    EXPECT_EQ(StaticLevel(fx, a, 1), 70);
    EXPECT_EQ(fake.log.Count("MainWnd.AddUndoPoint"), 0);
}

TEST(PanTiltPositions, MaskTakesOnlyTheSelectedBeamsGroups)
{
    CPanTiltKit k;
    CFakeShowLinks fake(k.show());
    CFixture* twin = k.TwinHead();
    twin->selectedBeam.SetBeams({false, true});
    k.show().curMask = k.show().AddMask(QStringLiteral("Mask"));
    fake.pagesWnd.mode = IPagesWnd::MODE_MASK_EDIT;
    // Each beam has its own pan and tilt pair. With only the second beam selected the first pair
    // stays unset.
    k.show().AddPanTiltMaskLevels(twin, 10, 20, 0, 0, false);
    EXPECT_EQ(k.MaskLayer(twin, 4), (QList<int>{-1, -1, 10, 20}));
    // Group 2 of two does nothing.
    twin->selectedBeam.SetBeams({true, true});
    k.show().AddPanTiltMaskLevel(twin, 2, 30, 40, 0, 0, false);
    EXPECT_EQ(k.MaskLayer(twin, 4), (QList<int>{-1, -1, 10, 20}));
    EXPECT_EQ(k.show().curMask->levels.size(), 2);

    // A position write in mask mode goes to the mask only.
    k.Select({twin});
    k.show().UpdatePanTiltPresetLevels(0, 1, 2, 0, 0, 0, 0, 0, false);
    // The first argument of the write is the group, so group 0 takes 1 and 2 while group 1 keeps
    // 10 and 20, although both beams are selected.
    EXPECT_EQ(k.MaskLayer(twin, 4), (QList<int>{1, 2, 10, 20}));
    EXPECT_EQ(k.Live(twin, 4), (QList<int>{-1, -1, -1, -1}));
}

TEST(PanTiltPositions, EffectPreviewWritesTheEditLayerOnlyWhileEditsAreShown)
{
    CPanTiltKit k;
    CScopedIniFile settings;
    CFakeShowLinks fake(k.show());
    CFixture* a = k.Head(true);
    CFixture* b = k.Head(true);
    k.Select({a, b});
    k.show().editScene = AddEffectScene(k.show(), {});
    settings.ini.m_bEnableDmx = false;
    k.show().UpdatePanTiltEffectLevels(100, 50, 1, 2, 0, 0, 0);
    EXPECT_EQ(k.EditLayer(a, 8), (QList<int>{-1, -1, -1, -1, -1, -1, -1, -1}));

    settings.ini.m_bEnableDmx = true;
    k.show().UpdatePanTiltEffectLevels(100, 50, 1, 2, 10, 0, 1);
    // Pan offset 10 puts the first selected head at 105 and the second at 95. The preview leaves
    // no trace beyond the edit layer: the show is not marked modified and no window or undo call
    // is made.
    EXPECT_EQ(k.EditLayer(a, 8), (QList<int>{105, 1, 50, 2, 95, 1, 50, 2}));
    EXPECT_EQ(k.Live(a, 8), (QList<int>{-1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_FALSE(k.show().mainWndFlags.modified);
    EXPECT_TRUE(fake.log.calls.isEmpty());
}
