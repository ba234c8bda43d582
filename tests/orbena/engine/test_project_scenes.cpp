// Orbena's project scenes and programs: the compact step form with its carried id list,
// the jumps, older layouts, damaged step data, the scene import, and Dravik reading them.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "fixtures/OrbenaFile.h"
#include "frame/OBClock.h"
#include "frame/OBKeyMap.h"
#include "frame/ShowImportDlg.h"
#include "support/OrbenaFakeLinks.h"
#include "support/OrbenaShowKit.h"
#include "support/ShowKit.h"
#include "support/TestUtil.h"

namespace orbena {

namespace {

// Checks how Orbena stores scenes and programs in its project file. Some tests save a show, look
// at the written attributes and open the file again; others build a document by hand, through
// StepDocument or node by node, and pass it to ReadShow to reach layouts and damage that a save
// would not produce. SScenes gives a test its own show, fake links and temporary directory, and
// Levels turns a step's record into a list that can be compared. The import test adds a scripted
// dialog in place of the real one.
struct SScenes
{
    CScopedIniFile settings;
    COrbenaTestShow t;
    // Members are initialised in the order of declaration: the reference needs t before it, and
    // the fake links need the reference.
    CShow& show = t.show;
    COrbenaFakeLinks fake{show};
    QTemporaryDir dir;
    QString message;
    CFixtureProfile* rgb = t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, QStringLiteral("Rgb.vp1"));

    QString Path(const QString& name) const { return dir.filePath(name); }
    // Saves the show and reads the file back into a document.
    QDomElement SaveAndRead(COrbenaFile& file)
    {
        // The function returns a value, so the fatal ASSERT macros cannot be used here; after a
        // failed save the read is still tried.
        EXPECT_TRUE(show.Save(Path("s.xk2"), message)) << message.toStdString();
        EXPECT_TRUE(file.Read(Path("s.xk2"), message));
        return file.GetRoot();
    }
    // Without a profile the fixture gets the three-channel RGB one. The id is set by hand so that
    // tests can name it in id lists and look it up after a reload.
    CFixture* Add(int universe, int address, int id, CFixtureProfile* profile = nullptr)
    {
        CFixture* f = t.AddFixture(profile ? profile : rgb, universe, address);
        f->id = id;
        return f;
    }
};

// The search covers descendants at any depth in document order, so the steps of several scenes
// come back as one flat list.
QList<QDomElement> Elements(const QDomElement& parent, const QString& tag)
{
    QList<QDomElement> list;
    const QDomNodeList nodes = parent.elementsByTagName(tag);
    for (int i = 0; i < nodes.count(); ++i)
        list.append(nodes.at(i).toElement());
    return list;
}

// The record itself decides the length, so a wrong channel count fails the comparison too. No
// record gives an empty list.
QList<int> Levels(const CStep* step, const CFixture* fixture)
{
    QList<int> levels;
    if (const CFixtureLevels* record = step->GetFixtLevels(fixture))
        for (unsigned char l : record->levels)
            levels.append(l);
    return levels;
}

// A document of one scene whose single step holds these "SIds" and level bytes.
void StepDocument(COrbenaFile& file, const QString& ids, const QByteArray& levels, const QString& area = "0")
{
    // The calls depend on their order, since AddParam writes to the element opened last: the area
    // has to be set before InsertSteps, and the ids and levels after the SData node.
    file.Init();
    file.InsertScenes(false, 1);
    file.InsertScene(false, QStringLiteral("S"));
    file.AddParam(QStringLiteral("OBArea"), area);
    file.InsertSteps(1);
    file.InsertStep(0, 1000);
    file.AddNode(QStringLiteral("SData"));
    // A null string leaves the attribute out altogether, which is the form of a step that reuses
    // the list before it.
    if (!ids.isNull())
        file.AddParam(QStringLiteral("SIds"), ids);
    QString text;
    COBFile::WriteCompressedDmxBuffer(levels, text);
    file.AddParam(QStringLiteral("SLvl"), text);
}

} // namespace

