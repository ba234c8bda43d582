// Both programs' main windows tick on the one tick clock: a timer that fires every 25.4 ms
// plays the show 25.4 ms further at each tick, not 25.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "playback/Scene.h"
#include "show/Page.h"
#include "support/ManualTickClock.h"
#include "support/SceneKit.h"
#include "support/ShowKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/OrbenaTickKit.h"

namespace {

// One program's started window, driven by the test: its tick, and the show time of a scene
// it plays for far longer than the test runs.
class IProgramRun
{
public:
    virtual ~IProgramRun() = default;
    virtual void Begin() = 0;
    virtual void End() = 0;
    // A tick `us` microseconds after the last one.
    virtual void Tick(qint64 us) = 0;
    virtual int ShowTime() const = 0;
};

// A program's window kit run by the table: its window ticks on the kit's own clock.
template <class Kit>
class CProgramRun : public Kit, public IProgramRun
{
public:
    void TestBody() override {}
    void End() override { this->TearDown(); }
    void Tick(qint64 us) override
    {
        this->clock.AdvanceUs(us);
        this->window->OnTimer();
    }
};

// Dravik's kit with the test's clock, as Orbena's tick kit has one.
class CDravikTickKit : public DravikWindowTest
{
protected:
    CManualTickClock clock;
    CScopedOBClock scoped{&clock};
    ScopedSoftwareType kind{SOFT_DRAVIK};
};

class CDravikRun : public CProgramRun<CDravikTickKit>
{
public:
    void Begin() override
    {
        SetUp();
        Dravik& w = StartedDriven();
        w.OnTimer();   // the tick clock on the test's time
        CShow& show = w.show;
        CFixture* dimmer = AddTestFixture(show, AddTestProfile(show, 1), 0, 0);
        show.UpdateFixtureChannels();
        show.UpdateShow(true, false);
        if (show.pages.isEmpty())
            show.AddPage(QStringLiteral("P1"));
        CPage* page = show.pages.first();
        scene = page->AddScene(QStringLiteral("S"), false);
        CStep* step = CSceneKit::AddStep(*scene, {{dimmer, {200}}});
        step->fadeTime = 0;
        step->waitTime = 100000;
        scene->loops = 0;
        scene->UpdateLen();
        page->ShortCut(scene, true, false, false);
        w.OnTimer();
    }
    int ShowTime() const override { return scene->sceneTime; }

private:
    CScene* scene = nullptr;
};

class COrbenaRun : public CProgramRun<OrbenaTickWindowTest>
{
public:
    void Begin() override
    {
        SetUp();
        StartTicking();
        scene = show->AddScene(0, 0, QStringLiteral("S"));
        orbena::AddTestStep(scene, 0, 100000, {{fixture, {200}}});
        scene->live = true;
        Play(scene);
        window->OnTimer();
    }
    int ShowTime() const override { return scene->clock; }

private:
    orbena::CScene* scene = nullptr;
};

} // namespace

TEST(MainWndTickClock, ThousandTicksOf25_4MsPlayTheShow25400Ms)
{
    const struct {
        const char* program;
        std::function<std::unique_ptr<IProgramRun>()> make;
    } programs[] = {
        {"Dravik", [] { return std::unique_ptr<IProgramRun>(new CDravikRun); }},
        {"Orbena", [] { return std::unique_ptr<IProgramRun>(new COrbenaRun); }},
    };
    for (const auto& program : programs) {
        SCOPED_TRACE(program.program);
        std::unique_ptr<IProgramRun> run = program.make();
        run->Begin();
        const int start = run->ShowTime();
        for (int i = 0; i < 1000; ++i)
            run->Tick(25400);
        EXPECT_EQ(run->ShowTime() - start, 25400);
        run->End();
    }
}
