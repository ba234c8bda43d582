// The live colour picker as the operator uses it: the wheel and its brightness bar pressed
// and dragged, the faders, the fixed and saved colours, and what each reports.

#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "frame/OBColor.h"
#include "frame/OBColorConv.h"
#include "live/LiveColorPicker.h"
#include "options/DravikIniFile.h"
#include "patch/ColorCircle.h"
#include "patch/ColorPresetBar.h"
#include "support/windows/SkinKit.h"
#include "widgets/DrvSlider.h"
#include "widgets/OnOffCtrl.h"

namespace {

// Drives the live colour picker with synthetic mouse events and checks its controls against the
// signals it sends. A press or drag on the wheel becomes a hue, saturation and brightness, which
// set the faders and the switch and go out as colorChanged; the white fader reports apart, through
// whiteChanged. The fixture points the global pIniFile at its own settings while a picker lives,
// because the saved colours come from there. Two signal spies count the reports, so tests clear
// them before a step whose reports they count.
class LiveColorPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        // Kept before the assertion below: if that fails, the test body is skipped but TearDown
        // still runs and needs the old pointer.
        m_oldIni = pIniFile;
        pIniFile = &ini;
        ASSERT_TRUE(dir.isValid());
        ini.m_strFileName = dir.path() + "/Dravik.ini";
        ini.m_strEffectsFile = dir.path() + "/Dravik.eff";
        // The slot has to be filled before the picker is made, as its saved bar is expected to
        // show this colour from the start.
        ini.m_clrPresets[0] = COBColor(10, 20, 30, 200);
        picker = std::make_unique<CLiveColorPicker>();
        picker->resize(440, 330);
        picker->show();
        wheel = picker->GetWheel();
        colours = std::make_unique<QSignalSpy>(picker.get(), &CLiveColorPicker::colorChanged);
        whites = std::make_unique<QSignalSpy>(picker.get(), &CLiveColorPicker::whiteChanged);
    }
    void TearDown() override
    {
        // The picker goes first, while pIniFile still points at the settings it was made with.
        picker.reset();
        pIniFile = m_oldIni;
    }

    QPoint Centre() const { return wheel->GetCenter(); }
    void Press(const QPoint& at) { QTest::mousePress(wheel, Qt::LeftButton, {}, at); }
    void Release(const QPoint& at) { QTest::mouseRelease(wheel, Qt::LeftButton, {}, at); }
    void Drag(const QPoint& to)
    {
        // Built by hand so that the event carries the left button as held, which makes it a drag
        // and not a hover.
        QMouseEvent move(QEvent::MouseMove, to, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(wheel, &move);
    }
    HSVColor Hsv() const { return wheel->GetHSV(); }
    bool On() const { return picker->GetOnOff()->m_bState; }
    // Needs at least one report in the spy, since last() on an empty list is not allowed.
    QList<int> LastColour() const
    {
        const QList<QVariant> args = colours->last();
        return {args[0].toInt(), args[1].toInt(), args[2].toInt()};
    }
    // A press on cell i of a bar, with `button`.
    void PressCell(CColorPresetBar* bar, int i, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(bar, button, {}, bar->GetSwatchRect(i).center());
    }
    // Renders the bar and reads the middle pixel of the cell, so it checks what is painted and not
    // the stored colour.
    QColor Preview(CColorPresetBar* bar, int i) const
    {
        return bar->grab().toImage().pixelColor(bar->GetSwatchRect(i).center());
    }

    CDravikIniFile ini;
    QTemporaryDir dir;
    std::unique_ptr<CLiveColorPicker> picker;
    CColorCircle* wheel = nullptr;
    std::unique_ptr<QSignalSpy> colours;
    std::unique_ptr<QSignalSpy> whites;

private:
    CIniFile* m_oldIni = nullptr;
};

TEST_F(LiveColorPickerTest, StartsWhiteAndOffWithoutReporting)
{
    EXPECT_FALSE(On());
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(picker->GetSlider(i)->GetValue(), 255);
    EXPECT_EQ(picker->GetSlider(3)->GetValue(), 0);
    EXPECT_EQ(picker->GetSavedBar()->GetColor(0), COBColor(10, 20, 30, 200));
    EXPECT_EQ(colours->count(), 0);
}

