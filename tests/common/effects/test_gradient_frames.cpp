/*
 * Checks the colours and step times that the effect generator works out for gradients, both static
 * (type 0) and moving (type 1). A fixture makes a gradient for a number of cells and, when rows
 * and columns are given, a grid for it to point to; a case then changes pegs, direction or times.
 * Compute binds the gradient to the generator and runs it, after which the raw colours are read
 * back by cell and step. Settings must be in place before the run, because the frames are not
 * worked out again when a field changes.
 */
#include <gtest/gtest.h>

#include "support/GeneratorKit.h"

namespace {

// Generator and gradient bound together; the generator owns the effect, the fixture owns
// the grid.
struct GradientFixture {
    CEffectGenerator gen;
    CGradientEffect* gradient = nullptr;
    std::unique_ptr<CMatrix> grid;

    explicit GradientFixture(int cells, int length = 1000) : gradient(MakeGradient(cells, length)) {}
    // A case that never computes leaves the gradient with the fixture, not the generator.
    ~GradientFixture()
    {
        // Once SetEffect has run, the generator owns the gradient, and deleting it here too would
        // free it twice. This body runs before the members are destroyed, so gen.effect can still
        // be read.
        if (gen.effect != gradient)
            delete gradient;
    }
    GradientFixture(const GradientFixture&) = delete;
    GradientFixture& operator=(const GradientFixture&) = delete;
    GradientFixture(int rows, int cols, int direction, int gradType, int length = 1000)
        : gradient(MakeGradient(rows * cols, length)), grid(MakeGrid(rows, cols))
    {
        // The gradient only borrows this pointer; the unique_ptr keeps the grid alive while frames
        // are computed.
        gradient->matrix = grid.get();
        gradient->direction = direction;
        gradient->gradType = gradType;
    }

    void Compute()
    {
        // Binding comes first because ComputeEffect works on the bound effect. Cases that compute
        // a second time call gen.ComputeEffect directly, as the gradient is already bound.
        gen.SetEffect(gradient);
        gen.ComputeEffect();
    }

    int Red(int cell, int step = 0) const { return At(gen.colorFixtures.at(cell)->rawRed, step); }
    QList<int> Reds(int step = 0) const
    {
        QList<int> values;
        for (int i = 0; i < gen.cellCount; i++)
            values.append(Red(i, step));
        return values;
    }
};

// The order is the numbering passed as the gradient's direction: it runs from 1 for LEFT to 8 for
// LEFT_DOWN, so 0 and 9 in the cases below lie just outside it.
enum { LEFT = 1, LEFT_UP, UP, RIGHT_UP, RIGHT, RIGHT_DOWN, DOWN, LEFT_DOWN };

} // namespace

TEST(GradientFrames, StaticAlongTheCells)
{
    // Cell i of 4 sits at position i / 4, and the colour is cut to a whole number: 255 x 0.25 =
    // 63.75 gives 63. The last cell is at 0.75, so full white is not reached.
    GradientFixture f(4);
    f.Compute();
    EXPECT_EQ(1, f.gen.stepCount);
    EXPECT_EQ(QList<int>({0, 63, 127, 191}), f.Reds());
    const CColorEffectFixture* cell = f.gen.colorFixtures.at(2);
    EXPECT_EQ(127, At(cell->rawGreen, 0));
    EXPECT_EQ(127, At(cell->rawBlue, 0));
    EXPECT_EQ(0, At(cell->rawWhite, 0));
    EXPECT_EQ(127, At(cell->outRed, 0)) << "the intensity pass follows";
    EXPECT_TRUE(f.gradient->segmentTimes.isEmpty()) << "a static gradient has no step times";
}

TEST(GradientFrames, StaticLeftStartsAtTheRightColumn)
{
    GradientFixture f(1, 4, LEFT, 0);
    f.Compute();
    // The right column is position 0 and the left one 0.75, the mirror image of the run along the
    // cells.
    EXPECT_EQ(QList<int>({191, 127, 63, 0}), f.Reds());
}

