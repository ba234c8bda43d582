// Orbena's project file: the parameters, the patch and the groups written and read back,
// the reading rules, damaged and oversized patches, and the imports.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <climits>

#include "engine/GroupShortCut.h"
#include "engine/Scene.h"
#include "fixtures/ChannelPixmaps.h"
#include "fixtures/Matrix.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBMode.h"
#include "fixtures/OBPreset.h"
#include "fixtures/OrbenaFile.h"
#include "fixtures/OrbenaRecords.h"
#include "frame/OBClock.h"
#include "frame/OBKeyMap.h"
#include "frame/OBResources.h"
#include "frame/OBTranslate.h"
#include "frame/ShowImportDlg.h"
#include "links/ArtNetManager.h"
#include "support/ArtNetKit.h"
#include "support/HostileFilesKit.h"
#include "support/OrbenaFakeLinks.h"
#include "support/OrbenaShowKit.h"
#include "support/ProfileKit.h"
#include "support/ReadOnlyFolder.h"
#include "support/ShowKit.h"
#include "support/TestUtil.h"

namespace orbena {

namespace {

// A show with the fake windows, a settings file and a folder for its projects.
struct SProject
{
    CScopedIniFile settings;
    COrbenaTestShow t;
    CShow& show = t.show;
    COrbenaFakeLinks fake{show};
    QTemporaryDir dir;
    QString message;

    SProject() { InitKeyMap(); }

    QString Path(const QString& name) const { return dir.filePath(name); }
    bool Save(const QString& name) { return show.Save(Path(name), message); }
    bool Open(const QString& name) { return show.Open(Path(name), message); }

