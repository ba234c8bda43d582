/*
 * Owns the project: areas of scenes, programs, fixtures, profiles, triggers and the clipboard and
 * recording scenes. Playing instances, the current scene, default starts and jumps point to scenes
 * without owning them, so removing a scene first takes it out of those places. Jumps exist both as
 * pointers and as indexes within an area; SetJumpScenes and UpdateScenesIndexes convert between
 * the two. After the fixture lists change, UpdateShow rebuilds what is derived from them.
 */
#include "engine/Show.h"

#include <algorithm>

#include "frame/ChannelTrigger.h"
#include "frame/OBMemory.h"
#include "engine/GroupShortCut.h"
#include "engine/PlayScene.h"
#include "engine/Scene.h"
#include "engine/Step.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "fixtures/OBChannel.h"

namespace orbena {

// Nothing here assigns it, and the scene code tests it for null before use.
CShow* pShow = nullptr;

CShow::CShow() : CSaShowSeam(saAreaEnds, saDimmerChannels)
{
    ReserveHeapForProject();  // the show, and the windows over it, are built in it: see OBMemory.h
    CreateArea();
}

CShow::~CShow()
{
    // A show whose arrays never existed may still hold scenes and fixtures.
    DeleteContent();
}

void CShow::ReleasePlaying()
{
    // Deletes the playing instances only; the scenes they play belong to the areas, the programs
    // or the show itself.
    qDeleteAll(playingScenes);
    playingScenes.clear();
    scenesToStop.clear();
    playing = false;
    stopRequested = false;
    locked = false;
}

void CShow::ClearSelectionSummary()
{
    // Reset together with the fixture and profile pointers below, so the flags never describe a
    // selection that is gone.
    selTrichro = selMasterTrichro = selPanTilt = selMasterPanTilt = selOther = selW = false;
    selTrichro16 = selPanTilt16 = selDimmer = selMasterDimmer = selColorDimmer = false;
    selTrichroKind = 0;
    selFixture = nullptr;
    selProfile = nullptr;
}

void CShow::Release()
{
    // Before the arrays are ready there is nothing to release here; the destructor calls
    // DeleteContent directly instead.
    if (arraysReady)
        DeleteContent();
}

void CShow::DeleteContent()
{
    // No playing instance may outlive the scenes deleted below.
    ReleasePlaying();
    if (links.fixturesWnd)
        links.fixturesWnd->ReleasePlan();
    showVersion.clear();
    ClearSelectionSummary();
    selFixtures.clear();
    selMatrices.clear();
    curScene = nullptr;
    saMultiZoneWarning = true;
    saConvertedTriggers = false;
    for (int a = 0; a < MAX_AREAS; ++a) {
        saAreaEnds[a] = -1;
        defaultStartIndexes[a] = -1;
        defaultStartScenes[a] = nullptr;
    }
    // The recording and clipboard scenes are in no area or program list, so they are deleted one
    // by one.
    delete recScene;
    recScene = nullptr;
    delete clipScene;
    clipScene = nullptr;
    delete clipProgram;
    clipProgram = nullptr;
    qDeleteAll(clipSteps);
    clipSteps.clear();
    qDeleteAll(profiles);
    profiles.clear();
    updatedProfiles.clear();
    for (QList<CScene*>& area : areas)
        qDeleteAll(area);
    areas.clear();
    qDeleteAll(programs);
    programs.clear();
    // Steps hold pointers to fixtures, so the fixtures go after the scenes, programs and copied
    // steps.
    qDeleteAll(fixtArray);
    fixtArray.clear();
    qDeleteAll(matrices);
    matrices.clear();
    emptyMatrices.clear();
    qDeleteAll(groupShortCuts);
    groupShortCuts.clear();
    ReleaseChannelsTriggers();
    // The table of virtual fixtures is cleared only if there were some, which saves a pass over
    // every address.
    if (!virtualFixtArray.isEmpty()) {
        qDeleteAll(virtualFixtArray);
        virtualFixtArray.clear();
        virtualFixtures.Fill(nullptr);
    }
    // These tables point to fixtures and channels by address and would otherwise still lead to
    // deleted ones.
    addrFixtures.Fill(nullptr);
    addrChannels.Fill(nullptr);
    invPanTiltFixtures.clear();
    hasInvPanTilt = false;
    ResetDmxLevels(true);
}

void CShow::New()
{
    Release();
    // Releasing leaves no area at all, and a new show needs one before anything is updated.
    CreateArea();
    UpdateShow(true);
    if (links.mainWnd)
        links.mainWnd->UpdateShow();
}

void CShow::ReleaseChannelsTriggers()
{
    qDeleteAll(channelTriggers);
    channelTriggers.clear();
    hasMidiChannelTriggers = false;
    hasDmxChannelTriggers = false;
}

int CShow::NbAreasInUse() const
{
    // Never more than the areas that exist, so callers can index the list with every number below
    // it.
    return std::min(nbSaAreas, int(areas.size()));
}

void CShow::CreateArea()
{
    // The area is added in any case; the checks below only concern its entry in saAreaEnds.
    areas.append(QList<CScene*>());
    const int n = NbAreasInUse();
    if (n > MAX_AREAS || n < 1)
        return;
    // From the third area on, the space above the end of the area two places back is shared by the
    // last two. With three areas and a first end of 500, the second ends at 500 + 523 / 2 = 761
    // and the third at 1023. If that end is not above 0, the new one is set to -1.
    const int e = n >= 3 ? saAreaEnds[n - 3] : 0;
    if (n >= 3 && e > 0) {
        saAreaEnds[n - 2] = e + (1023 - e) / 2;
        saAreaEnds[n - 1] = 1023;
    } else {
        saAreaEnds[n - 1] = -1;
    }
}

void CShow::RemoveArea(int area)
{
    if (area < 0 || area >= areas.size())
        return;
    qDeleteAll(areas[area]);
    areas.removeAt(area);
    // Scenes store their area number, so those in the areas that move down are renumbered.
    for (int a = area; a < areas.size(); ++a)
        for (CScene* scene : areas[a])
            scene->area = a;
    // The default starts move down with their areas. Removing area 1 of 4 moves entries 2 and 3 to
    // 1 and 2, and entry 3 is then cleared below.
    for (int a = area; a + 1 < MAX_AREAS; ++a) {
        defaultStartIndexes[a] = defaultStartIndexes[a + 1];
        defaultStartScenes[a] = defaultStartScenes[a + 1];
    }
    const int last = areas.size();
    if (last < MAX_AREAS) {
        saAreaEnds[last] = -1;
        defaultStartIndexes[last] = -1;
        defaultStartScenes[last] = nullptr;
    }
}

// On success the show owns the scene; with a null scene or a bad area nothing is taken. The
// scene's own area number is read but not set, so the caller has to set it beforehand.
void CShow::AddScene(int area, int pos, CScene* scene)
{
    if (!scene || area < 0 || area >= areas.size())
        return;
    if (scene->program)
        scene->SwitchToScene();
    // A jump is stored as an index within the scene's own area, so one that leads to another area
    // cannot be kept.
    if (scene->jumpMode == 3 && scene->jumpScene && scene->jumpScene->area != scene->area) {
        scene->jumpMode = 0;
        scene->jumpIndex = -1;
        scene->jumpScene = nullptr;
    }
    curScene = scene;
    areas[area].insert(std::clamp(pos, 0, int(areas[area].size())), scene);
}

CScene* CShow::AddScene(int area, int pos, const QString& name)
{
    if (area < 0 || area >= areas.size())
        return nullptr;
    auto* scene = new CScene(name, area, false);
    curScene = scene;
    areas[area].insert(std::clamp(pos, 0, int(areas[area].size())), scene);
    return scene;
}

void CShow::AddProgram(int pos, CScene* scene)
{
    // The position is clamped below, so any value is accepted: a negative one inserts at the front
    // and one past the end appends.
    if (!scene)
        return;
    if (!scene->program)
        scene->SwitchToProgram();
    curScene = scene;
    programs.insert(std::clamp(pos, 0, int(programs.size())), scene);
}

CScene* CShow::AddProgram(int pos, const QString& name)
{
    auto* scene = new CScene(name, -1, true);
    curScene = scene;
    programs.insert(std::clamp(pos, 0, int(programs.size())), scene);
    return scene;
}

void CShow::SetCurScene(CScene* scene)
{
    curScene = scene;
}

// Without bDelete the scene only leaves the list and the caller must keep hold of it. The
// jumpsReset flag is set to true when a jump was dropped but never to false, so the caller
// initialises it.
bool CShow::RemoveScene(int area, int index, bool& jumpsReset, bool bDelete)
{
    if (area < 0 || area >= areas.size() || index < 0 || index >= areas[area].size())
        return false;
    QList<CScene*>& list = areas[area];
    CScene* scene = list.at(index);
    // Only scenes of the same area are searched here; jumps held by programs are dropped in
    // ForgetScene.
    for (CScene* other : list) {
        if (other != scene && other->jumpScene == scene) {
            other->jumpMode = 0;
            other->jumpScene = nullptr;
            other->jumpIndex = -1;
            jumpsReset = true;
        }
    }
    list.removeAt(index);
    // A scene that left its area starts it no more, even when it lives on elsewhere.
    for (int a = 0; a < MAX_AREAS; ++a) {
        if (defaultStartScenes[a] == scene) {
            defaultStartScenes[a] = nullptr;
            defaultStartIndexes[a] = -1;
        }
    }
    if (bDelete) {
        // Must come before the deletion, since it still reads the scene's area and kind.
        ForgetScene(scene);
        delete scene;
    }
    return true;
}

bool CShow::RemoveProgram(int index, bool bDelete)
{
    if (index < 0 || index >= programs.size())
        return false;
    CScene* program = programs.takeAt(index);
    if (bDelete) {
        ForgetScene(program);
        delete program;
    }
    return true;
}

void CShow::DeleteRecordedScene()
{
    if (!recScene)
        return;
    ForgetScene(recScene);
    delete recScene;
    recScene = nullptr;
}

// Cuts the show's remaining links to a scene about to be deleted. The scene must still be alive,
// and RemoveScene has already dealt with jumps from its own area.
void CShow::ForgetScene(CScene* scene)
{
    // The tick would otherwise play, and a stop request would then look up, a deleted scene.
    scenesToStop.removeAll(scene);
    if (IsPlaying(scene))
        StopPlayingScene(scene);
    for (CScene* other : programs) {
        if (other->jumpScene == scene) {
            other->jumpMode = 0;
            other->jumpScene = nullptr;
            other->jumpIndex = -1;
        }
    }
    if (curScene == scene) {
        // Cleared before the window is told, so that the window does not find the old scene when
        // it updates.
        curScene = nullptr;
        if (scene->program) {
            if (links.programsWnd)
                links.programsWnd->UpdateCurProgram();
        } else if (IScenesWnd* wnd = links.ScenesWnd(scene->area)) {
            wnd->UpdateCurScene();
        }
    }
}

CScene* CShow::GetScene(int area, const QString& name) const
{
    if (area < 0 || area >= areas.size())
        return nullptr;
    for (CScene* scene : areas.at(area))
        if (scene->name == name)
            return scene;
    return nullptr;
}

namespace {

// Returns the name itself if it is free, else the first free numbered form: with "Intro" and
// "Intro #1" taken, the suffix " #%1" gives "Intro #2". The search ends because the list is
// finite.
QString FreeName(const QList<CScene*>& list, const QString& name, const char* suffix)
{
    const auto taken = [&list](const QString& candidate) {
        return std::any_of(list.begin(), list.end(), [&candidate](const CScene* s) { return s->name == candidate; });
    };
    if (!taken(name))
        return name;
    for (int k = 1;; ++k) {
        // The number is put into the suffix before joining, so a "%1" within the name itself stays
        // as it is.
        const QString candidate = name + QString::fromLatin1(suffix).arg(k);
        if (!taken(candidate))
            return candidate;
    }
}

} // namespace

QString CShow::GetSceneName(int area, const QString& name, bool bCopy) const
{
    if (area < 0 || area >= areas.size())
        return name;
    return FreeName(areas.at(area), name, bCopy ? "_copy_%1" : " #%1");
}

QString CShow::GetProgramName(const QString& name) const
{
    return FreeName(programs, name, "_copy_%1");
}

// Turns jump indexes into pointers, which needs every scene of the area to be in the list already.
// An index out of range leaves the pointer unchanged, and programs are not visited.
void CShow::SetJumpScenes()
{
    for (const QList<CScene*>& list : areas)
        for (CScene* scene : list)
            if (scene->jumpIndex >= 0 && scene->jumpIndex < list.size())
                scene->jumpScene = list.at(scene->jumpIndex);
}

void CShow::UpdateScenesIndexes()
{
    // All indexes are set before the jumps are read, because a jump can lead to a scene further
    // down the list.
    for (const QList<CScene*>& list : areas)
        for (int i = 0; i < list.size(); ++i)
            list.at(i)->index = i;
    for (const QList<CScene*>& list : areas)
        for (CScene* scene : list)
            scene->jumpIndex = scene->jumpScene ? scene->jumpScene->index : -1;
}

namespace {

// Gives the scene the lowest position from 0 up that no other scene in the list holds.
void InitPos(const QList<CScene*>& list, int index)
{
    if (index < 0 || index >= list.size())
        return;
    CScene* scene = list.at(index);
    int candidate = 0;
    for (bool held = true; held;) {
        held = false;
        for (const CScene* other : list) {
            if (other != scene && other->position == candidate) {
                ++candidate;
                held = true;
                // The scan starts again after each hit because the list is not sorted by position.
                // With others at 1 and 0, candidate 0 is held by the second scene, then 1 by the
                // first, and the result is 2.
                break;
            }
        }
    }
    scene->position = candidate;
}

} // namespace

void CShow::InitScenePos(int area, int index)
{
    if (area >= 0 && area < areas.size())
        InitPos(areas.at(area), index);
}

void CShow::ResetScenesPos(int area)
{
    if (area >= 0 && area < areas.size())
        for (CScene* scene : areas.at(area))
            scene->position = -1;
}

void CShow::InitProgramPos(int index)
{
    InitPos(programs, index);
}

void CShow::ResetProgramsPos()
{
    for (CScene* program : programs)
        program->position = -1;
}

void CShow::UpdateShow(bool bSort)
{
    // The summary points to a fixture and a profile, so it is dropped before the fixtures are
    // worked through.
    ClearSelectionSummary();
    if (bSort)
        SortFixtArray();
    std::fill(universeUsed.begin(), universeUsed.end(), 0);
    const auto markUsed = [this](const CFixture* f) {
        if (f->universe >= 0 && f->universe < int(universeUsed.size()))
            universeUsed[size_t(f->universe)] = 1;
    };
    for (const CFixture* f : fixtArray)
        markUsed(f);
    // Virtual fixtures also mark their universe as used.
    for (const CFixture* f : virtualFixtArray)
        markUsed(f);
    InitSaDimmerChannels();
    UpdateFixtureChannels();
}

void CShow::SortFixtArray()
{
    // Insertion keeps fixtures at the same place in their order.
    for (int i = 1; i < fixtArray.size(); ++i) {
        CFixture* f = fixtArray.at(i);
        int j = i;
        // The strict comparison keeps the order of equal places, and a list already sorted needs
        // no moves.
        while (j > 0 && (fixtArray.at(j - 1)->universe > f->universe ||
                         (fixtArray.at(j - 1)->universe == f->universe && fixtArray.at(j - 1)->address > f->address))) {
            fixtArray[j] = fixtArray.at(j - 1);
            --j;
        }
        fixtArray[j] = f;
    }
}

bool CShow::IsPlaying(const CScene* scene) const
{
    return std::any_of(playingScenes.begin(), playingScenes.end(),
                       [scene](const CPlayScene* ps) { return ps->scene == scene; });
}

CScene* CShow::GetPlayingScene(int area) const
{
    // Programs have area -1, so asking for -1 finds a playing program.
    for (const CPlayScene* ps : playingScenes)
        if (ps->scene->area == area)
            return ps->scene;
    return nullptr;
}

int CShow::GetPlayingSceneIndex(int area) const
{
    // Negative areas are refused first, since -1 would match a program, which has no index in any
    // area. A playing scene no longer in its area's list also gives -1.
    const CScene* scene = area >= 0 ? GetPlayingScene(area) : nullptr;
    return scene && area < areas.size() ? int(areas.at(area).indexOf(const_cast<CScene*>(scene))) : -1;
}

int CShow::GetNbScenesLive(int area) const
{
    return area >= 0 && area < areas.size() ? int(areas.at(area).size()) : 0;
}

bool CShow::HasLiveScenes() const
{
    // Scenes in areas beyond those in use do not count as live.
    for (int a = 0; a < NbAreasInUse(); ++a)
        for (const CScene* scene : areas.at(a))
            if (scene->IsLivePlayable())
                return true;
    return false;
}

bool CShow::HasLivePrograms() const
{
    return std::any_of(programs.begin(), programs.end(), [](const CScene* p) { return p->IsLivePlayable(); });
}

// Numbers run from 1 over the playable live scenes of the areas in use. If area 0 holds one that
// is not playable and one that is, and area 1 starts with a playable one, number 2 gives area 1,
// index 0. Without a match it returns 0 and leaves the area unchanged, so only the area can tell
// this from a hit at index 0.
int CShow::GetLiveSceneIndex(int& area, int number) const
{
    int count = 0;
    for (int a = 0; a < NbAreasInUse(); ++a) {
        const QList<CScene*>& list = areas.at(a);
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i)->IsLivePlayable() && ++count == number) {
                area = a;
                return i;
            }
        }
    }
    return 0;
}

