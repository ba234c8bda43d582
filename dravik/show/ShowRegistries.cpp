/*
 * Finds scenes and effects wherever the show holds them, keeps masks, effect scenes and custom
 * channels, and derives the stand-alone and universe data from pages and fixtures. ScenesOffPages
 * serves the work that must also reach scenes on no page, such as dropping a mask. Order matters
 * for the stand-alone data: UpdateStandAloneData fills saFixtures and saAreas, which
 * InitSaDimmerChannels and InitSaAreas then read. UpdateShow redoes derived data after a read and,
 * on request, starts the saved scenes.
 */
#include "show/Show.h"

#include <QSet>

#include <algorithm>

#include "effects/Effect.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "playback/ButtonGrid.h"
#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/CustomChannel.h"
#include "show/Group.h"
#include "show/Mask.h"
#include "show/Page.h"

namespace {
enum { SA_SCALE_MAX = 1023 };
enum { MARK_DIMMER = 1, MARK_COLOR = 2 };

bool IsColorMark(int type)
{
    return type == CHANNEL_RED || type == CHANNEL_GREEN || type == CHANNEL_BLUE || type == CHANNEL_WHITE
           || type == CHANNEL_COLOR_DIMMER;
}
}

// Holders of scenes and effects.

QList<CScene*> CShow::ScenesOffPages() const
{
    // Gathers each scene once, without nulls. The page scenes are put into seen first without
    // being listed, so one that is also playing or being edited is filtered out below.
    QList<CScene*> list;
    QSet<CScene*> seen;
    const auto add = [&list, &seen](CScene* scene) {
        if (scene && !seen.contains(scene)) {
            seen.insert(scene);
            list.append(scene);
        }
    };
    for (CPage* page : pages)
        for (CScene* scene : page->scenes)
            seen.insert(scene);
    for (CEffectScene* scene : effectScenes)
        add(scene);
    for (CEffectScene* scene : playingEffects)
        add(scene);
    // Copies waiting for the next tick to start sit on the effects page's lists only.
    for (CPage* page : pages) {
        for (CPlayScene* play : page->playingScenes)
            add(play->scene);
        for (CScene* scene : page->stopScenes)
            add(scene);
    }
    add(editScene);
    add(recordedScene);
    return list;
}

// The page scenes can simply be appended, as ScenesOffPages leaves them out. The lists are walked
// in place, so visit must not add or remove effects.
void CShow::ForEachEffect(const std::function<void(CEffect*)>& visit) const
{
    QList<CScene*> scenes = ScenesOffPages();
    for (CPage* page : pages)
        scenes.append(page->scenes);
    for (CScene* scene : qAsConst(scenes))
        for (CEffect* effect : scene->effects)
            visit(effect);
    for (CEffect* effect : copiedEffects)
        visit(effect);
    for (CEffect* effect : restartEffects)
        if (effect)
            visit(effect);
}

void CShow::RemoveFixturesOffPages(QList<CFixture*>& fixtures)
{
    for (CScene* scene : ScenesOffPages())
        scene->RemoveFixtures(fixtures);
    for (QList<CEffect*>* list : {&copiedEffects, &restartEffects})
        for (CEffect* effect : qAsConst(*list))
            for (CFixture* fixture : fixtures)
                if (effect)
                    effect->RemoveFixture(fixture);
}

// Custom channels.

void CShow::InitCustomChannels()
{
    for (CCustomChannel* channel : qAsConst(customChannels)) {
        if (channel->kind != CC_SPEED && channel->kind != CC_DIMMER)
            continue;
        // The flags of the entries resolved before follow theirs; each read entry has its own.
        const int base = channel->scenes.size();
        // Example with two resolved entries and two read ones: flags 0 and 1 are kept, read entry
        // 0 uses flag 2 and entry 1 uses flag 3. If entry 0 names a page that does not exist, flag
        // 2 is dropped with it and flag 3 still reaches its own scene.
        QList<bool> starts = channel->startFlags.mid(0, base);
        QList<bool> stops = channel->stopFlags.mid(0, base);
        QList<int> levels = channel->levels.mid(0, base);
        const int count = std::min(channel->readPages.size(), channel->readScenes.size());
        for (int i = 0; i < count; ++i) {
            const int p = channel->readPages.at(i);
            const int s = channel->readScenes.at(i);
            if (p < 0 || p >= pages.size() || s < 0 || s >= pages.at(p)->scenes.size())
                continue;
            channel->pages.append(pages.at(p));
            channel->scenes.append(pages.at(p)->scenes.at(s));
            starts.append(channel->startFlags.value(base + i, false));
            stops.append(channel->stopFlags.value(base + i, false));
            levels.append(channel->levels.value(base + i, 0));
        }
        channel->startFlags = starts;
        channel->stopFlags = stops;
        channel->levels = levels;
        channel->readPages.clear();
        channel->readScenes.clear();
    }
}

