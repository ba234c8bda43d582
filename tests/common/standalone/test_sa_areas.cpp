/*
 * Exercises the controls that split 1024 channels, two universes of 512, among stand-alone areas:
 * the plain and the draggable bar, the rows of address fields, and the dialog around them. The
 * boundaries live in the fake show's `ends`: each entry is the zero-based last channel of its
 * area, and the next area starts one channel later. The fields show the same address one-based as
 * universe and channel, so end 511 reads universe 1, channel 512. Tests fill the show first, then
 * build the widget, drive it by mouse or keys, and compare `ends` with what rows and bars display.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <memory>

#include "frame/MainWndHost.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "standalone/DynamicSaAreasCtrl.h"
#include "standalone/SaAreaWnd.h"
#include "standalone/SaAreasDlg.h"
#include "standalone/SaAreasWnd.h"
#include "standalone/SaChannelEdit.h"
#include "standalone/SaWarningWnd.h"
#include "standalone/StaticSaAreasCtrl.h"
#include "support/FakeSaShow.h"
#include "support/windows/FlatSkinKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/RecordingPaintDevice.h"
#include "support/windows/SkinKit.h"
#include "widgets/CustomButtonBox.h"

namespace {

// Counts the modified marks, so a test can tell an accepted change from one taken back.
class CAreasHost : public IMainWndHost
{
public:
    void SetModified() override { ++modified; }
    int modified = 0;
};

class SaAreasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        COBTranslate::SetLanguage(0);
        UseTestSkin(1);
        // The host pointer is global; the previous one is kept so that TearDown leaves no pointer
        // to this fixture's member behind.
        old = pMainWndHost;
        pMainWndHost = &host;
    }
    void TearDown() override
    {
        pMainWndHost = old;
        // Some tests switch the program kind, which is global too, so each test hands it back as
        // SOFT_DRAVIK.
        SetSoftwareType(SOFT_DRAVIK);
    }
    // `n` areas with the given ends.
    void Areas(int n, std::initializer_list<int> ends = {})
    {
        // One scene per area is enough to make the area exist. Entries of `ends` that get no value
        // here keep what they held.
        for (int i = 0; i < n; ++i)
            show.Add(i, QStringLiteral("S%1").arg(i));
        int i = 0;
        for (int end : ends)
            show.ends[i++] = end;
    }
    // Copies all five entries, so comparisons also cover the slots of areas that do not exist.
    std::vector<int> Ends() const { return std::vector<int>(show.ends, show.ends + 5); }
    static void Mouse(QWidget* w, QEvent::Type type, int x, Qt::MouseButtons buttons)
    {
        // Qt reports no causing button for a move, only the buttons held; a release passes
        // NoButton as held because the button is already up.
        QMouseEvent e(type, QPointF(x, 50), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // Hovers the handle, presses, moves to x and releases.
    static void DragHandle(CDynamicSaAreasCtrl* bar, int handle, int x)
    {
        // Taken before the drag starts, since the handle travels with its boundary.
        const int from = bar->HandleRect(handle).center().x();
        Mouse(bar, QEvent::MouseMove, from, Qt::NoButton);
        Mouse(bar, QEvent::MouseButtonPress, from, Qt::LeftButton);
        Mouse(bar, QEvent::MouseMove, x, Qt::LeftButton);
        Mouse(bar, QEvent::MouseButtonRelease, x, Qt::NoButton);
    }
    static void Type(CSaChannelEdit* edit, int value)
    {
        // Selecting everything makes the typed digits replace the old value instead of adding to
        // it; Return then ends the edit.
        QSpinBox* spin = edit->SpinBox();
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(value));
        QTest::keyClick(spin, Qt::Key_Return);
    }
    static QList<SPaintCall> Paint(QWidget* widget)
    {
        // Renders into a device that records the texts and pictures drawn, so tests can check them
        // without comparing pixels.
        CRecordingPaintDevice device;
        widget->render(&device);
        return device.Take();
    }

    CFakeSaShow show;
    CAreasHost host;
    IMainWndHost* old = nullptr;
};

TEST_F(SaAreasTest, OneAreaIsOneRectangleWithFixedAddresses)
{
    Areas(1, {1023});
    CStaticSaAreasCtrl bar;
    bar.resize(600, 80);
    bar.Refresh();
    EXPECT_EQ(bar.AreaRect(0), QRect(0, 0, 600, 80));
    EXPECT_TRUE(bar.AreaRect(1).isNull());

    CSaAreasWnd wnd;
    wnd.resize(400, 260);
    wnd.show();
    CSaAreaWnd* row = wnd.Row(0);
    EXPECT_TRUE(row->isVisible());
    EXPECT_FALSE(wnd.Row(1)->isVisible());
    // End 1023 is 1 * 512 + 511, hence universe 2, channel 512.
    EXPECT_EQ(std::vector<int>({row->m_uMin->value(), row->m_cMin->value(), row->m_uMax->value(), row->m_cMax->value()}),
              std::vector<int>({1, 1, 2, 512}));
    for (CSaChannelEdit* field : {row->m_uMin, row->m_cMin, row->m_uMax, row->m_cMax})
        EXPECT_FALSE(field->isEnabled());

    CDynamicSaAreasCtrl* dyn = wnd.Bar();
    // A single area has no neighbour and so no boundary: the handle is null, and a drag across the
    // bar must neither report nor change anything.
    EXPECT_TRUE(dyn->HandleRect(0).isNull());
    QSignalSpy moved(dyn, &CDynamicSaAreasCtrl::areaChanged);
    Mouse(dyn, QEvent::MouseButtonPress, 0, Qt::LeftButton);
    Mouse(dyn, QEvent::MouseMove, 200, Qt::LeftButton);
    Mouse(dyn, QEvent::MouseButtonRelease, 200, Qt::NoButton);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(show.ends[0], 1023);
}

TEST_F(SaAreasTest, UnsetEndsAreSplitEvenlyWhenTheDialogOpens)
{
    Areas(3);
    CSaAreasDlg dlg;
    EXPECT_EQ(Ends(), std::vector<int>({341, 682, 1023, 0, 0}));
    // Area 1 starts at 341 + 1 = 342 zero-based, which the field shows as 343.
    EXPECT_EQ(dlg.AreasWnd()->Row(1)->m_cMin->value(), 342 + 1);
    // Area 2 starts at channel 683, past the 512 of the first universe.
    EXPECT_EQ(dlg.AreasWnd()->Row(2)->m_uMin->value(), 2);
}

TEST_F(SaAreasTest, DraggingStopsAtTheNeighbours)
{
    struct Case { int handle; int x; std::vector<int> ends; };
    // Handle i moves ends[i]. Handle 1 pulled to the left edge stops at 341 + 1 = 342; handle 0
    // pulled beyond the right edge stops at 682 - 1 = 681.
    const Case cases[] = {
        {1, 0, {341, 342, 1023, 0, 0}},     // area B keeps one channel
        {0, 2000, {681, 682, 1023, 0, 0}},  // area B keeps one channel
    };
    for (const Case& c : cases) {
        Areas(3, {341, 682, 1023});
        CSaAreasWnd wnd;
        wnd.resize(1000, 260);
        wnd.show();
        DragHandle(wnd.Bar(), c.handle, c.x);
        EXPECT_EQ(Ends(), c.ends) << c.handle;
        // Areas() adds scenes to whatever is there, so the next case starts from an empty show.
        show.areas.clear();
    }
}

TEST_F(SaAreasTest, DraggingInsideMovesTheBoundaryAndTheRows)
{
    Areas(2, {511, 1023});
    CSaAreasWnd wnd;
    wnd.resize(1000, 260);
    wnd.show();
    CDynamicSaAreasCtrl* bar = wnd.Bar();
    const int x = bar->GetPosFromValue(0, 200);
    DragHandle(bar, 0, x);
    // The window has 1000 pixels for 1024 channels, so a position cannot name every channel. The
    // exact check therefore converts x back, and 200 is only met within 2.
    EXPECT_EQ(show.ends[0], bar->GetValueFromPos(0, x));
    EXPECT_NEAR(show.ends[0], 200, 2);
    EXPECT_EQ(wnd.Row(0)->m_cMax->value(), show.ends[0] + 1);
    // The next area starts at end + 1, and the one-based display adds another 1.
    EXPECT_EQ(wnd.Row(1)->m_cMin->value(), show.ends[0] + 2);
    // QRect::right() is the last pixel inside, so the area ends just before the boundary at x.
    EXPECT_EQ(bar->AreaRect(0).right(), x - 1);
}

TEST_F(SaAreasTest, RowFieldsMoveTheirBoundary)
{
    // The order matters: it indexes `fields` below, and values up to FIRST_UNIVERSE select row 1,
    // the others row 0.
    enum Field { FIRST_CHANNEL, FIRST_UNIVERSE, LAST_CHANNEL, LAST_UNIVERSE };
    struct Case { int end; Field field; int typed; int expected; };
    // Typing one part keeps the other. With end 300, area 1 starts at 301 in universe 1; channel 5
    // makes that address 4, so the end becomes 3. With end 800 the start is 801, universe 2
    // channel 290; universe 1 makes it 289, so the end becomes 288.
    const Case cases[] = {
        {511, FIRST_CHANNEL, 1, 511},   // the first address stays universe 2 channel 1
        {511, FIRST_CHANNEL, 5, 515},
        {300, FIRST_CHANNEL, 5, 3},
        {600, FIRST_CHANNEL, 5, 515},
        {300, LAST_CHANNEL, 20, 19},
        {800, FIRST_UNIVERSE, 1, 288},
        {300, LAST_UNIVERSE, 2, 812},
        {1000, LAST_CHANNEL, 512, 1022}, // clamped below the last area's end
    };
    for (const Case& c : cases) {
        Areas(2, {c.end, 1023});
        CSaAreasWnd wnd;
        wnd.show();
        CSaAreaWnd* row = wnd.Row(c.field <= FIRST_UNIVERSE ? 1 : 0);
        CSaChannelEdit* fields[] = {row->m_cMin, row->m_uMin, row->m_cMax, row->m_uMax};
        Type(fields[c.field], c.typed);
        EXPECT_EQ(show.ends[0], c.expected) << c.end << " " << c.field << " " << c.typed;
        // Whichever field was typed, row 1 must follow the boundary: end 511 gives 512 % 512 + 1 =
        // channel 1.
        EXPECT_EQ(wnd.Row(1)->m_cMin->value(), (show.ends[0] + 1) % 512 + 1);
        show.areas.clear();
    }
}

TEST_F(SaAreasTest, NarrowAreasDropTheirTextsAndArrows)
{
    CFlatSkin flat;
    Areas(3, {10, 600, 1023});
    CDynamicSaAreasCtrl bar;
    bar.resize(1000, 100);
    bar.Refresh();
    // Area 0 holds 11 of 1024 channels, about 11 pixels of 1000; the checks below rely on it being
    // this narrow.
    ASSERT_LT(bar.AreaRect(0).width(), 24);
    QStringList texts, pictures;
    // Both branches are cast to void because the two stream expressions have different types.
    for (const SPaintCall& call : Paint(&bar))
        call.text ? void(texts << call.string) : void(pictures << flat.NameOf(call.pixmap));
    EXPECT_FALSE(texts.contains("A"));
    EXPECT_TRUE(texts.contains("B"));
    EXPECT_TRUE(texts.contains("C"));
    EXPECT_EQ(pictures.count("icon16 44"), 1); // handle 0 has no left arrow
    // Both handles keep their right arrow, as areas B and C are wide.
    EXPECT_EQ(pictures.count("icon16 45"), 2);

    CStaticSaAreasCtrl fixed;
    fixed.resize(1000, 100);
    fixed.Refresh();
    QStringList fixedTexts;
    for (const SPaintCall& call : Paint(&fixed))
        if (call.text)
            fixedTexts << call.string;
    EXPECT_FALSE(fixedTexts.contains("A"));
    EXPECT_TRUE(fixedTexts.contains("C"));
}

TEST_F(SaAreasTest, EveryWayButOkPutsTheEndsBack)
{
    const std::function<void(CSaAreasDlg&)> closes[] = {
        [](CSaAreasDlg& d) { QTest::mouseClick(d.Buttons()->m_pCancel, Qt::LeftButton); },
        [](CSaAreasDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](CSaAreasDlg& d) { d.close(); },
    };
    for (const auto& close : closes) {
        Areas(3, {-1, -1, -1});
        CSaAreasDlg dlg;
        dlg.show();
        // Writes to the show at once, while the dialog is still open, so leaving without OK has to
        // undo it.
        dlg.AreasWnd()->UpdateArea(0, 100);
        ASSERT_EQ(show.ends[0], 100);
        close(dlg);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        // All five entries must read -1 again, including the two that Areas() does not write;
        // after OK those two are 0.
        EXPECT_EQ(Ends(), std::vector<int>({-1, -1, -1, -1, -1}));
        show.areas.clear();
    }
    EXPECT_EQ(host.modified, 0);

    Areas(3, {-1, -1, -1});
    CSaAreasDlg dlg;
    dlg.show();
    dlg.AreasWnd()->UpdateArea(0, 100);
    QTest::mouseClick(dlg.Buttons()->m_pOk, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(host.modified, 1);
    // Only the first end was changed by hand; 682 and 1023 come from the even split made on
    // opening.
    EXPECT_EQ(Ends(), std::vector<int>({100, 682, 1023, 0, 0}));
}

TEST_F(SaAreasTest, WarningStripFollowsTheShowsFlag)
{
    Areas(2);
    for (bool on : {true, false}) {
        show.multiZoneWarning = on;
        CSaAreasDlg dlg;
        // Without the flag the strip is not merely hidden: the dialog returns no widget for it.
        EXPECT_EQ(dlg.Warning() != nullptr, on);
    }
}

TEST_F(SaAreasTest, ChannelEditButtonsAlwaysReportAndSetValueNever)
{
    CSaChannelEdit edit(1, 2);
    QSignalSpy changed(&edit, &CSaChannelEdit::valueChanged);
    edit.setValue(2);
    edit.setValue(1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(edit.value(), 1);
    QTest::mouseClick(edit.UpButton(), Qt::LeftButton);
    // The value stays at 2, the upper limit, yet the click is still reported.
    QTest::mouseClick(edit.UpButton(), Qt::LeftButton); // at the top already
    QTest::mouseClick(edit.DownButton(), Qt::LeftButton);
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed[0][0].toInt(), 2);
    EXPECT_EQ(changed[1][0].toInt(), 2);
    EXPECT_EQ(changed[2][0].toInt(), 1);
}

TEST_F(SaAreasTest, EachProgramDrawsWithItsOwnSkinNumbersAndColours)
{
    struct Case { eSoftwareType kind; int frame; const char* left; const char* right; QColor b; };
    const Case cases[] = {
        {SOFT_DRAVIK, 12, "icon16 44", "icon16 45", QColor(200, 255, 200)},
        {SOFT_ORBENA, 9, "icon16 24", "icon16 25", QColor(255, 200, 255)},
    };
    CFlatSkin flat;
    Areas(2, {511, 1023});
    for (const Case& c : cases) {
        SetSoftwareType(c.kind);
        CDynamicSaAreasCtrl bar;
        bar.resize(600, 100);
        bar.Refresh();
        QStringList pictures;
        for (const SPaintCall& call : Paint(&bar))
            if (!call.text)
                pictures << flat.NameOf(call.pixmap);
        // Two wide areas share one handle, so exactly one left and one right arrow are drawn, in
        // that order.
        EXPECT_EQ(pictures, QStringList({c.left, c.right})) << c.kind;
        const QImage image = bar.grab().toImage();
        EXPECT_EQ(image.pixelColor(0, 0), flat.skins.m_listColors.value(c.frame)) << c.kind;
        const QRect b = bar.AreaRect(1);
        // Sampled two pixels inside the lower right corner of area B. Red and green alone tell the
        // programs apart: 200 and 255 against 255 and 200.
        const QColor near = image.pixelColor(b.right() - 2, b.bottom() - 2);
        EXPECT_NEAR(near.red(), c.b.red(), 4) << c.kind;
        EXPECT_NEAR(near.green(), c.b.green(), 4) << c.kind;
    }
}

TEST_F(SaAreasTest, LookAtTheAreasDialog)
{
    for (eSoftwareType kind : {SOFT_DRAVIK, SOFT_ORBENA}) {
        SetSoftwareType(kind);
        Areas(3, {200, 700, 1023});
        // Brings the warning strip into the dialog, so the scan covers it as well.
        show.multiZoneWarning = true;
        CSaAreasDlg dlg;
        dlg.resize(dlg.sizeHint());
        dlg.show();
        QApplication::processEvents(); // lays the scroll area out
        CPlaceholderScan scan;
        scan.Widget(&dlg, kind == SOFT_ORBENA ? "orbena-sa-areas" : "sa-areas");
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
        show.areas.clear();
    }
}

} // namespace
