#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <climits>
#include <memory>

#include "fixtures/DravikFile.h"
#include "support/FakeShowLinks.h"
#include "frame/OBKeyMap.h"
#include "fixtures/OBMode.h"
#include "fixtures/OrbenaFile.h"
#include "support/ExampleShowKit.h"
#include "support/ReadOnlyFolder.h"
#include "support/ShowKit.h"
#include "support/TestUtil.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Page.h"

namespace {

using Attributes = QMap<QString, QString>;

// A show with fake windows and settings, and a folder for its files.
struct SShowEnv
{
    explicit SShowEnv(int universes = 4) : test(universes) { InitKeyMap(); }

    CShow& show() { return test.show; }
    QString Path(const QString& name) const { return dir.path() + "/" + name; }

    CFixture* Patch(CFixtureProfile* profile, int universe, int address, int matrixId = -1)
    {
        const int id = show().globalGroup->fixtures.size() + 1;
        auto* fixture = new CFixture(address, universe, id, matrixId, QStringLiteral("Fixture.%1").arg(id), profile,
                                     false, false, 0);
        show().globalGroup->AddFixture(fixture);
        return fixture;
    }
    // A matrix of `columns` x `rows` fixtures of the profile, one address apart.
    CMatrix* PatchMatrix(CFixtureProfile* profile, int id, int columns, int rows, int firstAddress)
    {
        auto* matrix = new CMatrix(profile, id, columns, rows);
        matrix->AddGroup(QPoint(300, 200), FIXT_DRAW_LIVE);
        const QSize cell = matrix->GetCellSize();
        for (int i = 0; i < columns * rows; ++i) {
            CFixture* fixture = Patch(profile, 0, firstAddress + i, id);
            matrix->AddFixture(fixture, QRect(QPoint(cell.width() * (i % columns), cell.height() * (i / columns)), cell));
        }
        matrix->SortFixtArray();
        show().globalGroup->AddMatrix(matrix);
        return matrix;
    }
    bool Save(const QString& name)
    {
        QString message;
        const bool ok = show().Save(Path(name), message);
        EXPECT_TRUE(ok) << message.toStdString();
        return ok;
    }
    bool Open(const QString& name)
    {
        message.clear();
        return show().Open(Path(name), message);
    }

