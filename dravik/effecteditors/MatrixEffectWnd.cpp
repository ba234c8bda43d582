/*
 * Edits a matrix animation whose type decides, through kMatrixTypeCtrls, which parameter tiles are
 * shown. A type change runs from OnComboChanged through UpdateCtrls to PlaceTiles and ends with a
 * recomputation from step 0; the space, parameter and direction slots store their value and
 * recompute without that reset. The inherited pointers `colorEffect`, `chase` and `stepTime` lead
 * to the same effect copy, so the constructor sets them before it builds the controls.
 */
#include "effecteditors/MatrixEffectWnd.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>

#include "effecteditors/EffectWndPattern.h"
#include "widgets/MatrixPreviewWnd.h"
#include "effects/EffectGenerator.h"
#include "effects/EffectTypeTables.h"
#include "fixtures/Matrix.h"
#include "frame/OBTranslate.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/ColorChooser.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/EffectCheckBox.h"
#include "widgets/EffectDirection.h"
#include "widgets/EffectSlider.h"

namespace {

constexpr int kDefaultStepTime = 120;

// The arrow of the reverse and vertical flags.
eDirection DirectionOf(bool reverse, bool vertical)
{
    // Without reverse the motion runs right or down. Reverse with vertical gives up, reverse alone
    // gives left; OnDirectionChanged does the opposite conversion.
    if (reverse)
        return vertical ? DIR_UP : DIR_LEFT;
    return vertical ? DIR_DOWN : DIR_RIGHT;
}

// The matrix the effects window edits on: the effect's own, else the one matrix selected,
// else the current group's first (the window's choice for a new matrix effect).
const CMatrix* ChosenMatrix(const CMatrixAnimEffect* effect)
{
    if (effect->matrix)
        return effect->matrix;
    const CGroup* group = pShow ? pShow->curGroup : nullptr;
    if (!group)
        return nullptr;
    // One selected matrix is a clear choice. With none, or with two or more, the group's first
    // matrix is taken instead.
    if (group->selectedMatrices.size() == 1)
        return group->selectedMatrices.first();
    return group->matrices.isEmpty() ? nullptr : group->matrices.first();
}

} // namespace

CMatrixEffectWnd::CMatrixEffectWnd(CMatrixAnimEffect* given, CEffectGenerator* gen, QWidget* parent)
    : CColorChaseWnd(gen, parent)
{
    effect = static_cast<CMatrixAnimEffect*>(CopyEditedEffect(EFFECT_MATRIX_ANIM, given));
    if (!effect)
        effect = new CMatrixAnimEffect(kDefaultStepTime);
    generator->SetEffect(effect);
    colorEffect = effect;
    chase = effect;
    // Points into the effect, so it is valid just as long as the effect is.
    stepTime = &effect->fade;

    BuildChase(MatrixTypeItems(), effect->matrixType, true);
    matrixPreview = new CMatrixPreviewWnd(generator, nullptr);
    // The names cross here: the effect's `fade` is the step time, and its `fadeTime` is what the
    // preview calls fade.
    matrixPreview->stepTime = effect->fade;
    matrixPreview->fade = effect->fadeTime;
    preview = matrixPreview;
    manager = matrixPreview;
    scrollArea->setWidget(matrixPreview);

    // The generator knows the matrix's grid only once it has computed on it: the ranges
    // come from the matrix itself.
    const CMatrix* matrix = ChosenMatrix(effect);
    // The longer side sets the limit: a matrix of 16 by 8 beams gives 1 to 16 for size and space.
    // The outer max keeps the range valid when the grid is still 0 by 0.
    const int cells = std::max(1, matrix ? std::max(matrix->beamWidth, matrix->beamHeight)
                                         : std::max(generator->rows, generator->cols));
    sizeSlider->SetRange(1, cells);
    sizeSlider->SetValue(effect->size, false);
    spaceSlider = MakeEffectSlider(this, 574, 47, 1, cells, effect->space);
    // Hidden until a type that uses space is placed.
    spaceSlider->hide();
    controls.insert(2, spaceSlider);
    connect(spaceSlider, &CEffectSlider::valueChanged, this, &CMatrixEffectWnd::OnSpaceValueChanged);

    // The arrow is set before its signal is connected, so this does not cause a recomputation.
    direction->m_eDirection = DirectionOf(effect->sens, effect->vertical);
    direction->UpdateRects();
    connect(direction, &CEffectDirection::dirChanged, this, &CMatrixEffectWnd::OnDirectionChanged);
    connect(paramCheck, &CEffectCheckBox::checked, this, &CMatrixEffectWnd::OnCheckParam);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CMatrixEffectWnd::OnComboChanged);

    // Called directly, because the combo got its entry before it was connected. This call places
    // the tiles and computes the first frames.
    OnComboChanged(effect->matrixType);
    EndEffectConstruction(effect);
}

bool CMatrixEffectWnd::StepsExceeded() const
{
    return generator->matrixGenerator.stepsExceeded;
}

