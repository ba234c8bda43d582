/*
 * Edits a text record for the matrix and shows the result in a preview. The constructor copies the
 * default text effect or makes a new one, sizes it, offers it to the generator and then builds the
 * controls from values saved beforehand. Each handler writes its change straight into the record
 * and calls UpdateEffect. If the generator declines the record, `text` stays null: the controls
 * still appear, but the handlers do nothing. Direction and offsets depend on each other, which
 * UpdateOffset settles under the updatingControls guard.
 */
#include "effectwindows/TextEffectWnd.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include "effects/EffectSpeed.h"
#include "fixtures/Matrix.h"
#include "frame/OBTranslate.h"
#include "widgets/ColorChooser.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/DirectionCtrl.h"
#include "widgets/OBBoxHook.h"
#include "widgets/SkinManager.h"
#include "widgets/SliderCtrl.h"
#include "widgets/TrichroPreviewWnd.h"

namespace orbena {

namespace {

// The step time of a new text, ms; its speeds run from 1 to 10.
constexpr int kNewStepTime = 120;
constexpr int kSpeedTop = 10;
// The font button's picture in the skin's 24-pixel sheet.
constexpr int kFontIcon = 37;

QMargins GroupMargins()
{
    return QMargins(4, 6, 4, 4);
}

} // namespace

CTextEffectWnd::CTextEffectWnd(CEffectGenerator* gen, CMatrix* m, IEffectColorPicker* picker, QWidget* parent)
    : CEffectFrameWnd(gen, m, picker, parent)
{
    speedTop = kSpeedTop;
    // The cast relies on CopyDefaultEffect returning a record of the kind asked for; null means
    // there is no default, and a plain centred text is made instead.
    auto* made = static_cast<CMatrixTextEffect*>(CopyDefaultEffect(EFFECT_MATRIX_TEXT));
    if (!made)
        made = new CMatrixTextEffect(0, 0, kNewStepTime, GetOBWord(231), QFont(QStringLiteral("Arial"), 8), 0, 0,
                                     DIR_CENTER, COBColor(255, 255, 255, 0), COBColor(0, 0, 0, 0));
    // Must come before rows and cols are read below: the new record starts at 0 by 0, which would
    // give both offset boxes an empty range.
    SizeForMatrix(made);
    // What the controls show, kept apart: a declined record is gone after Bind.
    const SMatrixTextValues values = *made;
    const int time = made->fade;
    const int intensity = made->intensity;
    const int rows = made->rows;
    const int columns = made->cols;
    // `text` and stepTime are set only for an accepted record, so a null `text` tells the handlers
    // that there is nothing to write to.
    if (Bind(made)) {
        text = made;
        stepTime = &made->fade;
        MakePreview(true);
        // Letters jump from step to step: a cross-fade would smear them.
        preview->fade = false;
    }
    MakePreviewBox();
    AttachColorPicker(values.textColor, true);
    // The order matters from here: LayOut places the widgets BuildControls makes, and UpdateOffset
    // sets the offset boxes and may write to the record, so it runs before StartEffect.
    BuildControls(values, time, intensity, rows, columns);
    LayOut();
    UpdateOffset();
    StartEffect();
}

CEffectWnd* CTextEffectWnd::Create(const CEffectEditorArgs& args)
{
    return new CTextEffectWnd(args.generator, args.matrix, args.picker, args.parent);
}

// Works from the saved values and never from the record, which may be gone. The widgets get their
// values before their signals are connected, so building the editor does not count as an edit.
void CTextEffectWnd::BuildControls(const SMatrixTextValues& values, int time, int intensity, int rows, int columns)
{
    textEdit = new QLineEdit(values.text, this);
    textEdit->setAlignment(Qt::AlignCenter);
    FitText();
    // textEdited reports typing only, not setText, so a text set by the program would not reach
    // the record this way.
    connect(textEdit, &QLineEdit::textEdited, this, &CTextEffectWnd::OnTextEdited);
    fontButton = new QPushButton(this);
    fontButton->setFixedSize(32, 32);
    fontButton->setIconSize(QSize(24, 24));
    if (pSkinManager)
        fontButton->setIcon(QIcon(pSkinManager->m_listIcons24.value(kFontIcon)));
    connect(fontButton, &QPushButton::pressed, this, &CTextEffectWnd::OnFont);

    // The order of the colours fixes the swatch numbers: 0 is the text and 1 the background, as
    // WriteSwatchColor expects.
    MakeColorChooser({values.textColor, values.backColor}, 2);

    hOffsetBox = new QSpinBox(this);
    // On a matrix 16 beams wide the offset runs from -16 to 16, one full width either way; the
    // vertical box does the same with the rows.
    hOffsetBox->setRange(-columns, columns);
    hOffsetBox->setValue(values.hOffset);
    connect(hOffsetBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &CTextEffectWnd::OnHorzOffsetChanged);
    vOffsetBox = new QSpinBox(this);
    vOffsetBox->setRange(-rows, rows);
    vOffsetBox->setValue(values.vOffset);
    connect(vOffsetBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &CTextEffectWnd::OnVertOffsetChanged);
    hOffsetLabel = new QLabel(this);
    vOffsetLabel = new QLabel(this);
    for (QLabel* label : {hOffsetLabel, vOffsetLabel})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    speedSlider = new CSliderCtrl(GetOBWord(111), false, this);
    speedSlider->SetRange(1, kSpeedTop);
    speedSlider->m_pSpin->setValue(StepTimeSpeed(kSpeedTop + 1, time));
    connect(speedSlider, &CSliderCtrl::valueChanged, this, &CTextEffectWnd::OnSpeedValueChanged);
    FitCaption(speedSlider);
    intensitySlider = new CSliderCtrl(tr("Int."), false, this);
    // The range starts at 1, so the slider cannot turn the text fully dark.
    intensitySlider->SetRange(1, 100);
    intensitySlider->m_pSpin->setValue(intensity);
    connect(intensitySlider, &CSliderCtrl::valueChanged, this, &CTextEffectWnd::OnIntensityChanged);
    directionCtrl = new CDirectionCtrl(values.textDirection, this);
    connect(directionCtrl, &CDirectionCtrl::dirChanged, this, &CTextEffectWnd::OnDirectionChanged);
}

void CTextEffectWnd::LayOut()
{
    auto* textRow = new QHBoxLayout;
    textRow->setContentsMargins(GroupMargins());
    textRow->setSpacing(20);
    textRow->addWidget(textEdit);
    textRow->addWidget(fontButton);
    // The groups are created without titles; UpdateLanguage fills them in at the end.
    textBox = new CCustomGroupBox(QString(), this);
    textBox->SetLayout(textRow, false);

    auto* colors = new QHBoxLayout;
    colors->setContentsMargins(GroupMargins());
    colors->addWidget(colorChooser);
    colorsBox = new CCustomGroupBox(QString(), this);
    colorsBox->SetLayout(colors, false);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(GroupMargins());
    grid->addWidget(hOffsetLabel, 0, 0);
    grid->addWidget(hOffsetBox, 0, 1);
    grid->addWidget(vOffsetLabel, 1, 0);
    grid->addWidget(vOffsetBox, 1, 1);
    offsetBox = new CCustomGroupBox(QString(), this);
    offsetBox->SetLayout(grid, false);

    auto* params = new QHBoxLayout;
    params->setContentsMargins(GroupMargins());
    params->addWidget(speedSlider);
    params->addWidget(intensitySlider);
    params->addWidget(directionCtrl);
    parametersBox = new CCustomGroupBox(QString(), this);
    parametersBox->SetLayout(params, false);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(4);
    middle->addWidget(colorsBox);
    middle->addWidget(offsetBox);
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(textBox);
    left->addLayout(middle);
    left->addWidget(parametersBox);
    auto* right = new QVBoxLayout;
    right->addWidget(previewBox);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);
    // Stretch 0 against 1 keeps the controls at their natural width and gives spare width to the
    // preview.
    layout->addLayout(left, 0);
    layout->addLayout(right, 1);
    // Last, because UpdateLanguage writes to all four groups, both offset labels and the speed
    // slider, which must exist by then.
    UpdateLanguage();
}

