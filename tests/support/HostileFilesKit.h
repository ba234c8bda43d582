#ifndef HOSTILEFILESKIT_H
#define HOSTILEFILESKIT_H

// Files a settings file or a project may name that must never hang or flood an open: a FIFO
// (no writer ever comes), and a PNG of a header and no pixels that claims any size it likes.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <sys/stat.h>

namespace HostileFiles {

inline quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray Chunk(const char* type, const QByteArray& data)
{
    QByteArray length(4, '\0'), crc(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), length.data());
    const QByteArray body = QByteArray(type) + data;
    qToBigEndian<quint32>(Crc32(body), crc.data());
    return length + body + crc;
}

// A PNG of a header and no pixels: its size is all it tells, as much as it likes.
inline QByteArray PngHeader(quint32 width, quint32 height)
{
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(width, ihdr.data());
    qToBigEndian<quint32>(height, ihdr.data() + 4);
    ihdr[8] = 8;        // bits per sample
    ihdr[9] = 6;        // RGBA
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) + Chunk("IDAT", QByteArray()) + Chunk("IEND", QByteArray());
}

inline bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A picture bomb of 30000 x 30000 pixels in a few bytes.
inline bool WriteBomb(const QString& path) { return Write(path, PngHeader(30000, 30000)); }

inline bool MakeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

} // namespace HostileFiles

#endif
