#include <gtest/gtest.h>

#include <QPointer>
#include <QTemporaryDir>

#include "effects/DefaultEffectSlots.h"
#include "support/DefaultEffectsKit.h"
#include "support/ProfileKit.h"
#include "support/TestUtil.h"

// The program kind decides which records have a class: Orbena has no preset (5) and no
// video (14) effect, so its table skips them where Dravik's keeps them.
TEST(DefaultEffectSlots, EachKindKeepsTheTypesItHasAndTheLastRecordOfAType)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/defaults.eff";
    // Written under Dravik's kind, so that the preset and video records are whole.
    ASSERT_TRUE(WriteEffectRecords(path, {{EFFECT_PRESET, 100}, {EFFECT_MATRIX_VIDEO, 200}, {EFFECT_GRADIENT, 1000},
                                          {0, 0}, {15, 0}, {-1, 0}, {EFFECT_GRADIENT, 2000},
                                          {EFFECT_MATRIX_TEXT, 3000}}));
    const struct {
        eSoftwareType kind;
        QList<int> filled;
    } cases[] = {
        {SOFT_DRAVIK, {EFFECT_GRADIENT, EFFECT_PRESET, EFFECT_MATRIX_TEXT, EFFECT_MATRIX_VIDEO}},
        {SOFT_ORBENA, {EFFECT_GRADIENT, EFFECT_MATRIX_TEXT}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind == SOFT_ORBENA ? "Orbena" : "Dravik");
        ScopedSoftwareType kind(c.kind);
        CDefaultEffectSlots table;
        table.ReadEffects(path);
        EXPECT_EQ(FilledEffectTypes(table), c.filled);
        ASSERT_NE(table.GetDefaultEffect(EFFECT_GRADIENT), nullptr);
        EXPECT_EQ(table.GetDefaultEffect(EFFECT_GRADIENT)->length, 2000);
        EXPECT_EQ(table.GetDefaultEffect(EFFECT_MATRIX_TEXT)->length, 3000);

        // The written file holds one record per filled slot, in type order.
        const QString out = dir.path() + "/written.eff";
        EXPECT_TRUE(table.WriteEffects(out));
        EXPECT_EQ(StoredEffectTypes(out), c.filled);
    }
}

// A record read over a filled slot frees the effect it replaces (within one file, the
// sanitizer build tells the same of the first gradient above).
TEST(DefaultEffectSlots, OrbenaReadOverAFilledSlotFreesTheEarlierEffect)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/defaults.eff";
    ScopedSoftwareType kind(SOFT_ORBENA);
    CDefaultEffectSlots table;
    QPointer<CEffect> earlier = new CGradientEffect();
    table.SetDefaultEffect(EFFECT_GRADIENT, earlier);
    ASSERT_TRUE(WriteEffectRecords(path, {{EFFECT_GRADIENT, 4000}, {EFFECT_PRESET, 0}}));
    table.ReadEffects(path);
    EXPECT_TRUE(earlier.isNull());
    ASSERT_NE(table.GetDefaultEffect(EFFECT_GRADIENT), nullptr);
    EXPECT_EQ(table.GetDefaultEffect(EFFECT_GRADIENT)->length, 4000);

    // A damaged or missing file changes nothing; an unwritable path answers false.
    ASSERT_TRUE(WriteTextFile(path, "not a document"));
    table.ReadEffects(path);
    table.ReadEffects(dir.path() + "/missing.eff");
    EXPECT_EQ(FilledEffectTypes(table), QList<int>({EFFECT_GRADIENT}));
    EXPECT_FALSE(table.WriteEffects(dir.path() + "/no/such/folder/defaults.eff"));
}
