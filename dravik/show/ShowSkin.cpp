/*
 * Hands out skin colours and pixmaps from lists it only points to, so a list must stay alive until
 * a setter replaces it with another or null.
 */
#include "show/ShowSkin.h"

namespace {
const QList<QColor>* g_colors = nullptr;
const QList<QPixmap>* g_pixmaps = nullptr;
}

void SetShowSkinColors(const QList<QColor>* colors) { g_colors = colors; }

void SetShowSkinPixmaps(const QList<QPixmap>* pixmaps) { g_pixmaps = pixmaps; }

QColor GetShowSkinColor(int index, const QColor& fallback)
{
    return g_colors && index >= 0 && index < g_colors->size() ? g_colors->at(index) : fallback;
}

QPixmap GetShowSkinPixmap(int index)
{
    return g_pixmaps && index >= 0 && index < g_pixmaps->size() ? g_pixmaps->at(index) : QPixmap();
}
