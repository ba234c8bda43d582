#include "show/Page.h"

#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/PointerLists.h"
#include "show/TriggerButton.h"

#include <algorithm>

CPage::CPage(const QString& pageName) : name(pageName) {}

CPage::~CPage()
{
    qDeleteAll(playingScenes);
    playingScenes.clear();
    qDeleteAll(scenes);
    scenes.clear();
    qDeleteAll(triggerButtons);
    triggerButtons.clear();
}

void CPage::UpdateScene(CScene* old, CScene* replacement)
{
    ReplaceFirst(scenes, old, replacement);
    // The caller deletes `old` next: a scene still jumping to it would jump into freed memory.
    for (CScene* scene : qAsConst(scenes))
        if (scene->jumpScene == old)
            scene->jumpScene = replacement;
    UpdateStopScene(old, replacement);
    UpdatePlayingScene(old, replacement);
}

bool CPage::CanRemoveFixtures(QList<CFixture*>& fixtures) const
{
    for (const CPlayScene* play : playingScenes)
        if (play->scene && !play->scene->CanRemoveFixtures(fixtures))
            return false;
    return true;
}

void CPage::RemoveFixtures(QList<CFixture*>& fixtures)
{
    for (CScene* scene : qAsConst(scenes))
        scene->RemoveFixtures(fixtures);
}

void CPage::PatchFixturesOnFreeSpaces(QList<CFixture*>& fixtures)
{
    for (CScene* scene : qAsConst(scenes)) {
        const bool playing = std::any_of(playingScenes.cbegin(), playingScenes.cend(),
                                         [scene](const CPlayScene* play) { return play->scene == scene; });
        if (!playing)
            scene->PatchFixturesOnFreeSpaces(fixtures);
    }
}

void CPage::UpdateStopScene(CScene* old, CScene* replacement)
{
    for (CScene* scene : qAsConst(scenes))
        ReplaceFirst(scene->releaseList, old, replacement);
}

void CPage::UpdatePlayingScene(CScene* old, CScene* replacement)
{
    for (CPlayScene* play : qAsConst(playingScenes))
        if (play->scene == old)
            play->scene = replacement;
    ReplaceFirst(stopScenes, old, replacement);
}
