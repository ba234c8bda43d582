#include "show/Show.h"

#include "effects/Effect.h"
#include "fixtures/Fixture.h"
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
            const int address = fixture->address + channel->index;
            if (IsShowChannel(fixture->universe, address))
                editFlags[fixture->universe][address] = 1;
        }
    }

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
        switchMode([kind](IChannelEffectModes* w) { w->SetChannelIndexEffectMode(kind); });
    }
}

void CShow::WriteBeamColor(CColorEffect* effect, CFixture* fixture, int beam, unsigned char r, unsigned char g,
                           unsigned char b, unsigned char w)
{
    if (!effect || !fixture || !fixture->profile || beam < 0)
        return;
    const CFixtureProfile* profile = fixture->profile;
    const int universe = fixture->universe;
    // The preview shows in the edit layer; the flags are the edit mode's, set beforehand.
    auto write = [&](const COBChannel* channel, unsigned char level) {
        const int address = fixture->address + channel->index;
        if (IsShowChannel(universe, address))
            editLevels[universe][address] = level;
    };
    const int average = (r + g + b) / 3;
    const int kind = effect->channel;

    if (kind == kColorGroups) {
        if (beam >= profile->colorBeams.size())
            return;
        const obColorGroup& group = profile->colorBeams.at(beam);
        bool white = false;
        switch (profile->colorType) {
        case COLOR_RGB:
            white = profile->hasWhite;
            break;
        case COLOR_CMY:
            RGBtoCMY(r, g, b);
            break;
        case COLOR_HSV:
            RGBtoHSV(r, g, b);
            break;
        default:
            return;
        }
        const unsigned char levels[4] = {r, g, b, w};
        for (int c = 0; c < (white ? 4 : 3); ++c)
            if (group.channels[c])
                write(group.channels[c], levels[c]);
    } else if (kind == kDimmerBeams) {
        if (beam >= profile->dimmers.size())
            return;
        // The same mapping as the effect's steps, so the preview shows what will play.
        if (const COBPreset* preset = profile->dimmerPresets.value(beam, nullptr))
            write(profile->dimmers.at(beam), CFixture::DimmerFromAverage(average, preset));
    } else if (kind == kColorDimmers) {
        for (const COBChannel* channel : profile->colorDimmers)
            if (fixture->IsSelectedChannel(channel, beam))
                write(channel, static_cast<unsigned char>(average));
    } else if (kind >= 0 && kind < profile->otherChannels.size()) {
        const COBChannel* channel = profile->otherChannels.at(kind);
        if (fixture->IsSelectedChannel(channel, beam))
            write(channel, static_cast<unsigned char>(average));
    }
}
