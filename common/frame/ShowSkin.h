#ifndef SHOWSKIN_H
#define SHOWSKIN_H

#include <QColor>
#include <QList>
#include <QPixmap>

// The skin's colour and pixmap lists as the show, its containers and its scenes read them
// for their defaults. The skin manager installs its lists (not owned) when it loads a
// skin; until then, and for an index outside a list, the callers' fallbacks apply.
void SetShowSkinColors(const QList<QColor>* colors);
void SetShowSkinPixmaps(const QList<QPixmap>* pixmaps);
// The live board's button pictures, cut from the skin's "Buttons.png".
void SetShowSkinButtons(const QList<QPixmap>* buttons);
QColor GetShowSkinColor(int index, const QColor& fallback);
// A null pixmap when there is none.
QPixmap GetShowSkinPixmap(int index);
QPixmap GetShowSkinButton(int index);

#endif
