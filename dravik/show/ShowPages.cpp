/*
 * Adds and removes the show's pages, scenes and trigger buttons, and keeps what refers to them by
 * pointer or page index in step. New scenes and buttons go to curPage, which AddPage moves to the
 * new page and RemovePage sets back to effectsPage when that page goes. A scene is not removed
 * while it plays; after that, RemoveSceneReferences clears the pointers held across the show, and
 * last the page that holds the scene drops it.
 */
#include "show/Show.h"

#include <algorithm>

#include "effects/Effect.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/CustomChannel.h"
#include "show/FadingButton.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/PointerLists.h"
#include "show/TriggerButton.h"

namespace {
enum { SA_SCALE_MAX = 1023 };
}

CPage* CShow::AddPage(const QString& name)
{
    auto* page = new CPage(name);
    pages.append(page);
    curPage = page;

    const int n = pages.size();
    if (n > NB_SA_AREAS)
        return page;
    // Bounds are upper limits on the scale up to 1023. With bounds 511 and 1023, a third page
    // gives 511 + 512 / 2 = 767 for the second area and 1023 for the new one.
    if (n >= 3 && saAreaBounds[n - 3] > 0) {
        // The new area takes the upper half of what the previous one covered.
        saAreaBounds[n - 2] = saAreaBounds[n - 3] + (SA_SCALE_MAX - saAreaBounds[n - 3]) / 2;
        saAreaBounds[n - 1] = SA_SCALE_MAX;
    } else {
        // A negative bound makes InitSaAreas spread the areas evenly, once this area is in use.
        saAreaBounds[n - 1] = -1;
    }
    return page;
}

bool CShow::RemovePage(int index)
{
    // Refused while the stand-alone window is open: it lists the page's scenes.
    if (mainWndFlags.standAloneWnd || index <= 0 || index >= pages.size())
        return false;
    CPage* page = pages.at(index);
    if (page->playing || !page->playingScenes.isEmpty() || !page->stopScenes.isEmpty())
        return false;
    // A scene of the page playing on another page would leave its instance behind.
    for (const CScene* scene : qAsConst(page->scenes))
        if (IsPlaying(scene))
            return false;

    for (CScene* scene : qAsConst(page->scenes))
        RemoveScene(scene, page, true);
    if (curPage == page)
        curPage = effectsPage;
    const int oldCount = pages.size();
    pages.removeAt(index);
    delete page;

    // Groups name their page by index, so removing page 2 turns 2 into -1 and 3 into 2, while 1
    // stays.
    for (CGroup* group : qAsConst(groups)) {
        if (group->page == index)
            group->page = -1;
        else if (group->page > index)
            --group->page;
    }
    // Each start-scene slot stays with its page.
    if (index < NB_START_SCENES) {
        std::move(std::begin(startScenes) + index + 1, std::end(startScenes), std::begin(startScenes) + index);
        startScenes[NB_START_SCENES - 1] = SStartScene();
    }
    if (oldCount <= NB_SA_AREAS) {
        saAreaBounds[oldCount - 1] = -1;
        startScenes[oldCount - 1] = SStartScene();
    }
    return true;
}

CScene* CShow::AddScene(const QString& name, bool fromLive)
{
    if (!curPage)
        return nullptr;
    const QString sceneName = name.isEmpty() ? QStringLiteral("Scene %1").arg(curPage->scenes.size() + 1) : name;
    return curPage->AddScene(sceneName, fromLive);
}

bool CShow::RemoveScene(int index)
{
    if (mainWndFlags.standAloneWnd || !curPage || index < 0 || index >= curPage->scenes.size())
        return false;
    CScene* scene = curPage->scenes.at(index);
    if (!IsPlaying(scene)) {
        RemoveScene(scene, nullptr, false);
        return true;
    }
    // Stopped wherever it plays; the page's deferred stops delete it once it has stopped.
    for (CPage* page : qAsConst(pages))
        if (page->HasPlayingScene(scene))
            page->StopPlaying(scene, true, false, true, true, true);
    // True also covers a scene that is still on its page, waiting for its stop to finish.
    return true;
}

