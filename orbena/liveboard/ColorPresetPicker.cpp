/*
 * Stands between an effect editor and the colour control: the control's signals are passed on
 * unchanged, and the editor's calls go to the control. SetWheelColor sets the colour silently, so
 * the editor gets no echo.
 */
#include "liveboard/ColorPresetPicker.h"

#include "liveboard/ColorPresetCtrl.h"

namespace orbena {

CColorPresetPicker::CColorPresetPicker(CColorPresetCtrl* pCtrl) : IEffectColorPicker(pCtrl), m_pCtrl(pCtrl)
{
    connect(pCtrl, &CColorPresetCtrl::colorChanged, this, &IEffectColorPicker::colorChanged);
    connect(pCtrl, &CColorPresetCtrl::wModeChanged, this, &IEffectColorPicker::wModeChanged);
}

void CColorPresetPicker::SetWheelColor(const COBColor& color)
{
    m_pCtrl->GetColorWheel()->SetOBColor(color, true);
}

bool CColorPresetPicker::HasWhite() const
{
    return m_pCtrl->HasWhite();
}

obColorType CColorPresetPicker::GetColorType() const
{
    return m_pCtrl->GetColorType();
}

} // namespace orbena
