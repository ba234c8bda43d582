// Starting a large effect scene: its frames built by the worker match what the build in
// place makes, the copy plays from the first tick after they are ready, a stop cancels a
// start still building.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "playback/EffectFrames.h"
#include "playback/Step.h"
#include "support/EffectSceneKit.h"
#include "support/PixelChaseKit.h"

namespace {

// Holds the builds handed to the worker until the test runs them.
struct SHeldWork {
    void Install(CShow& show)
    {
        show.effectStarts.SetRunner([this](std::function<void()> task) { tasks.push_back(std::move(task)); });
    }
    void RunAll()
    {
        std::vector<std::function<void()>> run;
        run.swap(tasks);
        for (const auto& task : run)
            task();
    }
    std::vector<std::function<void()>> tasks;
};

// Everything a step holds, for comparing two builds.
struct SFrame {
    int fade, wait;
    QList<CSceneKit::SPlaced> records;
    bool operator==(const SFrame& o) const { return fade == o.fade && wait == o.wait && records == o.records; }
};

std::vector<SFrame> Frames(const CScene& scene)
{
    std::vector<SFrame> frames;
    for (const CStep* step : scene.steps)
        frames.push_back({step->fadeTime, step->waitTime, CSceneKit::Placed(step)});
    return frames;
}

// The same for large scenes, as one number.
quint64 FramesHash(const CScene& scene)
{
    quint64 hash = 1469598103934665603ull;
    auto mix = [&hash](quint64 v) { hash = (hash ^ v) * 1099511628211ull; };
    for (const CStep* step : scene.steps) {
        mix(quint64(step->fadeTime));
        mix(quint64(step->waitTime));
        for (int r = 0; r < step->RecordCount(); ++r) {
            mix(quint64(reinterpret_cast<quintptr>(step->Slot(r).fixture)));
            for (int i = 0; i < step->Slot(r).size; ++i)
                mix(step->Bytes(r)[i]);
        }
    }
    return hash;
}

QList<int> ActiveChannels(const CScene& scene, int universes)
{
    QList<int> active;
    for (int u = 0; u < universes; ++u)
        for (int a = 0; a < 512; ++a)
            if (scene.IsActivChannel(u, a))
                active.append(u * 512 + a);
    return active;
}

struct SBuildCase {
    const char* name;
    std::function<CEffect*()> effect;
    // Profile of the 40 fixtures: its channels in order, the fine flag for colours.
    std::vector<obChannelType> channels;
    bool fine;
    bool staticLevels;
};

CEffect* Rainbow()
{
    auto* chase = new CTrichroEffect(40);
    chase->trichroType = TRICHRO_RAINBOW;
    chase->number = 2;
    chase->size = 64;
    chase->hasFade = true;
    return chase;
}

CEffect* JumpingChase()
{
    auto* chase = static_cast<CTrichroEffect*>(Rainbow());
    chase->fadeTime = false;
    chase->intensity = 70;
    chase->saturation = 20;
    return chase;
}

CEffect* MovingGradient()
{
    auto* gradient = new CGradientEffect(3000);
    gradient->gradType = 1;
    return gradient;
}

const SBuildCase kBuildCases[] = {
    {"RGB chase", Rainbow, {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, false, false},
    {"jumping chase on dimmer, RGBW", JumpingChase,
     {CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE}, false, false},
    {"16-bit CMY chase", Rainbow, {CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW}, true, false},
    {"moving gradient", MovingGradient, {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, false, false},
    {"chase under static levels", Rainbow, {CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, false, true},
};

}  // namespace

// The worker's frames, play channels and active channels are the ones the build in place
// makes from the same effect and selection.
TEST(EffectStart, TheWorkersFramesAreTheOnesBuiltInPlace)
{
    for (const SBuildCase& c : kBuildCases) {
        SCOPED_TRACE(c.name);
        CEffectSceneKit kit(0);
        CFixtureProfile* profile =
            AddBuiltProfile(kit.show(), QStringLiteral("case.dpf"), 1, [&c](COBMode* mode) {
                for (obChannelType type : c.channels) {
                    const bool colour = type != CHANNEL_DIMMER && type != CHANNEL_WHITE;
                    AddTestChannel(mode, type, {}, c.fine && colour);
                }
            });
        const int width = profile->GetNbChannels();
        for (int i = 0; i < 40; ++i) {
            CFixture* fixture = kit.Patch(profile, i * width / 500, (i * width) % 500);
            fixture->selectedBeam.SelectAll();
            kit.fixtures.append(fixture);
        }
        kit.SelectRange(1, 40);
        CEffectScene* fx = kit.AddFx(c.effect());
        if (c.staticLevels) {
            fx->AddStaticLevel(profile, 0, 200);    // the dimmer
            fx->AddStaticLevel(profile, 1, 17);     // red: over the chase
            fx->AddStaticLevel(3, 7, 99);           // a raw channel
            kit.show().GetVirtualFixture(3, 7);
        }

        CEffectScene inPlace(*fx, false, true, true);
        inPlace.sourceScene = fx;
        ASSERT_TRUE(inPlace.StartPlaying(-1, -1, false, false));

        SHeldWork work;
        work.Install(kit.show());
        ASSERT_TRUE(kit.show().StartPlaying(fx, -1, -1));
        ASSERT_EQ(work.tasks.size(), 1u) << "40 cells go to the worker";
        work.RunAll();
        kit.Tick();
        const QList<CEffectScene*> copies = kit.Copies(fx);
        ASSERT_EQ(copies.size(), 1);
        const CEffectScene& built = *copies.first();

        ASSERT_GT(inPlace.steps.size(), 0);
        EXPECT_TRUE(Frames(built) == Frames(inPlace));
        EXPECT_EQ(built.playChannels, inPlace.playChannels);
        EXPECT_EQ(ActiveChannels(built, 4), ActiveChannels(inPlace, 4));
        EXPECT_EQ(built.effects.size(), 1);
        EXPECT_EQ(built.steps.first()->effect, built.GetEffect());
        EXPECT_EQ(built.GetEffect()->length, inPlace.GetEffect()->length);
    }
}

// Until the worker is done nothing of the copy plays and the other scenes go on; it plays
// from the first tick after. A stop of the selection before then cancels it, and so does
// the effect scene's removal.
TEST(EffectStart, ACopyPlaysFromTheFirstTickAfterItsFramesAndAStopBeforeCancelsIt)
{
    CTestShow test(8);
    CShow& show = test.show;
    show.Init();
    CPixelChaseKit kit(show, 200);
    CScene* fading = kit.AddFadingScene(show.curPage, kit.FreeUniverse(), 0);
    SHeldWork work;
    work.Install(show);
    show.OnTimer(25);

    ASSERT_TRUE(show.StartPlaying(kit.chase, -1, -1));
    ASSERT_EQ(work.tasks.size(), 1u);
    EXPECT_TRUE(show.IsSelectionEffectPlaying(kit.chase)) << "a start being built plays for the buttons";
    unsigned char before = show.sceneLevels[kit.FreeUniverse()][0];
    for (int i = 0; i < 3; ++i) {
        show.OnTimer(25);
        EXPECT_EQ(kit.PlayingChase(), nullptr);
        EXPECT_NE(show.sceneLevels[kit.FreeUniverse()][0], before) << "tick " << i;
        before = show.sceneLevels[kit.FreeUniverse()][0];
    }
    work.RunAll();
    EXPECT_EQ(kit.PlayingChase(), nullptr) << "bound by a tick, not by the worker";
    show.OnTimer(25);
    ASSERT_NE(kit.PlayingChase(), nullptr);
    EXPECT_EQ(kit.PlayingChase()->steps.size(), 4096);
    EXPECT_NE(show.sceneLevels[0][0] + show.sceneLevels[0][1] + show.sceneLevels[0][2], 0);
    EXPECT_TRUE(show.effectsPage->HasPlayingScene(kit.PlayingChase()));
    EXPECT_TRUE(show.curPage->HasPlayingScene(fading));

    // Stopped before its frames are ready, nothing of a second start ever plays.
    show.StopPlaying(kit.chase, true);
    show.OnTimer(25);
    ASSERT_TRUE(show.StartPlaying(kit.chase, -1, -1));
    EXPECT_TRUE(show.StopPlaying(kit.chase, false)) << "the selection's stop cancels the start";
    EXPECT_FALSE(show.IsSelectionEffectPlaying(kit.chase));
    work.RunAll();
    show.OnTimer(25);
    show.OnTimer(25);
    EXPECT_EQ(kit.PlayingChase(), nullptr);

    // The same for a toggling trigger's second press, and when the effect scene's copies
    // all go.
    ASSERT_TRUE(show.StartPlaying(kit.chase, -1, -1));
    EXPECT_FALSE(show.ShortCut(kit.chase, true, true)) << "toggled off, not started again";
    EXPECT_TRUE(show.effectStarts.IsEmpty());
    ASSERT_TRUE(show.StartPlaying(kit.chase, -1, -1));
    show.ReleasePlayingEffects();
    work.RunAll();
    show.OnTimer(25);
    EXPECT_EQ(kit.PlayingChase(), nullptr);
}

// Two starts keep their order: a later one finished first waits for the earlier one.
TEST(EffectStart, StartsAreBoundInTheOrderTheyWereMade)
{
    CTestShow test(8);
    CShow& show = test.show;
    show.Init();
    CPixelChaseKit kit(show, 100);
    SHeldWork work;
    work.Install(show);
    show.curGroup->selectedFixtures = kit.pixels.mid(0, 50);
    ASSERT_TRUE(show.StartPlaying(kit.chase, -1, -1));
    show.curGroup->selectedFixtures = kit.pixels.mid(40, 60);
    ASSERT_TRUE(show.StartPlaying(kit.chase, -1, -1));
    ASSERT_EQ(work.tasks.size(), 2u);
    work.tasks.back()();
    show.OnTimer(25);
    EXPECT_TRUE(show.playingEffects.isEmpty()) << "the later start waits for the earlier one";
    work.tasks.front()();
    work.tasks.clear();
    show.OnTimer(25);
    show.OnTimer(25);
    ASSERT_EQ(show.playingEffects.size(), 2);
    // The later start took the fixtures both share.
    EXPECT_EQ(show.playingEffects.first()->playingFixtures, kit.pixels.mid(0, 40));
    EXPECT_EQ(show.playingEffects.last()->playingFixtures, kit.pixels.mid(40, 60));
}

// On the real worker thread, with the show ticking and the selection changing meanwhile:
// the frames are those of the selection at the press (run under the thread sanitizer too).
TEST(EffectStart, TheWorkerThreadBuildsFromTheSnapshotWhileTheShowTicks)
{
    CTestShow test(8);
    CShow& show = test.show;
    show.Init();
    CPixelChaseKit kit(show, 300);
    kit.AddFadingScene(show.curPage, kit.FreeUniverse(), 0);
    CEffectScene inPlace(*kit.chase, false, true, true);
    inPlace.sourceScene = kit.chase;
    ASSERT_TRUE(inPlace.StartPlaying(-1, -1, false, false));

    ASSERT_TRUE(show.StartPlaying(kit.chase, -1, -1));
    for (int i = 0; i < 20; ++i) {
        show.OnTimer(25);
        // What a user does meanwhile: another selection, other beams.
        show.curGroup->selectedFixtures = kit.pixels.mid(i * 10, 10);
        kit.pixels.at(i)->selectedBeam.SelectAll();
    }
    show.effectStarts.WaitForWorker();
    show.OnTimer(25);
    ASSERT_NE(kit.PlayingChase(), nullptr);
    EXPECT_EQ(kit.PlayingChase()->steps.size(), inPlace.steps.size());
    EXPECT_EQ(FramesHash(*kit.PlayingChase()), FramesHash(inPlace));
    EXPECT_EQ(kit.PlayingChase()->playingFixtures, kit.pixels);
}