void CShow::RemoveScene(CScene* scene, CPage* page, bool keep)
{
    if (mainWndFlags.standAloneWnd || !scene || IsPlaying(scene))
        return;
    // The page that stopped a scene is not always the one that holds it.
    CPage* owner = page ? page : curPage;
    if (!owner || !owner->scenes.contains(scene)) {
        const auto holder = std::find_if(pages.cbegin(), pages.cend(),
                                         [scene](const CPage* p) { return p->scenes.contains(scene); });
        owner = holder != pages.cend() ? *holder : nullptr;
    }
    // The references go before the page lets go of the scene; a scene that no page holds loses
    // only its references.
    RemoveSceneReferences(scene);
    if (owner)
        owner->RemoveScene(scene, keep);
}

void CShow::RemoveSceneReferences(CScene* scene)
{
    // The lists of a custom channel are matched by position, so an entry has to leave all of them
    // at once, or the scenes after it would take over a neighbour's page, flags and level.
    for (CCustomChannel* channel : qAsConst(customChannels))
        RemoveParallel(channel->scenes, scene, channel->pages, channel->startFlags, channel->stopFlags,
                       channel->levels);
    for (ISceneHolder* holder : links.SceneHolders())
        holder->RemoveScene(scene);
    timeShow.RemoveScene(scene);

    for (CPage* page : qAsConst(pages)) {
        page->RemoveSceneFromButtons(scene);
        page->RemoveSceneLinks(scene);
    }
    for (CFadingButton* button : qAsConst(fadingButtons)) {
        RemoveParallel(button->outScenes, scene, button->outPages);
        RemoveParallel(button->inScenes, scene, button->inPages);
    }
    for (SStartScene& slot : startScenes)
        if (slot.scene == scene)
            slot = SStartScene();
    for (QList<CScene*>& area : saAreas)
        area.removeAll(scene);
    // Runs backwards because a removal shifts the entries behind it: with scenes A, B, A, removing
    // A takes entries 2 and 0, and B keeps its own page and effect. The other two lists may be
    // shorter.
    for (int i = restartScenes.size() - 1; i >= 0; --i) {
        if (restartScenes.at(i) != scene)
            continue;
        if (i < restartEffects.size())
            delete restartEffects.takeAt(i);
        restartScenes.removeAt(i);
        if (i < restartPages.size())
            restartPages.removeAt(i);
    }
    importScenes.removeAll(scene);
    if (editScene == scene)
        editScene = nullptr;
}

CTriggerButton* CShow::AddTriggerButton()
{
    if (!curPage)
        return nullptr;
    return curPage->AddTriggerButton(QStringLiteral("Trigger %1").arg(curPage->triggerButtons.size() + 1));
}

bool CShow::RemoveTriggerButton(int index)
{
    return curPage && curPage->RemoveTriggerButton(index);
}

// Turns the page and scene indexes that were read into pointers, so pages and scenes must be in
// place first. An entry out of range is dropped, and the next still takes the flag at its own
// position; a missing flag counts as true.
void CShow::InitTriggerButtons()
{
    for (CPage* page : qAsConst(pages)) {
        for (CTriggerButton* button : qAsConst(page->triggerButtons)) {
            const int entries = std::min(button->readPages.size(), button->readScenes.size());
            for (int i = 0; i < entries; ++i) {
                const int p = button->readPages.at(i);
                const int s = button->readScenes.at(i);
                if (p < 0 || p >= pages.size() || s < 0 || s >= pages.at(p)->scenes.size())
                    continue;
                button->pages.append(pages.at(p));
                button->scenes.append(pages.at(p)->scenes.at(s));
                button->startFlags.append(button->readStartFlags.value(i, true));
            }
            // Emptied so that a second call does not append the same entries again.
            button->readPages.clear();
            button->readScenes.clear();
            button->readStartFlags.clear();
        }
    }
}
