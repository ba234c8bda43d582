/*
 * Builds the pane for an animated picture on a matrix and turns its controls into changes of one
 * effect copy. Choosing a thumbnail stores its file and recomputes the frames from step 0, while
 * speed, intensity and saturation work on the frames already held. Generator, player and slots
 * share that effect, so the constructor hands it to the generator before anything computes or
 * plays.
 */
#include "effecteditors/GifEffectWnd.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "effecteditors/EffectWndPattern.h"
#include "frame/OBColorConv.h"
#include "widgets/GifEffectsTab.h"
#include "widgets/GifEffectsWnd.h"
#include "effects/EffectGenerator.h"
#include "frame/OBTranslate.h"
#include "show/Show.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/EffectSlider.h"

namespace {

constexpr int kDefaultStepTime = 120;
// Must be the same in StepTimeSpeed, which sets the tile's first position, and in
// ApplyEffectSpeed, which turns a position into a step time; otherwise the tile would open at a
// speed the effect does not have.
constexpr int kSpeedK = 11;

} // namespace

CGifEffectWnd::CGifEffectWnd(CMatrixGifEffect* given, CEffectGenerator* gen, QWidget* parent)
    : CPreviewedEffectWnd(gen, parent), player(gen)
{
    // The settings keep no default animated picture.
    effect = given ? new CMatrixGifEffect(given) : new CMatrixGifEffect(kDefaultStepTime);
    generator->SetEffect(effect);
    // The effect keeps its step time in `fade`, and the player holds a number of its own, so a
    // later speed change has to reach both.
    player.stepTime = effect->fade;
    manager = &player;
    CreateEffectSlider(true);

    tabs = new QTabWidget(this);
    tabs->setFixedWidth(398);
    // Pages are appended in the order of kGifCategories; UpdateLanguage relies on this when it
    // uses one index for both.
    for (const SGifCategory& category : kGifCategories) {
        auto* page = new CGifEffectsTab(QString::fromLatin1(category.folder), tabs);
        connect(page->gifs, &CGifEffectsWnd::selChanged, this, &CGifEffectWnd::OnSelChanged);
        tabs->addTab(page, GetOBWord(category.word));
        pages.append(page);
    }

    speedSlider = MakeEffectSlider(this, 111, 48, 1, 10, StepTimeSpeed(kSpeedK, effect->fade),
                                   &CGifEffectWnd::OnSpeedValueChanged);
    intensitySlider = MakeEffectSlider(this, 285, 46, 1, 100, effect->intensity, &CGifEffectWnd::OnIntensityChanged);
    saturationSlider = MakeEffectSlider(this, 286, 49, 0, 100, effect->saturation, &CGifEffectWnd::OnSaturationChanged);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(0);
    column->addStretch();
    for (CEffectSlider* tile : {speedSlider, intensitySlider, saturationSlider}) {
        column->addWidget(tile);
        column->addStretch();
    }
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(column);
    centred->addStretch();
    paramsBox = new CCustomGroupBox(GetOBWord(112), this);
    paramsBox->SetLayout(centred, false);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(paramsBox);
    layout->addWidget(cursorBox, 1);

    // A stored picture that is gone opens without frames until one is chosen.
    if (given && !effect->file.isEmpty() && QFileInfo(effect->file).isFile()) {
        generator->ComputeEffect();
        player.StartPlaying(true);
    }
    EndEffectConstruction(effect);
}

void CGifEffectWnd::OnSelChanged(QString sFile)
{
    // The pages keep separate selections, so the others are cleared to leave one picture selected.
    // On a direct call sender() is null and no page is spared.
    for (CGifEffectsTab* page : pages)
        if (page->gifs != sender())
            page->gifs->ResetSelection();
    effect->file = sFile;
    RecomputeEffect(this, &player, true);
}

void CGifEffectWnd::UpdateSelection(CMatrix* matrix)
{
    // Without a matrix the old binding and its frames stay as they are.
    if (!matrix)
        return;
    BindMatrix(effect, matrix);
    player.StartPlaying(false);
    emit effectLenChanged(effect->length);
}

void CGifEffectWnd::OnSpeedValueChanged(int value)
{
    // The helper has already updated the player, the length and the changed mark; the step time is
    // what remains to store.
    effect->fade = ApplyEffectSpeed(this, &player, kSpeedK, value);
}

void CGifEffectWnd::OnIntensityChanged(int value)
{
    // Stored first, because the helper reads the intensity from the effect.
    effect->intensity = value;
    effect->modified = true;
    ReapplyEffectIntensity(this, &player);
}

void CGifEffectWnd::OnSaturationChanged(int value)
{
    effect->saturation = value;
    effect->modified = true;
    ReapplyEffectIntensity(this, &player);
}

void CGifEffectWnd::OnWModeChanged(eWChanMode)
{
    // The white mode belongs to the settings, not to the effect, so the effect is not marked as
    // changed.
    ReapplyEffectIntensity(this, &player);
}

void CGifEffectWnd::UpdateLanguage()
{
    paramsBox->SetTitle(GetOBWord(112));
    for (int i = 0; i < pages.size(); ++i)
        tabs->setTabText(i, GetOBWord(kGifCategories[i].word));
    RetitleEffectControls({{speedSlider, 111}, {intensitySlider, 285}, {saturationSlider, 286}});
}
