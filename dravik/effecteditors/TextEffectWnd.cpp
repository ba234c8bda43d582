/*
 * Edits a matrix text effect and plays it in a preview: text, font, two colours, direction, speed,
 * intensity and offsets. The text, font, offset, direction and colour slots store their value in
 * the effect bound to the generator and then recompute through UpdateEffect, while speed and
 * intensity go through helpers of their own. `lock` marks the stretches where code, not the user,
 * moves the offset sliders, and is also lent to the colour picker helpers. UpdateSelection brings
 * in a matrix, and with it the offset ranges.
 */
#include "effecteditors/TextEffectWnd.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "effecteditors/EffectWndPattern.h"
#include "frame/OBColorConv.h"
#include "widgets/MatrixPreviewWnd.h"
#include "effects/EffectGenerator.h"
#include "frame/OBTranslate.h"
#include "show/Show.h"
#include "widgets/ColorChooser.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/DirectionCtrl.h"
#include "widgets/EffectSlider.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBHelpers.h"
#include "widgets/SkinManager.h"

namespace {

constexpr int kDefaultStepTime = 120;
// Speeds 1 to 10.
constexpr int kSpeedK = 11;

} // namespace

CTextEffectWnd::CTextEffectWnd(CMatrixTextEffect* given, CEffectGenerator* gen, QWidget* parent)
    : CPreviewedEffectWnd(gen, parent)
{
    // If no effect comes back, a new one is made: word 231 in 8-point Arial, centred, white on
    // black.
    effect = static_cast<CMatrixTextEffect*>(CopyEditedEffect(EFFECT_MATRIX_TEXT, given));
    if (!effect)
        effect = new CMatrixTextEffect(kDefaultStepTime, GetOBWord(231), QFont(QStringLiteral("Arial"), 8), 0, 0,
                                       DIR_CENTER, COBColor(255, 255, 255, 0), COBColor(0, 0, 0, 0));
    generator->SetEffect(effect);

    // Created without a parent, because setWidget below hands it to the scroll area, which then
    // owns it.
    preview = new CMatrixPreviewWnd(generator, nullptr);
    preview->stepTime = effect->fade;
    preview->fade = false;
    // Makes the preview the player that the base class's step and tick methods act on.
    manager = preview;
    scrollArea = MakePreviewScroll(this);
    scrollArea->setWidget(preview);
    CreateEffectSlider(false);

    textEdit = new QLineEdit(effect->text, this);
    textEdit->setAlignment(Qt::AlignCenter);
    // QLineEdit emits textEdited for the user's typing only, so setting the text from code would
    // not recompute the frames.
    connect(textEdit, &QLineEdit::textEdited, this, &CTextEffectWnd::OnTextEdited);

    fontBtn = new QPushButton(this);
    fontBtn->setFixedSize(32, 32);
    fontBtn->setIconSize(QSize(24, 24));
    if (pSkinManager)
        fontBtn->setIcon(QIcon(pSkinManager->m_listIcons32.value(37)));
    connect(fontBtn, &QPushButton::pressed, this, &CTextEffectWnd::OnFont);

    colorChooser = new CColorChooser(colorPicker && colorPicker->HasWhite(), 2, 2, this);
    // The order matters: OnColorChanged takes swatch 0 for the text colour and the other one for
    // the background.
    colorChooser->m_listSwatchColors = {effect->textColor, effect->backColor};
    connect(colorChooser, &CColorChooser::selChanged, this, &CTextEffectWnd::OnSelColorChanged);

    direction = new CDirectionCtrl(effect->textDirection, this);
    connect(direction, &CDirectionCtrl::dirChanged, this, &CTextEffectWnd::OnDirectionChanged);

    // `fade` holds the step time here, the same value the preview got as `stepTime`. The slider
    // shows it as a speed, using the same kSpeedK that OnSpeedValueChanged passes on the way back.
    speedSlider = MakeEffectSlider(this, 111, 48, 1, 10, StepTimeSpeed(kSpeedK, effect->fade),
                                   &CTextEffectWnd::OnSpeedValueChanged);
    intensitySlider = MakeEffectSlider(this, 285, 46, 1, 100, effect->intensity, &CTextEffectWnd::OnIntensityChanged);
    // The offsets keep the tile's own range until a matrix gives theirs.
    hOffsetSlider = MakeEffectSlider(this, 283, 121, 1, 0, effect->hOffset, &CTextEffectWnd::OnHorzOffsetChanged);
    vOffsetSlider = MakeEffectSlider(this, 284, 122, 1, 0, effect->vOffset, &CTextEffectWnd::OnVertOffsetChanged);

    BuildLayout();

    // Needs both offset sliders to exist, since it enables or disables them for the effect's
    // direction.
    UpdateOffset();
    preview->StartPlaying(true);
    EndEffectConstruction(effect);
}

