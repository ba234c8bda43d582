/*
 * Exercises the stand-alone window's two scene tables and its trigger pane: moving scenes into,
 * out of and within memory, assigning triggers by hand or all at once, cell texts, the time
 * trigger menu and the scene limit warning. A test fills a fake show, adds devices where it needs
 * them and opens the window. Select clicks a row and so sets g_pCurScene; drops, pane combos and
 * menu commands then act on that scene, so the selection has to come first. Results are read from
 * the scenes' fields and the tables' rows.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>

#include "devices/SaModel.h"
#include "frame/OBTrigger.h"
#include "frame/SATrigger.h"
#include "standalone/SaSceneCells.h"
#include "standalone/SaTableWnd.h"
#include "standalone/SaTriggersWnd.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/RecordingPaintDevice.h"
#include "support/windows/SaWndKit.h"

namespace {

class SaTablesTest : public SaWndTest
{
protected:
    // Names of a table's rows, top to bottom.
    static QStringList Rows(CSaTableWnd* table)
    {
        QStringList names;
        // A row without an item reads as "?", so it fails the comparison instead of crashing the
        // test.
        for (int i = 0; i < table->rowCount(); ++i)
            names << (table->item(i, 0) ? table->item(i, 0)->text() : QStringLiteral("?"));
        return names;
    }
    // Selects a row as a click would, making its scene current.
    static void Select(CSaTableWnd* table, int row)
    {
        // visualItemRect() gives viewport coordinates, so the click goes to the viewport and not
        // to the table.
        const QRect cell = table->visualItemRect(table->item(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    // A drop onto the table at row `row` (below the last row when -1), of a drag that
    // started as `mode` says.
    bool Drop(CStandAloneWnd& wnd, CSaTableWnd* table, int row, int mode)
    {
        // No real drag runs, so its origin is set by hand. The mime data below is empty, which
        // leaves the current scene to tell what is being moved.
        wnd.SetDragMode(mode);
        // The point for -1 is 2 pixels above the viewport's bottom edge, so the rows must not
        // reach that far down.
        const QPoint at = row >= 0 ? table->visualItemRect(table->item(row, 0)).center()
                                   : QPoint(10, table->viewport()->height() - 2);
        QMimeData mime;
        mime.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
        // The application hands a drop only to the widget that took the drag's entry.
        QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &enter);
        QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Cleared so that a true result comes from the handling of the drop.
        drop.setAccepted(false);
        QApplication::sendEvent(table->viewport(), &drop);
        return drop.isAccepted();
    }
    static QList<int> Indices(std::initializer_list<CFakeSaScene*> scenes)
    {
        QList<int> out;
        for (CFakeSaScene* s : scenes)
            out << s->saIndex;
        return out;
    }
    // What a cell painting function writes.
    static QStringList Texts(void (*draw)(ISaScene*, QPainter*, const QStyleOptionViewItem&, const QColor&),
                             ISaScene* scene)
    {
        CRecordingPaintDevice device;
        {
            // The painter's scope closes before Take(), so drawing has ended when the calls are
            // read.
            QPainter painter(&device);
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, 125, 20);
            draw(scene, &painter, option, Qt::white);
        }
        QStringList texts;
        for (const SPaintCall& call : device.Take())
            if (call.text)
                texts << call.string;
        return texts;
    }
};

} // namespace

// A scene dragged into memory lands at its place in the show, not at the drop row: B dropped on A
// comes between A and C. The drop gives out no order numbers, so saIndex stays at -1.
TEST_F(SaTablesTest, DragIntoMemoryTakesShowOrder)
{
    CFakeSaScene* a = show.Add(0, "A");
    CFakeSaScene* b = show.Add(0, "B", 1, false);
    show.Add(0, "C");
    CStandAloneWnd& wnd = Open();
    ASSERT_EQ(Rows(wnd.MemoryTable()), QStringList({"A", "C"}));
    Select(wnd.SceneTable(), 0);
    ASSERT_EQ(g_pCurScene, b);
    // Onto the row of A: the row does not matter.
    EXPECT_TRUE(Drop(wnd, wnd.MemoryTable(), 0, CStandAloneWnd::DRAG_SCENES));
    EXPECT_EQ(Rows(wnd.MemoryTable()), QStringList({"A", "B", "C"}));
    EXPECT_EQ(b->saIndex, -1);
    EXPECT_EQ(a->saIndex, -1);
    EXPECT_EQ(wnd.SceneTable()->rowCount(), 0);
    // The drop ends the drag, so its origin must not linger for the next one.
    EXPECT_EQ(wnd.DragMode(), CStandAloneWnd::DRAG_NONE);
}

// The dropped scene takes the target row and pushes that row's scene down: D on row 1 gives A, D,
// B, C. All memory scenes are numbered from 0, not just the moved one.
TEST_F(SaTablesTest, ReorderNumbersEveryMemorySceneAroundTheTarget)
{
    CFakeSaScene* a = show.Add(0, "A");
    CFakeSaScene* b = show.Add(0, "B");
    CFakeSaScene* c = show.Add(0, "C");
    CFakeSaScene* d = show.Add(0, "D");
    CStandAloneWnd& wnd = Open();
    Select(wnd.MemoryTable(), 3);
    Drop(wnd, wnd.MemoryTable(), 1, CStandAloneWnd::DRAG_MEMORY);
    EXPECT_EQ(Indices({a, d, b, c}), QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(Rows(wnd.MemoryTable()), QStringList({"A", "D", "B", "C"}));

    // Below the last row: to the end.
    Select(wnd.MemoryTable(), 0);
    Drop(wnd, wnd.MemoryTable(), -1, CStandAloneWnd::DRAG_MEMORY);
    EXPECT_EQ(Rows(wnd.MemoryTable()), QStringList({"D", "B", "C", "A"}));
}

// The numbers run across the areas, but the table sorts by area first. D dropped on A's row gets
// 0, and A, B and C get 1, 2 and 3. The table then shows A and B, followed by the second area with
// D (0) before C (3).
TEST_F(SaTablesTest, ReorderInAreaModeKeepsEachAreasScenes)
{
    CFakeSaScene* a = show.Add(0, "A");
    CFakeSaScene* b = show.Add(0, "B");
    CFakeSaScene* c = show.Add(1, "C");
    CFakeSaScene* d = show.Add(1, "D");
    CStandAloneWnd& wnd = Open();
    ASSERT_EQ(Rows(wnd.MemoryTable()), QStringList({"A", "B", "C", "D"}));
    Select(wnd.MemoryTable(), 3);
    Drop(wnd, wnd.MemoryTable(), 0, CStandAloneWnd::DRAG_MEMORY);
    EXPECT_EQ(Indices({d, a, b, c}), QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(Rows(wnd.MemoryTable()), QStringList({"A", "B", "D", "C"}));
}

TEST_F(SaTablesTest, TheAvailableTableRefusesItsOwnDrag)
{
    show.Add(0, "A", 1, false);
    CStandAloneWnd& wnd = Open();
    Select(wnd.SceneTable(), 0);
    EXPECT_FALSE(Drop(wnd, wnd.SceneTable(), 0, CStandAloneWnd::DRAG_SCENES));
    EXPECT_EQ(Rows(wnd.SceneTable()), QStringList({"A"}));
    // From the memory table it takes the scene out of memory.
    show.Add(0, "B");
    // B was added after the window opened, so the tables are filled again before they are clicked.
    wnd.FillTables(true, false, false);
    Select(wnd.SceneTable(), 0);
    // The later click counts: the current scene goes from A to B, which is the one to be moved.
    Select(wnd.MemoryTable(), 0);
    ASSERT_EQ(g_pCurScene, show.areas[0][1]);
    EXPECT_TRUE(Drop(wnd, wnd.SceneTable(), 0, CStandAloneWnd::DRAG_MEMORY));
    EXPECT_EQ(Rows(wnd.SceneTable()), QStringList({"A", "B"}));
}

// Each area's sequence starts again at 0. For "Box" the contacts are 0, 1, 3, 7, 15, one less than
// the powers of two 1, 2, 4, 8, 16; for "Brev 1024" they are consecutive. The scenes start outside
// memory and patching brings them in, as the row count shows.
TEST_F(SaTablesTest, PatchingGivesEachAreaItsOwnSequence)
{
    struct Case
    {
        const char* what;
        QString product;
        int scenes;
        void (CStandAloneWnd::*patch)();
        // The captureless lambdas below convert to this plain function pointer, so each case can
        // name the field it reads.
        int (*read)(const CSATrigger&);
        QList<int> expected;
    };
    auto button = [](const CSATrigger& t) { return t.nButton; };
    auto contact = [](const CSATrigger& t) { return t.nContact; };
    const Case cases[] = {
        {"buttons", "Box", 3, &CStandAloneWnd::OnPatchAllButtons, button, {0, 1, 2}},
        {"contacts", "Box", 5, &CStandAloneWnd::OnPatchAllContacts, contact, {0, 1, 3, 7, 15}},
        {"contacts in sequence", "Brev 1024", 5, &CStandAloneWnd::OnPatchAllContacts, contact, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Devices added by the pass before would otherwise take part in this one.
        RemoveDevices();
        CFakeSaShow patched;
        QList<CFakeSaScene*> scenes;
        for (int a = 0; a < 2; ++a)
            for (int i = 0; i < c.scenes; ++i)
                scenes << patched.Add(a, QStringLiteral("S%1%2").arg(a).arg(i), 1, false);
        COBDevice* d = Add(c.product == "Brev 1024" ? 9 : 11);
        d->bContactTrigger = true;
        CStandAloneWnd& wnd = Open();
        // Set after Open() and before the patch, so the patch sees this reference whatever opening
        // did to it.
        d->strProductRef = c.product;
        (wnd.*c.patch)();
        for (int a = 0; a < 2; ++a) {
            QList<int> got;
            // Area 0's scenes come first in the list, then area 1's: with 5 scenes each, the third
            // of area 1 is entry 1 * 5 + 2 = 7.
            for (int i = 0; i < c.scenes; ++i)
                got << c.read(scenes[a * c.scenes + i]->trigger);
            EXPECT_EQ(got, c.expected) << "area " << a;
        }
        EXPECT_EQ(wnd.MemoryTable()->rowCount(), 2 * c.scenes);
        if (c.patch == &CStandAloneWnd::OnPatchAllButtons) {
            // The number on the trigger icon is the button plus 1.
            EXPECT_EQ(Texts(DrawTriggers, scenes[2]), QStringList{"3"});
        }
        // Closes the window while `patched` and its scenes still exist; they are destroyed when
        // the pass ends.
        dlg.reset();
    }
}

// Keys 1 to 10 go in order to the scenes that have steps. S1 has none and stays at 0, so S2 gets 2
// and S10 gets 10. S11 comes after the last key and keeps its 7, although S7 now has 7 as well.
TEST_F(SaTablesTest, RemotesGoToTheFirstTenScenesWithSteps)
{
    QList<CFakeSaScene*> scenes;
    for (int i = 0; i < 12; ++i)
        scenes << show.Add(0, QStringLiteral("S%1").arg(i), i == 1 ? 0 : 1, false);
    scenes[11]->trigger.ucRemote = 7;
    COBDevice* d = Add(13);
    d->bRemoteTrigger = true;
    CStandAloneWnd& wnd = Open();
    wnd.OnPatchAllRemotes();
    QList<int> got;
    for (CFakeSaScene* s : scenes)
        got << s->trigger.ucRemote;
    EXPECT_EQ(got, QList<int>({1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 7}));
}

// A loop count of 0 is drawn as "oo", and area 7 shows as "#" where area 0 shows as "A". A scene
// without steps appears in neither table.
TEST_F(SaTablesTest, CellTexts)
{
    CFakeSaScene* endless = show.Add(0, "Endless");
    endless->loops = 0;
    show.Add(0, "Empty", 0);
    CFakeSaScene* far = show.Add(0, "Far");
    far->area = 7;
    CStandAloneWnd& wnd = Open();
    EXPECT_EQ(Rows(wnd.MemoryTable()), QStringList({"Endless", "Far"}));
    EXPECT_EQ(wnd.SceneTable()->rowCount(), 0);
    EXPECT_EQ(Texts(DrawProperties, endless), QStringList({"00:00:000", "oo"}));
    EXPECT_EQ(Texts(DrawProperties, far), QStringList({"00:00:000", "1"}));
    EXPECT_EQ(wnd.MemoryTable()->item(0, 4)->text(), "A");
    EXPECT_EQ(wnd.MemoryTable()->item(1, 4)->text(), "#");
    // Without a scene nothing is drawn, and the null pointer must not be read through.
    EXPECT_TRUE(Texts(DrawProperties, nullptr).isEmpty());
}

TEST_F(SaTablesTest, MemoryTableMenuCopiesAndPastesTimeTriggers)
{
    CFakeSaScene* plain = show.Add(0, "Plain");
    CFakeSaScene* timed = show.Add(0, "Timed");
    timed->trigger.bStart = true;
    timed->trigger.timeStart = QTime(14, 37);
    CStandAloneWnd& wnd = Open();
    // Selects the row first, since the entries depend on the current scene, and closes the menu so
    // that the next click does not meet an open popup. An empty list means no menu or a menu
    // without entries.
    auto rightPress = [&](int row) {
        Select(wnd.MemoryTable(), row);
        const QRect cell = wnd.MemoryTable()->visualItemRect(wnd.MemoryTable()->item(row, 0));
        QTest::mousePress(wnd.MemoryTable()->viewport(), Qt::RightButton, Qt::NoModifier, cell.center());
        QTest::mouseRelease(wnd.MemoryTable()->viewport(), Qt::RightButton, Qt::NoModifier, cell.center());
        QStringList entries;
        if (QMenu* menu = wnd.ContextMenu()) {
            for (QAction* action : menu->actions())
                entries << action->text();
            menu->close();
        }
        return entries;
    };
    // Plain has no time trigger and nothing has been copied yet, so there is nothing to offer.
    // After the copy the same row offers Paste.
    EXPECT_TRUE(rightPress(0).isEmpty());
    EXPECT_EQ(rightPress(1), QStringList{"Copy Time Triggers"});
    wnd.CopyTimeTrigger();
    EXPECT_EQ(rightPress(0), QStringList{"Paste Time Triggers"});
    wnd.PasteTimeTrigger();
    EXPECT_EQ(plain->trigger.timeStart, QTime(14, 37));
    EXPECT_TRUE(plain->trigger.bStart);
    // Onto itself: nothing changes.
    timed->trigger.timeStart = QTime(9, 0);
    g_pCopyScene = timed;
    g_pCurScene = timed;
    // Source and target are one scene here: a paste that cleared its target before reading the
    // source would lose the 9:00 and the 3.
    timed->trigger.ucDayStart = 3;
    wnd.PasteTimeTrigger();
    EXPECT_EQ(timed->trigger.timeStart, QTime(9, 0));
    EXPECT_EQ(timed->trigger.ucDayStart, 3);
}

// Entry 0 of the combo is no contact and entry n stands for contact n - 1, so choosing entry 4
// stores 3. The choice also takes A into memory, although it was picked in the table of available
// scenes.
TEST_F(SaTablesTest, ContactChoiceAndUniqueness)
{
    CFakeSaScene* a = show.Add(0, "A", 1, false);
    CFakeSaScene* other = show.Add(1, "Other");
    other->trigger.nContact = 3;
    COBDevice* d = Add(5);
    d->bContactTrigger = true;
    CStandAloneWnd& wnd = Open();
    QComboBox* contacts = wnd.triggersPane->contactCombo;
    ASSERT_EQ(contacts->count(), 16);
    EXPECT_EQ(contacts->itemText(0), "");
    EXPECT_EQ(contacts->itemText(1), "01 - A / T1");
    EXPECT_EQ(contacts->itemText(3), "03");
    EXPECT_EQ(contacts->itemText(4), "04 - C / T3");
    EXPECT_EQ(contacts->itemText(8), "08 - D / T4");
    EXPECT_EQ(contacts->itemText(15), "15");

    Select(wnd.SceneTable(), 0);
    ASSERT_EQ(g_pCurScene, a);
    contacts->setCurrentIndex(4);
    EXPECT_EQ(a->trigger.nContact, 3);
    EXPECT_TRUE(a->memory);
    // Another area keeps the same contact.
    EXPECT_EQ(other->trigger.nContact, 3);
    // Given to an interface function: off every scene of every area.
    wnd.ResetSaContact(3, -1);
    EXPECT_EQ(a->trigger.nContact, -1);
    EXPECT_EQ(other->trigger.nContact, -1);
    // The pane follows the scene: contact -1 is the blank entry 0.
    EXPECT_EQ(contacts->currentIndex(), 0);
}

// Giving key 3 to A takes it from B in the same area, whose key goes to 0, while C in the other
// area keeps it.
TEST_F(SaTablesTest, RemoteKeyIsUniqueWithinTheArea)
{
    CFakeSaScene* a = show.Add(0, "A");
    CFakeSaScene* b = show.Add(0, "B");
    CFakeSaScene* c = show.Add(1, "C");
    b->trigger.ucRemote = 3;
    c->trigger.ucRemote = 3;
    Add(13)->bRemoteTrigger = true;
    CStandAloneWnd& wnd = Open();
    Select(wnd.MemoryTable(), 0);
    ASSERT_EQ(g_pCurScene, a);
    wnd.triggersPane->remoteCombo->setCurrentIndex(3);
    EXPECT_EQ(a->trigger.ucRemote, 3);
    EXPECT_EQ(b->trigger.ucRemote, 0);
    EXPECT_EQ(c->trigger.ucRemote, 3);
}

// Channel and level count as a pair. When A takes channel 5 its level is not yet 200, so B keeps
// its channel. Once A's level is 200 the pairs are equal and B's channel goes to 0.
TEST_F(SaTablesTest, DmxInputChannelAndLevel)
{
    CFakeSaScene* a = show.Add(0, "A");
    CFakeSaScene* b = show.Add(0, "B");
    b->trigger.ucInChannel = 5;
    b->trigger.ucInLevel = 200;
    Add(13)->bDmxInTrigger = true;
    CStandAloneWnd& wnd = Open();
    Select(wnd.MemoryTable(), 0);
    CSaTriggersWnd* pane = wnd.triggersPane;
    // A has no input channel yet, and the level can be chosen only once there is one.
    EXPECT_FALSE(pane->dmxInLevelCombo->isEnabled());
    pane->dmxInChanCombo->setCurrentIndex(5);
    EXPECT_EQ(a->trigger.ucInChannel, 5);
    EXPECT_TRUE(pane->dmxInLevelCombo->isEnabled());
    EXPECT_EQ(b->trigger.ucInChannel, 5); // another level
    // The level list starts at 1, so entry 199 is level 200; no entry at all (-1) gives level 0.
    pane->dmxInLevelCombo->setCurrentIndex(199);
    EXPECT_EQ(a->trigger.ucInLevel, 200);
    EXPECT_EQ(b->trigger.ucInChannel, 0);
    pane->dmxInLevelCombo->setCurrentIndex(-1);
    EXPECT_EQ(a->trigger.ucInLevel, 0);
}

// The device is flagged for DMX input as well, yet those combos stay off: the limited mode
// overrides the device's own flags. Remote and contacts remain usable and show the scene's values.
TEST_F(SaTablesTest, LimitedInterfaceLeavesOnlyRemoteAndContacts)
{
    show.Add(0, "A")->trigger.ucRemote = 2;
    COBDevice* d = Add(5);
    d->bRemoteTrigger = true;
    d->bContactTrigger = true;
    d->bDmxInTrigger = true;
    CStandAloneWnd& wnd = Open();
    Select(wnd.MemoryTable(), 0);
    CSaTriggersWnd* pane = wnd.triggersPane;
    ASSERT_TRUE(g_bLimitedSaDevices);
    EXPECT_TRUE(pane->remoteCombo->isEnabled());
    EXPECT_EQ(pane->remoteCombo->currentIndex(), 2);
    EXPECT_TRUE(pane->contactCombo->isEnabled());
    // The list type is spelled out because the pointers are to different widget classes, from
    // which no common element type can be deduced.
    for (QWidget* off : std::initializer_list<QWidget*>{pane->contactTypeCombo, pane->dmxInChanCombo,
                                                        pane->dmxInLevelCombo, pane->restartCheck,
                                                        pane->noReleaseCheck})
        EXPECT_FALSE(off->isEnabled());
}

// 65 scenes are one over the limit. Opening the window stays silent; the warning comes from the
// fill whose second argument is true. It only informs: no scene is taken out, so all 65 rows
// remain.
TEST_F(SaTablesTest, SceneLimitWarningFromAFillThatAsks)
{
    for (int i = 0; i < 65; ++i)
        show.Add(0, QStringLiteral("S%1").arg(i));
    Add(2, 2);
    CStandAloneWnd& wnd = Open();
    EXPECT_TRUE(boxes.isEmpty());
    wnd.FillTables(true, true, false);
    EXPECT_EQ(boxes, QStringList{"Warning|The number of scenes is limited to 64 scenes for this interface"});
    EXPECT_EQ(wnd.MemoryTable()->rowCount(), 65);
}

// Fills cells and pane with varied content, such as a remote key, contact, DMX input, button,
// endless loop, time start and different end modes, then scans the dialog and the pane. The
// failure message lists what the scan found.
TEST_F(SaTablesTest, Look)
{
    CFakeSaScene* bound = show.Add(0, "Intro");
    bound->trigger.ucRemote = 1;
    // Contact 0 is a real contact, since none is -1; for the remote key and the DMX channel 0
    // means none.
    bound->trigger.nContact = 0;
    bound->trigger.ucInChannel = 4;
    bound->trigger.ucInLevel = 100;
    bound->trigger.nButton = 2;
    bound->endMode = ISaScene::SA_END_HOLD;
    CFakeSaScene* endless = show.Add(0, "Forever");
    endless->loops = 0;
    endless->endMode = ISaScene::SA_END_NEXT;
    endless->trigger.bStart = true;
    endless->trigger.bRestart = true;
    show.Add(0, "Later", 1, false);
    show.Add(1, "Other zone", 1, false)->endMode = ISaScene::SA_END_JUMP;
    COBDevice* d = Add(13);
    d->bRemoteTrigger = d->bContactTrigger = d->bContactType = d->bDmxInTrigger = d->bNoReleaseTrigger = true;
    CStandAloneWnd& wnd = Open();
    wnd.UpdateCurrentDevice(false);
    Select(wnd.MemoryTable(), 0);
    EXPECT_EQ(wnd.triggersPane->remoteCombo->currentIndex(), 1);
    EXPECT_EQ(wnd.triggersPane->contactTypeCombo->currentIndex(), 0);
    EXPECT_TRUE(wnd.triggersPane->dmxInLevelCombo->isEnabled());
    CPlaceholderScan scan;
    scan.Widget(dlg.get(), QStringLiteral("stand-alone tables"));
    scan.Widget(wnd.triggersPane, QStringLiteral("stand-alone trigger pane"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}