// The reverse of GetLiveSceneIndex: the scene's number counted from 1, or 0 if it is not playable
// live or lies outside the areas in use.
int CShow::LiveNumber(const CScene* target) const
{
    if (!target->IsLivePlayable())
        return 0;
    int count = 0;
    for (int a = 0; a < NbAreasInUse(); ++a) {
        for (const CScene* scene : areas.at(a)) {
            if (scene->IsLivePlayable())
                ++count;
            if (scene == target)
                return count;
        }
    }
    return 0;
}

int CShow::GetLiveSceneId(int area, int index) const
{
    // With a negative area the index is only shifted to count from 1, without a check of the range
    // or of what is playable.
    if (area < 0)
        return index + 1;
    if (area >= areas.size() || index < 0 || index >= areas.at(area).size())
        return 0;
    return LiveNumber(areas.at(area).at(index));
}

void CShow::StartEffectPlaying()
{
    // The flag makes repeated starts harmless, so the fixtures window is told once per start and
    // once per stop.
    if (effectPlaying)
        return;
    effectPlaying = true;
    if (links.fixturesWnd)
        links.fixturesWnd->StartPlaying();
}

void CShow::StopEffectPlaying()
{
    if (!effectPlaying)
        return;
    effectPlaying = false;
    if (links.fixturesWnd)
        links.fixturesWnd->StopPlaying();
}

int CShow::GetPatchedChannelType(int universe, int address) const
{
    if (!HasSlot(universe, address))
        return -1;
    const COBChannel* channel = addrChannels[universe][address];
    // An address outside the show and one without a channel both give -1.
    return channel ? int(channel->type) : -1;
}

} // namespace orbena
