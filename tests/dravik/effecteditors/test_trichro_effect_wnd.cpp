// The colour chase pane on a real show and generator: the tiles each chase type shows, the
// speed, direction, swatch and warning paths, and the preview it plays into the edit layer.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "effecteditors/EffectWndFactory.h"
#include "widgets/MatrixPreviewWnd.h"
#include "effecteditors/TrichroEffectWnd.h"
#include "widgets/TrichroPreviewWnd.h"
#include "support/windows/EffectEditorKit.h"
#include "widgets/ColorChooser.h"
#include "widgets/EffectCheckBox.h"
#include "widgets/EffectDirection.h"
#include "widgets/EffectSlider.h"

namespace {

const QPoint kPlus(60, 50), kMinus(10, 50);

class TrichroEffectWndTest : public ::testing::Test
{
protected:
    // The pane as the host opens it: built, then given the selection.
    CTrichroEffectWnd& Open(CTrichroEffect* given = nullptr, CMatrix* matrix = nullptr)
    {
        wnd.reset(new CTrichroEffectWnd(given, k.generator(), nullptr));
        wnd->UpdateSelection(matrix);
        wnd->resize(1100, 330);
        return *wnd;
    }
    void Choose(int type) { wnd->combo->setCurrentIndex(type); }
    // The row (0 lower, 1 upper, -1 none) and place of a tile.
    QPair<int, int> Place(QWidget* control) const
    {
        if (wnd->lowerRow->indexOf(control) >= 0)
            return {0, wnd->lowerRow->indexOf(control)};
        if (wnd->upperRow->indexOf(control) >= 0)
            return {1, wnd->upperRow->indexOf(control)};
        return {-1, -1};
    }

    CEffectEditorKit k;
    std::unique_ptr<CTrichroEffectWnd> wnd;
};

} // namespace

// Each chase type's tiles and the fade rules of Wave, Fade and Checkerboard.
TEST_F(TrichroEffectWndTest, ChaseTypesShowTheirTiles)
{
    CTrichroEffectWnd& w = Open();
    EXPECT_EQ(w.effect->fade, 120) << "a new chase";
    EXPECT_FALSE(w.effect->modified);

    Choose(TRICHRO_CHECKERBOARD);
    EXPECT_EQ(w.effect->number, 4);
    EXPECT_EQ(w.colorChooser->m_nVisible, 4);
    EXPECT_EQ(Place(w.numSlider).first, -1);
    EXPECT_TRUE(w.numSlider->isHidden());
    EXPECT_EQ(w.paramCheck->m_strCaption, "Static");
    EXPECT_TRUE(w.effect->modified);

    Choose(TRICHRO_WAVE);
    EXPECT_EQ(w.paramCheck->m_strCaption, "Continue");
    QTest::mouseClick(w.sizeSlider, Qt::LeftButton, Qt::NoModifier, kPlus);   // 2 -> 3
    QTest::mouseClick(w.sizeSlider, Qt::LeftButton, Qt::NoModifier, kPlus);   // 4
    QTest::mouseClick(w.sizeSlider, Qt::LeftButton, Qt::NoModifier, kPlus);   // 5
    EXPECT_EQ(w.effect->size, 5);
    EXPECT_EQ(w.effect->fadeSize, 2);
    EXPECT_EQ(w.fadeSlider->GetMin(), 0);
    EXPECT_EQ(w.fadeSlider->GetMax(), 2);
    EXPECT_EQ(w.fadeSlider->GetValue(), 2);
    for (int size : {1, 0}) {
        (void)size;
        QTest::mouseClick(w.fadeSlider, Qt::LeftButton, Qt::NoModifier, kMinus);
    }
    EXPECT_EQ(w.effect->fadeSize, 0);
    EXPECT_FALSE(w.effect->hasFade) << "fade 0 clears the colour fade";

    Choose(TRICHRO_FADE);
    EXPECT_EQ(w.effect->fadeSize, 5);
    EXPECT_EQ(w.fadeSlider->GetMin(), 1);
    EXPECT_EQ(w.fadeSlider->GetMax(), 10);
    EXPECT_EQ(Place(w.paramCheck).first, -1);

    // Stored chases open with their fade size adjusted, and unchanged.
    struct SCase {
        int type, size, fadeSize;
    };
    for (const SCase& c : {SCase{TRICHRO_WAVE, 9, 4}, SCase{TRICHRO_WAVE, 1, 1}, SCase{TRICHRO_FADE, 3, 5}}) {
        SCOPED_TRACE(c.type * 100 + c.size);
        CTrichroEffect stored(200);
        stored.trichroType = c.type;
        stored.size = c.size;
        stored.fadeSize = 3;
        CTrichroEffectWnd& opened = Open(&stored);
        EXPECT_EQ(opened.effect->fadeSize, c.fadeSize);
        EXPECT_FALSE(opened.effect->modified);
        EXPECT_EQ(stored.fadeSize, 3) << "the given chase stays as it was";
    }
}

