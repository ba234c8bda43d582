/*
 * Turns a colour into text or a packed integer and back without loss.
 */
#include "frame/OBColor.h"

#include <QStringList>

COBColor::COBColor(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() != 4)
        return;
    // A part that is no number reads as 0, and the cast keeps the low byte: 256 becomes 0.
    r = static_cast<unsigned char>(parts[0].toInt());
    g = static_cast<unsigned char>(parts[1].toInt());
    b = static_cast<unsigned char>(parts[2].toInt());
    w = static_cast<unsigned char>(parts[3].toInt());
}

QString COBColor::GetStrColor() const
{
    return QStringLiteral("%1|%2|%3|%4").arg(r).arg(g).arg(b).arg(w);
}

int COBColor::ToInt() const
{
    // Packed unsigned, since a white of 128 or more reaches the sign bit.
    const quint32 v = quint32(r) | (quint32(g) << 8) | (quint32(b) << 16) | (quint32(w) << 24);
    return static_cast<int>(v);
}

COBColor COBColor::FromInt(int value)
{
    const quint32 v = static_cast<quint32>(value);
    return COBColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, (v >> 24) & 0xFF);
}
