// The small rules both programs' effect editors share: figure points, speed tiles, video
// suffixes, the type tables and the curve groups.

#include <gtest/gtest.h>

#include "effects/CurveEffect.h"
#include "effects/Effect.h"
#include "effects/EffectSpeed.h"
#include "effects/EffectTypeTables.h"
#include "effects/PanTiltShapes.h"
#include "effects/VideoFiles.h"
#include "fixtures/OBTypes.h"

namespace {

TEST(EffectRules, FigurePoints)
{
    // In these rows the star and the lines keep the chosen count, even 2 or 3. The vertical eight
    // drops an odd count to the even one below (5 to 4, 7 to 6), circle and vortex raise 2 and 3
    // to 4, and the horizontal eight turns 3 into 4 and 9 into 8.
    const struct {
        int shape, chosen, accepted;
    } accepted[] = {
        {PT_SHAPE_VERT_EIGHT, 5, 4}, {PT_SHAPE_VERT_EIGHT, 7, 6}, {PT_SHAPE_HORZ_EIGHT, 3, 4},
        {PT_SHAPE_CIRCLE, 2, 4},     {PT_SHAPE_STAR, 2, 2},       {PT_SHAPE_VORTEX, 3, 4},
        {PT_SHAPE_LINES, 3, 3},      {PT_SHAPE_HORZ_EIGHT, 9, 8},
    };
    for (const auto& c : accepted)
        EXPECT_EQ(AcceptedPoints(c.shape, c.chosen), c.accepted) << c.shape << " " << c.chosen;
    EXPECT_EQ(ProposedPoints(PT_SHAPE_VERT_EIGHT), 16);
    EXPECT_EQ(ProposedPoints(PT_SHAPE_CROSS), 4);
    EXPECT_EQ(ProposedPoints(PT_SHAPE_RANDOM), 5);
    EXPECT_EQ(ShapeTitle(PT_SHAPE_HORZ_EIGHT), "H8");
    // The number 42 gets the same title as the random figure.
    EXPECT_EQ(ShapeTitle(PT_SHAPE_RANDOM), ShapeTitle(42));
    // Zero and negative times are replaced by 40 ms. This is no lower limit: 1 ms is kept below.
    for (int ms : {0, -5})
        EXPECT_EQ(AcceptedStepTime(ms), 40) << ms;
    EXPECT_EQ(AcceptedStepTime(1), 1);
    EXPECT_EQ(AcceptedStepTime(600), 600);
}

TEST(EffectRules, SpeedTiles)
{
    // The three values fit (first argument - speed) x 40 ms: 20 x 40 = 800, 1 x 40 = 40 and 10 x
    // 40 = 400.
    EXPECT_EQ(SpeedStepTime(21, 1), 800);
    EXPECT_EQ(SpeedStepTime(21, 20), 40);
    EXPECT_EQ(SpeedStepTime(11, 1), 400);
    // The way back from time to speed must be exact, so no two of the 20 tiles may share a step
    // time.
    for (int speed = 1; speed <= 20; ++speed)
        EXPECT_EQ(StepTimeSpeed(21, SpeedStepTime(21, speed)), speed);
}

TEST(EffectRules, VideoSuffixesInAnyCase)
{
    for (const char* name : {"a.avi", "b.MKV", "/x/y.Mp4", "c.divx", "d.swf"})
        EXPECT_TRUE(IsVideoFile(QString::fromLatin1(name))) << name;
    // Only a real last suffix counts: "avi" has no dot, and "c.avi.txt" ends in another suffix.
    for (const char* name : {"a.gif", "b.png", "avi", "c.avi.txt", ""})
        EXPECT_FALSE(IsVideoFile(QString::fromLatin1(name))) << name;
    EXPECT_EQ(VideoPatterns().split(' ').size(), 14);
    EXPECT_TRUE(VideoPatterns().startsWith("*.avi *.m4v *.mov"));
}

TEST(EffectRules, MatrixVerticalFlagFollowsTheFourWayDirection)
{
    for (int type = 0; type < kMatrixTypeCount; ++type) {
        const SMatrixTypeCtrls& t = kMatrixTypeCtrls[type];
        // Tubes are the one type that is vertical whatever its direction count.
        EXPECT_EQ(t.vertical, t.direction == 4 || type == MATRIX_TUBES) << type;
    }
}

TEST(EffectRules, TypeTablesKeepTheEditorsRows)
{
    // A few rows whose controls users know.
    EXPECT_EQ(kTrichroTypeWords[3], 122);
    EXPECT_EQ(kTrichroTypeCtrls[5].colors, 4);
    EXPECT_TRUE(kTrichroTypeCtrls[1].fadeSlider);
    EXPECT_FALSE(kTrichroTypeCtrls[7].size);
    EXPECT_EQ(kMatrixTypeCtrls[MATRIX_STACK2].direction, 4);
    EXPECT_TRUE(kMatrixTypeCtrls[MATRIX_STACK2].space);
    // Both stacks share one word, so the label has to tell them apart.
    EXPECT_EQ(kMatrixTypeWords[MATRIX_STACK1], kMatrixTypeWords[MATRIX_STACK2]);
    EXPECT_NE(MatrixTypeLabel(MATRIX_STACK1), MatrixTypeLabel(MATRIX_STACK2));
    EXPECT_EQ(MatrixTypeItems().size(), kMatrixTypeCount);
    EXPECT_EQ(TrichroTypeItems().size(), kTrichroTypeCount);
}

TEST(EffectRules, CurveGroups)
{
    const struct {
        int type, group;
    } cases[] = {{CHANNEL_RED, 0}, {CHANNEL_HUE, 0}, {CHANNEL_MAGENTA, 1}, {CHANNEL_VALUE, 2},
                 {CHANNEL_WHITE, 3}, {CHANNEL_PAN, 4}, {CHANNEL_TILT, 5}, {CHANNEL_DIMMER, -1}};
    // The dimmer belongs to no curve group and gives -1.
    for (const auto& c : cases)
        EXPECT_EQ(CCurveEffect::GroupOfType(c.type), c.group) << c.type;
}

}  // namespace
