// The shortcuts dialog: its tables on a real show and settings, and editing from a cell.

#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "frame/MainWndHost.h"
#include "frame/OBResources.h"
#include "frame/OBTranslate.h"
#include "mainwindow/ShortCutsDlg.h"
#include "options/DravikIniFile.h"
#include "playback/EffectScene.h"
#include "frame/ChannelTrigger.h"
#include "show/CustomChannel.h"
#include "show/FadingButton.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/TriggerButton.h"
#include "support/ShowKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/LookKit.h"

namespace {

// The trigger editor: records what it was opened on and, when accepting, binds F5 and
// stand-alone button 12.
class CFakeEditHost : public IMainWndHost
{
public:
    // Keeps the address of each record it is handed, not a copy, so a test can tell which settings
    // member a cell leads to. A call is logged even when it is refused; only an accepted one
    // touches the trigger.
    bool EditTrigger(COBTrigger& trigger, QWidget* parent) override
    {
        edited.append(&trigger);
        parents.append(parent);
        if (accept) {
            trigger.strShortCut = QStringLiteral("F5");
            trigger.ucSaButton = 12;
        }
        return accept;
    }
    // False plays an editor closed without a change: nothing is written and the caller is told so.
    bool accept = true;
    QList<COBTrigger*> edited;
    QList<QWidget*> parents;
};

// Holds what the dialog works on: the show, the settings and the editor host. The dialog receives
// pointers to these members, so each test keeps its dialog in a local variable, which is gone
// before the fixture is.
class ShortCutsDlgTest : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running. The language is chosen for each test
    // because some expected texts are literal, such as "Channel" for word 35.
    void SetUp() override
    {
        InitOBResources();
        ASSERT_TRUE(COBTranslate::Init(QStringLiteral(":/Dravik/Resources/")));
        COBTranslate::SetLanguage(0);
    }

    // Builds the dialog with no parent, so the returned pointer alone owns it. Rows are filled
    // from the show and the settings as they stand at this call, so a test prepares its content
    // first.
    std::unique_ptr<CShortCutsDlg> Make(const QList<SShortCutMarker>& markers = {})
    {
        SShortCutsSources sources;
        sources.ini = &ini;
        sources.show = &test.show;
        sources.markers = markers;
        sources.host = &host;
        sources.titleColor = QColor(200, 120, 40);
        return std::make_unique<CShortCutsDlg>(nullptr, sources);
    }
    // The page goes to the end of the show's list, behind the pages the test show may already
    // have; the row arithmetic of the tests counts on that.
    CPage* AddPage(const QString& name)
    {
        auto* page = new CPage(name);
        test.show.pages.append(page);
        return page;
    }
    // A press on the cell as the user gives it: the table shown in its tab.
    static void Press(CShortCutsDlg& dlg, QTableWidget* table, int row, int column)
    {
        // The table's tab has to be the current one, as a table on a hidden page is not where the
        // user could press it.
        dlg.pTabWidget->setCurrentWidget(table);
        QTableWidgetItem* item = table->item(row, column);
        // Inside this helper the ASSERT leaves only the helper, not the calling test; the failure
        // is still recorded.
        ASSERT_NE(item, nullptr);
        // The item's rectangle is in viewport coordinates, so the row is scrolled into view before
        // its centre is taken. Otherwise the press on a low row could land outside the viewport.
        table->scrollToItem(item);
        QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualItemRect(item).center());
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                            table->visualItemRect(item).center());
    }
    static QStringList Row(QTableWidget* table, int row)
    {
        QStringList texts;
        for (int c = 0; c < table->columnCount(); ++c)
            texts << (table->item(row, c) ? table->item(row, c)->text() : QStringLiteral("<none>"));
        return texts;
    }

    CTestShow test;
    CDravikIniFile ini;
    CFakeEditHost host;
};

}

