// Starting and stopping scenes on a page. A start creates the playing instance at once; a
// stop is deferred: the scene goes onto the stop list and leaves at the start of the next
// tick (after its fade-out when it has one), so the tick never loses an entry it walks.

#include "show/Page.h"

#include <algorithm>

#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/Show.h"

namespace {
enum { RELEASE_SHARED = 1, RELEASE_SAME_MODE = 2, RELEASE_ALL = 3, RELEASE_LISTED = 4 };
const int kBeatToggle = 5;

// Whether the two scenes drive one channel in common.
bool ShareActiveChannel(const CScene* a, const CScene* b)
{
    const int universes = std::min(a->activChannels.Count(), b->activChannels.Count());
    for (int u = 0; u < universes; ++u) {
        const unsigned char* x = a->activChannels[u];
        const unsigned char* y = b->activChannels[u];
        for (int c = 0; c < CUniverseTable<unsigned char>::CHANNELS; ++c)
            if (x[c] && y[c])
                return true;
    }
    return false;
}
}

IPageWnd* CPage::NormalPageWnd()
{
    return pShow ? pShow->links.NormalPageWnd() : nullptr;
}

CPlayScene* CPage::GetPlayingScene(const CScene* scene) const
{
    for (CPlayScene* play : playingScenes)
        if (play && play->scene == scene)
            return play;
    return nullptr;
}

bool CPage::StartPlaying(CScene* scene, int step, int time, bool customFade, bool ignoreLoops, bool toggle)
{
    if (!scene || !scene->CanPlay())
        return false;
    if (toggle && scene->toggleLatch) {
        // The second start of a latched beat-mode-5 scene switches it off.
        scene->toggleLatch = false;
        if (IPageWnd* wnd = NormalPageWnd())
            wnd->StopPlayingScene(this, scene);
        return false;
    }
    if (!customFade)
        ReleasePlayingScenes(scene);
    if (CPlayScene* current = GetPlayingScene(scene)) {
        if (!scene->StartPlaying(step, time, customFade, ignoreLoops))
            return false;
        current->MemDmxLevels();
        // Started again while waiting to stop (a jump back to itself, a restart during the
        // fade-out): it plays on instead of leaving at the next tick. A removal still wins.
        const int listed = stopScenes.indexOf(scene);
        if (listed >= 0 && !removeFlags.value(listed, false)) {
            stopScenes.removeAt(listed);
            if (listed < removeFlags.size())
                removeFlags.removeAt(listed);
            stopPending = !stopScenes.isEmpty();
        }
    } else {
        if (!scene->StartPlaying(step, time, customFade, ignoreLoops))
            return false;
        auto* play = new CPlayScene(this, scene);
        playingScenes.append(play);
        pShow->playingScenes.append(play);
    }
    if (!ignoreLoops && !scene->IsEffect())
        StartPlayingSound(scene);
    playing = true;
    pShow->StartPlaying(this, scene);
    if (toggle && scene->beatMode == kBeatToggle)
        scene->toggleLatch = true;
    return true;
}

bool CPage::StopPlaying(CScene* scene, bool remove, bool customFade, bool followJump, bool fadeOut, bool resetLatch)
{
    if (!scene)
        return false;
    if (resetLatch && scene->beatMode == kBeatToggle)
        scene->toggleLatch = false;
    if (stopScenes.contains(scene)) {
        // A second stop while the scene fades out: the fade ends at the next tick.
        if (scene->delayOutElapsed > 0 || scene->fadeOutElapsed >= 1) {
            scene->delayOutElapsed = scene->delayOutTime;
            scene->fadeOutElapsed = scene->fadeOutDuration;
        }
        // A removal asked meanwhile is not lost: the scene goes at the next tick.
        if (remove)
            AddStopScene(scene, true, false);
        return true;
    }
    CPlayScene* play = GetPlayingScene(scene);
    if (!play)
        return false;
    scene->followJump = followJump;
    if (!remove && !scene->ending && scene != pShow->editScene) {
        if (customFade) {
            const bool immediate = scene->delayOutTime < 1 && scene->customFadeOutTime < 1;
            if (!immediate && scene->fadeOutElapsed < 0) {
                play->MemDmxLevels();
                scene->StartFadingOut(true);
            }
        } else if (fadeOut && scene->fadeOutTime >= 1 && scene->fadeOutElapsed < 0) {
            play->MemDmxLevels();
            EndScene(scene, true);
        }
    }
    AddStopScene(scene, remove, true);
    return true;
}

