/*
 * Drives the universe picker and the channel-page picker with mouse events at widget coordinates,
 * then compares their rectangles, page starts and emitted signals. Mouse input goes through Send,
 * so a press and its release can also be aimed at different points. Universes and channels are
 * counted from zero in the values checked here. The channel-page picker takes its starting page
 * size from the global pIniFile, so StoredPageSize has to be in place before that picker is built.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "frame/IniFile.h"
#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/GetNbChannelsCtrl.h"
#include "widgets/SelUniverseCtrl.h"

namespace {

void Send(QWidget* w, QEvent::Type type, QPoint at)
{
    // Qt's buttons() describes the state after the event, so a release of the left button must
    // report no button held, while a press reports the left one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void Click(QWidget* w, QPoint at)
{
    Send(w, QEvent::MouseButtonPress, at);
    Send(w, QEvent::MouseButtonRelease, at);
}

// The settings object with a stored page size, for the channel-page picker.
struct StoredPageSize
{
    // Members are initialised in declaration order, so the former pointer is captured before the
    // temporary settings object is built.
    explicit StoredPageSize(int n) : old(pIniFile), ini(QStringLiteral("pickers-test.ini"))
    {
        ini.m_iNbChannels = n;
        pIniFile = &ini;
    }
    // The body runs before ini is destroyed, so the global does not point at a dead object.
    // Declare the picker after this object, so that it goes first.
    ~StoredPageSize() { pIniFile = old; }
    CIniFile* old;
    CIniFile ini;
};

} // namespace

TEST(SelUniverseCtrl, GeometryAndRange)
{
    UseTestSkin(1);
    CSelUniverseCtrl large(true, 200, nullptr);
    // A request for 200 universes is cut to 128.
    EXPECT_EQ(large.m_nUniverses, 128);
    EXPECT_EQ(large.size(), QSize(108, 266));
    EXPECT_EQ(large.m_listRects.size(), 32);
    // Cells are 24 pixels square on a pitch of 26, four to a row from (3, 32). Cell 31 is column 3
    // of row 7: 3 + 3 x 26 = 81 and 32 + 7 x 26 = 214.
    EXPECT_EQ(large.m_listRects[31], QRect(QPoint(81, 214), QPoint(104, 237)));
    large.resize(108, 266);
    EXPECT_EQ(large.m_rectPrev, QRect(QPoint(0, 240), QPoint(53, 265)));
    EXPECT_EQ(large.m_rectNext, QRect(QPoint(53, 240), QPoint(106, 265)));
    CSelUniverseCtrl small(false, 4, nullptr);
    EXPECT_EQ(small.size(), QSize(108, 162));
    EXPECT_EQ(small.m_listRects[5], QRect(QPoint(29, 58), QPoint(52, 81)));
}

TEST(SelUniverseCtrl, PagesAndChoices)
{
    const auto* skin = UseTestSkin(1);
    CSelUniverseCtrl picker(false, 20, nullptr);
    picker.resize(108, 162);
    QSignalSpy chosen(&picker, &CSelUniverseCtrl::universeChanged);
    const QPoint prev = picker.m_rectPrev.center();
    const QPoint next = picker.m_rectNext.center() + QPoint(3, 0);

    Click(&picker, picker.m_listRects[0].center());  // the current one
    EXPECT_EQ(chosen.count(), 0);
    // Paging wraps over all 128 universes, not over the 20 this picker was given: back from 0
    // lands on 128 - 16 = 112, and the next step forward returns to 0.
    Click(&picker, prev);
    EXPECT_EQ(picker.m_iFirst, 112);  // the page from universe 113
    Click(&picker, next);
    EXPECT_EQ(picker.m_iFirst, 0);
    Click(&picker, next);
    EXPECT_EQ(picker.m_iFirst, 16);
    EXPECT_EQ(chosen.count(), 0);

    // Page 2: 17 to 20 filled, 21 to 32 unfilled and dead.
    const QImage image = PaintedPixels(&picker);
    const QRgb outline = skin->m_listColors[12].rgb();
    EXPECT_NE(image.pixel(picker.m_listRects[3].topLeft() + QPoint(2, 2)), image.pixel(5, 145));
    EXPECT_EQ(image.pixel(picker.m_listRects[4].topLeft() + QPoint(2, 2)), skin->m_listColors[3].rgb());
    EXPECT_EQ(image.pixel(picker.m_listRects[4].topLeft()), outline);
    for (int i = 4; i < 16; i++)
        Click(&picker, picker.m_listRects[i].center());
    EXPECT_EQ(chosen.count(), 0);
    Click(&picker, picker.m_listRects[3].center());
    ASSERT_EQ(chosen.count(), 1);
    // The signal carries the zero-based universe: page start 16 plus cell 3 gives 19, the
    // twentieth and last one that exists.
    EXPECT_EQ(chosen[0].at(0).toInt(), 19);
    EXPECT_EQ(picker.m_iCurrent, 19);
    Click(&picker, next);
    EXPECT_EQ(picker.m_iCurrent, 19);  // turning pages chooses nothing
}

TEST(SelUniverseCtrl, CaptionEmitsOnReleaseOverIt)
{
    UseTestSkin(1);
    CSelUniverseCtrl picker(true, 8, nullptr);
    QSignalSpy pressed(&picker, &CSelUniverseCtrl::buttonPressed);
    // (50, 10) lies above the first row of cells, which starts at y 32. The release at y 100 is
    // off the caption, so it clears the pressed state without a signal.
    Send(&picker, QEvent::MouseButtonPress, QPoint(50, 10));
    EXPECT_TRUE(picker.m_bHeaderDown);
    Send(&picker, QEvent::MouseButtonRelease, QPoint(50, 100));
    EXPECT_FALSE(picker.m_bHeaderDown);
    EXPECT_EQ(pressed.count(), 0);
    Click(&picker, QPoint(50, 10));
    EXPECT_EQ(pressed.count(), 1);
}

TEST(GetNbChannelsCtrl, PagesThroughTheUniverse)
{
    UseTestSkin(1);
    StoredPageSize stored(64);
    CGetNbChannelsCtrl picker(nullptr);
    EXPECT_EQ(picker.size(), QSize(108, 105));
    QSignalSpy pages(&picker, &CGetNbChannelsCtrl::pageChanged);
    const QPoint prev(20, 90), next(80, 90);

    picker.m_pSpinBox->setValue(100);
    Click(&picker, next);
    ASSERT_EQ(pages.count(), 1);
    // The arguments are the first channel and the page size. The spin box already says 100, but
    // paging keeps the old step of 64 until Apply is pressed, which also goes back to channel 0.
    EXPECT_EQ(pages[0], (QList<QVariant>{64, 64}));  // typed, not applied
    QTest::mousePress(picker.m_pApply, Qt::LeftButton);
    QTest::mouseRelease(picker.m_pApply, Qt::LeftButton);
    ASSERT_EQ(pages.count(), 2);
    EXPECT_EQ(pages[1], (QList<QVariant>{0, 100}));
    pages.clear();
    for (int i = 0; i < 6; i++)
        Click(&picker, next);
    // Six clicks give five pages: 100, 200, 300, 400 and 500. The last holds 512 - 500 = 12
    // channels, and the sixth click finds nothing beyond it.
    ASSERT_EQ(pages.count(), 5);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(pages[i], (QList<QVariant>{100 * (i + 1), 100})) << i;
    EXPECT_EQ(pages[4], (QList<QVariant>{500, 12}));
    Click(&picker, prev);
    // Going back from the short page restores the full size of 100.
    EXPECT_EQ(pages.last(), (QList<QVariant>{400, 100}));

    picker.m_pSpinBox->setValue(512);
    picker.Apply();
    pages.clear();
    Click(&picker, next);
    Click(&picker, prev);
    // One page of 512 covers the universe, so neither direction has anywhere to go, yet both
    // buttons must come up again.
    EXPECT_EQ(pages.count(), 0);
    EXPECT_FALSE(picker.m_bPrevDown || picker.m_bNextDown);
}

TEST(GetNbChannelsCtrl, StoredPageSizeIsUsedWithinSaneBounds)
{
    UseTestSkin(1);
    // Zero and negative sizes fall back to 32 and 1000 is cut to 512. A stored 16 is used as it
    // is, although the spin box shows 32 for it.
    const struct { int stored, used, shown; } rows[] = {
        {16, 16, 32}, {0, 32, 32}, {-5, 32, 32}, {1000, 512, 512}, {128, 128, 128},
    };
    for (const auto& r : rows) {
        StoredPageSize stored(r.stored);
        CGetNbChannelsCtrl picker(nullptr);
        EXPECT_EQ(picker.m_nChan, r.used) << r.stored;
        EXPECT_EQ(picker.m_pSpinBox->value(), r.shown) << r.stored;
    }
    StoredPageSize stored(16);
    CGetNbChannelsCtrl picker(nullptr);
    QSignalSpy pages(&picker, &CGetNbChannelsCtrl::pageChanged);
    Click(&picker, QPoint(80, 90));
    ASSERT_EQ(pages.count(), 1);
    // The step is the stored 16, not the 32 in the spin box.
    EXPECT_EQ(pages[0], (QList<QVariant>{16, 16}));
}
