#include "effecteditors/TrichroEffectWnd.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "effecteditors/EffectWndPattern.h"
#include "effecteditors/MatrixPreviewWnd.h"
#include "effecteditors/TrichroPreviewWnd.h"
#include "effects/EffectGenerator.h"
#include "frame/OBTranslate.h"
#include "show/Show.h"
#include "widgets/ColorChooser.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/EffectCheckBox.h"
#include "widgets/EffectDirection.h"
#include "widgets/EffectSlider.h"

namespace {

// The combo's words, in chase type order.
const int kTypeWords[] = {217, 218, 219, 122, 220, 576, 582, 583, 408, 579, 586, 587};
constexpr int kTypeCount = int(sizeof(kTypeWords) / sizeof(kTypeWords[0]));

// The step time of a new chase, ms.
constexpr int kDefaultStepTime = 120;

// What a chase type shows besides Number, Speed, Intensity and Time.
struct STypeCtrls {
    bool size, fade, fadeSlider, step, direction, loop;
    int colors;   // fixed number of colours, -1 for the Number tile
};
const STypeCtrls kTypeCtrls[kTypeCount] = {
    {true, true, false, true, true, true, -1},       // Rainbow
    {true, true, true, true, true, true, -1},        // Wave
    {true, false, false, true, false, false, -1},    // Half wave
    {true, false, false, false, false, false, -1},   // Random
    {true, false, false, false, false, false, -1},   // Wagons
    {true, false, false, true, true, false, 4},      // Checkerboard
    {true, false, false, false, true, true, -1},     // Multi
    {false, false, false, false, false, true, -1},   // Divisions
    {true, true, true, false, false, true, -1},      // Fade
    {true, false, false, false, true, true, -1},     // Stack
    {true, false, false, false, true, true, -1},     // In - Out
    {true, false, false, false, true, true, -1},     // Left - Right
};

} // namespace

CTrichroEffectWnd::CTrichroEffectWnd(CTrichroEffect* given, CEffectGenerator* gen, QWidget* parent)
    : CEffectWnd(gen, parent)
{
    effect = static_cast<CTrichroEffect*>(CopyEditedEffect(EFFECT_TRICHRO, given));
    if (!effect)
        effect = new CTrichroEffect(kDefaultStepTime);
    generator->SetEffect(effect);

    scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignCenter);
    CreateEffectSlider(false);

    if (effect->colors.size() < NB_DEFAULT_COLORS)
        effect->SetDefaultColors();

    colorChooser = new CColorChooser(colorPicker && colorPicker->HasWhite(), NB_DEFAULT_COLORS, effect->number, this);
    for (int i = 0; i < NB_DEFAULT_COLORS; ++i)
        colorChooser->m_listSwatchColors[i] = effect->colors.at(i);
    connect(colorChooser, &CColorChooser::selChanged, this, &CTrichroEffectWnd::OnSelColorChanged);

    BuildControls();
    BuildLayout();

    SetDefaultConfig();
    OnComboChanged(effect->trichroType);
    EndEffectConstruction(effect);
}