void CTextEffectWnd::BuildLayout()
{
    auto* text = new QHBoxLayout;
    text->setContentsMargins(10, 10, 10, 10);
    text->setSpacing(20);
    text->addWidget(textEdit);
    text->addWidget(fontBtn);
    textBox = new CCustomGroupBox(GetOBWord(242), this);
    textBox->SetLayout(text, true);
    textBox->setFixedHeight(80);

    QHBoxLayout* chooserRow = CentredRow(colorChooser);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(10, 0, 10, 10);
    grid->setSpacing(10);
    grid->addWidget(speedSlider, 0, 0);
    grid->addWidget(intensitySlider, 1, 0);
    grid->addWidget(hOffsetSlider, 0, 1);
    grid->addWidget(vOffsetSlider, 1, 1);
    grid->addWidget(direction, 0, 2, 2, 1, Qt::AlignCenter);
    auto* params = new QVBoxLayout;
    params->addStretch();
    params->addLayout(chooserRow);
    params->addStretch();
    params->addLayout(grid);
    paramsBox = new CCustomGroupBox(GetOBWord(112), this);
    paramsBox->SetLayout(params, false);

    auto* column = new QVBoxLayout;
    column->addWidget(textBox);
    column->addWidget(paramsBox, 1);

    previewBox = MakePreviewBox(this, scrollArea);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(column);
    layout->addWidget(cursorBox);
    layout->addWidget(previewBox, 1);
}

// Text moving along an axis keeps no offset on that axis: left and right zero the horizontal one
// and disable its slider, up and down do the same to the vertical one, and other directions leave
// both free. The old value is not kept: a horizontal offset of 5 becomes 0 on DIR_LEFT and is
// still 0 after a return to DIR_CENTER.
void CTextEffectWnd::UpdateOffset()
{
    // While set, the offset slots return at once, so moving a slider from here cannot start a
    // recompute.
    lock = true;
    const eDirection dir = effect->textDirection;
    if (dir == DIR_LEFT || dir == DIR_RIGHT) {
        effect->hOffset = 0;
        hOffsetSlider->SetValue(0, false);
        hOffsetSlider->setEnabled(false);
        vOffsetSlider->setEnabled(true);
    } else if (dir == DIR_UP || dir == DIR_DOWN) {
        effect->vOffset = 0;
        vOffsetSlider->SetValue(0, false);
        vOffsetSlider->setEnabled(false);
        hOffsetSlider->setEnabled(true);
    } else {
        hOffsetSlider->setEnabled(true);
        vOffsetSlider->setEnabled(true);
    }
    lock = false;
}

void CTextEffectWnd::UpdateEffect(bool reset)
{
    RecomputeEffect(this, preview, reset);
}

void CTextEffectWnd::UpdateSelection(CMatrix* matrix)
{
    // Without a matrix the effect keeps its present binding and the preview plays on.
    if (!matrix)
        return;
    BindMatrix(effect, matrix);
    preview->UpdateBackground();
    lock = true;
    // Read after BindMatrix, so that the ranges fit the new matrix: with `cols` at 16 the
    // horizontal offset runs from -16 to 16. The lock covers the range changes as well as the
    // values.
    hOffsetSlider->SetRange(-effect->cols, effect->cols);
    hOffsetSlider->SetValue(effect->hOffset, false);
    vOffsetSlider->SetRange(-effect->rows, effect->rows);
    vOffsetSlider->SetValue(effect->vOffset, false);
    lock = false;
    // Needed because BindMatrix stopped the player.
    preview->StartPlaying(false);
    emit effectLenChanged(effect->length);
}

