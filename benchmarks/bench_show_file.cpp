#include <benchmark/benchmark.h>

#include "PageFaults.h"

#include <QTemporaryDir>

#include <sys/resource.h>

#include "playback/FixtureLevels.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Page.h"
#include "support/ShowKit.h"

// A project saved and opened the way a user's grows: many fixtures of a four-channel
// profile, one after the other over as many universes as they need, and scenes of steps
// holding levels for them. The open must grow with the records it reads, and the first
// save of a session must cost what the next ones do.

namespace {
const int kProfileChannels = 4;

class CFileShow
{
public:
    // `fixtures` patched; `scenes` scenes of `steps` steps, scene s holding every
    // `stride`-th fixture from s % stride.
    CFileShow(int fixtures, int scenes, int steps, int stride)
        : m_test((fixtures * kProfileChannels + 511) / 512 + 1)
    {
        CShow& show = m_test.show;
        CFixtureProfile* profile = AddTestProfile(show, kProfileChannels, QStringLiteral("Rgbw.vp1"));
        for (int k = 0; k < fixtures; ++k) {
            const int channel = k * kProfileChannels;
            auto* fixture = new CFixture(channel % 512, channel / 512, k + 1, -1, QStringLiteral("Par.%1").arg(k + 1),
                                         profile, false, false, 0);
            show.globalGroup->AddFixture(fixture);
        }
        CPage* page = show.pages.first();
        for (int s = 0; s < scenes; ++s) {
            auto* scene = new CScene(QStringLiteral("Scene %1").arg(s + 1));
            page->scenes.append(scene);
            for (int t = 0; t < steps; ++t) {
                auto* step = new CStep(scene, false, false);
                step->fadeTime = 1000;
                for (int k = s % stride; k < fixtures; k += stride) {
                    CRecordRef levels = step->AddRecord(show.globalGroup->fixtures.at(k));
                    for (int i = 0; i < levels->nbChannels; ++i)
                        levels->SetLevel(i, static_cast<unsigned char>((k * 7 + i * 13 + t * 61 + s) & 0xFF));
                }
                scene->steps.append(step);
            }
            scene->UpdateLen();
        }
    }
    CShow& Show() { return m_test.show; }
    QString Path() const { return m_dir.path() + "/show.xk3"; }

private:
    CTestShow m_test;
    CScopedIniFile m_settings;
    QTemporaryDir m_dir;
};

double MaxResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Save(benchmark::State& state, CFileShow& show)
{
    QString message;
    if (!show.Show().Save(show.Path(), message))
        state.SkipWithError(message.toStdString().c_str());
}

void Open(benchmark::State& state, CFileShow& show)
{
    QString message;
    if (!show.Show().Open(show.Path(), message))
        state.SkipWithError(message.toStdString().c_str());
}
}

// One scene of 10 steps holding every fixture, opened: at 16,000 fixtures (plain text, as
// every project beyond 16 universes) within 20 times the 1,000-fixture open.
static void BM_OpenOneScene(benchmark::State& state)
{
    CFileShow show(static_cast<int>(state.range(0)), 1, 10, 1);
    Save(state, show);
    for (auto _ : state)
        Open(state, show);
    state.counters["records"] = 10.0 * static_cast<double>(state.range(0));
}
BENCHMARK(BM_OpenOneScene)->Arg(1000)->Arg(2000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);

// The first save of the process (the benchmark alone in its run, one iteration) of 2,000
// fixtures and 200 scenes of 10 steps over 200 fixtures each. The CPU time is the whole
// process's (work a save hands to another thread counts); peak_MB is the process's peak
// once saved, growth_MB what the save added to the peak of the show built.
static void BM_SaveLargeShow(benchmark::State& state)
{
    CFileShow show(2000, 200, 10, 10);
    const double built = MaxResidentMegabytes();
    for (auto _ : state)
        Save(state, show);
    state.counters["peak_MB"] = MaxResidentMegabytes();
    state.counters["growth_MB"] = MaxResidentMegabytes() - built;
}
BENCHMARK(BM_SaveLargeShow)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The same show opened, and the process's peak memory once it is open.
static void BM_OpenLargeShow(benchmark::State& state)
{
    CFileShow show(2000, 200, 10, 10);
    Save(state, show);
    const long faults = MinorPageFaults();
    for (auto _ : state)
        Open(state, show);
    state.counters["peak_MB"] = MaxResidentMegabytes();
    state.counters["page_faults"] = double(MinorPageFaults() - faults) / double(state.iterations());
}
BENCHMARK(BM_OpenLargeShow)->Iterations(2)->Unit(benchmark::kMillisecond);
