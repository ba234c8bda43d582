// The example show beside the program: written by the show's own classes, it opens without a
// message and plays.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSet>
#include <QTemporaryDir>

#include "frame/OBKeyMap.h"
#include "fixtures/Fixture.h"
#include "playback/Scene.h"
#include "show/Group.h"
#include "show/Page.h"
#include "support/ExampleShowKit.h"
#include "support/FakeShowLinks.h"
#include "support/ShowKit.h"
#include "support/TestUtil.h"

namespace {

QString ExamplePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../dravik/Examples/Example.xk3");
}

} // namespace

// The file is what the builder writes now: a format change that the file missed fails here
// (write it again as ExampleShowKit.h says).
TEST(ExampleShow, IsWhatItsBuilderWrites)
{
    CScopedIniFile settings;
    CTestShow test(2);
    CFakeShowLinks links(test.show);
    ExampleShow::Build(test.show);
    QTemporaryDir dir;
    QString message;
    const QString written = dir.filePath(QStringLiteral("Example.xk3"));
    ASSERT_TRUE(test.show.Save(written, message)) << message.toStdString();
    const QByteArray target = qgetenv("OB_WRITE_EXAMPLE");
    if (!target.isEmpty()) {
        ASSERT_TRUE(WriteTextFile(QString::fromLocal8Bit(target), ReadTextFile(written)));
    }
    EXPECT_EQ(ReadTextFile(written), ReadTextFile(ExamplePath()));
}

TEST(ExampleShow, OpensWithoutAMessageAndPlays)
{
    InitKeyMap();
    CScopedIniFile settings;
    CTestShow test(2);
    CFakeShowLinks links(test.show);
    CShow& show = test.show;
    QString message;
    ASSERT_TRUE(show.Open(ExamplePath(), message)) << message.toStdString();
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    ASSERT_EQ(show.pages.size(), 2);
    EXPECT_EQ(show.globalGroup->fixtures.size(), 11);
    EXPECT_EQ(show.groups.size(), 5);
    EXPECT_EQ(show.effectScenes.size(), 1);

    CPage* first = show.pages.first();
    ASSERT_EQ(first->scenes.size(), 4);
    CScene* warm = first->scenes.first();
    EXPECT_EQ(warm->trigger.strShortCut, "1");
    ASSERT_TRUE(first->StartPlaying(warm, -1, -1, false, false, false));
    for (int tick = 0; tick < 100; ++tick)   // past the 2 s fade-in
        show.OnTimer(25);
    show.WriteDmxLevels();   // the composition the output takes
    EXPECT_EQ(show.outputLevels[0][0], 200);       // Dimmer 1
    EXPECT_EQ(show.outputLevels[0][10], 255);      // Par 1 red
    EXPECT_EQ(show.outputLevels[0][11], 120);
    EXPECT_EQ(show.outputLevels[1][3], 120);       // Bar 1 white, second universe
}

// A new user's first look at the fixture plan: each fixture at a place of its own, in the
// global group and in every group made from it, not all piled at the plan's corner.
TEST(ExampleShow, FixturesLieApartOnThePlan)
{
    InitKeyMap();
    CScopedIniFile settings;
    CTestShow test(2);
    CFakeShowLinks links(test.show);
    CShow& show = test.show;
    QString message;
    ASSERT_TRUE(show.Open(ExamplePath(), message)) << message.toStdString();
    QSet<QPair<int, int>> places;
    for (CFixture* fixture : show.globalGroup->fixtures) {
        const QPoint pos = fixture->GetGroupPos(0);
        EXPECT_TRUE(pos.x() > 0 && pos.y() > 0) << fixture->GetDisplayName().toStdString();
        places.insert({pos.x(), pos.y()});
        for (int g = 1; g < show.groups.size(); ++g)
            if (show.groups.at(g)->fixtures.contains(fixture))
                EXPECT_EQ(fixture->GetGroupPos(g), pos) << fixture->GetDisplayName().toStdString() << " group " << g;
    }
    EXPECT_EQ(places.size(), show.globalGroup->fixtures.size());
}
