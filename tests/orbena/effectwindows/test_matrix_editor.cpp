// Orbena's matrix animation editor on a real show's 6 x 4 matrix of RGB cells, the
// generator's targets set to its cells as the effects window sets them, a fake colour
// control; the controls driven as a user drives them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

#include "effectwindows/MatrixEffectWnd.h"
#include "support/windows/EffectFrameKit.h"
#include "support/windows/FakeColorPicker.h"
#include "support/windows/MarkedLanguageKit.h"
#include "support/windows/OrbenaEditorKit.h"
#include "support/windows/OrbenaLanguages.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/MatrixPreviewWnd.h"
#include "widgets/SkinManager.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

namespace {

class OrbenaMatrixEditorTest : public ::testing::Test
{
protected:
    std::unique_ptr<CMatrixEffectWnd> Open()
    {
        kit.AimAtMatrix();
        CEffectEditorArgs args;
        args.generator = &kit.generator;
        args.matrix = kit.matrix;
        args.picker = &picker;
        args.kind = EFFECT_MATRIX_ANIM;
        return std::unique_ptr<CMatrixEffectWnd>(static_cast<CMatrixEffectWnd*>(CMatrixEffectWnd::Create(args)));
    }

    CEffectFrameKit kit{6, 6, 4};
    CFakeColorPicker picker;
};

} // namespace

// A new animation on the matrix's beam grid: its rows, columns and cells, the speed of its
// 120 ms step, sizes and spaces up to the larger side, range labels on Space, Fade and Step.
TEST_F(OrbenaMatrixEditorTest, ANewAnimationTakesTheBeamGrid)
{
    auto editor = Open();
    ASSERT_TRUE(editor->anim);
    EXPECT_EQ(kit.generator.effect, editor->anim);
    EXPECT_EQ(editor->anim->rows, 4);
    EXPECT_EQ(editor->anim->cols, 6);
    EXPECT_EQ(editor->anim->targetCount, 24);
    EXPECT_EQ(editor->anim->space, 2);
    EXPECT_EQ(editor->speedSlider->m_pSpin->value(), 18);
    EXPECT_EQ(editor->sizeSlider->m_pSpin->maximum(), 6);
    EXPECT_EQ(editor->spaceSlider->m_pSpin->maximum(), 6);
    EXPECT_EQ(editor->spaceSlider->m_pSpin->value(), 2);
    for (CSliderCtrl* s : {editor->spaceSlider, editor->fadeSlider, editor->stepSlider})
        EXPECT_TRUE(s->m_pMaxLabel && s->m_pMinLabel);
    for (CSliderCtrl* s : {editor->numSlider, editor->sizeSlider, editor->speedSlider, editor->intensitySlider})
        EXPECT_FALSE(s->m_pMaxLabel);
    EXPECT_EQ(editor->stepSlider->m_pMaxLabel->text(), "10");
    EXPECT_EQ(editor->typeCombo->count(), 17);
    EXPECT_EQ(editor->typeCombo->itemText(MATRIX_STACK1), "Stack 1");
    EXPECT_EQ(editor->typeCombo->itemText(MATRIX_STACK2), "Stack 2");
    EXPECT_EQ(editor->propertiesBox->height(), 120);
    ASSERT_TRUE(dynamic_cast<CMatrixPreviewWnd*>(editor->preview));
    EXPECT_TRUE(editor->preview->playing);
    EXPECT_TRUE(kit.t.show.effectPlaying);
}

// Without a matrix the record fits no target list: the controls work, nothing plays and the
// generator keeps what it had.
TEST_F(OrbenaMatrixEditorTest, WithoutAMatrixNothingPlays)
{
    kit.AimAtMatrix();
    CMatrixEffectWnd editor(&kit.generator, nullptr, &picker, nullptr);
    EXPECT_EQ(editor.anim, nullptr);
    EXPECT_EQ(editor.preview, nullptr);
    EXPECT_EQ(kit.generator.effect, nullptr);
    EXPECT_FALSE(kit.t.show.effectPlaying);
    ChooseChaseType(editor, MATRIX_LINES);
    TypeInto(editor.sizeSlider, 3);
    QTest::mouseClick(editor.directionButton, Qt::LeftButton);
    QTest::mouseClick(editor.loopCheck, Qt::LeftButton);
    editor.OnTimer(25);
    editor.UpdateLanguage();
}