    CTestShow test;
    CFakeShowLinks links{test.show};
    CScopedIniFile settings;
    QTemporaryDir dir;
    QString message;
};

// A profile whose two modes have 3 and 5 channels, in mode `mode`.
CFixtureProfile* AddTwoModeProfile(CShow& show, int mode)
{
    CFixtureProfile* profile = AddTestProfile(show, 3, QStringLiteral("Spot.vp1"));
    profile->modes.append(new COBMode);
    for (int i = 0; i < 5; ++i)
        AddTestChannel(profile->modes[1], i < 2 ? CHANNEL_PAN : CHANNEL_DIMMER);
    profile->currentMode = mode;
    profile->Update();
    return profile;
}

// x,y,zoom,type of each plan entry, joined by "|".
QString PlanEntries(const CFixture* f)
{
    QStringList groups;
    for (int g = 0; g < f->GetNbGroups(); ++g)
        groups << QStringLiteral("%1,%2,%3,%4")
                      .arg(f->GetGroupPos(g).x())
                      .arg(f->GetGroupPos(g).y())
                      .arg(double(f->GetGroupZoom(g)))
                      .arg(int(f->GetGroupDrawType(g)));
    return groups.join('|');
}

QString Describe(const CFixture* f)
{
    QStringList flags;
    for (bool b : f->defaultFlags)
        flags << (b ? "1" : "0");
    return QStringLiteral("%1 %2/%3 m%4 %5 %6:%7ch pan%8 tilt%9 angle%10 name%11:%12 pic%13:%14 [%15] %16:%17")
        .arg(f->id)
        .arg(f->universe)
        .arg(f->address)
        .arg(f->matrixId)
        .arg(f->name, f->profile->path)
        .arg(f->profile->GetNbChannels())
        .arg(f->invertPan)
        .arg(f->invertTilt)
        .arg(f->angle)
        .arg(f->showName)
        .arg(f->nameColor.name())
        .arg(f->defaultPicture)
        .arg(f->picturePath)
        .arg(PlanEntries(f))
        .arg(QString::fromLatin1(f->defaultLevels.toHex()), flags.join(""));
}

// Every fixture and matrix of the patch as text, in a fixed order.
QStringList DescribePatch(const CShow& show)
{
    QStringList lines;
    for (const CFixture* f : show.globalGroup->fixtures)
        lines << Describe(f);
    for (const CMatrix* m : show.globalGroup->matrices) {
        QStringList cells;
        for (int i = 0; i < m->fixtures.size(); ++i)
            cells << QStringLiteral("%1@%2,%3").arg(m->fixtures[i]->id).arg(m->cells[i]->x()).arg(m->cells[i]->y());
        lines << QStringLiteral("matrix %1 %2x%3 %4 at %5,%6 type %7")
                     .arg(m->id)
                     .arg(m->width)
                     .arg(m->height)
                     .arg(cells.join(' '))
                     .arg(m->GetGroupPos(0).x())
                     .arg(m->GetGroupPos(0).y())
                     .arg(int(m->GetGroupDrawType(0)));
    }
    lines.sort();
    return lines;
}

// The number of "OBFixture" of each library of a saved project, and their matrix sizes.
QStringList Libraries(const QString& path)
{
    CDravikFile file;
    QString message;
    EXPECT_TRUE(file.Read(path, message)) << message.toStdString();
    QStringList libraries;
    const QDomElement patch = file.GetRoot().firstChildElement("OBPatch");
    for (QDomElement l = patch.firstChildElement("OBFixtures"); !l.isNull(); l = l.nextSiblingElement("OBFixtures")) {
        const QDomElement library = l.firstChildElement("OBLibrary");
        const QDomElement matrix = library.firstChildElement("OBMatrix");
        QString text = QStringLiteral("%1 x%2").arg(library.attribute("OBName")).arg(l.elementsByTagName("OBFixture").size());
        if (!matrix.isNull())
            text += QStringLiteral(" matrix %1x%2").arg(matrix.attribute("OBMatrixSizeX"), matrix.attribute("OBMatrixSizeY"));
        libraries << text;
    }
    return libraries;
}

// Appends to `file` a patch of one library of `profile` with one fixture per attribute set;
// `matrix` (when not empty) becomes its "OBMatrix".
void AddPatch(CDravikFile& file, CFixtureProfile* profile, const QList<Attributes>& fixtures, int matrixId = -1,
              const Attributes& matrix = Attributes())
{
    file.InsertPatch(fixtures.size());
    file.InsertLibrary(profile->path, matrixId);
    file.WriteProfile(profile, false);
    if (!matrix.isEmpty()) {
        file.AddNode("OBMatrix");
        for (auto it = matrix.cbegin(); it != matrix.cend(); ++it)
            file.AddParam(it.key(), it.value());
    }
    for (const Attributes& attributes : fixtures) {
        file.InsertFixture("Fixture");
        for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
            file.AddParam(it.key(), it.value());
    }
}

bool WriteProject(const QString& path, CFixtureProfile* profile, const QList<Attributes>& fixtures,
                  int matrixId = -1, const Attributes& matrix = Attributes())
{
    CDravikFile file;
    file.Init();
    AddPatch(file, profile, fixtures, matrixId, matrix);
    return file.Write(path, false);
}

bool IsPlainText(const QString& path) { return ReadTextFile(path).startsWith('<'); }

} // namespace