// Masks.

CMask* CShow::AddMask(const QString& name)
{
    auto* mask = new CMask(name);
    masks.append(mask);
    return mask;
}

void CShow::RemoveMask(int index)
{
    if (index < 0 || index >= masks.size())
        return;
    CMask* mask = masks.at(index);
    QList<CScene*> scenes = ScenesOffPages();
    for (CPage* page : qAsConst(pages))
        scenes.append(page->scenes);
    // Every scene has to drop the mask before it is deleted, including those that are only playing
    // or being edited.
    for (CScene* scene : qAsConst(scenes))
        scene->RemoveMask(mask);
    if (curMask == mask)
        curMask = nullptr;
    delete masks.takeAt(index);
}

// Effect scenes.

CEffectScene* CShow::AddEffectScene()
{
    auto* scene = new CEffectScene(QStringLiteral("Effect %1").arg(effectScenes.size() + 1));
    effectScenes.append(scene);
    return scene;
}

// The column and row are a cursor moved on for the next scene: with 4 columns, a scene placed at
// column 3, row 0 leaves the cursor at column 0, row 1. A negative column means no place, and the
// cursor stays as it is.
CEffectScene* CShow::AddEffectScene(int& column, int& row, int columns)
{
    CEffectScene* scene = AddEffectScene();
    if (column < 0)
        return scene;
    scene->column = column;
    scene->row = row;
    if (++column >= columns) {
        column = 0;
        ++row;
    }
    return scene;
}

bool CShow::RemoveEffectScene(int index)
{
    if (index < 0 || index >= effectScenes.size())
        return false;
    // The stop comes while the scene is still listed and alive; DeleteEffectScene does not stop
    // it, so a direct caller has to see to that first.
    if (hooks.stopEffectScene)
        hooks.stopEffectScene(effectScenes.at(index));
    DeleteEffectScene(index);
    return true;
}

void CShow::DeleteEffectScene(int index)
{
    if (index < 0 || index >= effectScenes.size())
        return;
    CEffectScene* scene = effectScenes.takeAt(index);
    for (ISceneHolder* holder : links.SceneHolders())
        holder->RemoveScene(scene);
    delete scene;
}

void CShow::InitEffectPos(int index, int columns, bool reset)
{
    if (index < 0 || index >= effectScenes.size())
        return;
    // The scene itself is left out, so that its present cell is not listed as taken by another
    // button.
    QList<SGridButton> others;
    for (int i = 0; i < effectScenes.size(); ++i) {
        const CEffectScene* other = effectScenes.at(i);
        if (i != index)
            others.append({other->buttonSize, other->column, other->row});
    }
    CEffectScene* scene = effectScenes.at(index);
    PlaceOnGrid(scene->buttonSize, scene->column, scene->row, columns, reset, others);
}

int CShow::GetIniEffectPos() const
{
    if (effectScenes.isEmpty())
        return 0;
    // Effect scenes without a column count as row -1: rows 0 and 2 plus one unplaced scene give 3,
    // and nothing but unplaced scenes gives 0.
    int last = -1;
    for (const CEffectScene* scene : effectScenes)
        last = std::max(last, scene->column < 0 ? -1 : scene->row);
    return last + 1;
}

// Stand-alone data.

void CShow::UpdateStandAloneData()
{
    if (globalGroup && saFixtures != globalGroup->fixtures)
        saFixtures = globalGroup->fixtures;
    // The areas hold copies of the page lists, so this has to run again after scenes are added or
    // moved.
    saAreas.clear();
    const int areas = std::min(saAreaCount, static_cast<int>(pages.size()));
    for (int i = 0; i < areas; ++i) {
        CPage* page = pages.at(i);
        for (CScene* scene : qAsConst(page->scenes))
            scene->saArea = i;
        saAreas.append(page->scenes);
    }
}

