/*
 * Adapts CColorPicker to the CSaColorPicker interface: red, green and blue go through its wheel,
 * white through a separate value, and its colorChanged signal is passed on as the base class's
 * own.
 */
#include "standalone/SaWheelColorPicker.h"

#include <QVBoxLayout>

#include "patch/ColorCircle.h"
#include "patch/ColorPicker.h"

CSaWheelColorPicker::CSaWheelColorPicker(QWidget* parent)
    : CSaColorPicker(parent), m_picker(new CColorPicker(false, true, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_picker);
    connect(m_picker, &CColorPicker::colorChanged, this, &CSaColorPicker::colorChanged);
}

void CSaWheelColorPicker::SetColor(const COBColor& color)
{
    m_picker->GetWheel()->SetOBColor(color, true);
    // White is written only when it differs, so repeating the same level does not reach the
    // picker's setter.
    if (m_picker->GetWValue() != color.w)
        m_picker->SetWValue(color.w);
}

COBColor CSaWheelColorPicker::Color() const
{
    const QColor rgb = m_picker->GetWheel()->GetColor();
    return COBColor(static_cast<unsigned char>(rgb.red()), static_cast<unsigned char>(rgb.green()),
                    static_cast<unsigned char>(rgb.blue()), static_cast<unsigned char>(m_picker->GetWValue()));
}

QSize CSaWheelColorPicker::sizeHint() const { return m_picker->sizeHint(); }
