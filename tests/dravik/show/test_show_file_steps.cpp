#include <gtest/gtest.h>

#include "fixtures/DravikFile.h"
#include "support/PagesFileKit.h"
#include "support/ProjectTextKit.h"
#include "support/ShowKit.h"
#include "playback/FixtureLevels.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Page.h"

namespace {

// A step's records as "id:levels in hex" (raw channels as "u/a:..."), in order.
QStringList Records(const CStep* step)
{
    QStringList records;
    for (const CRecordRef r : step->fixtLevels) {
        const QString owner = r->fixture->id == -1
                                  ? QStringLiteral("%1/%2").arg(r->fixture->universe).arg(r->fixture->address)
                                  : QString::number(r->fixture->id);
        records << owner + ":" + QString::fromLatin1(r->levels.toHex());
    }
    return records;
}

// An "OBStep" whose level buffer holds `levels`; `ids` null leaves "SIds" out.
QByteArray StepXml(const char* ids, const QByteArray& levels)
{
    QString text;
    COBFile::WriteCompressedDmxBuffer(levels, text);
    QByteArray xml = "<OBStep OBFade=\"100\" OBWait=\"200\"><SData ";
    if (ids)
        xml += QByteArray("SIds=\"") + ids + "\" ";
    return xml + "SLvl=\"" + text.toLatin1() + "\"/></OBStep>";
}

QByteArray SceneXml(const QByteArray& steps)
{
    return "<OBScene OBName=\"S\"><OBSteps>" + steps + "</OBSteps></OBScene>";
}

// Fixtures 1 (3 channels, universe 0 address 0) and 2 (2 channels, universe 0 address 10).
class ShowFileStepsTest : public ::testing::Test
{
protected:
    ShowFileStepsTest()
    {
        PrepareForRead(show());
        profile3 = AddTestProfile(show(), 3, QStringLiteral("Dim3.vp1"));
        profile2 = AddTestProfile(show(), 2, QStringLiteral("Dim2.vp1"));
        AddTestFixture(show(), profile3, 0, 0);
        AddTestFixture(show(), profile2, 0, 10);
        show().pages.append(new CPage(QStringLiteral("P")));
    }

    CShow& show() { return test.show; }
    CFixture* Fixture(int id) { return show().globalGroup->GetFixtureFromID(id); }
    CScene* AddScene()
    {
        auto* scene = new CScene(QStringLiteral("S"));
        show().pages[0]->scenes.append(scene);
        return scene;
    }
    // A step of `scene` holding records of (fixture, levels), in order.
    CStep* AddStep(CScene* scene, const QList<QPair<CFixture*, QByteArray>>& records)
    {
        auto* step = new CStep(scene, false, true);
        for (const auto& r : records)
            step->AddRecord(r.first, r.second);
        scene->steps.append(step);
        return step;
    }
    // The "SData" of each step of each scene as the show writes it.
    QList<QDomElement> WrittenData()
    {
        written.Init();
        show().WritePages(written);
        QList<QDomElement> data;
        const QDomElement scenes =
            written.GetRoot().firstChildElement("OBPages").firstChildElement("OBPage").firstChildElement("OBScenes");
        for (QDomElement scene = scenes.firstChildElement("OBScene"); !scene.isNull();
             scene = scene.nextSiblingElement("OBScene")) {
            const QDomElement steps = scene.firstChildElement("OBSteps");
            for (QDomElement e = steps.firstChildElement("OBStep"); !e.isNull(); e = e.nextSiblingElement("OBStep"))
                data << e.firstChildElement("SData");
        }
        return data;
    }
    // The steps of the first scene of a document read into this show.
    QList<CStep*> ReadSteps(CDravikFile& in, bool import = false)
    {
        qDeleteAll(show().pages);
        show().pages.clear();
        show().ReadPages(in, import);
        if (import)
            return show().effectsPage ? show().effectsPage->scenes.value(0)->steps : QList<CStep*>();
        return show().pages.value(0)->scenes.value(0)->steps;
    }
    QList<CStep*> ReadXml(const QByteArray& steps)
    {
        EXPECT_TRUE(ReadProjectSections(in, OnePage(SceneXml(steps))));
        return ReadSteps(in);
    }

