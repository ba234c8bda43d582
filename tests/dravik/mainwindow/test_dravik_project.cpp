// The project commands of the main window: names, the save question, the automatic save,
// the last shows and the pause around file work, with the dialogs answered by hooks.

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <deque>

#include <QPushButton>
#include <QRadioButton>

#include "devices/DmxThread.h"
#include "devices/OBDevice.h"
#include "frame/OBOem.h"
#include "options/ArtNetOutputTab.h"
#include "options/ArtNetPage.h"
#include "options/DevicePage.h"
#include "patch/OBFileDialogs.h"
#include "support/FakeShowLinks.h"
#include "support/ReadOnlyFolder.h"
#include "support/windows/DravikKit.h"
#include "support/windows/ScriptedAnswers.h"

namespace {

struct SFileAsk {
    eOBFileDialogKind kind;
    QString title;
    QString start;
    QString filter;
};

} // namespace

// File dialogs answer from `answers` (Cancel when it runs out) and are recorded; the save
// question clicks `questionAnswer`.
class DravikProjectTest : public DravikWindowTest
{
protected:
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        SetOBFileDialogHook([this](eOBFileDialogKind kind, QWidget*, const QString& title, const QString& start,
                                   const QString& filter) {
            asked.push_back({kind, title, start, filter});
            return NextScriptedAnswer(answers);
        });
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            AnswerScriptedBox(box, questionAnswer);
        });
    }
    void TearDown() override
    {
        SetOBFileDialogHook(nullptr);
        DravikWindowTest::TearDown();
    }
    // A started window whose show is saved as `name` and opened from there.
    Dravik& Named(const QString& name)
    {
        Dravik& w = Started();
        QString message;
        EXPECT_TRUE(w.show.Save(Path(name), message));
        EXPECT_TRUE(w.LoadFile(Path(name)));
        boxes.clear();
        return w;
    }
    QString Canonical(const QString& name) const { return QFileInfo(Path(name)).canonicalFilePath(); }

    std::deque<QString> answers;
    std::vector<SFileAsk> asked;
    QMessageBox::StandardButton questionAnswer = QMessageBox::Cancel;
};

// An older project that reads opens under its ".xk3" name; the first Save writes that
// file beside it and leaves the older one alone.
TEST_F(DravikProjectTest, OlderProjectIsSavedBesideIt)
{
    Dravik& w = Started();
    w.show.hooks.readOrbenaShow = [](COrbenaFile&, bool, bool) { return true; };
    ASSERT_TRUE(WriteTextFile(Path("old.xk2"), "<OBFile Version=\"2.0\"/>"));
    const QByteArray before = ReadTextFile(Path("old.xk2"));

    ASSERT_TRUE(w.LoadFile(Path("old.xk2")));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("%1 - old.xk3").arg(_OEM_APP_NAME_));
    EXPECT_TRUE(w.show.mainWndFlags.modified);
    EXPECT_FALSE(w.bUntitled);

    w.Save();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(QFileInfo::exists(Path("old.xk3")));
    EXPECT_EQ(ReadTextFile(Path("old.xk2")), before);
    EXPECT_FALSE(w.show.mainWndFlags.modified);
    EXPECT_EQ(w.strCurFile, Canonical("old.xk3"));
}

TEST_F(DravikProjectTest, SaveAsAndExportNames)
{
    Dravik& w = Started();
    const struct {
        const char* answer;
        const char* written;
    } cases[] = {{"show", "show.xk3"}, {"show.XK3", "show.XK3.xk3"}, {"named.xk3", "named.xk3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        asked.clear();
        answers = {Path(c.answer)};
        w.SaveAs();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].kind, OB_FILE_SAVE);
        EXPECT_EQ(asked[0].title, "Save project");
        EXPECT_EQ(asked[0].filter, "Projects (*.xk3)");
        EXPECT_TRUE(QFileInfo::exists(Path(c.written)));
        EXPECT_EQ(w.strCurFile, Canonical(c.written));
        EXPECT_FALSE(w.show.mainWndFlags.modified);
        EXPECT_EQ(w.iniFile.lastShows.last(), Path(c.written));
    }
    // The proposal follows the current name, in the folder last chosen.
    EXPECT_EQ(asked[0].start, Path("show.XK3.xk3"));

    // Export of an unchanged project: the copy is written, everything else stays.
    const QString title = w.windowTitle();
    const QString current = w.strCurFile;
    const QStringList shows = w.iniFile.lastShows;
    answers = {Path("copy")};
    w.Export();
    EXPECT_TRUE(QFileInfo::exists(Path("copy.xk3")));
    EXPECT_TRUE(w.show.mainWndFlags.modified);
    EXPECT_EQ(w.strCurFile, current);
    EXPECT_EQ(w.windowTitle(), title);
    EXPECT_EQ(w.iniFile.lastShows, shows);

    // A cancelled dialog changes nothing.
    w.show.mainWndFlags.modified = false;
    w.SaveAs();
    EXPECT_EQ(w.strCurFile, current);
    EXPECT_FALSE(w.show.mainWndFlags.modified);
}