// The tiles' places: 1 to 4 in the lower row, 5 to 8 in the upper one, then alternating.
TEST_F(TrichroEffectWndTest, TilesFillTheLowerRowFirst)
{
    CTrichroEffectWnd& w = Open();
    Choose(TRICHRO_WAVE);
    const QList<QWidget*> order = {w.numSlider, w.sizeSlider, w.fadeSlider, w.stepSlider, w.speedSlider,
                                   w.intensitySlider, w.loopCheck, w.paramCheck, w.timeCheck, w.direction};
    const QList<QPair<int, int>> places = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0},
                                           {1, 1}, {1, 2}, {1, 3}, {0, 4}, {1, 4}};
    for (int i = 0; i < order.size(); ++i) {
        EXPECT_EQ(Place(order.at(i)), places.at(i)) << i;
        EXPECT_FALSE(order.at(i)->isHidden()) << i;
    }
    EXPECT_EQ(Place(w.colorCheck).first, -1);
}

// Speed gives the length at once without new frames; a direction other than left or right
// keeps the direction flag and still recomputes.
TEST_F(TrichroEffectWndTest, SpeedReportsTheLengthWithoutRecomputing)
{
    CTrichroEffectWnd& w = Open();
    const int frames = k.generator()->stepCount;
    ASSERT_GT(frames, 0);
    QSignalSpy lengths(&w, &CEffectWnd::effectLenChanged);
    k.SpoilRaw();
    QTest::mouseClick(w.speedSlider, Qt::LeftButton, Qt::NoModifier, kPlus);   // 18 -> 19
    ASSERT_EQ(lengths.size(), 1);
    EXPECT_EQ(lengths.at(0).at(0).toInt(), frames * (21 - 19) * 40);
    EXPECT_EQ(w.effect->fade, 80);
    EXPECT_EQ(w.preview->stepTime, 80);
    EXPECT_FALSE(k.Recomputed());

    QTest::mouseClick(w.intensitySlider, Qt::LeftButton, Qt::NoModifier, kMinus);
    EXPECT_EQ(w.effect->intensity, 99);
    EXPECT_FALSE(k.Recomputed()) << "intensity is applied to the frames there are";

    const bool sens = w.effect->sens;
    w.OnDirectionChanged(DIR_UP);
    EXPECT_EQ(w.effect->sens, sens);
    EXPECT_TRUE(k.Recomputed());
    QTest::mouseClick(w.direction, Qt::LeftButton, Qt::NoModifier, w.direction->m_rectLeft.center());
    EXPECT_TRUE(w.effect->sens);
}

