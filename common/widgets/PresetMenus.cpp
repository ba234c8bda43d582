/*
 * Builds and runs the small pop-up menus of the preset rows and 16-bit controls, and finds which
 * square a point hits.
 */
#include "widgets/PresetMenus.h"

#include <QAction>
#include <QCursor>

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
    for (int i = 0; i < count; i++)
        if (squares[i].contains(pt))
            return i;
    return -1;
}

QAction* AddSaveAction(QMenu& menu, int index)
{
    QAction* save = menu.addAction(GetOBWord(8));
    // Without a skin manager the entry has no icon; value() gives an empty pixmap when the list is
    // too short.
    if (pSkinManager)
        save->setIcon(QIcon(pSkinManager->m_listIcons16.value(kSaveIcon)));
    save->setData(index);
    return save;
}

void RunFineTriggerMenu(QWidget* owner, const std::function<void()>& coarse, const std::function<void()>& fine,
                        const MenuRunner& run)
{
    // The menu lives on the stack, so `run` must not return before the user has chosen.
    QMenu menu(owner);
    QObject::connect(menu.addAction(QStringLiteral("MSB")), &QAction::triggered, owner, coarse);
    QObject::connect(menu.addAction(QStringLiteral("LSB")), &QAction::triggered, owner, fine);
    run(&menu, QCursor::pos());
}
