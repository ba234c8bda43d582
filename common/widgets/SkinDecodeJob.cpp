#include "widgets/SkinDecodeJob.h"

#include <QImageReader>
#include <QThread>

#include <system_error>

namespace {

// Whether any pixel of a 32-bit image with alpha lets the background through.
bool HasTranslucentPixels(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

// Brings a decoded picture into the format QPixmap::fromImage gives it where opaque pixmaps
// are RGB32 (opaque where no pixel is translucent, else premultiplied), on the decoding
// thread: the GUI thread then takes the pixels as they are. Only the formats whose choice is
// plain here are converted (a palette's alpha, or none); false leaves the image to fromImage.
bool ConvertForPixmap(QImage& image)
{
    if (image.isNull() || image.depth() == 1)
        return false;
    if (!image.hasAlphaChannel()) {
        image.convertTo(QImage::Format_RGB32);
    } else if (image.format() == QImage::Format_Indexed8) {
        // A palette with any translucent entry makes the pixmap translucent.
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    } else if (image.format() == QImage::Format_ARGB32) {
        if (HasTranslucentPixels(image))
            image.convertTo(QImage::Format_ARGB32_Premultiplied);
        else
            image.reinterpretAsFormat(QImage::Format_RGB32);
    } else {
        return false;
    }
    return true;
}

// A piece of a 32-bit sheet as QPixmap::copy cuts it from the sheet's pixmap: the part of
// `rect` inside the sheet (all of it for an empty rect or none inside), copied.
QImage CutPiece(const QImage& sheet, const QRect& rect)
{
    QRect inside = sheet.rect();
    if (!rect.isEmpty())
        inside = inside.intersected(rect);
    if (inside.isNull())
        return sheet.copy();
    return QImage(sheet.constScanLine(inside.y()) + inside.x() * 4, inside.width(), inside.height(),
                  sheet.bytesPerLine(), sheet.format())
        .copy();
}

// The pieces `cut` makes of a 32-bit sheet, in the loaders' order.
std::vector<QImage> CutSheet(const QImage& sheet, const CSkinCut& cut)
{
    std::vector<QImage> pieces;
    for (const QRect& piece : cut.Rects(sheet.size()))
        pieces.push_back(CutPiece(sheet, piece));
    return pieces;
}

} // namespace

QVector<QRect> CSkinCut::Rects(const QSize& sheet) const
{
    if (!cell.isValid() || cell.isEmpty())
        return pieces;
    QVector<QRect> rects;
    const int columns = sheet.width() / cell.width();
    const int rows = sheet.height() / cell.height();
    rects.reserve(columns * rows);
    for (int row = 0; row < rows; row++)
        for (int column = 0; column < columns; column++)
            rects.append(QRect(QPoint(column * cell.width(), row * cell.height()), cell));
    return rects;
}

CSkinDecodeJob::CSkinDecodeJob(QStringList files, QHash<QString, CSkinCut> cuts)
    : m_files(std::move(files)), m_cuts(std::move(cuts)), m_images(size_t(m_files.size())),
      m_pieces(size_t(m_files.size())), m_converted(size_t(m_files.size()), 0),
      m_convert(QPixmap(1, 1).toImage().format() == QImage::Format_RGB32)
{
    const int helpers = qBound(0, QThread::idealThreadCount() - 1, qMin(3, m_files.size() - 1));
    m_threads.reserve(size_t(helpers));
    try {
        for (int i = 0; i < helpers; ++i)
            m_threads.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // No more threads to be had: the ones made and this one decode everything.
    }
}

CSkinDecodeJob::~CSkinDecodeJob()
{
    m_next = m_files.size();   // nobody waits for the files not begun
    Join();
}

std::vector<CDecodedSheet> CSkinDecodeJob::Finish()
{
    Work();
    Join();
    // A converted picture is taken as it is; a piece as QPixmap::copy makes it.
    std::vector<CDecodedSheet> sheets(m_images.size());
    for (size_t i = 0; i < m_images.size(); ++i) {
        const bool converted = m_converted[i];
        sheets[i].sheet = QPixmap::fromImage(std::move(m_images[i]), converted ? Qt::NoOpaqueDetection : Qt::AutoColor);
        sheets[i].cut = converted && m_cuts.contains(m_files.at(int(i)));
        for (QImage& piece : m_pieces[i])
            sheets[i].pieces.append(QPixmap::fromImage(std::move(piece), Qt::NoOpaqueDetection));
    }
    return sheets;
}

void CSkinDecodeJob::Work()
{
    for (int i = m_next++; i < m_files.size(); i = m_next++) {
        QImage& image = m_images[size_t(i)];
        image = QImageReader(m_files.at(i)).read();
        m_converted[size_t(i)] = m_convert && ConvertForPixmap(image);
        const auto cut = m_cuts.constFind(m_files.at(i));
        if (m_converted[size_t(i)] && cut != m_cuts.constEnd())
            m_pieces[size_t(i)] = CutSheet(image, cut.value());
    }
}

void CSkinDecodeJob::Join()
{
    for (std::thread& thread : m_threads)
        thread.join();
    m_threads.clear();
}