// Each type shows the sliders and enables the button and boxes of its row; a fixed number
// of colours replaces the number slider.
TEST_F(OrbenaMatrixEditorTest, EachTypeShowsItsControls)
{
    const struct {
        int type;
        int colours;   // 0: the number slider
        bool size, space, fade, step, direction, vertical, loop;
        const char* option;
    } rows[] = {
        {MATRIX_CIRCLE, 0, true, false, true, true, true, false, true, ""},
        {MATRIX_SQUARE, 0, true, false, true, true, true, false, true, ""},
        {MATRIX_RAIN, 2, true, false, false, true, true, true, false, ""},
        {MATRIX_BUTTERFLY, 0, true, false, true, false, true, false, true, "Single"},
        {MATRIX_BORDER_LINES, 3, true, false, false, false, true, false, true, ""},
        {MATRIX_RAINBOW, 0, true, false, true, true, true, true, true, ""},
        {MATRIX_WAVE, 0, true, false, true, true, true, true, true, ""},
        {MATRIX_LINES, 0, true, true, true, true, true, true, true, ""},
        {MATRIX_ELLIPSE, 0, false, false, true, false, true, false, true, ""},
        {MATRIX_BUBBLES, 0, true, false, true, true, true, true, false, ""},
        {MATRIX_GRID, 2, true, true, false, true, true, false, true, ""},
        {MATRIX_CHECKERBOARD, 4, true, false, false, true, true, true, false, "Static"},
        {MATRIX_TUBES, 0, true, false, false, false, false, true, false, ""},
        {MATRIX_STACK1, 0, true, false, false, false, true, true, true, ""},
        {MATRIX_STACK2, 0, true, true, false, false, true, true, true, ""},
        {MATRIX_CURTAIN, 0, true, true, false, true, true, true, true, ""},
        {MATRIX_DIVISIONS, 0, false, false, false, false, false, false, true, ""},
    };
    auto editor = Open();
    for (const auto& r : rows) {
        ChooseChaseType(*editor, r.type);
        EXPECT_EQ(editor->anim->matrixType, r.type);
        EXPECT_EQ(ShownInEditor(editor->numSlider), r.colours == 0) << r.type;
        if (r.colours > 0) {
            EXPECT_EQ(editor->anim->number, r.colours) << r.type;
            EXPECT_EQ(editor->colorChooser->m_nVisible, r.colours) << r.type;
        }
        EXPECT_EQ(ShownInEditor(editor->sizeSlider), r.size) << r.type;
        EXPECT_EQ(ShownInEditor(editor->spaceSlider), r.space) << r.type;
        EXPECT_EQ(ShownInEditor(editor->fadeSlider), r.fade) << r.type;
        EXPECT_EQ(ShownInEditor(editor->stepSlider), r.step) << r.type;
        EXPECT_TRUE(ShownInEditor(editor->speedSlider) && ShownInEditor(editor->intensitySlider)) << r.type;
        EXPECT_EQ(editor->directionButton->isEnabled(), r.direction) << r.type;
        EXPECT_EQ(editor->verticalCheck->isEnabled(), r.vertical) << r.type;
        EXPECT_EQ(editor->loopCheck->isEnabled(), r.loop) << r.type;
        EXPECT_EQ(editor->optionCheck->isEnabled(), *r.option != 0) << r.type;
        EXPECT_EQ(editor->optionCheck->text(), QString(r.option)) << r.type;
    }
}

// A type change always restarts the preview from the first step.
TEST_F(OrbenaMatrixEditorTest, ATypeChangeRestartsThePreview)
{
    auto editor = Open();
    for (int type = 1; type < 17; ++type) {
        for (int tick = 0; tick < 12 && editor->preview->curStep == 0; ++tick)
            editor->OnTimer(25);
        ChooseChaseType(*editor, type);
        EXPECT_EQ(editor->preview->curStep, 0) << type;
        EXPECT_TRUE(editor->preview->playing) << type;
    }
}

