/*
 * Builds the pane's widgets once, then rearranges its parameter tiles for the chosen pattern.
 * BuildChase needs colorEffect, chase and stepTime set, makes the controls from their values and
 * ends in BuildLayout, which creates the two rows that PlaceTiles later empties and refills. The
 * effect copy is the shared state: tiles are loaded from it without reporting a change, and
 * UpdateEffect turns it into preview frames.
 */
#include "effecteditors/ColorChaseWnd.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "effecteditors/EffectWndPattern.h"
#include "widgets/TrichroPreviewWnd.h"
#include "frame/OBTranslate.h"
#include "widgets/ColorChooser.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/EffectCheckBox.h"
#include "widgets/EffectDirection.h"
#include "widgets/EffectSlider.h"
#include "widgets/OBHelpers.h"

CEffectCheckBox* CColorChaseWnd::MakeCheck(const QString& title, int icon, bool state)
{
    auto* tile = new CEffectCheckBox(title, icon, this);
    tile->m_bState = state;
    return tile;
}

void CColorChaseWnd::BuildChase(const QStringList& items, int current, bool fourWayDirection)
{
    scrollArea = MakePreviewScroll(this);
    CreateEffectSlider(false);

    // The loop below reads NB_DEFAULT_COLORS entries with at(), so a shorter list must get its
    // defaults first.
    if (chase->colors.size() < NB_DEFAULT_COLORS)
        chase->SetDefaultColors();
    colorChooser = new CColorChooser(colorPicker && colorPicker->HasWhite(), NB_DEFAULT_COLORS, chase->number, this);
    for (int i = 0; i < NB_DEFAULT_COLORS; ++i)
        colorChooser->m_listSwatchColors[i] = chase->colors.at(i);
    connect(colorChooser, &CColorChooser::selChanged, this, &CColorChaseWnd::OnSelColorChanged);

    combo = new QComboBox(this);
    combo->addItems(items);
    // The combo is new and has no slot connected yet, so this choice starts no recompute.
    combo->setCurrentIndex(current);

    warning = new QLabel(GetOBWord(658), this);
    warning->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    warning->setAlignment(Qt::AlignCenter);
    warning->hide();

    direction = new CEffectDirection(fourWayDirection, chase->sens ? DIR_LEFT : DIR_RIGHT, GetOBWord(114), this);

    numSlider = MakeEffectSlider(this, 568, 45, 2, 20, chase->number);
    connect(numSlider, &CEffectSlider::valueChanged, this, &CColorChaseWnd::OnNumValueChanged);
    sizeSlider = MakeEffectSlider(this, 549, 47, 1, 1, chase->size);
    connect(sizeSlider, &CEffectSlider::valueChanged, this, &CColorChaseWnd::OnSizeValueChanged);
    // The 0 to 1 range is a start value; ResetFadeToSize sets the real one from the size.
    fadeSlider = MakeEffectSlider(this, 32, 136, 0, 1, chase->fadeSize);
    connect(fadeSlider, &CEffectSlider::valueChanged, this, &CColorChaseWnd::OnFadeValueChanged);
    stepSlider = MakeEffectSlider(this, 30, 68, 1, 10, chase->step);
    connect(stepSlider, &CEffectSlider::valueChanged, this, &CColorChaseWnd::OnStepCoeffValueChanged);
    // The 21 has to match the one in OnSpeedValueChanged, which turns the slider value back into a
    // step time.
    speedSlider = MakeEffectSlider(this, 111, 48, 1, 20, StepTimeSpeed(21, *stepTime));
    connect(speedSlider, &CEffectSlider::valueChanged, this, &CColorChaseWnd::OnSpeedValueChanged);
    intensitySlider = MakeEffectSlider(this, 285, 46, 1, 100, colorEffect->intensity);
    connect(intensitySlider, &CEffectSlider::valueChanged, this, &CColorChaseWnd::OnIntensityChanged);

    loopCheck = MakeCheck(GetOBWord(222), 120, chase->comeBack);
    connect(loopCheck, &CEffectCheckBox::checked, this, &CColorChaseWnd::OnCheckComeBack);
    // Param gets no slot here; PrepareParam sets the tile up for the pattern before it is shown.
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

    QHBoxLayout* chooserRow = CentredRow(colorChooser);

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

    previewBox = MakePreviewBox(this, scrollArea);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(paramsBox);
    layout->addWidget(cursorBox);
    layout->addWidget(previewBox, 1);
}

