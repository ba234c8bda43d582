// The gradient player's timing: which step's time the first fade runs over, and steps of
// no time.

#include <gtest/gtest.h>

#include "effects/GradientPlayer.h"
#include "fixtures/Fixture.h"
#include "support/FixtureKit.h"
#include "support/GeneratorKit.h"

namespace {

// One beam whose frames are red 0, 200, 100; the steps last `times`.
struct PlayerFixture {
    ProfileBuilder builder;
    std::unique_ptr<CFixture> fixture;
    CEffectGenerator gen;
    CGradientPlayer player{&gen};

    explicit PlayerFixture(const QList<int>& times)
    {
        builder.Add(CHANNEL_RED);
        fixture = std::make_unique<CFixture>(0, 0, 1, -1, QStringLiteral("F"), builder.Sort(), false, false, 0);
        CGradientEffect* gradient = MakeGradient(1);
        gen.SetEffect(gradient);
        gen.stepCount = 3;
        gradient->segmentTimes = times;
        CColorEffectFixture* record = gen.colorFixtures.at(0);
        record->fixture = fixture.get();
        record->beam = 0;
        record->outRed = QByteArray("\x00\xc8\x64", 3);
        record->outGreen = record->outBlue = record->outWhite = QByteArray(3, 0);
    }
    // The red the player writes after one tick of `elapsed` ms.
    int Tick(int elapsed)
    {
        int red = -1;
        player.Play(true, elapsed, [&](const CColorEffectFixture*, const COBColor& c) { red = c.r; });
        return red;
    }
};

TEST(GradientPlayerTest, FirstFadeRunsOverTheStepRestartNames)
{
    PlayerFixture f({100, 400, 100});
    f.player.Restart(1);
    EXPECT_EQ(f.player.stepTime, 400);
    EXPECT_EQ(f.Tick(200), 100);  // half of 0 -> 200
    f.player.Restart(0);
    EXPECT_EQ(f.player.stepTime, 100);
    EXPECT_EQ(f.Tick(50), 100);
    EXPECT_EQ(f.Tick(50), 200);  // the step is over: step 1 as it is
    EXPECT_EQ(f.player.curStep, 1);
}

TEST(GradientPlayerTest, StepsOfNoTimePlayTheirFrameAsItIs)
{
    PlayerFixture f({0, 0, 0});
    f.player.Restart(0);
    EXPECT_EQ(f.Tick(0), 200);
    EXPECT_EQ(f.player.stepTime, 0);
    EXPECT_EQ(f.Tick(0), 100);
    EXPECT_EQ(f.Tick(0), 0);
}

}  // namespace