// Save of an unchanged named project writes nothing but still moves it to the newest end.
TEST_F(DravikProjectTest, SaveUnchangedOnlyMovesTheLastShow)
{
    Dravik& w = Named("show.xk3");
    w.iniFile.lastShows = QStringList{w.strCurFile, Path("other.xk3")};
    const QString current = w.strCurFile;
    ASSERT_TRUE(WriteTextFile(current, "marker"));
    w.Save();
    EXPECT_EQ(ReadTextFile(current), QByteArray("marker"));
    EXPECT_EQ(w.iniFile.lastShows, (QStringList{Path("other.xk3"), current}));
    EXPECT_TRUE(asked.empty());
}

TEST_F(DravikProjectTest, LastShows)
{
    Dravik& w = Started();
    w.iniFile.lastShows = QStringList{"a", "b", "c", "d"};
    w.AddLastShow("e");
    EXPECT_EQ(w.iniFile.lastShows, (QStringList{"b", "c", "d", "e"}));
    w.AddLastShow("e");
    EXPECT_EQ(w.iniFile.lastShows, (QStringList{"b", "c", "d", "e"}));
    w.AddLastShow("c");
    EXPECT_EQ(w.iniFile.lastShows, (QStringList{"b", "d", "e", "c"}));
    ASSERT_NE(w.actLastShows[3], nullptr);
    EXPECT_EQ(w.actLastShows[3]->text(), "c");
    EXPECT_TRUE(w.actLastShows[3]->isVisible());

    // An entry past a list shortened since the menu was built opens nothing.
    QString message;
    ASSERT_TRUE(w.show.Save(Path("real.xk3"), message));
    w.iniFile.lastShows = QStringList{Path("real.xk3")};
    const QString before = w.strCurFile;
    w.actLastShows[3]->trigger();
    EXPECT_EQ(w.strCurFile, before);
    w.actLastShows[0]->trigger();
    EXPECT_EQ(w.strCurFile, Canonical("real.xk3"));
    EXPECT_EQ(w.iniFile.lastShows, QStringList{Path("real.xk3")});

    // A file handed over by a second start joins the list as one opened from the menu.
    ASSERT_TRUE(w.show.Save(Path("handed.xk3"), message));
    w.handleMessage(Path("handed.xk3"));
    EXPECT_EQ(w.strCurFile, Canonical("handed.xk3"));
    EXPECT_EQ(w.iniFile.lastShows, (QStringList{Path("real.xk3"), Path("handed.xk3")}));
}

// Cancel in the close question keeps the window running with nothing stopped or written.
TEST_F(DravikProjectTest, CancelledCloseKeepsRunning)
{
    Dravik& w = Named("show.xk3");
    w.show.mainWndFlags.modified = true;
    const QByteArray before = ReadTextFile(Path("show.xk3"));
    questionAnswer = QMessageBox::Cancel;
    EXPECT_FALSE(w.close());
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(w.show.mainWndFlags.modified);
    EXPECT_EQ(ReadTextFile(Path("show.xk3")), before);
    ASSERT_NE(w.pTimer, nullptr);
    EXPECT_TRUE(w.pTimer->isActive());
    w.show.mainWndFlags.modified = false;
}

// What the option pages change is stored with the project: each change marks it modified,
// and closing asks the save question.
TEST_F(DravikProjectTest, OptionPageChangesAskTheSaveQuestion)
{
    Dravik& w = Named("show.xk3");
    auto closeAsks = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(w.show.mainWndFlags.modified);
        boxes.clear();
        questionAnswer = QMessageBox::Cancel;
        EXPECT_FALSE(w.close());
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0], _OEM_APP_NAME_ + "|" + GetOBWord(80) + " " + GetOBWord(81));
        w.show.mainWndFlags.modified = false;
    };
    {
        CArtNetPage page;
        page.m_pOutputTab->m_pRadioDevice->click();
        closeAsks("Art-Net output");
    }
    {
        // An interface the page can apply to; nothing answers at its address.
        auto* device = new CNetworkDevice(QStringLiteral("127.0.0.2"), DEVICE_WIFI, 1);
        device->nFailures = 0;   // open
        w.deviceManager.AddDevice(device);
        CDevicePage page;
        page.m_pDmxApply->click();
        closeAsks("Device page");
    }
}

