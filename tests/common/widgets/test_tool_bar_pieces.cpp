/*
 * Checks small tool-bar and window widgets mostly by painting them into an image and reading
 * single pixels, and by sending them mouse events and counting signals. Expected colours are read
 * from the skin that UseTestSkin returns, so the tests name positions in its colour list and no
 * fixed values. The skin has to be chosen before a widget is built or painted. Solid red icons
 * make it possible to tell icon pixels from text and frame pixels.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/MenuBar.h"
#include "widgets/OBListItemDelegate.h"
#include "widgets/TBButtonStyle.h"
#include "widgets/TimeWidget.h"
#include "widgets/TitleWnd.h"
#include "widgets/ToolBarDragDrop.h"
#include "widgets/ToolBarSpacer.h"

namespace {

// A plain red icon in `dir`, for the handle to load.
QString RedIconFile(const QTemporaryDir& dir)
{
    // The file disappears with `dir`, so the caller must keep that object alive while icons are
    // loaded from it.
    const QString file = dir.filePath("icon.png");
    QPixmap red(32, 32);
    red.fill(Qt::red);
    // An empty name reports a failed save; the callers assert on it before they use the icon.
    return red.save(file) ? file : QString();
}

// Takes the global position separately, so a drag can be described in screen points while the
// window moves under the pointer. As in Qt's own events, a move names no button but has the left
// one held, and a release has none held.
void SendMouse(QWidget* w, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, local, global, type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

TEST(TimeWidget, MinutesSecondsAndHundredths)
{
    // Minutes do not roll over into hours: 3723450 ms is 3723 s, or 62 min 3 s, with 450 ms left
    // as 45 hundredths. The last digit is cut, not rounded, so 59999 gives 99 and stays below a
    // minute.
    const struct { int ms; const char* text; } rows[] = {
        {0, "00:00:00"}, {59999, "00:59:99"}, {60000, "01:00:00"}, {3723450, "62:03:45"}, {1010, "00:01:01"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(CTimeWidget::FormatTime(r.ms), r.text) << r.ms;
    UseTestSkin(1);
    CTimeWidget widget(3723450);
    EXPECT_EQ(widget.m_strTime, "62:03:45");
    EXPECT_EQ(widget.m_font.family(), "Arial");
    EXPECT_EQ(widget.m_font.pointSize(), 18);
    widget.UpdateTime(60000);
    EXPECT_EQ(widget.m_strTime, "01:00:00");
    // The text overload shows its argument as it stands, without time formatting.
    widget.UpdateTime(QStringLiteral("free text"));
    EXPECT_EQ(widget.m_strTime, "free text");
}

TEST(TitleWnd, CaptionStripInTheSkinColours)
{
    CSkinManager* skin = UseTestSkin(1);
    CTitleWnd title("Fixtures");
    EXPECT_EQ(title.height(), 20);
    title.resize(100, 20);
    const QImage image = PaintedPixels(&title);
    // Column 99 and row 19 are the last ones of the 100 by 20 strip and carry the edge colour;
    // (98, 18) lies one pixel inside both and already shows the face.
    EXPECT_EQ(image.pixel(99, 5), Rgb(skin->m_listColors[3]));
    EXPECT_EQ(image.pixel(98, 18), Rgb(skin->m_listColors[12]));
    EXPECT_EQ(image.pixel(2, 19), Rgb(skin->m_listColors[3]));
}

TEST(ToolBarDragDrop, PaintsTitleAndIconAsTheRoomAllows)
{
    UseTestSkin(1);
    QTemporaryDir dir;
    const QString iconFile = RedIconFile(dir);
    ASSERT_FALSE(iconFile.isEmpty());

    // An empty title also suppresses the icon. With both set, 42 pixels leave room for the icon
    // alone, 120 pixels show the title to its right, and without an icon the title is centred.
    const struct { const char* what; QString title; bool icon; int width; bool iconShown; bool titleRight; bool titleCentre; } rows[] = {
        {"empty title", "", false, 120, false, false, false},
        {"empty title with icon", "", true, 120, false, false, false},
        {"42 wide with icon", "Fixtures", true, 42, true, false, false},
        {"wide with icon", "Fixtures", true, 120, true, true, false},
        {"without icon", "Fixtures", false, 120, false, false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        CToolBarDragDrop drag(7, r.title);
        EXPECT_EQ(drag.height(), 16);
        if (r.icon)
            drag.SetIcon(iconFile);
        drag.resize(r.width, 16);
        const QImage image = PaintedPixels(&drag);
        // The icon starts at (2, 0) and is drawn 16 pixels wide, so (9, 8) is inside it and column
        // 18 = 2 + 16 is the first one past it.
        EXPECT_EQ(image.pixel(9, 8) == qRgb(255, 0, 0), r.iconShown);
        EXPECT_EQ(image.pixel(2, 0) == qRgb(255, 0, 0), r.iconShown);
        EXPECT_EQ(image.pixel(18, 8) == qRgb(255, 0, 0), false);
        EXPECT_EQ(HasInk(image, QRect(20, 0, r.width - 20, 16)), r.titleRight || r.titleCentre);
        // With no icon in the picture, any ink must come from a centred title, and an empty title
        // leaves the handle bare.
        if (!r.iconShown) {
            EXPECT_EQ(HasInk(image, image.rect()), r.titleCentre);
        }
    }
    CToolBarDragDrop drag(7, "x");
    QSignalSpy spy(&drag, &CToolBarDragDrop::startDrag);
    // The right button starts a drag as well, and the signal carries the id given to the
    // constructor.
    QTest::mousePress(&drag, Qt::RightButton);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 7);
}

// A title wider than its handle (a long word in a narrow live panel) shows its start and an
// ellipsis, with or without the icon, and the whole title as the tool tip.
TEST(ToolBarDragDrop, ALongTitleEndsInAnEllipsis)
{
    UseTestSkin(1);
    QTemporaryDir dir;
    const QString iconFile = RedIconFile(dir);
    ASSERT_FALSE(iconFile.isEmpty());
    for (const bool icon : {true, false}) {
        SCOPED_TRACE(icon);
        CToolBarDragDrop drag(7, QStringLiteral("x"));
        if (icon)
            drag.SetIcon(iconFile);
        drag.SetTitle(QStringLiteral("Geschwindigkeit"));
        EXPECT_EQ(drag.toolTip(), "Geschwindigkeit");
        // The icon takes the first 20 of the 64 pixels, which leaves 44 for the title.
        const int room = icon ? 44 : 64;
        drag.resize(64, 16);
        // Text widths depend on the font in use. If the title fitted, the ink checks below would
        // pass without an ellipsis being needed.
        ASSERT_GT(drag.fontMetrics().horizontalAdvance(drag.m_strTitle), room);
        // Drawn alone: the ink of the shown text ends inside the handle, with its last pixels
        // column left empty, as an elided text does and a clipped one does not.
        const QImage image = PaintedPixels(&drag);
        EXPECT_FALSE(HasInk(image, QRect(63, 0, 1, 16)));
        EXPECT_TRUE(HasInk(image, QRect(icon ? 20 : 0, 0, 16, 16)));
    }
}

TEST(ToolBarSpacer, DragMovesTheWindowUnlessMaximized)
{
    UseTestSkin(1);
    QWidget window;
    window.move(100, 80);
    // The window is the parent: it is what the drag moves, and it deletes the spacer.
    auto* spacer = new CToolBarSpacer("Title", &window);
    ASSERT_NE(spacer->m_pLabel, nullptr);
    EXPECT_EQ(spacer->m_pLabel->text(), "Title");
    EXPECT_EQ(spacer->height(), 16);
    spacer->move(0, 0);
    const QPoint press(5, 5);
    const QPoint global = spacer->mapToGlobal(press);
    SendMouse(spacer, QEvent::MouseButtonPress, press, global);
    EXPECT_TRUE(spacer->m_bDragging);
    SendMouse(spacer, QEvent::MouseMove, press + QPoint(30, 20), global + QPoint(30, 20));
    // The pointer went by (30, 20), so the window goes from (100, 80) to (130, 100).
    EXPECT_EQ(window.pos(), QPoint(130, 100));
    SendMouse(spacer, QEvent::MouseMove, press + QPoint(-10, 5), global + QPoint(-10, 5));
    // The shift counts from the press, not from the last move: (100, 80) + (-10, 5) = (90, 85).
    // Adding it to (130, 100) would give (120, 105).
    EXPECT_EQ(window.pos(), QPoint(90, 85));
    SendMouse(spacer, QEvent::MouseButtonRelease, press, global);
    EXPECT_FALSE(spacer->m_bDragging);
    SendMouse(spacer, QEvent::MouseMove, press + QPoint(50, 50), global + QPoint(50, 50));
    EXPECT_EQ(window.pos(), QPoint(90, 85));

    // A maximized window must stay put, so a press there may not even begin a drag.
    window.setWindowState(Qt::WindowMaximized);
    const QPoint before = window.pos();
    SendMouse(spacer, QEvent::MouseButtonPress, press, global);
    EXPECT_FALSE(spacer->m_bDragging);
    SendMouse(spacer, QEvent::MouseMove, press + QPoint(30, 20), global + QPoint(30, 20));
    EXPECT_EQ(window.pos(), before);
    QSignalSpy spy(spacer, &CToolBarSpacer::maximize);
    // The double click is reported while the window is maximized too, which lets the same gesture
    // lead back to the normal size.
    QTest::mouseDClick(spacer, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);

    CToolBarSpacer bare("", &window);
    EXPECT_EQ(bare.m_pLabel, nullptr);
}

TEST(MenuBar, RightClickOnTheFreeAreaAsksForTheMenu)
{
    UseTestSkin(1);
    CMenuBar bar;
    QAction* action = bar.addAction("Act");
    // At 200 pixels the bar is far wider than its one short entry, so x = 190 falls on the free
    // area.
    bar.resize(200, 30);
    bar.show();
    QSignalSpy menu(&bar, &CMenuBar::menuBar);
    QSignalSpy triggered(action, &QAction::triggered);
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(190, 15));
    EXPECT_EQ(menu.count(), 0);
    QTest::mouseClick(&bar, Qt::RightButton, Qt::NoModifier, QPoint(190, 15));
    EXPECT_EQ(menu.count(), 1);
    QWidget* button = bar.widgetForAction(action);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(triggered.count(), 1);
    // A click on the entry triggers its action and must not ask for the menu again.
    EXPECT_EQ(menu.count(), 1);
}

namespace {

// A 24-pixel tool button with a solid red icon drawn by the tool-bar style in skin `n`.
QImage ToolButton(int n, bool enabled, bool checked, bool down = false)
{
    UseTestSkin(n);
    // Declared before the button so that it is destroyed after it: setStyle does not take
    // ownership, and the button uses the style to the end.
    CTBButtonStyle style;
    QToolButton button;
    button.setStyle(&style);
    QPixmap red(16, 16);
    red.fill(Qt::red);
    button.setIcon(QIcon(red));
    button.setIconSize(QSize(16, 16));
    button.setFixedSize(24, 24);
    button.setCheckable(true);
    button.setChecked(checked);
    button.setDown(down);
    button.setEnabled(enabled);
    return PaintedPixels(&button);
}

} // namespace

TEST(TBButtonStyle, IconOnlyDarkenedWhenDisabledInSkinTwoAndFramedWhenOn)
{
    // A 16-pixel icon centred in 24 pixels starts at (24 - 16) / 2 = 4. So (4, 4) is red, while
    // (3, 3) and (1, 1) stay transparent.
    const QImage plain = ToolButton(1, true, false);
    EXPECT_EQ(plain.pixel(12, 12), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(plain.pixel(1, 1)), 0) << "no face, no frame";
    EXPECT_EQ(plain.pixel(4, 4), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(plain.pixel(3, 3)), 0);
    const QImage down = ToolButton(1, true, false, true);
    EXPECT_EQ(qAlpha(down.pixel(4, 4)), 0) << "pressed: one pixel right and down";
    EXPECT_EQ(down.pixel(5, 5), qRgb(255, 0, 0));

    const QColor off1(ToolButton(1, false, false).pixel(12, 12));
    const QColor off2(ToolButton(2, false, false).pixel(12, 12));
    const QColor off3(ToolButton(3, false, false).pixel(12, 12));
    EXPECT_EQ(off1, off3);
    // Skins 1 and 3 show the disabled icon alike; skin 2 darkens it further. The transparent pixel
    // at (2, 2) shows that the darkening is not laid over the whole button.
    EXPECT_LT(off2.lightness(), off1.lightness());
    EXPECT_EQ(qAlpha(ToolButton(2, false, false).pixel(2, 2)), 0) << "only the icon darkens";

    // Pairs each skin with the position of its frame colour in the skin's colour list; skin 2 is
    // the one that differs.
    const struct { int skin; int color; } rows[] = {{1, 8}, {2, 15}, {3, 8}, {4, 8}};
    for (const auto& r : rows) {
        const QImage on = ToolButton(r.skin, true, true);
        const QRgb frame = Rgb(UseTestSkin(r.skin)->m_listColors[r.color]);
        // The four corners and a point on the top side pin the frame to 1 through 21, and (22, 22)
        // below must lie outside it.
        for (QPoint p : {QPoint(1, 1), QPoint(21, 1), QPoint(1, 21), QPoint(21, 21), QPoint(12, 1)})
            EXPECT_EQ(on.pixel(p), frame) << "skin " << r.skin << " at " << p.x() << "," << p.y();
        EXPECT_EQ(qAlpha(on.pixel(22, 22)), 0);
    }
}

TEST(OBListItemDelegate, SelectedRowFramedInTheHighlightColour)
{
    for (int n : {1, 2}) {
        CSkinManager* skin = UseTestSkin(n);
        const QRgb frame = Rgb(skin->m_listColors[15]);
        QListWidget list;
        // The view does not own its delegate, so the list is also made the parent that deletes it.
        list.setItemDelegate(new COBListItemDelegate(&list));
        list.addItems({"one", "two", "three"});
        list.resize(160, 120);
        list.show();
        list.setCurrentRow(1);
        const QRect selected = list.visualItemRect(list.item(1));
        const QRect plain = list.visualItemRect(list.item(0));
        const QImage image = Grabbed(list.viewport());
        const int y = selected.center().y();
        // The frame runs three pixels inside the row's left and right ends and one below its top.
        // Eight pixels in, the colour must be gone again, which tells an outline from a filled
        // row.
        EXPECT_EQ(image.pixel(selected.left() + 3, y), frame) << n;
        EXPECT_EQ(image.pixel(selected.right() - 3, y), frame) << n;
        EXPECT_EQ(image.pixel(selected.center().x(), selected.top() + 1), frame) << n;
        EXPECT_NE(image.pixel(plain.left() + 3, plain.center().y()), frame) << n;
        EXPECT_NE(image.pixel(selected.left() + 8, y), frame) << n;
    }
}
