/*
 * Passes the host's step position and tick to the current player, answering -1 for the step and
 * its time when there is none, and rebinds an effect to another matrix.
 */
#include "effecteditors/PreviewedEffectWnd.h"

#include "effecteditors/EffectWndPattern.h"
#include "effects/TrichroEffectManager.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "show/Show.h"

void CPreviewedEffectWnd::SetCurStep(int step, int time)
{
    if (manager)
        manager->SetCurStep(step, time);
}

int CPreviewedEffectWnd::GetCurStep()
{
    return manager ? manager->GetCurStep() : -1;
}

int CPreviewedEffectWnd::GetCurStepTime()
{
    return manager ? manager->GetCurStepTime() : -1;
}

int CPreviewedEffectWnd::OnTimer(int elapsed)
{
    return TickEffectPreview(manager, elapsed);
}

void CPreviewedEffectWnd::BindMatrix(CMatrixColorEffect* effect, CMatrix* matrix)
{
    // Stopped before the effect changes, as the frames it plays are computed anew below.
    if (manager)
        manager->StopPlaying();
    effect->SetMatrix(matrix);
    if (pShow)
        pShow->UpdateSelectedEffectFixtures(effect);
    generator->SetEffect(effect);
    generator->ComputeEffect();
}
