/*
 * Edits a time through two spin boxes and converts between milliseconds and QTime. A change in
 * either box emits timeChanged with both values.
 */
#include "patch/TimeEdit.h"

#include <QHBoxLayout>
#include <QSpinBox>

CTimeEdit::CTimeEdit(QWidget* parent) : QWidget(parent), m_pSec(new QSpinBox(this)), m_pMs(new QSpinBox(this))
{
    m_pSec->setRange(0, 59);
    m_pSec->setWrapping(true);
    m_pSec->setSuffix(QStringLiteral(" s"));
    m_pMs->setRange(0, 999);
    m_pMs->setWrapping(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pSec);
    layout->addWidget(m_pMs);
    connect(m_pSec, QOverload<int>::of(&QSpinBox::valueChanged), this, &CTimeEdit::OnEditSecChanged);
    connect(m_pMs, QOverload<int>::of(&QSpinBox::valueChanged), this, &CTimeEdit::OnEditMsChanged);
}

QTime CTimeEdit::time() const
{
    return QTime(0, 0, m_pSec->value(), m_pMs->value());
}

void CTimeEdit::setTime(const QTime& time)
{
    // When both values change, timeChanged comes twice, the first time with the new seconds and
    // the old milliseconds.
    m_pSec->setValue(time.second());
    m_pMs->setValue(time.msec());
}

void CTimeEdit::OnEditSecChanged(int)
{
    emit timeChanged(time());
}

void CTimeEdit::OnEditMsChanged(int)
{
    emit timeChanged(time());
}

QTime TimeOfMs(int ms)
{
    // 3661234 ms gives 0:01:01.234: 61 minutes wrap to 1, and the hour is dropped.
    return QTime(0, ms / 60000 % 60, ms % 60000 / 1000, ms % 1000);
}

int GetTime(const QTime& time)
{
    return time.minute() * 60000 + time.second() * 1000 + time.msec();
}