// Ten fixtures of one profile, two modes of another, a 4 x 2 matrix and a fixture with every
// optional key come back as saved, and stay apart over a second round trip.
TEST(ShowFileTest, PatchRoundTrip)
{
    SShowEnv env;
    CShow& show = env.show();
    CFixtureProfile* par = AddTestProfile(show, 2, "Par.vp1");
    for (int i = 0; i < 10; ++i)
        env.Patch(par, 0, 2 * i)->AddGroup(10 * i, 5, 1.0f, FIXT_DRAW_SHAPE);
    show.globalGroup->fixtures[3]->SetGroup(0, QPoint(120, 40), 0.5f, FIXT_DRAW_LIVE);
    env.Patch(AddTwoModeProfile(show, 0), 1, 0);
    env.Patch(AddTwoModeProfile(show, 1), 1, 10);
    CMatrix* matrix = env.PatchMatrix(AddTestProfile(show, 1, "Led.vp1"), 1, 4, 2, 100);

    const QString picture = env.Path("scan.png");
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    CFixture* scan = env.Patch(AddTestProfile(show, 4, "Scan.vp1"), 2, 500);
    scan->name = "Scan left.21";
    scan->showName = true;
    scan->nameColor = QColor(10, 20, 30);
    scan->defaultPicture = false;
    scan->picturePath = picture;
    scan->invertPan = true;
    scan->angle = 90;
    scan->defaultLevels = QByteArray::fromHex("01ff0000");
    scan->defaultFlags = {true, false, false, true};
    scan->AddGroup(7, 8, 2.0f, FIXT_DRAW_PICTURE);
    scan->AddGroup(9, 10, 0.25f, FIXT_DRAW_SHAPE);

    ASSERT_TRUE(env.Save("show.xk3"));
    EXPECT_EQ(Libraries(env.Path("show.xk3")),
              (QStringList{"Par.vp1 x10", "Spot.vp1 x1", "Spot.vp1 x1", "Led.vp1 x8 matrix 4x2", "Scan.vp1 x1"}));
    // Saving placed each matrix fixture's first plan entry at its cell, at zoom 1.
    for (const CFixture* f : matrix->fixtures) {
        EXPECT_EQ(f->GetGroupPos(0), matrix->GetFixturePos(f));
        EXPECT_EQ(f->GetGroupZoom(0), 1.0f);
        EXPECT_EQ(f->GetGroupDrawType(0), FIXT_DRAW_LIVE);
    }
    const QStringList saved = DescribePatch(show);
    EXPECT_TRUE(saved.contains("4 0/6 m-1 Fixture.4 Par.vp1:2ch pan0 tilt0 angle0 name0:#000000 pic1: [120,40,0.5,2] :"))
        << saved.join('\n').toStdString();

    ASSERT_TRUE(env.Open("show.xk3")) << env.message.toStdString();
    EXPECT_TRUE(env.message.isEmpty());
    EXPECT_EQ(DescribePatch(show), saved);
    EXPECT_EQ(show.profiles.size(), 5);
    ASSERT_EQ(show.invertingFixtures.size(), 1);
    EXPECT_EQ(show.invertingFixtures[0]->name, "Scan left.21");
    EXPECT_TRUE(show.inverting);
    EXPECT_FALSE(show.invertingFixtures[0]->picture.isNull());

    // The two modes read back as two profiles with the same path and mode index.
    ASSERT_TRUE(env.Save("again.xk3"));
    ASSERT_TRUE(env.Open("again.xk3"));
    EXPECT_EQ(DescribePatch(show), saved);
    EXPECT_EQ(Libraries(env.Path("again.xk3")).size(), 5);
}

// Plain text from universe 16 on, compressed below and for an empty show; a show without
// fixtures writes no patch and opens with an empty one.
TEST(ShowFileTest, CompressionFollowsTheHighestUniverse)
{
    const struct {
        int universe;   // -1: no fixture
        bool plain;
    } cases[] = {{-1, false}, {0, false}, {15, false}, {16, true}, {40, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.universe);
        SShowEnv env(64);
        if (c.universe >= 0)
            env.Patch(AddTestProfile(env.show(), 1, "Par.vp1"), c.universe, 0);
        ASSERT_TRUE(env.Save("show.xk3"));
        EXPECT_EQ(IsPlainText(env.Path("show.xk3")), c.plain);
        EXPECT_EQ(Libraries(env.Path("show.xk3")).size(), c.universe >= 0 ? 1 : 0);
        ASSERT_TRUE(env.Open("show.xk3"));
        EXPECT_EQ(env.show().globalGroup->fixtures.size(), c.universe >= 0 ? 1 : 0);
    }
}

