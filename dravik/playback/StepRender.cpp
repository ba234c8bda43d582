#include "playback/Step.h"

#include <algorithm>

#include "fixtures/Fixture.h"
#include "playback/FixtureLevels.h"
#include "playback/Scene.h"
#include "show/Mask.h"

void CStep::WriteDmxLevels(unsigned char** universes, bool live)
{
    if (!universes)
        return;
    const int stepCount = scene ? scene->steps.size() : 0;
    if (live && stepCount > 0 && scene->phasing > 0) {
        // Record i is taken from the step i x shift places back, so the fixtures of a
        // chase run behind one another.
        const int current = std::max(scene->steps.indexOf(this), 0);
        const int shift = scene->phasing * stepCount / 100;
        const int records = RecordCount();
        for (int i = 0; i < records; ++i) {
            int index = (current - i * shift) % stepCount;
            if (index < 0)
                index += stepCount;
            const CStep* source = scene->steps.at(index);
            if (i < source->RecordCount())
                CFixtureLevels::WriteDmxLevels(source->Slot(i), source->Bytes(i), source->scene, universes, true);
        }
    } else {
        const int records = RecordCount();
        for (int i = 0; i < records; ++i) {
            Prefetch(i, universes);
            CFixtureLevels::WriteDmxLevels(Slot(i), Bytes(i), scene, universes, live);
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

void CStep::Prefetch(int i, unsigned char** universes) const
{
    // Between ticks the caches go cold: a record's fixture, and then the scene's flags and
    // the output around the fixture, are asked for a few records ahead, so that their
    // loads overlap with rendering the records before them.
    const int records = RecordCount();
    if (i + 2 * kPrefetchAhead < records)
        __builtin_prefetch(Slot(i + 2 * kPrefetchAhead).fixture);
    if (i + kPrefetchAhead >= records || !scene)
        return;
    const CFixture* fixture = Slot(i + kPrefetchAhead).fixture;
    if (!fixture)
        return;
    const int u = fixture->universe;
    const int a = fixture->address;
    if (u < 0 || u >= scene->activChannels.Count() || u >= scene->snapChannels.Count() || a < 0 ||
        a >= CUniverseTable<unsigned char>::CHANNELS || !universes[u])
        return;
    __builtin_prefetch(scene->activChannels[u] + a);
    __builtin_prefetch(scene->snapChannels[u] + a, 1);
    __builtin_prefetch(universes[u] + a, 1);
}

void CStep::WriteSaDmxLevels(unsigned char** universes)
{
    WriteDmxLevels(universes, false);
}

void CStep::WriteVideoLevels(unsigned char**, CMatrixVideoEffect*, bool)
{
}
