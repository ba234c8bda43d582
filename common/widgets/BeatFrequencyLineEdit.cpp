/*
 * Reports a mouse press after QLineEdit has handled it, so a listener's selection survives.
 */
#include "widgets/BeatFrequencyLineEdit.h"

CBeatFrequencyLineEdit::CBeatFrequencyLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setStyleSheet(QStringLiteral("QLineEdit {}"));
}

void CBeatFrequencyLineEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    emit pressed();
}
