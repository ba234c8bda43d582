#ifndef CONTEXTMENU_H
#define CONTEXTMENU_H

#include <QMenu>
#include <QPointer>

// The one context menu of the pages area. Menus are opened with popup() and outlive the
// press that opened them, so the next one deletes the last one instead of letting them
// pile up under the main window. Null once its parent took it along.
extern QPointer<QMenu> g_pContextMenu;

// Deletes the previous context menu and makes a new empty one, a child of the main window
// (of `fallback` while there is none), held in g_pContextMenu.
QMenu* NewContextMenu(QWidget* fallback);

#endif
