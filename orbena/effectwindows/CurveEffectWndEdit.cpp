// The curve editor's parameters and its preview: every change recomputes the selected
// curves' frames, and the tick blends the frames into the show's scene layer.

#include <QSpinBox>

#include "effects/CurveEffect.h"
#include "effects/EffectGenerator.h"
#include "effectwindows/CurveEffectWnd.h"
#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtures/OBChannel.h"
#include "widgets/DrawCurveCtrl.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

namespace {

// The preview's writer: the scene layer, where the show has the slot (a damaged project can
// hold a fixture whose channels run past its universe).
void SetDmxLevels(const CFixture* fixture, const COBChannel* channel, unsigned char level)
{
    const int universe = fixture->universe, address = fixture->address + channel->index;
    if (pShow && pShow->HasSlot(universe, address))
        pShow->sceneDmxLevels[universe][address] = level;
}

} // namespace

void CCurveEffectWnd::UpdateEffect(bool intensityOnly, bool redraw, bool restart)
{
    if (generator->effect != effect)
        return;
    if (intensityOnly)
        generator->UpdateCurveEffectIntensity();
    else
        generator->ComputeEffect();
    if (!redraw)
        return;
    drawCurve->UpdateBackground();
    if (restart || preview.nextFrame >= generator->stepCount)
        preview = CCurvePreview();
}

void CCurveEffectWnd::EditSelected(std::initializer_list<SCurveParamValue> values)
{
    if (updating || curveCount == 0)
        return;
    // A phasing raised for a direction is shown under the guard: it is no edit of its own.
    updating = true;
    if (effect->SetSelected(values, curveCount))
        phiSlider->m_pSpin->setValue(20);
    updating = false;
    UpdateEffect(false, true, false);
}

void CCurveEffectWnd::OnCurveChanged(int index)
{
    // A computation may have raised the stored ratio to close the period: the shown one is
    // the user's.
    EditSelected({{CURVE_PARAM_TYPE, index}, {CURVE_PARAM_RATIO, ratioSlider->m_pSpin->value()}});
}

void CCurveEffectWnd::OnDirectionChanged(eFullDirection direction)
{
    // A direction runs the curve across the matrix: without phasing it would not show.
    EditSelected({{CURVE_PARAM_DIRECTION, direction}});
}

void CCurveEffectWnd::OnTimeChanged(int ms)
{
    if (updating || curveCount == 0)
        return;
    // Only the pace changes: the frames stay as computed.
    effect->length = qMax(ms, 40);
    effect->UpdateNbSteps();
    if (ms < effect->length)
        timeEdit->setTime(effect->length);
}

void CCurveEffectWnd::OnPrecChanged(int value)
{
    if (updating || curveCount == 0)
        return;
    effect->SetPrecision(value);
    drawCurve->nbSteps = effect->nbSteps;
    UpdateEffect(true, true, true);
}

void CCurveEffectWnd::OnIntensityChanged(int value)
{
    if (generator->effect != effect)
        return;
    const bool was = updating;
    updating = true;
    effect->intensity = value;
    generator->UpdateCurveEffectIntensity();
    drawCurve->UpdateBackground();
    updating = was;
}

void CCurveEffectWnd::OnTimer(int elapsed)
{
    if (updating || curveCount == 0 || generator->effect != effect)
        return;
    const CCurvePreview::LevelWriter writer = SetDmxLevels;
    int cursor = 0;
    if (preview.Play(*effect, generator->stepCount, elapsed, pShow ? &writer : nullptr, cursor))
        drawCurve->SetCurPos(cursor);
}

} // namespace orbena
