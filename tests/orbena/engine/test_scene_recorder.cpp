// Orbena's DMX recording through a real output thread over fake interfaces, its cycles
// driven here in virtual time: the samples become steps of the recording scene on the GUI
// thread, and the recording display follows.

#include <gtest/gtest.h>

#include <QThread>

#include <thread>

#include "devices/DmxThread.h"
#include "engine/SceneRecorder.h"
#include "support/DmxThreadKit.h"
#include "support/OrbenaFakeLinks.h"
#include "support/OrbenaShowKit.h"

namespace orbena {

namespace {

enum { IN = 1 };

// The main window's time display, noting the thread of every call.
class CTimeDisplay : public CFakeOrbenaHost
{
public:
    using CFakeOrbenaHost::CFakeOrbenaHost;
    void ShowRecordingTime(int ms) override
    {
        times << ms;
        threads << QThread::currentThread();
    }
    void RecordingStopped() override
    {
        ++stops;
        threads << QThread::currentThread();
    }
    QList<int> times;
    QList<QThread*> threads;
    int stops = 0;
};

class OrbenaSceneRecorder : public ::testing::Test, protected CDmxThreadBench
{
protected:
    OrbenaSceneRecorder() : CDmxThreadBench(SOFT_ORBENA)
    {
        show.show.recScene = new CScene(QStringLiteral("Rec"), 0, false);
        show.show.links.mainWnd = &display;
        thread.SetRecordSink(&recorder);
        device = fakes.Add(DEVICE_ETHERNET, IN, 0, IN, 1);
        device->bPolledInput = true;
        Input(1);
        thread.EnableDmx();
        thread.Cycle(0);
    }
    ~OrbenaSceneRecorder() override { show.show.links.mainWnd = nullptr; }

    void Input(int level) { fakes.SetInput(device, 0, DmxLevels({level})); }
    void Record(int period, bool stopTime = false, int seconds = 0, bool stopSteps = false, int steps = 0)
    {
        CDmxSettings s;
        s.recordPeriod = period;
        s.recordStopTime = stopTime;
        s.recordSeconds = seconds;
        s.recordStopSteps = stopSteps;
        s.recordSteps = steps;
        thread.SetSettings(s);
        thread.StartRecording();
    }
    // Cycles of 25 ms on another thread, then the hand-over on this one.
    void Run(int cycles)
    {
        std::thread output([&] {
            for (int i = 0; i < cycles; ++i)
                thread.Cycle(25);
        });
        output.join();
        thread.DeliverInput();
    }
    QList<int> Waits() const
    {
        QList<int> waits;
        for (const CStep* step : show.show.recScene->steps)
            waits << step->wait;
        return waits;
    }
    int Level(int step) const
    {
        const CStep* s = show.show.recScene->steps.at(step);
        return s->fixtLevels.isEmpty() ? -1 : s->fixtLevels.first()->GetLevel(0);
    }

    COrbenaTestShow show;
    CShowCallLog fakeLog;
    CTimeDisplay display{fakeLog};
    CSceneRecorder recorder{show.show};
    COBDevice* device = nullptr;
};

} // namespace

TEST_F(OrbenaSceneRecorder, StepsFromTheFirstRecordedInput)
{
    Record(210);
    // Nothing counts before the first input is recorded: no step, no time.
    Run(12);
    EXPECT_TRUE(show.show.recScene->steps.isEmpty());
    EXPECT_TRUE(display.times.isEmpty());

    Input(9);
    Run(1);
    ASSERT_EQ(show.show.recScene->steps.size(), 1);
    EXPECT_EQ(Level(0), 9);
    // 225 ms accumulated at the ninth cycle: a step time of 200, 25 carried.
    Run(8);
    Input(30);
    Run(1);
    EXPECT_EQ(Waits(), (QList<int>{40, 200}));
    EXPECT_EQ(Level(1), 30);
    Run(8);   // 25 + 200 = 225 again: the unchanged input lengthens the last step
    EXPECT_EQ(Waits(), (QList<int>{40, 400}));
    // From the cycle after the first input on.
    EXPECT_EQ(display.times.size(), 17);
    EXPECT_EQ(display.times.last(), 17 * 25);
    for (QThread* caller : display.threads)
        EXPECT_EQ(caller, QThread::currentThread());
    thread.StopRecording();
    thread.DeliverInput();
    EXPECT_EQ(display.stops, 1);
}

TEST_F(OrbenaSceneRecorder, StopsByDurationAndByStepCount)
{
    Record(40, true, 1);
    Input(9);
    Run(1);
    Run(39);
    EXPECT_TRUE(thread.IsRecording());
    Run(1);   // 40 cycles after the first input: 1000 ms
    EXPECT_FALSE(thread.IsRecording());
    EXPECT_EQ(display.stops, 1);

    qDeleteAll(show.show.recScene->steps);
    show.show.recScene->steps.clear();
    Record(40, false, 0, true, 3);
    for (int level : {20, 21, 22}) {
        EXPECT_TRUE(thread.IsRecording());
        Input(level);
        Run(2);
    }
    EXPECT_FALSE(thread.IsRecording());
    EXPECT_EQ(show.show.recScene->steps.size(), 3);
}

} // namespace orbena
