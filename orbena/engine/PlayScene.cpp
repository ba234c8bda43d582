/*
 * Sizes a level snapshot once from the playing scene, then overwrites it from the show's scene
 * layer on each call.
 */
#include "engine/PlayScene.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Show.h"

namespace orbena {

CPlayScene::CPlayScene(CScene* playScene) : scene(playScene)
{
    memDmxLevels.Allocate(scene ? scene->nbUniverses : 0, 0);
}

void CPlayScene::MemDmxLevels()
{
    if (!pShow)
        return;
    // Snapshot rows past the smaller count keep their old levels; a null scene copies none.
    const int n = std::min(memDmxLevels.Count(), pShow->sceneDmxLevels.Count());
    for (int u = 0; u < n; ++u)
        std::copy_n(pShow->sceneDmxLevels[u], 512, memDmxLevels[u]);
}

} // namespace orbena
