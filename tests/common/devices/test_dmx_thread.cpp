#include "links/ArtNetManager.h"
#include "devices/DmxThread.h"
#include "support/DmxThreadKit.h"
#include "frame/OBClock.h"
#include "devices/OBD2xx.h"
#include "support/ScriptedFtdi.h"
#include "support/SimInterfaceCodec.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <chrono>

#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The cycles are driven on the test's thread with the milliseconds they stand for, except
// where the thread itself runs: there in virtual time, so its 25 ms sleeps cost nothing.

namespace
{
enum { IN = 1, OUT = 2 };
constexpr int Universes = 4;

CArtNetNode VirtualNode(std::initializer_list<int> universes)
{
    CArtNetNode node(0, QHostAddress(QStringLiteral("127.0.0.9")), QStringLiteral("N"), QStringLiteral("N"), true);
    int port = 0;
    for (int u : universes) {
        CArtNetPort p(0, port++, Universes);
        p.m_iUniverse = u;
        node.m_ports.append(p);
    }
    return node;
}

class DmxThreadTest : public ::testing::Test, protected CDmxThreadBench
{
protected:
    void Settings(const std::function<void(CDmxSettings&)>& change)
    {
        CDmxSettings s = thread.GetSettings();
        change(s);
        thread.SetSettings(s);
    }
};
} // namespace

TEST_F(DmxThreadTest, OutputModeAndKnownNodeChooseWhatIsWritten)
{
    COBDevice* eth = fakes.Add(DEVICE_ETHERNET, OUT, 0);
    struct Row
    {
        int mode;
        bool node;
        bool interfaces;
        bool artNet;
    };
    const Row rows[] = {
        {0, true, true, false}, {1, true, false, true}, {2, true, true, true}, {3, true, false, false},
        {0, false, true, false}, {1, false, true, false}, {2, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << row.mode << " node " << row.node);
        CArtNetManager art(Universes);
        if (row.node)
            art.AddVirtualNode(VirtualNode({0}));
        CDmxThread t(SOFT_DRAVIK, Universes);
        t.SetDeviceManager(&manager);
        t.SetArtNetManager(&art);
        t.SetArtNetOptions(Universes, true, true);
        CDmxSettings s;
        s.dmxMode = row.mode;
        t.SetSettings(s);
        t.EnableArtNet();  // enables output too
        EXPECT_TRUE(t.IsOutputEnabled());
        EXPECT_EQ(t.IsArtNetOn(), row.node);

        fakes.Clear();
        const int sequence = art.GetSequence();
        t.Cycle(0);
        EXPECT_EQ(fakes.Count(eth) == 1, row.interfaces);
        EXPECT_EQ(art.GetSequence() != sequence, row.artNet);
    }
}

TEST_F(DmxThreadTest, ArtNetPeriodSumCarriesTheExcess)
{
    CArtNetManager art(Universes);
    art.AddVirtualNode(VirtualNode({0}));
    thread.SetArtNetManager(&art);
    struct Row
    {
        int period;
        int universes;
        bool outputAllowed;
        const char* sends; // per cycle; the first counts 0 ms, the others 25
    };
    const Row rows[] = {
        {40, 4, true, "001011011"},  // 5 of every 8 cycles
        {100, 4, true, "000010001"},
        {25, 4, true, "111111111"},
        {0, 4, true, "111111111"},
        {40, 0, true, "000000000"},  // no Art-Net universe
        {25, 4, false, "000000000"}, // output not allowed
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.period);
        CDmxThread t(SOFT_DRAVIK, Universes);
        t.SetArtNetManager(&art);
        t.SetArtNetOptions(row.universes, row.outputAllowed, true);
        CDmxSettings s;
        s.dmxMode = 1;
        s.artNetPeriod = row.period;
        t.SetSettings(s);
        t.EnableArtNet();
        std::string sends;
        for (int cycle = 0; cycle < 9; ++cycle) {
            const int before = art.GetSequence();
            t.Cycle(cycle == 0 ? 0 : 25);
            sends += art.GetSequence() != before ? '1' : '0';
        }
        EXPECT_EQ(sends, row.sends);
    }
}

