#ifndef TASMOTESTKIT_H
#define TASMOTESTKIT_H

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

// Pictures of Tasmo's windows, kept beside the test output for a person to look at.
inline QString TasmoShotPath(const QString& name)
{
    QDir().mkpath(QStringLiteral("tasmo-shots"));
    return QDir::current().absoluteFilePath(QStringLiteral("tasmo-shots/") + name + QStringLiteral(".png"));
}

inline QImage SaveTasmoShot(QWidget& widget, const QString& name)
{
    const QImage image = widget.grab().toImage();
    image.save(TasmoShotPath(name));
    return image;
}

#endif
