#ifndef BUTTONGRID_H
#define BUTTONGRID_H

#include <QList>
#include <QRect>
#include <QSize>

// The page grid: a scene or trigger button covers columns x rows cells from its (column,
// row); -1 means not placed. Sizes are numbered 0..24 (eButtonSize); any other number is
// one cell.
enum eButtonSize { BUTTON_SIZE_1X1 = 0, BUTTON_SIZE_COUNT = 25 };

// A size picker's position (row-major 5 x 5: columns i / 5 + 1, rows i % 5 + 1) to the size.
extern const int LUT_ButSizes[BUTTON_SIZE_COUNT];

// Columns and rows of a size.
QSize GetButtonCells(int size);
// The button's pixels for cells of cellWidth x cellHeight.
QSize GetButtonSize(int size, int cellWidth, int cellHeight);
// The cells covered from (column, row).
QRect GetButtonRect(int size, int column, int row);
// True when the first button is not placed, or the two buttons share no cell.
bool IsFreePos(int size, int column, int row, int otherSize, int otherColumn, int otherRow);

// A button that may block a cell: its size and its cell.
struct SGridButton
{
    int size;
    int column;
    int row;
};

// Places a button of `size` on a grid of `columns` cells per row: with `reset` from (0, 0),
// otherwise from (column, row). At the first button of `others` that overlaps it (tested in
// list order) it moves one cell on, wrapping to the restart column of the next row, and
// the test starts again; it ends on a row below the last occupied one at the latest.
void PlaceOnGrid(int size, int& column, int& row, int columns, bool reset, const QList<SGridButton>& others);

#endif