TEST(GradientFrames, StaticDirectionsOnAGrid)
{
    // Cells (0,0), (0,3), (3,0), (3,3) of a 4 x 4 grid, black to white: straight fills go
    // by quarters of the side, diagonals by eighths of rows + cols.
    const struct {
        int direction;
        // For LEFT_UP the fill starts at the lower right, so cell (0,3) is 3 rows and 0 columns
        // away: 255 x 3/8 = 95.6, cut to 95. Directions 0 and 9 use the place among the 16 cells
        // instead: cell 3 gives 255 x 3/16 = 47.
        QList<int> corners;
    } cases[] = {
        {LEFT, {191, 0, 191, 0}},       {RIGHT, {0, 191, 0, 191}},
        {UP, {191, 191, 0, 0}},         {DOWN, {0, 0, 191, 191}},
        {LEFT_UP, {191, 95, 95, 0}},    {RIGHT_DOWN, {0, 95, 95, 191}},
        {RIGHT_UP, {95, 191, 0, 95}},   {LEFT_DOWN, {95, 0, 191, 95}},
        {0, {0, 47, 191, 239}},         {9, {0, 47, 191, 239}},   // along the cell order
    };
    for (const auto& c : cases) {
        GradientFixture f(4, 4, c.direction, 0);
        f.Compute();
        EXPECT_EQ(c.corners, QList<int>({f.Red(0), f.Red(3), f.Red(12), f.Red(15)})) << c.direction;
        // A straight fill gives a whole column (row) one colour.
        if (c.direction == LEFT || c.direction == RIGHT) {
            // Cells 1 and 13 are column 1 in the first and last rows.
            EXPECT_EQ(f.Red(1), f.Red(13)) << c.direction;
        }
        if (c.direction == UP || c.direction == DOWN) {
            // Cells 4 and 7 are the two ends of row 1.
            EXPECT_EQ(f.Red(4), f.Red(7)) << c.direction;
        }
    }
}

TEST(GradientFrames, WithoutAMatrixTheDirectionIsIgnored)
{
    GradientFixture f(4);
    // LEFT would reverse the values if it were used; they still rise because there are no columns
    // to follow.
    f.gradient->direction = LEFT;
    f.Compute();
    EXPECT_EQ(QList<int>({0, 63, 127, 191}), f.Reds());
}

TEST(GradientFrames, PegInterpolation)
{
    const struct {
        QList<double> positions;
        QList<int> reds;   // peg colours
        // In the first row the cell at 0.25 lies midway between the pegs at 0.2 and 0.3, so 100
        // and 200 give 150. The cell at 0.5 lies between 0.3 and 1.0: 200 + 55 x 0.2 / 0.7 =
        // 215.7, cut to 215. Where two pegs share a position, a cell exactly on it takes the later
        // one's colour.
        QList<int> cells;  // 4 cells at 0, 0.25, 0.5, 0.75
        const char* what;
    } cases[] = {
        {{0.0, 0.1, 0.2, 0.3, 1.0}, {0, 50, 100, 200, 255}, {0, 150, 215, 235},
         "pegs denser than the cells: the enclosing pair"},
        {{0.0, 1.0}, {200, 200}, {200, 200, 200, 200}, "equal colours stay exact"},
        {{0.0, 1.0}, {255, 0}, {255, 191, 127, 63}, "falling"},
        {{0.5, 0.5}, {10, 250}, {10, 10, 250, 250}, "two pegs at one position: a hard edge"},
        {{0.0, 0.5, 0.5, 1.0}, {0, 100, 200, 255}, {0, 50, 100, 227}, "a doubled peg inside"},
        {{0.25, 0.5}, {255, 0}, {255, 255, 0, 0}, "outside the pegs: the nearer peg, no wrap"},
    };
    for (const auto& c : cases) {
        GradientFixture f(4);
        f.gradient->pegPositions = c.positions;
        // The ready-made colours must go first, or the appended ones would pair with the wrong
        // positions.
        f.gradient->pegColors.clear();
        for (int red : c.reds)
            f.gradient->pegColors.append(COBColor(static_cast<unsigned char>(red), 0, 0, 0));
        f.Compute();
        EXPECT_EQ(c.cells, f.Reds()) << c.what;
    }
}

