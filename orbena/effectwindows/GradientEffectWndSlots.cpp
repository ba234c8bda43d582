// The gradient editor's handlers: pegs, colours, length, type, direction and intensity.

#include "effectwindows/GradientEffectWnd.h"

#include <QPushButton>

#include "effects/EffectColorPicker.h"
#include "effects/EffectGenerator.h"
#include "widgets/ColorChooser.h"
#include "widgets/GradientCtrl.h"

namespace orbena {

bool CGradientEffectWnd::IsInnerPeg(int peg) const
{
    return peg > 0 && peg < gradientCtrl->m_listPositions.size() - 1;
}

void CGradientEffectWnd::OnSelPegChanged(int iPeg)
{
    if (!colorPicker || iPeg < 0) {
        deleteBtn->setEnabled(false);
        return;
    }
    const int selected = gradientCtrl->m_iSelPeg;
    const COBColor color = selected >= 0 && selected < gradientCtrl->m_listColors.size()
                               ? gradientCtrl->m_listColors.at(selected)
                               : COBColor(0, 0, 0, 0);
    settingColor = true;
    colorPicker->SetWheelColor(color);
    settingColor = false;
    deleteBtn->setEnabled(IsInnerPeg(iPeg));
}

void CGradientEffectWnd::OnSelPegMoved(int)
{
    UpdateEffect(false);
}

void CGradientEffectWnd::OnColorChanged(unsigned char ucR, unsigned char, unsigned char ucG, unsigned char,
                                        unsigned char ucB, unsigned char, unsigned char ucW, unsigned char)
{
    if (settingColor)
        return;
    const COBColor color = PickerColor(colorPicker ? colorPicker->GetColorType() : COLOR_RGB, ucR, ucG, ucB, ucW);
    const int peg = gradientCtrl->m_iSelPeg;
    if (peg >= 0 && peg < gradientCtrl->m_listColors.size()) {
        gradientCtrl->m_listColors[peg] = color;
        gradientCtrl->update();
    }
    UpdateEffect(false);
}

void CGradientEffectWnd::OnDelete()
{
    const int peg = gradientCtrl->m_iSelPeg;
    if (IsInnerPeg(peg)) {
        gradientCtrl->m_iSelPeg = -1;
        gradientCtrl->m_listPositions.removeAt(peg);
        gradientCtrl->m_listColors.removeAt(peg);
        if (peg < gradientCtrl->m_listPegRects.size())
            gradientCtrl->m_listPegRects.removeAt(peg);
        gradientCtrl->update();
    }
    UpdateEffect(false);
    deleteBtn->setEnabled(false);
}

void CGradientEffectWnd::OnTimeChanged(int ms)
{
    // No minimum: a gradient of 0 ms is a single frame.
    gradientCtrl->m_iLength = ms;
    gradientCtrl->UpdateTimeRange();
    if (gradient)
        gradient->length = ms;
    UpdateEffect(true);
}

void CGradientEffectWnd::Rescale()
{
    if (!gradient)
        return;
    busy = true;
    generator->UpdateEffectIntensity();
    busy = false;
}

void CGradientEffectWnd::OnIntensityChanged(int value)
{
    if (gradient)
        gradient->intensity = value;
    Rescale();
}

void CGradientEffectWnd::OnWModeChanged(eWChanMode)
{
    // The generator reads the white mode from the settings.
    Rescale();
}

void CGradientEffectWnd::OnClickedStatic(bool)
{
    if (gradient)
        gradient->gradType = 0;
    UpdateEffect(true);
}

void CGradientEffectWnd::OnClickedDynamic(bool)
{
    if (gradient)
        gradient->gradType = 1;
    UpdateEffect(true);
}

void CGradientEffectWnd::OnDirectionChanged(eFullDirection eDir)
{
    if (gradient)
        gradient->direction = eDir;
    UpdateEffect(false);
}

} // namespace orbena