// The fixed part of each table. The test show may bring pages and groups of its own, so counts
// that depend on them are written as a base plus those sizes. The effect scenes are cleared, which
// leaves the effects table with its title row alone.
TEST_F(ShortCutsDlgTest, FixedRowsWithoutContent)
{
    test.show.effectScenes.clear();
    auto dlg = Make();
    const int pages = test.show.pages.size();
    const int groups = test.show.groups.size();
    EXPECT_EQ(dlg->pTabWidget->count(), 7);
    EXPECT_EQ(dlg->pShortCutsTable->rowCount(), 28);
    EXPECT_EQ(dlg->pTriggersTable->rowCount(), 28 + pages + groups);
    EXPECT_EQ(dlg->pFadingTable->rowCount(), 4);
    EXPECT_EQ(dlg->pTimeLineTable->rowCount(), 6);
    EXPECT_EQ(dlg->pEffectsTable->rowCount(), 1);
    EXPECT_EQ(dlg->pEffectsTable->item(0, 0)->text(), GetOBWord(95));
    EXPECT_FALSE(GetOBWord(95).isEmpty());
    if (test.show.pages.isEmpty() || test.show.pages.first()->scenes.isEmpty()) {
        EXPECT_EQ(dlg->pScenesTable->rowCount(), 0);
    }
    EXPECT_EQ(dlg->pChannelsTable->rowCount(), 0);
    // Every row of every table is filled: no cell is left without an item.
    for (QTableWidget* table : {dlg->pShortCutsTable, dlg->pTriggersTable, dlg->pFadingTable, dlg->pTimeLineTable}) {
        for (int r = 0; r < table->rowCount(); ++r) {
            EXPECT_FALSE(Row(table, r).contains(QStringLiteral("<none>"))) << r;
        }
    }
    // The keyboard table: its titles, a shortcut row and the last row.
    EXPECT_EQ(Row(dlg->pShortCutsTable, 0), QStringList({GetOBWord(254), QString()}));
    EXPECT_EQ(Row(dlg->pShortCutsTable, 9),
              QStringList({GetOBWord(40) + " + Live levels", QStringLiteral("SHIFT + Click")}));
    EXPECT_EQ(Row(dlg->pShortCutsTable, 21), QStringList({GetOBWord(29), QString()}));
    EXPECT_EQ(Row(dlg->pShortCutsTable, 27), QStringList({GetOBWord(45), QStringLiteral("Delete")}));
    // The title colour is the one Make passes in the sources; row 7 below shows that it also fills
    // the binding columns of a title row.
    EXPECT_EQ(dlg->pShortCutsTable->item(0, 0)->background().color(), QColor(200, 120, 40));
    EXPECT_EQ(dlg->pTriggersTable->item(7, 0)->text(), QStringLiteral("Live triggers"));
    EXPECT_EQ(dlg->pTriggersTable->item(7, 3)->background().color(), QColor(200, 120, 40));
    // Fewer records than rows: the three tables have 28 + 4 + 6 = 38 fixed rows but 22 + 3 + 5 =
    // 30 fixed records. The other eight are rows such as titles, which have nothing to edit.
    EXPECT_EQ(dlg->listTriggers.size(), 22 + pages + groups + 3 + 5);
    // The layout sizes the dialog asks for.
    EXPECT_EQ(dlg->pTriggersTable->columnWidth(0), 250);
    EXPECT_EQ(dlg->pTriggersTable->columnWidth(1), 145);
    EXPECT_EQ(dlg->pTriggersTable->columnWidth(5), 80);
    EXPECT_EQ(dlg->pChannelsTable->columnWidth(1), 218);
    // The vertical header sets the row height even while it is hidden, so both are checked.
    EXPECT_EQ(dlg->pTriggersTable->verticalHeader()->defaultSectionSize(), 20);
    EXPECT_FALSE(dlg->pTriggersTable->verticalHeader()->isVisible());
    EXPECT_EQ(dlg->minimumSize(), QSize(940, 500));
}

