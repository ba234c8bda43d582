#ifndef PATCHSKIN_H
#define PATCHSKIN_H

#include <QColor>
#include <QIcon>
#include <QPixmap>

#include "widgets/SkinManager.h"

// The current skin's colours and pictures by their place in its lists, with a stand-in
// while no skin is loaded (a dialog built before the main window, a test).
inline QColor PatchSkinColor(int n, const QColor& fallback)
{
    if (pSkinManager && n >= 0 && n < pSkinManager->m_listColors.size())
        return pSkinManager->m_listColors.at(n);
    return fallback;
}

inline QPixmap PatchSkinPixmap(const QList<QPixmap>* sheet, int n)
{
    return sheet && n >= 0 && n < sheet->size() ? sheet->at(n) : QPixmap();
}

inline QPixmap PatchSkinIcon16(int n)
{
    return PatchSkinPixmap(pSkinManager ? &pSkinManager->m_listIcons16 : nullptr, n);
}

// The invert pan and tilt pictures: the grid's marks and the menu's items.
enum { ICON32_INV_PAN = 112, ICON32_INV_TILT = 113 };

inline QPixmap PatchSkinIcon32(int n)
{
    return PatchSkinPixmap(pSkinManager ? &pSkinManager->m_listIcons32 : nullptr, n);
}

inline QPixmap PatchSkinIcon24(int n)
{
    return PatchSkinPixmap(pSkinManager ? &pSkinManager->m_listIcons24 : nullptr, n);
}

inline QPixmap PatchSkinIcon49(int n)
{
    return PatchSkinPixmap(pSkinManager ? &pSkinManager->m_listIcons49 : nullptr, n);
}

inline QPixmap PatchSkinPicture(int n)
{
    return PatchSkinPixmap(pSkinManager ? &pSkinManager->m_listPictures : nullptr, n);
}

#endif
