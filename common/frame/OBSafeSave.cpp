#include "frame/OBSafeSave.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The copy a save writes before renaming it is "<name>.XXXXXX" (six random letters and
// digits). Where the file system has no unnamed temporary files (FAT sticks, network
// shares), a save killed at the wrong moment leaves it behind. All-lowercase and all-digit
// suffixes are skipped: that is how people name their own copies ("show.xk3.backup"), and a
// stale copy named so by chance is rare and harmless.
void RemoveStaleCopies(const QString& path)
{
    const QFileInfo target(path);
    const QRegularExpression stale(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$")
                                       .arg(QRegularExpression::escape(target.fileName())));
    const QRegularExpression userNamed(QStringLiteral("\\.([a-z]{6}|[0-9]{6})$"));
    const QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (stale.match(name).hasMatch() && !userNamed.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}

} // namespace

bool OBSaveFileSafely(const QString& path, const QByteArray& data, bool privateFile, QString* error)
{
    // Unbuffered, because a short write found while a buffer is flushed at commit goes
    // unreported; and synced, because space a file system allocates late fails only then,
    // and commit does not report that either.
    QSaveFile file(path);
    auto fail = [&](bool cancel, const QString& why) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(path, why);
        if (cancel)
            file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(false, file.errorString());
    if (privateFile && ::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0)
        return fail(true, file.errorString());
    // Qt's message for a write that stops short is "Unknown error": name the cause.
    errno = 0;
    const qint64 written = file.write(data);
    if (written != data.size()) {
        const int cause = errno;
        if (cause == ENOSPC)
            return fail(true, QStringLiteral("the disk is full."));
        return fail(true, QStringLiteral("only %1 of %2 bytes were written (%3).")
                              .arg(qMax<qint64>(written, 0))
                              .arg(data.size())
                              .arg(cause ? QString::fromLocal8Bit(std::strerror(cause)) : file.errorString()));
    }
    if (::fsync(file.handle()) != 0) {
        const int cause = errno;
        return fail(true, cause == ENOSPC ? QStringLiteral("the disk is full.")
                                          : QString::fromLocal8Bit(std::strerror(cause)));
    }
    if (!file.commit())
        return fail(false, file.errorString());
    RemoveStaleCopies(path);
    return true;
}
