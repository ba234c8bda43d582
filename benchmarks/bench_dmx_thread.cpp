#include <benchmark/benchmark.h>

#include "links/ArtNetManager.h"
#include "devices/DeviceManager.h"
#include "devices/DmxThread.h"
#include "support/ArtNetKit.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

// The output thread on its real clock over loop-back only: two network interfaces
// simulated by sockets on 127.0.0.2 and .3, an Art-Net sink on 127.0.0.4 that takes one
// ArtDmx per show universe and cycle. Reports the send interval seen at the second interface
// (one frame per cycle) and the packets per second that arrive. Run it inside `unshare -n`.

namespace {

constexpr quint16 DevicePort = 38800;  // the manager; the interfaces listen on 38801
constexpr quint16 ArtNetPort = 26800;
constexpr quint16 ArtNetRigPort = 26801;
constexpr int Cycles = 200;            // 5 s per run

int BindUdp(const char* address, quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const int size = 4 << 20;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    ::inet_pton(AF_INET, address, &at.sin_addr);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads the three sockets on a thread of its own, time-stamping the timed interface's frames.
class CReceiver
{
public:
    CReceiver(std::vector<int> fds, int timedFd) : m_fds(std::move(fds)), m_timed(timedFd)
    {
        m_thread = std::thread([this] { Run(); });
    }
    ~CReceiver()
    {
        m_stop = true;
        m_thread.join();
    }
    size_t Timed() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_times.size();
    }
    std::vector<double> Times() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_times;
    }
    long Packets() const { return m_packets; }

private:
    void Run()
    {
        std::vector<pollfd> polls;
        for (int fd : m_fds)
            polls.push_back({fd, POLLIN, 0});
        char buffer[2048];
        while (!m_stop) {
            if (::poll(polls.data(), polls.size(), 20) <= 0)
                continue;
            const double now =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
            for (const pollfd& p : polls) {
                if (!(p.revents & POLLIN))
                    continue;
                while (::recv(p.fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
                    ++m_packets;
                    if (p.fd == m_timed) {
                        std::lock_guard<std::mutex> lock(m_mutex);
                        m_times.push_back(now);
                    }
                }
            }
        }
    }

    std::vector<int> m_fds;
    int m_timed;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_packets{0};
    mutable std::mutex m_mutex;
    std::vector<double> m_times;
};

CNetworkDevice* AddInterface(CDeviceManager& m, const char* address, int universeA, int universeB)
{
    auto* d = new CNetworkDevice(QString::fromLatin1(address), DEVICE_ETHERNET, 1);
    d->nFailures = 0;
    d->nRoleA = 2;
    d->iUniverseA = universeA;
    d->nRoleB = universeB >= 0 ? 2 : 0;
    d->iUniverseB = universeB;
    m.AddDevice(d);
    return d;
}

double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

} // namespace