TEST(GradientFrames, FewerThanTwoPegsComputeNothing)
{
    for (int gradType : {0, 1}) {
        for (int pegs : {0, 1}) {
            GradientFixture f(4);
            f.gradient->gradType = gradType;
            // Both lists are cut to the same length here; unequal lists are tried after the loops.
            f.gradient->pegPositions = f.gradient->pegPositions.mid(0, pegs);
            f.gradient->pegColors = f.gradient->pegColors.mid(0, pegs);
            f.Compute();
            EXPECT_EQ(0, f.gen.stepCount);
            EXPECT_TRUE(f.gen.colorFixtures.first()->rawRed.isEmpty());
            EXPECT_TRUE(f.gradient->segmentTimes.isEmpty());
        }
    }
    // Peg lists of different lengths (a damaged record) count the shorter one.
    GradientFixture f(4);
    // One position against the two colours left in place makes one usable peg, which is too few.
    f.gradient->pegPositions = {0.0};
    f.Compute();
    EXPECT_EQ(0, f.gen.stepCount);
}

TEST(GradientFrames, MovingAlongTheCellsStepsPegByPeg)
{
    // Without a grid a moving gradient has one step per peg, and the whole row of cells shows that
    // peg's colour unblended.
    GradientFixture f(3);
    f.gradient->gradType = 1;
    f.gradient->pegPositions = {0.0, 0.5, 1.0};
    f.gradient->pegColors = {COBColor(1, 2, 3, 4), COBColor(50, 60, 70, 80), COBColor(255, 0, 9, 0)};
    // Only the first three entries are rewritten; the two surplus ones stay at 7 and are not
    // removed.
    f.gradient->segmentTimes = {7, 7, 7, 7, 7};   // left from a longer gradient
    f.Compute();
    ASSERT_EQ(3, f.gen.stepCount);
    // 40 for the first step, trunc(0.5 x 1000) / 40 x 40 = 480 for the others (960 in all),
    // and the 40 ms missing to 1000 go to step 0.
    EXPECT_EQ(QList<int>({80, 480, 480, 7, 7}), f.gradient->segmentTimes);
    EXPECT_EQ(1000, f.gradient->length);
    for (const CColorEffectFixture* cell : f.gen.colorFixtures) {
        for (int s = 0; s < 3; s++) {
            const COBColor& peg = f.gradient->pegColors.at(s);
            EXPECT_EQ(peg, COBColor(At(cell->rawRed, s), At(cell->rawGreen, s), At(cell->rawBlue, s),
                                    At(cell->rawWhite, s)));
        }
    }

    // Uneven pegs and an empty list: the entries are appended.
    f.gradient->pegPositions = {0.0, 0.33, 1.0};
    f.gradient->segmentTimes.clear();
    f.gen.ComputeEffect();
    // trunc(330) -> 320, trunc(670) -> 640: total 960, missing 40.
    EXPECT_EQ(QList<int>({80, 320, 640}), f.gradient->segmentTimes);
    f.gradient->length = 1100;
    f.gradient->segmentTimes.clear();
    f.gen.ComputeEffect();
    // trunc(363) -> 360, trunc(737) -> 720: total 1080, missing 20 -> one 40 ms.
    EXPECT_EQ(QList<int>({80, 360, 720}), f.gradient->segmentTimes);
}

TEST(GradientFrames, AddTimeGoesRoundTheSteps)
{
    GradientFixture f(1, 2000);
    f.gradient->segmentTimes = {100, 100, 100};
    // The missing time is the gradient's length less the total passed in, not less the sum of the
    // list: 2000 - 1870 = 130. Steps 0, 1, 2 and 0 again get 40 each, 160 in all, because the last
    // turn is not cut to the 10 ms still missing.
    f.gen.AddTime(f.gradient, 1870, 3);   // 130 missing: four turns of 40
    EXPECT_EQ(QList<int>({180, 140, 140}), f.gradient->segmentTimes);
    f.gen.AddTime(f.gradient, 2000, 3);   // nothing missing
    EXPECT_EQ(QList<int>({180, 140, 140}), f.gradient->segmentTimes);
}