// Two steps over the same fixtures share one list; every scene starts its own; a raw
// channel owns one byte; a step without levels stores its bytes alone.
TEST(OrbenaProjectScenes, CarriedIdList)
{
    SScenes p;
    CFixture* a = p.Add(0, 0, 1);
    CFixture* b = p.Add(0, 3, 2);
    CScene* s1 = p.show.AddScene(0, 0, QStringLiteral("S1"));
    AddTestStep(s1, 0, 1000, {{a, {1, 2, 3}}, {b, {4, 5, 6}}});
    AddTestStep(s1, 0, 1000, {{a, {7, 8, 9}}, {b, {10, 11, 12}}});
    CScene* s2 = p.show.AddScene(0, 1, QStringLiteral("S2"));
    // These are the same fixtures and levels as in the last step of S1, so the list written again
    // here can come only from the start of a new scene.
    AddTestStep(s2, 0, 1000, {{a, {7, 8, 9}}, {b, {10, 11, 12}}});
    CStep* raw = AddTestStep(s2, 0, 1000);
    auto* rawRecord = new CFixtureLevels(p.show.GetVirtualFixture(1, 7), s2, false, false);
    rawRecord->levels[0] = 99;
    raw->fixtLevels.append(rawRecord);
    CScene* s3 = p.show.AddScene(0, 2, QStringLiteral("Empty first"));
    AddTestStep(s3, 0, 1000);

    COrbenaFile file;
    const QList<QDomElement> data = Elements(p.SaveAndRead(file), QStringLiteral("SData"));
    ASSERT_EQ(data.size(), 5);
    // An id list holds pairs of fixture id and channel count: "1|3|2|3" covers 3 + 3 = 6 level
    // bytes. A raw channel is a triple of -1, universe and address, so "-1|1|7" covers one byte.
    // Rows follow the order in which the steps were added, across the three scenes.
    const struct {
        const char* ids;   // null: no "SIds"
        int bytes;
    } rows[] = {{"1|3|2|3", 6}, {nullptr, 6}, {"1|3|2|3", 6}, {"-1|1|7", 1}, {nullptr, 0}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(data[i].hasAttribute(QStringLiteral("SIds")), rows[i].ids != nullptr);
        if (rows[i].ids) {
            EXPECT_EQ(data[i].attribute(QStringLiteral("SIds")), rows[i].ids);
        }
        QByteArray levels;
        // The size is checked after unpacking, because the stored text is compressed and its
        // length says nothing about the number of levels.
        ASSERT_TRUE(file.ReadCompressedDmxBuffer(levels, data[i].attribute(QStringLiteral("SLvl"))));
        EXPECT_EQ(levels.size(), rows[i].bytes);
    }

    // The show is opened over itself, so from here on fixtures are looked up by id instead of
    // through the earlier pointers.
    ASSERT_TRUE(p.show.Open(p.Path("s.xk2"), p.message));
    ASSERT_EQ(p.show.areas[0].size(), 3);
    const CScene* r1 = p.show.areas[0][0];
    ASSERT_EQ(r1->steps.size(), 2);
    // This step was saved without a list of its own, so its six bytes find their fixtures only if
    // the reader kept the list of the step before.
    EXPECT_EQ(Levels(r1->steps[1], p.show.GetFixtureFromID(1)), (QList<int>{7, 8, 9}));
    EXPECT_EQ(Levels(r1->steps[1], p.show.GetFixtureFromID(2)), (QList<int>{10, 11, 12}));
    EXPECT_EQ(Levels(p.show.areas[0][1]->steps[1], p.show.GetVirtualFixture(1, 7)), (QList<int>{99}));
    EXPECT_TRUE(p.show.areas[0][2]->steps[0]->fixtLevels.isEmpty());
}

