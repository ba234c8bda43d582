#ifndef OBCONTEXTMENU_H
#define OBCONTEXTMENU_H

#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QPoint;
class QWidget;

// The one context menu of the pages area. Whoever opens a menu builds it with
// NewContextMenu, which deletes the previous one first, and runs it with RunContextMenu;
// it stays alive until the next one replaces it. Null once its parent went.
extern QPointer<QMenu> g_pContextMenu;

// When set, the hook stands in for the user: it is handed each menu in place of running
// it, reads its entries and returns the one to choose (null: the menu is dismissed). The
// chosen entry is then triggered as a click would trigger it (tests).
using OBMenuHook = std::function<QAction*(QMenu* menu, const QPoint& screenPos)>;
void SetOBMenuHook(OBMenuHook hook);

// Deletes the previous context menu and makes a new empty one, parented to the main
// window (to `fallback` when there is none).
QMenu* NewContextMenu(QWidget* fallback);
// Runs the menu modally at a screen position; the chosen entry, null when none was.
QAction* RunContextMenu(QMenu* menu, const QPoint& screenPos);

#endif