    CFixture* Add(CFixtureProfile* profile, int universe, int address, int id)
    {
        CFixture* f = t.AddFixture(profile, universe, address);
        f->id = id;
        return f;
    }
    // A project of one "OBParams" element with these attributes and `body` after it.
    bool WriteProject(const QString& name, const QString& params, const QString& body = QString())
    {
        const QString text = QStringLiteral("<OBFile Version=\"2.0\">\n<OBParams %1/>\n%2</OBFile>\n").arg(params, body);
        return WriteTextFile(Path(name), text.toUtf8());
    }
};

// One fixture of a one-channel profile in a library, as a project holds it.
QString Library(int matrixId, const QString& fixtures, const QString& matrix = QString())
{
    return QStringLiteral("<OBFixtures><OBLibrary OBName=\"Dim.vp1\" OBMatrixId=\"%1\">"
                          "<OBProfile OBName=\"Dim\"><OBModes><OBMode OBName=\"M\"><OBChannels>"
                          "<OBChannel OBName=\"Dimmer\" OBType=\"7\"/></OBChannels></OBMode></OBModes></OBProfile>"
                          "%2</OBLibrary>%3</OBFixtures>")
        .arg(matrixId)
        .arg(matrix, fixtures);
}

QString Fixture(int id, int universe, int address, const QString& extra = QString())
{
    return QStringLiteral("<OBFixture OBName=\"F\" OBId=\"%1\" OBUniverse=\"%2\" OBAddress=\"%3\" %4/>")
        .arg(id)
        .arg(universe)
        .arg(address)
        .arg(extra);
}

} // namespace

TEST(OrbenaProjectFile, RoundTrip)
{
    SProject p;
    CFixtureProfile* par = p.t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, QStringLiteral("Par.vp1"));
    // The same profile in its second mode, of one channel more.
    CFixtureProfile* par2 = p.t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, QStringLiteral("Par.vp1"));
    auto* mode2 = new COBMode;
    for (obChannelType type : {CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
        AddTestChannel(mode2, type);
    par2->modes.append(mode2);
    par2->currentMode = 1;
    par2->Update();
    CFixtureProfile* cell = p.t.AddProfile({CHANNEL_DIMMER}, QStringLiteral("Cell.vp1"));

    CFixture* a = p.Add(par, 0, 0, 12);
    a->invertPan = true;
    p.Add(par, 0, 10, 15);
    CFixture* c = p.Add(par2, 1, 0, 3);
    c->angle = 45;
    c->zoom = 1.5f;
    c->drawType = FIXT_DRAW_PICTURE;
    c->position = QPoint(30, 40);
    CMatrix* matrix = p.show.AddMatrix(cell, 7, 2, 1, nullptr);
    matrix->position = QPoint(100, 50);
    matrix->drawType = FIXT_DRAW_LIVE_FULL;
    for (int i = 0; i < 2; ++i) {
        CFixture* f = p.Add(cell, 2, i, 20 + i);
        f->matrixId = 7;
        matrix->AddFixture(f, QRect(QPoint(20 * i, 0), QSize(20, 20)));
    }
    p.show.UpdateShow(true);

    p.fake.fixturesView.params.sceneRect = QRect(0, 0, 800, 600);
    p.fake.fixturesView.params.magnetGrid = true;
    p.fake.fixturesView.params.colorBack = QColor(10, 20, 30);
    p.fake.fixturesView.params.zoom = 1.25f;
    const int ends[MAX_AREAS] = {100, 300, 500, 700, 1023};
    std::copy(std::begin(ends), std::end(ends), p.show.saAreaEnds);
    p.show.defaultStartIndexes[0] = 1;   // a position without scenes behind it stays unset
    p.show.mainWndFlags.triggersFile = QStringLiteral("/shows/keys.xtr");

    auto* group = new CGroupShortCut;
    group->key = Qt::Key_F3;
    group->name = QStringLiteral("F3");
    group->fixtures = {a, p.show.GetFixtureFromID(15)};
    group->beams = {CSelectedBeam(2), CSelectedBeam(1)};
    group->beams[0].SetBeam(1, true);
    group->beams[1].SetBeam(0, true);
    p.show.groupShortCuts.append(group);

    // One virtual node and two configured ones, each with a port.
    CArtNetManager manager(4);
    for (const char* text : {"127.0.0.3|0x00|V|Virtual|1|0;0;1", "127.0.0.11|0x01|N|Node|0|1;1;2",
                             "127.0.0.12|0x02|N|Node|0|2;2;3"})
        manager.AddVirtualNode(CArtNetNode(QString::fromLatin1(text)));
    QStringList nodes;
    for (int i = 0; i < 3; ++i)
        nodes << manager.GetNode(i).SaveNode();
    p.fake.mainWnd.artNetManager = &manager;

    ASSERT_TRUE(p.Save("show.xk2")) << p.message.toStdString();

    // The file itself: the first two fixtures share a library, the group's text.
    COrbenaFile file;
    ASSERT_TRUE(file.Read(p.Path("show.xk2"), p.message));
    const QDomElement patch = file.GetRoot().firstChildElement(QStringLiteral("OBPatch"));
    EXPECT_EQ(patch.elementsByTagName(QStringLiteral("OBFixtures")).count(), 3);
    EXPECT_EQ(patch.firstChildElement(QStringLiteral("OBFixtures")).elementsByTagName(QStringLiteral("OBFixture")).count(), 2);
    const QDomElement params = file.GetRoot().firstChildElement(QStringLiteral("OBParams"));
    EXPECT_EQ(params.attribute(QStringLiteral("ShowVersion")), "1.8.2");
    EXPECT_EQ(params.attribute(QStringLiteral("OBSAAreas")), "100|300|500|700|1023");
    EXPECT_EQ(params.attribute(QStringLiteral("OBDefaultStartScenes")), "-1|-1|-1|-1|-1");
    EXPECT_EQ(file.GetRoot()
                  .firstChildElement(QStringLiteral("OBGroups"))
                  .firstChildElement(QStringLiteral("OBGroup"))
                  .attribute(QStringLiteral("OBBeams")),
              "12;0;1|15;1");

    CArtNetManager readBack(4);
    p.fake.mainWnd.artNetManager = &readBack;
    ASSERT_TRUE(p.Open("show.xk2")) << p.message.toStdString();
    CShow& s = p.show;
    EXPECT_EQ(s.showVersion, "1.8.2");
    EXPECT_EQ(s.mainWndFlags.triggersFile, "/shows/keys.xtr");
    EXPECT_EQ(s.viewSceneRect, QRect(0, 0, 800, 600));
    EXPECT_TRUE(s.viewMagnetGrid);
    EXPECT_EQ(s.viewColorBack, QColor(10, 20, 30));
    EXPECT_EQ(s.viewZoom, 125);
    EXPECT_TRUE(std::equal(std::begin(ends), std::end(ends), s.saAreaEnds));
    ASSERT_EQ(s.fixtArray.size(), 5);
    const CFixture* c2 = s.GetFixtureFromID(3);
    ASSERT_TRUE(c2);
    EXPECT_EQ(c2->profile->GetNbChannels(), 4);
    EXPECT_EQ(c2->angle, 45);
    EXPECT_FLOAT_EQ(c2->zoom, 1.5f);
    EXPECT_EQ(c2->drawType, FIXT_DRAW_PICTURE);
    EXPECT_EQ(c2->position, QPoint(30, 40));
    EXPECT_EQ(s.GetFixtureFromID(12)->profile->GetNbChannels(), 3);
    EXPECT_TRUE(s.hasInvPanTilt);
    ASSERT_EQ(s.matrices.size(), 1);
    const CMatrix* m = s.matrices.first();
    EXPECT_EQ(m->id, 7);
    EXPECT_EQ(m->position, QPoint(100, 50));
    EXPECT_EQ(m->drawType, FIXT_DRAW_LIVE_FULL);
    ASSERT_EQ(m->fixtures.size(), 2);
    EXPECT_EQ(m->fixtures[1]->id, 21);
    EXPECT_EQ(m->fixtures[1]->gridIndex, 1);
    ASSERT_EQ(s.groupShortCuts.size(), 1);
    EXPECT_EQ(s.groupShortCuts[0]->key, Qt::Key_F3);
    ASSERT_EQ(s.groupShortCuts[0]->fixtures.size(), 2);
    EXPECT_EQ(s.groupShortCuts[0]->beams[0].Beams(), (QList<bool>{false, true}));
    EXPECT_EQ(readBack.GetNbNodes(), 1);   // the virtual node; the configured ones wait
    readBack.AddConfigNodes();
    ASSERT_EQ(readBack.GetNbNodes(), 3);
    QStringList read;
    for (int i = 0; i < 3; ++i)
        read << static_cast<const CArtNetManager&>(readBack).GetNode(i).SaveNode();
    EXPECT_EQ(read, nodes);
    EXPECT_EQ(p.fake.log.Count("MainWnd.UpdateShow"), 1);
}

// Fewer than 17 universes used: compressed; more: plain text. Both read back alike.
TEST(OrbenaProjectFile, CompressionFollowsTheUniversesUsed)
{
    for (int universe : {15, 16}) {
        SCOPED_TRACE(universe);
        SProject p;
        p.show.InitDmxArrays(17);
        p.show.nbUniverses = 17;
        p.Add(p.t.AddProfile({CHANNEL_DIMMER}), universe, 5, 1);
        ASSERT_TRUE(p.Save("show.xk2"));
        const QByteArray bytes = ReadTextFile(p.Path("show.xk2"));
        EXPECT_EQ(bytes.startsWith("<OBFile"), universe == 16);
        ASSERT_TRUE(p.Open("show.xk2")) << p.message.toStdString();
        ASSERT_EQ(p.show.fixtArray.size(), 1);
        EXPECT_EQ(p.show.fixtArray[0]->universe, universe);
        EXPECT_EQ(p.show.fixtArray[0]->address, 5);
    }
}

TEST(OrbenaProjectFile, ReadingRules)
{
    SProject p;
    // Three area ends set three, seven set five.
    ASSERT_TRUE(p.WriteProject("three.xk2", QStringLiteral("OBSAAreas=\"1|2|3\"")));
    ASSERT_TRUE(p.Open("three.xk2"));
    EXPECT_EQ(QList<int>(p.show.saAreaEnds, p.show.saAreaEnds + 5), (QList<int>{1, 2, 3, -1, -1}));
    ASSERT_TRUE(p.WriteProject("seven.xk2", QStringLiteral("OBSAAreas=\"1|2|3|4|5|6|7\"")));
    ASSERT_TRUE(p.Open("seven.xk2"));
    EXPECT_EQ(QList<int>(p.show.saAreaEnds, p.show.saAreaEnds + 5), (QList<int>{1, 2, 3, 4, 5}));

    // A background picture is drawn only when one is named; the view's zoom.
    ASSERT_TRUE(p.WriteProject("back.xk2", QStringLiteral("OBSceneDrawImageBack=\"1\" OBSceneImageBack=\"\" "
                                                          "OBSceneZoom=\"80\"")));
    ASSERT_TRUE(p.Open("back.xk2"));
    EXPECT_FALSE(p.show.viewDrawImageBack);
    EXPECT_EQ(p.show.viewZoom, 80);

    // A fixture's zoom in percent, 100 when absent; groups without a usable entry go.
    const QString body =
        QStringLiteral("<OBPatch>%1</OBPatch><OBGroups><OBGroup OBShortCut=\"F1\" OBBeams=\"7\"/>"
                       "<OBGroup OBShortCut=\"F2\" OBBeams=\"99;1\"/><OBGroup OBShortCut=\"F4\" OBBeams=\"7;1|99;1\"/>"
                       "</OBGroups>")
            .arg(Library(-1, Fixture(7, 0, 0, QStringLiteral("OBZoom=\"150\"")) + Fixture(8, 0, 1)));
    ASSERT_TRUE(p.WriteProject("patch.xk2", QString(), body));
    ASSERT_TRUE(p.Open("patch.xk2")) << p.message.toStdString();
    ASSERT_EQ(p.show.fixtArray.size(), 2);
    EXPECT_FLOAT_EQ(p.show.GetFixtureFromID(7)->zoom, 1.5f);
    EXPECT_FLOAT_EQ(p.show.GetFixtureFromID(8)->zoom, 1.0f);
    ASSERT_EQ(p.show.groupShortCuts.size(), 1);
    EXPECT_EQ(p.show.groupShortCuts[0]->name, "F4");
    EXPECT_EQ(p.show.groupShortCuts[0]->fixtures.size(), 1);
}

// A default start position is kept only when its area holds that scene.
TEST(OrbenaProjectFile, DefaultStartScenes)
{
    SProject p;
    for (int i = 0; i < 3; ++i)
        p.show.AddScene(0, i, QStringLiteral("S%1").arg(i));
    p.show.defaultStartScenes[0] = p.show.areas[0][2];
    ASSERT_TRUE(p.Save("show.xk2"));
    COrbenaFile file;
    ASSERT_TRUE(file.Read(p.Path("show.xk2"), p.message));
    EXPECT_EQ(file.GetRoot().firstChildElement(QStringLiteral("OBParams")).attribute(QStringLiteral("OBDefaultStartScenes")),
              "2|-1|-1|-1|-1");

    COrbenaFile doc;
    doc.Init();
    doc.InsertParams();
    doc.AddParam(QStringLiteral("OBDefaultStartScenes"), QStringLiteral("4|-1|-1|-1|-1"));
    p.show.defaultStartScenes[0] = nullptr;
    ASSERT_TRUE(p.show.ReadShow(doc, false, false, p.message));
    EXPECT_EQ(p.show.defaultStartScenes[0], nullptr);
    doc.SeekParams();
    doc.AddParam(QStringLiteral("OBDefaultStartScenes"), QStringLiteral("1|-1|-1|-1|-1"));
    ASSERT_TRUE(p.show.ReadShow(doc, false, false, p.message));
    EXPECT_EQ(p.show.defaultStartScenes[0], p.show.areas[0][1]);
}

// A node re-patched three times on its own panel answers the polls with other ports each
// time: the project holds the one record the options list, with the last ports.
TEST(OrbenaProjectFile, ARepatchedNodeIsWrittenOnce)
{
    SProject p;
    CArtNetManager manager(4);
    manager.SetNames(QStringLiteral("Self"), QStringLiteral("Self long"));
    for (int swOut : {0, 1, 2, 3})
        manager.AnalysePacket(MakeArtPollReply("Dimmer", 0, 1, {swOut}), QHostAddress(QStringLiteral("127.0.0.1")));
    ASSERT_EQ(manager.GetNbNodes(), 1);
    p.fake.mainWnd.artNetManager = &manager;
    ASSERT_TRUE(p.Save("nodes.xk2")) << p.message.toStdString();
    COrbenaFile file;
    ASSERT_TRUE(file.Read(p.Path("nodes.xk2"), p.message));
    const QDomNodeList records = file.GetRoot().elementsByTagName(QStringLiteral("OBArtNode"));
    ASSERT_EQ(records.count(), 1);
    EXPECT_EQ(records.at(0).toElement().attribute(QStringLiteral("OBArtNodeData")), manager.GetNode(0).SaveNode());
    EXPECT_EQ(manager.GetNode(0).GetPort(0).m_iPortAddress, 3);
}

// Removing the current scene while it plays and another area's start scene leaves nothing
// pointing at either: the tick, the save and a reopen run on what is left.
TEST(OrbenaProjectFile, RemovedScenesAreForgotten)
{
    SProject p;
    CFixture* f = p.Add(p.t.AddProfile({CHANNEL_DIMMER}), 0, 0, 1);
    p.show.CreateArea();
    for (int a = 0; a < 2; ++a)
        for (int i = 0; i < 2; ++i)
            AddTestStep(p.show.AddScene(a, i, QStringLiteral("A%1S%2").arg(a).arg(i)), 0, 1000, {{f, {100 + i}}});
    CScene* playing = p.show.areas[0][0];
    CScene* start = p.show.areas[1][1];
    p.show.defaultStartScenes[0] = playing;
    p.show.defaultStartScenes[1] = start;
    p.show.curScene = playing;
    p.show.liveOpts.live = true;
    ASSERT_TRUE(p.show.StartPlaying(false, true));
    p.show.OnTimer(25);
    p.show.StopPlaying(playing, true);   // a stop asked for before the removal

    bool reset = false;
    ASSERT_TRUE(p.show.RemoveScene(0, 0, reset, true));
    ASSERT_TRUE(p.show.RemoveScene(1, 1, reset, true));
    EXPECT_EQ(p.show.curScene, nullptr);
    EXPECT_EQ(p.show.defaultStartScenes[0], nullptr);
    EXPECT_EQ(p.show.defaultStartScenes[1], nullptr);
    EXPECT_EQ(p.show.GetPlayingScene(0), nullptr);
    for (int i = 0; i < 4; ++i)
        p.show.OnTimer(25);

    ASSERT_TRUE(p.Save("removed.xk2")) << p.message.toStdString();
    COrbenaFile file;
    ASSERT_TRUE(file.Read(p.Path("removed.xk2"), p.message));
    EXPECT_EQ(file.GetRoot().firstChildElement(QStringLiteral("OBParams")).attribute(QStringLiteral("OBDefaultStartScenes")),
              "-1|-1|-1|-1|-1");
    ASSERT_TRUE(p.Open("removed.xk2")) << p.message.toStdString();
    ASSERT_EQ(p.show.areas.size(), 2);
    EXPECT_EQ(p.show.areas[0].size(), 1);
    EXPECT_EQ(p.show.areas[1].size(), 1);
    p.show.curScene = p.show.areas[0][0];
    EXPECT_TRUE(p.show.StartPlaying(false, true));
    p.show.OnTimer(25);
    EXPECT_EQ(p.show.GetPlayingScene(0), p.show.areas[0][0]);
}

// A program removed while it plays stops first.
TEST(OrbenaProjectFile, RemovedProgramStops)
{
    SProject p;
    CFixture* f = p.Add(p.t.AddProfile({CHANNEL_DIMMER}), 0, 0, 1);
    CScene* program = p.show.AddProgram(0, QStringLiteral("P"));
    AddTestStep(program, 0, 1000, {{f, {200}}});
    p.show.liveOpts.live = true;
    ASSERT_TRUE(p.show.StartPlaying(true, true));
    p.show.OnTimer(25);
    ASSERT_TRUE(p.show.RemoveProgram(0, true));
    EXPECT_EQ(p.show.curScene, nullptr);
    EXPECT_FALSE(p.show.playing);
    p.show.OnTimer(25);
}

// Universes beyond the show's: the open fails and the settings ask for enough, within what
// the options offer; fixtures outside the DMX tables are left out and counted.
TEST(OrbenaProjectFile, UniverseAndAddressChecks)
{
    const struct {
        const char* name;
        QString fixtures;
        bool opens;
        int setting;
        int kept;
        const char* message;
    } rows[] = {
        {"universe 5 of 4", Fixture(1, 5, 0), false, 6, 1, "The show uses 6 DMX universes"},
        // No count the settings can hold opens it: they stay as they were.
        {"universe 100000", Fixture(1, 100000, 0), false, 4, 1, "At most 128"},
        {"universe 127", Fixture(1, 127, 0), false, 128, 1, "The configuration now has 128"},
        {"address 511 of a 1-channel fixture", Fixture(1, 0, 511), true, 4, 1, ""},
        {"universe -1", Fixture(1, -1, 0) + Fixture(2, 0, 3), true, 4, 1, "1 fixture(s) outside"},
        {"address 512", Fixture(1, 0, 512), true, 4, 0, "1 fixture(s) outside"},
        {"address -3", Fixture(1, 0, -3), true, 4, 0, "1 fixture(s) outside"},
    };
    // Fixtures whose profile the project lacks are counted too, not dropped in silence.
    SProject lost;
    ASSERT_TRUE(lost.WriteProject("lost.xk2", QString(),
                                  "<OBPatch><OBFixtures>" + Fixture(1, 0, 0) + Fixture(2, 0, 1) + "</OBFixtures></OBPatch>"));
    EXPECT_TRUE(lost.Open("lost.xk2"));
    EXPECT_EQ(lost.message, "2 fixture(s) whose profile is missing from the project were left out.");
    EXPECT_TRUE(lost.show.fixtArray.isEmpty());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SProject p;
        pIniFile->m_iNbUniverses = 4;
        ASSERT_TRUE(p.WriteProject("u.xk2", QString(), QStringLiteral("<OBPatch>%1</OBPatch>").arg(Library(-1, row.fixtures))));
        EXPECT_EQ(p.Open("u.xk2"), row.opens);
        if (*row.message)
            EXPECT_TRUE(p.message.contains(QLatin1String(row.message))) << p.message.toStdString();
        else
            EXPECT_TRUE(p.message.isEmpty()) << p.message.toStdString();
        EXPECT_EQ(pIniFile->m_iNbUniverses, row.setting);
        EXPECT_EQ(p.show.mainWndFlags.universeWarning, row.setting != 4);
        EXPECT_EQ(p.show.fixtArray.size(), row.kept);
    }

    // A 4-channel fixture from address 510 does not fit either.
    SProject p;
    CFixtureProfile* four = p.t.AddProfile({CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE});
    p.Add(four, 0, 100, 1)->address = 510;
    ASSERT_TRUE(p.Save("wide.xk2"));
    ASSERT_TRUE(p.Open("wide.xk2"));
    EXPECT_TRUE(p.show.fixtArray.isEmpty());
    EXPECT_TRUE(p.message.startsWith(QLatin1String("1 fixture(s) outside"))) << p.message.toStdString();
}