void CPage::StopScene(CScene* scene, bool removeEffects)
{
    const int i = playingScenes.indexOf(GetPlayingScene(scene));
    if (!scene || i < 0)
        return;
    if (scene->IsEffect()) {
        auto* copy = static_cast<CEffectScene*>(scene);
        const auto& hook = removeEffects ? pShow->hooks.removePlayingEffects : pShow->hooks.removePlayingEffectFixtures;
        if (hook)
            hook(copy);
        return;
    }
    if (scene->customFade && pShow->links.fadingWnd)
        pShow->links.fadingWnd->StopFading(scene);
    scene->StopPlaying();
    CPlayScene* play = playingScenes.takeAt(i);
    pShow->playingScenes.removeOne(play);
    delete play;
    if (IPageWnd* wnd = NormalPageWnd())
        wnd->StopPlayingScene(this, scene);
    StopPlayingSound(scene);
}

void CPage::EndScene(CScene* scene, bool fadeOut)
{
    if (!scene)
        return;
    if (scene->ending) {
        StopPlaying(scene, false, false, true, true, true);
        return;
    }
    if (fadeOut)
        scene->StartFadingOut(false);
    if (scene->followJump) {
        switch (scene->jumpMode) {
        case CScene::JUMP_NEXT:
            NextScene(scene);
            return;
        case CScene::JUMP_SCENE:
            // A target that names nothing (a file that lost it) ends the scene as a stop.
            if (scene->jumpScene) {
                JumpScene(scene, scene->jumpScene);
                return;
            }
            break;
        case CScene::JUMP_PAUSE:
            // Held on its last levels, or on the first tick of its fade-out.
            scene->pause = true;
            return;
        default:
            break;
        }
    }
    // With a fade-out its end comes back here.
    if (!fadeOut)
        StopPlaying(scene, false, false, true, true, true);
}

void CPage::NextScene(CScene* scene)
{
    const int i = scenes.indexOf(scene);
    if (i < 0)
        return;
    const int count = scenes.size();
    CScene* candidate = scene;
    for (int k = 1; k <= count; ++k) {
        candidate = scenes.at((i + k) % count);
        if (candidate->CanPlay())
            break;
    }
    JumpScene(scene, candidate);
}

void CPage::JumpScene(CScene* from, CScene* to)
{
    if (!from || !to)
        return;
    StopPlaying(from, false, false, true, true, true);
    if (StartPlaying(to, -1, -1, false, false, true))
        if (IPageWnd* wnd = NormalPageWnd())
            wnd->StartPlayingScene(this, to);
}

void CPage::ReleasePlayingScenes(CScene* scene)
{
    if (!scene || scene->IsEffect())
        return;
    const int mode = scene->releaseMode;
    if (mode < RELEASE_SHARED || mode > RELEASE_LISTED)
        return;
    auto release = [&](CScene* other) {
        if (!other || other == scene || other->IsEffect() || stopScenes.contains(other))
            return;
        const bool stop = mode == RELEASE_ALL || mode == RELEASE_LISTED ||
                          (mode == RELEASE_SAME_MODE && other->releaseMode == RELEASE_SAME_MODE) ||
                          (mode == RELEASE_SHARED && ShareActiveChannel(scene, other));
        if (stop)
            StopPlaying(other, false, false, true, true, true);
    };
    if (mode == RELEASE_LISTED) {
        const QList<CScene*> listed = scene->releaseList;
        for (CScene* other : listed)
            release(other);
        return;
    }
    // By index: a stop that jumps starts another scene, appended to the list.
    for (int i = 0; i < playingScenes.size(); ++i)
        release(playingScenes.at(i) ? playingScenes.at(i)->scene : nullptr);
}
