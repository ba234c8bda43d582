/*
 * Passes the focus event to the base class before it announces the gain, and recolours the inner
 * line edit from the skin's style list.
 */
#include "widgets/FocusSpinBox.h"

#include <QLineEdit>

#include "widgets/SkinManager.h"

CFocusSpinBox::CFocusSpinBox(QWidget* parent) : QSpinBox(parent)
{
}

void CFocusSpinBox::Deselect()
{
    lineEdit()->deselect();
}

void CFocusSpinBox::SetFocusColor(bool focused)
{
    m_bFocusColor = focused;
    if (pSkinManager)
        lineEdit()->setStyleSheet(pSkinManager->m_listStyles.value(focused ? 10 : 9));
}

void CFocusSpinBox::focusInEvent(QFocusEvent* event)
{
    QSpinBox::focusInEvent(event);
    emit focusChanged();
}
