/*
 * Checks how a show's groups are written to project text and read back into another show. Two
 * shows start with equal profiles, fixtures and a matrix, so the ids and profile paths in the text
 * find counterparts in the reading show. Some tests fill the source show and pass it through a
 * full write and read, looking at both the XML and the rebuilt objects. Others feed hand-written
 * XML straight to the reader to see which entries it drops, bounds or keeps. Page numbers are the
 * exception: they are settled by a separate call after the groups are read.
 */
#include <gtest/gtest.h>

#include "support/FakeShowLinks.h"
#include "frame/OBKeyMap.h"
#include "support/ProjectTextKit.h"
#include "support/ShowKit.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/ShowFileText.h"

namespace {

using ShowFile::Ids;

// Lets one comparison cover the number of groups, their names and their order.
QStringList Names(const QList<CGroup*>& groups)
{
    QStringList names;
    for (const CGroup* g : groups)
        names.append(g->name);
    return names;
}

// The same patch in two shows: fixture ids 1..3 (fixture 1 with three beams) and matrix 7
// holding fixture 3; the source show is written, the target one reads.
class ShowFileGroupsTest : public ::testing::Test
{
protected:
    ShowFileGroupsTest()
    {
        InitKeyMap();
        // Both shows get their profiles in the same order, and the tests count on it: profiles[0]
        // is Bar with three beams, profiles[1] is Par. The fixtures are separate objects with
        // equal ids, so comparing a pointer with Fixture(dst(), 1) proves that the reader resolved
        // the id in the target show.
        for (CShow* show : {&src(), &dst()}) {
            CFixtureProfile* bar = AddTestProfile(*show, 3, QStringLiteral("Bar.vp1"));
            SetTestBeams(bar, 3);
            CFixtureProfile* par = AddTestProfile(*show, 1, QStringLiteral("Par.vp1"));
            show->globalGroup->AddFixture(new CFixture(0, 0, 1, -1, "Bar", bar, false, false, 0));
            show->globalGroup->AddFixture(new CFixture(10, 0, 2, -1, "Par", par, false, false, 0));
            show->globalGroup->AddFixture(new CFixture(20, 0, 3, 7, "Cell", par, false, false, 0));
            show->globalGroup->AddMatrix(new CMatrix(par, 7, 1, 1));
        }
    }

    CShow& src() { return source.show; }
    CShow& dst() { return target.show; }
    CFixture* Fixture(CShow& show, int id) { return show.globalGroup->GetFixtureFromID(id); }
    // Writes the source show, reads the text into the target and returns the groups section as it
    // stands in that text. It returns a value, so it can only use EXPECT here: gtest's ASSERT
    // macros need a void function.
    QDomElement RoundTrip()
    {
        CDravikFile out;
        out.Init();
        src().WriteGroups(out);
        EXPECT_TRUE(ReadBack(out, in));
        dst().ReadGroups(in);
        // Puts the reader back on the groups section, so that GetCurrent returns that element
        // whatever position the reading ended at.
        in.SeekGroups();
        return in.GetCurrent();
    }
    // Reads hand-written sections into the target only. A failed ASSERT leaves this helper but not
    // the test that called it.
    void ReadGroups(const QByteArray& groups)
    {
        ASSERT_TRUE(ReadProjectSections(in, groups));
        dst().ReadGroups(in);
    }

