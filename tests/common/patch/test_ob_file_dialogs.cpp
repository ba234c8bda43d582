// The program-wide file-open function and the extension replacement.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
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
    QString dir = "NoSuchFolderHere";
    answer = tmp.path() + "/sub/show.xk3";
    QDir().mkpath(tmp.path() + "/sub");
    EXPECT_EQ(GetOpenFileName(nullptr, "Open", dir, "*"), answer);
    EXPECT_EQ(dir, QFileInfo(answer).absolutePath());
    answer.clear();
    EXPECT_TRUE(GetOpenFileName(nullptr, "Open", dir, "*").isEmpty());
    EXPECT_EQ(dir, QFileInfo(tmp.path() + "/sub/x").absolutePath());
    SetOBFileDialogHook(nullptr);

    ASSERT_EQ(starts.size(), 2);
    EXPECT_EQ(starts[0], working);
    EXPECT_EQ(starts[1], dir);
    // The working folder is never switched for a dialog.
    EXPECT_EQ(QDir::currentPath(), working);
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