TEST_F(DmxThreadTest, EveryPassWritesTheInterfacesAndWifiEverySecondPass)
{
    COBDevice* eth = fakes.Add(DEVICE_ETHERNET, OUT, 0, OUT, 1);
    COBDevice* wifi = fakes.Add(DEVICE_WIFI, OUT, 2);
    COBDevice* usb = fakes.Add(DEVICE_USB, OUT, 3);
    COBDevice* outside = fakes.Add(DEVICE_FTDI, OUT, Universes, OUT, -1);  // no show universe
    COBDevice* closed = fakes.Add(DEVICE_WIFI, OUT, 0);
    closed->nFailures = -1;
    Compose({{0, DmxLevels({10})}, {1, DmxLevels({11})}, {2, DmxLevels({12})}, {3, DmxLevels({13})}});
    thread.EnableDmx();
    fakes.Clear();

    std::vector<int> wifiPasses;
    for (int pass = 1; pass <= 6; ++pass) {
        const int before = fakes.Count(wifi);
        thread.Cycle(25);
        if (fakes.Count(wifi) != before)
            wifiPasses.push_back(pass);
    }
    EXPECT_EQ(fakes.Count(eth, 0, 0x10), 6);
    EXPECT_EQ(fakes.Count(eth, 1, 0x10), 6);
    EXPECT_EQ(fakes.Count(usb, 0, 0x10), 6);
    EXPECT_EQ(wifiPasses, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(fakes.Count(outside), 0);
    EXPECT_EQ(fakes.Count(closed), 0) << "a closed interface is re-probed, not written";
    EXPECT_EQ(closed->nFailures, -1 - 3) << "one re-probe count per Wi-Fi pass";

    // Each port carries its own universe, as composed.
    for (const CFakeInterfaces::Frame& f : fakes.Frames()) {
        const int universe = f.device == eth ? f.port : f.device == wifi ? 2 : 3;
        EXPECT_EQ(uchar(f.levels.at(0)), 10 + universe);
    }
}

TEST_F(DmxThreadTest, StandAloneTriggersAreAskedOnEveryEighthPass)
{
    struct Row
    {
        bool saTriggers;
        bool editMode;
        bool onlineTriggers;
        std::vector<int> asks;
    };
    const Row rows[] = {
        {true, false, true, {8, 16}},
        {false, false, true, {}},
        {true, true, true, {}},
        {true, false, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.saTriggers << row.editMode << row.onlineTriggers);
        CDeviceManager m;
        CFakeInterfaces f(m);
        CHostLog log;
        m.SetHost(&log);
        COBDevice* d = f.Add(DEVICE_ETHERNET, OUT, 0);
        d->bPolledInput = true;
        d->bOnlineTriggers = row.onlineTriggers;
        CDmxThread t(SOFT_DRAVIK, Universes);
        t.SetDeviceManager(&m);
        CDmxSettings s;
        s.saTriggers = row.saTriggers;
        t.SetSettings(s);
        t.SetEditMode(row.editMode);
        t.EnableDmx();
        std::vector<int> asks;
        for (int pass = 1; pass <= 16; ++pass) {
            const int before = f.Count(d, 0, 0x12);
            t.Cycle(25);
            if (f.Count(d, 0, 0x12) != before)
                asks.push_back(pass);
        }
        EXPECT_EQ(asks, row.asks);
        EXPECT_EQ(f.Count(d), 16) << "one write per pass, with or without the ask";
        t.DeliverInput();
        EXPECT_EQ(log.saTriggers.size(), int(row.asks.size()));
        for (const QString& received : log.saTriggers)
            EXPECT_EQ(received, QStringLiteral("1:5.6.7")) << "polled input flag and the three trigger bytes";
    }
}

TEST_F(DmxThreadTest, MergeKeepsTheHigherLevelAndRecordingStopsMergeAndHandOver)
{
    COBDevice* merging = fakes.Add(DEVICE_ETHERNET, OUT, 0, IN, 1);
    merging->bPolledInput = true;
    merging->bMerge = true;
    merging->nChannelsB = 3;
    COBDevice* input = fakes.Add(DEVICE_ETHERNET, IN, 2, IN, 3);
    input->bPolledInput = true;
    fakes.SetInput(merging, 1, DmxLevels({10, 200, 255, 255}));
    fakes.SetInput(input, 0, DmxLevels({42}));
    fakes.SetInput(input, 1, DmxLevels({43}));
    std::vector<int> merged;
    QObject::connect(&thread, &CDmxThread::mergeInOut, [&](int u) { merged.push_back(u); });
    Compose({{0, DmxLevels({200, 10, 0, 50})}});
    thread.EnableDmx();

    auto written = [&] {
        const std::vector<CFakeInterfaces::Frame> frames = fakes.Frames();
        for (auto f = frames.rbegin(); f != frames.rend(); ++f)
            if (f->device == merging && f->port == 0)
                return f->levels.left(4).toHex(' ');
        return QByteArray();
    };

    // 10 on B against 200 on A gives 200; the higher input wins, up to B's channel count.
    thread.Cycle(0);
    EXPECT_EQ(written(), QByteArray("c8 c8 ff 32"));
    EXPECT_EQ(merged, std::vector<int>{0});
    thread.DeliverInput();
    EXPECT_EQ(host.dmxUniverses, (QList<int>{3, 2})) << "merged input is not handed on; port B first";
    EXPECT_EQ(showInputData[2][0], 42);
    EXPECT_EQ(showInputData[3][0], 43);
    EXPECT_EQ(showInputData[1][1], 0) << "merged input stays with the thread";

    // While recording: the output as composed, and no input for the triggers.
    host.dmxUniverses.clear();
    fakes.SetInput(input, 0, DmxLevels({44}));
    thread.StartRecording();
    Compose({{0, DmxLevels({200, 10, 0, 50})}});
    thread.Cycle(25);
    EXPECT_EQ(written(), QByteArray("c8 0a 00 32"));
    EXPECT_EQ(merged, std::vector<int>{0});
    thread.DeliverInput();
    EXPECT_TRUE(host.dmxUniverses.isEmpty());
    EXPECT_EQ(showInputData[2][0], 42);
    EXPECT_EQ(thread.GetInputUniverse(2)[0], 44) << "the input is still read, for the recording";

    thread.StopRecording();
    thread.Cycle(25);
    thread.DeliverInput();
    EXPECT_EQ(host.dmxUniverses, (QList<int>{3, 2}));
    EXPECT_EQ(showInputData[2][0], 44);
    EXPECT_EQ(written(), QByteArray("c8 c8 ff 32"));
}

TEST_F(DmxThreadTest, UnaskedInputFramesMergeAndInvalidUniversesAreSkipped)
{
    // Interfaces that send their input unasked, without frames in this test: port B's last
    // input is merged again on every pass; a merge from or into no show universe changes
    // nothing.
    COBDevice* d = fakes.Add(DEVICE_FTDI, OUT, 0, IN, 1);
    d->bMerge = true;
    std::vector<int> merged;
    QObject::connect(&thread, &CDmxThread::mergeInOut, [&](int u) { merged.push_back(u); });
    thread.EnableDmx();
    Compose({{0, DmxLevels({1, 2})}});
    thread.Cycle(0);
    thread.Cycle(25);
    EXPECT_EQ(merged, (std::vector<int>{0, 0}));

    merged.clear();
    d->iUniverseB = -1;
    thread.Cycle(25);
    d->iUniverseA = 7;
    thread.Cycle(25);
    EXPECT_EQ(merged, std::vector<int>{0}) << "no show universe to merge into";
    EXPECT_EQ(fakes.Count(d, 0, 0x10), 3);
}

TEST_F(DmxThreadTest, PauseKeepsOutputOffUntilRestored)
{
    COBDevice* unasked = fakes.Add(DEVICE_USB, IN, 1, OUT, 0);  // takes the input switch
    COBDevice* eth = fakes.Add(DEVICE_ETHERNET, OUT, 2);
    auto inputSwitch = [&](COBDevice* d) {
        QByteArray states;
        for (const CFakeInterfaces::Frame& f : fakes.Frames())
            if (f.device == d && f.command == 0x60)
                states += char('0' + f.levels.at(0));
        return states;
    };

    thread.Cycle(0);
    EXPECT_EQ(fakes.Count(nullptr), 0) << "output starts disabled";
    thread.EnableDmx();
    EXPECT_EQ(inputSwitch(unasked), QByteArray("1"));
    thread.Cycle(0);
    EXPECT_EQ(fakes.Count(eth), 1);

    thread.DisableDmx();
    EXPECT_TRUE(thread.IsPaused());
    EXPECT_FALSE(thread.IsOutputEnabled());
    EXPECT_EQ(inputSwitch(unasked), QByteArray("10"));
    thread.EnableDmx();  // while paused: only wanted
    EXPECT_FALSE(thread.IsOutputEnabled());
    EXPECT_EQ(inputSwitch(unasked), QByteArray("10"));
    thread.Cycle(25);
    EXPECT_EQ(fakes.Count(eth), 1);

    thread.RestoreDmx();
    EXPECT_TRUE(thread.IsOutputEnabled());
    EXPECT_FALSE(thread.IsPaused());
    EXPECT_EQ(inputSwitch(unasked), QByteArray("101"));
    thread.Cycle(25);
    EXPECT_EQ(fakes.Count(eth), 2);

    // One interface: only its input is switched.
    thread.DisableDmx(eth);
    EXPECT_EQ(inputSwitch(unasked), QByteArray("101"));
    thread.RestoreDmx(eth);
    EXPECT_TRUE(thread.IsOutputEnabled());

    // A pause of a thread whose output was never wanted ends disabled.
    CDmxThread idle(SOFT_DRAVIK, Universes);
    idle.SetDeviceManager(&manager);
    idle.DisableDmx();
    idle.RestoreDmx();
    EXPECT_FALSE(idle.IsOutputEnabled());
    EXPECT_FALSE(idle.IsPaused());
}

// An FTDI interface that sends its input unasked: frames of port A and B and trigger frames.
TEST(DmxThreadUnasked, InputAndTriggerFramesOfAnInterfaceThatSendsThemUnasked)
{
    CVirtualClock clock{1000};
    CScopedOBClock clockScope{&clock};
    CScriptedFtdi ftdi;
    CScopedFtdiBackend ftdiScope{&ftdi};
    CSimInterfaceCodec codec{0};
    SScriptedFtdiDevice& dev = ftdi.Add("XK19000001", "XK DMX512");
    dev.onWrite = [&](const QByteArray& wire) {
        const QByteArray reply = codec.Respond(wire, true);
        return reply.isEmpty() ? std::vector<QByteArray>() : std::vector<QByteArray>{reply};
    };
    CDeviceManager manager;
    CHostLog host;
    manager.SetHost(&host);
    CFtdiDevice* d = manager.OpenFtdiDevice(-1, 0, 0x6001, true);
    ASSERT_NE(d, nullptr);
    d->nRoleA = OUT;
    d->iUniverseA = 0;
    d->nRoleB = IN;
    d->iUniverseB = 1;
    d->nChannelsB = 3;

    unsigned char inputData[Universes][512] = {};
    unsigned char* inputs[Universes] = {inputData[0], inputData[1], inputData[2], inputData[3]};
    CDmxThread thread(SOFT_DRAVIK, Universes);
    thread.SetDeviceManager(&manager);
    thread.SetInputUniverses(inputs);
    CDmxSettings s;
    s.saTriggers = true;
    thread.SetSettings(s);
    thread.EnableDmx();
    const QByteArray composed = DmxLevels({0, 50, 0, 0});
    thread.GetOutputBuffer().WriteUniverse(0, reinterpret_cast<const unsigned char*>(composed.constData()));
    thread.GetOutputBuffer().CommitFrame();
    auto lastOutput = [&] {
        for (int i = codec.requests.size() - 1; i >= 0; --i)
            if (codec.requests[i].Command() == 0x10)
                return codec.requests[i].payload.left(4).toHex(' ');
        return QByteArray();
    };

    // Port B: as many levels as the port takes, handed on.
    dev.Send({codec.BuildUnasked(0x11, 2, DmxLevels({10, 20, 30, 40}))});
    thread.Cycle(0);
    thread.DeliverInput();
    EXPECT_EQ(host.dmxUniverses, QList<int>{1});
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(inputData[1]), 4).toHex(' '), QByteArray("0a 14 1e 00"));

    // Merging: into port A's output of the same pass, not handed on; again on passes
    // without a frame.
    d->bMerge = true;
    dev.Send({codec.BuildUnasked(0x11, 2, DmxLevels({60, 20, 30, 40}))});
    thread.Cycle(25);
    EXPECT_EQ(lastOutput(), QByteArray("3c 32 1e 00"));
    thread.GetOutputBuffer().CommitFrame();
    thread.Cycle(25);
    EXPECT_EQ(lastOutput(), QByteArray("3c 32 1e 00"));
    thread.DeliverInput();
    EXPECT_EQ(host.dmxUniverses, QList<int>{1});

    // A trigger frame goes to the main window with its three bytes.
    dev.Send({codec.BuildUnasked(0x13, 0, QByteArray("\x01\x02\x03", 3))});
    thread.Cycle(25);
    thread.DeliverInput();
    EXPECT_EQ(host.saTriggers, QStringList{"0:1.2.3"});

    // Port A as the input: its frames, cut to what the frame holds.
    d->nRoleA = IN;
    d->iUniverseA = 2;
    d->nRoleB = 0;
    dev.Send({codec.BuildUnasked(0x11, 1, QByteArray("\x07\x08", 2))});
    inputData[2][2] = 99;
    thread.Cycle(25);
    thread.DeliverInput();
    EXPECT_EQ(host.dmxUniverses, (QList<int>{1, 2}));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(inputData[2]), 3).toHex(' '), QByteArray("07 08 00"));
}

