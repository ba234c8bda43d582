#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchWizard.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "devices/DmxThread.h"
#include "devices/DmxUniverseBuffer.h"
#include "fixtureplan/FixturesWnd.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/OBClock.h"
#include "mainwindow/Dravik.h"
#include "wizard/StartWizard.h"
#include "support/ArtNetKit.h"
#include "support/FakeMidi.h"
#include "support/ProfileKit.h"
#include "playback/FixtureLevels.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/CustomChannel.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/Show.h"

// Every tick renders the playing scenes and composes the output while the 25 ms timer
// waits for nothing else: the whole of it must stay far below a millisecond, and must not
// allocate (AllocationCounter.h counts it).

namespace {
const int kChannels = CUniverseTable<unsigned char>::CHANNELS;
const int kRgbFixtures = 2000;
const int kHeads = 200;
const int kScenes = 20;
const int kSteps = 4;

// A profile of these channel types in order, each with its fine byte when flagged.
CFixtureProfile* MakeProfile(const std::vector<std::pair<obChannelType, bool>>& channels)
{
    auto* profile = new CFixtureProfile();
    for (const auto& entry : channels)
        AddTestChannel(profile->modes[0], entry.first, {}, entry.second);
    profile->Update();
    return profile;
}

// 2,000 RGB + dimmer fixtures and 200 16-bit moving heads spread over the universes (they
// overlap where the universes cannot hold them all, so the rendering work is the same at
// every universe count; `scale` multiplies both counts), 20 scenes of 4 steps over a
// fifth of the fixtures each: four
// highest-takes-precedence, two with a scene dimmer, one with live colour, one phased, and
// every other one in a cross-fade between steps. Two masters, 50 heads with inverted pan,
// a few live channels, and the output thread's buffer.
class CBenchShow
{
    // The show, unless the bench fills a main window's.
    std::unique_ptr<CShow> m_own;

public:
    // `target`: a show already sized for `universes` whose output goes elsewhere (a main
    // window's); null: a show of the bench's own. `scale` multiplies the fixture counts.
    explicit CBenchShow(int universes, CShow* target = nullptr, int scale = 1)
        : m_own(target ? nullptr : std::make_unique<CShow>())
        , show(target ? *target : *m_own)
        , m_old(pShow)
        , m_output(universes)
    {
        pShow = &show;
        if (m_own)
            show.InitDmxArrays(universes);
        std::fill(show.universeUsed.begin(), show.universeUsed.end(), 1);

        CFixtureProfile* rgb = MakeProfile(
            {{CHANNEL_DIMMER, false}, {CHANNEL_RED, false}, {CHANNEL_GREEN, false}, {CHANNEL_BLUE, false}});
        CFixtureProfile* head = MakeProfile({{CHANNEL_PAN, true}, {CHANNEL_TILT, true}, {CHANNEL_DIMMER, false},
                                             {CHANNEL_SHUTTER, false}, {CHANNEL_RED, false},
                                             {CHANNEL_GREEN, false}, {CHANNEL_BLUE, false},
                                             {CHANNEL_WHITE, false}, {CHANNEL_COLOR_WHEEL, false},
                                             {CHANNEL_GOBO_WHEEL, false}, {CHANNEL_GOBO_ROT, false},
                                             {CHANNEL_PRISM, false}, {CHANNEL_FOCUS, false},
                                             {CHANNEL_ZOOM, false}});
        show.profiles = {rgb, head};

        std::vector<int> next(static_cast<size_t>(universes), 0);
        QList<CFixture*> fixtures;
        const int rgbFixtures = kRgbFixtures * scale;
        for (int k = 0; k < (kRgbFixtures + kHeads) * scale; ++k) {
            CFixtureProfile* profile = k < rgbFixtures ? rgb : head;
            const int universe = k % universes;
            int& address = next[static_cast<size_t>(universe)];
            if (address + profile->GetNbChannels() > kChannels)
                address = 0;
            auto* fixture = new CFixture(address, universe, k + 1, -1, QString(), profile, false, false, 0);
            address += profile->GetNbChannels();
            show.globalGroup->fixtures.append(fixture);
            fixtures.append(fixture);
            if (k >= rgbFixtures && k % 4 == 0) {
                fixture->invertPan = true;
                show.invertingFixtures.append(fixture);
            }
        }
        show.inverting = true;
        show.UpdateFixtureChannels();

        CPage* page = show.pages.first();
        for (int s = 0; s < kScenes; ++s) {
            auto* scene = new CScene(QStringLiteral("Scene %1").arg(s));
            page->scenes.append(scene);
            scene->priority = s < 4 ? 0 : 1;
            scene->dimmer = s == 4 ? 75 : s == 5 ? 30 : 50;
            scene->liveColor = s == 6;
            scene->color = COBColor(255, 128, 0, 40);
            scene->phasing = s == 19 ? 50 : 0;
            for (int t = 0; t < kSteps; ++t) {
                auto* step = new CStep(scene, false, false);
                step->fadeTime = 2000;
                for (int k = s % 5; k < fixtures.size(); k += 5) {
                    CRecordRef levels = step->AddRecord(fixtures.at(k));
                    for (int i = 0; i < levels->nbChannels; ++i)
                        levels->SetLevel(i, static_cast<unsigned char>((k * 7 + i * 13 + t * 61 + s) & 0xFF));
                }
                scene->steps.append(step);
            }
            SPlaying playing;
            playing.scene = scene;
            playing.fading = s % 2 == 1;
            if (playing.fading) {
                playing.memorised = std::make_unique<CUniverseTable<unsigned char>>();
                playing.memorised->Allocate(universes, 40);
            }
            m_playing.push_back(std::move(playing));
        }
        m_pageBuffer.Allocate(universes, 0);

        for (int m = 0; m < 2; ++m) {
            auto* master = new CCustomChannel(CC_MASTER);
            master->value = m == 0 ? 25 : 80;
            for (int u = m; u < universes; u += 4) {
                QList<int> addresses;
                for (int a = 0; a < 64; ++a)
                    addresses.append(a * 3);
                master->universes.append(u);
                master->addresses.append(addresses);
            }
            show.customChannels.append(master);
        }
        for (int a = 0; a < 32; ++a) {
            show.liveFlags.Set(0, a * 5);
            show.liveLevels[0][a * 5] = 99;
        }
        if (m_own)
            show.dmxOutput = &m_output;
        for (const SPlaying& p : m_playing)
            m_records += p.scene->steps.first()->fixtLevels.size() * (p.fading ? 2 : 1);
    }
    ~CBenchShow()
    {
        if (m_own)
            show.dmxOutput = nullptr;
        pShow = m_old;
    }

