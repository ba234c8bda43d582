// Orbena's colour chase editor on a real show: six RGB fixtures and a 6 x 4 matrix, the
// generator's targets set as the effects window sets them, a fake colour control; the
// controls driven as a user drives them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

#include "effectwindows/TrichroEffectWnd.h"
#include "support/windows/EffectFrameKit.h"
#include "support/windows/FakeColorPicker.h"
#include "support/windows/LookKit.h"
#include "support/windows/MarkedLanguageKit.h"
#include "support/windows/OrbenaEditorKit.h"
#include "support/windows/OrbenaLanguages.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/MatrixPreviewWnd.h"
#include "widgets/SkinManager.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

namespace {

class OrbenaTrichroEditorTest : public ::testing::Test
{
protected:
    std::unique_ptr<CTrichroEffectWnd> Open(bool onMatrix = false)
    {
        if (onMatrix)
            kit.AimAtMatrix();
        return std::make_unique<CTrichroEffectWnd>(&kit.generator, onMatrix ? kit.matrix : nullptr, &picker, nullptr);
    }

    CEffectFrameKit kit{6, 6, 4};
    CFakeColorPicker picker;
};

} // namespace

// A new chase: the generator's record sized to the targets, the speed of its 120 ms step,
// the first type's controls, the preview playing on the strip.
TEST_F(OrbenaTrichroEditorTest, ANewChaseIsBoundAndShown)
{
    auto editor = Open();
    ASSERT_TRUE(editor->trichro);
    EXPECT_EQ(kit.generator.effect, editor->trichro);
    EXPECT_EQ(editor->trichro->targetCount, 6);
    EXPECT_EQ(editor->trichro->fade, 120);
    EXPECT_EQ(editor->speedSlider->m_pSpin->value(), 18);
    EXPECT_EQ(editor->speedSlider->m_pSpin->maximum(), 20);
    EXPECT_EQ(editor->intensitySlider->m_pSpin->value(), 100);
    EXPECT_EQ(editor->sizeSlider->m_pSpin->maximum(), 6);
    EXPECT_EQ(editor->numSlider->m_pSpin->value(), 8);
    EXPECT_EQ(editor->colorChooser->m_nColors, 20);
    EXPECT_EQ(editor->colorChooser->m_nVisible, 8);
    EXPECT_EQ(editor->typeCombo->count(), 12);
    EXPECT_EQ(editor->typeCombo->currentIndex(), 0);
    EXPECT_EQ(editor->directionButton->size(), QSize(32, 24));
    EXPECT_TRUE(editor->preview->playing);
    EXPECT_FALSE(dynamic_cast<CMatrixPreviewWnd*>(editor->preview));
    EXPECT_EQ(editor->previewBox->height(), 70);
    EXPECT_EQ(editor->propertiesBox->height(), 80);
    EXPECT_TRUE(kit.t.show.effectPlaying);
    EXPECT_TRUE(editor->trichro->hasFade) << "building the controls writes nothing back";
    EXPECT_EQ(editor->trichro->number, 8);
}

