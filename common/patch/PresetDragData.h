#ifndef PRESETDRAGDATA_H
#define PRESETDRAGDATA_H

#include <QByteArray>
#include <QPixmap>
#include <QString>

class QColor;
class QDrag;
class QMimeData;
class QObject;

// What a preset picture carries when it is dragged between windows: the picture, the preset
// type, name, picture path, effect type and four ARGB colours, written in this order under
// the MIME format "ob-preset". Every window that starts or takes such a drag goes through
// these two functions, so the nine values can never be read in another order than written.
struct SPresetDragData
{
    QPixmap picture;
    int type = 0;
    QString name;
    QString path;
    int effect = 0;
    int colors[4] = {0, 0, 0, 0};
};

extern const char* const kPresetMimeFormat;  // "ob-preset"

QByteArray EncodePresetDrag(const SPresetDragData& data);
// False, leaving `data` as it was, when the bytes end before the ninth value.
bool DecodePresetDrag(const QByteArray& bytes, SPresetDragData& data);

// MIME data holding `data` under the preset format (the caller owns it until a drag takes it).
QMimeData* NewPresetMimeData(const SPresetDragData& data);

// A drag of a colour as a Color preset: a 48 x 48 picture of the colour, type Color, the
// name "Color", the colour (alpha 255) as colour 1. Its hot spot is the picture's centre.
QDrag* NewColorPresetDrag(QObject* source, const QColor& color);

#endif
