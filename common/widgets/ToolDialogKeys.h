#ifndef TOOLDIALOGKEYS_H
#define TOOLDIALOGKEYS_H

class QDialog;
class QKeyEvent;

// The kit's tool dialogs take Return as OK and Escape as Cancel and swallow every other
// key that reaches them, so that no key falls through to the main window's shortcuts.
void HandleToolDialogKey(QDialog* pDialog, QKeyEvent* pEvent);

#endif
