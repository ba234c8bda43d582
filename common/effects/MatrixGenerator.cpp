/*
 * Takes one request for a matrix animation, stores the grid and the shared parameters in members,
 * and hands over to the pattern method that builds the step table. Those methods read rows and
 * columns from the members, which must therefore be set before one of them is called. The
 * remaining functions turn walk positions into cells, paint lines and turn band positions into
 * colours.
 */
#include "effects/MatrixGenerator.h"

#include <QtGlobal>

#include <algorithm>

int CMatrixGenerator::ComputeEffect(eMatrixEffect type, int rowCount, int columnCount,
                                    int numberOfColors, int sizeOfBand, int spaceBetween, int fade,
                                    int advance, bool sens, bool hasFade, bool comeBack,
                                    bool vertical, const QList<COBColor>& colours)
{
    if (type < MATRIX_CIRCLE || type > MATRIX_DIVISIONS)
        return 0;
    if (rowCount < 1 || columnCount < 1) {
        ReleaseMemory();
        return 0;
    }
    rows = rowCount;
    columns = columnCount;
    space = qMax(spaceBetween, 1);
    TakeParameters(rowCount * columnCount, numberOfColors, sizeOfBand, fade, advance, colours);
    // The parameter order differs from method to method, and since these are bools a swapped pair
    // still compiles.
    switch (type) {
    case MATRIX_CIRCLE: return Circle(sens, hasFade, comeBack);
    case MATRIX_SQUARE: return Square(sens, hasFade, comeBack);
    case MATRIX_RAIN: return Rain(sens, vertical);
    case MATRIX_BUTTERFLY: return Butterfly(vertical, sens, hasFade, comeBack);
    case MATRIX_BORDER_LINES: return BorderLines(sens, comeBack);
    case MATRIX_RAINBOW: return Rainbow(sens, hasFade, comeBack, vertical);
    case MATRIX_WAVE: return Wave(sens, hasFade, comeBack, vertical);
    case MATRIX_LINES: return Lines(sens, hasFade, comeBack, vertical);
    case MATRIX_ELLIPSE: return Ellipse(sens, hasFade, comeBack);
    case MATRIX_BUBBLES: return Bubbles(sens, hasFade, vertical);
    case MATRIX_GRID: return Grid(sens, comeBack);
    case MATRIX_CHECKERBOARD: return Checkerboard(hasFade, sens, vertical);
    case MATRIX_TUBES: return Tubes(vertical);
    case MATRIX_STACK1: return Stack1(sens, comeBack, vertical);
    case MATRIX_STACK2: return Stack2(sens, comeBack, vertical);
    case MATRIX_CURTAIN: return Curtain(sens, comeBack, vertical);
    case MATRIX_DIVISIONS: return Divisions(comeBack);
    }
    return 0;
}

// With 3 rows and 4 columns, i = 4 is the second cell of the second column: 4 / 3 + (4 % 3) * 4 =
// cell 5.
int CMatrixGenerator::GetVerticalPos(int i) const
{
    if (i <= 0 || rows < 1)
        return 0;
    return i / rows + (i % rows) * columns;
}

void CMatrixGenerator::FillLine(int s, int j, bool byRow, const COBColor& color)
{
    COBColor* out = Step(s);
    if (byRow) {
        std::fill(out + static_cast<size_t>(j) * columns, out + static_cast<size_t>(j + 1) * columns, color);
    } else {
        for (int r = 0; r < rows; r++)
            out[static_cast<size_t>(r) * columns + j] = color;
    }
}

// x must not be negative. With 3 colours, x = 2.25 is colour 2, blended with a quarter of colour 0
// when fading, as the cycle wraps.
COBColor CMatrixGenerator::BandColor(float x, bool hasFade) const
{
    const int k = static_cast<int>(x);
    const int j = k % number;
    if (!hasFade)
        return Col(j);
    return GetColorValue(x - static_cast<float>(k), Col((j + 1) % number), Col(j));
}
