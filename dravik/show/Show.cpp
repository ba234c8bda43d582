/*
 * Builds, fills and empties the show document, and keeps its many cross-references true when a
 * scene, page or marker changes. The constructor installs the hooks, Init adds the first page,
 * group and time-line tab, and ReleaseAll empties everything in place for both Release and the
 * destructor. Many lists hold plain pointers to objects owned by another list, so an object that
 * goes away or is exchanged must be handled in every holder. The look-ups in between turn indexes,
 * ids and channel addresses into those objects.
 */
#include "show/Show.h"

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/NamedFile.h"
#include "frame/OBMemory.h"
#include "frame/OBKeyMap.h"
#include "frame/OBOem.h"
#include "frame/ShowPatchQueryBase.h"
#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "frame/ChannelTrigger.h"
#include "programmer/PanTiltPos.h"
#include "show/CustomChannel.h"
#include "show/FadingButton.h"
#include "show/Group.h"
#include "show/Mask.h"
#include "show/Page.h"
#include "show/PointerLists.h"
#include "show/TriggerButton.h"

#include <algorithm>

// The constructor does not set this pointer; the destructor clears it when it names the show being
// destroyed.
CShow* pShow = nullptr;

namespace {
// In parallel lists of scenes and pages: the page of the scene's first entry.
void SetScenePage(const QList<CScene*>& scenes, QList<CPage*>& pages, CScene* scene, CPage* page)
{
    // indexOf gives -1 for a scene that is not listed, and the second test covers a page list
    // shorter than the scene list.
    const int i = scenes.indexOf(scene);
    if (i >= 0 && i < pages.size())
        pages[i] = page;
}

// Same, for every entry of the scene (a fading button lists each scene at most once per
// side, but nothing enforces it).
void SetScenePages(const QList<CScene*>& scenes, QList<CPage*>& pages, CScene* scene, CPage* page)
{
    for (int i = 0; i < scenes.size() && i < pages.size(); ++i)
        if (scenes.at(i) == scene)
            pages[i] = page;
}
}

// ownEffectGenerator is declared before effectGenerator in the class, and members are built in
// declaration order. Swapping the two declarations would bind the reference through a pointer that
// is not set yet.
CShow::CShow()
    : CSaShowSeam(saAreaBounds, saDimmerMarks), ownEffectGenerator(new CEffectGenerator),
      effectGenerator(*ownEffectGenerator)
{
    ReserveHeapForProject();  // the show, and the windows over it, are built in it: see OBMemory.h
    // The array has no initial values in the class. -1 marks an area bound as unset, and
    // ReleaseAll puts the same value back.
    std::fill(std::begin(saAreaBounds), std::end(saAreaBounds), -1);
    // A scene made from the live state starts its step from the live levels alone.
    hooks.copyLiveToEdit = [this] {
        ResetEditChannels();
        CopyLiveLevels();
    };
    // A restarted effect scene plays on the fixtures its saved copy drove.
    hooks.selectEffectFixtures = [this](CEffect* effect) {
        // The selection summary is worked out from the selected fixtures, so it is refreshed after
        // the selection has changed.
        SelectEffectFixtures(effect);
        UpdateFixturesSelection();
    };
    InstallEffectHooks();
    hooks.readOrbenaShow = [this](COrbenaFile& file, bool importPatch, bool importScenes) {
        QString message;
        return ReadOrbenaShow(file, importPatch, importScenes, message);
    };
}

CShow::~CShow()
{
    // The pages, groups and profiles are the show's whether or not its arrays were ever made.
    ReleaseAll();
    // The tables are freed only after ReleaseAll, which still fills them with their empty values.
    if (initialised) {
        universeUsed.clear();
        for (CUniverseTable<unsigned char>* layer : {&liveActiveFlags, &editFlags, &maskFlags, &effectFlags,
                                                     &copyFlags, &sceneLevels, &editLevels, &maskLevels,
                                                     &liveLevels, &outputLevels, &dmxInLevels, &saDimmerMarks})
            layer->Free();
        liveFlags.Free();
        virtualFixtureMap.Free();
        fixtureMap.Free();
        channelMap.Free();
    }
    // Another instance may be the program's show, so the global pointer is cleared only when it
    // names this one.
    if (pShow == this)
        pShow = nullptr;
}

// Init appends and does not clear first, so it needs empty lists. With pages already present,
// "Scenes" would not come first and effectsPage would break the rule that it is the first page.
void CShow::Init()
{
    CPage* page = new CPage(QStringLiteral("Scenes"));
    effectsPage = page;
    pages.append(page);
    curPage = page;

    CGroup* group = new CGroup(QStringLiteral("General"));
    globalGroup = group;
    groups.append(group);
    curGroup = group;
    group->trigger.strShortCut = QStringLiteral("F1");
    // The trigger holds the shortcut as text and as a key code; the code is derived from the text,
    // so both are set together.
    group->trigger.nKey = GetKeyCode(group->trigger.strShortCut);

    timeShow.Init();
    timeShow.tabs.append(CTimeLinesData());
}

