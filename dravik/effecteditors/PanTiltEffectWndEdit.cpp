/*
 * Turns what the user does in the pan/tilt pane into changes of the working effect, and runs its
 * playback. Most edits write a field and end in UpdateEffect, which recomputes at once during
 * playback and otherwise sets recomputeNeeded for the next Play. The pane and the canvas each have
 * a playing flag; Play switches both, while the pane clears its own for a moment during a
 * recompute. The step position lives in the canvas, and the step methods here pass through to it.
 */
#include <QPushButton>

#include "effecteditors/EffectWndPattern.h"
#include "widgets/NbPTPointsDlg.h"
#include "effecteditors/PanTiltEffectWnd.h"
#include "effecteditors/PanTiltWnd.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "effects/PanTiltShapes.h"
#include "show/Show.h"
#include "widgets/DrvSlider.h"
#include "widgets/DrvSliderCtrl.h"
#include "widgets/OBMessageBox.h"
#include "widgets/PanTiltGrid.h"
#include "widgets/SMsTimeEdit.h"

void CPanTiltEffectWnd::OnPanTiltShape()
{
    // A sender that is not one of the buttons gives index -1, and the effect stays as it was.
    const int button = shapeButtons.indexOf(qobject_cast<QPushButton*>(sender()));
    if (button < 0)
        return;
    // Stored before the question, because the dialog works on the effect itself.
    effect->shapeType = ShapeOfButton(button);
    // Cancelled, the new shape is drawn over the points there were.
    LockOnTopWnds();
    CNbPTPointsDlg::AskPoints(*effect, this);
    RestoreOnTopWnds();
    panTiltWnd->InitShape();
    UpdateEffect();
}

int CPanTiltEffectWnd::FixtureEntries() const
{
    return generator->panTiltFixtures.size();
}

// While playing, the flag is off during the computation, so IsPlaying answers false until the new
// steps are ready. When stopped, several edits in a row cost a single computation at the next
// Play.
void CPanTiltEffectWnd::UpdateEffect()
{
    if (playing) {
        playing = false;
        generator->ComputeEffect();
        playing = true;
    } else {
        recomputeNeeded = true;
    }
    UpdateTimeTotal();
    effect->modified = true;
}

void CPanTiltEffectWnd::UpdateTimeTotal()
{
    // A step time of 600 with 8 points gives a length of 4800. Both factors can change through an
    // edit, so UpdateEffect calls this after each one.
    effect->length = effect->fade * effect->pointCount;
    emit effectLenChanged(effect->length);
}

void CPanTiltEffectWnd::UpdateShape(bool restart)
{
    panTiltWnd->UpdateShape(restart);
    UpdateEffect();
}

void CPanTiltEffectWnd::OnPhiSliderMoved(int value)
{
    effect->phase = value;
    UpdateEffect();
}

void CPanTiltEffectWnd::OnStepsValueChanged(int value)
{
    effect->nbPtsPerCtrl = value;
    // This value changes the figure's points, so the shape is rebuilt before the steps are
    // recomputed; the play position is kept if it still fits.
    UpdateShape(false);
}

void CPanTiltEffectWnd::OnPrecValueChanged(int value)
{
    // Precision belongs to the program's settings, not to the effect, so nothing is recomputed or
    // marked as modified.
    panTiltWnd->SetPrecision(value);
}

void CPanTiltEffectWnd::OnTimeChanged(int nTime)
{
    // A time that is not accepted is replaced, and the edit field then shows the value really
    // used. The canvas has its own copy of the step duration, which must follow the effect's.
    const int accepted = AcceptedStepTime(nTime);
    if (accepted != nTime)
        timeEdit->setTime(accepted);
    effect->fade = accepted;
    panTiltWnd->stepDuration = accepted;
    UpdateEffect();
}

void CPanTiltEffectWnd::OnPanTiltChanged(unsigned char, unsigned char, unsigned char, unsigned char)
{
    // The signal's values are not used; the grid writes the start position into the effect itself.
    panTiltWnd->grid->TakeStart(*effect);
    UpdateEffect();
}

void CPanTiltEffectWnd::OnOffsetChanged(int nOffsetX, int nOffsetY, int iRef)
{
    effect->offsetX = nOffsetX;
    effect->offsetY = nOffsetY;
    effect->offsetRef = iRef;
    UpdateEffect();
}

void CPanTiltEffectWnd::SwitchDirection()
{
    effect->sens = !effect->sens;
    UpdateEffect();
}

void CPanTiltEffectWnd::DefaultMode()
{
    panTiltWnd->grid->SetDefaultMode();
}

void CPanTiltEffectWnd::StartMode()
{
    panTiltWnd->grid->SetStartMode();
}

void CPanTiltEffectWnd::MoveMode()
{
    panTiltWnd->grid->SetMoveMode();
}

void CPanTiltEffectWnd::AddMode()
{
    panTiltWnd->grid->SetAddMode();
}

void CPanTiltEffectWnd::RemoveMode()
{
    panTiltWnd->grid->SetRemoveMode();
}

// Works as a switch: a call during playback stops it. Starting needs at least one fixture, and
// begins at the first step.
void CPanTiltEffectWnd::Play()
{
    if (playing) {
        playing = false;
        panTiltWnd->StopPlaying();
        return;
    }
    if (FixtureEntries() < 1)
        return;
    if (recomputeNeeded) {
        generator->ComputeEffect();
        recomputeNeeded = false;
    }
    panTiltWnd->StartPlaying(true);
    playing = true;
}

int CPanTiltEffectWnd::OnTimer(int elapsed)
{
    if (playing)
        panTiltWnd->OnTimer(EditOutputEnabled(), elapsed);
    return -1;
}

void CPanTiltEffectWnd::SetCurStep(int step, int time)
{
    panTiltWnd->SetCurStep(step, time);
}

int CPanTiltEffectWnd::GetCurStep()
{
    return panTiltWnd->curStep;
}

int CPanTiltEffectWnd::GetCurStepTime()
{
    return panTiltWnd->timeInStep;
}

void CPanTiltEffectWnd::UpdateSelection(CMatrix*)
{
    const bool wasPlaying = playing;
    playing = false;
    // The show updates the fixtures first and the generator is bound again after, so
    // FixtureEntries below counts the new selection.
    if (pShow)
        pShow->UpdateSelectedEffectFixtures(effect);
    generator->SetEffect(effect);
    if (wasPlaying) {
        if (FixtureEntries() < 1) {
            // With no fixtures left nothing is computed, but the pane stays in playing state, and
            // a later selection with fixtures computes the steps then.
            recomputeNeeded = true;
        } else {
            panTiltWnd->grid->UpdateShape(true);
            generator->ComputeEffect();
            // Checked after the computation because stepCount may have shrunk: with nextStep 12
            // and 10 steps, playback goes back to step 0.
            if (panTiltWnd->nextStep >= generator->stepCount)
                panTiltWnd->SetCurStep(0, 0);
        }
        playing = true;
    } else {
        panTiltWnd->UpdateShape(false);
        recomputeNeeded = true;
    }
    panTiltWnd->Set16BitMode(pShow && pShow->selection.panTilt16Bit);
    const int n = FixtureEntries();
    // With 3 fixtures the valid references are 0 to 2, so 5 becomes 0. With none, qMax keeps the
    // fader's range at 0 to 0.
    if (effect->offsetRef > n - 1)
        effect->offsetRef = 0;
    panTiltWnd->Ref->m_pSlider->SetRange(0, qMax(0, n - 1));
    panTiltWnd->Ref->m_pSlider->SetValue(effect->offsetRef, false);
}