// Transfers wait for their replies processing events, and an event may pause the output
// again while the pass lock is held by the same thread.
TEST_F(DmxThreadTest, PauseFromAnEventDuringATransferDoesNotHang)
{
    fakes.Add(DEVICE_USB, IN, 1);
    bool nested = false;
    fakes.onFrame = [&](const CFakeInterfaces::Frame& f) {
        if (f.command == 0x60 && f.levels.at(0) == 1 && !nested) {
            nested = true;
            thread.DisableDmx();
        }
    };
    thread.EnableDmx();
    EXPECT_TRUE(nested);
    EXPECT_TRUE(thread.IsPaused());
    EXPECT_FALSE(thread.IsOutputEnabled()) << "the pause holds";
    thread.RestoreDmx();
    EXPECT_TRUE(thread.IsOutputEnabled());
}

// ---- The thread itself ----

TEST_F(DmxThreadTest, NoFrameLeavesAfterDisableDmxReturns)
{
    COBDevice* d = fakes.Add(DEVICE_FTDI, OUT, 0, OUT, 1);  // port B first, then port A
    std::atomic<bool> gateArmed{false};
    std::atomic<bool> inGate{false};
    std::atomic<bool> released{false};
    fakes.onFrame = [&](const CFakeInterfaces::Frame& f) {
        if (f.port == 1 && gateArmed.exchange(false)) {
            inGate = true;
            while (!released)
                std::this_thread::yield();
        }
    };
    thread.EnableDmx();
    thread.start();
    ASSERT_TRUE(WaitFor([&] { return fakes.sent >= 10; }));

    // Caught in the middle of a pass; the pass is let go by an event the waiting GUI thread
    // processes, as a network reply would be.
    gateArmed = true;
    ASSERT_TRUE(WaitFor([&] { return inGate.load(); }));
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { released = true; }, Qt::QueuedConnection);
    thread.DisableDmx();
    const int atReturn = fakes.sent;
    const std::vector<CFakeInterfaces::Frame> frames = fakes.Frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back().port, 0) << "the running pass ended before DisableDmx returned";

    const quint64 cycles = thread.GetCycleCount();
    ASSERT_TRUE(WaitFor([&] { return thread.GetCycleCount() >= cycles + 20; }));
    thread.Terminate();
    EXPECT_FALSE(thread.isRunning());
    EXPECT_EQ(fakes.sent.load(), atReturn);
    EXPECT_EQ(fakes.Count(d) % 2, 0) << "whole passes only";
}

