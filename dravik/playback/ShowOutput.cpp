// The show's output composition: after every tick the layers become the output universes
// that the DMX output thread sends. Runs on the GUI thread every 25 ms over every used
// universe, on the arrays allocated by InitDmxArrays, without allocating.

#include "show/Show.h"

#include <algorithm>

#include "devices/DmxUniverseBuffer.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureOutput.h"
#include "fixtures/FixtureProfile.h"
#include "frame/IniFile.h"
#include "frame/DimmerCurves.h"
#include "playback/FixtureLevels.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/CustomChannel.h"

namespace {
const int kChannels = CUniverseTable<unsigned char>::CHANNELS;
}

void CShow::WriteDmxLevels()
{
    const int universes = std::min(outputLevels.Count(), static_cast<int>(universeUsed.size()));
    if (mainWndFlags.dmxMute) {
        outputLevels.Fill(0);
    } else {
        const bool maskMode = links.IsMaskMode();
        // The edited scene's levels are laid over the output only while it does not play:
        // a playing edited scene shows as played.
        const bool editOverlay =
            editScene && (!pIniFile || pIniFile->m_bEnableDmx) &&
            (editScene->IsEffect() || (!IsPlaying(editScene) && !IsPlaying(recordedScene)));

        for (int u = 0; u < universes; ++u) {
            if (!universeUsed[static_cast<size_t>(u)])
                continue;   // an unused universe keeps what was last written into it
            unsigned char* out = outputLevels[u];
            std::copy_n(sceneLevels[u], kChannels, out);
            if (maskMode) {
                const unsigned char* flags = maskFlags[u];
                const unsigned char* values = maskLevels[u];
                for (int a = 0; a < kChannels; ++a)
                    out[a] = flags[a] ? values[a] : out[a];
                continue;
            }
            if (liveFlags.Any(u)) {
                const unsigned char* liveSet = liveFlags[u];
                const unsigned char* liveOn = liveActiveFlags[u];
                const unsigned char* live = liveLevels[u];
                for (int a = 0; a < kChannels; ++a)
                    out[a] = (liveSet[a] & liveOn[a]) ? live[a] : out[a];
            }
            if (editOverlay) {
                const unsigned char* edited = editFlags[u];
                const unsigned char* values = editLevels[u];
                const unsigned char* active =
                    u < editScene->activChannels.Count() ? editScene->activChannels[u] : edited;
                for (int a = 0; a < kChannels; ++a)
                    out[a] = (edited[a] | active[a]) ? values[a] : out[a];
            }
        }
        ApplyMasters();
        if (inverting)
            WriteInvPanTilt(outputLevels.Data());
    }

    if (dmxOutput) {
        for (int u = 0; u < outputLevels.Count(); ++u) {
            dmxOutput->WriteUniverse(u, outputLevels[u]);
            dmxOutput->SetUniverseUsed(u, u < universes && universeUsed[static_cast<size_t>(u)]);
        }
        dmxOutput->CommitFrame();
    }
}

void CShow::ApplyMasters()
{
    const int universes = std::min(outputLevels.Count(), static_cast<int>(universeUsed.size()));
    for (const CCustomChannel* channel : qAsConst(customChannels)) {
        if (channel->kind != CC_MASTER || channel->value == 50)
            continue;
        const int count = std::min(channel->universes.size(), channel->addresses.size());
        // The master's curve as a table, made once it has a channel to dim.
        unsigned char curve[256];
        bool made = false;
        for (int i = 0; i < count; ++i) {
            const int u = channel->universes.at(i);
            // Only composed universes: an unused one keeps its last output, which a master
            // applied again on every tick would wear down (or push up) a little more each time.
            if (u < 0 || u >= universes || !universeUsed[static_cast<size_t>(u)])
                continue;
            if (!made) {
                DimmerCurves::Table(curve, channel->value);
                made = true;
            }
            unsigned char* out = outputLevels[u];
            for (int a : channel->addresses.at(i))
                if (a >= 0 && a < kChannels)
                    out[a] = curve[out[a]];
        }
    }
}

void CShow::WriteInvPanTilt(unsigned char** universes)
{
    if (!universes)
        return;
    for (const CFixture* fixture : qAsConst(invertingFixtures))
        if (fixture && fixture->universe >= 0 && fixture->universe < nbUniverses)
            InvertFixturePanTilt(fixture, universes[fixture->universe]);
}

unsigned char** CShow::GetCurrentDmxArray()
{
    if (links.IsMaskMode())
        return maskLevels.Data();
    return editScene ? editLevels.Data() : liveLevels.Data();
}

void CShow::UpdateDmxLevels(bool withEdit)
{
    if (busy)
        return;
    busy = true;
    if (withEdit && editScene) {
        for (int u = 0; u < editLevels.Count() && u < static_cast<int>(universeUsed.size()); ++u)
            if (universeUsed[static_cast<size_t>(u)])
                editLevels.Fill(u, 0);
        if (hooks.updateStaticEffectLevels)
            hooks.updateStaticEffectLevels();
        if (editScene->curStep)
            editScene->curStep->WriteDmxLevels(editLevels.Data(), true);
    }
    if (links.mainWnd)
        links.mainWnd->UpdateDmxLevels();
    busy = false;
}

void CShow::UpdateFixtViewLevels()
{
    if (links.fixturesWnd && links.fixturesWnd->RefreshTimerView())
        return;
    WriteDmxLevels();
    if (links.fixturesView && links.fixturesView->IsVisible())
        links.fixturesView->RefreshLive();
}