// Swatches and the colour picker: several swatches take one colour, loading one does not
// come back as an edit, and a picker on the pick tool only goes back to its tool.
TEST_F(TrichroEffectWndTest, SwatchesFollowThePicker)
{
    CTrichroEffectWnd& w = Open();
    CColorChooser* chooser = w.colorChooser;
    QTest::mouseClick(chooser, Qt::LeftButton, Qt::NoModifier, chooser->m_listSwatchRects.at(1).center());
    ASSERT_EQ(k.picker.wheel.size(), 1);
    EXPECT_EQ(k.picker.wheel.last(), w.effect->colors.at(1));
    QTest::mouseClick(chooser, Qt::LeftButton, Qt::ControlModifier, chooser->m_listSwatchRects.at(3).center());
    const COBColor before0 = w.effect->colors.at(0);
    emit k.picker.colorChanged(10, 1, 20, 2, 30, 3, 40, 4);
    EXPECT_EQ(w.effect->colors.at(1), COBColor(10, 20, 30, 40));
    EXPECT_EQ(w.effect->colors.at(3), COBColor(10, 20, 30, 40));
    EXPECT_EQ(chooser->m_listSwatchColors.at(3), COBColor(10, 20, 30, 40));
    EXPECT_EQ(w.effect->colors.at(0), before0);

    // A CMY picker's colour is converted.
    k.picker.colorType = COLOR_CMY;
    QTest::mouseClick(chooser, Qt::LeftButton, Qt::NoModifier, chooser->m_listSwatchRects.at(2).center());
    emit k.picker.colorChanged(255, 0, 0, 0, 255, 0, 0, 0);
    EXPECT_EQ(w.effect->colors.at(2), COBColor(0, 255, 0, 0));
    k.picker.colorType = COLOR_RGB;

    k.picker.tool = PAINT_PICK;
    k.picker.lastTool = PAINT_LINE;
    const int shown = k.picker.wheel.size();
    QTest::mouseClick(chooser, Qt::LeftButton, Qt::NoModifier, chooser->m_listSwatchRects.at(0).center());
    EXPECT_EQ(k.picker.wheel.size(), shown);
    EXPECT_EQ(k.picker.selected, QList<ePaintToolType>{PAINT_LINE});
}

// The preview: hidden without fixtures (Size then 1 to 1), a matrix grid once a matrix is
// selected, and the played colours in the edit layer while edits reach the output.
TEST_F(TrichroEffectWndTest, PreviewFollowsTheSelection)
{
    k.kit.SelectNone();
    CTrichroEffectWnd& w = Open();
    EXPECT_TRUE(w.preview->isHidden());
    EXPECT_EQ(w.sizeSlider->GetMax(), 1);

    k.kit.SelectRange(1, 6);
    w.UpdateSelection(nullptr);
    EXPECT_FALSE(w.preview->isHidden());
    EXPECT_EQ(w.sizeSlider->GetMax(), 6);
    EXPECT_EQ(w.OnTimer(25), -1);
    EXPECT_EQ(k.EditRed(0), w.preview->GetCurStep() == 0 ? k.EditRed(0) : -1);
    const CColorEffectFixture* first = k.generator()->colorFixtures.first();
    w.preview->fade = false;
    w.OnTimer(200);
    EXPECT_EQ(k.EditRed(0), static_cast<unsigned char>(first->outRed.at(w.GetCurStep())));

    k.ini.m_bEnableDmx = false;
    k.show().editLevels[0][0] = 3;
    w.OnTimer(200);
    EXPECT_EQ(k.EditRed(0), 3) << "edits off: nothing written";
    k.ini.m_bEnableDmx = true;

    CMatrix* grid = k.AddGrid(3, 2);
    w.UpdateSelection(grid);
    ASSERT_TRUE(dynamic_cast<CMatrixPreviewWnd*>(w.preview));
    EXPECT_EQ(k.generator()->cols, 3);
    EXPECT_EQ(w.sizeSlider->GetMax(), 6);
    k.show().curGroup->selectedMatrices.clear();
    k.kit.SelectRange(1, 2);
    w.UpdateSelection(nullptr);
    EXPECT_FALSE(dynamic_cast<CMatrixPreviewWnd*>(w.preview));
    EXPECT_EQ(w.sizeSlider->GetMax(), 2);
}

