/*
 * Writes, restores and resets single channel levels in whichever store is current: the mask, the
 * edited scene or the live layer. A cursor move fills an SLevelRoute with one writer per target
 * and hands it to RouteLevelEdit(). Restore and reset choose the store themselves. The level and
 * flag tables are indexed by universe and address, and IsShowChannel() is asked before they are
 * touched. Resets over a whole selection go through the per-fixture ones and refresh the views
 * once at the end.
 */
#include "show/Show.h"

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "programmer/LevelRoute.h"
#include "show/Group.h"
#include "show/Mask.h"
#include "show/Page.h"

#include <algorithm>

namespace {
const QString kDmxLevelUndo = QStringLiteral("DMX Level");
}

bool CShow::IsShowChannel(int universe, int address) const
{
    // Both numbers count from 0: address 0 passes, address CHANNELS fails, and a universe must lie
    // inside the live table.
    return universe >= 0 && universe < liveLevels.Count() && address >= 0 &&
           address < CUniverseTable<unsigned char>::CHANNELS;
}

void CShow::UpdateCursorChannelLevel(int universe, int address, unsigned char level)
{
    if (!IsShowChannel(universe, address))
        return;
    const auto markUsed = [this, universe] { universeUsed[static_cast<size_t>(universe)] = 1; };
    // The writers hold this call's locals by reference, so they are good only until the method
    // returns.
    SLevelRoute route;
    route.toMask = [&] {
        AddMaskLevel(universe, address, level);
        markUsed();
    };
    route.toLayer = [&](bool live) {
        if (live)
            SetLiveValue(universe, address, level);
        else
            SetEditValue(universe, address, level);
        markUsed();
    };
    route.toStatic = [&](CEffectScene* fx) { fx->AddStaticLevel(universe, address, level); };
    // A raw channel lives in the steps as the record of its virtual fixture, which re-reads
    // the edit layer written just before.
    route.toStep = [&](CScene* scene, CStep* step) {
        if (CFixture* fixture = GetVirtualFixture(universe, address))
            step->ReadFixtureDmxLevels(scene, fixture);
    };
    // Address 10 gives kind 17. Starting at 7 keeps channel edits apart from the colour edits,
    // which use kind 4.
    route.undoKind = address + 7;
    route.undoText = kDmxLevelUndo;
    route.editor = SLevelRoute::EDITOR_FADERS;
    RouteLevelEdit(route);
}

void CShow::UpdateCursorChannelLevel(CFixture* fixture, COBChannel* channel, unsigned char level, unsigned char fine)
{
    if (!fixture || !channel)
        return;
    const int universe = fixture->universe;
    // Channel indexes are offsets from the fixture's address: at address 100, coarse index 4 and
    // fine index 5 write 104 and 105. Without a fine channel the fine address stays -1 and is not
    // used.
    const int address = fixture->address + channel->index;
    const COBChannel* fineChannel = channel->GetFineChannel();
    const int fineAddress = fineChannel ? fixture->address + fineChannel->index : -1;
    // A fixture patched across the end of its universe keeps the channels inside it.
    const auto write = [&](const std::function<void(int, unsigned char)>& set) {
        if (IsShowChannel(universe, address))
            set(address, level);
        if (fineChannel && IsShowChannel(universe, fineAddress))
            set(fineAddress, fine);
    };

    SLevelRoute route;
    route.channel = channel;
    route.toMask = [&] { write([&](int a, unsigned char l) { AddMaskLevel(universe, a, l); }); };
    route.toLayer = [&](bool live) {
        write([&](int a, unsigned char l) {
            if (live)
                SetLiveValue(universe, a, l);
            else
                SetEditValue(universe, a, l);
        });
    };
    route.toStatic = [&](CEffectScene* fx) {
        fx->AddStaticLevel(fixture, channel, level);
        if (fineChannel)
            fx->AddStaticLevel(fixture, fineChannel, fine);
    };
    route.toStep = [&](CScene* scene, CStep* step) { step->SetCursorDmxLevel(scene, fixture, channel, level); };
    route.undoKind = channel->index + 7;
    route.undoText = kDmxLevelUndo;
    route.editor = SLevelRoute::EDITOR_FADERS;
    RouteLevelEdit(route);
}

