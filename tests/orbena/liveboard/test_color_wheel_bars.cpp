// Orbena's colour wheel and colour bars as the colour control holds them: the small
// wheel's layout, presses and drags on it, and the fixed and saved bars of eight.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "ColorPresetKit.h"
#include "patch/ColorPresetBar.h"
#include "widgets/ColorWheel.h"

namespace orbena {

namespace {

// A control of the slider build with its small wheel sized 180 x 180 for the geometry.
struct CWheelFixture : COrbenaColorKit
{
    CWheelFixture() : ctrl(true, COLOR_RGB, true, false, false, false, nullptr), log(ctrl)
    {
        wheel = ctrl.GetColorWheel();
        wheel->setParent(nullptr);
        wheel->resize(180, 180);
        // The wheel reports to the control it was built by, wherever it sits.
    }
    ~CWheelFixture() { delete wheel; }

    CColorPresetCtrl ctrl;
    CColorLog log;
    CColorCircleCtrl* wheel;
};

// A move with the left button held, as a drag sends it.
void DragTo(QWidget* widget, const QPoint& pt)
{
    QMouseEvent move(QEvent::MouseMove, pt, widget->mapToGlobal(pt), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

TEST(OrbenaColorWheel, SmallWheelFollowsTheLayoutFormulas)
{
    CWheelFixture f;
    const CColorWheelLayout& l = f.wheel->Layout();
    // R 80 in 180 x 180: a = 10, b = 185, c = 10.
    EXPECT_EQ(l.centre, QPoint(75, 90));
    EXPECT_EQ(l.circle, QRect(QPoint(-5, 10), QPoint(184, 169)));
    EXPECT_EQ(l.swatch, QRect(QPoint(159, 10), QPoint(188, 39)));
    EXPECT_EQ(l.bar, QRect(QPoint(164, 49), QPoint(183, 168)));
    EXPECT_EQ(f.wheel->minimumSize(), QSize(180, 180));
}

TEST(OrbenaColorWheel, PressesAndDragsPickWhatThePointShows)
{
    CWheelFixture f;
    const CColorWheelLayout& l = f.wheel->Layout();
    // At the centre of a black colour: hue 0, saturation 0, and value 0 turns 255.
    f.wheel->SetOBColor(COBColor(0, 0, 0, 0), true);
    QTest::mouseClick(f.wheel, Qt::LeftButton, {}, l.centre);
    EXPECT_EQ(f.wheel->GetHSV().h, 0);
    EXPECT_EQ(f.wheel->GetHSV().s, 0);
    EXPECT_EQ(f.wheel->GetOBColor(), COBColor(255, 255, 255, 0));

    // Beyond the radius, inside the wheel rectangle and off the bar: nothing, nor the drag after.
    f.wheel->SetOBColor(COBColor(10, 20, 30, 0), true);
    f.log.Take();
    const QPoint outside(l.circle.left() + 2, l.circle.top() + 2);
    ASSERT_FALSE(f.wheel->InCircle(outside));
    QTest::mousePress(f.wheel, Qt::LeftButton, {}, outside);
    DragTo(f.wheel, l.centre);
    QTest::mouseRelease(f.wheel, Qt::LeftButton, {}, l.centre);
    EXPECT_EQ(f.wheel->GetOBColor(), COBColor(10, 20, 30, 0));
    EXPECT_TRUE(f.log.Take().isEmpty());

    // The bar dragged past its ends clamps the value; SetRed waits for the release, SetHue not.
    const QPoint onBar(l.bar.center().x(), l.bar.center().y());
    QTest::mousePress(f.wheel, Qt::LeftButton, {}, onBar);
    DragTo(f.wheel, QPoint(onBar.x(), l.bar.top() - 30));
    EXPECT_EQ(f.wheel->GetHSV().v, 255);
    DragTo(f.wheel, QPoint(onBar.x(), l.bar.bottom() + 30));
    EXPECT_EQ(f.wheel->GetHSV().v, 0);
    f.wheel->SetRed(200);
    EXPECT_EQ(f.wheel->GetColor().red(), 0);
    f.wheel->SetHue(120);
    EXPECT_EQ(f.wheel->GetHSV().h, 120);
    QTest::mouseRelease(f.wheel, Qt::LeftButton, {}, onBar);
    f.wheel->SetRed(200);
    EXPECT_EQ(f.wheel->GetColor().red(), 200);
}

TEST(OrbenaColorWheel, CursorSitsOnTheReportedColourOfThePicture)
{
    CWheelFixture f;
    const CColorWheelLayout& l = f.wheel->Layout();
    // Hue 90 at full saturation: straight above the centre, the margin inside the rim.
    f.wheel->SetHue(90);
    f.wheel->SetSaturation(255);
    EXPECT_EQ(l.marker, QPoint(l.centre.x(), l.centre.y() - (l.radius - l.margin)));

    // A press on the drawn picture reports the hue the picture shows there.
    const QImage grab = f.wheel->grab().toImage();
    const auto hueDistance = [](int a, int b) { return qMin(qAbs(a - b), 360 - qAbs(a - b)); };
    for (const QPoint& offset : {QPoint(30, -20), QPoint(-40, 10), QPoint(5, 50), QPoint(-20, -45)}) {
        const QPoint pt = l.centre + offset;
        QTest::mouseClick(f.wheel, Qt::LeftButton, {}, pt);
        const int reported = f.wheel->GetColor().hue();
        const QColor painted = ColorWheelColorAt(QPointF(pt - l.circle.topLeft()) + QPointF(0.5, 0.5), 2 * l.radius,
                                                 l.margin);
        EXPECT_LE(hueDistance(reported, painted.hue()), 3) << offset.x() << "," << offset.y();
        EXPECT_LE(hueDistance(reported, grab.pixelColor(pt).hue()), 6) << offset.x() << "," << offset.y();
    }
}

TEST(OrbenaColorBars, BarsOfEightPickAndSave)
{
    COrbenaColorKit kit;
    CColorPresetCtrl ctrl(true, COLOR_RGB, true, false, false, false, nullptr);
    CColorLog log(ctrl);
    CColorPresetBar* fixed = ctrl.m_pFixedBar;
    CColorPresetBar* saved = ctrl.m_pSavedBar;
    EXPECT_EQ(fixed->size(), QSize(213, 23));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(fixed->GetSwatchRect(i), QRect(5 + i * 26, 1, 21, 21)) << i;
    const COBColor colours[8] = {{255, 0, 0, 0}, {255, 0, 255, 0}, {0, 0, 255, 0}, {0, 255, 255, 0},
                                 {0, 255, 0, 0}, {255, 255, 0, 0}, {255, 255, 255, 0}, {0, 0, 0, 0}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(fixed->GetColor(i), colours[i]) << i;

    // A left click picks the square into the wheel, and the control reports it.
    QTest::mouseClick(fixed, Qt::LeftButton, {}, fixed->GetSwatchRect(3).center());
    EXPECT_EQ(ctrl.GetColorWheel()->GetOBColor(), COBColor(0, 255, 255, 0));
    EXPECT_EQ(log.Take(), QStringList{"color 0 0 255 0 255 0 0 0"});
    // Between squares: nothing.
    QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(fixed->GetSwatchRect(1).left() - 2, 10));
    EXPECT_TRUE(log.Take().isEmpty());

    // A right click and Save on square 3 stores the wheel's colour as saved colour 3.
    ctrl.GetColorWheel()->SetOBColor(COBColor(10, 20, 30, 40), true);
    QStringList entries;
    saved->menuRunner = [&entries](QMenu* menu, const QPoint&) {
        for (QAction* action : menu->actions())
            entries << action->text();
        menu->actions().first()->trigger();
    };
    QTest::mouseClick(saved, Qt::RightButton, {}, saved->GetSwatchRect(3).center());
    EXPECT_EQ(entries, QStringList{GetOBWord(8)});
    EXPECT_EQ(saved->GetColor(3), COBColor(10, 20, 30, 40));
    EXPECT_EQ(kit.ini.m_clrPresets[3], COBColor(10, 20, 30, 40));
    // The fixed bar offers no menu.
    entries.clear();
    fixed->menuRunner = saved->menuRunner;
    QTest::mouseClick(fixed, Qt::RightButton, {}, fixed->GetSwatchRect(2).center());
    EXPECT_TRUE(entries.isEmpty());
    EXPECT_EQ(ctrl.GetColorWheel()->GetOBColor(), COBColor(0, 0, 255, 0));

    // Saved colours reach a bar when it is built; square 20 of a longer bar stays its own.
    COBColor before = kit.ini.m_clrPresets[15];
    CColorPresetBar longBar(24, true, false, true, &ctrl, nullptr);
    longBar.resize(26 * 24 + 5, 23);
    longBar.menuRunner = saved->menuRunner;
    QTest::mouseClick(&longBar, Qt::RightButton, {}, longBar.GetSwatchRect(20).center());
    EXPECT_EQ(longBar.GetColor(20), COBColor(0, 0, 255, 0));
    for (int i = 0; i < CIniFile::NB_CLR_PRESETS; ++i)
        EXPECT_NE(kit.ini.m_clrPresets[i], COBColor(0, 0, 255, 0)) << i;
    EXPECT_EQ(kit.ini.m_clrPresets[15], before);
    CColorPresetCtrl again(true, COLOR_RGB, true, false, false, false, nullptr);
    EXPECT_EQ(again.m_pSavedBar->GetColor(3), COBColor(10, 20, 30, 40));
}

} // namespace orbena
