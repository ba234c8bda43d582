// The matrix animation pane on a real show and generator with a 10 x 6 matrix selected.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "effecteditors/EffectWndFactory.h"
#include "effecteditors/MatrixEffectWnd.h"
#include "widgets/MatrixPreviewWnd.h"
#include "support/windows/EffectEditorKit.h"
#include "widgets/ColorChooser.h"
#include "widgets/EffectCheckBox.h"
#include "widgets/EffectDirection.h"
#include "widgets/EffectSlider.h"

namespace {

const QPoint kPlus(60, 50), kMinus(10, 50);

// Open has to run before Choose or Row, since both go through wnd, which is null until then.
// Members are destroyed in reverse order, so the pane goes before the kit whose generator it was
// given.
class MatrixEffectWndTest : public ::testing::Test
{
protected:
    MatrixEffectWndTest() { grid = k.AddGrid(10, 6); }
    CMatrixEffectWnd& Open(CMatrixAnimEffect* given = nullptr)
    {
        // The new pane is built before reset deletes an earlier one, so for a moment both exist on
        // the same generator.
        wnd.reset(dynamic_cast<CMatrixEffectWnd*>(CreateEffectWnd(EFFECT_MATRIX_ANIM, given, k.generator(), nullptr)));
        wnd->UpdateSelection(grid);
        wnd->resize(1150, 340);
        return *wnd;
    }
    // The type value doubles as the combo index, so the combo's entries must keep the order of the
    // type values. Choosing the type that is already current changes no index and sends no signal.
    void Choose(int type) { wnd->combo->setCurrentIndex(type); }
    // Gives 0 for the lower row, 1 for the upper row and -1 for a control in neither layout, as
    // indexOf answers -1 for a widget it does not hold. Hidden tiles are told apart by this -1,
    // not by their visibility.
    int Row(QWidget* control) const
    {
        return wnd->lowerRow->indexOf(control) >= 0 ? 0 : wnd->upperRow->indexOf(control) >= 0 ? 1 : -1;
    }

    CEffectEditorKit k;
    CMatrix* grid;
    std::unique_ptr<CMatrixEffectWnd> wnd;
};

} // namespace

// The type table: tiles, fixed colours and the Param tile's meaning.
TEST_F(MatrixEffectWndTest, TypesShowTheirTiles)
{
    CMatrixEffectWnd& w = Open();
    EXPECT_EQ(w.effect->fade, 120);
    EXPECT_FALSE(w.effect->modified);
    EXPECT_EQ(w.combo->itemText(MATRIX_STACK2), "Stack 2");

    Choose(MATRIX_RAIN);
    EXPECT_EQ(w.effect->number, 2);
    EXPECT_EQ(w.colorChooser->m_nVisible, 2);
    EXPECT_EQ(Row(w.numSlider), -1);
    EXPECT_TRUE(w.direction->m_bFourWay);
    Choose(MATRIX_CIRCLE);
    EXPECT_EQ(Row(w.numSlider), 0);
    EXPECT_EQ(w.numSlider->GetValue(), 2);
    EXPECT_FALSE(w.direction->m_bFourWay);

    struct SCase {
        int type;
        int colors;
        const char* param;
    };
    // A colour count of -1 means that the case does not check the swatches.
    for (const SCase& c : {SCase{MATRIX_CHECKERBOARD, 4, "Static"}, SCase{MATRIX_TUBES, -1, "Vertical"},
                           SCase{MATRIX_BUTTERFLY, -1, "Single"}}) {
        SCOPED_TRACE(c.type);
        Choose(c.type);
        if (c.colors > 0)
            EXPECT_EQ(w.colorChooser->m_nVisible, c.colors);
        EXPECT_EQ(w.paramCheck->m_strCaption, c.param);
        EXPECT_EQ(Row(w.paramCheck) >= 0, true);
    }
    // Checkerboard's Param is the colour fade; Tubes' the vertical flag.
    Choose(MATRIX_CHECKERBOARD);
    // Read before the click, because it serves two checks: the click on Checkerboard must leave it
    // alone, and the later click on Tubes must flip this same value.
    const bool vertical = w.effect->vertical;
    QTest::mouseClick(w.paramCheck, Qt::LeftButton);
    EXPECT_EQ(w.effect->hasFade, w.paramCheck->m_bState);
    EXPECT_EQ(w.effect->vertical, vertical);
    Choose(MATRIX_TUBES);
    QTest::mouseClick(w.paramCheck, Qt::LeftButton);
    EXPECT_EQ(w.effect->vertical, !vertical);

    // A type past the table is kept and nothing else happens.
    k.SpoilRaw();
    // The slot is called directly, since a combo box cannot deliver an index beyond its entries.
    // SpoilRaw goes just before the action, so that Recomputed tells about this call and not about
    // the type changes above.
    w.OnComboChanged(20);
    EXPECT_EQ(w.effect->matrixType, 20);
    EXPECT_FALSE(k.Recomputed());

    // Placing: Lines shows Number, Size, Space, Fade (lower), Step, Speed, Intensity, Loop
    // (upper), Time (lower) and the direction (upper).
    Choose(MATRIX_LINES);
    // Controls and rows are paired by index, so a control added here needs its row at the same
    // place in the next list.
    const QList<QWidget*> order = {w.numSlider, w.sizeSlider, w.spaceSlider, w.fadeSlider, w.stepSlider,
                                   w.speedSlider, w.intensitySlider, w.loopCheck, w.timeCheck, w.direction};
    const QList<int> rows = {0, 0, 0, 0, 1, 1, 1, 1, 0, 1};
    for (int i = 0; i < order.size(); ++i)
        EXPECT_EQ(Row(order.at(i)), rows.at(i)) << i;
}