// The warning shows after a computation over the step limit and hides after one below it.
TEST_F(TrichroEffectWndTest, WarningFollowsTheStepLimit)
{
    CTrichroEffect stored(80);
    stored.number = 20;
    stored.size = 300;
    stored.step = 1;
    CTrichroEffectWnd& w = Open(&stored);
    EXPECT_FALSE(w.warning->isHidden());
    // The tile shows the size its range allows (1 before the selection): a press sets 2.
    QTest::mouseClick(w.sizeSlider, Qt::LeftButton, Qt::NoModifier, kPlus);
    EXPECT_EQ(w.effect->size, 2);
    EXPECT_TRUE(w.warning->isHidden());
}

// A new chase copies the settings' default chase and never shares it.
TEST_F(TrichroEffectWndTest, DefaultChaseIsCopied)
{
    auto* stored = new CTrichroEffect(400);
    stored->trichroType = TRICHRO_STACK;
    k.ini.SetDefaultEffect(EFFECT_TRICHRO, stored);
    CEffectWnd* made = CreateEffectWnd(EFFECT_TRICHRO, nullptr, k.generator(), nullptr);
    wnd.reset(dynamic_cast<CTrichroEffectWnd*>(made));
    ASSERT_TRUE(wnd);
    EXPECT_NE(wnd->effect, stored);
    EXPECT_EQ(k.generator()->effect, wnd->effect);
    EXPECT_EQ(wnd->effect->trichroType, TRICHRO_STACK);
    EXPECT_EQ(wnd->effect->fade, 400);
    EXPECT_EQ(wnd->speedSlider->GetValue(), 11);
    wnd->UpdateSelection(nullptr);
    QTest::mouseClick(wnd->speedSlider, Qt::LeftButton, Qt::NoModifier, kPlus);
    EXPECT_EQ(stored->fade, 400);
    EXPECT_FALSE(stored->modified);
}

// The pane as the user sees it: Checkerboard on the fixture row, and Wave over a 3 x 2
// matrix, both playing. OB_PICTURES_DIR keeps the grabs.
TEST_F(TrichroEffectWndTest, LooksAsDrawn)
{
    CTrichroEffectWnd& w = Open();
    Choose(TRICHRO_CHECKERBOARD);
    w.show();
    for (int t = 0; t < 8; ++t)
        w.OnTimer(25);
    EXPECT_EQ(k.Look(&w, QStringLiteral("colour chase checkerboard")).join(QLatin1Char(10)).toStdString(), "");

    Choose(TRICHRO_WAVE);
    w.UpdateSelection(k.AddGrid(3, 2));
    for (int t = 0; t < 8; ++t)
        w.OnTimer(25);
    const QImage picture = w.preview->frame->toImage();
    const int cell = w.preview->cellSize;
    const QList<CColorEffectFixture*>& records = k.generator()->colorFixtures;
    ASSERT_EQ(records.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QColor shown = picture.pixelColor((i % 3) * cell + cell / 2, (i / 3) * cell + cell / 2);
        const int step = w.GetCurStep();
        const int next = (step + 1) % k.generator()->stepCount;
        const float ratio = float(w.GetCurStepTime()) / float(w.preview->stepTime);
        auto mix = [&](const QByteArray& t) {
            const auto a = static_cast<unsigned char>(t.at(step));
            const auto b = static_cast<unsigned char>(t.at(next));
            return a == b ? int(a) : int(float(b) * ratio + float(a) * (1.0f - ratio));
        };
        EXPECT_EQ(shown, QColor(mix(records.at(i)->outRed), mix(records.at(i)->outGreen), mix(records.at(i)->outBlue)))
            << i;
    }
    EXPECT_EQ(k.Look(&w, QStringLiteral("colour chase wave matrix")).join(QLatin1Char(10)).toStdString(), "");
}
