#include "wizard/WizardButton.h"

#include <QMouseEvent>
#include <QPainter>

CWizardButton::CWizardButton(const QPixmap& pixmap, QWidget* parent)
    : QWidget(parent)
    , m_pixmap(pixmap)
{
    setFixedSize(52, 52);
}

void CWizardButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

void CWizardButton::mousePressEvent(QMouseEvent* event)
{
    // Taken here, so the press does not also start a drag of the dialog behind.
    event->accept();
    emit pressed();
}
