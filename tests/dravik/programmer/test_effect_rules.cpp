#include <gtest/gtest.h>

#include <memory>

#include "effects/CurveEffect.h"
#include "effects/Effect.h"
#include "effects/PresetEffect.h"
#include "fixtures/Fixture.h"
#include "fixtures/Matrix.h"
#include "support/FakeShowLinks.h"
#include "support/ProgrammerKit.h"
#include "show/Group.h"

namespace {
void Rgb(COBMode* m, QList<int> beams = {})
{
    for (obChannelType t : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
        AddTestChannel(m, t, beams);
}

// The profiles the effect rules are tried on, and fixtures patched from them.
struct EffectRulesKit {
    EffectRulesKit()
    {
        rgb = AddBuiltProfile(show, "rgb", 1, [](COBMode* m) { Rgb(m); });
        // Four beams, one RGB group and one shutter each (the shutters are other channels).
        quad = AddBuiltProfile(show, "quad", 4, [](COBMode* m) {
            for (int b = 0; b < 4; ++b)
                Rgb(m, {b});
            for (int b = 0; b < 3; ++b)
                AddTestChannel(m, CHANNEL_SHUTTER, {b});
        });
        dimmer = AddBuiltProfile(show, "dim", 1, [](COBMode* m) { AddTestChannel(m, CHANNEL_DIMMER); });
        head = AddBuiltProfile(show, "head", 1, [](COBMode* m) {
            AddTestChannel(m, CHANNEL_PAN);
            AddTestChannel(m, CHANNEL_TILT);
            AddTestChannel(m, CHANNEL_DIMMER);
        });
        spider = AddBuiltProfile(show, "spider", 4, [](COBMode* m) {
            for (int b = 0; b < 4; ++b) {
                AddTestChannel(m, CHANNEL_PAN, {b});
                AddTestChannel(m, CHANNEL_TILT, {b});
            }
        });
    }
    CFixture* Patch(CFixtureProfile* profile)
    {
        CFixture* f = AddTestFixture(show, profile, 0, next);
        next += profile->GetNbChannels();
        return f;
    }
    void Select(std::initializer_list<CFixture*> fixtures)
    {
        show.curGroup->selectedFixtures = fixtures;
    }
    CTestShow test;
    CShow& show = test.show;
    CFixtureProfile* rgb;
    CFixtureProfile* quad;
    CFixtureProfile* dimmer;
    CFixtureProfile* head;
    CFixtureProfile* spider;
    int next = 0;
};

std::unique_ptr<CTrichroEffect> Chase(int selector)
{
    auto effect = std::make_unique<CTrichroEffect>();
    effect->channel = selector;
    return effect;
}

QList<int> Beams(const CFixture* f)
{
    QList<int> on;
    for (int b = 0; b < f->selectedBeam.Beams().size(); ++b)
        if (f->selectedBeam.Beams().at(b))
            on << b;
    return on;
}
}

TEST(EffectRulesTest, ColourEffectBySelectorBeamsAndMatrix)
{
    EffectRulesKit k;
    CFixture* single = k.Patch(k.rgb);
    CFixture* quad = k.Patch(k.quad);
    quad->selectedBeam.SetBeam(2, true);

    // A single-beam profile needs no selected beam.
    EXPECT_TRUE(k.show.CanApplyEffect(Chase(-1).get(), single));
    EXPECT_TRUE(k.show.CanApplyEffect(Chase(-1).get(), quad));
    EXPECT_FALSE(k.show.CanApplyEffect(Chase(-2).get(), quad));   // no dimmer beams
    EXPECT_FALSE(k.show.CanApplyEffect(Chase(-3).get(), quad));
    // Selector 5 names no shutter of the three, yet the three are tested: beam 2's counts.
    EXPECT_TRUE(k.show.CanApplyEffect(Chase(5).get(), quad));
    quad->selectedBeam.ResetSelection();
    quad->selectedBeam.SetBeam(3, true);
    EXPECT_FALSE(k.show.CanApplyEffect(Chase(5).get(), quad));
    EXPECT_TRUE(k.show.CanApplyEffect(Chase(-1).get(), quad));
    quad->selectedBeam.ResetSelection();
    EXPECT_FALSE(k.show.CanApplyEffect(Chase(-1).get(), quad));

    // Matrix effects only on matrix fixtures, whatever colour groups they have.
    CMatrixAnimEffect anim;
    EXPECT_FALSE(k.show.CanApplyEffect(&anim, single));
    single->matrixId = 3;
    EXPECT_TRUE(k.show.CanApplyEffect(&anim, single));
    CEffect none(EFFECT_NONE);
    EXPECT_FALSE(k.show.CanApplyEffect(&none, single));
}

TEST(EffectRulesTest, CurvePresetAndPanTiltRules)
{
    EffectRulesKit k;
    CFixtureProfile* shutterOnly =
        AddBuiltProfile(k.show, "shutter", 1, [](COBMode* m) { AddTestChannel(m, CHANNEL_SHUTTER); });
    CFixture* a1 = k.Patch(k.head);
    CFixture* a2 = k.Patch(k.head);
    CFixture* b = k.Patch(shutterOnly);
    CFixture* c = k.Patch(k.dimmer);

    // The selection pass: the first profile is the reference.
    CCurveEffect curve;
    curve.matrixSelection = true;
    EXPECT_TRUE(k.show.CanApplyEffect(&curve, a1));
    EXPECT_EQ(curve.refProfile, k.head);
    EXPECT_TRUE(k.show.CanApplyEffect(&curve, a2));
    EXPECT_FALSE(k.show.CanApplyEffect(&curve, b));   // the head has no shutter
    EXPECT_TRUE(k.show.CanApplyEffect(&curve, c));    // but a dimmer
    EXPECT_EQ(curve.refProfile, k.head);
    // Outside it: an active entry of a type the profile has.
    curve.matrixSelection = false;
    curve.refProfile = nullptr;
    curve.AppendEntry(curveEffectParam(), false, CHANNEL_SHUTTER, 0);
    EXPECT_FALSE(k.show.CanApplyEffect(&curve, b));
    curve.activeChannels[0] = true;
    EXPECT_TRUE(k.show.CanApplyEffect(&curve, b));
    EXPECT_FALSE(k.show.CanApplyEffect(&curve, a1));

    CPresetEffect preset;
    EXPECT_FALSE(k.show.CanApplyEffect(&preset, c));
    preset.channelTypes = {CHANNEL_DIMMER};
    preset.channelIndexes = {-1};
    EXPECT_TRUE(k.show.CanApplyEffect(&preset, c));
    EXPECT_FALSE(k.show.CanApplyEffect(&preset, b));
    // Pan is never a preset-effect target.
    preset.channelTypes = {CHANNEL_PAN};
    EXPECT_FALSE(k.show.CanApplyEffect(&preset, a1));

    CPanTiltEffect panTilt;
    CFixture* spider = k.Patch(k.spider);
    EXPECT_FALSE(k.show.CanApplyEffect(&panTilt, c));   // a dimmer
    EXPECT_TRUE(k.show.CanApplyEffect(&panTilt, a1));
    EXPECT_FALSE(k.show.CanApplyEffect(&panTilt, spider));
    spider->selectedBeam.SetBeam(2, true);
    EXPECT_TRUE(k.show.CanApplyEffect(&panTilt, spider));
}

TEST(EffectRulesTest, SelectionEffectPlayingNeedsExactBeamsAndNoFreeFixture)
{
    EffectRulesKit k;
    CFixture* f1 = k.Patch(k.quad);
    CFixture* f2 = k.Patch(k.quad);
    CFixture* f3 = k.Patch(k.quad);
    auto* scene = AddEffectScene(k.show, {});
    scene->effects.append(Chase(-1).release());
    auto* copy = AddPlayingCopy(k.show, k.show.curPage, scene, {});
    // The copy drives fixtures 1 and 2 with all beams.
    f1->selectedBeam.SelectAll();
    f2->selectedBeam.SelectAll();
    k.Select({f1, f2});
    copy->effects.append(Chase(-1).release());
    k.show.UpdateSelectedEffectFixtures(copy->GetEffect());
    f2->selectedBeam.ResetSelection();

    k.Select({f1, f3});   // fixture 3 has no beam selected: it cannot take the effect
    EXPECT_TRUE(k.show.IsSelectionEffectPlaying(scene));
    f3->selectedBeam.SetBeam(0, true);
    EXPECT_FALSE(k.show.IsSelectionEffectPlaying(scene));

    k.Select({f1});
    EXPECT_TRUE(k.show.IsSelectionEffectPlaying(scene));
    f1->selectedBeam.SetBeam(0, false);   // one beam less than the copy drives
    EXPECT_FALSE(k.show.IsSelectionEffectPlaying(scene));
    k.Select({});
    EXPECT_FALSE(k.show.IsSelectionEffectPlaying(scene));
}

TEST(EffectRulesTest, EditChanModeAndEnableEditDmx)
{
    EffectRulesKit k;
    CFakeShowLinks links(k.show);
    k.show.universeUsed[0] = 1;
    CFixture* single = k.Patch(k.rgb);
    CFixture* dim = k.Patch(k.dimmer);
    k.Select({single, dim});
    EXPECT_EQ(k.show.GetEditChanMode(), 3);
    EXPECT_FALSE(k.show.EnableEditDmx());

    // A plain scene: off while it plays on the current page.
    CScene* plain = AddPageScene(k.show.curPage, {QPoint(0, 0)});
    plain->singlePassLen = 1000;
    k.show.editScene = plain;
    EXPECT_EQ(k.show.GetEditChanMode(), 1);
    links.pagesWnd.mode = IPagesWnd::MODE_MASK_EDIT;
    EXPECT_EQ(k.show.GetEditChanMode(), 0);
    links.pagesWnd.mode = IPagesWnd::MODE_NORMAL;
    EXPECT_TRUE(k.show.EnableEditDmx());   // nothing plays by the show's flag
    k.show.playing = true;
    EXPECT_TRUE(k.show.EnableEditDmx());   // it plays itself
    CScene* other = AddPageScene(k.show.curPage, {QPoint(0, 0)}, false);
    other->singlePassLen = 1000;
    k.show.editScene = other;
    EXPECT_EQ(k.show.GetEditChanMode(), 0);
    EXPECT_FALSE(k.show.EnableEditDmx());  // shares channel 0 with the playing scene
    CScene* apart = AddPageScene(k.show.curPage, {QPoint(0, 9)}, false);
    apart->singlePassLen = 1000;
    EXPECT_EQ(k.show.GetEditChanMode(), 0);
    apart->singlePassLen = 0;
    EXPECT_FALSE(k.show.EnableEditDmx());   // it cannot play
    apart->singlePassLen = 1000;
    k.show.editScene = apart;
    EXPECT_TRUE(k.show.EnableEditDmx());

    // An effect scene: off when a selected fixture cannot take the current effect.
    CEffectScene* fx = AddEffectScene(k.show, {});
    fx->singlePassLen = 1000;
    fx->effects.append(new CTrichroEffect());  // an effect scene plays only with an effect
    k.show.editScene = fx;
    EXPECT_EQ(k.show.GetEditChanMode(), 0);   // no current effect
    auto chase = Chase(-1);
    k.show.curEffect = chase.get();
    EXPECT_EQ(k.show.GetEditChanMode(), 1);   // the dimmer has no colour
    k.Select({single});
    EXPECT_EQ(k.show.GetEditChanMode(), 0);
    CCurveEffect curve;
    k.show.curEffect = &curve;
    k.Select({single, dim});
    EXPECT_EQ(k.show.GetEditChanMode(), 0);
    k.show.curEffect = nullptr;
    // Another playing scene uses the selected fixture's channel 0.
    EXPECT_FALSE(k.show.EnableEditDmx());
    k.Select({dim});
    EXPECT_TRUE(k.show.EnableEditDmx());
}

TEST(EffectCellsTest, SelectionModeColourCells)
{
    EffectRulesKit k;
    CFixture* f1 = k.Patch(k.rgb);
    CFixture* f2 = k.Patch(k.quad);
    f2->selectedBeam.SetBeam(1, true);
    f2->selectedBeam.SetBeam(3, true);
    k.Select({f1, f2});

    auto chase = Chase(-1);
    k.show.UpdateSelectedEffectFixtures(chase.get());
    EXPECT_EQ(chase->fixtures, (QList<CFixture*>{f1, f2}));
    EXPECT_EQ(chase->fixtureSel, (QList<bool>{true, true}));
    EXPECT_EQ(chase->beamIndexes, (QList<int>{0, 1, 3}));
    EXPECT_EQ(chase->beamFixtures, (QList<CFixture*>{f1, f2, f2}));
    EXPECT_EQ(chase->beamSel, (QList<bool>{true, true, true}));
    EXPECT_EQ(k.show.effectBeamCount, 3);

    // Dimmer beams: none of the two has any.
    auto dimmers = Chase(-2);
    k.show.UpdateSelectedEffectFixtures(dimmers.get());
    EXPECT_TRUE(dimmers->fixtures.isEmpty());
    EXPECT_TRUE(dimmers->beamIndexes.isEmpty());
    EXPECT_EQ(k.show.effectBeamCount, 0);
}

TEST(EffectCellsTest, PanTiltAndCurveCells)
{
    EffectRulesKit k;
    CFixture* head = k.Patch(k.head);
    CFixture* spider = k.Patch(k.spider);
    CFixture* dim = k.Patch(k.dimmer);
    spider->selectedBeam.SetBeam(0, true);
    spider->selectedBeam.SetBeam(2, true);
    k.Select({head, dim, spider});

    CPanTiltEffect panTilt;
    k.show.UpdateSelectedEffectFixtures(&panTilt);
    EXPECT_EQ(panTilt.fixtures, (QList<CFixture*>{head, spider}));
    EXPECT_EQ(panTilt.beamIndexes, (QList<int>{0, 0, 2}));
    EXPECT_EQ(panTilt.beamFixtures, (QList<CFixture*>{head, spider, spider}));

    // Curve entries are the mode's channels: the spider's selected pans and tilts.
    CCurveEffect curve;
    curve.AppendEntry(curveEffectParam(), true, CHANNEL_PAN, 0);
    k.show.UpdateSelectedEffectFixtures(&curve);
    EXPECT_EQ(curve.fixtures, (QList<CFixture*>{head, spider}));
    EXPECT_EQ(curve.beamIndexes, (QList<int>{0, 0, 1, 4, 5}));
}

namespace {
// A 4 x 2 matrix of single-beam RGB fixtures (id 3) in the global group.
struct MatrixCellsKit : EffectRulesKit {
    MatrixCellsKit()
    {
        matrix = show.AddMatrix(rgb, 3, 4, 2, nullptr);
        const QSize cell = matrix->GetCellSize();
        for (int n = 0; n < 8; ++n) {
            CFixture* f = Patch(rgb);
            f->matrixId = 3;
            matrix->AddFixture(f, QRect(QPoint((n % 4) * cell.width(), (n / 4) * cell.height()), cell));
            cells << f;
        }
        matrix->SortFixtArray();
        matrix->InitBeamInfos();
    }
    CMatrix* matrix;
    QList<CFixture*> cells;
};
}

TEST(EffectCellsTest, MatrixEffectWholeAndApplyToSelection)
{
    MatrixCellsKit k;
    k.cells[1]->selectedBeam.SelectAll();
    k.cells[6]->selectedBeam.SelectAll();
    k.Select({k.cells[1], k.cells[6]});
    k.show.curGroup->selectedMatrices = {k.matrix};

    CMatrixAnimEffect anim;
    anim.SetMatrix(k.matrix);
    k.show.UpdateSelectedEffectFixtures(&anim);
    ASSERT_EQ(anim.fixtures.size(), 8);
    EXPECT_EQ(anim.fixtures, k.cells);
    EXPECT_EQ(anim.fixtureSel, (QList<bool>{false, true, false, false, false, false, true, false}));
    ASSERT_EQ(anim.beamSel.size(), 8);
    EXPECT_EQ(anim.beamSel.count(true), 2);
    EXPECT_TRUE(anim.beamSel.at(1) && anim.beamSel.at(6));
    EXPECT_EQ(anim.beamFixtures.at(6), k.cells[6]);

    // Apply to the selection, all of it selected: the effect keeps the matrix.
    anim.applySel = true;
    for (CFixture* f : k.cells)
        f->selectedBeam.SelectAll();
    k.show.UpdateSelectedEffectFixtures(&anim);
    EXPECT_EQ(anim.matrix, k.matrix);
    EXPECT_EQ(anim.fixtures.size(), 8);

    // Part of it: a temporary matrix of that part, cut again from itself the next time.
    for (CFixture* f : k.cells)
        f->selectedBeam.ResetSelection();
    k.cells[1]->selectedBeam.SelectAll();
    k.cells[2]->selectedBeam.SelectAll();
    k.cells[6]->selectedBeam.SelectAll();
    k.show.UpdateSelectedEffectFixtures(&anim);
    ASSERT_NE(anim.matrix, k.matrix);
    EXPECT_TRUE(anim.matrix->isVirtual);
    EXPECT_TRUE(anim.ownsMatrix);
    EXPECT_EQ(anim.fixtures, (QList<CFixture*>{k.cells[1], k.cells[2], nullptr, k.cells[6]}));
    k.cells[6]->selectedBeam.ResetSelection();
    k.show.UpdateSelectedEffectFixtures(&anim);   // frees the first part (sanitizer build)
    EXPECT_EQ(anim.fixtures, (QList<CFixture*>{k.cells[1], k.cells[2]}));
    // Back to a plain selection: the effect gives its matrix up.
    anim.ReleaseMatrix();
    EXPECT_EQ(anim.matrix, nullptr);
}

TEST(EffectCellsTest, SelectEffectFixturesSelectsExactlyTheActiveBeams)
{
    MatrixCellsKit k;
    CFixture* quad = k.Patch(k.quad);
    CFixture* loose = k.Patch(k.rgb);
    quad->matrixId = 3;
    loose->selectedBeam.SelectAll();
    k.show.globalGroup->selectedFixtures = {loose};

    CTrichroEffect chase;
    chase.beamIndexes = {1, 0, 2, 0};
    chase.beamFixtures = {quad, k.cells[0], quad, loose};
    chase.beamSel = {true, true, false, false};
    k.show.SelectEffectFixtures(&chase);
    EXPECT_EQ(Beams(quad), (QList<int>{1}));
    EXPECT_EQ(Beams(k.cells[0]), (QList<int>{0}));
    EXPECT_TRUE(Beams(loose).isEmpty());
    EXPECT_EQ(k.show.globalGroup->selectedFixtures, (QList<CFixture*>{quad, k.cells[0]}));
    EXPECT_EQ(k.show.globalGroup->selectedMatrices, (QList<CMatrix*>{k.matrix}));

    // The restart hook selects and refreshes the summary.
    k.show.globalGroup->selectedFixtures.clear();
    ASSERT_TRUE(bool(k.show.hooks.selectEffectFixtures));
    k.show.hooks.selectEffectFixtures(&chase);
    EXPECT_EQ(k.show.selection.count, 2);
    k.show.SelectEffectFixtures(nullptr);   // nothing happens
    EXPECT_EQ(k.show.globalGroup->selectedFixtures.size(), 2);
}

TEST(EffectCellsTest, RestartPlaysOnTheSavedEffectSelection)
{
    EffectRulesKit k;
    CFixture* a = k.Patch(k.rgb);
    CFixture* b = k.Patch(k.rgb);
    CEffectScene* scene = AddEffectScene(k.show, {});
    auto* saved = new CTrichroEffect();
    saved->beamIndexes = {0};
    saved->beamFixtures = {b};
    saved->beamSel = {true};
    k.show.restartPages = {nullptr};
    k.show.restartScenes = {scene};
    k.show.restartEffects = {saved};
    k.show.savedFixtures = {a};
    QList<CFixture*> startedOn;
    k.show.hooks.startScenes = [] { return true; };
    k.show.hooks.startEffectScene = [&](CEffectScene*) {
        startedOn = k.show.globalGroup->selectedFixtures;
        return true;
    };
    k.show.UpdateShow(false, true);
    EXPECT_EQ(startedOn, QList<CFixture*>{b});
    // Afterwards the selection read with the project is back.
    EXPECT_EQ(k.show.globalGroup->selectedFixtures, QList<CFixture*>{a});
}