    // The playback's share of a tick: every scene's current step into the scene layer, the
    // cross-fading ones through the page buffer and a blend from their memorised levels.
    void Render(int tick)
    {
        show.ResetDmxLevels();
        m_pageBuffer.Fill(0);
        const float ratio = float(tick % 50) / 50.0f;
        for (const SPlaying& p : m_playing) {
            CStep* step = p.scene->steps.at((tick / 10) % kSteps);
            if (!p.fading) {
                step->WriteDmxLevels(show.sceneLevels.Data(), true);
                continue;
            }
            step->WriteDmxLevels(m_pageBuffer.Data(), true);
            Blend(p, step, ratio);
        }
    }
    int Records() const { return m_records; }

    // The same scenes started on their page for the show's own tick: the cross-fading ones
    // keep their 2 s step fades, the others switch steps at once.
    void StartPlaying()
    {
        CPage* page = show.pages.first();
        for (const SPlaying& p : m_playing) {
            if (!p.fading)
                for (CStep* step : qAsConst(p.scene->steps))
                    step->fadeTime = 0;
            p.scene->UpdateLen();
            page->StartPlaying(p.scene, -1, -1, false, false, false);
        }
    }

    CShow& show;

private:
    struct SPlaying
    {
        CScene* scene = nullptr;
        bool fading = false;
        std::unique_ptr<CUniverseTable<unsigned char>> memorised;
    };

    void Blend(const SPlaying& p, const CStep* step, float ratio)
    {
        const bool htp = p.scene->priority == 0;
        for (const CRecordRef record : step->fixtLevels) {
            const int u = record->fixture->universe;
            const unsigned char* target = m_pageBuffer[u];
            const unsigned char* from = (*p.memorised)[u];
            const unsigned char* active = p.scene->activChannels[u];
            unsigned char* to = show.sceneLevels[u];
            const int end = std::min(record->fixture->address + record->nbChannels, kChannels);
            for (int a = record->fixture->address; a < end; ++a) {
                if (!active[a])
                    continue;
                int v = target[a];
                if (v != from[a])
                    v = static_cast<int>(v * ratio + (1.0f - ratio) * from[a]);
                to[a] = static_cast<unsigned char>(htp ? std::max<int>(to[a], v) : v);
            }
        }
    }

