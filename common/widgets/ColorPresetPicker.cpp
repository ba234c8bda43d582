/*
 * Hands a colour to the control's wheel as echo only, so that nothing is sent to the fixtures;
 * without a wheel it does nothing.
 */
#include "widgets/ColorPresetPicker.h"

#include "widgets/ColorCircleCtrl.h"

void CColorPresetPicker::SetWheelColor(const COBColor& color)
{
    if (CColorCircleCtrl* wheel = m_ctrl.GetColorWheel())
        wheel->SetOBColor(color, true);
}
