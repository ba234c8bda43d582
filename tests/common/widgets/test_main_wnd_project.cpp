// Both main windows' save question and a save that fails, one table of the two programs.
// What each program's other project commands do: its own test.

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>

#include <deque>

#include "devices/DmxThread.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "patch/OBFileDialogs.h"
#include "support/ReadOnlyFolder.h"
#include "support/windows/DravikKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/ProgramSideName.h"
#include "support/windows/ScriptedAnswers.h"

namespace {

// Two small structs give the typed fixture a window kit, a project suffix and a way to change the
// show, so each test body runs once per program. The fixture answers file dialogs from `answers`
// and message boxes with `questionAnswer`, noting each box as "title|text" in `boxes`. A test sets
// the window's flags and the scripted answer first, then calls MaybeSave and compares its result,
// the flags and the boxes.
struct DravikProject
{
    using Kit = DravikWindowTest;
    static constexpr const char* name = "Dravik";
    static constexpr const char* extension = ".xk3";
    // The show in memory must differ from the saved file, or an unchanged file would not prove
    // that the failed save wrote nothing.
    static void Change(Dravik& w) { w.show.AddPage("Changed"); }
};

struct OrbenaProject
{
    using Kit = OrbenaWindowTest;
    static constexpr const char* name = "Orbena";
    static constexpr const char* extension = ".xk2";
    static void Change(orbena::Orbena& w) { w.show.AddChannelTrigger(4, 0); }
};

// File dialogs answer from `answers` (Cancel when it runs out); the save question clicks
// `questionAnswer`.
template <class Side>
class MainWndProjectTest : public Side::Kit
{
protected:
    void SetUp() override
    {
        Side::Kit::SetUp();
        SetOBFileDialogHook([this](eOBFileDialogKind, QWidget*, const QString&, const QString&, const QString&) {
            return NextScriptedAnswer(answers);
        });
        // The box is noted before it is answered, so `boxes` keeps the order of appearance. The
        // same answer goes to a failure message as to the question.
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            this->boxes << info.title + "|" + info.text;
            AnswerScriptedBox(box, questionAnswer);
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it must not outlive it.
        SetOBFileDialogHook(nullptr);
        // A test may have reset the window already. With both flags clear MaybeSave has nothing to
        // ask during the teardown.
        if (this->window) {
            this->window->show.mainWndFlags.modified = false;
            this->window->bTriggersModified = false;
        }
        Side::Kit::TearDown();
    }
    // A started window whose show is saved as `base` (with the program's suffix) and opened
    // from there.
    auto& Named(const QString& base)
    {
        auto& w = this->Started();
        QString message;
        // Saving only puts the file on disk; loading it gives the window a current file, so a
        // later save needs no dialog.
        EXPECT_TRUE(w.show.Save(this->Path(base + Side::extension), message)) << message.toStdString();
        EXPECT_TRUE(w.LoadFile(this->Path(base + Side::extension)));
        this->boxes.clear();
        return w;
    }

    std::deque<QString> answers;
    QMessageBox::StandardButton questionAnswer = QMessageBox::Cancel;
};

using Programs = ::testing::Types<DravikProject, OrbenaProject>;
TYPED_TEST_SUITE(MainWndProjectTest, Programs, ProgramSideName);

} // namespace

TYPED_TEST(MainWndProjectTest, MaybeSaveAnswers)
{
    // The question's first word: the project's (80) or only the triggers' (508); 0: none.
    const int projectQuestion = 80;
    const int triggersQuestion = 508;
    const struct {
        const char* name;
        bool untitled;
        bool modified;
        bool triggers;
        QMessageBox::StandardButton click;
        int question;
        bool result;
    } cases[] = {
        {"nothing modified", false, false, false, QMessageBox::Cancel, 0, true},
        {"triggers only, discard", false, false, true, QMessageBox::Discard, triggersQuestion, true},
        {"triggers only, cancel", false, false, true, QMessageBox::Cancel, triggersQuestion, false},
        {"project, discard", false, true, false, QMessageBox::Discard, projectQuestion, true},
        {"project, cancel", false, true, false, QMessageBox::Cancel, projectQuestion, false},
        {"project, save", false, true, false, QMessageBox::Save, projectQuestion, true},
        {"untitled, save, Save As cancelled", true, true, false, QMessageBox::Save, projectQuestion, false},
    };
    // Each row gets a fresh window. The last two differ only in the name: "show" is saved straight
    // away, while the untitled project needs a file dialog, which finds `answers` empty, cancels
    // and makes MaybeSave return false.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = c.untitled ? this->Started() : this->Named("show");
        this->boxes.clear();
        w.show.mainWndFlags.modified = c.modified;
        w.bTriggersModified = c.triggers;
        this->questionAnswer = c.click;
        EXPECT_EQ(w.MaybeSave(), c.result);
        if (c.question == 0) {
            EXPECT_TRUE(this->boxes.isEmpty());
        } else {
            ASSERT_FALSE(this->boxes.isEmpty());
            // The words and the branding's name are known once a window has read them.
            EXPECT_EQ(this->boxes[0], _OEM_APP_NAME_ + "|" + GetOBWord(c.question) + " " + GetOBWord(81));
        }
        // The cancel rows leave their flags set, so they are cleared before the window is
        // destroyed.
        w.show.mainWndFlags.modified = false;
        w.bTriggersModified = false;
        this->window.reset();
    }
}

// A write that fails keeps the old file, the unsaved state and the title, and says why.
TYPED_TEST(MainWndProjectTest, FailedSaveKeepsTheProject)
{
    const QString file = this->Path(QStringLiteral("ro/show") + TypeParam::extension);
    QDir().mkpath(this->Path("ro"));
    auto& w = this->Named("ro/show");
    const QByteArray before = ReadTextFile(file);
    const QString title = w.windowTitle();
    // Emptied after the load, so an entry found later could only come from the failed save.
    w.iniFile.lastShows.clear();
    TypeParam::Change(w);
    w.show.mainWndFlags.modified = true;
    // Locked only now, because Named had to write the project into this folder.
    CReadOnlyFolder readOnly(this->Path("ro"));
    // Some users, such as root, can write to a read-only folder; the save would then succeed and
    // prove nothing.
    if (!readOnly.Locked())
        GTEST_SKIP() << "cannot make a folder read-only here";
    this->questionAnswer = QMessageBox::Save;
    EXPECT_FALSE(w.MaybeSave());
    EXPECT_TRUE(w.show.mainWndFlags.modified);
    EXPECT_TRUE(w.iniFile.lastShows.isEmpty());
    EXPECT_EQ(w.windowTitle(), title);
    EXPECT_EQ(ReadTextFile(file), before);
    // The question comes first, then the failure.
    ASSERT_EQ(this->boxes.size(), 2);
    EXPECT_TRUE(this->boxes[1].startsWith(QStringLiteral("Save project|The project 'show%1' could not be saved.")
                                              .arg(TypeParam::extension)))
        << this->boxes[1].toStdString();
    // A failed save must also release the busy flag and leave the output thread running.
    EXPECT_FALSE(w.show.mainWndFlags.fileBusy);
    EXPECT_FALSE(w.pDmxThread->IsPaused());
}