// Adds one or more of each kind of content and checks where its rows appear. Counts taken before
// the additions keep the test independent of what the show starts with.
TEST_F(ShortCutsDlgTest, RowsFollowTheProjectContent)
{
    const int pagesBefore = test.show.pages.size();
    int scenesBefore = 0;
    for (const CPage* page : qAsConst(test.show.pages))
        scenesBefore += page->scenes.size();
    CPage* a = AddPage(QStringLiteral("A"));
    CPage* b = AddPage(QStringLiteral("B"));
    // B gets its scene before A gets any, so the expected A, A, B order below can come only from
    // the page order, not from the order of creation.
    b->scenes.append(new CScene(QStringLiteral("Intro")));
    a->scenes.append(new CScene(QStringLiteral("Wash")));
    a->scenes.append(new CScene(QStringLiteral("Chase")));
    b->triggerButtons.append(new CTriggerButton(QStringLiteral("Go")));
    test.show.AddGroup(QStringLiteral("Wall"));
    test.show.fadingButtons.append(new CFadingButton(QStringLiteral("Fade 1")));
    test.show.fadingButtons.append(new CFadingButton(QStringLiteral("Fade 2")));
    test.show.effectScenes.clear();
    test.show.effectScenes.append(new CEffectScene(QStringLiteral("Strobe")));
    auto* custom = new CCustomChannel(CC_DMX);
    custom->name = QStringLiteral("Haze");
    test.show.customChannels.append(custom);
    // Both numbers count from zero while the dialog counts from one: channel 9 of universe 0 is
    // listed as "U1 @10".
    auto* channel = new CChannelTrigger(9, 0);
    channel->trigger.midiTrigger.strText = QStringLiteral("C7");
    test.show.channelTriggers.append(channel);
    // Declared ahead of the dialog, which gets its address in the marker list, so it is destroyed
    // after the dialog.
    COBTrigger markerTrigger;
    markerTrigger.dmxTrigger.strText = QStringLiteral("U1-5");

    auto dlg = Make({{QStringLiteral("0h 1m 5s Chorus"), &markerTrigger}});
    const int pages = test.show.pages.size();
    EXPECT_EQ(pages, pagesBefore + 2);
    EXPECT_EQ(dlg->pTriggersTable->rowCount(), 28 + pages + test.show.groups.size());
    // Pages start at row 27, so with three pages B, the last, is at 27 + 3 - 1 = 29. One more
    // fixed row follows, then the groups up to the end of the table.
    EXPECT_EQ(dlg->pTriggersTable->item(27 + pages - 1, 0)->text(), QStringLiteral("B"));
    EXPECT_EQ(dlg->pTriggersTable->item(dlg->pTriggersTable->rowCount() - 1, 0)->text(), QStringLiteral("Wall"));
    // Four fixed rows, a title at row 4 and the two buttons at rows 5 and 6. Without fading
    // buttons the title is left out too, as the count of 4 in the test above shows.
    EXPECT_EQ(dlg->pFadingTable->rowCount(), 7);
    EXPECT_EQ(Row(dlg->pFadingTable, 4).first(), GetOBWord(194));
    EXPECT_EQ(Row(dlg->pFadingTable, 6).first(), QStringLiteral("Fade 2"));
    EXPECT_EQ(dlg->pTimeLineTable->rowCount(), 8);
    EXPECT_EQ(Row(dlg->pTimeLineTable, 7).mid(0, 4),
              QStringList({QStringLiteral("0h 1m 5s Chorus"), QString(), QString(), QStringLiteral("U1-5")}));
    EXPECT_EQ(dlg->pEffectsTable->rowCount(), 2);
    EXPECT_EQ(dlg->pEffectsTable->item(1, 0)->text(), QStringLiteral("Strobe"));

    // Scenes in page order, each page's in its own order, then the trigger buttons.
    ASSERT_EQ(dlg->pScenesTable->rowCount(), scenesBefore + 3 + 1 + 1 + 1);
    QStringList names;
    for (int r = 0; r < dlg->pScenesTable->rowCount(); ++r)
        names << dlg->pScenesTable->item(r, 0)->text();
    EXPECT_EQ(names.first(), GetOBWord(27));
    // Skips the scenes title and the rows of the show's own scenes, which come first because A and
    // B were appended behind the existing pages.
    EXPECT_EQ(names.mid(1 + scenesBefore),
              QStringList({QStringLiteral("A - Wash"), QStringLiteral("A - Chase"), QStringLiteral("B - Intro"),
                           GetOBWord(209), QStringLiteral("B - Go")}));

    ASSERT_EQ(dlg->pChannelsTable->rowCount(), 4);
    EXPECT_EQ(Row(dlg->pChannelsTable, 0).first(), GetOBWord(525));
    EXPECT_EQ(Row(dlg->pChannelsTable, 1).first(), QStringLiteral("Haze"));
    EXPECT_EQ(Row(dlg->pChannelsTable, 3),
              QStringList({GetOBWord(35) + " U1 @10", QStringLiteral("C7"), QString()}));
    EXPECT_EQ(GetOBWord(35), QStringLiteral("Channel"));

    // grab() renders a widget that was never shown, so the size is set by hand and each table is
    // made current before its picture is taken.
    dlg->resize(1000, 560);
    dlg->pTabWidget->setCurrentWidget(dlg->pScenesTable);
    SaveLook(dlg->grab(), QStringLiteral("printing_shortcuts_scenes"));
    dlg->pTabWidget->setCurrentWidget(dlg->pTriggersTable);
    SaveLook(dlg->grab(), QStringLiteral("printing_shortcuts_triggers"));
}