// Each type shows the sliders and enables the button and boxes of its row.
TEST_F(OrbenaTrichroEditorTest, EachTypeShowsItsControls)
{
    const struct {
        int type;
        bool num, size, fade, step, direction, loop;
        const char* option;   // the option box's text; empty: disabled
    } rows[] = {
        {TRICHRO_RAINBOW, true, true, true, true, true, true, ""},
        {TRICHRO_WAVE, true, true, true, true, true, true, "Continue"},
        {TRICHRO_HALF_WAVE, true, true, false, true, false, false, ""},
        {TRICHRO_RANDOM, true, true, false, false, false, false, ""},
        {TRICHRO_WAGONS, true, true, false, false, false, false, ""},
        {TRICHRO_CHECKERBOARD, false, true, false, true, true, false, "Static"},
        {TRICHRO_MULTI, true, true, false, false, true, true, ""},
        {TRICHRO_DIVISIONS, true, false, false, false, false, true, ""},
        {TRICHRO_FADE, true, true, true, false, false, true, ""},
        {TRICHRO_STACK, true, true, false, false, true, true, ""},
        {TRICHRO_IN_OUT, true, true, false, false, true, true, ""},
        {TRICHRO_LEFT_RIGHT, true, true, false, false, true, true, ""},
    };
    auto editor = Open();
    for (const auto& r : rows) {
        ChooseChaseType(*editor, r.type);
        EXPECT_EQ(editor->trichro->trichroType, r.type);
        EXPECT_EQ(ShownInEditor(editor->numSlider), r.num) << r.type;
        EXPECT_EQ(ShownInEditor(editor->sizeSlider), r.size) << r.type;
        EXPECT_EQ(ShownInEditor(editor->fadeSlider), r.fade) << r.type;
        EXPECT_EQ(ShownInEditor(editor->stepSlider), r.step) << r.type;
        EXPECT_TRUE(ShownInEditor(editor->speedSlider) && ShownInEditor(editor->intensitySlider)) << r.type;
        EXPECT_EQ(editor->directionButton->isEnabled(), r.direction) << r.type;
        EXPECT_EQ(editor->loopCheck->isEnabled(), r.loop) << r.type;
        EXPECT_EQ(editor->optionCheck->isEnabled(), *r.option != 0) << r.type;
        EXPECT_EQ(editor->optionCheck->text(), QString(r.option)) << r.type;
    }
}

// Checkerboard takes four colours in place of the number slider; the next type shows the
// slider at four.
TEST_F(OrbenaTrichroEditorTest, CheckerboardFixesFourColours)
{
    auto editor = Open();
    ChooseChaseType(*editor, TRICHRO_CHECKERBOARD);
    EXPECT_TRUE(editor->numSlider->isHidden());
    EXPECT_EQ(editor->trichro->number, 4);
    EXPECT_EQ(editor->colorChooser->m_nVisible, 4);
    ChooseChaseType(*editor, TRICHRO_RAINBOW);
    EXPECT_FALSE(editor->numSlider->isHidden());
    EXPECT_EQ(editor->numSlider->m_pSpin->value(), 4);

    TypeInto(editor->numSlider, 11);
    EXPECT_EQ(editor->trichro->number, 11);
    EXPECT_EQ(editor->colorChooser->m_nVisible, 11);
}

// The fade slider by type: Wave's fade size follows half its size, Fade's starts at 5 each
// time, Rainbow's is a switch of the fade.
TEST_F(OrbenaTrichroEditorTest, TheFadeSliderFollowsTheType)
{
    auto editor = Open();
    CTrichroEffect& chase = *editor->trichro;
    CSliderCtrl* fade = editor->fadeSlider;

    ChooseChaseType(*editor, TRICHRO_WAVE);
    EXPECT_EQ(chase.fadeSize, 1) << "half the size 2";
    TypeInto(editor->sizeSlider, 5);   // the targets' count bounds it
    EXPECT_EQ(chase.size, 5);
    EXPECT_EQ(chase.fadeSize, 2);
    EXPECT_EQ(fade->m_pSpin->maximum(), 2);
    TypeInto(editor->sizeSlider, 1);
    EXPECT_EQ(chase.fadeSize, 1);
    EXPECT_EQ(fade->m_pSpin->minimum(), 0);
    EXPECT_EQ(fade->m_pSpin->maximum(), 1);

    for (int round = 0; round < 2; ++round) {
        ChooseChaseType(*editor, TRICHRO_FADE);
        EXPECT_EQ(chase.fadeSize, 5) << round;
        EXPECT_EQ(fade->m_pSpin->value(), 5);
        EXPECT_EQ(fade->m_pSpin->minimum(), 1);
        EXPECT_EQ(fade->m_pSpin->maximum(), 10);
        TypeInto(fade, 8);
        EXPECT_EQ(chase.fadeSize, 8);
        ChooseChaseType(*editor, TRICHRO_MULTI);
    }

    ChooseChaseType(*editor, TRICHRO_RAINBOW);
    EXPECT_EQ(fade->m_pSpin->minimum(), 0);
    EXPECT_EQ(fade->m_pSpin->maximum(), 1);
    EXPECT_EQ(fade->m_pSpin->value(), 1);
    TypeInto(fade, 0);
    EXPECT_EQ(chase.fadeSize, 0);
    EXPECT_FALSE(chase.hasFade);
    TypeInto(fade, 1);
    EXPECT_TRUE(chase.hasFade);
}

