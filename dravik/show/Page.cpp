/*
 * Keeps a page's scenes, trigger buttons and playback lists consistent with one another. Scenes,
 * buttons, playing instances and the stop list refer to scenes by plain pointer, and the lit lists
 * refer to buttons by position, so removing or replacing an entry also has to mend those
 * references. Stops are only queued here, in `stopScenes` with its parallel `removeFlags`. Around
 * a save, jump targets are turned into indexes, and after a read back into pointers.
 */
#include "show/Page.h"

#include "effects/Effect.h"
#include "frame/NamedFile.h"
#include "playback/ButtonGrid.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/PointerLists.h"
#include "show/Show.h"
#include "show/TriggerButton.h"

namespace {
// The placed buttons of a page for the grid search: its scenes, then its trigger buttons,
// leaving out one of them.
QList<SGridButton> GridButtons(const CPage& page, const void* skip)
{
    // The button being placed is passed as `skip`; otherwise its own current cell would count as
    // taken.
    QList<SGridButton> list;
    for (const CScene* scene : page.scenes)
        if (scene != skip)
            list.append({scene->buttonSize, scene->column, scene->row});
    for (const CTriggerButton* button : page.triggerButtons)
        if (button != skip)
            list.append({button->buttonSize, button->column, button->row});
    return list;
}

bool StandAloneWndOpen()
{
    return pShow && pShow->mainWndFlags.standAloneWnd;
}

void UpdatePageWnd()
{
    if (pShow && pShow->links.pageWnd)
        pShow->links.pageWnd->Update();
}

// Takes `i` out of a list of button indexes; the indexes above it move down with their
// buttons.
void RemoveButtonIndex(QList<int>& list, int i)
{
    // Removing 2 from {1, 2, 4} leaves {1, 3}: the button that was at 4 is now at 3.
    list.removeAll(i);
    for (int& value : list)
        if (value > i)
            --value;
}
}

CPage::CPage(const QString& pageName) : name(pageName)
{
    // The buffer gets its universe count here, 0 when no show exists yet.
    pageLevels.Allocate(pShow ? pShow->GetNbUniverses() : 0, 0);
}

CPage::~CPage()
{
    // Playing instances point at scenes, so they go before the scenes do.
    qDeleteAll(playingScenes);
    playingScenes.clear();
    qDeleteAll(scenes);
    scenes.clear();
    qDeleteAll(triggerButtons);
    triggerButtons.clear();
    pageLevels.Free();
}

QString CPage::UpdatePicture()
{
    QString why;
    // A failed load clears the flag as well, so later calls return an empty reason without trying
    // again until the flag is set anew.
    if (drawPicture && !NamedFile::LoadPicture(picturePath, picture, why)) {
        picture = QPixmap();
        drawPicture = false;
    }
    return why;
}

CScene* CPage::AddScene(const QString& sceneName, bool fromLive)
{
    auto* scene = new CScene(sceneName);
    scenes.append(scene);
    if (fromLive) {
        // The live levels must be copied before AddStep, which makes the step from them.
        if (pShow && pShow->hooks.copyLiveToEdit)
            pShow->hooks.copyLiveToEdit();
        scene->AddStep(0, false, nullptr);
        scene->UpdateLen();
    }
    return scene;
}

CScene* CPage::GetScene(const QString& sceneName) const
{
    for (CScene* scene : scenes)
        if (scene->name == sceneName)
            return scene;
    return nullptr;
}

QString CPage::GetSceneName(const QString& sceneName, bool copy) const
{
    if (!GetScene(sceneName))
        return sceneName;
    const QString suffix = copy ? QStringLiteral("_copy_%1") : QStringLiteral(" #%1");
    // With "Intro" and "Intro #1" taken, asking for "Intro" gives "Intro #2". The loop ends
    // because the page has finitely many scenes.
    for (int n = 1;; ++n) {
        const QString candidate = sceneName + suffix.arg(n);
        if (!GetScene(candidate))
            return candidate;
    }
}

void CPage::RemoveScene(CScene* scene, bool keep)
{
    if (StandAloneWndOpen() || !scenes.contains(scene))
        return;
    // Deleting a scene that still plays would leave its playing instance behind.
    if (!keep && pShow && pShow->IsPlaying(scene))
        return;
    RemoveSceneFromButtons(scene);
    if (keep)
        return;
    // Both kinds of reference are dropped before the delete; a jump target, release list or stop
    // list still naming the scene would point to freed memory.
    RemoveSceneLinks(scene);
    scenes.removeOne(scene);
    delete scene;
    UpdatePageWnd();
}

void CPage::RemoveSceneFromButtons(const CScene* scene)
{
    // A button's scenes, pages and start flags are parallel lists, so an entry has to leave all
    // three at the same position.
    for (CTriggerButton* button : qAsConst(triggerButtons))
        RemoveParallel(button->scenes, scene, button->pages, button->startFlags);
}