void CTrichroEffectWnd::BuildControls()
{
    combo = new QComboBox(this);
    for (int word : kTypeWords)
        combo->addItem(GetOBWord(word));
    combo->setCurrentIndex(effect->trichroType);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CTrichroEffectWnd::OnComboChanged);

    warning = new QLabel(GetOBWord(658), this);
    warning->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    warning->setAlignment(Qt::AlignCenter);
    warning->hide();

    direction = new CEffectDirection(false, effect->sens ? DIR_LEFT : DIR_RIGHT, GetOBWord(114), this);
    connect(direction, &CEffectDirection::dirChanged, this, &CTrichroEffectWnd::OnDirectionChanged);

    auto slider = [this](int word, int icon, int min, int max, int value, void (CTrichroEffectWnd::*slot)(int)) {
        auto* tile = new CEffectSlider(GetOBWord(word), icon, this);
        tile->SetRange(min, max);
        tile->SetValue(value, false);
        connect(tile, &CEffectSlider::valueChanged, this, slot);
        connect(tile, &CEffectSlider::sliderPressed, this, &CEffectWnd::OnEffectSliderChanged);
        return tile;
    };
    numSlider = slider(568, 45, 2, 20, effect->number, &CTrichroEffectWnd::OnNumValueChanged);
    sizeSlider = slider(549, 47, 1, 1, effect->size, &CTrichroEffectWnd::OnSizeValueChanged);
    fadeSlider = slider(32, 136, 0, 1, effect->fadeSize, &CTrichroEffectWnd::OnFadeValueChanged);
    stepSlider = slider(30, 68, 1, 10, effect->step, &CTrichroEffectWnd::OnStepCoeffValueChanged);
    speedSlider = slider(111, 48, 1, 20, StepTimeSpeed(21, effect->fade), &CTrichroEffectWnd::OnSpeedValueChanged);
    intensitySlider = slider(285, 46, 1, 100, effect->intensity, &CTrichroEffectWnd::OnIntensityChanged);

    auto check = [this](const QString& title, int icon, bool state, void (CTrichroEffectWnd::*slot)(bool)) {
        auto* tile = new CEffectCheckBox(title, icon, this);
        tile->m_bState = state;
        connect(tile, &CEffectCheckBox::checked, this, slot);
        return tile;
    };
    loopCheck = check(GetOBWord(222), 120, effect->comeBack, &CTrichroEffectWnd::OnCheckComeBack);
    paramCheck = check(QStringLiteral("Param"), 69, effect->continuous, &CTrichroEffectWnd::OnCheckParam);
    colorCheck = check(GetOBWord(32), 136, effect->hasFade, &CTrichroEffectWnd::OnCheckColorFade);
    timeCheck = check(GetOBWord(138), 137, effect->fadeTime, &CTrichroEffectWnd::OnCheckTimeFade);

    controls = {numSlider, sizeSlider, fadeSlider, stepSlider, speedSlider, intensitySlider,
                loopCheck, paramCheck, colorCheck, timeCheck, direction};
    for (QWidget* control : controls)
        control->hide();
}

void CTrichroEffectWnd::BuildLayout()
{
    upperRow = new QHBoxLayout;
    upperRow->setSpacing(10);
    upperRow->addStretch();
    lowerRow = new QHBoxLayout;
    lowerRow->setSpacing(10);
    lowerRow->addStretch();

    auto* chooserRow = new QHBoxLayout;
    chooserRow->addStretch();
    chooserRow->addWidget(colorChooser);
    chooserRow->addStretch();

    auto* params = new QVBoxLayout;
    params->setContentsMargins(10, 10, 10, 10);
    params->setSpacing(10);
    params->addWidget(combo);
    params->addWidget(warning);
    params->addStretch();
    params->addLayout(chooserRow);
    params->addStretch();
    params->addLayout(upperRow);
    params->addLayout(lowerRow);
    paramsBox = new CCustomGroupBox(GetOBWord(112), this);
    paramsBox->SetLayout(params, false);

    auto* previewLayout = new QVBoxLayout;
    previewLayout->setContentsMargins(10, 10, 10, 10);
    previewLayout->addWidget(scrollArea);
    previewBox = new CCustomGroupBox(GetOBWord(216), this);
    previewBox->SetLayout(previewLayout, false);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(paramsBox);
    layout->addWidget(cursorBox);
    layout->addWidget(previewBox, 1);
}

// ---- Controls per chase type ----

void CTrichroEffectWnd::UpdateCtrls(bool bSize, bool bFade, bool bFadeSlider, bool bStep, bool bDirection,
                                    bool bLoop, int nColors)
{
    busy = true;
    ResetEffectSlider();
    for (QWidget* control : controls) {
        upperRow->removeWidget(control);
        lowerRow->removeWidget(control);
        control->hide();
    }
    int n = 0;
    if (nColors < 0) {
        numSlider->SetValue(effect->number, false);
        AddSlider(numSlider, n);
    } else {
        effect->number = nColors;
        colorChooser->SetVisibleColors(nColors);
    }
    if (bSize) {
        sizeSlider->SetValue(effect->size, false);
        AddSlider(sizeSlider, n);
    }
    if (bFade) {
        if (bFadeSlider) {
            if (effect->trichroType == TRICHRO_WAVE) {
                ResetWaveFade();
            } else {
                effect->fadeSize = 5;
                fadeSlider->SetRange(1, 10);
                fadeSlider->SetValue(effect->fadeSize, false);
            }
            AddSlider(fadeSlider, n);
        } else {
            colorCheck->m_bState = effect->hasFade;
            colorCheck->update();
            AddSlider(colorCheck, n);
        }
    }
    if (bStep) {
        stepSlider->SetValue(effect->step, false);
        AddSlider(stepSlider, n);
    }
    AddSlider(speedSlider, n);
    AddSlider(intensitySlider, n);
    if (bLoop) {
        loopCheck->m_bState = effect->comeBack;
        loopCheck->update();
        AddSlider(loopCheck, n);
    }
    if (effect->trichroType == TRICHRO_WAVE || effect->trichroType == TRICHRO_CHECKERBOARD) {
        UpdateParamTitle();
        paramCheck->m_bState = effect->continuous;
        paramCheck->update();
        AddSlider(paramCheck, n);
    }
    timeCheck->m_bState = effect->fadeTime;
    timeCheck->update();
    AddSlider(timeCheck, n);
    if (bDirection)
        AddSlider(direction, n);
    busy = false;
}

