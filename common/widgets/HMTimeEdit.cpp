/*
 * Joins two number boxes into one time of day. A change in either box leads to a slot that reads
 * both and sends the combined time, with seconds and milliseconds at zero.
 */
#include "widgets/HMTimeEdit.h"

#include <QHBoxLayout>
#include <QSpinBox>

CHMTimeEdit::CHMTimeEdit(QWidget* parent) : QWidget(parent)
{
    m_pHour = new QSpinBox(this);
    m_pHour->setRange(0, 23);
    m_pHour->setSuffix(QStringLiteral(" h"));
    // Stepping up from 23 gives 0; nothing is carried between the boxes.
    m_pHour->setWrapping(true);
    m_pMin = new QSpinBox(this);
    m_pMin->setRange(0, 59);
    m_pMin->setSuffix(QStringLiteral(" m"));
    m_pMin->setWrapping(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pHour);
    layout->addWidget(m_pMin);
    connect(m_pHour, QOverload<int>::of(&QSpinBox::valueChanged), this, &CHMTimeEdit::OnEditHourChanged);
    connect(m_pMin, QOverload<int>::of(&QSpinBox::valueChanged), this, &CHMTimeEdit::OnEditMinChanged);
}

QTime CHMTimeEdit::time() const
{
    return QTime(m_pHour->value(), m_pMin->value(), 0, 0);
}

void CHMTimeEdit::setTime(const QTime& time)
{
    // Each box that changes reports by itself: going from 10:20 to 11:30 sends 11:20 first, then
    // 11:30.
    m_pHour->setValue(time.hour());
    m_pMin->setValue(time.minute());
}

void CHMTimeEdit::OnEditHourChanged(int)
{
    emit timeChanged(time());
}

void CHMTimeEdit::OnEditMinChanged(int)
{
    emit timeChanged(time());
}