// The size moves the fade for every type: half of it, the range 0 to that, even where the
// fade is a switch. The types' own fade slider keeps the fade size.
TEST_F(OrbenaMatrixEditorTest, TheSizeSetsTheFade)
{
    auto editor = Open();
    for (int type : {MATRIX_CIRCLE, MATRIX_WAVE, MATRIX_GRID}) {
        ChooseChaseType(*editor, type);
        TypeInto(editor->sizeSlider, 6);
        EXPECT_EQ(editor->anim->fadeSize, 3) << type;
        EXPECT_EQ(editor->fadeSlider->m_pSpin->minimum(), 0) << type;
        EXPECT_EQ(editor->fadeSlider->m_pSpin->maximum(), 3) << type;
        EXPECT_EQ(editor->fadeSlider->m_pMaxLabel->text(), "3") << type;
        EXPECT_EQ(editor->fadeSlider->m_pSpin->value(), 3) << type;
        TypeInto(editor->sizeSlider, 2);
        EXPECT_EQ(editor->anim->fadeSize, 1) << type;
    }
    ChooseChaseType(*editor, MATRIX_LINES);
    TypeInto(editor->sizeSlider, 5);
    TypeInto(editor->fadeSlider, 1);
    ChooseChaseType(*editor, MATRIX_WAVE);
    EXPECT_EQ(editor->anim->fadeSize, 1) << "choosing a type leaves the fade size";
    EXPECT_EQ(editor->fadeSlider->m_pSpin->maximum(), 2);
    TypeInto(editor->spaceSlider, 4);
    EXPECT_EQ(editor->anim->space, 4);
}

// The option box by type: Headlight's Single is the vertical flag, Checkerboard's Static
// the fade flag; a box that the type disables clears its flag.
TEST_F(OrbenaMatrixEditorTest, TheOptionBoxSetsItsTypesFlag)
{
    auto editor = Open();
    ChooseChaseType(*editor, MATRIX_BUTTERFLY);
    EXPECT_FALSE(editor->optionCheck->isChecked());
    QTest::mouseClick(editor->optionCheck, Qt::LeftButton);
    EXPECT_TRUE(editor->anim->vertical);

    ChooseChaseType(*editor, MATRIX_CHECKERBOARD);
    EXPECT_TRUE(editor->optionCheck->isChecked()) << "a new animation fades";
    EXPECT_TRUE(editor->verticalCheck->isChecked()) << "the vertical flag Single set";
    QTest::mouseClick(editor->optionCheck, Qt::LeftButton);
    EXPECT_FALSE(editor->anim->hasFade);
    QTest::mouseClick(editor->optionCheck, Qt::LeftButton);
    EXPECT_TRUE(editor->anim->hasFade);

    QTest::mouseClick(editor->loopCheck, Qt::LeftButton);   // disabled: no effect
    EXPECT_FALSE(editor->anim->comeBack);
    ChooseChaseType(*editor, MATRIX_LINES);
    QTest::mouseClick(editor->loopCheck, Qt::LeftButton);
    EXPECT_TRUE(editor->anim->comeBack);
    ChooseChaseType(*editor, MATRIX_DIVISIONS);
    EXPECT_TRUE(editor->anim->comeBack) << "Divisions loops";
    EXPECT_FALSE(editor->anim->vertical) << "Divisions has no vertical";
    EXPECT_FALSE(editor->directionButton->isEnabled());
    ChooseChaseType(*editor, MATRIX_BUBBLES);
    EXPECT_FALSE(editor->anim->comeBack);
}

// The switch-direction button turns the animation and shows which way it runs.
TEST_F(OrbenaMatrixEditorTest, TheDirectionButtonShowsTheDirection)
{
    auto editor = Open();
    EXPECT_TRUE(ShowsIcon32(editor->directionButton, 19));
    QTest::mouseClick(editor->directionButton, Qt::LeftButton);
    EXPECT_TRUE(editor->anim->sens);
    EXPECT_TRUE(ShowsIcon32(editor->directionButton, 18));
}

// A stored default is copied for the matrix's grid; the stored one stays as it was.
TEST_F(OrbenaMatrixEditorTest, AStoredDefaultIsCopiedForTheGrid)
{
    auto* stored = new CMatrixAnimEffect(2, 3, 200);
    stored->matrixType = MATRIX_CURTAIN;
    stored->space = 3;
    kit.ini.SetDefaultEffect(EFFECT_MATRIX_ANIM, stored);
    auto editor = Open();
    ASSERT_TRUE(editor->anim);
    EXPECT_NE(editor->anim, stored);
    EXPECT_EQ(editor->anim->rows, 4);
    EXPECT_EQ(editor->anim->cols, 6);
    EXPECT_EQ(editor->anim->targetCount, 24);
    EXPECT_EQ(editor->anim->fade, 200);
    EXPECT_EQ(editor->typeCombo->currentIndex(), MATRIX_CURTAIN);
    EXPECT_EQ(editor->spaceSlider->m_pSpin->value(), 3);
    TypeInto(editor->spaceSlider, 5);
    EXPECT_EQ(kit.ini.GetDefaultEffect(EFFECT_MATRIX_ANIM), stored);
    EXPECT_EQ(stored->rows, 2);
    EXPECT_EQ(stored->cols, 3);
    EXPECT_EQ(stored->targetCount, 6);
    EXPECT_EQ(stored->space, 3);
}

