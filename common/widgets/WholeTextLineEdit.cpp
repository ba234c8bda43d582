/*
 * Selects the whole text on focus, but for a mouse click waits until the release, because the
 * press handled after the focus event would clear a selection made there.
 */
#include "widgets/WholeTextLineEdit.h"

#include <QFocusEvent>
#include <QMouseEvent>

CWholeTextLineEdit::CWholeTextLineEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
}

void CWholeTextLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason)
        m_bSelectOnRelease = true;
    else if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        selectAll();
}

void CWholeTextLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (m_bSelectOnRelease && !hasSelectedText())
        selectAll();
    // Cleared on every release, so later clicks in the focused field only place the cursor.
    m_bSelectOnRelease = false;
}