// Wave and Lines: the fade follows the size; the colour fade flag stays.
TEST_F(MatrixEffectWndTest, FadeFollowsTheSize)
{
    CMatrixEffectWnd& w = Open();
    for (int type : {MATRIX_WAVE, MATRIX_LINES}) {
        SCOPED_TRACE(type);
        Choose(type);
        const bool hasFade = w.effect->hasFade;
        // The upper limit of the fade fits half the size, rounded down but at least 1: size 9
        // gives 9 / 2 = 4, while size 1 gives 0, which is raised to 1.
        w.sizeSlider->SetValue(9, true);
        EXPECT_EQ(w.fadeSlider->GetMax(), 4);
        EXPECT_EQ(w.fadeSlider->GetMin(), 0);
        EXPECT_EQ(w.effect->fadeSize, 4);
        EXPECT_EQ(w.effect->hasFade, hasFade);
        w.sizeSlider->SetValue(1, true);
        EXPECT_EQ(w.fadeSlider->GetMax(), 1);
    }
}

// The four-way direction sets both flags; the two-way one only the reverse; every click
// recomputes.
TEST_F(MatrixEffectWndTest, DirectionSetsTheFlags)
{
    CMatrixEffectWnd& w = Open();
    Choose(MATRIX_RAINBOW);
    ASSERT_TRUE(w.direction->m_bFourWay);
    struct SCase {
        eDirection dir;
        bool sens, vertical;
    };
    // Both flags start cleared, so the first case has to set the reverse flag itself. The cases
    // run on one effect in this order, and DIR_CENTER expects just what DIR_DOWN left behind.
    w.effect->sens = w.effect->vertical = false;
    for (const SCase& c : {SCase{DIR_LEFT, true, false}, SCase{DIR_RIGHT, false, false}, SCase{DIR_UP, true, true},
                           SCase{DIR_DOWN, false, true}, SCase{DIR_CENTER, false, true}}) {
        SCOPED_TRACE(int(c.dir));
        k.SpoilRaw();
        w.OnDirectionChanged(c.dir);
        EXPECT_EQ(w.effect->sens, c.sens);
        EXPECT_EQ(w.effect->vertical, c.vertical);
        EXPECT_TRUE(k.Recomputed());
    }
    // The reverse flag is false after the loop, so only a click that really hits the up arrow can
    // make both flags true.
    QTest::mouseClick(w.direction, Qt::LeftButton, Qt::NoModifier, w.direction->m_rectUp.center());
    EXPECT_TRUE(w.effect->sens && w.effect->vertical);

    Choose(MATRIX_CIRCLE);
    ASSERT_FALSE(w.direction->m_bFourWay);
    EXPECT_EQ(w.direction->m_eDirection, DIR_LEFT) << "the reverse flag's arrow";
    w.effect->vertical = false;
    // The reverse flag is still true from the up arrow clicked on Rainbow. Up and down are
    // expected to leave both flags as they are here, and still to compute the frames again.
    for (eDirection dir : {DIR_UP, DIR_DOWN}) {
        k.SpoilRaw();
        w.OnDirectionChanged(dir);
        EXPECT_TRUE(w.effect->sens);
        EXPECT_FALSE(w.effect->vertical);
        EXPECT_TRUE(k.Recomputed());
    }
    QTest::mouseClick(w.direction, Qt::LeftButton, Qt::NoModifier, w.direction->m_rectUp.center());
    EXPECT_FALSE(w.effect->vertical) << "the two-way tile has no up arrow";
    // The flag has been true up to this point, so the right arrow is seen to clear it.
    QTest::mouseClick(w.direction, Qt::LeftButton, Qt::NoModifier, w.direction->m_rectRight.center());
    EXPECT_FALSE(w.effect->sens);
}

