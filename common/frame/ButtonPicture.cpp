/*
 * Loads a button's picture, paints the dimmed copy on a pixmap of its own and hands both out only
 * at the end, so a failed load changes neither output.
 */
#include "frame/ButtonPicture.h"

#include <QBitmap>
#include <QPainter>

#include "frame/NamedFile.h"

bool LoadButtonPictures(const QString& file, const QColor& dimColor, QPixmap& picture, QPixmap& dimmed,
                        QString* why)
{
    QPixmap loaded;
    QString reason;
    if (!NamedFile::LoadPicture(file, loaded, reason)) {
        if (why)
            *why = reason;
        return false;
    }
    QPixmap shaded(loaded.size());
    // A new pixmap's content is undefined until it is filled.
    shaded.fill(Qt::transparent);
    {
        QPainter painter(&shaded);
        painter.drawPixmap(0, 0, loaded);
        painter.setOpacity(0.5);
        painter.fillRect(shaded.rect(), dimColor);
    }
    const QBitmap mask = loaded.mask();
    if (!mask.isNull())
        shaded.setMask(mask);
    picture = loaded;
    dimmed = shaded;
    return true;
}