void CColorChaseWnd::ClearRows()
{
    ResetEffectSlider();
    for (QWidget* control : controls) {
        // A tile sits in one row at most. Removing it from a layout that does not hold it does
        // nothing, so its row need not be known.
        upperRow->removeWidget(control);
        lowerRow->removeWidget(control);
        control->hide();
    }
}

void CColorChaseWnd::PlaceTiles(const STileSet& set)
{
    // Covers the Prepare calls too: a slider they change would otherwise write back into the
    // effect and recompute it halfway through the rebuild.
    busy = true;
    ClearRows();
    // AddSlider takes n by reference and passes it on to PlaceEffectControl, so the order of the
    // blocks below decides where the tiles go.
    int n = 0;
    // With colors = 3 the chase gets number 3, three swatches show and the Number tile is left
    // out. With 0 the tile appears and keeps the number already in the chase.
    if (set.colors < 1) {
        numSlider->SetValue(chase->number, false);
        AddSlider(numSlider, n);
    } else {
        chase->number = set.colors;
        colorChooser->SetVisibleColors(set.colors);
    }
    if (set.size) {
        sizeSlider->SetValue(chase->size, false);
        AddSlider(sizeSlider, n);
    }
    if (set.space && spaceSlider) {
        spaceSlider->SetValue(Space(), false);
        AddSlider(spaceSlider, n);
    }
    // fadeSlider counts only together with fade; on its own it adds no tile.
    if (set.fade && set.fadeSlider) {
        PrepareFadeSlider();
        AddSlider(fadeSlider, n);
    } else if (set.fade) {
        // The field is written directly, so no signal goes out. That matters because
        // OnCheckColorFade does not test busy.
        colorCheck->m_bState = chase->hasFade;
        colorCheck->update();
        AddSlider(colorCheck, n);
    }
    if (set.step) {
        stepSlider->SetValue(chase->step, false);
        AddSlider(stepSlider, n);
    }
    AddSlider(speedSlider, n);
    AddSlider(intensitySlider, n);
    if (set.loop) {
        loopCheck->m_bState = chase->comeBack;
        loopCheck->update();
        AddSlider(loopCheck, n);
    }
    if (set.param) {
        PrepareParam();
        paramCheck->update();
        AddSlider(paramCheck, n);
    }
    timeCheck->m_bState = colorEffect->fadeTime;
    timeCheck->update();
    AddSlider(timeCheck, n);
    if (set.direction) {
        PrepareDirection();
        AddSlider(direction, n);
    }
    busy = false;
}

void CColorChaseWnd::AddSlider(QWidget* control, int& n)
{
    PlaceEffectControl(lowerRow, upperRow, control, n);
}

void CColorChaseWnd::ResetFadeToSize()
{
    // Integer halving: size 7 gives 3, and size 1 gives 0, which is raised to 1. The result is
    // stored in the chase by hand, as SetValue is told not to signal. hasFade stays as it was.
    const int fade = std::max(chase->size / 2, 1);
    chase->fadeSize = fade;
    fadeSlider->SetRange(0, fade);
    fadeSlider->SetValue(fade, false);
}

void CColorChaseWnd::UpdateEffect(bool reset)
{
    RecomputeEffect(this, preview, reset);
    // Read after the recompute, because the flag describes the frames just generated.
    warning->setVisible(StepsExceeded());
}
