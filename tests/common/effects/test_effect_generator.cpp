/*
 * Runs the effect generator through binding, allocation, computing, the output pass and table
 * stretching. SetEffect takes ownership of an effect and builds its records, AllocateEffectMemory
 * sizes their tables, ComputeEffect fills them, and UpdateEffectIntensity derives the out tables
 * from the raw ones. That order matters: binding resets the step count to 0, so tables have to be
 * allocated after it. The two Stretch functions are static and are tested on plain byte arrays.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "effects/CurveEffect.h"
#include "support/GeneratorKit.h"
#include "effects/PresetEffect.h"

namespace {

// A colour effect bound with `cells` records and tables of `steps` steps, the raw tables
// holding `raw` at every step.
void BindColor(CEffectGenerator& gen, CColorEffect* effect, int cells, int steps, const COBColor& raw)
{
    // The beams come before the binding because SetEffect builds one colour record per beam entry,
    // and the raw tables can be filled only after they have a size. The generator owns the effect
    // afterwards.
    AddBeams(effect, cells);
    gen.SetEffect(effect);
    gen.AllocateEffectMemory(steps);
    FillRawColor(gen, raw);
}

// Joins the four out tables at one step, so that a single comparison covers red, green, blue and
// white.
COBColor OutAt(const CColorEffectFixture* f, int step)
{
    return COBColor(At(f->outRed, step), At(f->outGreen, step), At(f->outBlue, step), At(f->outWhite, step));
}

} // namespace

TEST(EffectGenerator, BindingOwnsTheEffect)
{
    CEffectGenerator gen;
    gen.SetEffect(nullptr);   // nothing bound: nothing happens
    EXPECT_EQ(nullptr, gen.effect);
    EXPECT_EQ(0, gen.cellCount);

    // QPointer turns null when its object is deleted, which makes the generator's deletions
    // visible without touching freed memory.
    QPointer<CEffect> first = MakeGradient(3);
    gen.SetEffect(first);

    // The same effect again (or null) keeps it and rebuilds empty records.
    AddBeams(first, 1);
    // Three beams plus the one just added make four cells. The new beam shows up because binding
    // the same effect, or null, reads the beam lists afresh.
    for (CEffect* again : {static_cast<CEffect*>(first), static_cast<CEffect*>(nullptr)}) {
        gen.AllocateEffectMemory(5);
        // Set by hand, to show that a new binding drops a computation still waiting.
        gen.computePending = true;
        gen.SetEffect(again);
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(first.data(), gen.effect);
        EXPECT_EQ(0, gen.stepCount);
        EXPECT_EQ(4, gen.cellCount);
        ASSERT_EQ(4, gen.colorFixtures.size());
        EXPECT_TRUE(gen.colorFixtures.first()->rawRed.isEmpty());
        EXPECT_FALSE(gen.computePending);
    }

    // Another effect deletes the first.
    QPointer<CEffect> second = MakeGradient(2);
    gen.SetEffect(second);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(second.data(), gen.effect);
    EXPECT_EQ(2, gen.colorFixtures.size());

    // Passing true deletes the bound effect as well as the records.
    gen.Release(true);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(nullptr, gen.effect);
    EXPECT_TRUE(gen.colorFixtures.isEmpty());

    // The generator's end deletes what is still bound.
    QPointer<CEffect> third = MakeGradient(2);
    {
        CEffectGenerator scoped;
        scoped.SetEffect(third);
    }
    EXPECT_TRUE(third.isNull());
}

TEST(EffectGenerator, RecordsAndGridFollowTheEffectType)
{
    auto grid = MakeGrid(3, 5);
    // Made-up addresses that are compared but must not be read through: the records just carry the
    // pointer along.
    CFixture* const fx1 = reinterpret_cast<CFixture*>(0x10);
    CFixture* const fx2 = reinterpret_cast<CFixture*>(0x20);

    CEffectGenerator gen;
    auto* gradient = MakeGradient(0);
    // Record 1 is the second beam of fx1 and record 2 the first beam of fx2, so the records follow
    // the beam lists entry by entry.
    gradient->beamFixtures = {fx1, fx1, fx2};
    gradient->beamIndexes = {0, 1, 0};
    gradient->matrix = grid.get();
    gen.SetEffect(gradient);
    // The kind tells which records are in use: 1 for colour, 2 for pan/tilt and 0 for the channel
    // records of presets and curves.
    EXPECT_EQ(1, gen.tableKind);
    EXPECT_EQ(3, gen.rows);
    EXPECT_EQ(5, gen.cols);
    ASSERT_EQ(3, gen.colorFixtures.size());
    EXPECT_EQ(fx1, gen.colorFixtures[1]->fixture);
    EXPECT_EQ(1, gen.colorFixtures[1]->beam);
    EXPECT_EQ(fx2, gen.colorFixtures[2]->fixture);

    // Pan/tilt: one record per beam entry; the grid is left as it was.
    auto* panTilt = new CPanTiltEffect();
    AddBeams(panTilt, 2);
    gen.SetEffect(panTilt);
    EXPECT_EQ(2, gen.tableKind);
    EXPECT_EQ(2, gen.panTiltFixtures.size());
    EXPECT_TRUE(gen.colorFixtures.isEmpty());
    EXPECT_EQ(3, gen.rows);
    // Pan/tilt has tables in two places, in the generator itself and in each beam's record, and
    // both get the new step count.
    gen.AllocateEffectMemory(7);
    for (const QByteArray* t : {&gen.pan, &gen.panFine, &gen.tilt, &gen.tiltFine,
                                &gen.panTiltFixtures[1]->pan, &gen.panTiltFixtures[1]->tiltFine})
        EXPECT_EQ(7, t->size());

    // Preset and curve effects: one channel record per fixture, not per beam.
    auto* preset = new CPresetEffect();
    // Two fixtures against five beams, so that a count taken from the wrong list would show.
    preset->fixtures = {fx1, fx2};
    preset->fixtureSel = {true, true};
    AddBeams(preset, 5);
    gen.SetEffect(preset);
    EXPECT_TRUE(gen.panTiltFixtures.isEmpty());
    EXPECT_TRUE(gen.pan.isEmpty());
    EXPECT_EQ(0, gen.tableKind);
    EXPECT_EQ(2, gen.cellCount);
    ASSERT_EQ(2, gen.channelFixtures.size());
    EXPECT_EQ(fx2, gen.channelFixtures[1]->fixture);

    // A curve on a matrix counts the grid in fixtures and is marked for a full recompute.
    auto fixtureGrid = MakeGrid(2, 4);
    auto* curve = new CCurveEffect();
    curve->fixtures = {fx1};
    curve->matrix = fixtureGrid.get();
    // Cleared first, so that the true below has to come from the binding.
    curve->recomputeAll = false;
    gen.SetEffect(curve);
    EXPECT_TRUE(curve->matrixMode);
    EXPECT_TRUE(curve->recomputeAll);
    EXPECT_EQ(2, gen.rows);
    EXPECT_EQ(4, gen.cols);

    // Matrix effects take their own grid.
    auto* video = new CMatrixVideoEffect();
    // No matrix is set here; rows and columns come from the effect's own fields.
    video->rows = 6;
    video->cols = 9;
    gen.SetEffect(video);
    EXPECT_EQ(1, gen.tableKind);
    EXPECT_TRUE(gen.channelFixtures.isEmpty());
    EXPECT_EQ(6, gen.rows);
    EXPECT_EQ(9, gen.cols);
}

TEST(EffectGenerator, AllocationSizesEveryTableOnlyOnChange)
{
    CEffectGenerator gen;
    auto* gradient = MakeGradient(2);
    gen.SetEffect(gradient);
    EXPECT_EQ(0, gen.stepCount);

    gen.AllocateEffectMemory(4);
    for (CColorEffectFixture* f : gen.colorFixtures) {
        for (const QByteArray* t : {&f->rawRed, &f->rawGreen, &f->rawBlue, &f->rawWhite,
                                    &f->outRed, &f->outGreen, &f->outBlue, &f->outWhite})
            EXPECT_EQ(QList<int>({0, 0, 0, 0}), Bytes(*t));
    }
    // A mark that would vanish if one of the calls below rebuilt the tables.
    gen.colorFixtures[0]->rawRed[1] = 9;
    // Zero, a negative count and the present count are ignored, so the values survive.
    for (int ignored : {0, -1, 4}) {
        gen.AllocateEffectMemory(ignored);
        EXPECT_EQ(4, gen.stepCount);
    }
    // Growing keeps the old steps in front and fills the new ones with 0.
    gen.AllocateEffectMemory(6);
    EXPECT_EQ(QList<int>({0, 9, 0, 0, 0, 0}), Bytes(gen.colorFixtures[0]->rawRed));
}

TEST(EffectGenerator, ComputeNeedsAnEffectCellsAndNoComputationRunning)
{
    CEffectGenerator gen;
    gen.ComputeEffect();   // no effect
    EXPECT_EQ(0, gen.stepCount);

    // An effect without beams has no cells, so computing leaves the step count at 0.
    auto* empty = MakeGradient(0);
    gen.SetEffect(empty);
    gen.ComputeEffect();
    EXPECT_EQ(0, gen.stepCount);

    auto* gradient = MakeGradient(2);
    gen.SetEffect(gradient);
    // While this flag is up a nested call returns at once and allocates nothing. Once it is down
    // the same call works and leaves the flag down again.
    gen.computing = true;   // as from a signal raised inside a computation
    gen.ComputeEffect();
    EXPECT_EQ(0, gen.stepCount);
    gen.computing = false;
    gen.ComputeEffect();
    EXPECT_EQ(1, gen.stepCount);
    EXPECT_FALSE(gen.computing);
}

TEST(EffectGenerator, IntensityAndSaturation)
{
    // Colours are scaled by intensity times (1 + saturation), white by the intensity alone, and
    // results are cut to whole numbers and limited to 255. At 50 and 100 the factors cancel, 0.5 x
    // 2 = 1, and 255 stays 255, so nothing is rounded between the two; white goes from 77 to 38.
    // At saturation 50, 100 becomes 150 and 200 stops at 255.
    const struct {
        int intensity, saturation, mode;
        COBColor raw, out;
        const char* what;
    } cases[] = {
        {100, 0, 0, {10, 128, 255, 77}, {10, 128, 255, 77}, "identity"},
        {50, 100, 0, {10, 128, 255, 77}, {10, 128, 255, 38}, "colours unchanged, white halved"},
        {50, 0, 0, {11, 128, 255, 77}, {5, 64, 127, 38}, "intensity alone scales all four"},
        {100, 50, 0, {100, 200, 0, 90}, {150, 255, 0, 90}, "saturation raises colours, limited"},
        {200, 0, 0, {100, 0, 0, 200}, {200, 0, 0, 255}, "intensity above 100: white limited, not wrapped"},
        {100, 0, 1, {200, 100, 100, 7}, {200, 100, 100, 100}, "white mode: derived, stored white ignored"},
        {50, 100, 1, {200, 100, 100, 7}, {200, 100, 100, 100}, "derived from the output colour"},
        {50, 0, 1, {200, 100, 100, 7}, {100, 50, 50, 50}, "derived after the intensity"},
    };
    for (const auto& c : cases) {
        // In mode 1 the white is worked out from the finished colour and in these cases equals its
        // smallest part: 200, 100, 100 gives 100, and after halving 50.
        ScopedWhiteMode white(static_cast<unsigned char>(c.mode));
        CEffectGenerator gen;
        auto* gradient = new CGradientEffect();
        gradient->intensity = c.intensity;
        gradient->saturation = c.saturation;
        BindColor(gen, gradient, 2, 3, c.raw);
        gen.UpdateEffectIntensity();
        gen.UpdateEffectIntensity();   // repeated passes do not accumulate
        EXPECT_EQ(c.mode, gen.wMode) << c.what;
        for (const CColorEffectFixture* f : gen.colorFixtures) {
            for (int s = 0; s < 3; s++)
                EXPECT_EQ(c.out, OutAt(f, s)) << c.what << " step " << s;
        }
    }
}

TEST(EffectGenerator, IntensityPassSkipsEffectsWithoutColours)
{
    CEffectGenerator gen;
    gen.UpdateEffectIntensity();   // nothing bound
    auto* panTilt = new CPanTiltEffect();
    // With a beam and allocated tables the pass has something it could wrongly work on; no colour
    // record may appear.
    AddBeams(panTilt, 1);
    gen.SetEffect(panTilt);
    gen.AllocateEffectMemory(2);
    gen.UpdateEffectIntensity();
    EXPECT_TRUE(gen.colorFixtures.isEmpty());
}

TEST(EffectGenerator, VideoIsOneDarkStep)
{
    CEffectGenerator gen;
    auto* video = new CMatrixVideoEffect();
    // The length is set far off, to show that computing replaces it with 40.
    video->length = 9000;
    BindColor(gen, video, 3, 1, COBColor(1, 2, 3, 4));
    // Filled with 200 first, so that the dark step has to be written and can't be left over from
    // allocation.
    for (CColorEffectFixture* f : gen.colorFixtures)
        f->outRed.fill(char(200));
    gen.ComputeEffect();
    EXPECT_EQ(1, gen.stepCount);
    EXPECT_EQ(40, video->length);
    for (const CColorEffectFixture* f : gen.colorFixtures) {
        EXPECT_EQ(COBColor(0, 0, 0, 0), OutAt(f, 0));
        EXPECT_EQ(1, At(f->rawRed, 0)) << "the raw tables are not written";
    }
}

// A text on an empty grid, a missing picture or animated picture, and media without
// recorded frames compute nothing: the tables keep their size and the length becomes 0.
TEST(EffectGenerator, MatrixEffectsWithNothingToShowComputeNothing)
{
    for (int type : {11, 12, 13}) {
        CEffectGenerator gen;
        CEffect* effect = CreateEffect(type);
        // Beams and a length are given so that the early return for an effect without cells isn't
        // what is tested: the length must actually be set to 0.
        effect->length = 1234;
        AddBeams(effect, 2);
        if (auto* gif = dynamic_cast<CMatrixGifEffect*>(effect))
            gif->file = QStringLiteral("/nonexistent/a.gif");
        if (auto* media = dynamic_cast<CMatrixMediaEffect*>(effect))
            media->file = QStringLiteral("/nonexistent/a.png");
        gen.SetEffect(effect);
        gen.ComputeEffect();
        EXPECT_EQ(0, gen.stepCount) << type;
        EXPECT_EQ(0, effect->length) << type;
    }
}

TEST(EffectGenerator, Stretch)
{
    // Target step i reads source position i x source size / count. With fewer steps the position
    // is cut down: 1 x 2.5 takes step 2, value 30. With more steps neighbours are blended: 0 and
    // 255 at position 2/3 give 170. Past the last source step there is no neighbour, so its value
    // repeats.
    const struct {
        QList<int> source;
        int count;
        QList<int> target;
        const char* what;
    } cases[] = {
        {{10, 20, 30, 40}, 4, {10, 20, 30, 40}, "same count: a copy"},
        {{10, 20, 30, 40}, 2, {10, 30}, "fewer: steps 0 and 2"},
        {{10, 20, 30, 40, 50}, 2, {10, 30}, "fewer, ratio 2.5"},
        {{10, 20, 30, 40}, 8, {10, 15, 20, 25, 30, 35, 40, 40}, "more: blends, the last value repeats"},
        {{0, 255}, 3, {0, 170, 255}, "more, ratio 2/3"},
        {{7}, 3, {7, 7, 7}, "one step"},
        {{}, 3, {0, 0, 0}, "an empty source gives dark steps"},
        {{1, 2}, 0, {}, "no steps"},
    };
    for (const auto& c : cases) {
        QByteArray source;
        for (int v : c.source)
            source.append(static_cast<char>(v));
        // Old content of another size, to show that the target is replaced and resized.
        QByteArray target("junk");
        CEffectGenerator::Stretch(source, target, c.count);
        EXPECT_EQ(c.target, Bytes(target)) << c.what;
    }
}

TEST(EffectGenerator, Stretch16Bit)
{
    // Blending works on the joined value: halfway from 0x0000 to 0x0100 is 0x0080, which blending
    // the two bytes separately would miss. For equal neighbours 0x00FF the parts of 1/3 and 2/3
    // should be 85 and 170, but one falls just short and is cut, leaving 0x00FE; the last step
    // blends with itself and loses one too.
    const struct {
        QList<int> source;   // 16-bit values
        int count;
        QList<int> target;
        const char* what;
    } cases[] = {
        {{0x0000, 0x1000, 0x2000, 0xFFFF}, 2, {0x0000, 0x2000}, "fewer"},
        {{0x0000, 0x0100}, 4, {0x0000, 0x0080, 0x0100, 0x0100}, "more: the fine byte carries"},
        // Each half is truncated on its own, with no shortcut for equal neighbours.
        {{0x00FF, 0x00FF}, 3, {0x00FF, 0x00FE, 0x00FE}, "equal neighbours may lose one"},
    };
    for (const auto& c : cases) {
        QByteArray coarse, fine, targetCoarse, targetFine;
        for (int v : c.source) {
            coarse.append(static_cast<char>(v >> 8));
            fine.append(static_cast<char>(v & 255));
        }
        CEffectGenerator::Stretch16Bit(coarse, fine, targetCoarse, targetFine, c.count);
        ASSERT_EQ(c.count, targetCoarse.size()) << c.what;
        ASSERT_EQ(c.count, targetFine.size()) << c.what;
        // Joined back to 16 bits, so that a carry between the bytes is compared as one number.
        QList<int> values;
        for (int i = 0; i < c.count; i++)
            values.append(At(targetCoarse, i) * 256 + At(targetFine, i));
        EXPECT_EQ(c.target, values) << c.what;
    }

    // Same count: the coarse table as it is and the whole fine source.
    QByteArray targetCoarse, targetFine;
    CEffectGenerator::Stretch16Bit(QByteArray("\x01\x02", 2), QByteArray("\x03\x04\x05", 3),
                                   targetCoarse, targetFine, 2);
    EXPECT_EQ(QList<int>({1, 2}), Bytes(targetCoarse));
    EXPECT_EQ(QList<int>({3, 4, 5}), Bytes(targetFine));

    // A channel without its fine half: fine bytes read as 0 instead of past the table.
    CEffectGenerator::Stretch16Bit(QByteArray("\x01\x02", 2), QByteArray(), targetCoarse, targetFine, 4);
    // The coarse bytes alone stand for 0x0100 and 0x0200; halfway is 0x0180, coarse 1 and fine
    // 128.
    EXPECT_EQ(QList<int>({1, 1, 2, 2}), Bytes(targetCoarse));
    EXPECT_EQ(QList<int>({0, 128, 0, 0}), Bytes(targetFine));
}
