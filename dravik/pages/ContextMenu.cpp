/*
 * Keeps a single context menu alive for the pages and runs modal menus, through a replaceable hook
 * when one is set.
 */
#include "pages/ContextMenu.h"

#include "frame/MainWndHost.h"

QPointer<QMenu> g_pContextMenu;

QMenu* NewContextMenu(QWidget* fallback)
{
    delete g_pContextMenu.data();
    g_pContextMenu = new QMenu(pMainWnd ? pMainWnd : fallback);
    return g_pContextMenu.data();
}

namespace {

OBMenuHook& MenuHook()
{
    static OBMenuHook hook;
    return hook;
}

} // namespace

void SetOBMenuHook(OBMenuHook hook)
{
    MenuHook() = std::move(hook);
}

QAction* RunContextMenu(QMenu* menu, const QPoint& screenPos)
{
    if (!menu)
        return nullptr;
    if (!MenuHook())
        return menu->exec(screenPos);
    // A copy, so the running hook survives a call to SetOBMenuHook from inside it.
    const OBMenuHook hook = MenuHook();
    QAction* chosen = hook(menu, screenPos);
    if (chosen && chosen->isEnabled())
        chosen->trigger();
    return chosen;
}
