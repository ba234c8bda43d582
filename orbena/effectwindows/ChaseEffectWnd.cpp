/*
 * Builds and drives the controls shared by chase effect editors, with virtual-style hooks such as
 * TypeItems(), OptionWord() and SizeChanged() supplying what differs between them.
 * BuildChaseCtrls() must run first, then one of the two layout methods, since these place the
 * boxes it made. StartChase() then selects the type and starts playing. After that a control's
 * handler stores the new value in the chase and calls UpdateEffect() to recompute. The
 * updatingControls flag marks changes made by the code itself, so that filling the controls does
 * not start a recomputation for each one.
 */
#include "effectwindows/ChaseEffectWnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "effects/Effect.h"
#include "effects/EffectSpeed.h"
#include "engine/Show.h"
#include "frame/OBTranslate.h"
#include "widgets/ColorChooser.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/SkinManager.h"
#include "widgets/SliderCtrl.h"
#include "widgets/TrichroPreviewWnd.h"

namespace orbena {

namespace {

// Icons of the skin's 32-pixel sheet: the chase runs one way, or back.
constexpr int kDirectionSetIcon = 18;
constexpr int kDirectionClearedIcon = 19;

// The column has no parent yet; the group box it is handed to through SetLayout() takes it on.
QVBoxLayout* GroupColumn(int spacing)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(4, 6, 4, 4);
    column->setSpacing(spacing);
    return column;
}

} // namespace

CChaseEffectWnd::CChaseEffectWnd(CEffectGenerator* gen, CMatrix* m, IEffectColorPicker* picker, QWidget* parent)
    : CEffectFrameWnd(gen, m, picker, parent)
{
}

// The range is set before the value, because a spin box clamps to its current range. The slot is
// connected last, so the starting value does not reach the handler as a user's change.
CSliderCtrl* CChaseEffectWnd::MakeSlider(const char* caption, bool rangeLabels, int min, int max, int value,
                                         void (CChaseEffectWnd::*slot)(int))
{
    auto* slider = new CSliderCtrl(tr(caption), rangeLabels, this);
    slider->SetRange(min, max);
    slider->m_pSpin->setValue(value);
    connect(slider, &CSliderCtrl::valueChanged, this, slot);
    FitCaption(slider);
    return slider;
}