void CMatrixEffectWnd::OnComboChanged(int index)
{
    // UpdateLanguage sets `busy` while it renames the entries, which must not count as a new
    // choice.
    if (busy)
        return;
    effect->matrixType = index;
    // Guards the table lookup below; Qt reports -1 when a combo box has no current entry.
    if (index < 0 || index >= kMatrixTypeCount)
        return;
    const SMatrixTypeCtrls& t = kMatrixTypeCtrls[index];
    // One table number yields two flags: direction 0 hides the arrow, 4 shows it with four ways,
    // and any other value shows it with left and right. The fade likewise is absent, a slider or
    // the other form of the tile.
    UpdateCtrls(t.size, t.space, t.fade != MATRIX_FADE_NONE, t.fade == MATRIX_FADE_SLIDER, t.step, t.direction != 0,
                t.direction == 4, t.loop, t.colors);
    UpdateEffect(true);
}

void CMatrixEffectWnd::UpdateCtrls(bool bSize, bool bSpace, bool bFade, bool bFadeSlider, bool bStep,
                                   bool bDirection, bool bFourWay, bool bLoop, int nColors)
{
    const int type = effect->matrixType;
    STileSet set;
    set.size = bSize;
    set.space = bSpace;
    set.fade = bFade;
    set.fadeSlider = bFadeSlider;
    set.step = bStep;
    set.direction = bDirection;
    set.loop = bLoop;
    // These three types have a yes/no parameter; PrepareParam and OnCheckParam must know the same
    // three.
    set.param = type == MATRIX_CHECKERBOARD || type == MATRIX_TUBES || type == MATRIX_BUTTERFLY;
    set.colors = nColors;
    // Has to be set before PlaceTiles, since PrepareDirection reads it for the type being placed.
    m_fourWay = bFourWay;
    PlaceTiles(set);
}

void CMatrixEffectWnd::PrepareFadeSlider()
{
    // The fade reaches at most half the size: size 5 gives 0 to 2. Size 1 would give 0 to 0, so
    // the upper end is kept at 1.
    fadeSlider->SetRange(0, std::max(1, effect->size / 2));
    fadeSlider->SetValue(effect->fadeSize, false);
}

void CMatrixEffectWnd::PrepareParam()
{
    const int type = effect->matrixType;
    // One check tile serves three types. For the checkerboard it stands for `hasFade`, for tubes
    // and butterfly for `vertical`, and OnCheckParam writes back to the same fields.
    paramCheck->m_strCaption = GetOBWord(type == MATRIX_CHECKERBOARD ? 126 : type == MATRIX_TUBES ? 284 : 577);
    paramCheck->m_bState = type == MATRIX_CHECKERBOARD ? effect->hasFade : effect->vertical;
}

void CMatrixEffectWnd::PrepareDirection()
{
    // Four ways keep the arrow shown; left and right only show the reverse flag's.
    direction->m_bFourWay = m_fourWay;
    if (!m_fourWay)
        direction->m_eDirection = effect->sens ? DIR_LEFT : DIR_RIGHT;
    direction->UpdateRects();
    direction->update();
}

void CMatrixEffectWnd::OnSpaceValueChanged(int value)
{
    if (busy)
        return;
    effect->space = value;
    UpdateEffect(false);
}

void CMatrixEffectWnd::OnCheckParam(bool bState)
{
    if (effect->matrixType == MATRIX_CHECKERBOARD)
        effect->hasFade = bState;
    else if (effect->matrixType == MATRIX_TUBES || effect->matrixType == MATRIX_BUTTERFLY)
        effect->vertical = bState;
    UpdateEffect(false);
}

void CMatrixEffectWnd::OnDirectionChanged(eDirection eDir)
{
    if (direction->m_bFourWay) {
        // The centre names no direction, so both flags keep their values. Up, for example, sets
        // both `sens` and `vertical`, while right clears both.
        if (eDir != DIR_CENTER) {
            effect->sens = eDir == DIR_LEFT || eDir == DIR_UP;
            effect->vertical = eDir == DIR_UP || eDir == DIR_DOWN;
        }
    } else if (eDir == DIR_LEFT) {
        // Two-way arrows change the reverse flag alone; `vertical` is left untouched because for
        // tubes and butterfly it belongs to the check tile.
        effect->sens = true;
    } else if (eDir == DIR_RIGHT) {
        effect->sens = false;
    }
    UpdateEffect(false);
}

void CMatrixEffectWnd::UpdateSelection(CMatrix* matrix)
{
    // Without a matrix the pane keeps its binding, frames and warning.
    if (!matrix)
        return;
    BindMatrix(effect, matrix);
    // Asked after the binding, because the answer is read from the generator's state.
    warning->setVisible(StepsExceeded());
    preview->UpdateBackground();
    preview->StartPlaying(false);
    emit effectLenChanged(effect->length);
}

void CMatrixEffectWnd::UpdateLanguage()
{
    paramsBox->SetTitle(GetOBWord(112));
    previewBox->SetTitle(GetOBWord(216));
    RetitleEffectControls({{direction, 114}, {numSlider, 568}, {sizeSlider, 549}, {spaceSlider, 574}, {fadeSlider, 32},
             {stepSlider, 30}, {speedSlider, 111}, {intensitySlider, 285}, {loopCheck, 222}, {colorCheck, 32},
             {timeCheck, 138}});
    busy = true;
    for (int i = 0; i < kMatrixTypeCount; ++i)
        combo->setItemText(i, MatrixTypeLabel(i));
    busy = false;
    warning->setText(GetOBWord(658));
}
