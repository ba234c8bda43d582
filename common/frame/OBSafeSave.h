#ifndef OBSAFESAVE_H
#define OBSAFESAVE_H

#include <QByteArray>
#include <QString>

// Writes `data` beside `path` and renames it over the target only once every byte is on
// the disk: a failed save (full disk, read-only folder) leaves the previous file as it was.
// `privateFile` restricts the file to its owner (it holds passwords). On failure `error`
// (when given) says why.
bool OBSaveFileSafely(const QString& path, const QByteArray& data, bool privateFile = false,
                      QString* error = nullptr);

#endif
