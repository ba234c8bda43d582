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

template <typename Write>
void CCurveEffectWnd::EditSelected(Write write)
{
    if (updating || curveCount == 0)
        return;
    for (int c : effect->selectedEntries)
        if (c >= 0 && c < curveCount)
            write(effect->params[c]);
    UpdateEffect(false, true, false);
}

void CCurveEffectWnd::OnPhiChanged(int value)
{
    EditSelected([value](curveEffectParam& p) { p.phi = value; });
}

void CCurveEffectWnd::OnAmpliChanged(int value)
{
    EditSelected([value](curveEffectParam& p) { p.amplitude = value; });
}

void CCurveEffectWnd::OnPhaseChanged(int value)
{
    EditSelected([value](curveEffectParam& p) { p.phase = value; });
}

void CCurveEffectWnd::OnRatioChanged(int value)
{
    EditSelected([value](curveEffectParam& p) { p.ratio = float(value); });
}

void CCurveEffectWnd::OnOffsetChanged(int value)
{
    EditSelected([value](curveEffectParam& p) { p.offset = value; });
}

void CCurveEffectWnd::OnCurveChanged(int index)
{
    // A computation may have raised the stored ratio to close the period: the shown one is
    // the user's.
    const float ratio = float(ratioSlider->m_pSpin->value());
    EditSelected([index, ratio](curveEffectParam& p) {
        p.curveType = index;
        p.ratio = ratio;
    });
}

void CCurveEffectWnd::OnDirectionChanged(eFullDirection direction)
{
    if (updating || curveCount == 0)
        return;
    updating = true;
    for (int c : effect->selectedEntries) {
        if (c < 0 || c >= curveCount)
            continue;
        curveEffectParam& p = effect->params[c];
        p.direction = direction;
        // A direction runs the curve across the matrix: without phasing it would not show.
        if (direction != FDIR_CENTER && p.phi < 20) {
            p.phi = 20;
            phiSlider->m_pSpin->setValue(20);
        }
    }
    updating = false;
    UpdateEffect(false, true, false);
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
    effect->precision = value;
    effect->UpdateNbSteps();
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
    const float stepTime = effect->stepTime;
    if (!preview.Tick(elapsed, generator->stepCount, stepTime, effect->nbSteps))
        return;
    const float fraction = preview.Fraction(stepTime);
    SetDmxLevels(fraction);
    drawCurve->SetCurPos(preview.CursorPos(fraction));
}

void CCurveEffectWnd::SetDmxLevels(float fraction)
{
    if (!pShow)
        return;
    CShow& show = *pShow;
    preview.WriteLevels(*effect, fraction, [&show](const CFixture* fixture, const COBChannel* channel, unsigned char v) {
        // A damaged project can hold a fixture whose channels run past its universe.
        const int universe = fixture->universe, address = fixture->address + channel->index;
        if (show.HasSlot(universe, address))
            show.sceneDmxLevels[universe][address] = v;
    });
}

} // namespace orbena