// Every fixture is written once, a fixture whose matrix is gone in a library of its own.
TEST(OrbenaProjectFile, OrphanMatrixIdIsWrittenOnce)
{
    SProject p;
    CFixtureProfile* dim = p.t.AddProfile({CHANNEL_DIMMER}, QStringLiteral("Dim.vp1"));
    p.Add(dim, 0, 0, 1);
    p.Add(dim, 0, 1, 2)->matrixId = 9;
    p.Add(dim, 0, 2, 3);
    ASSERT_TRUE(p.Save("o.xk2"));
    COrbenaFile file;
    ASSERT_TRUE(file.Read(p.Path("o.xk2"), p.message));
    const QDomElement patch = file.GetRoot().firstChildElement(QStringLiteral("OBPatch"));
    EXPECT_EQ(patch.elementsByTagName(QStringLiteral("OBFixture")).count(), 3);
    EXPECT_EQ(patch.elementsByTagName(QStringLiteral("OBFixtures")).count(), 2);
    EXPECT_EQ(patch.elementsByTagName(QStringLiteral("OBMatrix")).count(), 0);
    ASSERT_TRUE(p.Open("o.xk2"));
    EXPECT_EQ(p.show.fixtArray.size(), 3);
}

TEST(OrbenaProjectFile, FailuresAreReported)
{
    SProject p;
    p.Add(p.t.AddProfile({CHANNEL_DIMMER}), 0, 0, 1);
    ASSERT_TRUE(p.Save("show.xk2"));
    const QByteArray before = ReadTextFile(p.Path("show.xk2"));
    {
        CReadOnlyFolder locked(p.dir.path());
        if (locked.Locked()) {
            EXPECT_FALSE(p.Save("show.xk2"));
            EXPECT_FALSE(p.message.isEmpty());
            EXPECT_FALSE(p.Save("new.xk2"));
        }
    }
    EXPECT_EQ(ReadTextFile(p.Path("show.xk2")), before);

    ASSERT_TRUE(WriteTextFile(p.Path("broken.xk2"), "<OBFile><OBPatch></OBFile>"));
    EXPECT_FALSE(p.Open("broken.xk2"));
    EXPECT_TRUE(p.message.startsWith(QLatin1String("Parse error"))) << p.message.toStdString();
    EXPECT_FALSE(p.Open("missing.xk2"));
    EXPECT_EQ(p.message, "File not found!");
}