// The save learns whether the reader would refuse the document's levels from what writing
// them spent: it must be what reading them spends, carried lists and raw channels included.
TEST(OrbenaProjectScenes, WritingSpendsWhatReadingSpends)
{
    SScenes p;
    CFixture* a = p.Add(0, 0, 1);
    CFixture* b = p.Add(0, 3, 2);
    CScene* s1 = p.show.AddScene(0, 0, QStringLiteral("S1"));
    // The steps go through the cases in turn: no levels, a new list, the same list carried on, and
    // a different list with a raw channel. The second scene then starts afresh.
    AddTestStep(s1, 0, 1000);
    AddTestStep(s1, 0, 1000, {{a, {1, 2, 3}}, {b, {4, 5, 6}}});
    AddTestStep(s1, 0, 1000, {{a, {7, 8, 9}}, {b, {10, 11, 12}}});
    CStep* raw = AddTestStep(s1, 0, 1000, {{b, {1, 1, 1}}});
    raw->fixtLevels.append(new CFixtureLevels(p.show.GetVirtualFixture(1, 7), s1, false, false));
    CScene* s2 = p.show.AddScene(0, 1, QStringLiteral("S2"));
    AddTestStep(s2, 0, 1000);
    AddTestStep(s2, 0, 1000, {{b, {4, 5, 6}}});

    // WriteShow is called directly on a file the test holds, because Save does not hand out the
    // one it writes and its count could not be read.
    COrbenaFile written;
    written.Init();
    p.show.WriteShow(written);
    COrbenaFile in;
    p.SaveAndRead(in);
    // Reading goes into a second, fresh show, so nothing of the first one can take part in the
    // result.
    SScenes q;
    ASSERT_TRUE(q.show.ReadShow(in, false, false, q.message)) << q.message.toStdString();
    ASSERT_EQ(q.show.areas[0].size(), 2);
    // Without this check two counters that both stayed at zero would pass as equal.
    EXPECT_GT(written.RecordBytes(), 0);
    EXPECT_EQ(written.RecordBytes(), in.RecordBytes());
}