    CShow* m_old;
    CDmxUniverseBuffer m_output;
    CUniverseTable<unsigned char> m_pageBuffer;
    std::vector<SPlaying> m_playing;
    int m_records = 0;
};

// One timed tick, kept out of line so that a profiler sees each as one call.
template <typename Work>
[[gnu::noinline]] void TimedTick(Work& work, int tick)
{
    work(tick);
}

template <typename Work>
void RunTicks(benchmark::State& state, CBenchShow& bench, Work work)
{
    int tick = 0;
    long allocations = 0;
    long kept = 0;
    ResetCountedAllocations();
    for (auto _ : state) {
        SetCountingAllocations(true);
        TimedTick(work, tick++);
        SetCountingAllocations(false);
        kept += bench.show.sceneLayerKeep.Kept() ? 1 : 0;
        benchmark::DoNotOptimize(bench.show.outputLevels[0]);
    }
    allocations = CountedAllocations();
    PrintAllocationStacks("allocs/tick");
    if (CanCountAllocations())
        state.counters["allocs/tick"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["records"] = bench.Records();
    // The share of ticks whose scenes all held and took the last render.
    state.counters["kept"] = state.iterations() ? double(kept) / double(state.iterations()) : 0.0;
}
}

// The whole tick: rendering of the 20 scenes, then the composition and hand-over.
static void BM_CompositionTick(benchmark::State& state)
{
    CBenchShow bench(static_cast<int>(state.range(0)));
    RunTicks(state, bench, [&](int tick) {
        bench.Render(tick);
        bench.show.WriteDmxLevels();
    });
}
BENCHMARK(BM_CompositionTick)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

// The composition and hand-over alone, over layers rendered once.
static void BM_ComposeOnly(benchmark::State& state)
{
    CBenchShow bench(static_cast<int>(state.range(0)));
    bench.Render(0);
    RunTicks(state, bench, [&](int) { bench.show.WriteDmxLevels(); });
}
BENCHMARK(BM_ComposeOnly)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

// The show's own tick (every playing scene through its page, with its step cross-fades)
// and then the composition and hand-over, as the main window runs them every 25 ms.
static void BM_ShowTick(benchmark::State& state)
{
    CBenchShow bench(static_cast<int>(state.range(0)));
    bench.StartPlaying();
    RunTicks(state, bench, [&](int) {
        bench.show.OnTimer(25);
        bench.show.WriteDmxLevels();
    });
}
BENCHMARK(BM_ShowTick)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

// The same tick on a show four times as large: 8,800 fixtures (overlapping on 64
// universes, side by side on 128).
static void BM_ShowTickLarge(benchmark::State& state)
{
    CBenchShow bench(static_cast<int>(state.range(0)), nullptr, 4);
    bench.StartPlaying();
    RunTicks(state, bench, [&](int) {
        bench.show.OnTimer(25);
        bench.show.WriteDmxLevels();
    });
}
BENCHMARK(BM_ShowTickLarge)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

// The same tick with 25 ms between ticks, as the main window's timer runs it: the caches
// have gone cold in between, which back-to-back ticks hide.
static void BM_ShowTickSpaced(benchmark::State& state)
{
    CBenchShow bench(static_cast<int>(state.range(0)));
    bench.StartPlaying();
    // The ticks are of two kinds, those during the cross-fading scenes' 2 s step fades and
    // those of the 1 s holds between them, and the machine's wake-ups spread both: the
    // median and the slowest tenth are given beside the mean. The reserve keeps the
    // timing's own vector out of the tick's allocation count.
    std::vector<double> ticks;
    ticks.reserve(static_cast<size_t>(state.max_iterations));
    RunTicks(state, bench, [&](int) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        bench.show.OnTimer(25);
        bench.show.WriteDmxLevels();
        ticks.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    });
    std::sort(ticks.begin(), ticks.end());
    if (!ticks.empty()) {
        state.counters["median_us"] = ticks[ticks.size() / 2];
        state.counters["p90_us"] = ticks[ticks.size() * 9 / 10];
    }
}
BENCHMARK(BM_ShowTickSpaced)->Arg(64)->Iterations(200)->Unit(benchmark::kMicrosecond);

