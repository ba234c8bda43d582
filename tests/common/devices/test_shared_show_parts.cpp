// The show parts both programs build on: the DMX scene recorder, the fixtures' level sink
// and the stand-alone seam's shared answers, each on a small show of its own.

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include <memory>

#include "devices/SaShowSeam.h"
#include "devices/SceneRecording.h"
#include "fixtures/FixtureLevelSink.h"

namespace {

struct SFakeScene;

struct SFakeStep
{
    int fade = 0;
    int wait = 0;
    QList<int> universes;   // the universes whose levels it recorded, in order
    void RecordDmxLevels(SFakeScene*, int universe, const unsigned char*) { universes << universe; }
};

struct SFakeScene
{
    QList<SFakeStep*> steps;
    ~SFakeScene() { qDeleteAll(steps); }
};

// The program's part: which scene records, and what each change of steps does.
class CFakeRecorder : public TSceneRecorder<SFakeScene>
{
public:
    CFakeRecorder() : TSceneRecorder<SFakeScene>(Steps()) {}

    SFakeScene* scene = nullptr;
    QStringList calls;

private:
    SSteps Steps()
    {
        SSteps steps;
        // Reads the member when it is called, so a test can start recording by setting scene after
        // construction.
        steps.recorded = [this] { return scene; };
        steps.append = [this](SFakeScene* s, int fade, int wait, int universe, const unsigned char* levels) {
            auto* step = new SFakeStep{fade, wait, {}};
            step->RecordDmxLevels(s, universe, levels);
            s->steps.append(step);
            calls << QStringLiteral("steps");
        };
        steps.record = [this](SFakeScene* s, int universe, const unsigned char* levels) {
            // last() needs a step to exist, so the recorder has to check for one before it calls
            // this or lengthen.
            s->steps.last()->RecordDmxLevels(s, universe, levels);
            calls << QStringLiteral("levels");
        };
        steps.lengthen = [](SFakeScene* s, int ms) { s->steps.last()->wait += ms; };
        return steps;
    }
};

} // namespace

TEST(SceneRecording, SamplesBecomeStepsOfTheRecordedScene)
{
    CFakeRecorder recorder;
    const unsigned char levels[512] = {};
    // No scene records: everything is dropped.
    recorder.AddStep(0, 100, 0, levels);
    recorder.AddLevels(1, levels);
    recorder.ExtendWait(40);
    EXPECT_EQ(recorder.GetStepCount(), 0);
    EXPECT_TRUE(recorder.calls.isEmpty());

    SFakeScene scene;
    recorder.scene = &scene;
    // Levels and waits need a step to land on.
    recorder.AddLevels(1, levels);
    recorder.ExtendWait(40);
    EXPECT_TRUE(recorder.calls.isEmpty());

    // Only this sample makes a step. Universe 2 joins it, the two samples with null levels are
    // dropped, and the wait becomes 100 + 40 = 140, since 0 and -5 add nothing.
    recorder.AddStep(10, 100, 0, levels);
    recorder.AddStep(10, 100, 0, nullptr);   // a sample without levels
    recorder.AddLevels(2, levels);
    recorder.AddLevels(3, nullptr);
    recorder.ExtendWait(40);
    recorder.ExtendWait(0);
    recorder.ExtendWait(-5);
    ASSERT_EQ(recorder.GetStepCount(), 1);
    EXPECT_EQ(scene.steps[0]->fade, 10);
    EXPECT_EQ(scene.steps[0]->wait, 140);
    EXPECT_EQ(scene.steps[0]->universes, (QList<int>{0, 2}));
    EXPECT_EQ(recorder.calls, (QStringList{"steps", "levels"}));
}

namespace {

struct SFakeShow
{
    int universes = 2;
    unsigned char live[512] = {};
    unsigned char edit[512] = {};
    unsigned char output[512] = {};
};

// Given to the sink as a template argument, so the sink can reach the show through these static
// functions without knowing its fields.
struct SFakeLayers
{
    static int Universes(const SFakeShow& show) { return show.universes; }
    // The universe is ignored because the show has one array per layer, so writes to different
    // universes would land in the same place.
    static void SetLevel(SFakeShow& show, int, int address, unsigned char level, bool live)
    {
        (live ? show.live : show.edit)[address] = level;
    }
    static const unsigned char* Output(const SFakeShow& show, int universe)
    {
        // Universe 1 is within the count but has no output, which lets the test see that null is
        // passed on.
        return universe == 0 ? show.output : nullptr;
    }
};

} // namespace

