#ifndef NAMEDFILE_H
#define NAMEDFILE_H

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;
class QImage;
class QObject;
class QPixmap;

// Every file a settings file or a project names (pictures, media, animations, triggers, the
// last show) is opened here, and only as a regular file of a bounded size: a FIFO named
// there would hang the open for ever, /dev/zero reports no size and never ends, and a small
// PNG whose header claims 30000 x 30000 pixels would take gigabytes once decoded.
//
// Each call answers false when the file is not opened. `why` is then empty when the file is
// simply missing or not of its kind (left out in silence, as a show moved between machines
// often lacks its pictures), else the reason to tell the user. All but `LoadPicture` may run
// on any thread.
namespace NamedFile {

constexpr int kMaxPictureSide = 8192;
// Enough for an uncompressed picture of the largest side, and for any animation we play.
constexpr qint64 kMaxPictureBytes = qint64(kMaxPictureSide) * kMaxPictureSide * 4 + 1024 * 1024;

// Opens `path` read-only into `file` (built-in resources, ":/...", as they are).
bool Open(const QString& path, qint64 maxBytes, QFile& file, QString& why);
// The whole file, at most `maxBytes`, even if it grows while it is read.
bool ReadAll(const QString& path, qint64 maxBytes, QByteArray& bytes, QString& why);

// Opens a picture or an animation whose header tells a size within kMaxPictureSide, read
// before any pixel is decoded; `file` is left at its start, for a reader or a movie.
bool OpenPicture(const QString& path, QFile& file, QString& why);
// A picture file decoded, within the bounds above.
bool ReadImage(const QString& path, QImage& image, QString& why);
// The same as a pixmap: on the GUI thread only.
bool LoadPicture(const QString& path, QPixmap& picture, QString& why);
// `ReadImage` on a worker thread, for a picture that may be large: `done` runs later on the
// thread of `context` with the image (null when left out) and the reason, unless `context`
// is gone by then.
void ReadImageLater(const QString& path, QObject* context, std::function<void(const QImage&, const QString&)> done);

}

#endif
