#ifndef FRAMEBYTES_H
#define FRAMEBYTES_H

#include <QByteArray>
#include <QtGlobal>

// Small helpers the frame fills share: the tables are byte arrays written in place.
namespace FrameBytes {

inline unsigned char* Bytes(QByteArray& table) { return reinterpret_cast<unsigned char*>(table.data()); }

inline const unsigned char* Bytes(const QByteArray& table)
{
    return reinterpret_cast<const unsigned char*>(table.constData());
}

inline unsigned char Limit(int value) { return static_cast<unsigned char>(qBound(0, value, 255)); }

// `value` brought into 0 .. count - 1, whatever its sign or size.
inline int Wrap(qint64 value, int count)
{
    const qint64 r = value % count;
    return static_cast<int>(r < 0 ? r + count : r);
}

} // namespace FrameBytes

#endif
