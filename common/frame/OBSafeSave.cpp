#include "frame/OBSafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The copy a save writes before renaming it over the target is ".<name>.obsave~XXXXXX": a
// hidden name with a mark of this program's own, so that the clean-up after a save can
// never take a file the user made ("show.xk3.backup", "show.xk3.Copy01"). A save killed
// between writing and renaming leaves its copy; the next save of that file removes it.
const char* const kCopyMark = ".obsave~";
enum { COPY_SUFFIX = 6, MAX_NAME_BYTES = 200 };

// The target's name as it appears in its copies' names: cut so that the copy's name stays
// within the file system's 255 bytes.
QString CopyStem(const QString& fileName)
{
    QString stem = fileName;
    while (QFile::encodeName(stem).size() > MAX_NAME_BYTES)
        stem.chop(1);
    return QLatin1Char('.') + stem + QLatin1String(kCopyMark);
}

QString RandomSuffix()
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < COPY_SUFFIX; ++i)
        suffix += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof(kChars) - 1))]);
    return suffix;
}

void RemoveStaleCopies(const QFileInfo& target)
{
    const QRegularExpression ours(QStringLiteral("^%1[A-Za-z0-9]{%2}$")
                                      .arg(QRegularExpression::escape(CopyStem(target.fileName())))
                                      .arg(int(COPY_SUFFIX)));
    const QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (ours.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
}

QString ErrnoText(int cause)
{
    return cause == ENOSPC ? QStringLiteral("the disk is full.") : QString::fromLocal8Bit(std::strerror(cause));
}

// Writes every byte, going on after short writes; the count written.
qint64 WriteAll(int fd, const QByteArray& data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

// Whether the copy on the disk holds `data`, read back in pieces (nothing kept) after its
// pages left the cache, so that the bytes come from the disk: a disk or file system that
// gives back other bytes than it took must not replace a file that opens.
bool ReadsBack(int fd, const QByteArray& data)
{
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    enum { PIECE = 64 * 1024 };
    std::unique_ptr<char[]> piece(new char[PIECE]);
    qint64 at = 0;
    while (at < data.size()) {
        const ssize_t n = ::pread(fd, piece.get(), size_t(std::min<qint64>(PIECE, data.size() - at)), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || std::memcmp(piece.get(), data.constData() + at, size_t(n)) != 0)
            return false;
        at += n;
    }
    char past;
    return ::pread(fd, &past, 1, off_t(at)) == 0;
}

// Writes the copy's content through `fd`; an empty answer on success, else the reason.
using CopyWriter = std::function<QString(int fd)>;

// `expected`, when given, is what the copy must read back once it is on the disk.
bool SaveThroughCopy(const QString& path, bool privateFile, QString* error, const CopyWriter& write,
                     const QByteArray* expected = nullptr);

} // namespace

bool OBSaveFileSafely(const QString& path, const QByteArray& data, bool privateFile, QString* error)
{
    const CopyWriter writeAll = [&data](int fd) {
        errno = 0;
        const qint64 written = WriteAll(fd, data);
        if (written == data.size())
            return QString();
        const int cause = errno;
        if (cause == ENOSPC)
            return ErrnoText(cause);
        return QStringLiteral("only %1 of %2 bytes were written (%3).")
            .arg(written)
            .arg(data.size())
            .arg(cause ? ErrnoText(cause) : QStringLiteral("no reason given"));
    };
    return SaveThroughCopy(path, privateFile, error, writeAll, &data);
}

bool OBSaveFileSafely(const QString& path, const std::function<bool(QIODevice&)>& writer, bool privateFile,
                      QString* error)
{
    return SaveThroughCopy(path, privateFile, error, [&writer](int fd) {
        QFile file;
        if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
            return file.errorString();
        errno = 0;
        const bool complete = writer(file);
        const int cause = errno;
        // A failed write is remembered by the file even when the writer went on.
        if (file.error() != QFileDevice::NoError)
            return cause == ENOSPC ? ErrnoText(cause) : file.errorString();
        if (!complete)
            return QStringLiteral("the file could not be completed.");
        return QString();
    });
}

namespace {

bool SaveThroughCopy(const QString& path, bool privateFile, QString* error, const CopyWriter& write,
                     const QByteArray* expected)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(path, why);
        return false;
    };
    // A link is kept: its target gets the new text.
    QFileInfo target(path);
    const bool exists = target.exists();
    if (exists && target.isSymLink())
        target = QFileInfo(target.canonicalFilePath());
    if (exists && ::access(QFile::encodeName(target.absoluteFilePath()).constData(), W_OK) != 0)
        return fail(QStringLiteral("the file is read-only."));

    struct stat previous {};
    const bool keepMode = exists && !privateFile
                          && ::stat(QFile::encodeName(target.absoluteFilePath()).constData(), &previous) == 0;
    const QString stem = target.absoluteDir().filePath(CopyStem(target.fileName()));
    QByteArray copy;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        copy = QFile::encodeName(stem + RandomSuffix());
        // Read and write: the check reads the copy back through the same handle.
        fd = ::open(copy.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, privateFile ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return fail(ErrnoText(errno));
    auto abandon = [&](const QString& why) {
        ::close(fd);
        ::unlink(copy.constData());
        return fail(why);
    };
    if (keepMode && ::fchmod(fd, previous.st_mode & 07777) != 0)
        return abandon(ErrnoText(errno));

    const QString why = write(fd);
    if (!why.isEmpty())
        return abandon(why);
    // Space a file system allocates late fails only at the sync (or the close).
    if (::fsync(fd) != 0)
        return abandon(ErrnoText(errno));
    if (expected && !ReadsBack(fd, *expected))
        return abandon(QStringLiteral("what was written does not read back the same (the disk or its file system may be failing)."));
    if (::close(fd) != 0) {
        const int cause = errno;
        ::unlink(copy.constData());
        return fail(ErrnoText(cause));
    }
    if (::rename(copy.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        const int cause = errno;
        ::unlink(copy.constData());
        return fail(ErrnoText(cause));
    }
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    RemoveStaleCopies(target);
    return true;
}

} // namespace
