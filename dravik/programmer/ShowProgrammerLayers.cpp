/*
 * Keeps the show's level layers (live, edit, mask, effect) and decides where an edit goes. A layer
 * pairs a level table with a flag table, and a set flag marks the channel as active, so level 0
 * can still be an active value. RouteLevelEdit is the common entry for edits: it takes the busy
 * guard, calls the writers that fit the current mode and then refreshes the other editor. Bulk
 * resets and copies visit only universes marked in universeUsed.
 */
#include "effects/EffectGenerator.h"
#include "show/Show.h"

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "frame/EditGuard.h"
#include "programmer/LevelRoute.h"
#include "show/Group.h"
#include "show/Page.h"

#include <algorithm>

namespace {
constexpr int CHANNELS = CUniverseTable<unsigned char>::CHANNELS;

void Clear(CUniverseTable<unsigned char>& layer, int universe)
{
    layer.Fill(universe, 0);
}
}

void CShow::SetLiveValue(int universe, int address, unsigned char level)
{
    liveLevels[universe][address] = level;
    if (liveFlags.Set(universe, address))
        mainWndFlags.levelsChanged = true;
}

void CShow::SetEditValue(int universe, int address, unsigned char level)
{
    SetLayerValue(editLevels, editFlags, universe, address, level);
}

// Stores the level every time but raises levelsChanged only when the channel becomes active:
// setting 10 and then 20 on an idle channel raises it once. Universe and address are not checked
// here, so callers must pass values inside the tables.
void CShow::SetLayerValue(CUniverseTable<unsigned char>& levels, CUniverseTable<unsigned char>& flags,
                          int universe, int address, unsigned char level)
{
    levels[universe][address] = level;
    unsigned char& flag = flags[universe][address];
    if (!flag) {
        flag = 1;
        mainWndFlags.levelsChanged = true;
    }
}

void CShow::SetLiveChannelValue(int universe, int address, unsigned char level, bool on)
{
    // The phone/tablet app names the channel: nothing outside the show is written.
    if (universe < 0 || universe >= liveLevels.Count() || address < 0 || address >= CHANNELS)
        return;
    if (on) {
        SetLiveValue(universe, address, level);
        // Without this mark the universe would be passed over by CopyLiveLevels and
        // HasLiveChannels.
        universeUsed[static_cast<size_t>(universe)] = 1;
    } else {
        liveLevels[universe][address] = 0;
        liveFlags.Clear(universe, address);
    }
    if (links.mainWnd) {
        links.mainWnd->UpdateDmxLevels();
        links.mainWnd->UpdateActivChannels();
    }
    mainWndFlags.levelsChanged = true;
}

// Tells whether an edit may reach the scene itself. True also means editScene is not null, which
// callers rely on. An effect scene can be edited even while it plays; another scene is refused
// while it plays on the current page, and other pages are not looked at.
bool CShow::CanEditLevels() const
{
    if (!editScene)
        return false;
    if (editScene->IsEffect())
        return true;
    if (!curPage)
        return true;
    const QList<CPlayScene*>& playing = curPage->playingScenes;
    return std::none_of(playing.cbegin(), playing.cend(),
                        [this](const CPlayScene* play) { return play->scene == editScene; });
}

// Tells whether the dimmer or colour dimmer effect being edited owns this channel, in which case
// manual edits are refused. A master dimmer stays free; a master colour dimmer is held back only
// if masterColorDimmers asks for it.
bool CShow::IsEffectDrivenChannel(const COBChannel* channel, bool masterColorDimmers) const
{
    if (!channel)
        return false;
    if (dimmerEffectEdit && channel->IsDimmerChannel() && !channel->master)
        return true;
    return colorDimmerEffectEdit && channel->IsColorDimmerChannel() && (masterColorDimmers || !channel->master);
}

