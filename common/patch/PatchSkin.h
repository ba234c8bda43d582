#ifndef PATCHSKIN_H
#define PATCHSKIN_H

#include <QColor>
#include <QIcon>
#include <QPixmap>

#include "frame/OBOem.h"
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

// These windows read Dravik's places; Orbena numbers its sheets its own way and holds the
// same pictures there, except where its sheet means something else at that place: then
// the picture is at the place this gives (sheet: 16, 32 or 49 pixels).
inline int PatchSkinPlace(int sheet, int n)
{
    if (!IsOrbena())
        return n;
    static const struct { int sheet, dravik, orbena; } moved[] = {
        {16, 21, 11}, {16, 51, 70}, {32, 18, 108}, {32, 115, 43}, {32, 118, 44},
        {32, 130, 109}, {32, 132, 147}, {49, 10, 18}, {49, 11, 19}};
    for (const auto& m : moved)
        if (m.sheet == sheet && m.dravik == n)
            return m.orbena;
    return n;
}

inline QPixmap PatchSkinIcon16(int n)
{
    return PatchSkinPixmap(pSkinManager ? &pSkinManager->m_listIcons16 : nullptr, PatchSkinPlace(16, n));
}

// The invert pan and tilt pictures: the grid's marks and the menu's items.
enum { ICON32_INV_PAN = 112, ICON32_INV_TILT = 113 };

inline QPixmap PatchSkinIcon32(int n)
{
    return PatchSkinPixmap(pSkinManager ? &pSkinManager->m_listIcons32 : nullptr, PatchSkinPlace(32, n));
}

inline QPixmap PatchSkinIcon24(int n)
{
    return PatchSkinPixmap(pSkinManager ? &pSkinManager->m_listIcons24 : nullptr, n);
}

inline QPixmap PatchSkinIcon49(int n)
{
    return PatchSkinPixmap(pSkinManager ? &pSkinManager->m_listIcons49 : nullptr, PatchSkinPlace(49, n));
}

inline QPixmap PatchSkinPicture(int n)
{
    return PatchSkinPixmap(pSkinManager ? &pSkinManager->m_listPictures : nullptr, n);
}

#endif