// Angle gives the hue, counted anticlockwise from the right, and distance from the centre gives
// the saturation. The rim is 255, so 40 pixels giving 127 is half way out on a disc of radius 80.
// Beyond the rim the saturation stays at 255.
TEST_F(LiveColorPickerTest, WheelPressesAndDrags)
{
    const int r = wheel->GetRadius();
    struct Case {
        const char* what;
        QPoint press;
        QPoint drag;  // null: no drag
        // A hue of -1 means it is not compared: at the centre the saturation is 0 and the colour
        // is white whatever the hue.
        int hue, saturation, value;
    } cases[] = {
        {"centre", {0, 0}, {}, -1, 0, 255},
        {"rim to the right", {r, 0}, {}, 0, 255, 255},
        {"straight up", {0, -40}, {}, 90, 127, 255},
        {"straight down", {0, 40}, {}, 270, 127, 255},
        {"dragged beyond the disc", {40, 0}, {r + 30, 0}, 0, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wheel->SetColor(QColor(255, 255, 255), true);
        // Reset by hand, because a quiet SetColor leaves the switch as the previous case set it.
        picker->GetOnOff()->m_bState = false;
        colours->clear();
        Press(Centre() + c.press);
        if (!c.drag.isNull())
            Drag(Centre() + c.drag);
        Release(Centre() + (c.drag.isNull() ? c.press : c.drag));
        if (c.hue >= 0) {
            EXPECT_EQ(Hsv().h, c.hue);
        }
        EXPECT_EQ(Hsv().s, c.saturation);
        EXPECT_EQ(Hsv().v, c.value);
        EXPECT_TRUE(On());
        // A case with a drag may report more than once, so the last report is the one compared.
        ASSERT_GE(colours->count(), 1);
        const RGBColor rgb = Hsv().toRGB();
        EXPECT_EQ(LastColour(), (QList<int>{rgb.r, rgb.g, rgb.b}));
        EXPECT_EQ(picker->GetSlider(0)->GetValue(), rgb.r);
    }
    // One press, one report.
    colours->clear();
    Press(Centre() + QPoint(20, 20));
    EXPECT_EQ(colours->count(), 1);
    Release(Centre() + QPoint(20, 20));
}

// With the brightness left at 0 a press would give black at any place on the disc. It is raised to
// 255, so the right rim, hue 0 and full saturation, reports pure red.
TEST_F(LiveColorPickerTest, APressOnBlackGivesFullBrightness)
{
    wheel->SetColor(QColor(0, 0, 0), true);
    Press(Centre() + QPoint(wheel->GetRadius(), 0));
    EXPECT_EQ(LastColour(), (QList<int>{255, 0, 0}));
}

TEST_F(LiveColorPickerTest, BrightnessBar)
{
    const QRect bar = wheel->GetBrightRect();
    ASSERT_EQ(bar.height(), 120);
    const struct {
        int y;
        // QRect's bottom() is the last row inside, 119 below the top in a bar of 120. The top row
        // therefore gives 119 * 255 / 120 = 252.9, cut to 252, and 255 is reached only by dragging
        // above the bar.
        int value;
    } cases[] = {{bar.bottom(), 0}, {bar.top(), 252}, {bar.top() - 20, 255}, {bar.bottom() + 20, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        // The press inside the bar claims the drag, so moves past either end still set the
        // brightness, held to 0..255.
        Press(bar.center());
        Drag(QPoint(bar.center().x(), c.y));
        Release(QPoint(bar.center().x(), c.y));
        EXPECT_EQ(Hsv().v, c.value);
    }
}

TEST_F(LiveColorPickerTest, QuietSetReportsNothingAndLeavesTheSwitch)
{
    wheel->SetColor(QColor(10, 200, 30), true);
    EXPECT_EQ(colours->count(), 0);
    EXPECT_FALSE(On());
    EXPECT_EQ(picker->GetSlider(1)->GetValue(), 200);
}

TEST_F(LiveColorPickerTest, Faders)
{
    // While the wheel is held the faders only follow it.
    Press(Centre());
    colours->clear();
    // Called directly, as a fader would do while the wheel moves it. Were it acted on, the
    // half-updated faders would feed back into the wheel's colour.
    picker->OnRValueChanged(12);
    EXPECT_EQ(colours->count(), 0);
    EXPECT_EQ(wheel->GetColor(), QColor(255, 255, 255));
    Release(Centre());

    // True makes the slider report here, the opposite of the wheel's SetColor, where true keeps it
    // quiet.
    picker->GetSlider(0)->SetValue(40, true);
    ASSERT_EQ(colours->count(), 1);
    EXPECT_EQ(LastColour(), (QList<int>{40, 255, 255}));
    EXPECT_EQ(wheel->GetColor(), QColor(40, 255, 255));

    colours->clear();
    picker->GetSlider(3)->SetValue(90, true);
    EXPECT_EQ(colours->count(), 0);
    ASSERT_EQ(whites->count(), 1);
    EXPECT_EQ(whites->last()[0].toInt(), 90);
}

TEST_F(LiveColorPickerTest, PreviewsMixTheWhite)
{
    CColorPresetBar* saved = picker->GetSavedBar();
    const struct {
        COBColor cell;
        // No white leaves the colour as it is and full white turns black into white. In between it
        // is not a plain sum: 100, 0, 0 with white 50 would then show 150, 50, 50.
        QColor shown;
    } cases[] = {{{255, 0, 0, 0}, {255, 0, 0}}, {{0, 0, 0, 255}, {255, 255, 255}}, {{100, 0, 0, 50}, {131, 56, 56}}};
    for (const auto& c : cases) {
        saved->SetColor(5, c.cell);
        EXPECT_EQ(Preview(saved, 5), c.shown);
    }
}

TEST_F(LiveColorPickerTest, PickingACell)
{
    // A saved colour moves the white fader, silently.
    PressCell(picker->GetSavedBar(), 0);
    EXPECT_EQ(LastColour(), (QList<int>{10, 20, 30}));
    EXPECT_EQ(picker->GetSlider(3)->GetValue(), 200);
    EXPECT_EQ(whites->count(), 0);
    EXPECT_TRUE(On());

    // The fixed colours answer any button, and offer no menu.
    PressCell(picker->GetFixedBar(), 2, Qt::RightButton);
    EXPECT_EQ(LastColour(), (QList<int>{0, 0, 255}));
    // The white stood at 200 from the saved cell, so this shows that a fixed colour takes it back
    // to 0.
    EXPECT_EQ(picker->GetSlider(3)->GetValue(), 0);
}

TEST_F(LiveColorPickerTest, SaveWritesTheSettingsSlotAtOnce)
{
    CColorPresetBar* saved = picker->GetSavedBar();
    QStringList offered;
    // Stands in for showing the menu, which would wait for the user; it notes the entries and
    // triggers the first.
    saved->menuRunner = [&](QMenu* menu, const QPoint&) {
        for (QAction* action : menu->actions())
            offered << action->text();
        menu->actions().first()->trigger();
    };
    // Set quietly, so that the empty spy further down proves that a right press on a saved cell
    // does not pick its colour.
    wheel->SetColor(QColor(1, 2, 3), true);
    picker->GetSlider(3)->SetValue(255, false);
    PressCell(saved, 2, Qt::RightButton);
    EXPECT_EQ(offered, QStringList({"Save"}));
    EXPECT_EQ(colours->count(), 0);
    EXPECT_EQ(ini.m_clrPresets[2], COBColor(1, 2, 3, 255));
    EXPECT_EQ(saved->GetColor(2), COBColor(1, 2, 3, 255));

    // White 255 is kept as a negative number and read back whole.
    ini.Write();
    // A second settings object on the same two files, so the colour can only have come from what
    // was written.
    CDravikIniFile again;
    again.m_strFileName = ini.m_strFileName;
    again.m_strEffectsFile = ini.m_strEffectsFile;
    again.Read();
    // The packed colour has its sign bit set, so a reader that took negative numbers for an unset
    // slot would lose it.
    EXPECT_LT(ini.m_clrPresets[2].ToInt(), 0);
    EXPECT_EQ(again.m_clrPresets[2], COBColor(1, 2, 3, 255));
}

} // namespace
