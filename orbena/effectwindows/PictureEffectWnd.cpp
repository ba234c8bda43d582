/*
 * Builds the controls common to the picture editors and ties them to one colour record of the
 * matrix. A derived editor creates the record and passes it to BindPicture, which fills the
 * sliders from it, offers it to the generator and connects the sliders last. LayOut then places
 * the preview and slider groups beside the derived editor's own controls, so it has to follow
 * BindPicture. Slider changes go to the handlers inherited from CEffectFrameWnd, which also holds
 * the stepTime pointer into the record.
 */
#include "effectwindows/PictureEffectWnd.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "effects/Effect.h"
#include "effects/EffectSpeed.h"
#include "frame/OBTranslate.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

namespace {

// Speeds 1 to 10: step times of 400 down to 40 ms.
constexpr int kSpeedTop = 10;

QString SlidersTitle()
{
    return GetOBWord(111) + QStringLiteral(" / ") + GetOBWord(285) + QStringLiteral(" / ") + GetOBWord(286);
}

// The slider's narrow width, or as wide as its word needs: the full words of some
// languages are wider than the slider.
void FitLabel(CSliderCtrl* slider, const QString& label)
{
    slider->m_pLabel->setText(label);
    // A word 70 pixels wide gives a slider of 74; one of 40 would give 44, so the slider stays at
    // 58.
    slider->setFixedWidth(qMax(58, slider->m_pLabel->sizeHint().width() + 4));
}

// Its value is set before the editor connects to it, so building writes nothing back.
CSliderCtrl* MakeSlider(QWidget* parent, const QString& label, int min, int max, int value)
{
    auto* slider = new CSliderCtrl(label, false, parent);
    FitLabel(slider, label);
    slider->SetRange(min, max);
    slider->m_pSpin->setValue(value);
    return slider;
}

} // namespace

CPictureEffectWnd::CPictureEffectWnd(CEffectGenerator* gen, CMatrix* m, IEffectColorPicker* picker, QWidget* parent)
    : CEffectFrameWnd(gen, m, picker, parent)
{
    speedTop = kSpeedTop;
}

// The sliders read `made` before Bind, because a declined record is already freed when Bind
// returns. The caller must not touch `made` either after a false result.
bool CPictureEffectWnd::BindPicture(CMatrixColorEffect* made)
{
    slidersBox = new CCustomGroupBox(SlidersTitle(), this);
    slidersBox->setFixedHeight(140);
    speedSlider = MakeSlider(slidersBox, GetOBWord(111), 1, kSpeedTop, StepTimeSpeed(kSpeedTop + 1, made->fade));
    intensitySlider = MakeSlider(slidersBox, QStringLiteral("Int."), 1, 100, made->intensity);
    saturationSlider = MakeSlider(slidersBox, QStringLiteral("Sat."), 0, 100, made->saturation);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 6, 4, 4);
    row->setSpacing(2);
    for (CSliderCtrl* slider : {speedSlider, intensitySlider, saturationSlider})
        row->addWidget(slider);
    slidersBox->SetLayout(row, false);

    // This points into the record itself, not at a copy, so it may not outlive the record; hence
    // the reset below when Bind declines.
    stepTime = &made->fade;
    const bool bound = Bind(made);
    if (bound)
        MakePreview(true);
    else
        stepTime = nullptr;   // freed with the declined record
    MakePreviewBox();
    AttachColorPicker(COBColor(), false);
    // Connected after the values are set and the record's fate is known, so no handler runs during
    // construction on a half-built editor.
    connect(speedSlider, &CSliderCtrl::valueChanged, this, &CEffectFrameWnd::OnSpeedValueChanged);
    connect(intensitySlider, &CSliderCtrl::valueChanged, this, &CEffectFrameWnd::OnIntensityChanged);
    connect(saturationSlider, &CSliderCtrl::valueChanged, this, &CEffectFrameWnd::OnSaturationChanged);
    return bound;
}

void CPictureEffectWnd::LayOut(QLayout* left)
{
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(4);
    right->addWidget(previewBox, 1);
    right->addWidget(slidersBox);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);
    layout->addLayout(left, 0);
    layout->addLayout(right, 1);
}

// Needs the group and sliders from BindPicture, so it must not be called before that. FitLabel
// measures again because the new words may need another width.
void CPictureEffectWnd::UpdateLanguage()
{
    CEffectFrameWnd::UpdateLanguage();
    slidersBox->SetTitle(SlidersTitle());
    FitLabel(speedSlider, GetOBWord(111));
    FitLabel(intensitySlider, GetOBWord(285));
    FitLabel(saturationSlider, GetOBWord(286));
}

} // namespace orbena
