// The show's side of starting and stopping scenes: whether a scene plays, and releasing
// everything that plays.

#include "show/Show.h"

#include <algorithm>

#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "show/Page.h"

bool CShow::IsPlaying(const CScene* scene) const
{
    if (!scene)
        return false;
    // An effect scene never plays itself: its playing copies do.
    if (scene->IsEffect() && std::any_of(playingEffects.cbegin(), playingEffects.cend(),
                                         [scene](const CEffectScene* copy) { return copy->sourceScene == scene; }))
        return true;
    return std::any_of(pages.cbegin(), pages.cend(), [scene](const CPage* p) { return p->HasPlayingScene(scene); });
}

QSet<const CScene*> CShow::PlayingScenes() const
{
    QSet<const CScene*> playing;
    for (const CEffectScene* copy : playingEffects)
        playing.insert(copy->sourceScene);
    for (const CPage* page : pages)
        for (const CPlayScene* play : page->playingScenes)
            if (play)
                playing.insert(play->scene);
    playing.remove(nullptr);
    return playing;
}

void CShow::ReleasePlayingScenes()
{
    ReleasePlayingScenes(nullptr);
}

void CShow::ReleasePlayingScenes(CTriggerButton* button)
{
    for (int i = 0; i < pages.size(); ++i)
        pages.at(i)->ReleasePlayingScenes(button);
}
