// One tick of a page: its deferred stops, then the playing scenes' fades, steps and passes.
// Runs on the GUI thread every 25 ms for every playing scene; it allocates nothing.

#include "show/Page.h"

#include <algorithm>

#include "effects/Effect.h"
#include "frame/IniFile.h"
#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "playback/SceneLayerKeep.h"
#include "playback/Step.h"
#include "show/Show.h"

namespace {
// One tick ahead: the last tick of a fade writes the target.
const int kLookAhead = 40;
const int kBeatPauseAtEnd = 3;

bool EnableDmx()
{
    return !pIniFile || pIniFile->m_bEnableDmx;
}

void UpdateFadingTime(CScene* scene)
{
    if (pShow->links.fadingWnd)
        pShow->links.fadingWnd->UpdateFadingTime(scene);
}

bool IsDelaying(int delay, int delayElapsed)
{
    return delay >= 1 && delay > delayElapsed;
}

// The delay of a custom fade counts the real time (not while the scene is paused); once it
// is over, the fade starts from the levels of this point of the tick.
void AdvanceDelay(CPlayScene* play, int delay, int& delayElapsed, int elapsed)
{
    if (play->scene->pause)
        return;
    UpdateFadingTime(play->scene);
    delayElapsed += elapsed;
    if (delayElapsed >= delay)
        play->MemDmxLevels();
}

// The scene's first effect when it is a video, which plays the scene; else null.
CEffect* GetVideoEffect(const CScene* scene)
{
    CEffect* first = scene->effects.isEmpty() ? nullptr : scene->effects.first();
    return first && first->type == EFFECT_MATRIX_VIDEO ? first : nullptr;
}
}

void CPage::ResetDmxLevels()
{
    if (!pageLevelsWritten)
        return;
    pageLevels.Fill(0);
    pageLevelsWritten = false;
}

void CPage::Stop()
{
    if (stopPending && StopPlayingTimer() && pShow && pShow->links.mainWnd)
        pShow->links.mainWnd->OnStopPlayingScene();
}

bool CPage::StopPlayingTimer()
{
    bool stopped = false;
    // From the last entry to the first; a stop can take other entries out of the list
    // (a scene deleted with its page's links), so the index is held within the live size.
    for (int i = stopScenes.size() - 1; i >= 0; i = std::min(i, int(stopScenes.size())) - 1) {
        CScene* scene = stopScenes.at(i);
        const bool remove = removeFlags.value(i, false);
        auto* copy = scene && scene->IsEffect() ? static_cast<CEffectScene*>(scene) : nullptr;
        if (copy && copy->startPending) {
            stopScenes.removeAt(i);
            if (i < removeFlags.size())
                removeFlags.removeAt(i);
            if (pShow->hooks.removePlayingEffectFixtures)
                pShow->hooks.removePlayingEffectFixtures(copy);
            if (pShow->hooks.playEffect)
                pShow->hooks.playEffect(copy);
            if (copy->fadeOutPending) {
                // A fade copy fades from its own picture of the output saved when it was made.
                copy->fadeOutPending = false;
                StopPlaying(copy, remove, false, true, true, true);
                if (CPlayScene* play = GetPlayingScene(copy))
                    play->MemDmxLevels(copy->fadeLevels.Data());
            }
            continue;
        }
        if (scene && !remove && !scene->IsFadingOutFinished() && scene != pShow->editScene)
            continue;
        stopScenes.removeAt(i);
        if (i < removeFlags.size())
            removeFlags.removeAt(i);
        if (!scene)
            continue;
        // Stopping an effect copy can delete it: nothing reads it afterwards.
        const bool effect = scene->IsEffect();
        StopScene(scene, remove);
        stopped = true;
        if (remove && !effect)
            pShow->RemoveScene(scene, this, false);
    }
    if (stopScenes.isEmpty())
        stopPending = false;
    if (playingScenes.isEmpty()) {
        playing = false;
        pShow->StopPlaying();
    }
    return stopped;
}

