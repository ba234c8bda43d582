/*
 * Turns button size numbers into cells, pixels and grid rectangles, and finds a free place for a
 * button. The rest builds on GetButtonCells, so an unknown size number counts as one cell
 * throughout. PlaceOnGrid asks IsFreePos about one neighbour at a time, and that compares the
 * rectangles from GetButtonRect.
 */
#include "playback/ButtonGrid.h"

#include <algorithm>

// Must agree with kCells: position 10 is 3 columns by 1 row and gives size 12, whose cells are {3,
// 1}.
const int LUT_ButSizes[BUTTON_SIZE_COUNT] = {0,  1,  7,  8,  9,  2,  3,  4,  10, 11, 12, 5, 6,
                                             13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

namespace {
// Columns x rows of each size, by size number.
const QSize kCells[BUTTON_SIZE_COUNT] = {
    {1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 2}, {3, 3}, {1, 3}, {1, 4}, {1, 5}, {2, 4}, {2, 5}, {3, 1},
    {3, 4}, {3, 5}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}};
}

QSize GetButtonCells(int size)
{
    return size >= 0 && size < BUTTON_SIZE_COUNT ? kCells[size] : QSize(1, 1);
}

QSize GetButtonSize(int size, int cellWidth, int cellHeight)
{
    const QSize cells = GetButtonCells(size);
    return QSize(cells.width() * cellWidth, cells.height() * cellHeight);
}

QRect GetButtonRect(int size, int column, int row)
{
    return QRect(QPoint(column, row), GetButtonCells(size));
}

bool IsFreePos(int size, int column, int row, int otherSize, int otherColumn, int otherRow)
{
    // Only the first button is tested for -1; PlaceOnGrid passes the existing one first, so
    // unplaced buttons block nothing.
    if (column == -1 || row == -1)
        return true;
    return !GetButtonRect(size, column, row).intersects(GetButtonRect(otherSize, otherColumn, otherRow));
}

void PlaceOnGrid(int size, int& column, int& row, int columns, bool reset, const QList<SGridButton>& others)
{
    columns = std::max(columns, 1);
    if (reset) {
        column = 0;
        row = 0;
    }
    const int restartColumn = column;
    for (int i = 0; i < others.size();) {
        const SGridButton& other = others.at(i);
        if (IsFreePos(other.size, other.column, other.row, size, column, row)) {
            ++i;
            continue;
        }
        // A start column at or past the width would never reach it: wrap on >=.
        if (++column >= columns) {
            column = restartColumn;
            ++row;
        }
        // The moved button may now overlap one that was passed already, so the list is tested from
        // the start.
        i = 0;
    }
}
