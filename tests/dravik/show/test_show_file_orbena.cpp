/*
 * Checks that a project in the Orbena format can be opened as a show and can feed the scene and
 * patch imports. WriteOrbenaProject builds the file with COrbenaFile, whose insert calls depend on
 * order because AddParam sets attributes on the node that is current at that moment. The tests
 * then read the file into the same show that supplied its profiles and compare the steps through
 * SRecordView, a plain copy of each record. The last test writes its XML by hand to reach sizes at
 * the ends of the int range.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <climits>

#include <algorithm>

#include "fixtures/OrbenaFile.h"
#include "fixtures/OrbenaRecords.h"
#include "frame/OBClock.h"
#include "frame/OBKeyMap.h"
#include "show/Page.h"
#include "support/FakeShowLinks.h"
#include "support/SceneKit.h"

namespace {

// Takes ints so that levels above 127, such as 255, can be listed without a narrowing error; the
// cast stores them as the byte 0xFF.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

// An Orbena project: an 8-channel fixture 5 at address 17 of universe 1, a 2 x 1 matrix of
// one-channel fixtures (ids 6 and 7, addresses 200 and 201) at (30, 40), three scenes and
// two programs.
bool WriteOrbenaProject(CShow& show, const QString& path)
{
    COrbenaFile file;
    file.Init();
    file.InsertParams();
    file.AddParam(QStringLiteral("OBSceneRectX"), 800);
    file.AddParam(QStringLiteral("OBSceneRectY"), 600);
    file.AddParam(QStringLiteral("OBSceneDrawGrid"), true);
    file.AddParam(QStringLiteral("OBSAAreas"), QStringLiteral("100|200"));

    file.InsertPatch(3);
    file.InsertLibrary(QStringLiteral("Spot.vp1"), -1);
    // AddTestProfile also adds the profile to `show`, so writing the file changes the profile
    // count of the show passed in.
    file.WriteProfile(AddTestProfile(show, 8, QStringLiteral("Spot.vp1")), false);
    file.InsertFixture(QStringLiteral("Spot"));
    file.AddParam(QStringLiteral("OBId"), 5);
    file.AddParam(QStringLiteral("OBUniverse"), 1);
    file.AddParam(QStringLiteral("OBAddress"), 17);
    file.AddParam(QStringLiteral("OBPosX"), 12);
    file.AddParam(QStringLiteral("OBPosY"), 34);
    file.AddParam(QStringLiteral("OBInvPan"), true);
    // The 2 is the id of the matrix that these fixtures belong to, which the open test expects
    // back; the library before it passes -1 and stands outside any matrix.
    file.InsertLibrary(QStringLiteral("Pixel.vp1"), 2);
    file.WriteProfile(AddTestProfile(show, 1, QStringLiteral("Pixel.vp1")), false);
    file.WriteMatrix(2, 1);
    file.AddParam(QStringLiteral("OBMatrixPosX"), 30);
    file.AddParam(QStringLiteral("OBMatrixPosY"), 40);
    for (int i = 0; i < 2; ++i) {
        file.InsertFixture(QStringLiteral("Pixel"));
        file.AddParam(QStringLiteral("OBId"), 6 + i);
        // No OBUniverse is given for these two, and the reader puts them in universe 0.
        file.AddParam(QStringLiteral("OBAddress"), 200 + i);
        file.AddParam(QStringLiteral("OBPosX"), 20 * i);
    }

    // Eight levels for the 8-channel fixture and a ninth for the single raw channel.
    const QByteArray nine = Bytes({1, 2, 3, 4, 5, 6, 7, 8, 99});
    file.InsertScenes(false, 3);
    // New form: the layout of the first step serves the second.
    file.InsertScene(false, QStringLiteral("S1"));
    file.AddParam(QStringLiteral("OBFade"), 1500);
    file.AddParam(QStringLiteral("OBLoop"), 3);
    file.InsertSteps(2);
    file.InsertStep(100, 200);
    // The layout reads as fixture 5 with 8 channels, then -1 for a raw channel at universe 0,
    // address 100. Bytes 1 to 8 go to the fixture and 99 to the raw channel.
    file.InsertStepData({5, 8, -1, 0, 100}, nine);
    file.InsertStep(0, 0);
    file.InsertStepData(Bytes({9, 9, 9, 9, 9, 9, 9, 9, 42}));
    // A scene's first step without a layout has no levels.
    file.InsertScene(false, QStringLiteral("S2"));
    file.InsertSteps(1);
    file.InsertStep(0, 0);
    file.InsertStepData(nine);
    // Old form.
    file.InsertScene(false, QStringLiteral("S3"));
    file.InsertSteps(1);
    file.InsertStep(0, 300);
    file.AddNode(QStringLiteral("OBStepFixts"));
    // AddNode makes the new node current, so the parent is remembered and set again before each
    // further OBStepFixt; otherwise the next one would be nested in the last.
    const QDomElement fixts = file.GetCurrent();
    file.AddNode(QStringLiteral("OBStepFixt"));
    file.AddParam(QStringLiteral("OBId"), 6);
    // The old form stores levels as decimal text, so "077" is level 77.
    file.AddParam(QStringLiteral("OBDmxBuffer"), QStringLiteral("077"));
    file.SetCurrent(fixts);
    file.AddNode(QStringLiteral("OBStepFixt"));
    file.AddParam(QStringLiteral("OBId"), -1);
    file.AddParam(QStringLiteral("OBUniverse"), 2);
    file.AddParam(QStringLiteral("OBAddress"), 9);
    file.AddParam(QStringLiteral("OBDmxBuffer"), QStringLiteral("255"));
    file.SetCurrent(fixts);
    file.AddNode(QStringLiteral("OBStepFixt"));
    file.AddParam(QStringLiteral("OBId"), 5);     // no levels: skipped

    file.InsertScenes(true, 2);
    file.InsertScene(true, QStringLiteral("P1"));
    file.InsertActivUniverses(2);
    // The fourth character is the only one set, which makes channel 3 the only active channel of
    // universe 1.
    file.InsertActivUniverse(1, QStringLiteral("0001"));
    file.InsertActivUniverse(9, QStringLiteral("1111"));
    file.InsertSteps(1);
    file.InsertStep(0, 0);
    // These levels lie on channels 17 to 24 of universe 1, so active channels derived from the
    // step could not be mistaken for the stored channel 3.
    file.InsertStepData({5, 8}, Bytes({0, 0, 0, 0, 0, 0, 0, 255}));
    file.InsertScene(true, QStringLiteral("P2"));
    return file.Write(path, true);
}

// Holds values instead of pointers, so expected records can be written as literals; QList needs
// the equality operator to compare whole lists.
struct SRecordView
{
    int id;
    int universe;
    int address;
    QList<int> levels;
    bool operator==(const SRecordView& o) const
    {
        return id == o.id && universe == o.universe && address == o.address && levels == o.levels;
    }
};

// A raw channel is carried by a fixture with id -1, so it shows up here with its universe and
// address like any other record.
QList<SRecordView> Records(const CStep* step)
{
    QList<SRecordView> list;
    for (const CRecordRef record : step->fixtLevels)
        list.append({record->fixture->id, record->fixture->universe, record->fixture->address,
                     CSceneKit::Levels(record)});
    return list;
}

// Found by the test library when a comparison fails; it prints the number of levels, not their
// values.
std::ostream& operator<<(std::ostream& os, const SRecordView& r)
{
    return os << "{" << r.id << " " << r.universe << "." << r.address << " x" << r.levels.size() << "}";
}

class ShowOrbenaTest : public ::testing::Test
{
protected:
    ShowOrbenaTest() { InitKeyMap(); }
    CShow& show() { return kit.show(); }
    QString Path() const { return dir.path() + "/project.xk2"; }

    CScopedIniFile settings;
    CSceneKit kit;
    // Binds to the show inside `kit`, which must therefore be declared above it.
    CFakeShowLinks links{kit.show()};
    QTemporaryDir dir;
};

// Scenes then programs become the scenes of the one page; each step's levels land on the
// fixture or raw channel its layout names.
TEST_F(ShowOrbenaTest, OpenReadsScenesThenPrograms)
{
    ASSERT_TRUE(WriteOrbenaProject(show(), Path()));
    QString message;
    ASSERT_TRUE(show().Open(Path(), message)) << message.toStdString();

    ASSERT_EQ(show().pages.size(), 1);
    const CPage* page = show().pages.first();
    EXPECT_EQ(page->name, "Scenes");
    QStringList names;
    for (const CScene* scene : page->scenes)
        names.append(scene->name);
    ASSERT_EQ(names, (QStringList{"S1", "S2", "S3", "P1", "P2"}));

    const CScene* s1 = page->scenes.at(0);
    EXPECT_EQ(s1->fadeInTime, 1500);
    EXPECT_EQ(s1->loops, 3);
    ASSERT_EQ(s1->steps.size(), 2);
    EXPECT_EQ(s1->steps.at(0)->fadeTime, 100);
    EXPECT_EQ(s1->steps.at(0)->waitTime, 200);
    EXPECT_EQ(Records(s1->steps.at(0)),
              (QList<SRecordView>{{5, 1, 17, {1, 2, 3, 4, 5, 6, 7, 8}}, {-1, 0, 100, {99}}}));
    // The second step was written without a layout and still lands on the same fixture and raw
    // channel, because the layout of the first step is carried over.
    EXPECT_EQ(Records(s1->steps.at(1)),
              (QList<SRecordView>{{5, 1, 17, {9, 9, 9, 9, 9, 9, 9, 9}}, {-1, 0, 100, {42}}}));
    // The scene has no active channels of its own in the file; they follow from its levels, 17 to
    // 24 for the eight channels starting at 17.
    EXPECT_EQ(CSceneKit::Active(*s1, 1), (QList<int>{17, 18, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(CSceneKit::Active(*s1, 0), QList<int>{100});

    EXPECT_TRUE(page->scenes.at(1)->steps.at(0)->fixtLevels.isEmpty());
    const CScene* s3 = page->scenes.at(2);
    EXPECT_EQ(Records(s3->steps.at(0)), (QList<SRecordView>{{6, 0, 200, {77}}, {-1, 2, 9, {255}}}));
    EXPECT_EQ(s3->steps.at(0)->waitTime, 300);

    // A program's active channels are its own, not its first step's.
    const CScene* p1 = page->scenes.at(3);
    EXPECT_EQ(CSceneKit::Active(*p1, 1), QList<int>{3});
    EXPECT_EQ(Records(p1->steps.at(0)).size(), 1);

    // The patch, the matrix and the view.
    const CGroup* group = show().globalGroup;
    const CFixture* spot = group->GetFixtureFromID(5);
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->GetGroupPos(0), QPoint(12, 34));
    EXPECT_TRUE(spot->invertPan);
    // The list holds non-const pointers, so the cast is needed only for the lookup; nothing is
    // changed through it.
    EXPECT_TRUE(show().invertingFixtures.contains(const_cast<CFixture*>(spot)));
    ASSERT_EQ(group->matrices.size(), 1);
    const CMatrix* matrix = group->matrices.first();
    EXPECT_EQ(matrix->id, 2);
    ASSERT_EQ(matrix->GetNbGroups(), 1);
    EXPECT_EQ(matrix->GetGroupPos(0), QPoint(30, 40));
    EXPECT_EQ(matrix->fixtures.size(), 2);
    // A QRect made from two corners includes both of them, so a size of 800 x 600 ends at 799,
    // 599.
    EXPECT_EQ(group->sceneRect, QRect(QPoint(0, 0), QPoint(799, 599)));
    EXPECT_TRUE(group->drawGrid);
    EXPECT_EQ(show().saAreaBounds[1], 200);
}

// Both imports take an Orbena project: its patch joins with new ids, its scenes keep their
// levels on raw channels once its fixtures are gone.
TEST_F(ShowOrbenaTest, ImportsTakeOrbenaProjects)
{
    ASSERT_TRUE(WriteOrbenaProject(show(), Path()));
    // Counted after the file's profiles were added but before Patch, so the one extra profile
    // expected below has to account for both Patch and the import.
    const int profiles = show().profiles.size();
    kit.Patch(1, 0, 0)->id = 4;

    ASSERT_TRUE(show().ImportScenes(Path()));
    // Only the fixture patched above is left: the scene import does not keep the project's own
    // fixtures.
    EXPECT_EQ(show().globalGroup->fixtures.size(), 1);
    EXPECT_EQ(show().profiles.size(), profiles + 1);
    ASSERT_EQ(show().pages.size(), 2);
    const CScene* s1 = show().pages.last()->scenes.first();
    ASSERT_EQ(s1->name, "S1");
    QList<SRecordView> records = Records(s1->steps.first());
    // Fixture 5 is gone, so its eight levels become eight one-channel records from 1.17 on; with
    // the raw channel 0.100 that makes nine.
    ASSERT_EQ(records.size(), 9);
    EXPECT_EQ(records.first(), (SRecordView{-1, 1, 17, {1}}));
    EXPECT_EQ(records.last(), (SRecordView{-1, 0, 100, {99}}));

    ASSERT_TRUE(show().ImportPatch(Path()));
    QList<int> ids;
    for (const CFixture* fixture : show().globalGroup->fixtures)
        ids.append(fixture->id);
    // Sorted because the test is about which ids exist, not the order in which the fixtures were
    // added.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{4, 5, 6, 7}));
    const CFixture* spot = show().globalGroup->GetFixtureFromID(5);
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->address, 17);
    ASSERT_EQ(show().globalGroup->matrices.size(), 1);
    // The matrix has id 2 in the file and is numbered anew on import.
    EXPECT_EQ(show().globalGroup->matrices.first()->id, 1);
}

}

// An Orbena project of one line whose view rectangle is INT_MIN wide used to overflow
// (its size less one); the shared record bounds the size where it is read.
TEST_F(ShowOrbenaTest, TheViewRectangleIsBoundedWhereItIsRead)
{
    // Negative sizes and zero give an empty rectangle, 800 passes unchanged, and anything above
    // kMaxSize is cut to it. The row one past the maximum checks the edge itself.
    const struct { int size; int kept; } rows[] = {
        {INT_MIN, 0}, {-1, 0}, {0, 0}, {800, 800}, {OrbenaRecords::SView::kMaxSize + 1, OrbenaRecords::SView::kMaxSize},
        {INT_MAX, OrbenaRecords::SView::kMaxSize},
    };
    for (const auto& r : rows) {
        // Both attributes use %1, so the single arg() call fills in the width and the height
        // alike.
        const QByteArray text = QStringLiteral("<OBFile Version=\"2.0\"><OBParams OBSceneRectX=\"%1\" OBSceneRectY=\"%1\"/>"
                                               "</OBFile>")
                                    .arg(r.size)
                                    .toUtf8();
        if (r.size == INT_MIN)
            EXPECT_LE(text.size(), 100) << "the small reproducer";
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        QString message;
        // The same show is opened for each row, so every Open has to replace the rectangle left by
        // the row before.
        ASSERT_TRUE(show().Open(Path(), message)) << message.toStdString();
        const QRect rect = show().globalGroup->sceneRect;
        // The width of a QRect is right - left + 1, so a kept size of 0 means a right edge of -1.
        EXPECT_EQ(rect.width(), r.kept) << r.size;
        EXPECT_EQ(rect.height(), r.kept) << r.size;
        EXPECT_EQ(rect.topLeft(), QPoint(0, 0));
    }
}
