/*
 * Gives the colour effect editors their common machinery: it binds a record to the shared
 * generator, plays the computed frames through a preview and turns control changes into new
 * frames. A derived editor calls the building steps in order, because each tests what the former
 * left: without a bound record no preview is made, and without a preview the recomputing handlers
 * return. A changed swatch goes through UpdateEffect, while intensity, saturation and white mode
 * just rescale the preview. Two flags, updatingControls and settingColor, keep changes the editor
 * makes itself from counting as the user's.
 */
#include "effectwindows/EffectFrameWnd.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>

#include "effects/Effect.h"
#include "effects/EffectColorPicker.h"
#include "effects/EffectGenerator.h"
#include "effects/EffectSpeed.h"
#include "engine/Show.h"
#include "fixtures/Matrix.h"
#include "frame/OBTranslate.h"
#include "mainwindow/OrbenaIniFile.h"
#include "widgets/ColorChooser.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/MatrixPreviewWnd.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

namespace {

std::function<void()>& ChannelListHook()
{
    // One hook shared by the editors, built at the first call, so setting it does not depend on
    // the order in which other statics are constructed.
    static std::function<void()> refresh;
    return refresh;
}

} // namespace

CEffectFrameWnd::CEffectFrameWnd(CEffectGenerator* gen, CMatrix* m, IEffectColorPicker* picker, QWidget* parent)
    : CEffectWnd(gen, parent), matrix(m), colorPicker(picker)
{
}

void CEffectFrameWnd::SetChannelListHook(const std::function<void()>& refresh)
{
    ChannelListHook() = refresh;
}

CEffect* CEffectFrameWnd::CopyDefaultEffect(eEffect type)
{
    const COrbenaIniFile* ini = OrbenaSettings();
    CEffect* stored = ini ? ini->GetDefaultEffect(type) : nullptr;
    // The settings keep their own record and the caller gets a copy to edit. A record of another
    // type counts as none stored.
    return stored && stored->type == type ? CopyEffect(stored) : nullptr;
}

void CEffectFrameWnd::SizeForTargets(CEffect* effect) const
{
    effect->targetCount = generator->targetCount;
}

void CEffectFrameWnd::SizeForMatrix(CMatrixColorEffect* effect) const
{
    effect->rows = matrix ? matrix->beamHeight : 0;
    effect->cols = matrix ? matrix->beamWidth : 0;
    // Must be set before Bind, where the generator compares the count with its own: a beam grid 8
    // wide and 4 high gives 32 targets, no matrix gives 0.
    effect->targetCount = effect->rows * effect->cols;
}

bool CEffectFrameWnd::Bind(CColorEffect* effect)
{
    if (!generator->SetEffect(effect, 1, pShow && pShow->selW)) {
        // Declined, so still ours; the generator keeps the effect it had.
        delete effect;
        record = nullptr;
        return false;
    }
    record = effect;
    // The hook comes after SetEffect because the channel list is read from the generator's effect.
    if (ChannelListHook())
        ChannelListHook()();
    return true;
}

void CEffectFrameWnd::MakePreview(bool grid)
{
    if (!record)
        return;
    if (grid) {
        preview = new CMatrixPreviewWnd(generator, nullptr);
    } else {
        preview = new CTrichroPreviewWnd(generator, false, nullptr);
    }
    // The writer captures nothing and looks pShow up at each call, so a beam written while no show
    // exists is dropped.
    preview->writer = [](CColorEffect* effect, CFixture* fixture, int beam, const COBColor& color) {
        if (pShow)
            pShow->WriteBeamColor(effect, fixture, beam, color.r, color.g, color.b, color.w);
    };
    if (stepTime)
        preview->stepTime = *stepTime;
}

CCustomGroupBox* CEffectFrameWnd::MakePreviewBox()
{
    previewScroll = new QScrollArea;
    previewScroll->setWidgetResizable(true);
    previewScroll->setAlignment(Qt::AlignCenter);
    if (preview)
        previewScroll->setWidget(preview);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(4, 6, 4, 4);
    layout->addWidget(previewScroll);
    previewBox = new CCustomGroupBox(GetOBWord(216), this);
    previewBox->SetLayout(layout, false);
    return previewBox;
}

