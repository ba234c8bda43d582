#include "links/ArtNetManager.h"
#include "devices/DmxThread.h"
#include "support/DmxThreadKit.h"
#include "frame/OBClock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

// Recording runs in the output cycle; the cycles are driven here with the milliseconds they
// stand for, and the recorded scene is the log of what reached the record sink.

namespace
{
enum { IN = 1 };

QByteArray ArtDmx(int physical, unsigned char level)
{
    QByteArray p(18 + 512, char(level));
    std::memcpy(p.data(), "Art-Net", 8);
    p[8] = 0x00;
    p[9] = 0x50;
    p[13] = char(physical);
    p[16] = 2;  // 512, high byte first
    p[17] = 0;
    return p;
}

// One interface reading input on both ports (universes 0 and 1), asked every pass.
class DmxRecording : public ::testing::Test, protected CDmxThreadBench
{
protected:
    DmxRecording()
    {
        thread.SetRecordSink(&scene);
        device = fakes.Add(DEVICE_ETHERNET, IN, 0, IN, 1);
        device->bPolledInput = true;
        Input(0, 1);
        Input(1, 2);
        thread.EnableDmx();
        thread.Cycle(0);  // the thread has read the input once
    }

    void Input(int port, int level) { fakes.SetInput(device, port, DmxLevels({level})); }

    void Record(const std::function<void(CDmxSettings&)>& change)
    {
        CDmxSettings s;
        change(s);
        thread.SetSettings(s);
        thread.StartRecording();
    }

    // Runs cycles of `elapsed` ms and returns what reached the scene since the last call.
    QStringList Run(int cycles, int elapsed = 25)
    {
        for (int i = 0; i < cycles; ++i)
            thread.Cycle(elapsed);
        thread.DeliverInput();
        const QStringList out = scene.log;
        scene.log.clear();
        return out;
    }

    CRecordLog scene;
    COBDevice* device = nullptr;
};
} // namespace

