#ifndef LOOKKIT_H
#define LOOKKIT_H

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>

// With OB_PICTURES_DIR set, a grab is kept there as "<name>.png" to be looked at.
inline void SaveLook(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
    if (!dir.isEmpty() && QDir().mkpath(dir))
        image.save(QStringLiteral("%1/%2.png").arg(dir, name));
}

inline void SaveLook(const QPixmap& picture, const QString& name)
{
    if (!qEnvironmentVariableIsEmpty("OB_PICTURES_DIR"))
        SaveLook(picture.toImage(), name);
}

#endif