// Programs and scenes write each their own attributes; everything comes back.
TEST(OrbenaProjectScenes, RoundTrip)
{
    InitKeyMap();
    SScenes p;
    auto* fine = new CFixtureProfile();
    fine->path = QStringLiteral("Head.vp1");
    // Pan and tilt, both added with the trailing true, take four channels, hence the four levels
    // given to the head below.
    AddTestChannel(fine->modes[0], CHANNEL_PAN, {}, true);
    AddTestChannel(fine->modes[0], CHANNEL_TILT, {}, true);
    fine->Update();
    p.show.profiles.append(fine);
    CFixture* head = p.Add(1, 10, 5, fine);
    CFixture* par = p.Add(0, 0, 6);
    // A new show already has one area; two more make index 2 valid for the dated scene, while area
    // 1 stays empty on purpose of the count check after reopening.
    for (int a = 1; a < 3; ++a)
        p.show.CreateArea();
    p.show.nbSaAreas = 3;

    CScene* jumper = p.show.AddScene(0, 0, QStringLiteral("Jumper"));
    CScene* target = p.show.AddScene(0, 1, QStringLiteral("Target"));
    jumper->jumpMode = 3;
    // The target is a pointer in memory but a position within the area in the file: Target is the
    // second scene, so OBJump is expected to be "1".
    jumper->jumpScene = target;
    jumper->fade = 1200;
    jumper->loops = 3;
    jumper->position = 4;
    jumper->playSound = true;
    jumper->sound = QStringLiteral("/sounds/a.wav");
    jumper->butPic = QStringLiteral("/pics/b.png");
    jumper->defaultButPic = false;
    jumper->trigger.strShortCut = QStringLiteral("F5");
    jumper->trigger.nKey = Qt::Key_F5;
    jumper->saTrigger.nButton = 3;
    AddTestStep(jumper, 100, 2000, {{head, {1, 2, 3, 4}}, {par, {5, 6, 7}}});
    CScene* dated = p.show.AddScene(2, 0, QStringLiteral("Dated"));
    dated->saTrigger.bStart = true;
    dated->saTrigger.dateStart = QDate(2026, 5, 1);
    dated->saTrigger.timeStart = QTime(20, 30);
    AddTestStep(dated, 0, 500, {{par, {9, 9, 9}}});

    CScene* prog = p.show.AddProgram(0, QStringLiteral("P1"));
    prog->htp = true;
    prog->releaseProg = true;
    AddTestStep(prog, 0, 1000, {{par, {0, 255, 0}}});
    // The first index is the universe and the second the channel. Marks in two universes lead to
    // two OBActivUniverse elements, and a channel left unmarked, such as 5, must come back
    // inactive.
    prog->activChannels[0][1] = 1;
    prog->activChannels[1][11] = 1;
    p.show.AddProgram(1, QStringLiteral("P2"));
    p.show.UpdateShow(true);

    COrbenaFile file;
    const QDomElement root = p.SaveAndRead(file);
    const QDomElement programs = root.firstChildElement(QStringLiteral("OBPrograms"));
    const QDomElement scenes = root.firstChildElement(QStringLiteral("OBScenes"));
    const QDomElement p1 = programs.firstChildElement(QStringLiteral("OBScene"));
    EXPECT_EQ(p1.attribute(QStringLiteral("OBReleaseProg")), "1");
    // These attributes belong to scenes, so a program must not carry them; OBReleaseProg is
    // checked the other way round, on the scene.
    for (const char* absent : {"OBJumpMode", "OBPlaySound", "OBSound", "OBArea"})
        EXPECT_FALSE(p1.hasAttribute(QLatin1String(absent))) << absent;
    EXPECT_TRUE(p1.firstChildElement(QStringLiteral("OBTrigger")).isNull());
    EXPECT_EQ(Elements(p1, QStringLiteral("OBActivUniverse")).size(), 2);   // the used universes
    const QDomElement s1 = scenes.firstChildElement(QStringLiteral("OBScene"));
    EXPECT_FALSE(s1.hasAttribute(QStringLiteral("OBReleaseProg")));
    EXPECT_EQ(s1.attribute(QStringLiteral("OBJump")), "1");
    EXPECT_FALSE(s1.firstChildElement(QStringLiteral("OBTrigger")).isNull());
    // Target has no trigger set, and the element is then left out instead of being written with
    // defaults.
    EXPECT_TRUE(s1.nextSiblingElement().firstChildElement(QStringLiteral("OBTrigger")).isNull());

    ASSERT_TRUE(p.show.Open(p.Path("s.xk2"), p.message)) << p.message.toStdString();
    CShow& s = p.show;
    // The empty middle area has to survive, otherwise the dated scene would move from area 2 to
    // area 1.
    ASSERT_EQ(s.areas.size(), 3);
    ASSERT_EQ(s.areas[0].size(), 2);
    ASSERT_EQ(s.areas[2].size(), 1);
    const CScene* j = s.areas[0][0];
    EXPECT_EQ(j->jumpMode, 3);
    // The comparison is with the reloaded scene object, which proves that the stored position was
    // turned back into a pointer.
    EXPECT_EQ(j->jumpScene, s.areas[0][1]);
    EXPECT_EQ(j->fade, 1200);
    EXPECT_EQ(j->loops, 3);
    EXPECT_EQ(j->position, 4);
    EXPECT_TRUE(j->playSound);
    EXPECT_EQ(j->sound, "/sounds/a.wav");
    EXPECT_EQ(j->butPic, "/pics/b.png");
    EXPECT_FALSE(j->defaultButPic);
    EXPECT_EQ(j->trigger.strShortCut, "F5");
    EXPECT_EQ(j->saTrigger.nButton, 3);
    ASSERT_EQ(j->steps.size(), 1);
    EXPECT_EQ(j->steps[0]->fade, 100);
    EXPECT_EQ(j->steps[0]->wait, 2000);
    EXPECT_EQ(Levels(j->steps[0], s.GetFixtureFromID(5)), (QList<int>{1, 2, 3, 4}));
    const CScene* d = s.areas[2][0];
    EXPECT_TRUE(d->saTrigger.bStart);
    EXPECT_EQ(d->saTrigger.dateStart, QDate(2026, 5, 1));
    EXPECT_EQ(d->saTrigger.timeStart, QTime(20, 30));
    ASSERT_EQ(s.programs.size(), 2);
    const CScene* rp = s.programs[0];
    EXPECT_TRUE(rp->program);
    EXPECT_TRUE(rp->htp);
    EXPECT_TRUE(rp->releaseProg);
    EXPECT_TRUE(rp->IsActiv(0, 1));
    EXPECT_TRUE(rp->IsActiv(1, 11));
    EXPECT_FALSE(rp->IsActiv(0, 5));
    EXPECT_EQ(Levels(rp->steps[0], s.GetFixtureFromID(6)), (QList<int>{0, 255, 0}));
}

