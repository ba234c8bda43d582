/*
 * Tests a vertical strip of tabs through its public calls, through mouse events sent to it and
 * through its painted pixels. Visible tabs are stacked in slots 40 pixels high, so a y position
 * divided by 40 gives the slot that an event hits. Hiding, showing and pressing tabs move the
 * current tab, and the signal spies check which of those changes are announced. Several tests read
 * or set the strip's members directly to reach a state without waiting for timers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/VTabsWnd.h"

namespace {

// A move names no button but keeps it held, and a release holds none, as Qt reports them. The
// global position is derived from the local one.
void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    const Qt::MouseButton which = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, at, w->mapToGlobal(at), which, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A strip of five tool tabs, as the tool-window host adds them.
struct Strip
{
    explicit Strip(int nSkin = 1)
    {
        // The skin comes before the strip because it decides the strip's width: 47 pixels in skin
        // 1 and 54 in skin 2.
        UseTestSkin(nSkin);
        strip = new CVTabsWnd(nullptr);
        for (int i = 0; i < 5; i++) {
            QPixmap on(32, 32), off(32, 32);
            on.fill(Qt::red);
            off.fill(Qt::blue);
            strip->AddTab(on, off, QString("Tool %1").arg(i));
        }
        // Five tabs fill 200 of the 300 pixels, which leaves an empty area below them for the
        // tests to point at.
        strip->resize(strip->width(), 300);
    }
    ~Strip() { delete strip; }
    CVTabsWnd* strip;
};

} // namespace

TEST(VTabsWnd, HiddenTabsCloseUpAndHandOverTheCurrentTab)
{
    Strip s;
    EXPECT_EQ(s.strip->width(), 47);
    s.strip->SetTabVisible(1, false);
    EXPECT_EQ(s.strip->m_listTabRects[1], QRect(0, 0, 0, 0));
    // Tab 2 moves up into the slot of the hidden tab 1. The two points are inclusive corners, so
    // 40 to 79 is 40 pixels.
    EXPECT_EQ(s.strip->m_listTabRects[2], QRect(QPoint(2, 40), QPoint(46, 79)));

    QSignalSpy changed(s.strip, &CVTabsWnd::tabChanged);
    QSignalSpy empty(s.strip, &CVTabsWnd::tabEmpty);
    s.strip->SetTabVisible(1, true);
    s.strip->SetTabVisible(0, false);
    EXPECT_EQ(s.strip->m_iCurTab, 1);  // showing makes current, hiding hands over
    changed.clear();
    // Set directly, so no signal comes from it. Hiding tab 3 then hands over to tab 1, the first
    // one still visible, as tab 0 is hidden.
    s.strip->m_iCurTab = 3;
    s.strip->SetTabVisible(3, false);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0].at(0).toInt(), 1);

    // Hiding 1 hands over to 2, and hiding 2 hands over to 4. With the earlier change that makes
    // three signals, and hiding 4 leaves no tab to announce.
    for (int i : {1, 2, 4})
        s.strip->SetTabVisible(i, false);
    EXPECT_EQ(empty.count(), 1);
    EXPECT_EQ(changed.count(), 3);  // the last hide emits only tabEmpty
    changed.clear();
    s.strip->SetTabVisible(4, true);
    EXPECT_EQ(s.strip->m_iCurTab, 4);
    EXPECT_EQ(s.strip->m_listTabRects[4], QRect(QPoint(2, 0), QPoint(46, 39)));
    // A tab shown in an empty strip becomes current and takes the first slot, without a tabChanged
    // signal.
    EXPECT_EQ(changed.count(), 0);
    s.strip->SetTabVisible(9, false);
    // The one signal is the earlier tabEmpty: an index past the last tab is ignored.
    EXPECT_EQ(changed.count() + empty.count(), 1);
}

TEST(VTabsWnd, SkinTwoIsWiderAndPaintsThePictures)
{
    Strip s(2);
    EXPECT_EQ(s.strip->width(), 54);
    EXPECT_EQ(s.strip->m_listTabRects[1], QRect(QPoint(2, 40), QPoint(53, 79)));
    const QImage image = PaintedPixels(s.strip);
    EXPECT_EQ(image.pixel(12 + 10, 6), QColor(Qt::red).rgb());        // current: first picture
    EXPECT_EQ(image.pixel(12 + 10, 40 + 6), QColor(Qt::blue).rgb());  // others: second
}

TEST(VTabsWnd, RightPressSelectsThenOffersDetach)
{
    Strip s;
    QSignalSpy changed(s.strip, &CVTabsWnd::tabChanged);
    QSignalSpy detached(s.strip, &CVTabsWnd::tabDetached);
    QStringList entries;
    // Queued before the press, because the menu keeps the press handler busy until it closes. The
    // timer fires inside the menu's event loop, reads the entries and picks the first one.
    QTimer::singleShot(0, [&]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            entries << a->text();
        EXPECT_EQ(changed.count(), 1);  // selected before the menu opened
        menu->setActiveAction(menu->actions().value(0));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // y = 100 lies in the third slot, 80 to 119, which is tab 2.
    Send(s.strip, QEvent::MouseButtonPress, QPoint(20, 100), Qt::RightButton);
    EXPECT_EQ(entries, QStringList{"Detach"});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0].at(0).toInt(), 2);
    ASSERT_EQ(detached.count(), 1);
    EXPECT_EQ(detached[0].at(0).toInt(), 2);
    // The menu takes the mouse over, so the strip must not go on waiting for a release.
    EXPECT_FALSE(s.strip->m_bPressed);
}

TEST(VTabsWnd, DraggingATabOutDetachesIt)
{
    for (bool outside : {true, false}) {
        SCOPED_TRACE(outside);
        Strip s;
        s.strip->show();
        QSignalSpy detached(s.strip, &CVTabsWnd::tabDetached);
        Send(s.strip, QEvent::MouseButtonPress, QPoint(20, 60));
        // Ten pixels from the press are enough to start the drag, although the pointer is still on
        // the strip.
        Send(s.strip, QEvent::MouseMove, QPoint(30, 60));
        EXPECT_TRUE(s.strip->m_bDragging);
        EXPECT_EQ(s.strip->cursor().shape(), Qt::BitmapCursor);
        // Both passes leave the 47-pixel strip here, so the place of the release alone decides: x
        // = 120 detaches, while coming back to x = 20 does not.
        Send(s.strip, QEvent::MouseMove, QPoint(80, 60));
        const QPoint release = outside ? QPoint(120, 60) : QPoint(20, 150);
        Send(s.strip, QEvent::MouseButtonRelease, release);
        EXPECT_FALSE(s.strip->m_bDragging);
        EXPECT_FALSE(s.strip->m_bPressed);
        EXPECT_EQ(s.strip->cursor().shape(), Qt::ArrowCursor);
        ASSERT_EQ(detached.count(), outside ? 1 : 0);
        if (outside) {
            EXPECT_EQ(detached[0].at(0).toInt(), 1);
        }
    }
}

TEST(VTabsWnd, ToolTipIsDueOnlyWhileResting)
{
    Strip s;
    // No tab has been hovered yet, so there is nothing to show.
    s.strip->ShowToolTip();
    EXPECT_FALSE(s.strip->m_bToolTipShown);
    Send(s.strip, QEvent::MouseMove, QPoint(20, 130));
    EXPECT_TRUE(s.strip->m_bToolTipPending);
    EXPECT_EQ(s.strip->m_iHoverTab, 3);
    // Called directly in place of waiting for the delay.
    s.strip->ShowToolTip();
    EXPECT_TRUE(s.strip->m_bToolTipShown);
    // The next move only hides it.
    Send(s.strip, QEvent::MouseMove, QPoint(20, 260));
    EXPECT_FALSE(s.strip->m_bToolTipShown);
    EXPECT_TRUE(s.strip->m_bToolTipPending);
    // y = 260 is below the last tab, which ends at 199, so this second move leaves no tip due.
    Send(s.strip, QEvent::MouseMove, QPoint(20, 260));
    EXPECT_FALSE(s.strip->m_bToolTipPending);
}

TEST(VTabsWnd, PaintOpensThePanelEdgeAtTheCurrentTab)
{
    const auto* skin = UseTestSkin(1);
    const QRgb edge = skin->m_listColors[47].rgb();
    {
        Strip s;
        s.strip->m_iCurTab = 1;
        const QImage image = PaintedPixels(s.strip);
        // The edge is drawn in the fifth column from the right, 47 - 5 = 42. It is broken beside
        // tab 1, from 40 to 79, and so missing at y = 60.
        const int x = s.strip->width() - 5;
        EXPECT_EQ(image.pixel(x, 20), edge);
        EXPECT_NE(image.pixel(x, 60), edge);
        EXPECT_EQ(image.pixel(x, 100), edge);
    }
    // Without tabs there is no current one to open the edge for, so the line runs the full height,
    // and the bottom row is drawn in the same colour.
    CVTabsWnd none(nullptr);
    none.resize(47, 100);
    const QImage image = PaintedPixels(&none);
    for (int y : {0, 20, 60, 99})
        EXPECT_EQ(image.pixel(42, y), edge) << y;
    EXPECT_EQ(image.pixel(10, 99), edge);
}