// The suffix decides the format whatever its case; other suffixes go to the Orbena reader
// with one page "Scenes"; every failure says why.
TEST(ShowFileTest, OpenDispatchesOnTheSuffix)
{
    SShowEnv env;
    env.Patch(AddTestProfile(env.show(), 1, "Par.vp1"), 0, 7);
    ASSERT_TRUE(env.Save("SHOW.XK3"));
    ASSERT_TRUE(WriteTextFile(env.Path("old.xk2"), "<OBFile Version=\"2.0\"/>"));
    ASSERT_TRUE(WriteTextFile(env.Path("broken.xk3"), "<OBFile><OBPatch></OBFile>"));

    QList<QPair<bool, bool>> orbenaCalls;
    bool orbenaResult = true;
    env.show().hooks.readOrbenaShow = [&](COrbenaFile&, bool patch, bool scenes) {
        orbenaCalls.append({patch, scenes});
        return orbenaResult;
    };

    ASSERT_TRUE(env.Open("SHOW.XK3")) << env.message.toStdString();
    EXPECT_TRUE(orbenaCalls.isEmpty());
    ASSERT_EQ(env.show().globalGroup->fixtures.size(), 1);
    EXPECT_EQ(env.show().globalGroup->fixtures[0]->address, 7);
    EXPECT_EQ(env.show().groups.size(), 1);
    EXPECT_EQ(env.show().globalGroup->name, "General");
    EXPECT_EQ(env.links.log.Count("PresetsWnd.Release"), 1);
    EXPECT_EQ(env.links.log.Count("MainWnd.UpdateShow"), 1);

    ASSERT_TRUE(env.Open("old.xk2"));
    EXPECT_EQ(orbenaCalls, (QList<QPair<bool, bool>>{{false, false}}));
    ASSERT_EQ(env.show().pages.size(), 1);
    EXPECT_EQ(env.show().pages[0]->name, "Scenes");
    EXPECT_EQ(env.show().effectsPage, env.show().pages[0]);
    EXPECT_EQ(env.show().curPage, env.show().pages[0]);
    EXPECT_EQ(env.show().timeShow.tabs.size(), 1);

    const struct {
        const char* file;
        bool hook;
        const char* message;
    } failures[] = {
        {"missing.xk3", true, "File not found!"},
        {"broken.xk3", true, "Parse error"},
        {"missing.xk2", true, "File not found!"},
        {"old.xk2", false, "Orbena projects cannot be opened."},
    };
    orbenaResult = false;
    EXPECT_FALSE(env.Open("old.xk2"));
    EXPECT_EQ(env.message, "Bad file format.");
    for (const auto& f : failures) {
        SCOPED_TRACE(f.file);
        if (!f.hook)
            env.show().hooks.readOrbenaShow = nullptr;
        EXPECT_FALSE(env.Open(f.file));
        EXPECT_TRUE(env.message.startsWith(f.message)) << env.message.toStdString();
    }
}

// Sections are found by name: another order, missing and unknown sections open; a project
// without pages still gets the effects page.
TEST(ShowFileTest, SectionsInAnyOrder)
{
    SShowEnv env;
    CFixtureProfile* par = AddTestProfile(env.show(), 2, "Par.vp1");
    CDravikFile file;
    file.Init();
    QDomElement root = file.GetRoot();
    file.AddNode(root, "OBCommands");
    file.AddNode(root, "OBSomethingNew");
    AddPatch(file, par, {{{"OBAddress", "9"}}});
    // A library without its "OBLibrary" is skipped with its fixtures.
    QDomElement patch = root.firstChildElement("OBPatch");
    file.AddNode(patch, "OBFixtures");
    file.AddNode("OBFixture");
    file.AddNode(root, "OBParams");
    ASSERT_TRUE(file.Write(env.Path("show.xk3"), true));

    ASSERT_TRUE(env.Open("show.xk3")) << env.message.toStdString();
    ASSERT_EQ(env.show().globalGroup->fixtures.size(), 1);
    EXPECT_EQ(env.show().globalGroup->fixtures[0]->address, 9);
    ASSERT_EQ(env.show().pages.size(), 1);
    EXPECT_EQ(env.show().effectsPage, env.show().pages[0]);
    EXPECT_EQ(env.show().curPage, env.show().pages[0]);
}