// ---- Slots ----

void CTextEffectWnd::OnTextEdited(const QString& text)
{
    effect->text = text;
    UpdateEffect(false);
}

void CTextEffectWnd::OnFont()
{
    // A copy, because `effect->font` changes with each font highlighted in the dialog. On
    // acceptance the effect already has the chosen font; with another result this copy is put back
    // and the frames are recomputed.
    const QFont before = effect->font;
    QFontDialog dialog(before, this);
    dialog.setWindowModality(Qt::ApplicationModal);
    // The preview follows each font the user highlights.
    connect(&dialog, &QFontDialog::currentFontChanged, this, &CTextEffectWnd::OnFontChanged);
    if (RunOBBox(dialog, {OB_BOX_DIALOG, dialog.windowTitle(), QString()}) != QDialog::Accepted)
        OnFontChanged(before);
}

void CTextEffectWnd::OnFontChanged(const QFont& font)
{
    effect->font = font;
    UpdateEffect(false);
}

void CTextEffectWnd::OnHorzOffsetChanged(int value)
{
    if (lock)
        return;
    effect->hOffset = value;
    UpdateEffect(false);
}

void CTextEffectWnd::OnVertOffsetChanged(int value)
{
    if (lock)
        return;
    effect->vOffset = value;
    UpdateEffect(false);
}

void CTextEffectWnd::OnSpeedValueChanged(int value)
{
    // The helper works on the preview and returns the step time, which is kept in the effect;
    // UpdateEffect is not called.
    effect->fade = ApplyEffectSpeed(this, preview, kSpeedK, value);
}

void CTextEffectWnd::OnIntensityChanged(int value)
{
    effect->intensity = value;
    // Set here because this slot does not go through UpdateEffect.
    effect->modified = true;
    ReapplyEffectIntensity(this, preview);
}

void CTextEffectWnd::OnWModeChanged(eWChanMode)
{
    ReapplyEffectIntensity(this, preview);
}

void CTextEffectWnd::OnDirectionChanged(eDirection eDir)
{
    effect->textDirection = eDir;
    // Comes before the recompute, as it may zero an offset that the new frames must no longer use.
    UpdateOffset();
    UpdateEffect(true);
}

void CTextEffectWnd::OnSelColorChanged(int iSel)
{
    // An index outside the swatches, such as -1, leaves the picker as it is.
    if (iSel >= 0 && iSel < colorChooser->m_listSwatchColors.size())
        LoadSwatchIntoPicker(this, lock, colorChooser->m_listSwatchColors.at(iSel));
}

void CTextEffectWnd::OnColorChanged(unsigned char ucR, unsigned char, unsigned char ucG, unsigned char,
                                    unsigned char ucB, unsigned char, unsigned char ucW, unsigned char)
{
    COBColor color;
    if (!TakePickerColor(this, lock, ucR, ucG, ucB, ucW, color))
        return;
    // With both swatches selected, one picked colour goes to the text and the background alike.
    for (int i : ColorSelectedSwatches(colorChooser, color))
        (i == 0 ? effect->textColor : effect->backColor) = color;
    UpdateEffect(false);
}

// The edited text is left alone, even when it is still the default word from the former language.
void CTextEffectWnd::UpdateLanguage()
{
    previewBox->SetTitle(GetOBWord(216));
    textBox->SetTitle(GetOBWord(242));
    paramsBox->SetTitle(GetOBWord(112));
    RetitleEffectControls({{speedSlider, 111}, {intensitySlider, 285}, {hOffsetSlider, 283}, {vOffsetSlider, 284}});
}
