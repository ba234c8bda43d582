/*
 * Edits a colour chase and adapts the shared chase controls to the chosen type. The constructor
 * prepares and binds a record, builds the controls from saved values, lays them out for a matrix
 * or a strip and starts the chase. Choosing a type goes through OnComboChanged, which looks up in
 * a table which controls the type uses. The overrides answer the base class's questions about fade
 * range, option and step limit from the record and the generator.
 */
#include "effectwindows/TrichroEffectWnd.h"

#include <QComboBox>
#include <QSpinBox>

#include <algorithm>

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "effects/EffectTypeTables.h"
#include "fixtures/Matrix.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

namespace {

// The step time of a new chase, ms.
constexpr int kNewStepTime = 120;

} // namespace

CTrichroEffectWnd::CTrichroEffectWnd(CEffectGenerator* gen, CMatrix* m, IEffectColorPicker* picker, QWidget* parent)
    : CChaseEffectWnd(gen, m, picker, parent)
{
    auto* made = static_cast<CTrichroEffect*>(CopyDefaultEffect(EFFECT_TRICHRO));
    // A copied default may have been made for another number of targets and is resized; a new
    // record gets the count at once.
    if (made)
        SizeForTargets(made);
    else
        made = new CTrichroEffect(generator->targetCount, kNewStepTime);
    // What the controls show, kept apart: a declined record is gone after Bind.
    const CColorChase values = *made;
    const int type = made->trichroType;
    const int time = made->fade;
    const int intensity = made->intensity;
    if (Bind(made)) {
        trichro = made;
        chase = made;
        stepTime = &made->fade;
        // The generator gets the grid's size before the preview is made for it.
        if (matrix) {
            generator->rows = matrix->beamHeight;
            generator->cols = matrix->beamWidth;
        }
        MakePreview(matrix != nullptr);
    }
    // value(0) yields a default colour when the chase has no colours, where indexing would fail.
    AttachColorPicker(values.colors.value(0), true);
    BuildChaseCtrls(values, type, time, intensity, -1, false, generator->targetCount, 80);
    if (matrix)
        LayOutGrid();
    else
        LayOutStrip();

    StartChase(type, kTrichroTypeCount);
}

CEffectWnd* CTrichroEffectWnd::Create(const CEffectEditorArgs& args)
{
    return new CTrichroEffectWnd(args.generator, args.matrix, args.picker, args.parent);
}

QStringList CTrichroEffectWnd::TypeItems() const
{
    return TrichroTypeItems();
}

void CTrichroEffectWnd::UpdateCtrls(bool size, bool fade, bool fadeSizeMode, bool step, bool direction,
                                    bool comeBack, int colours)
{
    UpdateChaseCtrls({size, false, fade, fadeSizeMode, step, direction, false, comeBack, colours});
}

void CTrichroEffectWnd::OnComboChanged(int index)
{
    if (!trichro)
        return;
    trichro->trichroType = index;
    // QComboBox reports -1 when nothing is selected; returning here keeps such an index out of the
    // table lookup.
    if (index < 0 || index >= kTrichroTypeCount)
        return;
    const STrichroTypeCtrls& t = kTrichroTypeCtrls[index];
    UpdateCtrls(t.size, t.fade, t.fadeSlider, t.step, t.direction, t.loop, t.colors);
    UpdateEffect(true);
}

// Also writes fadeSize, so a call is more than a query, and it needs a bound record. Outside Fade,
// a size of 8 gives a fade of 4 and the range 0 to 4; a size of 1 halves to 0 and is raised to 1.
void CTrichroEffectWnd::FadeSizeRange(int& min, int& max)
{
    // Wave's fade follows its size; Fade's starts again at 5 each time it is chosen.
    if (trichro->trichroType == TRICHRO_FADE) {
        trichro->fadeSize = 5;
        min = 1;
        max = 10;
        return;
    }
    trichro->fadeSize = std::max(trichro->size / 2, 1);
    min = 0;
    max = trichro->fadeSize;
}

int CTrichroEffectWnd::OptionWord() const
{
    if (!trichro)
        return 0;
    if (trichro->trichroType == TRICHRO_WAVE)
        return 223;   // "Continue"
    if (trichro->trichroType == TRICHRO_CHECKERBOARD)
        return 126;   // "Static"
    return 0;
}

// Hands out the address of the record's own flag, so a write through it changes the effect
// directly. Both words of OptionWord stand for this one flag.
bool* CTrichroEffectWnd::OptionFlag()
{
    return trichro ? &trichro->continuous : nullptr;
}

void CTrichroEffectWnd::SizeChanged(int size)
{
    if (trichro->trichroType != TRICHRO_WAVE)
        return;
    FadeToHalfSize(size);
}

bool CTrichroEffectWnd::StepsExceeded() const
{
    return generator->trichroGenerator.stepsExceeded;
}

} // namespace orbena
