/*
 * Writes and reads whole files for tests, byte for byte, as neither side opens in text mode.
 */
#ifndef TESTUTIL_H
#define TESTUTIL_H

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Writes `text` to `path`, creating or replacing the file.
inline bool WriteTextFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(text) == text.size();
}

// Gives an empty array both for an empty file and for one that cannot be opened.
inline QByteArray ReadTextFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

#endif
