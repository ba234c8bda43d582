// The project commands of Orbena's main window: names on save, the recent shows, the save
// question, open and its refusals, and the output paused around every file the show reads
// or writes; the dialogs and boxes answered by hooks.

#include <QDir>
#include <QRegularExpression>

#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "support/ReadOnlyFolder.h"
#include "support/windows/OrbenaProjectKit.h"

using orbena::Orbena;

// Save renames an older or suffix-less project to ".xk2" beside it and makes that current.
TEST_F(OrbenaProjectTest, SaveWritesAnXk2BesideTheProject)
{
    const struct {
        const char* current;
        const char* written;
    } cases[] = {{"old.obs", "old.xk2"}, {"old.xk1", "old.xk2"}, {"show", "show.xk2"}, {"v1.2/gala", "v1.2/gala.xk2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        QDir().mkpath(QFileInfo(Path(c.current)).path());
        Orbena& w = Named(c.current);
        const QByteArray before = ReadTextFile(Path(c.current));
        w.iniFile.lastShows.clear();
        w.Save();
        EXPECT_TRUE(Dialogs().isEmpty());
        ASSERT_TRUE(QFileInfo::exists(Path(c.written)));
        EXPECT_EQ(ReadTextFile(Path(c.current)), before);
        EXPECT_EQ(w.strCurFile, Canonical(c.written));
        EXPECT_EQ(w.windowTitle(), _OEM_APP_NAME_ + " - " + QFileInfo(c.written).fileName());
        EXPECT_FALSE(w.show.mainWndFlags.modified);
        EXPECT_EQ(w.iniFile.lastShows, QStringList{Canonical(c.written)});
        window.reset();
        QFile::remove(Path(c.written));
    }
}

TEST_F(OrbenaProjectTest, SaveAsExportAndUnchangedSave)
{
    Orbena& w = Started();
    const struct {
        const char* answer;
        const char* written;
    } cases[] = {{"show", "show.xk2"}, {"show.XK2", "show.XK2.xk2"}, {"named.xk2", "named.xk2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        log.clear();
        answers = {Path(c.answer)};
        w.SaveAs();
        ASSERT_EQ(Dialogs().size(), 1);
        EXPECT_TRUE(QFileInfo::exists(Path(c.written)));
        EXPECT_EQ(w.strCurFile, Canonical(c.written));
        EXPECT_FALSE(w.show.mainWndFlags.modified);
        EXPECT_EQ(w.iniFile.lastShows.last(), Path(c.written));
    }
    // The proposal follows the current name, in the folder last chosen.
    EXPECT_EQ(Dialogs()[0], "dialog Save project|" + Path("show.XK2.xk2") + "|Projects (*.xk2)");

    // Export: the copy is written; the title, the name and the recent list keep the project,
    // which stays modified.
    w.show.mainWndFlags.modified = true;
    const QString title = w.windowTitle();
    const QString current = w.strCurFile;
    const QStringList shows = w.iniFile.lastShows;
    answers = {Path("copy")};
    w.Export();
    EXPECT_TRUE(QFileInfo::exists(Path("copy.xk2")));
    EXPECT_TRUE(w.show.mainWndFlags.modified);
    EXPECT_EQ(w.strCurFile, current);
    EXPECT_EQ(w.windowTitle(), title);
    EXPECT_EQ(w.iniFile.lastShows, shows);

    // Nothing modified: nothing written, the project still moves to the end of the list.
    w.show.mainWndFlags.modified = false;
    ASSERT_TRUE(WriteTextFile(current, "marker"));
    w.iniFile.lastShows = QStringList{current, Path("other.xk2")};
    w.Save();
    EXPECT_EQ(ReadTextFile(current), QByteArray("marker"));
    EXPECT_EQ(w.iniFile.lastShows, (QStringList{Path("other.xk2"), current}));

    // A cancelled dialog changes nothing.
    log.clear();
    w.SaveAs();
    EXPECT_EQ(Dialogs().size(), 1);
    EXPECT_EQ(w.strCurFile, current);
    EXPECT_FALSE(w.show.mainWndFlags.modified);
}

// Five projects opened in turn keep the last four, oldest first; the menu follows only a
// change; an entry past the list opens nothing.
TEST_F(OrbenaProjectTest, RecentShows)
{
    Orbena& w = Started();
    QMenu* menu = RecentMenu(w);
    ASSERT_NE(menu, nullptr);
    w.iniFile.lastShows.clear();
    QStringList names;
    for (int i = 1; i <= 5; ++i) {
        names << QStringLiteral("p%1.xk2").arg(i);
        WriteProject(names.last());
        answers = {Path(names.last())};
        w.Open();
        EXPECT_EQ(w.strCurFile, Canonical(names.last()));
    }
    const QStringList four{Path("p2.xk2"), Path("p3.xk2"), Path("p4.xk2"), Path("p5.xk2")};
    EXPECT_EQ(w.iniFile.lastShows, four);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.actLastShows[i]->text(), QFileInfo(four[i]).fileName());
        EXPECT_TRUE(w.actLastShows[i]->isVisible());
    }
    EXPECT_FALSE(w.actLastShows[4]->isVisible());

    // The newest opened again: nothing changes, not even the menu.
    w.actLastShows[3]->setText("untouched");
    w.AddLastShow(Path("p5.xk2"));
    EXPECT_EQ(w.iniFile.lastShows, four);
    EXPECT_EQ(w.actLastShows[3]->text(), "untouched");
    // The oldest moves to the end.
    answers = {Path("p2.xk2")};
    w.Open();
    EXPECT_EQ(w.iniFile.lastShows, (QStringList{Path("p3.xk2"), Path("p4.xk2"), Path("p5.xk2"), Path("p2.xk2")}));
    EXPECT_EQ(w.actLastShows[3]->text(), "p2.xk2");

    // From the menu: the entry's project, the list not reordered; past a shortened list,
    // nothing.
    w.actLastShows[0]->trigger();
    EXPECT_EQ(w.strCurFile, Canonical("p3.xk2"));
    EXPECT_EQ(w.iniFile.lastShows.first(), Path("p3.xk2"));
    w.iniFile.lastShows = QStringList{Path("p4.xk2")};
    w.actLastShows[3]->trigger();
    EXPECT_EQ(w.strCurFile, Canonical("p3.xk2"));

    // A project handed over by a second start opens and joins the list.
    w.handleMessage(Path("p1.xk2"));
    EXPECT_EQ(w.strCurFile, Canonical("p1.xk2"));
    EXPECT_EQ(w.iniFile.lastShows, (QStringList{Path("p4.xk2"), Path("p1.xk2")}));
}

