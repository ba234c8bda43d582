#include "playback/Step.h"

#include <algorithm>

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
        for (int i = 0; i < records; ++i)
            CFixtureLevels::WriteDmxLevels(Slot(i), Bytes(i), scene, universes, live);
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
