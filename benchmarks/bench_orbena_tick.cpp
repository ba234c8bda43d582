#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "AllocationCounter.h"
#include "BenchWizard.h"
#include "devices/DmxUniverseBuffer.h"
#include "engine/FixtureLevels.h"
#include "engine/PlayScene.h"
#include "engine/Scene.h"
#include "engine/Show.h"
#include "engine/Step.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/OBClock.h"
#include "liveboard/PresetsWnd.h"
#include "mainwindow/Orbena.h"
#include "playback/FixtureLevels.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/Show.h"
#include "support/FakeMidi.h"
#include "support/ManualTickClock.h"
#include "support/ProfileKit.h"
#include "support/SilentCapture.h"

// Orbena's tick (the playback, then the composition and the hand-over) on a large
// installation: 2,000 fixtures of 8 channels over 64 universes, one scene playing in each
// of the five areas and 15 programs beside them, every one of 100 fixtures; half of them
// cross-fade their steps over 2 s with 1 s holds between.

namespace {

class COrbenaBench
{
public:
    // On a show of its own, or on `into` (a main window's, initialised for `universes`,
    // handing its output to the window's DMX thread).
    explicit COrbenaBench(int universes, orbena::CShow* into = nullptr)
        : output(universes), show(into ? *into : m_own), m_old(orbena::pShow)
    {
        ScopedSoftwareType kind(SOFT_ORBENA);
        orbena::pShow = &show;
        if (!into) {
            show.InitDmxArrays(universes);
            show.dmxOutput = &output;
        }
        show.nbSaAreas = 5;
        while (show.areas.size() < 5)
            show.CreateArea();
        show.liveOpts.live = true;

        auto* profile = new CFixtureProfile();
        COBMode* mode = profile->modes[0];
        for (obChannelType type : {CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
            AddTestChannel(mode, type);
        AddTestChannel(mode, CHANNEL_PAN, {}, true);
        AddTestChannel(mode, CHANNEL_TILT, {}, true);
        profile->Update();
        show.profiles.append(profile);
        const int perUniverse = std::max(1, 2000 / universes);
        for (int i = 0; i < 2000; ++i) {
            const int u = (i / perUniverse) % universes;
            const int a = (i % perUniverse) * 8 % 504;
            show.fixtArray.append(new CFixture(a, u, i + 1, -1, QStringLiteral("F%1").arg(i), profile, false,
                                               i % 7 == 0, 0));
            if (i % 7 == 0)
                show.invPanTiltFixtures.append(show.fixtArray.last());
        }
        show.hasInvPanTilt = !show.invPanTiltFixtures.isEmpty();
        show.UpdateShow(true);

        for (int s = 0; s < 20; ++s) {
            const bool program = s >= 5;
            orbena::CScene* scene = program ? show.AddProgram(show.programs.size(), QStringLiteral("P%1").arg(s))
                                            : show.AddScene(s, 0, QStringLiteral("S%1").arg(s));
            scene->loops = 0;
            scene->htp = s % 4 == 1;
            for (int k = 0; k < 3; ++k) {
                auto* step = new orbena::CStep(scene, false);
                step->fade = s % 2 == 0 ? 2000 : 0;
                step->wait = 1000;
                for (int f = 0; f < 100; ++f) {
                    CFixture* fixture = show.fixtArray.at((s * 100 + f) % show.fixtArray.size());
                    auto* record = new orbena::CFixtureLevels(fixture, scene, false, false);
                    for (int c = 0; c < 8; ++c)
                        record->SetLevel(c, static_cast<unsigned char>((s * 31 + f * 7 + c * 13 + k * 90) & 0xFF));
                    step->fixtLevels.append(record);
                }
                scene->steps.append(step);
            }
            scene->UpdateLen();
        }
    }
    ~COrbenaBench()
    {
        if (&show == &m_own)
            orbena::pShow = m_old;
    }

    void StartPlaying()
    {
        for (int a = 0; a < 5; ++a) {
            show.curScene = show.areas[a].first();
            show.StartPlaying(false, true);
        }
        for (orbena::CScene* program : show.programs) {
            show.curScene = program;
            show.StartPlaying(true, true);
        }
    }
    void Tick()
    {
        show.OnTimer(25);
        show.WriteDmxLevels();
    }

    CDmxUniverseBuffer output;

private:
    orbena::CShow m_own;

public:
    orbena::CShow& show;

private:
    orbena::CShow* m_old;
};

// The same installation played by Dravik's engine: the same fixtures and levels, the five
// area scenes and the highest-takes-precedence programs at priority 0, the other programs
// latest-takes-precedence, every scene on the first page.
class CDravikBench
{
public:
    explicit CDravikBench(int universes) : output(universes), m_old(pShow)
    {
        pShow = &show;
        show.InitDmxArrays(universes);
        std::fill(show.universeUsed.begin(), show.universeUsed.end(), 1);
        show.dmxOutput = &output;

        auto* profile = new CFixtureProfile();
        COBMode* mode = profile->modes[0];
        for (obChannelType type : {CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
            AddTestChannel(mode, type);
        AddTestChannel(mode, CHANNEL_PAN, {}, true);
        AddTestChannel(mode, CHANNEL_TILT, {}, true);
        profile->Update();
        show.profiles.append(profile);
        QList<CFixture*> fixtures;
        const int perUniverse = std::max(1, 2000 / universes);
        for (int i = 0; i < 2000; ++i) {
            const int u = (i / perUniverse) % universes;
            const int a = (i % perUniverse) * 8 % 504;
            auto* fixture =
                new CFixture(a, u, i + 1, -1, QStringLiteral("F%1").arg(i), profile, false, i % 7 == 0, 0);
            show.globalGroup->fixtures.append(fixture);
            fixtures.append(fixture);
            if (i % 7 == 0)
                show.invertingFixtures.append(fixture);
        }
        show.inverting = !show.invertingFixtures.isEmpty();
        show.UpdateFixtureChannels();

        CPage* page = show.pages.first();
        for (int s = 0; s < 20; ++s) {
            auto* scene = new CScene(QStringLiteral("S%1").arg(s));
            page->scenes.append(scene);
            scene->priority = s < 5 || s % 4 == 1 ? 0 : 1;
            for (int k = 0; k < 3; ++k) {
                auto* step = new CStep(scene, false, false);
                step->fadeTime = s % 2 == 0 ? 2000 : 0;
                step->waitTime = 1000;
                for (int f = 0; f < 100; ++f) {
                    CRecordRef record = step->AddRecord(fixtures.at((s * 100 + f) % fixtures.size()));
                    for (int c = 0; c < 8; ++c)
                        record->SetLevel(c, static_cast<unsigned char>((s * 31 + f * 7 + c * 13 + k * 90) & 0xFF));
                }
                scene->steps.append(step);
            }
            scene->UpdateLen();
        }
    }
    ~CDravikBench()
    {
        show.dmxOutput = nullptr;
        pShow = m_old;
    }

    void StartPlaying()
    {
        CPage* page = show.pages.first();
        for (CScene* scene : qAsConst(page->scenes))
            page->StartPlaying(scene, -1, -1, false, false, false);
    }
    void Tick()
    {
        show.OnTimer(25);
        show.WriteDmxLevels();
    }

    CDmxUniverseBuffer output;
    CShow show;

private:
    CShow* m_old;
};

template <typename Bench, typename Work>
void RunOrbenaTicks(benchmark::State& state, Bench& bench, Work work)
{
    ResetCountedAllocations();
    for (auto _ : state) {
        SetCountingAllocations(true);
        work();
        SetCountingAllocations(false);
        benchmark::DoNotOptimize(bench.output);
    }
    PrintAllocationStacks("allocs/tick");
    if (CanCountAllocations())
        state.counters["allocs/tick"] =
            static_cast<double>(CountedAllocations()) / static_cast<double>(state.iterations());
}

// With 25 ms between ticks, as the main window's timer runs them; the median beside the mean.
template <typename Bench, typename Work>
void RunSpacedTicks(benchmark::State& state, Bench& bench, Work work)
{
    std::vector<double> ticks;
    ticks.reserve(static_cast<size_t>(state.max_iterations));
    RunOrbenaTicks(state, bench, [&] {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        work();
        ticks.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    });
    std::sort(ticks.begin(), ticks.end());
    if (!ticks.empty()) {
        state.counters["median_us"] = ticks[ticks.size() / 2];
        state.counters["p90_us"] = ticks[ticks.size() * 9 / 10];
    }
}

// A bench show of `Bench` started, then its ticks back to back or 25 ms apart.
template <typename Bench>
void PlayTicks(benchmark::State& state, bool spaced)
{
    Bench bench(static_cast<int>(state.range(0)));
    bench.StartPlaying();
    if (spaced)
        RunSpacedTicks(state, bench, [&] { bench.Tick(); });
    else
        RunOrbenaTicks(state, bench, [&] { bench.Tick(); });
}

} // namespace

static void BM_OrbenaTick(benchmark::State& state)
{
    PlayTicks<COrbenaBench>(state, false);
}
BENCHMARK(BM_OrbenaTick)->Arg(64)->Unit(benchmark::kMicrosecond);
// Two whole passes of the scenes (2 s fades and 1 s holds), for an instruction count that
// does not depend on where the timed run stopped.
BENCHMARK(BM_OrbenaTick)->Arg(64)->Iterations(240)->Unit(benchmark::kMicrosecond);

static void BM_OrbenaTickSpaced(benchmark::State& state)
{
    PlayTicks<COrbenaBench>(state, true);
}
BENCHMARK(BM_OrbenaTickSpaced)->Arg(64)->Iterations(200)->Unit(benchmark::kMicrosecond);

// Dravik's tick on the same show, the figure Orbena's is held to.
static void BM_ShowTickOrbenaShow(benchmark::State& state)
{
    PlayTicks<CDravikBench>(state, false);
}
BENCHMARK(BM_ShowTickOrbenaShow)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowTickOrbenaShow)->Arg(64)->Iterations(240)->Unit(benchmark::kMicrosecond);

static void BM_ShowTickOrbenaShowSpaced(benchmark::State& state)
{
    PlayTicks<CDravikBench>(state, true);
}
BENCHMARK(BM_ShowTickOrbenaShowSpaced)->Arg(64)->Iterations(200)->Unit(benchmark::kMicrosecond);

// A checksum of every output universe over 2,000 ticks: a change made for speed must leave
// it as it is.
static void BM_OrbenaTickOutput(benchmark::State& state)
{
    for (auto _ : state) {
        COrbenaBench bench(static_cast<int>(state.range(0)));
        bench.StartPlaying();
        std::uint32_t hash = 2166136261u;
        for (int tick = 0; tick < 2000; ++tick) {
            bench.Tick();
            for (int u = 0; u < bench.show.outDmxLevels.Count(); ++u)
                for (int a = 0; a < 512; ++a)
                    hash = (hash ^ bench.show.outDmxLevels[u][a]) * 16777619u;
        }
        state.SetLabel("checksum " + std::to_string(hash));
    }
}
BENCHMARK(BM_OrbenaTickOutput)->Arg(64)->Iterations(1)->Unit(benchmark::kMillisecond);

// The main window's whole tick (Orbena::OnTimer: blink, beat, the show's tick, composition
// and hand-over to the DMX thread, the queued input checks, the windows' share) over the
// show above, its 20 scenes playing in the window's own show, on 25 ms of a clock only the
// bench moves per tick. The real window offscreen, started by a wizard that asks nothing,
// its DMX thread running with no interface open.
namespace {

struct COrbenaWindowBench
{
    explicit COrbenaWindowBench(benchmark::State& state, bool presets = false)
        : universes(static_cast<int>(state.range(0)))
    {
        QFile settings(dir.filePath("Orbena.ini"));
        if (!dir.isValid() || !settings.open(QIODevice::WriteOnly)) {
            state.SkipWithError("no settings folder");
            return;
        }
        settings.write(QStringLiteral("NbUniverses=%1\nWizard=0|0|0|0|0\n").arg(universes).toUtf8());
        settings.close();
        orbena::SOrbenaSetup setup;
        setup.settingsFile = dir.filePath("Orbena.ini");
        setup.effectsFile = dir.filePath("Orbena.eff");
        setup.midiBackend = &midi;
        setup.wizardFactory = [](QWidget* mainWnd) { return new CBenchWizard(mainWnd); };
        setup.audioDevices = [](QAudio::Mode) { return QList<QAudioDeviceInfo>(); };
        setup.audioCapture = [](const QAudioDeviceInfo&, const QAudioFormat&) {
            return std::unique_ptr<IAudioCapture>(new CSilentCapture);
        };
        window = std::make_unique<orbena::Orbena>(QString(), nullptr, setup);
        window->Init(false);
        window->pTimer->stop();  // the bench ticks
        if (window->show.nbUniverses != universes) {
            state.SkipWithError("the window did not take the universe count");
            return;
        }
        bench = std::make_unique<COrbenaBench>(universes, &window->show);
        bench->StartPlaying();
        if (presets)
            ShowPresets();
        window->OnTimer();  // the tick clock on the bench's time
        ready = true;
    }
    // The window shown with its presets tab current and twenty playing fixtures selected,
    // so that every tick refreshes the level panel.
    void ShowPresets()
    {
        window->resize(1600, 1000);
        window->setVisible(true);
        window->pPresetsTabWidget->setCurrentWidget(window->pPresetsWnd);
        window->show.mainWndFlags.presetsTab = true;
        window->show.selFixtures = window->show.fixtArray.mid(0, 20);
        window->show.UpdateSelection();
        window->pPresetsWnd->UpdateSelection();
        QCoreApplication::processEvents();
    }
    void Tick()
    {
        clock.AdvanceMs(25);
        window->OnTimer();
    }
    // The scenes did reach the output.
    void CountLit(benchmark::State& state) const
    {
        long lit = 0;
        for (int u = 0; u < window->show.outDmxLevels.Count(); ++u)
            lit += std::count_if(window->show.outDmxLevels[u], window->show.outDmxLevels[u] + 512,
                                 [](unsigned char v) { return v != 0; });
        state.counters["lit channels"] = static_cast<double>(lit);
    }

    ScopedSoftwareType kind{SOFT_ORBENA};
    int universes;
    QTemporaryDir dir;
    CFakeMidiSystem midi;
    CManualTickClock clock;
    CScopedOBClock scoped{&clock};
    std::unique_ptr<orbena::Orbena> window;
    std::unique_ptr<COrbenaBench> bench;
    bool ready = false;
};

} // namespace

static void BM_OrbenaMainWindowTick(benchmark::State& state)
{
    COrbenaWindowBench w(state);
    if (!w.ready)
        return;
    RunOrbenaTicks(state, *w.bench, [&] { w.Tick(); });
    w.CountLit(state);
}
BENCHMARK(BM_OrbenaMainWindowTick)->Arg(64)->Unit(benchmark::kMicrosecond);

// The same with the presets tab shown over a selection of the playing fixtures.
static void BM_OrbenaMainWindowTickPresets(benchmark::State& state)
{
    COrbenaWindowBench w(state, true);
    if (!w.ready)
        return;
    RunOrbenaTicks(state, *w.bench, [&] {
        w.Tick();
        QCoreApplication::processEvents();
    });
    w.CountLit(state);
}
BENCHMARK(BM_OrbenaMainWindowTickPresets)->Arg(64)->Unit(benchmark::kMicrosecond);

// The same with the DMX levels monitor shown: the tick refreshes its grid too.
static void BM_OrbenaMainWindowTickMonitor(benchmark::State& state)
{
    COrbenaWindowBench w(state);
    if (!w.ready)
        return;
    w.window->DmxLevels();
    QCoreApplication::processEvents();
    RunOrbenaTicks(state, *w.bench, [&] {
        w.Tick();
        QCoreApplication::processEvents();
    });
    w.CountLit(state);
}
BENCHMARK(BM_OrbenaMainWindowTickMonitor)->Arg(64)->Unit(benchmark::kMicrosecond);

// The DMX thread's cycles run in between.
static void BM_OrbenaMainWindowTickSpaced(benchmark::State& state)
{
    COrbenaWindowBench w(state);
    if (!w.ready)
        return;
    RunSpacedTicks(state, *w.bench, [&] { w.Tick(); });
    w.CountLit(state);
}
BENCHMARK(BM_OrbenaMainWindowTickSpaced)->Arg(64)->Iterations(200)->Unit(benchmark::kMicrosecond);