TEST(ShowLevelSink, AnswersFromTheProgramsLayers)
{
    SFakeShow show;
    TShowLevelSink<SFakeShow, SFakeLayers> sink(show);
    // Declared after sink and so destroyed first, while the sink it was given still exists.
    CScopedFixtureLevelSink installed(&sink);
    IFixtureLevelSink* current = GetFixtureLevelSink();
    ASSERT_EQ(current, &sink);
    EXPECT_EQ(current->GetNbUniverses(), 2);
    current->SetShowLevel(0, 5, 200, true);
    current->SetShowLevel(0, 6, 100, false);
    EXPECT_EQ(show.live[5], 200);
    EXPECT_EQ(show.edit[6], 100);
    EXPECT_EQ(show.edit[5], 0);
    EXPECT_EQ(current->GetOutputLevels(0), show.output);
    EXPECT_EQ(current->GetOutputLevels(1), nullptr);
}

namespace {

// Has the name of the fake used by the other stand-alone tests but is a separate type, kept to
// this source by the unnamed namespace. Most overrides are fixed answers that fill the interface;
// the shared base is what the test examines.
class CFakeSaShow : public CSaShowSeam
{
public:
    // The base gets its arguments before ends and marks are initialised, so its constructor may
    // only hold on to them, and Allocate has to wait for the body. With two universes, 2 is the
    // first index without marks.
    CFakeSaShow() : CSaShowSeam(ends, marks) { marks.Allocate(2, 0); }
    int ends[SA_AREAS] = {-1, -1, -1, -1, -1};
    CUniverseTable<unsigned char> marks;

    bool GetSaAreaMode() const override { return false; }
    int GetSaAreaListCount() const override { return 0; }
    int GetSaAreaSize(int) const override { return 0; }
    ISaScene* GetSaAreaScene(int, int) const override { return nullptr; }
    ISaScene* GetSaStartScene(int) const override { return nullptr; }
    void SetSaStartScene(int, ISaScene*) override {}
    int GetSaNbUniverses() const override { return 2; }
    QList<CFixture*> GetSaFixtures() const override { return {}; }
    bool GetSaInvertPanTilt() const override { return false; }
    void UpdateStandAloneData() override {}
    void InitSaAreas() override {}
    int GetMaxChannel(int) const override { return 0; }
    bool Save(const QString&, QString&) override { return false; }
    void WriteInvPanTilt(unsigned char**) override {}
    void SetSaColorMode(bool) override {}
    void SetSaColor(const COBColor&) override {}
};

} // namespace

TEST(SaShowSeam, FlagsAreaEndsAndDimmerMarks)
{
    CFakeSaShow show;
    ISaShow& seam = show;
    EXPECT_TRUE(seam.GetSaMultiZoneWarning());
    EXPECT_FALSE(seam.GetSaConvertedTriggers());
    seam.SetSaMultiZoneWarning(false);
    seam.SetSaConvertedTriggers(true);
    EXPECT_FALSE(show.saMultiZoneWarning);
    EXPECT_TRUE(show.saConvertedTriggers);

    // The setter writes into the program's own ends array. Valid areas are 0 to 4; outside them a
    // write is dropped and a read gives -1, the same answer as for an area whose end was not set,
    // so callers cannot tell the two apart.
    seam.SetSaAreaEnd(1, 300);
    seam.SetSaAreaEnd(5, 900);    // outside the five areas: nothing
    seam.SetSaAreaEnd(-1, 900);
    EXPECT_EQ(show.ends[1], 300);
    EXPECT_EQ(seam.GetSaAreaEnd(1), 300);
    EXPECT_EQ(seam.GetSaAreaEnd(0), -1);
    EXPECT_EQ(seam.GetSaAreaEnd(5), -1);
    EXPECT_EQ(seam.GetSaAreaEnd(-1), -1);

    // Compares addresses: the seam hands out the row itself and not a copy, so later changes to
    // the marks show through the pointer.
    EXPECT_EQ(seam.GetSaDimmerMarks(1), show.marks[1]);
    EXPECT_EQ(seam.GetSaDimmerMarks(2), nullptr);
    EXPECT_EQ(seam.GetSaDimmerMarks(-1), nullptr);
}