void CPage::Play(CPlayScene* play, int elapsed)
{
    CScene* scene = play ? play->scene : nullptr;
    if (!scene)
        return;
    CStep* step = scene->curStep;
    if (!step) {
        StopPlaying(scene, false, false, true, true, true);
        return;
    }
    unsigned char** layer = pShow->sceneLevels.Data();
    if (scene == pShow->editScene || scene == pShow->recordedScene) {
        PlayScene(play, step, elapsed, layer, false);
        return;
    }
    const bool paused = scene->pause;

    if (scene->fadingIn && !scene->customFade) {
        // The scene's time stands still during a plain fade-in.
        const float ratio = GetFadeRatio(scene->fadeInElapsed + kLookAhead, scene->fadeInDuration);
        WriteStepFadingDmxLevels(scene, step, ratio, play->FadeStart(), layer, play->PackedStart(*step));
        if (paused)
            return;
        scene->fadeInElapsed += elapsed;
        if (scene->fadeInElapsed >= scene->fadeInDuration) {
            play->MemDmxLevels();
            scene->fadingIn = false;
            scene->loopCounter = 0;
        }
    } else if (scene->fadingIn) {
        if (IsDelaying(scene->delayInTime, scene->delayInElapsed)) {
            // Nothing is written during the delay.
            AdvanceDelay(play, scene->delayInTime, scene->delayInElapsed, elapsed);
            return;
        }
        // A custom fade rises from whatever the scene layer holds at this point of the tick.
        const float ratio = GetFadeRatio(scene->fadeInElapsed + kLookAhead, scene->fadeInDuration);
        if (scene->dynamicFadeIn) {
            pageLevelsWritten = true;
            PlayScene(play, step, elapsed, pageLevels.Data(), true);
            WriteFadingDmxLevels(scene, step, ratio, layer, layer);
        } else {
            WriteStepFadingDmxLevels(scene, step, ratio, layer, layer);
        }
        if (paused)
            return;
        UpdateFadingTime(scene);
        scene->fadeInElapsed += elapsed;
        if (scene->fadeInElapsed >= scene->fadeInDuration) {
            play->MemDmxLevels();
            scene->fadingIn = false;
            scene->loopCounter = 0;
            if (pShow->links.fadingWnd)
                pShow->links.fadingWnd->StopFading(scene);
        }
    } else if (!scene->fadingOut) {
        PlayScene(play, step, elapsed, layer, false);
    } else if (scene->customFade) {
        if (IsDelaying(scene->delayOutTime, scene->delayOutElapsed)) {
            // The scene plays on during the delay.
            PlayScene(play, step, elapsed, layer, true);
            AdvanceDelay(play, scene->delayOutTime, scene->delayOutElapsed, elapsed);
            return;
        }
        const float ratio = GetFadeRatio(scene->fadeOutElapsed + kLookAhead, scene->fadeOutDuration);
        if (scene->dynamicFadeOut) {
            pageLevelsWritten = true;
            PlayScene(play, step, elapsed, pageLevels.Data(), true);
            WriteFadingDmxLevels(scene, step, 1.0f - ratio, layer, layer);
        } else {
            WriteFadingOutDmxLevels(play, step, ratio, layer);
        }
        if (paused)
            return;
        UpdateFadingTime(scene);
        scene->fadeOutElapsed += elapsed;
        if (scene->fadeOutElapsed >= scene->fadeOutDuration)
            EndScene(scene, false);
    } else {
        const float ratio = GetFadeRatio(scene->fadeOutElapsed + kLookAhead, scene->fadeOutDuration);
        WriteFadingOutDmxLevels(play, step, ratio, layer);
        if (paused)
            return;
        scene->fadeOutElapsed += elapsed;
        if (scene->fadeOutElapsed >= scene->fadeOutDuration)
            EndScene(scene, false);
    }
}