// Both modified: one question, word 80; Save writes the triggers first, then the project.
TEST_F(OrbenaProjectTest, SaveWritesTheTriggersFirst)
{
    Orbena& w = Named("show.xk2");
    w.show.AddChannelTrigger(4, 0);
    w.show.mainWndFlags.modified = true;
    w.bTriggersModified = true;
    answers = {Path("set.xkt")};
    questionAnswer = QMessageBox::Save;
    EXPECT_TRUE(w.MaybeSave());
    EXPECT_EQ(boxes, QStringList{_OEM_APP_NAME_ + "|" + GetOBWord(80) + " " + GetOBWord(81)});
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], "dialog Save triggers|" + Documents() + "/show.xkt|Projects (*.xkt)");
    EXPECT_EQ(log[1], "splash Saving project 'show.xk2'... busy 1 paused 1");
    EXPECT_TRUE(QFileInfo::exists(Path("set.xkt")));
    EXPECT_FALSE(w.show.mainWndFlags.modified);
    EXPECT_FALSE(w.bTriggersModified);
}

// Triggers into a folder that cannot take them: still modified, their file still named,
// and the reason shown.
TEST_F(OrbenaProjectTest, FailedTriggersSaveKeepsThemModified)
{
    QDir().mkpath(Path("ro"));
    Orbena& w = Named("ro/show.xk2");
    w.show.AddChannelTrigger(4, 0);
    CReadOnlyFolder readOnly(Path("ro"));
    if (!readOnly.Locked())
        GTEST_SKIP() << "cannot make a folder read-only here";
    w.bTriggersModified = true;
    w.show.mainWndFlags.triggersFile = Path("ro/set.xkt");
    w.SaveTriggers();
    EXPECT_TRUE(w.bTriggersModified);
    EXPECT_EQ(w.show.mainWndFlags.triggersFile, Path("ro/set.xkt"));
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.last().startsWith("Save triggers|The triggers 'set.xkt' could not be saved."));
}

TEST_F(OrbenaProjectTest, OpenRaisesTheOpenProjectAndIsRefusedWhileLiveOrStandAlone)
{
    Orbena& w = Named("show.xk2");
    w.show.mainWndFlags.modified = true;
    w.show.AddChannelTrigger(4, 0);
    answers = {Path("show.xk2")};
    w.Open();
    EXPECT_EQ(Dialogs(), QStringList{"dialog Open project|Projects (*.xk1 *.xk2 *.obs)"});
    EXPECT_EQ(w.show.channelTriggers.size(), 1);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(w.show.mainWndFlags.modified);
    // The dialog's folder follows the file chosen.
    EXPECT_EQ(QDir(Orbena::openFolder).canonicalPath(), QDir(Folder()).canonicalPath());

    WriteProject("other.xk2");
    for (bool live : {true, false}) {
        SCOPED_TRACE(live);
        w.show.mainWndFlags.liveBoard = live;
        w.show.mainWndFlags.standAloneWnd = !live;
        log.clear();
        answers = {Path("other.xk2")};
        w.Open();
        w.New();
        w.ImportPatch();
        w.ImportScenes();
        EXPECT_TRUE(Dialogs().isEmpty());
        EXPECT_TRUE(boxes.isEmpty());
        EXPECT_EQ(w.strCurFile, Canonical("show.xk2"));
    }
    w.show.mainWndFlags.liveBoard = false;
    w.show.mainWndFlags.standAloneWnd = false;
}

