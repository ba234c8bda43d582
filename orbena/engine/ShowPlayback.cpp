// Playback: starting, the deferred stops, the tick of every playing instance, and the
// jumps between scenes. Edit playback plays one scene to check it; live playback plays one
// scene per area and any number of programs at the live speed.

#include "engine/Show.h"

#include <algorithm>

#include "engine/PlayScene.h"
#include "engine/Scene.h"
#include "engine/Step.h"

namespace orbena {

namespace {

// Whether two programs share an activ channel in universe u.
bool ShareChannel(const CScene* a, const CScene* b, int u)
{
    const unsigned char* x = a->activChannels[u];
    const unsigned char* y = b->activChannels[u];
    for (int c = 0; c < 512; ++c)
        if (x[c] && y[c])
            return true;
    return false;
}

} // namespace

// MemDmxLevels takes the levels the scene's fades start from, so it runs before the instance joins
// the list and can be ticked.
void CShow::StartInstance(CScene* scene, bool bProgram)
{
    auto* ps = new CPlayScene(scene);
    scene->StartPlaying(true);
    ps->MemDmxLevels();
    AddPlayingScene(ps, bProgram);
}

// Edit playback deletes the running instances at once. Live playback only queues the ones it
// replaces, so the new instance is already in the list when the next tick removes them, and
// playback does not end in between.
bool CShow::StartPlaying(bool bProgram, bool bLive)
{
    CScene* scene = curScene;
    if (!scene || !scene->HasSomethingToPlay())
        return false;
    if (!bLive) {
        qDeleteAll(playingScenes);
        playingScenes.clear();
        auto* ps = new CPlayScene(scene);
        scene->StartPlaying(false);
        if (scene->curStep)
            scene->curStep->WriteDmxLevels(sceneDmxLevels.Data(), liveOpts, false);
        ps->MemDmxLevels();
        AddPlayingScene(ps, bProgram);
        if (links.mainWnd)
            links.mainWnd->StartPlaying(bProgram, scene->dispTime);
    } else {
        if (!scene->program) {
            for (const CPlayScene* ps : playingScenes) {
                if (ps->scene->area == scene->area && !ps->scene->program) {
                    StopPlaying(ps->scene, false);
                    break;
                }
            }
        } else if (scene->releaseProg) {
            for (const CPlayScene* ps : playingScenes) {
                const CScene* other = ps->scene;
                if (!other->program || other == scene)
                    continue;
                const int universes = std::min(scene->activChannels.Count(), other->activChannels.Count());
                for (int u = 0; u < universes; ++u)
                    if (ShareChannel(scene, other, u))
                        StopPlaying(ps->scene, true);
            }
        }
        StartInstance(scene, bProgram);
    }
    // While locked, UpdateDmxLevels returns at once and does not rebuild the scene layer between
    // ticks. StopPlayingScene unlocks it when playback ends.
    locked = true;
    playing = true;
    return true;
}

// Scenes go before programs because a program may replace the level it finds instead of taking the
// maximum, so it has to be written later. With A, B and program P in the list, C goes between B
// and P.
void CShow::AddPlayingScene(CPlayScene* ps, bool bProgram)
{
    if (bProgram) {
        playingScenes.append(ps);
        return;
    }
    const auto firstProgram = std::find_if(playingScenes.begin(), playingScenes.end(),
                                           [](const CPlayScene* p) { return p->scene->program; });
    playingScenes.insert(firstProgram, ps);
}

// Only queues the stop, so it can be called while playingScenes is being walked; the next OnTimer
// carries it out. A null scene stops everything. The last call sets stopFromLive for the whole
// queue.
void CShow::StopPlaying(CScene* scene, bool bLive)
{
    scenesToStop.append(scene);
    stopFromLive = bLive;
    stopRequested = true;
}

void CShow::StopPlayingTimer()
{
    // A true result means playback has ended, so the stops still queued are dropped.
    for (CScene* scene : scenesToStop)
        if (StopPlayingScene(scene))
            break;
    scenesToStop.clear();
    stopRequested = false;
    stopFromLive = false;
}

// Returns true once nothing plays any more. With two instances of a scene in the list, only the
// first found is deleted.
bool CShow::StopPlayingScene(CScene* scene)
{
    if (!scene) {
        playing = false;
        locked = false;
        qDeleteAll(playingScenes);
        playingScenes.clear();
        if (!stopFromLive && links.mainWnd)
            links.mainWnd->StopPlaying();
        return true;
    }
    const auto found = std::find_if(playingScenes.begin(), playingScenes.end(),
                                    [scene](const CPlayScene* ps) { return ps->scene == scene; });
    if (found != playingScenes.end()) {
        delete *found;
        playingScenes.erase(found);
        if (mainWndFlags.liveBoard)
            if (ILiveButtonsWnd* buttons = links.LiveButtonsWnd(scene->program ? -1 : scene->area))
                buttons->StopPlaying(scene);
    }
    if (!playingScenes.isEmpty())
        return false;
    playing = false;
    locked = false;
    ResetDmxLevels(false);
    return true;
}

// Queued stops run first, even while paused, so that no tick plays a scene already asked to stop.
void CShow::OnTimer(int elapsed)
{
    if (stopRequested)
        StopPlayingTimer();
    if (!playing || paused)
        return;
    // Scene fades merge by maximum into the layer, so it starts over on each tick; on top of the
    // last tick's levels a fade down would not show.
    ResetDmxLevels(false);
    if (!liveOpts.live) {
        if (!playingScenes.isEmpty())
            PlayEdit(playingScenes.first(), elapsed);
        return;
    }
    // Walk up to the list's current end: a jump inserts its instance before the programs,
    // and a count fixed at the start would leave the last program out for this tick.
    for (int i = 0; i < playingScenes.size(); ++i) {
        CPlayScene* ps = playingScenes.at(i);
        PlayLive(ps, elapsed, ps->scene->program);
    }
    // Written after the instances so that they override the scenes; beam-on wins when both are
    // set.
    if (liveOpts.beamOn)
        WriteBeamOn();
    else if (liveOpts.blackOut)
        WriteBlackOut();
}

// Fades the step in until stepTime reaches the fade; a fade of 40 ms or less is skipped. The
// factor looks one tick ahead: with a fade of 1000 and Scaled(40) giving 40, stepTime 460 gives
// 0.5 and 960 already gives 1.
void CShow::PlayScene(CPlayScene* ps, CStep* step)
{
    CScene* scene = ps->scene;
    const int fadeMs = scene->curStep ? scene->curStep->fade : 0;
    if (scene->stepTime < fadeMs && fadeMs > 40) {
        const float f = std::min(1.0f, float(scene->stepTime + Scaled(40)) / float(fadeMs));
        WriteFadingDmxLevels(scene, step, f, ps->memDmxLevels.Data());
    } else if (step) {
        step->WriteDmxLevels(sceneDmxLevels.Data(), liveOpts, false);
    }
}

void CShow::PlayLive(CPlayScene* ps, int elapsed, bool bProgram)
{
    PlayInstance(ps, elapsed, bProgram, true);
}

void CShow::PlayEdit(CPlayScene* ps, int elapsed)
{
    PlayInstance(ps, elapsed, mainWndFlags.programsMode, false);
}

// Plays one tick in two stages: first the scene's own fade-in toward its current step, then the
// steps. Levels are written before the time moves on, so a held scene keeps its output while its
// clock stands still.
void CShow::PlayInstance(CPlayScene* ps, int elapsed, bool bProgram, bool bLive)
{
    CScene* scene = ps ? ps->scene : nullptr;
    if (!scene || !scene->curStep)
        return;
    // Edit playback checks a scene at its own speed.
    const auto scaled = [this, bLive](int ms) { return bLive ? Scaled(ms) : ms; };
    if (scene->fade > 0 && scene->fadeTime < scene->fade) {
        const float f = std::min(1.0f, float(scene->fadeTime + scaled(40)) / float(scene->fade));
        WriteFadingDmxLevels(scene, scene->curStep, f, ps->memDmxLevels.Data());
        if (scene->hold)
            return;
        scene->fadeTime += scaled(elapsed);
        // The fade-in is over: the start levels are taken again so that the step fades begin from
        // the levels reached, not from those before the scene.
        if (scene->fadeTime >= scene->fade)
            ps->MemDmxLevels();
        if (!bLive)
            displayedTime = (scene->fadeTime / 40) * 40;
        return;
    }
    PlayScene(ps, scene->curStep);
    if (!scene->IsBeatModePlaying() || scene->hold)
        return;
    scene->clock += scaled(elapsed);
    scene->UpdateStepTime();
    bool restarted = false;
    bool stepChanged = false;
    if (scene->dispTime >= scene->loopLen) {
        // Taken before Restart, so that the fades of the next pass start from the levels just
        // written.
        ps->MemDmxLevels();
        if (scene->beatMode == 3) {
            scene->hold = true;
        } else if (scene->loops <= 0) {
            scene->Restart();
            restarted = true;
        } else {
            scene->dispTime = scene->clock = 0;
            ++scene->loopCount;
            // With loops at 2, the first end makes loopCount 1 and restarts; the second makes it 2
            // and goes on to jumpMode. A loop of length 0 does not restart here.
            if (scene->loops > scene->loopCount && scene->loopLen != 0) {
                scene->Restart();
                restarted = true;
            } else if (scene->jumpMode == 2) {
                NextScene(scene, bProgram, bLive);
            } else if (scene->jumpMode == 3) {
                JumpScene(scene, bProgram, bLive);
            } else if (scene->jumpMode == 1) {
                scene->hold = true;
            } else if (bLive) {
                StopPlaying(scene, true);
            } else {
                // A null scene ends all edit playback, where live playback stops just this one.
                StopPlaying(nullptr, false);
            }
        }
    } else if (scene->stepTime >= scene->curStep->fade + scene->curStep->wait) {
        // The next step fades from the levels this one ended on, so they are taken before curStep
        // changes. With a fade of 500 and a wait of 1000 that is at stepTime 1500.
        ps->MemDmxLevels();
        const CStep* before = scene->curStep;
        scene->UpdateCurStep();
        stepChanged = scene->curStep != before;
    }
    if (bLive)
        return;
    if (restarted && links.mainWnd)
        links.mainWnd->UpdateCurStep();
    if (stepChanged && playSteps)
        if (IStepsWnd* stepsWnd = links.StepsWnd(bProgram ? -1 : mainWndFlags.curArea))
            stepsWnd->UpdateCurStep();
    displayedTime = scene->dispTime;
}

void CShow::MoveScene(CScene* from, bool bProgram, bool bLive, int direction)
{
    if (!from)
        return;
    const QList<CScene*>* list = bProgram ? &programs
                                          : (from->area >= 0 && from->area < areas.size() ? &areas.at(from->area)
                                                                                          : nullptr);
    const int pos = list ? int(list->indexOf(from)) : -1;
    if (pos < 0)
        return;
    const int n = list->size();
    // Adding n before the second modulo keeps a step back from going negative: with n at 4, going
    // back from 0 gives (-1 + 4) % 4 = 3.
    const auto step = [n, direction](int p) { return ((p + direction) % n + n) % n; };
    if (!bLive) {
        curScene = list->at(step(pos));
    } else {
        int p = pos;
        // Live playback skips scenes that are not playable. The last try comes back to the
        // starting scene, and if that fails too, curScene stays as it was.
        for (int tried = 0; tried < n; ++tried) {
            p = step(p);
            if (list->at(p)->IsLivePlayable()) {
                curScene = list->at(p);
                break;
            }
        }
    }
    JumpPlaying(from, bProgram, bLive);
}

void CShow::NextScene(CScene* from, bool bProgram, bool bLive)
{
    MoveScene(from, bProgram, bLive, 1);
}

void CShow::PreviousScene(CScene* from, bool bProgram, bool bLive)
{
    MoveScene(from, bProgram, bLive, -1);
}

void CShow::JumpScene(CScene* from, bool bProgram, bool bLive)
{
    if (!from || !from->jumpScene)
        return;
    curScene = from->jumpScene;
    JumpPlaying(from, bProgram, bLive);
}

// Callers put the target in curScene first. If it cannot be played, curScene goes back to the old
// scene and playback stops instead of jumping.
void CShow::JumpPlaying(CScene* from, bool bProgram, bool bLive)
{
    CScene* target = curScene;
    if (bLive && target && !target->live) {
        curScene = from;
        StopPlaying(from, true);
        return;
    }
    if (!target || target == from || !target->HasSomethingToPlay()) {
        curScene = from;
        if (bLive)
            StopPlaying(from, true);
        else
            StopPlaying(nullptr, false);
        return;
    }
    // The old scene is only queued. The target joins the list before the next tick removes it, so
    // StopPlayingScene does not find the list empty and end playback.
    StopPlaying(from, bLive);
    StartInstance(target, bProgram);
    if (!bLive) {
        if (mainWndFlags.programsMode) {
            if (links.programsWnd)
                links.programsWnd->UpdateCurProgram();
        } else if (IScenesWnd* scenesWnd = links.ScenesWnd(mainWndFlags.curArea)) {
            scenesWnd->UpdateCurScene();
        }
    } else if (ILiveButtonsWnd* buttons = links.LiveButtonsWnd(bProgram ? -1 : target->area)) {
        buttons->Jump(from, target);
    }
}

} // namespace orbena
