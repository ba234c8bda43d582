/*
 * Puts a time together from three spin boxes, with the hour fixed at 0. A change in any box goes
 * through a slot that sends the whole time as `timeChanged`. Milliseconds are rounded down to a
 * step of 40: at once in the signal of their own box, and in the box itself when its editing ends.
 */
#include "widgets/SpinBoxTimeEdit.h"

#include <QHBoxLayout>
#include <QSpinBox>

namespace {

QSpinBox* TimeBox(int max, int step, const QString& suffix, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(0, max);
    box->setSingleStep(step);
    box->setSuffix(suffix);
    // Each box wraps by itself, without a carry: a step up from 59 seconds gives 0 and leaves the
    // minutes alone.
    box->setWrapping(true);
    return box;
}

} // namespace

CSpinBoxTimeEdit::CSpinBoxTimeEdit(QWidget* parent, bool shortMinutes) : QWidget(parent)
{
    m_pMin = TimeBox(shortMinutes ? 43 : 59, 1, QStringLiteral(" m"), this);
    m_pSec = TimeBox(59, 1, QStringLiteral(" s"), this);
    m_pMs = TimeBox(960, 40, QString(), this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pMin);
    layout->addWidget(m_pSec);
    layout->addWidget(m_pMs);
    connect(m_pMin, QOverload<int>::of(&QSpinBox::valueChanged), this, &CSpinBoxTimeEdit::OnEditTimeChanged);
    connect(m_pSec, QOverload<int>::of(&QSpinBox::valueChanged), this, &CSpinBoxTimeEdit::OnEditTimeChanged);
    connect(m_pMs, QOverload<int>::of(&QSpinBox::valueChanged), this, &CSpinBoxTimeEdit::OnEditMsChanged);
    connect(m_pMs, &QAbstractSpinBox::editingFinished, this, &CSpinBoxTimeEdit::OnEditMsFinished);
}

CSpinBoxTimeEdit::~CSpinBoxTimeEdit()
{
    // A box with the focus finishes its entry while the widget base hides it: by then
    // this editor is gone, so it must not hear of it.
    for (QSpinBox* box : {m_pMin, m_pSec, m_pMs})
        box->disconnect(this);
}

QTime CSpinBoxTimeEdit::time() const
{
    return QTime(0, m_pMin->value(), m_pSec->value(), m_pMs->value());
}

// The hour is dropped and a value above a box's maximum is clamped, so 999 ms becomes 960. Going
// from 1 m 30 s to 2 m 10 s, a listener first hears 2 m 30 s.
void CSpinBoxTimeEdit::setTime(const QTime& time)
{
    m_pMin->setValue(time.minute());
    m_pSec->setValue(time.second());
    m_pMs->setValue(time.msec());
}

void CSpinBoxTimeEdit::OnEditTimeChanged(int)
{
    emit timeChanged(time());
}

void CSpinBoxTimeEdit::OnEditMsChanged(int value)
{
    // The integer division drops the remainder: 119 / 40 * 40 gives 80.
    emit timeChanged(QTime(0, m_pMin->value(), m_pSec->value(), value / 40 * 40));
}

void CSpinBoxTimeEdit::OnEditMsFinished()
{
    // A value that rounding changes is set anew and so sends one more `timeChanged`, with the same
    // rounded time.
    m_pMs->setValue(m_pMs->value() / 40 * 40);
}