    CTestShow test;
    CFixtureProfile* profile3 = nullptr;
    CFixtureProfile* profile2 = nullptr;
    CDravikFile written;
    CDravikFile in;
};

// Equal lists leave "SIds" out, a new order or an empty list writes one, each scene starts
// afresh; each step reads back with its own bytes.
TEST_F(ShowFileStepsTest, IdListWrittenOnlyWhenItChanges)
{
    CScene* scene = AddScene();
    AddStep(scene, {});
    AddStep(scene, {{Fixture(1), "\x01\x02\x03"}, {Fixture(2), "\x04\x05"}});
    AddStep(scene, {{Fixture(1), "\x11\x12\x13"}, {Fixture(2), "\x14\x15"}});
    AddStep(scene, {});
    AddStep(scene, {{Fixture(2), "\x24\x25"}, {Fixture(1), "\x21\x22\x23"}});
    AddStep(scene, {{Fixture(2), "\x34\x35"}, {Fixture(1), "\x31\x32\x33"}});
    CScene* second = AddScene();
    AddStep(second, {{Fixture(2), "\x44\x45"}, {Fixture(1), "\x41\x42\x43"}});

    const QList<QDomElement> data = WrittenData();
    QStringList ids;
    for (const QDomElement& d : data) {
        EXPECT_TRUE(d.hasAttribute("SLvl"));
        ids << (d.hasAttribute("SIds") ? d.attribute("SIds") : QStringLiteral("-"));
    }
    EXPECT_EQ(ids, QStringList({"-", "1|3|2|2", "-", "", "2|2|1|3", "-", "2|2|1|3"}));

    ASSERT_TRUE(ReadBack(written, in));
    const QList<CStep*> steps = ReadSteps(in);
    ASSERT_EQ(steps.size(), 6);
    EXPECT_TRUE(Records(steps[0]).isEmpty());
    EXPECT_EQ(Records(steps[2]), QStringList({"1:111213", "2:1415"}));
    EXPECT_TRUE(Records(steps[3]).isEmpty());
    EXPECT_EQ(Records(steps[5]), QStringList({"2:3435", "1:313233"}));
    EXPECT_EQ(Records(show().pages[0]->scenes[1]->steps.at(0)), QStringList({"2:4445", "1:414243"}));
}

// The save learns whether the reader would refuse the document's levels from what writing
// them spent: it must be what reading them spends, carried lists and raw channels included.
TEST_F(ShowFileStepsTest, WritingSpendsWhatReadingSpends)
{
    CScene* scene = AddScene();
    AddStep(scene, {});
    AddStep(scene, {{Fixture(1), "\x01\x02\x03"}, {Fixture(2), "\x04\x05"}});
    AddStep(scene, {{Fixture(1), "\x11\x12\x13"}, {Fixture(2), "\x14\x15"}});
    AddStep(scene, {{show().GetVirtualFixture(2, 300), "\x7f"}, {Fixture(2), "\x24\x25"}});
    CScene* second = AddScene();
    AddStep(second, {});
    AddStep(second, {{Fixture(2), "\x44\x45"}});

    WrittenData();
    ASSERT_TRUE(ReadBack(written, in));
    ReadSteps(in);
    ASSERT_EQ(show().pages[0]->scenes.size(), 2);
    EXPECT_GT(written.RecordBytes(), 0);
    EXPECT_EQ(written.RecordBytes(), in.RecordBytes());
}

TEST_F(ShowFileStepsTest, ListsDoNotLeakIntoTheNextScene)
{
    ASSERT_TRUE(ReadProjectSections(in, OnePage(SceneXml(StepXml("1|3", "\x01\x02\x03"))
                                                 + SceneXml(StepXml(nullptr, "\x04\x05\x06")))));
    ReadSteps(in);
    EXPECT_TRUE(Records(show().pages[0]->scenes[1]->steps.at(0)).isEmpty());
}

TEST_F(ShowFileStepsTest, RawChannelsRoundTrip)
{
    CScene* scene = AddScene();
    // A raw record holding more than its one byte still stores one.
    AddStep(scene, {{show().GetVirtualFixture(2, 300), "\x7f\x01"}, {Fixture(2), "\x04\x05"}});
    scene->steps[0]->fadeTime = 40;
    scene->steps[0]->waitTime = 80;
    EXPECT_EQ(WrittenData().at(0).attribute("SIds"), "-1|2|300|2|2");

    PrepareForRead(show());
    AddTestFixture(show(), AddTestProfile(show(), 2), 0, 0)->id = 2;
    ASSERT_TRUE(ReadBack(written, in));
    const QList<CStep*> steps = ReadSteps(in);
    ASSERT_EQ(steps.size(), 1);
    EXPECT_EQ(steps[0]->fadeTime, 40);
    EXPECT_EQ(steps[0]->waitTime, 80);
    EXPECT_EQ(Records(steps[0]), QStringList({"2/300:7f", "2:0405"}));
    EXPECT_EQ(show().virtualFixtures.size(), 1);
}

// Entries that give no record still take their bytes, so the following entries keep theirs,
// in the step that names them and in the later steps that reuse the list; nothing is read
// past the buffer.
TEST_F(ShowFileStepsTest, EntriesWithoutRecordKeepTheOthersAligned)
{
    struct Case {
        const char* ids;
        QByteArray levels;
        QStringList records;
    };
    const Case cases[] = {
        {"99|3|2|2", "\x01\x02\x03\x04\x05", {"2:0405"}},           // fixture no longer patched
        {"2|2|2|2|1|3", "\x01\x02\x03\x04\x05\x06\x07", {"2:0102", "1:050607"}},   // twice in a step
        {"-1|0|512|2|2", "\x01\x02\x03", {"2:0203"}},               // address past the universe
        {"-1|9|5|2|2", "\x01\x02\x03", {"2:0203"}},                 // universe past the show
        {"-1|0|-1|2|2", "\x01\x02\x03", {"2:0203"}},
        {"1|-3|2|2", "\x01\x02\x03", {"2:0102"}},                   // negative count: no record, no bytes
        {"1|3|2|2", "\x01\x02\x03\x04", {"1:010203", "2:04"}},      // short buffer
        {"1|3|2|2", "", {"1:", "2:"}},
        {"1|2147483647|2|2", "\x01\x02", {"1:0102", "2:"}},
        {"2|2|-1|0", "\x01\x02\x03", {"2:0102"}},                   // incomplete raw entry ends the list
        {"2", "\x01\x02", {"2:"}},                                  // a missing count is 0
        {"", "\x01", {}},
    };
    for (const Case& c : cases) {
        // The second step reuses the first one's list.
        const QList<CStep*> steps = ReadXml(StepXml(c.ids, c.levels) + StepXml(nullptr, c.levels));
        ASSERT_EQ(steps.size(), 2) << c.ids;
        EXPECT_EQ(Records(steps[0]), c.records) << c.ids;
        EXPECT_EQ(Records(steps[1]), c.records) << c.ids;
    }
}

TEST_F(ShowFileStepsTest, StepsWithoutLevels)
{
    const QByteArray good = StepXml("1|3", "\x01\x02\x03");
    const QList<CStep*> steps = ReadXml(good + "<OBStep OBFade=\"5\"/>"
                                        "<OBStep><SData SIds=\"2|2\"/></OBStep>"
                                        "<OBStep><SData SIds=\"2|2\" SLvl=\"zz\"/></OBStep>"
                                        + StepXml(nullptr, "\x04\x05"));
    ASSERT_EQ(steps.size(), 5);
    EXPECT_EQ(steps[1]->fadeTime, 5);
    EXPECT_EQ(steps[1]->waitTime, 1000);
    for (int i : {1, 2, 3})
        EXPECT_TRUE(Records(steps[i]).isEmpty()) << i;
    // A missing "SLvl" leaves the list as it was; levels that do not decode still bring
    // their list in.
    EXPECT_EQ(Records(steps[4]), QStringList({"2:0405"}));
}

TEST_F(ShowFileStepsTest, ImportRaisesFixtureIdsOnly)
{
    CFixture* temporary = AddTestFixture(show(), profile2, 1, 20);
    temporary->id = 50007;
    ASSERT_TRUE(ReadProjectSections(in, OnePage(SceneXml(StepXml("7|2|-1|3|4", "\x01\x02\x03")))));
    qDeleteAll(show().pages);
    show().pages.clear();
    show().pages.append(new CPage(QStringLiteral("Effects")));
    show().effectsPage = show().pages[0];
    show().ReadPages(in, true);
    ASSERT_EQ(show().effectsPage->scenes.size(), 1);
    EXPECT_EQ(Records(show().effectsPage->scenes[0]->steps.at(0)), QStringList({"50007:0102", "3/4:03"}));
}

TEST_F(ShowFileStepsTest, EffectStepsAreLeftForTheirOwnReader)
{
    const QList<CStep*> steps =
        ReadXml(StepXml("1|3", "\x01\x02\x03") + "<OBStep><OBEffect OBEType=\"1\"/></OBStep>"
                + StepXml(nullptr, "\x04\x05\x06"));
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(Records(steps[1]), QStringList({"1:040506"}));
}

}
