#ifndef ORBENAEFFECTBENCH_H
#define ORBENAEFFECTBENCH_H

#include "support/windows/EffectFrameKit.h"

namespace orbena {

// The show of Orbena's effect editor benchmarks: `count` RGB fixtures over as many
// universes as they need, the generator aimed at them as the effects window aims it.
class COrbenaEffectBench
{
public:
    explicit COrbenaEffectBench(int count) : t(count * 3 / 510 + 1)
    {
        UseTestSkin(1);
        CFixtureProfile* rgb = t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE});
        SetTargets(generator, count);
        for (int i = 0; i < count; ++i) {
            auto* f = new CFixture((i * 3) % 510, (i * 3) / 510, i + 1, -1, QString(), rgb, false, false, 0);
            f->selectedBeam.SelectAll();
            t.show.fixtArray.append(f);
            generator.targetFixtures[i] = f;
            generator.targetBeams[i] = 0;
        }
        t.show.UpdateShow(true);
    }
    ~COrbenaEffectBench() { generator.Release(); }
    COrbenaEffectBench(const COrbenaEffectBench&) = delete;
    COrbenaEffectBench& operator=(const COrbenaEffectBench&) = delete;

private:
    // The settings object in place from before the show until after it.
    struct SIni {
        SIni() : previous(pIniFile) { pIniFile = &ini; }
        ~SIni() { pIniFile = previous; }
        COrbenaIniFile ini;
        CIniFile* previous;
    } settings;

public:
    COrbenaTestShow t;
    CEffectGenerator generator;
};

} // namespace orbena

#endif