void CShow::InitSaAreas()
{
    // At least one area, and never more than there are boundaries.
    const int n = std::clamp(static_cast<int>(saAreas.size()), 1, static_cast<int>(NB_SA_AREAS));
    for (int i = n; i < NB_SA_AREAS; ++i)
        saAreaBounds[i] = 0;
    // One negative bound is enough to spread them all: three areas get 1023 / 3 = 341, then 682,
    // and the last is set to 1023 below, which also takes up any rounding. Otherwise the earlier
    // bounds stay.
    if (std::any_of(saAreaBounds, saAreaBounds + n, [](int bound) { return bound < 0; })) {
        for (int i = 0; i < n - 1; ++i)
            saAreaBounds[i] = (SA_SCALE_MAX / n) * (i + 1);
    }
    saAreaBounds[n - 1] = SA_SCALE_MAX;
}

void CShow::InitSaDimmerChannels()
{
    // Dimmer channels win over colours: a fixture at address 10 with dimmer, red, green and blue
    // gets only 10 marked, as a dimmer, while one with just red, green and blue gets 10 to 12
    // marked as colour. Channels with lsb set are passed over.
    saDimmerMarks.Fill(0);
    const int universes = saDimmerMarks.Count();
    for (const CFixture* fixture : qAsConst(saFixtures)) {
        const COBMode* mode = fixture->profile ? fixture->profile->GetCurrentMode() : nullptr;
        if (!mode || fixture->universe < 0 || fixture->universe >= universes)
            continue;
        unsigned char* marks = saDimmerMarks[fixture->universe];
        const auto mark = [&](int i, unsigned char value) {
            const int address = fixture->address + i;
            if (address >= 0 && address < CUniverseTable<unsigned char>::CHANNELS)
                marks[address] = value;
        };
        bool hasDimmer = false;
        for (int i = 0; i < mode->channels.size(); ++i) {
            const COBChannel* channel = mode->channels.at(i);
            if (!channel->lsb && channel->type == CHANNEL_DIMMER) {
                mark(i, MARK_DIMMER);
                hasDimmer = true;
            }
        }
        if (hasDimmer)
            continue;
        for (int i = 0; i < mode->channels.size(); ++i) {
            const COBChannel* channel = mode->channels.at(i);
            if (!channel->lsb && IsColorMark(channel->type))
                mark(i, MARK_COLOR);
        }
    }
}

// Rebuild after a read.

void CShow::UpdateShow(bool sortGroups, bool restart)
{
    selection.Clear();
    if (timeShow.tabs.isEmpty())
        timeShow.tabs.append(CTimeLinesData());
    if (sortGroups)
        for (CGroup* group : qAsConst(groups))
            group->SortFixtArray();

    std::fill(universeUsed.begin(), universeUsed.end(), 0);
    const auto markUsed = [this](const CFixture* fixture) {
        if (fixture->universe >= 0 && fixture->universe < static_cast<int>(universeUsed.size()))
            universeUsed[static_cast<size_t>(fixture->universe)] = 1;
    };
    if (globalGroup)
        std::for_each(globalGroup->fixtures.cbegin(), globalGroup->fixtures.cend(), markUsed);
    std::for_each(virtualFixtures.cbegin(), virtualFixtures.cend(), markUsed);

    InitSaDimmerChannels();
    UpdateFixtureChannels();
    // Without restart, the restart lists and the saved selection stay as they are for a later
    // call.
    if (!restart)
        return;

    // Entries start from the last to the first. Without the startScenes hook, or when it answers
    // false, nothing starts, yet the lists are still emptied below.
    if (hooks.startScenes && hooks.startScenes()) {
        for (int i = restartScenes.size() - 1; i >= 0; --i) {
            CScene* scene = restartScenes.at(i);
            if (!scene)
                continue;
            if (scene->IsEffect()) {
                CEffect* effect = restartEffects.value(i, nullptr);
                if (effect && hooks.selectEffectFixtures)
                    hooks.selectEffectFixtures(effect);
                if (hooks.startEffectScene && hooks.startEffectScene(static_cast<CEffectScene*>(scene))
                    && links.mainWnd)
                    links.mainWnd->UpdateReleaseEffects();
            } else if (hooks.startScene && hooks.startScene(restartPages.value(i, nullptr), scene) && links.mainWnd) {
                links.mainWnd->UpdateReleaseScenes(true);
            }
        }
    }
    // Consumed: a later rebuild must not start them a second time.
    restartPages.clear();
    restartScenes.clear();
    // The show owns these effects, so a hook that was handed one above must not keep it.
    qDeleteAll(restartEffects);
    restartEffects.clear();

    // Restored after the starts, since selecting an effect's fixtures may have changed the
    // selection.
    if (globalGroup) {
        globalGroup->selectedFixtures = savedFixtures;
        globalGroup->selectedMatrices = savedMatrices;
    }
    savedFixtures.clear();
    savedMatrices.clear();
}
