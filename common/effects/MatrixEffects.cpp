/*
 * Saves and restores the matrix effects that show a file or a text, and fits a media picture onto
 * the grid of cells. Reading and writing are mirrored pairs: the colour effect base goes first,
 * then the effect's own values under fixed OBE keys, so a key changed on one side must change on
 * the other. The copy constructors hand the source pointer to the base and slice the value struct
 * out of the same object. For media, InitVideo sets the frame size, AddVideoFrame fills the list,
 * and WriteEffect packs that list into text which ReadEffect decodes again.
 */
#include <QBuffer>
#include <QFileInfo>

#include "effects/Effect.h"
#include "effects/EffectRecord.h"
#include "fixtures/EffectsFile.h"

namespace {

// Name of a file effect: the file's name without folder and last extension.
QString FileEffectName(const QString& file, const QString& fallback)
{
    return file.isEmpty() ? fallback : QFileInfo(file).completeBaseName();
}

void ReadFilePath(CEffectsFile& file, QString& path)
{
    if (file.GetParam(QStringLiteral("OBEFile"), path))
        CEffect::CheckPath(path);
}

// An area counts only if its flag is set and its rectangle holds at least one pixel. A default
// QRect runs from left 0 to right -1, so a set flag without a rectangle still means the whole
// picture.
bool IsAreaSelected(bool area, const QRect& rect)
{
    return area && rect.left() <= rect.right() && rect.top() <= rect.bottom();
}

// The area flag, then both rectangles while it is set.
void WriteArea(CEffectsFile& file, bool area, const QRect& areaRect, const QRect& displayRect)
{
    // The flag goes out even when it is false, because ReadArea decides by it whether to look for
    // the rectangles.
    file.AddParam(QStringLiteral("OBEArea"), area);
    if (area) {
        file.AddParam(QStringLiteral("OBERcArea"), areaRect);
        file.AddParam(QStringLiteral("OBERcDisplay"), displayRect);
    }
}

void ReadArea(CEffectsFile& file, bool& area, QRect& areaRect, QRect& displayRect)
{
    file.GetParam(QStringLiteral("OBEArea"), area);
    if (area) {
        ReadEffectRect(file, QStringLiteral("OBERcArea"), areaRect);
        ReadEffectRect(file, QStringLiteral("OBERcDisplay"), displayRect);
    }
}

// Stretches to exactly width by height, so callers that need the ratio work it out first. The fast
// transformation picks existing pixels instead of blending neighbours; a zero width or height
// gives a null image.
QImage FastScaled(const QImage& image, int width, int height)
{
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

// ---------------------------------------------------------------------------------------
// CMatrixGifEffect

CMatrixGifEffect::CMatrixGifEffect(int stepTime) : CMatrixColorEffect(EFFECT_MATRIX_GIF, stepTime) {}

CMatrixGifEffect::CMatrixGifEffect(int nbRows, int nbCols, int stepTime)
    : CMatrixColorEffect(EFFECT_MATRIX_GIF, nbRows, nbCols, stepTime)
{
}

CMatrixGifEffect::CMatrixGifEffect(const CMatrixGifEffect* source)
    : CMatrixColorEffect(source), SMatrixGifValues(*source)
{
}

QString CMatrixGifEffect::GetDefaultName() const { return FileEffectName(file, QStringLiteral("Animated")); }

void CMatrixGifEffect::ReadEffect(CEffectsFile& doc)
{
    CMatrixColorEffect::ReadEffect(doc);
    ReadFilePath(doc, file);
}

void CMatrixGifEffect::WriteEffect(CEffectsFile& doc)
{
    CMatrixColorEffect::WriteEffect(doc);
    doc.AddParam(QStringLiteral("OBEFile"), file);
}

// ---------------------------------------------------------------------------------------
// CMatrixMediaEffect

CMatrixMediaEffect::CMatrixMediaEffect(int stepTime) : CMatrixColorEffect(EFFECT_MATRIX_MEDIA, stepTime) {}

CMatrixMediaEffect::CMatrixMediaEffect(int nbRows, int nbCols, int stepTime)
    : CMatrixColorEffect(EFFECT_MATRIX_MEDIA, nbRows, nbCols, stepTime)
{
}

CMatrixMediaEffect::CMatrixMediaEffect(const CMatrixMediaEffect* source)
    : CMatrixColorEffect(source), SMatrixMediaValues(*source)
{
}

QString CMatrixMediaEffect::GetDefaultName() const { return FileEffectName(file, QStringLiteral("Media")); }

bool CMatrixMediaEffect::SelectArea() const { return IsAreaSelected(area, areaRect); }

// Fits the picture into displayRect with its ratio kept, cuts areaRect out of that and stretches
// the cut to one pixel per cell. Without a selected area the whole picture is stretched over the
// grid, ratio ignored.
QImage CMatrixMediaEffect::screenShot(const QImage& picture) const
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return QImage();  // nothing decoded: nothing to fit (and no zero to divide by)
    if (!SelectArea())
        return FastScaled(picture, cols, rows);

    // The area is taken relative to the display's top left corner: only the centring offset is
    // subtracted from it, and displayRect gives nothing but its size.
    const QRect& d = displayRect;
    const QRect& a = areaRect;
    const float sx = float(d.width()) / float(picture.width());
    const float sy = float(d.height()) / float(picture.height());
    QImage cut;
    // The smaller scale wins, so the picture fits both ways. A 200 by 100 picture in a 400 by 400
    // display has sx 2 and sy 4: it becomes 400 by 200 with offset 100, and an area top of 150
    // becomes row 50 of the scaled picture.
    if (sx >= sy) {
        // Fitted by height, centred across.
        const int w = int(float(picture.width()) * sy);
        const int offset = (d.width() - w) / 2;
        // The cut may reach past the scaled picture where the area covers a border strip; QImage
        // fills those pixels with zero.
        cut = FastScaled(picture, w, d.height())
                  .copy(QRect(QPoint(a.left() - offset, a.top()), QPoint(a.right() - offset, a.bottom())));
    } else {
        // Fitted by width, centred down.
        const int h = int(float(picture.height()) * sx);
        const int offset = (d.height() - h) / 2;
        cut = FastScaled(picture, d.width(), h)
                  .copy(QRect(QPoint(a.left(), a.top() - offset), QPoint(a.right(), a.bottom() - offset)));
    }
    return FastScaled(cut, cols, rows);
}

// Empties the frame list and fixes the size of the frames to come, so it has to run before
// AddVideoFrame. The longer side becomes 100 and the shorter follows the ratio, truncated: 1920 by
// 1080 gives 100 by 56.
void CMatrixMediaEffect::InitVideo(int width, int height)
{
    frames.clear();
    if (width <= 0 || height <= 0) {
        // A source without a size has no ratio to keep.
        frameWidth = frameHeight = 100;
    } else if (width > height) {
        frameWidth = 100;
        frameHeight = int(float(height) * 100.0f / float(width));
    } else {
        frameHeight = 100;
        frameWidth = int(float(width) * 100.0f / float(height));
    }
}

void CMatrixMediaEffect::AddVideoFrame(const QImage& frame) { frames.append(FastScaled(frame, frameWidth, frameHeight)); }

void CMatrixMediaEffect::ReadEffect(CEffectsFile& doc)
{
    CMatrixColorEffect::ReadEffect(doc);
    // Reset first, so that a media type from before the read cannot start the frame list below
    // when the key is absent.
    mediaType = 0;
    doc.GetParam(QStringLiteral("OBEMediaType"), mediaType);
    ReadFilePath(doc, file);
    ReadArea(doc, area, areaRect, displayRect);
    // Only media type 2 keeps frames in the document; other types are done once file and area are
    // read.
    if (mediaType != 2)
        return;
    ReadEffectList(doc, QStringLiteral("OBEParams"), QStringLiteral("OBEPixmap"), [&] {
        QString text;
        QByteArray data;
        // The return ends this entry only, so missing or unreadable data costs one frame.
        if (!doc.GetParam(QStringLiteral("OBEData"), text) || !doc.ReadCompressedDmxBuffer(data, text))
            return;
        // A frame that does not decode would give the generator an image without pixels.
        const QImage frame = QImage::fromData(data);
        if (!frame.isNull())
            frames.append(frame);
    });
}

void CMatrixMediaEffect::WriteEffect(CEffectsFile& doc)
{
    CMatrixColorEffect::WriteEffect(doc);
    doc.AddParam(QStringLiteral("OBEMediaType"), mediaType);
    doc.AddParam(QStringLiteral("OBEFile"), file);
    WriteArea(doc, area, areaRect, displayRect);
    if (mediaType != 2 || frames.isEmpty())
        return;
    WriteEffectList(doc, QStringLiteral("OBEParams"), QStringLiteral("OBEPixmap"), frames.size(), [&](int i) {
        // Each frame is saved as a BMP image in memory and then packed into text. The reader lets
        // Qt recognise the format from the data itself, so no format key is stored beside it.
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        frames.at(i).save(&buffer, "BMP");
        QString text;
        COBFile::WriteCompressedDmxBuffer(data, text);
        doc.AddParam(QStringLiteral("OBEData"), text);
    });
}

// ---------------------------------------------------------------------------------------
// CMatrixTextEffect

CMatrixTextEffect::CMatrixTextEffect(int stepTime)
    : CMatrixColorEffect(EFFECT_MATRIX_TEXT, stepTime)
{
    font = QFont(QStringLiteral("Arial"), 8);
    fadeTime = false;
}

CMatrixTextEffect::CMatrixTextEffect(int stepTime, const QString& effectText, const QFont& effectFont, int h, int v,
                                     eDirection direction, const COBColor& textClr, const COBColor& backClr)
    : CMatrixColorEffect(EFFECT_MATRIX_TEXT, stepTime),
      SMatrixTextValues{effectText, effectFont, h, v, direction, textClr, backClr}
{
    fadeTime = false;
}

CMatrixTextEffect::CMatrixTextEffect(int nbRows, int nbCols, int stepTime, const QString& effectText,
                                     const QFont& effectFont, int h, int v, eDirection direction,
                                     const COBColor& textClr, const COBColor& backClr)
    : CMatrixColorEffect(EFFECT_MATRIX_TEXT, nbRows, nbCols, stepTime),
      SMatrixTextValues{effectText, effectFont, h, v, direction, textClr, backClr}
{
}

CMatrixTextEffect::CMatrixTextEffect(const CMatrixTextEffect* source)
    : CMatrixColorEffect(source), SMatrixTextValues(*source)
{
    // Set after the base copy, so the new text has fadeTime off whatever the source holds.
    fadeTime = false;
}

QString CMatrixTextEffect::GetDefaultName() const { return QStringLiteral("Text"); }

void CMatrixTextEffect::ReadEffect(CEffectsFile& file)
{
    CMatrixColorEffect::ReadEffect(file);
    file.GetParam(QStringLiteral("OBEText"), text);
    QString family = QStringLiteral("Arial");
    // With -1 left in place, QFont falls back to its default point size and normal weight.
    int pointSize = -1;
    int weight = -1;
    bool italic = false;
    file.GetParam(QStringLiteral("OBEFontFamily"), family);
    file.GetParam(QStringLiteral("OBEFontPointSize"), pointSize);
    file.GetParam(QStringLiteral("OBEFontWeight"), weight);
    file.GetParam(QStringLiteral("OBEFontItalic"), italic);
    font = QFont(family, pointSize, weight, italic);
    file.GetParam(QStringLiteral("OBEHOffset"), hOffset);
    file.GetParam(QStringLiteral("OBEVOffset"), vOffset);
    // The number from the document is tested as an int before the cast, so no value outside the
    // directions reaches the enum.
    int direction = DIR_CENTER;
    file.GetParam(QStringLiteral("OBEDirection"), direction);
    // Any number outside the four scroll directions is a static text.
    textDirection = direction >= DIR_LEFT && direction <= DIR_DOWN ? eDirection(direction) : DIR_CENTER;
    // An absent background colour repeats the text colour.
    QString color;
    file.GetParam(QStringLiteral("OBETextClr"), color);
    textColor = COBColor(color);
    file.GetParam(QStringLiteral("OBEBackClr"), color);
    backColor = COBColor(color);
}

void CMatrixTextEffect::WriteEffect(CEffectsFile& file)
{
    CMatrixColorEffect::WriteEffect(file);
    file.AddParam(QStringLiteral("OBEText"), text);
    file.AddParam(QStringLiteral("OBEFontFamily"), font.family());
    // The point size is -1 for a font sized in pixels; ReadEffect passes that on, and the font
    // comes back in the default size.
    file.AddParam(QStringLiteral("OBEFontPointSize"), font.pointSize());
    file.AddParam(QStringLiteral("OBEFontWeight"), font.weight());
    // Italic and oblique both become true, so an oblique font reads back as italic.
    file.AddParam(QStringLiteral("OBEFontItalic"), font.style() != QFont::StyleNormal);
    file.AddParam(QStringLiteral("OBEHOffset"), hOffset);
    file.AddParam(QStringLiteral("OBEVOffset"), vOffset);
    file.AddParam(QStringLiteral("OBEDirection"), int(textDirection));
    file.AddParam(QStringLiteral("OBETextClr"), textColor);
    file.AddParam(QStringLiteral("OBEBackClr"), backColor);
}

// ---------------------------------------------------------------------------------------
// CMatrixVideoEffect

CMatrixVideoEffect::CMatrixVideoEffect() : CMatrixColorEffect(EFFECT_MATRIX_VIDEO) {}

CMatrixVideoEffect::CMatrixVideoEffect(const CMatrixVideoEffect* source)
    : CMatrixColorEffect(source), SMatrixVideoValues(*source)
{
}

QString CMatrixVideoEffect::GetDefaultName() const { return FileEffectName(file, QStringLiteral("Video")); }

bool CMatrixVideoEffect::SelectArea() const { return IsAreaSelected(area, areaRect); }

void CMatrixVideoEffect::ReadEffect(CEffectsFile& doc)
{
    CMatrixColorEffect::ReadEffect(doc);
    ReadFilePath(doc, file);
    doc.GetParam(QStringLiteral("OBEVideoLen"), videoLength);
    doc.GetParam(QStringLiteral("OBELoop"), loop);
    ReadArea(doc, area, areaRect, displayRect);
}

// Beyond the base values only the path, length, loop flag and area are saved; the pictures stay in
// the video file, unlike media type 2, which carries its frames along.
void CMatrixVideoEffect::WriteEffect(CEffectsFile& doc)
{
    CMatrixColorEffect::WriteEffect(doc);
    doc.AddParam(QStringLiteral("OBEFile"), file);
    doc.AddParam(QStringLiteral("OBEVideoLen"), videoLength);
    doc.AddParam(QStringLiteral("OBELoop"), loop);
    WriteArea(doc, area, areaRect, displayRect);
}