// A small file cannot ask for gigabytes: the scenes' channel tables and the levels a few
// kilobytes of compressed text stand for are bounded, and the message names what is too
// large.
TEST(OrbenaProjectFile, CountsBeyondAnyShowAreRefused)
{
    QString hex;
    COBFile::WriteCompressedDmxBuffer(QByteArray(60 * 1024 * 1024, '\0'), hex);
    const QString step = QStringLiteral("<OBStep OBFade=\"0\"><SData SIds=\"1|4\" SLvl=\"%1\"/></OBStep>").arg(hex);
    const struct {
        const char* what;
        int universes;
        QString body;
        const char* message;
    } cases[] = {
        {"scenes", 4, "<OBScenes>" + QStringLiteral("<OBScene/>").repeated(20001) + "</OBScenes>",
         "The project holds 20001 scenes and programs: at most 20000 can be opened."},
        {"scenes of 128 universes", 128,
         "<OBScenes>" + QStringLiteral("<OBScene/>").repeated(1000) + "</OBScenes><OBPrograms>"
             + QStringLiteral("<OBScene/>").repeated(1049) + "</OBPrograms>",
         "The project holds 2049 scenes and programs: at most 2048 can be opened."},
        {"levels", 4, "<OBScenes><OBScene OBName=\"S\"><OBSteps>" + step.repeated(5) + "</OBSteps></OBScene></OBScenes>",
         "The project's step levels take more than 256 MB: it cannot be opened."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SProject p;
        p.show.InitDmxArrays(c.universes);
        ASSERT_TRUE(p.WriteProject("big.xk2", QString(), c.body));
        EXPECT_FALSE(p.Open("big.xk2"));
        EXPECT_EQ(p.message, c.message);
    }
}

// A show grown past the scenes the reader takes is not saved over its file: the save says
// so and the previous file still opens; at the limit it saves and opens again.
TEST(OrbenaProjectFile, ASaveTheReaderWouldRefuseKeepsThePreviousFile)
{
    for (const int count : {20000, 20001}) {
        SCOPED_TRACE(count);
        SProject p;
        p.show.InitDmxArrays(1);
        p.Add(p.t.AddProfile({CHANNEL_DIMMER}), 0, 0, 1);
        ASSERT_TRUE(p.Save("show.xk2")) << p.message.toStdString();
        const QByteArray previous = ReadTextFile(p.Path("show.xk2"));
        for (int i = 0; i < count; ++i)
            p.show.AddScene(0, i, QStringLiteral("S"));
        if (count == 20000) {
            EXPECT_TRUE(p.Save("show.xk2")) << p.message.toStdString();
            ASSERT_TRUE(p.Open("show.xk2")) << p.message.toStdString();
            EXPECT_EQ(p.show.areas.value(0).size(), count);
            continue;
        }
        EXPECT_FALSE(p.Save("show.xk2"));
        EXPECT_EQ(p.message, COBFile::NotReopenableMessage(
                                 "The project holds 20001 scenes and programs: at most 20000 can be opened."));
        EXPECT_EQ(ReadTextFile(p.Path("show.xk2")), previous);
        EXPECT_EQ(QDir(p.dir.path()).entryList(QDir::Files), QStringList{"show.xk2"});
        ASSERT_TRUE(p.Open("show.xk2")) << p.message.toStdString();
        EXPECT_EQ(p.show.fixtArray.size(), 1);
        EXPECT_TRUE(p.show.areas.value(0).isEmpty());
    }
}

namespace {

// A patch import of a project of two fixtures in a 2 x 1 matrix and one plain fixture.
struct SImport : SProject
{
    CVirtualClock clock;
    CScopedOBClock scopedClock{&clock};

    SImport()
    {
        SProject other;
        CFixtureProfile* dim = other.t.AddProfile({CHANNEL_DIMMER}, QStringLiteral("Dim.vp1"));
        CMatrix* matrix = other.show.AddMatrix(dim, 1, 2, 1, nullptr);
        for (int i = 0; i < 2; ++i) {
            CFixture* f = other.Add(dim, 0, 100 + i, 1 + i);
            f->matrixId = 1;
            matrix->AddFixture(f, QRect(QPoint(20 * i, 0), QSize(20, 20)));
        }
        other.Add(other.t.AddProfile({CHANNEL_DIMMER, CHANNEL_DIMMER}, QStringLiteral("Two.vp1")), 1, 0, 3);
        other.show.UpdateShow(true);
        EXPECT_TRUE(other.show.Save(Path("other.xk2"), message));
    }
};

} // namespace

TEST(OrbenaProjectImport, PatchImportNumbersAfterTheShow)
{
    SImport p;
    CFixtureProfile* own = p.t.AddProfile({CHANNEL_DIMMER});
    p.Add(own, 0, 0, 4);
    p.Add(own, 0, 1, 9);
    p.show.AddMatrix(own, 5, 1, 1, nullptr);

    p.show.Import(p.Path("other.xk2"), true);
    ASSERT_EQ(p.show.fixtArray.size(), 5);
    QList<int> ids;
    for (const CFixture* f : qAsConst(p.show.fixtArray))
        ids << f->id;
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{4, 9, 10, 11, 12}));
    ASSERT_EQ(p.show.matrices.size(), 2);
    EXPECT_EQ(p.show.matrices[1]->id, 6);
    EXPECT_EQ(p.show.GetFixtureFromAddr(0, 100)->matrixId, 6);
    EXPECT_TRUE(p.show.importFixtures.isEmpty());
    EXPECT_TRUE(p.show.mainWndFlags.modified);
    EXPECT_EQ(p.fake.log.Count("MainWnd.Send3DPatch"), 1);
    EXPECT_EQ(p.fake.log.Count("FixturesView.CheckSceneSize"), 1);

    // The same project again on other addresses: its matrix takes a new id again.
    for (CFixture* f : qAsConst(p.show.fixtArray))
        if (f->id >= 10)
            f->address = f->address + 200;
    p.show.UpdateShow(true);
    p.show.mainWndFlags.universeWarning = true;
    p.show.Import(p.Path("other.xk2"), true);
    ASSERT_EQ(p.show.matrices.size(), 3);
    EXPECT_EQ(p.show.matrices[2]->id, 7);
    EXPECT_EQ(p.fake.log.Count("MainWnd.Send3DPatch"), 1);   // not while the warning is up
}

