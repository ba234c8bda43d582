/*
 * Turns a key event into accept or reject of the dialog, then marks the event accepted whatever
 * the key.
 */
#include "widgets/ToolDialogKeys.h"

#include <QDialog>
#include <QKeyEvent>

void HandleToolDialogKey(QDialog* pDialog, QKeyEvent* pEvent)
{
    switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pDialog->accept();
        break;
    case Qt::Key_Escape:
        pDialog->reject();
        break;
    default:
        break;
    }
    pEvent->accept();
}