namespace
{
QStringList g_messages;
std::function<void()> g_onMessage;
void KeepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_messages.append(text);
    if (g_onMessage)
        g_onMessage();
}

} // namespace

// A thread slow to stop is waited for, never killed: past five seconds of the program clock
// it is said once, and the pass that held it still runs to its end.
TEST_F(DmxThreadTest, TerminateWaitsForAThreadSlowToStopAndNeverKillsIt)
{
    const QtMessageHandler previous = qInstallMessageHandler(KeepMessage);
    g_messages.clear();

    // Straight after start, and from a running loop.
    thread.start();
    thread.Terminate();
    EXPECT_FALSE(thread.isRunning());
    thread.EnableDmx();
    fakes.Add(DEVICE_ETHERNET, OUT, 0);
    thread.start();
    ASSERT_TRUE(WaitFor([&] { return thread.GetCycleCount() >= 3; }));
    thread.Terminate();
    EXPECT_FALSE(thread.isRunning());
    const QString deadlock = QStringLiteral("DMX thread deadlock detected!!!");
    EXPECT_FALSE(g_messages.contains(deadlock));

    // A pass that goes on while the program clock runs past the budget; it is let go only
    // once the report has been made (a killed thread would never end its pass).
    std::atomic<bool> release{false};
    std::atomic<bool> passEnded{false};
    g_onMessage = [&] { release = true; };
    fakes.onFrame = [&](const CFakeInterfaces::Frame&) {
        while (!release) {
            clock.AdvanceMs(10);
            std::this_thread::yield();
        }
        passEnded = true;
    };
    const int sentBefore = fakes.sent;
    thread.start();
    ASSERT_TRUE(WaitFor([&] { return fakes.sent > sentBefore; }));
    const quint64 cycles = thread.GetCycleCount();
    thread.Terminate();
    g_onMessage = nullptr;
    EXPECT_FALSE(thread.isRunning());
    EXPECT_TRUE(passEnded);
    EXPECT_GT(thread.GetCycleCount(), cycles) << "the pass ran to its end";
    EXPECT_EQ(g_messages.count(deadlock), 1);
    qInstallMessageHandler(previous);
}