// A project that needs more universes than are set up opens and the user is told to restart.
TEST_F(OrbenaProjectTest, OpenWarnsOfMoreUniverses)
{
    WriteProject("big.xk2", 6);
    Orbena& w = Started();
    w.QWidget::show();
    answers = {Path("big.xk2")};
    w.Open();
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes[0].startsWith(GetOBWord(71) + "|" + GetOBWord(351))) << boxes[0].toStdString();
    EXPECT_FALSE(w.show.mainWndFlags.universeWarning);
    EXPECT_FALSE(w.isVisible());
}

// The reader and the writer run with output paused and the window busy, also when they
// fail; a command the user starts meanwhile (the splash processes events) does nothing.
TEST_F(OrbenaProjectTest, FilePauseAroundEveryFile)
{
    WriteProject("show.xk2");
    ASSERT_TRUE(WriteTextFile(Path("broken.xk2"), "no"));
    Orbena& w = Started(QString(), true);
    CFileLogOrbena& logging = *logged;
    int inside = 0;
    logging.onSplash = [&]() {
        ++inside;
        const std::deque<QString> pending = answers;
        answers = {Path("show.xk2"), Path("show.xk2")};
        w.Open();
        w.New();
        w.Save();
        w.SaveAs();
        w.ImportPatch();
        w.OpenTriggers();
        w.handleMessage(Path("show.xk2"));
        answers = pending;
    };
    const QString paused = "busy 1 paused 1";
    auto check = [&](const char* what, const QStringList& expected) {
        SCOPED_TRACE(what);
        EXPECT_EQ(log, expected) << log.join('\n').toStdString();
        EXPECT_FALSE(w.show.mainWndFlags.fileBusy);
        EXPECT_FALSE(w.pDmxThread->IsPaused());
        log.clear();
    };
    log.clear();
    w.LoadFile(Path("show.xk2"));
    check("open", {"splash Opening project 'show.xk2'... " + paused, "UpdateShow " + paused});
    EXPECT_EQ(w.strCurFile, Canonical("show.xk2"));
    boxes.clear();
    w.LoadFile(Path("broken.xk2"));
    check("open fails", {"splash Opening project 'broken.xk2'... " + paused, "UpdateShow " + paused});
    EXPECT_TRUE(w.bUntitled);
    EXPECT_EQ(boxes.size(), 1);

    w.show.mainWndFlags.modified = true;
    answers = {Path("saved.xk2")};
    w.SaveAs();
    check("save", {"dialog Save project|" + Documents() + "/project2.xk2|Projects (*.xk2)",
                   "splash Saving project 'saved.xk2'... " + paused});

    answers = {Path("show.xk2"), Path("show.xk2")};
    w.ImportPatch();
    w.ImportScenes();
    check("imports", {"dialog Open project|Projects (*.xk1 *.xk2 *.obs)",
                      "splash Importing project 'show.xk2'... " + paused, "UpdateShow " + paused,
                      "dialog Open project|Projects (*.xk1 *.xk2 *.obs)",
                      "splash Importing project 'show.xk2'... " + paused, "UpdateShow " + paused});

    ASSERT_TRUE(WriteTextFile(Path("bad.xkt"), "nonsense"));
    boxes.clear();
    EXPECT_FALSE(w.LoadTriggers(Path("bad.xkt")));
    check("triggers fail", {"splash Opening triggers 'bad.xkt'... " + paused});
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Open triggers|The triggers 'bad.xkt' could not be opened."));
    EXPECT_EQ(inside, 6);

    // New: no splash, the show's reload paused; an import closes even a splash it found.
    logging.onSplash = nullptr;
    w.show.mainWndFlags.modified = false;
    w.New();
    check("new", {"UpdateShow " + paused});
    w.ShowSplashScreen("Loading...");
    log.clear();
    w.ImportFile(Path("show.xk2"), false);
    EXPECT_EQ(w.pSplashScreen, nullptr);
}

TEST_F(OrbenaProjectTest, UntitledNamesCount)
{
    Orbena& w = Started();
    EXPECT_EQ(w.strCurFile, "project1.xk2");
    for (int i = 0; i < 3; ++i)
        w.New();
    EXPECT_EQ(w.strCurFile, "project4.xk2");
    EXPECT_EQ(w.windowTitle(), _OEM_APP_NAME_ + " - project4.xk2");
    EXPECT_TRUE(w.bUntitled);
}
