/*
 * Keeps pointers to the installed lists, not copies, so a lookup sees later changes to a list. A
 * list therefore has to stay alive until another one or null is installed.
 */
#include "frame/ShowSkin.h"

namespace {
const QList<QColor>* g_colors = nullptr;
const QList<QPixmap>* g_pixmaps = nullptr;
const QList<QPixmap>* g_buttons = nullptr;

QPixmap At(const QList<QPixmap>* list, int index)
{
    // The tests run before at(), which requires a valid index: in a list of 3, index 3 gives a
    // null pixmap.
    return list && index >= 0 && index < list->size() ? list->at(index) : QPixmap();
}
}

void SetShowSkinColors(const QList<QColor>* colors) { g_colors = colors; }

void SetShowSkinPixmaps(const QList<QPixmap>* pixmaps) { g_pixmaps = pixmaps; }

void SetShowSkinButtons(const QList<QPixmap>* buttons) { g_buttons = buttons; }

QColor GetShowSkinColor(int index, const QColor& fallback)
{
    return g_colors && index >= 0 && index < g_colors->size() ? g_colors->at(index) : fallback;
}

QPixmap GetShowSkinPixmap(int index)
{
    return At(g_pixmaps, index);
}

QPixmap GetShowSkinButton(int index)
{
    return At(g_buttons, index);
}
