#include "frame/NamedFile.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QThreadPool>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "frame/OBTranslate.h"

namespace NamedFile {

// Carries a worker's image to the thread of the one waiting for it (see ReadImageLater).
class CImageCarrier : public QObject
{
    Q_OBJECT
signals:
    void read(const QImage& image, const QString& why);
};

namespace {
enum { WORD_PICTURE_NOT_REGULAR = 1109, WORD_TOO_MANY_PIXELS = 1110, WORD_NOT_REGULAR = 1112, WORD_TOO_LARGE = 1113 };

// One pass over the text, so that a "%2" in the path stays as it is.
QString TooLarge(const QString& path, qint64 maxBytes)
{
    return GetOBWord(WORD_TOO_LARGE).arg(path, QString::number((maxBytes + 1024 * 1024 - 1) / (1024 * 1024)));
}

bool OpenChecked(const QString& path, qint64 maxBytes, QFile& file, QString& why, int notRegularWord)
{
    why.clear();
    if (path.isEmpty())
        return false;
    if (path.startsWith(QLatin1Char(':'))) {
        // A file built into the program.
        file.setFileName(path);
        return file.open(QIODevice::ReadOnly);
    }
    // Opened without blocking and checked through the descriptor, so that what is read is
    // what was checked, and a FIFO cannot hold the open while no writer comes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        why = GetOBWord(notRegularWord).arg(path);
        return false;
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        why = TooLarge(path, maxBytes);
        return false;
    }
    // A regular file never blocks, but its reads should not skip the descriptor's flags.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}
} // namespace

bool Open(const QString& path, qint64 maxBytes, QFile& file, QString& why)
{
    return OpenChecked(path, maxBytes, file, why, WORD_NOT_REGULAR);
}

bool ReadAll(const QString& path, qint64 maxBytes, QByteArray& bytes, QString& why)
{
    QFile file;
    if (!Open(path, maxBytes, file, why))
        return false;
    // One byte more than the bound tells a file that grew since it was checked.
    bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        bytes.clear();
        why = TooLarge(path, maxBytes);
        return false;
    }
    return true;
}

bool OpenPicture(const QString& path, QFile& file, QString& why)
{
    if (!OpenChecked(path, kMaxPictureBytes, file, why, WORD_PICTURE_NOT_REGULAR))
        return false;
    QSize size;
    {
        QImageReader reader(&file);
        size = reader.size();
    }
    if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)) {
        why = GetOBWord(WORD_TOO_MANY_PIXELS)
                  .arg(path, QString::number(size.width()), QString::number(size.height()),
                       QString::number(kMaxPictureSide));
        return false;
    }
    // A header that tells no size is no picture we can open.
    return size.isValid() && file.seek(0);
}

bool ReadImage(const QString& path, QImage& image, QString& why)
{
    QFile file;
    if (!OpenPicture(path, file, why))
        return false;
    QImageReader reader(&file);
    image = reader.read();
    return !image.isNull();
}

bool LoadPicture(const QString& path, QPixmap& picture, QString& why)
{
    QImage image;
    if (!ReadImage(path, image, why))
        return false;
    picture = QPixmap::fromImage(image);
    return !picture.isNull();
}

void ReadImageLater(const QString& path, QObject* context, std::function<void(const QImage&, const QString&)> done)
{
    // The carrier belongs to the caller's thread: its signal reaches `context` queued, and
    // the connection goes with `context` if that is deleted first.
    auto* carrier = new CImageCarrier;
    QObject::connect(carrier, &CImageCarrier::read, context, std::move(done));
    QThreadPool::globalInstance()->start([carrier, path]() {
        QImage image;
        QString why;
        if (!ReadImage(path, image, why))
            image = QImage();
        emit carrier->read(image, why);
        carrier->deleteLater();
    });
}

}

#include "NamedFile.moc"