// A collision anywhere undoes the whole import and says so for 4 s of virtual time.
TEST(OrbenaProjectImport, AddressCollisionUndoesEverything)
{
    SImport p;
    CFixtureProfile* four = p.t.AddProfile({CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE});
    p.Add(four, 1, 0, 1);   // covers the third imported fixture's address
    const int profiles = p.show.profiles.size();
    const qint64 start = p.clock.NowMs();

    p.show.Import(p.Path("other.xk2"), true);
    EXPECT_EQ(p.show.fixtArray.size(), 1);
    EXPECT_TRUE(p.show.matrices.isEmpty());
    EXPECT_TRUE(p.show.emptyMatrices.isEmpty());
    EXPECT_EQ(p.show.profiles.size(), profiles);
    EXPECT_EQ(p.clock.NowMs() - start, 4000);
    EXPECT_EQ(p.fake.log.Args("MainWnd.ShowSplashScreen"), (QVariantList{"Error : DMX Address already used !!!"}));
    EXPECT_EQ(p.fake.log.Count("MainWnd.RestoreSplashScreen"), 1);
    EXPECT_FALSE(p.show.mainWndFlags.modified);

    // A fixture that starts on a free address but runs into a used one collides too.
    SImport q;
    q.Add(q.t.AddProfile({CHANNEL_DIMMER}), 1, 1, 1);
    q.show.Import(q.Path("other.xk2"), true);
    EXPECT_EQ(q.show.fixtArray.size(), 1);
    EXPECT_EQ(q.fake.log.Count("MainWnd.ShowSplashScreen"), 1);
}