QString CTextEffectWnd::ParametersTitle()
{
    return GetOBWord(111) + QStringLiteral(" / ") + GetOBWord(285) + QStringLiteral(" / ") + GetOBWord(114);
}

void CTextEffectWnd::UpdateLanguage()
{
    CEffectFrameWnd::UpdateLanguage();
    textBox->SetTitle(GetOBWord(242));
    colorsBox->SetTitle(GetOBWord(113));
    offsetBox->SetTitle(GetOBWord(282));
    parametersBox->SetTitle(ParametersTitle());
    // The labels and the speed caption too: left in the language before they would read
    // wrong next to the titles.
    hOffsetLabel->setText(GetOBWord(283) + tr(" :"));
    vOffsetLabel->setText(GetOBWord(284) + tr(" :"));
    if (speedSlider->m_pLabel)
        speedSlider->m_pLabel->setText(GetOBWord(111));
    // Fitted again after the caption has changed, since its width depends on the word.
    FitCaption(speedSlider);
}

void CTextEffectWnd::FitText()
{
    // The text as it was opened shows whole; a longer one typed later scrolls in the line.
    textEdit->ensurePolished();
    const QMargins margins = textEdit->textMargins();
    // The frame is counted on both sides. With a text of 100 pixels, no margins and a frame width
    // of 2, the minimum is 100 + 4 + 8 = 112.
    const int frame = 2 * textEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, textEdit);
    textEdit->setMinimumWidth(textEdit->fontMetrics().horizontalAdvance(textEdit->text()) + margins.left()
                              + margins.right() + frame + 8);
}