void CTrichroEffectWnd::AddSlider(QWidget* control, int& n)
{
    PlaceEffectControl(lowerRow, upperRow, control, n);
}

void CTrichroEffectWnd::ResetWaveFade()
{
    const int fade = std::max(effect->size / 2, 1);
    effect->fadeSize = fade;
    fadeSlider->SetRange(0, fade);
    fadeSlider->SetValue(fade, false);
}

void CTrichroEffectWnd::UpdateParamTitle()
{
    if (effect->trichroType == TRICHRO_WAVE)
        paramCheck->m_strCaption = GetOBWord(223);
    else if (effect->trichroType == TRICHRO_CHECKERBOARD)
        paramCheck->m_strCaption = GetOBWord(126);
    paramCheck->update();
}

void CTrichroEffectWnd::OnComboChanged(int index)
{
    if (busy)
        return;
    effect->trichroType = index;
    if (index < 0 || index >= kTypeCount)
        return;
    const STypeCtrls& t = kTypeCtrls[index];
    UpdateCtrls(t.size, t.fade, t.fadeSlider, t.step, t.direction, t.loop, t.colors);
    UpdateEffect(true);
}

// ---- Previews and selection ----

void CTrichroEffectWnd::SetDefaultConfig()
{
    preview = new CTrichroPreviewWnd(generator, false, nullptr);
    preview->stepTime = effect->fade;
    preview->fade = effect->fadeTime;
    scrollArea->setWidget(preview);
    if (generator->cellCount < 1)
        preview->hide();
}

void CTrichroEffectWnd::SetMatrixConfig()
{
    preview = new CMatrixPreviewWnd(generator, nullptr);
    preview->stepTime = effect->fade;
    scrollArea->setWidget(preview);
}

void CTrichroEffectWnd::UpdateSelection(CMatrix* matrix)
{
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
    busy = true;
    sizeSlider->SetRange(1, std::max(generator->cellCount, 1));
    busy = false;
    warning->setVisible(generator->trichroGenerator.stepsExceeded);
    preview->StartPlaying(false);
    emit effectLenChanged(effect->length);
}

void CTrichroEffectWnd::SetCurStep(int step, int time)
{
    preview->SetCurStep(step, time);
}

int CTrichroEffectWnd::GetCurStep()
{
    return preview->GetCurStep();
}

int CTrichroEffectWnd::GetCurStepTime()
{
    return preview->GetCurStepTime();
}

int CTrichroEffectWnd::OnTimer(int elapsed)
{
    return TickEffectPreview(preview, elapsed);
}

void CTrichroEffectWnd::UpdateEffect(bool reset)
{
    RecomputeEffect(this, preview, reset);
    warning->setVisible(generator->trichroGenerator.stepsExceeded);
}

// ---- Language ----

void CTrichroEffectWnd::UpdateLanguage()
{
    paramsBox->SetTitle(GetOBWord(112));
    previewBox->SetTitle(GetOBWord(216));
    direction->m_strCaption = GetOBWord(114);
    const QList<QPair<CEffectControl*, int>> titles = {
        {numSlider, 568}, {sizeSlider, 549}, {fadeSlider, 32}, {stepSlider, 30}, {speedSlider, 111},
        {intensitySlider, 285}, {loopCheck, 222}, {colorCheck, 32}, {timeCheck, 138}};
    for (const auto& title : titles) {
        title.first->m_strCaption = GetOBWord(title.second);
        title.first->update();
    }
    UpdateParamTitle();
    direction->update();
    busy = true;
    for (int i = 0; i < kTypeCount; ++i)
        combo->setItemText(i, GetOBWord(kTypeWords[i]));
    busy = false;
    warning->setText(GetOBWord(658));
}
