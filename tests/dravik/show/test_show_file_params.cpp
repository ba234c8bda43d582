/*
 * Checks how a show's parameters and a group's view settings are written to a project document and
 * read back, including short, malformed and out-of-range values. The parameter tests carry values
 * from a source show to a separate target show, or give the target hand-written XML, and observe
 * calls that leave the show through the log of its fake links. The view tests keep one document
 * positioned on the group element just written, so a second group can be read from the same place.
 * The last test saves a whole show to a temporary file, opens it again, then edits that file to
 * check how an unsuitable triggers path is reported.
 */
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTemporaryDir>

#include <tuple>

#include "links/ArtNetManager.h"
#include "support/FakeShowLinks.h"
#include "frame/OBKeyMap.h"
#include "support/ProjectTextKit.h"
#include "support/ShowKit.h"
#include "playback/Scene.h"
#include "programmer/PanTiltPos.h"
#include "show/CustomChannel.h"
#include "show/Mask.h"
#include "show/Page.h"

namespace {

using Cell = std::tuple<int, int, int>;  // universe, channel, level

// A show written and a second show reading, each with its fake windows.
class ShowFileParamsTest : public ::testing::Test
{
protected:
    ShowFileParamsTest() { InitKeyMap(); }

    CShow& src() { return source.show; }
    CShow& dst() { return target.show; }
    // The parameters section of the source as the target reads it; the element read.
    QDomElement RoundTrip()
    {
        // The source is written to a document of its own, and ReadBack carries it into `in`, so
        // the target sees only what the document holds. SeekParams runs again after the read so
        // that GetCurrent gives the parameters element, wherever ReadParams left the position.
        CDravikFile out;
        out.Init();
        src().WriteParams(out);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // function has to return an element.
        EXPECT_TRUE(ReadBack(out, in));
        dst().ReadParams(in);
        in.SeekParams();
        return in.GetCurrent();
    }
    void ReadParams(const QByteArray& params)
    {
        // A failed ASSERT leaves only this helper, not the test that called it; the caller goes on
        // with a target that has read nothing.
        ASSERT_TRUE(ReadProjectSections(in, params));
        dst().ReadParams(in);
    }
    // The live channels of the target with their live and output levels (both must agree).
    QList<Cell> LiveCells()
    {
        QList<Cell> cells;
        // Cells come out by rising universe, then rising channel, so expected lists have to be
        // given in that order.
        for (int u = 0; u < dst().GetNbUniverses(); ++u)
            for (int c = 0; c < 512; ++c)
                if (dst().liveFlags[u][c]) {
                    EXPECT_EQ(dst().outputLevels[u][c], dst().liveLevels[u][c]);
                    cells.append(Cell(u, c, dst().liveLevels[u][c]));
                }
        return cells;
    }
    void SetLive(int universe, int channel, int level)
    {
        // Flag and level are set together: the flag marks the channel as live, and without it the
        // level alone would not count as a live channel. The level must lie in 0 to 255 to survive
        // the cast.
        src().liveFlags.Set(universe, channel);
        src().liveLevels[universe][channel] = static_cast<unsigned char>(level);
    }