// Returns false, with nothing written, when another edit holds the guard or an effect drives the
// channel. The guard lasts until the return, so controls refreshed at the end cannot send their
// new values back as edits.
bool CShow::RouteLevelEdit(const SLevelRoute& route)
{
    CEditGuard guard(busy);
    if (!guard.IsHeld() || IsEffectDrivenChannel(route.channel, route.masterColorDimmers))
        return false;

    if (links.IsMaskMode()) {
        if (route.toMask)
            route.toMask();
    } else {
        // The layer is written even if the scene is playing and CanEditLevels refuses it; only the
        // stored scene is spared. The argument is true for the live layer and false for the edit
        // layer.
        if (route.toLayer)
            route.toLayer(editScene == nullptr);
        if (CanEditLevels()) {
            if (editScene->IsEffect()) {
                if (route.toStatic)
                    route.toStatic(static_cast<CEffectScene*>(editScene));
            } else if (!effectWndShown && route.toStep) {
                // A writer may re-read the show; walk a copy of the selection.
                const QList<CStep*> steps = editScene->selectedSteps;
                for (CStep* step : steps)
                    route.toStep(editScene, step);
                // One undo point covers all selected steps, and none is added when no step was
                // written.
                if (route.undoPoint && !steps.isEmpty() && links.mainWnd)
                    links.mainWnd->AddUndoPoint(route.undoKind, route.undoText);
            }
        }
    }

    if (route.recompose)
        UpdateFixtViewLevels();
    // Only the opposite editor is refreshed: a fader edit updates the presets, any other edit
    // updates the faders.
    if (route.editor == SLevelRoute::EDITOR_FADERS)
        UpdatePresetsDmxLevels();
    else
        UpdateCursorsDmxLevels();
    mainWndFlags.modified = true;
    return true;
}

void CShow::ResetEditChannels()
{
    for (int u = 0; u < editFlags.Count(); ++u) {
        if (universeUsed[static_cast<size_t>(u)]) {
            Clear(editLevels, u);
            Clear(editFlags, u);
        }
    }
}

void CShow::ResetMaskChannels()
{
    for (int u = 0; u < maskFlags.Count(); ++u) {
        if (universeUsed[static_cast<size_t>(u)]) {
            Clear(maskLevels, u);
            Clear(maskFlags, u);
        }
    }
}

// Clears the flags alone; the levels stay stored but no longer count as active.
void CShow::ResetFxChannels()
{
    for (int u = 0; u < effectFlags.Count(); ++u)
        if (universeUsed[static_cast<size_t>(u)])
            Clear(effectFlags, u);
}

void CShow::ReleaseLiveChannels()
{
    liveLevels.Fill(0);
    liveFlags.Fill(0);
}

void CShow::ReleaseEditChannels()
{
    effectGenerator.Release(true);
    ResetEditChannels();
}

// Merges the active live channels into the edit layer. Edit channels without an active live
// counterpart keep their level and flag, so the call adds to the layer and does not replace it.
void CShow::CopyLiveLevels()
{
    for (int u = 0; u < liveFlags.Count(); ++u) {
        if (!universeUsed[static_cast<size_t>(u)] || !liveFlags.Any(u))
            continue;
        const unsigned char* flags = liveFlags[u];
        const unsigned char* levels = liveLevels[u];
        unsigned char* editLevel = editLevels[u];
        unsigned char* editFlag = editFlags[u];
        for (int a = 0; a < CHANNELS; ++a) {
            if (flags[a]) {
                editLevel[a] = levels[a];
                editFlag[a] = 1;
            }
        }
    }
}

bool CShow::HasLiveChannels() const
{
    for (int u = 0; u < liveFlags.Count(); ++u)
        if (universeUsed[static_cast<size_t>(u)] && liveFlags.Any(u))
            return true;
    return false;
}

// Cleans the edit layer of fixtures in the current group that have no selected beam. Fixtures with
// a selected beam keep their flags and gain those of channels active in the edited scene.
void CShow::ResetNoSelectedEditChannels()
{
    if (!editScene || !curGroup)
        return;
    for (const CFixture* fixture : qAsConst(curGroup->fixtures)) {
        const int universe = fixture->universe;
        if (!fixture->profile || universe < 0 || universe >= editFlags.Count())
            continue;
        // A fixture patched across the end of its universe keeps the channels inside it.
        const int first = std::max<int>(fixture->address, 0);
        // With 512 channels to a universe, a fixture of 20 channels at address 500 stops at 512,
        // not 520.
        const int end = std::min(fixture->address + fixture->profile->GetNbChannels(), int(CHANNELS));
        unsigned char* flags = editFlags[universe];
        if (!fixture->selectedBeam.IsSelected()) {
            for (int a = first; a < end; ++a) {
                flags[a] = 0;
                editLevels[universe][a] = 0;
            }
        } else {
            for (int a = first; a < end; ++a)
                if (!flags[a])
                    flags[a] = editScene->IsActivChannel(universe, a) ? 1 : 0;
        }
    }
}

void CShow::UpdateCursorsDmxLevels()
{
    if (links.dmxChannelsWnd && links.dmxChannelsWnd->IsVisible())
        links.dmxChannelsWnd->UpdateDmxLevelsFromPresets();
}

void CShow::UpdatePresetsDmxLevels()
{
    if (links.presetsWnd && links.presetsWnd->IsVisible())
        if (ISelPresetsWnd* panel = links.SelPresetsWnd())
            panel->UpdateDmxLevelsFromCursors();
}
