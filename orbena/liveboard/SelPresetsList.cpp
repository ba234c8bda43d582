/*
 * Sets up the look of a preset list: fixed icons in a narrow column on a light background.
 */
#include "liveboard/SelPresetsList.h"

#include "widgets/OBListItemDelegate.h"

namespace orbena {

CSelPresetsList::CSelPresetsList(QWidget* pParent) : QListWidget(pParent)
{
    setViewMode(QListView::IconMode);
    setIconSize(QSize(24, 24));
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    // Parented to the list because a view does not take ownership of its delegate.
    setItemDelegate(new COBListItemDelegate(this));
    setFixedWidth(53);
    setAutoFillBackground(true);
    QPalette colours = palette();
    // Set for each group, so the background stays when the window loses focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::Base, QColor(200, 200, 215));
    setPalette(colours);
}

} // namespace orbena
