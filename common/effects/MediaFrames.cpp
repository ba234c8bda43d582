// Text, pictures, recorded frames and animated pictures on a matrix: every source ends as
// pictures of cols x rows pixels, one pixel a cell, one picture a step.

#include <QFile>
#include <QMovie>

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "frame/NamedFile.h"
#include "frame/OBOem.h"

void CEffectGenerator::ComputeTextEffect(CMatrixTextEffect* text)
{
    const int n = matrixGenerator.Text(rows, cols, text->text, text->font, text->hOffset, text->vOffset,
                                       text->textDirection, text->textColor, text->backColor);
    FillFromSteps(matrixGenerator, n, text->fade);
}

void CEffectGenerator::FillStepFromImage(const RawColorTables& tables, int step, const QImage& image)
{
    const int width = qMin(cols, image.width());
    const int height = qMin(rows, image.height());
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const QRgb pixel = image.pixel(c, r);
            SetRawColor(tables, cols * r + c, step,
                        COBColor(quint8(qRed(pixel)), quint8(qGreen(pixel)), quint8(qBlue(pixel)), 0));
        }
}

// The effect's files open through the shared opener (frame/NamedFile.h): a picture left out
// gives a dark step, as one that does not decode, an animation left out no step.
int CEffectGenerator::ComputePicture(CMatrixMediaEffect* media)
{
    if (!QFile::exists(media->file))
        return 0;
    QImage image;
    QString why;
    NamedFile::ReadImage(media->file, image, why);
    AllocateEffectMemory(1);
    FillStepFromImage(GetRawColorTables(), 0, media->screenShot(image));
    return 1;
}

int CEffectGenerator::ComputeRecordedFrames(CMatrixMediaEffect* media)
{
    const int count = media->frames.size();
    if (count == 0)
        return 0;
    AllocateEffectMemory(count);
    const RawColorTables tables = GetRawColorTables();
    for (int k = 0; k < count; ++k)
        FillStepFromImage(tables, k, media->frames.at(k).scaled(cols, rows, Qt::IgnoreAspectRatio,
                                                                 Qt::FastTransformation));
    return count;
}

int CEffectGenerator::ComputeCutAnimation(CMatrixMediaEffect* media)
{
    QFile file;
    QString why;
    if (!NamedFile::OpenPicture(media->file, file, why))
        return 0;
    QMovie movie(&file);
    const int count = movie.frameCount();
    if (count < 1)
        return 0;
    AllocateEffectMemory(count);
    const RawColorTables tables = GetRawColorTables();
    for (int k = 0; k < count && movie.jumpToFrame(k); ++k)
        FillStepFromImage(tables, k, media->screenShot(movie.currentImage()));
    return count;
}

void CEffectGenerator::ComputeMediaEffect(CMatrixMediaEffect* media)
{
    int count = 0;
    switch (media->mediaType) {
    case 1:
        count = ComputeCutAnimation(media);
        break;
    case 2:
        count = ComputeRecordedFrames(media);
        break;
    default:
        count = ComputePicture(media);
        break;
    }
    // Nothing to show keeps the tables as they were.
    if (count > 0)
        UpdateEffectIntensity();
    if (!IsOrbena())
        media->length = count * media->fade;
}

void CEffectGenerator::ComputeGifEffect(CMatrixGifEffect* gif)
{
    int count = 0;
    QFile file;
    QString why;
    if (NamedFile::OpenPicture(gif->file, file, why)) {
        QMovie movie(&file);
        movie.setScaledSize(QSize(cols, rows));
        count = qMax(movie.frameCount(), 0);
        if (count > 0) {
            AllocateEffectMemory(count);
            const RawColorTables tables = GetRawColorTables();
            for (int k = 0; k < count && movie.jumpToFrame(k); ++k) {
                // A frame that does not decode to exactly the grid leaves its step as it is.
                const QImage image = movie.currentImage();
                if (image.width() == cols && image.height() == rows)
                    FillStepFromImage(tables, k, image);
            }
            UpdateEffectIntensity();
        }
    }
    if (!IsOrbena())
        gif->length = count * gif->fade;
}