bool CPage::Holds(const CPlayScene* play, int elapsed) const
{
    // The path Play and PlayScene take for a scene in the wait of a step.
    const CScene* scene = play ? play->scene : nullptr;
    if (!scene || !scene->curStep || scene->IsEffect() || scene == pShow->editScene ||
        scene == pShow->recordedScene || scene->fadingIn || scene->fadingOut || GetVideoEffect(scene))
        return false;
    const CStep* step = scene->curStep;
    return !(scene->timeInStep < step->fadeTime && step->fadeTime > kLookAhead) && scene->HoldsStepFor(elapsed);
}

void CPage::PlayScene(CPlayScene* play, CStep* step, int elapsed, unsigned char** target, bool force)
{
    CScene* scene = play->scene;
    const bool edited = scene == pShow->editScene;
    // On a tick that took the kept scene layer (every scene holds) nothing renders.
    if ((!edited || EnableDmx()) && !pShow->sceneLayerKeep.Keeping()) {
        if (CEffect* video = GetVideoEffect(scene)) {
            step->WriteVideoLevels(target, dynamic_cast<CMatrixVideoEffect*>(video), true);
        } else if (scene->timeInStep < step->fadeTime && step->fadeTime > kLookAhead) {
            const int ahead = GetSpeedTime(kLookAhead, scene->speed);
            const float ratio = GetFadeRatio(ahead + scene->timeInStep, step->fadeTime);
            WriteStepFadingDmxLevels(scene, step, ratio, play->FadeStart(), target, play->PackedStart(*step));
        } else {
            step->WriteDmxLevels(target, true);
        }
    }

    if (edited) {
        // The scene editor's scene loops endlessly: no loop count, no end.
        if (scene->pause)
            return;
        scene->sceneTime += GetSpeedTime(elapsed, scene->speed);
        scene->UpdateStepTime();
        const CStep* current = scene->curStep;
        if (scene->displayTime < scene->loopLen) {
            if (!current || scene->timeInStep < current->fadeTime + current->waitTime)
                return;
            if (EnableDmx())
                play->MemDmxLevels(target);
            scene->UpdateCurStep();
        } else {
            if (EnableDmx())
                play->MemDmxLevels(target);
            scene->Restart();
        }
        if (pShow->links.mainWnd)
            pShow->links.mainWnd->UpdateCurStep(scene);
        return;
    }

    // A beat mode may hold the time; the beat handler then moves the scene on.
    if (!scene->IsBeatModePlaying())
        return;
    if (scene->pause && !force)
        return;
    scene->sceneTime += GetSpeedTime(elapsed, scene->speed);
    scene->UpdateStepTime();

    if (scene->displayTime >= scene->loopLen) {
        // The end of a pass.
        play->MemDmxLevels(target);
        if (scene->beatMode == kBeatPauseAtEnd) {
            scene->pause = true;
            return;
        }
        if (scene->loops >= 1 && !scene->ignoreLoops) {
            scene->sceneTime = scene->displayTime = 0;
            ++scene->loopCounter;
            if (scene->loops > scene->loopCounter && scene->loopLen != 0)
                scene->Restart();
            else
                EndScene(scene, scene->fadeOutTime > 0 && scene->fadeOutElapsed < 0);
            return;
        }
        scene->Restart();
        return;
    }
    const CStep* current = scene->curStep;
    if (current && scene->timeInStep >= current->fadeTime + current->waitTime) {
        play->MemDmxLevels(target);
        scene->UpdateCurStep();
    }
}

void CPage::UpdateDimmer(CScene* scene)
{
    CPlayScene* play = GetPlayingScene(scene);
    if (!play || !scene->curStep || scene->steps.isEmpty() || scene->timeInStep >= scene->curStep->fadeTime)
        return;
    const int current = scene->steps.indexOf(scene->curStep);
    CStep* previous = current > 0 ? scene->steps.at(current - 1) : scene->steps.last();
    unsigned char** edit = pShow->editLevels.Data();
    previous->WriteDmxLevels(edit, true);
    play->MemDmxLevels(edit);
}
