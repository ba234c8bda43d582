#ifndef DIALOGKEYS_H
#define DIALOGKEYS_H

#include <QKeyEvent>

// The keys of the tool dialogs that take no typing of their own: Return is OK, Escape is
// Cancel, and every other key (the keypad's Enter too) is swallowed, so that no default
// button or focus chain acts behind the dialog's back.
template <typename Ok, typename Cancel>
void HandleOkCancelKeys(QKeyEvent* event, Ok ok, Cancel cancel)
{
    if (event->key() == Qt::Key_Return)
        ok();
    else if (event->key() == Qt::Key_Escape)
        cancel();
    event->accept();
}

#endif
