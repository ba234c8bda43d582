#include "pages/ContextMenu.h"

#include "frame/MainWndHost.h"

QPointer<QMenu> g_pContextMenu;

QMenu* NewContextMenu(QWidget* fallback)
{
    delete g_pContextMenu.data();
    g_pContextMenu = new QMenu(pMainWnd ? pMainWnd : fallback);
    return g_pContextMenu.data();
}