static void BM_DmxThreadOutput(benchmark::State& state)
{
    const int universes = int(state.range(0));
    const int cycles = int(state.range(1));
    const int if1 = BindUdp("127.0.0.2", DevicePort + 1);
    const int if2 = BindUdp("127.0.0.3", DevicePort + 1);
    const int sink = BindUdp("127.0.0.4", ArtNetPort);
    if (if1 < 0 || if2 < 0 || sink < 0) {
        state.SkipWithError("loop-back addresses not available (run inside unshare -n with lo up)");
        return;
    }

    CDeviceManager manager;
    manager.SetNetworkPorts(DevicePort, DevicePort + 1);
    manager.Connect(QStringLiteral("127.0.0.1"));
    AddInterface(manager, "127.0.0.2", 0, 1);
    AddInterface(manager, "127.0.0.3", 2, -1);

    CArtNetManager art(universes);
    CArtNetOptions options;
    options.port = ArtNetPort;
    options.broadcastAddress = QStringLiteral("127.0.0.4");
    art.SetOptions(options);
    art.Connect(QStringLiteral("127.0.0.1"));
    // A known node turns Art-Net on; broadcast mode sends to the sink whatever its ports.
    art.AddVirtualNode(CArtNetNode(0, QHostAddress(QStringLiteral("127.0.0.4")), QStringLiteral("Sink"),
                                   QStringLiteral("Sink"), true));

    CDmxThread thread(SOFT_DRAVIK, universes);
    thread.SetDeviceManager(&manager);
    thread.SetArtNetManager(&art);
    thread.SetArtNetOptions(universes, true, true);
    CDmxSettings settings;
    settings.dmxMode = 2;
    settings.artNetBroadcast = true;
    thread.SetSettings(settings);
    unsigned char levels[512];
    for (int u = 0; u < universes; ++u) {
        std::memset(levels, u, sizeof levels);
        thread.GetOutputBuffer().WriteUniverse(u, levels);
        thread.GetOutputBuffer().SetUniverseUsed(u, true);
    }
    thread.GetOutputBuffer().CommitFrame();
    thread.EnableArtNet();

    std::vector<double> times;
    long packets = 0;
    for (auto _ : state) {
        CReceiver receiver({if1, if2, sink}, if2);
        thread.start();
        while (receiver.Timed() < size_t(cycles) + 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        thread.Terminate();
        times = receiver.Times();
        packets = receiver.Packets();
    }
    ::close(if1);
    ::close(if2);
    ::close(sink);

    std::vector<double> intervals;
    for (size_t i = 1; i < times.size(); ++i)
        intervals.push_back(times[i] - times[i - 1]);
    if (intervals.empty()) {
        state.SkipWithError("nothing received");
        return;
    }
    const double seconds = (times.back() - times.front()) / 1000.0;
    // The long-run rate: 25.00 ms is exactly 40 frames/s.
    state.counters["mean_ms"] = (times.back() - times.front()) / double(intervals.size());
    state.counters["p50_ms"] = Percentile(intervals, 0.50);
    state.counters["p99_ms"] = Percentile(intervals, 0.99);
    state.counters["max_ms"] = *std::max_element(intervals.begin(), intervals.end());
    state.counters["min_ms"] = *std::min_element(intervals.begin(), intervals.end());
    state.counters["packets_per_s"] = seconds > 0 ? double(packets) / seconds : 0;
}
// Universes and cycles; the 1000-cycle run measures the mean interval.
BENCHMARK(BM_DmxThreadOutput)->Args({4, Cycles})->Args({64, Cycles})->Args({4, 1000})
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// GUI-thread calls into the Art-Net manager while the output thread sends to a full rig: 256
// nodes of four output ports on 127.0.0.2 and up (1,024 ArtDmx a cycle, drained by a thread
// of their own as real nodes would take them). `calls` calls spread out by 500 us, each
// timed; the figures are microseconds per call. Run it inside `unshare -n`.
template <class Call>
static void TimeArtNetGuiCallsUnderLoad(benchmark::State& state, int calls, Call call)
{
    constexpr int Universes = 4;
    CArtNetRig rig(ArtNetRigPort, Universes, ARTNET_MAX_NODES);
    if (!rig.ready) {
        state.SkipWithError("loop-back addresses not available (run inside unshare -n with lo up)");
        return;
    }
    CArtNetManager& art = rig.art;
    CDmxThread& thread = rig.thread;
    CArtNetNodeFarm& farm = rig.farm;

    std::vector<double> callUs;
    quint64 cycles = 0;
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::thread nodes([&] {
            while (!stop) {
                farm.Drain();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        thread.start();
        while (thread.GetCycleCount() < 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const quint64 firstCycle = thread.GetCycleCount();
        callUs.clear();
        for (int i = 0; i < calls; ++i) {
            const auto start = std::chrono::steady_clock::now();
            call(art);
            const auto end = std::chrono::steady_clock::now();
            callUs.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        cycles = thread.GetCycleCount() - firstCycle;
        thread.Terminate();
        stop = true;
        nodes.join();
    }
    state.counters["p50_us"] = Percentile(callUs, 0.50);
    state.counters["p90_us"] = Percentile(callUs, 0.90);
    state.counters["p99_us"] = Percentile(callUs, 0.99);
    state.counters["max_us"] = *std::max_element(callUs.begin(), callUs.end());
    state.counters["over_1ms"] = double(std::count_if(callUs.begin(), callUs.end(), [](double us) { return us > 1000; }));
    state.counters["cycles"] = double(cycles);
}

// A read of the node list: waits at most for the output thread's copy of its targets.
static void BM_ArtNetGuiCallUnderLoad(benchmark::State& state)
{
    int found = 0;
    TimeArtNetGuiCallsUnderLoad(state, 2000, [&found](CArtNetManager& art) { found += art.GetNbNodes(); });
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_ArtNetGuiCallUnderLoad)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A rebind (an interface change): swaps the sends' descriptor, never waits for the sends.
static void BM_ArtNetConnectUnderLoad(benchmark::State& state)
{
    bool bound = true;
    TimeArtNetGuiCallsUnderLoad(state, 500, [&bound](CArtNetManager& art) {
        bound = art.Connect(QStringLiteral("127.0.0.1")) && bound;
    });
    if (!bound)
        state.SkipWithError("a rebind failed");
}
BENCHMARK(BM_ArtNetConnectUnderLoad)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One cycle of the output thread sending Art-Net alone: `universes` universes to nodes of
// four output ports on loop-back (one ArtDmx per universe and cycle), the nodes drained by a
// thread of their own. The CPU time is the cycle's thread's, the kernel's share of the sends
// included. Run it inside `unshare -n`.
static void BM_OutputCycle(benchmark::State& state)
{
    constexpr quint16 CyclePort = 26802;
    const int universes = int(state.range(0));
    const int nodes = (universes + 3) / 4;
    CArtNetRig rig(CyclePort, universes, nodes);
    if (!rig.ready) {
        state.SkipWithError("loop-back addresses not available (run inside unshare -n with lo up)");
        return;
    }
    rig.OneUniversePerPort(universes);
    unsigned char levels[512];
    for (int u = 0; u < universes; ++u) {
        std::memset(levels, u + 1, sizeof levels);
        rig.thread.GetOutputBuffer().WriteUniverse(u, levels);
    }
    rig.thread.GetOutputBuffer().CommitFrame();
    std::atomic<bool> stop{false};
    std::thread drain([&] {
        while (!stop) {
            rig.farm.Drain();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (auto _ : state)
        rig.thread.Cycle(25);
    stop = true;
    drain.join();
    state.counters["packets/cycle"] = double(universes);
}
BENCHMARK(BM_OutputCycle)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

// One cycle's Art-Net with sync packets, as BM_OutputCycle at `universes` universes: the
// frame, the sequence step and its two sync packets in one hand-over (`together` 1), or the
// frame followed by the two syncs sent one by one (0). The syncs go to the rig's broadcast
// address, where a socket takes them as the nodes would. The CPU time is the sending
// thread's. Run it inside `unshare -n`.
static void BM_OutputCycleSync(benchmark::State& state)
{
    constexpr quint16 SyncPort = 26804;
    const int universes = int(state.range(0));
    const bool together = state.range(1) != 0;
    CArtNetRig rig(SyncPort, universes, (universes + 3) / 4);
    if (!rig.ready) {
        state.SkipWithError("loop-back addresses not available (run inside unshare -n with lo up)");
        return;
    }
    const int syncs = BindUdp("127.0.2.1", SyncPort);
    if (syncs < 0) {
        state.SkipWithError("the broadcast address is not available");
        return;
    }
    rig.OneUniversePerPort(universes);
    std::vector<SArtNetTarget> targets;
    rig.art.CollectDmxTargets(targets, universes);
    std::vector<unsigned char> levels(size_t(universes) * 512);
    for (int u = 0; u < universes; ++u)
        std::memset(levels.data() + size_t(u) * 512, u + 1, 512);
    const auto universe = [&](int u) { return levels.data() + size_t(u) * 512; };
    std::atomic<bool> stop{false};
    std::thread drain([&] {
        char buffer[64];
        while (!stop) {
            rig.farm.Drain();
            while (::recv(syncs, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (auto _ : state) {
        if (together) {
            rig.art.SendDmxCycle(targets, universe, true);
        } else {
            rig.art.SendDmxFrame(targets, universe);
            rig.art.IncreaseDmxSeqNumber(true);
        }
    }
    stop = true;
    drain.join();
    ::close(syncs);
    state.counters["packets/cycle"] = double(targets.size() + 2);
}
BENCHMARK(BM_OutputCycleSync)->Args({1, 0})->Args({1, 1})->Args({64, 0})->Args({64, 1})->Unit(benchmark::kMicrosecond);
