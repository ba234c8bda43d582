/*
 * Packs a preset into a flat byte stream, unpacks it, and wraps it in the MIME and drag objects Qt
 * needs. The stream carries no field names, so a value added to the encoder needs its counterpart
 * at the same place in the decoder.
 */
#include "patch/PresetDragData.h"

#include <QColor>
#include <QDataStream>
#include <QDrag>
#include <QIODevice>
#include <QMimeData>

#include "fixtures/OBTypes.h"

const char* const kPresetMimeFormat = "ob-preset";

QByteArray EncodePresetDrag(const SPresetDragData& data)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The casts match the qint32 variables the decoder reads into, four bytes each.
    out << data.picture << qint32(data.type) << data.name << data.path << qint32(data.effect);
    for (int c : data.colors)
        out << qint32(c);
    return bytes;
}

bool DecodePresetDrag(const QByteArray& bytes, SPresetDragData& data)
{
    QDataStream in(bytes);
    SPresetDragData read;
    qint32 type = 0, effect = 0, colors[4] = {0, 0, 0, 0};
    in >> read.picture >> type >> read.name >> read.path >> effect;
    for (qint32& c : colors)
        in >> c;
    // A stream that has run out keeps its error status, so one check after the last read covers
    // them all.
    if (in.status() != QDataStream::Ok)
        return false;
    read.type = type;
    read.effect = effect;
    for (int i = 0; i < 4; i++)
        read.colors[i] = colors[i];
    data = read;
    return true;
}

QMimeData* NewPresetMimeData(const SPresetDragData& data)
{
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kPresetMimeFormat), EncodePresetDrag(data));
    return mime;
}

QDrag* NewColorPresetDrag(QObject* source, const QColor& color)
{
    const QColor opaque(color.red(), color.green(), color.blue());
    SPresetDragData data;
    data.picture = QPixmap(48, 48);
    data.picture.fill(opaque);
    data.type = PRESET_COLOR;
    data.name = QStringLiteral("Color");
    // Opaque red is 0xFFFF0000, stored as -65536: negative colour values are normal here.
    data.colors[0] = static_cast<int>(opaque.rgba());
    auto* drag = new QDrag(source);
    drag->setPixmap(data.picture);
    drag->setHotSpot(QPoint(24, 24));
    // The drag takes ownership of the MIME data; running the drag is left to the caller.
    drag->setMimeData(NewPresetMimeData(data));
    return drag;
}