// Each plan form a fixture may hold, newest first; entries that do not fit are skipped.
TEST(ShowFileTest, PlanEntriesOfEveryFileAge)
{
    const struct {
        Attributes keys;
        QString groups;     // x,y,zoom,type per entry
    } cases[] = {
        {{{"OBGroupParams", "120;40;50;2|bad|1;2;3|5;6;100;1;9|7;8;200;3"}}, "120,40,0.5,2|7,8,2,3"},
        {{{"OBGroupParams", ""}, {"OBPosition", "1;2"}}, ""},
        {{{"OBGroupPos", "1;2;150|3;4|5;6;50"}, {"OBDrawType", "3"}, {"OBPosition", "9;9"}}, "1,2,1.5,3|5,6,0.5,3"},
        {{{"OBPosition", "10;20|30;40"}, {"OBZoom", "150"}}, "10,20,1.5,0|30,40,1.5,0"},
        {{{"OBPosition", ";5|7;8|9"}, {"OBDrawType", "1"}}, "7,8,1,1"},
        // A draw type of a newer version draws the plain symbol.
        {{{"OBGroupParams", "1;2;100;9|3;4;100;-1"}}, "1,2,1,0|3,4,1,0"},
        {{{"OBPosition", "5;6"}, {"OBDrawType", "77"}}, "5,6,1,0"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        SShowEnv env;
        SCOPED_TRACE(c.groups.toStdString());
        ASSERT_TRUE(WriteProject(env.Path("show.xk3"), AddTestProfile(env.show(), 1, "Par.vp1"), {c.keys}));
        ASSERT_TRUE(env.Open("show.xk3"));
        ASSERT_EQ(env.show().globalGroup->fixtures.size(), 1);
        EXPECT_EQ(PlanEntries(env.show().globalGroup->fixtures[0]), c.groups);
    }
}

// A matrix library takes its size and plan entries from "OBMatrix" (the oldest files: from
// "OBPosition" with the matrix's draw type); without a usable size its fixtures stay plain.
TEST(ShowFileTest, MatrixOfEveryFileAge)
{
    const struct {
        Attributes matrix;
        QString expected;   // empty: no matrix
    } cases[] = {
        {{{"OBMatrixSizeX", "2"}, {"OBMatrixSizeY", "1"}, {"OBGroupParams", "50;60;3|1;2"}}, "2x1 50,60,3 cells 0,0 20,0"},
        {{{"OBMatrixSizeX", "2"}, {"OBMatrixSizeY", "1"}, {"OBPosition", "70;80"}, {"OBDrawType", "1"}},
         "2x1 70,80,1 cells 0,0 20,0"},
        {{{"OBMatrixSizeX", "-2"}, {"OBMatrixSizeY", "-1"}}, ""},
        {{{"OBMatrixSizeX", "2"}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        SShowEnv env;
        SCOPED_TRACE(c.expected.toStdString());
        CFixtureProfile* led = AddTestProfile(env.show(), 1, "Led.vp1");
        ASSERT_TRUE(WriteProject(env.Path("show.xk3"), led,
                                 {{{"OBAddress", "1"}, {"OBGroupParams", "20;0;100;2"}},
                                  {{"OBAddress", "0"}, {"OBGroupParams", "0;0;100;2"}}},
                                 4, c.matrix));
        ASSERT_TRUE(env.Open("show.xk3"));
        const CGroup* group = env.show().globalGroup;
        ASSERT_EQ(group->fixtures.size(), 2);
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(group->matrices.isEmpty());
            EXPECT_EQ(group->fixtures[0]->matrixId, -1);
            continue;
        }
        ASSERT_EQ(group->matrices.size(), 1);
        const CMatrix* m = group->matrices[0];
        EXPECT_EQ(m->id, 4);
        EXPECT_EQ(group->fixtures[0]->matrixId, 4);
        QStringList cells;
        for (const QRect* r : m->cells)
            cells << QStringLiteral("%1,%2").arg(r->x()).arg(r->y());
        EXPECT_EQ(QStringLiteral("%1x%2 %3,%4,%5 cells %6")
                      .arg(m->width)
                      .arg(m->height)
                      .arg(m->GetGroupPos(0).x())
                      .arg(m->GetGroupPos(0).y())
                      .arg(int(m->GetGroupDrawType(0)))
                      .arg(cells.join(' ')),
                  c.expected);
        EXPECT_EQ(m->GetNbGroups(), 1);
        EXPECT_EQ(m->fixtures[0]->address, 0);
    }
}

// A universe at or above the show's count: everything is read, the configured count is
// raised, the user is told, and the open fails. A count the settings cannot hold leaves them
// as they were: no restart would open the project.
TEST(ShowFileTest, UniverseBeyondTheShow)
{
    const struct {
        int universe;
        bool opens;
        int configured;
    } cases[] = {{3, true, 4},        {4, false, 5},   {5, false, 6}, {CIniFile::MAX_UNIVERSES - 1, false, CIniFile::MAX_UNIVERSES},
                 {CIniFile::MAX_UNIVERSES, false, 4}, {500, false, 4}, {INT_MAX, false, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.universe);
        SShowEnv env;
        ASSERT_TRUE(WriteProject(env.Path("show.xk3"), AddTestProfile(env.show(), 1, "Par.vp1"),
                                 {{{"OBUniverse", QString::number(c.universe)}}, {{"OBAddress", "1"}}}));
        EXPECT_EQ(env.Open("show.xk3"), c.opens);
        EXPECT_EQ(env.show().globalGroup->fixtures.size(), 2);
        EXPECT_EQ(env.settings.ini.m_iNbUniverses, c.configured);
        EXPECT_EQ(env.show().mainWndFlags.universeWarning, !c.opens && c.configured != 4);
        EXPECT_EQ(env.message.isEmpty(), c.opens);
        EXPECT_EQ(env.message.contains("At most 128 universes"), c.universe >= CIniFile::MAX_UNIVERSES)
            << env.message.toStdString();
    }
}

// Every number of a small project, one at a time, at the ends of int and just outside what a
// user sets: the project opens (or is refused), every scene plays a few ticks, and what it
// saves opens again. The sanitizer build reports any overflow on the way.
TEST(ShowFileTest, ExtremeNumbersOpenPlayAndSaveAgain)
{
    SShowEnv env;
    CShow& show = env.show();
    CFixtureProfile* par = AddTestProfile(show, 4, "Par.vp1");
    env.Patch(par, 0, 0);
    env.Patch(par, 1, 10);
    env.PatchMatrix(AddTestProfile(show, 1, "Led.vp1"), 1, 2, 2, 100);
    auto* scene = new CScene(QStringLiteral("S"));
    show.pages.first()->scenes.append(scene);
    for (int t = 0; t < 2; ++t) {
        auto* step = new CStep(scene, false, false);
        step->fadeTime = 500;
        step->waitTime = 1000;
        CRecordRef levels = step->AddRecord(show.globalGroup->fixtures.at(0));
        for (int i = 0; i < levels->nbChannels; ++i)
            levels->SetLevel(i, 200);
        scene->steps.append(step);
    }
    scene->UpdateLen();
    // A head on a pan/tilt figure, a profile with beam positions, a plan and a video
    // rectangle: their numbers are in the table too.
    CFixtureProfile* head = AddBuiltProfile(show, QStringLiteral("Head.vp1"), 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_PAN);
        AddTestChannel(m, CHANNEL_TILT);
    });
    head->fixtType = 3;
    head->beamPos = {{0, 0}, {2, 1}};
    ExampleShow::AddFigureAndPlan(show, {env.Patch(head, 0, 20)});
    ASSERT_TRUE(env.Save("source.xk3"));
    CDravikFile source;
    QString message;
    ASSERT_TRUE(source.Read(env.Path("source.xk3"), message));
    QByteArray text;
    source.ToByteArray(text, 1);

    const QRegularExpression number(QStringLiteral(" (\\w+)=\"(-?\\d+)\""));
    QList<QRegularExpressionMatch> sites;
    for (auto it = number.globalMatch(QString::fromUtf8(text)); it.hasNext();)
        sites << it.next();
    ASSERT_GT(sites.size(), 30);
    const QString original = QString::fromUtf8(text);
    for (const QRegularExpressionMatch& site : sites) {
        for (const char* value : {"-2147483648", "2147483647", "-1", "99999"}) {
            SCOPED_TRACE(QStringLiteral("%1=%2").arg(site.captured(1), QLatin1String(value)).toStdString());
            QString changed = original;
            changed.replace(site.capturedStart(2), site.capturedLength(2), QLatin1String(value));
            ASSERT_TRUE(WriteTextFile(env.Path("changed.xk3"), changed.toUtf8()));
            env.settings.ini.m_iNbUniverses = 4;
            if (!env.Open("changed.xk3"))
                continue;
            for (CPage* page : show.pages)
                for (CScene* s : page->scenes)
                    page->StartPlaying(s, -1, -1, false, false, false);
            for (int i = 0; i < show.effectScenes.size(); ++i)
                show.StartPlayingEffect(i);
            for (int tick = 0; tick < 8; ++tick)
                show.OnTimer(25);
            ASSERT_TRUE(env.Save("again.xk3"));
            EXPECT_TRUE(env.Open("again.xk3")) << env.message.toStdString();
        }
    }
}