// The same tick after the caches were emptied by other work (a 64 MB sweep between ticks):
// what a tick costs when nothing of it is cached, steady where the spaced figure depends
// on what else the machine does in the 25 ms.
static void BM_ShowTickCold(benchmark::State& state)
{
    CBenchShow bench(static_cast<int>(state.range(0)));
    bench.StartPlaying();
    std::vector<unsigned char> sweep(64u << 20, 1);
    unsigned sum = 0;
    RunTicks(state, bench, [&](int) {
        state.PauseTiming();
        for (size_t i = 0; i < sweep.size(); i += 64)
            sum += ++sweep[i];
        benchmark::DoNotOptimize(sum);
        state.ResumeTiming();
        bench.show.OnTimer(25);
        bench.show.WriteDmxLevels();
    });
}
BENCHMARK(BM_ShowTickCold)->Arg(64)->Iterations(200)->Unit(benchmark::kMicrosecond);

// What the show's tick composes over 2,000 ticks (50 s: several passes of every scene, with
// plain fade-ins, fade-outs and restarts), as a checksum of every output universe of every
// tick: a change to the tick must leave it as it is.
static void BM_ShowTickOutput(benchmark::State& state)
{
    for (auto _ : state) {
        CBenchShow bench(static_cast<int>(state.range(0)));
        CPage* page = bench.show.pages.first();
        for (int s = 0; s < page->scenes.size(); ++s) {
            CScene* scene = page->scenes.at(s);
            scene->fadeInTime = s % 3 == 0 ? 1000 : 0;
            scene->fadeOutTime = s % 4 == 1 ? 1500 : 0;
        }
        bench.StartPlaying();
        std::uint32_t hash = 2166136261u;
        for (int tick = 0; tick < 2000; ++tick) {
            if (tick == 300 || tick == 1100)
                for (int s = 0; s < page->scenes.size(); s += 3)
                    page->StopPlaying(page->scenes.at(s), false, false, true, true, true);
            if (tick == 500 || tick == 1300)
                for (int s = 0; s < page->scenes.size(); s += 3)
                    page->StartPlaying(page->scenes.at(s), -1, -1, false, false, false);
            bench.show.OnTimer(25);
            bench.show.WriteDmxLevels();
            for (int u = 0; u < bench.show.outputLevels.Count(); ++u)
                for (int a = 0; a < kChannels; ++a)
                    hash = (hash ^ bench.show.outputLevels[u][a]) * 16777619u;
        }
        state.SetLabel("checksum " + std::to_string(hash));
    }
}
BENCHMARK(BM_ShowTickOutput)->Arg(4)->Arg(64)->Iterations(1)->Unit(benchmark::kMillisecond);

// The main window's whole tick (Dravik::OnTimer: blink, beat, the show's tick, composition
// and hand-over to the DMX thread, the queued input checks) over the show of the benches
// above, with its 20 scenes playing on the window's first page, on 25 ms of a virtual
// clock per tick. Offscreen, no window shown, no interface open.
namespace {

// The main window's set-up in a settings folder of its own: `universes` universes, no
// wizard page asked, the tests' MIDI fake. False (the bench skipped) without a folder.
bool BenchSetup(benchmark::State& state, const QTemporaryDir& dir, int universes, CFakeMidiSystem& midi,
                SDravikSetup& setup, const QString& moreSettings = QString())
{
    QFile settings(dir.filePath("Dravik.ini"));
    if (!dir.isValid() || !settings.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no settings folder");
        return false;
    }
    settings.write((QStringLiteral("NbUniverses=%1\nWizard=0|0|0|0|0\n").arg(universes) + moreSettings).toUtf8());
    settings.close();
    setup.settingsFile = dir.filePath("Dravik.ini");
    setup.effectsFile = dir.filePath("Dravik.eff");
    setup.midiBackend = &midi;
    setup.wizardFactory = [](QWidget* mainWnd) { return new CBenchWizard(mainWnd); };
    return true;
}

// Records when its watched widget is first shown.
class CFirstShow : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !shown) {
            shown = true;
            at = std::chrono::steady_clock::now();
        }
        return false;
    }
    bool shown = false;
    std::chrono::steady_clock::time_point at;
};