// The view rectangle and the zoom are read within what the view's options and zoom commands
// can set: INT_MIN, negative and huge values never reach the plan (30000 x 30000 once took
// 3.5 GB at the open, a zoom of INT_MAX overflowed the view's size), and the values a
// project of the program holds are read as they are.
TEST(OrbenaProjectFile, TheViewRectangleAndZoomAreBoundedOnReading)
{
    SProject p;
    const struct { QString size, zoom; int keptSize, keptZoom; } rows[] = {
        {QString::number(INT_MIN), QString::number(INT_MIN), 0, CShow::kMinViewZoom},
        {"-5", "0", 0, CShow::kMinViewZoom},
        {"640", "100", 640, 100},
        {"10000", "20", 10000, 20},
        {"1200", "200", 1200, 200},
        {"30000", "2147483647", CShow::kMaxViewSide, CShow::kMaxViewZoom},
        {QString::number(INT_MAX), "99999999999", CShow::kMaxViewSide, CShow::kMaxViewZoom},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.size.toStdString() + " " + r.zoom.toStdString());
        ASSERT_TRUE(p.WriteProject("rect.xk2", QStringLiteral("OBSceneRectX=\"%1\" OBSceneRectY=\"%1\" OBSceneZoom=\"%2\"")
                                                   .arg(r.size, r.zoom)));
        ASSERT_TRUE(p.Open("rect.xk2")) << p.message.toStdString();
        EXPECT_EQ(p.show.viewSceneRect, QRect(0, 0, r.keptSize, r.keptSize));
        EXPECT_EQ(p.show.viewZoom, r.keptZoom);
    }
}

