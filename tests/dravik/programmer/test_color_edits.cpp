/*
 * Checks how colour edits spread over fixtures, beams and layers. A colour travels as pairs of
 * coarse and fine values for red, green, blue and white, is written to the channels the fixture
 * has, and lands in the live layer, the edit layer, the selected steps, an effect scene's static
 * levels or the current mask, depending on the show's state. Preset and component edits act on the
 * selected fixtures, while painting names its fixture. The kit patches profiles back to back in
 * universe 0 and reads a layer back as a list, so expected values can be compared byte by byte.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/FakeShowLinks.h"
#include "support/ProgrammerKit.h"
#include "support/SceneKit.h"
#include "playback/FixtureLevels.h"
#include "playback/Step.h"
#include "show/Mask.h"

namespace {
// Adds one channel per type in the order given. With `fine` each takes two bytes, so red, green,
// blue become offsets 0, 2 and 4 with their fine bytes at 1, 3 and 5.
void Mix(COBMode* m, std::initializer_list<obChannelType> types, QList<int> beams = {}, bool fine = false)
{
    for (obChannelType t : types)
        AddTestChannel(m, t, beams, fine);
}

// Colour profiles patched one after another in universe 0.
struct ColorKit : CSceneKit {
    CFixture* Add(const QString& name, int beams, const std::function<void(COBMode*)>& build)
    {
        CFixtureProfile* profile = AddBuiltProfile(show(), name, beams, build);
        CFixture* f = Patch(profile, 0, next);
        // The count includes fine bytes: after a 16-bit RGBW fixture at 0..7 the next one starts
        // at 8. An overlap would let one fixture's levels show up in another's results.
        next += profile->GetNbChannels();
        show().universeUsed[0] = 1;
        return f;
    }
    // 16-bit RGB, and white when asked.
    CFixture* Rgb16(bool white)
    {
        return Add(white ? "rgbw16" : "rgb16", 1, [white](COBMode* m) {
            Mix(m, {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, {}, true);
            if (white)
                AddTestChannel(m, CHANNEL_WHITE, {}, true);
        });
    }
    // Master RGB, then RGB per beam.
    CFixture* Bar()
    {
        return Add("bar", 2, [](COBMode* m) {
            Mix(m, {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE});
            for (int b = 0; b < 2; ++b)
                Mix(m, {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, {b});
        });
    }
    // Levels and flags of a layer from `address` on.
    template <typename Flags>
    QList<int> Layer(const CUniverseTable<unsigned char>& levels, const Flags& flags, const CFixture* f, int count)
    {
        // A channel whose flag is down reads as -1, which keeps an untouched channel apart from
        // one set to 0.
        QList<int> list;
        for (int a = f->address; a < f->address + count; ++a)
            list << (flags[0][a] ? levels[0][a] : -1);
        return list;
    }
    QList<int> Live(const CFixture* f, int count) { return Layer(show().liveLevels, show().liveFlags, f, count); }
    QList<int> EditLayer(const CFixture* f, int count)
    {
        return Layer(show().editLevels, show().editFlags, f, count);
    }
    int next = 0;
    // The fixtures' show writers land in this show.
    CScopedShowSink sink{show()};
};

// A plain scene of the current page, edited, with `steps` selected steps holding the fixture.
CScene* EditScene(ColorKit& k, CFixture* f, int steps, bool playing)
{
    CScene* scene = AddPageScene(k.show().curPage, {}, playing);
    // Eight zeros cover the eight bytes of the 16-bit RGBW fixture, the largest one used with this
    // helper, and make any written level easy to see.
    for (int i = 0; i < steps; ++i)
        scene->selectedSteps.append(CSceneKit::AddStep(*scene, {{f, {0, 0, 0, 0, 0, 0, 0, 0}}}));
    // Replaces the edited scene, so a second call within one test redirects the edits that follow
    // to the new scene.
    k.show().editScene = scene;
    return scene;
}
}

TEST(ColorEdits, WholeColourAndComponentReachTheLiveLayerWithFineAndWhite)
{
    ColorKit k;
    CFakeShowLinks fake(k.show());
    CFixture* rgbw = k.Rgb16(true);
    CFixture* rgb = k.Rgb16(false);
    k.Select({rgbw, rgb});
    // The first argument is the colour group, the last one chooses between beam groups (false) and
    // master groups (true), and the pairs between them are coarse and fine values.
    k.show().UpdateColorPresetLevels(0, 10, 1, 20, 2, 30, 3, 40, 4, false);
    EXPECT_EQ(k.Live(rgbw, 8), (QList<int>{10, 1, 20, 2, 30, 3, 40, 4}));
    // Without white the white bytes go nowhere: the next fixture starts right after blue.
    EXPECT_EQ(k.Live(rgb, 7), (QList<int>{10, 1, 20, 2, 30, 3, -1}));
    EXPECT_TRUE(k.show().mainWndFlags.modified);
    EXPECT_EQ(fake.log.Count("MainWnd.AddUndoPoint"), 0);

    // Components count 0 to 3 for red, green, blue and white. Component 1 is green, bytes 2 and 3
    // of a 16-bit fixture.
    k.show().UpdateColorChannelLevels(0, 1, 200, 17, false);
    EXPECT_EQ(k.Live(rgb, 4), (QList<int>{10, 1, 200, 17}));
    // White on a profile without it, and no such group: nothing.
    k.show().UpdateColorChannelLevels(0, 3, 99, 9, false);
    k.show().UpdateColorChannelLevels(1, 0, 99, 9, false);
    k.show().UpdateColorChannelLevels(0, 5, 99, 9, false);
    EXPECT_EQ(k.Live(rgb, 7), (QList<int>{10, 1, 200, 17, 30, 3, -1}));
    // Of the three calls above, the first still reached the fixture that has white and set 99 and
    // 9. The missing group 1 and the component 5 changed neither fixture.
    EXPECT_EQ(k.Live(rgbw, 8), (QList<int>{10, 1, 200, 17, 30, 3, 99, 9}));
}

TEST(ColorEdits, EditedSceneStepsPlayingSceneAndEffectScene)
{
    ColorKit k;
    CFakeShowLinks fake(k.show());
    CFixture* rgbw = k.Rgb16(true);
    k.Select({rgbw});

    // Not playing: the edit layer, both selected steps, one undo point.
    CScene* scene = EditScene(k, rgbw, 2, false);
    k.show().UpdateColorPresetLevels(0, 10, 1, 20, 2, 30, 3, 40, 4, false);
    EXPECT_EQ(k.EditLayer(rgbw, 8), (QList<int>{10, 1, 20, 2, 30, 3, 40, 4}));
    // The live flag stays down: while a scene is edited the colour does not reach the live layer.
    EXPECT_EQ(k.Live(rgbw, 1), QList<int>{-1});
    for (CStep* step : scene->steps)
        EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(rgbw)), (QList<int>{10, 1, 20, 2, 30, 3, 40, 4}));
    EXPECT_EQ(fake.log.Args("MainWnd.AddUndoPoint"), (QVariantList{4, "Color"}));
    EXPECT_EQ(fake.log.Count("MainWnd.AddUndoPoint"), 1);
    fake.log.Clear();
    k.show().UpdateColorChannelLevels(0, 2, 77, 7, false);
    // Component 2 replaces bytes 4 and 5 and leaves the other six as the whole colour set them.
    // Here the fine byte goes into the step too.
    EXPECT_EQ(CSceneKit::Levels(scene->steps.at(1)->GetFixtLevels(rgbw)), (QList<int>{10, 1, 20, 2, 77, 7, 40, 4}));
    EXPECT_EQ(fake.log.Args("MainWnd.AddUndoPoint"), (QVariantList{4, "Color"}));

    // Playing on the current page: the edit layer only.
    fake.log.Clear();
    CScene* playing = EditScene(k, rgbw, 1, true);
    k.show().UpdateMergedColorPresetLevels(50, 0, 60, 0, 70, 0, 80, 0, false);
    EXPECT_EQ(k.EditLayer(rgbw, 8), (QList<int>{50, 0, 60, 0, 70, 0, 80, 0}));
    // The step keeps its zeros, so the edit layer alone carries the colour while the scene plays,
    // and with no step changed there is no undo point either.
    EXPECT_EQ(CSceneKit::Levels(playing->steps.first()->GetFixtLevels(rgbw)), (QList<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(fake.log.Count("MainWnd.AddUndoPoint"), 0);

    // An edited effect scene: the edit layer, never an undo point.
    CEffectScene* fx = AddEffectScene(k.show(), {});
    k.show().editScene = fx;
    k.show().UpdateColorPresetLevels(0, 1, 0, 2, 0, 3, 0, 4, 0, false);
    EXPECT_EQ(k.EditLayer(rgbw, 8), (QList<int>{1, 0, 2, 0, 3, 0, 4, 0}));
    EXPECT_EQ(fake.log.Count("MainWnd.AddUndoPoint"), 0);
    // ... and the effect scene keeps them as its static levels.
    auto staticLevel = [&](int channel) {
        const CEffectLevels* levels = fx->GetEffectLevels(rgbw->profile);
        // Despite its name this returns a position in the list of levels, negative when the
        // channel is not held, so it has to be checked before it is used as an index.
        const int i = CEffectScene::GetChannelLevel(levels, channel);
        return i < 0 ? -1 : int(levels->levels.at(i).level);
    };
    // Static levels are looked up by byte offset within the fixture: 0 is the coarse red and 6 the
    // coarse white.
    EXPECT_EQ(staticLevel(0), 1);
    EXPECT_EQ(staticLevel(6), 4);
    k.show().UpdateColorChannelLevels(0, 2, 55, 5, false);
    EXPECT_EQ(staticLevel(4), 55);
    EXPECT_EQ(staticLevel(5), 5);
}

TEST(ColorEdits, ColourEffectEditBlocksBeamGroupsAndAllPainting)
{
    ColorKit k;
    CFixture* bar = k.Bar();
    // The beams are selected, so it is the effect edit alone that stops the five writes below.
    // They cover single groups, merged groups and painting.
    bar->selectedBeam.SelectAll();
    k.Select({bar});
    k.show().colorEffectEdit = true;
    k.show().UpdateColorChannelLevels(0, 0, 11, 0, false);
    k.show().UpdateMergedColorChannelLevels(0, 11, 0, false);
    k.show().UpdateColorPresetLevels(0, 11, 0, 11, 0, 11, 0, 0, 0, false);
    k.show().UpdateMergedColorPresetLevels(11, 0, 11, 0, 11, 0, 0, 0, false);
    k.show().SetColor(bar, 0, 11, 0, 11, 0, 11, 0, 0, 0);
    EXPECT_EQ(k.Live(bar, 9), (QList<int>{-1, -1, -1, -1, -1, -1, -1, -1, -1}));
    // The master group still takes edits.
    k.show().UpdateColorPresetLevels(0, 1, 0, 2, 0, 3, 0, 0, 0, true);
    k.show().UpdateColorChannelLevels(0, 0, 9, 0, true);
    // The preset sets master red, green and blue to 1, 2 and 3, then the component edit raises red
    // to 9. The beam channels from offset 3 on are still untouched.
    EXPECT_EQ(k.Live(bar, 9), (QList<int>{9, 2, 3, -1, -1, -1, -1, -1, -1}));

    // A nested edit (the flag held by a running one) is dropped.
    k.show().colorEffectEdit = false;
    // Raised by hand to imitate an edit in progress. It has to be lowered again, since edits are
    // dropped for as long as it is up.
    k.show().busy = true;
    k.show().UpdateColorChannelLevels(0, 0, 5, 0, false);
    k.show().SetColor(bar, 0, 5, 0, 5, 0, 5, 0, 0, 0);
    k.show().busy = false;
    EXPECT_EQ(k.Live(bar, 4), (QList<int>{9, 2, 3, -1}));
}

TEST(ColorEdits, PaintToolConvertsToTheFixturesColourModel)
{
    ColorKit k;
    // Cyan, magenta and yellow are the complements of red, green and blue: pure red becomes 255 -
    // 255 = 0, then 255 and 255.
    CFixture* cmy = k.Add("cmy", 1, [](COBMode* m) { Mix(m, {CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW}); });
    CFixture* hsv = k.Add("hsv", 1, [](COBMode* m) { Mix(m, {CHANNEL_HUE, CHANNEL_SATURATION, CHANNEL_VALUE}); });
    CFixture* rgb = k.Add("rgb", 1, [](COBMode* m) { Mix(m, {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}); });
    struct SCase {
        CFixture* fixture;
        QList<int> painted;
        QList<int> written;
    };
    // Hue is scaled to a byte, so green at a third of the circle is 255 / 3 = 85. Grey has no hue
    // and no saturation, which leaves 0, 0 and its brightness of 128.
    const QList<SCase> cases = {
        {cmy, {255, 0, 0}, {0, 255, 255}},     {hsv, {255, 0, 0}, {0, 255, 255}},
        {hsv, {0, 255, 0}, {85, 255, 255}},    {hsv, {128, 128, 128}, {0, 0, 128}},
        {rgb, {12, 34, 56}, {12, 34, 56}},
    };
    for (const SCase& c : cases) {
        // Nothing is selected in this test: painting goes to the fixture it is given.
        k.show().SetColor(c.fixture, 0, c.painted[0], 0, c.painted[1], 0, c.painted[2], 0, 0, 0);
        EXPECT_EQ(k.Live(c.fixture, 3), c.written) << c.fixture->profile->path.toStdString() << " "
                                                   << c.painted[0] << "," << c.painted[1];
    }
    // No such beam group: nothing.
    k.show().SetColor(rgb, 1, 1, 0, 1, 0, 1, 0, 0, 0);
    // The levels are those of the last case in the table, so a write to the missing group would
    // show here.
    EXPECT_EQ(k.Live(rgb, 3), (QList<int>{12, 34, 56}));
}

TEST(ColorEdits, PaintingAnEditedSceneWritesItsStepsWithoutUndoPoint)
{
    ColorKit k;
    CFakeShowLinks fake(k.show());
    CFixture* rgbw = k.Rgb16(true);
    CScene* scene = EditScene(k, rgbw, 3, false);
    // Painting reaches all three selected steps just as a preset edit would, though the fixture is
    // not selected. The difference is that no undo point is logged.
    k.show().SetColor(rgbw, 0, 10, 1, 20, 2, 30, 3, 40, 4);
    for (CStep* step : scene->steps)
        EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(rgbw)), (QList<int>{10, 1, 20, 2, 30, 3, 40, 4}));
    EXPECT_EQ(fake.log.Count("MainWnd.AddUndoPoint"), 0);
}

TEST(ColorEdits, ResetAllComponentsAndRestoreOne)
{
    ColorKit k;
    CFixture* rgbw = k.Rgb16(true);
    k.Select({rgbw});
    k.show().UpdateColorPresetLevels(0, 10, 1, 20, 2, 30, 3, 40, 4, false);
    // The edit above may have raised the flag, so it is lowered by hand to make sure the reset is
    // what raises it.
    k.show().mainWndFlags.levelsChanged = false;

    k.show().ResetSelectedColorActivMode(0, 7, false);   // outside 0..3: all four
    EXPECT_EQ(k.Live(rgbw, 8), (QList<int>{-1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(k.show().mainWndFlags.levelsChanged);

    // Restoring has no counterpart to the reset's "all four": component 4 is simply out of range.
    k.show().RestoreSelectedColorActivMode(0, 4, 90, 9, false);   // writes nothing
    EXPECT_EQ(k.Live(rgbw, 8), (QList<int>{-1, -1, -1, -1, -1, -1, -1, -1}));
    k.show().RestoreSelectedColorActivMode(0, 1, 90, 9, false);
    EXPECT_EQ(k.Live(rgbw, 8), (QList<int>{-1, -1, 90, 9, -1, -1, -1, -1}));
    k.show().RestoreMergedSelectedColorActivMode(3, 70, 7, false);
    k.show().ResetMergedSelectedColorActivMode(1, false);
    // White was restored to 70 and 7 at bytes 6 and 7, then green at bytes 2 and 3 was released,
    // which leaves white alone.
    EXPECT_EQ(k.Live(rgbw, 8), (QList<int>{-1, -1, -1, -1, -1, -1, 70, 7}));
}

TEST(ColorEdits, MergedWritesReachOnlyTheSelectedBeams)
{
    ColorKit k;
    CFakeShowLinks fake(k.show());
    CFixture* bar = k.Bar();
    // Beam 1 stays unselected, so offsets 6 to 8 must remain at -1 throughout, as must the master
    // channels, which merged beam edits skip.
    bar->selectedBeam.SetBeam(0, true);
    k.Select({bar});
    // Channels: master RGB 0..2, beam 0 RGB 3..5, beam 1 RGB 6..8.
    k.show().UpdateMergedColorChannelLevels(0, 99, 0, false);
    EXPECT_EQ(k.Live(bar, 9), (QList<int>{-1, -1, -1, 99, -1, -1, -1, -1, -1}));
    k.show().UpdateMergedColorPresetLevels(1, 0, 2, 0, 3, 0, 0, 0, false);
    EXPECT_EQ(k.Live(bar, 9), (QList<int>{-1, -1, -1, 1, 2, 3, -1, -1, -1}));

    // In mask mode: only the groups whose first channel drives a selected beam.
    k.show().curMask = k.show().AddMask(QStringLiteral("Mask"));
    fake.pagesWnd.mode = IPagesWnd::MODE_MASK_EDIT;
    k.show().UpdateMergedColorPresetLevels(7, 0, 8, 0, 9, 0, 0, 0, false);
    QList<int> masked;
    for (const channelLevel& r : k.show().curMask->levels)
        masked << r.address << r.level;
    // The list alternates address and level: 3 gets 7, 4 gets 8 and 5 gets 9, the three channels
    // of beam 0.
    EXPECT_EQ(masked, (QList<int>{3, 7, 4, 8, 5, 9}));
    // Naming group 1 outright does not get round the beam selection in mask mode, so the mask
    // keeps its three records.
    k.show().UpdateColorChannelLevels(1, 0, 5, 0, false);   // beam 1 is not selected
    EXPECT_EQ(k.show().curMask->levels.size(), 3);
    // The live layer still shows 1, 2, 3 from before mask mode: the mask took the later edits in
    // its place.
    EXPECT_EQ(k.Live(bar, 9), (QList<int>{-1, -1, -1, 1, 2, 3, -1, -1, -1}));
}