// A negative space means the effect has no such slider, and vertical tells whether the vertical
// box is made. Code that uses these two controls therefore tests for null. A sizeTop below 1 is
// raised to 1 to keep the slider ranges valid.
void CChaseEffectWnd::BuildChaseCtrls(const CColorChase& values, int type, int time, int intensity, int space,
                                      bool vertical, int sizeTop, int propertiesHeight)
{
    MakeColorChooser(values.colors, values.number);
    auto* colors = new QHBoxLayout;
    colors->setContentsMargins(4, 6, 4, 4);
    colors->addWidget(colorChooser);
    colorsBox = new CCustomGroupBox(GetOBWord(113), this);
    colorsBox->SetLayout(colors, false);

    typeCombo = new QComboBox(this);
    for (const QString& item : TypeItems())
        typeCombo->addItem(QIcon(), item);
    // Filling the list and choosing the entry both change the current index, so they precede the
    // connection below. OnComboChanged() is thus not run here; StartChase() calls it directly.
    typeCombo->setCurrentIndex(type);
    connect(typeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CChaseEffectWnd::OnComboChanged);

    MakeStepsWarning();
    stepsWarning->setAlignment(Qt::AlignCenter);
    directionButton = new QPushButton(this);
    directionButton->setFixedSize(32, 24);
    directionButton->setIconSize(QSize(20, 20));
    ShowDirection();
    connect(directionButton, &QPushButton::pressed, this, &CChaseEffectWnd::OnSwitchDirection);

    numSlider = MakeSlider("Num.", false, 2, 20, values.number, &CChaseEffectWnd::OnNumValueChanged);
    sizeSlider = MakeSlider("Size", false, 1, std::max(sizeTop, 1), values.size, &CChaseEffectWnd::OnSizeValueChanged);
    // The matrix animation's Space, Fade and Step show their ranges.
    const bool labels = space >= 0;
    if (labels)
        spaceSlider = MakeSlider("Space", true, 1, std::max(sizeTop, 1), space, &CChaseEffectWnd::OnSpaceValueChanged);
    // The range 0 to 1 and the value 0 are placeholders: UpdateChaseCtrls() sets the real ones
    // when a type uses the fade.
    fadeSlider = MakeSlider("Fade", labels, 0, 1, 0, &CChaseEffectWnd::OnFadeValueChanged);
    stepSlider = MakeSlider("Step", labels, 1, 10, values.step, &CChaseEffectWnd::OnStepCoeffValueChanged);
    // The chase keeps a step time while the slider shows a speed, so the time is converted to a
    // slider position first.
    speedSlider = MakeSlider("Speed", false, 1, speedTop, StepTimeSpeed(speedTop + 1, time),
                             &CChaseEffectWnd::OnSpeedValueChanged);
    intensitySlider = MakeSlider("Int.", false, 1, 100, intensity, &CChaseEffectWnd::OnIntensityChanged);

    auto* head = new QHBoxLayout;
    head->setSpacing(20);
    head->addWidget(typeCombo);
    head->addWidget(directionButton);
    auto* sliders = new QHBoxLayout;
    for (CSliderCtrl* s : {numSlider, sizeSlider, spaceSlider, fadeSlider, stepSlider, speedSlider, intensitySlider})
        if (s)
            sliders->addWidget(s);
    // The sliders a type hides leave no gaps: the row keeps them together on the left.
    sliders->addStretch(1);
    QVBoxLayout* params = GroupColumn(4);
    params->addLayout(head);
    params->addWidget(stepsWarning);
    params->addLayout(sliders);
    parametersBox = new CCustomGroupBox(GetOBWord(112), this);
    parametersBox->SetLayout(params, false);

    if (vertical) {
        verticalCheck = new QCheckBox(GetOBWord(284), this);
        connect(verticalCheck, &QCheckBox::stateChanged, this, &CChaseEffectWnd::OnCheckVertical);
    }
    loopCheck = new QCheckBox(GetOBWord(222), this);
    connect(loopCheck, &QCheckBox::stateChanged, this, &CChaseEffectWnd::OnCheckComeBack);
    optionCheck = new QCheckBox(tr("Param"), this);
    connect(optionCheck, &QCheckBox::stateChanged, this, &CChaseEffectWnd::OnCheckParam);
    QVBoxLayout* props = GroupColumn(6);
    for (QCheckBox* box : {verticalCheck, loopCheck, optionCheck})
        if (box)
            props->addWidget(box);
    propertiesBox = new CCustomGroupBox(GetOBWord(149), this);
    propertiesBox->SetLayout(props, false);
    propertiesBox->setFixedHeight(propertiesHeight);
}

// Puts the preview across the top, with the parameters below it and the colours and properties
// beside them. It installs the window's layout, and a widget takes only one, so a window calls
// either this or LayOutGrid().
void CChaseEffectWnd::LayOutStrip()
{
    MakePreviewBox()->setFixedHeight(70);
    auto* side = new QVBoxLayout;
    side->setSpacing(4);
    side->addWidget(colorsBox);
    side->addWidget(propertiesBox);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(parametersBox);
    row->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    layout->addWidget(previewBox);
    layout->addLayout(row, 1);
}

// Puts the parameters and colours in the left column and the preview and properties in the right
// one, which takes the spare width.
void CChaseEffectWnd::LayOutGrid()
{
    MakePreviewBox();
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(parametersBox);
    left->addWidget(colorsBox);
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(previewBox);
    right->addWidget(propertiesBox);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);
    layout->addLayout(left);
    layout->addLayout(right, 1);
}

// A slider being hidden keeps its old number. Setting a number can signal a change, so
// UpdateChaseCtrls() calls this with updatingControls set.
void CChaseEffectWnd::ShowValue(CSliderCtrl* slider, bool shown, int value)
{
    if (!slider)
        return;
    if (shown)
        slider->m_pSpin->setValue(value);
    slider->setVisible(shown);
}

