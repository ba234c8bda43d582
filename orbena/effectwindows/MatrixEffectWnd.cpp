/*
 * Ties the shared chase editor to a matrix animation record and tells it which controls, ranges
 * and flags each animation type needs. The constructor makes the record and offers it through
 * Bind; once it is taken, the base class's chase, space and stepTime point at that same record.
 * Choosing a type stores it, sets the controls from the type's table row and has the effect
 * computed again. When the record is declined, anim stays null and a type change does nothing.
 */
#include "effectwindows/MatrixEffectWnd.h"

#include <QCheckBox>
#include <QSpinBox>

#include <algorithm>

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "effects/EffectTypeTables.h"
#include "fixtures/Matrix.h"
#include "frame/OBTranslate.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

namespace {

// The step time of a new animation, ms.
constexpr int kNewStepTime = 120;

} // namespace

CMatrixEffectWnd::CMatrixEffectWnd(CEffectGenerator* gen, CMatrix* m, IEffectColorPicker* picker, QWidget* parent)
    : CChaseEffectWnd(gen, m, picker, parent)
{
    auto* made = static_cast<CMatrixAnimEffect*>(CopyDefaultEffect(EFFECT_MATRIX_ANIM));
    if (!made)
        made = new CMatrixAnimEffect(0, 0, kNewStepTime);
    // Must come before the rows and columns are read for sizeTop below.
    SizeForMatrix(made);
    // What the controls show, kept apart: a declined record is gone after Bind.
    const CColorChase values = *made;
    const int type = made->matrixType;
    const int time = made->fade;
    const int intensity = made->intensity;
    const int spaceValue = made->space;
    // The size control reaches the longer side: 8 rows by 16 columns give 16.
    const int sizeTop = std::max(made->rows, made->cols);
    if (Bind(made)) {
        anim = made;
        chase = made;
        // These point into the record itself, so they are valid only as long as the record lives.
        space = &made->space;
        stepTime = &made->fade;
        MakePreview(true);
    }
    AttachColorPicker(values.colors.value(0), true);
    BuildChaseCtrls(values, type, time, intensity, spaceValue, true, sizeTop, 120);
    LayOutGrid();

    StartChase(type, kMatrixTypeCount);
}

CEffectWnd* CMatrixEffectWnd::Create(const CEffectEditorArgs& args)
{
    return new CMatrixEffectWnd(args.generator, args.matrix, args.picker, args.parent);
}

QStringList CMatrixEffectWnd::TypeItems() const
{
    return MatrixTypeItems();
}

void CMatrixEffectWnd::UpdateCtrls(bool size, bool spaced, bool fade, bool fadeSizeMode, bool step, bool direction,
                                   bool vertical, bool comeBack, int colours)
{
    UpdateChaseCtrls({size, spaced, fade, fadeSizeMode, step, direction, vertical, comeBack, colours});
}

void CMatrixEffectWnd::OnComboChanged(int index)
{
    if (!anim)
        return;
    anim->matrixType = index;
    // Guards the table lookup: an index outside the table leaves the controls and the computed
    // frames as they are.
    if (index < 0 || index >= kMatrixTypeCount)
        return;
    const SMatrixTypeCtrls& t = kMatrixTypeCtrls[index];
    // The fade column has more than two states: anything but MATRIX_FADE_NONE offers the control,
    // and only MATRIX_FADE_SLIDER makes it a size.
    UpdateCtrls(t.size, t.space, t.fade != MATRIX_FADE_NONE, t.fade == MATRIX_FADE_SLIDER, t.step, t.direction != 0,
                t.vertical, t.loop, t.colors);
    UpdateEffect(true);
}

void CMatrixEffectWnd::FadeSizeRange(int& min, int& max)
{
    min = 0;
    // Integer half of the size, but at least 1 so that the range is never empty: size 7 gives 3,
    // size 1 gives 0 and is raised to 1.
    max = std::max(anim->size / 2, 1);
}

// Names the extra option of the current type, 0 for none. The types handled here must match those
// in OptionFlag, or a label would stand without a flag.
int CMatrixEffectWnd::OptionWord() const
{
    if (!anim)
        return 0;
    if (anim->matrixType == MATRIX_BUTTERFLY)
        return 577;   // "Single"
    if (anim->matrixType == MATRIX_CHECKERBOARD)
        return 126;   // "Static"
    return 0;
}

bool* CMatrixEffectWnd::OptionFlag()
{
    if (!anim)
        return nullptr;
    // The butterfly's option is the same field that VerticalFlag returns, so a change through
    // either is seen by both.
    if (anim->matrixType == MATRIX_BUTTERFLY)
        return &anim->vertical;
    if (anim->matrixType == MATRIX_CHECKERBOARD)
        return &anim->hasFade;
    return nullptr;
}

bool* CMatrixEffectWnd::VerticalFlag()
{
    return anim ? &anim->vertical : nullptr;
}

void CMatrixEffectWnd::SizeChanged(int size)
{
    // Every type: a fade of half the size, even where the slider is a switch or hidden.
    FadeToHalfSize(size);
}

bool CMatrixEffectWnd::StepsExceeded() const
{
    return generator->matrixGenerator.stepsExceeded;
}

void CMatrixEffectWnd::UpdateLanguage()
{
    CChaseEffectWnd::UpdateLanguage();
    verticalCheck->setText(GetOBWord(284));
}

} // namespace orbena
