// The tiles that mean the same in the colour chase and the matrix animation panes.

#include "effecteditors/ColorChaseWnd.h"

#include "effecteditors/EffectWndPattern.h"
#include "frame/OBColorConv.h"
#include "widgets/TrichroPreviewWnd.h"
#include "widgets/ColorChooser.h"

// Writes each changed tile into the effect copy and refreshes the preview as far as the change
// requires. Number, size, fade, step, loop and colour recompute the frames, while speed, intensity
// and white mode go through helpers of their own. The slider slots return early while busy is set.
// Colours travel both ways between swatches and picker, with colorLock shared by the two helpers.
void CColorChaseWnd::OnNumValueChanged(int value)
{
    if (busy)
        return;
    chase->number = value;
    colorChooser->SetVisibleColors(value);
    UpdateEffect(false);
}

void CColorChaseWnd::OnSizeValueChanged(int value)
{
    if (busy)
        return;
    chase->size = value;
    if (FadeFollowsSize()) {
        // Keeps the fade slider's own change from entering OnFadeValueChanged, so one recompute
        // follows, with size and fade both new.
        busy = true;
        ResetFadeToSize();
        busy = false;
    }
    UpdateEffect(false);
}

void CColorChaseWnd::OnFadeValueChanged(int value)
{
    if (busy)
        return;
    chase->fadeSize = value;
    // Zero means no fade: 3 stores size 3 and turns the fade on, 0 turns it off.
    chase->hasFade = value > 0;
    UpdateEffect(false);
}

void CColorChaseWnd::OnStepCoeffValueChanged(int value)
{
    if (busy)
        return;
    chase->step = value;
    UpdateEffect(false);
}

void CColorChaseWnd::OnCheckComeBack(bool bState)
{
    chase->comeBack = bState;
    UpdateEffect(false);
}

void CColorChaseWnd::OnCheckColorFade(bool bState)
{
    chase->hasFade = bState;
    chase->fadeSize = bState ? 1 : 0;
    UpdateEffect(false);
}

void CColorChaseWnd::OnCheckTimeFade(bool bState)
{
    // How the preview blends its steps: nothing to recompute, and not an edit of the effect.
    colorEffect->fadeTime = bState;
    preview->fade = bState;
}

void CColorChaseWnd::OnSpeedValueChanged(int value)
{
    if (busy)
        return;
    *stepTime = ApplyEffectSpeed(this, preview, 21, value);
}

void CColorChaseWnd::OnIntensityChanged(int value)
{
    if (busy)
        return;
    colorEffect->intensity = value;
    // This path skips UpdateEffect, so the edit is marked here.
    colorEffect->modified = true;
    ReapplyEffectIntensity(this, preview);
}

void CColorChaseWnd::OnWModeChanged(eWChanMode)
{
    ReapplyEffectIntensity(this, preview);
}

void CColorChaseWnd::OnSelColorChanged(int iSel)
{
    if (iSel >= 0 && iSel < colorChooser->m_listSwatchColors.size())
        LoadSwatchIntoPicker(this, colorLock, colorChooser->m_listSwatchColors.at(iSel));
}

void CColorChaseWnd::OnColorChanged(unsigned char ucR, unsigned char, unsigned char ucG, unsigned char,
                                    unsigned char ucB, unsigned char, unsigned char ucW, unsigned char)
{
    COBColor color;
    if (!TakePickerColor(this, colorLock, ucR, ucG, ucB, ucW, color))
        return;
    // The chooser's indices are checked against the chase's list before writing.
    for (int i : ColorSelectedSwatches(colorChooser, color))
        if (i < chase->colors.size())
            chase->colors[i] = color;
    UpdateEffect(false);
}