void CShow::Release()
{
    // The flag stays set after a release and the layers keep their size, so Init can fill the same
    // show again.
    if (!initialised)
        return;
    ReleaseAll();
}

void CShow::ReleaseAll()
{
    // A null scene with true cancels every build. This comes first because the builds belong to
    // playing copies of effect scenes, and the scenes and fixtures they refer to are deleted
    // below.
    CancelEffectBuilds(nullptr, true);

    // 1. Texts and the selection summary.
    version.clear();
    liveCommandsLayout.clear();
    drawEffectsPicture = false;
    selection.Clear();

    // 2. The scene editor's clipboard.
    ReleaseCopySteps();

    // 3. The recording and the effect being edited.
    delete recordedScene;
    // The show is reused after a release and ReleaseAll runs again in the destructor. With a null
    // pointer the second delete does nothing.
    recordedScene = nullptr;
    effectGenerator.Release(true);

    // 4. Lists that only point into the pages, and the restart list's own effect copies.
    playingScenes.clear();
    restartPages.clear();
    restartScenes.clear();
    // Entries that stand for a plain scene are null here, and deleting null does nothing.
    qDeleteAll(restartEffects);
    restartEffects.clear();

    // 5. The profile library. The list of new profiles points into it.
    qDeleteAll(profiles);
    profiles.clear();
    newProfiles.clear();
    importProfiles.clear();

    // 6. The pages with their scenes; what pointed to those scenes goes with them.
    qDeleteAll(pages);
    pages.clear();
    curPage = nullptr;
    effectsPage = nullptr;
    editScene = nullptr;
    importScenes.clear();
    timeShow.Init();

    // 7. Effect scenes and their playing copies.
    qDeleteAll(effectScenes);
    effectScenes.clear();
    qDeleteAll(playingEffects);
    playingEffects.clear();

    // 8. Groups; the global group deletes every fixture and matrix.
    if (globalGroup)
        globalGroup->Release(true);
    // The global group is in this list too and is deleted with it. Its fixtures therefore have to
    // be released just before, while the pointer is still valid, and afterwards both group
    // pointers are only reset.
    qDeleteAll(groups);
    groups.clear();
    curGroup = nullptr;
    globalGroup = nullptr;
    // These lists own nothing: their fixtures and matrices went with the global group, so they are
    // cleared without deleting.
    savedFixtures.clear();
    savedMatrices.clear();
    importFixtures.clear();
    importMatrices.clear();
    saFixtures.clear();

    // 9. Masks and fading buttons.
    qDeleteAll(masks);
    masks.clear();
    curMask = nullptr;
    qDeleteAll(fadingButtons);
    fadingButtons.clear();

    // 10. Stand-alone start scenes and areas.
    for (SStartScene& slot : startScenes)
        slot = SStartScene();
    std::fill(std::begin(saAreaBounds), std::end(saAreaBounds), -1);
    saAreas.clear();
    saMultiZoneWarning = true;
    saConvertedTriggers = false;

    // 11. Pan/tilt memories, channel and preset triggers, custom channels.
    ReleasePanTiltPos();
    ReleaseChannelsTriggers();
    for (auto& bank : presetTriggers)
        for (QList<COBTrigger>& list : bank)
            list.clear();
    // The flags sum up whether a preset trigger listens to MIDI or DMX, so they go off with the
    // lists just emptied.
    presetMidiTriggers = false;
    presetDmxTriggers = false;
    ReleaseCustomChannels();

    // 12. Virtual fixtures and the patch maps, which pointed at the deleted fixtures.
    if (!virtualFixtures.isEmpty()) {
        qDeleteAll(virtualFixtures);
        virtualFixtures.clear();
        // GetVirtualFixture answers straight from this map, so a slot left filled would hand out a
        // deleted fixture.
        virtualFixtureMap.Fill(nullptr);
    }
    invertingFixtures.clear();
    inverting = false;
    fixtureMap.Fill(nullptr);
    channelMap.Fill(nullptr);

    // 13. The layers: everything 0, live values allowed through.
    std::fill(universeUsed.begin(), universeUsed.end(), 0);
    // dmxInLevels is not in this list and keeps its content; the DMX output thread writes it. The
    // two live flag tables follow separately, one being another type and the other starting at 1.
    for (CUniverseTable<unsigned char>* layer : {&editFlags, &maskFlags, &effectFlags, &copyFlags, &sceneLevels,
                                                 &editLevels, &maskLevels, &liveLevels, &outputLevels,
                                                 &saDimmerMarks})
        layer->Fill(0);
    liveFlags.Fill(0);
    liveActiveFlags.Fill(1);
    // The kept render describes scenes that are gone and a scene layer that has just been zeroed,
    // so it must not be used again.
    sceneLayerKeep.Invalidate();
}

