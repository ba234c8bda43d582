/*
 * Checks the step tables that the matrix generator builds for its animation types: how many steps
 * there are and which palette colour a cell has in each. An Anim holds the settings, Compute
 * passes them on, and the helpers turn cells back into palette indexes so that whole frames can be
 * compared as small number tables. Index 0 is the background in most patterns, and a negative
 * index marks a blended colour. The last test goes through the effect generator, which spreads the
 * table over beam records and sets the effect's length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "effects/MatrixGenerator.h"
#include "support/GeneratorKit.h"
#include "support/PatternKit.h"

namespace {

// Holds the settings for one run, with defaults that a case overrides field by field. In the
// formulas quoted below K is number, S is size, Sp is space, F is fadeSize and P is step, the
// advance per frame.
struct Anim {
    eMatrixEffect type = MATRIX_RAINBOW;
    int rows = 4;
    int cols = 4;
    int number = 3;
    int size = 2;
    int space = 2;
    int fadeSize = 1;
    int step = 1;
    bool sens = false;
    bool hasFade = false;
    bool comeBack = false;
    bool vertical = false;
};

// Only the settings that vary most are parameters; the others keep the defaults of Anim, so P is 1
// and the flags are clear unless a case sets them.
Anim Make(eMatrixEffect type, int rows, int cols, int number = 3, int size = 2)
{
    Anim a;
    a.type = type;
    a.rows = rows;
    a.cols = cols;
    a.number = number;
    a.size = size;
    return a;
}

int Compute(CMatrixGenerator& gen, const Anim& a, const QList<COBColor>& colors = Palette())
{
    // The arguments are positional and mostly of the same type, so a swapped pair would still
    // compile. Keep this order in line with the generator's parameters.
    return gen.ComputeEffect(a.type, a.rows, a.cols, a.number, a.size, a.space, a.fadeSize, a.step,
                             a.sens, a.hasFade, a.comeBack, a.vertical, colors);
}

COBColor At(const CMatrixGenerator& gen, int s, int r, int c)
{
    // A step is stored row by row, so the cell index is row x columns + column: in a grid of 4
    // columns, row 2, column 3 is cell 11. The caller must keep r and c inside the grid.
    return gen.Step(s)[r * gen.columns + c];
}

int IndexAt(const CMatrixGenerator& gen, int s, int r, int c)
{
    return IndexOf(At(gen, s, r, c));
}

// Palette indexes of step s, row by row.
QList<QList<int>> Rows(const CMatrixGenerator& gen, int s)
{
    QList<QList<int>> rows;
    for (int r = 0; r < gen.rows; r++) {
        QList<int> row;
        for (int c = 0; c < gen.columns; c++)
            row.append(IndexAt(gen, s, r, c));
        rows.append(row);
    }
    return rows;
}

bool NoBlends(const CMatrixGenerator& gen)
{
    for (int s = 0; s < gen.stepCount; s++) {
        // A colour that is not in the palette has a negative index, so one such cell in any step
        // shows that something was blended.
        for (int i : StepIndexes(gen, s)) {
            if (i < 0)
                return false;
        }
    }
    return true;
}

} // namespace

TEST(MatrixGenerator, VerticalPositionsWalkDownTheColumns)
{
    CMatrixGenerator gen;
    Compute(gen, Make(MATRIX_RAINBOW, 3, 4));
    // With 3 rows and 4 columns, position i maps to cell (i % 3) x 4 + i / 3. Positions 0 to 2 go
    // down column 0 (cells 0, 4, 8), and position 3 starts column 1 at cell 1.
    EXPECT_EQ(0, gen.GetVerticalPos(0));
    EXPECT_EQ(4, gen.GetVerticalPos(1));
    EXPECT_EQ(8, gen.GetVerticalPos(2));
    EXPECT_EQ(1, gen.GetVerticalPos(3));
    EXPECT_EQ(11, gen.GetVerticalPos(11));
    // The weight belongs to the first colour: 1 gives it exactly and 0 gives the second exactly,
    // with no rounding error at either end.
    EXPECT_EQ(Palette()[1], CMatrixGenerator::GetColorValue(1.0f, Palette()[1], Palette()[2]));
    EXPECT_EQ(Palette()[2], CMatrixGenerator::GetColorValue(0.0f, Palette()[1], Palette()[2]));
}

TEST(MatrixGenerator, StepCounts)
{
    // The Anim is taken by value, so the change applies to a copy that is returned and the table
    // rows stay independent.
    auto with = [](Anim a, auto change) { change(a); return a; };
    const struct {
        Anim anim;
        // The curtain of 10 rows with Sp = 3 has four bands of 4 columns, 16 pieces, plus a dark
        // first step: 17. At P = 3 the pieces need 6 steps, rounded up, so 7. For the bubbles L is
        // 8: 25 x 8 / 2 + 8 + 10 = 118. Stack 1 needs 1 + 10 + 7 + 4 + 1 = 23, as each block has 3
        // columns less to travel.
        int steps;
        const char* what;
    } cases[] = {
        {Make(MATRIX_RAINBOW, 4, 4, 3, 2), 6, "rainbow K x S / P"},
        {Make(MATRIX_WAVE, 4, 4, 3, 2), 6, "wave K x S / P"},
        {Make(MATRIX_LINES, 4, 4, 3, 2), 8, "lines (K - 1) x (S + Sp) / P"},
        {Make(MATRIX_GRID, 6, 6, 2, 2), 4, "grid (S + Sp) / P"},
        {with(Make(MATRIX_GRID, 6, 6, 2, 2), [](Anim& a) { a.comeBack = true; }), 10, "grid with come-back"},
        {Make(MATRIX_DIVISIONS, 4, 8, 2, 1), 4, "divisions of 8"},
        {with(Make(MATRIX_CHECKERBOARD, 4, 4, 4, 1), [](Anim& a) { a.hasFade = true; }), 4, "static checkerboard"},
        {with(Make(MATRIX_CHECKERBOARD, 4, 4, 4, 1), [](Anim& a) { a.step = 5; }), 0, "dynamic checkerboard, 4 S < P"},
        {Make(MATRIX_BORDER_LINES, 5, 5, 3, 1), 6, "border lines, odd side"},
        {Make(MATRIX_BORDER_LINES, 6, 4, 3, 1), 6, "border lines, even side"},
        {Make(MATRIX_TUBES, 6, 6, 3, 1), 40, "tubes"},
        {with(Make(MATRIX_CURTAIN, 10, 4, 3, 2), [](Anim& a) { a.space = 3; }), 17, "curtain of 16 pieces"},
        {with(Make(MATRIX_CURTAIN, 10, 4, 3, 2), [](Anim& a) { a.space = 3; a.step = 3; }), 7, "curtain, P = 3"},
        {Make(MATRIX_CIRCLE, 5, 5, 4, 2), 8, "circles K x S / P"},
        {Make(MATRIX_SQUARE, 5, 5, 4, 2), 8, "rhombus K x S / P"},
        {Make(MATRIX_ELLIPSE, 5, 5, 2, 2), 32, "ellipse, K 2"},
        {with(Make(MATRIX_ELLIPSE, 5, 5, 12, 2), [](Anim& a) { a.comeBack = true; }), 64, "ellipse, K 12, come-back"},
        {with(Make(MATRIX_BUTTERFLY, 5, 5, 3, 2), [](Anim& a) { a.vertical = true; }), 40, "single headlight"},
        {Make(MATRIX_BUTTERFLY, 5, 5, 3, 2), 20, "double headlight"},
        {Make(MATRIX_BUBBLES, 4, 8, 3, 2), 118, "bubbles (25 L / (K - 1) + L + 5 S) / P"},
        {Make(MATRIX_RAIN, 4, 8, 2, 2), 50, "fountain (S + 6 L) / P"},
        {Make(MATRIX_STACK1, 4, 10, 3, 3), 23, "stack 1, 10 columns"},
        {Make(MATRIX_STACK1, 4, 10, 3, 12), 11, "stack 1, one block"},
        {Make(MATRIX_STACK2, 4, 4, 3, 3), 9, "stack 2, M < 4 S"},
        {Make(MATRIX_STACK2, 4, 4, 3, 1), 13, "stack 2, 1 + 8 + 4 + 0"},
    };
    for (const auto& c : cases) {
        // A new generator for each case keeps the step count and the exceeded flag from carrying
        // over.
        CMatrixGenerator gen;
        EXPECT_EQ(c.steps, Compute(gen, c.anim)) << c.what;
        EXPECT_EQ(c.steps, gen.stepCount) << c.what;
        EXPECT_FALSE(gen.stepsExceeded) << c.what;
    }
}

TEST(MatrixGenerator, UnknownTypesAndTooManySteps)
{
    CMatrixGenerator gen;
    ASSERT_EQ(6, Compute(gen, Make(MATRIX_RAINBOW, 2, 2)));
    // The call returns 0 although stepCount still tells of the last good table, so a caller has to
    // look at the return value.
    EXPECT_EQ(0, Compute(gen, Make(static_cast<eMatrixEffect>(17), 2, 2)));
    EXPECT_EQ(6, gen.stepCount) << "an unknown type keeps the table";

    Anim big = Make(MATRIX_CIRCLE, 3, 3, 4, 1000);   // 4,000 steps, 8,000 with come-back
    big.comeBack = true;
    // Too many steps are not cut to a limit: the table becomes a single dark step and the flag is
    // raised.
    EXPECT_EQ(1, Compute(gen, big));
    EXPECT_TRUE(gen.stepsExceeded);
    EXPECT_TRUE(AllZero(gen, 0));
}

TEST(MatrixGenerator, RainbowRunsAlongRowsOrDownColumns)
{
    CMatrixGenerator gen;
    Anim a = Make(MATRIX_RAINBOW, 2, 3, 3, 1);
    a.sens = true;
    ASSERT_EQ(3, Compute(gen, a));
    // At step s column c shows colour (c + s) % 3. The rows look alike because 3 columns are
    // exactly one round of the 3 colours.
    EXPECT_EQ((QList<QList<int>>{{0, 1, 2}, {0, 1, 2}}), Rows(gen, 0));
    EXPECT_EQ((QList<QList<int>>{{1, 2, 0}, {1, 2, 0}}), Rows(gen, 1));
    a.vertical = true;
    ASSERT_EQ(3, Compute(gen, a));
    // The colours now follow the vertical positions: 0, 1 down the first column, 2, 0 down the
    // second and 1, 2 down the third.
    EXPECT_EQ((QList<QList<int>>{{0, 2, 1}, {1, 0, 2}}), Rows(gen, 0));
}

TEST(MatrixGenerator, DivisionsEndInAOneCellCheckerboard)
{
    CMatrixGenerator gen;
    // The squares halve from step to step, with sides 8, 4, 2 and 1 on the longer side of 8, which
    // makes 4 steps. At step 0 one square covers the grid, hence a single colour.
    ASSERT_EQ(4, Compute(gen, Make(MATRIX_DIVISIONS, 4, 8, 2, 1)));
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 8; c++) {
            EXPECT_EQ(0, IndexAt(gen, 0, r, c));
            EXPECT_EQ((c / 4 + r / 4) % 2, IndexAt(gen, 1, r, c));
            EXPECT_EQ((c + r) % 2, IndexAt(gen, 3, r, c));
        }
    }
}

TEST(MatrixGenerator, Checkerboards)
{
    CMatrixGenerator gen;
    Anim a = Make(MATRIX_CHECKERBOARD, 2, 2, 4, 1);
    a.hasFade = true;   // the static form
    ASSERT_EQ(4, Compute(gen, a));
    EXPECT_EQ((QList<QList<int>>{{0, 3}, {3, 0}}), Rows(gen, 0)) << "reverse order with the flag clear";
    EXPECT_EQ((QList<QList<int>>{{0, 1}, {1, 0}}), Rows(gen, 3));
    a.sens = true;
    ASSERT_EQ(4, Compute(gen, a));
    EXPECT_EQ((QList<QList<int>>{{0, 1}, {1, 0}}), Rows(gen, 0));
    // Between steps 0 and 1 only the cells with even r + c change, from 0 to 2; the others keep
    // colour 1.
    EXPECT_EQ((QList<QList<int>>{{2, 1}, {1, 2}}), Rows(gen, 1));

    // Dynamic: the first and last quarters show the first and last static states.
    a.hasFade = false;
    // The dynamic form has 4 S / P steps, here 4 x 1 / 1 = 4, so a quarter is one step long and
    // steps 0 and 3 are the outer states.
    ASSERT_EQ(4, Compute(gen, a));
    EXPECT_EQ((QList<QList<int>>{{0, 1}, {1, 0}}), Rows(gen, 0));
    EXPECT_EQ((QList<QList<int>>{{0, 3}, {3, 0}}), Rows(gen, 3));
}

TEST(MatrixGenerator, WaveAndLinesFadeOnlyWhereTheyCan)
{
    CMatrixGenerator gen;
    Anim wave = Make(MATRIX_WAVE, 3, 8, 3, 1);
    wave.hasFade = true;
    ASSERT_EQ(3, Compute(gen, wave));
    // The fade flag is set, so the absence of blends comes from the size alone.
    EXPECT_TRUE(NoBlends(gen)) << "a wave of size 1 never fades";
    wave.size = 4;
    wave.fadeSize = 1;
    ASSERT_EQ(12, Compute(gen, wave));
    EXPECT_FALSE(NoBlends(gen)) << "size 4, fade 1: the last half of a band melts";

    Anim lines = Make(MATRIX_LINES, 3, 8, 3, 4);
    lines.hasFade = true;
    lines.fadeSize = 1;
    ASSERT_EQ(12, Compute(gen, lines));
    EXPECT_TRUE(NoBlends(gen)) << "lines with F = 1 never fade";
    lines.fadeSize = 0;
    ASSERT_EQ(12, Compute(gen, lines));
    // F = 0 must be caught before it is used as a divisor, and the step count stays (3 - 1) x (4 +
    // 2) = 12.
    EXPECT_TRUE(NoBlends(gen)) << "F = 0 neither (and divides by nothing)";
    lines.fadeSize = 2;
    ASSERT_EQ(12, Compute(gen, lines));
    EXPECT_FALSE(NoBlends(gen));

    // Lines S thick in the chase colours, Sp background lines between them.
    lines.hasFade = false;
    lines.size = 2;
    lines.space = 1;
    lines.sens = true;
    ASSERT_EQ(6, Compute(gen, lines));
    // A line and its gap are 2 + 1 = 3 columns. Colour 0 is the background, so the lines alternate
    // between 1 and 2, and the pattern repeats after 6 columns, which is also the step count.
    EXPECT_EQ((QList<int>{1, 1, 0, 2, 2, 0, 1, 1}), Rows(gen, 0).first());
}

TEST(MatrixGenerator, GridSquaresMoveDiagonally)
{
    CMatrixGenerator gen;
    Anim a = Make(MATRIX_GRID, 4, 4, 2, 2);
    a.sens = true;
    ASSERT_EQ(4, Compute(gen, a));
    EXPECT_EQ((QList<QList<int>>{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 1}, {0, 0, 1, 1}}), Rows(gen, 0));
    // With the direction flag set the square goes one row up and one column left per step, from
    // its corner at (2,2) to (1,1).
    EXPECT_EQ((QList<QList<int>>{{0, 0, 0, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}, {0, 0, 0, 0}}), Rows(gen, 1));
}

TEST(MatrixGenerator, CurtainGrowsPieceByPiece)
{
    CMatrixGenerator gen;
    Anim a = Make(MATRIX_CURTAIN, 10, 4, 3, 2);
    a.space = 3;
    ASSERT_EQ(17, Compute(gen, a));
    // Step 0 is the dark start, so step s shows s pieces when P is 1.
    EXPECT_EQ(0, IndexAt(gen, 0, 0, 0));
    // Step 1: the first piece, column 0 of rows 0 to 2, in colour 1.
    for (int r = 0; r < 10; r++)
        EXPECT_EQ(r < 3 ? 1 : 0, IndexAt(gen, 1, r, 0)) << r;
    EXPECT_EQ(0, IndexAt(gen, 1, 0, 1));
    // The last forward step shows every piece; the narrow last band is row 9 alone.
    for (int r = 0; r < 10; r++) {
        for (int c = 0; c < 4; c++)
            EXPECT_NE(0, IndexAt(gen, 16, r, c)) << r << "," << c;
    }
    // The direction flag walks each band from its last column.
    a.sens = true;
    ASSERT_EQ(17, Compute(gen, a));
    EXPECT_EQ(1, IndexAt(gen, 1, 0, 3));
    EXPECT_EQ(0, IndexAt(gen, 1, 0, 0));
}

TEST(MatrixGenerator, ShapesAroundTheCentre)
{
    CMatrixGenerator gen;
    Anim circles = Make(MATRIX_CIRCLE, 5, 5, 4, 2);
    circles.sens = true;   // step s is phase s
    ASSERT_EQ(8, Compute(gen, circles));
    for (int s = 0; s < 8; s++)
        EXPECT_EQ((s / 2) % 4, IndexAt(gen, s, 2, 2)) << s;

    // Even sides, odd sides and grids one cell wide or high put the centre in different places,
    // between cells or on one.
    for (const auto& grid : {std::make_pair(4, 6), std::make_pair(5, 1), std::make_pair(1, 5), std::make_pair(5, 7)}) {
        Anim rhombus = Make(MATRIX_SQUARE, grid.first, grid.second, 4, 2);
        rhombus.hasFade = true;
        const int n = Compute(gen, rhombus);
        ASSERT_EQ(8, n);
        for (int s = 0; s < n; s++) {
            for (int r = 0; r < grid.first; r++) {
                for (int c = 0; c < grid.second; c++) {
                    // Full colours are compared and not palette indexes: the fade makes blends,
                    // and different blends could not be told apart by a negative index.
                    EXPECT_EQ(At(gen, s, r, c), At(gen, s, r, grid.second - 1 - c)) << s << ": " << r << "," << c;
                    EXPECT_EQ(At(gen, s, r, c), At(gen, s, grid.first - 1 - r, c)) << s << ": " << r << "," << c;
                }
            }
        }
    }

    // The diamonds move inward with the direction flag (step s holds phase N - 1 - s) and
    // outward without (phase s); a cell's band is the phase plus its distance from the corner.
    for (bool sens : {true, false}) {
        Anim rhombus = Make(MATRIX_SQUARE, 4, 6, 4, 2);
        rhombus.sens = sens;
        const int n = Compute(gen, rhombus);
        ASSERT_EQ(8, n);
        for (int s = 0; s < n; s++) {
            const int phase = sens ? n - 1 - s : s;
            EXPECT_EQ((phase / 2) % 4, IndexAt(gen, s, 0, 0)) << sens << " step " << s;
            // Cell (1,2) is 1 + 2 = 3 cells from the corner: at phase 1 the band is (1 + 3) / 2 =
            // 2, while the corner itself still shows 0.
            EXPECT_EQ(((phase + 1 + 2) / 2) % 4, IndexAt(gen, s, 1, 2)) << sens << " step " << s;
        }
    }

    // A headlight with one colour has no beam.
    Anim headlight = Make(MATRIX_BUTTERFLY, 5, 5, 1, 3);
    // The vertical flag chooses the single headlight, which has 40 steps where the double one has
    // 20.
    headlight.vertical = true;
    ASSERT_EQ(40, Compute(gen, headlight));
    for (int s = 0; s < 40; s++) {
        for (int i : StepIndexes(gen, s))
            EXPECT_EQ(0, i) << s;
    }
    // With colours, the centre cell of an odd grid is lit in every step.
    headlight.number = 3;
    ASSERT_EQ(40, Compute(gen, headlight));
    EXPECT_EQ(2, IndexAt(gen, 0, 2, 2)) << "the later beam paints over the earlier";
    EXPECT_EQ(1, IndexAt(gen, 0, 0, 2)) << "the first beam points up at step 0";
    EXPECT_EQ(0, IndexAt(gen, 0, 2, 0));

    // Ellipse: K below 3 and above 10 are clamped.
    Anim ellipse = Make(MATRIX_ELLIPSE, 6, 6, 2, 1);
    ASSERT_EQ(32, Compute(gen, ellipse));
    // The generator's own number field shows the value after clamping: 2 becomes 3 here and 12
    // becomes 10 below. The step count is 32 either way.
    EXPECT_EQ(3, gen.number);
    ellipse.number = 12;
    ASSERT_EQ(32, Compute(gen, ellipse));
    EXPECT_EQ(10, gen.number);
    EXPECT_TRUE(NoBlends(gen));
}

TEST(MatrixGenerator, BubblesAreRings)
{
    CMatrixGenerator gen;
    ASSERT_EQ(118, Compute(gen, Make(MATRIX_BUBBLES, 4, 8, 3, 2)));
    ASSERT_TRUE(NoBlends(gen));
    // Draw one step from a bubble at row 2, column 2.
    Compute(gen, Make(MATRIX_RAINBOW, 5, 5, 3, 2));
    CMatrixGenerator::Bubble bubble;
    bubble.x = 2;
    bubble.y = 2;
    gen.size = 2;
    gen.AddBubbles(0, {bubble}, false);
    // A cell is lit when its distance from the centre is below S = 2: the centre (0) and the cell
    // above it (1) are, the cell two rows up is not.
    EXPECT_EQ(1, IndexAt(gen, 0, 2, 2));
    EXPECT_EQ(1, IndexAt(gen, 0, 1, 2));
    EXPECT_EQ(0, IndexAt(gen, 0, 0, 2)) << "distance 2 is not nearer than S";
    gen.AddBubbles(0, {bubble}, true);
    EXPECT_EQ(0, IndexAt(gen, 0, 2, 2)) << "a faded bubble's centre is the background";
    // The cell beside the centre is at distance 1, so colour 1 has the weight 0.4 / 1.4, about
    // 0.29, and the rest is background. At 0.6 the weight reaches 0, which is why the centre is
    // dark.
    EXPECT_EQ(CMatrixGenerator::GetColorValue((1.0f - 0.6f) / (2.0f - 0.6f), Palette()[1], Palette()[0]), At(gen, 0, 2, 3));
}

TEST(MatrixGenerator, FountainDropsMoveAndLeaveTrails)
{
    for (int size : {1, 3}) {
        CMatrixGenerator gen;
        Anim a = Make(MATRIX_RAIN, 6, 20, 2, size);
        a.vertical = true;   // drops enter at row 0 and fall
        const int n = Compute(gen, a);
        // L is the side the drops fall along, here the 6 rows, so S + 6 L gives 37 steps for size
        // 1 and 39 for size 3.
        ASSERT_EQ((size + 36) / 1, n);
        EXPECT_EQ(2, gen.number) << "drops per step: 20 columns / 10";
        bool trail = false;
        for (int s = 1; s < n; s++) {
            for (int r = 1; r < 6; r++) {
                for (int c = 0; c < 20; c++)
                    ASSERT_EQ(At(gen, s - 1, r - 1, c), At(gen, s, r, c)) << s << ": " << r << "," << c;
            }
            for (int c = 0; c < 20; c++) {
                const int i = IndexAt(gen, s, 0, c);
                // The flag stays set once any edge cell has shown a blend, so one trail in the
                // whole run is enough.
                trail = trail || i < 0;
                if (size == 1) {
                    EXPECT_TRUE(i == 0 || i == 1) << s << "," << c;
                    // A new drop can follow directly on the old one. Without this exception the
                    // check below would take it for a trail that did not clear.
                    if (At(gen, s - 1, 0, c) == Palette()[1] && i == 1)
                        continue;   // a new drop on the same cell
                    if (At(gen, s - 1, 0, c) == Palette()[1]) {
                        EXPECT_EQ(0, i) << "no trail: the edge cell turns to the background";
                    }
                }
            }
        }
        EXPECT_EQ(size > 1, trail) << size;
        // No drops in the last R + S steps: the grid ends dark.
        for (int i : StepIndexes(gen, n - 1))
            EXPECT_EQ(0, i);
    }
}

TEST(MatrixGenerator, Stacks)
{
    CMatrixGenerator gen;
    Anim a = Make(MATRIX_STACK1, 3, 10, 4, 3);
    ASSERT_EQ(23, Compute(gen, a));
    EXPECT_EQ((QList<int>{0, 0, 0, 0, 0, 0, 0, 1, 1, 1}), Rows(gen, 10).at(2)) << "the first block lands in 10 steps";
    // The second block stops against the first and so travels 10 - 3 = 7 columns, from step 10 to
    // step 17. Column 0 is left out of the comparison.
    EXPECT_EQ((QList<int>{0, 0, 0, 2, 2, 2, 1, 1, 1}), Rows(gen, 17).at(0).mid(1)) << "the second in 7";
    // The last block has only one column left, so it is clipped to it. It shows colour 1 again,
    // because with K = 4 the blocks go round the colours 1 to 3.
    EXPECT_EQ((QList<int>{1, 3, 3, 3, 2, 2, 2, 1, 1, 1}), Rows(gen, 22).at(1)) << "the last step is full";
    a.size = 10;
    EXPECT_EQ(11, Compute(gen, a));

    // Stack 1 with the vertical flag stacks rows.
    a = Make(MATRIX_STACK1, 4, 2, 3, 2);
    a.vertical = true;
    // Blocks of 2 rows on a height of 4 need 1 + 4 + 2 = 7 steps, the dark start included, and the
    // bottom block is laid first.
    ASSERT_EQ(7, Compute(gen, a));
    EXPECT_EQ((QList<QList<int>>{{2, 2}, {2, 2}, {1, 1}, {1, 1}}), Rows(gen, 6));

    // Stack 2: blocks of 4 S pieces along the bands; 4 x 4 with bands of 2 rows: 8 pieces.
    a = Make(MATRIX_STACK2, 4, 4, 3, 1);
    ASSERT_EQ(13, Compute(gen, a));
    EXPECT_EQ((QList<QList<int>>{{1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}), Rows(gen, 1));
    // The first block of 4 pieces has run through the upper band and fills the lower one after 8
    // steps. The second needs 4 more, which gives the full grid at step 12.
    EXPECT_EQ((QList<QList<int>>{{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}, {1, 1, 1, 1}}), Rows(gen, 8));
    EXPECT_EQ((QList<QList<int>>{{2, 2, 2, 2}, {2, 2, 2, 2}, {1, 1, 1, 1}, {1, 1, 1, 1}}), Rows(gen, 12));
    // A second generator keeps the first table alive for the comparison: the direction flag turns
    // the picture by half a turn, so cell (r, c) must equal (3 - r, 3 - c) in the same step.
    CMatrixGenerator turned;
    a.sens = true;
    ASSERT_EQ(13, Compute(turned, a));
    for (int s = 0; s < 13; s++) {
        for (int r = 0; r < 4; r++) {
            for (int c = 0; c < 4; c++)
                EXPECT_EQ(At(gen, s, r, c), At(turned, s, 3 - r, 3 - c)) << s;
        }
    }
}

TEST(MatrixGenerator, BorderLinesAndTubes)
{
    CMatrixGenerator gen;
    Anim a = Make(MATRIX_BORDER_LINES, 5, 5, 3, 1);
    a.sens = true;
    ASSERT_EQ(6, Compute(gen, a));
    // The corners belong to a row line and a column line at once; they show the row's colour 2,
    // not the column's 1.
    EXPECT_EQ((QList<QList<int>>{{2, 2, 2, 2, 2}, {1, 0, 0, 0, 1}, {1, 0, 0, 0, 1}, {1, 0, 0, 0, 1}, {2, 2, 2, 2, 2}}),
              Rows(gen, 1)) << "the first frame reaches the border; rows win at the corners";

    Anim tubes = Make(MATRIX_TUBES, 8, 3, 3, 1);
    ASSERT_EQ(40, Compute(gen, tubes));
    for (int s = 0; s < 40; s++) {
        const QList<QList<int>> rows = Rows(gen, s);
        int lit = 0;
        for (const QList<int>& row : rows) {
            EXPECT_TRUE(std::all_of(row.begin(), row.end(), [&](int i) { return i == row.first(); }))
                << "whole rows";
            // Adds 1 for a lit row. The first cell can stand for the row, because the check above
            // has shown that its cells are equal.
            lit += row.first() != 0;
        }
        EXPECT_GE(lit, 2) << s;   // 4 bars of 2 rows, overlapping or clipped
    }
}

// Inputs the editor never gives and degenerate grids: nothing divides by 0 or reads past
// the table.
TEST(MatrixGenerator, OutOfRangeInputsAreGuarded)
{
    // Types 0 to 16 are tried on 4 grids with 4 settings and both flag states, 544 runs. Type 17
    // is left to the test for unknown types.
    for (int type = 0; type <= 16; type++) {
        for (const auto& grid : {std::make_pair(1, 1), std::make_pair(1, 5), std::make_pair(5, 1), std::make_pair(3, 4)}) {
            // The five numbers are K, S, Sp, F and P. The first set has no colours, the second a
            // zero size, space and fade, the third a zero step, and the last asks for 25 colours.
            for (const auto& p : {std::array<int, 5>{0, 1, 1, 1, 1}, std::array<int, 5>{3, 0, 0, 0, 1},
                                  std::array<int, 5>{3, 2, 1, 1, 0}, std::array<int, 5>{25, 2, 2, 1, 1}}) {
                for (bool flags : {false, true}) {
                    CMatrixGenerator gen;
                    Anim a = Make(static_cast<eMatrixEffect>(type), grid.first, grid.second, p[0], p[1]);
                    a.space = p[2];
                    a.fadeSize = p[3];
                    a.step = p[4];
                    a.sens = a.hasFade = a.vertical = flags;
                    // Come-back runs against the other flags, so it is also tried where they are
                    // clear.
                    a.comeBack = !flags;
                    const int n = Compute(gen, a, Palette(2));
                    EXPECT_GE(n, 0) << type;
                    EXPECT_EQ(n, gen.stepCount) << type;
                    EXPECT_EQ(grid.first * grid.second, gen.cells);
                }
            }
        }
    }
    CMatrixGenerator gen;
    // A grid without rows has no cells to fill and gives no steps.
    EXPECT_EQ(0, Compute(gen, Make(MATRIX_RAINBOW, 0, 4)));
}

// ---------------------------------------------------------------------------------------
// Through the effect generator.

TEST(MatrixGenerator, EffectGeneratorFillsTheGrid)
{
    CEffectGenerator gen;
    auto* anim = new CMatrixAnimEffect(40);
    anim->matrixType = MATRIX_RAINBOW;
    anim->rows = 2;
    anim->cols = 3;
    anim->number = 3;
    anim->size = 1;
    anim->step = 1;
    anim->sens = true;
    anim->hasFade = false;
    anim->colors = Palette();
    AddBeams(anim, 6);
    // From here the generator owns the effect, so the test does not delete it.
    gen.SetEffect(anim);
    gen.ComputeEffect();
    ASSERT_EQ(3, gen.stepCount);
    // The length is the step count times the step time given to the constructor: 3 x 40 = 120 ms.
    EXPECT_EQ(120, anim->length);
    for (int s = 0; s < 3; s++) {
        for (int i = 0; i < 6; i++) {
            // Cell i of the 2 x 3 grid can be used directly as the position, since a row of 3 is
            // one full round of the colours.
            const COBColor expected = Palette()[(s + i) % 3];
            EXPECT_EQ(expected.g, At(gen.colorFixtures.at(i)->rawGreen, s)) << s << " " << i;
            EXPECT_EQ(expected.g, At(gen.colorFixtures.at(i)->outGreen, s)) << s << " " << i;
        }
    }

    // Fewer beam entries than cells: the missing records are left out.
    auto* small = new CMatrixAnimEffect(40);
    small->matrixType = MATRIX_CIRCLE;
    small->rows = 4;
    small->cols = 4;
    small->colors = Palette();
    AddBeams(small, 5);
    gen.SetEffect(small);
    gen.ComputeEffect();
    EXPECT_EQ(16, gen.stepCount);
    EXPECT_EQ(16 * 40, small->length);
    // The grid has 16 cells, but records exist only for the 5 beams; the step count does not
    // depend on them.
    EXPECT_EQ(5, gen.colorFixtures.size());

    // No step: the length is 0 and the tables stay.
    small->matrixType = MATRIX_CHECKERBOARD;
    small->hasFade = false;
    // Four times the size divided by 100 rounds down to no step at all. The length drops to 0
    // while stepCount keeps the 16 of the circle, so the two no longer match.
    small->step = 100;
    gen.ComputeEffect();
    EXPECT_EQ(0, small->length);
    EXPECT_EQ(16, gen.stepCount);
}