// A small file cannot ask for gigabytes: counts no real show reaches are refused, and the
// message names what is too large. Levels a few kilobytes of compressed text stand for
// count against one budget for the whole project.
TEST(ShowFileTest, CountsBeyondAnyShowAreRefused)
{
    QByteArray levelSteps;
    QString hex;
    COBFile::WriteCompressedDmxBuffer(QByteArray(60 * 1024 * 1024, '\0'), hex);
    for (int i = 0; i < 5; ++i)
        levelSteps += "<OBStep OBFade=\"0\"><SData SIds=\"1|4\" SLvl=\"" + hex.toLatin1() + "\"/></OBStep>";
    const struct {
        const char* what;
        QByteArray pages;
        const char* message;
    } cases[] = {
        {"scenes", "<OBPage OBName=\"P\"><OBScenes>" + QByteArray("<OBScene/>").repeated(300000) + "</OBScenes></OBPage>",
         "The project holds 300000 scenes: at most 20000 can be opened."},
        {"pages", QByteArray("<OBPage/>").repeated(1001), "The project holds 1001 pages: at most 1000 can be opened."},
        {"levels", "<OBPage OBName=\"P\"><OBScenes><OBScene OBName=\"S\"><OBSteps>" + levelSteps
                       + "</OBSteps></OBScene></OBScenes></OBPage>",
         "The project's step levels take more than 256 MB: it cannot be opened."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SShowEnv env;
        const QByteArray text = "<OBFile Version=\"2.0\"><OBPages>" + c.pages + "</OBPages></OBFile>";
        ASSERT_TRUE(WriteTextFile(env.Path("big.xk3"), qCompress(text)));
        EXPECT_FALSE(env.Open("big.xk3"));
        EXPECT_EQ(env.message, c.message);
        EXPECT_LE(env.show().pages.size(), 1);
    }
}

// Fixtures outside the level tables are left out with a note; one running past address 511
// keeps the channels inside its universe.
TEST(ShowFileTest, FixturesOutsideTheDmxRange)
{
    SShowEnv env;
    ASSERT_TRUE(WriteProject(env.Path("show.xk3"), AddTestProfile(env.show(), 4, "Scan.vp1"),
                             {{{"OBUniverse", "-1"}, {"OBInvTilt", "1"}},
                              {{"OBAddress", "-3"}},
                              {{"OBAddress", "512"}},
                              {{"OBAddress", "510"}, {"OBId", "1"}},
                              {{"OBUniverse", "1"}, {"OBId", "2"}, {"OBInvPan", "1"}}}));
    ASSERT_TRUE(env.Open("show.xk3"));
    EXPECT_TRUE(env.message.startsWith("3 fixture(s)")) << env.message.toStdString();
    CShow& show = env.show();
    ASSERT_EQ(show.globalGroup->fixtures.size(), 2);
    CFixture* edge = show.globalGroup->fixtures[0];
    CFixture* second = show.globalGroup->fixtures[1];
    EXPECT_EQ(edge->address, 510);
    EXPECT_EQ(show.fixtureMap[0][509], nullptr);
    EXPECT_EQ(show.fixtureMap[0][510], edge);
    EXPECT_EQ(show.fixtureMap[0][511], edge);
    EXPECT_EQ(show.fixtureMap[1][0], second);
    EXPECT_EQ(show.invertingFixtures, QList<CFixture*>{second});

    // Fixtures whose profile the project lacks are counted too, not dropped in silence.
    QByteArray text = ReadTextFile(env.Path("show.xk3"));
    ASSERT_TRUE(text.contains("<OBLibrary"));
    text.replace("<OBLibrary", "<OBLost").replace("</OBLibrary>", "</OBLost>");
    ASSERT_TRUE(WriteTextFile(env.Path("lost.xk3"), text));
    ASSERT_TRUE(env.Open("lost.xk3"));
    EXPECT_TRUE(env.show().globalGroup->fixtures.isEmpty());
    EXPECT_EQ(env.message, "5 fixture(s) whose profile is missing from the project were left out.");
}

// A fixture whose matrix id names no matrix is written once, as a plain fixture.
TEST(ShowFileTest, FixtureOfAMissingMatrix)
{
    SShowEnv env;
    CFixtureProfile* par = AddTestProfile(env.show(), 1, "Par.vp1");
    env.Patch(par, 0, 0, 7);
    env.Patch(par, 0, 1);
    env.Patch(par, 0, 2, 7);
    ASSERT_TRUE(env.Save("show.xk3"));
    EXPECT_EQ(Libraries(env.Path("show.xk3")), QStringList{"Par.vp1 x3"});
    ASSERT_TRUE(env.Open("show.xk3"));
    EXPECT_EQ(env.show().globalGroup->fixtures.size(), 3);
}

// An import raises the other project's ids and lists what it brought; a scene import
// builds no matrix.
TEST(ShowFileTest, ImportModes)
{
    SShowEnv source;
    CFixtureProfile* par = AddTestProfile(source.show(), 1, "Par.vp1");
    source.Patch(par, 0, 0);
    source.Patch(par, 0, 1);
    source.PatchMatrix(par, 0, 2, 1, 10);
    ASSERT_TRUE(source.Save("other.xk3"));

    for (bool scenes : {false, true}) {
        SCOPED_TRACE(scenes ? "scene import" : "patch import");
        SShowEnv env;
        CShow& show = env.show();
        env.Patch(AddTestProfile(show, 1, "Own.vp1"), 1, 0);
        CDravikFile file;
        QString message;
        ASSERT_TRUE(file.Read(source.Path("other.xk3"), message));
        ASSERT_TRUE(show.ReadShow(file, true, scenes, message));

        QList<int> ids;
        for (const CFixture* f : show.importFixtures)
            ids << f->id;
        EXPECT_EQ(ids, (QList<int>{50001, 50002, 50003, 50004}));
        EXPECT_EQ(show.globalGroup->fixtures.size(), 5);
        EXPECT_EQ(show.importProfiles.size(), 2);
        EXPECT_EQ(show.profiles.size(), 3);
        if (scenes) {
            EXPECT_TRUE(show.globalGroup->matrices.isEmpty());
            EXPECT_TRUE(show.importMatrices.isEmpty());
            EXPECT_EQ(show.importFixtures[2]->matrixId, -1);
        } else {
            ASSERT_EQ(show.importMatrices.size(), 1);
            EXPECT_EQ(show.importMatrices[0]->id, 50000);
            EXPECT_EQ(show.globalGroup->matrices, show.importMatrices);
            EXPECT_EQ(show.importFixtures[2]->matrixId, 50000);
        }
    }
}

// The 3D link's form: plan position of group 0 (grid cell for matrix fixtures) and the
// changed flag, which the writer clears.
TEST(ShowFileTest, PatchFor3DLink)
{
    SShowEnv env;
    CShow& show = env.show();
    CFixture* par = env.Patch(AddTestProfile(show, 1, "Par.vp1"), 0, 0);
    par->AddGroup(30, 40, 0.5f, FIXT_DRAW_SHAPE);
    par->changed3D = true;
    env.PatchMatrix(AddTestProfile(show, 1, "Led.vp1"), 3, 2, 2, 10);

    for (const char* updated : {"1", "0"}) {
        CDravikFile file;
        file.Init3D();
        show.WritePatch(file, true);
        QByteArray text;
        file.ToByteArray(text, 0);
        EXPECT_TRUE(text.startsWith("<Patch3D")) << text.constData();
        EXPECT_FALSE(text.contains("OBGroupParams"));
        EXPECT_FALSE(text.contains("OBAngle"));
        const QDomNodeList fixtures = file.GetRoot().elementsByTagName("OBFixture");
        QStringList cells;
        for (int i = 0; i < fixtures.size(); ++i) {
            const QDomElement e = fixtures.at(i).toElement();
            cells << e.attribute("OBPosX") + "," + e.attribute("OBPosY") + "," + e.attribute("OBUpdated");
        }
        EXPECT_EQ(cells, (QStringList{QString("30,40,") + updated, "0,0,0", "1,0,0", "0,1,0", "1,1,0"}));
        EXPECT_FALSE(par->changed3D);
    }
}

// A save that cannot be written reports it and leaves the previous project.
TEST(ShowFileTest, SaveIntoReadOnlyFolder)
{
    SShowEnv env;
    env.Patch(AddTestProfile(env.show(), 1, "Par.vp1"), 0, 0);
    const QString folder = env.Path("ro");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + "/show.xk3";
    ASSERT_TRUE(WriteTextFile(path, "previous"));
    bool saved = true;
    QString message;
    {
        CReadOnlyFolder readOnly(folder);
        if (!readOnly.Locked())
            GTEST_SKIP() << "cannot make a folder read-only here";
        saved = env.show().Save(path, message);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_EQ(ReadTextFile(path), "previous");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"show.xk3"});
}

// New empties the show to the default page and group and tells the windows.
TEST(ShowFileTest, NewShow)
{
    SShowEnv env;
    CShow& show = env.show();
    env.Patch(AddTestProfile(show, 1, "Par.vp1"), 0, 0);
    show.pages.append(new CPage("Extra"));
    show.New();
    ASSERT_EQ(show.pages.size(), 1);
    EXPECT_EQ(show.pages[0]->name, "Scenes");
    EXPECT_EQ(show.effectsPage, show.pages[0]);
    ASSERT_EQ(show.groups.size(), 1);
    EXPECT_EQ(show.globalGroup->name, "General");
    EXPECT_TRUE(show.globalGroup->fixtures.isEmpty());
    EXPECT_TRUE(show.profiles.isEmpty());
    EXPECT_EQ(env.links.log.Names(), (QStringList{"PresetsWnd.Release", "MainWnd.UpdateShow"}));
}
