/*
 * Building blocks for a save menu on a set of squares: finding the square under the pointer,
 * making the save entry that carries its index, and a swappable function that executes the menu.
 */
#include "presets/SaveSquareMenu.h"

#include <QAction>

#include "frame/OBTranslate.h"
#include "widgets/SkinManager.h"

namespace {

constexpr int kSaveIcon = 3;  // of the 16-pixel sheet

} // namespace

MenuRunner ExecMenuRunner()
{
    return [](QMenu* menu, const QPoint& pos) { menu->exec(pos); };
}

int SquareAt(const QRect* squares, int count, const QPoint& pt)
{
    // The lowest index wins where squares overlap.
    for (int i = 0; i < count; i++)
        if (squares[i].contains(pt))
            return i;
    return -1;
}

QAction* AddSaveAction(QMenu& menu, int index)
{
    QAction* save = menu.addAction(GetOBWord(8));
    if (pSkinManager)
        save->setIcon(QIcon(pSkinManager->m_listIcons16.value(kSaveIcon)));
    save->setData(index);
    return save;
}