void CPage::RemoveSceneLinks(const CScene* scene)
{
    for (CScene* other : qAsConst(scenes)) {
        if (other == scene)
            continue;
        if (other->jumpScene == scene) {
            other->jumpMode = CScene::JUMP_STOP;
            other->jumpScene = nullptr;
            other->jumpIndex = -1;
        }
        // The cast only matches the list's element type; the scene itself is not changed.
        other->releaseList.removeAll(const_cast<CScene*>(scene));
    }
    // AddStopScene uses a position in `stopScenes` to index `removeFlags`, so the two must shrink
    // together.
    RemoveParallel(stopScenes, scene, removeFlags);
}

void CPage::UpdateScenesIndexes()
{
    for (int i = 0; i < scenes.size(); ++i)
        scenes.at(i)->index = i;
    // A target on another page cannot be written as an index of this one.
    for (CScene* scene : qAsConst(scenes))
        scene->jumpIndex = scene->jumpScene ? scenes.indexOf(scene->jumpScene) : -1;
}

void CPage::UpdateScenesData()
{
    // An index of -1 or one past the end leaves the jump target as it was. This relies on the
    // scenes standing in the order in which UpdateScenesIndexes numbered them.
    for (CScene* scene : qAsConst(scenes))
        if (scene->jumpIndex >= 0 && scene->jumpIndex < scenes.size())
            scene->jumpScene = scenes.at(scene->jumpIndex);
    for (CScene* scene : qAsConst(scenes))
        scene->BuildReleaseList(this);
}

void CPage::UpdateScene(CScene* old, CScene* replacement)
{
    // The replacement enters the list first, so the loop below visits it too: a copy of a scene
    // that jumped to itself still names `old` and is turned to itself.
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
    // One refusal from a playing scene is enough to refuse the whole list; instances without a
    // scene have no say.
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
    for (CScene* scene : qAsConst(scenes))
        if (!HasPlayingScene(scene))
            scene->PatchFixturesOnFreeSpaces(fixtures);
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

CTriggerButton* CPage::AddTriggerButton(const QString& buttonName)
{
    auto* button = new CTriggerButton(buttonName);
    triggerButtons.append(button);
    return button;
}

bool CPage::RemoveTriggerButton(int i)
{
    if (i < 0 || i >= triggerButtons.size())
        return false;
    // The three lit lists hold positions in `triggerButtons`, so each is renumbered along with the
    // removal.
    for (QList<int>* lit : {&litOnOffButtons, &litStartStopButtons, &litAutoReleaseButtons})
        RemoveButtonIndex(*lit, i);
    delete triggerButtons.takeAt(i);
    UpdatePageWnd();
    return true;
}

void CPage::InitScenePos(int i, int columns, bool reset)
{
    if (i < 0 || i >= scenes.size())
        return;
    CScene* scene = scenes.at(i);
    PlaceOnGrid(scene->buttonSize, scene->column, scene->row, columns, reset, GridButtons(*this, scene));
}

void CPage::InitTriggerButtonPos(int i, int columns, bool reset)
{
    if (i < 0 || i >= triggerButtons.size())
        return;
    CTriggerButton* button = triggerButtons.at(i);
    PlaceOnGrid(button->buttonSize, button->column, button->row, columns, reset, GridButtons(*this, button));
}

bool CPage::HasPlayingScene(const CScene* scene) const
{
    return GetPlayingScene(scene) != nullptr;
}

void CPage::AddStopScene(CScene* scene, bool remove, bool notify)
{
    // A scene already listed gets no second entry and no second off feedback; its flag can only go
    // from false to true, so a later plain stop does not cancel a removal.
    const int listed = stopScenes.indexOf(scene);
    if (listed >= 0) {
        // A removal must not be lost because the scene was already stopping.
        if (remove && listed < removeFlags.size())
            removeFlags[listed] = true;
        return;
    }
    stopScenes.append(scene);
    removeFlags.append(remove);
    stopPending = true;
    if (notify && pShow && pShow->links.mainWnd)
        pShow->links.mainWnd->TriggerOutScene(this, scene, false);
}

void CPage::StopVideoEffect()
{
    // sender() is null when the slot is called directly instead of through a signal, and then no
    // effect can be matched.
    const QObject* effect = sender();
    if (!effect)
        return;
    for (CPlayScene* play : qAsConst(playingScenes)) {
        CScene* scene = play->scene;
        if (scene && !scene->effects.isEmpty() && scene->effects.first() == effect) {
            // Only a playing effect copy goes with its video; a scene of the page stays.
            AddStopScene(scene, scene->IsEffect(), true);
            return;
        }
    }
}
