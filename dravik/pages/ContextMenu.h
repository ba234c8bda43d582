#ifndef CONTEXTMENU_H
#define CONTEXTMENU_H

#include <QMenu>
#include <QPointer>

#include <functional>

// The one context menu of the pages area. Menus are opened with popup() and outlive the
// press that opened them, so the next one deletes the last one instead of letting them
// pile up under the main window. Null once its parent took it along.
extern QPointer<QMenu> g_pContextMenu;

// Deletes the previous context menu and makes a new empty one, a child of the main window
// (of `fallback` while there is none), held in g_pContextMenu.
QMenu* NewContextMenu(QWidget* fallback);

// Menus that run modally (the page grid's) go through RunContextMenu. When the hook is
// set it stands in for the user: it is handed each such menu in place of running it, reads
// its entries and returns the one to choose (null: the menu is dismissed); the chosen entry
// is then triggered as a click would trigger it (tests).
using OBMenuHook = std::function<QAction*(QMenu* menu, const QPoint& screenPos)>;
void SetOBMenuHook(OBMenuHook hook);
// Runs the menu modally at a screen position; the chosen entry, null when none was.
QAction* RunContextMenu(QMenu* menu, const QPoint& screenPos);

#endif
