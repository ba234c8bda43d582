// Bindings kept unique within an area, the patching commands and the copy of time triggers.

#include "standalone/StandAloneWnd.h"
#include "frame/SATrigger.h"

#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "frame/OBTrigger.h"
#include "standalone/SaDeviceTriggersTab.h"
#include "standalone/SaTableWnd.h"
#include "standalone/SaTriggersWnd.h"

namespace {

// Every scene of the area (all areas when negative) that `match` takes, in show order.
template <typename Match, typename Clear>
QList<ISaScene*> ClearInAreas(int area, Match match, Clear clear)
{
    // Matching triggers are cleared during the walk, and the list tells the caller which scenes
    // need repainting.
    QList<ISaScene*> changed;
    if (!pSaShow)
        return changed;
    const int areas = GetSaNbAreas();
    const int first = area < 0 ? 0 : area;
    // With 2 areas, -1 walks 0 to 1, while area 5 gives first 5 and last 1, so the loop does not
    // run. A show without areas gives last -1 and is skipped too.
    const int last = area < 0 ? areas - 1 : std::min(area, areas - 1);
    for (int a = first; a <= last; ++a)
        for (int i = 0; i < pSaShow->GetSaAreaSize(a); ++i) {
            ISaScene* scene = pSaShow->GetSaAreaScene(a, i);
            if (scene && match(scene->GetSaTrigger())) {
                clear(scene->GetSaTrigger());
                changed.append(scene);
            }
        }
    return changed;
}

} // namespace

// Finds the scene's row, memory table first, and repaints only its trigger cell. This relies on
// FillTables having filled the rows in the order of GetSaMemScene and GetSaNoMemScene; a scene in
// neither table is ignored.
void CStandAloneWnd::UpdateScenesTriggers(ISaScene* scene)
{
    if (!scene)
        return;
    for (int i = 0; i < m_memoryTable->rowCount(); ++i)
        if (GetSaMemScene(i) == scene) {
            m_memoryTable->update(m_memoryTable->model()->index(i, 3));
            return;
        }
    for (int i = 0; i < m_sceneTable->rowCount(); ++i)
        if (GetSaNoMemScene(i) == scene) {
            m_sceneTable->update(m_sceneTable->model()->index(i, 3));
            return;
        }
}

void CStandAloneWnd::ResetSaButton(int button, int area)
{
    // A negative area is taken as area 0 here and in the remote and DMX variants; only
    // ResetSaContact lets it mean all areas.
    for (ISaScene* scene : ClearInAreas(
             std::max(area, 0), [button](const CSATrigger& t) { return t.nButton == button; },
             [](CSATrigger& t) { t.nButton = -1; }))
        UpdateScenesTriggers(scene);
}

void CStandAloneWnd::ResetSaRemote(unsigned char remote, int area)
{
    for (ISaScene* scene : ClearInAreas(
             std::max(area, 0), [remote](const CSATrigger& t) { return t.ucRemote == remote; },
             [](CSATrigger& t) { t.ucRemote = 0; }))
        UpdateScenesTriggers(scene);
}

void CStandAloneWnd::ResetSaDmxIn(unsigned char channel, unsigned char level, int area)
{
    // A binding is the pair of channel and level, so scenes on the same channel with another level
    // keep theirs. Setting the channel to 0 unbinds; the level stays in place.
    for (ISaScene* scene : ClearInAreas(
             std::max(area, 0),
             [channel, level](const CSATrigger& t) { return t.ucInChannel == channel && t.ucInLevel == level; },
             [](CSATrigger& t) { t.ucInChannel = 0; }))
        UpdateScenesTriggers(scene);
}

void CStandAloneWnd::ResetSaContact(int contact, int area)
{
    const QList<ISaScene*> changed = ClearInAreas(
        area, [contact](const CSATrigger& t) { return t.nContact == contact; }, [](CSATrigger& t) { t.nContact = -1; });
    for (ISaScene* scene : changed) {
        UpdateScenesTriggers(scene);
        // After a reset across all areas the scene on display may have lost its contact, so its
        // pane is reloaded, under the lock so that the reload is not taken for an edit.
        if (area < 0 && scene == g_pCurScene) {
            const bool locked = g_bLocked;
            g_bLocked = true;
            triggersPane->UpdateCurrentScene();
            g_bLocked = locked;
        }
    }
    // Stored contacts count from 0 while the tab counts from 1, so contact 0 is passed as 1.
    contactsTab->ResetSaContact(contact + 1);
}

// Like the two commands below, this also brings scenes with steps into memory, since a binding is
// handed out only along with that.
void CStandAloneWnd::OnPatchAllButtons() { SetAllScenesMemory(true, false, false); }

void CStandAloneWnd::OnPatchAllRemotes() { SetAllScenesMemory(false, true, false); }

void CStandAloneWnd::OnPatchAllContacts() { SetAllScenesMemory(false, false, true); }

// Keeps a pointer to the scene, not a copy of its trigger: changes made to the source before the
// paste are pasted too.
void CStandAloneWnd::CopyTimeTrigger() { g_pCopyScene = g_pCurScene; }

void CStandAloneWnd::PasteTimeTrigger()
{
    // Pasting a scene onto itself would change nothing and is ignored.
    if (!g_pCopyScene || !g_pCurScene || g_pCopyScene == g_pCurScene)
        return;
    g_pCurScene->GetSaTrigger().CopyTimeTrigger(g_pCopyScene->GetSaTrigger());
    UpdateCurrentScene();
}