// A pass waiting for a reply that reaches it through the GUI thread's events, as a network
// interface's answer does (the GUI thread's socket reads it), while its polls move the
// program clock: stopping the thread keeps those events running, so the pass gets its reply
// and ends. Before, the stop waited without them; the pass could only wait out its reply
// time-out, and the stop's budget, on the same clock, killed the thread first.
TEST_F(DmxThreadTest, StoppingLetsAPassTakeItsReplyFromTheGuiThread)
{
    fakes.Add(DEVICE_ETHERNET, OUT, 0);
    std::atomic<bool> armed{false};
    std::atomic<bool> waiting{false};
    std::atomic<bool> replied{false};
    std::atomic<bool> timedOut{false};
    fakes.onFrame = [&](const CFakeInterfaces::Frame&) {
        if (!armed.exchange(false))
            return;
        waiting = true;
        // The real poll's bound stands in for the reply time-out: reached only if no event
        // runs for it, whatever the machine's load.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!replied) {
            if (std::chrono::steady_clock::now() > end) {
                timedOut = true;
                break;
            }
            OBClock().SleepMs(10);
            std::this_thread::yield();
        }
    };
    thread.EnableDmx();
    thread.start();
    ASSERT_TRUE(WaitFor([&] { return fakes.sent >= 3; }));
    armed = true;
    ASSERT_TRUE(WaitFor([&] { return waiting.load(); }));
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { replied = true; }, Qt::QueuedConnection);
    thread.Terminate();
    EXPECT_FALSE(thread.isRunning());
    EXPECT_TRUE(replied);
    EXPECT_FALSE(timedOut);
}