// A larger size on a matrix: Wave's fade size is half of it (size 9 of 24 cells).
TEST_F(OrbenaTrichroEditorTest, WaveOnTheMatrixHalvesItsSize)
{
    auto editor = Open(true);
    ChooseChaseType(*editor, TRICHRO_WAVE);
    TypeInto(editor->sizeSlider, 9);
    EXPECT_EQ(editor->trichro->fadeSize, 4);
    EXPECT_EQ(editor->fadeSlider->m_pSpin->maximum(), 4);
    EXPECT_EQ(editor->fadeSlider->m_pSpin->value(), 4);
}

// A box that the new type disables clears its flag: Continue ticked on Wave does not
// survive Random; nor does a loop on Half wave. Ticked boxes set their flags.
TEST_F(OrbenaTrichroEditorTest, DisabledBoxesClearTheirFlags)
{
    auto editor = Open();
    ChooseChaseType(*editor, TRICHRO_WAVE);
    QTest::mouseClick(editor->optionCheck, Qt::LeftButton);
    QTest::mouseClick(editor->loopCheck, Qt::LeftButton);
    EXPECT_TRUE(editor->trichro->continuous);
    EXPECT_TRUE(editor->trichro->comeBack);
    ChooseChaseType(*editor, TRICHRO_RANDOM);
    EXPECT_FALSE(editor->trichro->continuous);
    EXPECT_FALSE(editor->trichro->comeBack);
    EXPECT_FALSE(editor->optionCheck->isChecked());
    EXPECT_TRUE(editor->optionCheck->text().isEmpty());
}

// A stored flag the first type disables is cleared as well, though its box was clear.
TEST_F(OrbenaTrichroEditorTest, AStoredDefaultIsCopiedForTheTargets)
{
    auto* stored = new CTrichroEffect(3, 200);
    stored->trichroType = TRICHRO_HALF_WAVE;
    stored->comeBack = true;
    stored->continuous = true;
    stored->colors[0] = COBColor(1, 2, 3, 0);
    kit.ini.SetDefaultEffect(EFFECT_TRICHRO, stored);

    auto editor = Open();
    ASSERT_TRUE(editor->trichro);
    EXPECT_NE(editor->trichro, stored);
    EXPECT_EQ(editor->trichro->targetCount, 6);
    EXPECT_EQ(editor->trichro->fade, 200);
    EXPECT_EQ(editor->typeCombo->currentIndex(), TRICHRO_HALF_WAVE);
    EXPECT_EQ(editor->colorChooser->m_listSwatchColors.at(0), COBColor(1, 2, 3, 0));
    EXPECT_EQ(picker.wheel.value(0), COBColor(1, 2, 3, 0));
    EXPECT_FALSE(editor->trichro->comeBack);
    EXPECT_FALSE(editor->trichro->continuous);
    TypeInto(editor->sizeSlider, 4);

    EXPECT_EQ(kit.ini.GetDefaultEffect(EFFECT_TRICHRO), stored);
    EXPECT_EQ(stored->targetCount, 3);
    EXPECT_EQ(stored->size, 2);
    EXPECT_TRUE(stored->comeBack);
    EXPECT_TRUE(stored->continuous);
}

// The switch-direction button turns the chase and shows which way it runs.
TEST_F(OrbenaTrichroEditorTest, TheDirectionButtonShowsTheDirection)
{
    auto editor = Open();
    EXPECT_TRUE(ShowsIcon32(editor->directionButton, 19));
    QTest::mouseClick(editor->directionButton, Qt::LeftButton);
    EXPECT_TRUE(editor->trichro->sens);
    EXPECT_TRUE(ShowsIcon32(editor->directionButton, 18));
    QTest::mouseClick(editor->directionButton, Qt::LeftButton);
    EXPECT_FALSE(editor->trichro->sens);
    EXPECT_TRUE(ShowsIcon32(editor->directionButton, 19));
}

