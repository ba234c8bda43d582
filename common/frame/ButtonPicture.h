#ifndef BUTTONPICTURE_H
#define BUTTONPICTURE_H

#include <QColor>
#include <QPixmap>
#include <QString>

// The custom picture of a scene or trigger button and its dimmed copy (the picture under
// `dimColor` at half opacity, keeping the picture's mask). False, with both pixmaps left
// alone, when the file does not exist or does not load; the shared opener's reason, if
// any, in `why` (frame/NamedFile.h).
bool LoadButtonPictures(const QString& file, const QColor& dimColor, QPixmap& picture, QPixmap& dimmed,
                        QString* why = nullptr);

#endif
