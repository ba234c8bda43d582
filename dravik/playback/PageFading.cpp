// The fading writers of the page playback: the blend of a scene's target levels (in the
// page buffer) with the levels it fades from, written by the scene's priority. Run for
// every fading scene on every tick, on the page's and the show's arrays, without
// allocating.

#include "show/Page.h"

#include <algorithm>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "playback/FixtureLevels.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Mask.h"
#include "show/Show.h"

namespace {
const int kChannels = CUniverseTable<unsigned char>::CHANNELS;

// The blend of one scene at one ratio. Single precision, truncated toward zero; a target
// equal to its start is taken as it is.
struct SBlend
{
    float ratio;
    bool highest;   // priority 0: the higher level wins, else the latest writer

    int Mix(int target, int from) const
    {
        if (target == from)
            return target;
        return static_cast<int>(float(target) * ratio + (1.0f - ratio) * float(from));
    }
    void Put(unsigned char& to, int v) const
    {
        to = highest ? std::max<unsigned char>(to, static_cast<unsigned char>(v)) : static_cast<unsigned char>(v);
    }
};

SBlend MakeBlend(const CScene* scene, float ratio)
{
    return {ratio, scene->priority == 0};
}

// The universes every array of the blend covers.
int BlendUniverses(const CScene* scene, const CUniverseTable<unsigned char>& page)
{
    return std::min({scene->activChannels.Count(), scene->snapChannels.Count(), page.Count()});
}

bool ValidRows(int u, unsigned char** from, unsigned char** to)
{
    return from && to && from[u] && to[u];
}

// Between ticks the caches go cold: the fixture of a record a few places ahead, and the
// arrays the blend reads and writes around the record after it, are asked for early so
// that their loads overlap with blending the records before them.
void PrefetchBlend(const CStep* step, int r, const CScene* scene, const CUniverseTable<unsigned char>& page,
                   unsigned char** from, unsigned char** to)
{
    const int ahead = 4;
    const int records = step->RecordCount();
    if (r + 2 * ahead < records)
        __builtin_prefetch(step->Slot(r + 2 * ahead).fixture);
    if (r + ahead >= records)
        return;
    const CFixture* fixture = step->Slot(r + ahead).fixture;
    const int u = fixture ? fixture->universe : -1;
    const int a = fixture ? fixture->address : -1;
    if (u < 0 || u >= BlendUniverses(scene, page) || a < 0 || a >= kChannels || !ValidRows(u, from, to))
        return;
    __builtin_prefetch(page[u] + a);
    __builtin_prefetch(from[u] + a);
    __builtin_prefetch(scene->activChannels[u] + a);
    __builtin_prefetch(scene->snapChannels[u] + a);
    __builtin_prefetch(to[u] + a, 1);
}
}

void CPage::WriteStepFadingDmxLevels(CScene* scene, CStep* step, float ratio, unsigned char** from,
                                     unsigned char** to)
{
    if (step) {
        pageLevelsWritten = true;
        step->WriteDmxLevels(pageLevels.Data(), true);
    }
    WriteFadingDmxLevels(scene, step, ratio, from, to);
}

void CPage::WriteFadingDmxLevels(CScene* scene, CStep* step, float ratio, unsigned char** from, unsigned char** to)
{
    if (!scene)
        return;
    if (!step || step->fixtLevels.isEmpty()) {
        WriteEmptyStepFadingDmxLevels(scene, ratio, from, to);
    } else {
        const int records = step->RecordCount();
        for (int r = 0; r < records; ++r) {
            PrefetchBlend(step, r, scene, pageLevels, from, to);
            CFixture* fixture = step->Slot(r).fixture;
            if (!fixture)
                continue;
            if (fixture->profile)
                WriteFixtureFadingDmxLevels(scene, fixture, ratio, from, to);
            else
                WriteVirtualFixtFadingDmxLevels(scene, fixture, ratio, from, to);
        }
    }
    WriteFadingMaskDmxLevels(scene, ratio, from, to);
}

