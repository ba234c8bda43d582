// The triggers-file commands of Orbena's main window: when the file is asked for, written
// and forgotten, what counts as modified, and the reset.

#include <QDir>
#include <QRegularExpression>

#include "support/windows/OrbenaLayoutKit.h"
#include "support/OrbenaFakeLinks.h"
#include "support/windows/OrbenaProjectKit.h"

using orbena::Orbena;
using OrbenaTriggersFileTest = OrbenaProjectTest;

TEST_F(OrbenaTriggersFileTest, SaveAsksOnlyWhenItMust)
{
    Orbena& w = Named("gala.xk2");
    w.show.AddChannelTrigger(4, 0);

    // Unchanged triggers: nothing written, no dialog.
    w.SaveTriggers();
    EXPECT_TRUE(log.isEmpty());

    // No file, or one whose folder is gone: the name is asked, after the project. Cancel
    // leaves no file, the project modified (it names its triggers file) and the triggers
    // still modified.
    for (const QString& previous : {QString(), Path("gone/old.xkt")}) {
        SCOPED_TRACE(previous.toStdString());
        log.clear();
        w.show.mainWndFlags.modified = false;
        w.show.mainWndFlags.triggersFile = previous;
        w.bTriggersModified = true;
        w.SaveTriggers();
        EXPECT_EQ(log, QStringList{"dialog Save triggers|" + Documents() + "/gala.xkt|Projects (*.xkt)"});
        EXPECT_TRUE(w.show.mainWndFlags.triggersFile.isEmpty());
        EXPECT_TRUE(w.show.mainWndFlags.modified);
        EXPECT_TRUE(w.bTriggersModified);
    }

    answers = {Path("set.xkt")};
    w.SaveTriggers();
    EXPECT_TRUE(QFileInfo::exists(Path("set.xkt")));
    EXPECT_FALSE(w.bTriggersModified);
    EXPECT_EQ(w.show.mainWndFlags.triggersFile, Path("set.xkt"));

    // Opened, then changed: written to the same file without a dialog.
    log.clear();
    w.show.mainWndFlags.modified = false;
    answers = {Path("set.xkt")};
    w.OpenTriggers();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], "dialog Open triggers|Triggers (*.xkt)");
    EXPECT_EQ(w.show.channelTriggers.size(), 1);
    EXPECT_TRUE(w.show.mainWndFlags.modified);
    EXPECT_FALSE(w.bTriggersModified);
    EXPECT_EQ(QDir(Orbena::triggersFolder).canonicalPath(), QDir(Folder()).canonicalPath());
    ASSERT_TRUE(QFile::remove(Path("set.xkt")));
    w.bTriggersModified = true;
    w.SaveTriggers();
    EXPECT_EQ(log.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(Path("set.xkt")));
    EXPECT_FALSE(w.bTriggersModified);

    // Nothing while the live board is shown.
    w.show.mainWndFlags.liveBoard = true;
    w.bTriggersModified = true;
    ASSERT_TRUE(QFile::remove(Path("set.xkt")));
    w.SaveTriggers();
    w.OpenTriggers();
    EXPECT_FALSE(QFileInfo::exists(Path("set.xkt")));
    EXPECT_EQ(log.size(), 2);
    w.show.mainWndFlags.liveBoard = false;
}

// Opening a project forgets the triggers file of the one before.
TEST_F(OrbenaTriggersFileTest, ProjectForgetsTheTriggersFile)
{
    WriteProject("gala.xk2");
    Orbena& w = Started();
    w.show.mainWndFlags.triggersFile = Path("set.xkt");
    w.bTriggersModified = true;
    ASSERT_TRUE(w.LoadFile(Path("gala.xk2")));
    EXPECT_TRUE(w.show.mainWndFlags.triggersFile.isEmpty());
    EXPECT_FALSE(w.bTriggersModified);
    w.show.mainWndFlags.triggersFile = Path("set.xkt");
    w.bTriggersModified = true;
    questionAnswer = QMessageBox::Discard;
    w.New();
    EXPECT_TRUE(w.show.mainWndFlags.triggersFile.isEmpty());
    EXPECT_FALSE(w.bTriggersModified);
}

TEST_F(OrbenaTriggersFileTest, ResetRemovesEveryChannelTrigger)
{
    Orbena& w = Started();
    ASSERT_NE(w.pPresetsWnd, nullptr);
    CRecordingPresetsWnd* presets = RecordPresets(w);
    CShowCallLog calls;
    orbena::CFakeDmxChannelsWnd faders(calls, QStringLiteral("DmxChannelsWnd"));
    orbena::IDmxChannelsWnd* own = w.show.links.dmxChannelsWnd;
    w.show.links.dmxChannelsWnd = &faders;

    for (bool presetsTab : {false, true}) {
        SCOPED_TRACE(presetsTab);
        w.show.AddChannelTrigger(4, 0);
        w.show.AddChannelTrigger(9, 1);
        w.show.mainWndFlags.triggersFile = Path("set.xkt");
        w.show.mainWndFlags.presetsTab = presetsTab;
        w.show.mainWndFlags.modified = false;
        const int selections = presets->Count("UpdateSelection");
        calls.Clear();
        w.ResetTriggers();
        EXPECT_TRUE(w.show.channelTriggers.isEmpty());
        EXPECT_TRUE(w.show.mainWndFlags.triggersFile.isEmpty());
        EXPECT_TRUE(w.show.mainWndFlags.modified);
        EXPECT_EQ(presets->Count("UpdateSelection"), selections + (presetsTab ? 1 : 0));
        EXPECT_EQ(calls.Names(), QStringList{"DmxChannelsWnd.UpdateShow"});
    }

    // Nothing while the live board is shown.
    w.show.AddChannelTrigger(4, 0);
    w.show.mainWndFlags.triggersFile = Path("set.xkt");
    w.show.mainWndFlags.modified = false;
    w.show.mainWndFlags.liveBoard = true;
    calls.Clear();
    w.ResetTriggers();
    EXPECT_EQ(w.show.channelTriggers.size(), 1);
    EXPECT_EQ(w.show.mainWndFlags.triggersFile, Path("set.xkt"));
    EXPECT_FALSE(w.show.mainWndFlags.modified);
    EXPECT_TRUE(calls.Names().isEmpty());
    w.show.mainWndFlags.liveBoard = false;
    w.show.links.dmxChannelsWnd = own;
}