TEST_F(DmxRecording, FirstStepAtOnceOrAtTheFirstChange)
{
    struct Row
    {
        bool waitChange;
        bool fade;
        QStringList atStart;
        QStringList atChange;
    };
    const Row rows[] = {
        // At once: one step of every source universe, fading in 40 ms.
        {false, false, {"step f40 w0 u0 =1", "levels u1 =2"}, {"step f0 w40 u0 =9"}},
        {false, true, {"step f40 w0 u0 =1", "levels u1 =2"}, {"step f40 w0 u0 =9"}},
        // Waiting: nothing, and no time counted, until the input changes.
        {true, false, {}, {"step f0 w40 u0 =9"}},
        {true, true, {}, {"step f40 w0 u0 =9"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.waitChange << row.fade);
        Input(0, 1);
        Run(1);
        Record([&](CDmxSettings& s) {
            s.recordWaitChange = row.waitChange;
            s.recordFade = row.fade;
            s.recordPeriod = 40;
        });
        EXPECT_TRUE(thread.IsRecording());
        EXPECT_EQ(Run(0), row.atStart);
        // Unchanged input: a started recording lengthens its step, a waiting one stays idle.
        const QStringList idle = Run(8);
        EXPECT_EQ(idle.isEmpty(), row.waitChange) << idle.join(", ").toStdString();
        Input(0, 9);
        const QStringList changed = Run(row.waitChange ? 1 : 2);
        EXPECT_EQ(changed, row.atChange);
        thread.StopRecording();
        EXPECT_FALSE(thread.IsRecording());
        EXPECT_EQ(Run(1), QStringList{"stopped"});
    }
}

TEST_F(DmxRecording, UnchangedInputLengthensTheLastStepInUnitsOf40ms)
{
    Record([](CDmxSettings& s) { s.recordPeriod = 100; });
    EXPECT_EQ(Run(0).size(), 2);
    // Samples at 100, 200 and 300 ms; the step time is the sum rounded down to 40 ms, the
    // rest carried: 80, then 20 + 100 = 120, then 80.
    EXPECT_EQ(Run(12), (QStringList{"wait 80", "wait 120", "wait 80"}));
}

TEST_F(DmxRecording, ChangesMakeOneStepPerSampleWithinTheRecordingRange)
{
    for (bool fade : {false, true}) {
        SCOPED_TRACE(fade);
        Input(0, 1);
        Input(1, 2);
        Run(1);
        Record([&](CDmxSettings& s) {
            s.recordFade = fade;
            s.recordPeriod = 40;
            s.recordFirst[0] = 1;  // channel 1 of universe 0 is not recorded
        });
        Run(0);
        const QString time = fade ? "f40 w0" : "f0 w40";

        // A change inside the range of one universe: a step of the sample's 40 ms.
        fakes.SetInput(device, 0, DmxLevels({1, 5}));
        EXPECT_EQ(Run(2), QStringList{"step " + time + " u0 =1"});
        // Both universes in one sample: still one step.
        fakes.SetInput(device, 0, DmxLevels({1, 6}));
        Input(1, 7);
        EXPECT_EQ(Run(2), (QStringList{"step " + time + " u0 =1", "levels u1 =7"}));
        // Outside the range: no change, the step waits longer.
        fakes.SetInput(device, 0, DmxLevels({8, 6}));
        EXPECT_EQ(Run(2), QStringList{"wait 40"});
        thread.StopRecording();
        Run(0);
    }
}

TEST_F(DmxRecording, StopsAfterItsTimeOrItsNumberOfSteps)
{
    // One second: the 40th cycle of 25 ms ends it.
    Record([](CDmxSettings& s) {
        s.recordStopTime = true;
        s.recordSeconds = 1;
    });
    Run(39);
    EXPECT_TRUE(thread.IsRecording());
    EXPECT_EQ(Run(1).last(), QStringLiteral("stopped"));
    EXPECT_FALSE(thread.IsRecording());
    EXPECT_TRUE(Run(5).isEmpty());

    // Five steps in the scene, three of them there before.
    scene.stepsBefore = 3;
    scene.steps = 0;
    Record([](CDmxSettings& s) {
        s.recordStopSteps = true;
        s.recordSteps = 5;
    });
    Run(2);
    EXPECT_TRUE(thread.IsRecording()) << "4 steps";
    Input(0, 50);
    EXPECT_EQ(Run(2), (QStringList{"step f0 w40 u0 =50", "stopped"}));
    EXPECT_FALSE(thread.IsRecording());
    EXPECT_EQ(scene.GetStepCount(), 5);
}

TEST_F(DmxRecording, ArtNetInputIsHandedOnOrRecordedPacketByPacket)
{
    CArtNetManager art(Universes);
    thread.SetArtNetManager(&art);
    thread.SetArtNetOptions(Universes, true, true);
    CDmxSettings s;
    s.artNetIn = true;
    s.artInUniverse[0] = 2;
    s.artInUniverse[1] = 9;  // no show universe
    s.recordPeriod = 40;
    thread.SetSettings(s);
    const QHostAddress node(QStringLiteral("127.0.0.2"));
    Run(1);
    host.dmxUniverses.clear();

    // Two packets before the thread's cycle: the newer one is handed on, once.
    art.AnalysePacket(ArtDmx(0, 5), node);
    art.AnalysePacket(ArtDmx(0, 6), node);
    art.AnalysePacket(ArtDmx(1, 7), node);
    art.AnalysePacket(ArtDmx(16, 7), node);
    Run(1);
    EXPECT_EQ(host.dmxUniverses.count(2), 1);
    EXPECT_EQ(showInputData[2][0], 6);
    host.dmxUniverses.clear();

    // Recording takes the Art-Net ports as sources and sees every packet.
    thread.StartRecording();
    EXPECT_EQ(Run(0), QStringList{"step f40 w0 u2 =6"});
    for (int level : {7, 8}) {
        art.AnalysePacket(ArtDmx(0, static_cast<unsigned char>(level)), node);
        EXPECT_EQ(Run(2), QStringList{QStringLiteral("step f0 w40 u2 =%1").arg(level)});
    }
    EXPECT_TRUE(host.dmxUniverses.isEmpty()) << "nothing handed on while recording";
    thread.StopRecording();

    // Art-Net input not allowed: packets are ignored.
    thread.SetArtNetOptions(Universes, true, false);
    art.AnalysePacket(ArtDmx(0, 99), node);
    Run(1);
    EXPECT_EQ(thread.GetInputUniverse(2)[0], 8);
}