namespace
{
// Virtual time that keeps what the thread asked to sleep.
class CSleepLog : public CVirtualClock
{
public:
    using CVirtualClock::CVirtualClock;
    void SleepUs(qint64 us) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            sleeps.push_back(us);
        }
        CVirtualClock::SleepUs(us);
    }
    std::mutex mutex;
    std::vector<qint64> sleeps;
};
} // namespace

TEST_F(DmxThreadTest, CyclesWakeOnATwentyFiveMillisecondGrid)
{
    CSleepLog paced(1000);
    CScopedOBClock scope(&paced);
    CArtNetManager art(Universes);
    art.AddVirtualNode(VirtualNode({0}));
    thread.SetArtNetManager(&art);
    thread.SetArtNetOptions(Universes, true, true);
    Settings([](CDmxSettings& s) {
        s.dmxMode = 2;
        s.artNetPeriod = 40;
    });
    thread.EnableArtNet();
    fakes.Add(DEVICE_ETHERNET, OUT, 0);

    // Passes of 7 ms, then of 30 ms; each notes the Art-Net frames sent before it.
    std::vector<int> artNetBefore;
    fakes.onFrame = [&](const CFakeInterfaces::Frame&) {
        artNetBefore.push_back(art.GetSequence());
        paced.AdvanceMs(artNetBefore.size() <= 10 ? 7 : 30);
    };
    thread.start();
    ASSERT_TRUE(WaitFor([&] { return fakes.sent >= 17; }));
    thread.Terminate();

    std::vector<qint64> sleeps;
    {
        std::lock_guard<std::mutex> lock(paced.mutex);
        sleeps = paced.sleeps;
    }
    ASSERT_GE(sleeps.size(), 16u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(sleeps[size_t(i)], 18000) << "cycle " << i;
    // A cycle of 30 ms misses its deadline: it still sleeps, up to the next grid point.
    for (int i = 11; i < 16; ++i)
        EXPECT_EQ(sleeps[size_t(i)], 20000) << "cycle " << i;
    // Art-Net every 40 ms out of 25 ms cycles: the first cycle counts 0 ms, then each 25.
    EXPECT_EQ(std::vector<int>(artNetBefore.begin(), artNetBefore.begin() + 10),
              (std::vector<int>{0, 0, 0, 1, 1, 2, 3, 3, 4, 5}));
    // Cycles of 50 ms from then on: each one sends (every 40 ms).
    EXPECT_EQ(artNetBefore[16] - artNetBefore[11], 5);
}
