/*
 * Drives the tab bar, and the frame that scrolls and collapses it, with hand-made mouse and drag
 * events. Edits of the tabs first ask the lock of the main window, which a test host plays;
 * removing a tab by its cross then asks a question box, which a hook answers. The tests read the
 * bar's fields directly for its state and count its signals to see what it reported. The frame
 * holds the bar in a scroll area and shows the scroll buttons only while the tabs are wider than
 * itself.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QAbstractButton>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "support/windows/HostKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/HTabsWnd.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBTabsWnd.h"
#include "widgets/ScrollButtons.h"
#include "widgets/ScrollButtonsArea.h"

namespace {

// Measuring with the bar's own font keeps the expected widths right whatever font the machine
// supplies.
int TextWidth(const CHTabsWnd& bar, const QString& text)
{
    return QFontMetrics(bar.m_font).horizontalAdvance(text);
}

// Sends the press alone, with no release, so a test sees what the press itself does. Delivery is
// immediate: when this returns, the handler has finished, including any box it opened.
void Press(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Sends only the double click, without the plain press that comes first when a user does it, so
// the press handler has no part in the result.
void DoubleClick(QWidget* w, QPoint at)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Answers each question box with `answer` and counts them.
struct QuestionScript
{
    explicit QuestionScript(QMessageBox::StandardButton answer)
    {
        // The hook keeps a pointer to this object, so the destructor must remove it. Other kinds
        // of dialog are recorded but not answered.
        SetOBBoxHook([this, answer](QDialog* box, const COBBoxInfo& info) {
            infos.append(info);
            if (auto* mb = qobject_cast<QMessageBox*>(box))
                QTest::mouseClick(mb->button(answer), Qt::LeftButton);
        });
    }
    ~QuestionScript() { SetOBBoxHook(nullptr); }
    QList<COBBoxInfo> infos;
};

// A bar of five tabs: two fixed ones from the list and three added as the user does.
struct FiveTabs
{
    // Each added tab becomes current, so a test starts with tab 4 selected unless it sets another.
    FiveTabs() : bar(QStringList{"Main", "Live"}, true, EA_BUTTONS_ADD_REMOVE, nullptr)
    {
        UseTestSkin(1);
        bar.AddTab("Two", -1);
        bar.AddTab("Three", -1);
        bar.AddTab("Four", -1);
        // Forgets whatever was asked while the tabs were added, so that a test can compare the
        // whole list with its own questions.
        host.m_listAsked.clear();
    }
    // Declared before the bar, the host is built first and destroyed last, so it is there for the
    // bar's whole life.
    CLockHost host;
    CHTabsWnd bar;
};

// A tab drag entering `bar` and moving to `at` (the application routes moves and drops
// to the widget that accepted the enter).
bool DragMoveAccepted(CHTabsWnd& bar, QPoint at, QMimeData& data)
{
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &enter);
    // A refused enter means that no move would follow, so the answer is already no.
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &move);
    return move.isAccepted();
}

// Sends the drop alone. Call DragMoveAccepted first, because the bar remembers the target tab from
// the move.
bool Drop(CHTabsWnd& bar, QPoint at, QMimeData& data)
{
    QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &drop);
    return drop.isAccepted();
}

} // namespace

TEST(HTabsWnd, TabWidthsFollowTheFontAndTheCloseAndIconRoom)
{
    UseTestSkin(1);
    CHTabsWnd bar(QStringList{"Pages", "Scenes"}, true, EA_NONE, nullptr);
    QSignalSpy sizes(&bar, &CHTabsWnd::sizeChanged);
    // A fixed tab is its text width plus 20 pixels, and the next tab starts exactly where it ends.
    const int w0 = TextWidth(bar, "Pages") + 20;
    const int w1 = TextWidth(bar, "Scenes") + 20;
    EXPECT_EQ(bar.m_listTabRects[0], QRect(0, 2, w0, 32));
    EXPECT_EQ(bar.m_listTabRects[1], QRect(w0, 2, w1, 32));
    EXPECT_EQ(bar.m_iCurTab, 0);

    // The name repeats that of tab 0, so the difference in width is just the room for the close
    // square.
    ASSERT_TRUE(bar.AddTab("Pages", -1));
    EXPECT_EQ(bar.m_listTabRects[2].width(), w0 + 20);
    EXPECT_EQ(bar.m_iCurTab, 2);
    // The close square ends 5 pixels before the tab's end.
    EXPECT_EQ(bar.m_listCloseRects[2], QRect(w0 + w1 + w0, 6, 16, 16));
    bar.SetTabIcon(2, 3);
    // The icon takes another 20 pixels on top of the 20 for the close square.
    EXPECT_EQ(bar.m_listTabRects[2].width(), w0 + 40);
    // The three tabs are w0, w1 and w0 + 40 wide. The add button takes the next 20 pixels, so the
    // total reported by the signal and kept as minimum width is end + 20.
    const int end = w0 + w1 + w0 + 40;
    EXPECT_EQ(bar.m_rectAdd, QRect(end, 2, 20, 32));
    ASSERT_FALSE(sizes.isEmpty());
    EXPECT_EQ(sizes.last().at(0).toInt(), end + 20);
    EXPECT_EQ(bar.minimumWidth(), end + 20);

    // Below its content the tabs and close squares sit lower.
    CHTabsWnd below(QString("Line"), false, EA_NONE, nullptr);
    below.AddTab("Two", -1);
    EXPECT_EQ(below.m_listTabRects[1].top(), 1);
    EXPECT_EQ(below.m_listTabRects[1].bottom(), 34);
    EXPECT_EQ(below.m_listCloseRects[1].top(), 15);
    // On such a bar the border strip runs along the top, rows 0 to 7, instead of along the bottom.
    EXPECT_EQ(below.GetBorderRect(), QRect(QPoint(0, 0), QPoint(below.width() - 1, 7)));
}

TEST(HTabsWnd, EmptyBarHasOnlyTheAddButtonAndAnUnbrokenStripLine)
{
    UseTestSkin(1);
    CHTabsWnd bar(QStringList{}, true, EA_NONE, nullptr);
    EXPECT_EQ(bar.TotalWidth(), 20);
    EXPECT_EQ(bar.m_rectAdd, QRect(0, 2, 20, 32));
    bar.resize(200, 37);
    const QImage image = PaintedPixels(&bar);
    const QRect strip = bar.GetBorderRect();
    // In a bar 37 pixels high the strip takes the last seven rows, so its top row is 30.
    EXPECT_EQ(strip, QRect(QPoint(0, 30), QPoint(199, 36)));
    // Away from the grip in the middle, the whole top row of the strip is black.
    for (int x : {0, 10, 40, 150, 199})
        EXPECT_EQ(image.pixel(x, 30), qRgb(0, 0, 0)) << x;

    // With a current tab, the line opens under it.
    CHTabsWnd one(QString("Main"), true, EA_NONE, nullptr);
    one.resize(200, 37);
    const QImage opened = PaintedPixels(&one);
    const QRect tab = one.m_listTabRects[0];
    EXPECT_NE(opened.pixel(tab.center().x(), 30), qRgb(0, 0, 0));
    // Five pixels past the tab's right edge the line must be closed again.
    EXPECT_EQ(opened.pixel(tab.right() + 5, 30), qRgb(0, 0, 0));
}

TEST(HTabsWnd, AddButtonAsksTheLock)
{
    for (bool allow : {true, false}) {
        SCOPED_TRACE(allow);
        FiveTabs t;
        t.host.m_bAllow = allow;
        // Tab 1 differs both from the tab selected at the start and from the new one, so a refused
        // press that still moved the selection would show.
        t.bar.m_iCurTab = 1;
        QSignalSpy added(&t.bar, &CHTabsWnd::tabAdded);
        Press(&t.bar, t.bar.m_rectAdd.center());
        // The lock is asked exactly once, whether it allows the edit or not.
        EXPECT_EQ(t.host.m_listAsked, QList<eEnableAction>{EA_BUTTONS_ADD_REMOVE});
        EXPECT_EQ(added.count(), allow ? 1 : 0);
        EXPECT_EQ(t.bar.m_listNames.size(), allow ? 6 : 5);
        EXPECT_EQ(t.bar.m_iCurTab, allow ? 5 : 1);
        if (allow) {
            EXPECT_EQ(t.bar.m_listNames.last(), "New");
        }
    }
    // Without a main window nothing is locked.
    UseTestSkin(1);
    // The hosts of the loop are gone by now, so there is no main window to ask.
    CHTabsWnd bar(QString("Main"), true, EA_TIMELINE_EDIT, nullptr);
    EXPECT_TRUE(bar.AddTab("Line", -1));
}

TEST(HTabsWnd, CloseCrossAsksBeforeRemoving)
{
    for (auto answer : {QMessageBox::Yes, QMessageBox::No}) {
        FiveTabs t;
        // The tab to be closed is already current, so the press has no reason to select it.
        t.bar.m_iCurTab = 3;
        QuestionScript script(answer);
        QSignalSpy closed(&t.bar, &CHTabsWnd::tabClosed);
        QSignalSpy changed(&t.bar, &CHTabsWnd::tabChanged);
        // The box opens and is answered inside this call, so the checks below see the finished
        // result.
        Press(&t.bar, t.bar.m_listCloseRects[3].center());
        ASSERT_EQ(script.infos.size(), 1);
        EXPECT_EQ(script.infos[0].title, "Warning");
        EXPECT_EQ(script.infos[0].text, "Do you really want to remove ?");
        // Removal moves the current index from 3 to 2, yet tabChanged stays silent; a listener
        // learns of it from tabClosed alone.
        EXPECT_EQ(changed.count(), 0);
        if (answer == QMessageBox::Yes) {
            EXPECT_EQ(t.bar.m_listNames, (QStringList{"Main", "Live", "Two", "Four"}));
            ASSERT_EQ(closed.count(), 1);
            // The signal carries the index the tab had before it went, not the new current one.
            EXPECT_EQ(closed[0].at(0).toInt(), 3);
            EXPECT_EQ(t.bar.m_iCurTab, 2);
        } else {
            EXPECT_EQ(t.bar.m_listNames.size(), 5);
            EXPECT_EQ(closed.count(), 0);
            EXPECT_EQ(t.bar.m_iCurTab, 3);
        }
    }
}

TEST(HTabsWnd, RemovalRefusedOrOutOfRangeChangesNothing)
{
    FiveTabs t;
    QuestionScript script(QMessageBox::Yes);
    QSignalSpy closed(&t.bar, &CHTabsWnd::tabClosed);
    t.host.m_bAllow = false;
    // The lock comes before the question: a refused removal opens no box even though asking was
    // requested.
    EXPECT_FALSE(t.bar.RemoveTab(3, true));
    EXPECT_TRUE(script.infos.isEmpty());
    t.host.m_bAllow = true;
    // Five tabs have indexes 0 to 4, so 5 is the first one past the end. With false no question is
    // asked, so the range check alone refuses.
    for (int index : {-1, 5, 99})
        EXPECT_FALSE(t.bar.RemoveTab(index, false)) << index;
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(t.bar.m_listNames.size(), 5);
    // Fixed tabs have a close square too, but a press there only selects them.
    QSignalSpy changed(&t.bar, &CHTabsWnd::tabChanged);
    Press(&t.bar, t.bar.m_listCloseRects[1].center());
    EXPECT_TRUE(script.infos.isEmpty());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0].at(0).toInt(), 1);
}

TEST(HTabsWnd, PressAndDoubleClickOnTabs)
{
    FiveTabs t;
    QSignalSpy changed(&t.bar, &CHTabsWnd::tabChanged);
    QSignalSpy renamed(&t.bar, &CHTabsWnd::doubleClicked);
    // A point three pixels inside the top left corner stays clear of the close square near the
    // right end.
    Press(&t.bar, t.bar.m_listTabRects[1].topLeft() + QPoint(3, 3));
    Press(&t.bar, t.bar.m_listTabRects[1].topLeft() + QPoint(3, 3));  // already current
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0].at(0).toInt(), 1);

    // A double click on the close square must not start a rename.
    DoubleClick(&t.bar, t.bar.m_listCloseRects[2].center());
    EXPECT_EQ(renamed.count(), 0);
    DoubleClick(&t.bar, t.bar.m_listTabRects[2].topLeft() + QPoint(3, 3));
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed[0].at(0).toInt(), 2);
}

TEST(HTabsWnd, DragReordersFromTheFirstMovableTab)
{
    FiveTabs t;
    t.bar.m_bDragEnabled = true;
    // Tabs 0 and 1 are fixed; 2 to 4 can be dragged and can be targets.
    t.bar.m_iFirstMovableTab = 2;
    QMimeData data;
    // The payload is empty because the bar takes its current tab as the one being dragged.
    data.setData("ob-htab", QByteArray());
    QSignalSpy dropped(&t.bar, &CHTabsWnd::tabDropped);

    // A drag from another bar: this bar runs no drag of its own.
    t.bar.m_iCurTab = 4;
    EXPECT_FALSE(DragMoveAccepted(t.bar, t.bar.m_listTabRects[2].center(), data));
    EXPECT_FALSE(Drop(t.bar, t.bar.m_listTabRects[2].center(), data));
    EXPECT_EQ(dropped.count(), 0);

    // Set by hand, because no real drag runs here; it tells the bar that the drag started on
    // itself.
    t.bar.m_bOwnDrag = true;
    // Tab 1 lies before the first movable one, so it is refused as a target and no drop tab is
    // remembered.
    EXPECT_FALSE(DragMoveAccepted(t.bar, t.bar.m_listTabRects[1].center(), data));
    EXPECT_EQ(t.bar.m_iDropTab, -1);
    EXPECT_FALSE(Drop(t.bar, t.bar.m_listTabRects[1].center(), data));
    EXPECT_EQ(dropped.count(), 0);

    EXPECT_TRUE(DragMoveAccepted(t.bar, t.bar.m_listTabRects[2].center(), data));
    EXPECT_EQ(t.bar.m_iDropTab, 2);
    EXPECT_TRUE(Drop(t.bar, t.bar.m_listTabRects[2].center(), data));
    // The two tabs change places: 4 dropped on 2 turns Two, Three, Four into Four, Three, Two. An
    // insertion would have given Four, Two, Three.
    EXPECT_EQ(t.bar.m_listNames, (QStringList{"Main", "Live", "Four", "Three", "Two"}));
    ASSERT_EQ(dropped.count(), 1);
    // The signal gives the old index first, then the new one, and the selection follows the
    // dragged tab to 2.
    EXPECT_EQ(dropped[0], (QList<QVariant>{4, 2}));
    EXPECT_EQ(t.bar.m_iCurTab, 2);
    EXPECT_EQ(t.bar.m_iDropTab, -1);

    // Onto itself.
    EXPECT_TRUE(DragMoveAccepted(t.bar, t.bar.m_listTabRects[2].center(), data));
    EXPECT_TRUE(Drop(t.bar, t.bar.m_listTabRects[2].center(), data));
    ASSERT_EQ(dropped.count(), 2);
    // A drop on the same tab leaves the order alone but is still reported, so a listener must
    // accept equal indexes.
    EXPECT_EQ(dropped[1], (QList<QVariant>{2, 2}));

    // A fixed tab is never dragged.
    t.bar.m_iCurTab = 1;
    // The target, tab 3, is movable; it is the dragged tab 1 that makes the bar refuse.
    EXPECT_FALSE(DragMoveAccepted(t.bar, t.bar.m_listTabRects[3].center(), data));
    EXPECT_EQ(dropped.count(), 2);
}

TEST(OBTabsWnd, CollapseAndExpandKeepTheTabs)
{
    FiveTabs t;  // for the skin and the host
    COBTabsWnd frame(QStringList{"Main", "Live"}, true, EA_NONE, nullptr);
    frame.resize(400, 39);
    frame.show();
    frame.m_pTabs->AddTab("Two", -1);
    QSignalSpy visible(frame.m_pTabs, &CHTabsWnd::visibleChanged);
    const QRect strip = frame.m_pTabs->GetBorderRect();
    // Near the right end of the strip sits the spot that collapses the bar; the border rectangle
    // is read first because collapsing changes the bar's height.
    Press(frame.m_pTabs, QPoint(strip.right() - 3, strip.top() + 3));
    ASSERT_EQ(visible.count(), 1);
    EXPECT_FALSE(visible[0].at(0).toBool());
    EXPECT_FALSE(frame.m_pTabs->m_bExpanded);
    EXPECT_EQ(frame.height(), 9);
    EXPECT_EQ(frame.m_pTabs->height(), 6);
    EXPECT_FALSE(frame.m_pScrollButtons->isVisible());

    // Anywhere on the grip expands.
    Press(frame.m_pTabs, QPoint(3, 2));
    EXPECT_TRUE(frame.m_pTabs->m_bExpanded);
    EXPECT_EQ(frame.height(), 39);
    EXPECT_EQ(frame.m_pTabs->height(), 37);
    EXPECT_EQ(frame.m_pTabs->m_listNames, (QStringList{"Main", "Live", "Two"}));
    EXPECT_EQ(frame.m_pTabs->m_iCurTab, 2);
}

TEST(OBTabsWnd, ScrollButtonsShowWhenTheTabsOutgrowTheFrame)
{
    UseTestSkin(1);
    COBTabsWnd frame(QString("Main"), true, EA_NONE, nullptr);
    frame.resize(300, 39);
    frame.show();
    EXPECT_FALSE(frame.m_pScrollButtons->isVisible());
    // Filling by measured width, not by a number of tabs, keeps the test independent of the font.
    // The buttons must appear on adding alone, without a resize.
    while (frame.m_pTabs->TotalWidth() <= 300)
        frame.m_pTabs->AddTab("A long tab name", -1);
    EXPECT_TRUE(frame.m_pScrollButtons->isVisible());
    frame.resize(frame.m_pTabs->TotalWidth() + 10, 39);
    EXPECT_FALSE(frame.m_pScrollButtons->isVisible());
    frame.resize(300, 39);
    EXPECT_TRUE(frame.m_pScrollButtons->isVisible());
    // Twice the frame's width gives the scroll bar more than the 100 pixels that one press moves.
    while (frame.m_pTabs->TotalWidth() <= 600)
        frame.m_pTabs->AddTab("A long tab name", -1);
    // Lets pending layout work run, so that the scroll bar's maximum is up to date before it is
    // read.
    QApplication::processEvents();

    QScrollBar* bar = frame.m_pScrollArea->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 100);
    // Adding tabs may have scrolled the view, so the count starts from a known position.
    bar->setValue(0);
    Press(frame.m_pScrollButtons, QPoint(28, 20));
    EXPECT_EQ(bar->value(), 100);
    EXPECT_TRUE(frame.m_pScrollButtons->m_bRightPressed);
    QTest::mouseRelease(frame.m_pScrollButtons, Qt::LeftButton, Qt::NoModifier, QPoint(28, 20));
    EXPECT_FALSE(frame.m_pScrollButtons->m_bRightPressed);
    // The first press goes back from 100 to 0; the second finds nothing left to scroll and must
    // stay at 0.
    Press(frame.m_pScrollButtons, QPoint(5, 20));
    Press(frame.m_pScrollButtons, QPoint(5, 20));
    EXPECT_EQ(bar->value(), 0);

    // A frame built full and shown afterwards decides on its first showing.
    COBTabsWnd late(frame.m_pTabs->m_listNames, true, EA_NONE, nullptr);
    late.resize(300, 39);
    late.show();
    EXPECT_TRUE(late.m_pScrollButtons->isVisible());

    // Removing tabs until they fit hides the buttons again.
    while (frame.m_pTabs->m_listNames.size() > 1)
        frame.m_pTabs->RemoveTab(1, false);
    // Tab 1 was removed over and over until only Main was left, which fits in 300 pixels.
    EXPECT_FALSE(frame.m_pScrollButtons->isVisible());
}
