/*
 * Exercises the small tiles of the effect editors with simulated mouse input: slider tiles with
 * step buttons, a check box and direction arrows. Slider tiles share one large fader that belongs
 * to a host object. A press reports the tile, the host attaches the fader to it with the tile's
 * range and value, and from then on emitted changes on either side reach the other. Cursor grabs
 * and moves go through a seam, which the two fader tests record.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QSignalSpy>
#include <QTest>

#include "support/windows/SkinKit.h"
#include "support/windows/SliderKit.h"
#include "widgets/DmxSlider.h"
#include "widgets/EffectCheckBox.h"
#include "widgets/EffectDirection.h"
#include "widgets/EffectSlider.h"
#include "widgets/EffectSliderSpinBox.h"

namespace {

// Stands for the effect editor window's side of the tiles: one large fader lent to the
// tile that was pressed last.
class CTileHost : public QObject
{
public:
    CTileHost()
    {
        // The fader writes into the attached tile with emit on, so the tile's own listeners hear
        // of a drag. While no tile is attached the value is dropped.
        connect(&fader, &CDmxSlider::valueChanged, this, [this](int v) {
            if (attached)
                attached->SetValue(v, true);
        });
        connect(&fader, &CDmxSlider::sliderReleased, this, [this]() {
            // The grab ends before the pointer is moved back to where it was when the tile was
            // pressed.
            CursorSeam().Release(&fader);
            CursorSeam().MoveTo(remembered);
        });
        fader.resize(40, 300);
    }
    // A tile has to be added before its first press, or nobody lends it the fader.
    void Add(CEffectSlider* tile)
    {
        connect(tile, &CEffectSlider::sliderPressed, this, [this](CEffectSlider* t, bool start) {
            if (t != attached) {
                // The previous tile loses its pointer before the new one gets the fader; otherwise
                // two tiles would write to the same fader.
                if (attached)
                    attached->m_pAttachedSlider = nullptr;
                attached = t;
                t->m_pAttachedSlider = &fader;
                // The range goes in before the value, as the fader may still hold the previous
                // tile's range, for example 0 to 10 when the new tile reaches 200.
                fader.SetRange(t->GetMin(), t->GetMax());
                title = t->m_strCaption;
            }
            // Runs on each press, also for the tile already attached. Emitting here would send the
            // value straight back to the tile through the valueChanged connection.
            fader.SetValue(t->GetValue(), false);
            // A step button passes false and only borrows the fader; a press on the tile's body
            // passes true and starts a drag. The pointer's place is stored first, because sliding
            // grabs the cursor.
            if (start) {
                remembered = QCursor::pos();
                fader.StartSliding();
            }
        });
    }
    CDmxSlider fader{-1};
    CEffectSlider* attached = nullptr;
    QString title;
    QPoint remembered;
};

// Points in a tile's own coordinates: the plus button, the minus button, and a spot that starts a
// drag instead of a step.
const QPoint kPlus(60, 50), kMinus(10, 50), kMiddle(40, 20);

} // namespace

TEST(EffectTiles, StepButtonsAndAttachedFader)
{
    UseTestSkin(1);
    CCursorRecorder cursor;
    CTileHost host;
    CEffectSlider speed("Speed", 3), size("Size", 4);
    host.Add(&speed);
    host.Add(&size);
    speed.SetRange(0, 10);
    speed.SetValue(10, false);
    size.SetRange(0, 200);
    size.SetValue(50, false);
    QSignalSpy pressed(&speed, &CEffectSlider::sliderPressed);
    QSignalSpy changed(&speed, &CEffectSlider::valueChanged);

    // Plus at the top of the range: the fader is lent, the value stays, nothing changes.
    QTest::mousePress(&speed, Qt::LeftButton, Qt::NoModifier, kPlus);
    ASSERT_EQ(pressed.count(), 1);
    // False tells the host to lend the fader without starting a drag.
    EXPECT_EQ(pressed[0].at(1).toBool(), false);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(speed.GetValue(), 10);
    EXPECT_EQ(host.attached, &speed);
    EXPECT_EQ(host.fader.GetMax(), 10);
    EXPECT_EQ(host.fader.GetValue(), 10);

    QTest::mousePress(&speed, Qt::LeftButton, Qt::NoModifier, kMinus);
    EXPECT_EQ(speed.GetValue(), 9);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(host.fader.GetValue(), 9) << "the attached fader follows the tile";

    // Without emit the fader does not hear of it.
    speed.SetValue(3, false);
    EXPECT_EQ(host.fader.GetValue(), 9);
    EXPECT_EQ(changed.count(), 1);

    // The fader writes the tile, which writes the fader back silently: they stay in step.
    host.fader.SetValue(6, true);
    EXPECT_EQ(speed.GetValue(), 6);
    EXPECT_EQ(host.fader.GetValue(), 6);
    EXPECT_EQ(changed.last().at(0).toInt(), 6);

    // Another tile takes the fader away with its own range.
    QTest::mousePress(&size, Qt::LeftButton, Qt::NoModifier, kPlus);
    EXPECT_EQ(host.attached, &size);
    EXPECT_EQ(speed.m_pAttachedSlider, nullptr);
    EXPECT_EQ(host.fader.GetMax(), 200);
    // One step up from 50 gives 51, and the fader must end there although it was lent during the
    // very same press.
    EXPECT_EQ(host.fader.GetValue(), 51);
    EXPECT_EQ(host.title, QString("Size"));
    host.fader.SetValue(120, true);
    EXPECT_EQ(size.GetValue(), 120);
    // The first tile keeps its 6 because the host now writes to the second one only.
    EXPECT_EQ(speed.GetValue(), 6);
}

TEST(EffectTiles, PressOnTheTileDragsTheFaderAtOnce)
{
    UseTestSkin(1);
    CCursorRecorder cursor;
    CTileHost host;
    CEffectSlider tile("Level", -1);
    host.Add(&tile);
    tile.SetRange(0, 255);
    tile.SetValue(100, false);
    QSignalSpy changed(&tile, &CEffectSlider::valueChanged);
    QTest::mousePress(&tile, Qt::LeftButton, Qt::NoModifier, kMiddle);
    EXPECT_TRUE(host.fader.IsSliding());
    EXPECT_EQ(cursor.grabs, 1);
    // The press takes the value back from the knob (truncating by up to a step) but tells
    // nobody: the tile keeps its value until the user really moves.
    EXPECT_NEAR(host.fader.GetValue(), 100, 1);
    EXPECT_EQ(tile.GetValue(), 100);
    EXPECT_EQ(changed.count(), 0);
    // The knob's position is read after the press, so the moves below are relative to where the
    // drag really begins.
    const int knob = host.fader.GetCurPos();
    SendMouse(&host.fader, QEvent::MouseMove, QPoint(19, knob - 10));
    SendMouse(&host.fader, QEvent::MouseMove, QPoint(19, knob - 50));
    // Two moves must yield one reported change in total. They go to smaller y, which is up the
    // fader, so the value has to rise above 100.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(tile.GetValue(), host.fader.GetValue());
    EXPECT_GT(tile.GetValue(), 100);
    // The release runs the host's handler, which gives up the grab and restores the pointer.
    SendMouse(&host.fader, QEvent::MouseButtonRelease, QPoint(19, knob - 50));
    EXPECT_EQ(cursor.releases, 1);
    EXPECT_EQ(cursor.moves.last(), host.remembered) << "the pointer goes back to the tile";
}

TEST(EffectTiles, MinMaxToggle)
{
    UseTestSkin(1);
    CEffectSlider tile("Fade", -1);
    tile.SetRange(5, 50);
    tile.SetValue(20, false);
    QSignalSpy changed(&tile, &CEffectSlider::valueChanged);
    // With true the tile jumps to its minimum, 5, and emits; with false it takes the given 20
    // silently. That is why the count is still 1 after both calls.
    tile.SetMinMaxValue(20, true);
    EXPECT_EQ(tile.GetValue(), 5);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0].at(0).toInt(), 5);
    tile.SetMinMaxValue(20, false);
    EXPECT_EQ(tile.GetValue(), 20);
    EXPECT_EQ(changed.count(), 1);
}

TEST(EffectTiles, CheckBoxTogglesAnywhere)
{
    UseTestSkin(1);
    CEffectCheckBox box("Loop", 2);
    QList<bool> states;
    QObject::connect(&box, &CEffectCheckBox::checked, [&](bool s) { states.append(s); });
    // Two presses at different spots flip the same state, from false to true and back.
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(40, 80));  // the caption
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
    EXPECT_EQ(states, (QList<bool>{true, false}));
    EXPECT_FALSE(box.m_bState);
}

TEST(EffectTiles, DirectionTilesReportOnlyTheirArrows)
{
    UseTestSkin(1);
    // Both forms get the same points. Only the four-way tile has up and down arrows, so the up
    // point gives 3 there but leaves the two-way tile at 0.
    const QPoint up(40, 10), down(40, 60), left(20, 34), right(60, 34), outside(2, 85);
    const struct { bool fourWay; QPoint at; int dir; } rows[] = {
        {false, up, 0}, {false, down, 0}, {false, left, 1}, {false, right, 2}, {false, outside, 0},
        {true, up, 3}, {true, down, 4}, {true, left, 1}, {true, right, 2}, {true, outside, 0},
    };
    for (const auto& r : rows) {
        CEffectDirection tile(r.fourWay, DIR_CENTER, "Direction");
        QList<int> reported;
        QObject::connect(&tile, &CEffectDirection::dirChanged, [&](eDirection d) { reported.append(d); });
        QTest::mousePress(&tile, Qt::LeftButton, Qt::NoModifier, r.at);
        EXPECT_EQ(int(tile.m_eDirection), r.dir) << "four-way " << r.fourWay << " at " << r.at.x() << "," << r.at.y();
        // 0 is the centre the tile starts with, so such a row expects no report at all.
        EXPECT_EQ(reported, r.dir ? QList<int>{r.dir} : QList<int>{});
        // The same arrow again changes nothing.
        QTest::mousePress(&tile, Qt::LeftButton, Qt::NoModifier, r.at);
        EXPECT_EQ(reported.size(), r.dir ? 1 : 0);
    }
}
