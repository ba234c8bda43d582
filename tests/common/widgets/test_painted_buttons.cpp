/*
 * Checks small painted controls by pressing them with simulated mouse events and reading back the
 * pixels they draw. The preset-mode tests feed the control its edit mode through the global
 * pShowQuery, which a scoped object sets and clears, so each row and the later test without a show
 * start from null. The painting tests load skin 1 first, because the expected colours and icons
 * are taken from that manager. The last test follows presses and releases through the signals and
 * the controls' public state.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "frame/ShowQuery.h"
#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBButton.h"
#include "widgets/OnOffCtrl.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace {

// Installs itself as the global show query for its lifetime. The destructor sets null rather than
// the former value, so two of them must not overlap.
class FixedEditMode : public IShowQuery
{
public:
    explicit FixedEditMode(int mode) : m_mode(mode) { pShowQuery = this; }
    ~FixedEditMode() override { pShowQuery = nullptr; }
    int GetEditChanMode() const override { return m_mode; }

private:
    int m_mode;
};

// NONE expects no signal at all; ACTIVE and INACTIVE expect one whose argument is true or false.
enum Signal { NONE, ACTIVE, INACTIVE };

} // namespace

TEST(PresetModeCtrl, PressesFollowTheEditModeTable)
{
    UseTestSkin(1);
    const Qt::MouseButton L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;
    // A row reads: edit mode, mode before the press, button, mode after it, signal. Mode 1 is off,
    // 0 on, 3 live, 2 "0/1" and 4 "Fx"; so {3, 2, R, 1, INACTIVE} is a right press on "0/1" that
    // goes off and signals false.
    const struct { int edit; int mode; Qt::MouseButton button; int next; Signal signal; } rows[] = {
        // E = 0: on and off toggle; "0/1" goes on with left or middle, off with right.
        {0, 0, L, 1, INACTIVE}, {0, 1, L, 0, ACTIVE}, {0, 3, R, 0, ACTIVE},
        {0, 2, L, 0, ACTIVE}, {0, 2, M, 0, ACTIVE}, {0, 2, R, 1, INACTIVE},
        // E = 1: always off; already off repaints without a signal.
        {1, 1, L, 1, NONE}, {1, 1, R, 1, NONE}, {1, 0, L, 1, INACTIVE}, {1, 2, R, 1, INACTIVE},
        {1, 3, L, 1, INACTIVE},
        // Other edit modes: live and off toggle; "0/1" goes live with left, off with right.
        {3, 3, L, 1, INACTIVE}, {3, 1, L, 3, ACTIVE}, {3, 0, R, 3, ACTIVE},
        {3, 2, L, 3, ACTIVE}, {3, 2, R, 1, INACTIVE}, {2, 1, L, 3, ACTIVE}, {2, 3, R, 1, INACTIVE},
        // "Fx" ignores every press.
        {0, 4, L, 4, NONE}, {1, 4, R, 4, NONE}, {3, 4, L, 4, NONE},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(QString("E %1, mode %2, button %3").arg(r.edit).arg(r.mode).arg(int(r.button)).toStdString());
        FixedEditMode edit(r.edit);
        CPresetModeCtrl ctrl;
        ctrl.resize(40, 22);
        ctrl.m_nMode = r.mode;
        QSignalSpy spy(&ctrl, &CPresetModeCtrl::modeChanged);
        QTest::mousePress(&ctrl, r.button, Qt::NoModifier, QPoint(10, 10));
        EXPECT_EQ(ctrl.m_nMode, r.next);
        if (r.signal == NONE) {
            EXPECT_EQ(spy.count(), 0);
        } else {
            // Asserted, since the next line reads the first signal.
            ASSERT_EQ(spy.count(), 1);
            EXPECT_EQ(spy[0][0].toBool(), r.signal == ACTIVE);
        }
    }
}

TEST(PresetModeCtrl, WithoutAShowTheEditModeIsThree)
{
    UseTestSkin(1);
    // A query left behind by an earlier test would decide the edit mode here.
    ASSERT_EQ(pShowQuery, nullptr);
    CPresetModeCtrl ctrl;
    EXPECT_EQ(ctrl.m_nMode, 1);
    EXPECT_EQ(ctrl.height(), 22);
    QSignalSpy spy(&ctrl, &CPresetModeCtrl::modeChanged);
    // The default mode 1 goes to 3 with a true signal, the same result as the table's row {3, 1,
    // L, 3, ACTIVE}.
    QTest::mousePress(&ctrl, Qt::LeftButton);
    EXPECT_EQ(ctrl.m_nMode, 3);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy[0][0].toBool());
}

TEST(PaintedButtons, FaceGradientAndFrameInTheSkinColours)
{
    CSkinManager* skin = UseTestSkin(1);
    const QRgb top = Rgb(skin->m_listColors[6]), bottom = Rgb(skin->m_listColors[7]);
    const QRgb frame = Rgb(skin->m_listColors[12]);
    COBButton button("Go");
    COnOffCtrl onOff;
    CPresetModeCtrl mode;
    CSliderTriggerCtrl trigger;
    // frameBottom is the frame's lowest row. The trigger's frame reaches the last row (18 of 19),
    // whereas the others leave one row of bare gradient under it.
    struct { QWidget* widget; int height; int frameBottom; } rows[] = {
        {&button, 30, 28}, {&onOff, 19, 17}, {&mode, 22, 20}, {&trigger, 19, 18},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.widget->metaObject()->className());
        // Read before the resize, so this is the height the control gives itself.
        EXPECT_EQ(r.widget->height(), r.height);
        EXPECT_EQ(r.widget->focusPolicy(), Qt::NoFocus);
        r.widget->resize(80, r.height);
        const QImage image = PaintedPixels(r.widget);
        const int w = 80, h = r.height;
        // The last column lies outside the frame: it shows the bare gradient.
        EXPECT_TRUE(Near(image.pixel(w - 1, 0), top)) << QColor(image.pixel(w - 1, 0)).name().toStdString();
        EXPECT_EQ(image.pixel(w - 1, h - 1), bottom);
        for (QPoint p : {QPoint(0, 0), QPoint(w - 2, 0), QPoint(0, r.frameBottom), QPoint(w - 2, r.frameBottom),
                         QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w - 2, h / 2), QPoint(3, r.frameBottom)})
            EXPECT_EQ(image.pixel(p), frame) << p.x() << "," << p.y();
        // True for the three whose frame ends a row early, such as 28 < 29 for the button; the
        // trigger has 18 and 18.
        if (r.frameBottom < h - 1) {
            EXPECT_EQ(image.pixel(3, h - 1), bottom);
        }
    }
}

TEST(PaintedButtons, SliderTriggerShowsTheMarksOfItsBindings)
{
    CSkinManager* skin = UseTestSkin(1);
    const QImage dmx = skin->m_listIcons16[CSliderTriggerCtrl::ICON_DMX].toImage();
    const QImage midi = skin->m_listIcons16[CSliderTriggerCtrl::ICON_MIDI].toImage();
    CSliderTriggerCtrl ctrl;
    ctrl.resize(60, 19);
    // The right mark starts at 60 - 21 = 39 and a lone one at (60 - 16) / 2 = 22.
    const QPoint left(4, 2), right(60 - 21, 2), centre(22, 2);
    const struct { bool dmx, midi; QImage picture1; QPoint at1; QImage picture2; QPoint at2; } rows[] = {
        {true, true, dmx, left, midi, right},
        {true, false, dmx, centre, QImage(), QPoint()},
        {false, true, midi, centre, QImage(), QPoint()},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(QString("dmx %1 midi %2").arg(r.dmx).arg(r.midi).toStdString());
        ctrl.m_bDmx = r.dmx;
        ctrl.m_bMidi = r.midi;
        const QImage image = PaintedPixels(&ctrl);
        EXPECT_TRUE(ShowsPicture(image, r.picture1, r.at1));
        if (!r.picture2.isNull()) {
            EXPECT_TRUE(ShowsPicture(image, r.picture2, r.at2));
        }
        // With one binding the other mark must be absent; with both, the centre must stay free of
        // the MIDI mark.
        EXPECT_FALSE(ShowsPicture(image, r.dmx ? midi : dmx, centre));
    }
    // Neither: no mark anywhere, the text "..." in the middle.
    ctrl.m_bDmx = ctrl.m_bMidi = false;
    const QImage image = PaintedPixels(&ctrl);
    for (QPoint at : {left, right, centre}) {
        EXPECT_FALSE(ShowsPicture(image, dmx, at));
        EXPECT_FALSE(ShowsPicture(image, midi, at));
    }
    const QRgb face = image.pixel(30, 2);
    bool ink = false;
    for (int x = 20; x < 40; x++)
        for (int y = 4; y < 16; y++)
            ink = ink || image.pixel(x, y) != image.pixel(58, y);
    EXPECT_TRUE(ink) << face;
}

TEST(PaintedButtons, MouseBehaviour)
{
    UseTestSkin(1);
    COBButton button("Go");
    QSignalSpy pressed(&button, &COBButton::pressed);
    QTest::mousePress(&button, Qt::RightButton);
    EXPECT_TRUE(button.m_bPressed);
    EXPECT_EQ(pressed.count(), 1);
    // Released outside the button: still cleared.
    QTest::mouseRelease(&button, Qt::RightButton, Qt::NoModifier, QPoint(-20, -20));
    EXPECT_FALSE(button.m_bPressed);
    EXPECT_EQ(pressed.count(), 1);

    COnOffCtrl onOff;
    QSignalSpy state(&onOff, &COnOffCtrl::stateChanged);
    QTest::mousePress(&onOff, Qt::LeftButton);
    QTest::mousePress(&onOff, Qt::MiddleButton);
    // Left and middle both toggle: off to on, then back to off, one signal each.
    ASSERT_EQ(state.count(), 2);
    EXPECT_TRUE(state[0][0].toBool());
    EXPECT_FALSE(state[1][0].toBool());
    EXPECT_FALSE(onOff.m_bState);

    CSliderTriggerCtrl trigger;
    QSignalSpy triggered(&trigger, &CSliderTriggerCtrl::pressed);
    QTest::mousePress(&trigger, Qt::RightButton);
    EXPECT_EQ(triggered.count(), 1);
}
