// What Orbena's effect editors share, through a small colour chase editor over the frame:
// the record bound to the generator, speed, intensity, white mode and colour from a fake
// colour control, and a record the generator declines.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "support/windows/EffectFrameKit.h"
#include "support/windows/FakeColorPicker.h"

namespace orbena {

namespace {

// A colour control whose wheel reports the colour it is given, as a real one may.
class CEchoingPicker : public CFakeColorPicker
{
public:
    void SetWheelColor(const COBColor& color) override
    {
        CFakeColorPicker::SetWheelColor(color);
        emit colorChanged(color.r, 0, color.g, 0, color.b, 0, color.w, 0);
    }
};

class OrbenaEffectFrameTest : public ::testing::Test
{
protected:
    // Clicks swatch `i` of the editor's row (with Ctrl, one more for the selection).
    static void ClickSwatch(CEffectFrameWnd& editor, int i, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mouseClick(editor.colorChooser, Qt::LeftButton, keys,
                          editor.colorChooser->m_listSwatchRects.at(i).center());
    }

    CEffectFrameKit kit;
    CEchoingPicker picker;
};

} // namespace

// Built: the record is the generator's, the preview plays and the show knows an effect
// plays; the colour control shows the first colour.
TEST_F(OrbenaEffectFrameTest, TheRecordIsBoundAndPlays)
{
    int refreshed = 0;
    CEffectFrameWnd::SetChannelListHook([&refreshed] { ++refreshed; });
    CTestChaseEditor editor(&kit.generator, nullptr, &picker);
    CEffectFrameWnd::SetChannelListHook(nullptr);
    EXPECT_EQ(refreshed, 1);
    ASSERT_TRUE(editor.chase);
    EXPECT_EQ(kit.generator.effect, editor.chase);
    EXPECT_EQ(editor.chase->targetCount, 4);
    EXPECT_GT(kit.generator.stepCount, 0);
    EXPECT_TRUE(editor.preview->playing);
    EXPECT_EQ(editor.preview->stepTime, editor.chase->fade);
    EXPECT_TRUE(kit.t.show.effectPlaying);
    ASSERT_FALSE(picker.wheel.isEmpty());
    EXPECT_EQ(picker.wheel.first(), editor.chase->colors.first());
    EXPECT_TRUE(editor.stepsWarning->isHidden());
    EXPECT_EQ(editor.stepsWarning->styleSheet(), "QLabel { color : red; }");
}

// Speed sets the step time of the record and the preview, (N + 1 - value) x 40 ms, and
// neither recomputes nor moves the preview.
TEST_F(OrbenaEffectFrameTest, SpeedChangesThePaceOnly)
{
    CTestChaseEditor editor(&kit.generator, nullptr, &picker);
    CTrichroPreviewWnd& preview = *editor.preview;
    editor.OnTimer(preview.stepTime);
    const int step = preview.curStep;
    kit.generator.colorFixtures.at(0)->rawRed[0] = 7;   // a recompute would overwrite it
    const struct {
        int top;
        int value;
        int ms;
    } cases[] = {{20, 1, 800}, {20, 20, 40}, {10, 1, 400}, {10, 10, 40}};
    for (const auto& c : cases) {
        editor.speedTop = c.top;
        editor.OnSpeedValueChanged(c.value);
        EXPECT_EQ(editor.chase->fade, c.ms) << c.top << " " << c.value;
        EXPECT_EQ(preview.stepTime, c.ms);
    }
    EXPECT_EQ(preview.curStep, step);
    EXPECT_TRUE(preview.playing);
    EXPECT_EQ(kit.generator.colorFixtures.at(0)->rawRed[0], 7);

    editor.updatingControls = true;
    editor.OnSpeedValueChanged(5);
    EXPECT_EQ(editor.chase->fade, 40) << "the editor's own control changes are not the user's";
}

// Intensity and the white mode rescale the computed frames without computing them; the
// preview keeps its step.
TEST_F(OrbenaEffectFrameTest, IntensityAndWhiteModeRescaleOnly)
{
    kit.t.show.selW = true;   // the white tables are computed
    CTestChaseEditor editor(&kit.generator, nullptr, &picker);
    CTrichroPreviewWnd& preview = *editor.preview;
    editor.OnTimer(preview.stepTime);
    const int step = preview.curStep;
    CColorEffectFixture* record = kit.generator.colorFixtures.at(0);
    record->rawRed[0] = static_cast<char>(200);

    editor.OnIntensityChanged(50);
    EXPECT_EQ(editor.chase->intensity, 50);
    EXPECT_EQ(At(record->rawRed, 0), 200) << "not recomputed";
    EXPECT_EQ(At(record->outRed, 0), 100) << "rescaled";
    EXPECT_EQ(preview.curStep, step);
    EXPECT_TRUE(preview.playing);

    record->rawRed[0] = static_cast<char>(120);
    kit.ini.m_ucWChanAuto = WCHAN_LINEAR;
    emit picker.wModeChanged(WCHAN_LINEAR);
    EXPECT_EQ(At(record->rawRed, 0), 120);
    EXPECT_EQ(At(record->outRed, 0), 60);
    EXPECT_EQ(At(record->outWhite, 0), GetWhiteValue(60, At(record->outGreen, 0), At(record->outBlue, 0), WCHAN_LINEAR));
    EXPECT_EQ(preview.curStep, step);
}

// A colour from the control goes, in RGB, to every selected shown swatch and the record's
// colour of the same index, and is computed.
TEST_F(OrbenaEffectFrameTest, ColoursReachTheSelectedSwatches)
{
    picker.colorType = COLOR_CMY;
    CTestChaseEditor editor(&kit.generator, nullptr, &picker);
    ClickSwatch(editor, 0);
    ClickSwatch(editor, 2, Qt::ControlModifier);
    ASSERT_EQ(editor.colorChooser->m_listSelected, QList<int>({0, 2}));
    const COBColor second = editor.chase->colors.at(1);
    editor.colorChooser->m_listSelected.append(editor.chase->number + 3);   // from a file: not shown
    kit.generator.colorFixtures.at(0)->rawRed[0] = 7;                       // a recompute rewrites it

    emit picker.colorChanged(255, 1, 0, 2, 0, 3, 40, 4);
    const COBColor cyan(0, 255, 255, 40);
    EXPECT_EQ(editor.chase->colors.at(0), cyan);
    EXPECT_EQ(editor.chase->colors.at(2), cyan);
    EXPECT_EQ(editor.colorChooser->m_listSwatchColors.at(2), cyan);
    EXPECT_EQ(editor.chase->colors.at(1), second);
    EXPECT_FALSE(editor.chase->colors.at(editor.chase->number + 3) == cyan);
    EXPECT_NE(At(kit.generator.colorFixtures.at(0)->rawRed, 0), 7);
}

// A swatch picked is pushed into the control; what the control echoes changes nothing.
// Without a control nothing is pushed and nothing follows.
TEST_F(OrbenaEffectFrameTest, PickedSwatchesGoToTheControlWithoutEcho)
{
    {
        CTestChaseEditor editor(&kit.generator, nullptr, &picker);
        editor.chase->colors[1] = COBColor(9, 8, 7, 0);
        editor.colorChooser->m_listSwatchColors[1] = COBColor(9, 8, 7, 0);
        const QList<COBColor> colors = editor.chase->colors;
        picker.wheel.clear();
        ClickSwatch(editor, 1);
        ASSERT_EQ(picker.wheel.size(), 1);
        EXPECT_EQ(picker.wheel.first(), COBColor(9, 8, 7, 0));
        EXPECT_EQ(editor.chase->colors, colors);
    }

    // One editor at a time: the last one went with its record.
    CTestChaseEditor alone(&kit.generator, nullptr, nullptr);
    EXPECT_FALSE(alone.colorChooser->m_bWhite);
    ClickSwatch(alone, 2);
    EXPECT_EQ(alone.colorChooser->m_listSelected, QList<int>({2}));
    const QList<COBColor> own = alone.chase->colors;
    emit picker.colorChanged(1, 0, 2, 0, 3, 0, 0, 0);
    EXPECT_EQ(alone.chase->colors, own) << "a control it does not follow";
}

// A record made for another target count is declined by the generator: the editor frees
// it, shows no preview and leaves the effect the generator holds alone.
TEST_F(OrbenaEffectFrameTest, ADeclinedRecordIsFreedAndNothingPlays)
{
    CTestChaseEditor first(&kit.generator, nullptr, &picker);
    CEffect* held = kit.generator.effect;
    const int steps = kit.generator.stepCount;
    kit.t.show.effectPlaying = false;

    CFakeColorPicker quiet;
    CTestChaseEditor declined(&kit.generator, nullptr, &quiet, 3);
    EXPECT_EQ(declined.record, nullptr);
    EXPECT_EQ(declined.preview, nullptr);
    EXPECT_NE(declined.previewBox, nullptr);
    EXPECT_EQ(kit.generator.effect, held);
    EXPECT_FALSE(kit.t.show.effectPlaying);

    kit.t.show.ResetDmxLevels(true);
    declined.OnTimer(500);
    declined.UpdateEffect(true);
    declined.OnIntensityChanged(10);
    declined.OnSpeedValueChanged(3);
    declined.OnColorChanged(1, 0, 2, 0, 3, 0, 0, 0);
    EXPECT_EQ(kit.generator.stepCount, steps);
    EXPECT_EQ(kit.Written(kit.fixtures.at(0)), COBColor(0, 0, 0, 0));
}

} // namespace orbena
