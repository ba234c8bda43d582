// The program-wide file-open function and the extension replacement.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "patch/OBFileDialogs.h"
#include "support/windows/FileDialogKit.h"

TEST(OBFileDialogsTest, OpenStartsInTheRememberedFolder)
{
    QTemporaryDir tmp, documents;
    ASSERT_TRUE(tmp.isValid() && documents.isValid());
    CScopedDocuments scoped(documents.path());
    const QString working = QDir::currentPath();
    QStringList starts;
    QString answer;
    SetOBFileDialogHook([&](eOBFileDialogKind kind, QWidget*, const QString&, const QString& start, const QString&) {
        EXPECT_EQ(kind, OB_FILE_OPEN);
        starts << start;
        return answer;
    });
    // A caller's folder that does not exist (a relative default beside the program): the
    // user's documents while nothing was chosen.
    QString dir = "NoSuchFolderHere";
    answer = tmp.path() + "/sub/show.xk3";
    QDir().mkpath(tmp.path() + "/sub");
    EXPECT_EQ(GetOpenFileName(nullptr, "Open", dir, "*"), answer);
    EXPECT_EQ(dir, QFileInfo(answer).absolutePath());
    answer.clear();
    EXPECT_TRUE(GetOpenFileName(nullptr, "Open", dir, "*").isEmpty());
    EXPECT_EQ(dir, QFileInfo(tmp.path() + "/sub/x").absolutePath());
    // Then the folder of the last file chosen in any dialog, not the working folder; Cancel
    // leaves the caller's folder as it was.
    QString missing = "NoSuchFolderHere";
    EXPECT_TRUE(GetOpenFileName(nullptr, "Open", missing, "*").isEmpty());
    EXPECT_EQ(missing, "NoSuchFolderHere");
    SetOBFileDialogHook(nullptr);

    ASSERT_EQ(starts.size(), 3);
    EXPECT_EQ(starts[0], documents.path());
    EXPECT_EQ(starts[1], dir);
    EXPECT_EQ(starts[2], dir);
    // The working folder is never switched for a dialog.
    EXPECT_EQ(QDir::currentPath(), working);
}

// Each dialog kind without a folder of its own: the user's documents first, then the last
// folder chosen (a file's folder or a chosen folder) while it exists, the documents again
// once it is gone; a save's proposal in a missing folder keeps its name there.
TEST(OBFileDialogsTest, WithoutAFolderTheLastOneElseTheDocuments)
{
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    CScopedDocuments scoped(documents.path());
    QStringList starts;
    QString answer;
    SetOBFileDialogHook([&](eOBFileDialogKind, QWidget*, const QString&, const QString& start, const QString&) {
        starts << start;
        return answer;
    });
    const QString docs = documents.path();
    QString dir = "Projects";
    GetOpenFileName(nullptr, "Open", dir, "*");
    GetSaveFileName(nullptr, "Save", "NoSuchFolderHere/Project.xk2", "*");
    GetSaveFileName(nullptr, "Save", "", "*");
    GetExistingDirectory(nullptr, "Folder", "NoSuchFolderHere");
    // A proposal in a folder that exists is kept as it is.
    GetSaveFileName(nullptr, "Save", QDir::tempPath() + "/Project.xk2", "*");
    EXPECT_EQ(starts, QStringList({docs, docs + "/Project.xk2", docs, docs, QDir::tempPath() + "/Project.xk2"}));

    QString gone;
    {
        QTemporaryDir chosen;
        ASSERT_TRUE(chosen.isValid());
        gone = chosen.path();
        // A saved file's folder, then a chosen folder, become the start.
        starts.clear();
        answer = gone + "/Saved.xk2";
        GetSaveFileName(nullptr, "Save", "Projects/Project.xk2", "*");
        answer = gone + "/sub";
        QDir().mkpath(answer);
        dir = "Projects";
        GetExistingDirectory(nullptr, "Folder", "");
        answer.clear();
        GetOpenFileName(nullptr, "Open", dir, "*");
        EXPECT_EQ(starts, QStringList({docs + "/Project.xk2", gone, gone + "/sub"}));
    }
    ASSERT_FALSE(QFileInfo::exists(gone));
    starts.clear();
    GetOpenFileName(nullptr, "Open", dir, "*");
    EXPECT_EQ(starts, QStringList({docs}));
    SetOBFileDialogHook(nullptr);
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
