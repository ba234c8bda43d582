// The show's tick: runs on the GUI thread every 25 ms, before the composition.

#include "show/Show.h"

#include "playback/PlayScene.h"
#include "show/Page.h"

void CShow::OnTimer(int elapsed)
{
    // Effect copies whose frames are ready play from this tick.
    BindEffectBuilds();
    if (!playing)
        return;
    ResetDmxLevels();
    // Stops asked during the previous tick first: a stopped scene no longer writes.
    for (int i = 0; i < pages.size(); ++i) {
        CPage* page = pages.at(i);
        page->ResetDmxLevels();
        page->Stop();
    }
    // A tick whose scenes all hold as they did in the last rendered tick writes what that
    // tick wrote: the layer is taken from it and the scenes only move on in time.
    sceneLayerKeep.Take(*this, elapsed, sceneLevels);
    // By index over the live size: a jump at the end of a scene starts another one, which
    // is appended and plays in this same tick.
    for (int i = 0; i < playingScenes.size(); ++i) {
        CPlayScene* play = playingScenes.at(i);
        if (play && play->page)
            play->page->Play(play, elapsed);
    }
    sceneLayerKeep.Done(sceneLevels);
}

void CShow::StartPlaying(CPage* page, CScene* scene)
{
    playing = true;
    sceneLayerKeep.Invalidate();
    if (links.mainWnd)
        links.mainWnd->StartPlaying(page, scene);
}

void CShow::StopPlaying()
{
    for (const CPage* page : qAsConst(pages))
        if (page->playing)
            return;
    playing = false;
    if (links.mainWnd)
        links.mainWnd->StopPlaying();
}
