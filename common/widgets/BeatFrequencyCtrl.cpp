/*
 * A spin box without buttons for tempos from 0 to 999, set directly or worked out from counted
 * beats.
 */
#include "widgets/BeatFrequencyCtrl.h"

#include "widgets/BeatFrequencyLineEdit.h"

CBeatFrequencyCtrl::CBeatFrequencyCtrl(QWidget* parent) : QSpinBox(parent), m_edit(new CBeatFrequencyLineEdit(this))
{
    setLineEdit(m_edit);
    setRange(0, 999);
    setValue(0);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setFixedWidth(40);
    connect(m_edit, &CBeatFrequencyLineEdit::pressed, this, &CBeatFrequencyCtrl::OnPressed);
}

void CBeatFrequencyCtrl::Refresh(int bpm)
{
    setValue(bpm);
}

void CBeatFrequencyCtrl::Refresh(int periodMs, int beats)
{
    // Keeps the division below from a zero period; the shown tempo then stays. 4 beats in 2000 ms
    // give 120.
    if (periodMs <= 0)
        return;
    setValue(int(float(beats) / float(periodMs) * 60000.0f));
}

void CBeatFrequencyCtrl::OnPressed()
{
    selectAll();
}
