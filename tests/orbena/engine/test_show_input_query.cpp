// Orbena's show answers the shared trigger dialogs' questions about its DMX input.

#include <gtest/gtest.h>

#include "engine/Show.h"
#include "support/ProfileKit.h"

namespace orbena {

TEST(OrbenaShowInputQuery, UniversesAndInputLevelsOfTheInputTable)
{
    ScopedSoftwareType kind(SOFT_ORBENA);
    CShow show;
    const IShowQuery& query = show;
    // Before the arrays: the configured count, and no levels to learn from.
    EXPECT_EQ(query.GetUniverseCount(), show.nbUniverses);
    EXPECT_EQ(query.GetDmxInLevels(0), nullptr);

    show.InitDmxArrays(3);
    EXPECT_EQ(query.GetUniverseCount(), 3);
    show.inDmxLevels[2][7] = 99;
    ASSERT_NE(query.GetDmxInLevels(2), nullptr);
    EXPECT_EQ(query.GetDmxInLevels(2)[7], 99);
    EXPECT_EQ(query.GetDmxInLevels(2), show.inDmxLevels[2]);
    for (int outside : {-1, 3, 512})
        EXPECT_EQ(query.GetDmxInLevels(outside), nullptr) << outside;
}

} // namespace orbena
