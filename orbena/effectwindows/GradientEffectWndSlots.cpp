// The gradient editor's handlers: pegs, colours, length, type, direction and intensity.

#include "effectwindows/GradientEffectWnd.h"

#include <QPushButton>

#include "effects/EffectColorPicker.h"
#include "effects/EffectGenerator.h"
#include "widgets/ColorChooser.h"
#include "widgets/GradientCtrl.h"

namespace orbena {

void CGradientEffectWnd::OnSelPegChanged(int iPeg)
{
    if (!SelectPeg(iPeg, colorPicker != nullptr))
        return;
    // While settingColor is set, OnColorChanged returns at once, so a colour reported during this
    // call is not written back to the peg and no frames are recomputed.
    settingColor = true;
    colorPicker->SetWheelColor(gradientCtrl->SelectedColor());
    settingColor = false;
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
    // Without a picker the channels are read as plain RGB. The four unnamed parameters play no
    // part in the result.
    const COBColor color = PickerColor(colorPicker ? colorPicker->GetColorType() : COLOR_RGB, ucR, ucG, ucB, ucW);
    gradientCtrl->SetSelectedColor(color);
    UpdateEffect(false);
}

void CGradientEffectWnd::OnDelete()
{
    // The peg goes first, so that UpdateEffect works from the pegs that remain.
    gradientCtrl->DeleteSelectedPeg();
    UpdateEffect(false);
    deleteBtn->setEnabled(false);
}

void CGradientEffectWnd::OnTimeChanged(int ms)
{
    // No minimum: a gradient of 0 ms is a single frame.
    ShowLength(ms);
    if (gradient)
        gradient->length = ms;
    // A new length restarts a dynamic gradient at its first step. Peg moves, colours and direction
    // pass false instead and keep the play position as long as it fits the new steps.
    UpdateEffect(true);
}

void CGradientEffectWnd::OnIntensityChanged(int value)
{
    if (!gradient)
        return;
    gradient->intensity = value;
    Rescale();
}

void CGradientEffectWnd::OnWModeChanged(eWChanMode)
{
    // The generator reads the white mode from the settings.
    if (gradient)
        Rescale();
}

// The button's state is ignored: a click on the type already chosen also restarts the effect.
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
