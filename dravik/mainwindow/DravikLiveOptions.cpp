// The live options of one scene or effect scene (pause, black-out, full white, speed,
// dimmer, phasing) as the live options window sets them, with the feedback of the global
// live bindings and the scene's own, and the Release Commands action following them.

#include "mainwindow/Dravik.h"
#include "playback/EffectScene.h"
#include "show/Page.h"

namespace {

CEffectScene* AsEffect(CScene* scene)
{
    return scene->IsEffect() ? static_cast<CEffectScene*>(scene) : nullptr;
}

} // namespace

void Dravik::SetLivePause(CScene* pScene, bool bOn)
{
    if (!pScene)
        return;
    pScene->pause = bOn;
    if (CEffectScene* fx = AsEffect(pScene))
        show.UpdatePlayingEffectsLiveOpts(fx, false);
    TriggerOut(iniFile.m_trigLivePause, bOn);
    TriggerOut(pScene->pauseTrigger, bOn);
    UpdateReleaseCommands(bOn);
}

// Black-out and full white exclude each other: the one switched off reports first, so a
// controller never shows both lit.
void Dravik::SetLiveBlackOut(CScene* pScene, bool bOn)
{
    if (!pScene)
        return;
    pScene->blackout = bOn;
    if (bOn && pScene->beamOn) {
        pScene->beamOn = false;
        TriggerOut(iniFile.m_trigLiveFullWhite, false);
        TriggerOut(pScene->beamOnTrigger, false);
    }
    if (CEffectScene* fx = AsEffect(pScene))
        show.UpdatePlayingEffectsLiveOpts(fx, false);
    TriggerOut(iniFile.m_trigLiveBlackout, bOn);
    TriggerOut(pScene->blackoutTrigger, bOn);
    UpdateReleaseCommands(bOn);
}

void Dravik::SetLiveBeamOn(CScene* pScene, bool bOn)
{
    if (!pScene)
        return;
    pScene->beamOn = bOn;
    if (bOn && pScene->blackout) {
        pScene->blackout = false;
        TriggerOut(iniFile.m_trigLiveBlackout, false);
        TriggerOut(pScene->blackoutTrigger, false);
    }
    if (CEffectScene* fx = AsEffect(pScene))
        show.UpdatePlayingEffectsLiveOpts(fx, false);
    TriggerOut(iniFile.m_trigLiveFullWhite, bOn);
    TriggerOut(pScene->beamOnTrigger, bOn);
    UpdateReleaseCommands(bOn);
}

void Dravik::SetLiveSpeed(CScene* pScene, int nValue)
{
    if (!pScene)
        return;
    pScene->speed = nValue;
    if (CEffectScene* fx = AsEffect(pScene))
        show.UpdatePlayingEffectsLiveOpts(fx, false);
    TriggerOut(iniFile.m_trigLiveSpeed, nValue, 0, 100);
    TriggerOut(pScene->speedTrigger, nValue, 0, 100);
    UpdateReleaseCommands(nValue != 50);
}

void Dravik::SetLiveDimmer(CScene* pScene, int nValue)
{
    if (!pScene)
        return;
    pScene->dimmer = nValue;
    if (CEffectScene* fx = AsEffect(pScene))
        show.UpdatePlayingEffectsLiveOpts(fx, true);
    else if (show.curPage)
        show.curPage->UpdateDimmer(pScene);
    TriggerOut(iniFile.m_trigLiveDimmer, nValue, 0, 100);
    TriggerOut(pScene->dimmerTrigger, nValue, 0, 100);
    UpdateReleaseCommands(nValue != 50);
}

void Dravik::SetLivePhasing(CScene* pScene, int nValue)
{
    if (!pScene)
        return;
    pScene->phasing = nValue;
    if (CEffectScene* fx = AsEffect(pScene))
        show.UpdatePlayingEffectsLiveOpts(fx, false);
    TriggerOut(iniFile.m_trigLivePhasing, nValue, 0, 100);
    TriggerOut(pScene->phasingTrigger, nValue, 0, 100);
    // No phasing is 0, not 50: the show releases phasing to 0 as well.
    UpdateReleaseCommands(nValue != 0);
}