TEST_F(DravikProjectTest, AutoSave)
{
    {
        Dravik& w = Named("show.xk3");
        ASSERT_TRUE(QFile::remove(Path("show.xk3")));
        w.iniFile.bAutoSave = false;
        w.show.mainWndFlags.modified = true;
        w.AutoSave();
        EXPECT_FALSE(QFileInfo::exists(Path("show.xk3")));
        w.iniFile.bAutoSave = true;
        w.show.mainWndFlags.modified = false;
        w.AutoSave();
        EXPECT_FALSE(QFileInfo::exists(Path("show.xk3")));

        w.show.mainWndFlags.modified = true;
        w.iniFile.lastShows = QStringList{"x"};
        w.AutoSave();
        EXPECT_TRUE(QFileInfo::exists(Path("show.xk3")));
        EXPECT_FALSE(w.show.mainWndFlags.modified);
        EXPECT_EQ(w.iniFile.lastShows, QStringList{"x"});
        EXPECT_TRUE(asked.empty());
        EXPECT_FALSE(w.show.mainWndFlags.fileBusy);
        window.reset();
    }
    Dravik& w = Started();
    w.iniFile.bAutoSave = true;
    w.show.mainWndFlags.modified = true;
    w.AutoSave();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Save project");
    EXPECT_EQ(asked[0].start, Documents() + "/project1.xk3");
    w.show.mainWndFlags.modified = false;
}

TEST_F(DravikProjectTest, OpenTheOpenFileReadsNothing)
{
    Dravik& w = Named("show.xk3");
    w.show.mainWndFlags.modified = true;
    w.show.AddPage("Unsaved");
    const int pages = w.show.pages.size();
    answers = {Path("show.xk3")};
    w.Open();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Open project");
    EXPECT_EQ(asked[0].filter, "Projects (*.xk1 *.xk2 *.xk3)");
    EXPECT_EQ(w.show.pages.size(), pages);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(w.show.mainWndFlags.modified);
    w.show.mainWndFlags.modified = false;
}

TEST_F(DravikProjectTest, NoImportWhileTheTimeLinePlays)
{
    Dravik& w = Started();
    CShowCallLog log;
    CFakeTimeLineWnd timeLine(log);
    timeLine.playing = true;
    ITimeLineWnd* own = w.show.links.timeLineWnd;
    w.show.links.timeLineWnd = &timeLine;
    answers = {Path("other.xk3"), Path("other.xk3")};
    w.ImportPatch();
    w.ImportScenes();
    w.show.links.timeLineWnd = own;
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(boxes, (QStringList{GetOBWord(136) + "|Can not import while the timeline is playing.",
                             GetOBWord(136) + "|Can not import while the timeline is playing."}));
    EXPECT_FALSE(w.show.mainWndFlags.modified);
}

// The reader runs with output paused and the window busy, also when it fails; a command
// started from inside (the splash processes events) does nothing.
TEST_F(DravikProjectTest, FileWorkPauseAroundTheReader)
{
    Dravik& w = Started();
    ASSERT_TRUE(WriteTextFile(Path("old.xk2"), "<OBFile Version=\"2.0\"/>"));
    for (bool result : {true, false}) {
        SCOPED_TRACE(result);
        bool paused = false;
        bool busy = false;
        w.show.hooks.readOrbenaShow = [&](COrbenaFile&, bool, bool) {
            paused = w.pDmxThread->IsPaused();
            busy = w.show.mainWndFlags.fileBusy;
            answers = {Path("old.xk2")};
            w.Open();
            w.New();
            w.Save();
            return result;
        };
        asked.clear();
        w.LoadFile(Path("old.xk2"));
        EXPECT_TRUE(paused);
        EXPECT_TRUE(busy);
        EXPECT_TRUE(asked.empty());
        EXPECT_FALSE(w.show.mainWndFlags.fileBusy);
        EXPECT_FALSE(w.pDmxThread->IsPaused());
        EXPECT_EQ(w.bUntitled, !result);
    }
    w.show.mainWndFlags.modified = false;
}