// A device number of 0 means nothing is bound and gives an empty cell, not "0". Column 4 holds the
// remote number and column 5 the stand-alone button.
TEST_F(ShortCutsDlgTest, DeviceNumbersShowEmptyWhenZero)
{
    ini.m_trigReleaseAll.ucSaButton = 12;
    ini.m_trigReleaseAll.ucSaRemote = 3;
    ini.m_trigReleaseAll.strShortCut = QStringLiteral("F9");
    auto dlg = Make();
    // Row 5: "Release All"; row 1 "Release all scenes" has nothing bound.
    EXPECT_EQ(Row(dlg->pTriggersTable, 5),
              QStringList({GetOBWord(339), QStringLiteral("F9"), QString(), QString(), QStringLiteral("3"),
                           QStringLiteral("12"), QString()}));
    EXPECT_EQ(Row(dlg->pTriggersTable, 1), QStringList({GetOBWord(416), "", "", "", "", "", ""}));
}

// Follows a press from the cell to the record and back to the row. The fake host logs the record's
// address, which is compared with the settings member itself: a copy would lose the edit.
TEST_F(ShortCutsDlgTest, PressingABindingCellEditsThatRecordAndRefreshesItsRowOnly)
{
    auto dlg = Make();
    dlg->show();
    // Names, titles and the keyboard table open nothing.
    Press(*dlg, dlg->pTriggersTable, 1, 0);
    Press(*dlg, dlg->pTriggersTable, 0, 2);
    Press(*dlg, dlg->pShortCutsTable, 3, 1);
    EXPECT_TRUE(host.edited.isEmpty());

    // A binding cell of "Release all effects" edits that settings record.
    Press(*dlg, dlg->pTriggersTable, 2, 3);
    // Fatal on purpose, as first() on an empty list is not allowed.
    ASSERT_EQ(host.edited.size(), 1);
    EXPECT_EQ(host.edited.first(), &ini.m_trigReleaseEffects);
    EXPECT_EQ(host.parents.first(), dlg.get());
    // The name column is dropped. What remains is the key and the stand-alone button the fake host
    // wrote, with the other bindings still empty.
    EXPECT_EQ(Row(dlg->pTriggersTable, 2).mid(1), QStringList({"F5", "", "", "", "12", ""}));

    // Another record changed behind the dialog: its row is not refreshed by this edit.
    ini.m_trigReleaseLive.strShortCut = QStringLiteral("F2");
    Press(*dlg, dlg->pFadingTable, 2, 1);
    ASSERT_EQ(host.edited.size(), 2);
    EXPECT_EQ(host.edited.last(), &ini.m_trigFadeStop);
    EXPECT_EQ(dlg->pFadingTable->item(2, 1)->text(), QStringLiteral("F5"));
    // Row 3 belongs to the record set to F2 above. It still shows the empty text from the dialog's
    // creation, since the accepted edit refilled only the row of the fading table.
    EXPECT_EQ(dlg->pTriggersTable->item(3, 1)->text(), QString());

    // A refused edit leaves the row as it was.
    host.accept = false;
    // Changed directly so that a refresh after the refused edit would be noticed: the cell would
    // then read F7 instead of staying empty.
    ini.m_trigFadeCursor.strShortCut = QStringLiteral("F7");
    Press(*dlg, dlg->pFadingTable, 3, 1);
    EXPECT_EQ(host.edited.last(), &ini.m_trigFadeCursor);
    EXPECT_EQ(dlg->pFadingTable->item(3, 1)->text(), QString());

    // The next opening shows the records as they are now.
    auto next = Make();
    // A second dialog reads the same records anew, so it shows both the F2 set behind the first
    // one and the button number 12 bound through it.
    EXPECT_EQ(next->pTriggersTable->item(3, 1)->text(), QStringLiteral("F2"));
    EXPECT_EQ(next->pFadingTable->item(2, 5)->text(), QStringLiteral("12"));
}

