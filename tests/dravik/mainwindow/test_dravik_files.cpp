// Which project the start opens, and the current file's name and title.

#include <QDir>
#include <QFileInfo>

#include "devices/DmxThread.h"
#include "frame/OBOem.h"
#include "support/windows/DravikKit.h"

using DravikFilesTest = DravikWindowTest;

namespace {

// Saves an empty project at `path` through a started window's show.
void SaveEmptyProject(Dravik& w, const QString& path)
{
    QString message;
    ASSERT_TRUE(w.show.Save(path, message)) << message.toStdString();
}

}

TEST_F(DravikFilesTest, ProjectChoiceAtStart)
{
    {
        Dravik& w = Started();
        SaveEmptyProject(w, Path("arg.xk3"));
        SaveEmptyProject(w, Path("last.xk3"));
        window.reset();
    }
    ASSERT_TRUE(WriteTextFile(Path("broken.xk3"), "not a project"));
    const QString arg = QFileInfo(Path("arg.xk3")).canonicalFilePath();
    const QString last = QFileInfo(Path("last.xk3")).canonicalFilePath();
    const struct {
        const char* name;
        QString argument;
        QString lastShow;   // "1|<path>" when the flag is set
        QString expected;   // the current file; empty: untitled project1.xk3
        bool box;
    } cases[] = {
        {"argument over last show", arg, "1|" + last, arg, false},
        {"last show", QString(), "1|" + last, last, false},
        {"flag without a stored show", QString(), "1|", QString(), false},
        {"last show without the flag", QString(), "0|" + last, QString(), false},
        {"unreadable argument", Path("broken.xk3"), "1|" + last, QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        WriteSettings({"Wizard=0|0|1|1|1", "LastShow=" + c.lastShow});
        Dravik& w = Make(c.argument);
        FinishWizard(true);
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(w.bUntitled);
            EXPECT_EQ(w.strCurFile, "project1.xk3");
        } else {
            EXPECT_FALSE(w.bUntitled);
            EXPECT_EQ(w.strCurFile, c.expected);
        }
        EXPECT_EQ(w.windowTitle(), QStringLiteral("%1 - %2").arg(_OEM_APP_NAME_, Dravik::StrippedName(w.strCurFile)));
        EXPECT_FALSE(w.show.mainWndFlags.fileBusy);
        if (c.box) {
            // The user is told why the file asked for did not open.
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_TRUE(boxes[0].contains("broken.xk3")) << boxes[0].toStdString();
            EXPECT_GT(boxes[0].section('\n', 1).size(), 0) << boxes[0].toStdString();
        } else {
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
        }
        window.reset();
    }
}

TEST_F(DravikFilesTest, SetCurrentFileNamesAndMarks)
{
    Dravik& w = Started();
    EXPECT_EQ(w.strCurFile, "project1.xk3");
    w.SetCurrentFile(QString());
    EXPECT_EQ(w.strCurFile, "project2.xk3");
    EXPECT_TRUE(w.bUntitled);
    EXPECT_FALSE(w.show.mainWndFlags.modified);

    ASSERT_TRUE(WriteTextFile(Path("show.xk3"), "x"));
    w.show.mainWndFlags.modified = true;
    w.SetCurrentFile(Path("./show.xk3"));
    EXPECT_EQ(w.strCurFile, QFileInfo(Path("show.xk3")).canonicalFilePath());
    EXPECT_FALSE(w.bUntitled);
    EXPECT_FALSE(w.show.mainWndFlags.modified);

    w.SetCurrentFile(Path("missing.xk3"));
    EXPECT_EQ(w.strCurFile, Path("missing.xk3"));
    EXPECT_TRUE(w.show.mainWndFlags.modified);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("%1 - missing.xk3").arg(_OEM_APP_NAME_));
    EXPECT_EQ(Dravik::StrippedName("/a/b/c.xk3"), "c.xk3");
}

// An older project opens under the ".xk3" name beside it, not yet written.
TEST_F(DravikFilesTest, LoadFileRenamesOlderProjects)
{
    Dravik& w = Started();
    SaveEmptyProject(w, Path("show.xk3"));
    // Read as another format by suffix; whatever the reader answers, the file is not
    // touched and the pause ends.
    ASSERT_TRUE(QFile::copy(Path("show.xk3"), Path("old.xk2")));
    const QByteArray before = ReadTextFile(Path("old.xk2"));
    if (w.LoadFile(Path("old.xk2"))) {
        EXPECT_EQ(w.strCurFile, Path("old.xk3"));
        EXPECT_TRUE(w.show.mainWndFlags.modified);
    } else {
        EXPECT_TRUE(w.bUntitled);
    }
    EXPECT_FALSE(QFileInfo::exists(Path("old.xk3")));
    EXPECT_EQ(ReadTextFile(Path("old.xk2")), before);
    EXPECT_FALSE(w.show.mainWndFlags.fileBusy);
    EXPECT_FALSE(w.pDmxThread->IsPaused());
}
