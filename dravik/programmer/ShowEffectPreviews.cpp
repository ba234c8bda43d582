/*
 * Prepares the edit layer for the preview of a colour effect. The effect's channel selector
 * decides which channels of the selected fixtures get flagged as edited, and the same selector
 * decides the mode that the preset panel and the DMX channel window switch to. The levels of a
 * beam are then written separately, one beam at a time. The flags have to be set first, because
 * the level writer changes levels only.
 */
#include "show/Show.h"

#include "effects/Effect.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureOutput.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "frame/OBColorConv.h"
#include "show/Group.h"

namespace {
// Channel selectors of a colour effect.
const int kColorGroups = -1;
const int kDimmerBeams = -2;
const int kColorDimmers = -3;

// The channels that selector `kind` drives on one profile; fine bytes are left out (the
// effect writes coarse levels only).
QList<const COBChannel*> DrivenChannels(const CFixtureProfile* profile, int kind)
{
    QList<const COBChannel*> driven;
    if (kind == kColorGroups) {
        // Without white the fourth slot of a colour group is not looked at. Two colour groups thus
        // give at most 8 channels with white and 6 without; empty slots are skipped.
        const int components = profile->hasWhite ? 4 : 3;
        for (const obColorGroup& group : profile->colorBeams)
            for (int c = 0; c < components; ++c)
                if (group.channels[c])
                    driven.append(group.channels[c]);
    } else if (kind == kDimmerBeams) {
        for (const COBChannel* channel : profile->dimmers)
            driven.append(channel);
    } else if (kind == kColorDimmers) {
        for (const COBChannel* channel : profile->colorDimmers)
            driven.append(channel);
    } else if (kind >= 0 && kind < profile->otherChannels.size()) {
        driven.append(profile->otherChannels.at(kind));
    }
    return driven;
}
}

void CShow::UpdateTrichroEditChannels(CColorEffect* effect)
{
    if (!effect || !curGroup || curGroup->selectedFixtures.isEmpty())
        return;
    ISelPresetsWnd* panel = links.SelPresetsWnd();
    if (panel)
        panel->RestoreEffectMode();
    if (links.dmxChannelsWnd)
        links.dmxChannelsWnd->RestoreEffectMode();

    const int kind = effect->channel;
    for (const CFixture* fixture : qAsConst(curGroup->selectedFixtures)) {
        if (!fixture->profile)
            continue;
        for (const COBChannel* channel : DrivenChannels(fixture->profile, kind)) {
            // A channel's index counts from the fixture's address: address 10 and index 3 give 13.
            // The result is checked before it indexes the flags, so a channel outside the show is
            // passed over.
            const int address = fixture->address + channel->index;
            if (IsShowChannel(fixture->universe, address))
                editFlags[fixture->universe][address] = 1;
        }
    }

    // Either window may be absent. Running one switch on both keeps them in the same mode.
    auto switchMode = [&](const std::function<void(IChannelEffectModes*)>& mode) {
        if (panel)
            mode(panel);
        if (links.dmxChannelsWnd)
            mode(links.dmxChannelsWnd);
    };
    if (kind == kDimmerBeams) {
        switchMode([](IChannelEffectModes* w) { w->SetDimmerEffectMode(); });
        dimmerEffectEdit = true;
    } else if (kind == kColorGroups) {
        switchMode([](IChannelEffectModes* w) { w->SetTrichroEffectMode(); });
    } else if (kind == kColorDimmers) {
        switchMode([](IChannelEffectModes* w) { w->SetColorDimmerEffectMode(); });
        colorDimmerEffectEdit = true;
    } else {
        // A selector past a profile's other channels also ends here: no channel was flagged for
        // that fixture, yet the windows still switch to that index.
        switchMode([kind](IChannelEffectModes* w) { w->SetChannelIndexEffectMode(kind); });
    }
}

void CShow::WriteBeamColor(CColorEffect* effect, CFixture* fixture, int beam, unsigned char r, unsigned char g,
                           unsigned char b, unsigned char w)
{
    if (!effect || !fixture)
        return;
    const int universe = fixture->universe;
    // The preview shows in the edit layer; the flags are the edit mode's, set beforehand.
    VisitBeamColorLevels(fixture, effect->channel, beam, r, g, b, w,
                         [&](const COBChannel* channel, unsigned char level) {
                             const int address = fixture->address + channel->index;
                             if (IsShowChannel(universe, address))
                                 editLevels[universe][address] = level;
                         });
}
