// The triggers-file commands of Orbena's main window: when the file is asked for, written
// and forgotten, what counts as modified, and the reset.

#include <QDir>
#include <QRegularExpression>

#include "support/windows/OrbenaLayoutKit.h"
#include "support/OrbenaFakeLinks.h"
#include "support/windows/OrbenaProjectKit.h"

using orbena::Orbena;
using OrbenaTriggersFileTest = OrbenaProjectTest;

// Nothing is asked, written or read while the live board is shown.
TEST_F(OrbenaTriggersFileTest, NothingWhileTheLiveBoardIsShown)
{
    Orbena& w = Named("gala.xk2");
    w.show.AddChannelTrigger(4, 0);
    w.show.mainWndFlags.liveBoard = true;
    w.bTriggersModified = true;
    answers = {Path("set.xkt"), Path("set.xkt")};
    w.SaveTriggers();
    w.OpenTriggers();
    EXPECT_FALSE(QFileInfo::exists(Path("set.xkt")));
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(w.bTriggersModified);
    w.show.mainWndFlags.liveBoard = false;
}

// Opening a project or a new one forgets the triggers file of the one before and its mark.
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
