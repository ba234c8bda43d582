#ifndef OBSAFESAVE_H
#define OBSAFESAVE_H

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Writes `data` beside `path` and renames it over the target only once every byte is on
// the disk and reads back from it the same: a failed save (full disk, read-only folder, a
// disk that gives back other bytes) leaves the previous file as it was.
// `privateFile` restricts the file to its owner (it holds passwords). On failure `error`
// (when given) says why.
bool OBSaveFileSafely(const QString& path, const QByteArray& data, bool privateFile = false,
                      QString* error = nullptr);
// The same for a file written piece by piece: `writer` writes into the (unbuffered) copy and
// answers false to abandon it. A write that fails, or a writer that gives up, leaves the
// previous file as it was.
bool OBSaveFileSafely(const QString& path, const std::function<bool(QIODevice&)>& writer, bool privateFile = false,
                      QString* error = nullptr);

#endif
