/*
 * Carries the curve pane's control changes into the working effect and plays the result into the
 * show's edit layer. Parameter edits pass through EditSelected, which writes the selected curves
 * and ends in UpdateEffect; a new precision goes there directly, while intensity and length do
 * without ComputeEffect. The handlers share the busy flag, which holds off edits and timer ticks
 * while a change is under way. OnTimer advances the play position that UpdateEffect resets and
 * SetCurStep moves.
 */
#include <QWidget>

#include "effecteditors/CurveEffectWnd.h"
#include "widgets/DrawCurveCtrl.h"
#include "effecteditors/EffectWndPattern.h"
#include "effects/CurveEffect.h"
#include "effects/CurvePreview.h"
#include "effects/EffectFixture.h"
#include "effects/EffectGenerator.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "pages/PageEditors.h"
#include "pages/PagesHost.h"
#include "show/Show.h"
#include "show/ShowHost.h"
#include "widgets/EffectSlider.h"
#include "widgets/FullDirectionCtrl.h"
#include "widgets/SMsTimeEdit.h"

namespace {

// Only the level: the composition decides from its own flags what reaches the output.
void WriteEditLevel(const CFixture* fixture, const COBChannel* channel, unsigned char level)
{
    const int universe = fixture->universe, address = fixture->address + channel->index;
    // A channel index can lead past the end of the universe: address 508 with index 5 gives 513,
    // outside 0 to 511, and is skipped.
    if (pShow && universe >= 0 && universe < pShow->editLevels.Count() && address >= 0 && address < 512)
        pShow->editLevels[universe][address] = level;
}

} // namespace

void CCurveEffectWnd::UpdateEffect(bool all, bool redraw, bool restart)
{
    if (all)
        effect->recomputeAll = true;
    generator->ComputeEffect();
    if (redraw) {
        drawCurve->UpdateBackground();
        // A computation can leave fewer steps than before: with nextFrame at 30 and stepCount now
        // 25, playback goes back to 0, while nextFrame 24 keeps its place.
        if (restart || nextFrame >= generator->stepCount) {
            playPos = 0.0f;
            timeInStep = 0.0f;
        }
    }
    effect->modified = true;
}

void CCurveEffectWnd::EditSelected(std::initializer_list<SCurveParamValue> values)
{
    if (!CanEdit())
        return;
    // The phasing slider shows a raised phasing without reporting it back.
    busy = true;
    if (effect->SetSelected(values, curveCount))
        phiSlider->SetValue(20, false);
    busy = false;
    // The play position survives a parameter edit as long as its step still exists, so the preview
    // doesn't jump while a slider moves.
    UpdateEffect(false, true, false);
}

void CCurveEffectWnd::OnCurveChanged(int nIndex)
{
    // The computation may have rewritten the stored ratio: the slider's value is the user's.
    EditSelected({{CURVE_PARAM_TYPE, nIndex}, {CURVE_PARAM_RATIO, ratioSlider->GetValue()}});
}

void CCurveEffectWnd::OnDirectionChanged(eFullDirection eDir)
{
    EditSelected({{CURVE_PARAM_DIRECTION, eDir}});
}

void CCurveEffectWnd::OnPrecChanged(int value)
{
    if (!CanEdit())
        return;
    effect->SetPrecision(value);
    // The drawing keeps its own step count, which must be current before UpdateEffect redraws the
    // background. Old positions count in old steps, hence the restart.
    drawCurve->nbSteps = effect->nbSteps;
    UpdateEffect(true, true, true);
}

void CCurveEffectWnd::OnIntensityChanged(int value)
{
    busy = true;
    effect->intensity = value;
    // The intensity belongs to the whole effect, not to the selected curves, and leaves the play
    // position alone.
    generator->UpdateCurveEffectIntensity();
    drawCurve->UpdateBackground();
    effect->modified = true;
    busy = false;
}

void CCurveEffectWnd::OnTimeChanged(int nTime)
{
    if (busy)
        return;
    // Lengths below 40 are raised, so 25 becomes 40 and 3000 stays; the signal below reports the
    // raised value, not the one entered.
    effect->length = qMax(nTime, 40);
    effect->modified = true;
    effect->UpdateNbSteps();
    emit effectLenChanged(effect->length);
}

void CCurveEffectWnd::SetEffectLen(int nLen)
{
    timeEdit->setTime(nLen);
    effect->length = qMax(nLen, 40);
    effect->modified = true;
    effect->UpdateNbSteps();
}

void CCurveEffectWnd::UpdatePresetsChanMode()
{
    // Climbs to the nearest effects window and stops there, whether or not it has a pages host.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* host = qobject_cast<CEffectsWndBase*>(w)) {
            if (IPagesHost* pages = host->PagesHost())
                pages->RestoreEffectMode();
            break;
        }
    if (!pShow)
        return;
    if (pShow->links.mainWnd)
        pShow->links.mainWnd->UpdateDmxLevels();
    for (int c = 0; c < effect->params.size(); c++)
        if (effect->activeChannels.value(c))
            pShow->UpdateFxChannels(obChannelType(effect->channelTypes.value(c)));
}

void CCurveEffectWnd::ActivateFixtures(int curve, bool on)
{
    if (curve < 0 || curve >= effect->params.size())
        return;
    // Switched off, the curve's channels take back the levels the pane found.
    if (!on && pShow)
        effect->ForEachDrivenChannel(curve, [this](const CFixture* fixture, const COBChannel* c) {
            const int universe = fixture->universe, address = fixture->address + c->index;
            // The snapshot and the show are both tested, since the number of universes may differ
            // between them.
            if (universe < 0 || universe >= editSnapshot.size() || universe >= pShow->editLevels.Count() ||
                address < 0 || address >= 512)
                return;
            const unsigned char level = editSnapshot.at(universe).at(address);
            pShow->editLevels[universe][address] = level;
            // The flag follows the restored level: 120 sets it to 1, 0 clears it.
            pShow->editFlags[universe][address] = level != 0 ? 1 : 0;
        });
    effect->activeChannels[curve] = on;
}

int CCurveEffectWnd::OnTimer(int elapsed)
{
    if (busy || !EditOutputEnabled())
        return -1;
    const CCurvePreview::LevelWriter writer = WriteEditLevel;
    int cursor = 0;
    // Without a show or cells Play gets no level writer, but its answer can still move the drawn
    // cursor.
    if (preview.Play(*effect, generator->stepCount, elapsed, pShow && generator->cellCount >= 1 ? &writer : nullptr,
                     cursor))
        drawCurve->SetCurPos(cursor);
    return -1;
}

void CCurveEffectWnd::SetCurStep(int step, int time)
{
    if (step < 0 || step >= generator->stepCount)
        return;
    // Only the position moves here; GetCurStep reads curFrame, which this method leaves as it is.
    playPos = float(step);
    timeInStep = float(time);
}

int CCurveEffectWnd::GetCurStep()
{
    return curFrame;
}

int CCurveEffectWnd::GetCurStepTime()
{
    return int(timeInStep);
}
