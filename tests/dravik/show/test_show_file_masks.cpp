/*
 * Checks how a show's masks and custom channels are stored in a project document and read back.
 * The fixture holds a source and a target show with the same pages and scenes, so a page or scene
 * number written by one names the matching object in the other. RoundTrip writes from the source,
 * parses the result into the shared document `in` and reads it into the target, while Read feeds
 * hand-written sections to the target alone. What the target reads adds up within a test, so a
 * second read appends to the first. Custom channels are read as numbers first, and
 * InitCustomChannels has to follow before their page and scene pointers are compared.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "support/FakeShowLinks.h"
#include "support/ProjectTextKit.h"
#include "support/ShowKit.h"
#include "playback/Scene.h"
#include "show/CustomChannel.h"
#include "show/Mask.h"
#include "show/Page.h"

namespace {

using Level = std::tuple<int, int, int>;  // universe, channel, level

// Tuples bring their own comparison and can be printed by a failing check, so the expected levels
// can be written as plain lists.
QList<Level> Levels(const CMask* mask)
{
    QList<Level> levels;
    for (const channelLevel& l : mask->levels)
        levels.append(Level(l.universe, l.address, l.level));
    return levels;
}

// Two pages of scenes (4 and 1) in the written and in the reading show.
class ShowFileMasksTest : public ::testing::Test
{
protected:
    ShowFileMasksTest()
    {
        // A test show starts with one page, so the page appended here has index 1. Both shows need
        // the same layout: scene 3 exists only on page 0, and page 1 has scene 0 alone.
        for (CShow* show : {&src(), &dst()}) {
            show->pages.append(new CPage(QStringLiteral("Second")));
            for (int i = 0; i < 4; ++i)
                show->pages[0]->scenes.append(new CScene(QStringLiteral("A%1").arg(i)));
            show->pages[1]->scenes.append(new CScene(QStringLiteral("B")));
        }
    }

    CShow& src() { return source.show; }
    CShow& dst() { return target.show; }
    // The whole document written by `write` as the target reads it back with `read`.
    template <typename Write, typename Read>
    QDomElement RoundTrip(Write write, Read read)
    {
        CDravikFile out;
        out.Init();
        (src().*write)(out);
        // A fatal ASSERT can only be used in a function returning void, so a failed parse is
        // recorded here and the read still runs.
        EXPECT_TRUE(ReadBack(out, in));
        (dst().*read)(in);
        return in.GetRoot();
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Read(void (CShow::*read)(CDravikFile&), const QByteArray& sections)
    {
        ASSERT_TRUE(ReadProjectSections(in, sections));
        (dst().*read)(in);
    }
    // The five lists run in parallel: entry 0 is page 0, scene 3, start on, stop off, level 255;
    // entry 1 is page 1, scene 0, start off, stop on, level 128. A new entry has to be added to
    // all of them.
    CCustomChannel* SpeedChannel()
    {
        auto* channel = new CCustomChannel(CC_SPEED);
        channel->name = QStringLiteral("Speed");
        channel->pages = {src().pages[0], src().pages[1]};
        channel->scenes = {src().pages[0]->scenes[3], src().pages[1]->scenes[0]};
        channel->startFlags = {true, false};
        channel->stopFlags = {false, true};
        channel->levels = {255, 128};
        src().customChannels.append(channel);
        return channel;
    }

    CTestShow source;
    CTestShow target;
    // Only the source show is given fake links here; the window layout the target reads is checked
    // in its own liveCommandsLayout.
    CFakeShowLinks sourceLinks{source.show};
    CDravikFile in;
};

TEST_F(ShowFileMasksTest, MasksRoundTrip)
{
    // With no masks the writer adds no element at all, so the root stays without children, and
    // reading such a document leaves the list empty.
    EXPECT_TRUE(RoundTrip(&CShow::WriteMasks, &CShow::ReadMasks).firstChildElement().isNull());
    EXPECT_TRUE(dst().masks.isEmpty());

    // The mask without levels comes first, so dropping it on either side would shift Front to
    // index 0 and fail the checks below.
    src().AddMask(QStringLiteral("Empty"));
    CMask* front = src().AddMask(QStringLiteral("Front"));
    // Universe 3 and channel 511 are the highest that the reader accepts; the test after this one
    // covers the values just past them.
    front->levels = {channelLevel{0, 10, 255}, channelLevel{3, 511, 1}};
    const QDomElement masks = RoundTrip(&CShow::WriteMasks, &CShow::ReadMasks).firstChildElement("OBMasks");
    EXPECT_EQ(masks.attribute("OBNumber"), "2");
    ASSERT_EQ(dst().masks.size(), 2);
    EXPECT_EQ(dst().masks[0]->name, "Empty");
    EXPECT_TRUE(dst().masks[0]->levels.isEmpty());
    EXPECT_EQ(dst().masks[1]->name, "Front");
    EXPECT_EQ(Levels(dst().masks[1]), (QList<Level>{Level(0, 10, 255), Level(3, 511, 1)}));
}

TEST_F(ShowFileMasksTest, MaskLevelsOutsideTheUniversesOrIncompleteAreSkipped)
{
    // The first level has no OBLevel, the next two lie outside universes 0 to 3 and the two after
    // them outside channels 0 to 511, so all five are dropped. The last one has a valid place and
    // is kept, with its 300 cut down to 255.
    Read(&CShow::ReadMasks, "<OBMasks><OBMask OBName=\"M\">"
                            "<OBMaskLevel OBUniverse=\"0\" OBChannel=\"1\"/>"
                            "<OBMaskLevel OBUniverse=\"4\" OBChannel=\"1\" OBLevel=\"1\"/>"
                            "<OBMaskLevel OBUniverse=\"-1\" OBChannel=\"1\" OBLevel=\"1\"/>"
                            "<OBMaskLevel OBUniverse=\"0\" OBChannel=\"512\" OBLevel=\"1\"/>"
                            "<OBMaskLevel OBUniverse=\"0\" OBChannel=\"-1\" OBLevel=\"1\"/>"
                            "<OBMaskLevel OBUniverse=\"3\" OBChannel=\"0\" OBLevel=\"300\"/>"
                            "</OBMask></OBMasks>");
    ASSERT_EQ(dst().masks.size(), 1);
    EXPECT_EQ(Levels(dst().masks[0]), QList<Level>{Level(3, 0, 255)});
}

TEST_F(ShowFileMasksTest, SpeedChannelRoundTrip)
{
    // While the live commands window is linked, the stored layout comes from the window and not
    // from the show's own field.
    sourceLinks.liveCommandsWnd.positions = QStringLiteral("2|0|1");
    CCustomChannel* speed = SpeedChannel();
    speed->noOverDimming = true;
    speed->value = 70;
    speed->trigger.strShortCut = QStringLiteral("S");

    const QDomElement commands = RoundTrip(&CShow::WriteCommands, &CShow::ReadCommands).firstChildElement("OBCommands");
    EXPECT_EQ(commands.attribute("OBCmdPos"), "2|0|1");
    const QDomElement e = commands.firstChildElement("OBCustomChannels").firstChildElement("OBCustomChannel");
    EXPECT_EQ(e.attribute("OBPages"), "0|1");
    // Scenes are stored by their index within their own page, in step with OBPages: 3 on page 0,
    // then 0 on page 1.
    EXPECT_EQ(e.attribute("OBScenes"), "3|0");
    EXPECT_EQ(e.attribute("OBStart"), "1|0");
    EXPECT_EQ(e.attribute("OBStop"), "0|1");
    EXPECT_EQ(e.attribute("OBLevel"), "255|128");
    EXPECT_TRUE(e.firstChildElement("OBCustomUniv").isNull());

    EXPECT_EQ(dst().liveCommandsLayout, "2|0|1");
    // ReadCommands keeps the page and scene numbers in readPages and readScenes; this step must
    // run before the pointer lists are compared.
    dst().InitCustomChannels();
    ASSERT_EQ(dst().customChannels.size(), 1);
    const CCustomChannel* read = dst().customChannels[0];
    EXPECT_EQ(read->kind, CC_SPEED);
    EXPECT_EQ(read->name, "Speed");
    EXPECT_EQ(read->value, 70);
    EXPECT_TRUE(read->noOverDimming);
    EXPECT_EQ(read->trigger.strShortCut, "S");
    EXPECT_EQ(read->scenes, (QList<CScene*>{dst().pages[0]->scenes[3], dst().pages[1]->scenes[0]}));
    EXPECT_EQ(read->pages, (QList<CPage*>{dst().pages[0], dst().pages[1]}));
    EXPECT_EQ(read->startFlags, (QList<bool>{true, false}));
    EXPECT_EQ(read->stopFlags, (QList<bool>{false, true}));
    EXPECT_EQ(read->levels, (QList<int>{255, 128}));
}

TEST_F(ShowFileMasksTest, SceneListsThatDoNotMatchGiveDefaultsOrNothing)
{
    // `entries` is the length that every list must end up with, and `defaults` tells whether flags
    // and levels fall back. A missing OBStart, or one level for two scenes, resets all three
    // lists, even those that were complete. Pages and scenes that differ in number, or no scenes
    // at all, leave nothing. The last row is well formed, and its levels of 9 stay although
    // OBCustomMin is 10.
    const struct {
        const char* attributes;
        int entries;
        bool defaults;
    } cases[] = {
        {"OBPages=\"0|1\" OBScenes=\"3|0\" OBStop=\"0|1\" OBLevel=\"255|128\"", 2, true},
        {"OBPages=\"0|1\" OBScenes=\"3|0\" OBStart=\"1|1\" OBStop=\"0|1\" OBLevel=\"255\"", 2, true},
        {"OBPages=\"0|1|0\" OBScenes=\"3|0\" OBStart=\"1|1\" OBStop=\"0|1\" OBLevel=\"255|1\"", 0, false},
        {"OBPages=\"0|1\" OBStart=\"1|1\" OBStop=\"0|1\" OBLevel=\"255|1\"", 0, false},
        {"OBPages=\"0|1\" OBScenes=\"3|0\" OBStart=\"1|1\" OBStop=\"1|1\" OBLevel=\"9|9\"", 2, false},
    };
    for (const auto& c : cases) {
        // A new show for each row, as channels are appended and exactly one is expected.
        // InitCustomChannels is not called, so only the numbers as read are compared.
        CTestShow show;
        CDravikFile file;
        ASSERT_TRUE(ReadProjectSections(file, QByteArray("<OBCommands><OBCustomChannels><OBCustomChannel "
                                                         "OBCustomType=\"3\" OBCustomMin=\"10\" OBCustomMax=\"91\" ")
                                                  + c.attributes + "/></OBCustomChannels></OBCommands>"));
        show.show.ReadCommands(file);
        ASSERT_EQ(show.show.customChannels.size(), 1);
        const CCustomChannel* read = show.show.customChannels[0];
        EXPECT_EQ(read->readPages.size(), c.entries) << c.attributes;
        EXPECT_EQ(read->readScenes.size(), c.entries) << c.attributes;
        EXPECT_EQ(read->levels.size(), c.entries) << c.attributes;
        if (c.entries && c.defaults) {
            EXPECT_EQ(read->startFlags, (QList<bool>{false, false})) << c.attributes;
            EXPECT_EQ(read->stopFlags, (QList<bool>{false, false})) << c.attributes;
            EXPECT_EQ(read->levels, (QList<int>{50, 50})) << c.attributes;
        } else if (c.entries) {
            EXPECT_EQ(read->levels, (QList<int>{9, 9})) << c.attributes;
        }
    }
}

TEST_F(ShowFileMasksTest, DmxChannelRoundTripKeepsOnlyAddressesInsideAUniverse)
{
    // Without a window the writer falls back to the layout kept in the show.
    src().links.liveCommandsWnd = nullptr;
    src().liveCommandsLayout = QStringLiteral("1|0");
    auto* dmx = new CCustomChannel(CC_DMX);
    // Universes and address lists run in parallel. Universe 2 has no addresses and is lost on the
    // way, so both lists come back with two entries that still match.
    dmx->universes = {0, 2, 3};
    dmx->addresses = {{1, 2, 511}, {}, {7}};
    src().customChannels.append(dmx);

    const QDomElement commands = RoundTrip(&CShow::WriteCommands, &CShow::ReadCommands).firstChildElement("OBCommands");
    EXPECT_EQ(commands.attribute("OBCmdPos"), "1|0");
    const QDomElement e = commands.firstChildElement("OBCustomChannels").firstChildElement("OBCustomChannel");
    EXPECT_FALSE(e.hasAttribute("OBPages"));
    ASSERT_EQ(dst().customChannels.size(), 1);
    EXPECT_EQ(dst().customChannels[0]->universes, (QList<int>{0, 3}));
    EXPECT_EQ(dst().customChannels[0]->addresses, (QList<QList<int>>{{1, 2, 511}, {7}}));

    // Address 5 repeated 600 times, more than the 512 channels of a universe, to reach the cap on
    // the length of one list.
    QByteArray many;
    for (int i = 0; i < 600; ++i)
        many += i ? "|5" : "5";
    // Universes 4 and -1 are dropped whole, "-1|512|3" keeps only 3, and an empty or missing
    // address list adds no entry. That leaves universe 1 with one address and universe 2 with the
    // long list.
    Read(&CShow::ReadCommands,
         "<OBCommands><OBCustomChannels>"
         "<OBCustomChannel OBCustomType=\"1\">"
         "<OBCustomUniv OBUniverse=\"4\" OBCustomAddr=\"1\"/>"
         "<OBCustomUniv OBUniverse=\"-1\" OBCustomAddr=\"1\"/>"
         "<OBCustomUniv OBUniverse=\"1\" OBCustomAddr=\"-1|512|3\"/>"
         "<OBCustomUniv OBUniverse=\"1\" OBCustomAddr=\"\"/>"
         "<OBCustomUniv OBUniverse=\"1\"/>"
         "<OBCustomUniv OBUniverse=\"2\" OBCustomAddr=\""
             + many + "\"/>"
                      "</OBCustomChannel>"
                      "<OBCustomChannel OBCustomType=\"4\"/><OBCustomChannel OBCustomType=\"-1\"/>"
                      "<OBCustomChannel OBName=\"untyped\"/>"
                      "</OBCustomChannels></OBCommands>");
    // Appended after the channel read above; the kinds outside 0..3 and the untyped are skipped.
    ASSERT_EQ(dst().customChannels.size(), 2);
    const CCustomChannel* master = dst().customChannels[1];
    EXPECT_EQ(master->kind, CC_MASTER);
    EXPECT_EQ(master->universes, (QList<int>{1, 2}));
    // value() gives an empty list for a missing entry, so a wrong count fails the check instead of
    // reading past the end.
    EXPECT_EQ(master->addresses.value(0), QList<int>{3});
    EXPECT_EQ(master->addresses.value(1).size(), 512);
}

}
