// Text on a matrix: the text is drawn into an image (a desktop font, or for point sizes up
// to 6 one of our four bitmap fonts), one pixel a cell, and a window of the matrix's size
// looks at it, still or moving one pixel a step.

#include "effects/MatrixGenerator.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

#include "frame/OBOem.h"

namespace {

const int kGlyphs = 104;
// The index right after the digits. GetFontIndex returns it for characters without a glyph, the
// space among them.
const int kBlank = 62;

// Advance widths of sizes 4 to 6 (size 3: 4 everywhere), glyph by glyph.
const signed char kWidths[3][kGlyphs] = {
    {4, 4, 4, 4, 4, 4, 4, 4, 2, 3, 4, 2, 4, 4, 4, 4, 5, 4, 4, 3, 4, 4, 5, 4, 4, 4,
     4, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 4, 4, 4, 4, 5, 4, 4, 4,
     4, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
     5, 5, 5, 3, 3, 4, 2, 4, 4, 4, 4, 3, 3, 4, 4, 3, 3, 3, 5, 3, 2, 2, 5, 2, 4, 4},
    {5, 5, 4, 5, 5, 4, 5, 5, 2, 3, 5, 2, 6, 5, 5, 4, 5, 4, 5, 4, 5, 5, 6, 4, 5, 5,
     5, 5, 4, 5, 4, 4, 5, 5, 4, 5, 5, 5, 6, 5, 5, 5, 5, 5, 5, 4, 5, 5, 6, 5, 5, 5,
     5, 4, 5, 5, 4, 5, 5, 5, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
     5, 4, 6, 3, 3, 5, 2, 4, 5, 4, 5, 3, 3, 5, 6, 4, 4, 3, 6, 3, 2, 2, 6, 2, 5, 5},
    {6, 6, 5, 6, 5, 5, 5, 5, 2, 4, 4, 2, 6, 4, 5, 4, 4, 4, 5, 4, 5, 5, 6, 5, 5, 5,
     6, 6, 5, 6, 5, 5, 5, 5, 4, 6, 6, 5, 6, 6, 6, 5, 6, 5, 6, 6, 6, 6, 6, 7, 7, 7,
     6, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,
     7, 5, 7, 3, 4, 5, 2, 5, 6, 5, 5, 2, 3, 5, 6, 4, 4, 3, 6, 3, 2, 2, 7, 2, 6, 6},
};

// The punctuation glyphs from 78 on, in Latin-1.
const ushort kPunctuation[] = {'&', 0xE9, '#', '(', '[', '-', '|', 0xE8, '_', 0xE7, 0xE0, ')', ']',
                               '=', '+', '<', '>', ',', '?', ';', '.', ':', '/', '!'};

// Drops the white part, which an image pixel cannot hold; SetTextPixelColor puts it back.
QRgb ToRgb(const COBColor& c) { return qRgb(c.r, c.g, c.b); }

} // namespace

// The numbers are positions in the font images, 26 glyphs to a row, and in the rows of kWidths, so
// the order here must match both.
int CMatrixGenerator::GetFontIndex(ushort c)
{
    if (c >= 'a' && c <= 'z')
        return c - 'a';
    if (c >= 'A' && c <= 'Z')
        return 26 + c - 'A';
    if (c >= '0' && c <= '9')
        return 52 + c - '0';
    for (int i = 0; i < int(sizeof kPunctuation / sizeof kPunctuation[0]); ++i)
        if (kPunctuation[i] == c)
            return 78 + i;
    return kBlank;
}

int CMatrixGenerator::FontWidth(int n, int g)
{
    if (g < 0 || g >= kGlyphs || n < 3 || n > 6)
        return 0;
    return n == 3 ? 4 : kWidths[n - 4][g];
}

void CMatrixGenerator::LoadFonts(const QString& folder)
{
    // DrawTextInImage finds a font at size - 3, so the images are appended in order of size. A
    // file that does not load still takes its place as a null image, and the flag is set all the
    // same, so it is not tried again there.
    m_fonts.clear();
    for (int n = 3; n <= 6; ++n)
        m_fonts.append(QImage(folder + QStringLiteral("Font%1x%1.png").arg(n)));
    m_fontsLoaded = true;
}

