// DMX recording end to end: an output thread fed with simulated input hands its samples to
// the recorder, which makes steps of the show's recorded scene from them.

#include <gtest/gtest.h>

#include "playback/SceneRecorder.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "support/DmxThreadKit.h"
#include "support/SceneKit.h"

namespace {
enum { IN = 1 };

class SceneRecorderTest : public ::testing::Test, protected CDmxThreadBench
{
protected:
    SceneRecorderTest()
    {
        fixture = kit.Patch(2, 0, 0);
        show.recordedScene = new CScene(QStringLiteral("Recording"));
        recorder.SetStoppedHandler([this]() { ++stops; });
        thread.SetRecordSink(&recorder);
        device = fakes.Add(DEVICE_ETHERNET, IN, 0, IN, 1);
        device->bPolledInput = true;
        Input(0, 1);
        Input(1, 2);
        thread.EnableDmx();
        thread.Cycle(0);
    }

    void Input(int port, int level) { fakes.SetInput(device, port, DmxLevels({level})); }
    void Record(const std::function<void(CDmxSettings&)>& change)
    {
        CDmxSettings s;
        s.recordPeriod = 40;
        change(s);
        thread.SetSettings(s);
        thread.StartRecording();
    }
    void Run(int cycles)
    {
        for (int i = 0; i < cycles; ++i)
            thread.Cycle(25);
        thread.DeliverInput();
    }
    QList<CStep*> Steps() const { return show.recordedScene->steps; }
    // The first level of each record of a step: the fixture's (universe 0) and a raw channel's.
    QMap<int, int> Levels(const CStep* step) const
    {
        QMap<int, int> levels;
        for (const CRecordRef record : step->fixtLevels)
            levels[record->fixture->universe] = record->GetLevel(0);
        return levels;
    }

    CSceneKit kit;
    CShow& show = kit.show();
    CSceneRecorder recorder{show};
    CFixture* fixture = nullptr;
    COBDevice* device = nullptr;
    int stops = 0;
};

TEST_F(SceneRecorderTest, SamplesBecomeStepsWithTheirTimesAndLevels)
{
    Record([](CDmxSettings& s) { s.recordFade = false; });
    Run(0);
    // The first step holds both input universes and fades in 40 ms.
    ASSERT_EQ(Steps().size(), 1);
    EXPECT_EQ(Steps().at(0)->fadeTime, 40);
    EXPECT_EQ(Steps().at(0)->waitTime, 0);
    EXPECT_EQ(Levels(Steps().at(0)), (QMap<int, int>{{0, 1}, {1, 2}}));
    EXPECT_EQ(Steps().at(0)->GetFixtLevels(fixture)->nbChannels, 2);

    // The sample's levels are recorded, not the show's input as it stands on delivery.
    Input(0, 9);
    Run(2);
    ASSERT_EQ(Steps().size(), 2);
    EXPECT_EQ(Steps().at(1)->fadeTime, 0);
    EXPECT_EQ(Steps().at(1)->waitTime, 40);
    EXPECT_EQ(Levels(Steps().at(1)), (QMap<int, int>{{0, 9}}));
    EXPECT_EQ(show.dmxInLevels[0][0], 0);

    // Two universes changed in one sample: one step holding both.
    Input(0, 3);
    Input(1, 4);
    Run(2);
    ASSERT_EQ(Steps().size(), 3);
    EXPECT_EQ(Levels(Steps().at(2)), (QMap<int, int>{{0, 3}, {1, 4}}));

    // Unchanged: the last step waits longer, by whole 40 ms units.
    Run(4);
    ASSERT_EQ(Steps().size(), 3);
    EXPECT_GT(Steps().at(2)->waitTime, 40);
    EXPECT_EQ(Steps().at(2)->waitTime % 40, 0);
    EXPECT_EQ(stops, 0);
    thread.StopRecording();
    Run(0);
    EXPECT_EQ(stops, 1);
}

TEST_F(SceneRecorderTest, AStepLimitCountsTheScenesStepsAndEndsTheRecording)
{
    CSceneKit::AddStep(*show.recordedScene, {});
    Record([](CDmxSettings& s) {
        s.recordFade = true;
        s.recordStopSteps = true;
        s.recordSteps = 3;
    });
    Run(0);
    EXPECT_TRUE(thread.IsRecording());
    Input(0, 7);
    Run(2);
    EXPECT_FALSE(thread.IsRecording());
    ASSERT_EQ(Steps().size(), 3);
    EXPECT_EQ(Steps().at(2)->fadeTime, 40);
    EXPECT_EQ(stops, 1);
}

TEST_F(SceneRecorderTest, NothingIsRecordedWithoutARecordedScene)
{
    delete show.recordedScene;
    show.recordedScene = nullptr;
    Record([](CDmxSettings&) {});
    Input(0, 5);
    Run(4);
    EXPECT_EQ(recorder.GetStepCount(), 0);
    thread.StopRecording();
    Run(0);
    EXPECT_EQ(stops, 1);
}

} // namespace
