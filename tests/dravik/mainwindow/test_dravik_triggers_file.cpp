// The triggers-file commands: when the file is asked for, written and forgotten, and what
// counts as modified.

#include <QDir>
#include <QFileInfo>

#include <deque>

#include "patch/OBFileDialogs.h"
#include "support/windows/DravikKit.h"

class DravikTriggersFileTest : public DravikWindowTest
{
protected:
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        SetOBFileDialogHook([this](eOBFileDialogKind, QWidget*, const QString& title, const QString& start,
                                   const QString& filter) {
            asked << title + "|" + start + "|" + filter;
            if (answers.empty())
                return QString();
            const QString answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    void TearDown() override
    {
        SetOBFileDialogHook(nullptr);
        DravikWindowTest::TearDown();
    }

    std::deque<QString> answers;
    QStringList asked;
};

TEST_F(DravikTriggersFileTest, SaveAsksOnlyWhenItMust)
{
    Dravik& w = Started();
    w.show.AddChannelTrigger(4, 0);

    // Unchanged triggers: nothing, not even the dialog.
    w.SaveTriggers();
    EXPECT_TRUE(asked.isEmpty());

    // A window that edits a trigger tells the host; the main window keeps the mark.
    static_cast<IMainWndHost&>(w).SetTriggersModified();
    EXPECT_TRUE(w.bTriggersModified);

    // A cancelled dialog forgets the name and marks the project, the triggers stay changed.
    // The proposal's folder does not exist beside the program: its name in the user's
    // documents while no folder was chosen.
    w.show.mainWndFlags.triggersFile = Path("gone/old.xkt");
    w.SaveTriggers();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], "Save triggers|" + Documents() + "/project1.xkt|Projects (*.xkt)");
    EXPECT_TRUE(w.show.mainWndFlags.triggersFile.isEmpty());
    EXPECT_TRUE(w.show.mainWndFlags.modified);
    EXPECT_TRUE(w.bTriggersModified);

    answers = {Path("set.xkt")};
    w.SaveTriggers();
    EXPECT_TRUE(QFileInfo::exists(Path("set.xkt")));
    EXPECT_FALSE(w.bTriggersModified);
    EXPECT_EQ(w.show.mainWndFlags.triggersFile, Path("set.xkt"));

    // Open triggers, then a change: written to the same file without a dialog.
    asked.clear();
    w.show.mainWndFlags.modified = false;
    answers = {Path("set.xkt")};
    w.OpenTriggers();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith("Open triggers|"));
    EXPECT_TRUE(asked[0].endsWith("|Triggers (*.xkt)"));
    EXPECT_EQ(w.show.channelTriggers.size(), 1);
    EXPECT_TRUE(w.show.mainWndFlags.modified);
    EXPECT_FALSE(w.bTriggersModified);
    ASSERT_TRUE(QFile::remove(Path("set.xkt")));
    w.bTriggersModified = true;
    w.SaveTriggers();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(Path("set.xkt")));
    EXPECT_FALSE(w.bTriggersModified);
    w.show.mainWndFlags.modified = false;
}

// After a project opens, the name proposed comes from the project.
TEST_F(DravikTriggersFileTest, ProjectNamesTheNewTriggersFile)
{
    Dravik& w = Started();
    QString message;
    ASSERT_TRUE(w.show.Save(Path("gala.xk3"), message));
    w.show.mainWndFlags.triggersFile = Path("set.xkt");
    ASSERT_TRUE(w.LoadFile(Path("gala.xk3")));
    EXPECT_TRUE(w.show.mainWndFlags.triggersFile.isEmpty());
    w.bTriggersModified = true;
    w.SaveTriggers();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], "Save triggers|" + Documents() + "/gala.xkt|Projects (*.xkt)");
    w.show.mainWndFlags.modified = false;
    w.bTriggersModified = false;
}

// A file that cannot be read keeps every trigger and the state, and says why.
TEST_F(DravikTriggersFileTest, UnreadableFileChangesNothing)
{
    Dravik& w = Started();
    w.show.AddChannelTrigger(4, 0);
    w.bTriggersModified = true;
    ASSERT_TRUE(WriteTextFile(Path("bad.xkt"), "nonsense"));
    answers = {Path("bad.xkt")};
    w.OpenTriggers();
    EXPECT_EQ(w.show.channelTriggers.size(), 1);
    EXPECT_TRUE(w.bTriggersModified);
    EXPECT_FALSE(w.show.mainWndFlags.modified);
    EXPECT_TRUE(w.show.mainWndFlags.triggersFile.isEmpty());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Open triggers|The triggers 'bad.xkt' could not be opened."));
    EXPECT_FALSE(w.show.mainWndFlags.fileBusy);
    w.bTriggersModified = false;
}

TEST_F(DravikTriggersFileTest, ResetKeepsPresetTriggers)
{
    Dravik& w = Started();
    w.show.AddChannelTrigger(4, 0);
    w.show.AllocatePresetTrigger(0, 0, false);
    const int presets = w.show.presetTriggers[0][0].size();
    w.show.mainWndFlags.triggersFile = Path("set.xkt");
    w.bTriggersModified = true;
    w.ResetTriggers();
    EXPECT_TRUE(w.show.channelTriggers.isEmpty());
    EXPECT_EQ(w.show.presetTriggers[0][0].size(), presets);
    EXPECT_TRUE(w.show.mainWndFlags.triggersFile.isEmpty());
    EXPECT_TRUE(w.bTriggersModified);
    EXPECT_TRUE(w.show.mainWndFlags.modified);
    w.show.mainWndFlags.modified = false;
    w.bTriggersModified = false;
}
