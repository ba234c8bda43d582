/*
 * Checks the colour chase generator, which turns a pattern type and a few sizes into a table of
 * steps with one colour per cell. The tests describe a run as a Chase, compute it and read steps
 * back either as colours or as palette indexes, where 0 is the background. Step counts come first,
 * then the shape and direction of the patterns, then inputs out of range. The last test runs a
 * chase through the effect generator into the colour records of its beams. A generator is often
 * used for several runs, so results of an earlier one must not leak into the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "effects/TrichroGenerator.h"
#include "support/GeneratorKit.h"
#include "support/PatternKit.h"

namespace {

// The default values are a plain chase without fade, come-back or wrap; a test changes only what
// it is about.
struct Chase {
    eTrichroEffect type = TRICHRO_RAINBOW;
    int cells = 10;
    int number = 3;
    int size = 2;
    int fadeSize = 1;
    int step = 1;
    bool sens = false;
    bool hasFade = false;
    bool comeBack = false;
    bool cont = false;
};

int Compute(CTrichroGenerator& gen, const Chase& c, const QList<COBColor>& colors = Palette())
{
    return gen.ComputeEffect(c.type, c.cells, c.number, c.size, c.fadeSize, c.step, c.sens,
                             c.hasFade, c.comeBack, c.cont, colors);
}

// Fade size, direction and the other switches keep their defaults, so a test sets them on the
// returned copy.
Chase Make(eTrichroEffect type, int cells, int number, int size, int step = 1)
{
    Chase c;
    c.type = type;
    c.cells = cells;
    c.number = number;
    c.size = size;
    c.step = step;
    return c;
}

// Cells of a step that are not the background.
int Lit(const CTrichroGenerator& gen, int s)
{
    // A cell with a blended colour counts as lit too, since its index is not 0 either.
    const QList<int> indexes = StepIndexes(gen, s);
    return static_cast<int>(std::count_if(indexes.begin(), indexes.end(), [](int i) { return i != 0; }));
}

} // namespace

TEST(TrichroGenerator, StepCounts)
{
    // Takes the chase by value, so a change stays within its own row of the table.
    auto with = [](Chase c, auto change) { change(c); return c; };
    // K is the number of colours, S the size, P the step and C the cells. The divisions are whole:
    // 4 * 2 / 3 gives 2 steps, and 4 * 1 / 5 gives none. Rainbow has a floor of two steps, since 1
    // * 1 / 1 would leave a single one.
    const struct {
        Chase chase;
        int steps;
        const char* what;
    } cases[] = {
        {Make(TRICHRO_RAINBOW, 10, 3, 2), 6, "rainbow K x S / P"},
        {with(Make(TRICHRO_RAINBOW, 10, 3, 2), [](Chase& c) { c.comeBack = true; }), 12, "rainbow with come-back"},
        {Make(TRICHRO_RAINBOW, 10, 1, 1), 2, "rainbow of one step still has two"},
        {Make(TRICHRO_WAVE, 10, 3, 2), 12, "wave (C + S) / P"},
        {with(Make(TRICHRO_WAVE, 10, 3, 2), [](Chase& c) { c.cont = true; }), 10, "continuous wave C / P"},
        {with(Make(TRICHRO_WAVE, 10, 3, 1), [](Chase& c) { c.hasFade = true; }), 12, "a fading wave is 2 wide"},
        {Make(TRICHRO_HALF_WAVE, 10, 3, 2), 9, "half wave on 10 cells"},
        {Make(TRICHRO_RANDOM, 10, 3, 2), 40, "random"},
        {Make(TRICHRO_WAGONS, 10, 3, 3), 6, "wagons 2 S"},
        {with(Make(TRICHRO_CHECKERBOARD, 10, 4, 2), [](Chase& c) { c.cont = true; }), 4, "static checkerboard"},
        {Make(TRICHRO_CHECKERBOARD, 10, 4, 2, 3), 2, "dynamic checkerboard 4 S / P"},
        {Make(TRICHRO_CHECKERBOARD, 10, 4, 1, 5), 0, "dynamic checkerboard with 4 S < P"},
        {Make(TRICHRO_MULTI, 10, 3, 2), 10, "multi (C / S) x (K - 1)"},
        {Make(TRICHRO_DIVISIONS, 8, 3, 2), 4, "divisions of 8"},
        {Make(TRICHRO_DIVISIONS, 5, 3, 2), 4, "divisions of 5"},
        {Make(TRICHRO_DIVISIONS, 1, 3, 2), 2, "divisions of 1"},
        {with(Make(TRICHRO_FADE, 10, 3, 2), [](Chase& c) { c.fadeSize = 2; }), 6, "fade F x K"},
        {Make(TRICHRO_STACK, 10, 3, 3), 23, "stack 1 + 10 + 7 + 4 + 1"},
        {Make(TRICHRO_STACK, 10, 3, 12), 11, "stack of one block"},
        {Make(TRICHRO_IN_OUT, 10, 3, 2), 10, "in-out (K - 1) x C / 2"},
        {Make(TRICHRO_LEFT_RIGHT, 10, 3, 2), 10, "left-right (K - 1) x C / S"},
    };
    for (const auto& c : cases) {
        CTrichroGenerator gen;
        EXPECT_EQ(c.steps, Compute(gen, c.chase)) << c.what;
        EXPECT_EQ(c.steps, gen.stepCount) << c.what;
        EXPECT_FALSE(gen.stepsExceeded) << c.what;
    }
}

TEST(TrichroGenerator, UnknownTypeKeepsTheTable)
{
    CTrichroGenerator gen;
    ASSERT_EQ(6, Compute(gen, Make(TRICHRO_RAINBOW, 4, 3, 2)));
    const QList<COBColor> step0 = StepColors(gen, 0);
    // A return of 0 does not mean an empty table: the six rainbow steps computed before stay
    // readable, and stepCount keeps 6.
    EXPECT_EQ(0, Compute(gen, Make(static_cast<eTrichroEffect>(12), 4, 3, 2)));
    EXPECT_EQ(6, gen.stepCount);
    EXPECT_EQ(step0, StepColors(gen, 0));
}

TEST(TrichroGenerator, RainbowBandsAndComeBack)
{
    CTrichroGenerator gen;
    Chase c = Make(TRICHRO_RAINBOW, 4, 3, 2);
    // Cell x of forward step s takes colour ((x + s) / 2) % 3. In step 4 the cells give 4 / 2, 5 /
    // 2, 6 / 2 and 7 / 2, so 2, 2, 3, 3, and the 3 wraps to colour 0.
    c.sens = true;   // step s holds forward step s
    ASSERT_EQ(6, Compute(gen, c));
    EXPECT_EQ((QList<int>{0, 0, 1, 1}), StepIndexes(gen, 0));
    EXPECT_EQ((QList<int>{0, 1, 1, 2}), StepIndexes(gen, 1));
    EXPECT_EQ((QList<int>{2, 2, 0, 0}), StepIndexes(gen, 4));

    // The other direction writes the same steps in reverse order.
    CTrichroGenerator back;
    c.sens = false;
    ASSERT_EQ(6, Compute(back, c));
    for (int s = 0; s < 6; s++)
        EXPECT_EQ(StepColors(gen, s), StepColors(back, 5 - s)) << s;

    c.comeBack = true;
    // The six steps are followed by the same six in reverse, so step s equals step 11 - s. The
    // turning step appears twice in a row, as 5 and 6, and the last step equals the first.
    ASSERT_EQ(12, Compute(gen, c));
    for (int s = 0; s < 12; s++)
        EXPECT_EQ(StepColors(gen, s), StepColors(gen, 11 - s)) << s;
    EXPECT_EQ(StepColors(gen, 5), StepColors(gen, 6));
    EXPECT_EQ(StepColors(back, 0), StepColors(gen, 0)) << "the forward part is unchanged";

    // With the fade, a band slides from its colour toward the next one.
    c.hasFade = true;
    c.comeBack = false;
    c.sens = true;
    // The band is 2 cells wide, so its first cell has the pure colour and its second lies 1 / 2 of
    // the way to the next colour.
    ASSERT_EQ(6, Compute(gen, c));
    EXPECT_EQ(Palette()[0], gen.Step(0)[0]);
    EXPECT_EQ(COBColor(0, 5, 254, 7), gen.Step(0)[1]) << "halfway from colour 0 to colour 1";
}

TEST(TrichroGenerator, TooManyStepsGiveOneDarkStep)
{
    CTrichroGenerator gen;
    Chase c = Make(TRICHRO_RAINBOW, 5, 3, 683);   // 2049 forward steps
    c.comeBack = true;
    // The come-back doubles the count to 4098, which is over the limit although the forward part
    // alone is not the whole count. The caller still gets a table it can play: one step with
    // everything at 0.
    EXPECT_EQ(1, Compute(gen, c));
    EXPECT_TRUE(gen.stepsExceeded);
    EXPECT_TRUE(AllZero(gen, 0));

    c.size = 682;   // 2046 steps, 4092 with come-back
    // Uses the same generator on purpose: the flag set by the run before has to be cleared.
    EXPECT_EQ(4092, Compute(gen, c));
    EXPECT_FALSE(gen.stepsExceeded) << "the flag belongs to the last computation";
}

TEST(TrichroGenerator, LeftRightDirectionsAreReversed)
{
    CTrichroGenerator left;
    CTrichroGenerator right;
    Chase c = Make(TRICHRO_LEFT_RIGHT, 9, 4, 2);
    c.sens = true;
    // (4 - 1) * 9 / 2 gives 13 steps, the half step being dropped.
    const int n = Compute(left, c);
    c.sens = false;
    ASSERT_EQ(n, Compute(right, c));
    ASSERT_EQ(13, n);
    // The direction reverses the order of the steps and leaves the cells where they are, unlike
    // the stack, whose cells are mirrored.
    for (int s = 0; s < n; s++)
        EXPECT_EQ(StepColors(left, s), StepColors(right, n - 1 - s)) << s;
    // Forward step 0 at the left end, step 1 at the right end.
    EXPECT_EQ((QList<int>{1, 1, 0, 0, 0, 0, 0, 0, 0}), StepIndexes(left, 0));
    EXPECT_EQ((QList<int>{0, 0, 0, 0, 0, 0, 0, 1, 1}), StepIndexes(left, 1));
    EXPECT_EQ((QList<int>{0, 0, 1, 1, 0, 0, 0, 0, 0}), StepIndexes(left, 2));
}

TEST(TrichroGenerator, DivisionsHalveTheRuns)
{
    // The second value lists the run lengths, halved from step to step and rounded up, down to 1:
    // 5 becomes 3, then 2, then 1.
    for (const auto& c : {std::make_pair(8, QList<int>{8, 4, 2, 1}), std::make_pair(5, QList<int>{5, 3, 2, 1})}) {
        CTrichroGenerator gen;
        ASSERT_EQ(4, Compute(gen, Make(TRICHRO_DIVISIONS, c.first, 3, 1)));
        for (int s = 0; s < 4; s++) {
            QList<int> expected;
            // Cells of one run share a colour. With 5 cells, step 1 has runs of 3 and gives 0, 0,
            // 0, 1, 1.
            for (int i = 0; i < c.first; i++)
                expected.append((i / c.second.at(s)) % 3);
            EXPECT_EQ(expected, StepIndexes(gen, s)) << c.first << " cells, step " << s;
        }
    }
}

TEST(TrichroGenerator, HalfWaveGrowsFromTheCentre)
{
    CTrichroGenerator gen;
    // Five steps widen the light by one cell on both sides, from 2 to 10 cells. Four more shrink
    // it again; the full step 4 is not repeated, which makes 9.
    ASSERT_EQ(9, Compute(gen, Make(TRICHRO_HALF_WAVE, 10, 3, 2)));
    for (int s = 0; s < 5; s++) {
        EXPECT_EQ(2 * (s + 1), Lit(gen, s)) << s;
        const QList<COBColor> step = StepColors(gen, s);
        for (int x = 0; x < 10; x++)
            EXPECT_EQ(step.at(x), step.at(9 - x)) << "step " << s << " is symmetric at " << x;
        EXPECT_EQ(Palette()[1], step.at(5)) << "the gradient starts with colour 1 at the centre";
    }
    // The pairs are 5 with 3, 6 with 2, 7 with 1 and 8 with 0.
    for (int s = 5; s < 9; s++)
        EXPECT_EQ(StepColors(gen, s), StepColors(gen, 8 - s)) << "the come-back shrinks it again";

    // On an odd strip with P >= H the first step lights the centre up to the last cell only.
    ASSERT_EQ(2, Compute(gen, Make(TRICHRO_HALF_WAVE, 7, 3, 2, 4)));
    // Reduced to lit or not, because the gradient gives the cells colours that differ from one
    // another.
    EXPECT_EQ((QList<bool>{false, false, false, true, true, true, true}), [&] {
        QList<bool> lit;
        for (int i : StepIndexes(gen, 0))
            lit.append(i != 0);
        return lit;
    }());
}

TEST(TrichroGenerator, RandomLightsExactlySizeCells)
{
    CTrichroGenerator gen;
    ASSERT_EQ(40, Compute(gen, Make(TRICHRO_RANDOM, 12, 4, 5)));
    // An exact count of 5 also means that no cell is drawn twice within a step and that a drawn
    // cell does not get the background colour.
    for (int s = 0; s < 40; s++)
        EXPECT_EQ(5, Lit(gen, s)) << s;
    // A size over the cell count lights every cell without looping for ever.
    ASSERT_EQ(40, Compute(gen, Make(TRICHRO_RANDOM, 3, 4, 1000)));
    EXPECT_EQ(3, Lit(gen, 39));
}

TEST(TrichroGenerator, StackPilesUpAndMirrors)
{
    CTrichroGenerator right;
    CTrichroGenerator left;
    Chase c = Make(TRICHRO_STACK, 10, 4, 3);
    // One dark step, then a block moves cell by cell until it meets the pile: 10 steps for the
    // first, 7 for the second, 4 for the third and 1 for the last, which has a single free cell.
    // Together 1 + 10 + 7 + 4 + 1 = 23.
    ASSERT_EQ(23, Compute(right, c));
    c.sens = true;
    ASSERT_EQ(23, Compute(left, c));
    EXPECT_EQ(0, Lit(right, 0));
    // The first block lands on step 10 at the far end.
    EXPECT_EQ((QList<int>{0, 0, 0, 0, 0, 0, 0, 1, 1, 1}), StepIndexes(right, 10));
    // The landed block stays while the second enters with its first cell. The colours go 1, 2, 3
    // and then back to 1, as the full step below shows from the far end.
    EXPECT_EQ((QList<int>{2, 0, 0, 0, 0, 0, 0, 1, 1, 1}), StepIndexes(right, 11));
    EXPECT_EQ((QList<int>{1, 3, 3, 3, 2, 2, 2, 1, 1, 1}), StepIndexes(right, 22)) << "full on the last step";
    for (int s = 0; s < 23; s++) {
        // A copy, so that it can be reversed in place. Both directions take the steps in the same
        // order; only the cells are mirrored.
        QList<COBColor> mirrored = StepColors(right, s);
        std::reverse(mirrored.begin(), mirrored.end());
        EXPECT_EQ(mirrored, StepColors(left, s)) << s;
    }
}

TEST(TrichroGenerator, WagonsCloseAndOpen)
{
    CTrichroGenerator gen;
    // 2 * 2 = 4 steps. A wagon is 4 cells long when closed and loses one cell at both ends in step
    // 1; steps 2 and 3 repeat 1 and 0 backwards.
    ASSERT_EQ(4, Compute(gen, Make(TRICHRO_WAGONS, 8, 3, 2)));
    EXPECT_EQ((QList<int>{1, 1, 1, 1, 2, 2, 2, 2}), StepIndexes(gen, 0));
    EXPECT_EQ((QList<int>{0, 1, 1, 0, 0, 2, 2, 0}), StepIndexes(gen, 1));
    EXPECT_EQ(StepColors(gen, 1), StepColors(gen, 2));
    EXPECT_EQ(StepColors(gen, 0), StepColors(gen, 3));
}

TEST(TrichroGenerator, Checkerboards)
{
    CTrichroGenerator gen;
    Chase c = Make(TRICHRO_CHECKERBOARD, 4, 4, 1);
    // Selects the static form, one step per state. From state to state only the even or only the
    // odd cells change: the even ones go 0, 2, 2, 0 and the odd ones 1, 1, 3, 3.
    c.cont = true;
    ASSERT_EQ(4, Compute(gen, c));
    EXPECT_EQ((QList<int>{0, 1, 0, 1}), StepIndexes(gen, 0));
    EXPECT_EQ((QList<int>{2, 1, 2, 1}), StepIndexes(gen, 1));
    EXPECT_EQ((QList<int>{2, 3, 2, 3}), StepIndexes(gen, 2));
    EXPECT_EQ((QList<int>{0, 3, 0, 3}), StepIndexes(gen, 3));

    // The dynamic form wipes through the four states; first and last quarter seen here.
    c = Make(TRICHRO_CHECKERBOARD, 4, 4, 1);
    c.sens = true;
    ASSERT_EQ(4, Compute(gen, c));
    EXPECT_EQ((QList<int>{0, 1, 0, 1}), StepIndexes(gen, 0));
    EXPECT_EQ((QList<int>{0, 3, 0, 3}), StepIndexes(gen, 3));
}

TEST(TrichroGenerator, WaveBandCrossesTheStrip)
{
    CTrichroGenerator gen;
    Chase c = Make(TRICHRO_WAVE, 5, 2, 2);
    // 5 + 2 = 7 steps from a dark strip until the band has almost left. In step s it covers the
    // cells s - 2 and s - 1, cut off at the ends: step 1 shows cell 0 only and step 6 cell 4 only.
    ASSERT_EQ(7, Compute(gen, c));
    EXPECT_EQ((QList<int>{0, 0, 0, 0, 0}), StepIndexes(gen, 0));
    EXPECT_EQ((QList<int>{1, 0, 0, 0, 0}), StepIndexes(gen, 1));
    EXPECT_EQ((QList<int>{0, 1, 1, 0, 0}), StepIndexes(gen, 3));
    EXPECT_EQ((QList<int>{0, 0, 0, 0, 1}), StepIndexes(gen, 6));

    // Continuous: the band wraps past the last cell to cell 0.
    c.cont = true;
    c.step = 2;
    c.cells = 6;
    // Without the run-in the count is C / P = 6 / 2 = 3, and the band moves on by 2 cells per
    // step.
    ASSERT_EQ(3, Compute(gen, c));
    EXPECT_EQ((QList<int>{0, 0, 0, 0, 1, 1}), StepIndexes(gen, 2));

    // A fading band with a fade size of 0 has no ramp: no blend, no division by 0.
    c = Make(TRICHRO_WAVE, 8, 3, 4);
    c.hasFade = true;
    c.fadeSize = 0;
    ASSERT_EQ(12, Compute(gen, c));
    for (int s = 0; s < 12; s++) {
        // A blended cell would show up as index -1, so its absence proves that the band has plain
        // colours throughout.
        for (int i : StepIndexes(gen, s))
            EXPECT_NE(-1, i) << s;
    }
}

TEST(TrichroGenerator, InOutRunsFromBothEnds)
{
    CTrichroGenerator gen;
    Chase c = Make(TRICHRO_IN_OUT, 8, 3, 2);
    c.sens = true;
    // (3 - 1) * 8 / 2 gives two passes of 4 steps, one per colour other than the background. In
    // step 3 the blocks from both ends lie on the same cells 3 and 4; step 4 starts again from
    // outside.
    ASSERT_EQ(8, Compute(gen, c));
    EXPECT_EQ((QList<int>{1, 1, 0, 0, 0, 0, 1, 1}), StepIndexes(gen, 0));
    EXPECT_EQ((QList<int>{0, 0, 0, 1, 1, 0, 0, 0}), StepIndexes(gen, 3));
    EXPECT_EQ((QList<int>{2, 2, 0, 0, 0, 0, 2, 2}), StepIndexes(gen, 4)) << "the next pass in the next colour";
}

// Inputs the editor never gives: nothing divides by 0 or reads past the tables.
TEST(TrichroGenerator, OutOfRangeInputsAreGuarded)
{
    for (int type = 0; type <= 11; type++) {
        for (int cells : {1, 2, 7}) {
            // The four values are number, size, step and fade size. The rows set the number to 0,
            // size and fade size to 0, the step to 0, and the number above the two colours given.
            for (const auto& p : {std::array<int, 4>{0, 1, 1, 1}, std::array<int, 4>{3, 0, 1, 0},
                                  std::array<int, 4>{3, 2, 0, 1}, std::array<int, 4>{9, 2, 1, 1}}) {
                // A new generator for every combination: a run that yields no step keeps the table
                // of an earlier run, and then n would differ from stepCount.
                CTrichroGenerator gen;
                Chase c = Make(static_cast<eTrichroEffect>(type), cells, p[0], p[1], p[2]);
                c.fadeSize = p[3];
                c.hasFade = true;
                c.comeBack = true;
                // Two colours only: a number above the list takes palette colours.
                const int n = Compute(gen, c, Palette(2));
                EXPECT_GE(n, 0);
                EXPECT_EQ(n, gen.stepCount);
                for (int s = 0; s < n; s++)
                    ASSERT_NE(nullptr, gen.Step(s));
                // The index just past the end gives a null pointer, also when there are no steps
                // and n is 0.
                EXPECT_EQ(nullptr, gen.Step(n));
            }
        }
    }

    // In - Out on a single cell lights it on the forward steps.
    CTrichroGenerator gen;
    Chase c = Make(TRICHRO_IN_OUT, 1, 5, 1);
    c.sens = true;
    // (5 - 1) * 1 / 2 gives 2 steps although the strip has no second half.
    ASSERT_EQ(2, Compute(gen, c));
    EXPECT_EQ((QList<int>{1}), StepIndexes(gen, 0));

    // No cells: no table.
    EXPECT_EQ(0, Compute(gen, Make(TRICHRO_RAINBOW, 0, 3, 2)));
}

// ---------------------------------------------------------------------------------------
// Through the effect generator.

TEST(TrichroGenerator, EffectGeneratorFillsTheColourRecords)
{
    CEffectGenerator gen;
    // The 100 is the time of one step: with 3 steps the length below becomes 300.
    auto* chase = new CTrichroEffect(100);
    chase->trichroType = TRICHRO_RAINBOW;
    chase->number = 3;
    chase->size = 1;
    chase->step = 1;
    chase->hasFade = false;
    chase->sens = true;
    chase->colors = Palette();
    AddBeams(chase, 4);
    gen.SetEffect(chase);
    gen.ComputeEffect();

    ASSERT_EQ(3, gen.stepCount);
    EXPECT_EQ(300, chase->length);
    for (int s = 0; s < 3; s++) {
        for (int i = 0; i < 4; i++) {
            const CColorEffectFixture* f = gen.colorFixtures.at(i);
            // With a size of 1 the colour moves on by one from beam to beam and from step to step:
            // beam 2 in step 2 has colour 4 % 3 = 1.
            const COBColor expected = Palette()[(s + i) % 3];
            EXPECT_EQ(expected, COBColor(At(f->rawRed, s), At(f->rawGreen, s), At(f->rawBlue, s), At(f->rawWhite, s)))
                << s << " " << i;
            EXPECT_EQ(expected.r, At(f->outRed, s)) << "the intensity pass ran";
        }
    }

    // A pattern that yields no step: length 0, the tables kept.
    chase->trichroType = TRICHRO_CHECKERBOARD;
    // 4 * 1 / 5 gives no step. The length drops to 0 while stepCount and the records keep the
    // rainbow, so the length is what tells that nothing was computed.
    chase->step = 5;
    gen.ComputeEffect();
    EXPECT_EQ(0, chase->length);
    EXPECT_EQ(3, gen.stepCount);
    EXPECT_EQ(3, gen.colorFixtures.first()->rawRed.size());
}