// Scrolling left or right with a horizontal offset of 5 sets that offset to 0 in the record and
// the box and locks the box; the vertical one keeps its value. The 5 is not remembered: going back
// to a still text unlocks the box at 0. Without a record the direction comes from the control.
void CTextEffectWnd::UpdateOffset()
{
    const eDirection dir = text ? text->textDirection : directionCtrl->m_eDir;
    // setValue emits valueChanged, which would call the offset handlers and recompute halfway
    // through; they return while this is set. The record is therefore written directly here.
    updatingControls = true;
    const bool sideways = dir == DIR_LEFT || dir == DIR_RIGHT;
    const bool upDown = dir == DIR_UP || dir == DIR_DOWN;
    if (sideways) {
        if (text)
            text->hOffset = 0;
        hOffsetBox->setValue(0);
    } else if (upDown) {
        if (text)
            text->vOffset = 0;
        vOffsetBox->setValue(0);
    }
    hOffsetBox->setEnabled(!sideways);
    vOffsetBox->setEnabled(!upDown);
    updatingControls = false;
}

// ---- Handlers ----

void CTextEffectWnd::OnTextEdited(const QString& value)
{
    if (!text)
        return;
    text->text = value;
    UpdateEffect(false);
}

void CTextEffectWnd::OnFont()
{
    if (!text)
        return;
    // Browsing in the dialog overwrites the record's font through OnFontChanged, so the old one is
    // copied first for a cancel.
    const QFont before = text->font;
    QFontDialog dialog(before);
    dialog.setWindowModality(Qt::ApplicationModal);
    connect(&dialog, &QFontDialog::currentFontChanged, this, &CTextEffectWnd::OnFontChanged);
    // The dialog runs before `text` is tested, so the test sees the state after it closed. An
    // accepted dialog needs no work: the record already holds the last font browsed.
    if (RunOBBox(dialog, {OB_BOX_DIALOG, dialog.windowTitle(), QString()}) != QDialog::Accepted && text) {
        text->font = before;
        UpdateEffect(false);
    }
}

void CTextEffectWnd::OnFontChanged(const QFont& font)
{
    if (!text)
        return;
    text->font = font;
    UpdateEffect(false);
}

void CTextEffectWnd::OnHorzOffsetChanged(int value)
{
    // Skips the changes UpdateOffset makes itself, as well as edits without a record.
    if (updatingControls || !text)
        return;
    text->hOffset = value;
    UpdateEffect(false);
}

void CTextEffectWnd::OnVertOffsetChanged(int value)
{
    if (updatingControls || !text)
        return;
    text->vOffset = value;
    UpdateEffect(false);
}

void CTextEffectWnd::OnDirectionChanged(eDirection dir)
{
    if (!text)
        return;
    text->textDirection = dir;
    // The offsets are settled before the recompute, so the new frames do not use an offset that
    // the new direction has just cleared.
    UpdateOffset();
    UpdateEffect(true);
}

// Swatch 0 is the text colour and any other index the background. This only stores the colour; it
// does not recompute.
void CTextEffectWnd::WriteSwatchColor(int index, const COBColor& color)
{
    if (!text)
        return;
    (index == 0 ? text->textColor : text->backColor) = color;
}

} // namespace orbena
