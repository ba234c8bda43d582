// Both main windows' triggers-file commands, one table of the two programs: when the file
// is asked for, written and forgotten, what counts as modified, and a file that cannot be
// read. What each program's reset does and Orbena's live-board guard: their own tests.

#include <QFileInfo>

#include <deque>

#include "patch/OBFileDialogs.h"
#include "support/windows/DravikKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/ProgramSideName.h"
#include "support/windows/ScriptedAnswers.h"

namespace {

struct DravikTriggers
{
    using Kit = DravikWindowTest;
    static constexpr const char* name = "Dravik";
    static constexpr const char* project = "gala.xk3";
    static void ResetFolders() {}
};

struct OrbenaTriggers
{
    using Kit = OrbenaWindowTest;
    static constexpr const char* name = "Orbena";
    static constexpr const char* project = "gala.xk2";
    // The folder an earlier test's open remembered.
    static void ResetFolders() { orbena::Orbena::triggersFolder = QStringLiteral("Projects"); }
};

template <class Side>
class MainWndTriggersFileTest : public Side::Kit
{
protected:
    void SetUp() override
    {
        Side::Kit::SetUp();
        Side::ResetFolders();
        SetOBFileDialogHook([this](eOBFileDialogKind kind, QWidget*, const QString& title, const QString& start,
                                   const QString& filter) {
            // An open dialog's start is the commands' own tests'.
            asked << (kind == OB_FILE_OPEN ? title + "|" + filter : title + "|" + start + "|" + filter);
            return NextScriptedAnswer(answers);
        });
    }
    void TearDown() override
    {
        SetOBFileDialogHook(nullptr);
        if (this->window) {
            this->window->show.mainWndFlags.modified = false;
            this->window->bTriggersModified = false;
        }
        Side::Kit::TearDown();
    }

    std::deque<QString> answers;
    QStringList asked;
};

using Programs = ::testing::Types<DravikTriggers, OrbenaTriggers>;
TYPED_TEST_SUITE(MainWndTriggersFileTest, Programs, ProgramSideName);

} // namespace

TYPED_TEST(MainWndTriggersFileTest, SaveAsksOnlyWhenItMust)
{
    auto& w = this->Started();
    w.show.AddChannelTrigger(4, 0);

    // Unchanged triggers: nothing, not even the dialog.
    w.SaveTriggers();
    EXPECT_TRUE(this->asked.isEmpty());

    // A window that edits a trigger tells the host; the main window keeps the mark.
    static_cast<IMainWndHost&>(w).SetTriggersModified();
    EXPECT_TRUE(w.bTriggersModified);

    // No file, or one whose folder is gone: the name is asked, after the project, in the
    // user's documents while no folder was chosen. Cancel forgets the name, marks the
    // project (it names its triggers file) and leaves the triggers changed.
    const QString proposal = "Save triggers|" + this->Documents() + "/project1.xkt|Projects (*.xkt)";
    for (const QString& previous : {QString(), this->Path("gone/old.xkt")}) {
        SCOPED_TRACE(previous.toStdString());
        this->asked.clear();
        w.show.mainWndFlags.modified = false;
        w.show.mainWndFlags.triggersFile = previous;
        w.SaveTriggers();
        EXPECT_EQ(this->asked, QStringList{proposal});
        EXPECT_TRUE(w.show.mainWndFlags.triggersFile.isEmpty());
        EXPECT_TRUE(w.show.mainWndFlags.modified);
        EXPECT_TRUE(w.bTriggersModified);
    }

    const QString set = this->Path("set.xkt");
    this->answers = {set};
    w.SaveTriggers();
    EXPECT_TRUE(QFileInfo::exists(set));
    EXPECT_FALSE(w.bTriggersModified);
    EXPECT_EQ(w.show.mainWndFlags.triggersFile, set);

    // Opened, then changed: written to the same file without a dialog.
    this->asked.clear();
    w.show.mainWndFlags.modified = false;
    this->answers = {set};
    w.OpenTriggers();
    EXPECT_EQ(this->asked, QStringList{"Open triggers|Triggers (*.xkt)"});
    EXPECT_EQ(w.show.channelTriggers.size(), 1);
    EXPECT_TRUE(w.show.mainWndFlags.modified);
    EXPECT_FALSE(w.bTriggersModified);
    ASSERT_TRUE(QFile::remove(set));
    w.bTriggersModified = true;
    w.SaveTriggers();
    EXPECT_EQ(this->asked.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(set));
    EXPECT_FALSE(w.bTriggersModified);
}

// A project opened forgets the triggers file of the one before, and names the next one.
TYPED_TEST(MainWndTriggersFileTest, AnOpenedProjectNamesTheNewTriggersFile)
{
    auto& w = this->Started();
    const QString project = this->Path(TypeParam::project);
    QString message;
    ASSERT_TRUE(w.show.Save(project, message)) << message.toStdString();
    w.show.mainWndFlags.triggersFile = this->Path("set.xkt");
    w.bTriggersModified = true;
    ASSERT_TRUE(w.LoadFile(project));
    EXPECT_TRUE(w.show.mainWndFlags.triggersFile.isEmpty());
    w.bTriggersModified = true;
    w.SaveTriggers();
    EXPECT_EQ(this->asked, QStringList{"Save triggers|" + this->Documents() + "/gala.xkt|Projects (*.xkt)"});
}

// A file that cannot be read keeps every trigger and the state, and says why.
TYPED_TEST(MainWndTriggersFileTest, UnreadableFileChangesNothing)
{
    auto& w = this->Started();
    w.show.AddChannelTrigger(4, 0);
    w.bTriggersModified = true;
    ASSERT_TRUE(WriteTextFile(this->Path("bad.xkt"), "nonsense"));
    this->answers = {this->Path("bad.xkt")};
    w.OpenTriggers();
    EXPECT_EQ(w.show.channelTriggers.size(), 1);
    EXPECT_TRUE(w.bTriggersModified);
    EXPECT_FALSE(w.show.mainWndFlags.modified);
    EXPECT_TRUE(w.show.mainWndFlags.triggersFile.isEmpty());
    ASSERT_EQ(this->boxes.size(), 1);
    EXPECT_TRUE(this->boxes[0].startsWith("Open triggers|The triggers 'bad.xkt' could not be opened."))
        << this->boxes[0].toStdString();
    EXPECT_FALSE(w.show.mainWndFlags.fileBusy);
}