void CShow::AddMaskLevel(int universe, int address, unsigned char level)
{
    if (!curMask || !IsShowChannel(universe, address))
        return;
    // The table and its flag are set before the record is looked up, so they agree with
    // curMask->levels on both paths below. The flag tells a channel held at level 0 from one that
    // is not in the mask.
    maskLevels[universe][address] = level;
    maskFlags[universe][address] = 1;
    const int found = curMask->IndexOf(universe, address);
    // A channel keeps a single record: a second write changes its level in place, and the masks
    // panel is told only when the list grows.
    if (found >= 0) {
        curMask->levels[found].level = level;
        return;
    }
    channelLevel record;
    record.universe = universe;
    record.address = address;
    record.level = level;
    curMask->levels.append(record);
    if (links.masksWnd)
        links.masksWnd->UpdateCurMaskChannels();
}

void CShow::AddMaskLevel(CFixture* fixture, const COBChannel* channel, unsigned char level)
{
    if (fixture && fixture->IsSelectedChannel(channel))
        AddMaskLevel(fixture->universe, fixture->address + channel->index, level);
}

void CShow::RemoveMaskLevel(int universe, int address)
{
    if (!curMask || !IsShowChannel(universe, address))
        return;
    const int found = curMask->IndexOf(universe, address);
    if (found < 0)
        return;
    maskLevels[universe][address] = 0;
    maskFlags[universe][address] = 0;
    curMask->levels.removeAt(found);
    if (links.masksWnd)
        links.masksWnd->UpdateCurMaskChannels();
}

void CShow::RestoreChannelMode(CFixture* fixture, int channelIndex, unsigned char level)
{
    if (!fixture)
        return;
    const int universe = fixture->universe;
    const int address = fixture->address + channelIndex;
    if (!IsShowChannel(universe, address))
        return;
    // Mask mode wins over an edited scene, and live is the fallback. ResetChannelMode() asks in
    // the same order, so a restore and a reset made in one mode reach the same store.
    if (links.IsMaskMode()) {
        AddMaskLevel(universe, address, level);
    } else if (CanEditLevels()) {
        // The edit tables and the scene's own active channel are set together, and
        // ResetChannelMode() takes them back together. editScene has no null test here, which
        // relies on CanEditLevels().
        editFlags[universe][address] = 1;
        editLevels[universe][address] = level;
        sceneLevels[universe][address] = level;
        editScene->SetActivChannel(universe, address, true);
    } else {
        liveLevels[universe][address] = level;
        liveFlags.Set(universe, address);
    }
}

void CShow::ResetChannelMode(int universe, int address)
{
    if (!IsShowChannel(universe, address))
        return;
    if (links.IsMaskMode()) {
        RemoveMaskLevel(universe, address);
    } else if (CanEditLevels()) {
        // The edited effect holds on to the channels it drives.
        if (editScene->IsEffect() && effectFlags[universe][address])
            return;
        editScene->ResetChannelMode(universe, address);
        editLevels[universe][address] = 0;
        sceneLevels[universe][address] = 0;
        editFlags[universe][address] = 0;
    } else {
        liveLevels[universe][address] = 0;
        liveFlags.Clear(universe, address);
    }
}

void CShow::ResetChannelMode(CFixture* fixture, int channelIndex)
{
    if (!fixture)
        return;
    const int universe = fixture->universe;
    const int address = fixture->address + channelIndex;
    if (!IsShowChannel(universe, address))
        return;
    // Only the edited scene is handled here, because it has its own reset by fixture and channel
    // index. Mask and live resets need just the address and go on to the raw overload.
    if (!links.IsMaskMode() && CanEditLevels()) {
        if (editScene->IsEffect() && effectFlags[universe][address])
            return;
        editScene->ResetChannelMode(fixture, channelIndex);
        editLevels[universe][address] = 0;
        sceneLevels[universe][address] = 0;
        editFlags[universe][address] = 0;
        return;
    }
    ResetChannelMode(universe, address);
}