void CPage::WriteFixtureFadingDmxLevels(CScene* scene, CFixture* fixture, float ratio, unsigned char** from,
                                        unsigned char** to)
{
    const CFixtureProfile* profile = fixture->profile;
    const int u = fixture->universe;
    if (!profile || u < 0 || u >= BlendUniverses(scene, pageLevels) || !ValidRows(u, from, to))
        return;
    const SBlend blend = MakeBlend(scene, ratio);
    const unsigned char* page = pageLevels[u];
    const unsigned char* start = from[u];
    const unsigned char* active = scene->activChannels[u];
    const unsigned char* snap = scene->snapChannels[u];
    unsigned char* out = to[u];
    const COBMode* mode = profile->GetCurrentMode();
    if (!mode)
        return;
    const QList<COBChannel*>& channels = mode->channels;
    const int count = channels.size();
    for (int i = 0; i < count; ++i) {
        const COBChannel* channel = channels.at(i);
        const int a = fixture->address + i;
        if (a < 0 || a >= kChannels || (channel->lsb && channel->partner))
            continue;   // a fine byte is written with its coarse channel
        const COBChannel* fineChannel = channel->GetFineChannel();
        const int f = fineChannel ? fixture->address + fineChannel->index : -1;
        if (f < 0 || f >= kChannels) {
            if (snap[a])
                out[a] = page[a];
            else if (active[a])
                blend.Put(out[a], blend.Mix(page[a], start[a]));
            continue;
        }
        // A 16-bit pair fades as one value, never byte by byte.
        if (snap[a]) {
            out[a] = page[a];
            out[f] = page[f];
            continue;
        }
        if (!active[a])
            continue;
        const int target = page[a] * 256 + page[f];
        const int v = page[a] == start[a] && page[f] == start[f] ? target
                                                                  : blend.Mix(target, start[a] * 256 + start[f]);
        blend.Put(out[a], v / 256);
        blend.Put(out[f], v % 256);
    }
}

void CPage::WriteVirtualFixtFadingDmxLevels(CScene* scene, CFixture* fixture, float ratio, unsigned char** from,
                                            unsigned char** to)
{
    const int u = fixture->universe;
    const int a = fixture->address;
    if (u < 0 || u >= BlendUniverses(scene, pageLevels) || a < 0 || a >= kChannels || !ValidRows(u, from, to))
        return;
    const SBlend blend = MakeBlend(scene, ratio);
    if (scene->snapChannels[u][a])
        to[u][a] = pageLevels[u][a];
    else if (scene->activChannels[u][a])
        blend.Put(to[u][a], blend.Mix(pageLevels[u][a], from[u][a]));
}

void CPage::WriteEmptyStepFadingDmxLevels(CScene* scene, float ratio, unsigned char** from, unsigned char** to)
{
    const SBlend blend = MakeBlend(scene, ratio);
    const int universes = BlendUniverses(scene, pageLevels);
    for (int u = 0; u < universes; ++u) {
        if (!ValidRows(u, from, to))
            continue;
        const unsigned char* page = pageLevels[u];
        const unsigned char* start = from[u];
        const unsigned char* active = scene->activChannels[u];
        const unsigned char* snap = scene->snapChannels[u];
        unsigned char* out = to[u];
        for (int a = 0; a < kChannels; ++a) {
            if (snap[a])
                out[a] = page[a];
            else if (active[a] && start[a] != 0)
                blend.Put(out[a], static_cast<int>((1.0f - ratio) * float(start[a])));
        }
    }
}

void CPage::WriteFadingMaskDmxLevels(CScene* scene, float ratio, unsigned char** from, unsigned char** to)
{
    const SBlend blend = MakeBlend(scene, ratio);
    const int universes = BlendUniverses(scene, pageLevels);
    for (const CMask* mask : qAsConst(scene->masks)) {
        if (!mask)
            continue;
        for (const channelLevel& channel : mask->levels) {
            const int u = channel.universe;
            const int a = channel.address;
            if (u < 0 || u >= universes || a < 0 || a >= kChannels || !ValidRows(u, from, to))
                continue;
            if (scene->snapChannels[u][a])
                to[u][a] = pageLevels[u][a];
            else
                blend.Put(to[u][a], blend.Mix(channel.level, from[u][a]));
        }
    }
}

void CPage::WriteFadingOutDmxLevels(CPlayScene* play, CStep* step, float ratio, unsigned char** to)
{
    CScene* scene = play->scene;
    const int universes = std::min(BlendUniverses(scene, pageLevels), pShow->sceneLevels.Count());
    pageLevelsWritten = true;
    for (int u = 0; u < universes; ++u)
        std::copy_n(pShow->sceneLevels[u], kChannels, pageLevels[u]);
    WriteFadingDmxLevels(scene, step, ratio, play->GetMemLevels(), to);
}