// The red warning shows while the generator cuts the animation at its step limit: a
// stack of single pieces on a 14 x 14 grid needs more steps than it allows.
TEST_F(OrbenaMatrixEditorTest, TheWarningShowsAtTheStepLimit)
{
    CFixtureProfile* dimmer = kit.t.AddProfile({CHANNEL_DIMMER});
    kit.matrix = AddPlanMatrix(kit.t.show, dimmer, 14, 14, 300);
    auto editor = Open();
    ASSERT_TRUE(editor->anim);
    EXPECT_TRUE(editor->stepsWarning->isHidden());
    ChooseChaseType(*editor, MATRIX_STACK2);
    TypeInto(editor->sizeSlider, 1);
    TypeInto(editor->spaceSlider, 1);
    ASSERT_TRUE(kit.generator.matrixGenerator.stepsExceeded);
    EXPECT_FALSE(editor->stepsWarning->isHidden());
    TypeInto(editor->sizeSlider, 6);
    EXPECT_FALSE(kit.generator.matrixGenerator.stepsExceeded);
    EXPECT_TRUE(editor->stepsWarning->isHidden());
}

// Every language: the editor's words whole and drawable, combo entries included; the words
// follow a language change.
class OrbenaMatrixEditorWordsTest : public OrbenaMatrixEditorTest,
                                    public ::testing::WithParamInterface<SOrbenaLanguage>
{
};

TEST_P(OrbenaMatrixEditorWordsTest, WholeAndDrawable)
{
    COBTranslate::SetLanguage(GetParam().index);
    auto editor = Open();
    for (int type : {MATRIX_LINES, MATRIX_BUTTERFLY, MATRIX_CHECKERBOARD}) {
        ChooseChaseType(*editor, type);
        editor->stepsWarning->show();
        FitShown(*editor);
    ExpectWholeAndDrawable(editor.get());
    }
    ExpectEntriesWhole(editor->typeCombo);
    COBTranslate::SetLanguage(0);
}

INSTANTIATE_TEST_SUITE_P(Languages, OrbenaMatrixEditorWordsTest, OrbenaLanguages(), OrbenaLanguageName);

TEST_F(OrbenaMatrixEditorTest, WordsFollowTheLanguage)
{
    CMarkedLanguage marked;
    ASSERT_TRUE(marked.ok);
    auto editor = Open();
    ChooseChaseType(*editor, MATRIX_CHECKERBOARD);
    COBTranslate::SetLanguage(1);
    editor->UpdateLanguage();
    QStringList texts = {editor->stepsWarning->text(), editor->loopCheck->text(), editor->verticalCheck->text(),
                         editor->optionCheck->text()};
    texts << GroupTitles(editor.get());
    for (int i = 0; i < editor->typeCombo->count(); ++i)
        texts << editor->typeCombo->itemText(i);
    EXPECT_EQ(texts.size(), 4 + 4 + 17);
    for (const QString& text : texts)
        EXPECT_TRUE(text.startsWith("fr ")) << text.toStdString();
}

// A few types in both skins, with no placeholder picture; the grabs are kept to be looked at.
TEST_F(OrbenaMatrixEditorTest, Look)
{
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        auto editor = Open();
        for (int type : {MATRIX_WAVE, MATRIX_CHECKERBOARD, MATRIX_DIVISIONS}) {
            ChooseChaseType(*editor, type);
            FitShown(*editor);
            for (int tick = 0; tick < 6; ++tick)
                editor->OnTimer(25);
            EXPECT_TRUE(CutTexts(editor.get()).isEmpty()) << CutTexts(editor.get()).join("\n").toStdString();
            CPlaceholderScan scan;
            scan.Widget(editor.get(), QStringLiteral("orbena-matrix-%1").arg(type));
            EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
        }
    }
    UseTestSkin(1);
}

} // namespace orbena