// Returns 0 for the desktop font, else the bitmap size: point size 2 gives 3, 5 gives 5 and 7
// gives 0.
int CMatrixGenerator::BitmapSize(const QFont& font)
{
    // A font sized in pixels reads as point size -1: like every size below 3, it takes
    // the 3-pixel font.
    const int n = font.pointSize();
    return n <= 6 ? std::max(n - 3, 0) + 3 : 0;
}

QRect CMatrixGenerator::GetBoundingRect(const QString& text, const QFont& font, int size)
{
    if (size >= 3 && size <= 6) {
        int width = 0;
        // Characters above 255 become 0, which has no glyph and counts as blank. DrawTextInImage
        // maps them the same way; the two must agree for the text to fit its image.
        for (const QChar ch : text)
            width += FontWidth(size, GetFontIndex(ch.unicode() > 255 ? 0 : ch.unicode()));
        return QRect(0, 0, width, size);
    }
    // A scratch surface for measuring: drawText reports the rectangle the text needs, even beyond
    // these 10 by 10 pixels. Centring can move its origin, so DrawTextInImage uses only width and
    // height.
    QPixmap pixmap(10, 10);
    QPainter painter(&pixmap);
    painter.setFont(font);
    QRect bounds;
    painter.drawText(QRect(0, 0, 10, 10), Qt::AlignLeft | Qt::AlignVCenter, text, &bounds);
    return bounds;
}

