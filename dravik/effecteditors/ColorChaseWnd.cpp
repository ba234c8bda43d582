#include "effecteditors/ColorChaseWnd.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "effecteditors/EffectWndPattern.h"
#include "effecteditors/TrichroPreviewWnd.h"
#include "frame/OBTranslate.h"
#include "widgets/ColorChooser.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/EffectCheckBox.h"
#include "widgets/EffectDirection.h"
#include "widgets/EffectSlider.h"

CEffectSlider* CColorChaseWnd::MakeSlider(int word, int icon, int min, int max, int value)
{
    auto* tile = new CEffectSlider(GetOBWord(word), icon, this);
    tile->SetRange(min, max);
    tile->SetValue(value, false);
    connect(tile, &CEffectSlider::sliderPressed, this, &CEffectWnd::OnEffectSliderChanged);
    return tile;
}

CEffectCheckBox* CColorChaseWnd::MakeCheck(const QString& title, int icon, bool state)
{
    auto* tile = new CEffectCheckBox(title, icon, this);
    tile->m_bState = state;
    return tile;
}

void CColorChaseWnd::BuildChase(const QStringList& items, int current, bool fourWayDirection)
{
    scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignCenter);
    CreateEffectSlider(false);

    if (chase->colors.size() < NB_DEFAULT_COLORS)
        chase->SetDefaultColors();
    colorChooser = new CColorChooser(colorPicker && colorPicker->HasWhite(), NB_DEFAULT_COLORS, chase->number, this);
    for (int i = 0; i < NB_DEFAULT_COLORS; ++i)
        colorChooser->m_listSwatchColors[i] = chase->colors.at(i);
    connect(colorChooser, &CColorChooser::selChanged, this, &CColorChaseWnd::OnSelColorChanged);

    combo = new QComboBox(this);
    combo->addItems(items);
    combo->setCurrentIndex(current);

    warning = new QLabel(GetOBWord(658), this);
    warning->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    warning->setAlignment(Qt::AlignCenter);
    warning->hide();

    direction = new CEffectDirection(fourWayDirection, chase->sens ? DIR_LEFT : DIR_RIGHT, GetOBWord(114), this);

    numSlider = MakeSlider(568, 45, 2, 20, chase->number);
    connect(numSlider, &CEffectSlider::valueChanged, this, &CColorChaseWnd::OnNumValueChanged);
    sizeSlider = MakeSlider(549, 47, 1, 1, chase->size);
    connect(sizeSlider, &CEffectSlider::valueChanged, this, &CColorChaseWnd::OnSizeValueChanged);
    fadeSlider = MakeSlider(32, 136, 0, 1, chase->fadeSize);
    connect(fadeSlider, &CEffectSlider::valueChanged, this, &CColorChaseWnd::OnFadeValueChanged);
    stepSlider = MakeSlider(30, 68, 1, 10, chase->step);
    connect(stepSlider, &CEffectSlider::valueChanged, this, &CColorChaseWnd::OnStepCoeffValueChanged);
    speedSlider = MakeSlider(111, 48, 1, 20, StepTimeSpeed(21, *stepTime));
    connect(speedSlider, &CEffectSlider::valueChanged, this, &CColorChaseWnd::OnSpeedValueChanged);
    intensitySlider = MakeSlider(285, 46, 1, 100, colorEffect->intensity);
    connect(intensitySlider, &CEffectSlider::valueChanged, this, &CColorChaseWnd::OnIntensityChanged);

    loopCheck = MakeCheck(GetOBWord(222), 120, chase->comeBack);
    connect(loopCheck, &CEffectCheckBox::checked, this, &CColorChaseWnd::OnCheckComeBack);
    paramCheck = MakeCheck(QStringLiteral("Param"), 69, false);
    colorCheck = MakeCheck(GetOBWord(32), 136, chase->hasFade);
    connect(colorCheck, &CEffectCheckBox::checked, this, &CColorChaseWnd::OnCheckColorFade);
    timeCheck = MakeCheck(GetOBWord(138), 137, colorEffect->fadeTime);
    connect(timeCheck, &CEffectCheckBox::checked, this, &CColorChaseWnd::OnCheckTimeFade);

    controls = {numSlider, sizeSlider, fadeSlider, stepSlider, speedSlider, intensitySlider,
                loopCheck, paramCheck, colorCheck, timeCheck, direction};
    for (QWidget* control : controls)
        control->hide();
    BuildLayout();
}

void CColorChaseWnd::BuildLayout()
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
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(paramsBox);
    layout->addWidget(cursorBox);
    layout->addWidget(previewBox, 1);
}

void CColorChaseWnd::Retitle(const QList<QPair<CEffectControl*, int>>& titles)
{
    for (const auto& title : titles) {
        title.first->m_strCaption = GetOBWord(title.second);
        title.first->update();
    }
}

void CColorChaseWnd::ClearRows()
{
    ResetEffectSlider();
    for (QWidget* control : controls) {
        upperRow->removeWidget(control);
        lowerRow->removeWidget(control);
        control->hide();
    }
}

void CColorChaseWnd::AddSlider(QWidget* control, int& n)
{
    PlaceEffectControl(lowerRow, upperRow, control, n);
}

void CColorChaseWnd::ResetFadeToSize()
{
    const int fade = std::max(chase->size / 2, 1);
    chase->fadeSize = fade;
    fadeSlider->SetRange(0, fade);
    fadeSlider->SetValue(fade, false);
}

void CColorChaseWnd::UpdateEffect(bool reset)
{
    RecomputeEffect(this, preview, reset);
    warning->setVisible(StepsExceeded());
}

void CColorChaseWnd::SetCurStep(int step, int time)
{
    preview->SetCurStep(step, time);
}

int CColorChaseWnd::GetCurStep()
{
    return preview->GetCurStep();
}

int CColorChaseWnd::GetCurStepTime()
{
    return preview->GetCurStepTime();
}

int CColorChaseWnd::OnTimer(int elapsed)
{
    return TickEffectPreview(preview, elapsed);
}