// Milliseconds since the launch: from OB_LAUNCH_NS (the wall clock in ns, as the script
// sets it just before starting the process), else since the process started by the
// kernel's count (10 ms steps).
double MsSinceLaunch()
{
    const QByteArray launch = qgetenv("OB_LAUNCH_NS");
    if (!launch.isEmpty()) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        return (double(now.tv_sec) * 1e9 + double(now.tv_nsec) - launch.toDouble()) / 1e6;
    }
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the program's name in parentheses; the start time is field 22.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double started = fields.size() > 19 ? fields.at(19).toDouble() / double(sysconf(_SC_CLK_TCK)) : 0;
    return (double(boot.tv_sec) + double(boot.tv_nsec) / 1e9 - started) * 1000.0;
}

} // namespace

// The main window from its making to its first show (offscreen, the start wizard asking
// nothing), once per process: launch_ms is from the process's launch to that show (run
// through benchmarks/first_show.sh for the launch itself and a median of fresh processes).
static void BM_MainWindowFirstShow(benchmark::State& state)
{
    QTemporaryDir dir;
    CFakeMidiSystem midi;
    SDravikSetup setup;
    if (!BenchSetup(state, dir, 4, midi, setup))
        return;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Dravik window(QString(), nullptr, setup);
        CFirstShow first;
        window.installEventFilter(&first);
        window.Init(false);
        // The show event comes within the call.
        window.QWidget::show();
        if (!first.shown) {
            state.SkipWithError("the main window was not shown");
            return;
        }
        const double launch = MsSinceLaunch();
        state.counters["launch_ms"] = launch;
        state.counters["window_ms"] = std::chrono::duration<double, std::milli>(first.at - start).count();
    }
}
BENCHMARK(BM_MainWindowFirstShow)->Iterations(1)->Unit(benchmark::kMillisecond);

namespace {
// Dravik's main window over `universes` universes on the bench's clock, its own timer
// and its output thread stopped: the bench ticks. No window when the set-up failed (the
// bench is skipped).
struct SBenchWindow
{
    SBenchWindow(benchmark::State& state, int universes, const QString& moreSettings = QString())
    {
        if (!BenchSetup(state, dir, universes, midi, setup, moreSettings))
            return;
        window = std::make_unique<Dravik>(QString(), nullptr, setup);
        window->Init(false);
        window->pTimer->stop();
        // The output thread paces itself on the program clock, which only the bench moves
        // here: it would go round without a pause, on the tick's own core when the bench is
        // pinned, and take the hand-over's lock from the tick on every turn. The tick hands
        // its frames over all the same.
        window->GetDmxThread()->Terminate();
    }

    QTemporaryDir dir;
    CFakeMidiSystem midi;
    SDravikSetup setup;
    CVirtualClock clock;
    CScopedOBClock scoped{&clock};
    std::unique_ptr<Dravik> window;
};
} // namespace

namespace {
// That window with the benches' show playing on its first page, its tick clock started.
struct SPlayingWindow
{
    SPlayingWindow(benchmark::State& state, int universes) : benchWindow(state, universes)
    {
        if (!benchWindow.window)
            return;
        bench = std::make_unique<CBenchShow>(universes, &benchWindow.window->show);
        bench->StartPlaying();
        benchWindow.window->OnTimer();  // starts the tick clock
    }
    // One tick of the window, 25 ms of the bench's clock after the last.
    void Tick()
    {
        benchWindow.clock.AdvanceMs(25);
        benchWindow.window->OnTimer();
    }
    SBenchWindow benchWindow;
    std::unique_ptr<CBenchShow> bench;
};
} // namespace

static void BM_MainWindowTick(benchmark::State& state)
{
    SPlayingWindow playing(state, static_cast<int>(state.range(0)));
    if (!playing.bench)
        return;
    const Dravik& window = *playing.benchWindow.window;
    RunTicks(state, *playing.bench, [&](int) { playing.Tick(); });
    // The scenes did reach the output.
    long lit = 0;
    for (int u = 0; u < window.show.outputLevels.Count(); ++u)
        lit += std::count_if(window.show.outputLevels[u], window.show.outputLevels[u] + kChannels,
                             [](unsigned char v) { return v != 0; });
    state.counters["lit channels"] = static_cast<double>(lit);
}
BENCHMARK(BM_MainWindowTick)->Arg(64)->Unit(benchmark::kMicrosecond);