// A disabled box is cleared together with its flag, so switching to a type without the option
// loses the earlier choice. A null flag with an enabled box shows it clear.
void CChaseEffectWnd::SetBox(QCheckBox* box, bool enabled, bool* flag)
{
    if (!box)
        return;
    if (enabled) {
        box->setChecked(flag && *flag);
    } else {
        // A box that was clear already says nothing: the flag is cleared here too.
        if (flag)
            *flag = false;
        box->setChecked(false);
    }
    box->setEnabled(enabled);
}

// Fits the controls to what the current type offers, as described by c, and shows the chase's
// values in them. It also changes the chase: a fixed colour count overwrites its number, and
// options the type lacks are cleared.
void CChaseEffectWnd::UpdateChaseCtrls(const SCtrls& c)
{
    if (!chase)
        return;
    // Slider handlers return at once while this is set, so a value clamped by a slider's range is
    // not written back to the chase. Check boxes still store their flag but skip the
    // recomputation.
    updatingControls = true;
    // A count below 1 leaves the number to the user. With a count of 3, the slider is hidden, the
    // number becomes 3 and three colours show.
    if (c.colours < 1) {
        ShowValue(numSlider, true, chase->number);
    } else {
        numSlider->hide();
        chase->number = c.colours;
    }
    colorChooser->SetVisibleColors(chase->number);
    ShowValue(sizeSlider, c.size, chase->size);
    if (space)
        ShowValue(spaceSlider, c.space, *space);
    // One slider serves two purposes: a fade length within the range from FadeSizeRange(), or a
    // plain switch where 0 is off and 1 is on. The range is set first so that the old one cannot
    // clamp the new value.
    if (c.fade) {
        if (c.fadeSizeMode) {
            int min = 0;
            int max = 1;
            FadeSizeRange(min, max);
            fadeSlider->SetRange(min, max);
            fadeSlider->m_pSpin->setValue(chase->fadeSize);
        } else {
            fadeSlider->SetRange(0, 1);
            fadeSlider->m_pSpin->setValue(chase->hasFade ? 1 : 0);
        }
    }
    fadeSlider->setVisible(c.fade);
    ShowValue(stepSlider, c.step, chase->step);
    directionButton->setEnabled(c.direction);
    SetBox(verticalCheck, c.vertical, VerticalFlag());
    SetBox(loopCheck, c.comeBack, &chase->comeBack);
    // A word number above 0 names the type's extra option. Zero or less means there is none, so
    // the box loses its text, is disabled and has its flag cleared.
    const int word = OptionWord();
    optionCheck->setText(word > 0 ? GetOBWord(word) : QString());
    SetBox(optionCheck, word > 0, OptionFlag());
    updatingControls = false;
}

// Calls the handler directly, since choosing an entry that is already current would send no
// signal. With a count of 8, types 0 to 7 need nothing more, while -1 or 8 goes through the extra
// update below.
void CChaseEffectWnd::StartChase(int type, int count)
{
    OnComboChanged(type);
    if (!chase)
        return;
    if (type < 0 || type >= count)
        UpdateEffect(true);   // a type from a newer file: its frames all the same
    if (pShow)
        pShow->StartEffectPlaying();
}

// Works without a chase too, showing the cleared icon, because BuildChaseCtrls() calls it while
// setting up. Without a skin manager the button's icon is left as it is.
void CChaseEffectWnd::ShowDirection()
{
    const bool set = chase && chase->sens;
    if (pSkinManager)
        directionButton->setIcon(QIcon(pSkinManager->m_listIcons32.value(set ? kDirectionSetIcon
                                                                                : kDirectionClearedIcon)));
}

