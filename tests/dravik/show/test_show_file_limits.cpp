// A show grown past what the project reader takes is not saved over its file: the save
// says so, and the previous file still opens.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>

#include "fixtures/OBFile.h"
#include "frame/OBKeyMap.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/TriggerButton.h"
#include "support/FakeShowLinks.h"
#include "support/ShowKit.h"
#include "support/TestUtil.h"

namespace {

struct SLimitEnv
{
    // This body runs after the members below have been built, so the show and its links already
    // exist when the key map is set up.
    SLimitEnv() { InitKeyMap(); }
    QString Path() const { return dir.filePath(QStringLiteral("show.xk3")); }

    CTestShow test;
    // Members are built in declaration order, so `test` has to stay above this reference and above
    // `links`, which both bind to its show.
    CShow& show = test.show;
    CFakeShowLinks links{test.show};
    CScopedIniFile settings;
    QTemporaryDir dir;
};

// Each count at its limit saves and opens again; one more keeps the file of the last save.
// (A show of 20,000 scenes takes seconds to open: only the one too many is saved.)
TEST(ShowFileLimits, ASaveTheReaderWouldRefuseKeepsThePreviousFile)
{
    const struct {
        const char* what;
        int limit;
        // Grows the show's count to `count`.
        std::function<void(CShow&, int)> grow;
        std::function<int(const CShow&)> count;
        // False for the rows that would be slow to open at their limit; the loop then runs them
        // with limit + 1 only.
        bool atLimitToo;
    } cases[] = {
        {"pages", 1000,
         [](CShow& show, int count) {
             // Tops up to `count` because a show already has a page; appending `count` pages would
             // overshoot the limit.
             while (show.pages.size() < count)
                 show.pages.append(new CPage(QStringLiteral("P")));
         },
         [](const CShow& show) { return int(show.pages.size()); }, true},
        {"scenes", 20000,
         [](CShow& show, int count) {
             for (int i = 0; i < count; ++i)
                 show.pages[0]->scenes.append(new CScene(QStringLiteral("S")));
         },
         [](const CShow& show) { return int(show.pages[0]->scenes.size()); }, false},
        {"trigger buttons", 20000,
         [](CShow& show, int count) {
             for (int i = 0; i < count; ++i)
                 show.pages[0]->triggerButtons.append(new CTriggerButton(QStringLiteral("B")));
         },
         [](const CShow& show) { return int(show.pages[0]->triggerButtons.size()); }, true},
        {"time-line blocks", 100000,
         [](CShow& show, int count) {
             if (show.timeShow.tabs.isEmpty())
                 show.timeShow.tabs.append(CTimeLinesData());
             CTimeLinesData& tab = show.timeShow.tabs[0];
             tab.lines.append(CTimeLineData());
             for (int i = 0; i < count; ++i)
                 tab.lines[0].blocks.append(CTimeBlockData());
         },
         [](const CShow& show) { return int(show.timeShow.tabs.value(0).lines.value(0).blocks.size()); }, false},
        {"time-line tabs", 1000,
         [](CShow& show, int count) {
             while (show.timeShow.tabs.size() < count)
                 show.timeShow.tabs.append(CTimeLinesData());
         },
         [](const CShow& show) { return int(show.timeShow.tabs.size()); }, true},
    };
    for (const auto& c : cases) {
        // Pages run with 1000 and then 1001, scenes with 20001 alone.
        for (const int count : {c.limit, c.limit + 1}) {
            if (count == c.limit && !c.atLimitToo)
                continue;
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.what)).arg(count).toStdString());
            // A new environment for each count keeps a grown show and its saved file out of the
            // next round.
            SLimitEnv env;
            AddTestFixture(env.show, AddTestProfile(env.show, 1, QStringLiteral("Par.vp1")), 0, 0);
            QString message;
            ASSERT_TRUE(env.show.Save(env.Path(), message)) << message.toStdString();
            // The bytes of a small valid project, kept to prove later that the refused save did
            // not touch the file.
            const QByteArray previous = ReadTextFile(env.Path());

            c.grow(env.show, count);
            const bool saved = env.show.Save(env.Path(), message);
            // At the limit the save must pass and the count must survive the reopening, so the
            // writer's limit is no looser than the reader's.
            if (count == c.limit) {
                EXPECT_TRUE(saved) << message.toStdString();
                ASSERT_TRUE(env.show.Open(env.Path(), message)) << message.toStdString();
                EXPECT_EQ(c.count(env.show), count);
                    continue;
            }
            EXPECT_FALSE(saved);
            // For 1001 pages the inner text is "The project holds 1001 pages: at most 1000 can be
            // opened."
            EXPECT_EQ(message, COBFile::NotReopenableMessage(QStringLiteral("The project holds %1 %2: at most %3 can be opened.")
                                                                 .arg(count)
                                                                 .arg(QLatin1String(c.what))
                                                                 .arg(c.limit)));
            EXPECT_EQ(ReadTextFile(env.Path()), previous);
            // The refused save must not leave a partial or temporary file beside the project
            // either.
            EXPECT_EQ(QDir(env.dir.path()).entryList(QDir::Files), QStringList{"show.xk3"});
            // Opens over the grown show, so the one fixture counted next comes from the file of
            // the first save.
            ASSERT_TRUE(env.show.Open(env.Path(), message)) << message.toStdString();
            EXPECT_EQ(env.show.globalGroup->fixtures.size(), 1);
        }
    }
}

} // namespace
