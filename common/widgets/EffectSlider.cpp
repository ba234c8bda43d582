/*
 * Keeps a number in a spin box and changes it by buttons, by typing or from the editor's fader.
 * The spin box holds the only copy of the value; its change signal reaches OnSpinBoxValueChanged,
 * which moves the attached fader and then emits valueChanged. A silent change sets m_bLocked
 * around the write, which stops that handler.
 */
#include "widgets/EffectSlider.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/EffectSliderSpinBox.h"
#include "widgets/PrecisionSlider.h"
#include "widgets/SkinManager.h"

CEffectSlider::CEffectSlider(const QString& caption, int icon, QWidget* parent)
    : CEffectControl(caption, icon, parent),
      m_rectPlus(QPoint(52, 43), QPoint(75, 66)),
      m_rectMinus(QPoint(4, 43), QPoint(27, 66))
{
    m_pSpinBox = new CEffectSliderSpinBox(this);
    connect(m_pSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &CEffectSlider::OnSpinBoxValueChanged);
}

void CEffectSlider::SetValue(int value, bool bEmit)
{
    m_bLocked = !bEmit;
    // The box signals during this call, so the lock has to be set before and cleared after.
    // Setting the value it already holds signals nothing, even with bEmit.
    m_pSpinBox->setValue(value);
    m_bLocked = false;
}

void CEffectSlider::SetMinMaxValue(int value, bool bEmit)
{
    // In a range of 10 to 50, asking for 50 twice gives 50 and then 10.
    SetValue(m_pSpinBox->value() == value ? m_pSpinBox->minimum() : value, bEmit);
}

void CEffectSlider::SetRange(int min, int max)
{
    // A value outside the new range is moved into it by the box, which reports this like any other
    // change.
    m_pSpinBox->setRange(min, max);
}

int CEffectSlider::GetValue() const
{
    return m_pSpinBox->value();
}

int CEffectSlider::GetMin() const
{
    return m_pSpinBox->minimum();
}

int CEffectSlider::GetMax() const
{
    return m_pSpinBox->maximum();
}

void CEffectSlider::OnSpinBoxValueChanged(int value)
{
    if (m_bLocked)
        return;
    // Written without emit, so that the fader does not report the value back.
    if (m_pAttachedSlider)
        m_pAttachedSlider->SetValue(value, false);
    emit valueChanged(value);
}

void CEffectSlider::mousePressEvent(QMouseEvent* event)
{
    const QPoint pt = event->pos();
    if (m_rectPlus.contains(pt)) {
        // Emitted before the step, so that an editor attaching its fader in answer has it in place
        // when the value changes.
        emit sliderPressed(this, false);
        SetValue(m_pSpinBox->value() + 1, true);
    } else if (m_rectMinus.contains(pt)) {
        emit sliderPressed(this, false);
        SetValue(m_pSpinBox->value() - 1, true);
    } else {
        // Anywhere else the press asks for a drag to begin.
        emit sliderPressed(this, true);
    }
}

void CEffectSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawBackground(p);
    if (!pSkinManager)
        return;
    p.drawPixmap(m_rectPlus.topLeft(), pSkinManager->m_listIcons24.value(60));
    p.drawPixmap(m_rectMinus.topLeft(), pSkinManager->m_listIcons24.value(61));
}
