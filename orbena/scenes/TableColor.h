#ifndef ORBENA_TABLECOLOR_H
#define ORBENA_TABLECOLOR_H

#include <QAbstractItemView>

#include "widgets/SkinManager.h"

namespace orbena {

// The skin's colour `index` on a table: skin 1 alternates its rows with it, the other skin
// highlights the selection with it.
inline void ApplyTableColor(QAbstractItemView* table, int index)
{
    if (!pSkinManager || index >= pSkinManager->m_listColors.size())
        return;
    QPalette pal = table->palette();
    const QColor color = pSkinManager->m_listColors.at(index);
    if (pSkinManager->m_iSkin == 1) {
        pal.setColor(QPalette::AlternateBase, color);
    } else {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(group, QPalette::Highlight, color);
    }
    table->setPalette(pal);
}

} // namespace orbena

#endif
