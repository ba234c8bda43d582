// The gradient pane: pegs, colours, time, type, direction and intensity.

#include "effecteditors/GradientEffectWnd.h"

#include <QPushButton>

#include "effecteditors/EffectWndPattern.h"
#include "effects/EffectGenerator.h"
#include "frame/OBColorConv.h"
#include "widgets/GradientCtrl.h"
#include "widgets/SMsTimeEdit.h"

void CGradientEffectWnd::OnSelPegChanged(int iPeg)
{
    // The colour is loaded when SelectPeg answers true. `colorLock` is set during the loading, so
    // the picker's echo ends at the check in OnColorChanged instead of being written to the peg.
    if (SelectPeg(iPeg, colorPicker != nullptr))
        LoadSwatchIntoPicker(this, colorLock, gradientCtrl->SelectedColor());
}

void CGradientEffectWnd::OnSelPegMoved(int)
{
    // Dragging a peg recomputes without a reset, so the playback does not jump back to the start
    // at each move.
    UpdateEffect(false);
}

void CGradientEffectWnd::OnDelete()
{
    gradientCtrl->DeleteSelectedPeg();
    UpdateEffect(false);
    deleteBtn->setEnabled(false);
}

void CGradientEffectWnd::OnColorChanged(unsigned char ucR, unsigned char, unsigned char ucG, unsigned char,
                                        unsigned char ucB, unsigned char, unsigned char ucW, unsigned char)
{
    COBColor color;
    if (!TakePickerColor(this, colorLock, ucR, ucG, ucB, ucW, color))
        return;
    gradientCtrl->SetSelectedColor(color);
    UpdateEffect(false);
}

void CGradientEffectWnd::TakeLength(int nTime)
{
    // Neither recomputes nor reports; both callers follow with UpdateEffect(true).
    effect->length = nTime;
    ShowLength(nTime);
}

void CGradientEffectWnd::OnTimeChanged(int nTime)
{
    TakeLength(nTime);
    UpdateEffect(true);
    emit effectLenChanged(nTime);
}

void CGradientEffectWnd::SetEffectLen(int nLen)
{
    TakeLength(nLen);
    // The length comes from outside, so the time field has to be brought into line here.
    timeEdit->setTime(nLen);
    UpdateEffect(true);
}

void CGradientEffectWnd::OnIntensityChanged(int value)
{
    effect->intensity = value;
    effect->modified = true;
    // The frames are rescaled, not recomputed, so the effect must hold the new intensity first.
    Rescale();
}

void CGradientEffectWnd::OnWModeChanged(eWChanMode)
{
    Rescale();
}

void CGradientEffectWnd::OnGradientTypeChanged(int index)
{
    effect->gradType = index;
    UpdateEffect(true);
}

void CGradientEffectWnd::OnDirectionChanged(eFullDirection eDir)
{
    effect->direction = eDir;
    UpdateEffect(false);
}
