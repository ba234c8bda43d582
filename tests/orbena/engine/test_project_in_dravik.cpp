// An Orbena project opens in Dravik: both programs read the one format.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "fixtures/Matrix.h"
#include "show/Group.h"
#include "support/OrbenaShowKit.h"
#include "support/SceneKit.h"

namespace {

struct SWritten
{
    int id, universe, address, channels;
};

// Saves an Orbena show of these fixtures, the first two in a 2 x 1 matrix.
void SaveOrbenaProject(const QString& path, const QList<SWritten>& fixtures)
{
    orbena::COrbenaTestShow t;
    CMatrix* matrix = nullptr;
    for (int i = 0; i < fixtures.size(); ++i) {
        const SWritten& w = fixtures.at(i);
        QList<obChannelType> types;
        for (int c = 0; c < w.channels; ++c)
            types.append(CHANNEL_DIMMER);
        CFixtureProfile* profile = t.AddProfile(types, QStringLiteral("P%1.vp1").arg(w.channels));
        CFixture* f = t.AddFixture(profile, w.universe, w.address);
        f->id = w.id;
        if (i < 2) {
            if (!matrix)
                matrix = t.show.AddMatrix(profile, 3, 2, 1, nullptr);
            f->matrixId = 3;
            matrix->AddFixture(f, QRect(QPoint(20 * i, 0), QSize(20, 20)));
        }
    }
    t.show.UpdateShow(true);
    QString message;
    ASSERT_TRUE(t.show.Save(path, message)) << message.toStdString();
}

} // namespace

TEST(OrbenaProjectInDravik, PatchOpensWithTheSameFixtures)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orbena.xk2"));
    const QList<SWritten> written = {{1, 0, 10, 1}, {2, 0, 11, 1}, {5, 1, 100, 3}};
    SaveOrbenaProject(path, written);

    ScopedIniFile settings;
    CSceneKit kit;
    QString message;
    ASSERT_TRUE(kit.show().Open(path, message)) << message.toStdString();
    const QList<CFixture*>& fixtures = kit.show().globalGroup->fixtures;
    ASSERT_EQ(fixtures.size(), written.size());
    for (const SWritten& w : written) {
        SCOPED_TRACE(w.id);
        const CFixture* f = kit.show().globalGroup->GetFixtureFromID(w.id);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->universe, w.universe);
        EXPECT_EQ(f->address, w.address);
        EXPECT_EQ(f->profile->GetNbChannels(), w.channels);
    }
    ASSERT_EQ(kit.show().globalGroup->matrices.size(), 1);
    EXPECT_EQ(kit.show().globalGroup->matrices[0]->fixtures.size(), 2);
}