    CTestShow source;
    CTestShow target;
    // A member rather than a local, so the document outlives the helpers while a test still
    // inspects its elements.
    CDravikFile in;
};

TEST_F(ShowFileGroupsTest, GroupsRoundTripInOrder)
{
    CGroup* global = src().globalGroup;
    global->name = QStringLiteral("Rig");
    global->page = 0;
    global->selectedFixtures = {Fixture(src(), 1)};
    global->beamSelections[0]->SetBeams({false, true, true});
    // The five values set below all differ, so two fields swapped in writing or reading would show
    // up.
    CPresetConfig* config = global->GetPresetConfig(src().profiles[1], CHANNEL_DIMMER, 0);
    config->posX = 3;
    config->posY = 4;
    config->displayType = 1;
    config->displaySize = 2;
    config->presetDisplayType = 5;

    auto* front = new CGroup(QStringLiteral("Front"));
    // Added against id order, 3 before 1, so a reader that sorted by id would fail.
    front->AddFixture(Fixture(src(), 3));
    front->AddFixture(Fixture(src(), 1));
    front->AddMatrix(global->matrices[0]);
    front->page = 2;
    front->trigger.strShortCut = QStringLiteral("F3");
    auto* pair = new CSubGroup;
    pair->name = QStringLiteral("Pair");
    pair->column = 2;
    pair->row = 1;
    pair->color = QColor(1, 2, 3);
    pair->fixtures = {Fixture(src(), 1), Fixture(src(), 3)};
    // Runs parallel to the fixtures above: beams[0] has three beams for fixture 1, beams[1] a
    // single one for fixture 3.
    pair->beams = {CSelectedBeam(3), CSelectedBeam(1)};
    pair->beams[0].SetBeams({true, false, true});
    pair->beams[1].SelectAll();
    front->subGroups.append(pair);
    src().groups.append(front);
    src().groups.append(new CGroup(QStringLiteral("Empty")));

    const QDomElement section = RoundTrip();

    // The count includes the global group: Rig, Front and Empty make 3.
    EXPECT_EQ(section.attribute("OBNumber"), "3");
    const QDomElement frontElement = section.firstChildElement("OBGroup");
    EXPECT_EQ(frontElement.attribute("OBFixtures"), "3|1");
    // Entries are split by "|", and each is a fixture id followed by one value per beam: "1;1;0;1"
    // is fixture 1 with beams on, off, on, and "3;1" is fixture 3 with its only beam on.
    EXPECT_EQ(frontElement.firstChildElement("OBSubGroups").firstChildElement().attribute("OBBeams"), "1;1;0;1|3;1");
    const QDomElement emptyElement = frontElement.nextSiblingElement("OBGroup");
    // An empty list leaves its attribute out instead of writing an empty one.
    EXPECT_FALSE(emptyElement.hasAttribute("OBFixtures"));
    EXPECT_FALSE(emptyElement.hasAttribute("OBMatrix"));

    ASSERT_EQ(Names(dst().groups), (QStringList{"Rig", "Front", "Empty"}));
    EXPECT_EQ(dst().globalGroup->page, 0);
    // The selection stored with the global group arrives in the show's savedFixtures, as the
    // target's own fixture.
    EXPECT_EQ(dst().savedFixtures, (QList<CFixture*>{Fixture(dst(), 1)}));
    EXPECT_EQ(dst().globalGroup->beamSelections[0]->Beams(), (QList<bool>{false, true, true}));
    CPresetConfig* read = dst().globalGroup->GetPresetConfig(dst().profiles[1], CHANNEL_DIMMER, 0);
    EXPECT_EQ((QList<int>{read->posX, read->posY, read->displayType, read->displaySize, read->presetDisplayType}),
              (QList<int>{3, 4, 1, 2, 5}));
    EXPECT_EQ(dst().globalGroup->configProfiles.size(), 1);

    const CGroup* readFront = dst().groups[1];
    EXPECT_EQ(Ids(readFront->fixtures), (QList<int>{3, 1}));
    // One beam selection per fixture of the group, though the test set none for Front.
    EXPECT_EQ(readFront->beamSelections.size(), 2);
    EXPECT_EQ(Ids(readFront->matrices), QList<int>{7});
    EXPECT_EQ(readFront->page, 2);
    EXPECT_EQ(readFront->trigger.strShortCut, "F3");
    ASSERT_EQ(readFront->subGroups.size(), 1);
    const CSubGroup* readPair = readFront->subGroups[0];
    EXPECT_EQ(readPair->name, "Pair");
    EXPECT_EQ(readPair->column, 2);
    EXPECT_EQ(readPair->row, 1);
    EXPECT_EQ(readPair->color, QColor(1, 2, 3));
    EXPECT_EQ(Ids(readPair->fixtures), (QList<int>{1, 3}));
    ASSERT_EQ(readPair->beams.size(), 2);
    EXPECT_EQ(readPair->beams[0].Beams(), (QList<bool>{true, false, true}));
    EXPECT_TRUE(dst().groups[2]->fixtures.isEmpty());
    EXPECT_TRUE(dst().groups[2]->matrices.isEmpty());
}

TEST_F(ShowFileGroupsTest, OnlyTheGlobalGroupStillCarriesItsPresetConfigurations)
{
    const QDomElement section = RoundTrip();
    EXPECT_EQ(section.attribute("OBNumber"), "1");
    const QDomElement global = section.firstChildElement();
    EXPECT_EQ(global.tagName(), "OBGlobalGroup");
    EXPECT_TRUE(global.nextSiblingElement().isNull());
    // Without subgroups their element is left out, while the preset configurations element is
    // written even though this test sets none.
    EXPECT_TRUE(global.firstChildElement("OBSubGroups").isNull());
    EXPECT_FALSE(global.firstChildElement("OBPresetConfigs").isNull());
}

// A master colour or pan/tilt control's record is kept under an index below 0, beside the
// beam control's of the same number; below 0 only those two types, and no further than a
// byte of controls, are read.
TEST_F(ShowFileGroupsTest, MasterControlRecordsRoundTripBesideTheBeamOnes)
{
    CFixtureProfile* par = src().profiles[1];
    src().globalGroup->GetPresetConfig(par, CHANNEL_RED, 0)->posX = 5;
    src().globalGroup->GetMasterPresetConfig(par, CHANNEL_RED, 0)->posX = 3;
    // Control n is kept under index -1 - n, so control 0 becomes -1 and 255 becomes -256, the
    // lowest index read.
    src().globalGroup->GetMasterPresetConfig(par, CHANNEL_PAN, 255)->posX = 4;
    RoundTrip();
    CGroup* read = dst().globalGroup;
    EXPECT_EQ(read->GetPresetConfig(dst().profiles[1], CHANNEL_RED, 0)->posX, 5);
    EXPECT_EQ(read->GetMasterPresetConfig(dst().profiles[1], CHANNEL_RED, 0)->posX, 3);
    EXPECT_EQ(read->GetMasterPresetConfig(dst().profiles[1], CHANNEL_PAN, 255)->posX, 4);

    // OBPosX labels the records. 1 and 2 stay; 3 goes because -257 is one past the range, 4
    // because its channel is not of a type allowed below 0. Bar is used because the round trip
    // above stored records for Par only.
    ReadGroups("<OBGroups OBNumber=\"1\"><OBGlobalGroup OBName=\"General\"><OBPresetConfigs>"
               "<OBProfileConfig OBFixtPath=\"Bar.vp1\">"
               "<OBPresetConfig OBChannel=\"25\" OBChanIndType=\"-256\" OBPosX=\"1\"/>"
               "<OBPresetConfig OBChannel=\"1\" OBChanIndType=\"-1\" OBPosX=\"2\"/>"
               "<OBPresetConfig OBChannel=\"25\" OBChanIndType=\"-257\" OBPosX=\"3\"/>"
               "<OBPresetConfig OBChannel=\"7\" OBChanIndType=\"-1\" OBPosX=\"4\"/>"
               "</OBProfileConfig></OBPresetConfigs></OBGlobalGroup></OBGroups>");
    // configProfiles and presetConfigs run parallel, so a profile's position in the first finds
    // its records in the second.
    const int bar = dst().globalGroup->configProfiles.indexOf(dst().profiles[0]);
    ASSERT_GE(bar, 0);
    QList<int> kept;
    for (const CPresetConfig* config : dst().globalGroup->presetConfigs[bar])
        kept << config->posX;
    EXPECT_EQ(kept, (QList<int>{1, 2}));
}

TEST_F(ShowFileGroupsTest, EntriesThatNameNothingAreDropped)
{
    ReadGroups("<OBGroups OBNumber=\"2\">"
               "<OBGlobalGroup OBName=\"General\">"
               "<OBPresetConfigs>"
               "<OBProfileConfig OBFixtPath=\"Gone.vp1\"><OBPresetConfig OBChannel=\"1\" OBChanIndType=\"0\"/>"
               "</OBProfileConfig>"
               "<OBProfileConfig OBFixtPath=\"Par.vp1\">"
               "<OBPresetConfig OBChannel=\"40\" OBChanIndType=\"0\"/>"
               "<OBPresetConfig OBChannel=\"-1\" OBChanIndType=\"0\"/>"
               "<OBPresetConfig OBChannel=\"2\" OBChanIndType=\"-1\"/>"
               "<OBPresetConfig OBChannel=\"2\"/>"
               "<OBPresetConfig OBChannel=\"2\" OBChanIndType=\"1\" OBPosX=\"9\"/>"
               "</OBProfileConfig></OBPresetConfigs></OBGlobalGroup>"
               "<OBGroup OBName=\"Front\" OBFixtures=\"1|99|2|1\" OBMatrix=\"7|8\">"
               "<OBSubGroups OBNumber=\"4\">"
               "<OBSubGroup OBName=\"A\" OBBeams=\"2|2;2|99;1\"/>"
               "<OBSubGroup OBName=\"B\" OBBeams=\"99;1\"/>"
               "<OBSubGroup OBName=\"C\"/>"
               "<OBSubGroup OBName=\"D\" OBBeams=\"3;1\"/>"
               "</OBSubGroups></OBGroup></OBGroups>");

    // Only the configuration with both keys, in range, for a profile of the show.
    ASSERT_EQ(dst().globalGroup->configProfiles, QList<CFixtureProfile*>{dst().profiles[1]});
    // Of the five Par records, two have a channel out of range, one a negative index its channel
    // may not have, and one no index at all.
    ASSERT_EQ(dst().globalGroup->presetConfigs[0].size(), 1);
    EXPECT_EQ(dst().globalGroup->presetConfigs[0][0]->channelIndexType, 1);
    EXPECT_EQ(dst().globalGroup->presetConfigs[0][0]->posX, 9);

    ASSERT_EQ(dst().groups.size(), 2);
    const CGroup* front = dst().groups[1];
    // "1|99|2|1" gives 1, 2: the unknown 99 is skipped and the repeated 1 is taken once.
    EXPECT_EQ(Ids(front->fixtures), (QList<int>{1, 2}));
    EXPECT_EQ(Ids(front->matrices), QList<int>{7});
    // "2" has no beam value, 99 is not there, 3 is not in the group; B, C and D end empty.
    ASSERT_EQ(front->subGroups.size(), 1);
    EXPECT_EQ(front->subGroups[0]->name, "A");
    EXPECT_EQ(Ids(front->subGroups[0]->fixtures), QList<int>{2});
    // The entry "2;2" gave this beam: a value of 2 reads as on, just as 1 does.
    EXPECT_EQ(front->subGroups[0]->beams[0].Beams(), QList<bool>{true});
}

TEST_F(ShowFileGroupsTest, SubGroupBeamListsStopAtTheBufferSize)
{
    // The leading "1" is the fixture id, and the 600 values after it are beams.
    QByteArray beams = "1";
    for (int i = 0; i < 600; ++i)
        beams += ";1";
    ReadGroups("<OBGroups><OBGlobalGroup><OBSubGroups><OBSubGroup OBBeams=\"" + beams
               + "\"/></OBSubGroups></OBGlobalGroup></OBGroups>");
    ASSERT_EQ(dst().globalGroup->subGroups.size(), 1);
    // The cap is the list's own: fixture 1 has three beams, yet the count is not cut down to that.
    EXPECT_EQ(dst().globalGroup->subGroups[0]->beams[0].Count(), 512);
}

TEST_F(ShowFileGroupsTest, GroupPagesAreCheckedOnceThePagesAreRead)
{
    ReadGroups("<OBGroups><OBGlobalGroup OBPage=\"0\"/><OBGroup OBPage=\"1\"/><OBGroup OBPage=\"-4\"/>"
               "<OBGroup OBPage=\"-1\"/></OBGroups>");
    // Has to run before the pages are compared, because it checks them against the pages the show
    // holds. With one page only index 0 is valid, so 1 and -4 both become -1.
    dst().InitGroupPages();
    QList<int> pages;
    for (const CGroup* g : qAsConst(dst().groups))
        pages.append(g->page);
    EXPECT_EQ(pages, (QList<int>{0, -1, -1, -1}));    // the show has one page
}

}
