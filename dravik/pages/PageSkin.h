#ifndef PAGESKIN_H
#define PAGESKIN_H

#include <QColor>
#include <QPixmap>

#include "widgets/SkinManager.h"

// The skin's pictures and colours as the page grid paints them: a null picture (drawn as
// nothing) or the fallback colour while no skin is loaded or past a list's end.
namespace PageSkin {

inline QPixmap At(const QList<QPixmap>& list, int i)
{
    return i >= 0 && i < list.size() ? list.at(i) : QPixmap();
}
inline QPixmap Piece(int i) { return pSkinManager ? At(pSkinManager->m_listButtons, i) : QPixmap(); }
inline QPixmap Icon16(int i) { return pSkinManager ? At(pSkinManager->m_listIcons16, i) : QPixmap(); }
inline QPixmap Icon24(int i) { return pSkinManager ? At(pSkinManager->m_listIcons24, i) : QPixmap(); }
inline QPixmap Slider(int i) { return pSkinManager ? At(pSkinManager->m_listSliders, i) : QPixmap(); }
inline QPixmap Picture(int i) { return pSkinManager ? At(pSkinManager->m_listPictures, i) : QPixmap(); }
inline QColor Color(int i, const QColor& fallback = Qt::black)
{
    if (!pSkinManager || i < 0 || i >= pSkinManager->m_listColors.size())
        return fallback;
    return pSkinManager->m_listColors.at(i);
}
inline bool IsSkin2() { return pSkinManager && pSkinManager->m_iSkin == 2; }

} // namespace PageSkin

#endif
