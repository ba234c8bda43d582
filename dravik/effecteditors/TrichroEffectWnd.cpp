/*
 * Builds the colour chase pane and swaps its preview between a row of fixtures and a matrix. The
 * constructor edits a copy of the given effect, hands it to the generator and lets the base class
 * reach it through colorEffect, chase and stepTime. Picking a type in the combo looks up the tiles
 * that type shows, lays them out and recomputes the frames. UpdateSelection stops the preview,
 * binds or releases the matrix, exchanges the preview if its kind has to change, then recomputes
 * and plays. The busy flag keeps the code's own changes to the controls from being taken for user
 * edits.
 */
#include "effecteditors/TrichroEffectWnd.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>

#include "effecteditors/EffectWndPattern.h"
#include "widgets/MatrixPreviewWnd.h"
#include "widgets/TrichroPreviewWnd.h"
#include "effects/EffectGenerator.h"
#include "effects/EffectTypeTables.h"
#include "frame/OBTranslate.h"
#include "show/Show.h"
#include "widgets/ColorChooser.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/EffectCheckBox.h"
#include "widgets/EffectDirection.h"
#include "widgets/EffectSlider.h"

namespace {

// The step time of a new chase, ms.
constexpr int kDefaultStepTime = 120;

} // namespace

CTrichroEffectWnd::CTrichroEffectWnd(CTrichroEffect* given, CEffectGenerator* gen, QWidget* parent)
    : CColorChaseWnd(gen, parent)
{
    effect = static_cast<CTrichroEffect*>(CopyEditedEffect(EFFECT_TRICHRO, given));
    // A null result is replaced by a new chase with 120 ms steps, so effect is non-null from here
    // on.
    if (!effect)
        effect = new CTrichroEffect(kDefaultStepTime);
    generator->SetEffect(effect);
    colorEffect = effect;
    chase = effect;
    // The base gets the address of the step time, not its value, so later writes to effect->fade
    // are seen through it.
    stepTime = &effect->fade;

    BuildChase(TrichroTypeItems(), effect->trichroType, false);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CTrichroEffectWnd::OnComboChanged);
    connect(direction, &CEffectDirection::dirChanged, this, &CTrichroEffectWnd::OnDirectionChanged);
    paramCheck->m_bState = effect->continuous;
    connect(paramCheck, &CEffectCheckBox::checked, this, &CTrichroEffectWnd::OnCheckParam);

    SetDefaultConfig();
    // Called by hand so that the tiles and the first frames match the stored type.
    OnComboChanged(effect->trichroType);
    EndEffectConstruction(effect);
}

bool CTrichroEffectWnd::StepsExceeded() const
{
    return generator->trichroGenerator.stepsExceeded;
}

// ---- Controls per chase type ----

void CTrichroEffectWnd::UpdateCtrls(bool bSize, bool bFade, bool bFadeSlider, bool bStep, bool bDirection,
                                    bool bLoop, int nColors)
{
    STileSet set;
    set.size = bSize;
    set.fade = bFade;
    set.fadeSlider = bFadeSlider;
    set.step = bStep;
    set.direction = bDirection;
    set.loop = bLoop;
    set.param = effect->trichroType == TRICHRO_WAVE || effect->trichroType == TRICHRO_CHECKERBOARD;
    // A type without a fixed number of colours passes -1, which becomes 0 here; 3 stays 3.
    set.colors = nColors < 0 ? 0 : nColors;
    PlaceTiles(set);
}

void CTrichroEffectWnd::PrepareFadeSlider()
{
    // Wave's fade follows its size; Fade's starts again at 5.
    if (effect->trichroType == TRICHRO_WAVE) {
        ResetFadeToSize();
        return;
    }
    effect->fadeSize = 5;
    fadeSlider->SetRange(1, 10);
    fadeSlider->SetValue(effect->fadeSize, false);
}

void CTrichroEffectWnd::PrepareParam()
{
    UpdateParamTitle();
    paramCheck->m_bState = effect->continuous;
}

void CTrichroEffectWnd::UpdateParamTitle()
{
    if (effect->trichroType == TRICHRO_WAVE)
        paramCheck->m_strCaption = GetOBWord(223);
    else if (effect->trichroType == TRICHRO_CHECKERBOARD)
        paramCheck->m_strCaption = GetOBWord(126);
    paramCheck->update();
}

