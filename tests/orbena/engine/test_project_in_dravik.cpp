// An Orbena project opens in Dravik: both programs read the one format.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "fixtures/Matrix.h"
#include "show/Group.h"
#include "show/Page.h"
#include "support/OrbenaShowKit.h"
#include "support/SceneKit.h"

namespace {

// Saves a show built with the Orbena classes to a temporary file, opens that file with Dravik's
// own show object and compares what arrives. One list of SWritten rows drives both sides:
// SaveOrbenaProject turns it into fixtures, a matrix and scenes, and the test then uses the same
// rows as expected values. Scene and step types prefixed with orbena:: are the writer's, while the
// unprefixed ones, read through Levels, are the reader's.
struct SWritten
{
    int id, universe, address, channels;
};

// Saves an Orbena show of these fixtures, the first two in a 2 x 1 matrix; a fixture of six
// channels is a 16-bit RGB one.
void SaveOrbenaProject(const QString& path, const QList<SWritten>& fixtures)
{
    orbena::COrbenaTestShow t;
    CMatrix* matrix = nullptr;
    for (int i = 0; i < fixtures.size(); ++i) {
        const SWritten& w = fixtures.at(i);
        CFixtureProfile* profile = nullptr;
        // Three colours added with the trailing true give two channels apiece, which makes the six
        // that the test later expects from GetNbChannels.
        if (w.channels == 6) {
            profile = new CFixtureProfile();
            profile->path = QStringLiteral("Rgb16.vp1");
            for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
                AddTestChannel(profile->modes[0], type, {}, true);
            profile->Update();
            t.show.profiles.append(profile);
        } else {
            QList<obChannelType> types;
            for (int c = 0; c < w.channels; ++c)
                types.append(CHANNEL_DIMMER);
            profile = t.AddProfile(types, QStringLiteral("P%1.vp1").arg(w.channels));
        }
        CFixture* f = t.AddFixture(profile, w.universe, w.address);
        f->id = w.id;
        // The matrix is created on the first pass because it needs that fixture's profile. Its id
        // 3 must match matrixId, and the cells lie side by side at x = 0 and x = 20.
        if (i < 2) {
            if (!matrix)
                matrix = t.show.AddMatrix(profile, 3, 2, 1, nullptr);
            f->matrixId = 3;
            matrix->AddFixture(f, QRect(QPoint(20 * i, 0), QSize(20, 20)));
        }
    }
    t.show.UpdateShow(true);

    // Three scenes: the levels of the first fixture, of the last with a raw channel, and none.
    orbena::CScene* s1 = t.show.AddScene(0, 0, QStringLiteral("One"));
    QList<int> first;
    // Levels count up from a base, 10 here and 200 for the last fixture, so a shifted or swapped
    // channel shows: six channels give 200 to 205.
    for (int c = 0; c < fixtures.first().channels; ++c)
        first.append(10 + c);
    orbena::AddTestStep(s1, 0, 1000, {{t.show.GetFixtureFromID(fixtures.first().id), first}});
    orbena::CScene* s2 = t.show.AddScene(0, 1, QStringLiteral("Two"));
    QList<int> last;
    for (int c = 0; c < fixtures.last().channels; ++c)
        last.append(200 + c);
    orbena::CStep* step = orbena::AddTestStep(s2, 0, 1000, {{t.show.GetFixtureFromID(fixtures.last().id), last}});
    auto* raw = new orbena::CFixtureLevels(t.show.GetVirtualFixture(2, 300), s2, false, false);
    raw->levels[0] = 77;
    step->fixtLevels.append(raw);
    t.show.AddScene(0, 2, QStringLiteral("Three"));
    QString message;
    // A fatal assertion needs a void function and leaves this helper alone; the calling test
    // carries on.
    ASSERT_TRUE(t.show.Save(path, message)) << message.toStdString();
}

// A fixture without a record gives an empty list, so a comparison fails cleanly instead of
// following a null record.
QList<int> Levels(const CStep* step, const CFixture* fixture, int count)
{
    QList<int> levels;
    const CRecordRef record = step->GetFixtLevels(fixture);
    if (record)
        for (int c = 0; c < count; ++c)
            levels.append(record->GetLevel(c));
    return levels;
}

} // namespace

TEST(OrbenaProjectInDravik, OpensWithTheSameFixturesAndLevels)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orbena.xk2"));
    // Id 5 differs from its list position, so a mix-up of id and index would be noticed.
    const QList<SWritten> written = {{1, 0, 10, 1}, {2, 0, 11, 1}, {5, 1, 100, 6}};
    SaveOrbenaProject(path, written);

    ScopedIniFile settings;
    CSceneKit kit;
    QString message;
    ASSERT_TRUE(kit.show().Open(path, message)) << message.toStdString();
    const QList<CFixture*>& fixtures = kit.show().globalGroup->fixtures;
    ASSERT_EQ(fixtures.size(), written.size());
    for (const SWritten& w : written) {
        SCOPED_TRACE(w.id);
        // Lookup is by id, so the order of the fixtures in the file does not matter here.
        const CFixture* f = kit.show().globalGroup->GetFixtureFromID(w.id);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->universe, w.universe);
        EXPECT_EQ(f->address, w.address);
        EXPECT_EQ(f->profile->GetNbChannels(), w.channels);
    }
    ASSERT_EQ(kit.show().globalGroup->matrices.size(), 1);
    EXPECT_EQ(kit.show().globalGroup->matrices[0]->fixtures.size(), 2);

    // The scenes land on the effects page with the same step levels.
    const QList<CScene*>& scenes = kit.show().effectsPage->scenes;
    ASSERT_EQ(scenes.size(), 3);
    EXPECT_EQ(scenes[2]->name, "Three");
    ASSERT_EQ(scenes[0]->steps.size(), 1);
    EXPECT_EQ(Levels(scenes[0]->steps[0], kit.show().globalGroup->GetFixtureFromID(1), 1), (QList<int>{10}));
    EXPECT_EQ(Levels(scenes[1]->steps[0], kit.show().globalGroup->GetFixtureFromID(5), 6),
              (QList<int>{200, 201, 202, 203, 204, 205}));
    EXPECT_EQ(Levels(scenes[1]->steps[0], kit.show().GetVirtualFixture(2, 300), 1), (QList<int>{77}));
}
