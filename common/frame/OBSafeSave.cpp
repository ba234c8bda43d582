#include "frame/OBSafeSave.h"

#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

bool OBSaveFileSafely(const QString& path, const QByteArray& data, bool privateFile, QString* error)
{
    // Unbuffered, because a short write found while a buffer is flushed at commit goes
    // unreported; and synced, because space a file system allocates late fails only then,
    // and commit does not report that either.
    QSaveFile file(path);
    auto fail = [&](bool cancel) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        if (cancel)
            file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(false);
    if (privateFile && ::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0)
        return fail(true);
    if (file.write(data) != data.size() || ::fsync(file.handle()) != 0)
        return fail(true);
    if (!file.commit())
        return fail(false);
    return true;
}