int CShow::GetNbUniversesUsed() const
{
    int used = 0;
    // The scan runs from the top and stops at the first used universe. With universes 0 and 5 used
    // the answer is 6; with only universe 1 used it is 2, raised to 4 below.
    for (int u = static_cast<int>(universeUsed.size()) - 1; u >= 0; --u) {
        if (universeUsed[static_cast<size_t>(u)]) {
            used = u + 1;
            break;
        }
    }
    return std::max(4, used);
}

CFixture* CShow::GetVirtualFixture(int universe, int address)
{
    if (universe < 0 || universe >= virtualFixtureMap.Count() || address < 0
        || address >= CUniverseTable<CFixture*>::CHANNELS)
        return nullptr;
    // The slot is a reference into the map, so the assignment below also stores the new fixture
    // there. A later call for the same channel finds it and creates nothing, while virtualFixtures
    // keeps the ownership.
    CFixture*& slot = virtualFixtureMap[universe][address];
    if (!slot) {
        slot = new CFixture(address, universe);
        virtualFixtures.append(slot);
        // The index was checked against the map's count, so universeUsed must have at least as
        // many entries as the map.
        universeUsed[static_cast<size_t>(universe)] = 1;
    }
    return slot;
}

void CShow::UpdateFixtureChannels()
{
    // Both maps are emptied before the group is tested, so channels of removed or moved fixtures
    // do not linger and a show without a global group has empty maps.
    fixtureMap.Fill(nullptr);
    channelMap.Fill(nullptr);
    if (!globalGroup)
        return;
    const int universes = fixtureMap.Count();
    for (CFixture* fixture : qAsConst(globalGroup->fixtures)) {
        if (!fixture->profile || fixture->universe < 0 || fixture->universe >= universes)
            continue;
        const int count = fixture->profile->GetNbChannels();
        for (int i = 0; i < count; ++i) {
            // A fixture patched across the end of its universe keeps the channels inside it.
            const int address = fixture->address + i;
            // For example, a fixture of 4 channels at address 510 fills 510 and 511; its channels
            // at 512 and 513 are skipped.
            if (address < 0 || address >= CUniverseTable<CFixture*>::CHANNELS)
                continue;
            fixtureMap[fixture->universe][address] = fixture;
            channelMap[fixture->universe][address] = fixture->profile->GetChannel(i);
        }
    }
}

CEffectScene* CShow::GetEffectFromId(int id) const
{
    for (CEffectScene* scene : effectScenes) {
        const CEffect* effect = scene->GetEffect();
        // An effect scene may have no effect, so the pointer is tested before its id is compared.
        if (effect && effect->defaultId == id)
            return scene;
    }
    return nullptr;
}

bool CShow::GetSceneFromGlobalIndex(int index, int& page, int& scene) const
{
    if (index < 0)
        return false;
    for (int p = 0; p < pages.size(); ++p) {
        const int count = pages.at(p)->scenes.size();
        // Each page passed takes its scene count off the index. With pages of 3, 0 and 4 scenes,
        // index 5 becomes 2, stays 2 at the empty page, and names scene 2 of page 2. When the
        // index is too high, the output arguments keep their former values.
        if (index < count) {
            page = p;
            scene = index;
            return true;
        }
        index -= count;
    }
    return false;
}

CScene* CShow::GetScene(int page, int scene) const
{
    if (page < 0 || page >= pages.size() || scene < 0 || scene >= pages.at(page)->scenes.size())
        return nullptr;
    return pages.at(page)->scenes.at(scene);
}

void CShow::GetSceneIndexes(CPage* page, CScene* scene, int& pageIndex, int& sceneIndex) const
{
    pageIndex = page ? pages.indexOf(page) : -1;
    // The page is read only once it has been found in the show, so a pointer to a page that is no
    // longer listed is compared but not followed.
    sceneIndex = pageIndex >= 0 ? page->scenes.indexOf(scene) : -1;
}

QString CShow::GetFreeProfilePath() const
{
    return CShowPatchQueryBase::FreeProfilePath(profiles);
}

void CShow::InitDefaultStartScenes()
{
    // Slot i belongs to page i, so the pages must be complete before this runs. A slot whose index
    // is unset (-1) or too high keeps the scene it had.
    for (int i = 0; i < NB_START_SCENES && i < pages.size(); ++i) {
        SStartScene& slot = startScenes[i];
        const QList<CScene*>& scenes = pages.at(i)->scenes;
        if (slot.index >= 0 && slot.index < scenes.size())
            slot.scene = scenes.at(slot.index);
    }
}

