#ifndef MATRIXGENERATOR_H
#define MATRIXGENERATOR_H

#include <vector>

#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include "effects/Effect.h"
#include "effects/PatternGenerator.h"

// Turns a matrix animation into a step table over the cells of a grid: cell (row r,
// column c) is entry r * columns + c, row 0 at the top. Seventeen animations: stripes and
// fields (MatrixStripes.cpp), shapes and particles (MatrixShapes.cpp) and stacks
// (MatrixStacks.cpp).
class CMatrixGenerator : public CPatternGenerator
{
public:
    // The step count of the new table; 0 for an unknown type (the table is kept) or an
    // empty grid.
    int ComputeEffect(eMatrixEffect type, int rowCount, int columnCount, int numberOfColors,
                      int sizeOfBand, int spaceBetween, int fade, int advance, bool sens,
                      bool hasFade, bool comeBack, bool vertical, const QList<COBColor>& colours);

    // Cell of position i of a walk down the columns, column after column from the left.
    int GetVerticalPos(int i) const;
    // t * a + (1 - t) * b per component, truncated.
    static COBColor GetColorValue(float t, const COBColor& a, const COBColor& b)
    {
        return CPatternGenerator::GetColorValue(t, a, b);
    }

    // Stripes and fields.
    int Rainbow(bool sens, bool hasFade, bool comeBack, bool vertical);
    int Wave(bool sens, bool hasFade, bool comeBack, bool vertical);
    int Lines(bool sens, bool hasFade, bool comeBack, bool vertical);
    int Grid(bool sens, bool comeBack);
    int Divisions(bool comeBack);
    int Checkerboard(bool hasFade, bool sens, bool vertical);
    int StaticCheckerboard(bool sens);
    int DynamicCheckerboard(bool sens, bool vertical);
    int BorderLines(bool sens, bool comeBack);
    int Tubes(bool vertical);
    int Curtain(bool sens, bool comeBack, bool vertical);
    // Shapes and particles.
    int Circle(bool sens, bool hasFade, bool comeBack);
    int Square(bool sens, bool hasFade, bool comeBack);
    int Ellipse(bool sens, bool hasFade, bool comeBack);
    int Butterfly(bool vertical, bool sens, bool hasFade, bool comeBack);
    int Bubbles(bool sens, bool hasFade, bool vertical);
    int Rain(bool sens, bool vertical);
    // Stacks.
    int Stack1(bool sens, bool comeBack, bool vertical);
    int Stack2(bool sens, bool comeBack, bool vertical);

    struct Bubble {
        int x = 0;       // column of the centre
        int y = 0;       // row of the centre
        int drift = 0;   // cells moved across the path in the current direction
    };
    // Draws step `target` from the bubbles: a cell takes the first bubble nearer than S.
    void AddBubbles(int target, const std::vector<Bubble>& bubbles, bool hasFade);

    // Matrix text (MatrixText.cpp): the text drawn into an image, one image pixel a cell,
    // standing still (direction 0 or above 4) or scrolled one pixel a step. Returns the
    // step count. Point sizes up to 6 use the bitmap fonts, larger ones the font itself.
    int Text(int rowCount, int columnCount, const QString& text, const QFont& font, int hOffset, int vOffset,
             eDirection direction, COBColor& textColour, COBColor& backColour);
    // The four bitmap fonts, sizes 3 to 6, from "Font3x3.png" ... in `folder` (which ends
    // with a slash); without a call the program's own resource folder is used.
    void LoadFonts(const QString& folder);
    // Glyph of a Latin-1 character; the blank glyph 62 for any other.
    static int GetFontIndex(ushort c);
    // Advance width of glyph g in the bitmap font of size n (3 to 6).
    static int FontWidth(int n, int g);
    QRect GetBoundingRect(const QString& text, const QFont& font, int size);
    void DrawTextInImage(const QString& text, const QFont& font, COBColor& textColour, COBColor& backColour,
                         QImage& image, bool ownHeight);
    void SetTextPixelColor(int s, int cell, int x, int y, const QImage& image, COBColor& textColour,
                           COBColor& backColour);
    int StaticText(const QString& text, const QFont& font, int hOffset, int vOffset, eDirection direction,
                   COBColor& textColour, COBColor& backColour);
    int HorzText(const QString& text, const QFont& font, int vOffset, eDirection direction,
                 COBColor& textColour, COBColor& backColour);
    int VertText(QString text, const QFont& font, int hOffset, eDirection direction, COBColor& textColour,
                 COBColor& backColour);

    int rows = 0;      // R
    int columns = 0;   // W
    int space = 0;     // Sp

private:

    COBColor* Cell(int s, int r, int c) { return Step(s) + static_cast<size_t>(r) * columns + c; }
    // Paints line j (a row when `byRow`, else a column) of step s.
    void FillLine(int s, int j, bool byRow, const COBColor& color);
    // Colour of a band position x in a cycle of K colours, blended toward the next with
    // `hasFade`.
    COBColor BandColor(float x, bool hasFade) const;

    void AddRainbow(int target, int s, bool hasFade, bool vertical);
    void AddWave(int target, int s, bool fade, bool vertical);
    void AddLines(int target, int s, bool fade, bool vertical);
    void AddGrid(int target, int s);
    void AddDivisions(int s, int width);
    void AddStaticCheckerboard(int target, int s);
    void AddDynamicCheckerboard(int target, int s, int count, bool vertical);
    void AddEvenCheckerboard(int target, int s, bool vertical, int a, int b, int c);
    void AddOddCheckerboard(int target, int s, bool vertical, int a, int b, int c);
    void AddBorderLines(int target, int s);
    void AddTubes(int s, bool vertical, int& color);
    void AddCurtain(int s, int pieces, int count, bool sens, bool vertical);
    void AddCircle(int target, int s, bool hasFade);
    void AddSquare(int target, int s, bool hasFade);
    void AddEllipse(int target, const std::vector<float>& px, const std::vector<float>& py, bool hasFade);
    void AddSingleButterfly(int target, int s, bool hasFade);
    void AddDoubleButterfly(int target, int s, bool hasFade);
    void AddButterfly(int target, int s, bool hasFade, bool single);
    void AddFirstRain(bool sens, bool vertical);
    void AddRain(int s, bool spawn, bool sens, bool vertical, const std::vector<COBColor>& trail);
    // A drop position along the entry edge of `length` cells.
    int DropPosition(int length);
    void AddStack2(int s, long long rear, long long front, int color, bool sens, bool vertical);
    // Bitmap font size of a point size (3 to 6), 0 for the font itself.
    static int BitmapSize(const QFont& font);

    QList<QImage> m_fonts;  // sizes 3, 4, 5, 6
    bool m_fontsLoaded = false;
};

#endif