void CEffectFrameWnd::AttachColorPicker(const COBColor& first, bool colors)
{
    if (!colorPicker)
        return;
    // Set before the connections, so a change signal raised by this first colour does not come
    // back as an edit.
    colorPicker->SetWheelColor(first);
    connect(colorPicker, &IEffectColorPicker::wModeChanged, this, &CEffectFrameWnd::OnWModeChanged);
    if (colors)
        connect(colorPicker, &IEffectColorPicker::colorChanged, this, &CEffectFrameWnd::OnColorChanged);
}

CColorChooser* CEffectFrameWnd::MakeColorChooser(const QList<COBColor>& colors, int visible)
{
    colorChooser = new CColorChooser(colorPicker && colorPicker->HasWhite(), colors.size(), visible, this);
    colorChooser->m_listSwatchColors = colors;
    connect(colorChooser, &CColorChooser::selChanged, this, &CEffectFrameWnd::OnSelColorChanged);
    return colorChooser;
}

QLabel* CEffectFrameWnd::MakeStepsWarning()
{
    stepsWarning = new QLabel(GetOBWord(658), this);
    stepsWarning->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    stepsWarning->hide();
    return stepsWarning;
}

void CEffectFrameWnd::StartEffect()
{
    if (!record)
        return;
    UpdateEffect(true);
    if (pShow)
        pShow->StartEffectPlaying();
}

void CEffectFrameWnd::FitCaption(CSliderCtrl* slider)
{
    if (!slider->m_pLabel)
        return;
    // The skin's font reaches the label once it is polished; before that the size hint could be
    // too small. A 90-pixel caption with margins of 4 and 4 needs 100, so an 80-pixel slider grows
    // to 100 and a 120-pixel one stays.
    slider->m_pLabel->ensurePolished();
    const QMargins margins = slider->layout()->contentsMargins();
    const int need = slider->m_pLabel->sizeHint().width() + margins.left() + margins.right() + 2;
    if (need > slider->width())
        slider->setFixedWidth(need);
}

void CEffectFrameWnd::UpdateLanguage()
{
    if (previewBox)
        previewBox->SetTitle(GetOBWord(216));
    if (stepsWarning)
        stepsWarning->setText(GetOBWord(658));
}

void CEffectFrameWnd::OnTimer(int elapsed)
{
    if (preview)
        preview->OnTimer(true, elapsed);
}

void CEffectFrameWnd::UpdateEffect(bool restart)
{
    // Without a bound record the generator still holds another editor's effect.
    if (!record || !preview)
        return;
    preview->Recompute(restart);
    if (stepsWarning)
        stepsWarning->setVisible(StepsExceeded());
}

void CEffectFrameWnd::OnIntensityChanged(int value)
{
    if (updatingControls || !record || !preview)
        return;
    record->intensity = value;
    preview->Rescale();
}

void CEffectFrameWnd::OnSaturationChanged(int value)
{
    if (updatingControls || !record || !preview)
        return;
    record->saturation = value;
    preview->Rescale();
}

void CEffectFrameWnd::OnWModeChanged(eWChanMode)
{
    // The generator reads the white mode from the settings.
    if (record && preview)
        preview->Rescale();
}

void CEffectFrameWnd::OnSpeedValueChanged(int value)
{
    if (updatingControls || !record)
        return;
    // The record and the running preview both take the new time; the frames stay as computed.
    const int time = SpeedStepTime(speedTop + 1, value);
    if (stepTime)
        *stepTime = time;
    if (preview)
        preview->stepTime = time;
}

void CEffectFrameWnd::OnColorChanged(unsigned char r, unsigned char, unsigned char g, unsigned char, unsigned char b,
                                     unsigned char, unsigned char w, unsigned char)
{
    if (settingColor || !record || !colorChooser)
        return;
    const COBColor color = PickerColor(colorPicker ? colorPicker->GetColorType() : COLOR_RGB, r, g, b, w);
    // The chosen swatches are all written first, then the frames are computed once.
    for (int i : ColorSelectedSwatches(colorChooser, color))
        WriteSwatchColor(i, color);
    UpdateEffect(false);
}

void CEffectFrameWnd::OnSelColorChanged(int index)
{
    if (!colorPicker || !colorChooser || index < 0 || index >= colorChooser->m_listSwatchColors.size())
        return;
    // Setting the wheel may raise colorChanged; unguarded, OnColorChanged would write the swatch's
    // own colour back and recompute.
    settingColor = true;
    colorPicker->SetWheelColor(colorChooser->m_listSwatchColors.at(index));
    settingColor = false;
}

} // namespace orbena