void CChaseEffectWnd::UpdateLanguage()
{
    CEffectFrameWnd::UpdateLanguage();
    colorsBox->SetTitle(GetOBWord(113));
    parametersBox->SetTitle(GetOBWord(112));
    propertiesBox->SetTitle(GetOBWord(149));
    // The boxes too: a text left in the language before reads wrong next to the others.
    loopCheck->setText(GetOBWord(222));
    const int word = OptionWord();
    optionCheck->setText(word > 0 ? GetOBWord(word) : QString());
    const QStringList items = TypeItems();
    // Texts are replaced in place, which keeps the current index and so does not trigger
    // OnComboChanged(). The loop stops at the shorter of the two lists.
    for (int i = 0; i < items.size() && i < typeCombo->count(); ++i)
        typeCombo->setItemText(i, items.at(i));
}

// Makes half the size both the slider's top and its value: 7 gives 3, and 1 gives 1 because of the
// lower limit. The chase must exist, as it is not tested here. Unless updatingControls is set, the
// slider's change can reach OnFadeValueChanged().
void CChaseEffectWnd::FadeToHalfSize(int size)
{
    chase->fadeSize = std::max(size / 2, 1);
    fadeSlider->SetRange(0, chase->fadeSize);
    fadeSlider->m_pSpin->setValue(chase->fadeSize);
}

// An index outside the colour list is ignored. This only stores the colour and does not recompute
// the effect.
void CChaseEffectWnd::WriteSwatchColor(int index, const COBColor& color)
{
    if (chase && index >= 0 && index < chase->colors.size())
        chase->colors[index] = color;
}

// ---- Control handlers ----

void CChaseEffectWnd::StoreCheck(bool* flag, int state)
{
    // Without a chase nothing happens, but a null flag only skips the storing: the effect is still
    // recomputed for a user's click.
    if (!chase)
        return;
    if (flag)
        *flag = state == Qt::Checked;
    // The editor's own box changes come with a recomputation of their own.
    if (!updatingControls)
        UpdateEffect(false);
}

void CChaseEffectWnd::OnCheckVertical(int state)
{
    StoreCheck(VerticalFlag(), state);
}

void CChaseEffectWnd::OnCheckComeBack(int state)
{
    // The test keeps the address of a member from being formed through a null chase; StoreCheck()
    // then returns by itself.
    StoreCheck(chase ? &chase->comeBack : nullptr, state);
}

void CChaseEffectWnd::OnCheckParam(int state)
{
    StoreCheck(OptionFlag(), state);
}

// Every slider reports a change twice (its box and its bar): the second finds it stored.
void CChaseEffectWnd::OnNumValueChanged(int value)
{
    if (updatingControls || !chase || chase->number == value)
        return;
    chase->number = value;
    colorChooser->SetVisibleColors(value);
    UpdateEffect(false);
}

void CChaseEffectWnd::OnSizeValueChanged(int value)
{
    if (updatingControls || !chase || chase->size == value)
        return;
    chase->size = value;
    // SizeChanged() may adjust other sliders. With the flag set, their handlers return early, and
    // the single UpdateEffect() below covers the size and whatever followed from it.
    updatingControls = true;
    SizeChanged(value);
    updatingControls = false;
    UpdateEffect(false);
}

void CChaseEffectWnd::OnSpaceValueChanged(int value)
{
    // Tests the space pointer rather than the chase, as this value is reached through a pointer of
    // its own that can be null.
    if (updatingControls || !space || *space == value)
        return;
    *space = value;
    UpdateEffect(false);
}

void CChaseEffectWnd::OnFadeValueChanged(int value)
{
    // Both fields are compared because they can disagree: with fadeSize 1 and hasFade false,
    // moving the switch to 1 matches the size but must still turn the fade on.
    if (updatingControls || !chase || (chase->fadeSize == value && chase->hasFade == (value > 0)))
        return;
    chase->fadeSize = value;
    chase->hasFade = value > 0;
    UpdateEffect(false);
}

void CChaseEffectWnd::OnStepCoeffValueChanged(int value)
{
    if (updatingControls || !chase || chase->step == value)
        return;
    chase->step = value;
    UpdateEffect(false);
}

// Flips the stored direction before redrawing the icon, since ShowDirection() reads it from the
// chase.
void CChaseEffectWnd::OnSwitchDirection()
{
    if (!chase)
        return;
    chase->sens = !chase->sens;
    ShowDirection();
    UpdateEffect(false);
}

} // namespace orbena
