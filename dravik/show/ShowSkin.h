#ifndef SHOWSKIN_H
#define SHOWSKIN_H

#include <QColor>
#include <QList>
#include <QPixmap>

// The skin's colour and pixmap lists as the show's containers read them for their
// defaults. The skin manager installs its lists (not owned) when it loads a skin; until
// then, and for an index outside a list, the callers' fallbacks apply.
void SetShowSkin(const QList<QColor>* colors, const QList<QPixmap>* pixmaps);
QColor GetShowSkinColor(int index, const QColor& fallback);
// A null pixmap when there is none.
QPixmap GetShowSkinPixmap(int index);

#endif