// On a matrix the generator takes its beam grid and the grid preview plays; a type change
// restarts it at the first step.
TEST_F(OrbenaTrichroEditorTest, OnAMatrixTheGridPlays)
{
    auto editor = Open(true);
    EXPECT_EQ(kit.generator.rows, 4);
    EXPECT_EQ(kit.generator.cols, 6);
    EXPECT_EQ(editor->trichro->targetCount, 24);
    EXPECT_EQ(editor->sizeSlider->m_pSpin->maximum(), 24);
    ASSERT_TRUE(dynamic_cast<CMatrixPreviewWnd*>(editor->preview));
    EXPECT_EQ(editor->propertiesBox->height(), 80);
    for (int tick = 0; tick < 20; ++tick)
        editor->OnTimer(25);
    EXPECT_GT(editor->preview->curStep, 0);
    ChooseChaseType(*editor, TRICHRO_STACK);
    EXPECT_EQ(editor->preview->curStep, 0);
    EXPECT_TRUE(editor->preview->playing);
}

// Every language: the editor's words whole and drawable, combo entries included.
class OrbenaTrichroEditorWordsTest : public OrbenaTrichroEditorTest,
                                     public ::testing::WithParamInterface<SOrbenaLanguage>
{
};

TEST_P(OrbenaTrichroEditorWordsTest, WholeAndDrawable)
{
    COBTranslate::SetLanguage(GetParam().index);
    for (bool onMatrix : {false, true}) {
        auto editor = Open(onMatrix);
        editor->UpdateLanguage();
        for (int type : {TRICHRO_WAVE, TRICHRO_CHECKERBOARD}) {
            ChooseChaseType(*editor, type);
            editor->stepsWarning->show();
            FitShown(*editor);
            ExpectWholeAndDrawable(editor.get());
        }
        ExpectEntriesWhole(editor->typeCombo);
    }
    COBTranslate::SetLanguage(0);
}

INSTANTIATE_TEST_SUITE_P(Languages, OrbenaTrichroEditorWordsTest, OrbenaLanguages(), OrbenaLanguageName);

// The group titles, the combo entries and the warning come from the word table, again at a
// language change.
TEST_F(OrbenaTrichroEditorTest, WordsFollowTheLanguage)
{
    CMarkedLanguage marked;
    ASSERT_TRUE(marked.ok);
    auto editor = Open();
    COBTranslate::SetLanguage(1);
    editor->UpdateLanguage();
    QStringList texts = {editor->stepsWarning->text(), editor->loopCheck->text()};   // the loop box as well
    texts << GroupTitles(editor.get());
    for (int i = 0; i < editor->typeCombo->count(); ++i)
        texts << editor->typeCombo->itemText(i);
    EXPECT_EQ(texts.size(), 2 + 4 + 12);
    for (const QString& text : texts)
        EXPECT_TRUE(text.startsWith("fr ")) << text.toStdString();
    ChooseChaseType(*editor, TRICHRO_WAVE);
    EXPECT_TRUE(editor->optionCheck->text().startsWith("fr "));
}

// Both layouts in both skins for a few types, with no placeholder picture; the grabs are
// kept to be looked at.
TEST_F(OrbenaTrichroEditorTest, Look)
{
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        for (bool onMatrix : {false, true}) {
            auto editor = Open(onMatrix);
            for (int type : {TRICHRO_WAVE, TRICHRO_CHECKERBOARD, TRICHRO_DIVISIONS}) {
                ChooseChaseType(*editor, type);
                FitShown(*editor);
                for (int tick = 0; tick < 6; ++tick)
                    editor->OnTimer(25);
                EXPECT_TRUE(CutTexts(editor.get()).isEmpty()) << CutTexts(editor.get()).join("\n").toStdString();
                const QString name = QStringLiteral("orbena-trichro-%1-%2").arg(onMatrix ? "matrix" : "strip").arg(type);
                CPlaceholderScan scan;
                scan.Widget(editor.get(), name);
                EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
            }
        }
    }
    UseTestSkin(1);
}

} // namespace orbena