    // The shows must be declared before their links: members are built in this order, and each
    // links object is constructed from its show. Destruction runs the other way, so the links go
    // first.
    CTestShow source;
    CTestShow target;
    CFakeShowLinks sourceLinks{source.show};
    CFakeShowLinks targetLinks{target.show};
    CDravikFile in;
};

TEST_F(ShowFileParamsTest, ParametersRoundTrip)
{
    src().mainWndFlags.triggersFile = QStringLiteral("/shows/rig.xkt");
    sourceLinks.fixturesView.sceneMoveLock = true;
    src().effectsPicturePath = QStringLiteral("missing.png");
    src().drawEffectsPicture = true;
    src().effectsPictureMode = 2;
    const int areas[] = {100, 200, 300, 400, 1023};
    std::copy(std::begin(areas), std::end(areas), src().saAreaBounds);
    for (int i = 0; i < 3; ++i)
        src().pages[0]->scenes.append(new CScene(QStringLiteral("S%1").arg(i)));
    // Only the scene pointer is set here; the index is worked out on writing. scenes[2] on page 0
    // gives the leading 2 of "2|-1|-1|-1|-1".
    src().startScenes[0].scene = src().pages[0]->scenes[2];
    src().startScenes[1].index = 4;     // unresolved: no page 1, written as empty
    src().universeUsed[0] = 1;
    src().universeUsed[2] = 1;
    SetLive(0, 10, 255);
    SetLive(2, 511, 7);
    SetLive(1, 5, 9);                   // universe not in use: not written
    CFixture* fixture = AddTestFixture(src(), AddTestProfile(src(), 2), 0, 0);
    auto* memory = new CPanTiltPos;
    memory->fixtures = {fixture, nullptr};
    memory->fixtureIds = {1, 9};
    memory->positions = {QPoint(100, 200), QPoint(3, 4)};
    src().panTiltPos.append(memory);
    src().effectsTrigger.strShortCut = QStringLiteral("F5");

    const QDomElement params = RoundTrip();

    EXPECT_EQ(params.attribute("ShowVersion"), "1.6.2");
    EXPECT_EQ(params.attribute("OBDefaultStartScenes"), "2|-1|-1|-1|-1");
    // The list is flat, three numbers to a channel: universe 0, channel 10, level 255, then
    // universe 2, channel 511, level 7. Channel 5 of universe 1 is live too, but that universe is
    // not marked as used.
    EXPECT_EQ(params.attribute("OBLiveLevels"), "0|10|255|2|511|7");
    EXPECT_TRUE(params.firstChildElement("OBArtNodes").isNull());
    EXPECT_EQ(dst().version, "1.6.2");
    EXPECT_EQ(dst().mainWndFlags.triggersFile, "/shows/rig.xkt");
    // The lock belongs to the fixtures view and not to the show, so the read value is checked
    // through the call made on the target's view.
    EXPECT_EQ(targetLinks.log.Args("FixturesView.SetSceneMoveLock"), QVariantList{true});
    EXPECT_EQ(dst().effectsPicturePath, "missing.png");
    EXPECT_FALSE(dst().drawEffectsPicture);    // the picture does not load
    EXPECT_EQ(dst().effectsPictureMode, 2);
    EXPECT_TRUE(std::equal(std::begin(areas), std::end(areas), dst().saAreaBounds));
    EXPECT_EQ(dst().startScenes[0].index, 2);
    EXPECT_EQ(dst().startScenes[1].index, -1);
    EXPECT_EQ(LiveCells(), (QList<Cell>{Cell(0, 10, 255), Cell(2, 511, 7)}));
    EXPECT_EQ(targetLinks.log.Args("MainWnd.UpdateReleaseCommands"), QVariantList{true});
    ASSERT_EQ(dst().panTiltPos.size(), 1);
    const CPanTiltPos* read = dst().panTiltPos[0];
    // The target has no fixtures patched, so neither id finds one. The entries remain as null
    // pointers beside their ids and positions, which keeps the three lists the same length and
    // matched by index.
    EXPECT_EQ(read->fixtures, (QList<CFixture*>{nullptr, nullptr}));
    EXPECT_EQ(read->fixtureIds, (QList<int>{1, 9}));
    EXPECT_EQ(read->positions, (QList<QPoint>{QPoint(100, 200), QPoint(3, 4)}));
    EXPECT_EQ(dst().effectsTrigger.strShortCut, "F5");
}

TEST_F(ShowFileParamsTest, AnEmptyShowWritesOnlyWhatIsAlwaysThere)
{
    // The scene move lock is taken from this view, so without a view the writer has no value to
    // store and leaves OBSceneMoveLocked out.
    src().links.fixturesView = nullptr;
    const QDomElement params = RoundTrip();
    for (const char* key : {"OBTriggersCfg", "OBSceneMoveLocked", "OBLiveLevels"})
        EXPECT_FALSE(params.hasAttribute(key)) << key;
    EXPECT_EQ(params.attribute("OBDefaultStartScenes"), "-1|-1|-1|-1|-1");
    EXPECT_TRUE(params.firstChildElement("OBPanTiltPositions").isNull());
    EXPECT_FALSE(params.firstChildElement("OBEffectsTrigger").isNull());
    // The release commands are refreshed only when live levels were read; the round trip with two
    // live channels makes the same call once.
    EXPECT_EQ(targetLinks.log.Count("MainWnd.UpdateReleaseCommands"), 0);
}

TEST_F(ShowFileParamsTest, LiveLevelsKeepOnlyTriplesInsideTheUniverses)
{
    // A triple is dropped as a whole when its universe or channel is out of range, as 1|600|5 is
    // with channels ending at 511. A trailing part of a triple, such as the lone 1 in the second
    // case, is dropped too. In the third case universe 3 is accepted and 4 is not, and level 300
    // becomes 255.
    const struct {
        const char* text;
        QList<Cell> cells;
    } cases[] = {
        {"0|10|255|1|600|5", {Cell(0, 10, 255)}},
        {"0|10|255|1", {Cell(0, 10, 255)}},
        // Negative and too large universes and channels; a level above a byte is clamped.
        {"-1|3|9|0|-1|9|4|3|9|3|512|9|0|3|300|3|511|1", {Cell(0, 3, 255), Cell(3, 511, 1)}},
    };
    for (const auto& c : cases) {
        // A new show for each case, so channels set live by an earlier text cannot turn up in a
        // later result.
        CTestShow show;
        CDravikFile file;
        ASSERT_TRUE(ReadProjectSections(file, QByteArray("<OBParams OBLiveLevels=\"") + c.text + "\"/>"));
        show.show.ReadParams(file);
        QList<Cell> cells;
        for (int u = 0; u < show.show.GetNbUniverses(); ++u)
            for (int ch = 0; ch < 512; ++ch)
                if (show.show.liveFlags[u][ch])
                    cells.append(Cell(u, ch, show.show.outputLevels[u][ch]));
        EXPECT_EQ(cells, c.cells) << c.text;
    }
}

TEST_F(ShowFileParamsTest, AreasAndStartScenesTakeAtMostFiveValues)
{
    // Both lists are longer than their five slots: areas 6 and 7 and start scene 9 must be
    // dropped, not written past the arrays. The fifth start scene is therefore 1.
    ReadParams("<OBParams OBSAAreas=\"1|2|3|4|5|6|7\" OBDefaultStartScenes=\"3|0|-1|2|1|9\"/>");
    EXPECT_EQ(QList<int>(std::begin(dst().saAreaBounds), std::end(dst().saAreaBounds)), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(dst().startScenes[4].index, 1);

    CTestShow other;
    CDravikFile file;
    ASSERT_TRUE(ReadProjectSections(file, "<OBParams OBSAAreas=\"10|20|30\"/>"));
    other.show.ReadParams(file);
    // A short list fills the slots from the front and the remaining ones read as -1.
    EXPECT_EQ(QList<int>(std::begin(other.show.saAreaBounds), std::end(other.show.saAreaBounds)),
              (QList<int>{10, 20, 30, -1, -1}));
}

TEST_F(ShowFileParamsTest, OnlyATriggersDocumentIsTakenFromTheProject)
{
    // The path has to end in ".xkt", in either case. The suffix in the middle of a name does not
    // count, nor does a name that is just "xkt" without the dot. A path that is not taken leaves
    // triggersFile empty.
    const struct {
        const char* path;
        bool taken;
    } cases[] = {
        {"/shows/rig.xkt", true}, {"Rig.XKT", true}, {"/tmp/payload.sh", false},
        {"/shows/rig.xkt.sh", false}, {"/shows/xkt", false}, {"", false},
    };
    for (const auto& c : cases) {
        CTestShow show;
        CDravikFile file;
        ASSERT_TRUE(ReadProjectSections(file, QByteArray("<OBParams OBTriggersCfg=\"") + c.path + "\"/>"));
        show.show.ReadParams(file);
        EXPECT_EQ(show.show.mainWndFlags.triggersFile, c.taken ? QString(c.path) : QString()) << c.path;
    }
}

TEST_F(ShowFileParamsTest, ArtNetNodesGoToTheManagersLists)
{
    CArtNetManager written(4);
    CArtNetNode manual(1, QHostAddress(QStringLiteral("127.0.0.2")), "Manual", "Manual node", true);
    CArtNetNode detected(2, QHostAddress(QStringLiteral("127.0.0.3")), "Found", "Detected node", false);
    manual.m_ports.append(CArtNetPort(1, 0, 4));
    detected.m_ports.append(CArtNetPort(2, 1, 4));
    written.AddVirtualNode(manual);
    written.AddVirtualNode(detected);   // the node list, whatever the flag
    sourceLinks.mainWnd.artNetManager = &written;

    CArtNetManager reading(4);
    // The target's manager starts with one entry in each list. Reading must replace them: "Old"
    // has to be gone afterwards, and each list has to hold just the one node that was read.
    reading.AddVirtualNode(CArtNetNode(3, QHostAddress(QStringLiteral("127.0.0.4")), "Old", "Old node", true));
    reading.AddConfigNode(detected);
    targetLinks.mainWnd.artNetManager = &reading;

    const QDomElement nodes = RoundTrip().firstChildElement("OBArtNodes");
    EXPECT_EQ(nodes.attribute("OBNumber"), "2");
    EXPECT_EQ(nodes.firstChildElement("OBArtNode").attribute("OBArtNodeData"), manual.SaveNode());
    ASSERT_EQ(reading.GetNbNodes(), 1);
    // The node's last constructor argument decides where it lands on reading: the manual node,
    // with true, goes to the node list, and the detected one, with false, to the configuration
    // nodes. Comparing SaveNode texts covers the ports as well.
    EXPECT_EQ(reading.GetNode(0).SaveNode(), manual.SaveNode());
    ASSERT_EQ(reading.GetConfigNodes().size(), 1);
    EXPECT_EQ(reading.GetConfigNodes()[0].SaveNode(), detected.SaveNode());
    EXPECT_EQ(targetLinks.log.Count("MainWnd.CreateArtNetManager"), 0);

    // A project without nodes leaves the manager as it is.
    CDravikFile file;
    ASSERT_TRUE(ReadProjectSections(file, "<OBParams/>"));
    dst().ReadParams(file);
    EXPECT_EQ(reading.GetNbNodes(), 1);
    EXPECT_EQ(reading.GetConfigNodes().size(), 1);
}

TEST_F(ShowFileParamsTest, ArtNetNodesWithoutAManagerAskForOne)
{
    // The target's links have no manager set in this test, so the presence of a node list makes
    // the reader ask the main window for one, once.
    ReadParams("<OBParams><OBArtNodes OBNumber=\"1\"><OBArtNode OBArtNodeData=\"x\"/></OBArtNodes></OBParams>");
    EXPECT_EQ(targetLinks.log.Count("MainWnd.CreateArtNetManager"), 1);
}

// View parameters.

class ViewParamsTest : public ::testing::Test
{
protected:
    // The view attributes of `group` on a fresh group element.
    QDomElement Write(CGroup* group)
    {
        // InsertGroup leaves the new group element current, and WriteViewParams adds its
        // attributes there. As `file` is a member and stays on that element, a test can call
        // ReadViewParams(file, other) straight after Write to complete a round trip.
        file.Init();
        file.InsertGroups(1);
        file.InsertGroup(group->name);
        show().WriteViewParams(file, group);
        return file.GetCurrent();
    }
    void Read(CGroup* group, const QMap<QString, QString>& attributes)
    {
        // Init starts the document afresh, so attributes from an earlier Write or Read cannot
        // reach this group; it sees only those in the map.
        file.Init();
        file.InsertGroups(1);
        file.InsertGroup(group->name);
        for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
            file.AddParam(it.key(), it.value());
        show().ReadViewParams(file, group);
    }
    CShow& show() { return test.show; }
    CGroup* NewGroup()
    {
        auto* group = new CGroup(QStringLiteral("Front"));
        show().groups.append(group);
        return group;
    }

    CTestShow test;
    CDravikFile file;
};

TEST_F(ViewParamsTest, ZoomIsATruncatedPercentage)
{
    // 1.256 gives 125.6, is cut to 125 and reads back as 1.25. The 0.7f case guards the
    // arithmetic: the float lies just under 0.7, so multiplying in double gives 69.999999 and
    // would be cut to 69, while a float product rounds to exactly 70.
    const struct {
        float zoom;
        const char* text;
        float read;
    } cases[] = {{1.256f, "125", 1.25f}, {0.7f, "70", 0.7f}, {1.0f, "100", 1.0f}, {2.5f, "250", 2.5f}};
    for (const auto& c : cases) {
        CGroup* group = NewGroup();
        group->zoom = c.zoom;
        EXPECT_EQ(Write(group).attribute("OBZoom"), c.text) << c.zoom;
        CGroup* other = NewGroup();
        show().ReadViewParams(file, other);
        EXPECT_FLOAT_EQ(other->zoom, c.read) << c.zoom;
    }
}

TEST_F(ViewParamsTest, ViewRoundTripForTheGlobalAndAUserGroup)
{
    CGroup* global = show().globalGroup;
    global->scrollX = 12;
    global->scrollY = -3;
    global->drawGrid = true;
    global->backColor = QColor(10, 20, 30);
    global->drawImageBack = true;
    global->imageBack = QStringLiteral("back.png");
    global->imageMode = 2;
    global->sceneRect = QRect(0, 0, 640, 480);
    QDomElement e = Write(global);
    // Despite their names, these two keys hold the width and the height of the scene rectangle,
    // not a position.
    EXPECT_EQ(e.attribute("OBSceneRectX"), "640");
    EXPECT_EQ(e.attribute("OBSceneRectY"), "480");
    EXPECT_FALSE(e.hasAttribute("OBCommonPos"));
    EXPECT_FALSE(e.hasAttribute("OBCropRect"));
    EXPECT_FALSE(e.hasAttribute("OBGrpSel"));   // nothing selected
    // The written values are cleared first, since the read goes back into the same global group
    // and would otherwise find them already in place.
    global->sceneRect = QRect();
    global->drawImageBack = false;
    show().ReadViewParams(file, global);
    EXPECT_EQ(global->sceneRect, QRect(0, 0, 640, 480));
    EXPECT_TRUE(global->drawImageBack);
    EXPECT_EQ(global->imageMode, 2);

    CGroup* group = NewGroup();
    group->commonPos = true;
    group->cropRect = QRect(1, 2, 30, 40);
    e = Write(group);
    // The crop rectangle is stored as x;y;width;height in one attribute, unlike the scene
    // rectangle with its separate keys.
    EXPECT_EQ(e.attribute("OBCropRect"), "1;2;30;40");
    EXPECT_FALSE(e.hasAttribute("OBSceneRectX"));
    CGroup* other = NewGroup();
    show().ReadViewParams(file, other);
    EXPECT_TRUE(other->commonPos);
    EXPECT_EQ(other->cropRect, QRect(1, 2, 30, 40));

    group->cropRect = QRect();
    EXPECT_FALSE(Write(group).hasAttribute("OBCropRect"));
}

TEST_F(ViewParamsTest, MalformedRectanglesAndAnEmptyImagePath)
{
    // Only four numbers make a rectangle. With too few, too many, a non-number or nothing at all,
    // the group must keep the one it had, which is why it starts with a recognisable value.
    for (const char* text : {"1;2;3", "1;2;x;4", "1;2;3;4;5", ""}) {
        CGroup* group = NewGroup();
        group->cropRect = QRect(7, 7, 7, 7);
        Read(group, {{"OBCropRect", text}});
        EXPECT_EQ(group->cropRect, QRect(7, 7, 7, 7)) << text;
    }
    // The global group's scene rectangle is set in any case, empty without its keys.
    show().globalGroup->sceneRect = QRect(0, 0, 50, 50);
    Read(show().globalGroup, {{"OBSceneDrawImageBack", "1"}, {"OBSceneImageBack", ""}});
    EXPECT_TRUE(show().globalGroup->sceneRect.isEmpty());
    // The draw flag in the document is 1, but with an empty image path there is nothing to draw,
    // so the flag ends up off.
    EXPECT_FALSE(show().globalGroup->drawImageBack);
}

TEST_F(ViewParamsTest, SelectionNeedsTheFixturesBeamCount)
{
    CFixtureProfile* bar = AddTestProfile(show(), 3, QStringLiteral("Bar.vp1"));
    SetTestBeams(bar, 3);
    CFixtureProfile* par = AddTestProfile(show(), 1, QStringLiteral("Par.vp1"));
    CFixture* f1 = AddTestFixture(show(), bar, 0, 0);
    CFixture* f2 = AddTestFixture(show(), par, 0, 10);
    CFixture* f3 = AddTestFixture(show(), par, 0, 20);
    // The fixture is tied to the matrix by this id, which matches the 4 given to the matrix below.
    f3->matrixId = 4;
    auto* matrix = new CMatrix(par, 4, 1, 1);
    show().globalGroup->matrices.append(matrix);

    CGroup* group = NewGroup();
    for (CFixture* f : {f1, f2, f3})
        group->AddFixture(f);
    group->AddMatrix(matrix);
    group->beamSelections[0]->SetBeams({true, false, true});
    // An entry is the fixture's id followed by one flag per beam: id 1, then on, off, on. Fixtures
    // without a selected beam get no entry.
    EXPECT_EQ(Write(group).attribute("OBGrpSel"), "1;1;0;1");

    CGroup* other = NewGroup();
    for (CFixture* f : {f1, f2, f3})
        other->AddFixture(f);
    other->AddMatrix(matrix);
    // Fixture 2 has one beam, fixture 9 does not exist.
    Read(other, {{"OBGrpSel", "1;1;0;1|2;1;1|9;1|3;1"}});
    // Entries are judged one by one: 1;1;0;1 has three flags for three beams and is taken, 2;1;1
    // has two flags for one beam and is refused, 9 finds no fixture, and 3;1 fits. A refused entry
    // does not stop the ones after it.
    EXPECT_EQ(other->selectedFixtures, (QList<CFixture*>{f1, f3}));
    EXPECT_EQ(other->beamSelections[0]->Beams(), (QList<bool>{true, false, true}));
    EXPECT_EQ(other->beamSelections[1]->Beams(), (QList<bool>{false}));
    // The text names no matrix; it becomes selected because its fixture, number 3, is.
    EXPECT_EQ(other->selectedMatrices, (QList<CMatrix*>{matrix}));
}

}

namespace {

// The sections read back through Save and Open, with the note Open gives on the triggers file.
TEST(ShowFileSectionsTest, SectionsSurviveSaveAndOpen)
{
    InitKeyMap();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("show.xk3"));
    CTestShow test;
    CShow& show = test.show;
    CFakeShowLinks links(show);
    CScopedIniFile settings;
    CFixtureProfile* par = AddTestProfile(show, 2, QStringLiteral("Par.vp1"));
    show.globalGroup->AddFixture(new CFixture(0, 0, 1, -1, "Par", par, false, false, 0));
    show.globalGroup->name = QStringLiteral("Rig");
    auto* front = new CGroup(QStringLiteral("Front"));
    // The same fixture object is put in both groups. The check after Open compares pointers, so
    // the reader must link the second group to the global group's fixtures and not create copies.
    front->AddFixture(show.globalGroup->fixtures[0]);
    show.groups.append(front);
    show.AddMask(QStringLiteral("Mask"))->levels = {channelLevel{1, 2, 3}};
    show.customChannels.append(new CCustomChannel(CC_DIMMER));
    show.mainWndFlags.triggersFile = QStringLiteral("/shows/rig.xkt");
    QString message;
    ASSERT_TRUE(show.Save(path, message)) << message.toStdString();