// Stores the type, then drives the tiles from its row in kTrichroTypeCtrls; the index must lie
// within the table before it is used.
void CTrichroEffectWnd::OnComboChanged(int index)
{
    if (busy)
        return;
    effect->trichroType = index;
    if (index < 0 || index >= kTrichroTypeCount)
        return;
    const STrichroTypeCtrls& t = kTrichroTypeCtrls[index];
    UpdateCtrls(t.size, t.fade, t.fadeSlider, t.step, t.direction, t.loop, t.colors);
    UpdateEffect(true);
}

void CTrichroEffectWnd::OnCheckParam(bool bState)
{
    effect->continuous = bState;
    UpdateEffect(false);
}

// Only left and right set sens; another direction leaves it as it was, but the frames are still
// recomputed.
void CTrichroEffectWnd::OnDirectionChanged(eDirection eDir)
{
    if (eDir == DIR_LEFT)
        effect->sens = true;
    else if (eDir == DIR_RIGHT)
        effect->sens = false;
    UpdateEffect(false);
}

// ---- Previews and selection ----

void CTrichroEffectWnd::SetDefaultConfig()
{
    preview = new CTrichroPreviewWnd(generator, false, nullptr);
    manager = preview;
    preview->stepTime = effect->fade;
    preview->fade = effect->fadeTime;
    // The scroll area takes ownership of the new widget and deletes the one it held, so an older
    // preview pointer is dead after this call.
    scrollArea->setWidget(preview);
    if (generator->cellCount < 1)
        preview->hide();
}

void CTrichroEffectWnd::SetMatrixConfig()
{
    preview = new CMatrixPreviewWnd(generator, nullptr);
    manager = preview;
    preview->stepTime = effect->fade;
    scrollArea->setWidget(preview);
}

void CTrichroEffectWnd::UpdateSelection(CMatrix* matrix)
{
    // Stopped first, because the preview may be destroyed below when its kind changes.
    preview->StopPlaying();
    // The preview in place tells what was shown: a stored chase may come with a matrix
    // bound while the pane still shows its fixture row.
    const bool matrixShown = dynamic_cast<CMatrixPreviewWnd*>(preview) != nullptr;
    if (matrix) {
        effect->matrix = matrix;
        if (pShow)
            pShow->UpdateSelectedEffectFixtures(effect);
        generator->SetEffect(effect);
        if (!matrixShown)
            SetMatrixConfig();
        // The effect is given to the generator again and the right preview is in place before the
        // frames are computed and the background is refreshed.
        generator->ComputeEffect();
        preview->UpdateBackground();
    } else {
        if (effect->matrix)
            effect->ReleaseMatrix();
        if (pShow)
            pShow->UpdateSelectedEffectFixtures(effect);
        generator->SetEffect(effect);
        if (matrixShown)
            SetDefaultConfig();
        generator->ComputeEffect();
        preview->UpdateFixtures();
    }
    // A smaller range may move the slider's value, and busy makes OnSizeValueChanged ignore that.
    // With 24 cells the range is 1 to 24; with none it is 1 to 1, never an empty range.
    busy = true;
    sizeSlider->SetRange(1, std::max(generator->cellCount, 1));
    busy = false;
    warning->setVisible(StepsExceeded());
    preview->StartPlaying(false);
    emit effectLenChanged(effect->length);
}

// ---- Language ----

void CTrichroEffectWnd::UpdateLanguage()
{
    paramsBox->SetTitle(GetOBWord(112));
    previewBox->SetTitle(GetOBWord(216));
    RetitleEffectControls({{direction, 114}, {numSlider, 568}, {sizeSlider, 549}, {fadeSlider, 32}, {stepSlider, 30},
             {speedSlider, 111}, {intensitySlider, 285}, {loopCheck, 222}, {colorCheck, 32}, {timeCheck, 138}});
    UpdateParamTitle();
    // Held while the items are renamed, so that OnComboChanged would return at once instead of
    // resetting the chase.
    busy = true;
    for (int i = 0; i < kTrichroTypeCount; ++i)
        combo->setItemText(i, GetOBWord(kTrichroTypeWords[i]));
    busy = false;
    warning->setText(GetOBWord(658));
}