void CShow::ResetChannelActivMode(CFixture* fixture, int channelIndex)
{
    if (!fixture)
        return;
    // With no profile there is no channel to ask about selection or a fine partner, so the index
    // is reset directly.
    if (!fixture->profile) {
        ResetChannelMode(fixture, channelIndex);
        return;
    }
    if (channelIndex < 0 || channelIndex >= fixture->profile->GetNbChannels())
        return;
    const COBChannel* channel = fixture->profile->GetChannel(channelIndex);
    if (!fixture->IsSelectedChannel(channel))
        return;
    // The coarse channel's selection decides for both: the fine one is reset with no test of its
    // own.
    ResetChannelMode(fixture, channelIndex);
    if (const COBChannel* fine = channel->GetFineChannel())
        ResetChannelMode(fixture, fine->index);
}

void CShow::ResetSelectedChannelsActivMode(COBChannel* channel)
{
    if (!channel || !curGroup)
        return;
    // Only the channel's index counts: index 3 resets the fourth channel of each selected fixture,
    // whatever its profile puts there.
    for (CFixture* fixture : qAsConst(curGroup->selectedFixtures))
        ResetChannelActivMode(fixture, channel->index);
    mainWndFlags.levelsChanged = true;
    UpdateFixtViewLevels();
    UpdateCursorsDmxLevels();
}

void CShow::ResetCommonSelectedChannelsActivMode(COBChannel* channel, bool sameBeam)
{
    if (!channel || !curGroup)
        return;
    for (CFixture* fixture : qAsConst(curGroup->selectedFixtures)) {
        const CFixtureProfile* profile = fixture->profile;
        if (!profile)
            continue;
        const int beams = std::max(profile->GetNbBeams(), 1);
        // Matching goes by IsCommonChannel() and not by index, so the channel may sit at a
        // different place in each profile. A profile that reports no beams is passed as having
        // one.
        for (int i = 0; i < profile->GetNbChannels(); ++i)
            if (profile->GetChannel(i)->IsCommonChannel(channel, sameBeam, beams))
                ResetChannelActivMode(fixture, i);
    }
    mainWndFlags.levelsChanged = true;
    UpdateFixtViewLevels();
    UpdateCursorsDmxLevels();
}

void CShow::UpdateFxChannels(obChannelType type)
{
    if (!curGroup || curGroup->selectedFixtures.isEmpty())
        return;
    for (const CFixture* fixture : qAsConst(curGroup->selectedFixtures)) {
        const CFixtureProfile* profile = fixture->profile;
        if (!profile)
            continue;
        for (int i = 0; i < profile->GetNbChannels(); ++i) {
            const int address = fixture->address + i;
            if (profile->GetChannel(i)->type != type || !IsShowChannel(fixture->universe, address))
                continue;
            // effectFlags is what makes ResetChannelMode() leave the channel alone while an effect
            // is edited. Levels are not touched, and a channel is marked whether or not it is
            // selected in its fixture.
            editFlags[fixture->universe][address] = 1;
            effectFlags[fixture->universe][address] = 1;
        }
    }
    if (ISelPresetsWnd* panel = links.SelPresetsWnd())
        panel->SetChannelEffectMode(type);
    if (links.dmxChannelsWnd)
        links.dmxChannelsWnd->SetChannelEffectMode(type);
}

void CShow::UpdateAddresses(QList<int>& oldUniverses, QList<int>& oldAddresses, QList<int>& newUniverses,
                            QList<int>& newAddresses, QList<int>& counts)
{
    // With no new addresses there is nothing to move; otherwise the same five lists go to the
    // scenes of the pages, the effect scenes and the masks.
    if (newAddresses.isEmpty())
        return;
    for (CPage* page : qAsConst(pages))
        for (CScene* scene : qAsConst(page->scenes))
            scene->UpdateActivChannels(oldUniverses, oldAddresses, newUniverses, newAddresses, counts);
    for (CEffectScene* scene : qAsConst(effectScenes))
        scene->UpdateActivChannels(oldUniverses, oldAddresses, newUniverses, newAddresses, counts);
    for (CMask* mask : qAsConst(masks))
        mask->UpdateAddresses(oldUniverses, oldAddresses, newUniverses, newAddresses, counts);
}