void CMatrixGenerator::DrawTextInImage(const QString& text, const QFont& font, COBColor& textColour,
                                       COBColor& backColour, QImage& image, bool ownHeight)
{
    if (!m_fontsLoaded)
        LoadFonts(GetResourcePrefix() + QStringLiteral("Images/Common/"));
    const int size = BitmapSize(font);
    const QRect bounds = GetBoundingRect(text, font, size);
    const int w = std::max(columns, bounds.width());
    // VertText asks for the word's own height so that it can pile the words up without padding
    // between them.
    const int h = ownHeight ? bounds.height() : std::max(rows, bounds.height());
    // A side of 0 would give a null image, hence the minimum of 1. RGB16 keeps only 5 or 6 bits a
    // channel, so colours read back can differ slightly from those painted.
    image = QImage(std::max(w, 1), std::max(h, 1), QImage::Format_RGB16);
    image.fill(QColor(backColour.r, backColour.g, backColour.b));
    if (size) {
        const QImage& glyphs = m_fonts.value(size - 3);
        int x = 0;
        for (const QChar ch : text) {
            const int g = GetFontIndex(ch.unicode() > 255 ? 0 : ch.unicode());
            const int width = FontWidth(size, g);
            // At size 5, 'C' has index 28: column 2 of row 1, so its cell starts at pixel (10, 5).
            const int gx = size * (g % 26);
            const int gy = size * (g / 26);
            for (int i = 0; i < width; ++i)
                for (int y = 0; y < size; ++y) {
                    if (x + i >= image.width() || y >= image.height())
                        continue;
                    // The column past the glyph cell (a width of n + 1) spaces the glyphs.
                    const bool ink = i < size && glyphs.valid(gx + i, gy + y)
                                     && (glyphs.pixel(gx + i, gy + y) & 0xFFFFFF) == 0;
                    // Ink is a black pixel of the font image, with alpha left out of the test.
                    image.setPixel(x + i, y, ink ? ToRgb(textColour) : ToRgb(backColour));
                }
            x += width;
        }
        return;
    }
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(textColour.r, textColour.g, textColour.b));
    // This text is centred in the image's height, whereas bitmap text starts at the top row.
    painter.drawText(QRect(0, 0, w, h), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void CMatrixGenerator::SetTextPixelColor(int s, int cell, int x, int y, const QImage& image, COBColor& textColour,
                                         COBColor& backColour)
{
    COBColor* target = Step(s);
    if (!target || cell < 0 || cell >= cells)
        return;
    // Cells looking past the image show the background, which lets HorzText run its window off
    // both ends of the text.
    if (!image.valid(x, y)) {
        target[cell] = backColour;
        return;
    }
    const QRgb pixel = image.pixel(x, y);
    COBColor c(quint8(qRed(pixel)), quint8(qGreen(pixel)), quint8(qBlue(pixel)), 0);
    // The image holds no white, so the pixel takes it from whichever colour is nearer, the
    // background on a tie. For text (255, 0, 0), a black background and a pixel (99, 0, 0), the
    // distances are 156 and 99, so the background's white is used.
    const int toText = std::abs(c.r - textColour.r) + std::abs(c.g - textColour.g) + std::abs(c.b - textColour.b);
    const int toBack = std::abs(c.r - backColour.r) + std::abs(c.g - backColour.g) + std::abs(c.b - backColour.b);
    const bool noWhite = textColour.w == 0 && backColour.w == 0;
    c.w = noWhite || toText < toBack ? textColour.w : backColour.w;
    target[cell] = c;
}

int CMatrixGenerator::Text(int rowCount, int columnCount, const QString& text, const QFont& font, int hOffset,
                           int vOffset, eDirection direction, COBColor& textColour, COBColor& backColour)
{
    if (rowCount < 1 || columnCount < 1) {
        ReleaseMemory();
        return 0;
    }
    // Set before the text is drawn, since DrawTextInImage sizes its image by rows and columns.
    rows = rowCount;
    columns = columnCount;
    cells = rows * columns;
    switch (int(direction)) {
    case DIR_LEFT:
    case DIR_RIGHT:
        return HorzText(text, font, vOffset, direction, textColour, backColour);
    case DIR_UP:
    case DIR_DOWN:
        return VertText(text, font, hOffset, direction, textColour, backColour);
    default:
        return StaticText(text, font, hOffset, vOffset, direction, textColour, backColour);
    }
}

int CMatrixGenerator::StaticText(const QString& text, const QFont& font, int hOffset, int vOffset, eDirection,
                                 COBColor& textColour, COBColor& backColour)
{
    QImage image;
    DrawTextInImage(text, font, textColour, backColour, image, false);
    if (!AllocateMemory(1, false))
        return stepCount;
    // The offsets have opposite signs: a positive hOffset moves the text right, a positive vOffset
    // moves it up.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            SetTextPixelColor(0, r * columns + c, c - hOffset, r + vOffset, image, textColour, backColour);
    return stepCount;
}

int CMatrixGenerator::HorzText(const QString& text, const QFont& font, int vOffset, eDirection direction,
                               COBColor& textColour, COBColor& backColour)
{
    QImage image;
    DrawTextInImage(text, font, textColour, backColour, image, false);
    const int width = image.width();
    // At s = 0 the window lies wholly left of the image and shows background; in the last step
    // only the image's last column is left, at the window's left edge. With 8 columns and a width
    // of 20 that takes 28 steps.
    const long long count = static_cast<long long>(columns) + width;
    if (!AllocateMemory(count, false))
        return stepCount;
    for (int s = 0; s < count; ++s) {
        // Moving right is the same run stored backwards.
        const int target = direction == DIR_LEFT ? s : int(count) - 1 - s;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                SetTextPixelColor(target, r * columns + c, s + c - columns, r + vOffset, image, textColour, backColour);
    }
    return stepCount;
}

int CMatrixGenerator::VertText(QString text, const QFont& font, int hOffset, eDirection direction,
                               COBColor& textColour, COBColor& backColour)
{
    QList<QImage> words;
    int height = 0;
    // Each word gets an image of its own, one below the other. Two spaces in a row give an empty
    // word and so a blank image.
    for (const QString& word : text.split(QLatin1Char(' '))) {
        QImage image;
        DrawTextInImage(word, font, textColour, backColour, image, true);
        height += image.height();
        words.append(image);
    }
    // Moving down plays the steps backwards, so the bottom of the pile enters first. Reversing the
    // words puts the first one there.
    if (direction == DIR_DOWN && words.size() >= 2)
        std::reverse(words.begin(), words.end());
    const long long count = static_cast<long long>(rows) + height;
    if (!AllocateMemory(count, false))
        return stepCount;
    // The height of the first word serves for all of them when a row is looked up: with a height
    // of 7, y = 16 falls in word 2, row 2.
    const int line = words.isEmpty() ? 0 : words.first().height();
    for (int s = 0; s < count; ++s) {
        const int target = direction == DIR_UP ? s : int(count) - 1 - s;
        for (int r = 0; r < rows; ++r) {
            const int y = s + r - rows;
            const int k = line ? y / line : 0;
            for (int c = 0; c < columns; ++c) {
                // Division rounds towards zero, so y = -3 would also give word 0; the test of y
                // itself keeps the rows before the text as background.
                if (y >= 0 && k >= 0 && k < words.size())
                    SetTextPixelColor(target, r * columns + c, c - hOffset, y - line * k, words.at(k), textColour,
                                      backColour);
                else
                    Step(target)[r * columns + c] = backColour;
            }
        }
    }
    return stepCount;
}
