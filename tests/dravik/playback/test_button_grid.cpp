#include <gtest/gtest.h>

#include "playback/ButtonGrid.h"

namespace {

TEST(ButtonGrid, SizesAndCells)
{
    struct Case {
        int size;
        QSize pixels;
    };
    for (const Case& c : {Case{0, {100, 50}}, Case{7, {100, 150}}, Case{5, {300, 100}}, Case{24, {500, 250}},
                          Case{30, {100, 50}}, Case{-1, {100, 50}}})
        EXPECT_EQ(GetButtonSize(c.size, 100, 50), c.pixels) << c.size;
    EXPECT_EQ(GetButtonRect(13, 2, 1), QRect(2, 1, 3, 4));
    // The picker's 5 x 5 grid: column i / 5 + 1, row i % 5 + 1.
    for (int i = 0; i < BUTTON_SIZE_COUNT; ++i)
        EXPECT_EQ(GetButtonCells(LUT_ButSizes[i]), QSize(i / 5 + 1, i % 5 + 1)) << i;
}

TEST(ButtonGrid, FreePositions)
{
    EXPECT_FALSE(IsFreePos(3, 0, 0, 0, 1, 1));
    EXPECT_TRUE(IsFreePos(3, 0, 0, 0, 2, 0));
    EXPECT_TRUE(IsFreePos(3, -1, 0, 0, 0, 0));
    EXPECT_TRUE(IsFreePos(3, 0, -1, 0, 0, 0));
    EXPECT_FALSE(IsFreePos(0, 1, 1, 0, 1, 1));
}

TEST(ButtonGrid, Placement)
{
    const QList<SGridButton> fullRow = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}};
    int column = 3;
    int row = 5;
    PlaceOnGrid(0, column, row, 4, true, fullRow);
    EXPECT_EQ(QPoint(column, row), QPoint(0, 1));

    // Without reset the search starts at the cell and wraps back to its column.
    const QList<SGridButton> blocked = {{0, 2, 0}, {0, 3, 0}};
    column = 2;
    row = 0;
    PlaceOnGrid(0, column, row, 4, false, blocked);
    EXPECT_EQ(QPoint(column, row), QPoint(2, 1));

    // Unplaced buttons never block; a start column past the width still ends.
    const QList<SGridButton> mixed = {{0, -1, -1}, {3, 6, 0}, {0, 6, 2}};
    column = 6;
    row = 0;
    PlaceOnGrid(0, column, row, 4, false, mixed);
    EXPECT_EQ(QPoint(column, row), QPoint(6, 3));
}

}  // namespace
