// The colour chase pane: what each control does to the edited effect.

#include "effecteditors/TrichroEffectWnd.h"

#include <algorithm>

#include "effecteditors/EffectWndPattern.h"
#include "effecteditors/TrichroPreviewWnd.h"
#include "effects/EffectGenerator.h"
#include "widgets/ColorChooser.h"
#include "widgets/EffectSlider.h"

// The number of swatches shown follows the slider, and the frames are then recomputed with the new
// count.
void CTrichroEffectWnd::OnNumValueChanged(int value)
{
    if (busy)
        return;
    effect->number = value;
    colorChooser->SetVisibleColors(value);
    UpdateEffect(false);
}

void CTrichroEffectWnd::OnSizeValueChanged(int value)
{
    if (busy)
        return;
    effect->size = value;
    if (effect->trichroType == TRICHRO_WAVE) {
        // For a wave the fade depends on the size. Slider signals raised during the reset return
        // early under busy, so the frames are recomputed once, by the call below.
        busy = true;
        ResetWaveFade();
        busy = false;
    }
    UpdateEffect(false);
}

// A size of 0 also switches the fade off: 3 gives hasFade true, 0 gives false.
void CTrichroEffectWnd::OnFadeValueChanged(int value)
{
    if (busy)
        return;
    effect->fadeSize = value;
    effect->hasFade = value > 0;
    UpdateEffect(false);
}

void CTrichroEffectWnd::OnStepCoeffValueChanged(int value)
{
    if (busy)
        return;
    effect->step = value;
    UpdateEffect(false);
}

void CTrichroEffectWnd::OnCheckComeBack(bool bState)
{
    effect->comeBack = bState;
    UpdateEffect(false);
}

void CTrichroEffectWnd::OnCheckParam(bool bState)
{
    effect->continuous = bState;
    UpdateEffect(false);
}

// The check box has no size of its own, so it writes 1 or 0 and keeps hasFade and fadeSize in
// agreement; a larger size set before is lost.
void CTrichroEffectWnd::OnCheckColorFade(bool bState)
{
    effect->hasFade = bState;
    effect->fadeSize = bState ? 1 : 0;
    UpdateEffect(false);
}

void CTrichroEffectWnd::OnCheckTimeFade(bool bState)
{
    // How the preview blends its steps: nothing to recompute, and not an edit of the chase.
    effect->fadeTime = bState;
    preview->fade = bState;
}

void CTrichroEffectWnd::OnDirectionChanged(eDirection eDir)
{
    if (eDir == DIR_LEFT)
        effect->sens = true;
    else if (eDir == DIR_RIGHT)
        effect->sens = false;
    UpdateEffect(false);
}

void CTrichroEffectWnd::OnSpeedValueChanged(int value)
{
    if (busy)
        return;
    // The helper returns the step time to keep; UpdateEffect is not called here, since the order
    // of the colours does not depend on speed.
    effect->fade = ApplyEffectSpeed(this, preview, 21, value);
}

void CTrichroEffectWnd::OnIntensityChanged(int value)
{
    if (busy)
        return;
    effect->intensity = value;
    // This handler does not go through UpdateEffect, so it marks the edit itself.
    effect->modified = true;
    ReapplyEffectIntensity(this, preview);
}

void CTrichroEffectWnd::OnWModeChanged(eWChanMode)
{
    ReapplyEffectIntensity(this, preview);
}

void CTrichroEffectWnd::OnSelColorChanged(int iSel)
{
    // The index may be -1 or past the end, and at() requires a valid one.
    if (iSel >= 0 && iSel < colorChooser->m_listSwatchColors.size())
        LoadSwatchIntoPicker(this, colorLock, colorChooser->m_listSwatchColors.at(iSel));
}

void CTrichroEffectWnd::OnColorChanged(unsigned char ucR, unsigned char, unsigned char ucG, unsigned char,
                                       unsigned char ucB, unsigned char, unsigned char ucW, unsigned char)
{
    COBColor color;
    // A false result means there is no colour to take, and neither swatches nor effect are
    // touched.
    if (!TakePickerColor(this, colorLock, ucR, ucG, ucB, ucW, color))
        return;
    for (int i : SelectedSwatches(colorChooser)) {
        colorChooser->m_listSwatchColors[i] = color;
        // The chooser can hold more swatches than the effect has colours, so the effect's list
        // needs its own bound.
        if (i < effect->colors.size())
            effect->colors[i] = color;
    }
    colorChooser->update();
    UpdateEffect(false);
}
