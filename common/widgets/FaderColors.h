#ifndef FADERCOLORS_H
#define FADERCOLORS_H

#include <QColor>

#include "widgets/SkinManager.h"

// Colour `index` of the skin's table; before a skin is loaded (or past a short table) a
// neutral grey, so the faders still paint.
inline QColor FaderSkinColor(int index)
{
    if (!pSkinManager || index < 0 || index >= pSkinManager->m_listColors.size())
        return QColor(128, 128, 128);
    return pSkinManager->m_listColors.at(index);
}

#endif
