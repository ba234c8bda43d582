/*
 * Draws one of two skin pictures and flips its state on the mouse press, without waiting for the
 * release. The signal follows the flip, so a slot reads the new state from IsChecked().
 */
#include "wizard/WizardCheckBox.h"

#include "widgets/SkinManager.h"

#include <QMouseEvent>
#include <QPainter>

CWizardCheckBox::CWizardCheckBox(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(32, 32);
}

void CWizardCheckBox::SetChecked(bool checked)
{
    m_bChecked = checked;
    update();
}

void CWizardCheckBox::paintEvent(QPaintEvent*)
{
    if (!pSkinManager)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, pSkinManager->m_listIcons32[m_bChecked ? 88 : 89]);
}

void CWizardCheckBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    m_bChecked = !m_bChecked;
    update();
    emit pressed();
}