TEST_F(ShortCutsDlgTest, CloseButtonAccepts)
{
    auto dlg = Make();
    dlg->resize(1000, 560);
    dlg->show();
    SaveLook(dlg->grab(), QStringLiteral("printing_shortcuts"));
    // The button is found by its text, word 10, because the test has no member to reach it by.
    QPushButton* close = nullptr;
    for (QPushButton* button : dlg->findChildren<QPushButton*>())
        if (button->text() == GetOBWord(10))
            close = button;
    ASSERT_NE(close, nullptr);
    // Only a press is sent, with no release: the button has to act on the press already. A new
    // dialog's result is Rejected, so Accepted shows that it did.
    QTest::mousePress(close, Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

namespace {
// Adds nothing to the window fixture; it gives the test that needs the whole main window a suite
// name of its own.
class DravikShortCutsTest : public DravikWindowTest
{
};
}

TEST_F(DravikShortCutsTest, TheHelpCommandOpensTheDialogOnTheWindowsRecords)
{
    Dravik& w = Started();
    w.pTimer->stop();
    QString title;
    bool settingsListed = false;
    bool pageListed = false;
    // The hook gets the box the command opens and notes what it sees in locals. They start out
    // false, so the checks after the trigger fail if the hook never ran or the box was of another
    // class.
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
        title = info.title;
        if (auto* dlg = qobject_cast<CShortCutsDlg*>(box)) {
            // Looked up by address: the dialog must list the window's own records, as an edit of a
            // copy would not reach the window.
            settingsListed = dlg->listTriggers.contains(&w.iniFile.m_trigReleaseAll);
            pageListed = dlg->listTriggers.contains(&w.show.pages.first()->trigger);
            EXPECT_EQ(dlg->parentWidget(), &w);
        }
        box->close();
    });
    ASSERT_NE(w.actShortCuts, nullptr);
    w.actShortCuts->trigger();
    EXPECT_EQ(title, GetOBWord(357));
    EXPECT_TRUE(settingsListed);
    EXPECT_TRUE(pageListed);
}
