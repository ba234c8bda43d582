// The program-wide file-open function and the extension replacement.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "patch/OBFileDialogs.h"

TEST(OBFileDialogsTest, OpenStartsInTheRememberedFolder)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString working = QDir::currentPath();
    QStringList starts;
    QString answer;
    SetOBFileDialogHook([&](eOBFileDialogKind kind, QWidget*, const QString&, const QString& start, const QString&) {
        EXPECT_EQ(kind, OB_FILE_OPEN);
        starts << start;
        return answer;
    });
    QString dir = tmp.path();
    answer = tmp.path() + "/sub/show.xk3";
    QDir().mkpath(tmp.path() + "/sub");
    EXPECT_EQ(GetOpenFileName(nullptr, "Open", dir, "*"), answer);
    EXPECT_EQ(dir, QFileInfo(answer).absolutePath());
    answer.clear();
    EXPECT_TRUE(GetOpenFileName(nullptr, "Open", dir, "*").isEmpty());
    EXPECT_EQ(dir, QFileInfo(tmp.path() + "/sub/x").absolutePath());
    // A caller's folder that does not exist (a relative default beside the program): the
    // folder of the last file chosen in any dialog, not the working folder.
    QString missing = "NoSuchFolderHere";
    EXPECT_TRUE(GetOpenFileName(nullptr, "Open", missing, "*").isEmpty());
    EXPECT_EQ(missing, "NoSuchFolderHere");
    SetOBFileDialogHook(nullptr);

    ASSERT_EQ(starts.size(), 3);
    EXPECT_EQ(starts[0], tmp.path());
    EXPECT_EQ(starts[1], dir);
    EXPECT_EQ(starts[2], dir);
    // The working folder is never switched for a dialog.
    EXPECT_EQ(QDir::currentPath(), working);
}

// Without a last folder that still exists, the user's documents (or home) folder; a save's
// proposal in a missing folder keeps its name there.
TEST(OBFileDialogsTest, WithoutAFolderTheUsersDocuments)
{
    QString gone;
    {
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        gone = tmp.path();
        SetOBFileDialogHook([&](eOBFileDialogKind, QWidget*, const QString&, const QString&, const QString&) {
            return gone + "/show.xk2";
        });
        QString dir = gone;
        GetOpenFileName(nullptr, "Open", dir, "*");
    }
    ASSERT_FALSE(QFileInfo::exists(gone));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString expected = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    QStringList starts;
    SetOBFileDialogHook([&](eOBFileDialogKind, QWidget*, const QString&, const QString& start, const QString&) {
        starts << start;
        return QString();
    });
    QString dir = "Projects";
    GetOpenFileName(nullptr, "Open", dir, "*");
    GetSaveFileName(nullptr, "Save", "NoSuchFolderHere/Project.xk2", "*");
    GetSaveFileName(nullptr, "Save", QDir::tempPath() + "/Project.xk2", "*");
    SetOBFileDialogHook(nullptr);
    ASSERT_EQ(starts.size(), 3);
    EXPECT_EQ(starts[0], expected);
    EXPECT_EQ(starts[1], expected + "/Project.xk2");
    EXPECT_EQ(starts[2], QDir::tempPath() + "/Project.xk2");
}

TEST(OBFileDialogsTest, ReplaceExtension)
{
    const struct {
        const char* path;
        const char* text;
        const char* expected;
    } cases[] = {
        {"Profiles/par.vp1", "_I1.vp1", "Profiles/par_I1.vp1"},
        {"my.vp1.dir/par.vp1", "_I2.vp1", "my_I2.vp1.dir/par_I2.vp1"},
        {"my.set/par.vp1", "_I3.vp1", "my.set/par_I3.vp1"},
        {"a.b/noext", "X", "aXb/noext"},
        {"par.VP1.vp1", "_I4.vp1", "par.VP1_I4.vp1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        QString path = c.path;
        ReplaceExtension(path, c.text);
        EXPECT_EQ(path, c.expected);
    }
}