// The same tick 25 ms of real time apart, as the window's timer runs it, and what it costs
// once the caches and the page walks have gone cold in the gap, side by side with ticks
// back to back: each round sleeps 25 ms, times one tick, then times the third of three ticks
// that follow at once. On a machine shared with other work the two are timed within the
// same few milliseconds, so their ratio holds where each figure alone moves with the load.
// The times are the thread's own processor time.
static void BM_MainWindowTickSpaced(benchmark::State& state)
{
    SPlayingWindow playing(state, static_cast<int>(state.range(0)));
    if (!playing.bench)
        return;
    std::vector<double> spaced;
    std::vector<double> together;
    spaced.reserve(static_cast<size_t>(state.max_iterations));
    together.reserve(static_cast<size_t>(state.max_iterations));
    const auto timedTick = [&] {
        timespec from{};
        timespec to{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &from);
        playing.Tick();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &to);
        return double(to.tv_sec - from.tv_sec) * 1e6 + double(to.tv_nsec - from.tv_nsec) / 1e3;
    };
    RunTicks(state, *playing.bench, [&](int) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        state.ResumeTiming();
        spaced.push_back(timedTick());
        timedTick();
        timedTick();
        together.push_back(timedTick());
    });
    std::sort(spaced.begin(), spaced.end());
    std::sort(together.begin(), together.end());
    if (!spaced.empty()) {
        state.counters["spaced_us"] = spaced[spaced.size() / 2];
        state.counters["back_to_back_us"] = together[together.size() / 2];
        state.counters["ratio"] = spaced[spaced.size() / 2] / together[together.size() / 2];
    }
}
BENCHMARK(BM_MainWindowTickSpaced)->Arg(64)->Iterations(400)->Unit(benchmark::kMicrosecond);

// The same tick with Dravik's window shown (offscreen) as a user watching the show has it:
// the fixtures window's plan with the show's fixtures drawn live in rows of 100, the faders
// tab on a page of 512 faders and the DMX levels monitor open, every tick followed by the
// event processing that paints them. Second argument 1: the scenes play and every tick
// repaints the three; 0: the show stands still and a tick has nothing to repaint. Third
// argument 0: the same window never shown, its ticks followed by the same event
// processing, the like to compare a shown window that has nothing to repaint with.
static void BM_MainWindowTickShown(benchmark::State& state)
{
    const int universes = static_cast<int>(state.range(0));
    const bool playing = state.range(1) != 0;
    const bool shown = state.range(2) != 0;
    SBenchWindow benchWindow(state, universes, QStringLiteral("NbChannels=512\n"));
    if (!benchWindow.window)
        return;
    Dravik& window = *benchWindow.window;
    CVirtualClock& clock = benchWindow.clock;

    CBenchShow bench(universes, &window.show);
    const QList<CFixture*>& fixtures = window.show.globalGroup->fixtures;
    for (int k = 0; k < fixtures.size(); ++k)
        fixtures.at(k)->groups.Set(0, QPoint((k % 100) * 22, (k / 100) * 22), 1.0f, FIXT_DRAW_LIVE);
    window.pFixturesWnd->UpdateGroup();
    window.resize(1600, 1000);
    if (shown)
        window.QWidget::show();
    window.OnTabChanged(1);
    if (shown)
        window.DmxLevels();
    if (playing)
        bench.StartPlaying();
    window.OnTimer();  // starts the tick clock
    // A window just shown settles over a few passes of events: each pass lays out the panes
    // the last one resized and deletes what it left for later. The program's event loop runs
    // them all before its first tick; one pass after each timed tick would leave them to the
    // first ticks, and a short run (under a profiler) would count them as the shown ticks'.
    for (int pass = 0; pass < 10; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Playing, the first universe's live levels move too, as a controller's faders would
    // move them (the faders page shows the live layer, not the scenes), and the window hears
    // of it as it does of such input.
    const auto moveLive = [&](int tick) {
        if (!playing)
            return;
        for (int a = 0; a < kChannels; ++a)
            window.show.SetLiveValue(0, a, static_cast<unsigned char>(a + tick));
        window.UpdateDmxLevels();
    };
    const auto tick = [&](int n) {
        moveLive(n);
        clock.AdvanceMs(25);
        window.OnTimer();
        QCoreApplication::processEvents();
    };
    // The plan's first live refresh after the window was shown repaints every item once,
    // none having read yet the colours it was painted with: a refresh period of ticks first.
    tick(0);
    tick(1);
    RunTicks(state, bench, tick);
    state.counters["fixtures"] = static_cast<double>(fixtures.size());
}
BENCHMARK(BM_MainWindowTickShown)
    ->ArgNames({"universes", "playing", "shown"})
    ->Args({64, 1, 1})
    ->Args({64, 0, 1})
    ->Args({64, 0, 0})
    ->Unit(benchmark::kMicrosecond);


namespace {
double CpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The time on a processor of this process's thread named `name` (the scheduler's account of
// it, to the nanosecond), 0 when there is none.
double ThreadRunMs(const QByteArray& name)
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name)
            continue;
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        return stat.open(QIODevice::ReadOnly) ? stat.readAll().split(' ').value(0).toDouble() / 1e6 : 0;
    }
    return 0;
}
} // namespace