TEST(GradientFrames, MovingRightOnFourColumns)
{
    // At step s, column c shows entry (c - s) mod 4 of the line, so the colour leaving on the
    // right comes back on the left: at step 3, column 0 shows entry 1, which is 63.
    GradientFixture f(1, 4, RIGHT, 1);
    f.Compute();
    ASSERT_EQ(4, f.gen.stepCount);
    // 1000 / 4 / 40 x 40 = 240 per step, 960 in all; the 40 ms missing go to step 0.
    EXPECT_EQ(QList<int>({280, 240, 240, 240}), f.gradient->segmentTimes);
    EXPECT_EQ(QList<int>({0, 63, 127, 191}), f.Reds(0));
    EXPECT_EQ(QList<int>({191, 0, 63, 127}), f.Reds(1));
    EXPECT_EQ(QList<int>({63, 127, 191, 0}), f.Reds(3));
}

TEST(GradientFrames, MovingDirectionsOnAGrid)
{
    // Cells (0,0), (0,3), (3,0), (3,3) of a 4 x 4 grid at steps 0 and 1. The line holds
    // 0, 63, 127, 191; straight fills shift it a column (row) per step, diagonals along r + c.
    const struct {
        int direction;
        // LEFT at step 0 already stands one place on: column 0 shows entry 1 (63) and column 3
        // wraps to entry 0. Diagonals advance one entry per two cells of r + c: for LEFT_UP the
        // sums 0, 3 and 6 give entries 0, 1 and 3.
        QList<int> step0, step1;
    } cases[] = {
        {LEFT, {63, 0, 63, 0}, {127, 63, 127, 63}},
        {RIGHT, {0, 191, 0, 191}, {191, 127, 191, 127}},
        {UP, {63, 63, 0, 0}, {127, 127, 63, 63}},
        {DOWN, {0, 0, 191, 191}, {191, 191, 127, 127}},
        {LEFT_UP, {0, 63, 63, 191}, {63, 127, 127, 0}},
        {RIGHT_DOWN, {191, 0, 0, 127}, {127, 191, 191, 63}},
        {RIGHT_UP, {63, 0, 191, 63}, {127, 63, 0, 127}},
        {LEFT_DOWN, {0, 191, 127, 0}, {191, 127, 63, 191}},
    };
    for (const auto& c : cases) {
        GradientFixture f(4, 4, c.direction, 1);
        f.Compute();
        ASSERT_EQ(4, f.gen.stepCount) << c.direction;
        EXPECT_EQ(QList<int>({280, 240, 240, 240}), f.gradient->segmentTimes) << c.direction;
        EXPECT_EQ(c.step0, QList<int>({f.Red(0), f.Red(3), f.Red(12), f.Red(15)})) << c.direction;
        EXPECT_EQ(c.step1, QList<int>({f.Red(0, 1), f.Red(3, 1), f.Red(12, 1), f.Red(15, 1)})) << c.direction;
    }
}

TEST(GradientFrames, DiagonalOnAnOblongGridUsesTheLongerSide)
{
    // The step count is the larger of 2 and 5, and 2000 / 5 = 400 is a multiple of 40, so no time
    // is left to hand out.
    GradientFixture f(2, 5, RIGHT_DOWN, 1, 2000);
    f.Compute();
    EXPECT_EQ(5, f.gen.stepCount);
    EXPECT_EQ(QList<int>({400, 400, 400, 400, 400}), f.gradient->segmentTimes);
}

TEST(GradientFrames, GridLargerThanTheBeamListSkipsMissingCells)
{
    for (int gradType : {0, 1}) {
        GradientFixture f(2, 3, RIGHT_DOWN, gradType);
        // Both beam lists are cut to four for a grid of six cells. The step count still follows
        // the grid, 3 for its longer side, while only four records exist.
        f.gradient->beamFixtures = f.gradient->beamFixtures.mid(0, 4);
        f.gradient->beamIndexes = f.gradient->beamIndexes.mid(0, 4);
        f.Compute();
        EXPECT_EQ(4, f.gen.colorFixtures.size());
        EXPECT_EQ(gradType == 0 ? 1 : 3, f.gen.stepCount);
    }
}

TEST(GradientFrames, EmptyGridComputesNoMovingFrames)
{
    GradientFixture f(0, 4, DOWN, 1);   // no rows: nothing to move along
    // The fixture asked for 0 x 4 = 0 cells, so beams are added by hand; the empty result then
    // comes from the grid and not from an empty beam list.
    AddBeams(f.gradient, 2);
    f.Compute();
    EXPECT_EQ(0, f.gen.stepCount);
    EXPECT_TRUE(f.gradient->segmentTimes.isEmpty());
}