    show.mainWndFlags.triggersFile.clear();    // as the open command does
    ASSERT_TRUE(show.Open(path, message)) << message.toStdString();
    EXPECT_EQ(show.version, "1.6.2");
    EXPECT_EQ(show.mainWndFlags.triggersFile, "/shows/rig.xkt");
    EXPECT_TRUE(message.contains("/shows/rig.xkt"));
    ASSERT_EQ(show.groups.size(), 2);
    EXPECT_EQ(show.globalGroup->name, "Rig");
    EXPECT_EQ(show.groups[1]->fixtures, show.globalGroup->fixtures);
    ASSERT_EQ(show.masks.size(), 1);
    EXPECT_EQ(show.masks[0]->levels.size(), 1);
    ASSERT_EQ(show.customChannels.size(), 1);
    EXPECT_EQ(show.customChannels[0]->kind, CC_DIMMER);

    // A project naming another kind of file loads nothing and says so.
    CDravikFile file;
    ASSERT_TRUE(file.Read(path, message));
    // The saved file is edited in place: SeekParams has to come before AddParam, which writes to
    // the current element, so that the new path lands among the parameters.
    file.InitShowNodes();
    file.SeekParams();
    file.AddParam(QStringLiteral("OBTriggersCfg"), QStringLiteral("/tmp/run.sh"));
    ASSERT_TRUE(file.Write(path, true));
    // Cleared again so that the path from the first Open cannot be mistaken for one that was read
    // now. Open itself still succeeds; only the path is left out, with a note in the message.
    show.mainWndFlags.triggersFile.clear();
    ASSERT_TRUE(show.Open(path, message));
    EXPECT_TRUE(show.mainWndFlags.triggersFile.isEmpty());
    EXPECT_TRUE(message.contains("ignored")) << message.toStdString();
}

}