// The whole program's processor time per output frame, as a user's machine spends it: Dravik's
// window (offscreen, not shown) with the show of the benches above playing on its own 25 ms
// timer, and the real output thread sending every universe by Art-Net to nodes of four
// output ports on loop-back, for `seconds` s of real time. The nodes are read by a thread
// whose own processor time is taken off. Run it inside `unshare -n`.
static void BM_OutputFrameCpu(benchmark::State& state)
{
    constexpr quint16 FramePort = 26803;
    const int universes = static_cast<int>(state.range(0));
    const int seconds = static_cast<int>(state.range(1));
    CArtNetRig rig(FramePort, universes, (universes + 3) / 4);
    if (!rig.ready) {
        state.SkipWithError("loop-back addresses not available (run inside unshare -n with lo up)");
        return;
    }
    rig.OneUniversePerPort(universes);
    QTemporaryDir dir;
    CFakeMidiSystem midi;
    SDravikSetup setup;
    if (!BenchSetup(state, dir, universes, midi, setup, QStringLiteral("DmxMode=1\n")))
        return;
    Dravik window(QString(), nullptr, setup);
    window.Init(false);
    CBenchShow bench(universes, &window.show);
    bench.StartPlaying();
    CDmxThread* thread = window.GetDmxThread();
    thread->SetArtNetManager(&rig.art);
    thread->SetArtNetOptions(universes, true, true);
    thread->UpdateSettings();
    thread->EnableArtNet();

    std::atomic<bool> stop{false};
    std::atomic<clockid_t> drainClock{CLOCK_THREAD_CPUTIME_ID};
    std::atomic<bool> drainReady{false};
    std::thread drain([&] {
        clockid_t clock{};
        pthread_getcpuclockid(pthread_self(), &clock);
        drainClock = clock;
        drainReady = true;
        while (!stop) {
            rig.farm.Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    while (!drainReady)
        std::this_thread::yield();
    double frameUs = 0;
    double mainUs = 0;
    double outputUs = 0;
    double frames = 0;
    for (auto _ : state) {
        const quint64 cycles = thread->GetCycleCount();
        const double output = ThreadRunMs("CDmxThread");
        const double process = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const double main = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        const double drained = CpuMs(drainClock);
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        frames = double(thread->GetCycleCount() - cycles);
        const double spent = CpuMs(CLOCK_PROCESS_CPUTIME_ID) - process - (CpuMs(drainClock) - drained);
        frameUs = frames > 0 ? spent * 1000.0 / frames : 0;
        mainUs = frames > 0 ? (CpuMs(CLOCK_THREAD_CPUTIME_ID) - main) * 1000.0 / frames : 0;
        outputUs = frames > 0 ? (ThreadRunMs("CDmxThread") - output) * 1000.0 / frames : 0;
    }
    stop = true;
    drain.join();
    state.counters["cpu_us/frame"] = frameUs;
    // Of which the GUI thread's (the tick and its timer).
    state.counters["gui_us/frame"] = mainUs;
    // And the output thread's (its cycles and their sends, the kernel's share included).
    state.counters["output_us/frame"] = outputUs;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_OutputFrameCpu)->Args({64, 60})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