void CShow::UpdateEffectsPicture()
{
    QString why;
    // With the flag off the test stops there: no file is loaded and the reason stays empty.
    if (drawEffectsPicture && !NamedFile::LoadPicture(effectsPicturePath, effectsPicture, why)) {
        effectsPicture = QPixmap();
        drawEffectsPicture = false;
    }
    NotePicture(why);
}

void CShow::UpdateEditScene(CScene* old, CScene* edited)
{
    if (!old || !edited)
        return;
    edited->column = old->column;
    edited->row = old->row;
    editScene = edited;
    // Only the current page is asked to exchange the scene, so an edited page scene is expected to
    // belong to it.
    if (curPage)
        curPage->UpdateScene(old, edited);
    for (ISceneHolder* holder : links.SceneHolders())
        holder->UpdateScene(old, edited);
    for (CCustomChannel* channel : qAsConst(customChannels))
        ReplaceFirst(channel->scenes, old, edited);
    for (CPage* page : qAsConst(pages))
        for (CTriggerButton* button : qAsConst(page->triggerButtons))
            ReplaceFirst(button->scenes, old, edited);

    // The editor deletes `old` next: no other holder may keep it.
    timeShow.UpdateScene(old, edited);
    // The same scene can be listed on both sides of a fading button, so both lists are treated.
    for (CFadingButton* button : qAsConst(fadingButtons)) {
        ReplaceAll(button->outScenes, old, edited);
        ReplaceAll(button->inScenes, old, edited);
    }
    for (SStartScene& slot : startScenes)
        if (slot.scene == old)
            slot.scene = edited;
    for (QList<CScene*>& area : saAreas)
        ReplaceAll(area, old, edited);
    ReplaceAll(restartScenes, old, edited);
}

// The scene pointers stay as they are; only the page stored beside each one changes. A null page
// is not refused and is stored like another.
void CShow::UpdateScenePage(CScene* scene, CPage* page)
{
    if (!scene)
        return;
    for (ISceneHolder* holder : links.SceneHolders())
        holder->UpdateScenePage(scene, page);
    for (CCustomChannel* channel : qAsConst(customChannels))
        SetScenePage(channel->scenes, channel->pages, scene, page);
    for (CPage* p : qAsConst(pages))
        for (CTriggerButton* button : qAsConst(p->triggerButtons))
            SetScenePage(button->scenes, button->pages, scene, page);

    timeShow.UpdateScenePage(scene, page);
    for (CFadingButton* button : qAsConst(fadingButtons)) {
        SetScenePages(button->outScenes, button->outPages, scene, page);
        SetScenePages(button->inScenes, button->inPages, scene, page);
    }
}

void CShow::UpdateMarker(CTimeMarker* marker, int tab, int index)
{
    // Buttons are matched by the stored tab and index, and only the pointer is filled in; the pair
    // itself stays.
    for (CPage* page : qAsConst(pages))
        for (CTriggerButton* button : qAsConst(page->triggerButtons))
            if (button->timeTab == tab && button->markerIndex == index)
                button->marker = marker;
}

void CShow::UpdateMarker(CTimeMarker* old, CTimeMarker* replacement)
{
    for (CPage* page : qAsConst(pages))
        for (CTriggerButton* button : qAsConst(page->triggerButtons))
            if (button->marker == old) {
                button->marker = replacement;
                if (!replacement)
                    button->timeTab = button->markerIndex = -1;
            }
    // A replacement takes over the old marker's place, so indexes change only after a deletion.
    // Without the time-line window there is no marker list to number from.
    if (replacement || !links.timeLineWnd)
        return;
    // The deleted marker must already be out of the window's list. With markers A, B and C and B
    // deleted, a button on C goes from index 2 to 1. Buttons of other tabs are left alone.
    const QList<CTimeMarker*> markers = links.timeLineWnd->GetMarkers();
    for (CPage* page : qAsConst(pages))
        for (CTriggerButton* button : qAsConst(page->triggerButtons))
            if (button->marker && button->timeTab == timeShow.curTab)
                button->markerIndex = markers.indexOf(button->marker);
}

void CShow::RemoveMarkerTab(int tab)
{
    for (CPage* page : qAsConst(pages))
        for (CTriggerButton* button : qAsConst(page->triggerButtons)) {
            // Removing tab 1 unlinks the buttons of tab 1 and moves a button of tab 3 to tab 2.
            // Buttons of tab 0 and unlinked ones, at -1, match neither test.
            if (button->timeTab == tab) {
                button->marker = nullptr;
                button->timeTab = button->markerIndex = -1;
            } else if (button->timeTab > tab) {
                --button->timeTab;
            }
        }
}

void CShow::ReleaseCustomChannels()
{
    // qDeleteAll deletes the objects but leaves their pointers in the list, so the list has to be
    // cleared right after.
    qDeleteAll(customChannels);
    customChannels.clear();
}
