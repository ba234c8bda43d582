// The tool bar's five error indicators under both program kinds: their pictures, the blink
// and the click handlers their owner gives.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QObject>

#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "support/ProfileKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/ErrorIndicators.h"

namespace {

// Both helpers convert to ARGB32 because QImage's comparison also looks at the format: equal
// pixels in two formats would count as different.
QImage Picture(const QAction* action)
{
    return action->icon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The expected picture comes straight from the current skin's icon list, so a skin has to be
// loaded first; SetUp does that.
QImage Sheet(int index)
{
    return pSkinManager->m_listIcons32.at(index).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Holds the settings, the owner and the click counters for one test. The indicators are not made
// in SetUp because a test may first have to choose the program kind that decides their pictures.
class ErrorIndicatorsTest : public ::testing::Test
{
protected:
    void SetUp() override { UseTestSkin(); }

    // Indicators made under the current kind, with a click counter on each but the second.
    void Make(CErrorIndicators& indicators)
    {
        // Slot 1 keeps an empty handler, so a click on an indicator that nobody handles gets tried
        // as well.
        CErrorIndicators::Handlers handlers;
        for (int i = 0; i < CErrorIndicators::COUNT; ++i)
            if (i != 1)
                handlers[size_t(i)] = [this, i] { ++clicks[i]; };
        indicators.Init(&owner, handlers);
    }

    // Each raised or cleared indicator is mirrored in bErrors here, and the tests read it back.
    CIniFile ini{"ErrorIndicatorsTest"};
    QObject owner;
    int clicks[CErrorIndicators::COUNT] = {};
};

TEST_F(ErrorIndicatorsTest, PicturesFollowTheProgramKind)
{
    // The kinds differ in slot 0 only: 135 and 134 for Dravik, 69 and 68 for Orbena. In each pair
    // the picture for on sits one index below the one for off.
    const struct {
        eSoftwareType kind;
        int off[CErrorIndicators::COUNT];
        int on[CErrorIndicators::COUNT];
    } kinds[] = {
        {SOFT_DRAVIK, {135, 55, 59, 57, 53}, {134, 54, 58, 56, 52}},
        {SOFT_ORBENA, {69, 55, 59, 57, 53}, {68, 54, 58, 56, 52}},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        ScopedSoftwareType kind(k.kind);
        CErrorIndicators indicators(ini, *pSkinManager);
        Make(indicators);
        for (int i = 0; i < CErrorIndicators::COUNT; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(CErrorIndicators::OffIcon(i), k.off[i]);
            EXPECT_EQ(CErrorIndicators::OnIcon(i), k.on[i]);
            // An indicator stays hidden until it is raised, yet already carries its off picture.
            EXPECT_FALSE(indicators.actions[i]->isVisible());
            EXPECT_EQ(Picture(indicators.actions[i]), Sheet(k.off[i]));
            indicators.Set(i, true);
            EXPECT_TRUE(indicators.actions[i]->isVisible());
            EXPECT_TRUE(ini.bErrors[i]);
            // Each phase shows its own picture.
            indicators.phase = true;
            // Blink shows the phase it finds, so the test sets the phase by hand and needs no
            // ticks.
            indicators.Blink();
            EXPECT_EQ(Picture(indicators.actions[i]), Sheet(k.on[i]));
            indicators.phase = false;
            indicators.Blink();
            EXPECT_EQ(Picture(indicators.actions[i]), Sheet(k.off[i]));
            indicators.Set(i, false);
            EXPECT_FALSE(ini.bErrors[i]);
        }
    }
}

TEST_F(ErrorIndicatorsTest, BlinkSwitchesPastHalfASecondAndKeepsItsPhase)
{
    CErrorIndicators indicators(ini, *pSkinManager);
    Make(indicators);
    // Nothing raised: the tick counts nothing.
    indicators.Tick(600);
    EXPECT_EQ(indicators.counter, 0);
    EXPECT_TRUE(indicators.phase);

    indicators.Set(3, true);
    ASSERT_TRUE(indicators.any);
    indicators.Tick(480);
    EXPECT_TRUE(indicators.phase);
    // 480 + 30 = 510 passes the limit: the phase flips and the counter restarts at 0, without
    // carrying the extra 10 over.
    indicators.Tick(30);
    EXPECT_FALSE(indicators.phase);
    EXPECT_EQ(indicators.counter, 0);
    // 57 is the off picture of slot 3, which is what a false phase shows.
    EXPECT_EQ(Picture(indicators.actions[3]), Sheet(57));

    // Cleared and raised again (a new project): the counter and phase go on from there.
    indicators.Tick(200);
    indicators.Set(3, false);
    EXPECT_FALSE(indicators.any);
    // Nothing is raised during this tick, so its 400 are not counted and the counter still reads
    // 200 afterwards.
    indicators.Tick(400);
    indicators.Set(3, true);
    EXPECT_EQ(indicators.counter, 200);
    // 200 + 299 = 499 is one short of the limit. The next tick of 1 reaches 500, and that is
    // enough to flip the phase.
    indicators.Tick(299);
    EXPECT_FALSE(indicators.phase);
    indicators.Tick(1);
    EXPECT_TRUE(indicators.phase);
}

TEST_F(ErrorIndicatorsTest, IndexOutsideTheFiveAndClicks)
{
    CErrorIndicators indicators(ini, *pSkinManager);
    Make(indicators);
    // The nearest values outside 0 to 4: they must touch neither the flags nor the settings, and
    // must not index past the arrays.
    for (int index : {-1, 5}) {
        indicators.Set(index, true);
        EXPECT_FALSE(indicators.any) << index;
    }
    for (int i = 0; i < CErrorIndicators::COUNT; ++i) {
        EXPECT_FALSE(indicators.raised[i]);
        EXPECT_FALSE(ini.bErrors[i]);
    }

    for (QAction* action : indicators.actions)
        action->trigger();
    EXPECT_EQ(clicks[0], 1);
    // Triggering the slot without a handler must simply do nothing.
    EXPECT_EQ(clicks[1], 0);
    EXPECT_EQ(clicks[2], 1);
    EXPECT_EQ(clicks[4], 1);
    // The any-error flag follows the last raised one.
    indicators.Set(0, true);
    indicators.Set(4, true);
    indicators.Set(0, false);
    EXPECT_TRUE(indicators.any);
    indicators.Set(4, false);
    EXPECT_FALSE(indicators.any);
}

} // namespace
