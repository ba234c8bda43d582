/*
 * Builds the jump list afresh for each edit from the show's current area, and returns null before
 * any combo is made when the show, area or row does not resolve.
 */
#include "scenes/ComboJumpDelegate.h"

#include <QComboBox>

#include "engine/Scene.h"
#include "engine/Show.h"
#include "frame/OBTranslate.h"

namespace orbena {

CComboJumpDelegate::CComboJumpDelegate(QObject* parent) : CComboBoxDelegate(parent)
{
}

QWidget* CComboJumpDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (!pShow)
        return nullptr;
    const int area = pShow->mainWndFlags.curArea;
    if (area < 0 || area >= pShow->areas.size())
        return nullptr;
    const QList<CScene*>& scenes = pShow->areas.at(area);
    const int row = index.row();
    if (row < 0 || row >= scenes.size())
        return nullptr;
    CScene* scene = scenes.at(row);
    if (scene->loops == 0)
        return nullptr;
    auto* combo = new QComboBox(parent);
    combo->addItem(GetOBWord(135));
    combo->addItem(GetOBWord(372));
    combo->addItem(GetOBWord(3));
    // Skipping the edited scene shifts the later ones: with three scenes and row 1, entry 3 is
    // scene 0 and entry 4 is scene 2.
    for (CScene* other : scenes)
        if (other != scene)
            combo->addItem(other->name);
    return combo;
}

} // namespace orbena