// Opens an area of scenes A, B and C in which A alone carries jump attributes. Where OBJumpMode is
// absent, the mode follows from the older attributes: a position of 0 or more means mode 3, -1
// with OBAutoJump means mode 2, and -1 alone means 0. A position of 9 among three scenes keeps
// mode 3 but leaves the target null.
TEST(OrbenaProjectScenes, Jumps)
{
    const struct {
        const char* name;
        QString attributes;
        int mode;
        int target;   // index in the area, -1 none
    } rows[] = {
        {"mode 3 to position 2", "OBJumpMode=\"3\" OBJump=\"2\"", 3, 2},
        {"position past the area", "OBJumpMode=\"3\" OBJump=\"9\"", 3, -1},
        {"older: position 0", "OBJump=\"0\"", 3, 0},
        {"older: auto jump", "OBJump=\"-1\" OBAutoJump=\"1\"", 2, -1},
        {"older: neither", "OBJump=\"-1\"", 0, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SScenes p;
        const QString text = QStringLiteral("<OBFile Version=\"2.0\"><OBScenes><OBScene OBName=\"A\" %1/>"
                                            "<OBScene OBName=\"B\"/><OBScene OBName=\"C\"/></OBScenes></OBFile>")
                                 .arg(row.attributes);
        ASSERT_TRUE(WriteTextFile(p.Path("j.xk2"), text.toUtf8()));
        ASSERT_TRUE(p.show.Open(p.Path("j.xk2"), p.message)) << p.message.toStdString();
        const QList<CScene*>& area = p.show.areas[0];
        ASSERT_EQ(area.size(), 3);
        EXPECT_EQ(area[0]->jumpMode, row.mode);
        EXPECT_EQ(area[0]->jumpScene, row.target < 0 ? nullptr : area[row.target]);
    }
}

// Damaged step data: every entry keeps its own bytes, nothing is read or written out of
// bounds, and a file never makes more than five areas.
TEST(OrbenaProjectScenes, DamagedStepData)
{
    // The length is given explicitly, so the array holds exactly nine bytes, without the literal's
    // terminator.
    const QByteArray nine("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9);
    // An entry that cannot be used still takes its bytes: unknown id 77 uses up 4, 5 and 6, so
    // fixture 2 gets 7, 8 and 9. When a fixture is listed twice, the first entry wins and the
    // second is skipped in the same way. Missing bytes read as zero, so four bytes leave fixture 2
    // with 4, 0, 0. A negative count takes nothing, and an id without a count is dropped.
    const struct {
        const char* name;
        QString ids;
        QByteArray levels;
        QString area;
        // Out-of-range areas are clamped to 0 to 4: -2 lands in area 0 and 99 in area 4. Areas up
        // to the requested one are created, so OBArea 3 gives four.
        int areaIndex;
        QList<int> first, second;   // levels of fixtures 1 and 2
        // In the row that uses it, the first byte goes to a universe that does not exist, the
        // second becomes level 2 of channel (0, 20), and fixture 1 takes 3, 4 and 5.
        int raw;                    // level of raw channel (0, 20), -1 none
    } rows[] = {
        {"unknown id between two", "1|3|77|3|2|3", nine, "0", 0, {1, 2, 3}, {7, 8, 9}, -1},
        {"truncated list", "1|3|2", nine, "0", 0, {1, 2, 3}, {}, -1},
        {"short levels", "1|3|2|3", nine.left(4), "0", 0, {1, 2, 3}, {4, 0, 0}, -1},
        {"raw channel 600 consumes its byte", "-1|0|600|2|3", nine.left(4), "0", 0, {}, {2, 3, 4}, -1},
        {"raw channel in a missing universe", "-1|9|0|-1|0|20|1|3", nine.left(5), "0", 0, {3, 4, 5}, {}, 2},
        {"a fixture twice", "1|3|1|3|2|3", nine, "0", 0, {1, 2, 3}, {7, 8, 9}, -1},
        {"negative count", "1|-5|2|3", nine, "0", 0, {}, {1, 2, 3}, -1},
        {"area 3 of one", "1|3", nine, "3", 3, {1, 2, 3}, {}, -1},
        {"area -2", "1|3", nine, "-2", 0, {1, 2, 3}, {}, -1},
        {"area 99", "1|3", nine, "99", 4, {1, 2, 3}, {}, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SScenes p;
        p.Add(0, 0, 1);
        p.Add(0, 3, 2);
        COrbenaFile file;
        StepDocument(file, row.ids, row.levels, row.area);
        // Damage does not make the read fail; the rest of the document is still expected to load.
        ASSERT_TRUE(p.show.ReadShow(file, false, false, p.message));
        ASSERT_EQ(p.show.areas.size(), row.areaIndex + 1);
        ASSERT_EQ(p.show.areas[row.areaIndex].size(), 1);
        // value(0) yields null when the step list is empty, so a lost step ends in the assertion
        // below and not in an access out of range.
        const CStep* step = p.show.areas[row.areaIndex][0]->steps.value(0);
        ASSERT_TRUE(step);
        EXPECT_EQ(Levels(step, p.show.GetFixtureFromID(1)), row.first);
        EXPECT_EQ(Levels(step, p.show.GetFixtureFromID(2)), row.second);
        if (row.raw >= 0) {
            EXPECT_EQ(Levels(step, p.show.GetVirtualFixture(0, 20)), (QList<int>{row.raw}));
        }
    }
}

// The "1.0" document's levels, and the oldest step layout with three digits per byte.
TEST(OrbenaProjectScenes, OlderDocuments)
{
    SScenes p;
    p.Add(0, 0, 1);
    ASSERT_TRUE(WriteTextFile(p.Path("old.xk2"), "<OBFile Version=\"1.0\"/>"));
    COrbenaFile file;
    // The document starts from a file on disk so that it carries version 1.0; the scene is then
    // built into it and goes to ReadShow in memory, without being saved.
    ASSERT_TRUE(file.Read(p.Path("old.xk2"), p.message));
    file.InsertScenes(false, 1);
    file.InsertScene(false, QStringLiteral("Old"));
    file.InsertSteps(2);
    file.InsertStep(0, 1000);
    file.AddNode(QStringLiteral("SData"));
    QByteArray packed = qCompress(QByteArray("\x0A\x14\x1E", 3));
    // Two packed bytes share one character, so an odd length needs a filler byte.
    if (packed.size() % 2)
        packed.append('\0');
    QString units;
    // The low byte comes first. qCompress puts the unpacked size in front as four big-endian
    // bytes, here 0, 0, 0, 3, so the first two characters are 0x0000 and 0x0300.
    for (int i = 0; i < packed.size(); i += 2)
        units.append(QChar(ushort(quint8(packed[i]) | (quint8(packed[i + 1]) << 8))));
    file.AddParam(QStringLiteral("SIds"), QStringLiteral("1|3"));
    file.AddParam(QStringLiteral("SLvl"), units);
    file.InsertStep(0, 1000);
    file.AddNode(QStringLiteral("OBStepFixts"));
    file.AddNode(QStringLiteral("OBStepFixt"));
    file.AddParam(QStringLiteral("OBId"), 1);
    // Each byte is three decimal digits with leading zeros: "040050060" reads as 40, 50, 60.
    file.AddParam(QStringLiteral("OBDmxBuffer"), QStringLiteral("040050060"));
    // Going up one level makes the next OBStepFixt a sibling of the first instead of its child.
    file.Seek(QStringLiteral(".."));
    file.AddNode(QStringLiteral("OBStepFixt"));
    // Here too -1 marks a raw channel, but universe and address sit in attributes of their own.
    file.AddParam(QStringLiteral("OBId"), -1);
    file.AddParam(QStringLiteral("OBUniverse"), 1);
    file.AddParam(QStringLiteral("OBAddress"), 5);
    file.AddParam(QStringLiteral("OBDmxBuffer"), QStringLiteral("255"));

    ASSERT_TRUE(p.show.ReadShow(file, false, false, p.message));
    const CScene* scene = p.show.areas[0][0];
    ASSERT_EQ(scene->steps.size(), 2);
    EXPECT_EQ(Levels(scene->steps[0], p.show.GetFixtureFromID(1)), (QList<int>{10, 20, 30}));
    EXPECT_EQ(Levels(scene->steps[1], p.show.GetFixtureFromID(1)), (QList<int>{40, 50, 60}));
    EXPECT_EQ(Levels(scene->steps[1], p.show.GetVirtualFixture(1, 5)), (QList<int>{255}));
}

namespace {

// The dialog of the scene import, answering as the test says.
class CScriptedImportDlg : public IShowImportDlg
{
public:
    // The list behind shown stays the caller's and must outlive the dialog, which writes the
    // offered names into it.
    CScriptedImportDlg(bool accept, QList<bool> ticks, QStringList* shown)
        : m_accept(accept), m_ticks(std::move(ticks)), m_shown(shown)
    {
    }
    void InitTable(const QStringList& names) override { *m_shown = names; }
    bool Exec() override { return m_accept; }
    // Ticks are matched by position with the names given to InitTable: scenes first, then
    // programs.
    QList<bool> Checked() const override { return m_ticks; }
    bool DisplayAll() const override { return false; }

private:
    bool m_accept;
    QList<bool> m_ticks;
    QStringList* m_shown;
};

} // namespace

// The imported scenes keep neither their place on the live board nor their jumps; their
// levels become raw channels at the other project's addresses; the dialog picks.
TEST(OrbenaProjectScenes, SceneImport)
{
    // The clock is declared before the object that installs it, so it is destroyed after it.
    CVirtualClock clock;
    CScopedOBClock scopedClock(&clock);
    QString other;
    // The other project needs a directory that outlives the inner block, since the one inside
    // SScenes is deleted together with it.
    QTemporaryDir otherDir;
    {
        SScenes o;
        // Its id 1 is also the id of the importing show's own fixture, so imported levels tied to
        // ids would end up on the wrong fixture.
        CFixture* f = o.Add(1, 40, 1);
        CScene* a = o.show.AddScene(0, 0, QStringLiteral("A"));
        CScene* b = o.show.AddScene(0, 1, QStringLiteral("B"));
        a->position = 2;
        a->jumpMode = 3;
        a->jumpScene = b;
        AddTestStep(a, 0, 1000, {{f, {11, 22, 33}}});
        AddTestStep(b, 0, 1000);
        o.show.AddProgram(0, QStringLiteral("P"));
        other = otherDir.filePath(QStringLiteral("other.xk2"));
        ASSERT_TRUE(o.show.Save(other, o.message));
    }
    // The ticks stand for A, B and P in that order. They count only when the dialog is accepted:
    // the cancel row has nothing ticked and still keeps everything.
    const struct {
        const char* name;
        bool accept;
        QList<bool> ticks;
        QStringList kept;
    } rows[] = {
        {"all ticked", true, {true, true, true}, {"A", "B", "P"}},
        {"B unticked", true, {true, false, true}, {"A", "P"}},
        {"cancel keeps all", false, {false, false, false}, {"A", "B", "P"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SScenes p;
        p.Add(0, 0, 1);   // the show's own fixture 1 stays as it is
        QStringList shown;
        // The lambda holds shown and row by reference, so it is valid only within this pass of the
        // loop, where Import calls it.
        p.show.hooks.importDlg = [&](const QString&, bool) {
            return std::unique_ptr<IShowImportDlg>(new CScriptedImportDlg(row.accept, row.ticks, &shown));
        };
        p.show.Import(other, false);
        EXPECT_EQ(shown, (QStringList{"A", "B", "P"}));
        QStringList kept;
        // Collected in the same order as the dialog lists them, scenes before programs, so the
        // names compare directly.
        for (const CScene* s : qAsConst(p.show.areas[0]))
            kept << s->name;
        for (const CScene* s : qAsConst(p.show.programs))
            kept << s->name;
        EXPECT_EQ(kept, row.kept);
        ASSERT_EQ(p.show.fixtArray.size(), 1);
        const CScene* a = p.show.areas[0][0];
        // A was saved with position 2 and a mode 3 jump to B. Both are reset even in the rows
        // where B is kept as well.
        EXPECT_EQ(a->position, -1);
        EXPECT_EQ(a->jumpMode, 0);
        EXPECT_EQ(a->jumpScene, nullptr);
        const CStep* step = a->steps[0];
        // The source fixture starts at address 40 of universe 1, so its second channel is 41 and
        // holds 22.
        EXPECT_EQ(Levels(step, p.show.GetVirtualFixture(1, 41)), (QList<int>{22}));
        // One fixture record of three channels has become three raw records of one channel.
        EXPECT_EQ(step->fixtLevels.size(), 3);
        EXPECT_TRUE(p.show.mainWndFlags.modified);
        EXPECT_EQ(p.fake.log.Count("MainWnd.UpdateShow"), 1);
        EXPECT_TRUE(p.show.importScenes.isEmpty());
        EXPECT_EQ(p.show.profiles.size(), 1);   // the other project's profile left with its fixture
    }
}

} // namespace orbena