// Files a project names (its triggers file, its profiles' preset pictures, its scenes' button
// pictures) and the project itself as the last show: a FIFO once hung the open, a picture
// header claiming 30000 x 30000 pixels took gigabytes, /dev/zero filled the memory. Each is
// left out with its reason in the open's message, once, and the rest opens.
TEST(OrbenaProjectFile, NamedFilesThatWouldHangOrFloodTheOpenAreLeftOut)
{
    SProject p;
    InitOBResources();
    ASSERT_TRUE(COBTranslate::Init(QStringLiteral(":/Dravik/Resources/")));
    COBTranslate::SetLanguage(0);
    const QString fifo = p.Path("fifo.png");
    ASSERT_TRUE(HostileFiles::MakeFifo(fifo));
    const QString bomb = p.Path("bomb.png");
    ASSERT_TRUE(HostileFiles::WriteBomb(bomb));
    const QString fifoTriggers = p.Path("fifo.xkt");
    ASSERT_TRUE(HostileFiles::MakeFifo(fifoTriggers));

    // A gobo channel whose presets name a FIFO, the bomb and nothing at all; two fixtures of
    // it, so each reason is told once.
    CFixtureProfile* gobo = p.t.AddProfile({CHANNEL_GOBO_WHEEL}, QStringLiteral("Gobo.vp1"));
    COBChannel* channel = gobo->modes[0]->channels[0];
    AddTestPreset(channel, PRESET_GOBO, 0, 9)->picture = fifo;
    AddTestPreset(channel, PRESET_GOBO, 10, 19)->picture = bomb;
    AddTestPreset(channel, PRESET_GOBO, 20, 29)->picture = QString();
    gobo->Update();
    p.t.AddFixture(gobo, 0, 0);
    p.t.AddFixture(gobo, 0, 1);
    CScene* fifoButton = p.show.AddScene(0, 0, QStringLiteral("A"));
    fifoButton->defaultButPic = false;
    fifoButton->butPic = fifo;
    p.show.AddScene(0, 1, QStringLiteral("B"));
    p.show.UpdateShow(true);

    for (const QString& triggers : {fifoTriggers, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(triggers.toStdString());
        p.show.mainWndFlags.triggersFile = triggers;
        ASSERT_TRUE(p.Save("show.xk2")) << p.message.toStdString();
        ASSERT_TRUE(p.Open("show.xk2")) << p.message.toStdString();

        const QStringList lines = p.message.split(QLatin1Char('\n'));
        EXPECT_EQ(lines.count(GetOBWord(1109).arg(fifo)), 1) << p.message.toStdString();
        EXPECT_EQ(lines.count(GetOBWord(1110).arg(bomb, "30000", "30000", "8192")), 1) << p.message.toStdString();
        EXPECT_EQ(lines.count(QStringLiteral("Triggers file not opened: %1").arg(GetOBWord(1112).arg(triggers))), 1)
            << p.message.toStdString();
        // The rest opened: both fixtures, both scenes, the presets with the undefined picture.
        ASSERT_EQ(p.show.fixtArray.size(), 2);
        ASSERT_EQ(p.show.areas.value(0).size(), 2);
        CFixtureProfile* read = p.show.fixtArray[0]->profile;
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->modes[0]->channels[0]->presets.size(), 3);
        for (COBPreset* preset : read->modes[0]->channels[0]->presets)
            EXPECT_EQ(read->GetPixmap(read->modes[0]->channels[0], preset).toImage(),
                      CChannelPixmaps::GetUndefPixmap().toImage());
        EXPECT_FALSE(p.show.areas[0][0]->useDefaultPic);
        EXPECT_TRUE(p.show.areas[0][0]->pic.isNull());
        EXPECT_TRUE(p.show.areas[0][1]->useDefaultPic);
    }

    // The project itself, named as the last show or chosen, refused for what it is.
    for (const QString& project : {p.Path("fifo.xkt"), QStringLiteral("/dev/zero"), p.dir.path()}) {
        SCOPED_TRACE(project.toStdString());
        EXPECT_FALSE(p.show.Open(project, p.message));
        EXPECT_EQ(p.message, GetOBWord(1112).arg(project));
    }
}

} // namespace orbena
