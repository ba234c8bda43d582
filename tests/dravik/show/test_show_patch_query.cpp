// What the patch windows ask of Dravik's show.

#include <gtest/gtest.h>

#include "support/ShowKit.h"
#include "support/ShowPatchKit.h"

TEST(ShowPatchQueryTest, PatchAnswersComeFromTheShow)
{
    CTestShow t(3);
    CShowPatchQuery query(t.show);
    EXPECT_EQ(query.GetNbUniverses(), 3);

    CFixtureProfile* library = AddTestProfile(t.show, 2, "Untitled1.vp1");
    EXPECT_EQ(query.GetProfiles(), QList<CFixtureProfile*>({library}));
    EXPECT_TRUE(query.GetNewProfiles().isEmpty());
    EXPECT_EQ(query.GetFreeProfilePath(), t.show.GetFreeProfilePath());
    EXPECT_EQ(query.GetFreeProfilePath(), "Untitled2.vp1");

    // A profile handed over joins both lists once; the show owns it from then on.
    auto* added = new CFixtureProfile();
    EXPECT_TRUE(query.AddProfile(added));
    EXPECT_TRUE(query.AddProfile(added));
    EXPECT_EQ(t.show.profiles, QList<CFixtureProfile*>({library, added}));
    EXPECT_EQ(t.show.newProfiles, QList<CFixtureProfile*>({added}));
    EXPECT_FALSE(query.AddProfile(nullptr));

    // The direct layer is the scene layer the tick sends while direct output is on.
    ASSERT_EQ(query.GetDirectLayerCount(), 3);
    EXPECT_EQ(query.GetDirectLayer(), t.show.sceneLevels.Data());
    query.GetDirectLayer()[2][511] = 77;
    EXPECT_EQ(t.show.sceneLevels[2][511], 77);
}
