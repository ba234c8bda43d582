/*
 * Turns a role or a picture number into a pixmap, icon or colour of the loaded skin. A role is
 * resolved in two steps, first to one of the skin manager's lists and then to an index in it.
 * Without a skin manager, or with an index outside the list, the result is an empty picture or
 * plain grey.
 */
#include "standalone/SaPictures.h"

#include <QPushButton>

#include "frame/OBOem.h"
#include "widgets/SkinManager.h"

namespace {

const QList<QPixmap>* List(eSaSkinList list)
{
    if (!pSkinManager)
        return nullptr;
    switch (list) {
    case SA_LIST_ICONS16:
        return &pSkinManager->m_listIcons16;
    case SA_LIST_ICONS32:
        return &pSkinManager->m_listIcons32;
    case SA_LIST_ICONS52:
        return &pSkinManager->m_listIcons52;
    case SA_LIST_SLIDERS:
        return &pSkinManager->m_listSliders;
    case SA_LIST_PICTURES:
        return &pSkinManager->m_listPictures;
    // Colours are not pixmaps, so such a role has no list here and SaPixmap returns an empty
    // picture.
    case SA_LIST_COLORS:
        break;
    }
    return nullptr;
}

} // namespace

QPixmap SaPixmap(eSaSkinRole role)
{
    const QList<QPixmap>* list = List(GetSaSkinList(role));
    return list ? list->value(GetSaSkinIndex(role)) : QPixmap();
}

QIcon SaIcon(eSaSkinRole role) { return QIcon(SaPixmap(role)); }

QColor SaColor(eSaSkinRole role)
{
    if (pSkinManager && GetSaSkinList(role) == SA_LIST_COLORS)
        return pSkinManager->m_listColors.value(GetSaSkinIndex(role), QColor(128, 128, 128));
    return QColor(128, 128, 128);
}

QIcon SaSkinIcon(int size, int index)
{
    if (!pSkinManager)
        return QIcon();
    // A size between the two, such as 24, takes the 32-pixel list.
    const QList<QPixmap>& list = size <= 16 ? pSkinManager->m_listIcons16 : pSkinManager->m_listIcons32;
    return QIcon(list.value(index));
}

QPixmap SaSkinPixmap16(int index) { return pSkinManager ? pSkinManager->m_listIcons16.value(index) : QPixmap(); }

QColor SaAreaColor(int area)
{
    static const QColor dravik[5] = {{200, 200, 255}, {200, 255, 200}, {255, 200, 200}, {255, 255, 200}, {200, 255, 255}};
    static const QColor orbena[5] = {{200, 200, 255}, {255, 200, 255}, {255, 200, 200}, {255, 255, 200}, {200, 255, 255}};
    // An area outside 0 to 4 gets a light grey instead of reading past the table.
    if (area < 0 || area >= 5)
        return QColor(240, 240, 240);
    return IsOrbena() ? orbena[area] : dravik[area];
}

QPushButton* SaFlatButton(const QIcon& icon, int size, QWidget* parent)
{
    auto* button = new QPushButton(icon, QString(), parent);
    button->setFlat(true);
    button->setFixedSize(size, size);
    button->setIconSize(QSize(size, size));
    return button;
}
