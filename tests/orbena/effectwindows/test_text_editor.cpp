// Orbena's text effect editor on a real show's 6 x 4 matrix of RGB cells, the generator's
// targets set to its cells as the effects window sets them, a fake colour control; the
// controls driven as a user drives them, the font dialog answered through the box hook.

#include <gtest/gtest.h>

#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

#include "effectwindows/TextEffectWnd.h"
#include "support/windows/EffectFrameKit.h"
#include "support/windows/FakeColorPicker.h"
#include "support/windows/MarkedLanguageKit.h"
#include "support/windows/OrbenaEditorKit.h"
#include "support/windows/OrbenaLanguages.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/DirectionCtrl.h"
#include "widgets/MatrixPreviewWnd.h"
#include "widgets/OBBoxHook.h"
#include "widgets/SkinManager.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

namespace {

class OrbenaTextEditorTest : public ::testing::Test
{
protected:
    void TearDown() override { SetOBBoxHook(nullptr); }
    std::unique_ptr<CTextEffectWnd> Open()
    {
        kit.AimAtMatrix();
        CEffectEditorArgs args;
        args.generator = &kit.generator;
        args.matrix = kit.matrix;
        args.picker = &picker;
        args.kind = EFFECT_MATRIX_TEXT;
        return std::unique_ptr<CTextEffectWnd>(static_cast<CTextEffectWnd*>(CTextEffectWnd::Create(args)));
    }
    // A click on the direction picture's arrow of `dir`.
    static void ClickDirection(CTextEffectWnd& editor, eDirection dir)
    {
        for (int y = 0; y < editor.directionCtrl->height(); ++y)
            for (int x = 0; x < editor.directionCtrl->width(); ++x)
                if (CDirectionCtrl::HitDirection(QPoint(x, y)) == dir) {
                    QTest::mouseClick(editor.directionCtrl, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
                    return;
                }
        ADD_FAILURE() << "no arrow for " << dir;
    }
    static void ClickSwatch(CTextEffectWnd& editor, int i, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mouseClick(editor.colorChooser, Qt::LeftButton, keys, editor.colorChooser->m_listSwatchRects.at(i).center());
    }

    CEffectFrameKit kit{6, 6, 4};
    CFakeColorPicker picker;
};

} // namespace

// A new text: the word's text in Arial 8, white on black, still, the speed of its 120 ms
// step on a scale of ten, the matrix's grid, no cross-fade.
TEST_F(OrbenaTextEditorTest, ANewTextIsBoundAndShown)
{
    auto editor = Open();
    ASSERT_TRUE(editor->text);
    EXPECT_EQ(kit.generator.effect, editor->text);
    EXPECT_EQ(editor->text->targetCount, 24);
    EXPECT_EQ(editor->text->rows, 4);
    EXPECT_EQ(editor->text->cols, 6);
    EXPECT_EQ(editor->text->text, GetOBWord(231));
    EXPECT_EQ(editor->textEdit->text(), GetOBWord(231));
    EXPECT_EQ(editor->text->font.family(), "Arial");
    EXPECT_EQ(editor->text->font.pointSize(), 8);
    EXPECT_EQ(editor->text->textColor, COBColor(255, 255, 255, 0));
    EXPECT_EQ(editor->text->backColor, COBColor(0, 0, 0, 0));
    EXPECT_EQ(editor->colorChooser->m_listSwatchColors,
              QList<COBColor>({COBColor(255, 255, 255, 0), COBColor(0, 0, 0, 0)}));
    EXPECT_EQ(picker.wheel.value(0), COBColor(255, 255, 255, 0));
    EXPECT_EQ(editor->speedSlider->m_pSpin->value(), 8);
    EXPECT_EQ(editor->speedSlider->m_pSpin->maximum(), 10);
    ASSERT_TRUE(dynamic_cast<CMatrixPreviewWnd*>(editor->preview));
    EXPECT_FALSE(editor->preview->fade);
    EXPECT_TRUE(editor->preview->playing);
    EXPECT_TRUE(kit.t.show.effectPlaying);
    EXPECT_EQ(editor->fontButton->size(), QSize(32, 32));

    QTest::mouseClick(editor->speedSlider->m_pSpin, Qt::LeftButton);
    editor->speedSlider->m_pSpin->setValue(10);
    EXPECT_EQ(editor->text->fade, 40);
    editor->textEdit->clear();
    QTest::keyClicks(editor->textEdit, "Go");
    EXPECT_EQ(editor->text->text, "Go");
}

// Without a matrix the record fits no target list: the controls work and nothing plays.
TEST_F(OrbenaTextEditorTest, WithoutAMatrixNothingPlays)
{
    kit.AimAtMatrix();
    CTextEffectWnd editor(&kit.generator, nullptr, nullptr, nullptr);
    EXPECT_EQ(editor.text, nullptr);
    EXPECT_EQ(editor.preview, nullptr);
    EXPECT_EQ(kit.generator.effect, nullptr);
    EXPECT_EQ(editor.hOffsetBox->maximum(), 0);
    ClickDirection(editor, DIR_LEFT);
    QTest::keyClicks(editor.textEdit, "x");
    QTest::mouseClick(editor.fontButton, Qt::LeftButton);   // a text to edit first
    editor.OnTimer(25);
    editor.UpdateLanguage();
}

// The offsets reach exactly the matrix's beam columns and rows each way.
TEST_F(OrbenaTextEditorTest, TheOffsetsSpanTheGrid)
{
    auto editor = Open();
    const struct {
        QSpinBox* box;
        int* field;
        int top;
    } boxes[] = {{editor->hOffsetBox, &editor->text->hOffset, 6}, {editor->vOffsetBox, &editor->text->vOffset, 4}};
    for (const auto& b : boxes) {
        b.box->setValue(b.top + 1);
        EXPECT_EQ(*b.field, b.top);
        b.box->setValue(-b.top - 1);
        EXPECT_EQ(*b.field, -b.top);
    }
}

// Scrolling sideways pins the horizontal offset at 0, up or down the vertical one; still
// frees both, at 0. A direction restarts the preview.
TEST_F(OrbenaTextEditorTest, ScrollingLocksItsOffset)
{
    auto editor = Open();
    CMatrixTextEffect& text = *editor->text;
    const struct {
        eDirection dir;
        bool hFree, vFree;
    } rows[] = {{DIR_LEFT, false, true}, {DIR_CENTER, true, true}, {DIR_RIGHT, false, true},
                {DIR_UP, true, false}, {DIR_DOWN, true, false}, {DIR_CENTER, true, true}};
    for (const auto& r : rows) {
        editor->hOffsetBox->setValue(editor->hOffsetBox->isEnabled() ? 3 : 0);
        editor->vOffsetBox->setValue(editor->vOffsetBox->isEnabled() ? -2 : 0);
        for (int tick = 0; tick < 12 && editor->preview->curStep == 0; ++tick)
            editor->OnTimer(25);
        ClickDirection(*editor, r.dir);
        EXPECT_EQ(text.textDirection, r.dir);
        EXPECT_EQ(editor->hOffsetBox->isEnabled(), r.hFree) << r.dir;
        EXPECT_EQ(editor->vOffsetBox->isEnabled(), r.vFree) << r.dir;
        if (!r.hFree)
            EXPECT_EQ(text.hOffset, 0) << r.dir;
        if (!r.vFree)
            EXPECT_EQ(text.vOffset, 0) << r.dir;
        EXPECT_EQ(editor->hOffsetBox->value(), text.hOffset);
        EXPECT_EQ(editor->vOffsetBox->value(), text.vOffset);
        EXPECT_EQ(editor->preview->curStep, 0) << r.dir;
    }
    ClickDirection(*editor, DIR_LEFT);
    ClickDirection(*editor, DIR_CENTER);
    EXPECT_EQ(text.hOffset, 0) << "still keeps the 0";
}

// The font follows what the user browses in the dialog; a cancel puts the font from
// before back and computes it, an OK keeps the last one.
TEST_F(OrbenaTextEditorTest, TheFontDialogFollowsAndCancels)
{
    auto editor = Open();
    CMatrixTextEffect& text = *editor->text;
    // The dialog lists the installed families only: start from the one the effect's font
    // is drawn with here, so a bold style is there to browse whatever fonts are installed.
    text.font = QFont(QFontInfo(text.font).family(), text.font.pointSize());
    const QFont before = text.font;
    QFont big = before;
    big.setPointSize(20);
    QFont bold = before;
    bold.setBold(true);
    QList<QFont> browsed;
    bool accept = false;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
        auto* dialog = qobject_cast<QFontDialog*>(box);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(info.kind, OB_BOX_DIALOG);
        for (const QFont& f : {big, bold}) {
            dialog->setCurrentFont(f);
            browsed << text.font;
        }
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    QTest::mouseClick(editor->fontButton, Qt::LeftButton);
    ASSERT_EQ(browsed.size(), 2);
    EXPECT_EQ(browsed.at(0).pointSize(), 20);
    EXPECT_TRUE(browsed.at(1).bold());
    EXPECT_EQ(text.font, before);
    // Computed again for the font put back: the same frames as at the start.
    const QByteArray shown = kit.generator.colorFixtures.at(8)->rawRed;
    editor->UpdateEffect(false);
    EXPECT_EQ(kit.generator.colorFixtures.at(8)->rawRed, shown);

    accept = true;
    QTest::mouseClick(editor->fontButton, Qt::LeftButton);
    EXPECT_TRUE(text.font.bold());
}

// Swatch 0 is the text colour, swatch 1 the background; with both selected one colour
// sets both.
TEST_F(OrbenaTextEditorTest, TheSwatchesAreTextAndBackground)
{
    auto editor = Open();
    ClickSwatch(*editor, 1);
    emit picker.colorChanged(0, 0, 0, 0, 90, 0, 0, 0);
    EXPECT_EQ(editor->text->backColor, COBColor(0, 0, 90, 0));
    EXPECT_EQ(editor->text->textColor, COBColor(255, 255, 255, 0));
    ClickSwatch(*editor, 0, Qt::ControlModifier);
    emit picker.colorChanged(200, 0, 10, 0, 0, 0, 0, 0);
    EXPECT_EQ(editor->text->textColor, COBColor(200, 10, 0, 0));
    EXPECT_EQ(editor->text->backColor, COBColor(200, 10, 0, 0));
}

// A stored default is copied for the matrix's grid; the stored one stays as it was.
TEST_F(OrbenaTextEditorTest, AStoredDefaultIsCopiedForTheGrid)
{
    auto* stored = new CMatrixTextEffect(2, 3, 80, "Hello", QFont("Arial", 10), 1, 1, DIR_UP,
                                         COBColor(1, 2, 3, 0), COBColor(4, 5, 6, 0));
    kit.ini.SetDefaultEffect(EFFECT_MATRIX_TEXT, stored);
    auto editor = Open();
    ASSERT_TRUE(editor->text);
    EXPECT_NE(editor->text, stored);
    EXPECT_EQ(editor->text->rows, 4);
    EXPECT_EQ(editor->text->cols, 6);
    EXPECT_EQ(editor->text->targetCount, 24);
    EXPECT_EQ(editor->textEdit->text(), "Hello");
    EXPECT_EQ(editor->speedSlider->m_pSpin->value(), 9);
    EXPECT_EQ(editor->text->vOffset, 0) << "scrolling up";
    EXPECT_FALSE(editor->vOffsetBox->isEnabled());
    EXPECT_EQ(editor->text->hOffset, 1);
    editor->hOffsetBox->setValue(4);
    EXPECT_EQ(kit.ini.GetDefaultEffect(EFFECT_MATRIX_TEXT), stored);
    EXPECT_EQ(stored->rows, 2);
    EXPECT_EQ(stored->targetCount, 6);
    EXPECT_EQ(stored->hOffset, 1);
    EXPECT_EQ(stored->vOffset, 1);
}

class OrbenaTextEditorWordsTest : public OrbenaTextEditorTest, public ::testing::WithParamInterface<SOrbenaLanguage>
{
};

TEST_P(OrbenaTextEditorWordsTest, WholeAndDrawable)
{
    COBTranslate::SetLanguage(GetParam().index);
    auto editor = Open();
    FitShown(*editor);
    ExpectWholeAndDrawable(editor.get());
    COBTranslate::SetLanguage(0);
}

INSTANTIATE_TEST_SUITE_P(Languages, OrbenaTextEditorWordsTest, OrbenaLanguages(), OrbenaLanguageName);

TEST_F(OrbenaTextEditorTest, WordsFollowTheLanguage)
{
    CMarkedLanguage marked;
    ASSERT_TRUE(marked.ok);
    auto editor = Open();
    COBTranslate::SetLanguage(1);
    editor->UpdateLanguage();
    QStringList texts = {editor->hOffsetLabel->text(), editor->vOffsetLabel->text(),
                         editor->speedSlider->m_pLabel->text()};
    texts << GroupTitles(editor.get());
    EXPECT_EQ(texts.size(), 3 + 5);
    for (const QString& text : texts)
        EXPECT_TRUE(text.startsWith("fr ")) << text.toStdString();
    EXPECT_EQ(editor->parametersBox->m_pTitle->text().count(" / fr "), 2);
}

// Scrolling left in both skins, with no placeholder picture; the grabs are kept.
TEST_F(OrbenaTextEditorTest, Look)
{
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        auto editor = Open();
        FitShown(*editor);
        ClickDirection(*editor, DIR_LEFT);
        editor->vOffsetBox->setValue(4);   // the 4 rows on the letters' middle
        for (int tick = 0; tick < 40; ++tick)   // the first letters in
            editor->OnTimer(25);
        EXPECT_TRUE(CutTexts(editor.get()).isEmpty()) << CutTexts(editor.get()).join("\n").toStdString();
        CPlaceholderScan scan;
        scan.Widget(editor.get(), QStringLiteral("orbena-text-left"));
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
    }
    UseTestSkin(1);
}

} // namespace orbena
