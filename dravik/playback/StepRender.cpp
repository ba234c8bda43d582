#include "playback/Step.h"

#include <algorithm>
#include <cstdint>

#include "fixtures/Fixture.h"
#include "playback/FixtureLevels.h"
#include "playback/Scene.h"
#include "show/Mask.h"

// A record spans a few bytes: GCC would turn its byte loops into memset calls, which cost
// more than the loops themselves when run for every record of every tick.
#if defined(__GNUC__) && !defined(__clang__)
#define OB_INLINE_BYTE_LOOPS __attribute__((optimize("no-tree-loop-distribute-patterns")))
#else
#define OB_INLINE_BYTE_LOOPS
#endif

namespace {
const int kChannels = CUniverseTable<unsigned char>::CHANNELS;
const int kPrefetchAhead = 4;

// What every record of one step shares, read from its scene once per step and not once
// per record: a tick renders thousands of records of a few channels each.
struct SSceneRender
{
    SSceneRender(CScene* owner, bool live)
        : scene(owner)
        , active(&owner->activChannels)
        , snap(&owner->snapChannels)
        , universes(std::min(owner->activChannels.Count(), owner->snapChannels.Count()))
        , htp(owner->priority == 0)
        // Without a dimmer or a live option a record is its levels by priority alone;
        // the full writer handles the rest.
        , plain(!live || (owner->dimmer == 50 && !owner->blackout && !owner->beamOn && !owner->liveColor))
        , live(live)
    {
    }

    CScene* scene;
    const CFlagTable* active;
    CFlagTable* snap;
    int universes;   // the rows both flag tables have
    bool htp;
    bool plain;
    bool live;
};

// Between ticks the caches go cold: a record's fixture, and then the scene's flags and
// the output around the fixture, are asked for a few records ahead, so that their loads
// overlap with rendering the records before them.
inline void Prefetch(const SSceneRender& render, const SStepSlot* layout, int i, int records,
                     unsigned char** universes)
{
    if (i + 2 * kPrefetchAhead < records)
        __builtin_prefetch(layout[i + 2 * kPrefetchAhead].fixture);
    if (i + kPrefetchAhead >= records)
        return;
    const CFixture* fixture = layout[i + kPrefetchAhead].fixture;
    if (!fixture)
        return;
    const int u = fixture->universe;
    const int a = fixture->address;
    if (unsigned(u) >= unsigned(render.universes) || unsigned(a) >= unsigned(kChannels) || !universes[u])
        return;
    __builtin_prefetch(render.active->BitRow(u) + (a >> 6));
    __builtin_prefetch(universes[u] + a, 1);
}

// One record into the universes: the plain case inline, the rest through the full writer
// (which gives the same result for the plain case too).
OB_INLINE_BYTE_LOOPS inline void RenderRecord(const SSceneRender& render, const SStepSlot& slot,
                                              const unsigned char* bytes, unsigned char** universes)
{
    const CFixture* fixture = slot.fixture;
    if (!render.plain || !fixture) {
        CFixtureLevels::WriteDmxLevels(slot, bytes, render.scene, universes, render.live);
        return;
    }
    const int u = fixture->universe;
    if (unsigned(u) >= unsigned(render.universes) || !universes[u])
        return;
    const int address = fixture->address;
    const int lo = std::max(address, 0);
    const int hi = std::min(address + slot.nbChannels, kChannels);
    const int n = hi - lo;
    if (n <= 0)
        return;
    if (slot.size < hi - address || n > 64) {
        // A record shorter than its fixture (the missing levels read as 0), or of more
        // channels than one word of flags holds.
        CFixtureLevels::WriteDmxLevels(slot, bytes, render.scene, universes, render.live);
        return;
    }
    if (render.snap->Any(u)) {
        for (int a = lo; a < hi; ++a)
            render.snap->Clear(u, a);
    }
    const std::uint64_t active = render.active->Bits(u, lo, n);
    if (!active)
        return;
    const unsigned char* level = bytes + (lo - address);
    unsigned char* out = universes[u] + lo;
    if (render.htp) {
        for (int i = 0; i < n; ++i) {
            if (((active >> i) & 1) && level[i] > out[i])
                out[i] = level[i];
        }
    } else {
        for (int i = 0; i < n; ++i) {
            if ((active >> i) & 1)
                out[i] = level[i];
        }
    }
}
}

void CStep::WriteDmxLevels(unsigned char** universes, bool live)
{
    if (!universes)
        return;
    const int records = RecordCount();
    const int stepCount = scene ? scene->steps.size() : 0;
    if (live && stepCount > 0 && scene->phasing > 0) {
        // Record i is taken from the step i x shift places back, so the fixtures of a
        // chase run behind one another.
        const SSceneRender render(scene, true);
        const int current = std::max(scene->steps.indexOf(this), 0);
        const int shift = scene->phasing * stepCount / 100;
        for (int i = 0; i < records; ++i) {
            int index = (current - i * shift) % stepCount;
            if (index < 0)
                index += stepCount;
            const CStep* source = scene->steps.at(index);
            if (i >= source->RecordCount())
                continue;
            if (source->scene == scene)
                RenderRecord(render, source->Slot(i), source->Bytes(i), universes);
            else
                CFixtureLevels::WriteDmxLevels(source->Slot(i), source->Bytes(i), source->scene, universes, true);
        }
    } else if (records > 0 && scene) {
        // Without a scene there are no flags to render by.
        const SSceneRender render(scene, live);
        const SStepSlot* layout = m_layout->data();
        const unsigned char* block = m_bytes.data();
        for (int i = 0; i < records; ++i) {
            Prefetch(render, layout, i, records, universes);
            RenderRecord(render, layout[i], block + layout[i].offset, universes);
        }
    }

    if (!scene)
        return;
    const int universeCount = scene->activChannels.Count();
    for (const CMask* mask : qAsConst(scene->masks)) {
        for (const channelLevel& channel : mask->levels) {
            if (channel.universe >= 0 && channel.universe < universeCount && channel.address >= 0 &&
                channel.address < CUniverseTable<unsigned char>::CHANNELS && universes[channel.universe])
                universes[channel.universe][channel.address] = channel.level;
        }
    }
}

void CStep::WriteSaDmxLevels(unsigned char** universes)
{
    WriteDmxLevels(universes, false);
}

void CStep::WriteVideoLevels(unsigned char**, CMatrixVideoEffect*, bool)
{
}