// Speed, intensity and the time box without new frames; the warning over 4096 frames.
TEST_F(MatrixEffectWndTest, SpeedIntensityTimeAndWarning)
{
    CMatrixEffectWnd& w = Open();
    // The frame count is taken once and used for both speeds, because a change of speed alters
    // only how long a frame lasts, not how many there are.
    const int frames = k.generator()->stepCount;
    ASSERT_GT(frames, 0);
    k.SpoilRaw();
    QSignalSpy lengths(&w, &CEffectWnd::effectLenChanged);
    for (int speed : {20, 1}) {
        w.speedSlider->SetValue(speed, true);
        // Both values fit 800 / speed: 800 / 20 = 40 ms and 800 / 1 = 800 ms a frame.
        EXPECT_EQ(w.effect->fade, speed == 20 ? 40 : 800);
        EXPECT_EQ(lengths.last().at(0).toInt(), frames * w.effect->fade);
        EXPECT_EQ(w.preview->stepTime, w.effect->fade);
    }
    w.intensitySlider->SetValue(40, true);
    EXPECT_EQ(w.effect->intensity, 40);
    EXPECT_FALSE(k.Recomputed());

    // Cleared first, so that a mark left by the sliders cannot be taken for one set by the time
    // box, which must not count as an edit.
    w.effect->modified = false;
    QTest::mouseClick(w.timeCheck, Qt::LeftButton);
    EXPECT_FALSE(w.preview->fade);
    EXPECT_FALSE(w.effect->fadeTime);
    EXPECT_FALSE(w.effect->modified);

    // Rainbow: number x size / step frames, doubled by the loop.
    Choose(MATRIX_RAINBOW);
    // Written straight into the effect, these values count only once the loop click computes the
    // frames: 20 x 150 / 1 = 3000, doubled to 6000, which is over 4096. The second click brings
    // back 3000 and hides the warning.
    w.effect->number = 20;
    w.effect->size = 150;
    w.effect->step = 1;
    QTest::mouseClick(w.loopCheck, Qt::LeftButton);
    ASSERT_TRUE(w.effect->comeBack);
    EXPECT_FALSE(w.warning->isHidden());
    QTest::mouseClick(w.loopCheck, Qt::LeftButton);
    EXPECT_TRUE(w.warning->isHidden()) << "3000 frames without the loop";
}

