/*
 * Forwards an effect editor's requests to a colour preset control and passes the control's signals
 * back, keeping no colour or tool state of its own.
 */
#include "presets/ColorPresetPicker.h"

#include "presets/ColorPresetCtrl.h"

CColorPresetPicker::CColorPresetPicker(CColorPresetCtrl* pCtrl) : IEffectColorPicker(pCtrl), m_pCtrl(pCtrl)
{
    // The signals are chained directly to the interface's signals, so whoever listens to the
    // picker hears the control without a slot in between.
    connect(pCtrl, &CColorPresetCtrl::colorChanged, this, &IEffectColorPicker::colorChanged);
    connect(pCtrl, &CColorPresetCtrl::wModeChanged, this, &IEffectColorPicker::wModeChanged);
}

ePaintToolType CColorPresetPicker::GetPaintTool() const
{
    return m_pCtrl->GetPaintTool();
}

ePaintToolType CColorPresetPicker::GetLastPaintTool() const
{
    return m_pCtrl->GetLastPaintTool();
}

void CColorPresetPicker::SelectPaintTool(ePaintToolType tool)
{
    m_pCtrl->SelectPaintTool(tool);
}

// The colour goes straight to the wheel, not through the control's sliders.
void CColorPresetPicker::SetWheelColor(const COBColor& color)
{
    m_pCtrl->GetWheel()->SetOBColor(color, true);
}

bool CColorPresetPicker::HasWhite() const
{
    return m_pCtrl->HasWhite();
}

obColorType CColorPresetPicker::GetColorType() const
{
    return m_pCtrl->GetColorType();
}