// Colours with a fake picker: two swatches take one colour; on the pick tool only the
// previous tool comes back.
TEST_F(MatrixEffectWndTest, ColoursFollowThePicker)
{
    CMatrixEffectWnd& w = Open();
    CColorChooser* chooser = w.colorChooser;
    // The Ctrl click adds swatch 2 to the selection that already holds swatch 0, so the one colour
    // sent next must reach both.
    QTest::mouseClick(chooser, Qt::LeftButton, Qt::ControlModifier, chooser->m_listSwatchRects.at(2).center());
    // The numbers at the even places, counted from 0, make up the colour 1, 2, 3, 4; the zeros
    // between them do not show in it.
    emit k.picker.colorChanged(1, 0, 2, 0, 3, 0, 4, 0);
    EXPECT_EQ(w.effect->colors.at(0), COBColor(1, 2, 3, 4));
    EXPECT_EQ(w.effect->colors.at(2), COBColor(1, 2, 3, 4));
    EXPECT_EQ(chooser->m_listSwatchColors.at(2), COBColor(1, 2, 3, 4));

    k.picker.tool = PAINT_PICK;
    k.picker.lastTool = PAINT_LINE;
    // An unchanged count shows that the click on swatch 1 sent no colour to the picker's wheel
    // while the pick tool was active.
    const int shown = k.picker.wheel.size();
    QTest::mouseClick(chooser, Qt::LeftButton, Qt::NoModifier, chooser->m_listSwatchRects.at(1).center());
    EXPECT_EQ(k.picker.wheel.size(), shown);
    EXPECT_EQ(k.picker.selected, QList<ePaintToolType>{PAINT_LINE});
}

// The size and space ranges come from the host's matrix at construction and stay.
TEST_F(MatrixEffectWndTest, RangesFromTheFirstMatrix)
{
    ASSERT_EQ(k.generator()->cols, 0) << "a fresh start: nothing computed on a matrix yet";
    CMatrixEffectWnd& w = Open();
    // 10 is the longer side of the 10 x 6 grid. The 20 x 20 grid selected further down reaches the
    // generator, but these limits must not move with it.
    EXPECT_EQ(w.sizeSlider->GetMax(), 10);
    EXPECT_EQ(w.spaceSlider->GetMax(), 10);
    EXPECT_EQ(w.sizeSlider->GetMin(), 1);
    const int frames = k.generator()->stepCount;
    // A null selection is ignored: the effect keeps its matrix and the frames stay as computed.
    w.UpdateSelection(nullptr);
    EXPECT_EQ(k.generator()->stepCount, frames);
    EXPECT_EQ(w.effect->matrix, grid);
    w.UpdateSelection(k.AddGrid(20, 20));
    EXPECT_EQ(k.generator()->cols, 20);
    EXPECT_EQ(w.sizeSlider->GetMax(), 10);
    EXPECT_EQ(w.spaceSlider->GetMax(), 10);
}

// The pane for Fountain, Checkerboard and Wave with the warning. OB_PICTURES_DIR keeps them.
TEST_F(MatrixEffectWndTest, LooksAsDrawn)
{
    CMatrixEffectWnd& w = Open();
    w.show();
    for (int type : {MATRIX_RAIN, MATRIX_CHECKERBOARD, MATRIX_WAVE}) {
        Choose(type);
        if (type == MATRIX_WAVE) {
            w.effect->number = 20;
            w.effect->size = 300;
            // The two writes above do not compute anything themselves; this call makes the pane
            // take them in and show the warning.
            w.OnStepCoeffValueChanged(1);
            EXPECT_FALSE(w.warning->isHidden());
        }
        // Six ticks of 25 ms make 150 ms, more than the 120 ms step a new effect starts with, so
        // the preview is caught after it has moved.
        for (int t = 0; t < 6; ++t)
            w.OnTimer(25);
        EXPECT_EQ(k.Look(&w, QStringLiteral("matrix %1").arg(type)).join(QLatin1Char(10)).toStdString(), "");
    }
}
